// The validation log viewer on installations made of plain folders: the
// listing order, the three states of a log, and the delete question.
#include "services/error_report.h"
#include "services/validation_log.h"
#include "platform/services.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "update_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Creates nothing on disk. The folder is taken as given, so it needs its closing slash, because
// the log name is appended directly; an empty string means that no Tmp folder is known.
std::shared_ptr<TectoraPaths> installation(const QString& name, const QString& tmp_folder)
{
    auto paths = std::make_shared<TectoraPaths>(name, name, QStringLiteral("SOFTWARE\\QUILLON_TEST\\NONE"));
    paths->tmp_path = tmp_folder;
    return paths;
}

}  // namespace

// The tests describe installations in a FakeServicesHub, most with folders inside a QTemporaryDir,
// then show an ErrorReport on that hub and read its widgets through ui_of. The hub is declared
// before the report that holds its address, so it is destroyed after it. The log is looked up when
// the report is shown and again when another version is chosen, so files have to be in place
// before either step.
class TestErrorReport : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

    // The four buttons are meant to switch together. error_edit is the reference the other three
    // are compared with.
    bool tools_on(const ErrorReport& report) const
    {
        const bool on = ui_of(report)->error_edit->isEnabled();
        for (QPushButton* button : {ui_of(report)->error_open, ui_of(report)->error_delete, ui_of(report)->error_refresh})
            if (button->isEnabled() != on)
                return !on;  // never mixed
        return on;
    }

