/*
 * Keeps clipboard entries in the order they were added, each a key, an id and a list of cells, and
 * hands the cells back as live pointers. append decides how each cell is held; every read then
 * goes through resolve, which looks a model's cell up again, since the model may have deleted it
 * since. Free-standing cells belong to the clipboard from append until release, which clear and
 * the destructor run.
 */
#include "catalog/clipboard_datas.h"

#include "catalog/hierarchy_items.h"
#include "foundation/main_datas.h"

#include <QStandardItem>

namespace {

// Ids are unique for the whole run, so an id never names two live entries.
QString next_id()
{
    // Counts before returning, so the first id is "1" and "0" stays free for find, where it stands
    // for whichever entry has the title.
    static quint64 counter = 0;
    return QString::number(++counter);
}

// Whether a cell still belongs to the model, compared by address only.
QStandardItem* find_by_address(const QStandardItemModel* model, const QStandardItem* wanted)
{
    // Walks the whole tree from the root, children included. The wanted pointer may dangle, so it
    // is compared and never dereferenced; the pointer returned comes from the model itself.
    QList<QStandardItem*> pending{model->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem* item = pending.takeLast();
        if (item == wanted)
            return item;
        for (int row = 0; row < item->rowCount(); ++row) {
            for (int column = 0; column < item->columnCount(); ++column) {
                if (QStandardItem* cell = item->child(row, column))
                    pending.append(cell);
            }
        }
    }
    return nullptr;
}

}  // namespace

ClipboardDatas::ClipboardDatas(const QString& type_element) : m_type_element(type_element) {}

ClipboardDatas::~ClipboardDatas()
{
    clear();
}

QStandardItem* ClipboardDatas::resolve(const CellRef& ref)
{
    switch (ref.hold) {
    case Hold::owned:
    case Hold::raw:
        return ref.item;
    case Hold::tracked:
        break;
    }
    if (!ref.model)
        return nullptr;
    if (ref.item == ref.model->invisibleRootItem())
        return ref.item;
    // With a guid the answer is the lookup's alone: when it finds nothing the result is null, with
    // no second try by address.
    if (!ref.guid.isEmpty()) {
        QStandardItem* found = find_item_by_guid(ref.model, ref.guid);
        // A row cut and pasted elsewhere keeps its guid: the live cell is the one to use.
        return found;
    }
    return find_by_address(ref.model, ref.item);
}

ClipboardDatas::Payload ClipboardDatas::resolve(const StoredEntry& entry)
{
    // A cell that is gone stays in the payload as null, so positions hold: if the second of three
    // tracked cells was deleted, the result is first, null, third. Callers must test each pointer.
    Payload payload;
    for (const CellRef& ref : entry.cells)
        payload.append(resolve(ref));
    return payload;
}

void ClipboardDatas::release(StoredEntry& entry)
{
    for (CellRef& ref : entry.cells) {
        if (ref.hold == Hold::owned && ref.item) {
            // A cell the caller inserted into a model after all is the model's now.
            if (!ref.item->model() && !ref.item->parent())
                delete ref.item;
            // Cleared so that a second release of the same entry cannot delete the cell twice.
            ref.item = nullptr;
        }
    }
}

QList<ClipboardDatas::Entry> ClipboardDatas::datas() const
{
    QList<Entry> entries;
    for (const StoredEntry& stored : m_datas)
        entries.append({stored.key, resolve(stored), stored.id});
    return entries;
}

void ClipboardDatas::append(const QString& key, const Payload& value)
{
    if (key.isEmpty()) {
        // Refused, yet the free-standing cells were handed over all the same.
        for (QStandardItem* item : value) {
            if (item && !item->model() && !item->parent())
                delete item;
        }
        return;
    }
    StoredEntry entry;
    entry.key = key;
    entry.id = next_id();
    for (QStandardItem* item : value) {
        CellRef ref;
        ref.item = item;
        if (item) {
            // The model is tested first, as a top-level cell of a model also has no parent. A cell
            // with a parent but no model keeps the default hold: its parent deletes it.
            if (QStandardItemModel* model = item->model()) {
                ref.hold = Hold::tracked;
                ref.model = model;
                ref.guid = item->data(user_guid).toString();
            } else if (!item->parent()) {
                ref.hold = Hold::owned;
            }
        }
        entry.cells.append(ref);
    }
    m_datas.append(entry);
}

QStringList ClipboardDatas::keys() const
{
    QStringList result;
    for (const StoredEntry& entry : m_datas)
        result.append(entry.key);
    return result;
}

QStringList ClipboardDatas::get_titles_list(bool upper) const
{
    QStringList titles;
    for (const StoredEntry& entry : m_datas) {
        if (entry.cells.isEmpty())
            continue;
        // Entries whose first cell is gone or of another class are skipped, so this list can be
        // shorter than keys() and their indexes need not match.
        const auto* first = dynamic_cast<const MyQstandardItem*>(resolve(entry.cells.first()));
        if (first)
            titles.append(upper ? first->text().toUpper() : first->text());
    }
    return titles;
}

QList<ClipboardDatas::Payload> ClipboardDatas::get_values_list() const
{
    QList<Payload> values;
    for (const StoredEntry& entry : m_datas)
        values.append(resolve(entry));
    return values;
}

void ClipboardDatas::clear()
{
    for (StoredEntry& entry : m_datas)
        release(entry);
    m_datas.clear();
}

bool ClipboardDatas::check_title_exist(const QString& title) const
{
    return find(title, QStringLiteral("0")) != nullptr;
}

const ClipboardDatas::StoredEntry* ClipboardDatas::find(const QString& title, const QString& id) const
{
    for (const StoredEntry& entry : m_datas) {
        // Keys may repeat. With two entries "A" of ids 1 and 2, id "0" gives the first added, "2"
        // the second, and "3" null.
        if (entry.key == title && (id == QLatin1String("0") || entry.id == id))
            return &entry;
    }
    return nullptr;
}

QList<ClipboardDatas::Payload> ClipboardDatas::get_datas_title(const QString& title, const QString& id) const
{
    const StoredEntry* entry = find(title, id);
    if (!entry)
        return {};
    // One payload at most: an empty list means no such entry, while an entry without cells gives a
    // list holding one empty payload.
    return {resolve(*entry)};
}

QString ClipboardDatas::get_real_title(const QString& title, const QString& id) const
{
    const StoredEntry* entry = find(title, id);
    if (!entry || entry->cells.isEmpty())
        return title;
    const auto* first = dynamic_cast<const MyQstandardItem*>(resolve(entry->cells.first()));
    return first ? first->text() : title;
}
