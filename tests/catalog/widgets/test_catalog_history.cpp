// The controller's undo side: the record each recorder makes with the name
// the history list shows, the modify recorder's tooltip and its refusal of a
// malformed change, the limit of 50 records, the moves between the undo and
// the redo store with the four buttons, and the guid lookup.
#include "catalog/catalog_rows.h"
#include "catalog/change_access.h"
#include "catalog/fake_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "support/marking_translator.h"

#include <QtTest>

#include <functional>

// Needed before AttributeChanges can serve as a test data column: QTest::addColumn and QFETCH
// carry values in a QVariant, which must know the type. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(AttributeChanges)

using namespace catalogtest;

namespace {

// Gives the text stored under user_guid. The recorders and the lookup identify most items by this
// text rather than by pointer. The item must not be null.
QString guid(const QStandardItem* item)
{
    return item->data(user_guid).toString();
}

}  // namespace

// Qt Test runs each private slot as a test and calls init and cleanup around every data row, so
// each row starts with a new tree and two empty stores. A slot ending in _data fills the table for
// the test of the same name.
class TestCatalogHistory : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeHub> m_hub;
    // Declared after m_hub because the catalog is built on a pointer to the hub: members are
    // destroyed in reverse order, so the catalog goes first.
    std::unique_ptr<CatalogDatas> m_catalog;
    // This and the pointers below refer to items in the tree built by init. They are not owned
    // here, and init sets them again for each test.
    Folder* m_walls = nullptr;
    Material* m_wall = nullptr;
    Folder* m_windows = nullptr;
    Link* m_link = nullptr;
    Component* m_component = nullptr;

    // The newest record of the undo store.
    ActionDict::Record newest() const
    {
        // The list runs from oldest to newest, so its last identity is the newest record. An empty
        // store gives a null record, because last() may not be called on an empty list.
        const QList<int> ids = m_catalog->undo_list.action_get_list();
        return ids.isEmpty() ? nullptr : m_catalog->undo_list.action_dict.value(ids.last());
    }

