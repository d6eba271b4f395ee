/*
 * Runs Qt Test cases over the catalog tree's cell classes, covering where elements may be added,
 * how attribute rows are ordered and looked up, and how cells are copied, streamed, sorted and
 * updated. Many tests start from a fresh Fixture, a small tree whose row positions are written
 * into the expected results, so a change to its build order shifts those numbers. Helpers flatten
 * places, tables and values into short strings, which keeps data rows readable and failures easy
 * to compare. Two tests drive a catalog cell and a plain QStandardItem through identical steps and
 * take the plain item's values and signals as the expected result.
 */
#include "catalog_rows.h"

#include "catalog/hierarchy_items.h"
#include "foundation/main_datas_resources.h"
#include "resources/resources_init.h"

#include <QDataStream>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QtTest>

using namespace catalogtest;

namespace {

// Tooltips are rich text. Passing them through a QTextDocument drops the tags and turns block
// breaks into newlines, so material_look() can match wording such as "Dossier\nClassement" without
// depending on the markup.
QString plain(const QString& rich)
{
    QTextDocument document;
    document.setHtml(rich);
    return document.toPlainText();
}

// Writes a place as parent text, "@" and row, so row 3 under Murs becomes "Murs@3".
QString place_text(const ItemPlace& place)
{
    // A place without a parent still prints its row, so a failing comparison shows it instead of
    // crashing on the null pointer.
    if (!place.first)
        return QStringLiteral("<null>@%1").arg(place.second);
    // The root is recognised by identity, since it has no text to print. model() is tested first
    // because an item outside a model returns null there.
    const bool root = place.first->model() && place.first == place.first->model()->invisibleRootItem();
    return (root ? QStringLiteral("<root>") : place.first->text()) + QLatin1Char('@') + QString::number(place.second);
}

// Entries are joined in the table's own order, so the expected strings check that order as well as
// the content, as in "Frère>Murs@3|Enfant>Vide@1".
QString possibilities_text(const OrderedTable<ItemPlace>& table)
{
    QStringList parts;
    for (const auto& entry : table)
        parts.append(entry.first + QLatin1Char('>') + place_text(entry.second));
    return parts.join(QLatin1Char('|'));
}

// Same idea for a table of texts, with "=" between key and value, as in
// "Folder=Frère|Material=Enfant".
QString types_text(const TextTable& table)
{
    QStringList parts;
    for (const auto& entry : table)
        parts.append(entry.first + QLatin1Char('=') + entry.second);
    return parts.join(QLatin1Char('|'));
}

// root
//   Murs (folder of folders): Béton (folder of materials), Vide (empty folder)
//     Béton: MUR01 (207, 202, C1, C2, link to MUR02), MUR02 (used by one link)
//   Divers (empty folder)
struct Fixture {
    // The model owns the cells placed in it. The pointers below only borrow them, so they end with
    // the model, and a test that removes a row must not use pointers into that row afterwards.
    QStandardItemModel model;
    Folder* murs = nullptr;
    Folder* beton = nullptr;
    Folder* vide = nullptr;
    Folder* divers = nullptr;
    Material* mur01 = nullptr;
    Material* mur02 = nullptr;
    Component* c1 = nullptr;
    Component* c2 = nullptr;
    Link* lien = nullptr;

    // The order of these calls fixes the rows the tests name. Elements start with a 207 row, so
    // under Murs, Béton is row 1 and Vide row 2. Under MUR01, 207 is row 0, 202 row 1, C1 row 2,
    // C2 row 3 and the link row 4.
    Fixture()
    {
        QStandardItem* root = model.invisibleRootItem();
        // The root is given the folder code like the folders below it. The containment cases then
        // expect a folder to be addable beside Murs, directly under the root.
        root->setData(folder_code, user_data_type);
        murs = add_folder(root, "Murs");
        beton = add_folder(murs, "Béton", "Murs en béton");
        vide = add_folder(murs, "Vide");
        divers = add_folder(root, "Divers");
        mur01 = add_material(beton, "MUR01", "Mur béton 20");
        add_attribute(mur01, "202", "m²");
        c1 = add_component(mur01, "C1", "Béton C25");
        add_attribute(c1, "202", "m³");
        add_attribute(c1, "267", "@223@");
        c2 = add_component(mur01, "C2");
        // The link names its target by text and is added before the material MUR02 exists, so its
        // description has to be passed in here too.
        lien = add_link(mur01, "MUR02", "Mur brique");
        mur02 = add_material(beton, "MUR02", "Mur brique", 1);
    }

