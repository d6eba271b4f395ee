/*
 * Builds the cells of catalog rows and settles what they show: texts are cut to what a catalog can
 * hold, and attributes become a value, an index and a number. An element line bounds its name and
 * description, makes the element and hangs a description row under it. That row goes through
 * attribute_row like other attributes, which looks up the definition by number and branches on its
 * kind. Formula and option results are cached, and resolving an option may add a row to the list
 * it searches. One factory, owned by the host data, serves the loaders that share that data.
 */
#include "catalog/creation.h"

#include "foundation/attribute_numbers.h"
#include "foundation/input_bounds.h"
#include "foundation/item_look.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_format.h"
#include "host/attribute_datas.h"
#include "host/tectora_attributes.h"
#include "host/tectora_drawing.h"
#include "platform/log.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

void log_creation(const QString& function, const QString& text)
{
    platform::log_line({"creation", "Creation", function, text});
}
const QString no_index = QStringLiteral("-1");
const QString question_marks = QStringLiteral("??_");

// Background of an option entry the list did not hold.
const QColor added_entry_color(255, 127, 39);

// A stored value or number as text; false when it is not a text or a number.
bool variant_text(const QVariant& variant, QString& text)
{
    // Signed and unsigned integers are widened apart, so a large unsigned number does not turn
    // negative. A type outside the cases gives false, which makes attribute_line refuse the row.
    switch (static_cast<QMetaType::Type>(variant.userType())) {
    case QMetaType::QString:
        text = variant.toString();
        return true;
    case QMetaType::QByteArray:
        text = QString::fromUtf8(variant.toByteArray());
        return true;
    case QMetaType::Char:
    case QMetaType::QChar:
        text = variant.toString();
        return true;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        text = QString::number(variant.toLongLong());
        return true;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        text = QString::number(variant.toULongLong());
        return true;
    case QMetaType::Bool:
        text = variant.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = variant.toDouble();
        if (!std::isfinite(number))
            return false;
        // The shortest text that reads back as the same number, always with a point.
        text = QLocale::c().toString(number, 'g', QLocale::FloatingPointShortest);
        return true;
    }
    default:
        return false;
    }
}

bool reads_as_whole_number(const QString& text)
{
    // Plain digits, the common case, without the pattern.
    if (!text.isEmpty()
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return true;
    // Blanks and a sign are accepted, so " +12 " passes while "1.5" and an empty text do not.
    // Length is not limited: a caller that converts the digits must still check for overflow.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return whole.match(text).hasMatch();
}

// The first row whose cell in the column holds exactly the text; -1 when none.
int exact_row(const QStandardItemModel* list, const QString& text, int column)
{
    if (!list)
        return -1;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QStandardItem* item = list->item(row, column);
        if (item && item->text() == text)
            return row;
    }
    return -1;
}

QString cell_text(const QStandardItemModel* list, int row, int column)
{
    const QStandardItem* item = list->item(row, column);
    return item ? item->text() : QString();
}

AttributeRowCells attribute_cells(const QString& value, const QString& index, const QString& number)
{
    // The cells have no owner yet; whoever receives them must append them to an item or a model,
    // which then deletes them.
    return {new Attribute(value), new Info(index), new Info(number)};
}

// A UTF-16 unit is at most three bytes of UTF-8, a quote six ("&quot;").
constexpr int measure_per_unit_max = 6;

// Whether the text surely fits max_bytes without measuring it.
bool surely_fits(qint64 units, qint64 max_bytes)
{
    // False does not mean too long, only that the text has to be measured: 100 units surely fit
    // 600 bytes, while 101 are counted, though as plain letters they take just 101 bytes.
    return units * measure_per_unit_max <= max_bytes;
}

// A name quoted in a line: its beginning.
QString quoted(const QString& name)
{
    constexpr int shown = 40;
    return QLatin1Char('"') + (name.size() > shown ? name.left(shown) + QChar(0x2026) : name) + QLatin1Char('"');
}

