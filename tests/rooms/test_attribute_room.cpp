// The room group block: what a stored group shows and which favourite it
// finds, that showing it and passing the focus through it write nothing,
// the records of a favourite, of a code, of a factor and of each pop-up's
// answer (undone), the room dialog's answer as one record, and that the
// block writes nothing for an element it cannot name.
#include "room_bench.h"
#include "support/form_access.h"

#include "foundation/main_datas_folders.h"
#include "resources/resources_init.h"
#include "rooms/room_attribute_forms.h"
#include "rooms/room_attribute_popups.h"
#include "rooms/room_favorite_modify.h"
#include "rooms/room_favorites.h"
#include "support/test_env.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>

using namespace roomstest;

namespace {

// Drives the room block as a user would and compares three things after each action: the stored
// members, the texts shown in the block, and the undo records with their tooltips. Each test
// builds a fresh RoomBench, stores a group with add_room, opens the panel and only then acts,
// because the block reads the material when it is opened. Groups are written as one string in the
// order 231, 235, 232, 266, 233, 264, so storing, reading and showing can be compared directly.
// The tests share one program home, so a test that writes the favourites file has to put it back.
const QString bain = "R|0 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 1.000";
// The same numbers as above in the form of a 2023 catalog, whose factors are written with a
// decimal comma. A bench for "2023" needs this one, otherwise a factor would differ by its
// separator alone.
const QString bain_2023 = "R|0 ; SU|0 ; N|0 ; 1,000 ; SH|0 ; 1,000";
// First line of the record for a change made to the group as a whole, by a favourite or by the
// dialog. An edit of one member is recorded as "modification : " and its number instead.
const QString group_record = "[MUR-01] modification attribut : Groupe Pièce";

// Picks a favourite by its exact name through the combo's current index. A failed QVERIFY2 leaves
// only this helper, not the calling test, so the caller's next comparisons still run on the
// unchanged block.
void choose_favourite(AttributeRoom* block, const QString& name)
{
    // findText gives -1 for an unknown name, and setting that index would clear the combo instead
    // of choosing something.
    const int row = ui_of(block)->valeur_fav->findText(name);
    QVERIFY2(row >= 0, qPrintable(name));
    ui_of(block)->valeur_fav->setCurrentIndex(row);
}

// The blank entry's six values.
QStringList blank_values(const AttributeRoom* block)
{
    // Row 0 of the favourites model is the entry without a name; shown_state checks that its text
    // is empty.
    return room_row_values(block->model_room_favoris, 0);
}

}  // namespace

