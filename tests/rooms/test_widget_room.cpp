// The room dialog: the favourite shown at opening, the checks of its code
// and factor fields, the favourites added, renamed and deleted, what a save
// sends and in which order, and that closing it without saving leaves the
// element, the undo list and the favourites file as they were.
#include "room_bench.h"
#include "support/form_access.h"

#include "foundation/main_datas_folders.h"
#include "resources/resources_init.h"
#include "rooms/room_attribute_popups.h"
#include "rooms/room_favorite_modify.h"
#include "rooms/room_favorites.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>

using namespace roomstest;

namespace {

// The six fields run in the order 231, 235, 232, 266, 233, 264. A code is stored with its row in
// the combo box, so "SU 3|5" is the text "SU 3" at row 5; the two factors are plain text.
const QString bain = "R|0 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 1.000";
// The one history entry expected after a save, however many of the six fields it changed.
const QString group_record = "[MUR-01] modification attribut : Groupe Pièce";

QString favourites_file()
{
    // init() fills this file through room_favorites_write("FR", ...), so each test can compare its
    // bytes before and after.
    return tqe_settings_path() + "room_config_fr.ini";
}

// The dialog's six fields, as the block's are compared.
QString dialog_shown(const WidgetRoom* dialog)
{
    // Texts only, without the "|row" part that the stored and block forms carry. Expected strings
    // for the dialog therefore read "R ; SU", not "R|0 ; SU|0".
    return dialog->recherche_valeurs().join(" ; ");
}

// The names of a favourites list in row order.
QStringList names(const QStandardItemModel* model)
{
    QStringList list;
    // Row 0 is counted too. In the models of the block and the dialog it is the blank entry, so
    // their lists are one longer than the favourites file.
    for (int row = 0; row < model->rowCount(); ++row)
        list << model->item(row, col_favoris)->text();
    return list;
}

// The dialog of the bench's block, opened by its button.
WidgetRoom* open_dialog(RoomBench& b)
{
    // The block keeps the dialog in widget_room, and a second opening shows the same object again.
    // Tests rely on this when they reopen it and go on using their first pointer.
    QTest::mouseClick(ui_of(b.room())->formatting_bt, Qt::LeftButton);
    WidgetRoom* dialog = b.room()->widget_room;
    if (dialog) {
        // Fields are checked when they lose the focus, and Qt gives focus only inside the active
        // window, so the activation has to be processed before a test types anything.
        QApplication::setActiveWindow(dialog);
        QCoreApplication::processEvents();
    }
    return dialog;
}

// Names a favourite in the editor that bt_ajouter or bt_renommer opened.
void name_favourite(WidgetRoom* dialog, const QString& name)
{
    WidgetRoomFavoriteModify* editor = dialog->widget_room_favoris;
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but its caller
    // still runs on with the editor in whatever state it was left.
    QVERIFY(editor->isVisible());
    ui_of(editor)->favorite_name->setText(name);
    // A click on a disabled button does nothing, so this check tells a refused name apart from an
    // editor that fails to close.
    QVERIFY(ui_of(editor)->ok->isEnabled());
    QTest::mouseClick(ui_of(editor)->ok, Qt::LeftButton);
    QVERIFY(!editor->isVisible());
}

}  // namespace

