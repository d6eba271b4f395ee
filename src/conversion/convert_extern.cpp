#include "conversion/convert_extern.h"

#include "catalog/creation.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/tools_xml.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"

#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>

namespace {

using Values = QVector<QPair<QString, QString>>;

// One attribute group: its members with their values, defaults first.
struct Group {
    explicit Group(const TextTable& defaults)
    {
        for (const auto& entry : defaults)
            values.append({entry.first, entry.second});
    }
    bool contains(const QString& number) const
    {
        return std::any_of(values.cbegin(), values.cend(), [&](const auto& entry) { return entry.first == number; });
    }
    void set(const QString& number, const QString& value)
    {
        for (auto& entry : values) {
            if (entry.first == number)
                entry.second = value;
        }
        present = true;
    }
    QString value(const QString& number) const
    {
        for (const auto& entry : values) {
            if (entry.first == number)
                return entry.second;
        }
        return QString();
    }

    Values values;
    bool present = false;
};

// Whitespace between elements is no child of its own; comments, processing
// instructions and entity references are children that are not elements.
bool is_text(const xmlNode* node)
{
    return node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE;
}

bool has_attribute(const xmlNode* node, const char* name)
{
    return xmlHasProp(node, reinterpret_cast<const xmlChar*>(name)) != nullptr;
}

QString line_of(const xmlNode* node)
{
    return QStringLiteral(" (line %1)").arg(xmlGetLineNo(node));
}

// "FOLDER", "folder" and "Folder" all name a folder.
QString normalised_tag(const xmlNode* node)
{
    const QString name = xml_name(node);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void sort_by_number(Values& values)
{
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.first.toLongLong() < b.first.toLongLong(); });
}

const QString number_111 = QStringLiteral("111");
const QString number_118 = QStringLiteral("118");
const QString number_202 = QStringLiteral("202");
const QString number_252 = QStringLiteral("252");
const QString number_267 = QStringLiteral("267");
const QString number_336 = QStringLiteral("336");
const QString number_600 = QStringLiteral("600");

}  // namespace

ConvertExtern::ConvertExtern(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                             bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

QString ConvertExtern::formula_rename(const QString& formula) const
{
    if (host_old_formulas(tectora->version_tectora_current) || formula.isEmpty())
        return formula;
    static const QRegularExpression any_case = [] {
        QRegularExpression pattern = make_formula_piece_pattern();
        pattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        return pattern;
    }();
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = any_case.globalMatch(formula);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += formula.midRef(last, match.capturedStart() - last);
        QString replacement = match.captured();
        for (const auto& entry : formula_piece_dict) {
            if (entry.first.compare(match.captured(), Qt::CaseInsensitive) == 0) {
                replacement = entry.second;
                break;
            }
        }
        result += replacement;
        last = match.capturedEnd();
    }
    result += formula.midRef(last);
    return result;
}

