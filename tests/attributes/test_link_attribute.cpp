// The link row: a double-click or the context menu names the material or the
// component to show, for the linked material and its nested materials.
#include "editor_bench.h"

#include "foundation/widgets/formatting.h"
#include "attributes/link_attribute.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_settings.h"
#include "support/program_home_case.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

using namespace attributestest;

namespace {

// Builds a small catalog, opens a link in the attribute editor, and checks which signals its row
// emits and where its show button leads. The bench makes the link FACADE to MUR-01, whose own link
// leads on to ENDUIT, so the row's tree has two levels of materials. The data-driven tests address
// that tree by row paths, call the row's slots directly and count the emissions with signal spies.
// The menu test replaces the menu runner with one that picks an entry by its text, so no menu
// waits for a user.
struct LinkBench : EditorBench {
    Link* link = nullptr;
    AttributeLink* row = nullptr;

    LinkBench()
    {
        // The order of these additions fixes the paths used by the tests: the component lands at
        // 0/0 and the link to ENDUIT, added after it, at 0/1.
        catalogtest::add_component(material, "Béton", "Béton armé");
        Material* nested = catalogtest::add_material(folder, "ENDUIT", "Enduit");
        catalogtest::add_component(nested, "Plâtre", "Plâtre fin");
        catalogtest::add_link(material, "ENDUIT", "Enduit");
        Material* holder = catalogtest::add_material(folder, "FACADE");
        link = catalogtest::add_link(holder, "MUR-01", "Mur béton");
        open(link);
        // The cast gives null when the first editor is of another kind, which double_click checks
        // before anything else.
        row = qobject_cast<AttributeLink*>(editor(0));
    }
    // The index of a path of rows ("0/1/0"), in the given column.
    QModelIndex at(const QString& path, int column) const
    {
        QModelIndex index;
        const QAbstractItemModel* model = row->liste_composants->model();
        const QStringList rows = path.split('/');
        // Only the last step uses the asked column; the steps above it stay in column 0, where the
        // children hang. "0/1/0" with column 1 goes through (0,0), then (1,0), and ends at (0,1).
        for (int i = 0; i < rows.size(); ++i)
            index = model->index(rows.at(i).toInt(), i + 1 == rows.size() ? column : 0, index);
        return index;
    }
};

}  // namespace

class TestLinkAttribute : public testsupport::ProgramHomeCase {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, even a failed one. The runner set by context_menu holds a
    // reference to a local list, so it must not outlive that function.
    void cleanup() { Formatting::set_menu_runner({}); }

    void double_click_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("material");   // material_open, empty: none
        QTest::addColumn<QStringList>("component");  // component_open, empty: none
        QTest::newRow("linked material") << "0" << 0 << "MUR-01" << QStringList();
        QTest::newRow("component") << "0/0" << 0 << "" << QStringList{"MUR-01", "Béton"};
        // A click in the description column must name the component itself, as in column 0, and
        // not the text of the cell clicked.
        QTest::newRow("component's description") << "0/0" << 1 << "" << QStringList{"MUR-01", "Béton"};
        QTest::newRow("nested material") << "0/1" << 0 << "ENDUIT" << QStringList();
        // The owner reported is the nearest material, ENDUIT, and not MUR-01 at the top of the
        // tree.
        QTest::newRow("component of the nested material") << "0/1/0" << 1 << "" << QStringList{"ENDUIT", "Plâtre"};
    }
    void double_click()
    {
        QFETCH(QString, path);
        QFETCH(int, column);
        QFETCH(QString, material);
        QFETCH(QStringList, component);
        LinkBench b;
        QVERIFY(b.row);
        QCOMPARE(b.row->nom_attr->text(), QString("MUR-01 - Mur béton"));
        QSignalSpy materials(b.row, &AttributeLink::material_open);
        QSignalSpy components(b.row, &AttributeLink::component_open);
        b.row->component_show(b.at(path, column));
        // Both spies are counted on each row, so a material opened along with a component fails
        // too.
        QCOMPARE(materials.size(), material.isEmpty() ? 0 : 1);
        if (!material.isEmpty())
            QCOMPARE(materials.first().at(0).toString(), material);
        QCOMPARE(components.size(), component.isEmpty() ? 0 : 1);
        if (!component.isEmpty())
            QCOMPARE((QStringList{components.first().at(0).toString(), components.first().at(1).toString()}), component);
    }

    void context_menu_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("choice");  // entry chosen, empty: closed
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("opened");  // "material:<name>", "component:<m>/<c>", empty
        const QStringList material_only{"Afficher l'ouvrage"};
        const QStringList both{"Afficher l'ouvrage", "Afficher le composant"};
        // A material's row offers one entry; a component's row offers the material entry as well.
        QTest::newRow("top row description") << "0" << 1 << "Afficher l'ouvrage" << material_only << "material:MUR-01";
        QTest::newRow("closed without a choice") << "0" << 1 << "" << material_only << "";
        QTest::newRow("component shown") << "0/0" << 0 << "Afficher le composant" << both << "component:MUR-01/Béton";
    }
    void context_menu()
    {
        QFETCH(QString, path);
        QFETCH(int, column);
        QFETCH(QString, choice);
        QFETCH(QStringList, entries);
        QFETCH(QString, opened);
        LinkBench b;
        QStringList shown;
        Formatting::set_menu_runner([&shown, choice](QMenu* menu, const QPoint&) {
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                // Skipping entries without text also means that an empty choice matches nothing,
                // so the runner returns null, as for a menu closed without a choice.
                if (action->isSeparator() || action->text().isEmpty())
                    continue;
                shown.append(action->text());
                if (action->text() == choice)
                    chosen = action;
            }
            return chosen;
        });
        QSignalSpy materials(b.row, &AttributeLink::material_open);
        QSignalSpy components(b.row, &AttributeLink::component_open);
        QTreeView* view = b.row->liste_composants;
        // Scrolling expands the parents of the index; visualRect gives no usable rectangle for a
        // row inside a collapsed branch.
        view->scrollTo(b.at(path, column));
        // The position is in viewport coordinates, from which the row has to find the index again.
        b.row->menu_show(view->visualRect(b.at(path, column)).center());
        QCOMPARE(shown, entries);
        QString got;
        if (!materials.isEmpty())
            got = "material:" + materials.first().at(0).toString();
        if (!components.isEmpty())
            got = "component:" + components.first().at(0).toString() + '/' + components.first().at(1).toString();
        QCOMPARE(got, opened);
    }

    void show_button_jumps_to_the_material()
    {
        LinkBench b;
        b.row->bt_afficher->click();
        // Lets events posted by the click run before the tree's current item is read.
        QCoreApplication::processEvents();
        QCOMPARE(b.tree_hub.tree.get_current_qs(), static_cast<QStandardItem*>(b.material));
    }
};

// The class is declared in this source file, so the generated moc code has to be included after
// it.
QTEST_MAIN(TestLinkAttribute)
#include "test_link_attribute.moc"
