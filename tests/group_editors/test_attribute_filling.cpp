// The filling group block: what each kind of filling shows, the group each
// switch and combination of switches writes (one record of the four members,
// undone), where a colour goes, list values with leading zeros, the stored
// form of image paths with their preview, and the surface-style picker.
#include "group_bench.h"
#include "support/form_access.h"

#include "attributes/widget_apercu.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "group_editors/filling_image_path.h"
#include "group_editors/structure_form.h"
#include "group_editors/structure_widget.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

using namespace groupstest;

namespace {

// Tests the filling group block, whose four members are written together: 118 holds the kind, 111
// the main value, 252 a colour beside a hatching or pattern, and 336 an image path. Tests write
// the group as one text, "118 ; 111 ; 252 ; 336", which add_group() splits into the bench and
// group_state() rebuilds after the edits. Switches are named by one letter, so a row can give a
// series of clicks as a word such as "hi". Most tests compare the stored tree, the number of
// records and the last tooltip, and those that edit usually undo back to the first dump.
const QStringList members{"118", "111", "252", "336"};
// The header of a record made by a switch, which covers the whole group. A value chosen in a list
// has another header, naming its single member.
const QString group_record = "[MUR-01] modification attribut : Groupe Remplissage";

// "value|index" of the four members as the bench stores them ("118" and
// "336" have the index "-1").
void add_group(GroupBench& b, const QString& stored)
{
    // "1 ; 012 -- Brique|12 ; |-1 ; " splits into "1", "012 -- Brique|12", "|-1" and an empty
    // text. The trailing separator matters, since it yields the fourth member.
    const QStringList values = stored.split(" ; ");
    for (int i = 0; i < members.size(); ++i) {
        // A part without "|", such as "1", has no index section and gets "-1".
        const QString index = values.value(i).section('|', 1);
        b.add(members.at(i), values.value(i).section('|', 0, 0), index.isEmpty() ? QStringLiteral("-1") : index);
    }
}

// The switches on, by their first letters: h(atching), p(attern), c(olour), i(mage), s(tyle).
QString switches_on(const AttributeFilling* block)
{
    const Ui_AttributeFilling& ui = *ui_of(block);
    QString on;
    // The order of this list fixes the order of the letters, so hatching with colour reads "hc"
    // whichever was clicked first.
    const QList<QPair<QChar, QCheckBox*>> all{{'h', ui.chb_hachurage}, {'p', ui.chb_motif}, {'c', ui.chb_couleur},
                                              {'i', ui.chb_surface}, {'s', ui.chb_style}};
    for (const auto& check : all)
        if (check.second->isChecked())
            on.append(check.first);
    return on;
}

// Lists the visible rows from top to bottom. isVisible() also depends on the parents, so the panel
// must be open or the result is empty.
QString rows_shown(const AttributeFilling* block)
{
    const Ui_AttributeFilling& ui = *ui_of(block);
    QStringList shown_rows;
    const QList<QPair<QString, QWidget*>> rows{{"118", ui.line_118},     {"hatching", ui.line_hatching},
                                               {"pattern", ui.line_pattern}, {"color", ui.line_color},
                                               {"picture", ui.line_picture}, {"style", ui.line_style}};
    for (const auto& row : rows)
        if (row.second->isVisible())
            shown_rows.append(row.first);
    return shown_rows.join(',');
}

// The reverse of the letters in switches_on(). A letter without a case, 's' included, gives the
// style switch.
QCheckBox* switch_named(AttributeFilling* block, QChar letter)
{
    const Ui_AttributeFilling& ui = *ui_of(block);
    switch (letter.toLatin1()) {
    case 'h':
        return ui.chb_hachurage;
    case 'p':
        return ui.chb_motif;
    case 'c':
        return ui.chb_couleur;
    case 'i':
        return ui.chb_surface;
    default:
        return ui.chb_style;
    }
}

// "118 ; 111 value|index ; 252 value|index ; 336".
QString group_state(const GroupBench& b)
{
    // Members 118 and 336 are given without their index, so the result can be compared with the
    // same texts that add_group() takes.
    return b.cell("118", 0)->text() + " ; " + b.stored("111") + " ; " + b.stored("252") + " ; "
           + b.cell("336", 0)->text();
}

// Types any text, accented letters included, as key presses.
void type_text(QWidget* field, const QString& text)
{
    // The character travels as the text of the event with an unknown key code, so letters such as
    // "é" need no key of their own.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Clicks near the left edge, where the box is drawn: the middle of a wide check box can lie beyond
// its label and miss the clickable part.
void click(QCheckBox* check)
{
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

// Writes a real PNG, since the browse test needs a file that the preview icon can be made from.
// The folders are created first because QImage::save does not create them. QVERIFY returns on
// failure, so the helper has to return void.
void write_picture(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(path, "PNG"));
}

}  // namespace

// Each test function builds its own GroupBench, so stored groups and records do not pass from one
// row to the next. The program home is the one object shared, held from initTestCase() to
// cleanupTestCase().
class TestAttributeFilling : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    // Resources and the program home are set up once, before any bench is built.
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    void cleanupTestCase() { m_home.reset(); }