private Q_SLOTS:
    void init()
    {
        // The hub must exist first, since the catalog takes its address. The hub then gets the
        // catalog's address in return, so the two refer to each other until cleanup.
        m_hub = std::make_unique<FakeHub>();
        m_catalog = std::make_unique<CatalogDatas>(m_hub.get(), nullptr);
        m_hub->catalog = m_catalog.get();
        // Murs / MUR-01 (202, component, link to FEN-01); Fenêtres / FEN-01.
        QStandardItemModel* model = new_catalog_model();
        m_walls = add_folder(model->invisibleRootItem(), "Murs", "Gros œuvre");
        m_wall = add_material(m_walls, "MUR-01", "Mur béton");
        add_attribute(m_wall, "202", "m²");
        m_component = add_component(m_wall, "MUR-01.1", "Blocs");
        m_link = add_link(m_wall, "FEN-01", "Fenêtre");
        m_windows = add_folder(model->invisibleRootItem(), "Fenêtres");
        add_material(m_windows, "FEN-01", "Fenêtre", 1);
        m_hub->tree.loading_model(model);
    }
    void cleanup()
    {
        // The reverse of the order in init, so the catalog never outlives the hub it points to.
        m_catalog.reset();
        m_hub.reset();
    }

    // The kind in an element record's name is a text of the user's language,
    // as the rest of the name is.
    void element_records_name_the_kind_in_the_language_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        // Brackets mark the texts that passed through the translator. Both the action and the kind
        // must carry them, while the item's own text, such as Murs, must not.
        QTest::newRow("folder") << "folder" << "[Ajout] [Dossier] : Murs";
        QTest::newRow("material") << "material" << "[Ajout] [Ouvrage] : MUR-01";
        QTest::newRow("component") << "component" << "[Ajout] [Composant] : MUR-01.1";
        QTest::newRow("link") << "link" << "[Ajout] [Lien] : FEN-01";
    }
    void element_records_name_the_kind_in_the_language()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        // Qt Test fills the data table before init runs, when the items do not exist yet. The
        // table therefore holds a key, which is turned into the item here.
        const QMap<QString, QStandardItem*> items{
            {"folder", m_walls}, {"material", m_wall}, {"component", m_component}, {"link", m_link}};
        // Stays alive to the end of the function, so it covers the moment the recorder composes
        // the name.
        testsupport::MarkingTranslator translation;
        m_catalog->history_add_ele(items.value(kind));
        QCOMPARE(newest()->action_name, name);
    }

    void recorders_name_their_records()
    {
        CatalogDatas& catalog = *m_catalog;
        // Each recorder adds one record under its name and type code, empties
        // a redo store that held records, and enables the undo buttons.
        auto expect = [&](const std::function<void()>& record, const QString& name, const QString& type) {
            // Moves the previous record to redo, so that the next one has something to empty. The
            // first call finds no record and starts with an empty redo store; each later call goes
            // from one undo record to none and back to one.
            if (!catalog.undo_list.action_dict.isEmpty())
                QVERIFY(catalog.undo_action_end(catalog.undo_list.action_get_list().last()));
            // The hub reports the buttons as 1 for enabled and 0 for disabled, hence the
            // conversion of the condition to int.
            QCOMPARE(m_hub->redo_state(), int(!catalog.redo_list.action_dict.isEmpty()));
            // Counted after the move to redo above; otherwise the comparison with before + 1 would
            // be off by one.
            const int before = catalog.undo_list.action_dict.size();
            record();
            QCOMPARE(catalog.undo_list.action_dict.size(), before + 1);
            QCOMPARE(newest()->action_name, name);
            QCOMPARE(newest()->action_type, type);
            QVERIFY(catalog.redo_list.action_dict.isEmpty());
            QCOMPARE(m_hub->redo_state(), 0);
            QCOMPARE(m_hub->undo_state(), 1);
        };

        expect([&] { catalog.history_add_ele(m_wall); }, "Ajout Ouvrage : MUR-01", "add_ele");
        // The second argument changes the wording from Ajout to Coller, but the type code stays
        // add_ele.
        expect([&] { catalog.history_add_ele(m_walls, true); }, "Coller Dossier : Murs", "add_ele");

        // This material was never in the tree. It stands for a row already taken out, which is why
        // its cells and its former row, 1, are passed by hand.
        auto* removed = new Material("MUR-02");
        const QList<QStandardItem*> cells{removed, new Info("", material_code), new Info("83", material_code)};
        expect([&] { catalog.history_del_ele(m_walls, removed, 1, cells); }, "Supprimer Ouvrage : MUR-02",
               "del_ele");
        // The store hands out the base type, so the cast proves which kind of record was made. The
        // shared pointer also keeps the record alive after a later step drops it from the stores.
        const auto del = std::dynamic_pointer_cast<ActionDelEle>(newest());
        QVERIFY(del);
        QCOMPARE(del->guid_parent, guid(m_walls));
        QCOMPARE(del->row_current, 1);
        // The record now owns the three cells, so the test must not delete them.
        QVERIFY(del->qs_list.owned());

        expect([&] { catalog.history_move_ele(m_wall, 2, 0); }, "Déplacement : MUR-01", "move_ele");
        const auto move = std::dynamic_pointer_cast<ActionMoveEle>(newest());
        QVERIFY(move);
        // The performer puts the item back where it was.
        QCOMPARE(move->row_current, 0);
        // The first row passed, 2, lands in row_new and the second, 0, in row_current: row_new is
        // where undoing puts the item, not where the user moved it.
        QCOMPARE(move->row_new, 2);

        expect([&] { catalog.history_cut_ele(guid(m_windows), m_wall, 3); }, "Couper/Coller Ouvrage : MUR-01",
               "cut_ele");
        const auto cut = std::dynamic_pointer_cast<ActionCutEle>(newest());
        QVERIFY(cut);
        QCOMPARE(cut->guid_parent_new, guid(m_windows));
        QCOMPARE(cut->guid_current, guid(m_wall));
        QCOMPARE(cut->row_new, 3);

        expect([&] { catalog.history_move_materials(guid(m_walls), guid(m_wall), guid(m_windows), "MUR-01"); },
               "Déplacement vers dossier: MUR-01", "move_material");
        const auto materials = std::dynamic_pointer_cast<ActionMoveMaterial>(newest());
        QVERIFY(materials);
        QCOMPARE(materials->guid_parent, guid(m_walls));
        QCOMPARE(materials->guid_new_folder, guid(m_windows));
        QCOMPARE(materials->guid_material, guid(m_wall));

        // The recorder receives only the folder and reads the new path from it, so the icon must
        // be set before the call.
        m_walls->icon_path = ":/Images/folder_red.svg";
        expect([&] { catalog.history_change_icon(m_walls); }, "Changement icône : Murs", "modify_icon");
        const auto icon = std::dynamic_pointer_cast<ActionChangeIcon>(newest());
        QVERIFY(icon);
        QCOMPARE(icon->icon_path_new, QString(":/Images/folder_red.svg"));
        QCOMPARE(icon->guid_current, guid(m_walls));

        // Builds a fresh list for each of the four calls below, so no call depends on what an
        // earlier one did with its argument.
        auto attributes = [] {
            std::vector<AttributeData> list;
            list.emplace_back("g-202", 1);
            return list;
        };
        expect([&] { catalog.history_add_attribute(guid(m_wall), attributes(), "MUR-01", "@202@"); },
               "[MUR-01] Ajouter : @202@", "add_attribute");
        // Same data as the call before; only the last text differs. With a group's name the
        // wording gains "attribut", while the type code does not change.
        expect([&] { catalog.history_add_attribute(guid(m_wall), attributes(), "MUR-01", "Groupe Layer"); },
               "[MUR-01] Ajouter attribut : Groupe Layer", "add_attribute");
        expect([&] { catalog.history_del_attribute(guid(m_wall), attributes(), "MUR-01", "@202@"); },
               "[MUR-01] Supprimer : @202@", "del_attribute");
        expect([&] { catalog.history_del_attribute(guid(m_wall), attributes(), "MUR-01", "Groupe Pièce"); },
               "[MUR-01] Supprimer attribut : Groupe Pièce", "del_attribute");
        expect(
            [&] {
                std::vector<AttributeCutData> list(1);
                list.front().number_current = "202";
                catalog.history_cut_attribute(guid(m_wall), guid(m_windows), std::move(list), "MUR-01", "@202@");
            },
            "[MUR-01] Couper : @202@", "del_attribute");
        // Cutting shares the type code del_attribute with deleting, so only the class of the
        // record tells them apart.
        QVERIFY(std::dynamic_pointer_cast<ActionCutAttribute>(newest()));
        // An empty list is still recorded, and the name is made from the texts alone.
        expect([&] { catalog.history_cut_attribute(guid(m_wall), guid(m_windows), {}, "MUR-01", "Groupe Layer"); },
               "[MUR-01] Couper attribut : Groupe Layer", "del_attribute");
        expect(
            [&] {
                QVERIFY(catalog.history_modify_attribute(guid(m_wall), {AttributeModifyData("202", "m")}, "MUR-01",
                                                         AttributeChanges{{"202", {"m", "m²"}}}));
            },
            "[MUR-01] modification : 202", "modifiy_attribute");

        // This recorder takes no arguments: it works on the catalog's own list, which has to be
        // filled beforehand. The entries move into the record and leave that list empty, as
        // checked below.
        catalog.library_synchro_list.emplace_back(false, guid(m_wall), "g-202", "m");
        catalog.library_synchro_list.emplace_back(true, guid(m_windows), "g-207");
        expect([&] { catalog.history_library_synchro(); }, "Synchronisation", "library_synchro");
        const auto synchro = std::dynamic_pointer_cast<ActionLibrarySynchro>(newest());
        QVERIFY(synchro);
        QCOMPARE(int(synchro->library_synchro_list.size()), 2);
        QVERIFY(catalog.library_synchro_list.empty());

        // A synchronisation that changed nothing records nothing and keeps the redo store.
        QVERIFY(catalog.undo_action_end(catalog.undo_list.action_get_list().last()));
        // The undo just above leaves no undo record and one redo record. Both counts must survive
        // the call with the empty list.
        const int undo_count = catalog.undo_list.action_dict.size();
        catalog.history_library_synchro();
        QCOMPARE(catalog.undo_list.action_dict.size(), undo_count);
        QCOMPARE(catalog.redo_list.action_dict.size(), 1);
        QCOMPARE(m_hub->redo_state(), 1);
    }

    void modify_recorder_data()
    {
        QTest::addColumn<AttributeChanges>("changes");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");     // empty: nothing recorded
        QTest::addColumn<QString>("tooltip");
        // An empty text is shown as Vide, whether it is the value before or the one after.
        QTest::newRow("empty before")
            << AttributeChanges{{"202", {"", "m²"}}} << QString() << "[MUR-01] modification : 202"
            << "[MUR-01] modification : 202\n     Vide --> m²";
        // The changes keep the order given: 120 comes last and names the record although it is the
        // smaller number. The tooltip has one line for each change.
        QTest::newRow("named after the last number")
            << AttributeChanges{{"202", {"m", "m²"}}, {"120", {"1", ""}}} << QString()
            << "[MUR-01] modification : 120" << "[MUR-01] modification : 120\n     m --> m²\n     1 --> Vide";
        // A group name replaces the attribute number in the title. A pair with equal texts, 0 and
        // 0, still gets its line.
        QTest::newRow("layer group")
            << AttributeChanges{{"141", {"Murs", "Dalles"}}, {"349", {"0", "0"}}} << "Groupe Layer"
            << "[MUR-01] modification attribut : Groupe Layer"
            << "[MUR-01] modification attribut : Groupe Layer\n     Murs --> Dalles\n     0 --> 0";
        // An empty list of changes is not malformed: a record is made, and its name simply ends
        // after the colon.
        QTest::newRow("no change listed") << AttributeChanges{} << QString() << "[MUR-01] modification : "
                                          << "[MUR-01] modification : ";
        QTest::newRow("three texts") << AttributeChanges{{"202", {"a", "b", "c"}}} << QString() << QString()
                                     << QString();
        // One malformed entry refuses the whole call, even though the entry for 202 before it has
        // its two texts.
        QTest::newRow("one text") << AttributeChanges{{"202", {"m", "m²"}}, {"120", {"1"}}} << QString() << QString()
                                  << QString();
    }
    void modify_recorder()
    {
        QFETCH(AttributeChanges, changes);
        QFETCH(QString, group);
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        CatalogDatas& catalog = *m_catalog;
        // Two records are made and one is undone, leaving one in each store with redo enabled. A
        // refused change can then be seen to touch neither.
        catalog.history_add_ele(m_wall);
        catalog.history_add_ele(m_walls);
        QVERIFY(catalog.undo_action_end(catalog.undo_list.action_get_list().last()));

        // The same two entries serve every row, independently of the listed changes: the data is
        // kept in the record, while the changes supply its name and tooltip.
        const QList<AttributeModifyData> data{AttributeModifyData("202", "m"), AttributeModifyData("120", "1", "0")};
        const bool recorded = catalog.history_modify_attribute(guid(m_wall), data, "MUR-01", changes, group);
        QCOMPARE(recorded, !name.isEmpty());
        if (!recorded) {
            // The stores and buttons stay as they were.
            QCOMPARE(catalog.undo_list.action_dict.size(), 1);
            QCOMPARE(catalog.redo_list.action_dict.size(), 1);
            QCOMPARE(m_hub->redo_state(), 1);
            return;
        }
        QCOMPARE(catalog.redo_list.action_dict.size(), 0);
        const auto record = std::dynamic_pointer_cast<ActionModifyAttribute>(newest());
        QVERIFY(record);
        QCOMPARE(record->action_name, name);
        QCOMPARE(record->action_tooltips, tooltip);
        QCOMPARE(record->guid_parent, guid(m_wall));
        QCOMPARE(record->attribute_data.size(), 2);
        QCOMPARE(record->attribute_data.at(1).value_index_new, QString("0"));
    }

    void fifty_records_at_most()
    {
        CatalogDatas& catalog = *m_catalog;
        QList<int> recorded;
        for (int i = 0; i < 55; ++i) {
            catalog.history_move_ele(m_wall, i, i + 1);
            // The identity is noted at once, because the oldest records will have left the store
            // by the end of the loop.
            recorded.append(catalog.undo_list.action_get_list().last());
        }
        // With 55 records made and 50 kept, the first five are gone and positions 5 to 54 remain
        // in order.
        QCOMPARE(catalog.undo_list.action_get_list(), recorded.mid(5));
        QCOMPARE(std::dynamic_pointer_cast<ActionMoveEle>(newest())->row_new, 54);

        // Undone records may move back without trimming; a new record empties redo.
        QVERIFY(catalog.undo_action_end(recorded.last()));
        // The store goes from 49 back to 50 records, so nothing is dropped and the order is
        // unchanged.
        QVERIFY(catalog.redo_action_end(recorded.last()));
        QCOMPARE(catalog.undo_list.action_get_list(), recorded.mid(5));
        catalog.history_add_ele(m_wall);
        QCOMPARE(catalog.undo_list.action_dict.size(), 50);
        // The new record would be the 51st, so the one at position 5 leaves and position 6 becomes
        // the oldest.
        QCOMPARE(catalog.undo_list.action_get_list().first(), recorded.at(6));
    }

    void records_move_between_the_stores()
    {
        CatalogDatas& catalog = *m_catalog;
        QCOMPARE(m_hub->undo_state(), 0);
        QCOMPARE(m_hub->redo_state(), 0);
        catalog.history_add_ele(m_wall);
        catalog.history_add_ele(m_walls);
        catalog.history_add_ele(m_windows);
        const QList<int> ids = catalog.undo_list.action_get_list();
        // Kept to show further down that undoing moves the same record object under the same
        // identity, rather than making another.
        const ActionDict::Record newest_record = catalog.undo_list.action_dict.value(ids.at(2));

        // Undoing the two newest leaves the older of them last in redo, to be redone first.
        QVERIFY(catalog.undo_action_end(ids.at(2)));
        QVERIFY(catalog.undo_action_end(ids.at(1)));
        QCOMPARE(catalog.undo_list.action_get_list(), QList<int>{ids.at(0)});
        // Redo lists records in the order they arrived, so the last one undone stands at the end.
        QCOMPARE(catalog.redo_list.action_get_list(), (QList<int>{ids.at(2), ids.at(1)}));
        QCOMPARE(catalog.redo_list.action_dict.value(ids.at(2)), newest_record);
        QCOMPARE(m_hub->undo_state(), 1);
        QCOMPARE(m_hub->redo_state(), 1);

        QVERIFY(catalog.redo_action_end(ids.at(1)));
        QCOMPARE(catalog.undo_list.action_get_list(), (QList<int>{ids.at(0), ids.at(1)}));
        QCOMPARE(catalog.redo_list.action_get_list(), QList<int>{ids.at(2)});

        // Identities that are not in the store move nothing.
        QVERIFY(!catalog.undo_action_end(ids.at(2)));
        // This identity exists, but in the undo store; each move looks only in its own source
        // store.
        QVERIFY(!catalog.redo_action_end(ids.at(0)));
        QVERIFY(!catalog.undo_action_end(-7));
        QCOMPARE(catalog.undo_list.action_dict.size(), 2);
        QCOMPARE(catalog.redo_list.action_dict.size(), 1);

        QVERIFY(catalog.undo_action_end(ids.at(1)));
        QVERIFY(catalog.undo_action_end(ids.at(0)));
        QCOMPARE(m_hub->undo_state(), 0);
        QCOMPARE(m_hub->redo_state(), 1);
        // Clearing also disables the redo buttons, without a separate call.
        catalog.redo_clear();
        QCOMPARE(m_hub->redo_state(), 0);
        QVERIFY(catalog.redo_list.action_dict.isEmpty());
    }

    void a_record_that_cannot_be_applied_stays()
    {
        CatalogDatas& catalog = *m_catalog;
        // FEN-01 is a link target: undoing its add is refused.
        QStandardItem* windows_material = m_windows->child(1, 0);
        QCOMPARE(windows_material->text(), QString("FEN-01"));
        // This list lies outside the fixture and init does not reset it, so it is emptied at the
        // end to keep FEN-01 from counting as a target in later tests.
        link_list = QStringList{"FEN-01"};
        catalog.history_add_ele(windows_material);
        const int id = catalog.undo_list.action_get_list().last();
        // The record is a change; applying it, refused, is none.
        QVERIFY(catalog.change_made());
        // Recording has already marked a change. The mark is removed so that the check below
        // speaks only of the refused attempts.
        CatalogChangeTestAccess::clear(catalog);
        QVERIFY(!catalog.history_pressed(id, true));
        QVERIFY(!catalog.history_pressed(id, false));  // not in the redo store
        QVERIFY(!catalog.history_pressed(id + 1000));
        QCOMPARE(catalog.undo_list.action_get_list(), QList<int>{id});
        QVERIFY(catalog.redo_list.action_dict.isEmpty());
        QVERIFY(!catalog.change_made());
        QCOMPARE(m_hub->undo_state(), 1);
        QCOMPARE(windows_material->parent(), m_windows);
        link_list.clear();
    }

    void items_found_by_guid()
    {
        CatalogDatas& catalog = *m_catalog;
        QStandardItemModel* model = m_hub->tree.cat_model();
        QStandardItem* root = model->invisibleRootItem();

        // The invisible root carries a guid too and is found by it, although it is not a row of
        // any parent.
        QCOMPARE(catalog.guid_get_qs(guid(root)), root);
        QCOMPARE(catalog.guid_get_qs(guid(m_wall)), m_wall);
        QCOMPARE(catalog.guid_get_qs(guid(m_link)), m_link);
        const QStandardItem* attribute = m_wall->child(1, col_cat_value);
        QCOMPARE(catalog.guid_get_qs(guid(attribute)), attribute);

        // Description cells are found in their own column, anywhere in the tree.
        QStandardItem* description = m_wall->parent()->child(m_wall->row(), col_cat_desc);
        QCOMPARE(catalog.guid_get_qs(guid(description), QModelIndex(), col_cat_desc), description);
        // Without the column argument, a description's guid finds nothing.
        QVERIFY(!catalog.guid_get_qs(guid(description)));

        // Below a parent: its rows and what lies under them; proxy indexes serve too.
        QCOMPARE(catalog.guid_get_qs(guid(m_wall), m_walls->index()), m_wall);
        QVERIFY(!catalog.guid_get_qs(guid(m_wall), m_windows->index()));
        const QModelIndex view_walls = m_hub->tree.map_to_filter(m_walls->index());
        // An invalid index, as used above, searches the whole tree, so the next check would pass
        // without testing the proxy case.
        QVERIFY(view_walls.isValid());
        QCOMPARE(catalog.guid_get_qs(guid(m_link), view_walls), m_link);
        // A parent without rows gives nothing; the search does not widen to the whole tree.
        QVERIFY(!catalog.guid_get_qs(guid(m_wall), m_link->index()));  // a parent without rows

        // Not a text, unknown, or held by two cells: nothing.
        QVERIFY(!catalog.guid_get_qs(QVariant(42)));
        QVERIFY(!catalog.guid_get_qs(QVariant()));
        QVERIFY(!catalog.guid_get_qs(QString("00000000-0000-4000-8000-000000000000")));
        // Gives the link the folder's guid, so two cells now share it and the lookup returns
        // neither. This comes last because it spoils the guids of this tree.
        m_link->setData(guid(m_windows), user_guid);
        QVERIFY(!catalog.guid_get_qs(guid(m_windows)));
    }
};

// Supplies main and runs the class above. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestCatalogHistory)
#include "test_catalog_history.moc"
