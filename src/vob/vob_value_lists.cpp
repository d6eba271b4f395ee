/*
 * Keeps the code-to-name maps of the four code columns and derives from each map a display list,
 * and from each list the rows of a combo model. Data runs one way, from map to list to model, so a
 * change to a map shows only once its list is rebuilt and refill has run. A refresh renames the
 * default entries before it looks at the host data, so an early return still leaves them in the
 * current language. Trade and object codes are zero-filled to their column's width before they
 * become keys, which lets plain text order sort them by number.
 */
#include "vob/vob_value_lists.h"

#include "host/tectora_manage.h"
#include "platform/log.h"
#include "vob/vob_datas.h"
#include "vob/vob_rule_file.h"

#include <QStandardItemModel>

#include <algorithm>

namespace {

void log_vob(const QString& text)
{
    platform::log_line({"vob", "VobValueLists", "vob_translate_datas", text});
}

// Text order compares character codes one by one: the default entry, which
// starts with a blank, comes before every code.
QStringList sorted(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace

void VobCodeMap::insert(const QString& code, const QString& name)
{
    // Replacing the name in place keeps an entry's position, so a renamed default entry stays at
    // the head of its map.
    for (auto& entry : m_entries) {
        if (entry.first == code) {
            entry.second = name;
            return;
        }
    }
    m_entries.append({code, name});
}

QString VobCodeMap::value(const QString& code, const QString& fallback) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == code)
            return entry.second;
    }
    return fallback;
}

QStringList VobCodeMap::display_texts() const
{
    QStringList texts;
    for (const auto& entry : m_entries)
        texts << entry.first + vob_code_separator + entry.second;
    return texts;
}

VobValueLists::VobValueLists()
    : defaut_text(vob_default_name()), header_title(vob_header_titles())
{
    // The models start without rows; default_entries_rename reads zero rows as "not filled yet"
    // and leaves such a model alone.
    for (auto& model : m_models)
        model = std::make_unique<QStandardItemModel>();
    trade_dict.insert(vob_trade_default, defaut_text);
    object_dict.insert(vob_object_default, defaut_text);
    method_dict.insert(vob_method_default, defaut_text);
    trade_list = QStringList{defaut_text};
    object_list = QStringList{defaut_text};
    method_list = QStringList{defaut_text};
    // Unit codes are fixed, so this list is complete without the host; its combo model still waits
    // for the first refill.
    unit_dict.insert(vob_unit_default, defaut_text);
    for (int i = 0; i < vob_unit_codes.size(); ++i)
        unit_dict.insert(vob_unit_codes.at(i), vob_unit_names.at(i));
    unit_list = unit_dict.display_texts();
}

VobValueLists::~VobValueLists() = default;

void VobValueLists::default_entries_rename()
{
    defaut_text = vob_default_name();
    trade_dict.insert(vob_trade_default, defaut_text);
    object_dict.insert(vob_object_default, defaut_text);
    unit_dict.insert(vob_unit_default, defaut_text);
    method_dict.insert(vob_method_default, defaut_text);
    // A list not filled yet holds the name alone.
    const auto renamed = [this](QStringList& list, const VobCodeMap& map, bool sort) {
        // A lone text without the separator is the starting state, "Défaut" for example, and takes
        // the new name alone; a list with "<code> = <name>" texts is rebuilt from its map.
        if (list.size() == 1 && !list.first().contains(vob_code_separator))
            list = QStringList{defaut_text};
        else
            list = sort ? sorted(map.display_texts()) : map.display_texts();
    };
    renamed(trade_list, trade_dict, true);
    renamed(object_list, object_dict, true);
    // Methods are not sorted: they keep the order of vob_method_codes, after the default entry.
    renamed(method_list, method_dict, false);
    unit_list = unit_dict.display_texts();
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        if (m_models[column]->rowCount() > 0)
            refill(column);
    }
}

