#pragma once
// A window that keeps a tree item between events (the catalog item additions
// go to, the items a run will read) keeps it as an ItemRef: rows are taken
// out, undone, freed with the redo list, or replaced whole by a load while
// the window waits, and a raw pointer would then name freed memory.
#include <QPersistentModelIndex>

#include <atomic>
#include <memory>

class QStandardItem;
class QStandardItemModel;

// One item of an item model, or the model's invisible root, found again at
// each use (on the application's thread).
class ItemRef {
public:
    ItemRef() = default;
    // An item that belongs to no model gives a reference that is never valid.
    explicit ItemRef(const QStandardItem* item);

    // The item; null once its row has left the model, or, for the root, once
    // the model was reset (a load replacing it, a model handed over to be
    // freed) or deleted.
    QStandardItem* item() const;
    bool valid() const { return item() != nullptr; }
    // Whether it names a model's invisible root that is still there.
    bool is_root() const;

private:
    QPersistentModelIndex m_index;
    // The root: its model, read only while the model's reset count is still
    // the one seen when the reference was made.
    QStandardItemModel* m_root_model = nullptr;
    std::shared_ptr<const std::atomic<int>> m_resets;
    int m_resets_seen = 0;
};