void ConvertExtern::run()
{
    start_loading();
    run_ok = false;
    const XmlDocument document = xml_load_root(file_path);
    const xmlNode* root = document.root();
    if (!root) {
        errors_list.append(QStringLiteral("run -- the document could not be read: ") + document.error_text());
        end_loading();
        return;
    }
    try {
        if (xml_child(root, "Dossier"))
            catalog_load_old(cat_model->invisibleRootItem(), root);
        else
            catalog_load(cat_model->invisibleRootItem(), root);
        run_ok = true;
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}

bool ConvertExtern::verif_possibility(QStandardItem* parent, const QString& kind)
{
    const auto found = datas.constFind(parent);
    if (found == datas.constEnd()) {
        datas.insert(parent, kind);
        return true;
    }
    return found.value() == kind;
}

void ConvertExtern::catalog_load(QStandardItem* parent, const xmlNode* element)
{
    for (const xmlNode* child = element->children; child && keep_going(); child = child->next) {
        if (is_text(child))
            continue;
        if (child->type != XML_ELEMENT_NODE) {
            errors_list.append(QStringLiteral("catalog_load -- a child is not an element") + line_of(child));
            continue;
        }
        const QString kind = normalised_tag(child);
        if (kind != folder_code && kind != material_code && kind != component_code)
            continue;
        if (!verif_possibility(parent, kind)) {
            errors_list.append(QStringLiteral("catalog_load -- a %1 cannot stand beside a %2 under the same parent")
                                   .arg(kind, datas.value(parent))
                               + line_of(child));
            continue;
        }
        if (kind != folder_code) {
            children_load(child, parent, kind);
            continue;
        }
        if (!has_attribute(child, "name")) {
            errors_list.append(QStringLiteral("catalog_load -- a Folder has no name") + line_of(child));
            continue;
        }
        QString description = xml_attribute(child, "description");
        description.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        QList<QStandardItem*> cells = creation->folder_line(xml_attribute(child, "name"), description, QString(), false);
        catalog_load(cells.first(), child);
        parent->appendRow(cells);
    }
}

void ConvertExtern::children_load(const xmlNode* element, QStandardItem* parent, const QString& kind)
{
    Group layer(attribute_val_default_layer);
    Group fill(attribute_val_default_fill);
    Group room(attribute_val_default_room(tectora->version_tectora_current));
    Values plain;
    Values others;
    QSet<QString> met;

    const QString name = xml_attribute(element, "name");
    const QString description = xml_attribute(element, "description");
    const QString unit = xml_attribute(element, "unit");
    if (!unit.isEmpty())
        plain.append({number_202, tectora->convert_unit(unit)});

    for (const xmlNode* attribute : xml_children(element, "Attribute")) {
        if (!has_attribute(attribute, "id")) {
            errors_list.append(QStringLiteral("children_load -- an Attribute has no id, \"%1\" is left out").arg(name)
                               + line_of(attribute));
            return;
        }
        const QString number = xml_attribute(attribute, "id");
        if (met.contains(number)) {
            errors_list.append(QStringLiteral("children_load -- number_str in attributes_list"));
            continue;
        }
        met.insert(number);
        const QString value = xml_attribute(attribute, "value");

        if (number == attribute_default_base || number == QLatin1String("207") || number == number_202)
            continue;
        if (attribut_val_defaut_defaut.contains(number)) {
            plain.append({number, value});
        } else if (layer.contains(number)) {
            layer.set(number, value);
        } else if (fill.contains(number)) {
            fill.set(number, value);
        } else if (room.contains(number)) {
            QString translated = value;
            if (number == QLatin1String("232"))
                translated = tectora->traduire_valeur_232(value);
            else if (number == QLatin1String("233"))
                translated = tectora->traduire_valeur_233(value);
            else if (number == QLatin1String("235"))
                translated = tectora->traduire_valeur_235(value);
            room.set(number, translated);
        } else if (formula_list_attributes.contains(number)) {
            QString formula = formula_rename(value);
            if (number == number_267 && formula.isEmpty())
                formula = TectoraDatas::recherche_formule_defaut(unit);
            others.append({number, formula});
        } else {
            const auto definition = tectora->attributes_dict.constFind(number);
            if (definition == tectora->attributes_dict.constEnd()) {
                errors_list.append(QStringLiteral("children_load -- the attribute %1 has no definition").arg(number)
                                   + line_of(attribute));
                continue;
            }
            if (definition->user && attribute_kind_is_formula(definition->option))
                others.append({number, formula_rename(definition->value)});
            else
                others.append({number, value});
        }
    }
    sort_by_number(plain);
    sort_by_number(others);
    if (name.isEmpty())
        return;

    QList<QStandardItem*> cells = kind == material_code ? creation->material_line(name, description, 0, false)
                                                        : creation->component_line(name, description, false);
    QStandardItem* item = cells.first();
    const auto append = [&](const QString& number, const QString& value, QStandardItemModel* list = nullptr) {
        QList<QStandardItem*> row = creation->attribute_line(value, number, list);
        if (row.size() == 3)
            item->appendRow(row);
        else
            qDeleteAll(row);
    };

    for (const auto& entry : qAsConst(plain))
        append(entry.first, entry.second);
    if (fill.present) {
        const QString type = fill.value(number_118);
        QStandardItemModel* list = tectora->model_none;
        bool no_filling = false;
        if (type == QLatin1String("1"))
            list = tectora->model_haching;
        else if (type == QLatin1String("2"))
            list = tectora->model_pattern;
        else if (type == QLatin1String("3"))
            list = tectora->model_color;
        else if (type == QLatin1String("5"))
            list = tectora->model_style;
        else if (type != QLatin1String("6"))
            no_filling = true;
        if (no_filling) {
            fill.set(number_111, QStringLiteral("-1"));
            fill.set(number_252, QStringLiteral("-1"));
            fill.set(number_336, QString());
        }
        for (const auto& entry : qAsConst(fill.values))
            append(entry.first, entry.second, entry.first == number_111 ? list : nullptr);
        // The file's own 600 row, when it gives one, keeps the number single.
        const bool own_600 = std::any_of(others.cbegin(), others.cend(),
                                         [](const auto& entry) { return entry.first == number_600; });
        if (no_filling && !own_600)
            append(number_600, QStringLiteral("0"));
    }
    if (layer.present) {
        for (const auto& entry : qAsConst(layer.values))
            append(entry.first, entry.second);
    }
    if (room.present) {
        for (const auto& entry : qAsConst(room.values))
            append(entry.first, entry.second);
    }
    for (const auto& entry : qAsConst(others))
        append(entry.first, entry.second);

    if (kind == material_code)
        catalog_load(item, element);
    parent->appendRow(cells);
}

void ConvertExtern::catalog_load_old(QStandardItem* parent, const xmlNode* element)
{
    static const char unit_tag[] = "Unit\xc3\xa9";  // "Unité"
    const bool gather = xml_child(element, "Dossier") && xml_child(element, "Composant");
    QStandardItem* wrapper = nullptr;
    for (const xmlNode* child = element->children; child && keep_going(); child = child->next) {
        if (is_text(child))
            continue;
        if (child->type != XML_ELEMENT_NODE) {
            errors_list.append(QStringLiteral("catalog_load_old -- a child is not an element") + line_of(child));
            continue;
        }
        const QString tag = xml_name(child);
        if (tag != QLatin1String("Dossier") && tag != QLatin1String("Composant")) {
            errors_list.append(QStringLiteral("catalog_load_old -- wrong tag"));
            continue;
        }
        if (tag == QLatin1String("Dossier")) {
            if (!has_attribute(child, "name")) {
                errors_list.append(QStringLiteral("catalog_load_old -- a folder has no name") + line_of(child));
                continue;
            }
            // "Name - Description": the first " - " separates them.
            const QString text = xml_attribute(child, "name");
            const int separator = text.indexOf(QLatin1String(" - "));
            const QString folder_name = separator < 0 ? text : text.left(separator);
            const QString folder_description = separator < 0 ? QString() : text.mid(separator + 3);
            QList<QStandardItem*> cells = creation->folder_line(folder_name, folder_description, QString(), false);
            QStandardItem* folder = cells.first();
            parent->appendRow(cells);
            catalog_load_old(folder, child);
            continue;
        }

        if (!has_attribute(child, "name")) {
            errors_list.append(QStringLiteral("catalog_load_old -- a component has no name") + line_of(child));
            continue;
        }
        const QString name = xml_attribute(child, "name");
        QString description = xml_text(xml_child(child, "description"));
        description.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        QList<QStandardItem*> cells = creation->component_line(name, description, false);
        QStandardItem* component = cells.first();
        const xmlNode* unit_node = xml_child(child, unit_tag);
        const QString unit = xml_text(unit_node);
        if (unit.isEmpty()) {
            parent->appendRow(cells);
            continue;
        }
        for (const auto& row : {creation->attribute_line(unit, number_202, tectora->model_units),
                                creation->attribute_line(TectoraDatas::recherche_formule_defaut(unit), number_267)}) {
            if (row.size() == 3)
                component->appendRow(row);
            else
                qDeleteAll(row);
        }
        if (!gather) {
            parent->appendRow(cells);
            continue;
        }
        // The components of a parent that also holds folders go into one
        // folder of their own, named after the first of them.
        if (!wrapper) {
            QList<QStandardItem*> wrapper_cells = creation->folder_line(name, description, QString(), false);
            wrapper = wrapper_cells.first();
            parent->appendRow(wrapper_cells);
        }
        wrapper->appendRow(cells);
    }
}