// Each test, and each row of a data table, gets its own program home, screen and favourites file
// from init(), so an edit saved by one cannot reach the next.
class TestWidgetRoom : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // The screen is taller than the dialog's fixed 850 pixels, so the dialog opens at full size
    // unless a test calls fit_screen() itself.
    std::unique_ptr<testsupport::FixedScreen> m_screen;

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }
    void init()
    {
        // The home has to exist before the favourites are written below, because favourites_file()
        // is looked up under its settings path.
        m_home = std::make_unique<testsupport::ProgramHome>();
        m_screen = std::make_unique<testsupport::FixedScreen>(QRect(0, 0, 1280, 870));
        RoomFavoriteList favorites = room_favorites_default("FR");
        // Two favourites on top of the defaults make 16 in the file, and 17 rows in a model with
        // the blank entry. Only such added ones can be renamed or deleted. Their values differ
        // from each other and from the defaults the tests use, so a match by values finds them.
        favorites.append({"Atelier", {"R", "SU 3", "N", "1.000", "NH", "1.000"}});
        favorites.append({"Serre", {"S", "SU 3", "N", "1.000", "NH", "0.500"}});
        // If the write fails here, Qt Test skips the test function instead of running it on a
        // wrong list.
        QVERIFY(room_favorites_write("FR", favorites));
    }
    void cleanup()
    {
        // Released in the reverse order of their creation in init().
        m_screen.reset();
        m_home.reset();
    }

    void opening_data()
    {
        QTest::addColumn<QString>("name");    // given by the block
        QTest::addColumn<QString>("values");  // given by the block
        QTest::addColumn<QString>("shown");   // favourite shown
        QTest::addColumn<bool>("editable");   // rename and delete enabled

        QTest::newRow("values of no favourite") << "" << "R ; SU 2 ; N ; 1.000 ; SH ; 1.000" << "" << false;
        // The comparison takes 0,250 and 0.250 as equal, yet the field keeps the comma it was
        // given.
        QTest::newRow("a favourite stored with a point, values with a comma")
            << "Balcon" << "S ; SU ; N ; 1.000 ; SH ; 0,250" << "Balcon" << false;
        // Bain and Séjour hold the same six values, so only the name given by the block can decide
        // between them.
        QTest::newRow("the named one of two equal favourites")
            << "Séjour" << "R ; SU ; N ; 1.000 ; SH ; 1.000" << "Séjour" << false;
        QTest::newRow("else the first of two equal favourites")
            << "" << "R ; SU ; N ; 1.000 ; SH ; 1.000" << "Bain" << false;
        // Values win over the name: Séjour holds R and 1.000, so it is dropped. Balcon and Loggia
        // both match the values, and Balcon comes first.
        QTest::newRow("a name that holds other values")
            << "Séjour" << "S ; SU ; N ; 1.000 ; SH ; 0.250" << "Balcon" << false;
        // The factors are compared as numbers, so "1" matches the 1.000 of Atelier.
        QTest::newRow("a favourite of the user") << "" << "R ; SU 3 ; N ; 1 ; NH ; 1" << "Atelier" << true;
        // Without the point, 10.00 and 1.000 have the same digits; as numbers they are 10 and 1,
        // so Atelier must not be picked.
        QTest::newRow("ten is not one") << "" << "R ; SU 3 ; N ; 10.00 ; NH ; 1.000" << "" << false;
    }
    void opening()
    {
        QFETCH(QString, name);
        QFETCH(QString, values);
        QFETCH(QString, shown);
        QFETCH(bool, editable);
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        QVERIFY(dialog);
        const QStringList six = values.split(" ; ");
        // The dialog already shows the block's values from its opening; this second load replaces
        // them with the row's name and values.
        dialog->chargement(name, six.at(0), six.at(1), six.at(2), six.at(3), six.at(4), six.at(5));
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), shown);
        // Loading must not reformat: a factor given as "1" or "0,250" still reads so, even when a
        // favourite with another spelling was matched.
        QCOMPARE(dialog_shown(dialog), values);
        QCOMPARE(ui_of(dialog)->bt_renommer->isEnabled(), editable);
        QCOMPARE(ui_of(dialog)->bt_supprimer->isEnabled(), editable);
        QVERIFY(ui_of(dialog)->bt_ajouter->isEnabled());
        if (shown.isEmpty()) {
            // Values that match no favourite are kept in the blank entry at row 0, with a tooltip
            // whose name is empty.
            QCOMPARE(room_row_values(dialog->model_room_favoris, 0), six);
            QVERIFY(dialog->model_room_favoris->item(0, col_favoris)->toolTip().startsWith("Nom favoris : <b></b>"));
        }
        // Loading is no edit. If it set either flag, closing an untouched dialog would ask whether
        // to save.
        QVERIFY(!dialog->modification_en_cours);
        QVERIFY(!dialog->modification_favoris);
    }

    void closing_without_saving_changes_nothing_data()
    {
        QTest::addColumn<QString>("edit");     // what the user does in the dialog
        QTest::addColumn<QString>("close");    // "annuler" or "window"
        QTest::addColumn<int>("answer");       // to the closing question; NoButton: none asked

        // Choosing a favourite changes the six values but is not asked about: Annuler drops the
        // choice without a question.
        QTest::newRow("a favourite chosen, then Annuler") << "choose" << "annuler" << int(MessageButton::NoButton);
        QTest::newRow("a favourite added, answered No") << "add" << "annuler" << int(MessageButton::No);
        // Cancel closes the dialog like No does; it does not lead back to editing.
        QTest::newRow("a room chosen, the box closed") << "room" << "window" << int(MessageButton::Cancel);
        QTest::newRow("a favourite deleted, answered No") << "delete" << "window" << int(MessageButton::No);
        // Typing 1 over 1.000 ends as 1.000 again, but it still counts as a modification, so the
        // question is asked.
        QTest::newRow("a factor reformatted, answered No") << "factor" << "annuler" << int(MessageButton::No);
    }
    void closing_without_saving_changes_nothing()
    {
        QFETCH(QString, edit);
        QFETCH(QString, close);
        QFETCH(int, answer);
        RoomBench b;
        b.add_room(bain);
        const QStringList before = b.dump();
        const QByteArray file = testsupport::read_file(favourites_file());
        // An empty file would make the later comparison pass without proving anything.
        QVERIFY(!file.isEmpty());
        b.open();
        // Read after b.open(), when the block has its list, and before the dialog can edit its own
        // copy.
        const QStringList block_names = names(b.room()->model_room_favoris);
        WidgetRoom* dialog = open_dialog(b);
        QVERIFY(dialog && dialog->isVisible());
        // These two signals carry a save from the dialog to the block, so a count of zero shows
        // that nothing was sent.
        QSignalSpy values_sent(dialog, &WidgetRoom::modif_termine);
        QSignalSpy favourites_sent(dialog, &WidgetRoom::save_favoris);

        testsupport::ScriptedMessages messages;
        if (edit == "choose") {
            WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Serre");
            QCOMPARE(dialog_shown(dialog), QString("S ; SU 3 ; N ; 1.000 ; NH ; 0.500"));
        } else if (edit == "add") {
            // M in field 232 gives values to store under the new name; the favourite then exists
            // in the dialog's model only.
            dialog_type(dialog, ui_of(dialog)->valeur_232, "M");
            QTest::mouseClick(ui_of(dialog)->bt_ajouter, Qt::LeftButton);
            name_favourite(dialog, "Cave");
            QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Cave"));
        } else if (edit == "room") {
            QTest::mouseClick(ui_of(dialog)->bt_cour, Qt::LeftButton);
            QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Cour"));
        } else if (edit == "delete") {
            WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Atelier");
            // Deleting asks for its own confirmation, so this row uses two answers: Ok here, then
            // No for the closing question.
            messages.answer(MessageButton::Ok);
            QTest::mouseClick(ui_of(dialog)->bt_supprimer, Qt::LeftButton);
            QVERIFY(!names(dialog->model_room_favoris).contains("Atelier"));
        } else if (edit == "factor") {
            dialog_type(dialog, ui_of(dialog)->valeur_266, "1");
            QCOMPARE(ui_of(dialog)->valeur_266->text(), QString("1.000"));
        }
        if (answer != int(MessageButton::NoButton))
            messages.answer(MessageButton(answer));
        // Counted after the edit, so that the confirmation of a deletion is left out. For the
        // delete row the calls go from 1 to 2, and the difference is the one closing question.
        const int asked = messages.calls().size();
        if (close == "annuler")
            QTest::mouseClick(ui_of(dialog)->bt_quitter, Qt::LeftButton);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(messages.calls().size() - asked, answer == int(MessageButton::NoButton) ? 0 : 1);
        if (answer != int(MessageButton::NoButton))
            QCOMPARE(messages.calls().last().message, QString("Voulez-vous enregistrer les modifications?"));
        // An answer left over would mean that an expected question was not asked.
        QCOMPARE(messages.pending(), 0);

        QCOMPARE(values_sent.count(), 0);
        QCOMPARE(favourites_sent.count(), 0);
        // The element as a whole is compared with its state before the editor was opened, not just
        // the six room fields.
        QCOMPARE(b.dump(), before);
        QVERIFY(b.records().isEmpty());
        QCOMPARE(testsupport::read_file(favourites_file()), file);
        QCOMPARE(names(b.room()->model_room_favoris), block_names);
        QCOMPARE(room_shown(b.room()), bain);
        QCOMPARE(ui_of(b.room())->valeur_fav->currentText(), QString("Bain"));

        // The next opening starts again from the block's favourites and values.
        open_dialog(b);
        // The dialog's model may have lost Atelier or gained Cave above; matching the block's
        // names again shows that it was refilled on opening.
        QCOMPARE(names(dialog->model_room_favoris), block_names);
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Bain"));
        QCOMPARE(dialog_shown(dialog), QString("R ; SU ; N ; 1.000 ; SH ; 1.000"));
    }

    void closing_question_answered_ok_saves()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        QTest::mouseClick(ui_of(dialog)->bt_loggias, Qt::LeftButton);
        testsupport::ScriptedMessages messages;
        // Ok to the closing question has the effect of bt_enregistrer: the values go to the block
        // and make one undo record.
        messages.answer(MessageButton::Ok);
        QTest::mouseClick(ui_of(dialog)->bt_quitter, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(messages.pending(), 0);
        QCOMPARE(b.records(), QStringList{group_record});
        // From the starting values, 231 goes from R to S, which is row 1 of its combo box, and 264
        // from 1.000 to 0.250.
        QCOMPARE(b.room_stored(), QString("S|1 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 0.250"));
        // Balcon has the same values and comes first in the list, so Loggia can be shown only
        // because the dialog sent the name along with the values.
        QCOMPARE(ui_of(b.room())->valeur_fav->currentText(), QString("Loggia"));
    }

    void save_sends_favourites_first_data()
    {
        QTest::addColumn<bool>("add");

        QTest::newRow("favourites unchanged") << false;
        QTest::newRow("a favourite added") << true;
    }
    void save_sends_favourites_first()
    {
        QFETCH(bool, add);
        RoomBench b;
        b.add_room(bain);
        const QByteArray file = testsupport::read_file(favourites_file());
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        QStringList order;
        // Both handlers append to one list, so it records the order between the two signals, which
        // separate spies would not show.
        connect(dialog, &WidgetRoom::save_favoris, this, [&] { order << "save_favoris"; });
        connect(dialog, &WidgetRoom::modif_termine, this,
                [&](const QString& name) { order << "modif_termine " + name; });
        // 0,75 becomes 0.750, a factor that no favourite has with these codes, so the favourite
        // shown turns blank.
        dialog_type(dialog, ui_of(dialog)->valeur_264, "0,75");
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString());
        if (add) {
            QTest::mouseClick(ui_of(dialog)->bt_ajouter, Qt::LeftButton);
            name_favourite(dialog, "Cave");
        }
        QTest::mouseClick(ui_of(dialog)->bt_enregistrer, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        const QString name = add ? "Cave" : "";
        // save_favoris is sent only when the list was changed. It has to come first, so that the
        // block's list holds Cave by the time modif_termine names it.
        const QStringList expected = add ? QStringList{"save_favoris", "modif_termine Cave"}
                                         : QStringList{"modif_termine "};
        QCOMPARE(order, expected);

        QCOMPARE(b.records(), QStringList{group_record});
        QCOMPARE(b.cell("264", 0)->text(), QString("0.750"));
        QCOMPARE(ui_of(b.room())->valeur_fav->currentText(), name);
        const RoomFavoriteList written = room_favorites_read("FR");
        if (add) {
            // The 16 favourites written by init() plus Cave; the blank entry is not written.
            QCOMPARE(written.size(), 17);
            QVERIFY(names(b.room()->model_room_favoris).contains("Cave"));
            QCOMPARE(b.room()->model_room_favoris->item(0, col_favoris)->text(), QString());
        } else {
            // With no change to the list, the file must stay the same byte for byte, not merely
            // hold equal favourites.
            QCOMPARE(testsupport::read_file(favourites_file()), file);
        }
    }

    void delete_and_rename()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        testsupport::ScriptedMessages messages;

        // The blank entry and the rooms' own favourites are never deleted nor renamed.
        WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "");
        QVERIFY(!ui_of(dialog)->bt_supprimer->isEnabled());
        // Called directly because a disabled button ignores clicks: the method must refuse by
        // itself, without a question.
        dialog->supprimer_favoris();
        WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Bain");
        QVERIFY(!ui_of(dialog)->bt_renommer->isEnabled());
        dialog->supprimer_favoris();
        dialog->renommer_favoris();
        QVERIFY(!dialog->widget_room_favoris->isVisible());
        QCOMPARE(messages.calls().size(), 0);
        // The 14 defaults, Atelier, Serre and the blank entry.
        QCOMPARE(dialog->model_room_favoris->rowCount(), 17);

        // Cancel keeps the favourite.
        WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Atelier");
        QVERIFY(ui_of(dialog)->bt_supprimer->isEnabled());
        messages.answer(MessageButton::Cancel);
        QTest::mouseClick(ui_of(dialog)->bt_supprimer, Qt::LeftButton);
        QCOMPARE(messages.calls().last().message, QString("Voulez-vous supprimer ce favoris?"));
        QVERIFY(names(dialog->model_room_favoris).contains("Atelier"));
        // A refused deletion must leave the flag unset, or closing would ask about a list that has
        // not changed.
        QVERIFY(!dialog->modification_favoris);

        // Renamed: the list is sorted again and the name's tooltip is escaped.
        QTest::mouseClick(ui_of(dialog)->bt_renommer, Qt::LeftButton);
        // The new name serves two checks: its Z sorts it to the end, and its angle brackets would
        // be read as markup in the rich-text tooltip if they were not escaped.
        name_favourite(dialog, "Z<atelier>");
        const QStringList renamed = names(dialog->model_room_favoris);
        QCOMPARE(renamed.last(), QString("Z<atelier>"));
        QVERIFY(!renamed.contains("Atelier"));
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Z<atelier>"));
        QVERIFY(dialog->model_room_favoris->item(renamed.size() - 1, col_favoris)->toolTip().contains(
            "<b>Z&lt;atelier&gt;</b><br><br>231 : <b>R</b><br>235 : <b>SU 3</b>"));
        QVERIFY(dialog->modification_favoris);

        // Deleted: the row that takes its place is selected and loaded.
        WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Serre");
        QCOMPARE(dialog_shown(dialog), QString("S ; SU 3 ; N ; 1.000 ; NH ; 0.500"));
        messages.answer(MessageButton::Ok);
        QTest::mouseClick(ui_of(dialog)->bt_supprimer, Qt::LeftButton);
        // Serre sorts just before Séjour, so Séjour moves up into the freed row, and its values
        // replace those of Serre in the fields.
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Séjour"));
        QCOMPARE(dialog_shown(dialog), QString("R ; SU ; N ; 1.000 ; SH ; 1.000"));
        QCOMPARE(dialog->model_room_favoris->rowCount(), 16);
        QCOMPARE(messages.pending(), 0);
        WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Z<atelier>");
        // A rename keeps the six values: these are still the ones of Atelier.
        QCOMPARE(dialog_shown(dialog), QString("R ; SU 3 ; N ; 1.000 ; NH ; 1.000"));

        // Saved: the file holds the renamed favourite and no blank entry.
        QTest::mouseClick(ui_of(dialog)->bt_enregistrer, Qt::LeftButton);
        const RoomFavoriteList written = room_favorites_read("FR");
        // 16 favourites at the start, less the deleted Serre; the rename does not change the
        // count.
        QCOMPARE(written.size(), 15);
        QCOMPARE(written.last().name, QString("Z<atelier>"));
        QCOMPARE(b.room_stored(), QString("R|0 ; SU 3|5 ; N|0 ; 1.000 ; NH|3 ; 1.000"));
        QCOMPARE(b.records(), QStringList{group_record});
        // The save is one undo step: undoing it once brings back all the fields it changed.
        QVERIFY(b.undo_last());
        QCOMPARE(b.room_stored(), bain);
    }

    void updating_a_favourite_keeps_its_place()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        dialog_type(dialog, ui_of(dialog)->valeur_264, "0,8");
        QTest::mouseClick(ui_of(dialog)->bt_ajouter, Qt::LeftButton);
        // The favourite's name typed in another case updates it.
        name_favourite(dialog, "serre");
        // indexOf() gives -1 for a missing name and row 0 is the blank entry, so a favourite's row
        // is above 0.
        const int row = names(dialog->model_room_favoris).indexOf("serre");
        QVERIFY(row > 0);
        // Still 17 rows: "serre" matched Serre without regard to case, took over its row and
        // replaced its spelling, instead of adding an eighteenth.
        QCOMPARE(dialog->model_room_favoris->rowCount(), 17);
        QCOMPARE(room_row_values(dialog->model_room_favoris, row),
                 (QStringList{"R", "SU", "N", "1.000", "SH", "0.800"}));
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("serre"));
    }

    void fields_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");      // the field after leaving it
        QTest::addColumn<QString>("favourite");  // shown after it
        QTest::addColumn<bool>("modified");

        // The version decides the decimal sign that a factor is rewritten with: a comma for 2023,
        // a point for 2024.
        QTest::newRow("a factor in short, decimal comma") << "2023" << "266" << "1" << "1,000" << "Bain" << true;
        QTest::newRow("a factor in short, decimal point") << "2024" << "266" << "1" << "1.000" << "Bain" << true;
        // This text already has its final form, so leaving the field rewrites nothing. The row
        // expects no modification mark and the same favourite as before.
        QTest::newRow("a factor already final stays") << "2023" << "264" << "0,250" << "0,250" << "Bain" << false;
        // R, SU, N, 1.000, SH with 0.250 is no favourite; Balcon has that factor but with S.
        QTest::newRow("a factor of no favourite") << "2025" << "264" << ",25" << "0.250" << "" << true;
        // A text that is not in the list is replaced by the field's last accepted code, here R, so
        // nothing has changed. The next two rows fall back to SU and N in the same way.
        QTest::newRow("a code in lower case is no code") << "2025" << "231" << "r" << "R" << "Bain" << false;
        QTest::newRow("an unknown code") << "2025" << "235" << "XY" << "SU" << "Bain" << false;
        QTest::newRow("an emptied code") << "2025" << "232" << "" << "N" << "Bain" << false;
        QTest::newRow("a code of no favourite") << "2025" << "231" << "S" << "S" << "" << true;
        // R, SU, N, 1.000, NH, 1.000 are the values of Bureau, so one changed code moves the shown
        // favourite from Bain to Bureau.
        QTest::newRow("a code of another favourite") << "2025" << "233" << "NH" << "NH" << "Bureau" << true;
    }
    void fields()
    {
        QFETCH(QString, version);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, favourite);
        QFETCH(bool, modified);
        RoomBench b(version);
        // The stored factors must use the decimal sign of the version, so 2023 needs its own
        // starting values with commas.
        b.add_room(version == "2023" ? "R|0 ; SU|0 ; N|0 ; 1,000 ; SH|0 ; 1,000" : bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        if (field == "266" || field == "264") {
            // The block shows the stored text; the field starts empty here.
            dialog_type(dialog, dialog->findChild<QLineEdit*>("valeur_" + field), typed);
            QCOMPARE(dialog->findChild<QLineEdit*>("valeur_" + field)->text(), shown);
        } else {
            auto* combo = dialog->findChild<QComboBox*>("valeur_" + field);
            dialog_type(dialog, combo, typed);
            QCOMPARE(combo->currentText(), shown);
        }
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), favourite);
        QCOMPARE(dialog->modification_en_cours, modified);
        // Nothing reaches the element before a save.
        QVERIFY(b.records().isEmpty());
    }

    void popup_answer_is_checked_later()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        QTest::mouseClick(ui_of(dialog)->bt_233, Qt::LeftButton);
        QVERIFY(dialog->ui_233 && dialog->ui_233->isVisible());
        QTest::mouseClick(dialog->ui_233->findChild<QPushButton*>("bt_nh"), Qt::LeftButton);
        QTest::mouseClick(dialog->ui_233->findChild<QPushButton*>("bt_valider"), Qt::LeftButton);
        QCOMPARE(ui_of(dialog)->valeur_233->currentText(), QString("NH"));
        // The popup only fills in the field and gives it the focus. The check runs when the focus
        // leaves, so the favourite is looked at further down.
        QVERIFY(ui_of(dialog)->valeur_233->hasFocus());
        // The popup was a window of its own, so the dialog is made active again; otherwise moving
        // the focus would not count as leaving the field.
        QApplication::setActiveWindow(dialog);
        ui_of(dialog)->bt_enregistrer->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Bureau"));
        // The accepted code becomes the one to fall back on if a later entry is refused.
        QCOMPARE(dialog->valeur_233_defaut, QString("NH"));
        QVERIFY(b.records().isEmpty());
    }

    void keys_and_wheel_change_nothing()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        const QString before = dialog_shown(dialog);
        for (QComboBox* combo : {ui_of(dialog)->valeur_fav, ui_of(dialog)->valeur_231, ui_of(dialog)->valeur_235,
                                 ui_of(dialog)->valeur_232, ui_of(dialog)->valeur_233}) {
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Up);
            // Down and Up alone would cancel out; the third key leaves a net step of one row,
            // which the comparison after the loop would catch.
            QTest::keyClick(combo, Qt::Key_Down);
            // The wheel is tried on a combo box without focus, as when the user scrolls with the
            // pointer resting over it.
            ui_of(dialog)->bt_enregistrer->setFocus();
            // An angle delta of -120 is one notch of the wheel towards the user, which moves a
            // plain QComboBox to its next row.
            QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(combo, &wheel);
        }
        QCOMPARE(dialog_shown(dialog), before);
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Bain"));
    }

    void form()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        QCOMPARE(dialog->windowTitle(), QString("Pièce"));
        // Equal minimum and maximum sizes make the dialog fixed at 600 x 850.
        QCOMPARE(dialog->minimumSize(), QSize(600, 850));
        QCOMPARE(dialog->maximumSize(), QSize(600, 850));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(ui_of(dialog)->bt_bain->text(), QString("Bain\nSU R"));
        QCOMPARE(ui_of(dialog)->bt_escalier->text(), QString("Escalier\nSD S"));
        QCOMPARE(ui_of(dialog)->bt_balcon_1->text(), ui_of(dialog)->bt_balcon_2->text());
        QCOMPARE(ui_of(dialog)->titre_233->toolTip(), QString("Attribut 233"));
        ui_of(dialog)->valeur_264->setFocus();
        QTest::keyClick(ui_of(dialog)->valeur_264, Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The focus may be reported on the combo box itself or on the line edit inside it, so both
        // are accepted.
        QVERIFY(focus == ui_of(dialog)->valeur_fav || focus->parentWidget() == ui_of(dialog)->valeur_fav);
        // Delete is enabled for a favourite of the user's.
        WidgetRoom::set_current_texte(ui_of(dialog)->valeur_fav, "Atelier");
        // A disabled button cannot take the focus, so this step of the tab order can be tested
        // only with a favourite such as Atelier selected.
        ui_of(dialog)->bt_supprimer->setFocus();
        QTest::keyClick(ui_of(dialog)->bt_supprimer, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("bt_bain"));
        // Both balconies pick the same favourite.
        QTest::mouseClick(ui_of(dialog)->bt_balcon_2, Qt::LeftButton);
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Balcon"));
        QCOMPARE(dialog_shown(dialog), QString("S ; SU ; N ; 1.000 ; SH ; 0.250"));
    }

    void short_screen_keeps_the_bar_in_reach()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        WidgetRoom* dialog = open_dialog(b);
        // 860 is still enough for the 850 pixels of the dialog, so no scroll area may appear.
        dialog->fit_screen(QRect(0, 0, 1280, 860));
        QVERIFY(!dialog->selection_scroll);
        QCOMPARE(dialog->size(), QSize(600, 850));

        // A 1024 x 768 screen less its panel.
        dialog->fit_screen(QRect(0, 0, 1024, 738));
        QVERIFY(dialog->selection_scroll);
        QVERIFY(dialog->height() <= 738);
        QCOMPARE(dialog->width(), 600);
        // The layout has to settle before positions inside the dialog are measured.
        QCoreApplication::processEvents();
        QPushButton* save = ui_of(dialog)->bt_enregistrer;
        // The lower edge of the save button, in the dialog's coordinates, must not lie below the
        // dialog's own edge.
        QVERIFY(save->mapTo(dialog, QPoint(0, save->height())).y() <= dialog->height());
        // The drawing keeps its size and its buttons their places.
        QVERIFY(ui_of(dialog)->selection->height() >= 520);
        QVERIFY(ui_of(dialog)->selection->width() >= 574);
        // The button ends at x = 490 + 81 = 571 and y = 430 + 71 = 501, inside the 574 x 520
        // drawing, so a drawing of that size contains it whole.
        QCOMPARE(ui_of(dialog)->bt_cour->geometry(), QRect(490, 430, 81, 71));
        QTest::mouseClick(ui_of(dialog)->bt_cour, Qt::LeftButton);
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Cour"));

        // Given enough height again, the dialog must return to its full size rather than stay
        // shrunk.
        dialog->fit_screen(QRect(0, 0, 1280, 900));
        QCOMPARE(dialog->size(), QSize(600, 850));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestWidgetRoom)
#include "test_widget_room.moc"
