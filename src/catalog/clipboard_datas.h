#pragma once
// A typed clipboard of the program: entries of one element type, each a key,
// a payload of tree cells and an id. Nothing goes through the system clipboard.
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class QStandardItem;

class ClipboardDatas {
public:
    // A payload: a list of tree cells. Copy entries hold free-standing clones
    // (a row's three cells, or the member rows of a group one after another);
    // cut entries hold live cells of a model: the owner item first, then the
    // cut element or the cut attribute cells.
    using Payload = QList<QStandardItem*>;

    struct Entry {
        QString key;
        Payload value;
        QString id;
    };

    // An empty clipboard of an element code ("Folder" ... "Attribute").
    explicit ClipboardDatas(const QString& type_element);
    ~ClipboardDatas();
    ClipboardDatas(const ClipboardDatas&) = delete;
    ClipboardDatas& operator=(const ClipboardDatas&) = delete;

    QString type_element() const { return m_type_element; }
    // The entries in the order they were appended; cells of cut entries that
    // left their model since read as null.
    QList<Entry> datas() const;

    // Appends an entry with a new id; no entry when the key is empty.
    // Payload cells that belong to no model and no parent (clones) are owned by
    // the clipboard from the call on, whether the entry is taken or not, and
    // deleted with their entry (at once when it is refused): callers paste
    // clones of them, never the cells themselves. Cells of a model are only
    // pointed at and found again there by guid, so a row that left its model
    // (or a model that was deleted) reads as null instead of a dangling cell.
    void append(const QString& key, const Payload& value);
    QStringList keys() const;
    // The text of each payload's first cell (upper-cased with upper), for the
    // entries whose payload starts with a catalog cell.
    QStringList get_titles_list(bool upper = false) const;
    QList<Payload> get_values_list() const;
    void clear();
    bool check_title_exist(const QString& title) const;
    // A list holding the payload of the first entry with this key and id ("0":
    // any id), or an empty list.
    QList<Payload> get_datas_title(const QString& title, const QString& id = QStringLiteral("0")) const;
    // The text of the first cell of that entry's payload; the title itself when
    // there is no such entry or its payload does not start with a catalog cell.
    QString get_real_title(const QString& title, const QString& id = QStringLiteral("0")) const;
    int len_datas() const { return m_datas.size(); }

private:
    // One payload cell. A free-standing cell is owned and deleted with its
    // entry; a cell of a model is found again there by guid; a cell of a
    // subtree outside any model is kept as it is.
    enum class Hold { owned, tracked, raw };
    struct CellRef {
        QStandardItem* item = nullptr;
        QPointer<QStandardItemModel> model;
        QString guid;
        Hold hold = Hold::raw;
    };
    struct StoredEntry {
        QString key;
        QList<CellRef> cells;
        QString id;
    };

    static QStandardItem* resolve(const CellRef& ref);
    static Payload resolve(const StoredEntry& entry);
    static void release(StoredEntry& entry);
    const StoredEntry* find(const QString& title, const QString& id) const;

    QString m_type_element;
    QList<StoredEntry> m_datas;
};
