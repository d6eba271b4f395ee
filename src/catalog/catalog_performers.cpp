// The performers that apply an undo record in either direction. A performer
// finds its items again by guid, checks that the tree still matches the
// record, changes the tree, keeps in the record what it replaced and ends by
// moving the record to the other store (undo_action_end / redo_action_end).
#include "catalog/catalog_manage.h"
#include "platform/log.h"

bool CatalogDatas::history_perform(const ActionDict::Record& record, bool undo)
{
    // The performer is chosen by the record's kind, not by its type code.
    // None is available yet: every record stays in its store.
    platform::log_line({QStringLiteral("catalog_performers"), QStringLiteral("CatalogDatas"),
                        QStringLiteral("history_perform"),
                        QStringLiteral("error : no performer for %1 (%2)")
                            .arg(record ? record->action_type : QStringLiteral("null"),
                                 undo ? QStringLiteral("undo") : QStringLiteral("redo"))});
    return false;
}