// Bytes of one character (a pair of surrogates counts as one) in the measure.
int unit_bytes(const QChar* at, const QChar* end, int* units)
{
    // Sizes are those of the escaped UTF-8 text: an ampersand counts 5 as in &amp;, a less-than
    // sign 4 as in &lt;, a plain letter 1. So a€" comes to 1 + 3 + 6 = 10 bytes.
    const ushort c = at->unicode();
    *units = 1;
    if (c < 0x80) {
        switch (c) {
        case '"': return 6;
        case '&': case '\n': case '\r': return 5;
        case '<': case '>': case '\t': return 4;
        default: return 1;
        }
    }
    if (c < 0x800)
        return 2;
    // A pair is read only when its second half lies before the end; a lone surrogate falls through
    // and counts 3 bytes and one unit.
    if (QChar::isHighSurrogate(c) && at + 1 < end && QChar::isLowSurrogate(at[1].unicode())) {
        *units = 2;
        return 4;
    }
    return 3;
}

}  // namespace

qint64 catalog_value_bytes(const QString& value)
{
    qint64 bytes = 0;
    const QChar* at = value.constData();
    const QChar* const end = at + value.size();
    while (at < end) {
        int units = 1;
        bytes += unit_bytes(at, end, &units);
        at += units;
    }
    return bytes;
}

QString catalog_value_cut(const QString& value, qint64 max_bytes)
{
    if (surely_fits(value.size(), max_bytes))
        return value;
    qint64 bytes = 0;
    const QChar* const begin = value.constData();
    const QChar* at = begin;
    const QChar* const end = begin + value.size();
    while (at < end) {
        int units = 1;
        const int size = unit_bytes(at, end, &units);
        // The cut falls before the first character that would pass the bound, so neither a
        // surrogate pair nor an escaped character is split. With 7 bytes allowed, ab"c stops after
        // 2, since the quote would bring it to 8, and gives ab.
        if (bytes + size > max_bytes)
            return value.left(int(at - begin));
        bytes += size;
        at += units;
    }
    return value;
}

uint qHash(const CreationValueKey& key, uint seed)
{
    // The value gets a different seed so that equal number and value texts, such as "5" and "5",
    // do not cancel out in the exclusive or. The list takes part because the same value can stand
    // at another index in another list.
    return qHash(key.number, seed) ^ qHash(key.value, seed * 31 + 7) ^ qHash(key.list, seed);
}

uint qHash(const CreationFormulaKey& key, uint seed)
{
    return qHash(key.text, seed) ^ uint(key.convert_name);
}

QString creation_unescape_entities(QString text)
{
    // The order shows in the result: with the ampersand first, "&amp;lt;" becomes "&lt;" and then
    // "<".
    static const QPair<QString, QString> entities[] = {
        {QStringLiteral("&amp;"), QStringLiteral("&")},   {QStringLiteral("&gt;"), QStringLiteral(">")},
        {QStringLiteral("&lt;"), QStringLiteral("<")},    {QStringLiteral("&quot;"), QStringLiteral("\"")},
        {QStringLiteral("&apos;"), QStringLiteral("'")},  {QStringLiteral("&copy;"), QStringLiteral("©")},
        {QStringLiteral("&reg;"), QStringLiteral("®")},   {QStringLiteral("&euro;"), QStringLiteral("€")},
    };
    if (!text.contains(QLatin1Char('&')))
        return text;
    for (const auto& entity : entities)
        text.replace(entity.first, entity.second);
    return text;
}

