#include "catalog_rows.h"

#include "catalog/clipboard_datas.h"
#include "catalog/hierarchy_items.h"
#include "resources/resources_init.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace catalogtest;

namespace {

// A cell that tells when it is deleted.
class WatchedInfo : public Info {
public:
    WatchedInfo(const QString& text, bool* deleted) : Info(text), m_deleted(deleted) {}
    ~WatchedInfo() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

// The three cells of an element row cloned with the same guids, as a copy stores them.
ClipboardDatas::Payload copy_of_row(QStandardItem* parent, int row)
{
    auto* value = static_cast<MyQstandardItem*>(parent->child(row, col_cat_value));
    MyQstandardItem* value_copy = value->clone_creation(false);
    MyQstandardItem::clone_children(value, value_copy, false);
    return {value_copy, static_cast<MyQstandardItem*>(parent->child(row, col_cat_desc))->clone_creation(false),
            static_cast<MyQstandardItem*>(parent->child(row, col_cat_number))->clone_creation(false)};
}

}  // namespace

class TestClipboardDatas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void entries_keys_and_ids()
    {
        ClipboardDatas clipboard(material_code);
        QCOMPARE(clipboard.type_element(), material_code);
        // Refused for its empty key, yet the clone handed over is not left behind.
        bool refused_deleted = false;
        clipboard.append(QString(), {new WatchedInfo("M0", &refused_deleted)});
        QCOMPARE(clipboard.len_datas(), 0);
        QVERIFY(refused_deleted);

        clipboard.append("MUR01 - Mur béton", {new Material("MUR01"), new Info("Mur béton"), new Info("83")});
        clipboard.append("MUR02", {new Material("MUR02"), new Info(""), new Info("83")});
        clipboard.append("MUR01 - Mur béton", {new Material("mur01"), new Info("Mur béton"), new Info("83")});
        QCOMPARE(clipboard.len_datas(), 3);
        QCOMPARE(clipboard.keys(), QStringList({"MUR01 - Mur béton", "MUR02", "MUR01 - Mur béton"}));
        QVERIFY(clipboard.check_title_exist("MUR02"));
        QVERIFY(!clipboard.check_title_exist("MUR03"));

        const auto entries = clipboard.datas();
        QStringList ids;
        for (const auto& entry : entries)
            ids.append(entry.id);
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 3);
        QVERIFY(!ids.contains("0"));

        // Same key twice: "0" gives the first entry, an id its own entry.
        QCOMPARE(clipboard.get_datas_title("MUR01 - Mur béton").first().first()->text(), QStringLiteral("MUR01"));
        QCOMPARE(clipboard.get_datas_title("MUR01 - Mur béton", ids.at(2)).first().first()->text(),
                 QStringLiteral("mur01"));
        QVERIFY(clipboard.get_datas_title("MUR01 - Mur béton", ids.at(1)).isEmpty());
        QVERIFY(clipboard.get_datas_title("MUR03").isEmpty());

        QCOMPARE(clipboard.get_real_title("MUR01 - Mur béton"), QStringLiteral("MUR01"));
        QCOMPARE(clipboard.get_real_title("MUR01 - Mur béton", ids.at(2)), QStringLiteral("mur01"));
        QCOMPARE(clipboard.get_real_title("MUR03"), QStringLiteral("MUR03"));
        QCOMPARE(clipboard.get_titles_list(true), QStringList({"MUR01", "MUR02", "MUR01"}));
        QCOMPARE(clipboard.get_values_list().size(), 3);

        clipboard.clear();
        QCOMPARE(clipboard.len_datas(), 0);
        QVERIFY(clipboard.keys().isEmpty());
    }

    void titles_skip_payloads_without_cells()
    {
        QStandardItemModel model;
        Folder* folder = add_folder(model.invisibleRootItem(), "F");
        Material* material = add_material(folder, "M");
        ClipboardDatas clipboard(material_code);
        clipboard.append("empty", {});
        // A cut of a top-level row starts with the invisible root, which is no catalog cell.
        clipboard.append("F", {model.invisibleRootItem(), folder});
        clipboard.append("M", {folder, material});
        QCOMPARE(clipboard.get_titles_list(), QStringList({"F"}));
        QCOMPARE(clipboard.get_real_title("empty"), QStringLiteral("empty"));
        QCOMPARE(clipboard.get_real_title("F"), QStringLiteral("F"));
    }

    void cut_datas_follow_the_row()
    {
        QStandardItemModel model;
        QStandardItem* root = model.invisibleRootItem();
        root->setData(new_guid(), user_guid);
        Folder* folder = add_folder(root, "F");
        add_material(folder, "M1");
        Material* m2 = add_material(folder, "M2");

        ClipboardDatas cut(material_code);
        cut.append("one", {folder});
        cut.append("M2", {folder, m2});
        // A row moved (taken and inserted again, guids kept) is still the cell held.
        const QList<QStandardItem*> taken = folder->takeRow(2);
        folder->insertRow(1, taken);
        QCOMPARE(cut.get_values_list().at(1).at(1), static_cast<QStandardItem*>(m2));

        // A row that left the model reads as absent instead of a dangling cell.
        folder->removeRow(1);
        QCOMPARE(cut.get_values_list().at(1).at(1), nullptr);

        auto* other = new QStandardItemModel;
        Folder* top = add_folder(other->invisibleRootItem(), "T");
        ClipboardDatas top_cut(folder_code);
        top_cut.append("T", {other->invisibleRootItem(), top});
        delete other;  // the catalog was replaced by a load
        QCOMPARE(top_cut.get_titles_list(), QStringList());
    }

    void copies_are_owned_cuts_are_not()
    {
        QStandardItemModel model;
        Folder* folder = add_folder(model.invisibleRootItem(), "F");
        Material* material = add_material(folder, "M", "desc");

        bool copy_deleted = false;
        {
            ClipboardDatas copy(material_code);
            ClipboardDatas::Payload payload = copy_of_row(folder, material->row());
            delete payload.takeLast();
            payload.append(new WatchedInfo("83", &copy_deleted));
            copy.append("M - desc", payload);
            ClipboardDatas cut(material_code);
            cut.append("M - desc", {folder, material});
            // Same guids as the row, for a cut paste to keep them.
            QCOMPARE(copy.get_datas_title("M - desc").first().first()->data(user_guid), material->data(user_guid));
            QCOMPARE(copy.get_datas_title("M - desc").first().first()->rowCount(), 1);
        }
        QVERIFY(copy_deleted);
        // The cut clipboard left the tree's rows alone.
        QCOMPARE(folder->rowCount(), 2);
        QCOMPARE(folder->child(1)->text(), QStringLiteral("M"));
        QVERIFY(guids_unique(&model));
    }
};

QTEST_MAIN(TestClipboardDatas)
#include "test_clipboard_datas.moc"