    // Turns the item names of the data tables into cells, because a data row is built before any
    // Fixture exists. The link goes by "Lien" since its own text, MUR02, is also the name of a
    // material. An unknown name gives null, which containment() checks.
    MyQstandardItem* by_name(const QString& name)
    {
        if (name == "Murs") return murs;
        if (name == "Béton") return beton;
        if (name == "Vide") return vide;
        if (name == "MUR01") return mur01;
        if (name == "C1") return c1;
        if (name == "Lien") return lien;
        // Row 1 of MUR01 is its second attribute row, after 207. The cast relies on the fixture's
        // helpers filling catalog rows with MyQstandardItem cells.
        if (name == "202 of MUR01")
            return static_cast<MyQstandardItem*>(mur01->child(1, col_cat_value));
        return nullptr;
    }
};


// A value with its kind, so that 5 and "5" differ.
QString described(const QVariant& value)
{
    // An unset value gets its own word, so a cleared role cannot pass for an empty text.
    if (!value.isValid())
        return QStringLiteral("<invalid>");
    // The number 5 gives "int:5" and the text 5 gives "QString:5".
    QString text = QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString();
    // A null and an empty QString compare equal in Qt, so the suffix is what makes a difference
    // between them fail a test.
    if (value.userType() == QMetaType::QString && value.toString().isNull())
        text += QStringLiteral("<null>");
    return text;
}

// The roles named by each dataChanged the spy heard, oldest first.
QStringList changed_roles(QSignalSpy& spy)
{
    // One entry is added per signal, so the size of the list is also the number of signals heard.
    // A signal that named no roles would still count, as an empty string.
    QStringList emitted;
    for (const QList<QVariant>& arguments : qAsConst(spy)) {
        QStringList roles;
        // The third argument of dataChanged holds the roles. A signal naming both display (0) and
        // edit (2) becomes "0,2".
        for (int role : arguments.at(2).value<QVector<int>>())
            roles.append(QString::number(role));
        emitted.append(roles.join(QLatin1Char(',')));
    }
    // Emptying the spy makes the next call report only what happened since this one, which lets
    // the tests compare signals step by step.
    spy.clear();
    return emitted;
}

// "D" display role, "E" edit role; values: "t:text", "t:" empty text,
// "null" a null text, "i:5" a whole number, "invalid".
QVariant step_value(const QString& step)
{
    // The two bare words are handled before the prefixed forms, since the last line would
    // otherwise cut their first two letters off and return the rest as text.
    if (step == QLatin1String("null"))
        return QString();
    if (step == QLatin1String("invalid"))
        return QVariant();
    if (step.startsWith(QLatin1String("i:")))
        return step.mid(2).toInt();
    // For "t:" this starts exactly at the end of the string and gives an empty text that is not
    // null, which keeps it distinct from "null".
    return step.mid(2);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without the suffix, which then runs once per row and reads it with
// QFETCH. Tests share no state, so they can be run alone or in any order.
class TestHierarchyItems : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the resources are initialised
    // before any cell is built.
    void initTestCase() { quillon_resources_init(); }

    void cells_carry_codes_and_guids()
    {
        Fixture f;
        QVERIFY(guids_unique(&f.model));
        QCOMPARE(f.mur01->element_code(), material_code);
        // type() is the QStandardItem hook for telling item classes apart. The enumerator is cast
        // because QCOMPARE wants both sides of the same type.
        QCOMPARE(f.mur01->type(), int(MyQstandardItem::MaterialType));
        // Both Info cells of an element row carry its code; those of an attribute row none.
        QCOMPARE(f.beton->child(1, col_cat_desc)->data(user_data_type).toString(), material_code);
        // An element row carries 83 in its number cell, the number under which lookups() later
        // finds an element's name.
        QCOMPARE(f.beton->child(1, col_cat_number)->text(), QStringLiteral("83"));
        QCOMPARE(f.mur01->child(0, col_cat_number)->data(user_data_type).toString(), QString());
        QCOMPARE(f.mur01->child(0, col_cat_value)->data(user_data_type).toString(), attribute_code);
        // A given guid is kept as it is.
        Info given("x", link_code, "0d8f4c52-8a27-4bd2-9f59-7c6fbbd2a0a1");
        QCOMPARE(given.guid(), QStringLiteral("0d8f4c52-8a27-4bd2-9f59-7c6fbbd2a0a1"));
        QCOMPARE(given.type_ele(), link_code);
        QCOMPARE(find_item_by_guid(&f.model, f.c1->guid()), static_cast<QStandardItem*>(f.c1));
        // A freshly made guid belongs to no cell, so the search has to go through the tree and
        // come back with null.
        QCOMPARE(find_item_by_guid(&f.model, new_guid()), nullptr);
    }

    // Covers the three ways to a guid, through data(), guid() and the model, which have to agree,
    // and its replacement by a given one.
    void guid_stays_once_asked_and_follows_the_model()
    {
        Fixture f;
        // Asked twice, the same guid; a copy of the cell's data keeps it.
        const QString first = f.mur01->data(user_guid).toString();
        QVERIFY(is_canonical_guid(first));
        QCOMPARE(f.mur01->guid(), first);
        QCOMPARE(f.model.data(f.mur01->index(), user_guid).toString(), first);
        // Set through the model: the cell takes it, views hear of it, the search finds it.
        QSignalSpy changed(&f.model, &QStandardItemModel::dataChanged);
        const QString given = QStringLiteral("0d8f4c52-8a27-4bd2-9f59-7c6fbbd2a0a1");
        QVERIFY(f.model.setData(f.mur01->index(), given, user_guid));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.mur01->guid(), given);
        QCOMPARE(find_item_by_guid(&f.model, given), static_cast<QStandardItem*>(f.mur01));
        // The search must go by the present guid. Finding the cell under its former one would mean
        // a stale entry was kept.
        QCOMPARE(find_item_by_guid(&f.model, first), nullptr);
        // The same guid again changes nothing.
        f.mur01->setData(given, user_guid);
        // An equal guid has to be recognised before the signal is sent, so the count stays at the
        // 1 reached above.
        QCOMPARE(changed.count(), 1);
        // Other roles are stored as before.
        f.mur01->setData(QStringLiteral("x"), Qt::ToolTipRole);
        QCOMPARE(f.mur01->toolTip(), QStringLiteral("x"));
        QCOMPARE(changed.count(), 2);
    }

    // Two cells and four cells are both refused and leave the row count at 0. Other code addresses
    // cells by column, so a row of another width would break those lookups.
    void append_row_takes_only_three_cells()
    {
        Material material("M");
        QVERIFY(!material.appendRow({new Attribute("a"), new Info("-1")}));
        QVERIFY(!material.appendRow({new Attribute("a"), new Info("-1"), new Info("5"), new Info("x")}));
        QCOMPARE(material.rowCount(), 0);
        QVERIFY(material.appendRow(attribute_row("5", "a")));
        QCOMPARE(material.rowCount(), 1);
    }

    // Expected places read as relation, ">", parent and row. "Frère" puts the new element beside
    // the item, "Enfant" puts it inside, and an empty string means refused. The row is the one the
    // new element would take.
    void containment_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("places");

