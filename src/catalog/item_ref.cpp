/*
 * Finds an item again after its model has changed. An ordinary item is held by a persistent index,
 * which Qt invalidates when the row goes. The invisible root has no valid index, so the model
 * pointer is kept with a reset count, compared before that pointer is used.
 */
#include "catalog/item_ref.h"

#include <QStandardItemModel>

namespace {

const QString resets_name = QStringLiteral("item_ref_resets");

// Counts the resets of one model; a child of the model, it goes with it, on
// whichever thread the model is freed (the count then reads -1).
class ResetCount : public QObject {
public:
    explicit ResetCount(QStandardItemModel* model)
        : QObject(model), count(std::make_shared<std::atomic<int>>(0))
    {
        setObjectName(resets_name);
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [seen = count] { ++*seen; });
    }
    ~ResetCount() override { count->store(-1); }

    // Shared, so a reference can still read it once the model is deleted.
    std::shared_ptr<std::atomic<int>> count;
};

ResetCount* reset_count_of(QStandardItemModel* model)
{
    // ResetCount has no Q_OBJECT, so the search is by name and the cast checks the type.
    auto* found = dynamic_cast<ResetCount*>(model->findChild<QObject*>(resets_name, Qt::FindDirectChildrenOnly));
    return found ? found : new ResetCount(model);
}

}  // namespace

ItemRef::ItemRef(const QStandardItem* item)
{
    QStandardItemModel* model = item ? item->model() : nullptr;
    if (!model)
        return;
    if (item != model->invisibleRootItem()) {
        m_index = QPersistentModelIndex(item->index());
        return;
    }
    const ResetCount* resets = reset_count_of(model);
    m_root_model = model;
    m_resets = resets->count;
    // If 2 is seen here, a reset gives 3 and deletion -1; either ends the match in is_root().
    m_resets_seen = resets->count->load();
}

bool ItemRef::is_root() const
{
    return m_resets && m_resets->load() == m_resets_seen;
}

QStandardItem* ItemRef::item() const
{
    if (m_root_model)
        return is_root() ? m_root_model->invisibleRootItem() : nullptr;
    // Default references and those made from an item without a model also end here.
    if (!m_index.isValid())
        return nullptr;
    const auto* model = qobject_cast<const QStandardItemModel*>(m_index.model());
    return model ? model->itemFromIndex(m_index) : nullptr;
}
