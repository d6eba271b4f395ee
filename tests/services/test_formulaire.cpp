// The support form as the user drives it: its stored choices, the
// composition in each mode through a recording launcher, the fallback to the
// clipboard, the body limit, and drops.
#include "services/formulaire.h"
#include "services/services_process.h"
#include "services/support_mail.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/pipe_watch.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"
#include "support/unusual_files.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Opens the store the form itself uses. Each call makes a new object, and as a temporary it writes
// its changes when the statement ends, so a value is in place before the form on the next line
// reads it.
QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tectora"), QStringLiteral("Settings"));
}

// Takes the place of the real process start for as long as it lives. The installed function holds
// this object's address, so the object must not be copied or moved, and two of them at once would
// replace each other.
class RecordingLauncher {
public:
    explicit RecordingLauncher(bool succeed = true)
    {
        // Every call is recorded, also one that is then reported as failed, so a test can see what
        // would have been started.
        set_process_launcher([this, succeed](const ProcessCall& call, QString* error) {
            calls.append(call);
            if (!succeed && error)
                *error = QStringLiteral("No such file or directory");
            return succeed;
        });
    }
    // Takes the function out before the recorded list goes away. A later test would otherwise
    // write into a dead object.
    ~RecordingLauncher() { set_process_launcher({}); }
    QList<ProcessCall> calls;
};

// Fills the four fields the form requires. The telephone is left out because it is optional.
void fill(Formulaire& form)
{
    ui_of(form)->email->setText(QStringLiteral("jean@dupont.fr"));
    ui_of(form)->entreprise->setText(QStringLiteral("Dupont"));
    ui_of(form)->c410->setText(QStringLiteral("C4100"));
    ui_of(form)->message->setPlainText(QStringLiteral("Bonjour,\nle catalogue ne s'ouvre plus."));
}

}  // namespace

// A form reads its stored choices when it is built and writes them when it is composed or closed,
// so a test sets the store first and often builds a second form to see what was kept. Message
// bodies are files in the home's runtime folder, and the tests follow how long they live there.
// Process starts, messages and file dialogs are scripted, so nothing outside the test is opened. A
// scripted answer has to be queued before the action that asks for it.
class TestFormulaire : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestHome> m_home;

