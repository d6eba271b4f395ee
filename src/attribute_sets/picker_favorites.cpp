/*
 * Keeps the favourite groups of attributes in memory and writes them to the attribute
 * configuration on request. A favourite is recorded twice in the host's data: as a label in the
 * group text of its row in attribute_model, and as a number in the favourite list of its kind.
 * modify updates both and flags the kind in m_changed; members reads the labels, while store reads
 * the lists. An import is turned into a plan of additions and removals that goes through modify,
 * so it too reaches the configuration only when store is called.
 */
#include "attribute_sets/picker_favorites.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/log.h"

#include <QHash>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace {

void log_favorites(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("PickerFavorites"), method, text});
}

int kind_index(FavoriteKind kind)
{
    return static_cast<int>(kind);
}

// Compares by value, so "9" comes before "10", which a text comparison would reverse. Text that is
// not a number counts as 0.
bool numeric_less(const QString& a, const QString& b)
{
    return a.toLongLong() < b.toLongLong();
}

}  // namespace

PickerFavorites::PickerFavorites(TectoraDatas* tectora) : m_tectora(tectora) {}

// Returns a pointer to the host's own list, not a copy, so a change made through it is seen by the
// host at once. Null without host data.
QStringList* PickerFavorites::list(FavoriteKind kind) const
{
    if (!m_tectora)
        return nullptr;
    switch (kind) {
    case FavoriteKind::Material:
        return &m_tectora->material_favorite_list;
    case FavoriteKind::Component:
        return &m_tectora->component_favorite_list;
    case FavoriteKind::Formula:
        break;
    }
    return &m_tectora->formula_favorite_list;
}

// Adds the label to the given numbers or removes it from them, in the model and in the list
// together. The first number that does not have exactly one row stops the work and gives false;
// the changes made before it stay.
bool PickerFavorites::modify(const QStringList& numbers, const QString& label, bool remove)
{
    FavoriteKind kind;
    if (!favorite_kind_of_label(label, &kind)) {
        log_favorites(QStringLiteral("modify"), QStringLiteral("error : no favourites group ") + label);
        return false;
    }
    QStandardItemModel* model = m_tectora ? m_tectora->attribute_model : nullptr;
    QStringList* favorites = list(kind);
    if (!model || !favorites)
        return false;
    // The rows of each number, looked up once for the whole list.
    QHash<QString, QVector<int>> rows_of;
    // One pass over the model replaces a search for each number. Collecting all rows of a number
    // also brings duplicates to light, which the loop below refuses.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const QStandardItem* number_item = model->item(row, col_attr_number))
            rows_of[number_item->text()].append(row);
    }
    QSet<QString> listed(favorites->begin(), favorites->end());
    QSet<QString> removed;
    bool done = true;
    for (const QString& number : numbers) {
        const QVector<int> rows = rows_of.value(number);
        QStandardItem* group_item = rows.size() == 1 ? model->item(rows.first(), col_attr_group) : nullptr;
        if (!group_item) {
            log_favorites(QStringLiteral("modify"),
                          QStringLiteral("error : %1 rows for the number %2, stopped").arg(rows.size()).arg(number));
            done = false;
            break;
        }
        const QString text = group_item->text();
        const QString changed = remove ? group_text_without_label(text, label) : group_text_with_label(text, label);
        // Unchanged text means there was nothing to do for this number, so the kind is not flagged
        // and store has no needless write.
        if (changed == text)
            continue;
        group_item->setText(changed);
        m_changed[kind_index(kind)] = true;
        if (remove) {
            removed.insert(number);
            listed.remove(number);
        } else if (!listed.contains(number)) {
            listed.insert(number);
            // The host keeps its lists in ascending order.
            const auto at = std::upper_bound(favorites->begin(), favorites->end(), number, numeric_less);
            favorites->insert(static_cast<int>(at - favorites->begin()), number);
        }
    }
    // Removals are gathered and erased in one pass. This also runs after an early stop, so the
    // list matches the labels already taken from the model.
    if (!removed.isEmpty()) {
        favorites->erase(std::remove_if(favorites->begin(), favorites->end(),
                                        [&removed](const QString& number) { return removed.contains(number); }),
                         favorites->end());
    }
    return done;
}

QStringList PickerFavorites::members(const QString& label) const
{
    QStringList numbers;
    const QStandardItemModel* model = m_tectora ? m_tectora->attribute_model : nullptr;
    if (!model)
        return numbers;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* group_item = model->item(row, col_attr_group);
        const QStandardItem* number_item = model->item(row, col_attr_number);
        // Rows lacking either cell are skipped. The numbers come in the order of the model's rows,
        // not sorted by value.
        if (group_item && number_item && group_text_has_label(group_item->text(), label))
            numbers.append(number_item->text());
    }
    return numbers;
}