// Finds an index for a new entry: one above the largest whole-number index, so 0, 1 and 7 give 8.
// When no row has a number for its index, the row count serves: three entries indexed by letters
// give 3.
QString creation_new_option_index(const QStandardItemModel* list)
{
    if (!list)
        return QStringLiteral("0");
    bool any = false;
    qlonglong largest = std::numeric_limits<qlonglong>::min();
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString index = cell_text(list, row, col_enum_index);
        if (!reads_as_whole_number(index))
            continue;
        bool ok = false;
        const qlonglong number = index.trimmed().toLongLong(&ok);
        if (ok && number > largest) {
            largest = number;
            any = true;
        }
    }
    // An index already taken would make two entries answer for one value.
    if (!any)
        return QString::number(list->rowCount());
    if (largest < std::numeric_limits<qlonglong>::max())
        return QString::number(largest + 1);
    // Nothing above the largest: the smallest free index from 0 up.
    QSet<qlonglong> taken;
    for (int row = 0; row < list->rowCount(); ++row) {
        bool ok = false;
        const qlonglong number = cell_text(list, row, col_enum_index).trimmed().toLongLong(&ok);
        if (ok)
            taken.insert(number);
    }
    qlonglong free = 0;
    while (taken.contains(free))
        ++free;
    return QString::number(free);
}

Creation::Creation(TectoraDatas* tectora_datas)
    : tectora(tectora_datas),
      index_non_valide(QCoreApplication::translate("Creation", "Index non valide !")),
      valeur_ajoutee(QCoreApplication::translate("Creation", "Valeur ajoutée -> introuvable ds liste déroulante !"))
{
}

void Creation::clear_caches()
{
    // Option results are kept under the address of their list and do not follow later changes to
    // its rows, so they have to be dropped when lists or definitions are replaced. Formula results
    // likewise keep the verdict of their first check.
    attributes_datas.clear();
    formula_datas.clear();
}

QString Creation::bounded(const QString& text, qint64 max_bytes, const QString& step, const QString& what,
                          const QString& whose)
{
    if (surely_fits(text.size(), max_bytes))
        return text;
    const qint64 bytes = catalog_value_bytes(text);
    if (bytes <= max_bytes)
        return text;
    // Past the writer's bound the catalog could no longer be saved.
    const QString line = step + QStringLiteral(" -- the ") + what
                         + (whose.isEmpty() ? QString() : QStringLiteral(" of ") + quoted(whose))
                         + QStringLiteral(" (%1 bytes) is cut to the %2 bytes a catalog holds").arg(bytes).arg(max_bytes);
    log_creation(step, line);
    if (cut_report)
        cut_report(line);
    return catalog_value_cut(text, max_bytes);
}

void Creation::bound_element(QString& name, QString& description, const QString& step, const QString& kind)
{
    qint64 name_max = catalog_value_max_bytes;
    qint64 description_max = catalog_value_max_bytes;
    // A folder's name and description are written together, joined by " -- ", in one XML attribute.
    if (kind == folder_code && !description.isEmpty()
        && !surely_fits(qint64(name.size()) + description.size(), catalog_value_max_bytes - 4)) {
        const qint64 room = catalog_value_max_bytes - 4;
        const qint64 name_bytes = catalog_value_bytes(name);
        const qint64 description_bytes = catalog_value_bytes(description);
        if (name_bytes + description_bytes > room) {
            // A text that takes no more than half the room keeps its full length and the other
            // gets the rest; if both are longer, they share the room. With a room of 100 bytes,
            // texts of 30 and 90 are held to 30 and 70, 90 and 20 to 80 and 20, and 60 and 80 to
            // 50 each.
            if (name_bytes <= room / 2) {
                description_max = room - name_bytes;
            } else if (description_bytes <= room / 2) {
                name_max = room - description_bytes;
            } else {
                name_max = room / 2;
                description_max = room - name_max;
            }
        }
    }
    // Most texts are far shorter: nothing is measured, nor any line made.
    if (!surely_fits(name.size(), name_max) || !surely_fits(description.size(), description_max)) {
        const QString element = kind == folder_code     ? QStringLiteral("folder")
                                : kind == material_code ? QStringLiteral("material")
                                                        : QStringLiteral("component");
        name = bounded(name, name_max, step, QStringLiteral("name %1 of a %2").arg(quoted(name), element), QString());
        description = bounded(description, description_max, step,
                              QStringLiteral("description of the %1 %2").arg(element, quoted(name)), QString());
    }
    // attribute_row quotes this name when it cuts a value, so an element's attributes are expected
    // before the next element is made; otherwise the message names the wrong element. Links do not
    // set it.
    m_element = name;
}

