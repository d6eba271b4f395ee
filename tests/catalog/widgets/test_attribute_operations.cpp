// Attribute delete, copy, cut and paste from the attributes panel: groups as
// units with one record, 207 and the description cells kept in step, a paste
// onto several elements with the update question, a cut moved with its guid,
// a cut pasted back onto its own element, a cut pasted onto several elements
// as a copy; every case undone back to the tree it started from.
#include "catalog/catalog_host.h"
#include "catalog/paste_fixture.h"
#include "foundation/tools_settings.h"
#include "support/scripted_dialogs.h"

#include <QListWidget>
#include <QtTest>

using namespace catalogtest;

namespace {

// Murs (207 Gros œuvre)
//   MUR-01: 207 Mur béton, 202 m², filling 118 111 252 336
//   MUR-02: 207 Mur brique, 202 m³
//   MUR-03: 207 Mur bois
// Liens
//   LIEN-A [>MUR-01]
QStandardItemModel* attribute_catalog()
{
    // The order of the add calls is the row order that numbers_of() reads back: MUR-01 gives 207,
    // 202, 118, 111, 252, 336, with the 207 row coming from the description passed to
    // add_material().
    QStandardItemModel* model = new_catalog_model();
    QStandardItem* root = model->invisibleRootItem();
    Folder* walls = add_folder(root, "Murs", "Gros œuvre");
    Material* wall = add_material(walls, "MUR-01", "Mur béton");
    add_attribute(wall, "202", "m²");
    add_attribute(wall, "118", "Béton");
    add_attribute(wall, "111", "2");
    add_attribute(wall, "252", "3");
    add_attribute(wall, "336", "4");
    Material* brick = add_material(walls, "MUR-02", "Mur brique");
    add_attribute(brick, "202", "m³");
    add_material(walls, "MUR-03", "Mur bois");
    Folder* links = add_folder(root, "Liens");
    Material* holder = add_material(links, "LIEN-A");
    // The link repeats the description of MUR-01, so the two texts agree at the start and
    // description_kept_in_step() can see the link's change with its target's.
    add_link(holder, "MUR-01", "Mur béton");
    return model;
}

// The attribute numbers of an element in row order.
QStringList numbers_of(QStandardItem* element)
{
    QStringList numbers;
    for (int row = 0; row < element->rowCount(); ++row) {
        // Rows of another type, such as the materials under a folder, are skipped. The type is
        // read from the value cell and the number from its own column, so a row needs both cells.
        if (element->child(row, col_cat_value)->type() == MyQstandardItem::AttributeType)
            numbers.append(element->child(row, col_cat_number)->text());
    }
    return numbers;
}

// The guid held by the first cell of the row with this number, or an empty string when the element
// has no such row. Two missing rows would therefore compare equal, so callers take the source guid
// from an element known to have the number.
QString guid_of_number(QStandardItem* element, const QString& number)
{
    const QList<QStandardItem*> line = static_cast<MyQstandardItem*>(element)->get_attribute_line_by_number(number);
    return line.isEmpty() ? QString() : line.first()->data(user_guid).toString();
}

}  // namespace