QStringList PickerFavorites::defined_numbers() const
{
    QStringList numbers;
    const QStandardItemModel* model = m_tectora ? m_tectora->attribute_model : nullptr;
    if (!model)
        return numbers;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (const QStandardItem* number_item = model->item(row, col_attr_number))
            numbers.append(number_item->text());
    }
    return numbers;
}

QStringList PickerFavorites::read_file(const QString& path)
{
    return convert_list_attribute_number(load_csv(path));
}

PickerFavorites::ImportResult PickerFavorites::import_file(const QString& path, const QString& label)
{
    ImportResult result;
    const QStringList read = read_file(path);
    if (read.isEmpty()) {
        log_favorites(QStringLiteral("import_file"), QStringLiteral("no number in ") + path);
        return result;
    }
    result.found = true;
    // The plan is complete before the first change, so the additions made below cannot influence
    // which numbers are removed.
    const FavoriteImportPlan plan = favorite_import_plan(read, members(label), defined_numbers());
    result.undefined = plan.undefined;
    // The count is set only when modify got through the whole batch.
    if (!plan.to_add.isEmpty() && modify(plan.to_add, label, false))
        result.added = plan.to_add.size();
    if (!plan.to_remove.isEmpty() && modify(plan.to_remove, label, true))
        result.removed = plan.to_remove.size();
    if (plan.undefined > 0)
        log_favorites(QStringLiteral("import_file"),
                      QStringLiteral("%1 numbers of %2 not defined in this version, skipped").arg(plan.undefined).arg(path));
    return result;
}

bool PickerFavorites::export_file(const QStringList& numbers, const QString& path, QString* error)
{
    QString reason;
    // What is written must read back as the same numbers.
    const auto reads_back = [&numbers](const QByteArray& bytes, QString* why) {
        const QString text = QString::fromLatin1(bytes);
        const QStringList pieces = text.contains(QLatin1Char(',')) ? text.split(QStringLiteral(", ")) : QStringList{text};
        const QStringList expected = convert_list_attribute_number(numbers);
        if (expected.size() == numbers.size() && convert_list_attribute_number(pieces) == expected)
            return true;
        *why = QStringLiteral("the list holds entries that are not attribute numbers");
        return false;
    };
    if (!platform::write_file_atomic(path, favorites_file_bytes(numbers), &reason, reads_back)) {
        log_favorites(QStringLiteral("export_file"), path + QStringLiteral(" : ") + reason);
        // The caller may pass null for error; the reason is in the log either way.
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

bool PickerFavorites::changed(FavoriteKind kind) const
{
    return m_changed[kind_index(kind)];
}

bool PickerFavorites::any_changed() const
{
    return m_changed[0] || m_changed[1] || m_changed[2];
}

PickerFavorites::StoreResult PickerFavorites::store()
{
    if (!any_changed())
        return StoreResult::Nothing;
    if (tqe_settings_path().isEmpty()) {
        // Without a settings folder the lists live for this run only.
        log_favorites(QStringLiteral("store"), QStringLiteral("no settings folder, favourites kept in memory"));
        // The flags stay set here, so changed() still reports the changes.
        return StoreResult::NoSettingsFolder;
    }
    // The present configuration is read first and only the flagged keys are replaced, so its other
    // entries survive. Content that is not an object gives way to an empty one.
    nlohmann::ordered_json datas = settings_read(attribute_config_file);
    if (!datas.is_object())
        datas = nlohmann::ordered_json::object();
    for (const FavoriteKind kind : favorite_kinds) {
        if (!changed(kind) || !list(kind))
            continue;
        // Sorts a copy, which leaves the host's own list untouched.
        QStringList sorted = *list(kind);
        std::stable_sort(sorted.begin(), sorted.end(), numeric_less);
        nlohmann::ordered_json numbers = nlohmann::ordered_json::array();
        for (const QString& number : qAsConst(sorted))
            numbers.push_back(number);
        datas[favorite_config_key(kind).toStdString()] = numbers;
    }
    if (!settings_save(attribute_config_file, datas)) {
        log_favorites(QStringLiteral("store"), QStringLiteral("error : attribute_config not written"));
        // The flags are not cleared on failure, so a later call tries the same kinds again.
        return StoreResult::Failed;
    }
    m_changed[0] = m_changed[1] = m_changed[2] = false;
    return StoreResult::Stored;
}