// The description must have been bounded before, so that attribute_row finds it short enough and
// reports no second cut.
void Creation::append_description_row(MyQstandardItem* element, const QString& description)
{
    // Straight from the row's cells: no variants for each element of a large catalog.
    const AttributeRowCells cells = attribute_row(description, attribute_number::description);
    element->appendRow({cells.value, cells.index, cells.number});
}

// The description goes in twice: in the row's second cell and in the description row below the
// folder. The three returned cells belong to the caller until it appends them.
QList<QStandardItem*> Creation::folder_line(const QString& name_in, const QString& description_in,
                                            const QString& icon_path, bool tooltips)
{
    QString name = name_in;
    QString description = description_in;
    bound_element(name, description, QStringLiteral("folder_line"), folder_code);
    auto* folder = new Folder(name, tooltips, icon_path);
    append_description_row(folder, description);
    return {folder, new Info(description, folder_code), new Info(attribute_default_base, folder_code)};
}

QList<QStandardItem*> Creation::material_line(const QString& name_in, const QString& description_in,
                                              int used_by_links_count, bool tooltips)
{
    QString name = name_in;
    QString description = description_in;
    bound_element(name, description, QStringLiteral("material_line"), material_code);
    auto* material = new Material(name, used_by_links_count, tooltips);
    append_description_row(material, description);
    return {material, new Info(description, material_code), new Info(attribute_default_base, material_code)};
}

QList<QStandardItem*> Creation::component_line(const QString& name_in, const QString& description_in,
                                               bool tooltips)
{
    QString name = name_in;
    QString description = description_in;
    bound_element(name, description, QStringLiteral("component_line"), component_code);
    auto* component = new Component(name, tooltips);
    append_description_row(component, description);
    return {component, new Info(description, component_code), new Info(attribute_default_base, component_code)};
}

// A link gets no description row beneath it, and a cut of its name goes to the log but not to
// cut_report.
QList<QStandardItem*> Creation::link_line(const QString& name_in, const QString& description, bool tooltips)
{
    // Cut as the name of the material it names is.
    const QString name = catalog_value_cut(name_in, catalog_value_max_bytes);
    if (name.size() != name_in.size())
        log_creation(QStringLiteral("link_line"), QStringLiteral("the name %1 of a link (%2 bytes) is cut to the %3 bytes a catalog holds")
                                                       .arg(quoted(name_in))
                                                       .arg(catalog_value_bytes(name_in))
                                                       .arg(catalog_value_max_bytes));
    return {new Link(name, tooltips), new Info(description, link_code), new Info(attribute_default_base, link_code)};
}

QList<QStandardItem*> Creation::attribute_line(const QVariant& value_in, const QVariant& number_in,
                                               QStandardItemModel* model_enumeration, bool use_default)
{
    QString value;
    QString number;
    // An empty list tells the caller that no row was made.
    if (!variant_text(value_in, value) || !variant_text(number_in, number)) {
        log_creation("attribute_line", QStringLiteral("value or number is not a text: %1, %2")
                                           .arg(QString::fromLatin1(value_in.typeName()),
                                                QString::fromLatin1(number_in.typeName())));
        return {};
    }
    const AttributeRowCells cells = attribute_row(value, number, model_enumeration, use_default);
    return {cells.value, cells.index, cells.number};
}