        // Murs is row 0 of the root, so a sibling goes to row 1. Inside Murs the place is also row
        // 1, after its 207 row and ahead of Béton.
        QTest::newRow("folder of folders, folder") << "Murs" << folder_code << "Frère><root>@1|Enfant>Murs@1";
        QTest::newRow("folder of folders refuses material") << "Murs" << material_code << "";
        QTest::newRow("folder of folders, other code as material") << "Murs" << component_code << "";
        // Béton already holds materials, so a folder may go beside it but not into it. Béton is
        // row 1 of Murs, which makes the sibling's row 2.
        QTest::newRow("folder of materials, folder as sibling only") << "Béton" << folder_code << "Frère>Murs@2";
        QTest::newRow("folder of materials takes material") << "Béton" << material_code << "Enfant>Béton@1";
        QTest::newRow("folder of materials, link as material") << "Béton" << link_code << "Enfant>Béton@1";
        // An empty folder has not yet become a folder of folders or of materials, so it accepts
        // either. Vide is row 2 of Murs, hence 3 beside it, and its own 207 row makes the inner
        // place 1.
        QTest::newRow("empty folder, folder") << "Vide" << folder_code << "Frère>Murs@3|Enfant>Vide@1";
        QTest::newRow("empty folder, material") << "Vide" << material_code << "Enfant>Vide@1";
        QTest::newRow("folder into material refused") << "MUR01" << folder_code << "";
        // MUR01 sits in row 1 of Béton, after the folder's 207 row, so its next sibling takes row
        // 2.
        QTest::newRow("material beside material") << "MUR01" << material_code << "Frère>Béton@2";
        // A sub-element goes right after the attribute rows, here 207 and 202, so it lands in row
        // 2 ahead of C1.
        QTest::newRow("component into material") << "MUR01" << component_code << "Enfant>MUR01@2";
        QTest::newRow("link into material") << "MUR01" << link_code << "Enfant>MUR01@2";
        QTest::newRow("material, other code as link") << "MUR01" << attribute_code << "Enfant>MUR01@2";
        QTest::newRow("component beside component") << "C1" << component_code << "Frère>MUR01@3";
        QTest::newRow("link beside component") << "C1" << link_code << "Frère>MUR01@3";
        QTest::newRow("material into component refused") << "C1" << material_code << "";
        QTest::newRow("folder into component refused") << "C1" << folder_code << "";
        // The link is row 4 of MUR01, so a component beside it goes to row 5.
        QTest::newRow("component beside link") << "Lien" << component_code << "Frère>MUR01@5";
        QTest::newRow("material beside link refused") << "Lien" << material_code << "";
        // From an attribute row the place is the one after it within the same material: 202 is row
        // 1, so the component takes row 2.
        QTest::newRow("component beside attribute") << "202 of MUR01" << component_code << "Frère>MUR01@2";
    }

    void containment()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(QString, places);
        Fixture f;
        MyQstandardItem* cell = f.by_name(item);
        // Stops on a name by_name() does not know, before the null cell is used.
        QVERIFY(cell);
        QCOMPARE(possibilities_text(cell->get_add_possibilities(code)), places);
    }

    // The table is keyed by the kind of element, with the relation as text. "Frère ou Enfant" is
    // one entry covering both relations, where get_add_possibilities() lists two places.
    void type_possibilities_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("types");
        QTest::newRow("folder of folders") << "Murs" << "Folder=Frère ou Enfant";
        QTest::newRow("folder of materials") << "Béton" << "Folder=Frère|Material=Enfant";
        QTest::newRow("empty folder") << "Vide" << "Folder=Frère ou Enfant|Material=Enfant";
        QTest::newRow("material") << "MUR01" << "Material=Frère|Component=Enfant|Link=Enfant";
        QTest::newRow("component") << "C1" << "Component=Frère|Link=Frère";
        QTest::newRow("link") << "Lien" << "Component=Frère|Link=Frère";
        QTest::newRow("attribute") << "202 of MUR01" << "";
    }

    void type_possibilities()
    {
        QFETCH(QString, item);
        QFETCH(QString, types);
        Fixture f;
        MyQstandardItem* cell = f.by_name(item);
        QCOMPARE(types_text(cell->get_type_possibilities()), types);
        const TextTable table = cell->get_type_possibilities();
        // The yes or no answer must agree with the table for each of the four element codes, so a
        // change to one rule has to be made in both.
        for (const QString& code : {folder_code, material_code, component_code, link_code})
            QCOMPARE(cell->is_possible_to_add(code), table.contains(code));
    }

    // Materials and components belong inside a folder or a material. Placed straight under the
    // root, they offer no place for any of the four codes, not even for their own kind.
    void top_level_elements_offer_nothing()
    {
        QStandardItemModel model;
        Material* material = add_material(model.invisibleRootItem(), "M");
        Component* component = add_component(model.invisibleRootItem(), "C");
        for (const QString& code : {folder_code, material_code, component_code, link_code}) {
            QVERIFY(material->get_add_possibilities(code).isEmpty());
            QVERIFY(component->get_add_possibilities(code).isEmpty());
        }
    }

    // The order has a fixed leading group, with 207 first and then numbers such as 141 or 118,
    // followed by the remaining attributes in numeric order.
    void attribute_insertion_index_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("index");
        QTest::newRow("no rows") << QStringList() << "203" << 0;
        // 203 falls between 202 in row 1 and 267 in row 2, so it takes row 2 and pushes 267 down.
        QTest::newRow("by number") << QStringList{"207", "202", "267"} << "203" << 2;
        QTest::newRow("layer before the rest") << QStringList{"207", "202", "267"} << "141" << 1;
        // For a number already present the index is that of its row, here 1, not the one after it.
        QTest::newRow("existing number") << QStringList{"207", "202", "267"} << "202" << 1;
        // 118 is smaller than both numbers present, but 207 keeps the first row, so the answer is
        // 1 and not 0.
        QTest::newRow("filling after 207") << QStringList{"207", "231"} << "118" << 1;
        // Compared as text, "10000" would come before "5000" and give 1. Compared as numbers it
        // falls between 5000 and 20000 and gives 2.
        QTest::newRow("numeric, not text order") << QStringList{"207", "5000", "20000"} << "10000" << 2;
        // These rows are not in the order an insertion would give, yet 5000 still goes after all
        // eight of them.
        QTest::newRow("reader order") << QStringList{"207", "110", "120", "202", "209", "118", "111", "141"} << "5000"
                                      << 8;
    }

    void attribute_insertion_index()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, number);
        QFETCH(int, index);
        // The component stands outside any model, so the index has to come from its own rows
        // alone.
        Component component("C");
        for (const QString& row : rows)
            component.appendRow(attribute_row(row, "v"));
        QCOMPARE(component.get_attribute_insertion_index(number), index);
    }

    void attribute_rows_insert_in_order()
    {
        Fixture f;
        Component* c2 = f.c2;  // holds 207 only
        // The index is asked anew before each insertion because the previous one moved the rows.
        // Starting from 207 alone, 5000 goes to row 1, then 202 also goes to row 1 and pushes 5000
        // to row 2.
        for (const char* number : {"5000", "202", "118", "141", "231", "111", "349", "20"})
            c2->insertRow(c2->get_attribute_insertion_index(number), attribute_row(number, "v"));
        // The fixed group 141, 349, 118, 111, 231 comes before 20 although 20 is smaller, and the
        // rest follows by number.
        QCOMPARE(c2->get_attribute_numbers_list(),
                 QStringList({"207", "141", "349", "118", "111", "231", "20", "202", "5000"}));

        // On a material the new rows stay ahead of the sub-elements.
        Material* mur01 = f.mur01;
        mur01->insertRow(mur01->get_attribute_insertion_index("110"), attribute_row("110", "100"));
        mur01->insertRow(mur01->get_attribute_insertion_index("346"), attribute_row("346", "1"));
        QCOMPARE(mur01->get_attribute_numbers_list(), QStringList({"207", "346", "110", "202"}));
        QCOMPARE(mur01->get_children_type_list(), QStringList({component_code, component_code, link_code}));
        // Four attribute rows now precede the sub-elements, so a new one would go to row 4. A
        // component without rows answers 0.
        QCOMPARE(mur01->get_insertion_index(), 4);
        QCOMPARE(Component("x").get_insertion_index(), 0);
    }

    // An element's description lives in two places, the description cell in its own row and the
    // value of its 207 attribute. set_description() has to keep both in step.
    void description_mirror()
    {
        Fixture f;
        QCOMPARE(f.mur01->get_attribute_value_by_number("207").value(), QStringLiteral("Mur béton 20"));
        QVERIFY(f.mur01->set_description("Mur\nbéton 25"));
        QCOMPARE(f.mur01->get_description_cell()->text(), QStringLiteral("Mur\nbéton 25"));
        // The cell keeps the line break, while the attribute value gets a space in its place, so
        // the two texts may differ in just this way.
        QCOMPARE(f.mur01->get_attribute_value_by_number("207").value(), QStringLiteral("Mur béton 25"));

        // A missing 207 row is made at its place, ahead of the other rows.
        f.c1->removeRow(f.c1->get_row_attribute_by_number("207"));
        QVERIFY(f.c1->set_description("Béton C30"));
        QCOMPARE(f.c1->get_attribute_numbers_list(), QStringList({"207", "202", "267"}));
        QCOMPARE(f.c1->get_attribute_value_by_number("207").value(), QStringLiteral("Béton C30"));
        // C1's description cell belongs to MUR01, in the same row as C1, and not to C1 itself.
        QCOMPARE(f.mur01->child(f.c1->row(), col_cat_desc)->text(), QStringLiteral("Béton C30"));

        // A link shows its target's description in its row only.
        QVERIFY(f.lien->set_description("Mur brique 15"));
        QCOMPARE(f.lien->rowCount(), 0);
        // A link has no attribute rows, so 207 is answered from its description cell and 83 from
        // its name. Other numbers such as 202 give no value.
        QCOMPARE(f.lien->get_attribute_value_by_number("207").value(), QStringLiteral("Mur brique 15"));
        QVERIFY(!f.lien->get_attribute_value_by_number("202").has_value());
        QCOMPARE(f.lien->get_attribute_value_by_number("83").value(), QStringLiteral("MUR02"));

        // A top-level folder's description cell is beside it under the root.
        QVERIFY(f.divers->set_description("Divers travaux"));
        // Divers is row 1 of the root, after Murs.
        QCOMPARE(f.model.item(1, col_cat_desc)->text(), QStringLiteral("Divers travaux"));

        auto* attribute = static_cast<MyQstandardItem*>(f.mur01->child(1, col_cat_value));
        QVERIFY(!attribute->set_description("x"));
        Material detached("M");
        // Without a parent there is no row and so no description cell to write to, and the call
        // reports false.
        QVERIFY(!detached.set_description("x"));
        QVERIFY(guids_unique(&f.model));
    }

    void lookups()
    {
        Fixture f;
        QCOMPARE(f.mur01->get_attribute_value_by_number("83").value(), QStringLiteral("MUR01"));
        QCOMPARE(f.mur01->get_attribute_value_by_number("202").value(), QStringLiteral("m²"));
        QVERIFY(!f.mur01->get_attribute_value_by_number("999").has_value());
        QCOMPARE(f.mur01->get_row_attribute_by_number("202"), 1);
        // A missing number gives -1 here and an empty optional from
        // get_attribute_value_by_number(), so callers must check before using either.
        QCOMPARE(f.mur01->get_row_attribute_by_number("999"), -1);
        QCOMPARE(f.mur01->get_attribute_line_by_number("202").size(), 3);
        QVERIFY(f.mur01->get_attribute_line_by_number("83").isEmpty());  // an element row

        const auto datas = f.mur01->get_attribute_numbers_datas();
        // The keys come back in text order, which places 83 after 207.
        QCOMPARE(datas.keys(), QStringList({"202", "207", "83"}));
        QCOMPARE(datas.value("83").first()->text(), QStringLiteral("C1"));  // first row of the number wins

        // The link is listed by its text, MUR02, so this list can name an element that lies
        // elsewhere in the tree.
        QCOMPARE(f.mur01->get_children_name(true), QStringList({"C1", "C2", "MUR02"}));
        QCOMPARE(f.mur01->get_children_qs(true, false).size(), 3);
        // The first flag asks for sub-elements and the second for attribute cells. MUR01 has three
        // of the former and two of the latter, 207 and 202.
        QCOMPARE(f.mur01->get_children_qs(false, true).size(), 2);
        QVERIFY(f.mur01->get_children_qs(false, false).isEmpty());
        QVERIFY(f.mur01->has_children());
        // C1 does have attribute rows, but has_children() counts sub-elements alone. It is
        // therefore not the same as Qt's hasChildren().
        QVERIFY(!f.c1->has_children());
        QVERIFY(!f.vide->has_children());
        QCOMPARE(f.mur01->get_component_by_name("C2"), f.c2);
        // Names are matched with their case.
        QCOMPARE(f.mur01->get_component_by_name("c2"), nullptr);
    }

    // The display value of a catalog cell behaves as a plain QStandardItem's:
    // the same value and kind read back under both roles, the same
    // dataChanged signals (none for an equal value) naming the same roles.
    void display_value_as_a_plain_item_data()
    {
        // The steps of a row are applied in turn to the same pair of items, so each one depends on
        // the value left by those before it.
        QTest::addColumn<QString>("initial");  // as a step value, "none" for no text at all
        QTest::addColumn<QStringList>("steps");  // "D|value" or "E|value"
        QTest::addColumn<bool>("through_model");

        QTest::newRow("text") << "t:a" << QStringList{"D|t:b"} << false;
        QTest::newRow("equal text again") << "t:a" << QStringList{"D|t:b", "D|t:b", "E|t:b"} << false;
        QTest::newRow("empty text") << "t:a" << QStringList{"D|t:", "D|null", "D|t:"} << false;
        // Null and empty texts compare equal, so whether the first step replaces the stored null
        // shows only in described(). The plain item decides which is right.
        QTest::newRow("null then empty") << "null" << QStringList{"D|t:", "E|t:x"} << false;
        // QStandardItem keeps display and edit under one value, so a write through either role has
        // to be readable through both.
        QTest::newRow("edit role") << "t:a" << QStringList{"E|t:e", "D|t:e", "E|t:f"} << false;
        QTest::newRow("non-text value") << "t:a" << QStringList{"D|i:5", "D|i:5", "E|t:5", "D|i:7"} << false;
        QTest::newRow("invalid clears") << "t:a" << QStringList{"D|invalid", "D|invalid", "D|t:b"} << false;
        QTest::newRow("non-text then invalid") << "t:a" << QStringList{"E|i:3", "E|invalid", "E|i:4"} << false;
        QTest::newRow("no text at first") << "none" << QStringList{"D|invalid", "D|t:a", "D|i:1", "D|t:a"} << false;
        // Mixes both roles, a number, a clearing and an empty text to check that the model's
        // setData() reaches the same code as the cell's own.
        QTest::newRow("through the model") << "t:a"
                                           << QStringList{"D|t:b", "E|t:b", "D|i:2", "E|t:c", "D|invalid", "D|t:"}
                                           << true;
    }
    void display_value_as_a_plain_item()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);
        QFETCH(bool, through_model);

        QStandardItemModel plain_model;
        QStandardItemModel cell_model;
        // "none" uses the constructors without text, which leave the display value unset. That is
        // a different start from an empty or a null text.
        QStandardItem* plain = initial == "none" ? new QStandardItem : new QStandardItem(step_value(initial).toString());
        MyQstandardItem* cell = initial == "none" ? new MyQstandardItem : new Attribute(step_value(initial).toString());
        // Makes sure the null text survived construction. If it had become an empty one, this row
        // would quietly test the wrong start.
        if (initial == "null") {
            QVERIFY(plain->text().isNull());
            QVERIFY(cell->text().isNull());
        }
        plain_model.appendRow(plain);
        cell_model.appendRow(cell);
        // The spies are created after the rows are in place, so they hear changes of value only.
        QSignalSpy plain_changed(&plain_model, &QStandardItemModel::dataChanged);
        QSignalSpy cell_changed(&cell_model, &QStandardItemModel::dataChanged);
        QSignalSpy cell_item_changed(&cell_model, &QStandardItemModel::itemChanged);
        // Running total of the dataChanged signals heard so far. It is needed because
        // cell_item_changed is not emptied between steps, unlike the two other spies.
        int told = 0;
        for (const QString& step : steps) {
            const int role = step.startsWith('E') ? Qt::EditRole : Qt::DisplayRole;
            const QVariant value = step_value(step.mid(2));
            if (through_model) {
                // The model's setData() also answers true for a value equal to the stored one, so
                // this holds for the repeated steps too.
                QVERIFY(plain_model.setData(plain->index(), value, role));
                QVERIFY(cell_model.setData(cell->index(), value, role));
            } else {
                plain->setData(value, role);
                cell->setData(value, role);
            }
            for (int read : {int(Qt::DisplayRole), int(Qt::EditRole)}) {
                // The plain item is read afresh after each step and serves as the expected value,
                // so the tables need to hold none.
                QCOMPARE(described(cell->data(read)), described(plain->data(read)));
                QCOMPARE(described(cell_model.data(cell->index(), read)), described(plain->data(read)));
            }
            QCOMPARE(cell->text(), plain->text());
            QString scratch;
            QCOMPARE(cell->display_text(scratch), plain->text());
            const QStringList heard = changed_roles(plain_changed);
            told += heard.size();
            QCOMPARE(changed_roles(cell_changed), heard);
            // itemChanged must be emitted once for each dataChanged, and not at all when the value
            // stayed equal.
            QCOMPARE(cell_item_changed.count(), told);
        }
        // Other roles are left alone.
        if (initial != "none")
            QCOMPARE(cell->data(user_data_type).toString(), attribute_code);
    }

    // The element code of a catalog cell behaves as a plain QStandardItem's
    // role: the same value and kind read back, the same signals, and the
    // same in its copies and through a stream, with a guid taken away.
    void element_code_as_a_plain_item_data()
    {
        QTest::addColumn<QString>("initial");  // the code given to the cell, "none" for a cell without
        QTest::addColumn<QStringList>("steps");  // values set under user_data_type

        QTest::newRow("another catalog code") << "t:Material" << QStringList{"t:Component", "t:Component", "t:Link"};
        QTest::newRow("a code of no catalog") << "t:Folder" << QStringList{"t:Rubrique", "t:Rubrique", "t:Folder"};
        QTest::newRow("a number") << "t:Attribute" << QStringList{"i:3", "i:3", "t:Attribute", "t:Attribute"};
        // Null and empty compare equal as texts, so this row shows whether a cell stores one for
        // the other or sends a signal the plain item does not.
        QTest::newRow("empty and null") << "null" << QStringList{"null", "t:", "null", "t:Material"};
        QTest::newRow("cleared") << "t:Link" << QStringList{"invalid", "invalid", "t:Link", "invalid"};
        QTest::newRow("none at first") << "none" << QStringList{"t:Folder", "invalid", "t:x", "t:Folder"};
    }
    // Runs in three stages: the steps compared with a plain item, then a clone, then a stream read
    // into a catalog cell and into a plain one. The later stages take whatever code the last step
    // left.
    void element_code_as_a_plain_item()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, steps);

        QStandardItemModel plain_model;
        QStandardItemModel cell_model;
        auto* plain = new QStandardItem(QStringLiteral("v"));
        MyQstandardItem* cell = initial == "none" ? new MyQstandardItem(QStringLiteral("v"))
                                                  : new Info(QStringLiteral("v"), step_value(initial).toString());
        // The role stays unset on the plain item when the cell has no code, since an empty code
        // would be a valid value and read back differently.
        if (initial != "none")
            plain->setData(step_value(initial), user_data_type);
        QCOMPARE(described(cell->data(user_data_type)), described(plain->data(user_data_type)));
        plain_model.appendRow(plain);
        cell_model.appendRow(cell);
        QSignalSpy plain_changed(&plain_model, &QStandardItemModel::dataChanged);
        QSignalSpy cell_changed(&cell_model, &QStandardItemModel::dataChanged);
        for (const QString& step : steps) {
            QVERIFY(plain_model.setData(plain->index(), step_value(step), user_data_type));
            QVERIFY(cell_model.setData(cell->index(), step_value(step), user_data_type));
            QCOMPARE(described(cell->data(user_data_type)), described(plain->data(user_data_type)));
            QCOMPARE(described(cell_model.data(cell->index(), user_data_type)), described(plain->data(user_data_type)));
            QCOMPARE(changed_roles(cell_changed), changed_roles(plain_changed));
        }
        if (initial != "none") {
            // The code given at construction stays the one an Info clone is made with.
            QCOMPARE(static_cast<Info*>(cell)->type_ele(), step_value(initial).toString());
        }
        // Taken after the last step. For the row that ends with "invalid" this is the unset value,
        // which the copies must then show too.
        const QString expected = described(plain->data(user_data_type));
        // A guid taken away for another value: kept, not made anew, and not carried by clone().
        cell->setData(7, user_guid);
        std::unique_ptr<QStandardItem> cloned(cell->clone());
        QCOMPARE(described(cloned->data(user_data_type)), expected);
        QVERIFY(!cloned->data(user_guid).isValid());
        QByteArray bytes;
        {
            // The inner block ends the writing stream before the bytes are read.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << *cell;
        }
        // Starts with another text and another code, so a role the stream does not carry must
        // disappear instead of keeping its old value.
        Info read_cell(QStringLiteral("other"), material_code);
        {
            QDataStream in(bytes);
            in >> read_cell;
            // Bytes left over would mean the cell reads less than it wrote, which would shift
            // whatever follows it in a longer stream.
            QVERIFY(in.atEnd());
        }
        QCOMPARE(described(read_cell.data(user_data_type)), expected);
        QCOMPARE(described(read_cell.data(user_guid)), described(QVariant(7)));
        QCOMPARE(read_cell.text(), QStringLiteral("v"));
        // A plain item reading the same bytes shows that the cell writes its code and guid as
        // ordinary roles of the QStandardItem format.
        QStandardItem read_plain;
        {
            QDataStream in(bytes);
            in >> read_plain;
        }
        QCOMPARE(described(read_plain.data(user_data_type)), expected);
        QCOMPARE(described(read_plain.data(user_guid)), described(QVariant(7)));
    }

    // The display value goes with the cell into its copies and through a
    // stream, in the form QStandardItem writes, with the cell's guid.
    void display_value_in_copies_data()
    {
        QTest::addColumn<QString>("value");  // a step value as above

        QTest::newRow("text") << "t:Béton C25/30";
        QTest::newRow("empty text") << "t:";
        QTest::newRow("null text") << "null";
        QTest::newRow("non-text value") << "i:12";
        QTest::newRow("cleared") << "invalid";
    }
    void display_value_in_copies()
    {
        QFETCH(QString, value);

        // A fixed guid makes it possible to tell a kept guid from a newly made one in each of the
        // copies below.
        const QString guid = QStringLiteral("0d8f4c52-8a27-4bd2-9f59-7c6fbbd2a0a1");
        Attribute cell(QStringLiteral("before"), guid);
        cell.setData(QStringLiteral("- erreur"), user_formule_ok);
        cell.setData(step_value(value), Qt::DisplayRole);
        QStandardItem plain(QStringLiteral("before"));
        plain.setData(step_value(value), Qt::DisplayRole);
        const QString expected = described(plain.data(Qt::DisplayRole));
        QCOMPARE(described(cell.data(Qt::DisplayRole)), expected);

        // A cell of the same class keeps the text (a value of another kind as its text).
        std::unique_ptr<Attribute> created(cell.clone_creation(false));
        // For "i:12" the copy holds the text "12" and no longer the number, so it is compared by
        // text() and not by described().
        QCOMPARE(created->text(), plain.text());
        QCOMPARE(created->guid(), guid);

        // clone() gives a plain item with the values, as QStandardItem's does.
        std::unique_ptr<QStandardItem> cloned(cell.clone());
        QCOMPARE(described(cloned->data(Qt::DisplayRole)), expected);
        QCOMPARE(cloned->data(user_formule_ok).toString(), QStringLiteral("- erreur"));

        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << cell;
        }
        // Read into a cell: text, guid and other roles come back.
        Attribute read_cell(QStringLiteral("other"));
        // Asking here makes the cell create its guid before the read, so the stream has to replace
        // an existing guid and not just fill an empty one.
        const QString other_guid = read_cell.guid();
        {
            QDataStream in(bytes);
            in >> read_cell;
            QCOMPARE(in.status(), QDataStream::Ok);
            QVERIFY(in.atEnd());
        }
        QCOMPARE(described(read_cell.data(Qt::DisplayRole)), expected);
        // The edit role is read separately because the stream must restore the one value that
        // serves both roles.
        QCOMPARE(described(read_cell.data(Qt::EditRole)), expected);
        QCOMPARE(read_cell.guid(), guid);
        QVERIFY(read_cell.guid() != other_guid);
        QCOMPARE(read_cell.data(user_formule_ok).toString(), QStringLiteral("- erreur"));
        QCOMPARE(read_cell.element_code(), attribute_code);
        QCOMPARE(read_cell.flags(), cell.flags());
        // Read into a plain item: the same values, the guid among them.
        QStandardItem read_plain;
        {
            QDataStream in(bytes);
            in >> read_plain;
            QVERIFY(in.atEnd());
        }
        QCOMPARE(described(read_plain.data(Qt::DisplayRole)), expected);
        QCOMPARE(read_plain.data(user_guid).toString(), guid);
        // And a plain item's stream read into a cell.
        QByteArray plain_bytes;
        {
            QDataStream out(&plain_bytes, QIODevice::WriteOnly);
            out << plain;
        }
        // Built with a code on purpose. The plain item's stream carries none, so the code has to
        // be gone afterwards.
        Info from_plain(QStringLiteral("x"), material_code);
        {
            QDataStream in(plain_bytes);
            in >> from_plain;
        }
        QCOMPARE(described(from_plain.data(Qt::DisplayRole)), expected);
        // The stream brought no guid either, so the cell makes a valid one when asked.
        QVERIFY(is_canonical_guid(from_plain.guid()));
        QVERIFY(from_plain.element_code().isEmpty());
    }

    // The model's own paths that reach the cells: the rows a drag carries
    // hold their texts, sorting compares them, a header cell tells its change.
    void model_paths_see_the_text()
    {
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Material* material = add_material(model->invisibleRootItem(), "M");
        add_attribute(material, "202", "m²");
        add_attribute(material, "120", "Béton");
        add_attribute(material, "505", "Acier");
        // Pairs each value with its number, so the comparisons also show that sorting moves whole
        // rows and not single cells.
        const auto rows_text = [](const QStandardItem* item) {
            QStringList texts;
            for (int row = 0; row < item->rowCount(); ++row)
                texts.append(item->child(row, col_cat_value)->text() + QLatin1Char('/')
                             + item->child(row, col_cat_number)->text());
            return texts;
        };

        // Asking for the guid before the drag is what puts it into the dragged data. The
        // description cell is not asked and arrives without one.
        const QString guid = material->guid();
        const QModelIndex row = material->index();
        std::unique_ptr<QMimeData> dragged(model->mimeData({row, row.siblingAtColumn(col_cat_desc)}));
        // The target is a plain model, so the drop has to work from the streamed data alone,
        // without the catalog classes.
        QStandardItemModel target;
        QVERIFY(target.dropMimeData(dragged.get(), Qt::CopyAction, 0, 0, QModelIndex()));
        QCOMPARE(target.item(0, 0)->text(), QStringLiteral("M"));
        QCOMPARE(target.item(0, 0)->data(user_guid).toString(), guid);
        // A guid never asked for is not made for the drag.
        QVERIFY(!target.item(0, 1)->data(user_guid).isValid());
        // Only the two cells of the top row were handed to mimeData(). The attribute rows travel
        // along as children of the first one.
        QCOMPARE(rows_text(target.item(0, 0)), (QStringList{"/207", "m²/202", "Béton/120", "Acier/505"}));

        material->sortChildren(col_cat_value);
        // The empty 207 value sorts first, then "Acier", "Béton" and "m²". This breaks the usual
        // row order with 207 on top.
        QCOMPARE(rows_text(material), (QStringList{"/207", "Acier/505", "Béton/120", "m²/202"}));
        // Sorting the model starts at the root and goes down into the children, so the material's
        // own rows are reversed as well.
        model->sort(col_cat_value, Qt::DescendingOrder);
        QCOMPARE(rows_text(material), (QStringList{"m²/202", "Béton/120", "Acier/505", "/207"}));

        auto* header = new Info(QStringLiteral("N"));
        model->setHorizontalHeaderItem(col_cat_number, header);
        // Installing a header item sends this signal too, so the spy is created afterwards to
        // count the change of text alone.
        QSignalSpy header_changed(model.get(), &QStandardItemModel::headerDataChanged);
        header->setText(QStringLiteral("Numéro"));
        QCOMPARE(header_changed.count(), 1);
        QCOMPARE(model->headerData(col_cat_number, Qt::Horizontal).toString(), QStringLiteral("Numéro"));
    }

    void clone_keeps_or_renews_guids()
    {
        Fixture f;
        // Kept guids: the clone of the folder names every cell as the source does.
        std::unique_ptr<MyQstandardItem> kept(f.murs->clone_creation(false));
        // clone_creation() copies one cell without its rows, and clone_children() then fills in
        // the subtree. Both calls take the same flag, because mixing them would keep some guids
        // and renew others.
        MyQstandardItem::clone_children(f.murs, kept.get(), false);
        QCOMPARE(subtree_guids(kept.get()), subtree_guids(f.murs));
        QCOMPARE(dump(kept.get()), dump(f.murs));

        // New guids: every cell of the subtree gets its own.
        std::unique_ptr<MyQstandardItem> renewed(f.murs->clone_creation(true));
        MyQstandardItem::clone_children(f.murs, renewed.get(), true);
        // The dumps match although the guids differ, so dump() compares the content and
        // subtree_guids() is needed for the identity.
        QCOMPARE(dump(renewed.get()), dump(f.murs));
        const QStringList source = subtree_guids(f.murs);
        const QStringList fresh = subtree_guids(renewed.get());
        QCOMPARE(fresh.size(), source.size());
        for (const QString& guid : fresh) {
            QVERIFY(is_canonical_guid(guid));
            QVERIFY(!source.contains(guid));
        }
        // A set drops repeats, so equal sizes prove that no two new cells share a guid.
        QCOMPARE(QSet<QString>(fresh.begin(), fresh.end()).size(), fresh.size());
    }

    void clone_without_links()
    {
        Fixture f;
        // A material loses its own links...
        std::unique_ptr<MyQstandardItem> material(f.mur01->clone_creation());
        // The last argument leaves out links. It applies to the direct children of the cloned
        // element and is not passed on to deeper levels, as the folder below shows.
        MyQstandardItem::clone_children(f.mur01, material.get(), true, false);
        QCOMPARE(material->get_children_type_list(), QStringList({component_code, component_code}));
        // ...a folder keeps the links inside its materials.
        std::unique_ptr<MyQstandardItem> folder(f.beton->clone_creation());
        MyQstandardItem::clone_children(f.beton, folder.get(), true, false);
        QCOMPARE(dump(folder.get()), dump(f.beton));
    }

    void clone_cell_data()
    {
        Material used("M", 2, false);
        std::unique_ptr<Material> material(used.clone_creation());
        // The link count travels with the clone, and with it the colour that marks a material in
        // use.
        QCOMPARE(material->used_by_links_count, 2);
        QVERIFY(material->toolTip().contains("UNIQUEMENT"));  // clones always get tooltips
        QCOMPARE(material->foreground().color(), QColor("#ff8a65"));

        Folder folder("F", false, ":/Images/none.svg");
        std::unique_ptr<Folder> folder_copy(folder.clone_creation(false));
        // The icon path is copied from the source and not reset to folder_icon, the default used
        // when none is given.
        QCOMPARE(folder_copy->icon_path, QStringLiteral(":/Images/none.svg"));
        QCOMPARE(folder_copy->guid(), folder.guid());
        QCOMPARE(Folder("G").icon_path, folder_icon);

        Attribute formula("@1@+");
        formula.setData("- erreur", user_formule_ok);
        formula.setData(type_unknown, user_unknown);
        std::unique_ptr<Attribute> formula_copy(formula.clone_creation());
        QCOMPARE(formula_copy->data(user_formule_ok).toString(), QStringLiteral("- erreur"));
        QCOMPARE(formula_copy->data(user_unknown).toString(), type_unknown);
        QVERIFY(formula_copy->guid() != formula.guid());
        // The source is a temporary that is gone after this statement, so the copy must not depend
        // on it.
        std::unique_ptr<Attribute> plain_copy(Attribute("v").clone_creation());
        // Roles the source lacks stay unset in the copy, so a test for their presence gives the
        // same answer on both.
        QVERIFY(plain_copy->data(user_formule_ok).isNull());
        QVERIFY(plain_copy->data(user_unknown).isNull());

        Info info("desc", material_code);
        std::unique_ptr<Info> same(info.clone_creation());
        QCOMPARE(same->type_ele(), material_code);
        // The base class has no kind of its own to clone and returns null. Code holding a
        // MyQstandardItem pointer has to allow for that.
        QCOMPARE(MyQstandardItem().clone_creation(), nullptr);
    }

    void clone_attributes_skips_names_and_repeats()
    {
        Fixture f;
        add_attribute(f.c1, "202", "second");
        Component target("T");
        MyQstandardItem::clone_attributes(f.mur01, &target);
        // MUR01 also has rows numbered 83, those of C1, C2 and the link. They name elements and
        // are not copied as attributes.
        QCOMPARE(target.get_attribute_numbers_list(), QStringList({"207", "202"}));
        Component target2("T2");
        MyQstandardItem::clone_attributes(f.c1, &target2);
        QCOMPARE(target2.get_attribute_numbers_list(), QStringList({"207", "202", "267"}));
        // C1 holds 202 twice, with "m³" first and "second" added above. The first value is the one
        // copied.
        QCOMPARE(target2.get_attribute_value_by_number("202").value(), QStringLiteral("m³"));
    }

    void material_look()
    {
        Material material("M", 2);
        QVERIFY(material.font().bold());
        QCOMPARE(material.foreground().color(), QColor("#ff8a65"));
        QVERIFY(plain(material.toolTip()).endsWith("Cette ouvrage est utilisé 2 fois en tant que lien."));
        // Falling back to 0 links has to undo the whole look: the count, the colour and the
        // sentence about links in the tooltip.
        material.set_material_look(0);
        QCOMPARE(material.used_by_links_count, 0);
        QCOMPARE(material.foreground().color(), QColor("#000000"));
        QVERIFY(plain(material.toolTip()).contains("/!\\ Un Ouvrage peut contenir des composants ou des liens /!\\"));
        QVERIFY(!material.toolTip().contains("utilisé"));

        QVERIFY(Component("C").font().italic());
        QVERIFY(Link("L").font().italic());
        QVERIFY(plain(Folder("F").toolTip()).startsWith("Dossier\nClassement de vos Dossiers ou de vos Ouvrages"));
        // The second argument switches the tooltip off, and its default leaves it on.
        QVERIFY(Folder("F", false).toolTip().isEmpty());
    }

    void update_with_other_item()
    {
        Fixture f;
        // Carries the same name and the same attribute numbers as the fixture's C1 with other
        // values, which is what a full update needs.
        Component fresher("C1");
        fresher.appendRow(attribute_row("207", "Béton C30"));
        fresher.appendRow(attribute_row("202", "m²", "3"));
        fresher.appendRow(attribute_row("267", "@229@"));

        Component other_name("C9");
        other_name.appendRow(attribute_row("202", "kg"));
        const QStringList before = dump(f.c1);
        // Another name means another element. The call has to refuse before it writes anything,
        // which the comparison of the dumps confirms.
        QVERIFY(!f.c1->update_with(&other_name));
        QCOMPARE(dump(f.c1), before);

        QVERIFY(f.c1->update_with(&fresher));
        QCOMPARE(dump(f.c1), dump(&fresher));

        fresher.appendRow(attribute_row("5000", "x"));
        // C1 has no 5000 row to receive the value, so the result is false even though the names
        // match. False therefore does not always mean a different element.
        QVERIFY(!f.c1->update_with(&fresher));  // 5000 found no row
    }
};

// Generates main(). The moc output is included after it because a Q_OBJECT class declared in a
// .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestHierarchyItems)
#include "test_hierarchy_items.moc"