// QtTest runs the private slots in the order they are declared and feeds each "_data" slot's rows
// to the slot of the same name. The one member outlives the single tests, so whatever is written
// below the program home is still there for the next one.
class TestAttributeRoom : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    // Runs once before the first test, so the resources and the home exist before any bench is
    // built.
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    void cleanupTestCase() { m_home.reset(); }

    void shown_state_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("favourite");

        // Bain and Séjour hold the same six values, and the one that comes first in the list is
        // named.
        QTest::newRow("the first of two favourites of these values")
            << "2025" << bain << bain << "Bain";
        // 1,000 has to match as a number, while the field goes on showing the comma that is
        // stored.
        QTest::newRow("factors with a comma are the same numbers")
            << "2023" << bain_2023 << bain_2023 << "Bain";
        // SU 2 at index 4 in 235 is enough to match no favourite, although the other five members
        // are those of Bain.
        QTest::newRow("values of no favourite")
            << "2025" << "R|0 ; SU 2|4 ; N|0 ; 1.000 ; SH|0 ; 1.000" << "R|0 ; SU 2|4 ; N|0 ; 1.000 ; SH|0 ; 1.000"
            << "";
        // NUF is not in the host's list. Display must neither empty it nor replace its index 0;
        // compare the favourite test below, where choosing such a code does empty the member.
        QTest::newRow("a code of another language shows as stored")
            << "2025" << "R|0 ; NUF|0 ; N|0 ; 1.000 ; SH|0 ; 1.000" << "R|0 ; NUF|0 ; N|0 ; 1.000 ; SH|0 ; 1.000"
            << "";
        // SU stands at 0 and again at 10 in the list of 235. The favourite is found by the code
        // alone, so index 10 still gives Bain and stays on show.
        QTest::newRow("the second entry of a repeated code keeps its index")
            << "2025" << "R|0 ; SU|10 ; N|0 ; 1.000 ; SH|0 ; 1.000" << "R|0 ; SU|10 ; N|0 ; 1.000 ; SH|0 ; 1.000"
            << "Bain";
        // 1 and 0,25 equal the 1.000 and 0.250 of Balcon as numbers. The stored texts are shown as
        // they are, without being brought to three decimals.
        QTest::newRow("a factor not in the catalog's form")
            << "2025" << "S|1 ; SU|0 ; N|0 ; 1 ; SH|0 ; 0,25" << "S|1 ; SU|0 ; N|0 ; 1 ; SH|0 ; 0,25" << "Balcon";
    }
    void shown_state()
    {
        QFETCH(QString, version);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, favourite);
        RoomBench b(version);
        b.add_room(stored);
        // Taken before the panel opens, so that a write made by the opening itself would show up
        // as a difference too.
        const QStringList before = b.dump();
        b.open();
        AttributeRoom* block = b.room();
        QVERIFY(block);
        QCOMPARE(room_shown(block), shown);
        QCOMPARE(ui_of(block)->valeur_fav->currentText(), favourite);
        QCOMPARE(ui_of(block)->titre_231->text(), QString("Pourtour"));
        QCOMPARE(block->model_room_favoris->item(0, col_favoris)->text(), QString());
        // When no favourite matches, the blank row takes over the values on display, so the empty
        // name in the combo still stands for the block's real content.
        if (favourite.isEmpty())
            QCOMPARE(blank_values(block), block->recherche_valeurs());

        // Passing the focus through every field and leaving, writes nothing.
        for (QWidget* widget : block->watched_widgets()) {
            // A user cannot reach a NoFocus widget by tab or click, and the buttons hold no value
            // that losing the focus could write.
            if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<QPushButton*>(widget))
                continue;
            // Qt gives the focus to a widget only while its window is active, and without it no
            // focus-out handler would run and the test would prove nothing.
            b.activate();
            widget->setFocus();
            QCoreApplication::processEvents();
        }
        // The last field of the loop has no successor to take the focus from it, so it has to be
        // left explicitly.
        b.leave();
        QCOMPARE(b.dump(), before);
        QVERIFY(b.records().isEmpty());
        // The stored cells may be untouched while a field has reformatted its text, so the display
        // is compared as well.
        QCOMPARE(room_shown(block), shown);
    }

    void favourite_applied_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("favourite");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tooltip");  // of the one record; empty: none

        // Only members that change get a line in the tooltip: 231 goes from R to S and 264 from
        // 1.000 to 0.250, while the other four stay silent.
        QTest::newRow("balcony") << "2025" << bain << "Balcon" << "S|1 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 0.250"
                                 << group_record + "\n     R --> S\n     1.000 --> 0.250";
        // The favourite's factor is written with the separator of the catalog, so 264 becomes
        // 0,250 and not 0.250.
        QTest::newRow("balcony in a catalog with decimal commas")
            << "2023" << bain_2023 << "Balcon" << "S|1 ; SU|0 ; N|0 ; 1,000 ; SH|0 ; 0,250"
            << group_record + "\n     R --> S\n     1,000 --> 0,250";
        // Choosing another name for the values already stored changes no member, and so there must
        // be no record to undo.
        QTest::newRow("a favourite of the same values writes nothing")
            << "2023" << bain_2023 << "Séjour" << bain_2023 << "";
        // The index is stored along with the code: SIT and SA both stand at 1 in their lists. The
        // tooltip names the codes without the indexes.
        QTest::newRow("the index of 233 is what changes with its code")
            << "2025" << bain << "Chauffage" << "R|0 ; SIT|1 ; N|0 ; 1.000 ; SA|1 ; 1.000"
            << group_record + "\n     SU --> SIT\n     SH --> SA";
        // The code SH stays and only its index goes from -1 to 0. That still counts as a change,
        // which is why the tooltip reads SH --> SH.
        QTest::newRow("a stored index that differs is recorded")
            << "2025" << "S|1 ; SU|0 ; N|0 ; 1.000 ; SH|-1 ; 0.250" << "Comble"
            << "S|1 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 0.250" << group_record + "\n     SH --> SH";
    }
    void favourite_applied()
    {
        QFETCH(QString, version);
        QFETCH(QString, stored);
        QFETCH(QString, favourite);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        RoomBench b(version);
        b.add_room(stored);
        b.open();
        choose_favourite(b.room(), favourite);
        QCOMPARE(b.room_stored(), after);
        QCOMPARE(room_shown(b.room()), after);
        // One choice gives one record, however many members it changes, so that a single undo
        // takes all of them back.
        QCOMPARE(b.records().size(), tooltip.isEmpty() ? 0 : 1);
        if (tooltip.isEmpty())
            return;
        QCOMPARE(b.records().first(), group_record);
        QCOMPARE(b.last_tooltip(), tooltip);
        // Comble has the same values as Balcon, which comes first, yet the combo keeps the name
        // that was chosen.
        QCOMPARE(ui_of(b.room())->valeur_fav->currentText(), favourite);

        // Undone, the rebuilt panel shows the stored values and their favourite again.
        QVERIFY(b.undo_last());
        QCOMPARE(b.room_stored(), stored);
        b.open();
        QCOMPARE(room_shown(b.room()), stored);
        // A reopened block knows only the stored values and looks for a favourite afresh. After
        // the undo of Comble it therefore settles on the first one with these values, not on the
        // last choice.
        QVERIFY(ui_of(b.room())->valeur_fav->currentText() != favourite);
    }

    // Choosing a favourite looks each code up in the host's lists. NUF and WO are in none of them,
    // so 235 and 233 become an empty text with index -1 and the tooltip says Vide, while R, N and
    // both factors stay as they were.
    void foreign_code_of_a_favourite_empties_the_member()
    {
        RoomBench b;
        b.add_room(bain);
        // A favourite written under another language.
        QStandardItemModel* favourites = nullptr;
        // The favourites model belongs to the block, so the panel must be open before a row can be
        // added to it.
        b.open();
        favourites = b.room()->model_room_favoris;
        // The values follow the group order, here 231, 235, 232, 266, 233, 264, and carry no
        // index; that is worked out when the favourite is applied.
        favourites->appendRow(room_favorite_row("Wohnen", {"R", "NUF", "N", "1.000", "WO", "1.000"}));
        choose_favourite(b.room(), "Wohnen");
        QCOMPARE(b.room_stored(), QString("R|0 ; |-1 ; N|0 ; 1.000 ; |-1 ; 1.000"));
        QCOMPARE(b.last_tooltip(), group_record + "\n     SU --> Vide\n     SH --> Vide");
    }

    void code_edits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("action");  // "type:<number>:<text>" or "choose:<number>:<row>"
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("favourite");

        const QString single = "[MUR-01] modification : ";
        // Typing S also stores its place in the list, 1. With S in 231 but 1.000 still in 264, the
        // group matches no favourite.
        QTest::newRow("a code typed") << bain << "type:231:S" << "S|1 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 1.000"
                                      << single + "231\n     R --> S" << "";
        // Codes are compared with their case, so r is not R and the field falls back to the stored
        // code without a record.
        QTest::newRow("a code in another case is no code")
            << bain << "type:231:r" << bain << "" << "Bain";
        QTest::newRow("a text no list holds brings the stored code back")
            << bain << "type:235:Z" << bain << "" << "Bain";
        // Row 10 holds the text SU, but the index is looked up from the text and the first SU is
        // at 0. The result is exactly the group of Bain, hence its name appears. A stored 10 that
        // nobody edits stays 10.
        QTest::newRow("the second of two equal codes is stored with the first's index")
            << "R|0 ; SU 2|4 ; N|0 ; 1.000 ; SH|0 ; 1.000" << "choose:235:10" << bain
            << single + "235\n     SU 2 --> SU" << "Bain";
        // An empty text is a valid entry, unlike an unknown one: it clears the code and sets the
        // index to -1.
        QTest::newRow("an emptied code clears the member")
            << bain << "type:232:" << "R|0 ; SU|0 ; |-1 ; 1.000 ; SH|0 ; 1.000" << single + "232\n     N --> Vide"
            << "";
        // With NH in 233 the six values are those of Bureau, so an edit of one code can also lead
        // to another favourite.
        QTest::newRow("a code chosen in the list")
            << bain << "choose:233:3" << "R|0 ; SU|0 ; N|0 ; 1.000 ; NH|3 ; 1.000" << single + "233\n     SH --> NH"
            << "Bureau";
    }
    void code_edits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, action);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        QFETCH(QString, favourite);
        RoomBench b;
        b.add_room(stored);
        b.open();
        AttributeRoom* block = b.room();
        const QString number = action.section(':', 1, 1);
        auto* combo = block->findChild<QComboBox*>("valeur_" + number);
        QVERIFY(combo);
        if (action.startsWith("type:")) {
            // Takes everything after the second colon, which is the empty text for "type:232:".
            b.type_into(combo, action.section(':', 2));
        } else {
            const int row = action.section(':', 2).toInt();
            b.activate();
            combo->setFocus();
            combo->setCurrentIndex(row);
            // QComboBox sends activated only for a user's own choice, not for setCurrentIndex, so
            // the test has to send it itself.
            emit combo->activated(row);
            b.leave();
        }
        QCOMPARE(b.room_stored(), after);
        QCOMPARE(room_shown(block), after);
        QCOMPARE(b.records().size(), tooltip.isEmpty() ? 0 : 1);
        if (!tooltip.isEmpty())
            QCOMPARE(b.last_tooltip(), tooltip);
        QCOMPARE(ui_of(block)->valeur_fav->currentText(), favourite);
        // Matching no favourite, the blank entry holds the values shown.
        if (favourite.isEmpty())
            QCOMPARE(blank_values(block), block->recherche_valeurs());
        // Without a tooltip there was no record, and there is nothing to undo.
        if (!tooltip.isEmpty()) {
            QVERIFY(b.undo_last());
            QCOMPARE(b.room_stored(), stored);
        }
    }

    void factor_edits_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");  // 264 as stored
        QTest::addColumn<int>("records");

        // The input is brought to three decimals and to the separator of the catalog: 0,5 becomes
        // 0.500 under 2025, and in the next row 0.5 becomes 0,500 under 2023.
        QTest::newRow("a comma in a recent catalog") << "2025" << "0,5" << "0.500" << 1;
        QTest::newRow("a comma kept in a 2023 catalog") << "2023" << "0.5" << "0,500" << 1;
        // 1 equals the stored 1.000, so the field is tidied back to 1.000 but nothing is recorded.
        QTest::newRow("the same number in short") << "2025" << "1" << "1.000" << 0;
        QTest::newRow("the same number with the other separator") << "2023" << "1.000" << "1,000" << 0;
        // 10.00 and 1.000 have the same digits once the separator is dropped, so this row fails if
        // the comparison works on texts without separators instead of on numbers.
        QTest::newRow("ten is not one") << "2025" << "10.00" << "10.000" << 1;
    }
    void factor_edits()
    {
        QFETCH(QString, version);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, records);
        RoomBench b(version);
        // The stored factors must have the form of the catalog under test, otherwise a row
        // expecting no record would begin with a foreign separator.
        b.add_room(version == "2023" ? bain_2023 : bain);
        b.open();
        AttributeRoom* block = b.room();
        b.type_into(ui_of(block)->valeur_264, typed);
        QCOMPARE(b.cell("264", 0)->text(), after);
        QCOMPARE(ui_of(block)->valeur_264->text(), after);
        QCOMPARE(b.records().size(), records);
        if (records)
            QCOMPARE(b.records().first(), QString("[MUR-01] modification : 264"));
        // None of the changed factors belongs to a favourite with these codes, so the name goes
        // blank; without a change Bain stays.
        QCOMPARE(ui_of(block)->valeur_fav->currentText(), records ? QString() : QString("Bain"));
    }

    void popup_answers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("choice");  // a code button, or "row:<n>" of the 232 list
        QTest::addColumn<QString>("after");   // the member "value|index"

        QTest::newRow("231 balcony") << "231" << "bt_s_balcon" << "S|1";
        QTest::newRow("235 circulation, right column") << "235" << "bt_sd2" << "SD|2";
        // The answer is stored as code and list index together, here SU 3 at 5. The button alone
        // carries no index.
        QTest::newRow("235 use group 3") << "235" << "bt_su3" << "SU 3|5";
        QTest::newRow("232 second line") << "232" << "row:1" << "M|1";
        QTest::newRow("233 non-living room") << "233" << "bt_nh" << "NH|3";
    }
    void popup_answers()
    {
        QFETCH(QString, number);
        QFETCH(QString, choice);
        QFETCH(QString, after);
        RoomBench b;
        b.add_room(bain);
        b.open();
        AttributeRoom* block = b.room();
        // Opening a pop-up must ask the host to close its formula widget exactly once, so the
        // count is compared with its value just before the click.
        const int closes = b.hub.formula_widget_closes;
        QTest::mouseClick(block->findChild<QPushButton*>("bt_" + number), Qt::LeftButton);
        QCOMPARE(b.hub.formula_widget_closes, closes + 1);
        WidgetAttributeCode* popup = nullptr;
        // The pop-ups are children of the block and share a base class, so the one that was opened
        // is found as the visible one, whichever member is under test.
        for (WidgetAttributeCode* candidate : block->findChildren<WidgetAttributeCode*>()) {
            if (candidate->isVisible())
                popup = candidate;
        }
        QVERIFY(popup);
        if (choice.startsWith("row:")) {
            auto* list = popup->findChild<QListWidget*>("list");
            list->setCurrentRow(choice.section(':', 1).toInt());
        } else {
            QTest::mouseClick(popup->findChild<QPushButton*>(choice), Qt::LeftButton);
        }
        // Choosing a code or a line only marks it; the member is written on this confirmation.
        QTest::mouseClick(popup->findChild<QPushButton*>("bt_valider"), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(b.cell(number, 0)->text() + '|' + b.cell(number, 1)->text(), after);
        QCOMPARE(b.records(), QStringList{"[MUR-01] modification : " + number});
        auto* combo = block->findChild<QComboBox*>("valeur_" + number);
        QCOMPARE(combo->currentText(), after.section('|', 0, 0));
        QCOMPARE(block->findChild<QLabel*>("numero_" + number)->text(), after.section('|', 1));
        // The focus returns to the member's combo, so that a user can carry on with the keyboard
        // where the pop-up was opened.
        QVERIFY(combo->hasFocus());
        QVERIFY(b.undo_last());
        QCOMPARE(b.room_stored(), bain);
    }

    void popup_dismissed_writes_nothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("close");  // "cancel", "valider" or "escape"

        QTest::newRow("cancel after a choice") << bain << "235" << "cancel";
        QTest::newRow("escape after a choice") << bain << "231" << "escape";
        // With b stored and no button for it, a confirmation without a choice must leave b|3 alone
        // and not clear the member.
        QTest::newRow("a code the pop-up does not offer, nothing chosen")
            << "b|3 ; SU|0 ; N|0 ; 1.000 ; SH|0 ; 1.000" << "231" << "valider";
        QTest::newRow("an empty member, nothing chosen")
            << "R|0 ; |-1 ; N|0 ; 1.000 ; SH|0 ; 1.000" << "235" << "valider";
    }
    void popup_dismissed_writes_nothing()
    {
        QFETCH(QString, stored);
        QFETCH(QString, number);
        QFETCH(QString, close);
        RoomBench b;
        b.add_room(stored);
        b.open();
        AttributeRoom* block = b.room();
        // An earlier opening left a code checked: it is no choice of this one.
        QTest::mouseClick(block->findChild<QPushButton*>("bt_" + number), Qt::LeftButton);
        // The two members are of different pop-up classes, and the conditional needs one common
        // type, hence the casts to the base.
        WidgetAttributeCode* popup = number == "231" ? static_cast<WidgetAttributeCode*>(block->ui_231)
                                                     : static_cast<WidgetAttributeCode*>(block->ui_235);
        QVERIFY(popup && popup->isVisible());
        popup->fermer();
        QTest::mouseClick(block->findChild<QPushButton*>("bt_" + number), Qt::LeftButton);
        // The same pointer is visible again, so the block reuses its pop-up between openings and
        // any state left in it must be reset.
        QVERIFY(popup->isVisible());
        // The cancel and escape rows first pick a code that differs from the stored one, so there
        // is something to throw away. The valider rows choose nothing.
        if (close != "valider")
            QTest::mouseClick(popup->findChild<QPushButton*>(number == "231" ? "bt_s_ext" : "bt_sd"), Qt::LeftButton);
        if (close == "cancel")
            QTest::mouseClick(popup->findChild<QPushButton*>("bt_quitter"), Qt::LeftButton);
        else if (close == "escape")
            QTest::keyClick(popup, Qt::Key_Escape);
        else
            QTest::mouseClick(popup->findChild<QPushButton*>("bt_valider"), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(b.room_stored(), stored);
        QVERIFY(b.records().isEmpty());
    }

    void dialog_values_are_one_record()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        AttributeRoom* block = b.room();
        const int closes = b.hub.formula_widget_closes;
        QTest::mouseClick(ui_of(block)->formatting_2_bt, Qt::LeftButton);
        QCOMPARE(b.hub.formula_widget_closes, closes + 1);
        WidgetRoom* dialog = block->widget_room;
        QVERIFY(dialog && dialog->isVisible());
        // Every favourite and the blank entry are handed over.
        QCOMPARE(dialog->model_room_favoris->rowCount(), block->model_room_favoris->rowCount());
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Bain"));

        // A room, then a code of its own: the dialog's values are applied at once.
        QTest::mouseClick(ui_of(dialog)->bt_debarras, Qt::LeftButton);
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Débarras"));
        // Débarras has N in 232, so typing M leaves its values and the dialog must drop the name,
        // just as the block does.
        dialog_type(dialog, ui_of(dialog)->valeur_232, "M");
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString());
        QTest::mouseClick(ui_of(dialog)->bt_enregistrer, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        QCOMPARE(b.records(), QStringList{group_record});
        // The codes get their indexes on the way back to the block: S at 1, M at 1, SA at 1. The
        // four changed members share one tooltip, and 235 and 266 are missing from it because they
        // kept their values.
        QCOMPARE(b.room_stored(), QString("S|1 ; SU|0 ; M|1 ; 1.000 ; SA|1 ; 0.250"));
        QCOMPARE(b.last_tooltip(),
                 group_record + "\n     R --> S\n     N --> M\n     SH --> SA\n     1.000 --> 0.250");
        QCOMPARE(room_shown(block), b.room_stored());
        QCOMPARE(ui_of(block)->valeur_fav->currentText(), QString());

        // One undo has to restore all four members together.
        QVERIFY(b.undo_last());
        QCOMPARE(b.room_stored(), bain);
        QVERIFY(b.records().isEmpty());
    }

    // Follows a new favourite from the dialog through the name editor to the block's list and the
    // file on disk. It rewrites the shared favourites file, so its last step matters to the tests
    // that run after it.
    void dialog_favourite_kept_and_written()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        AttributeRoom* block = b.room();
        QTest::mouseClick(ui_of(block)->formatting_bt, Qt::LeftButton);
        WidgetRoom* dialog = block->widget_room;
        QVERIFY(dialog && dialog->isVisible());
        // The dialog tidies a factor in the same way as the block does, which is why the favourite
        // is later saved with 0.500 and not with 0,5.
        dialog_type(dialog, ui_of(dialog)->valeur_264, "0,5");
        QCOMPARE(ui_of(dialog)->valeur_264->text(), QString("0.500"));

        QTest::mouseClick(ui_of(dialog)->bt_ajouter, Qt::LeftButton);
        WidgetRoomFavoriteModify* editor = dialog->widget_room_favoris;
        QVERIFY(editor->isVisible());
        // The name contains markup on purpose: the combo must show it literally, while the tooltip
        // needs it escaped, or Qt would take it as rich text and swallow the tag.
        ui_of(editor)->favorite_name->setText("Terrasse <b>");
        QTest::mouseClick(ui_of(editor)->ok, Qt::LeftButton);
        QCOMPARE(ui_of(dialog)->valeur_fav->currentText(), QString("Terrasse <b>"));
        QTest::mouseClick(ui_of(dialog)->bt_enregistrer, Qt::LeftButton);

        // One record, the favourite shown in the block and written to the file.
        QCOMPARE(b.records(), QStringList{group_record});
        QCOMPARE(b.cell("264", 0)->text(), QString("0.500"));
        QCOMPARE(ui_of(block)->valeur_fav->currentText(), QString("Terrasse <b>"));
        const int row = ui_of(block)->valeur_fav->findText("Terrasse <b>");
        QVERIFY(block->model_room_favoris->item(row, col_favoris)->toolTip().contains("Terrasse &lt;b&gt;"));
        const RoomFavoriteList written = room_favorites_read("FR");
        QCOMPARE(written.size(), 15);
        QCOMPARE(written.last().name, QString("Terrasse <b>"));
        // The file keeps codes and factors in group order without list indexes.
        QCOMPARE(written.last().values, (QStringList{"R", "SU", "N", "1.000", "SH", "0.500"}));
        const QByteArray file = testsupport::read_file(tqe_settings_path() + "room_config_fr.ini");
        // The blank entry is a row of the model but no favourite of the user, so no entry with an
        // empty name may reach the file.
        QVERIFY(!file.contains("\"\": {"));
        // Puts the default favourites back. A check that fails earlier returns before this line,
        // and later tests then start with the additional favourite.
        QVERIFY(room_favorites_write("FR", room_favorites_default("FR")));
    }

    void block_owns_its_windows()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        QTest::mouseClick(ui_of(b.room())->bt_233, Qt::LeftButton);
        // A QPointer turns null when its object is deleted, so it can be tested safely after the
        // block has gone.
        QPointer<QWidget> popup = b.room()->ui_233;
        QVERIFY(popup && popup->isVisible());
        popup->close();
        QTest::mouseClick(ui_of(b.room())->formatting_2_bt, Qt::LeftButton);
        QPointer<QWidget> dialog = b.room()->widget_room;
        QVERIFY(dialog && dialog->isVisible());
        dialog->hide();
        // The panel rebuilt for another selection: the old block's windows go with it.
        b.show({});
        // processEvents does not carry out deleteLater, so the pending deletions are sent by hand
        // before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup);
        QVERIFY(!dialog);
    }

    void element_without_a_guid_gets_nothing()
    {
        RoomBench b;
        b.add_room(bain);
        // A number takes the place of the guid, so the block finds no name for the element. The
        // dump is taken after this, so it contains the 42 as well.
        b.material->setData(42, user_guid);
        const QStringList before = b.dump();
        b.open();
        AttributeRoom* block = b.room();
        // The three ways to write are tried in turn: a favourite, a code and a factor. Each must
        // stop before it touches a cell.
        choose_favourite(block, "Balcon");
        b.type_into(ui_of(block)->valeur_231, "S");
        b.type_into(ui_of(block)->valeur_266, "2");
        QCOMPARE(b.dump(), before);
        QVERIFY(b.records().isEmpty());
    }

    void keys_and_wheel_leave_the_favourite()
    {
        RoomBench b;
        b.add_room(bain);
        b.open();
        QComboBox* favourites = ui_of(b.room())->valeur_fav;
        b.activate();
        favourites->setFocus();
        // A plain QComboBox changes its entry on the arrow keys even when its list is closed, and
        // here that would apply a favourite to the material.
        QTest::keyClick(favourites, Qt::Key_Down);
        QTest::keyClick(favourites, Qt::Key_Up);
        QCOMPARE(favourites->currentText(), QString("Bain"));
        b.leave();
        // One notch of the wheel downwards is -120. It is sent after the field has been left, as
        // when a user scrolls the panel with the pointer over the combo.
        QWheelEvent wheel(QPointF(5, 5), favourites->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(favourites, &wheel);
        QCOMPARE(favourites->currentText(), QString("Bain"));
        QVERIFY(b.records().isEmpty());
    }
};

// Supplies main with a QApplication, which widgets need. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAttributeRoom)
#include "test_attribute_room.moc"