private Q_SLOTS:
    void initTestCase() { m_home = std::make_unique<testsupport::ProgramHome>(); }
    void cleanupTestCase() { m_home.reset(); }

    void names_in_descending_order_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("selected");
        const QStringList names = {"2024", "2025", "99", "2024_verif"};
        // Descending by text, not by value: "99" leads because 9 is greater than the 2 the others
        // begin with, and "2024_verif" comes before "2024" because a longer text is greater than
        // its own beginning.
        const QStringList listed = {"99", "2025", "2024_verif", "2024"};
        QTest::newRow("current selected") << names << "2024_verif" << listed << "2024_verif";
        // A current version that is missing from the list is no error. The first entry is chosen,
        // here 99.
        QTest::newRow("current not installed: the first") << names << "2023" << listed << "99";
    }
    void names_in_descending_order()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        QFETCH(QStringList, listed);
        QFETCH(QString, selected);
        QTemporaryDir dir;
        servicestest::FakeServicesHub hub;
        // These Tmp folders are never created, since names alone decide the order and the
        // selection.
        for (const QString& name : names)
            hub.installations.insert(name, installation(name, dir.path() + "/" + name + "/Tmp/"));
        hub.current = current;
        // The order is checked on the function itself and then on the filled list, which tells a
        // sorting mistake from a display mistake.
        QCOMPARE(report_version_names(hub.installations), listed);
        ErrorReport report(&hub);
        report.report_show();
        QStringList shown;
        for (int i = 0; i < ui_of(report)->version_list->count(); ++i)
            shown << ui_of(report)->version_list->itemText(i);
        QCOMPARE(shown, listed);
        QCOMPARE(ui_of(report)->version_list->currentText(), selected);
        QVERIFY(report.isVisible());
    }

    void no_installation_shows_nothing()
    {
        servicestest::FakeServicesHub hub;
        ErrorReport report(&hub);
        testsupport::ScriptedMessages messages;
        // Queued before report_show, which brings up the message itself.
        messages.answer(MessageButton::Ok);
        report.report_show();
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).message, QStringLiteral("Aucun rapport d'erreurs trouvées."));
        // Without any installation the window stays closed. The message is all the user sees.
        QVERIFY(!report.isVisible());
    }

    void log_states_data()
    {
        QTest::addColumn<QByteArray>("content");  // "-": no file
        QTest::addColumn<bool>("tmp_known");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tools");
        // The Windows line end arrives as a single newline, and the text in angle brackets is
        // shown as it stands, not taken for markup.
        QTest::newRow("a log") << QByteArray("Ligne 3 : balise <Attribut> inconnue\r\n") << true
                               << "Ligne 3 : balise <Attribut> inconnue\n" << true;
        // The byte E9 followed by r is not valid UTF-8, so the text must be read as Windows-1252,
        // where it is é. The escape ends there because r is no hexadecimal digit; a letter from a
        // to f after it would become part of the escape.
        QTest::newRow("a log in Windows-1252") << QByteArray("Num\xe9ro inconnu") << true << "Numéro inconnu" << true;
        QTest::newRow("no log") << QByteArray("-") << true << "Aucun rapport d'erreurs trouvées." << false;
        // An existing file of zero bytes is told apart from a missing one: the text differs, while
        // the buttons are off in both cases.
        QTest::newRow("an empty log") << QByteArray() << true << "Une erreur est survenue." << false;
        // Without a Tmp folder the bare file name would be looked up in the
        // working folder: a log lying there must not be shown.
        QTest::newRow("Tmp folder not found") << QByteArray("-") << false << "Aucun rapport d'erreurs trouvées."
                                              << false;
    }
    void log_states()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, tmp_known);
        QFETCH(QString, text);
        QFETCH(bool, tools);
        QTemporaryDir dir;
        const QString tmp = dir.path() + "/2025/Tmp/";
        QVERIFY(QDir().mkpath(tmp));
        // For empty content the result of write_file does not count. The step after this one makes
        // the empty file by opening it for writing.
        if (content != "-")
            QVERIFY(testsupport::write_file(tmp + validation_log_name, content) || content.isEmpty());
        if (content.isEmpty())
            QVERIFY(QFile(tmp + validation_log_name).open(QIODevice::WriteOnly));
        const QString working = QDir::currentPath();
        // The working folder gets a log of its own with other text. If the report looked up the
        // bare file name, that text would appear in the window.
        QVERIFY(QDir::setCurrent(dir.path()));
        QVERIFY(testsupport::write_file(dir.path() + "/" + validation_log_name, "not this one"));

        servicestest::FakeServicesHub hub;
        hub.installations.insert("2025", installation("2025", tmp_known ? tmp : QString()));
        hub.current = "2025";
        ErrorReport report(&hub);
        report.report_show();
        // Restored before the comparisons, because a failing one returns at once and would leave
        // the process in a folder that is about to be deleted.
        QDir::setCurrent(working);
        QCOMPARE(ui_of(report)->report->toPlainText(), text);
        QCOMPARE(tools_on(report), tools);
        // With a log the label shows when the file was last changed, to the minute. Without one it
        // repeats the message of the text area.
        if (tools) {
            const QString date = QFileInfo(tmp + validation_log_name).lastModified().toString("yyyy/MM/dd HH:mm");
            QCOMPARE(ui_of(report)->error_date->text(), QStringLiteral("Date : ") + date);
        } else {
            QCOMPARE(ui_of(report)->error_date->text(), text);
        }
    }

    void delete_asks_first_data()
    {
        // The button travels as an int and is cast back where the answer is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Oui") << int(MessageButton::Ok) << true;
        QTest::newRow("Non") << int(MessageButton::No) << false;
        // Closing the question counts as a refusal, just like Non.
        QTest::newRow("closed") << int(MessageButton::Cancel) << false;
    }
    void delete_asks_first()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        const QString tmp = dir.path() + "/2025/Tmp/";
        const QString log = tmp + validation_log_name;
        QVERIFY(testsupport::write_file(log, "Erreur"));
        servicestest::FakeServicesHub hub;
        hub.installations.insert("2025", installation("2025", tmp));
        // A second version is needed at the end, to switch away and back.
        hub.installations.insert("2024", installation("2024", dir.path() + "/2024/Tmp/"));
        hub.current = "2025";
        QStringList trashed;
        // Records the path and deletes the file directly, so the desktop's trash stays out of the
        // test. The function refers to a local list and must be taken out again before the test
        // returns, so no check stands between here and its removal.
        platform::set_trash_function([&](const QString& path, QString*) {
            trashed << path;
            return QFile::remove(path);
        });
        ErrorReport report(&hub);
        report.report_show();
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton(answer));
        ui_of(report)->error_delete->click();
        platform::set_trash_function({});
        QCOMPARE(messages.calls().at(0).message, QStringLiteral("Voulez-vous supprimer ce rapport?"));
        QCOMPARE(trashed, deleted ? QStringList{log} : QStringList());
        QCOMPARE(QFileInfo::exists(log), !deleted);
        // After the deletion the buttons go off at once, without the report being shown again.
        QCOMPARE(tools_on(report), !deleted);
        if (deleted) {
            // Refresh is off with the rest; another version and back looks again.
            QVERIFY(testsupport::write_file(log, "Nouvelle erreur"));
            // Choosing the version already shown would change nothing, so the detour over 2024 is
            // what makes the report read the new file.
            ui_of(report)->version_list->setCurrentText("2024");
            ui_of(report)->version_list->setCurrentText("2025");
            QCOMPARE(ui_of(report)->report->toPlainText(), QStringLiteral("Nouvelle erreur"));
        }
    }

    void tools_open_the_log_and_its_folder()
    {
        QTemporaryDir dir;
        const QString tmp = dir.path() + "/2025/Tmp/";
        QVERIFY(testsupport::write_file(tmp + validation_log_name, "Erreur"));
        servicestest::FakeServicesHub hub;
        // hub.current stays unset, so the only installation is selected as the first in the list.
        hub.installations.insert("2025", installation("2025", tmp));
        ErrorReport report(&hub);
        report.report_show();
        // Has to exist before the clicks: it records the addresses instead of letting a program
        // start.
        testsupport::RecordingOpener opener;
        ui_of(report)->error_edit->click();
        ui_of(report)->error_open->click();
        QCOMPARE(opener.urls().size(), 2);
        QCOMPARE(opener.urls().at(0), QUrl::fromLocalFile(tmp + validation_log_name));
        // Compared as absolute paths, so a closing slash on one side makes no difference.
        QCOMPARE(QDir(opener.urls().at(1).toLocalFile()).absolutePath(), QDir(tmp).absolutePath());
    }
};

QTEST_MAIN(TestErrorReport)
#include "test_error_report.moc"