// Each case sets the tree selection and a hand-filled panel, runs a catalog operation, then
// compares the tree and the undo list with what the case expects. QtTest runs init() and cleanup()
// around each data row, so no record, clipboard or tree change passes from one row to the next.
class TestAttributeOperations : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    // Shared by all the cases, while m_setup is rebuilt for each and is given a raw pointer to it;
    // the host must therefore outlive every setup.
    std::unique_ptr<TectoraDatas> m_tectora;
    std::unique_ptr<CatalogSetup> m_setup;
    // Dump of the tree as loaded, before any operation; undoing all the records of a case has to
    // give it again.
    QStringList m_start;

    CatalogSetup& setup() { return *m_setup; }
    CatalogDatas& catalog() { return m_setup->catalog; }
    QStandardItemModel* model() { return m_setup->model(); }
    int records() { return catalog().undo_list.action_dict.size(); }
    // Name of the record with the last id in the list. There must be at least one record, as
    // last() may not be called on an empty list.
    QString newest_name()
    {
        return catalog().undo_list.action_dict.value(catalog().undo_list.action_get_list().last())->action_name;
    }

    // Panel rows as the attributes panel shows them for the selected element,
    // those of the given numbers selected.
    void panel(const QStringList& rows, const QStringList& selected)
    {
        QListWidget& list = setup().hub.panel;
        list.clear();
        // A list widget starts in single selection, where selecting a row drops the one before;
        // cases that pick both 202 and 118 need several rows selected at once.
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const QString& row : rows) {
            // Built with the list as parent, the item is in the list at once and owned by it, so
            // clear() frees it. setSelected() below has an effect only on an item already in a
            // list.
            auto* line = new QListWidgetItem(&list);
            const QString kind = row.section(':', 0, 0);
            const QString number = row.section(':', 1);
            line->setData(user_data_type, kind);
            line->setData(user_data_number, number);
            // The whole "kind:number" text is compared, so a pick that matches none of the rows
            // selects nothing, without an error.
            line->setSelected(selected.contains(row));
        }
    }
    // The panel of a material: its name, its 207, 202 and filling group rows.
    void material_panel(const QStringList& selected)
    {
        // The filling group is one row, 118, standing for its members 111, 252 and 336 as well;
        // picking it picks all four attributes. The same four rows are shown whichever elements
        // are selected in the tree.
        panel({type_code + ":83", type_ligne + ":207", type_ligne + ":202", type_fill + ":118"}, selected);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>();
        m_tectora = sample_host("2025");
        QVERIFY(m_tectora);
        // Later cases build the clipboard keys they expect from the names of these two attributes,
        // so the run stops here if the host does not know them.
        for (const char* number : {"202", "207"})
            QVERIFY(m_tectora->attributes_dict.contains(number));
    }
    void cleanupTestCase()
    {
        // Released in the reverse order of initTestCase(): the host goes while the home still
        // exists.
        m_tectora.reset();
        m_home.reset();
    }
    void init()
    {
        m_setup = std::make_unique<CatalogSetup>(m_tectora.get());
        QStandardItemModel* model = attribute_catalog();
        register_names(model);
        setup().hub.tree.loading_model(model);
        // Taken after the load, so that the reference is the very tree the operations will work
        // on.
        m_start = dump(model->invisibleRootItem());
    }
    void cleanup() { m_setup.reset(); }

    void delete_table_data()
    {
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QStringList>("left");     // numbers of MUR-01 afterwards
        QTest::addColumn<QStringList>("titles");   // one record each

        const QString fill = type_fill + ":118", unit = type_ligne + ":202", description = type_ligne + ":207";
        // One picked row takes four attributes away, 118, 111, 252 and 336, yet leaves a single
        // record, so one undo brings the whole group back.
        QTest::newRow("filling group: one record") << QStringList{"Murs/MUR-01"} << QStringList{fill}
                                                   << QStringList{"207", "202"} << QStringList{"Groupe Remplissage"};
        QTest::newRow("one attribute") << QStringList{"Murs/MUR-01"} << QStringList{unit}
                                       << QStringList{"207", "118", "111", "252", "336"} << QStringList{"@202@"};
        QTest::newRow("group and attribute") << QStringList{"Murs/MUR-01"} << QStringList{unit, fill}
                                             << QStringList{"207"} << QStringList{"@202@", "Groupe Remplissage"};
        // With no title expected, the case asks for zero records and an unchanged tree; undo(0)
        // must then succeed without doing anything.
        QTest::newRow("207 is never deleted") << QStringList{"Murs/MUR-01"} << QStringList{description}
                                              << QStringList{"207", "202", "118", "111", "252", "336"} << QStringList();
        // Nothing is deleted when two elements are selected. The numbers are read on MUR-01 alone,
        // but the final dump covers MUR-02 too, since no undo step comes between.
        QTest::newRow("two elements selected") << QStringList{"Murs/MUR-01", "Murs/MUR-02"} << QStringList{unit}
                                               << QStringList{"207", "202", "118", "111", "252", "336"} << QStringList();
    }
    void delete_table()
    {
        QFETCH(QStringList, elements);
        QFETCH(QStringList, picked);
        QFETCH(QStringList, left);
        QFETCH(QStringList, titles);

        // attribute_delete() takes no argument: the element comes from the tree selection and the
        // attributes from the panel selection, so both are set before the call.
        setup().select(elements);
        material_panel(picked);
        catalog().attribute_delete();
        QStandardItem* wall = setup().at("Murs/MUR-01");
        QCOMPARE(numbers_of(wall), left);
        QCOMPARE(records(), titles.size());
        // Ids are matched with titles by position, so the records must come in the order of the
        // panel rows: 202 before the group.
        const QList<int> ids = catalog().undo_list.action_get_list();
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(catalog().undo_list.action_dict.value(ids.at(i))->action_name.contains(titles.at(i)),
                     qPrintable(catalog().undo_list.action_dict.value(ids.at(i))->action_name));
        QVERIFY(setup().undo(titles.size()));
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);
    }

    // A cut fills two clipboards: one with all that can be pasted, the other with the part that
    // leaves its element when it is moved.
    void copy_and_cut_keys()
    {
        setup().select({"Murs/MUR-01"});
        // All four rows are picked but three keys come out: the code row, 83, is not an attribute
        // that can be copied.
        material_panel({type_code + ":83", type_ligne + ":207", type_ligne + ":202", type_fill + ":118"});
        catalog().attribute_cut();
        const QString unit_name = m_tectora->attributes_dict.value("202").name;
        const QString description_name = m_tectora->attributes_dict.value("207").name;
        QCOMPARE(catalog().clipboard_attribute.keys(),
                 QStringList({"207 -- " + description_name + " -- Mur béton", "202 -- " + unit_name + " -- m²",
                              "Groupe Remplissage"}));
        // The description is only copied: every element keeps its 207 row.
        QCOMPARE(catalog().clipboard_attribute_cut.keys(),
                 QStringList({"202 -- " + unit_name + " -- m²", "Groupe Remplissage"}));
        QCOMPARE(catalog().clipboard_current, attribute_code);
        // The group's payload is its four rows, member after member, same guids.
        const ClipboardDatas::Payload group = catalog().clipboard_attribute.get_datas_title("Groupe Remplissage").first();
        // Four rows of three cells laid end to end: cells 0 to 2 are the row of 118, and cell 3 is
        // the first cell of the row of 111.
        QCOMPARE(group.size(), 12);
        QCOMPARE(group.at(3)->data(user_guid).toString(), guid_of_number(setup().at("Murs/MUR-01"), "111"));
        // Nothing leaves the element before the paste.
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);

        // A folder's description is copied, never cut.
        setup().select({"Murs"});
        panel({type_nom + ":83", type_ligne + ":207"}, {type_ligne + ":207"});
        catalog().attribute_cut();
        // One entry, not four: the second cut replaces the three keys left by the first instead of
        // adding to them.
        QCOMPARE(catalog().clipboard_attribute.len_datas(), 1);
        QCOMPARE(catalog().clipboard_attribute_cut.len_datas(), 0);
    }

    void paste_onto_several_data()
    {
        QTest::addColumn<int>("answer");  // to the update question
        QTest::addColumn<QStringList>("values");  // 202 of MUR-01, MUR-02, MUR-03
        QTest::addColumn<int>("records");
        // MUR-02 keeps its m³ and MUR-03, which had no 202, gains one: a single element changes,
        // hence one record.
        QTest::newRow("Ignorer") << int(MessageButton::No) << QStringList{"m²", "m³", "m²"} << 1;
        // MUR-02 goes from m³ to m² and MUR-03 gains the row, which makes two records; MUR-01
        // already holds m² and adds none.
        QTest::newRow("Mettre à jour") << int(MessageButton::Ok) << QStringList{"m²", "m²", "m²"} << 2;
        QTest::newRow("Cancel") << int(MessageButton::Cancel) << QStringList{"m²", "m³", "<none>"} << 0;
    }
    void paste_onto_several()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, values);
        QFETCH(int, records);

        setup().select({"Murs/MUR-01"});
        material_panel({type_ligne + ":202"});
        catalog().attribute_copy();
        const QString source_guid = guid_of_number(setup().at("Murs/MUR-01"), "202");
        setup().select({"Murs/MUR-01", "Murs/MUR-02", "Murs/MUR-03"});
        {
            testsupport::ScriptedMessages boxes;
            // The first answer accepts a paste onto several elements, the second goes to the
            // update question, so the order of the two matters.
            boxes.answer(MessageButton::Ok).answer(MessageButton(answer));
            QCOMPARE(catalog().attribute_paste(), answer != int(MessageButton::Cancel));
            QCOMPARE(boxes.calls().at(0).message,
                     QString("Voulez-vous vraiment coller l'attribut dans les éléments selectionnés?"));
            QCOMPARE(boxes.calls().at(1).message, QString("202 existe déjà, voulez-vous le mettre à jour?"));
            QCOMPARE(boxes.calls().at(1).options.infos, QString("attributes_update"));
        }
        QStringList found;
        for (const char* path : {"Murs/MUR-01", "Murs/MUR-02", "Murs/MUR-03"})
            found.append(value_at(model(), path, "202"));
        QCOMPARE(found, values);
        // The fetched local hides the method of the same name, hence this->.
        QCOMPARE(this->records(), records);
        // The copy inserted at its ordered place, with a guid of its own.
        if (answer != int(MessageButton::Cancel)) {
            QCOMPARE(numbers_of(setup().at("Murs/MUR-03")), QStringList({"207", "202"}));
            QVERIFY(guid_of_number(setup().at("Murs/MUR-03"), "202") != source_guid);
        }
        QVERIFY(guids_unique(model()));
        QVERIFY(setup().undo(records));
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);
    }

    void cut_moves_the_row_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("numbers");  // of the target afterwards
        QTest::addColumn<QString>("title");
        QTest::newRow("attribute onto an element without it")
            << QString(type_ligne + ":202") << "Murs/MUR-03" << QStringList{"207", "202"} << "@202@";
        // The target's own 202, m³, gives way to the moved row: one 202 remains, carrying the guid
        // and the value from MUR-01.
        QTest::newRow("attribute onto an element with it")
            << QString(type_ligne + ":202") << "Murs/MUR-02" << QStringList{"207", "202"} << "@202@";
        // The group lands between 207 and 202, although MUR-01 holds it after its 202: the place
        // depends on the order of the attributes, not on the row order of the source.
        QTest::newRow("group onto an element without it")
            << QString(type_fill + ":118") << "Murs/MUR-02" << QStringList{"207", "118", "111", "252", "336", "202"}
            << "Groupe Remplissage";
    }
    void cut_moves_the_row()
    {
        QFETCH(QString, picked);
        QFETCH(QString, target);
        QFETCH(QStringList, numbers);
        QFETCH(QString, title);

        QStandardItem* wall = setup().at("Murs/MUR-01");
        const QString number = picked.section(':', 1);
        // Guid and value are read before the cut, as the paste takes the row out of this element.
        // For the group they are those of 118; its other members are checked through the list of
        // numbers.
        const QString moved_guid = guid_of_number(wall, number);
        const QString moved_value = value_at(model(), "Murs/MUR-01", number);
        // Compared after the undo beside the dump, so that the same guids must return, not merely
        // rows with equal texts.
        const QStringList start_guids = all_guids(model());
        setup().select({"Murs/MUR-01"});
        material_panel({picked});
        catalog().attribute_cut();
        setup().select({target});
        {
            testsupport::ScriptedMessages boxes;
            // A single target asks no confirmation; the update question comes only if the target
            // already has the number, here for MUR-02 and 202.
            if (numbers_of(setup().at(target)).contains(number))
                boxes.answer(MessageButton::Ok);
            QVERIFY(catalog().attribute_paste());
        }
        QStandardItem* destination = setup().at(target);
        QCOMPARE(numbers_of(destination), numbers);
        QVERIFY(!numbers_of(wall).contains(number));
        // Moved, not copied: the same guid and value at the target.
        QCOMPARE(guid_of_number(destination, number), moved_guid);
        QCOMPARE(value_at(model(), target, number), moved_value);
        QVERIFY(guids_unique(model()));
        QCOMPARE(catalog().clipboard_attribute_cut.len_datas(), 0);
        // Taking the row from one element and putting it in the other is a single record, so one
        // undo restores both.
        QCOMPARE(records(), 1);
        QVERIFY(newest_name().contains(title));

        const QStringList after = dump(model()->invisibleRootItem());
        QVERIFY(setup().undo(1));
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);
        QCOMPARE(all_guids(model()), start_guids);
        QVERIFY(setup().redo(1));
        QCOMPARE(dump(model()->invisibleRootItem()), after);
        QVERIFY(guids_unique(model()));
    }

    void cut_back_onto_its_own_element()
    {
        setup().select({"Murs/MUR-01"});
        material_panel({type_ligne + ":202", type_fill + ":118"});
        catalog().attribute_cut();
        {
            testsupport::ScriptedMessages boxes;
            // The cut rows are still in MUR-01 until the paste, so it counts as already having
            // them and the update question is asked.
            boxes.answer(MessageButton::Ok);
            QVERIFY(catalog().attribute_paste());
        }
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);
        // The paste succeeds without changing anything, so it leaves no record, but it still uses
        // up the pending cut.
        QCOMPARE(records(), 0);
        QCOMPARE(catalog().clipboard_attribute_cut.len_datas(), 0);
    }

    void cut_onto_several_is_a_copy()
    {
        QStandardItem* wall = setup().at("Murs/MUR-01");
        const QString source_guid = guid_of_number(wall, "202");
        setup().select({"Murs/MUR-01"});
        material_panel({type_ligne + ":202"});
        catalog().attribute_cut();
        setup().select({"Murs/MUR-02", "Murs/MUR-03"});
        {
            testsupport::ScriptedMessages boxes;
            // As with a copy, the first answer confirms the several targets and the second accepts
            // the update of the 202 that MUR-02 already has.
            boxes.answer(MessageButton::Ok).answer(MessageButton::Ok);
            QVERIFY(catalog().attribute_paste());
        }
        // The source keeps its row and its guid: one row cannot move to two places, and each
        // target gets a new guid instead.
        QCOMPARE(guid_of_number(wall, "202"), source_guid);
        QCOMPARE(value_at(model(), "Murs/MUR-02", "202"), QString("m²"));
        QCOMPARE(value_at(model(), "Murs/MUR-03", "202"), QString("m²"));
        QVERIFY(guids_unique(model()));
        QCOMPARE(records(), 2);
        QVERIFY(setup().undo(2));
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);
    }

    void description_kept_in_step_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("link");  // a link whose description follows, or empty
        QTest::newRow("folder") << "Liens" << QString();
        QTest::newRow("material with a link to it") << "Murs/MUR-01" << "Liens/LIEN-A/MUR-01";
    }
    void description_kept_in_step()
    {
        QFETCH(QString, target);
        QFETCH(QString, link);

        setup().select({"Murs/MUR-03"});
        material_panel({type_ligne + ":207"});
        catalog().attribute_copy();
        setup().select({target});
        QVERIFY(catalog().attribut_coller_recherche(setup().hub.tree.get_qs_selection_list()));
        {
            testsupport::ScriptedMessages boxes;
            // The material already has a 207, so the update question is asked; pasting onto the
            // folder needs no answer.
            if (target != "Liens")
                boxes.answer(MessageButton::Ok);
            QVERIFY(catalog().attribute_paste());
        }
        auto* element = static_cast<MyQstandardItem*>(setup().at(target));
        QCOMPARE(value_at(model(), target, "207"), QString("Mur bois"));
        // The description is held twice, in the value of the 207 row and in the element's
        // description cell; a paste that wrote only one of them would fail here.
        QCOMPARE(element->get_description_cell()->text(), QString("Mur bois"));
        if (!link.isEmpty())
            QCOMPARE(static_cast<MyQstandardItem*>(setup().at(link))->get_description_cell()->text(),
                     QString("Mur bois"));
        // One record covers the 207 row, the description cell and the link's cell, so a single
        // undo puts them all back.
        QCOMPARE(records(), 1);
        QVERIFY(setup().undo(1));
        QCOMPARE(dump(model()->invisibleRootItem()), m_start);
    }

    void where_a_paste_is_allowed()
    {
        setup().select({"Murs/MUR-01"});
        material_panel({type_ligne + ":202"});
        catalog().attribute_cut();
        // Only the permission is asked for and nothing is pasted, so the same pending cut of 202
        // serves all the checks below.
        auto allowed = [this](const QStringList& paths) {
            setup().select(paths);
            return catalog().attribut_coller_recherche(setup().hub.tree.get_qs_selection_list());
        };
        QVERIFY(allowed({"Murs/MUR-02"}));
        // A folder takes only a description; a link nothing; a cut goes to one element.
        QVERIFY(!allowed({"Murs"}));
        QVERIFY(!allowed({"Liens/LIEN-A/MUR-01"}));
        QVERIFY(!allowed({"Murs/MUR-02", "Murs/MUR-03"}));
        QVERIFY(!allowed({}));
    }

    void library_clipboard_pastes_as_a_copy()
    {
        // A library's key: number, " --  " and the value; its cells have their own guids.
        ClipboardDatas library(attribute_code);
        library.append("202 --  m", ClipboardDatas::Payload(attribute_row("202", "m")));
        // A cut pending in the catalog does not turn a library paste into a move.
        setup().select({"Murs/MUR-01"});
        material_panel({type_ligne + ":202"});
        catalog().attribute_cut();
        setup().select({"Murs/MUR-03"});
        // The clipboard is passed in rather than taken from the catalog. MUR-03 has no 202, so no
        // update question comes up and no answer is scripted.
        QVERIFY(catalog().attribute_paste_action(&library, QString(), "0"));
        // The library's "m" differs from the "m²" of the pending cut, so the value tells which
        // clipboard was pasted.
        QCOMPARE(value_at(model(), "Murs/MUR-03", "202"), QString("m"));
        QCOMPARE(value_at(model(), "Murs/MUR-01", "202"), QString("m²"));
        QVERIFY(guids_unique(model()));
    }

    void unknown_attributes_deleted_everywhere()
    {
        for (const char* path : {"Murs/MUR-01", "Murs/MUR-02"}) {
            QStandardItem* element = setup().at(path);
            // The rows are appended straight to the element, outside the undo list, so the count
            // of records still starts at zero.
            const QList<QStandardItem*> row = attribute_row("19999", "x");
            row.first()->setData(type_unknown, user_unknown);
            element->appendRow(row);
        }
        // m_start was taken without the unknown rows, so the undo is compared with this later
        // dump.
        const QStringList before = dump(model()->invisibleRootItem());
        // No selection or panel is set beforehand: the call finds the marked rows in the whole
        // tree and leaves one record for each element it changes.
        catalog().attribute_delete_unknown();
        QVERIFY(!numbers_of(setup().at("Murs/MUR-01")).contains("19999"));
        QVERIFY(!numbers_of(setup().at("Murs/MUR-02")).contains("19999"));
        QCOMPARE(records(), 2);
        QVERIFY(setup().undo(2));
        QCOMPARE(dump(model()->invisibleRootItem()), before);
    }
};

// The panel is a real QListWidget, which needs a QApplication; with widgets in use this macro
// creates one before running the cases.
QTEST_MAIN(TestAttributeOperations)
#include "test_attribute_operations.moc"