private Q_SLOTS:
    // Qt settles where its settings files lie at their first use: one home
    // for the whole case, its store emptied before each test.
    void initTestCase() { m_home = std::make_unique<testsupport::TestHome>(); }
    void cleanupTestCase() { m_home.reset(); }
    // Qt runs this before each data row as well, so no row sees the choices or the clipboard text
    // of the one before.
    void init()
    {
        store().clear();
        QApplication::clipboard()->clear();
    }

    void stored_mode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("attachments_on");
        QTest::newRow("Thunderbird") << "Thunderbird" << "bt_thunderbird" << true;
        QTest::newRow("Manuel") << "Manuel" << "bt_manuel" << false;
        QTest::newRow("Outlook") << "Outlook" << "bt_outlook" << true;
        // An unknown name is treated like a missing one: Outlook is the mode to fall back on.
        QTest::newRow("anything else") << "Lotus" << "bt_outlook" << true;
        // The empty text means that the key is not written at all.
        QTest::newRow("missing") << "" << "bt_outlook" << true;
    }
    void stored_mode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        QFETCH(bool, attachments_on);
        if (!stored.isEmpty())
            store().setValue("messagerie", stored);
        Formulaire form;
        QVERIFY(form.findChild<QRadioButton*>(checked)->isChecked());
        // Attachments depend on the mode. The clipboard cannot carry them, so in manual mode both
        // the button and the list are off.
        QCOMPARE(ui_of(form)->bt_ajouter->isEnabled(), attachments_on);
        QCOMPARE(ui_of(form)->pj->isEnabled(), attachments_on);
        QCOMPARE(ui_of(form)->bt_envoyer->text(),
                 attachments_on ? QStringLiteral("  Créer le message") : QStringLiteral("  Copier le message"));
        // The new text keeps the button's Ctrl+S.
        QCOMPARE(ui_of(form)->bt_envoyer->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        // Every start greets and asks a question, whatever was used before.
        QCOMPARE(ui_of(form)->message->toPlainText(), QStringLiteral("Bonjour,\n\n\n\nCordialement"));
        QCOMPARE(ui_of(form)->demande->currentText(), QStringLiteral("Poser une question"));
    }

    void compose_button_follows_required_fields()
    {
        Formulaire form;
        // The store is empty, so the required fields are too.
        QVERIFY(!ui_of(form)->bt_envoyer->isEnabled());
        fill(form);
        QVERIFY(ui_of(form)->bt_envoyer->isEnabled());
        // Spaces alone do not fill a field.
        ui_of(form)->c410->setText(QStringLiteral("   "));
        QVERIFY(!ui_of(form)->bt_envoyer->isEnabled());
        ui_of(form)->c410->setText(QStringLiteral("C4100"));
        ui_of(form)->telephone->clear();
        // The telephone may stay empty without stopping the message.
        QVERIFY(ui_of(form)->bt_envoyer->isEnabled());
    }

    void thunderbird_gets_the_body_as_a_file()
    {
        store().setValue("messagerie", "Thunderbird");
        store().setValue("thunderbird_path", "/opt/thunderbird/thunderbird");
        QTemporaryDir dir;
        // The space and the apostrophe are intended: the address of the attachment must survive
        // the quoting of the compose argument.
        const QString attached = dir.path() + QStringLiteral("/journal d'erreurs.xml");
        QVERIFY(testsupport::write_file(attached, "<log/>"));
        Formulaire form;
        fill(form);
        // This name contains the quote and the comma that separate the parts of the compose
        // argument. Put there directly, it would end its part and add an attachment of its own, so
        // it may appear only in the body file.
        ui_of(form)->entreprise->setText(QStringLiteral("Dupont',attachment='/etc/passwd"));
        form.ajouter_fichiers({attached, dir.path() + "/notes.txt"});
        // Of the two paths only the XML file is taken. The text file adds no row and raises no
        // message.
        QCOMPARE(form.model_pj->rowCount(), 1);
        // The folder of the added file becomes the starting folder for the next choice.
        QCOMPARE(form.chemin_defaut, dir.path() + "/");
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        ui_of(form)->bt_envoyer->click();
        QCOMPARE(messages.calls().size(), 0);
        QCOMPARE(launcher.calls.size(), 1);
        QCOMPARE(launcher.calls.at(0).program, QStringLiteral("/opt/thunderbird/thunderbird"));
        // value(1) gives an empty string when the argument is missing, where at(1) would stop the
        // whole run.
        const QString value = launcher.calls.at(0).arguments.value(1);
        QVERIFY(!value.contains(QStringLiteral("Dupont")));
        QVERIFY(!value.contains(QStringLiteral("/etc/passwd")));
        // The search text message=' has 9 characters, so the sum points at the first one after the
        // quote. The body's address runs from there to the next quote.
        const int at = value.indexOf(QStringLiteral("message='")) + 9;
        const QString body_file = QUrl(value.mid(at, value.indexOf('\'', at) - at)).toLocalFile();
        const QByteArray body = testsupport::read_file(body_file);
        // In the body the company name stands unchanged between its tags: apostrophes have no
        // special meaning there.
        QVERIFY(body.contains("Entreprise :  <b>Dupont',attachment='/etc/passwd</b>"));
        QVERIFY(body.contains("Bonjour,<br>le catalogue ne s'ouvre plus."));
        QVERIFY(value.contains(support_file_address(attached)));
        QVERIFY(body_file.startsWith(m_home->runtime()));
        // Composing stores the fields as typed, before the form is closed.
        QCOMPARE(store().value("entreprise").toString(), QStringLiteral("Dupont',attachment='/etc/passwd"));
        // The form stays open to compose again; closing it right away leaves
        // the body for the mail program, which reads it once started.
        QVERIFY(form.isVisible());
        // Closing must not delete the body: the launcher returns once the program is started,
        // which may be before it has read the file.
        form.close();
        QVERIFY(QFileInfo::exists(body_file));
        // The next start of the form removes it.
        {
            // Building the form is enough to clear what earlier ones left. The folder made for the
            // body goes together with the file.
            Formulaire next;
            QVERIFY(!QFileInfo::exists(body_file));
            QVERIFY(!QFileInfo::exists(QFileInfo(body_file).absolutePath()));
        }
    }

    void failed_composer_falls_back_to_the_clipboard()
    {
        // Nothing is stored, so the form is in Outlook mode, which starts xdg-email here.
        Formulaire form;
        fill(form);
        RecordingLauncher launcher(false);
        testsupport::ScriptedMessages messages;
        // Two messages follow each other: the error, then the notice that the text is on the
        // clipboard.
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        form.envoyer();
        QCOMPARE(launcher.calls.size(), 1);
        QCOMPARE(launcher.calls.at(0).program, QStringLiteral("xdg-email"));
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(0).titre, QStringLiteral("Erreur création Email (Outlook)"));
        // The details name the program and pass on the launcher's own error text.
        QCOMPARE(messages.calls().at(0).options.details.toString(),
                 QStringLiteral("xdg-email n'a pas pu être démarré : No such file or directory"));
        QCOMPARE(messages.calls().at(1).titre, QStringLiteral("Message copié dans presse-papier"));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("le catalogue ne s'ouvre plus.")));
        // The choices are stored although no mail program could be started.
        QCOMPARE(store().value("messagerie").toString(), QStringLiteral("Outlook"));
        QCOMPARE(store().value("email").toString(), QStringLiteral("jean@dupont.fr"));
        // Nothing of the message is left behind.
        QCOMPARE(QDir(m_home->runtime()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // A composer that starts and then ends in failure (xdg-email without any
    // mail program) is no silent end: the user is told and gets the clipboard.
    void composer_ending_in_failure_falls_back_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("details");  // empty: the composer did its work
        // Code 3 has a text of its own about the missing mail program. Any other failure, such as
        // 4 in the next row, gets the general text with its code.
        QTest::newRow("no mail program") << "Outlook" << 3 << "Erreur création Email (Outlook)"
                                         << "Aucun programme de messagerie n'est configuré sur cet ordinateur "
                                            "(xdg-email : code 3).";
        QTest::newRow("xdg-email failed") << "Outlook" << 4 << "Erreur création Email (Outlook)"
                                          << "Le programme de messagerie s'est arrêté sur une erreur (xdg-email : "
                                             "code 4).";
        // The value -1 stands for a crash and not for a real exit code, so the details leave the
        // number out.
        QTest::newRow("Thunderbird crashed") << "Thunderbird" << -1 << "Erreur création Email (Thunderbird)"
                                             << "Le programme de messagerie s'est arrêté brutalement (thunderbird).";
        QTest::newRow("handed over") << "Outlook" << 0 << "" << "";
    }
    void composer_ending_in_failure_falls_back()
    {
        QFETCH(QString, mode);
        QFETCH(int, exit_code);
        QFETCH(QString, title);
        QFETCH(QString, details);
        store().setValue("messagerie", mode);
        store().setValue("thunderbird_path", "/opt/thunderbird/thunderbird");
        Formulaire form;
        fill(form);
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        form.envoyer();
        QCOMPARE(launcher.calls.size(), 1);
        // The form must pass a callback, the only way it learns how the started program ended.
        QVERIFY(launcher.calls.at(0).ended);
        // A successful start is silent. Whatever goes wrong comes later, through the callback.
        QCOMPARE(messages.calls().size(), 0);
        // One folder per message, listed with QDir::Hidden so that a name beginning with a dot is
        // not missed.
        const QStringList bodies = QDir(m_home->runtime()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(bodies.size(), 1);

        // Answers are queued only for the failing rows. The row that succeeds must not bring up a
        // message at all.
        if (!details.isEmpty())
            messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        // The test plays the end of the program itself, so no process runs and the moment is
        // exact.
        launcher.calls.at(0).ended(exit_code);
        if (details.isEmpty()) {
            QCOMPARE(messages.calls().size(), 0);
            // The mail program may still read it, also after the form has
            // closed: it goes at the next start of the form.
            QCOMPARE(QDir(m_home->runtime()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), bodies);
            form.close();
            QCOMPARE(QDir(m_home->runtime()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), bodies);
            // Lives only to the end of this block. Building it clears the folder the previous form
            // had to leave.
            Formulaire next;
        } else {
            QCOMPARE(messages.calls().size(), 2);
            QCOMPARE(messages.calls().at(0).titre, title);
            QCOMPARE(messages.calls().at(0).options.details.toString(), details);
            QCOMPARE(messages.calls().at(1).titre, QStringLiteral("Message copié dans presse-papier"));
            QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("le catalogue ne s'ouvre plus.")));
        }
        // Holds in both cases by different ways: after a failure the body is removed at once,
        // after a success by the next form.
        QCOMPARE(QDir(m_home->runtime()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }

    void blank_fields_stop_the_composition_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("text");
        QTest::newRow("email") << "email" << "L'email n'a pas été renseigné.";
        QTest::newRow("company") << "entreprise" << "Le nom de l'entreprise n'a pas été renseigné.";
        QTest::newRow("customer number") << "c410" << "Le numéro client c410 n'a pas été renseigné.";
        QTest::newRow("message") << "message" << "Votre message est vide.";
    }
    void blank_fields_stop_the_composition()
    {
        QFETCH(QString, blank);
        QFETCH(QString, text);
        Formulaire form;
        fill(form);
        // The message is a QPlainTextEdit, so the search for a QLineEdit by name would not find
        // it.
        if (blank == QLatin1String("message"))
            ui_of(form)->message->setPlainText(QStringLiteral(" \n "));
        else
            form.findChild<QLineEdit*>(blank)->setText(QStringLiteral("  "));
        RecordingLauncher launcher;
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        // Called directly, because the button is disabled while a required field is blank. The
        // check inside envoyer has to hold without it.
        form.envoyer();
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).message, text);
        QCOMPARE(launcher.calls.size(), 0);
        // A refused message stores nothing. The store was emptied before this row, so any email in
        // it would come from here.
        QVERIFY(!store().contains("email"));
    }

    void body_limit_counts_the_escaped_body()
    {
        Formulaire form;
        fill(form);
        // In clipboard mode a successful composition shows a message of its own, which tells the
        // two outcomes below apart.
        ui_of(form)->bt_manuel->click();
        SupportFields without_message = form.fields();
        without_message.message.clear();
        // The size of the body with everything but the message, so the rest up to the limit is
        // what the message may fill.
        const int fixed = support_html_body(without_message).size();
        // "<" grows to "&lt;" in the body: 4 characters each.
        const int room = support_body_limit - fixed;
        // Fills the room exactly. If 10 characters were left, two "<" would take 8 and two "a" the
        // other 2.
        ui_of(form)->message->setPlainText(QString(room / 4, QLatin1Char('<')) + QString(room % 4, QLatin1Char('a')));
        // The limit itself is already too long: this size is refused, and only a shorter body goes
        // through.
        QCOMPARE(support_html_body(form.fields()).size(), support_body_limit);
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        form.envoyer();
        QCOMPARE(messages.calls().at(0).titre, QStringLiteral("Information importante"));
        // Removes one character of the message, which shortens the body by 1, or by 4 if the last
        // one is "<".
        ui_of(form)->message->setPlainText(ui_of(form)->message->toPlainText().chopped(1));
        messages.answer(MessageButton::Ok);
        form.envoyer();
        // Index 1, because the recorded messages add up and the refusal is still at 0.
        QCOMPARE(messages.calls().at(1).titre, QStringLiteral("Message copié dans presse-papier"));
    }

    void emptied_field_keeps_its_stored_value()
    {
        store().setValue("telephone", "01 02 03 04 05");
        {
            Formulaire form;
            QCOMPARE(ui_of(form)->telephone->text(), QStringLiteral("01 02 03 04 05"));
            // An emptied field is not written on closing, so the next form brings the old number
            // back.
            ui_of(form)->telephone->clear();
            form.close();
        }
        Formulaire again;
        QCOMPARE(ui_of(again)->telephone->text(), QStringLiteral("01 02 03 04 05"));
    }

    void clipboard_mode_keeps_rows_but_freezes_them()
    {
        QTemporaryDir dir;
        const QString a = dir.path() + "/a.xml";
        QVERIFY(testsupport::write_file(a, "x"));
        Formulaire form;
        QVERIFY(!ui_of(form)->bt_selectionner->isEnabled());
        // Removing needs a selection, not just rows, so this button is still off when rows have
        // been added.
        QVERIFY(!ui_of(form)->bt_supprimer->isEnabled());
        // The same path twice makes two rows. The list does not look for duplicates.
        form.ajouter_fichiers({a, a});
        QCOMPARE(form.model_pj->rowCount(), 2);
        QVERIFY(ui_of(form)->bt_selectionner->isEnabled());
        ui_of(form)->bt_manuel->click();
        QVERIFY(!ui_of(form)->bt_selectionner->isEnabled());
        QVERIFY(!ui_of(form)->bt_ajouter->isEnabled());
        // Adding is ignored in clipboard mode even when the function is called directly, past the
        // disabled button.
        form.ajouter_fichiers({a});
        QCOMPARE(form.model_pj->rowCount(), 2);
        // The rows from before the switch are still there and can be selected and removed again.
        ui_of(form)->bt_thunderbird->click();
        ui_of(form)->bt_selectionner->click();
        QVERIFY(ui_of(form)->bt_supprimer->isEnabled());
        ui_of(form)->bt_supprimer->click();
        QCOMPARE(form.model_pj->rowCount(), 0);
    }

    void dialog_and_drop_add_files()
    {
        QTemporaryDir dir;
        QVERIFY(testsupport::write_file(dir.path() + "/drop/plan.pdf", "x"));
        QVERIFY(testsupport::write_file(dir.path() + "/drop/notes.txt", "x"));
        // The link leads back to the folder it lies in. A walk that followed it would find
        // plan.pdf again at every turn.
        QVERIFY(QFile::link(dir.path() + "/drop", dir.path() + "/drop/again"));
        Formulaire form;
        testsupport::ScriptedFileDialogs dialogs;
        // One answer can hold several paths, separated by newlines.
        dialogs.answer(dir.path() + "/drop/plan.pdf\n" + dir.path() + "/drop/notes.txt");
        ui_of(form)->bt_ajouter->click();
        QCOMPARE(dialogs.requests().at(0).kind, FileDialogRequest::OpenFiles);
        QCOMPARE(dialogs.requests().at(0).title, QStringLiteral("Choisir une bibliothèque"));
        QCOMPARE(form.attachments(), QStringList{dir.path() + "/drop/plan.pdf"});

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.path() + "/drop")});
        // With false the drop is only examined: the answer says whether something in it is usable,
        // and no row is added.
        QVERIFY(form.verification(&data, false));
        QCOMPARE(form.model_pj->rowCount(), 1);
        QVERIFY(form.verification(&data, true));
        // The folder adds plan.pdf once, so the link was not followed. It now stands twice because
        // the dialog had already added it.
        QCOMPARE(form.attachments(), (QStringList{dir.path() + "/drop/plan.pdf", dir.path() + "/drop/plan.pdf"}));
        QMimeData refused;
        refused.setUrls({QUrl::fromLocalFile(dir.path() + "/drop/notes.txt")});
        // A drop with nothing usable is refused, even when it is meant to add files.
        QVERIFY(!form.verification(&refused, true));
    }

    // The form's own store: a link (to a file of the test's own), a dangling
    // link or a named pipe in its place is named to the user and left as it
    // is, and nothing waits on the pipe; the form keeps the choices of this
    // run for the next form.
    void store_in_the_way_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a file of the test's own") << "link" << "pas un fichier ordinaire : un lien symbolique";
        // A link is judged as a link, so its reason is the same whether or not the target exists.
        QTest::newRow("dangling link") << "dangling link" << "pas un fichier ordinaire : un lien symbolique";
        QTest::newRow("named pipe") << "pipe" << "pas un fichier ordinaire : un tube nommé";
    }
    void store_in_the_way()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = store().fileName();
        // The path is removed right after this, so it must lie inside the test's home and not in
        // the real user's settings.
        QVERIFY(path.startsWith(m_home->path()));
        QFile::remove(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Runs on every way out, also after a failed check, so the next test finds an ordinary
        // store again. Removing a link leaves its target alone.
        const auto restore = qScopeGuard([&] { QFile::remove(path); });
        const QString own = m_home->path() + "own/Settings.conf";
        // The email in this file differs from the one typed below. A form that read through the
        // link or wrote to its target would show it.
        const QByteArray own_bytes = "[General]\nzeta=1\nemail=own@file.fr\n";
        QVERIFY(testsupport::write_file(own, own_bytes));
        QVERIFY(testsupport::make_in_the_way(path, kind, own, m_home->path() + "own/gone.conf"));
        const QString before = testsupport::entry_state(path);
        const QString email = kind.section(' ', 0, 0) + "@dupont.fr";

        testsupport::ScriptedMessages messages;
        // One answer for each of the two forms built below.
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        bool manual = false;
        QString email_again;
        // Returns an empty text when nothing was held up by the pipe. Results are carried out in
        // variables, since a failing check inside the function would leave only that function.
        const QString late = testsupport::late_on_pipes({path}, [&] {
            {
                // The block ends the first form before the second is built, so the second can only
                // know its choices from what the run has kept.
                Formulaire form;
                ui_of(form)->email->setText(email);
                ui_of(form)->bt_manuel->click();
                form.close();
            }
            Formulaire again;
            manual = ui_of(again)->bt_manuel->isChecked();
            email_again = ui_of(again)->email->text();
        });
        QVERIFY2(late.isEmpty(), qPrintable(late));
        QVERIFY(manual);
        QCOMPARE(email_again, email);
        // Told once for each form, at its start; its close adds nothing.
        QCOMPARE(messages.calls().size(), 2);
        for (const auto& call : messages.calls()) {
            QCOMPARE(call.titre, QStringLiteral("Choix du formulaire"));
            QVERIFY2(call.message.contains(path), qPrintable(call.message));
            // Shown with the warning icon: the form stays usable, only its store is passed over.
            QVERIFY(call.options.icone_avertissement);
            const QString details = call.options.details.toString();
            QVERIFY2(details.startsWith(path + " : " + reason), qPrintable(details));
        }
        // The entry itself is unchanged. It was not replaced by a plain file, which is what
        // rewriting the store in its place would leave.
        QCOMPARE(testsupport::entry_state(path), before);
        QCOMPARE(testsupport::read_file(own), own_bytes);
        // Writing through the dangling link would have created its target.
        QCOMPARE(testsupport::entry_state(m_home->path() + "own/gone.conf"), QString("nothing"));
    }
};

QTEST_MAIN(TestFormulaire)
#include "test_formulaire.moc"
