/*
 * Turns model_config into a list of attribute models and back, and answers questions about such a
 * list. Reading starts from two built-in models at positions 0 and 1 and lays the stored entries
 * over them; writing puts these two back under fixed keys, whatever their translated titles.
 * Attribute lists from the file pass through one filter that normalises numbers, drops repeats and
 * completes groups. No model list is kept between calls, so callers load again when they need the
 * current state.
 */
#include "attribute_sets/models_config.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using json = nlohmann::ordered_json;

namespace {

struct ModelsTr {
    Q_DECLARE_TR_FUNCTIONS(Models)
};

void log_models(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("attribute_sets"), QStringLiteral("models_config"), method, text});
}

const QString resource_prefix = QStringLiteral(":/Images/");

// The decimal text of a whole number (sign kept, leading zeros dropped), or
// a null text.
QString whole_number(const QString& text)
{
    // The whole trimmed text has to match, so "12a", "1.5" and an empty text all give null.
    static const QRegularExpression re(QStringLiteral("^([+-]?)([0-9]+)$"));
    const QRegularExpressionMatch match = re.match(text.trimmed());
    if (!match.hasMatch())
        return QString();
    QString digits = match.captured(2);
    int first = 0;
    // Stops before the last digit, so "000" leaves "0" and not an empty text.
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    digits = digits.mid(first);
    // Zero loses its sign, which gives it a single spelling: "-007" becomes "-7", while "-0"
    // becomes "0" and "+12" becomes "12".
    if (match.captured(1) == QLatin1String("-") && digits != QLatin1String("0"))
        digits.prepend(QLatin1Char('-'));
    return digits;
}

// Accepts numbers stored as JSON integers or as texts. Fractions, booleans, nulls and containers
// give a null text, which analyse_numbers() later skips.
QString whole_number(const json& value)
{
    // is_number_integer() also holds for unsigned values; these are read apart because the largest
    // do not fit a signed type.
    if (value.is_number_integer())
        return value.is_number_unsigned() ? QString::number(value.get<qulonglong>())
                                          : QString::number(value.get<qlonglong>());
    if (value.is_string())
        return whole_number(QString::fromStdString(value.get<std::string>()));
    return QString();
}

// The three groups, each in its order.
const QVector<QStringList>& groups()
{
    // Built once at the first call and kept for the whole run, which is what lets group_of()
    // return pointers into it.
    static const QVector<QStringList> tables = {attribute_val_default_layer.keys(), attribute_val_default_fill.keys(),
                                                room_attributes_list};
    return tables;
}

// Returns the first group that holds the number, or null for a number that stands alone. The
// caller must not delete the result.
const QStringList* group_of(const QString& number)
{
    for (const QStringList& group : groups()) {
        if (group.contains(number))
            return &group;
    }
    return nullptr;
}

// Keeps the order of the input but lets one member bring in its whole group, at the place where
// that member stood. For a group A, B, C the input X, B, Y, C gives X, A, B, C, Y; the later C is
// already there and is skipped.
QStringList analyse_numbers(const QStringList& numbers)
{
    static const QStringList left_out = {QStringLiteral("0"), attribute_default_base, QStringLiteral("207")};
    QStringList result;
    for (const QString& number : numbers) {
        // The null texts of failed conversions end here. The limit of 5 counts characters, so a
        // minus sign takes one of them.
        if (number.isNull() || number.size() > 5 || left_out.contains(number) || result.contains(number))
            continue;
        if (const QStringList* group = group_of(number)) {
            for (const QString& member : *group) {
                if (!result.contains(member))
                    result.append(member);
            }
            continue;
        }
        result.append(number);
    }
    return result;
}