void VobValueLists::vob_translate_datas(const TectoraDatas* tectora, QStandardItemModel* rule_model)
{
    header_title = vob_header_titles();
    if (rule_model)
        rule_model->setHorizontalHeaderLabels(header_title);
    // The default entries are named in the language of the day, as the rest.
    default_entries_rename();

    // Without host data this is an empty iterator; the next test checks tectora first, so the
    // iterator is never compared or read in that case.
    const auto definition = tectora ? tectora->attributes_dict.constFind(QStringLiteral("209"))
                                    : QHash<QString, AttributeDatas>::const_iterator();
    if (!tectora || definition == tectora->attributes_dict.constEnd()) {
        log_vob(QStringLiteral("no definition of the trade attribute 209"));
        return;
    }

    // Trades.
    const QStandardItemModel* options = definition->enumeration.get();
    if (!options) {
        log_vob(QStringLiteral("the trade attribute 209 has no option list"));
    } else {
        trade_dict.clear();
        trade_dict.insert(vob_trade_default, defaut_text);
        for (int row = 0; row < options->rowCount(); ++row) {
            const QString code = options->index(row, 0).data().toString();
            const QString name = options->index(row, 1).data().toString();
            if (name.isEmpty())
                continue;
            bool is_number = false;
            // Parsing and printing the number again gives one key per code: "7" and "007" both
            // become 7, then the same zero-filled text, and the later name replaces the earlier
            // one.
            const qlonglong number = code.trimmed().toLongLong(&is_number, 10);
            if (!is_number) {
                log_vob(QStringLiteral("trade code is no whole number : ") + code);
                continue;
            }
            trade_dict.insert(vob_zfill(QString::number(number), vob_code_width[col_vob_trade]), name);
        }
        trade_list = sorted(trade_dict.display_texts());
        refill(col_vob_trade);
    }

    // Object types.
    const QList<QPair<QString, int>> objects = tectora->get_object_datas();
    if (objects.isEmpty()) {
        log_vob(QStringLiteral("no object types"));
    } else {
        object_dict.clear();
        object_dict.insert(vob_object_default, defaut_text);
        for (const auto& object : objects)
            object_dict.insert(vob_zfill(QString::number(object.second), vob_code_width[col_vob_object]), object.first);
        object_list = sorted(object_dict.display_texts());
        refill(col_vob_object);
    }

    // The unit list was built without touching its model, and the renaming step skips empty
    // models, so the first refresh needs this call to fill the unit combo.
    refill(col_vob_unit);

    method_dict.clear();
    method_dict.insert(vob_method_default, defaut_text);
    for (const QString& code : vob_method_codes)
        method_dict.insert(code, vob_method_name(code));
    method_list = method_dict.display_texts();
    refill(col_vob_method);
}

const VobCodeMap& VobValueLists::map(int column) const
{
    switch (column) {
    case col_vob_trade:
        return trade_dict;
    case col_vob_object:
        return object_dict;
    case col_vob_unit:
        return unit_dict;
    // The last case also answers for a column outside the code columns, so callers must pass a
    // valid one; model() returns null there instead.
    default:
        return method_dict;
    }
}

const QStringList& VobValueLists::display_list(int column) const
{
    switch (column) {
    case col_vob_trade:
        return trade_list;
    case col_vob_object:
        return object_list;
    case col_vob_unit:
        return unit_list;
    default:
        return method_list;
    }
}

QStandardItemModel* VobValueLists::model(int column) const
{
    return column >= col_vob_trade && column <= col_vob_method ? m_models[column].get() : nullptr;
}

QString VobValueLists::cell_text(int column, const QString& code) const
{
    return code + vob_code_separator + map(column).value(code, vob_unknown_name);
}

void VobValueLists::refill(int column)
{
    // The model object is kept and only its rows change, because combos, filters and completers
    // hold its pointer. Clearing resets the views on it, hence the blocked combo signals around a
    // refresh. The model owns the items appended here.
    QStandardItemModel* target = m_models[column].get();
    target->clear();
    for (const QString& text : display_list(column))
        target->appendRow(new QStandardItem(text));
}
