// The open rule file and its table: reading and writing back byte for byte,
// lines that are not rules, the permanent copy and the rolling backups, the
// save question, save as, browse, refused and failed writes, and a save in
// an interface language that cp1252 cannot write.
#include "vob_fixtures.h"

#include "foundation/main_datas.h"
#include "support/scripted_dialogs.h"
#include "support/unusual_files.h"
#include "vob/vob_datas.h"
#include "vob/vob_document.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The rule line above and below each trade's heading. It carries its own line end, so it is joined
// to lines() output with + and never passed through it.
const QByteArray bar = "// " + QByteArray(64, '=') + "\r\n";

QByteArray lines(const QList<QByteArray>& list)
{
    QByteArray bytes;
    for (const QByteArray& line : list)
        bytes += line + "\r\n";
    return bytes;
}

// Pads short formulas in the expected file: formula, semicolon and blanks fill 34 characters
// before the comment. "0;" takes 32 blanks and "@209@=7;" takes 26; the formula ending in 123456
// fills all 34 by itself, and a longer one gets no blanks.
QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

// A rule file as another program may have left it: short codes, other
// spacing, the comment after "//" alone, and a trade the lists lack.
QByteArray fixture()
{
    // The bytes are cp1252, so \xE9 is "é" and \xEA is "ê". The order of the rules matters: the
    // tests address them by table row, from row 0 (Portes) to row 6 (Cinquante).
    return lines({"//COMPANY=HALVERN",
                  "//VERSION=01-01-2024 - 08:00:00",
                  "#7#12#1#2#@209@=7;   //Portes",
                  "#-1#-1#-1#-1#0",
                  "#  2 # 10 #1#  1 #@209@=2 & @OBJ@=10 & @44@>=100 & @44@<200;//Dalles \xE9paisses",
                  "#7#12#1#5#@209@=7//Fen\xEAtres",
                  "#99#12#00#02#1;inconnu",
                  "#7#-1#-1#-1#1 ; tout",
                  "#7#12#1#2#@209@=7 & @OBJ@=12 & @44@>=123456;//Cinquante"});
}

// The fixture as the editor writes it back in French on 14-03-2025 at 09:05:00.
QByteArray golden()
{
    // Codes are padded to 3, 4, 2 and 2 characters, so "7" becomes "007" and "-1" becomes " -1" in
    // the first column. Rules are grouped by trade, -1 first, then 2, 7 and 99, and trade 99 has
    // an empty heading because the lists do not name it. Literals are split after an escape such
    // as \xE9 when the next letter is a hex digit, as the compiler would otherwise take it into
    // the escape.
    return lines({"//COMPANY=HALVERN",
                  "//PRODUCT=TECTORA",
                  "//MODULE=istes, rapports, d\xE9" "finition des quantit\xE9s",
                  "//TITLE=D\xE9" "finition des quantit\xE9s conforme au norme VOB",
                  "//VERSION=14-03-2025 - 09:05:00",
                  "//COUNTRY=FRA",
                  "//LANGUAGE=FRA",
                  "//description:",
                  "//1. -> M\xE9tier",
                  "//2. -> Type d'objet (-1 == D\xE9" "faut))",
                  "//3. -> Unit\xE9 (0 = m3 / 1 = m2 / 2 = m / 5 = geo / -1 = D\xE9" "faut)",
                  "//4. -> M\xE9thode de calcul (-1=D\xE9" "faut), 1=Volume, 2=Surface, 3=Sol, 4=Plafond, "
                  "5=Surface lat\xE9rale, 6=Surface m\xE9" "diane)",
                  "//5. -> Formule",
                  "//6. -> Commentaire"}) +
           bar + lines({"// D\xE9" "faut"}) + bar +
           lines({"# -1#  -1#-1#-1#0;" + blanks(32) + "//"}) +
           bar + lines({"// Gros \x9Cuvre"}) + bar +
           lines({"#002#0010#01#01#@209@=2 & @OBJ@=10 & @44@>=100 & @44@<200;//Dalles \xE9paisses"}) +
           bar + lines({"// Menuiseries int\xE9rieures"}) + bar +
           lines({"#007#  -1#-1#-1#1;" + blanks(32) + "//tout",
                  "#007#0012#01#02#@209@=7;" + blanks(26) + "//Portes",
                  "#007#0012#01#05#@209@=7;" + blanks(26) + "//Fen\xEAtres",
                  "#007#0012#01#02#@209@=7 & @OBJ@=12 & @44@>=123456;//Cinquante"}) +
           bar + lines({"// "}) + bar + lines({"#099#0012#00#02#1;" + blanks(32) + "//inconnu"});
}