// Bounds the value first, then looks up the definition and lets the first matching case build the
// cells. With no host data, or no definition for the number, the text goes in without further
// checks under index "-1", so an unknown attribute still gets its row.
AttributeRowCells Creation::attribute_row(QString value, const QString& number, QStandardItemModel* model_enumeration,
                                          bool use_default)
{
    // Calls the hook at one row in 512, when the low nine bits of the counter are zero. Rows are
    // counted only while a hook is set.
    if (progress_hook && (++m_rows_built & 0x1ff) == 0)
        progress_hook();
    if (!surely_fits(value.size(), catalog_value_max_bytes))
        value = bounded(value, catalog_value_max_bytes, QStringLiteral("attribute_line"),
                        QStringLiteral("value of attribute ") + number, m_element);
    value = blank_line_breaks(std::move(value));

    if (!tectora)
        return attribute_cells(value, no_index, number);
    const auto found = tectora->attributes_dict.constFind(number);
    if (found == tectora->attributes_dict.constEnd())
        return attribute_cells(value, no_index, number);
    // A reference into the dictionary, as is kind below: the dictionary must not change until the
    // cells are made.
    const AttributeDatas& definition = found.value();

    // No filling chosen: an empty cell, which the writer leaves out.
    if (number == attribute_number::filling_choice
        && (value.isEmpty() || value == QLatin1String("0") || value == QLatin1String("-1")))
        return attribute_cells(QString(), QStringLiteral("0"), number);

    // The default goes through the same steps as a stored value, so a list
    // default gets its index and a decimal default the host's separator.
    if (use_default && value.isEmpty())
        value = blank_line_breaks(definition.value);

    const QString& kind = definition.option;
    if (attribute_kind_is_formula(kind)) {
        // A user formula takes its text from the definition, whatever value was passed, and is not
        // analysed; the others get text and verdict from analyse_formula. In both cases
        // formula_check travels on the value cell under user_formule_ok.
        FormulasAnalyzed formula;
        if (definition.user)
            formula.value = definition.value;
        else
            formula = analyse_formula(value);
        const AttributeRowCells cells = attribute_cells(formula.value, no_index, number);
        cells.value->setData(formula.formula_check, user_formule_ok);
        return cells;
    }

    // At most two leading backslashes are taken off: \wood.jpg and \\wood.jpg both leave wood.jpg.
    if (number == attribute_number::texture) {
        if (value.startsWith(QLatin1String("\\\\")))
            value.remove(0, 2);
        else if (value.startsWith(QLatin1Char('\\')))
            value.remove(0, 1);
        return attribute_cells(value, no_index, number);
    }

    if (kind == code_attr_dbl)
        return attribute_cells(format_float_value(value, tectora->version_tectora_current), no_index, number);

    if (kind == type_unknown) {
        const AttributeRowCells cells = attribute_cells(value, no_index, number);
        cells.value->setData(type_unknown, user_unknown);
        return cells;
    }

    if (!attribute_kind_is_list(kind))
        return attribute_cells(value, no_index, number);

    // A list given by the caller goes before the definition's own; since the key holds the list
    // used, results from the two do not mix.
    QStandardItemModel* list = model_enumeration ? model_enumeration : definition.enumeration.get();
    const CreationValueKey key{number, value, list};
    const auto cached = attributes_datas.constFind(key);
    if (cached != attributes_datas.constEnd())
        return attribute_cells(cached->first, cached->second, number);

    const QPair<QString, QString> resolved = resolve_option(definition, number, value, list);
    attributes_datas.insert(key, resolved);
    return attribute_cells(resolved.first, resolved.second, number);
}

FormulasAnalyzed Creation::analyse_formula(const QString& value)
{
    // The flag is part of the key because the shown text, and so the verdict, depends on it. Host
    // data is required here; attribute_row has checked for it before calling.
    const CreationFormulaKey key{value, tectora->formula_convert_name};
    const auto cached = formula_datas.constFind(key);
    if (cached != formula_datas.constEnd())
        return cached.value();

    QString shown = key.convert_name ? tectora->formula_replace_all_name(value) : value;
    shown = creation_unescape_entities(shown);
    // The check runs on the text as shown, after names and entities were replaced, not on the
    // stored one.
    FormulasAnalyzed formula{shown, tectora->verification_formule(shown)};
    formula_datas.insert(key, formula);
    return formula;
}

