// The desktop's opener: started as a program, watched without blocking, and
// every failure told once.
#include "platform/log.h"
#include "platform/services.h"
#include "platform/translation.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

const QString opener_name = QStringLiteral("xdg-open");
constexpr int default_wait_ms = 5000;
// What the opener writes on its error output is kept up to this size; past
// it, its writes fail, which nothing waits on.
constexpr qint64 output_room = 64 * 1024;

struct OpenerState {
    UrlOpener replacement;
    OpenFailureReporter reporter;
    int wait_ms = default_wait_ms;
    int watched = 0;
};

OpenerState& opener_state()
{
    static OpenerState s;
    return s;
}

void tell(const QUrl& url, const QString& reason, const QString& output = QString())
{
    QStringList line{QStringLiteral("platform"), QStringLiteral("open_url"),
                     QStringLiteral("error : ") + url.toString() + QStringLiteral(" not opened : ") + reason};
    if (!output.isEmpty())
        line.append(output);
    log_line(line);
    if (opener_state().reporter)
        opener_state().reporter({url, reason, output});
}

// A file in memory of fixed size for the opener's error output: a browser
// that the opener starts inherits it and may write for as long as it runs,
// and a file, unlike a pipe, never makes it wait for a reader or fail once
// this program has ended. -1 when none can be made.
int make_output_file()
{
    const int fd = ::memfd_create("opener-errors", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    if (::ftruncate(fd, output_room) != 0 ||
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Why an opener that ended failed; empty when it succeeded.
QString ended_reason(const QString& name, int code, QProcess::ExitStatus status)
{
    if (status == QProcess::CrashExit)
        return tr("Le programme d'ouverture %1 s'est arrêté brutalement.").arg(name);
    // xdg-open's code when no program is there to open the address.
    if (code == 3)
        return tr("Le programme d'ouverture %1 n'a trouvé aucun programme pour l'ouvrir (code de sortie %2).")
            .arg(name)
            .arg(code);
    if (code != 0)
        return tr("Le programme d'ouverture %1 a échoué (code de sortie %2).").arg(name).arg(code);
    return QString();
}

// Parents every opener and is never deleted: an opener is never killed by
// this program's end, and its process is reaped whenever it ends.
QObject* keeper()
{
    static QObject* const k = new QObject;
    return k;
}

// One opening: the opener's process and what it is watched for.
class OpenerProcess : public QProcess {
public:
    OpenerProcess(const QUrl& url, const QString& program)
        : QProcess(keeper()), m_url(url), m_name(QFileInfo(program).fileName()), m_output(make_output_file())
    {
        setProgram(program);
        // A scheme begins with a letter: the one argument is never an option.
        setArguments({QString::fromLatin1(url.toEncoded())});
        setStandardInputFile(QProcess::nullDevice());
        setStandardOutputFile(QProcess::nullDevice());
        setStandardErrorFile(QProcess::nullDevice());
        connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            settle(platform::tr("Le programme d'ouverture %1 n'a pas pu démarrer.").arg(m_name));
            deleteLater();
        });
        connect(this, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this](int code, QProcess::ExitStatus status) {
                    settle(ended_reason(m_name, code, status));
                    deleteLater();
                });
        ++opener_state().watched;
        QTimer::singleShot(opener_state().wait_ms, this, [this]() {
            if (!m_watched)
                return;
            log_line({QStringLiteral("platform"), QStringLiteral("open_url"),
                      m_url.toString() + QStringLiteral(" : the opener still runs, taken as opened")});
            settle(QString());
        });
    }
    ~OpenerProcess() override
    {
        if (m_output >= 0)
            ::close(m_output);
    }

    bool watched() const { return m_watched; }

protected:
    // Between the fork and the start of the opener: system calls only.
    void setupChildProcess() override
    {
        if (m_output >= 0)
            ::dup2(m_output, STDERR_FILENO);
        // Nothing else of ours reaches the opener and what it starts: an
        // output pipe held by a browser would keep a reader of ours waiting.
        ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        // A session of its own: the end of ours, or of our terminal, is not its end.
        ::setsid();
    }

private:
    // The opening's outcome, taken once: an empty reason is a success.
    void settle(const QString& reason)
    {
        if (!m_watched)
            return;
        m_watched = false;
        --opener_state().watched;
        if (!reason.isEmpty())
            tell(m_url, reason, output());
    }

    QString output() const
    {
        if (m_output < 0)
            return QString();
        QByteArray bytes(int(output_room), '\0');
        const ssize_t got = ::pread(m_output, bytes.data(), size_t(bytes.size()), 0);
        bytes.truncate(got > 0 ? int(got) : 0);
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        return QString::fromLocal8Bit(bytes).trimmed();
    }

    QUrl m_url;
    QString m_name;
    int m_output;
    bool m_watched = true;
};

}  // namespace

bool open_url(const QUrl& url)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        tell(url, tr("Ce n'est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:."));
        return false;
    }
    if (opener_state().replacement) {
        if (opener_state().replacement(url))
            return true;
        tell(url, tr("Aucun programme n'a pu l'ouvrir."));
        return false;
    }
    const QString program = QStandardPaths::findExecutable(opener_name);
    if (program.isEmpty()) {
        tell(url, tr("Aucun programme d'ouverture n'est installé : %1 est introuvable dans les dossiers du PATH.")
                      .arg(opener_name));
        return false;
    }
    log_line({QStringLiteral("platform"), QStringLiteral("open_url"), program + QStringLiteral(" ") + url.toString()});
    auto* process = new OpenerProcess(url, program);
    process->start();
    // A start that failed at once has been told already.
    return process->watched();
}

void set_url_opener(UrlOpener opener)
{
    opener_state().replacement = std::move(opener);
}

void set_open_failure_reporter(OpenFailureReporter reporter)
{
    opener_state().reporter = std::move(reporter);
}

void set_opener_wait(int milliseconds)
{
    opener_state().wait_ms = milliseconds > 0 ? milliseconds : default_wait_ms;
}

int openers_watched()
{
    return opener_state().watched;
}

}  // namespace platform