// Reads what the table shows, so the cells hold codes with their names ("01 = m2"), not the bare
// codes of the file.
QStringList row_texts(const QStandardItemModel* model, int row)
{
    QStringList texts;
    for (int column = 0; column < col_vob_count; ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Every row of the table, sorted, so two readings in another order compare.
QStringList table(const QStandardItemModel* model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << row_texts(model, row).join('|');
    rows.sort();
    return rows;
}

}  // namespace

// The tests share one environment, made once for the whole case, while init empties its rule
// folder before each test and each table row. Whatever a test changes outside that folder, such as
// the shared attributes or an installed translator, it must put back itself. Messages and file
// dialogs are answered from scripts, so an answer has to be queued before the call that asks.
class TestDocument : public QObject {
    Q_OBJECT

    std::unique_ptr<vobtest::Environment> m_env;
    QString m_path;

    // Writes content over the file at m_path and opens it in a new document. The result is null
    // when the path is not taken for a rule file or the opening is refused, so callers check it
    // before use. An interface language must be installed before this call, and so must the answer
    // to any message that opening brings up.
    std::unique_ptr<VobDocument> open_document(const QByteArray& content)
    {
        testsupport::write_file(m_path, content);
        auto document = std::make_unique<VobDocument>(m_env->tectora.get());
        document->vob_translate_datas();
        const VobFileData file(m_path);
        if (!file.is_valid || !document->vob_open_file(file))
            return nullptr;
        return document;
    }

private Q_SLOTS:
    void initTestCase() { m_env = std::make_unique<vobtest::Environment>(); }
    void cleanupTestCase() { m_env.reset(); }
    void init()
    {
        // Removes the backup folder too. The permanent copy is made only once, so one left by an
        // earlier test would stay and hold that test's content.
        QDir(m_env->etc()).removeRecursively();
        QDir().mkpath(m_env->etc());
        m_path = m_env->etc() + "vob_fra.fra";
    }

    void golden_round_trip()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        const QStandardItemModel* model = document->vob_model;
        QCOMPARE(model->rowCount(), 7);
        // The table pads the codes as the written file does and adds the names: "#7#12#1#2" reads
        // 007, 0012, 01, 02. The blanks before "//" in the file are not part of the formula.
        QCOMPARE(row_texts(model, 0), (QStringList{"007 = Menuiseries intérieures", "0012 = Mur", "01 = m2",
                                                   "02 = Surface", "@209@=7", "Portes"}));
        QCOMPARE(row_texts(model, 1),
                 (QStringList{"  -1 = Défaut", "   -1 = Défaut", "-1 = Défaut", "-1 = Défaut", "0", ""}));
        // A trade missing from the lists is shown with "?", but the heading written for it stays
        // empty, as golden() has it.
        QCOMPARE(row_texts(model, 4).first(), QStringLiteral("099 = ?"));
        QCOMPARE(model->index(0, col_vob_formula).data(user_formule_ok).toString(), QStringLiteral("ok"));
        QVERIFY(!document->change_made);

        // Saves although change_made is false: the flag steers the save question, not the writing
        // itself.
        QVERIFY(document->vob_save_file());
        QCOMPARE(testsupport::read_file(m_path), golden());
        QVERIFY(!document->change_made);
        // Title and file both carry the time of saving, so these comparisons hold only while the
        // program's clock stands at the time golden() names.
        QCOMPARE(document->vob_window_title(),
                 application_title + " -- VOB Manager -- " + m_path + " -- 14-03-2025 - 09:05:00");
        // The copies hold the file as it was read.
        QCOMPARE(testsupport::read_file(m_env->etc() + "Backup/vob_fra.fra.original"), fixture());
        QCOMPARE(testsupport::read_file(m_env->etc() + "Backup/vob_fra.fra"), fixture());

        // Read again, the written file gives the same rules and writes the same bytes.
        const QStringList first_reading = table(model);
        // Loads again from the saved file, whose rules now stand grouped by trade rather than in
        // the fixture's order. The rows are therefore compared sorted.
        QVERIFY(document->vob_table_load());
        QCOMPARE(table(model), first_reading);
        QVERIFY(document->vob_save_file());
        QCOMPARE(testsupport::read_file(m_path), golden());
        QCOMPARE(messages.calls().size(), 0);
    }

    void lines_that_are_not_rules()
    {
        testsupport::ScriptedMessages messages;
        // Queued ahead of the opening, since the warning about the odd lines appears while the
        // file is being read.
        messages.answer(MessageButton::Ok);
        // Five lines, of which the third is plain text and the fourth has too few fields. The
        // header line is a comment and is not reported, yet it counts in the numbering, which
        // starts at 1.
        const QByteArray content = lines({"//COMPANY=HALVERN", "#7#12#1#2#1;//a", "Notes du bureau", "#1#2#3",
                                          "#-1#-1#-1#-1#0;//b"});
        auto document = open_document(content);
        QVERIFY(document);
        QCOMPARE(document->vob_model->rowCount(), 2);
        QCOMPARE(messages.calls().size(), 1);
        QVERIFY(messages.calls().at(0).options.icone_avertissement);
        QVERIFY(messages.calls().at(0).message.startsWith("2 ligne(s)"));
        QCOMPARE(messages.calls().at(0).options.details.toStringList(),
                 (QStringList{"ligne 3 : Notes du bureau", "ligne 4 : #1#2#3"}));

        // The first save that would drop them asks, Cancel by default; Cancel writes nothing.
        messages.answer(MessageButton::Cancel);
        QVERIFY(!document->vob_save_file());
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(1).options.defaut_bouton, MessageButton::Cancel);
        QCOMPARE(testsupport::read_file(m_path), content);
        // The question comes before the backup step, so a cancelled save leaves no rolling copy
        // behind either.
        QVERIFY(!QFileInfo::exists(m_env->etc() + "Backup/vob_fra.fra"));

        messages.answer(MessageButton::Ok);
        QVERIFY(document->vob_save_file());
        QCOMPARE(vob_read_bytes(testsupport::read_file(m_path), "saved").rules.size(), 2);
        QVERIFY(!document->vob_dropped_lines_pending());
        // Once the lines are gone from the file there is nothing left to ask. The three calls are
        // the warning on opening, the cancelled question and the accepted one.
        QVERIFY(document->vob_save_file());
        QCOMPARE(messages.calls().size(), 3);
    }

    void original_copy_and_backups()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        QStandardItemModel* model = document->vob_model;
        const QStringList first_reading = table(model);
        const QString original = m_env->etc() + "Backup/vob_fra.fra.original";

        // Changing the item directly does not go through the window, so the test sets change_made
        // itself.
        model->item(0, col_vob_comment)->setText("Portes 1");
        document->change_made = true;
        QVERIFY(document->vob_save_file());
        const QByteArray first_save = testsupport::read_file(m_path);
        model->item(0, col_vob_comment)->setText("Portes 2");
        QVERIFY(document->vob_save_file());
        const QByteArray second_save = testsupport::read_file(m_path);

        // Each save first copies the file it is about to replace. The first save puts the fixture
        // into the newest backup; the second moves it on to "- 01" and puts the first save in its
        // place.
        QCOMPARE(testsupport::read_file(m_env->etc() + "Backup/vob_fra.fra"), first_save);
        QCOMPARE(testsupport::read_file(m_env->etc() + "Backup/vob_fra - 01.fra"), fixture());
        QVERIFY(!QFileInfo::exists(m_env->etc() + "Backup/vob_fra - 02.fra"));
        // A second reading leaves the permanent copy as the first reading found the file.
        QVERIFY(document->vob_table_load());
        QCOMPARE(testsupport::read_file(original), fixture());

        // Restore: the question first (No keeps nothing of the edit), then the first reading's rules,
        // which reach the file only on save.
        model->item(0, col_vob_comment)->setText("Portes 3");
        document->change_made = true;
        messages.answer(MessageButton::No);
        // Answering No goes on with the restore without saving "Portes 3". Cancelling would be a
        // different path, which save_question covers.
        QVERIFY(document->vob_restore_original());
        QCOMPARE(table(model), first_reading);
        // The restored rules differ from the file on disk, which still holds the second save, so
        // the document counts as changed until it is saved.
        QVERIFY(document->change_made);
        QCOMPARE(testsupport::read_file(m_path), second_save);
        QVERIFY(document->vob_save_file());
        QCOMPARE(testsupport::read_file(m_path), golden());
        QCOMPARE(messages.calls().size(), 1);
    }

    void rolling_backups_keep_twenty_five()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        // 27 saves make 27 rolling copies, one more than the 26 that are kept (the newest and 01
        // to 25), so the oldest has to drop out.
        for (int i = 0; i < 27; ++i)
            QVERIFY(document->vob_save_file());
        QDir backup(m_env->etc() + "Backup/");
        QStringList names = backup.entryList(QDir::Files);
        QCOMPARE(names.size(), 1 + 25 + 1);  // the newest, 01 to 25, the permanent copy
        QVERIFY(names.contains("vob_fra - 25.fra"));
        QVERIFY(!names.contains("vob_fra - 26.fra"));
    }

    void restore_without_copy()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        // The removal must succeed, which also proves that opening the file had made the copy.
        QVERIFY(QFile::remove(document->vob_original_path()));
        messages.answer(MessageButton::Ok);
        QVERIFY(!document->vob_restore_original());
        QCOMPARE(messages.calls().at(0).titre, QStringLiteral("Restaurer fichier VOB"));
        QCOMPARE(messages.calls().at(0).message, QStringLiteral("Le fichier VOB n'a pas été trouvé."));
    }

    void original_copy_cannot_be_made()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        const QStringList first_reading = table(document->vob_model);

        // A file where the other folder's backup folder should be.
        const QString other = m_env->root + "other/vob_fra.fra";
        testsupport::write_file(other, lines({"//x", "#1#12#1#2#1"}));
        // A plain file of that name makes creating the folder fail for every account, even for one
        // that ignores permission bits.
        testsupport::write_file(m_env->root + "other/Backup", "not a folder");
        messages.answer(MessageButton::Ok);
        QVERIFY(!document->vob_open_file(VobFileData(other)));
        QCOMPARE(messages.calls().at(0).titre, QStringLiteral("Sauvegarde : le fichier original"));
        QCOMPARE(messages.calls().at(0).message, QStringLiteral("Une erreur est survenue."));
        QVERIFY(messages.calls().at(0).options.icone_critique);
        QVERIFY(messages.calls().at(0).options.afficher_details);
        // The table keeps its rules, and they stay with the file they came from.
        QCOMPARE(table(document->vob_model), first_reading);
        // The failed opening must not switch the document to the other path; otherwise the next
        // save would write the old rules over the wrong file.
        QCOMPARE(document->vob_file_obj->file_path, m_path);
    }

    // The permanent copy is a file of the program's own: a dangling link, a
    // link to a file of the test's own or a named pipe in its place, or a
    // link standing for the backup folder, stays as it is and is never
    // written through; the file is not opened, and the message says why.
    void original_copy_place_taken_data()
    {
        // Each row pairs a place with a kind understood by make_in_the_way and the French words
        // expected in the message's details.
        QTest::addColumn<QString>("place");  // "copy" or "folder"
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("copy, dangling link") << "copy" << "dangling link" << "un lien symbolique";
        QTest::newRow("copy, link to a file") << "copy" << "link" << "un lien symbolique";
        QTest::newRow("copy, named pipe") << "copy" << "pipe" << "pas un fichier ordinaire : un tube nommé";
        QTest::newRow("backup folder, link to a folder") << "folder" << "link" << "un lien symbolique";
    }
    void original_copy_place_taken()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString own = m_env->root + "own/";
        // This folder lies outside the one init empties, so it is cleared here. Otherwise the
        // files of one row would still be there for the next.
        QDir(own).removeRecursively();
        QVERIFY(testsupport::write_file(own + "notes.txt", "the user's notes"));
        QVERIFY(QDir().mkpath(own + "folder"));
        const QString folder = m_env->etc() + "Backup";
        const QString at = place == "folder" ? folder : folder + "/vob_fra.fra.original";
        // A link in place of the copy needs a real backup folder around it, while a link in place
        // of the folder needs that name to be free. Only the parent is made in the second case.
        QVERIFY(QDir().mkpath(place == "folder" ? m_env->etc() : folder));
        QVERIFY(testsupport::make_in_the_way(at, kind, place == "folder" ? own + "folder" : own + "notes.txt",
                                             own + "gone"));
        // Taken before the opening and compared after it. The entry itself is looked at, not what
        // a link leads to, so a link replaced by a real file would show.
        const QString before = testsupport::entry_state(at);

        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QVERIFY(!open_document(fixture()));
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().at(0).titre, QStringLiteral("Sauvegarde : le fichier original"));
        const QString details = messages.calls().at(0).options.details.toString();
        QVERIFY2(details.contains(at + " : " + reason), qPrintable(details));
        QCOMPARE(testsupport::entry_state(at), before);
        QCOMPARE(testsupport::entry_state(own + "notes.txt"), QString("file: the user's notes"));
        // Writing through the dangling link would have created this file.
        QCOMPARE(testsupport::entry_state(own + "gone"), QString("nothing"));
        // Hidden and system entries are asked for as well, so that a temporary dot file or a
        // broken link left in the linked folder would also be found.
        QVERIFY(QDir(own + "folder").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(testsupport::read_file(m_path), fixture());
    }

    void refused_character_leaves_the_file()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        // cp1252 has no rouble sign, so the text cannot be written. Row 1 of the model is "règle
        // 2" in the message, which counts from 1.
        document->vob_model->item(1, col_vob_comment)->setText("Prix en ₽");
        document->change_made = true;
        messages.answer(MessageButton::Ok);
        QVERIFY(!document->vob_save_file());
        QCOMPARE(testsupport::read_file(m_path), fixture());
        // The refusal comes before any file is touched: neither the rule file nor the rolling
        // backups change.
        QVERIFY(!QFileInfo::exists(m_env->etc() + "Backup/vob_fra.fra"));
        QVERIFY(document->change_made);
        const auto& call = messages.calls().at(0);
        QVERIFY(call.options.icone_critique);
        QVERIFY(call.message.contains("La règle 2 contient « ₽ » (U+20BD) dans la colonne « Commentaire »"));
        QCOMPARE(call.options.details.toString(), QStringLiteral("Prix en ₽"));
    }

    void failed_write_tells_why()
    {
        testsupport::ScriptedMessages messages;
        testsupport::ScriptedFileDialogs dialogs;
        auto document = open_document(fixture());
        QVERIFY(document);
        document->change_made = true;
        // The parent folders are left out on purpose of the setup: saving does not create them, so
        // the write fails.
        const QString target = m_env->root + "missing/folder/vob_fra.fra";
        dialogs.answer(target);
        messages.answer(MessageButton::Ok);
        QVERIFY(!document->vob_save_as_file());
        QVERIFY(!QFileInfo::exists(target));
        const auto& call = messages.calls().at(0);
        QVERIFY(call.options.icone_critique);
        QVERIFY(call.message.startsWith("Le fichier VOB n'a pas été enregistré : " + target));
        QVERIFY(!call.options.details.toString().isEmpty());
        // After a failed write the changes still count as unsaved, and the open file keeps its
        // bytes.
        QVERIFY(document->change_made);
        QCOMPARE(testsupport::read_file(m_path), fixture());
    }

    void save_as_leaves_the_open_file()
    {
        testsupport::ScriptedMessages messages;
        testsupport::ScriptedFileDialogs dialogs;
        auto document = open_document(fixture());
        QVERIFY(document);
        document->change_made = true;
        const QString title = document->vob_window_title();
        QSignalSpy titles(document.get(), &VobDocument::title_refresh);
        const QString target = m_env->root + "copies/vob_fra.fra";
        QDir().mkpath(m_env->root + "copies");
        dialogs.answer(target);
        QVERIFY(document->vob_save_as_file());

        QCOMPARE(testsupport::read_file(target), golden());
        QCOMPARE(testsupport::read_file(m_path), fixture());
        // Saving elsewhere also puts a copy of the open file among its rolling backups, although
        // that file is not written.
        QCOMPARE(testsupport::read_file(m_env->etc() + "Backup/vob_fra.fra"), fixture());
        // The open document still differs from its own file, so the flag, the title and the path
        // stay as they were; only the folder for the next save is remembered.
        QVERIFY(document->change_made);
        QCOMPARE(document->vob_window_title(), title);
        QCOMPARE(titles.count(), 0);
        QCOMPARE(document->vob_save_folder, m_env->root + "copies/");

        const FileDialogRequest& request = dialogs.requests().at(0);
        QCOMPARE(request.kind, FileDialogRequest::SaveFile);
        QCOMPARE(request.title, QStringLiteral("Enregistrer sous"));
        QCOMPARE(request.start, m_env->etc() + "vob_fra.fra");
        // When saving, the open file's own country leads and the filter for all eleven endings
        // comes second. When opening, as in browse, the general filter leads.
        QCOMPARE(request.filters.at(0).first, QStringLiteral("Fichier VOB FRA"));
        QCOMPARE(request.filters.at(0).second, QStringList{".fra"});
        QCOMPARE(request.filters.at(1).first, QStringLiteral("Fichier VOB"));
        QCOMPARE(request.filters.at(1).second.size(), 11);
        QCOMPARE(request.filters.size(), 12);
        QVERIFY(request.shortcuts.contains(m_env->etc()));
    }

    void save_question()
    {
        testsupport::ScriptedMessages messages;
        auto document = open_document(fixture());
        QVERIFY(document);
        // The field being edited hands its value over before the question looks at the flag.
        connect(document.get(), &VobDocument::commit_edits, this, [&document]() {
            QStandardItem* comment = document->vob_model->item(0, col_vob_comment);
            // Without this check the handler would set change_made again after the successful
            // save, and the last call, which must ask nothing, would ask a fourth time.
            if (comment->text() != "Portes vitrées") {
                comment->setText("Portes vitrées");
                document->change_made = true;
            }
        });

        messages.answer(MessageButton::Cancel);  // closed without a button
        // The return value tells the caller whether to go on: Cancel gives false, No gives true
        // without writing and leaves the flag set, Ok gives true after a save.
        QVERIFY(!document->vob_save_ask());
        QCOMPARE(messages.calls().at(0).message, QStringLiteral("Voulez-vous enregistrer les modifications?"));
        QCOMPARE(messages.calls().at(0).options.defaut_bouton, MessageButton::Ok);
        messages.answer(MessageButton::No);
        QVERIFY(document->vob_save_ask());
        QVERIFY(document->change_made);
        QCOMPARE(testsupport::read_file(m_path), fixture());
        messages.answer(MessageButton::Ok);
        QVERIFY(document->vob_save_ask());
        QVERIFY(!document->change_made);
        QVERIFY(testsupport::read_file(m_path).contains("//Portes vitr\xE9" "es\r\n"));
        // Without changes nothing is asked.
        QVERIFY(document->vob_save_ask());
        QCOMPARE(messages.calls().size(), 3);
    }

    void browse()
    {
        testsupport::ScriptedMessages messages;
        testsupport::ScriptedFileDialogs dialogs;
        VobDocument document(m_env->tectora.get());
        document.vob_translate_datas();

        // An empty path stands for a dialog closed without a choice: nothing is opened and no
        // message appears.
        dialogs.answer(QString());
        QVERIFY(!document.vob_browse_clicked());
        const FileDialogRequest& request = dialogs.requests().at(0);
        QCOMPARE(request.kind, FileDialogRequest::OpenFile);
        QCOMPARE(request.title, QStringLiteral("Ouvrir le fichier"));
        // The folder is empty at this point, so the suggested start is a name put together by the
        // program, not a file it found.
        QCOMPARE(request.start, m_env->etc() + "vob_fra.fra");
        QCOMPARE(request.filters.at(0).first, QStringLiteral("Fichier VOB"));
        QCOMPARE(request.filters.at(1).first, QStringLiteral("Fichier VOB FRA"));
        QCOMPARE(request.filters.at(2).first, QStringLiteral("Fichier VOB ENG"));

        testsupport::write_file(m_env->root + "browse/vob_fra.txt", "//x\r\n");
        dialogs.answer(m_env->root + "browse/vob_fra.txt");
        messages.answer(MessageButton::Ok);
        QVERIFY(!document.vob_browse_clicked());
        QCOMPARE(messages.calls().at(0).message, QStringLiteral("Ce format de fichier n'est pas pris en charge."));
        // A refused file leaves the document without any file object, so callers must reckon with
        // a null one.
        QVERIFY(!document.vob_file_obj);

        // Name and ending in capitals are accepted, and the country comes out as DEU. The call
        // count below stays at one, the refusal of the .txt file.
        testsupport::write_file(m_env->root + "browse/VOB_DEU.DEU", lines({"//x", "#1#12#1#2#1"}));
        dialogs.answer(m_env->root + "browse/VOB_DEU.DEU");
        QVERIFY(document.vob_browse_clicked());
        QCOMPARE(document.vob_file_obj->country, QStringLiteral("DEU"));
        QCOMPARE(document.vob_model->rowCount(), 1);
        QCOMPARE(messages.calls().size(), 1);
    }

    void files_of_the_installation()
    {
        // A file counts by its name and place; these two hold no rule at all.
        testsupport::write_file(m_path, "//x\r\n");
        testsupport::write_file(m_env->etc() + "vob_deu.deu", "//x\r\n");
        VobDocument document(m_env->tectora.get());
        QCOMPARE(document.vob_get_files().size(), 2);
    }

    void added_rule_marks_its_formula()
    {
        VobDocument document(m_env->tectora.get());
        // "@209@=" lacks the value after the sign, so the formula cell is marked "no", where a
        // complete formula gets "ok". The added line also marks the document as changed.
        const QList<QStandardItem*> cells =
            document.vob_table_add_line("  -1 = Défaut", "   -1 = Défaut", "-1 = Défaut", "-1 = Défaut", "@209@=", "",
                                        -1, true);
        QCOMPARE(cells.size(), col_vob_count);
        QCOMPARE(cells.at(col_vob_formula)->data(user_formule_ok).toString(), QStringLiteral("no"));
        QVERIFY(document.change_made);
        document.vob_table_add_line("007 = x", "0012 = Mur", "01 = m2", "02 = Surface", "1", "", 0);
        // Row 0 puts the new rule on top and moves the first one down.
        QCOMPARE(document.vob_model->item(0, col_vob_trade)->text(), QStringLiteral("007 = x"));
        // The code is the text before the first "=", without its blanks: "0012 = Mur = porteur"
        // gives "0012". Text without "=" gives "-1", the default.
        QCOMPARE(VobDocument::vob_get_index("  -1 = Défaut"), QStringLiteral("-1"));
        QCOMPARE(VobDocument::vob_get_index("0012 = Mur = porteur"), QStringLiteral("0012"));
        QCOMPARE(VobDocument::vob_get_index("Défaut"), QStringLiteral("-1"));
        // A row past the end gives an empty string, so callers need not check the range first.
        QCOMPARE(VobDocument::vob_get_data(5, 0, document.vob_model), QString());
        QCOMPARE(VobDocument::vob_get_data(0, col_vob_unit, document.vob_model), QStringLiteral("01 = m2"));
    }

    // With the program's own translations: Russian, which cp1252 cannot hold
    // at all, writes the French file; Czech keeps the lines cp1252 holds
    // (ý, í, ž) and writes the others (č, ř) in French. No "?" anywhere.
    void header_in_the_file_code_page_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << "ru";
        QTest::newRow("Czech") << "cs";
    }
    void header_in_the_file_code_page()
    {
        QFETCH(QString, language);
        testsupport::ScriptedMessages messages;
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + language + ".qm"));
        QCoreApplication::installTranslator(&translation);
        auto document = open_document(fixture());
        // The result is kept and checked only after the translator is removed, because a failing
        // QVERIFY leaves the function at once.
        bool saved = false;
        if (document) {
            document->change_made = true;
            saved = document->vob_save_file();
        }
        QCoreApplication::removeTranslator(&translation);
        QVERIFY(saved);

        const QByteArray bytes = testsupport::read_file(m_path);
        // A "?" is what a conversion to cp1252 commonly leaves for a character it lacks. Neither
        // the fixture nor golden() contains one, so any found here would be a lost letter.
        QVERIFY2(!bytes.contains('?'), bytes.constData());
        if (language == "ru") {
            QCOMPARE(bytes, golden());
            return;
        }
        QVERIFY(bytes.startsWith("//COMPANY=HALVERN\r\n//PRODUCT=TECTORA\r\n"));
        QVERIFY(bytes.contains("\r\n//MODULE=eznamy, sestavy, stanoven\xED mno\x9Estv\xED\r\n"));
        QVERIFY(bytes.contains("\r\n//1. -> Profese\r\n"));
        // The fallback works line by line: a single letter outside cp1252 turns the whole line to
        // French, while its neighbours stay in Czech.
        QVERIFY(bytes.contains("\r\n//4. -> M\xE9thode de calcul (-1=D\xE9" "faut), 1=Volume, 2=Surface, 3=Sol, "
                               "4=Plafond, 5=Surface lat\xE9rale, 6=Surface m\xE9" "diane)\r\n"));
        QVERIFY(bytes.contains("\r\n//6. -> Commentaire\r\n"));
        QVERIFY(bytes.contains(bar + "// V\xFD" "choz\xED\r\n" + bar));
        // The rules are those of the French file.
        QCOMPARE(vob_read_bytes(bytes, "saved").rules, vob_read_bytes(golden(), "golden").rules);
    }

    void save_in_russian()
    {
        testsupport::ScriptedMessages messages;
        vobtest::CyrillicTranslator translator;
        QCoreApplication::installTranslator(&translator);
        TectoraDatas& tectora = *m_env->tectora;
        // The attributes belong to the environment shared by all tests, so the trades are kept
        // here and put back below, before the first check that could leave the function.
        const AttributeDatas trades = tectora.attributes_dict.value("209");
        vobtest::define_attribute(tectora, "209", "Вид работ", {{"3", "Кладка"}});

        auto document = open_document(lines({"//x", "#3#12#1#2#@209@=3;//Murs", "#-1#-1#-1#-1#0"}));
        QVERIFY(document);
        QCOMPARE(document->vob_model->item(0, col_vob_trade)->text(), QStringLiteral("003 = Кладка"));
        document->change_made = true;
        const bool saved = document->vob_save_file();
        QCoreApplication::removeTranslator(&translator);
        tectora.attributes_dict.insert("209", trades);
        QVERIFY(saved);

        // Written in French where cp1252 cannot hold the interface's words;
        // the host's trade name has no French and is left out.
        const QByteArray bytes = testsupport::read_file(m_path);
        QVERIFY(bytes.contains("\r\n//MODULE=istes, rapports, d\xE9" "finition des quantit\xE9s\r\n"));
        QVERIFY(bytes.contains("\r\n//1. -> M\xE9tier\r\n"));
        QVERIFY(bytes.contains("\r\n//2. -> Type d'objet (-1 == D\xE9" "faut))\r\n"));
        QVERIFY(bytes.contains("4=Plafond"));
        QVERIFY(bytes.contains(bar + "// D\xE9" "faut\r\n" + bar));
        // The trade name comes from the host's data and not from the program's texts, so there is
        // no French wording to fall back on. The heading stays empty, and the rule keeps its code.
        QVERIFY(bytes.contains(bar + "// \r\n" + bar + "#003#0012#01#02#@209@=3;"));
        QVERIFY(!bytes.contains('?'));
        QCOMPARE(vob_read_bytes(bytes, "saved").rules.size(), 2);
        QCOMPARE(messages.calls().size(), 0);
    }
};

// Provides main with a QApplication and runs the private slots in the order they are declared. The
// .moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestDocument)
#include "test_document.moc"