// Returns the shown text and the index of an option. With an entry of index 5 and text Oak, an
// index attribute storing "05" and a text attribute storing "Oak" both end as Oak and 5; a text
// attribute storing "5" gets there too, through the second search in the index column.
QPair<QString, QString> Creation::resolve_option(const AttributeDatas& definition, const QString& number,
                                                 QString value, QStandardItemModel* list)
{
    const bool index_kind = definition.option == code_attr_combo_int;
    const int search_column = index_kind ? col_enum_index : col_enum_valeur;
    const int other_column = index_kind ? col_enum_valeur : col_enum_index;
    const bool empty_list = !list || list->rowCount() == 0;

    // An index is looked up in its plain decimal form ("05" is 5); one that
    // names no entry keeps the text it was stored with ("007"), so that it is
    // written back as it was read.
    QString stored_index;
    // stored_index stays null when the value is not a whole number; the last answer for indexes
    // tests this to choose between the stored text and the value.
    if (index_kind) {
        if (reads_as_whole_number(value)) {
            stored_index = value;
            value = tectora_option_key(value);
        }
    } else if (empty_list) {
        // A text list with no rows is not started by a stored value: the text is kept and nothing
        // is added.
        return {value, no_index};
    }
    if (value.startsWith(question_marks))
        value.remove(question_marks);

    if (!empty_list) {
        // Indexes are compared in their plain decimal form ("05" is 5).
        int row = index_kind ? tectora_option_row(list, value, search_column) : exact_row(list, value, search_column);
        // Tried second, so a match in the attribute's own column wins when the text stands in
        // both.
        if (row < 0)
            row = exact_row(list, value, other_column);
        if (row >= 0)
            return {cell_text(list, row, col_enum_valeur), cell_text(list, row, col_enum_index)};
    }

    // Layer lists may carry a third column, and a stored text found there stands for that row's
    // entry. Only when this fails too is the layer entered as unknown.
    if (number == attribute_number::layer && list && list->columnCount() > 2) {
        const int row = exact_row(list, value, 2);
        if (row >= 0)
            return {cell_text(list, row, col_enum_valeur), cell_text(list, row, col_enum_index)};
        add_unknown_layer(value, list);
    }

    if (index_kind)
        return {index_non_valide, stored_index.isNull() ? value : stored_index};

    // An empty value is no option: nothing to add to the list.
    if (value.isEmpty())
        return {value, no_index};
    if (!list)
        return {value, no_index};

    const QString index = creation_new_option_index(list);
    auto* shown = new QStandardItem(value);
    if (number != attribute_number::unit) {
        shown->setBackground(QBrush(added_entry_color));
        shown->setToolTip(valeur_ajoutee);
    }
    // The list itself grows and owns the new items, so later values and views of this list see the
    // entry.
    list->appendRow({new QStandardItem(index), shown});
    return {value, index};
}

void Creation::add_unknown_layer(const QString& value, QStandardItemModel* list)
{
    // The caller has made sure that the list exists and has more than two columns. The list keeps
    // the row even when there is no layer view to mirror it.
    list->appendRow({new QStandardItem(value), new QStandardItem(index_non_valide),
                     new QStandardItem(QStringLiteral("???"))});
    if (!tectora->model_layers_view)
        return;
    // The number cell holds the stored index, so the layer picker finds the
    // row again and choosing it keeps the index.
    QList<QStandardItem*> row{new QStandardItem(get_icon(layer_icon), value), new QStandardItem(value),
                              new QStandardItem(QStringLiteral("???"))};
    for (QStandardItem* cell : row) {
        cell->setFont(qstandarditem_font(true));
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    tectora->model_layers_view->appendRow(row);
}

Creation& install_creation(TectoraDatas& tectora)
{
    // An installed factory is reused, so its caches and hooks are common to the callers that share
    // this host data.
    if (Creation* installed = creation_of(tectora))
        return *installed;
    auto creation = std::make_unique<Creation>(&tectora);
    // The reference is taken before the move, which empties the local pointer; it stays valid as
    // long as tectora.creation is not replaced.
    Creation& made = *creation;
    tectora.creation = std::move(creation);
    return made;
}

Creation* creation_of(const TectoraDatas& tectora)
{
    // Null when nothing is installed or the object there is of another type; install_creation then
    // puts a new factory in its place.
    return dynamic_cast<Creation*>(tectora.creation.get());
}
