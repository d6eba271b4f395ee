// The row factory on the sample installation: attribute rows of every editor
// kind and group, decimals per host version, option lists looked up and
// extended, unknown attributes, formulas with their check (the model built
// by the factory in the tree view is in widgets/test_creation_view.cpp).
#include "catalog_rows.h"

#include "catalog/creation.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_message.h"
#include "host/tectora_drawing.h"
#include "host/tectora_manage.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace catalogtest;

namespace {

// The catalog controller's part before a reload: the installation and its Std folder.
void open_version(TectoraDatas& tectora, const QString& name)
{
    // tectora_loading() takes no argument, so the version and both paths have to be in the object
    // before it is called.
    tectora.version_tectora_current = name;
    // A name that version_datas lacks gives a null entry: the catalog path then becomes empty and
    // the attributes path is just "Xml/".
    const auto paths = tectora.version_datas.value(name);
    tectora.catalog_user_path = paths ? paths->std_path : QString();
    tectora.user_attributes_xml_path = tectora.catalog_user_path + "Xml/";
    tectora.tectora_loading();
}

// [value, index, number] of a row, which is deleted.
QStringList take_texts(const QList<QStandardItem*>& cells)
{
    // The texts are read before the cells are deleted, so the caller's list holds dangling
    // pointers afterwards. Pass rows that no model owns, and read any data role before the call.
    QStringList texts;
    for (const QStandardItem* cell : cells)
        texts.append(cell->text());
    qDeleteAll(cells);
    return texts;
}

QStringList column_texts(const QStandardItemModel* list, int column)
{
    // A cell that was never set reads as an empty string instead of being skipped, so a position
    // in the result stays equal to its row number.
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->item(row, column) ? list->item(row, column)->text() : QString());
    return texts;
}

// A small option list: rows of [index, text].
std::unique_ptr<QStandardItemModel> option_list(const QList<QPair<QString, QString>>& rows)
{
    // The model owns its items and the caller owns the model. Tests hand the factory only the raw
    // pointer and must keep the list alive while they use it.
    auto list = std::make_unique<QStandardItemModel>();
    for (const auto& row : rows)
        list->appendRow({new QStandardItem(row.first), new QStandardItem(row.second)});
    return list;
}

}  // namespace

