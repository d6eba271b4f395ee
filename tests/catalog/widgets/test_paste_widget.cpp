/*
 * Fills a WidgetPaste popup with rows made by hand, then checks the model it builds, the
 * coller_menu signal sent on a click and the way the popup closes. Rows go in first, through
 * append_clipboard or through append_titre and append_element; chargement then shows the popup,
 * and simulated clicks or keys act on the tree found inside it. A spy records the key, code and id
 * that the signal carries. Each test makes its own popup, so only the resources loaded at the
 * start are shared.
 */
#include "catalog/catalog_rows.h"

#include "catalog/clipboard_datas.h"
#include "catalog/widgets/paste_widget.h"
#include "resources/resources_init.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

using namespace catalogtest;

namespace {

// The lookup goes by object name and gives null for any other name, so the widget's tree has to
// stay named "tree".
QTreeView* tree_of(WidgetPaste& popup)
{
    return popup.findChild<QTreeView*>(QStringLiteral("tree"));
}

// Clicks a row's label as the user does.
void click_row(WidgetPaste& popup, const QModelIndex& index)
{
    QTreeView* tree = tree_of(popup);
    // visualRect answers in viewport coordinates, so the row must be scrolled into view first and
    // the click sent to the viewport, not to the tree itself.
    tree->scrollTo(index);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
}

}  // namespace

class TestPasteWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void rows();
    void click_reports_data();
    void click_reports();
    void escape_closes_without_signal();
};

void TestPasteWidget::rows()
{
    WidgetPaste popup;
    QVERIFY(popup.windowFlags() & Qt::Popup);
    QCOMPARE(popup.objectName(), QString("Paste"));

    // A clipboard gives a type row and one entry row per entry, in entry order.
    ClipboardDatas materials(material_code);
    materials.append("MUR01 - Mur béton", element_row(new Material("MUR01"), material_code, "Mur béton"));
    materials.append("MUR02", element_row(new Material("MUR02"), material_code, QString()));
    QVERIFY(popup.append_clipboard(&materials));
    ClipboardDatas empty(link_code);
    // An empty clipboard and a null one are both refused, and the single top row counted below
    // shows that neither leaves a type row behind.
    QVERIFY(!popup.append_clipboard(&empty));
    QVERIFY(!popup.append_clipboard(nullptr));

    QStandardItemModel* model = popup.model_coller;
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->columnCount(), 3);
    QStandardItem* titre = model->item(0, 0);
    QCOMPARE(titre->text(), QString("Ouvrage"));
    QVERIFY(titre->font().bold());
    QCOMPARE(model->item(0, 1)->text(), material_code);
    QCOMPARE(model->item(0, 2)->text(), QString("0"));
    QCOMPARE(titre->rowCount(), 2);
    QCOMPARE(titre->child(0, 0)->text(), QString("Coller MUR01 - Mur béton"));
    QVERIFY(titre->child(0, 0)->font().italic());
    // The test never chooses this id: it is read back from the second stored entry and must appear
    // in column 2 of that entry's row.
    QCOMPARE(titre->child(1, 2)->text(), materials.datas().at(1).id);
    QVERIFY(!titre->icon().isNull());

    // Labels of the five codes, and any other code in its own spelling.
    QCOMPARE(WidgetPaste::type_label(folder_code), QString("Dossier"));
    QCOMPARE(WidgetPaste::type_label(component_code), QString("Composant"));
    QCOMPARE(WidgetPaste::type_label(link_code), QString("Lien"));
    QCOMPARE(WidgetPaste::type_label(attribute_code), QString("Attribut"));
    // The first letter is raised and the others lowered, so "gROUPE" reads "Groupe".
    QCOMPARE(WidgetPaste::type_label("gROUPE"), QString("Groupe"));

    popup.chargement();
    QVERIFY(popup.isVisible());
    QVERIFY(tree_of(popup)->isColumnHidden(1));
    QVERIFY(tree_of(popup)->isColumnHidden(2));
    QVERIFY(tree_of(popup)->isExpanded(titre->index()));

    // The columns go as well as the rows, and titre belonged to the model, so it must not be used
    // after this call.
    popup.clear_menu();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 0);
    popup.close();
}

void TestPasteWidget::click_reports_data()
{
    QTest::addColumn<QString>("key");
    // The row shows "Coller " followed by the key. Removing every "Coller " from "Coller Coller
    // Mur" would leave "Mur", and trimming would lose the final blank of "MUR01 ", so these keys
    // tell such shortcuts from an exact read.
    QTest::newRow("plain key") << "MUR01 - Mur béton";
    QTest::newRow("key holding the word Coller") << "Coller Mur";
    QTest::newRow("key ending with a blank") << "MUR01 ";
    QTest::newRow("key Coller alone") << "Coller";
}

void TestPasteWidget::click_reports()
{
    QFETCH(QString, key);
    WidgetPaste popup;
    QSignalSpy spy(&popup, &WidgetPaste::coller_menu);

    // A folder section and the entry "other" come first, so a click that always reported the first
    // type or the first entry would fail.
    QStandardItem* folders = popup.append_titre(folder_code);
    popup.append_element(folders, "F1", folder_code, "7");
    QStandardItem* titre = popup.append_titre(material_code);
    popup.append_element(titre, "other", material_code, "11");
    popup.append_element(titre, key, material_code, "12");

    // An entry row: its key exactly as stored, its code and its id.
    popup.chargement();
    click_row(popup, titre->child(1)->index());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{key, material_code, QString("12")}));
    QVERIFY(!popup.isVisible());

    // A type row: its label, its code and "0".
    popup.chargement();
    click_row(popup, titre->index());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1), (QList<QVariant>{QString("Ouvrage"), material_code, QString("0")}));
    QVERIFY(!popup.isVisible());
}

void TestPasteWidget::escape_closes_without_signal()
{
    WidgetPaste popup;
    QSignalSpy spy(&popup, &WidgetPaste::coller_menu);
    popup.append_element(popup.append_titre(link_code), "L1", link_code, "3");
    popup.chargement();
    QVERIFY(popup.isVisible());
    QTest::keyClick(&popup, Qt::Key_Escape);
    QVERIFY(!popup.isVisible());
    QCOMPARE(spy.count(), 0);

    // A row without an id text cannot be read: the popup closes silently.
    popup.clear_menu();
    popup.append_element(popup.append_titre(link_code), "L1", link_code, QString());
    popup.chargement();
    click_row(popup, popup.model_coller->item(0)->child(0)->index());
    QVERIFY(!popup.isVisible());
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(TestPasteWidget)
#include "test_paste_widget.moc"
