// A kept reference to a tree item: found again while the item stays in its
// model, read as none once its row leaves, or once its model is reset or
// freed (on the application's thread or on the freeing thread), and never
// found again in a model that replaced the first.
#include "catalog_rows.h"

#include "catalog/background_free.h"
#include "catalog/item_ref.h"
#include "resources/resources_init.h"

#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace catalogtest;

class TestItemRef : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void itemFollowsItsRow()
    {
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        Folder* walls = add_folder(model->invisibleRootItem(), "Murs");
        Material* wall = add_material(walls, "MUR-01");
        add_material(walls, "MUR-00");
        const ItemRef ref(wall);
        QCOMPARE(ref.item(), static_cast<QStandardItem*>(wall));
        QVERIFY(!ref.is_root());
        // Rows moved around it and a sort keep it.
        walls->sortChildren(0);
        add_folder(model->invisibleRootItem(), "Autres");
        model->invisibleRootItem()->insertRow(0, element_row(new Folder("Avant"), folder_code, ""));
        QCOMPARE(ref.item(), static_cast<QStandardItem*>(wall));
        QCOMPARE(ItemRef(ref).item(), static_cast<QStandardItem*>(wall));
    }

    // Every way a kept item goes: the reference reads as none afterwards.
    void goneItem_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("row taken out and freed") << "taken";
        QTest::newRow("row taken out, put back") << "put back";
        QTest::newRow("parent's row removed") << "parent removed";
        QTest::newRow("model cleared") << "cleared";
        QTest::newRow("model deleted") << "deleted";
        QTest::newRow("model freed in the background") << "background";
    }
    void goneItem()
    {
        QFETCH(QString, way);
        auto* model = new_catalog_model();
        Folder* walls = add_folder(model->invisibleRootItem(), "Murs");
        Material* wall = add_material(walls, "MUR-01");
        const ItemRef ref(wall);
        const ItemRef root(model->invisibleRootItem());
        QVERIFY(root.is_root());
        QCOMPARE(root.item(), model->invisibleRootItem());
        // Whether the model outlives the change, and its root with it.
        bool root_kept = false;
        if (way == "taken") {
            qDeleteAll(walls->takeRow(wall->row()));
            root_kept = true;
        } else if (way == "put back") {
            // Put back, it is another row of the model: whoever kept it is told of it again.
            walls->insertRow(0, walls->takeRow(wall->row()));
            root_kept = true;
        } else if (way == "parent removed") {
            model->removeRow(walls->row());
            root_kept = true;
        } else if (way == "cleared") {
            // Every row is new after a reset: the root too is told of again.
            model->clear();
        } else if (way == "deleted") {
            delete model;
            model = nullptr;
        } else {
            delete_model_in_background(model);
            model = nullptr;
            QVERIFY(!ref.valid());
            QVERIFY(!root.valid());
            wait_background_deletes();
        }
        QVERIFY(!ref.valid());
        QVERIFY(!ref.item());
        QCOMPARE(root.valid(), root_kept);
        QCOMPARE(root.is_root(), root_kept);
        delete model;
    }

    // A reference made after a reset names the root again; one made of an
    // item outside any model, or of nothing, never names anything.
    void rootAfterResetAndFreeItems()
    {
        std::unique_ptr<QStandardItemModel> model(new_catalog_model());
        model->clear();
        const ItemRef root(model->invisibleRootItem());
        QCOMPARE(root.item(), model->invisibleRootItem());
        std::unique_ptr<Material> loose(new Material("LIBRE"));
        QVERIFY(!ItemRef(loose.get()).valid());
        QVERIFY(!ItemRef(nullptr).valid());
        QVERIFY(!ItemRef().valid());
        QVERIFY(!ItemRef().is_root());
    }
};

QTEST_MAIN(TestItemRef)
#include "test_item_ref.moc"