// The tests share one host-data object and one factory, and Qt Test runs the slots in the order
// declared. Options that a test adds to the shared lists can therefore still be there for the
// tests after it.
class TestCreation : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Declared after m_home, so it is also destroyed before it when the members go by themselves.
    std::unique_ptr<TectoraDatas> m_tectora;  // the sample's Tectora 2025
    // Points at what install_creation() returned for m_tectora and is not deleted here.
    Creation* m_creation = nullptr;

    QStringList line(const QVariant& value, const QVariant& number, QStandardItemModel* list = nullptr,
                     bool use_default = false)
    {
        // Suits checks on texts alone, as the cells are gone on return. Tests that look at roles
        // call attribute_line() themselves. A refused value gives an empty list here.
        return take_texts(m_creation->attribute_line(value, number, list, use_default));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The presenter is set before the host data is built, so a message raised during
        // construction or loading is answered with Ok at once and does not wait for a user. The
        // factory is installed before the first load, the same order that decimals_per_version()
        // follows.
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>(false);
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
        m_tectora = std::make_unique<TectoraDatas>("FR");
        QVERIFY(m_tectora->installations_found());
        m_creation = &install_creation(*m_tectora);
        open_version(*m_tectora, "2025");
        // Attribute 209 serves as the index list in many tests below, so its absence is reported
        // here once and not as a series of odd row differences.
        QVERIFY(m_tectora->attributes_dict.contains("209"));
    }
    void cleanupTestCase()
    {
        // Teardown runs in reverse: the host data goes while the presenter and the program home
        // are still in place.
        m_tectora.reset();
        set_message_presenter({});
        m_home.reset();
    }

    // One factory per host-data object, found again by every caller, and
    // emptied by each reload of the host data.
    void installed_once_and_cleared_by_reload()
    {
        QCOMPARE(&install_creation(*m_tectora), m_creation);
        QCOMPARE(creation_of(*m_tectora), m_creation);
        // One row is built first so that the cache holds something. Without it, the empty cache
        // after the reload would prove nothing.
        line("Peinture", "209");
        QVERIFY(!m_creation->attributes_datas.isEmpty());
        // The same version is opened again, so the clearing must come from the load itself and not
        // from a change of version.
        open_version(*m_tectora, "2025");
        QVERIFY(m_creation->attributes_datas.isEmpty());
        QVERIFY(m_creation->formula_datas.isEmpty());
    }

    void rows_by_kind_data()
    {
        // Value and number are QVariant columns because attribute_line() takes both as variants,
        // which lets the table feed it strings as well as plain integers.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<bool>("use_default");
        QTest::addColumn<QStringList>("row");  // value, index, number

        const auto row = [](const QString& v, const QString& i, const QString& n) { return QStringList{v, i, n}; };
        // The pair \r\n gives one blank, not two, and a lone \n gives one as well. Index "-1" is
        // what the rows without an option list carry.
        QTest::newRow("text, line breaks become blanks")
            << QVariant("Mur\r\nporteur\nen béton") << QVariant("207") << false << row("Mur porteur en béton", "-1", "207");
        QTest::newRow("whole number") << QVariant("12") << QVariant("99") << false << row("12", "-1", "99");
        QTest::newRow("numbers given as numbers") << QVariant(12) << QVariant(99) << false << row("12", "-1", "99");
        // The comma is read as a decimal sign and the value is written in the 2025 form, with a
        // point and three decimals: "2,5" becomes "2.500".
        QTest::newRow("decimal") << QVariant("2,5") << QVariant("220") << false << row("2.500", "-1", "220");
        QTest::newRow("decimal given as a number") << QVariant(2.5) << QVariant("220") << false << row("2.500", "-1", "220");
        QTest::newRow("unreadable decimal stays") << QVariant("env. 2") << QVariant("220") << false
                                                  << row("env. 2", "-1", "220");
        QTest::newRow("date") << QVariant("01/02/2024") << QVariant("505") << false << row("01/02/2024", "-1", "505");
        QTest::newRow("check mark") << QVariant("1") << QVariant("508") << false << row("1", "-1", "508");
        QTest::newRow("editable text list by text") << QVariant("Béton du Rhône") << QVariant("506") << false
                                                    << row("Béton du Rhône", "2", "506");
        // The option's text is shown although the index was stored, and the index cell keeps "3".
        // The row above reaches its option the other way, from text to index 2.
        QTest::newRow("editable text list by index") << QVariant("3") << QVariant("506") << false
                                                     << row("Tuileries de l'Est", "3", "506");
        QTest::newRow("editable decimal list") << QVariant("0.100") << QVariant("512") << false
                                               << row("0.100", "2", "512");
        QTest::newRow("editable whole-number list") << QVariant("4") << QVariant("513") << false << row("4", "4", "513");
        // "05" finds the option with key 5, and the index cell gets the key without its zero.
        QTest::newRow("index list by index, leading zero") << QVariant("05") << QVariant("209") << false
                                                           << row("Menuiseries extérieures", "5", "209");
        QTest::newRow("index list by text") << QVariant("Peinture") << QVariant("209") << false
                                            << row("Peinture", "9", "209");
        // The value cell shows the message while the index cell keeps 77, so the stored number
        // survives in the row.
        QTest::newRow("index list without the index") << QVariant("77") << QVariant("209") << false
                                                      << row("Index non valide !", "77", "209");
        QTest::newRow("index list, ??_ marks dropped") << QVariant("??_3") << QVariant("209") << false
                                                       << row("Charpente", "3", "209");
        QTest::newRow("unit index list") << QVariant("1") << QVariant("120") << false << row("m²", "1", "120");
        QTest::newRow("room list") << QVariant("R") << QVariant("231") << false << row("R", "0", "231");
        // Number and identifier lead to the same row: "110" and "FE" both show the layer's name
        // with index 110.
        QTest::newRow("layer by number") << QVariant("110") << QVariant("141") << false << row("Fenêtres", "110", "141");
        QTest::newRow("layer by identifier") << QVariant("FE") << QVariant("141") << false
                                             << row("Fenêtres", "110", "141");
        // The text shown comes from the list and may look like a number itself: index 3 has the
        // text "03".
        QTest::newRow("line type") << QVariant("3") << QVariant("345") << false << row("03", "3", "345");
        // Three stored forms of no filling, "-1", "0" and empty, end in one row with an empty text
        // and index 0.
        QTest::newRow("filling none: -1") << QVariant("-1") << QVariant("111") << false << row("", "0", "111");
        QTest::newRow("filling none: 0") << QVariant("0") << QVariant("111") << false << row("", "0", "111");
        QTest::newRow("filling none: empty") << QVariant("") << QVariant("111") << true << row("", "0", "111");
        // Once the C++ escapes are read, the value starts with two backslashes. Those at the start
        // are dropped, while the one between folder and file stays.
        QTest::newRow("texture, two backslashes") << QVariant("\\\\Bois\\Chene.surf") << QVariant("335") << false
                                                  << row("Bois\\Chene.surf", "-1", "335");
        QTest::newRow("texture, one backslash") << QVariant("\\Enduit.surf") << QVariant("335") << false
                                                << row("Enduit.surf", "-1", "335");
        QTest::newRow("default: whole number") << QVariant("") << QVariant("110") << true << row("100", "-1", "110");
        // A default goes through the same lookup as a stored value, so the unit arrives with its
        // index 1 and not with "-1".
        QTest::newRow("default: index list gets its index") << QVariant("") << QVariant("120") << true
                                                            << row("m²", "1", "120");
        QTest::newRow("default: decimal in the host's form") << QVariant("") << QVariant("264") << true
                                                             << row("1.000", "-1", "264");
        // Asking for defaults affects only an empty value: "7" stays "7", while the empty value
        // for the same attribute above becomes "100".
        QTest::newRow("default: stored value wins") << QVariant("7") << QVariant("110") << true << row("7", "-1", "110");
        QTest::newRow("no default asked") << QVariant("") << QVariant("110") << false << row("", "-1", "110");
        QTest::newRow("user decimal") << QVariant("12.5") << QVariant("2001") << false << row("12.500", "-1", "2001");
        QTest::newRow("user index list") << QVariant("C25/30") << QVariant("2010") << false
                                         << row("C25/30", "3", "2010");
    }

    void rows_by_kind()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, number);
        QFETCH(bool, use_default);
        QFETCH(QStringList, row);

        // The factory is called directly here because the roles must be read before take_texts()
        // deletes the cells.
        const QList<QStandardItem*> cells = m_creation->attribute_line(value, number, nullptr, use_default);
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells.at(0)->data(user_data_type).toString(), attribute_code);
        // A defined attribute carries no unknown mark at all, as opposed to an empty one. The guid
        // is expected on the third cell, the one with the number.
        QVERIFY(cells.at(0)->data(user_unknown).isNull());
        QVERIFY(is_canonical_guid(cells.at(2)->data(user_guid).toString()));
        QCOMPARE(take_texts(cells), row);
        // Met again (from the cache or not), the same row.
        QCOMPARE(line(value, number, nullptr, use_default), row);
    }

    void value_that_is_no_text()
    {
        // A list value or an invalid number gives no cells rather than a row of blanks, so a
        // caller has to check for an empty result before taking its first cell.
        QVERIFY(m_creation->attribute_line(QVariantList{1, 2}, "207").isEmpty());
        QVERIFY(m_creation->attribute_line("x", QVariant()).isEmpty());
    }

    // Element rows hold their 207 row and mirror it; attribute rows inserted
    // later land in the fixed order whatever order they come in.
    void element_rows_and_attribute_order()
    {
        // Rows appended to the model belong to it, but the returned lists still point at live
        // cells, which is why folder and material can be used further on.
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        const QList<QStandardItem*> folder = m_creation->folder_line("Murs", "Tous\nles murs");
        model->invisibleRootItem()->appendRow(folder);
        // The description cell keeps its line break, while the 207 row created with the element
        // shows a blank in its place.
        QCOMPARE(dump(model->invisibleRootItem()),
                 QStringList({"Folder Murs | Tous\nles murs | 83", "  Attribute Tous les murs | -1 | 207"}));
        QCOMPARE(folder.at(1)->data(user_data_type).toString(), folder_code);
        QCOMPARE(folder.at(2)->data(user_data_type).toString(), folder_code);
        QCOMPARE(static_cast<Folder*>(folder.first())->icon_path, folder_icon);

        const QList<QStandardItem*> material = m_creation->material_line("MUR01", "Mur", 2);
        folder.first()->appendRow(material);
        auto* mur01 = static_cast<Material*>(material.first());
        QCOMPARE(mur01->used_by_links_count, 2);
        QCOMPARE(material.at(2)->data(user_data_type).toString(), material_code);

        const QList<QStandardItem*> component = m_creation->component_line("C1", "Couche");
        mur01->appendRow(component);
        auto* c1 = static_cast<Component*>(component.first());
        // Stored values of the three groups and others, in a muddled order.
        const QList<QPair<QString, QString>> stored = {
            {"267", "@229@"}, {"233", "0"},   {"202", "m²"}, {"111", "2"},   {"347", "1"},  {"231", "R"},
            {"118", "1"},     {"264", "1"},   {"141", "FE"}, {"252", "-1"},  {"345", "1"},  {"235", "SU"},
            {"349", "0"},     {"336", ""},    {"232", "N"},  {"346", "1"},   {"266", "1"},  {"13", "2"},
        };
        // The insertion index is asked for again before each row, since the right place depends on
        // the rows already there. Attribute 111 is given a list explicitly because its texts
        // depend on the filling kind. The others pass null.
        for (const auto& entry : stored) {
            QStandardItemModel* list = entry.first == "111" ? m_tectora->model_filling("1") : nullptr;
            c1->insertRow(c1->get_attribute_insertion_index(entry.first),
                          m_creation->attribute_line(entry.second, entry.first, list));
        }
        // The 18 stored rows plus 207, which component_line() added itself, make 19. The order is
        // not numeric: 141 follows 207 directly, and 267 comes last.
        QCOMPARE(c1->get_attribute_numbers_list(),
                 QStringList({"207", "141", "349", "346", "345", "347", "118", "111", "252", "336", "231", "235",
                              "232", "266", "233", "264", "13", "202", "267"}));
        QCOMPARE(*c1->get_attribute_value_by_number("141"), QString("Fenêtres"));
        QCOMPARE(c1->get_attribute_line_by_number("141").at(1)->text(), QString("110"));
        QCOMPARE(*c1->get_attribute_value_by_number("264"), QString("1.000"));
        QCOMPARE(c1->get_attribute_line_by_number("111").at(1)->text(), QString("2"));

        const QList<QStandardItem*> link = Creation::link_line("MUR02", "Mur brique");
        mur01->appendRow(link);
        // A link has no child rows, yet asking it for attribute 207 still gives its description,
        // so that lookup cannot depend on a 207 child being present.
        QCOMPARE(link.first()->rowCount(), 0);
        QCOMPARE(link.at(1)->data(user_data_type).toString(), link_code);
        QCOMPARE(link.at(2)->data(user_data_type).toString(), link_code);
        QCOMPARE(*static_cast<MyQstandardItem*>(link.first())->get_attribute_value_by_number("207"),
                 QString("Mur brique"));
        QVERIFY(guids_unique(model.get()));
    }

    // Decimals follow the catalog's host version: a comma for 2023, a point later.
    void decimals_per_version_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("use_default");
        QTest::addColumn<QString>("shown");

        QTest::newRow("2023 comma") << "2023" << "220" << "2,5" << false << "2,500";
        QTest::newRow("2023 point read") << "2023" << "220" << "2.5" << false << "2,500";
        // 0.0005 lies halfway between two values of three decimals and goes up, to 0,001.
        QTest::newRow("2023 rounding") << "2023" << "220" << "0.0005" << false << "0,001";
        QTest::newRow("2023 default") << "2023" << "220" << "" << true << "0,000";
        // The default depends on the attribute, the decimal sign on the version: empty 266 gives
        // 1,000 here and 1.000 under 2025, while empty 220 gives zero in both.
        QTest::newRow("2023 room default") << "2023" << "266" << "" << true << "1,000";
        QTest::newRow("2023 unreadable") << "2023" << "220" << "abc" << false << "abc";
        QTest::newRow("2025 comma read") << "2025" << "220" << "2,5" << false << "2.500";
        // Exponent notation is read as a number and written out in full, without a thousands
        // separator.
        QTest::newRow("2025 exponent") << "2025" << "220" << "1e3" << false << "1000.000";
        QTest::newRow("2025 default") << "2025" << "220" << "" << true << "0.000";
        QTest::newRow("2025 room default") << "2025" << "266" << "" << true << "1.000";
    }

    void decimals_per_version()
    {
        QFETCH(QString, version);
        QFETCH(QString, number);
        QFETCH(QString, stored);
        QFETCH(bool, use_default);
        QFETCH(QString, shown);

        // Each data row opens its version on its own host data, so the shared object stays at 2025
        // for the other tests.
        TectoraDatas tectora("FR");
        Creation& creation = install_creation(tectora);
        open_version(tectora, version);
        // Confirms that the attribute is a decimal one in this version. A plain text attribute
        // would not exercise the conversion at all.
        QCOMPARE(tectora.attributes_dict.value(number).option, code_attr_dbl);
        QCOMPARE(take_texts(creation.attribute_line(stored, number, nullptr, use_default)),
                 QStringList({shown, "-1", number}));
    }

    // Integer index lists look the value up among the indexes first; editable
    // lists among the texts first, and keep a value they lack as a new entry.
    void option_lookups()
    {
        // Indexes before texts: a text that is another row's index does not win.
        auto index_list = option_list({{"-1", ""}, {"1", "2"}, {"2", "1"}});
        // "2" matches the key of the last row, whose text is "1". Had texts been searched first,
        // the row with key 1 and text "2" would have won.
        QCOMPARE(line("2", "209", index_list.get()), QStringList({"1", "2", "209"}));
        QCOMPARE(line("002", "209", index_list.get()), QStringList({"1", "2", "209"}));
        QCOMPARE(index_list->rowCount(), 3);
        QCOMPARE(line("9", "209", index_list.get()), QStringList({"Index non valide !", "9", "209"}));
        QCOMPARE(index_list->rowCount(), 3);  // never added to an index list
        // Texts before indexes for an editable list.
        QCOMPARE(line("2", "506", index_list.get()), QStringList({"2", "1", "506"}));

        // A value the list lacks becomes its new last entry, under an index no row holds.
        auto sparse = option_list({{"-1", ""}, {"0", "Aucun"}, {"1", "Un"}, {"4", "Quatre"}});
        // The new key is one above the largest, 4 + 1 = 5. The row count, 4, would collide with
        // the key of "Quatre".
        QCOMPARE(line("Cinq", "506", sparse.get()), QStringList({"Cinq", "5", "506"}));
        QCOMPARE(sparse->rowCount(), 5);
        // Column 0 holds the key and column 1 the text. The colour and the tooltip that mark an
        // added option are on the text cell.
        const QStandardItem* added = sparse->item(4, 1);
        QCOMPARE(added->text(), QString("Cinq"));
        QCOMPARE(sparse->item(4, 0)->text(), QString("5"));
        QCOMPARE(added->background().color(), QColor(255, 127, 39));
        QCOMPARE(added->toolTip(), QString("Valeur ajoutée -> introuvable ds liste déroulante !"));
        // Met again: the same row, nothing added twice.
        QCOMPARE(line("Cinq", "506", sparse.get()), QStringList({"Cinq", "5", "506"}));
        QCOMPARE(sparse->rowCount(), 5);
        // An empty value is no option to add.
        QCOMPARE(line("", "506", sparse.get()), QStringList({"", "-1", "506"}));
        QCOMPARE(sparse->rowCount(), 5);
        // Past the largest key nothing is free: the smallest unused one from 0 up.
        auto full = option_list({{"-1", ""}, {"0", "Zéro"}, {"9223372036854775807", "Max"}});
        // The largest key is the greatest signed 64-bit integer, so adding one would overflow.
        // Counting up from 0 finds 0 taken and 1 free.
        QCOMPARE(line("Autre", "506", full.get()), QStringList({"Autre", "1", "506"}));
        QCOMPARE(full->item(3, 0)->text(), QString("1"));
        // An empty editable list gives the value as it is.
        auto empty = option_list({});
        // Unlike a list with entries, an empty one is not extended: the value keeps index "-1" and
        // the list stays at no rows.
        QCOMPARE(line("Libre", "506", empty.get()), QStringList({"Libre", "-1", "506"}));
        QCOMPARE(empty->rowCount(), 0);

        // The definition's own list: keys 1 to 5, so the new entry is 6, not the row count.
        const auto manufacturers = m_tectora->attributes_dict.value("506").enumeration;
        QCOMPARE(line("Fabricant inconnu", "506"), QStringList({"Fabricant inconnu", "6", "506"}));
        QCOMPARE(column_texts(manufacturers.get(), 0).count("6"), 1);
        QCOMPARE(column_texts(manufacturers.get(), 0).count("5"), 1);

        // A missing unit joins the unit list, plain, under a free index; the
        // user's units share indexes with the standard ones.
        QStandardItemModel* units = m_tectora->model_units;
        // The keys are copied before the row is built, since afterwards the list would contain the
        // new key and the check could not tell whether it had been free.
        const QStringList indexes = column_texts(units, 0);
        const QStringList rows = line("ml", "202");
        QCOMPARE(rows.at(0), QString("ml"));
        QVERIFY(!indexes.contains(rows.at(1)));
        QCOMPARE(units->item(units->rowCount() - 1, 1)->text(), QString("ml"));
        QCOMPARE(units->item(units->rowCount() - 1, 1)->background(), QBrush());
        QVERIFY(units->item(units->rowCount() - 1, 1)->toolTip().isEmpty());

        // An unknown layer joins the layer list and the layer tree once; the
        // tree row keeps the stored number so the picker finds it.
        const int layers = m_tectora->model_layers->rowCount();
        const int tree_rows = m_tectora->model_layers_view->rowCount();
        // The row reports an invalid index although the layer is added to both lists, and the
        // stored 999 stays in the index cell.
        QCOMPARE(line("999", "141"), QStringList({"Index non valide !", "999", "141"}));
        QCOMPARE(m_tectora->model_layers->rowCount(), layers + 1);
        QCOMPARE(m_tectora->model_layers_view->rowCount(), tree_rows + 1);
        const QStandardItem* tree_row = m_tectora->model_layers_view->item(tree_rows, 0);
        QCOMPARE(tree_row->text(), QString("999"));
        QCOMPARE(m_tectora->model_layers_view->item(tree_rows, 1)->text(), QString("999"));
        QVERIFY(tree_row->font().bold());
        QVERIFY(!(tree_row->flags() & Qt::ItemIsEditable));
        // With the cache emptied, the second call has to search the lists again. The unchanged
        // counts then show that the layer was found there, not merely answered from the cache.
        m_creation->clear_value_cache();
        QCOMPARE(line("999", "141"), QStringList({"Index non valide !", "999", "141"}));
        QCOMPARE(m_tectora->model_layers->rowCount(), layers + 1);
        QCOMPARE(m_tectora->model_layers_view->rowCount(), tree_rows + 1);
    }

    // A number met in a catalog without definition is marked unknown; a number
    // that nothing defines keeps its value.
    void unknown_attributes()
    {
        // Makes sure that nothing defines 9999, so the row below really takes the path without a
        // definition.
        QVERIFY(!m_tectora->attributes_dict.contains("9999"));
        QCOMPARE(line("valeur", "9999"), QStringList({"valeur", "-1", "9999"}));

        QCOMPARE(m_tectora->tectora_attribute_add_unknown("9998"), QString("Attribut inconnu (1)"));
        // Once registered, 9998 yields rows that carry the unknown mark, and their line breaks
        // still become blanks.
        const QList<QStandardItem*> cells = m_creation->attribute_line("a\nb", "9998");
        QCOMPARE(cells.first()->data(user_unknown).toString(), type_unknown);
        QCOMPARE(take_texts(cells), QStringList({"a b", "-1", "9998"}));
        // The mark follows a clone.
        QList<QStandardItem*> again = m_creation->attribute_line("x", "9998");
        // The clone belongs to no model and has an owner of its own. The three original cells are
        // freed separately below.
        std::unique_ptr<Attribute> copy(static_cast<Attribute*>(again.first())->clone_creation());
        QCOMPARE(copy->data(user_unknown).toString(), type_unknown);
        qDeleteAll(again);
    }

    // One stored index of 111 under two filling kinds shows each kind's own text.
    void filling_under_two_kinds()
    {
        QStandardItemModel* hatchings = m_tectora->model_filling("1");
        QStandardItemModel* patterns = m_tectora->model_filling("2");
        // The expected text is looked up by key 2, not by position, and the checks below make sure
        // the two kinds really differ. With equal texts a mix-up between them would go unnoticed.
        const QString hatching = hatchings->item(tectora_option_row(hatchings, "2"), 1)->text();
        const QString pattern = patterns->item(tectora_option_row(patterns, "2"), 1)->text();
        QVERIFY(hatching.contains("Maçonnerie"));
        QVERIFY(pattern.contains("Parquet"));

        // The kinds alternate on purpose: hatchings are asked for again after patterns, so a
        // cached row that ignored the list would show the wrong text.
        QCOMPARE(line("2", "111", hatchings), QStringList({hatching, "2", "111"}));
        QCOMPARE(line("2", "111", patterns), QStringList({pattern, "2", "111"}));
        QCOMPARE(line("002", "111", hatchings), QStringList({hatching, "2", "111"}));
        QCOMPARE(line("2", "111", hatchings), QStringList({hatching, "2", "111"}));
        // The colour list and none.
        QCOMPARE(line("2", "111", m_tectora->model_filling("3")).at(1), QString("2"));
        QCOMPARE(line("2", "111", m_tectora->model_filling("4")), QStringList({"Index non valide !", "2", "111"}));
    }

    // Formula rows carry the check's report; entities are read back; user
    // formulas show their definition's formula.
    void formulas_data()
    {
        QTest::addColumn<bool>("convert_name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("has_errors");

        QTest::newRow("correct") << false << "267" << "@229@*1.1" << "@229@*1.1" << false;
        // A faulty formula is still shown as stored. Only the report in the user_formule_ok role
        // tells that it failed.
        QTest::newRow("ends with an operator") << false << "267" << "@229@*" << "@229@*" << true;
        QTest::newRow("entities") << false << "76" << "@13@=1 &amp; @99@&gt;2 &amp; @99@&lt;9"
                                 << "@13@=1 & @99@>2 & @99@<9" << false;
        QTest::newRow("line breaks") << false << "267" << "@229@\n*2" << "@229@ *2" << false;
        QTest::newRow("unknown attribute") << false << "267" << "@4444@*2" << "@4444@*2" << true;
        // This row and the next store the same formula. With conversion off the name stays and is
        // reported as an error; with it on, the name becomes @229@ and the check passes.
        QTest::newRow("name kept without conversion") << false << "267" << "@Surface@*2" << "@Surface@*2" << true;
        QTest::newRow("name converted") << true << "267" << "@Surface@*2" << "@229@*2" << false;
        // The stored "@99@+1" does not appear at all: for attribute 2020 the text comes from its
        // definition.
        QTest::newRow("user formula shows its definition") << false << "2020" << "@99@+1" << "@229@*1.1" << false;
    }

    void formulas()
    {
        QFETCH(bool, convert_name);
        QFETCH(QString, number);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, has_errors);

        m_tectora->formula_convert_name = convert_name;
        for (int pass = 0; pass < 2; ++pass) {  // the second from the formula cache
            const QList<QStandardItem*> cells = m_creation->attribute_line(stored, number);
            // The report is read before take_texts() deletes the cell that holds it. An empty
            // report means that no error was found.
            const QString check = cells.first()->data(user_formule_ok).toString();
            QCOMPARE(take_texts(cells), QStringList({shown, "-1", number}));
            QCOMPARE(!check.isEmpty(), has_errors);
            if (has_errors)
                QVERIFY(check.startsWith("- "));
        }
        // The setting lives in the shared host data, so it is put back for the tests that follow.
        m_tectora->formula_convert_name = false;
    }

    // The same formula under the other conversion setting is checked again.
    void formula_cache_follows_the_conversion()
    {
        m_tectora->formula_convert_name = false;
        // The unconverted form goes first, so that a row for this very text may already be cached
        // when the setting changes. The second call must then give the converted text and an empty
        // report.
        const QList<QStandardItem*> kept = m_creation->attribute_line("@Surface@+1", "267");
        QVERIFY(!kept.first()->data(user_formule_ok).toString().isEmpty());
        qDeleteAll(kept);
        m_tectora->formula_convert_name = true;
        const QList<QStandardItem*> converted = m_creation->attribute_line("@Surface@+1", "267");
        QCOMPARE(converted.first()->text(), QString("@229@+1"));
        QVERIFY(converted.first()->data(user_formule_ok).toString().isEmpty());
        qDeleteAll(converted);
        m_tectora->formula_convert_name = false;
    }
};

// Builds the main() that runs the slots. The moc output is included after it because a class with
// Q_OBJECT declared in a .cpp needs its generated code in the same unit.
QTEST_MAIN(TestCreation)
#include "test_creation.moc"
