// The reasons the file calls give reach the user in the interface language:
// each one goes through the translation when it is given, so that a change
// of language leaves no text of the language before, and the program's own
// translations cover them in every interface language.
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/json_read.h"
#include "platform/reasons.h"

#include "support/marking_translator.h"
#include "support/unusual_files.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>

using testsupport::MarkingTranslator;

// Each case is a label that reason_of turns into one failing call, so the same call can be
// repeated under different translators and its texts compared. The labels serve both as row names
// and as the keys reason_of matches on, and the two places must agree letter for letter.
class TestReasons : public QObject {
    Q_OBJECT
private:
    // Filled once by initTestCase and shared by every row. The calls are repeated on the same
    // entries, so each must fail and leave them as they were.
    QTemporaryDir m_dir;
    QString at(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // The reason one call gives, as the user would read it.
    QString reason_of(const QString& call) const
    {
        // A label that matches no branch leaves this empty, which follows_the_language reports as
        // a call that gave no reason.
        QString error;
        if (call == QLatin1String("read a named pipe")) {
            QFile file;
            platform::open_regular_file(file, at("pipe"), &error);
        } else if (call == QLatin1String("write over a link in a file of the program's own")) {
            platform::write_own_file_atomic(at("link"), "x", &error);
        } else if (call == QLatin1String("write over a folder")) {
            platform::write_file_atomic(at("folder"), "x", &error);
        } else if (call == QLatin1String("a folder under a file")) {
            // "notes" is a regular file, so "inner" has no folder to be made in.
            platform::make_own_folder(at("notes/inner"), &error, platform::FolderParents::MustExist);
        } else if (call == QLatin1String("an error number")) {
            // Here the text is the return value; the other branches have it filled in through the
            // pointer.
            error = platform::system_reason(EACCES);
        } else if (call == QLatin1String("broken JSON")) {
            platform::parse_json("{", &error);
        }
        return error;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(testsupport::make_special_file(at("pipe"), testsupport::SpecialFile::Pipe));
        QVERIFY(testsupport::make_special_file(at("folder"), testsupport::SpecialFile::Folder));
        QFile notes(at("notes"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("kept") == 4);
        notes.close();
        // Made last because it needs "notes" to exist already.
        QVERIFY(testsupport::make_link(at("link"), at("notes")));
    }

    void follows_the_language_data()
    {
        QTest::addColumn<QString>("call");
        for (const char* call : {"read a named pipe", "write over a link in a file of the program's own",
                                 "write over a folder", "a folder under a file", "an error number", "broken JSON"})
            QTest::newRow(call) << QString::fromLatin1(call);
    }
    void follows_the_language()
    {
        QFETCH(QString, call);
        const QString untranslated = reason_of(call);
        QVERIFY2(!untranslated.isEmpty(), "the call gave no reason");
        {
            // The inner block ends this translator's life before the last comparison, which needs
            // the untranslated text back.
            MarkingTranslator translator;
            QString previous;
            for (const QString& mark : {QStringLiteral("de"), QStringLiteral("sk"), QStringLiteral("en")}) {
                translator.set_mark(mark);
                const QString reason = reason_of(call);
                QVERIFY2(reason.contains(MarkingTranslator::marked(mark)), qPrintable(mark + ": " + reason));
                // On the first pass there is no earlier mark to look for. On the second, with "sk"
                // set, the reason must carry the mark of "sk" and none of "de", which a text kept
                // from the first call would fail.
                if (!previous.isEmpty())
                    QVERIFY2(!reason.contains(MarkingTranslator::marked(previous)), qPrintable(mark + ": " + reason));
                previous = mark;
            }
        }
        // Back to French once the translation goes.
        QCOMPARE(reason_of(call), untranslated);
    }

    void every_interface_language_data()
    {
        QTest::addColumn<QString>("code");
        // French has no row, being the language of the untranslated texts. Each code is also the
        // name of the .qm file loaded below.
        for (const char* code : {"cs", "de", "en", "es", "hr", "it", "ro", "ru", "sk", "sl"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void every_interface_language()
    {
        QFETCH(QString, code);
        // Both French texts must be taken before the translation is installed, as they are what
        // the translated ones are compared with.
        const QString pipe_in_french = reason_of(QStringLiteral("read a named pipe"));
        const QString denied_in_french = platform::system_reason(EACCES);
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translation);
        const QString pipe = reason_of(QStringLiteral("read a named pipe"));
        const QString denied = platform::system_reason(EACCES);
        const QString kind = platform::entry_kind(S_IFIFO);
        // The translated texts are all gathered by now. A failing check returns from the function
        // at once, so the translator is taken out before the first one.
        QCoreApplication::removeTranslator(&translation);
        // The reason must contain the entry's kind as translated on its own, so a translated
        // sentence around a French kind does not pass.
        QVERIFY2(pipe != pipe_in_french && pipe.contains(kind) && kind != QStringLiteral("un tube nommé"),
                 qPrintable(pipe));
        QVERIFY2(!denied.isEmpty() && denied != denied_in_french, qPrintable(denied));
        // Only English is compared word for word; for the other languages it is enough that the
        // texts differ from the French.
        if (code == QLatin1String("en")) {
            QCOMPARE(pipe, QStringLiteral("not a regular file: a named pipe"));
            QCOMPARE(denied, QStringLiteral("permission denied"));
        }
    }
};

QTEST_MAIN(TestReasons)
#include "test_reasons.moc"
