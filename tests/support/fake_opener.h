#pragma once
// A desktop opener of the test's own: an "xdg-open" script in a folder of
// the test's, first on PATH while the object lives, so that no test starts
// the real one or a browser. It records the arguments of each run and acts
// as the kind asks. The opener's wait is short meanwhile.
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace testsupport {

class FakeOpener {
public:
    enum class Kind {
        NoMethod,     // says "no method available for opening '<address>'" on its error output, exits 3
        RunsBrowser,  // runs $BROWSER, which is /bin/false, and ends as it does
        Succeeds,     // exits 0
        Slow,         // runs until released (30 seconds at most)
        Crashes,      // killed by a signal
        CannotStart,  // its interpreter is missing
        Missing,      // no xdg-open on PATH at all
    };

    // How long the opener is watched while the fake is in place: the slow
    // one soon counts as a success; the others are watched long enough to
    // end however loaded the machine is, and tests wait as long for them.
    static constexpr int slow_wait_ms = 300;
    static constexpr int patience_ms = 60000;

    explicit FakeOpener(Kind kind) : m_old_path(qgetenv("PATH")), m_had_browser(qEnvironmentVariableIsSet("BROWSER"))
    {
        m_old_browser = qgetenv("BROWSER");
        const QString folder = m_dir.path() + QLatin1Char('/');
        QByteArray script = "#!/bin/sh\n";
        if (kind == Kind::CannotStart)
            script = "#!" + QFile::encodeName(folder) + "missing-interpreter\n";
        // One line per run: the number of arguments, then each, tab-separated.
        script += "printf '%s' \"$#\" >> '" + QFile::encodeName(at("runs")) + "'\n"
                  "for a; do printf '\\t%s' \"$a\" >> '" + QFile::encodeName(at("runs")) + "'; done\n"
                  "printf '\\n' >> '" + QFile::encodeName(at("runs")) + "'\n";
        switch (kind) {
        case Kind::NoMethod:
            script += "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";
            break;
        case Kind::RunsBrowser:
            script += "exec \"$BROWSER\" \"$1\"\n";
            break;
        case Kind::Succeeds:
        case Kind::CannotStart:
            script += "exit 0\n";
            break;
        case Kind::Slow:
            script += "echo $$ > '" + QFile::encodeName(at("pid")) + "'\n"
                      "n=0\n"
                      "while [ -e '" + QFile::encodeName(at("hold")) + "' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                      ": > '" + QFile::encodeName(at("ended")) + "'\n";
            break;
        case Kind::Crashes:
            script += "kill -KILL $$\n";
            break;
        case Kind::Missing:
            break;
        }
        if (kind != Kind::Missing) {
            QFile file(at("xdg-open"));
            m_valid = file.open(QIODevice::WriteOnly) && file.write(script) == script.size();
            file.close();
            m_valid = m_valid && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QFile hold(at("hold"));
        m_valid = m_valid && hold.open(QIODevice::WriteOnly);
        qputenv("PATH", kind == Kind::Missing ? QFile::encodeName(m_dir.path())
                                              : QFile::encodeName(m_dir.path()) + ":/usr/bin:/bin");
        qputenv("BROWSER", "/bin/false");
        platform::set_opener_wait(kind == Kind::Slow ? slow_wait_ms : patience_ms);
    }
    ~FakeOpener()
    {
        // A slow opener ends, and is reaped, before its folder goes.
        release();
        if (QFileInfo::exists(at("pid")) && !QTest::qWaitFor([this]() { return ended(); }, 40000))
            qWarning("the slow opener did not end");
        if (!QTest::qWaitFor([]() { return platform::openers_watched() == 0; }, patience_ms))
            qWarning("an opener is still watched");
        platform::set_opener_wait(0);
        qputenv("PATH", m_old_path);
        if (m_had_browser)
            qputenv("BROWSER", m_old_browser);
        else
            qunsetenv("BROWSER");
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    bool valid() const { return m_valid && m_dir.isValid(); }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    // The arguments of each run, in order.
    QList<QStringList> runs() const
    {
        QFile file(at("runs"));
        QList<QStringList> result;
        if (!file.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            QStringList fields = QString::fromLocal8Bit(line).split(QLatin1Char('\t'));
            fields.removeFirst();
            result.append(fields);
        }
        return result;
    }

    // The slow opener's process id once it runs, else 0.
    qint64 pid() const
    {
        QFile file(at("pid"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }
    // Lets the slow opener end.
    void release() { QFile::remove(at("hold")); }
    // Whether the slow opener has ended by itself.
    bool ended() const { return QFileInfo::exists(at("ended")); }

private:
    QString at(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir m_dir;
    QByteArray m_old_path;
    QByteArray m_old_browser;
    bool m_had_browser;
    bool m_valid = true;
};

}  // namespace testsupport