    // Rows for opening a stored group without editing it. The badge column is the member the
    // colour list writes to: 252 beside a hatching, 111 otherwise.
    void shown_state_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("list");  // "text|index" of the list of the row shown first after the type row
        QTest::addColumn<QString>("colour_badge");

        QTest::newRow("no filling") << "0 ; |-1 ; |-1 ; " << "" << "118" << "" << "111";
        QTest::newRow("hatching alone") << "1 ; 012 -- Brique|12 ; |-1 ; " << "h" << "118,hatching"
                                        << "012 -- Brique|12" << "111";
        // The stored index "012" has to find the entry numbered 12, so indexes are matched as
        // numbers and not as texts.
        QTest::newRow("hatching with its number written with zeros")
            << "1 ; 012 -- Brique|012 ; |-1 ; " << "h" << "118,hatching" << "012 -- Brique|12" << "111";
        QTest::newRow("hatching with a colour") << "1 ; 001 -- Béton|1 ; 12|12 ; " << "hc" << "118,hatching,color"
                                                << "001 -- Béton|1" << "252";
        QTest::newRow("pattern") << "2 ; 003 -- Pavés|3 ; |-1 ; " << "p" << "118,pattern" << "003 -- Pavés|3" << "111";
        // In a colour filling the colour is the main value and sits in 111, which leaves 252
        // empty.
        QTest::newRow("colour filling") << "3 ; 12|12 ; |-1 ; " << "c" << "118,color" << "12|12" << "111";
        // Entries 4 and 8 are both "Béton"; the list must show 8, found by its index.
        QTest::newRow("surface style of a repeated name")
            << "5 ; Béton|8 ; |-1 ; " << "s" << "118,style" << "Béton|8" << "111";
        // 44 is in no list, yet its text and index stay on show instead of being replaced by a
        // valid entry.
        QTest::newRow("a hatching no list holds") << "1 ; Index non valide !|44 ; |-1 ; " << "h" << "118,hatching"
                                                  << "Index non valide !|44" << "111";
        // The C++ literal stands for two backslashes, the doubled form in which image paths are
        // stored.
        QTest::newRow("image") << "6 ; |-1 ; |-1 ; motifs\\\\brique.png" << "i" << "118,picture"
                               << "motifs\\\\brique.png" << "111";
        // Kind 4 turns no switch on and shows the type row alone; its stored 3|3 must still
        // survive opening.
        QTest::newRow("a kind the block has no switch for") << "4 ; 3|3 ; |-1 ; " << "" << "118" << "" << "111";
    }
    void shown_state()
    {
        QFETCH(QString, stored);
        QFETCH(QString, on);
        QFETCH(QString, rows);
        QFETCH(QString, list);
        QFETCH(QString, colour_badge);
        GroupBench b;
        add_group(b, stored);
        // Taken before the panel opens, so that a write made by the opening itself would also be
        // caught.
        const QStringList before = b.dump();
        b.open();
        AttributeFilling* block = b.filling();
        QVERIFY(block);
        const Ui_AttributeFilling& ui = *ui_of(block);
        QCOMPARE(switches_on(block), on);
        QCOMPARE(rows_shown(block), rows);
        QCOMPARE(ui.numero_identification->text(), stored.section(" ; ", 0, 0));
        // A block is 40 high per visible row: "118,hatching" gives two rows and 80. The panel's
        // item must follow the same height.
        QCOMPARE(block->sizeHint().height(), 40 * rows.split(',').size());
        QCOMPARE(b.panel.item(3)->sizeHint().height(), 40 * rows.split(',').size());
        QCOMPARE(ui.num_attr_couleur->text(), colour_badge);
        if (rows.contains("hatching"))
            QCOMPARE(shown(ui.hachurage, ui.numero_hachurage), list);
        else if (rows.contains("pattern"))
            QCOMPARE(shown(ui.motif, ui.numero_motif), list);
        else if (rows.contains("color"))
            QCOMPARE(shown(ui.couleur, ui.numero_couleur), list);
        else if (rows.contains("style"))
            QCOMPARE(shown(ui.style, ui.numero_style), list);
        else if (rows.contains("picture"))
            QCOMPARE(ui.surface->text(), list);
        // The chain above stops at the first matching list, so the colour beside a hatching is
        // checked here.
        if (on == "hc")
            QCOMPARE(shown(ui.couleur, ui.numero_couleur), QString("12|12"));

        // Walks the focus through the widgets that the block watches, so that their focus handlers
        // run with nothing typed.
        for (QWidget* widget : block->watched_widgets()) {
            // Hidden widgets and those that refuse the focus cannot take it, so they are passed
            // over.
            if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
                continue;
            widget->setFocus();
            QCoreApplication::processEvents();
        }
        b.leave();
        // Looking at a group must not rewrite it, not even to change an index such as "012" to
        // "12".
        QCOMPARE(b.dump(), before);
        QVERIFY(b.records().isEmpty());
    }

    // Each tooltip lists the four members in the order 118, 111, 252, 336 as old and new value,
    // with "Vide" for an empty one. The tooltip is that of the last click, while the record column
    // counts them all.
    void switches_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("clicks");  // switch letters, in order
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tooltip");  // of the last record
        QTest::addColumn<int>("records");

        QTest::newRow("hatching on, no filling before")
            << "0 ; |-1 ; |-1 ; " << "h" << "h" << "1 ; |-1 ; |-1 ; "
            << group_record + "\n     0 --> 1\n     Vide --> Vide\n     Vide --> Vide\n     Vide --> Vide" << 1;
        // The kinds share 111, so the hatching text has to go when the pattern comes on; otherwise
        // a pattern would hold the number of a hatching.
        QTest::newRow("pattern on over a hatching")
            << "1 ; 012 -- Brique|12 ; |-1 ; " << "p" << "p" << "2 ; |-1 ; |-1 ; "
            << group_record + "\n     1 --> 2\n     012 -- Brique --> Vide\n     Vide --> Vide\n     Vide --> Vide" << 1;
        QTest::newRow("colour alone") << "0 ; |-1 ; |-1 ; " << "c" << "c" << "3 ; |-1 ; |-1 ; "
                                      << group_record + "\n     0 --> 3\n     Vide --> Vide\n     Vide --> Vide\n     Vide --> Vide"
                                      << 1;
        // The hatching needs 111, where the colour filling keeps its colour, so 5 moves to 252.
        // The new hatching is still empty, hence "5 --> Vide" for 111.
        QTest::newRow("a colour filling moves beside a new hatching")
            << "3 ; 5|5 ; |-1 ; " << "h" << "hc" << "1 ; |-1 ; 5|5 ; "
            << group_record + "\n     3 --> 1\n     5 --> Vide\n     Vide --> 5\n     Vide --> Vide" << 1;
        // The reverse move: without a hatching the colour becomes the filling itself, so the kind
        // turns to 3 and 5 goes from 252 back to 111.
        QTest::newRow("hatching off leaves the colour filling")
            << "1 ; 012 -- Brique|12 ; 5|5 ; " << "h" << "c" << "3 ; 5|5 ; |-1 ; "
            << group_record + "\n     1 --> 3\n     012 -- Brique --> 5\n     5 --> Vide\n     Vide --> Vide" << 1;
        // Only 252 changes, but the record still covers the group, so unchanged members appear as
        // "1 --> 1".
        QTest::newRow("colour off leaves the hatching")
            << "1 ; 012 -- Brique|12 ; 5|5 ; " << "c" << "h" << "1 ; 012 -- Brique|12 ; |-1 ; "
            << group_record + "\n     1 --> 1\n     012 -- Brique --> 012 -- Brique\n     5 --> Vide\n     Vide --> Vide"
            << 1;
        QTest::newRow("pattern off, colour off") << "2 ; 003 -- Pavés|3 ; |-1 ; " << "p" << "" << "0 ; |-1 ; |-1 ; "
                                                 << group_record + "\n     2 --> 0\n     003 -- Pavés --> Vide\n     Vide --> Vide\n     Vide --> Vide"
                                                 << 1;
        QTest::newRow("image off") << "6 ; |-1 ; |-1 ; a\\\\b.png" << "i" << "" << "0 ; |-1 ; |-1 ; "
                                   << group_record + "\n     6 --> 0\n     Vide --> Vide\n     Vide --> Vide\n     a\\\\b.png --> Vide"
                                   << 1;
        // A style takes neither a hatching nor a colour beside it, so both switches go off and 252
        // is emptied along with the old value of 111.
        QTest::newRow("style over a hatching with a colour")
            << "1 ; 001 -- Béton|1 ; 12|12 ; " << "s" << "s" << "5 ; |-1 ; |-1 ; "
            << group_record + "\n     1 --> 5\n     001 -- Béton --> Vide\n     12 --> Vide\n     Vide --> Vide" << 1;
        // The first click stores 0 and empties 111, but the list widget keeps entry 12. The second
        // click writes it back, which is why the last record goes from "Vide" to the hatching.
        QTest::newRow("a kind turned on again writes what its list kept")
            << "1 ; 012 -- Brique|12 ; |-1 ; " << "hh" << "h" << "1 ; 012 -- Brique|12 ; |-1 ; "
            << group_record + "\n     0 --> 1\n     Vide --> 012 -- Brique\n     Vide --> Vide\n     Vide --> Vide" << 2;
        // The hatching empties 336, but the path stays in its field; turning the image on again
        // stores it. The second record therefore starts from kind 1.
        QTest::newRow("image kept in its field while another kind was on")
            << "6 ; |-1 ; |-1 ; a\\\\b.png" << "hi" << "i" << "6 ; |-1 ; |-1 ; a\\\\b.png"
            << group_record + "\n     1 --> 6\n     Vide --> Vide\n     Vide --> Vide\n     Vide --> a\\\\b.png" << 2;
        // The colour switch comes on, but with no colour chosen the four members would be written
        // as they already are, so no record is made.
        QTest::newRow("colour on beside a pattern without a colour chosen changes nothing")
            << "2 ; 003 -- Pavés|3 ; |-1 ; " << "c" << "pc" << "2 ; 003 -- Pavés|3 ; |-1 ; " << "" << 0;
    }
    void switches()
    {
        QFETCH(QString, stored);
        QFETCH(QString, clicks);
        QFETCH(QString, on);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        QFETCH(int, records);
        GroupBench b;
        add_group(b, stored);
        const QStringList before = b.dump();
        b.open();
        AttributeFilling* block = b.filling();
        // The switches go through real clicks in the order of the letters, so each one starts from
        // the state the last one left.
        for (QChar letter : clicks)
            click(switch_named(block, letter));
        QCOMPARE(switches_on(block), on);
        QCOMPARE(group_state(b), after);
        QCOMPARE(ui_of(block)->numero_identification->text(), after.section(" ; ", 0, 0));
        QCOMPARE(b.records().size(), records);
        // Without a record there is no tooltip to compare and nothing to undo.
        if (records == 0)
            return;
        QCOMPARE(b.last_tooltip(), tooltip);
        // One undo for each record must bring back the exact first tree, indexes included.
        for (int i = 0; i < records; ++i)
            QVERIFY(b.undo_last());
        QCOMPARE(b.dump(), before);
        // Undone, a rebuilt panel shows the stored kind again.
        b.open();
        QCOMPARE(ui_of(b.filling())->numero_identification->text(), stored.section(" ; ", 0, 0));
    }

    // Turning a kind on puts the focus where its value is chosen: the list for a pattern, the
    // browse button for an image.
    void switch_gives_the_focus_to_its_list()
    {
        GroupBench b;
        add_group(b, "0 ; |-1 ; |-1 ; ");
        b.open();
        AttributeFilling* block = b.filling();
        click(ui_of(block)->chb_motif);
        QVERIFY(ui_of(block)->motif->hasFocus());
        click(ui_of(block)->chb_surface);
        QVERIFY(ui_of(block)->browser_bt->hasFocus());
        click(ui_of(block)->chb_surface);
        // Turning the image off hides its row, and a hidden widget cannot hold the focus, so
        // either outcome is accepted.
        QVERIFY(ui_of(block)->browser_bt->hasFocus() || !ui_of(block)->browser_bt->isVisible());
    }

    // Rows for typing into a list and leaving it. An empty tooltip means that the text was turned
    // down: the stored value stays and no record is made.
    void list_values_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("list");  // object name of the list typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("tooltip");

        // "7" finds the entry shown as "007", and its full text is what gets stored, not the typed
        // one.
        QTest::newRow("a pattern typed without its zeros")
            << "2 ; 003 -- Pavés|3 ; |-1 ; " << "motif" << "7" << "2 ; 007|7 ; |-1 ; "
            << "[MUR-01] modification : 111\n     003 -- Pavés --> 007";
        // The entry reads "012 -- Brique". Its number alone does not name it, unlike "007", which
        // is nothing but a number.
        QTest::newRow("a number whose entry has a title is no entry")
            << "1 ; 001 -- Béton|1 ; |-1 ; " << "hachurage" << "12" << "1 ; 001 -- Béton|1 ; |-1 ; " << "";
        QTest::newRow("a number no entry shows") << "1 ; 001 -- Béton|1 ; |-1 ; " << "hachurage" << "99"
                                                 << "1 ; 001 -- Béton|1 ; |-1 ; " << "";
        // Clearing the text is a valid edit: 111 becomes empty with index "-1" while 118 stays 1,
        // so the block is still a hatching.
        QTest::newRow("an emptied list clears its member alone")
            << "1 ; 001 -- Béton|1 ; |-1 ; " << "hachurage" << "" << "1 ; |-1 ; |-1 ; "
            << "[MUR-01] modification : 111\n     001 -- Béton --> Vide";
        // The same colour list writes to 111 in this row and to 252 in the next, depending on the
        // stored kind.
        QTest::newRow("a colour in a colour filling goes to 111") << "3 ; 5|5 ; |-1 ; " << "couleur" << "200"
                                                                  << "3 ; 200|200 ; |-1 ; "
                                                                  << "[MUR-01] modification : 111\n     5 --> 200";
        QTest::newRow("a colour beside a hatching goes to 252")
            << "1 ; 001 -- Béton|1 ; 5|5 ; " << "couleur" << "7" << "1 ; 001 -- Béton|1 ; 7|7 ; "
            << "[MUR-01] modification : 252\n     5 --> 7";
        // "Béton" fits both 4 and 8. Retyping it must not jump to the first match, so the stored 8
        // is kept without a record.
        QTest::newRow("a style name of two entries keeps the stored one")
            << "5 ; Béton|8 ; |-1 ; " << "style" << "Béton" << "5 ; Béton|8 ; |-1 ; " << "";
        QTest::newRow("a style typed") << "5 ; Béton|8 ; |-1 ; " << "style" << "Brique" << "5 ; Brique|3 ; |-1 ; "
                                       << "[MUR-01] modification : 111\n     Béton --> Brique";
    }
    void list_values()
    {
        QFETCH(QString, stored);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, tooltip);
        GroupBench b;
        add_group(b, stored);
        const QStringList before = b.dump();
        b.open();
        // The lists are found by object name, which lets one test body serve all of them.
        auto* combo = b.filling()->findChild<QComboBox*>(list);
        QVERIFY(combo && combo->isVisible());
        combo->setFocus();
        // The list is emptied first, so an empty typed text becomes an emptied list. type_text()
        // then sends the accents of "Béton".
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(combo, Qt::Key_Delete);
        type_text(combo, typed);
        // The edit is stored when the list loses the focus, so nothing can be checked before this.
        b.leave();
        QCOMPARE(group_state(b), after);
        QCOMPARE(b.records().size(), tooltip.isEmpty() ? 0 : 1);
        if (tooltip.isEmpty())
            return;
        QCOMPARE(b.last_tooltip(), tooltip);
        QVERIFY(b.undo_last());
        QCOMPARE(b.dump(), before);
    }

    // A picture below a design folder is stored relative to it with doubled backslashes; another
    // one keeps its full path. The last column says whether the stored form leads back to a file.
    void stored_image_paths_data()
    {
        QTest::addColumn<QString>("chosen");  // "<cat>", "<std>" stand for the design folders
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("found");
        QTest::newRow("below the catalog's design folder") << "<cat>Briques/rouge.png" << "Briques\\\\rouge.png" << true;
        // Folder and path are compared without regard to case or to the kind of slash, yet the
        // stored part keeps its own case.
        QTest::newRow("the design folder in another case")
            << "<CAT>Briques\\rouge.png" << "Briques\\\\rouge.png" << true;
        QTest::newRow("below the standard's design folder") << "<std>pierre.png" << "pierre.png" << true;
        // A path already in stored form must pass through unchanged and not have its backslashes
        // doubled again.
        QTest::newRow("a stored form again") << "Briques\\\\rouge.png" << "Briques\\\\rouge.png" << true;
        // A root of /tmp/x/ would give Z:\\tmp\\x\\ailleurs\\bois.png, which must also resolve
        // back to the file.
        QTest::newRow("outside both folders") << "<dir>ailleurs/bois.png" << "Z:<dir-win>ailleurs\\\\bois.png" << true;
        // Converting does not need the file to exist; only the lookup returns an empty path.
        QTest::newRow("a file that does not exist") << "<cat>absent.png" << "absent.png" << false;
        QTest::newRow("empty") << "" << "" << false;
    }
    void stored_image_paths()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const QString root = dir.path() + '/';
        // Both folders end with a slash, so what remains after removing them does not begin with
        // one.
        const ImageFolders folders{root + "cat/design/", root + "std/Design/"};
        write_picture(folders.catalog_design + "Briques/rouge.png");
        write_picture(folders.std_design + "pierre.png");
        write_picture(root + "ailleurs/bois.png");
        QString path = chosen;
        path.replace("<cat>", folders.catalog_design).replace("<std>", folders.std_design).replace("<dir>", root);
        // Only the "/cat/design/" part is put in capitals. The replacement of "<cat>" above
        // respects case, so it leaves "<CAT>" for this line.
        path.replace("<CAT>", QString(folders.catalog_design).replace("/cat/design/", "/CAT/DESIGN/").replace('/', '\\'));
        QString expected = stored;
        expected.replace("<dir-win>", QString(root).replace('/', "\\\\"));
        const QString converted = image_path_stored(path, folders);
        QCOMPARE(converted, expected);
        // Storing twice must give the same text, or the path would change each time the group is
        // written again.
        QCOMPARE(image_path_stored(converted, folders), converted);
        const QString file = image_path_resolve(converted, folders);
        QCOMPARE(!file.isEmpty(), found);
        // Single backslashes name the same file.
        QCOMPARE(image_path_resolve(QString(converted).replace("\\\\", "\\"), folders), file);
    }

    void image_browse_stores_and_previews()
    {
        GroupBench b;
        QTemporaryDir dir;
        // The design folder of the catalog is the "design/" below this path, which is why the
        // picture chosen later is stored from "Briques" on.
        b.tectora.catalog_user_path = dir.path() + "/cat/";
        auto paths = std::make_shared<TectoraPaths>("2025", "2025", "SOFTWARE\\NONE");
        paths->std_path = dir.path() + "/std/";
        paths->prj_path = dir.path() + "/prj/";
        paths->tmp_path = dir.path() + "/tmp/";
        b.tectora.tectora_paths = paths;
        write_picture(dir.path() + "/cat/design/Briques/rouge.png");
        add_group(b, "6 ; |-1 ; |-1 ; ");
        b.open();
        AttributeFilling* block = b.filling();
        QVERIFY(!ui_of(block)->preview_bt->isVisible());

        testsupport::ScriptedFileDialogs dialogs;
        // An empty answer stands for a cancelled dialog. It writes no record, but the formula
        // widget has been closed all the same.
        dialogs.answer(QString());
        QTest::mouseClick(ui_of(block)->browser_bt, Qt::LeftButton);
        QVERIFY(b.records().isEmpty());
        QCOMPARE(b.hub.formula_widget_closes, 1);

        dialogs.answer(dir.path() + "/cat/design/Briques/rouge.png");
        // A double click on the path field opens the same dialog as the button, which makes this
        // the second request.
        QTest::mouseDClick(ui_of(block)->surface, Qt::LeftButton);
        QCOMPARE(dialogs.requests().size(), 2);
        const FileDialogRequest& request = dialogs.requests().last();
        QCOMPARE(request.filters.keys().first(), QString("Fichier image"));
        QCOMPARE(request.filters.keys().last(), QString("Tous les fichiers"));
        QCOMPARE(request.filters.size(), 15);
        QCOMPARE(request.shortcuts.mid(0, 3), (QStringList{paths->std_path, paths->prj_path, paths->tmp_path}));
        // The chosen full path is stored relative to the design folder, with the index "-1" of a
        // member without a list.
        QCOMPARE(b.stored("336"), QString("Briques\\\\rouge.png|-1"));
        QCOMPARE(b.last_tooltip(), QString("[MUR-01] modification : 336\n     Vide --> Briques\\\\rouge.png"));
        QVERIFY(ui_of(block)->preview_bt->isVisible());
        QVERIFY(!ui_of(block)->preview_bt->icon().isNull());
        // The next browse starts in the chosen file's folder, proposing its name.
        dialogs.answer(QString());
        QTest::mouseClick(ui_of(block)->browser_bt, Qt::LeftButton);
        // The dialog is given the full file path, rebuilt from the relative stored form.
        QVERIFY(dialogs.requests().last().start.endsWith("/cat/design/Briques/rouge.png"));
        // The preview opens under its button, owned by the block.
        QTest::mouseClick(ui_of(block)->preview_bt, Qt::LeftButton);
        // findChild() searches the block's own children, so finding the preview also proves who
        // owns it.
        auto* preview = block->findChild<WidgetApercu*>();
        QVERIFY(preview && preview->isVisible());
        preview->close();
    }

    // Follows one picker through three records: the style switch, the choice of "Béton" and the
    // return to no style.
    void style_picker()
    {
        GroupBench b;
        add_group(b, "1 ; 001 -- Béton|1 ; |-1 ; ");
        b.open();
        AttributeFilling* block = b.filling();
        // Inert while the style switch is off.
        block->afficher_choix_surface();
        QVERIFY(!block->widget_popup);
        click(ui_of(block)->chb_style);
        QCOMPARE(b.stored("118"), QString("5|-1"));
        QTest::mouseClick(ui_of(block)->bt_option, Qt::LeftButton);
        WidgetStructure* picker = block->widget_popup;
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(picker->parentWidget(), block);
        QCOMPARE(picker->windowTitle(), QString("Style de surface"));
        // Switching to a style emptied 111, so the picker opens on "Aucun", the entry numbered -1.
        QCOMPARE(ui_of(picker)->tree->currentIndex().data().toString(), QString("Aucun"));
        // The second "Béton", by its number.
        const QModelIndex group = ui_of(picker)->tree->model()->index(2, 0);
        ui_of(picker)->tree->setCurrentIndex(ui_of(picker)->tree->model()->index(1, 0, group));
        QTest::mouseClick(ui_of(picker)->choose, Qt::LeftButton);
        // The name alone could mean 4, so the stored index shows that the picker hands over the
        // number of the chosen row.
        QCOMPARE(b.stored("111"), QString("Béton|8"));
        QCOMPARE(b.last_tooltip(), QString("[MUR-01] modification : 111\n     Vide --> Béton"));
        // "Aucun" empties the style in a record of its own.
        QTest::mouseClick(ui_of(block)->bt_option, Qt::LeftButton);
        QTest::mouseClick(ui_of(picker)->none, Qt::LeftButton);
        QTest::mouseClick(ui_of(picker)->choose, Qt::LeftButton);
        // "Aucun" is stored as an empty value with index "-1", not as the word shown in the tree.
        QCOMPARE(b.stored("111"), QString("|-1"));
        QCOMPARE(b.last_tooltip(), QString("[MUR-01] modification : 111\n     Béton --> Vide"));
        QCOMPARE(b.records().size(), 3);
    }
};

QTEST_MAIN(TestAttributeFilling)
#include "test_attribute_filling.moc"
