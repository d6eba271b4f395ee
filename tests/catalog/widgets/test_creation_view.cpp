// A model of every element kind built by the row factory, in the tree view.
#include "catalog/catalog_rows.h"

#include "catalog/creation.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace catalogtest;

namespace {

// Anchored at both ends so that only these whole kind names match. Attribute rows are not among
// them.
const QString all_kinds = QStringLiteral("^(Folder|Material|Component|Link)$");

}  // namespace

// Builds rows with the factory, loads them in one view to check display and search, then drags
// rows from a second view. The host data must be fully loaded before the first row is made, since
// the factory is installed on it. Message dialogs are replaced by functions that answer Ok, so the
// test runs without a user.
class TestCreationView : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    std::unique_ptr<TectoraDatas> m_tectora;  // the sample's Tectora 2025
    // Not owned here: it points to the object returned by install_creation for the host data, and
    // is not used once that data is released.
    Creation* m_creation = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>(false);
        // Answers at once, so a message raised while the host data loads cannot stop the test.
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
        m_tectora = std::make_unique<TectoraDatas>("FR");
        QVERIFY(m_tectora->installations_found());
        m_creation = &install_creation(*m_tectora);
        m_tectora->version_tectora_current = "2025";
        const auto paths = m_tectora->version_datas.value("2025");
        // The map gives a null value for a version it does not hold, and the next line reads
        // through it.
        QVERIFY(paths);
        m_tectora->catalog_user_path = paths->std_path;
        m_tectora->user_attributes_xml_path = m_tectora->catalog_user_path + "Xml/";
        // Comes last, once the current version and both paths are set.
        m_tectora->tectora_loading();
    }
    void cleanupTestCase()
    {
        m_tectora.reset();
        set_message_presenter({});
        m_home.reset();
    }

    // A model of every element kind, built by the factory, in the tree view:
    // shown, filtered, and rows dragged in only where they may go.
    void model_in_the_tree_view()
    {
        // Collects what the searches say to the user; the list must still be empty after them.
        QStringList messages;
        set_message_presenter([&messages](const QString&, const QString& message, const MessageOptions&, bool*) {
            messages.append(message);
            return MessageButton::Ok;
        });
        auto* model = new_catalog_model();
        // A factory call returns the cells of one row. Children are appended to the first cell,
        // which carries the branch below it.
        QList<QStandardItem*> murs = m_creation->folder_line("Murs", "Murs du projet");
        model->invisibleRootItem()->appendRow(murs);
        QList<QStandardItem*> beton = m_creation->folder_line("Béton");
        murs.first()->appendRow(beton);
        QList<QStandardItem*> mur01 = m_creation->material_line("MUR01", "Mur béton");
        beton.first()->appendRow(mur01);
        mur01.first()->appendRow(m_creation->attribute_line("Gros œuvre", "209"));
        QList<QStandardItem*> c1 = m_creation->component_line("C1", "Voile");
        mur01.first()->appendRow(c1);
        c1.first()->appendRow(m_creation->attribute_line("m²", "202"));
        c1.first()->appendRow(m_creation->attribute_line("@229@*", "267"));
        mur01.first()->appendRow(Creation::link_line("MUR02", "Mur brique"));
        QList<QStandardItem*> mur02 = m_creation->material_line("MUR02", "Mur brique", 1);
        beton.first()->appendRow(mur02);
        mur02.first()->appendRow(m_creation->component_line("C2"));
        QVERIFY(guids_unique(model));

        Hierarchy view;
        view.resize(500, 400);
        view.loading_model(model);
        view.show();
        // The names come parent first, then children. MUR02 appears twice, as the link under MUR01
        // and then as the material after it, and the attribute rows do not appear.
        QCOMPARE(visible_names(view), QString("Murs,Béton,MUR01,C1,MUR02,MUR02,C2"));
        // The value ending in an operator, given to C1 above, is the only formula-like text in the
        // model, so it is what this search has to find.
        QVERIFY(view.search_formula_with_error());

        QVERIFY(view.search_text("Gros œuvre", 0, "209", all_kinds, 1));
        // The text is in an attribute of MUR01, so that material is shown with the folders leading
        // to it. Its component and its link do not match and are hidden.
        QCOMPARE(visible_names(view), QString("Murs,Béton,MUR01"));
        QVERIFY(view.search_text("c", 0, "", "^(Component)$"));
        // The lower-case letter finds C1 and C2, so case is ignored. MUR02 is listed once, as the
        // parent of C2; the link of that name is filtered out.
        QCOMPARE(visible_names(view), QString("Murs,Béton,MUR01,C1,MUR02,C2"));
        QVERIFY(view.search_clear());
        QVERIFY(messages.isEmpty());

        // A library built by the factory too: a folder holding a material with a component.
        Hierarchy library;
        auto* source = new_catalog_model();
        QList<QStandardItem*> lib_folder = m_creation->folder_line("Bibliothèque");
        source->invisibleRootItem()->appendRow(lib_folder);
        QList<QStandardItem*> lib_material = m_creation->material_line("LIB01", "Cloison");
        lib_folder.first()->appendRow(lib_material);
        lib_material.first()->appendRow(m_creation->component_line("Plaque", "BA13"));
        library.loading_model(source);

        QList<QPair<QString, QString>> dropped;  // parent, row
        // Stands in for the code that would insert the dropped row. It notes the parent, the row
        // number and the name, then deletes the cells, so the target model stays the same from one
        // drag to the next. The name is read before the deletion.
        connect(&view, &Hierarchy::drop_finised,
                [&](QStandardItem* parent, const QList<QStandardItem*>& cells, int row) {
                    dropped.append({parent->text() + "@" + QString::number(row), cells.first()->text()});
                    qDeleteAll(cells);
                });
        const auto target = [&](const QString& name) {
            // The view shows its model through a filter, so the item's index must be converted
            // before the view can use it as a drop target.
            return view.map_to_filter(model->indexFromItem(find_named(model, name)));
        };
        const auto drag = [&](const QString& name, const QString& onto) {
            // The drag call is given no row, only the source view, so the row to carry must be
            // selected there first.
            QVERIFY(library.select_list(QList<QStandardItem*>{find_named(source, name)}));
            view.drag_and_drop(&library, target(onto), Hierarchy::drop_on_item, false, true);
        };
        drag("Plaque", "MUR02");        // a component into a material
        drag("LIB01", "Béton");         // a material into a folder of materials
        drag("LIB01", "Murs");          // refused: Murs holds folders
        drag("Bibliothèque", "MUR01");  // refused: a folder into a material
        drag("Plaque", "Béton");        // refused: a component into a folder
        // One comparison covers the five drags: the two accepted ones in order, each with the row
        // number the signal gave, and nothing for the three refused. Plaque and LIB01 are each
        // dragged twice, so a drop must leave them in the library.
        QCOMPARE(dropped, (QList<QPair<QString, QString>>{{"MUR02@1", "Plaque"}, {"Béton@1", "LIB01"}}));
        // The presenter set at the start of this test refers to its local list, so it is replaced
        // before that list goes.
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) {
            return MessageButton::Ok;
        });
    }
};

QTEST_MAIN(TestCreationView)
#include "test_creation_view.moc"