// A missing key or a value of another kind gives 0, so a damaged entry does not make the
// conversion throw.
int stored_whole(const json& entry, const char* key)
{
    const auto it = entry.find(key);
    return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

QString stored_text(const json& entry, const char* key)
{
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// "material.png" or "component.png" for a type.
QString type_image(const QString& type)
{
    return type.toLower() + QStringLiteral(".png");
}

// Numbers are written as JSON texts; attribute_list_analyse() reads texts and integers alike.
json numbers_json(const QStringList& numbers)
{
    json list = json::array();
    for (const QString& number : numbers)
        list.push_back(number.toStdString());
    return list;
}

// Takes the attribute list from the shipped defaults and not from the user's file. If the defaults
// lack the key, the model still exists, with an empty list.
ModelDatas builtin_default(bool material)
{
    ModelDatas model;
    model.title = material ? models_config::material_title() : models_config::component_title();
    model.type = material ? material_code : component_code;
    model.icon = resource_prefix + type_image(model.type);
    const json defaults = settings_defaults(model_config_file);
    const std::string key = (material ? models_config::material_key : models_config::component_key).toStdString();
    if (defaults.is_object() && defaults.contains(key))
        model.attributes = models_config::attribute_list_analyse(defaults[key]["attributes"]);
    return model;
}

}  // namespace

namespace models_config {

// The title follows the language in use, which is why the file stores this model under
// material_key.
QString material_title()
{
    return ModelsTr::tr("Ouvrage");
}

QString component_title()
{
    return ModelsTr::tr("Composant");
}

QString none_title()
{
    return ModelsTr::tr("Sans attribut");
}

// Anything but an array, including the null value passed for a missing key, gives an empty list.
QStringList attribute_list_analyse(const json& value)
{
    QStringList numbers;
    if (!value.is_array())
        return numbers;
    for (const json& entry : value)
        numbers.append(whole_number(entry));
    return analyse_numbers(numbers);
}

QStringList attribute_list_analyse(const QStringList& values)
{
    QStringList numbers;
    for (const QString& value : values)
        numbers.append(whole_number(value));
    return analyse_numbers(numbers);
}

ModelList read(const json& datas, QStringList* dropped)
{
    // Both built-ins are present before any entry is read, so positions 0 and 1 are valid below
    // even for an empty or unreadable file.
    ModelList models = {builtin_default(true), builtin_default(false)};
    if (!datas.is_object())
        return models;
    // An ordered_json keeps the order of the file, and the user's models therefore appear in the
    // order they were saved.
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const json& entry = it.value();
        // An object without attributes empties the built-in's list, whereas an entry that is not
        // an object leaves the shipped list in place.
        if (key == material_key || key == component_key) {
            // Only the list of a built-in is the user's; the rest stays as shipped.
            if (entry.is_object())
                models[key == material_key ? 0 : 1].attributes = attribute_list_analyse(entry.value("attributes", json()));
            continue;
        }
        // The type is compared in lower case, so "Material" and "material" are both accepted. An
        // entry that is not an object has no type and is skipped.
        const QString type = entry.is_object() ? stored_text(entry, "type").toLower() : QString();
        if (type != QLatin1String("material") && type != QLatin1String("component")) {
            log_models(QStringLiteral("read"), QStringLiteral("model without a valid type skipped : ") + key);
            // Reported to callers that pass a list; the others pass null and the entry is simply
            // absent from the result.
            if (dropped)
                dropped->append(key);
            continue;
        }
        ModelDatas model;
        model.title = key;
        model.type = type == QLatin1String("material") ? material_code : component_code;
        const auto icon = entry.find("icon");
        // A missing icon is handed over as an invalid QVariant, with the image of the type as the
        // fallback.
        model.icon = recherche_image(icon != entry.end() && icon->is_string()
                                         ? QVariant(QString::fromStdString(icon->get<std::string>()))
                                         : QVariant(),
                                     type_image(model.type));
        model.order = stored_whole(entry, "order");
        model.order_col = stored_whole(entry, "order_col");
        model.attributes = attribute_list_analyse(entry.value("attributes", json()));
        // An entry stored under the translated title, such as "Ouvrage", takes the place of the
        // built-in model completely, icon and order included. Appending it would give two models
        // with one title.
        if (key == material_title() && key != material_key)
            models[0] = model;
        else if (key == component_title() && key != component_key)
            models[1] = model;
        else
            models.append(model);
    }
    return models;
}

ModelList load(QStringList* dropped)
{
    return read(settings_read(model_config_file), dropped);
}

// The reverse of read(). Titles serve as keys, so of two models with the same title the later one
// would overwrite the earlier.
json datas(const ModelList& models)
{
    json result = json::object();
    for (const ModelDatas& model : models) {
        json entry = json::object();
        // The built-ins are recognised by their title in the current language, so the models
        // passed in must carry titles made in that same language.
        const bool material = model.title == material_title();
        const bool component = !material && model.title == component_title();
        if (material || component) {
            // Icon and type of a built-in are written from its key and not from the model, so
            // changes to them are not stored.
            entry["icon"] = type_image(material ? material_key : component_key).toStdString();
            entry["order"] = model.order;
            entry["order_col"] = model.order_col;
            entry["type"] = (material ? material_key : component_key).toLower().toStdString();
            entry["attributes"] = numbers_json(model.attributes);
            result[(material ? material_key : component_key).toStdString()] = entry;
            continue;
        }
        entry["icon"] = icone_supprimer_path(model.icon).toStdString();
        entry["order"] = model.order;
        entry["order_col"] = model.order_col;
        entry["type"] = model.type.toStdString();
        entry["attributes"] = numbers_json(model.attributes);
        result[model.title.toStdString()] = entry;
    }
    return result;
}

bool save(const ModelList& models, QString* error)
{
    // Checked first so that a missing settings folder gets its own message; a failed write is
    // reported separately below. The caller may pass null for error, and the log is written either
    // way.
    if (tqe_settings_path().isEmpty()) {
        if (error)
            *error = ModelsTr::tr("Le dossier des réglages de Quillon n'existe pas.");
        log_models(QStringLiteral("save"), QStringLiteral("error : no settings folder, model_config not written"));
        return false;
    }
    if (!settings_save(model_config_file, datas(models))) {
        if (error)
            *error = ModelsTr::tr("Le fichier model_config n'a pas pu être écrit.");
        log_models(QStringLiteral("save"), QStringLiteral("error : model_config not written"));
        return false;
    }
    return true;
}

QString attributes_tooltip(const QStringList& numbers)
{
    const QString head = ModelsTr::tr("Liste des attributs") + QStringLiteral(" :");
    if (numbers.isEmpty())
        return head + QLatin1Char(' ') + ModelsTr::tr("Aucun attribut");
    return head + QLatin1Char('\n') + numbers.join(QLatin1Char('\n'));
}

// With attribute_code the menu lists models of both types and has no entry for "no attribute".
// With any other type that entry comes first and only models of the type follow.
OrderedTable<QStringList> menu_entries(const ModelList& models, const QString& type)
{
    QVector<OrderedTable<QStringList>::Entry> entries;
    if (type != attribute_code)
        entries.append({none_title(), {QStringLiteral(":/Images/none.svg"), ModelsTr::tr("Aucun attribut")}});
    for (const ModelDatas& model : models) {
        if (type != attribute_code && model.type != type)
            continue;
        entries.append({model.title,
                        {recherche_image(model.icon, type_image(model.type)), attributes_tooltip(model.attributes)}});
    }
    return OrderedTable<QStringList>(entries);
}

QStringList attributes_of(const ModelList& models, const QString& title)
{
    // Tested before the search, so a model that happens to carry this title is not found through
    // it.
    if (title == none_title())
        return {};
    for (const ModelDatas& model : models) {
        if (model.title == title)
            return model.attributes;
    }
    return {};
}

// Works against the group completion of analyse_numbers(): each group shrinks to its first member.
// For a group A, B, C the input B, C, X gives A, X, and reading the model back restores the whole
// group.
QStringList element_model_numbers(const QStringList& element_numbers)
{
    QStringList numbers;
    for (const QString& number : element_numbers) {
        if (number == attribute_default_base || numbers.contains(number))
            continue;
        const QStringList* group = group_of(number);
        // The first member itself does not enter here and is appended below like a number without
        // a group.
        if (group && group->first() != number) {
            if (!numbers.contains(group->first()))
                numbers.append(group->first());
            continue;
        }
        numbers.append(number);
    }
    return numbers;
}

// Edits the stored JSON directly instead of going through read() and datas(), so the other entries
// stay exactly as they are, even those that read() would skip. The result is the title used, or a
// null text when writing fails.
QString add_element_model(const QString& name, const QString& type, const QStringList& numbers, QString* error)
{
    json file = settings_read(model_config_file);
    // A file that holds no object is replaced by an empty one, since entries can only be added to
    // an object.
    if (!file.is_object())
        file = json::object();
    QStringList keys;
    for (auto it = file.begin(); it != file.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    // The built-in titles count as taken: an entry under one of them would
    // replace that built-in model at the next reading.
    QStringList taken = keys;
    taken << material_title() << component_title();
    bool exists = keys.contains(name);
    // Keys in the file are compared exactly, the reserved names without regard to case: "ouvrage"
    // gets another title even if the file has no such entry.
    for (const QString& reserved : {material_key, component_key, material_title(), component_title()})
        exists = exists || reserved.compare(name, Qt::CaseInsensitive) == 0;
    const QString title = exists ? find_new_title(name, taken) : name;

    // No order is stored; stored_whole() supplies 0 for both missing values at the next reading.
    json entry = json::object();
    entry["icon"] = type_image(type).toStdString();
    entry["type"] = type.toStdString();
    entry["attributes"] = numbers_json(numbers);
    file[title.toStdString()] = entry;
    if (tqe_settings_path().isEmpty() || !settings_save(model_config_file, file)) {
        if (error)
            *error = ModelsTr::tr("Le fichier model_config n'a pas pu être écrit.");
        log_models(QStringLiteral("add_element_model"), QStringLiteral("error : model_config not written"));
        return QString();
    }
    return title;
}

// Known numbers come first in the order of liste_attributs_ordre, the others after them in their
// own order. With a reference of 1, 2, 3 the input 9, 3, 1, 8 gives 1, 3, 9, 8. Repeats in the
// input appear once.
QStringList stored_order(const QStringList& numbers)
{
    QStringList result;
    for (const QString& number : liste_attributs_ordre) {
        if (numbers.contains(number))
            result.append(number);
    }
    for (const QString& number : numbers) {
        if (!liste_attributs_ordre.contains(number) && !result.contains(number))
            result.append(number);
    }
    return result;
}

QStringList favorites_file_numbers(const QString& text)
{
    // Leaves early, because a blank text would otherwise be passed to the verification as one
    // piece.
    if (text.trimmed().isEmpty())
        return {};
    // One number alone is the file of a one-attribute model.
    const QStringList pieces = text.contains(QLatin1Char(',')) ? text.split(QStringLiteral(", ")) : QStringList{text};
    return model_verification(pieces, false);
}

}  // namespace models_config
