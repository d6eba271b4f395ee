#include "catalog/catalog_load.h"

#include <QFile>

#include "catalog/catalog_files.h"
#include "catalog/catalog_naming.h"
#include "catalog/creation.h"
#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardItemModel>

#include <libxml/xpath.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

void log_tools(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("tools"), where, text});
}

// An XPath literal for any text: quoted by the kind of quote it lacks, or
// built with concat() when it holds both.
QString xpath_literal(const QString& value)
{
    if (!value.contains(QLatin1Char('"')))
        return QLatin1Char('"') + value + QLatin1Char('"');
    if (!value.contains(QLatin1Char('\'')))
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    const QStringList pieces = value.split(QLatin1Char('"'));
    QStringList parts;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            parts.append(QStringLiteral("'\"'"));
        if (!pieces.at(i).isEmpty())
            parts.append(QLatin1Char('"') + pieces.at(i) + QLatin1Char('"'));
    }
    return QStringLiteral("concat(") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

}  // namespace

QString verification_catalogue_correct(const QString& file_path, Notice* problem)
{
    // A file that cannot be read is not an empty one: the system says why.
    QFile file(file_path);
    if (file.exists() && !file.open(QIODevice::ReadOnly)) {
        log_tools(QStringLiteral("verification_catalogue_correct"),
                  QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + file.errorString());
        if (problem)
            *problem = {Notice::Error,
                        ToolsTr::tr("Le fichier ne peut pas être lu : ") + file.errorString(), QVariant(), false};
        return QString();
    }
    file.close();
    const QString text = read_file_to_text(file_path);
    if (text.isEmpty()) {
        if (problem)
            *problem = {Notice::Error, ToolsTr::tr("Le fichier semble être vide, désolé"), QVariant(), false};
        return QString();
    }
    if (!text.contains(QLatin1String("<TectoraCatalog"))) {
        if (problem)
            *problem = {Notice::Error, ToolsTr::tr("Le fichier ne semble pas être un Catalogue, désolé"), QVariant(),
                        false};
        return QString();
    }
    if (!text.contains(QLatin1String("<PositionDef>")))
        return QStringLiteral("XML_O");
    return QStringLiteral("XML");
}

QVector<xmlNodePtr> catalog_xml_find_all(xmlNodePtr element, const QString& tag_path, const QString& attribute_name,
                                         const QString& value)
{
    QVector<xmlNodePtr> found;
    if (!element || !element->doc || tag_path.isEmpty() || attribute_name.isEmpty()) {
        log_tools(QStringLiteral("catalog_xml_find_all"), QStringLiteral("error : missing element, tag or attribute"));
        return found;
    }
    const QByteArray query =
        (tag_path + QStringLiteral("[@") + attribute_name + QLatin1Char('=') + xpath_literal(value) + QLatin1Char(']'))
            .toUtf8();
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(element->doc),
                                                                          &xmlXPathFreeContext);
    if (!context) {
        log_tools(QStringLiteral("catalog_xml_find_all"), QStringLiteral("error : no XPath context"));
        return found;
    }
    context->node = element;
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(query.constData()), context.get()),
        &xmlXPathFreeObject);
    if (!result) {
        log_tools(QStringLiteral("catalog_xml_find_all"), QStringLiteral("error : query refused : ")
                                                              + QString::fromUtf8(query));
        return found;
    }
    if (result->type == XPATH_NODESET && result->nodesetval) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNodePtr node = result->nodesetval->nodeTab[i];
            if (node && node->type == XML_ELEMENT_NODE)
                found.append(node);
        }
    }
    return found;
}

// ---------------------------------------------------------------------------
// The reader

namespace {
const QString text_true = QStringLiteral("True");

void log_load(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_load"), QStringLiteral("CatalogLoad"), where, text});
}

struct CatalogLoadTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogLoad)
};

bool named(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST name);
}

QString from_xml(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

// The value of an attribute, or a null text when the element lacks it. Values
// are read from the attribute's own text node, without a copy by libxml2.
QString attr(const xmlNode* node, const char* name, bool* present = nullptr)
{
    if (present)
        *present = false;
    for (const xmlAttr* property = node ? node->properties : nullptr; property; property = property->next) {
        if (!xmlStrEqual(property->name, BAD_CAST name))
            continue;
        if (present)
            *present = true;
        const xmlNode* child = property->children;
        if (!child)
            return QStringLiteral("");
        if (child->type == XML_TEXT_NODE && !child->next)
            return from_xml(child->content);
        // Entity references stay as written: nothing is substituted.
        xmlChar* joined = xmlNodeListGetString(node->doc, property->children, 0);
        const QString value = from_xml(joined);
        xmlFree(joined);
        return value;
    }
    return QString();
}

// The value of an attribute held in one text node, without a copy; null when
// absent or written otherwise.
const xmlChar* raw_attr(const xmlNode* node, const char* name)
{
    for (const xmlAttr* property = node->properties; property; property = property->next) {
        if (!xmlStrEqual(property->name, BAD_CAST name))
            continue;
        const xmlNode* child = property->children;
        return child && child->type == XML_TEXT_NODE && !child->next ? child->content : nullptr;
    }
    return nullptr;
}

int number_value(const QString& number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok ? value : std::numeric_limits<int>::max();
}

// Where the tree elements may stand: folders at the top or in a folder,
// materials in a folder, components and links in a material. Every command
// relies on it; other elements pass.
bool placed_right(const xmlNode* parent, const xmlNode* child)
{
    const bool in_folder = named(parent, "Node");
    const bool in_material = named(parent, "Group");
    if (named(child, "Node"))
        return !in_material;
    if (named(child, "Group"))
        return in_folder;
    if (named(child, "Position") || named(child, "Link"))
        return in_material;
    return true;
}

bool is_whole_number(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.trimmed().isEmpty() && text == text.trimmed();
}

// Layer, filling and room groups: number -> default, in the order rows are laid out.
const QStringList filling_numbers = {"118", "111", "252", "336"};
const QStringList layer_numbers = {"141", "349", "346", "345", "347"};

// The values met for the members of one attribute group, in the group's order.
struct GroupValues {
    explicit GroupValues(const QStringList& group) : numbers(group) {}
    // False when the number is not a member.
    bool take(const QString& number, const QString& value)
    {
        const int at = numbers.indexOf(number);
        if (at < 0)
            return false;
        values[at] = value;
        present[at] = true;
        any = true;
        return true;
    }
    QString value(int at, const QString& fallback) const { return present[at] ? values[at] : fallback; }

    const QStringList& numbers;
    QString values[6];
    bool present[6] = {};
    bool any = false;
};

}  // namespace

// What the attributes of one material or component say: its title and
// description, the rows laid out by number, and the three groups.
struct CatalogLoad::ElementAttributes {
    QString title;
    QString description;
    QVector<StoredAttribute> base_rows;
    QVector<StoredAttribute> other_rows;
    GroupValues filling{filling_numbers};
    GroupValues layer{layer_numbers};
    GroupValues room{room_attributes_list};
};

namespace {

// Every piece of an older formula word, in any letter case, to its current word.
QString replace_formula_pieces(const QString& value)
{
    static const QRegularExpression any_case = [] {
        QRegularExpression pattern = make_formula_piece_pattern();
        pattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        return pattern;
    }();
    static const QHash<QString, QString> by_lower = [] {
        QHash<QString, QString> table;
        for (const TextTable::Entry& entry : formula_piece_dict)
            table.insert(entry.first.toLower(), entry.second);
        return table;
    }();
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = any_case.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += value.midRef(last, match.capturedStart() - last);
        result += by_lower.value(match.captured().toLower(), match.captured());
        last = match.capturedEnd();
    }
    result += value.midRef(last);
    return result;
}

}  // namespace

CatalogLoad::CatalogLoad(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                         bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent),
      unknow_title(CatalogLoadTr::tr("Attribut inconnu")),
      error_material_exist(CatalogLoadTr::tr("Détection Doublons dans le dossier"))
{
}

XmlDocument CatalogLoad::display_load(const QString& catalog_name, const QString& catalog_folder)
{
    const QString settings = get_catalog_setting_folder(catalog_folder);
    if (settings.isEmpty())
        return XmlDocument();
    const QString display_file = get_catalog_setting_display_file(settings, catalog_name);
    if (display_file.isEmpty() || !QFileInfo(display_file).isFile())
        return XmlDocument();
    XmlDocument document = XmlDocument::load_file(display_file, false, catalog_xml_limits);
    if (!document)
        log_load(QStringLiteral("display_load"), QStringLiteral("error : ") + document.error_text());
    return document;
}

QString CatalogLoad::find_img(const QString& icon_text)
{
    if (icon_text.isEmpty())
        return QString();
    // Only a regular file: a device or a pipe would hang the image reader.
    const QString internal = platform::to_internal(icon_text);
    if (QFileInfo(internal).isAbsolute() && QFileInfo(internal).isFile())
        return internal;
    QString name = icon_text;
    if (name.endsWith(QLatin1String(".png")))
        name.chop(4);
    name = datas_icons.value(name, name);
    const QString folder = icons_path();
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    const QString path = folder + name + QStringLiteral(".png");
    return QFileInfo(path).isFile() ? path : QString();
}

void CatalogLoad::run()
{
    start_loading();
    catalog_read = false;
    QElapsedTimer phase;
    phase.start();
    m_langue = tectora ? tectora->langue : QStringLiteral("FR");
    m_version = tectora ? tectora->version_tectora_current : QString();

    const XmlDocument document =
        m_preloaded ? std::move(m_preloaded) : XmlDocument::load_file(file_path, false, catalog_xml_limits);
    parse_ms = phase.restart();
    if (!document || !tectora || !creation) {
        const QString reason = !document ? document.error_text() : QStringLiteral("no host data");
        log_load(QStringLiteral("run"), QStringLiteral("error : ") + reason);
        errors_list.append(QStringLiteral("run -- ") + reason);
        end_loading();
        return;
    }
    root = document.root();
    if (!named(root, "TectoraCatalog")) {
        const QString reason = root_error(root);
        log_load(QStringLiteral("run"), QStringLiteral("error : ") + reason);
        errors_list.append(QStringLiteral("run -- ") + reason);
        root = nullptr;
        end_loading();
        return;
    }

    bool has_region = false;
    region = attr(root, "Region", &has_region);
    if (!has_region || region.isEmpty())
        region = m_langue;
    region = catalog_region_language(region);
    m_convert_names = region == m_langue;
    // A library of another language must not change how the open catalog's
    // formula fields treat attribute names: its load sets the flag only for
    // the rows it builds.
    const bool previous_convert = tectora->formula_convert_name;
    tectora->formula_convert_name = m_convert_names;

    const QString folder = find_folder_path(file_path);
    const QString name = find_filename(file_path);
    if (folder.isEmpty() || name.isEmpty()) {
        log_load(QStringLiteral("run"), QStringLiteral("error : no folder or name in ") + file_path);
        errors_list.append(QStringLiteral("run -- ") + file_path);
        if (!shared_name_lists())
            tectora->formula_convert_name = previous_convert;
        root = nullptr;
        end_loading();
        return;
    }
    catalog_read = true;
    const XmlDocument display = display_load(name, folder);

    m_titles = TitleRenamer(*material_upper_list);
    prepare_links(root);
    m_free_read = true;
    catalog_load(cat_model->invisibleRootItem(), root, display.root());
    m_free_read = false;
    if (!link_orphan.isEmpty())
        cat_model->invisibleRootItem()->appendRow(link_orphan);
    link_verification();
    build_ms = phase.elapsed();

    if (!shared_name_lists())
        tectora->formula_convert_name = previous_convert;
    root = nullptr;
    end_loading();
}

bool CatalogLoad::preload()
{
    m_preloaded = XmlDocument::load_file(file_path, false, catalog_xml_limits);
    QString reason;
    if (!m_preloaded)
        reason = m_preloaded.error_text();
    else if (!named(m_preloaded.root(), "TectoraCatalog"))
        reason = root_error(m_preloaded.root());
    if (reason.isEmpty())
        return true;
    m_preloaded = XmlDocument();
    log_load(QStringLiteral("preload"), QStringLiteral("error : ") + reason);
    errors_list.append(QStringLiteral("run -- ") + reason);
    return false;
}

QString CatalogLoad::root_error(xmlNodePtr document_root) const
{
    return file_path + QStringLiteral(" : ")
           + CatalogLoadTr::tr("le fichier n'est pas un catalogue (élément racine <%1>)")
                 .arg(document_root ? from_xml(document_root->name) : QString());
}

void CatalogLoad::prepare_links(xmlNodePtr element)
{
    for (xmlNodePtr child = element->children; child; child = child->next) {
        // Misplaced elements are left out of the tree: nothing of theirs counts.
        if (child->type != XML_ELEMENT_NODE || !placed_right(element, child))
            continue;
        if (named(child, "Link")) {
            bool present = false;
            const QString name = attr(child, "name", &present);
            if (present)
                ++m_link_counts[name];
        } else if (named(child, "Group")) {
            for (xmlNodePtr definition = child->children; definition; definition = definition->next) {
                if (!named(definition, "GroupDef"))
                    continue;
                QString code;
                QString description;
                bool has_code = false;
                bool has_description = false;
                // Only 83 and 207 matter here: numbers are compared as bytes.
                for (xmlNodePtr attribute = definition->children; attribute; attribute = attribute->next) {
                    if (!named(attribute, "Attribute"))
                        continue;
                    const xmlChar* id = raw_attr(attribute, "id");
                    if (!id)
                        continue;
                    if (!has_code && xmlStrEqual(id, BAD_CAST "83")) {
                        code = attr(attribute, "value");
                        has_code = true;
                    } else if (!has_description && xmlStrEqual(id, BAD_CAST "207")) {
                        description = attr(attribute, "value");
                        has_description = true;
                    }
                }
                if (has_code && !m_code_descriptions.contains(code))
                    m_code_descriptions.insert(code, description);
            }
            prepare_links(child);
        } else if (named(child, "Node")) {
            prepare_links(child);
        }
    }
}

QString CatalogLoad::short_attr(const xmlNode* node, const char* name, bool* present)
{
    // Numbers and short values repeat all over a catalog: one shared text
    // each spares an allocation per cell and the memory it would hold.
    for (const xmlAttr* property = node->properties; property; property = property->next) {
        if (!xmlStrEqual(property->name, BAD_CAST name))
            continue;
        const xmlNode* child = property->children;
        if (!child || child->type != XML_TEXT_NODE || child->next)
            break;
        if (present)
            *present = true;
        const char* text = reinterpret_cast<const char*>(child->content);
        const int size = text ? int(qstrlen(text)) : 0;
        if (size > 8)
            return QString::fromUtf8(text, size);
        const QByteArray key = QByteArray::fromRawData(text ? text : "", size);
        auto found = m_interned.constFind(key);
        if (found == m_interned.cend())
            found = m_interned.insert(QByteArray(key.constData(), key.size()), QString::fromUtf8(key));
        return found.value();
    }
    return attr(node, name, present);
}

void CatalogLoad::report_skip(const QString& text, const xmlNode* node)
{
    const QString line = node ? QString::number(xmlGetLineNo(node)) : QString();
    const QString entry = line.isEmpty() ? text : text + QStringLiteral(" (") + CatalogLoadTr::tr("ligne") + QLatin1Char(' ')
                                                      + line + QLatin1Char(')');
    log_load(QStringLiteral("catalog_load"), entry);
    errors_list.append(entry);
}

QVector<xmlNodePtr> CatalogLoad::display_entries(xmlNodePtr display, const char* tag, const QString& name)
{
    // Each display element is indexed once; matching stays local to its children.
    auto index = m_display_index.find(display);
    if (index == m_display_index.end()) {
        QHash<QString, QVector<xmlNodePtr>> entries;
        for (xmlNodePtr child = display->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            bool present = false;
            const QString entry_name = attr(child, "name", &present);
            if (present)
                entries[from_xml(child->name) + QLatin1Char('\n') + entry_name].append(child);
        }
        index = m_display_index.insert(display, entries);
    }
    return index->value(QLatin1String(tag) + QLatin1Char('\n') + name);
}

xmlNodePtr CatalogLoad::choose_entry(const QVector<xmlNodePtr>& entries)
{
    if (entries.isEmpty())
        return nullptr;
    // One entry serves every item of that name; several are taken in turn.
    if (entries.size() == 1)
        return entries.first();
    for (xmlNodePtr entry : entries) {
        if (!find_list.contains(entry)) {
            find_list.insert(entry);
            return entry;
        }
    }
    return nullptr;
}

void CatalogLoad::catalog_load(QStandardItem* parent, xmlNodePtr element, xmlNodePtr display)
{
    const bool in_group = named(element, "Group");
    // The rows of a top-level element once built, its part of the document is
    // freed: the document and the whole model are never held at once.
    const bool free_read = m_free_read && element == root;
    xmlNodePtr next = nullptr;
    for (xmlNodePtr child = element->children; child && keep_going(); child = next) {
        next = child->next;
        const auto freed = qScopeGuard([&] {
            if (free_read) {
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            }
        });
        if (child->type == XML_TEXT_NODE)
            continue;
        if (child->type != XML_ELEMENT_NODE) {
            if (child->type == XML_COMMENT_NODE || child->type == XML_PI_NODE)
                log_load(QStringLiteral("catalog_load"), QStringLiteral("not an element, skipped"));
            continue;
        }
        if (!placed_right(element, child)) {
            report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(from_xml(child->name)), child);
        } else if (named(child, "Links")) {
            links_load(child);
        } else if (named(child, "Node")) {
            folder_load(parent, child, display);
        } else if (named(child, "Group")) {
            children_load(child, display, parent, QStringLiteral("Group"));
        } else if (named(child, "Position")) {
            children_load(child, display, parent, QStringLiteral("Position"));
        } else if (named(child, "Link")) {
            link_load(parent, child, display);
        } else if (!(in_group && named(child, "GroupDef"))) {
            report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(from_xml(child->name)), child);
        }
    }
}

void CatalogLoad::folder_load(QStandardItem* parent, xmlNodePtr element, xmlNodePtr display)
{
    QString name = attr(element, "name");
    if (name.isEmpty()) {
        report_skip(CatalogLoadTr::tr("Dossier sans nom ignoré avec son contenu"), element);
        return;
    }
    if (catalog_is_date_node_name(name))
        return;
    const QString description = attr(element, "comment");
    // Without a description, " -- " is part of the title itself.
    const QString suffix = QStringLiteral(" -- ") + description;
    if (!description.isEmpty() && name.endsWith(suffix) && name.size() > suffix.size())
        name.chop(suffix.size());

    xmlNodePtr entry = display ? choose_entry(display_entries(display, "Node", name)) : nullptr;
    QString icon_path;
    bool expanded = false;
    bool selected = false;
    if (entry) {
        bool present = false;
        QString icon_text = attr(entry, "icon", &present);
        if (!present)
            icon_text = attr(entry, "icone_dossier");
        if (!icon_text.isEmpty() && icon_text != QLatin1String("folder.png")) {
            auto cached = img_path_dict.constFind(icon_text);
            if (cached == img_path_dict.cend())
                cached = img_path_dict.insert(icon_text, find_img(icon_text));
            icon_path = cached.value();
            tectora->icon_list.append(icon_path);
        }
        bool has_expanded = false;
        const QString expanded_text = attr(entry, "expanded", &has_expanded);
        expanded = (has_expanded ? expanded_text : attr(entry, "deplier")) == text_true;
        selected = attr(entry, "selected") == text_true;
    }

    const QList<QStandardItem*> cells = creation->folder_line(name, description, icon_path);
    if (expanded)
        expanded_list.append(cells.first());
    if (selected)
        selected_list.append(cells.first());
    // Without an entry, the children are matched one level up.
    catalog_load(cells.first(), element, entry ? entry : display);
    parent->appendRow(cells);
}

void CatalogLoad::link_load(QStandardItem* parent, xmlNodePtr element, xmlNodePtr display)
{
    bool present = false;
    const QString name = attr(element, "name", &present);
    // An empty name links to nothing and could not be copied either.
    if (!present || name.isEmpty()) {
        report_skip(CatalogLoadTr::tr("Lien sans nom ignoré"), element);
        return;
    }
    const QList<QStandardItem*> cells = Creation::link_line(name, m_code_descriptions.value(name));
    link_list->append(name);
    material_with_link_list->append(parent->text().toUpper());
    auto holders = m_link_holders.find(name);
    if (holders == m_link_holders.end()) {
        m_link_names.append(name);
        holders = m_link_holders.insert(name, {});
    }
    holders->append(parent);
    parent->appendRow(cells);
    display_parameters_check(display, cells.first(), QStringLiteral("Link"));
}

QString CatalogLoad::formula_pieces(const QString& value) const
{
    if (m_version == QLatin1String("2022") || !value.contains(formula_piece_pattern))
        return value;
    return replace_formula_pieces(value);
}

void CatalogLoad::append_attribute(QStandardItem* item, const QString& value, const QString& number,
                                   QStandardItemModel* list)
{
    const QList<QStandardItem*> cells = creation->attribute_line(value, number, list);
    if (cells.size() == 3)
        item->appendRow(cells);
}

void CatalogLoad::children_load(xmlNodePtr element, xmlNodePtr display, QStandardItem* parent, const QString& tag)
{
    const bool material = tag == QLatin1String("Group");
    const QString element_name = attr(element, "name");

    QVector<StoredAttribute> stored;
    if (!stored_attributes_read(element, material, element_name, stored)) {
        report_skip(CatalogLoadTr::tr("Élément sans attribut ignoré : '%1'").arg(element_name), element);
        return;
    }
    ElementAttributes attributes;
    attributes.title = element_name;
    attributes_place(element, element_name, stored, attributes);
    // Without a title there is nothing to show.
    if (attributes.title.isEmpty()) {
        report_skip(CatalogLoadTr::tr("Élément sans titre ignoré"), element);
        return;
    }
    const QList<QStandardItem*> cells = element_row(parent, material, attributes.title, attributes.description);
    QStandardItem* item = cells.first();
    xmlNodePtr entry = display_parameters_check(display, item, tag);
    attribute_rows_append(item, attributes);
    if (material)
        catalog_load(item, element, entry);
    parent->appendRow(cells);
}

bool CatalogLoad::stored_attributes_read(xmlNodePtr element, bool material, const QString& element_name,
                                         QVector<StoredAttribute>& stored)
{
    // The first attribute of each number is kept.
    const char* definition_tag = material ? "GroupDef" : "PositionDef";
    stored.reserve(32);
    bool any_attribute = false;
    for (xmlNodePtr definition = element->children; definition; definition = definition->next) {
        if (!named(definition, definition_tag)) {
            // A material's other children are read below; a component has none.
            if (!material && definition->type == XML_ELEMENT_NODE)
                report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(from_xml(definition->name)),
                            definition);
            continue;
        }
        for (xmlNodePtr attribute = definition->children; attribute; attribute = attribute->next) {
            if (attribute->type != XML_ELEMENT_NODE)
                continue;
            if (!named(attribute, "Attribute")) {
                report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(from_xml(attribute->name)),
                            attribute);
                continue;
            }
            any_attribute = true;
            bool has_id = false;
            const QString number = short_attr(attribute, "id", &has_id);
            if (!has_id || number.isEmpty()) {
                report_skip(CatalogLoadTr::tr("Attribut sans numéro ignoré dans '%1'").arg(element_name), attribute);
                continue;
            }
            bool repeated = false;
            for (const StoredAttribute& previous : qAsConst(stored)) {
                if (previous.number == number) {
                    repeated = true;
                    break;
                }
            }
            if (repeated) {
                report_skip(CatalogLoadTr::tr("Attribut répété ignoré dans '%1' : %2").arg(element_name, number), attribute);
                continue;
            }
            stored.append({number, short_attr(attribute, "value"), attribute});
        }
    }
    return any_attribute;
}

void CatalogLoad::attributes_place(xmlNodePtr element, const QString& element_name,
                                   const QVector<StoredAttribute>& stored, ElementAttributes& attributes)
{
    QString& title = attributes.title;
    QString& description = attributes.description;
    QVector<StoredAttribute>& base_rows = attributes.base_rows;
    QVector<StoredAttribute>& other_rows = attributes.other_rows;
    GroupValues& filling = attributes.filling;
    GroupValues& layer = attributes.layer;
    GroupValues& room = attributes.room;
    base_rows.reserve(4);
    other_rows.reserve(stored.size());
    const auto& definitions = tectora->attributes_dict;
    for (const StoredAttribute& attribute : qAsConst(stored)) {
        const QString& number = attribute.number;
        QString value = attribute.value;
        auto definition = definitions.constFind(number);
        if (definition == definitions.cend()) {
            if (!m_number_errors.contains(number)) {
                m_number_errors.insert(number);
                number_error_list.append(number);
            }
            if (!is_whole_number(number)) {
                report_skip(CatalogLoadTr::tr("Numéro d'attribut non valide ignoré dans '%1' : %2").arg(element_name, number),
                            attribute.node ? attribute.node : element);
                continue;
            }
            tectora->tectora_attribute_add_unknown(number);
            other_rows.append({number, value});
            continue;
        }
        if (number == attribute_number::code) {
            title = value;
        } else if (number == attribute_number::description) {
            description = value;
        } else if (number == attribute_number::unit) {
            base_rows.append({number, stored_unit(value)});
        } else if (number == attribute_number::texture) {
            tectora->surface_all_list.append(value);
            if (!tectora->surface_list.contains(value))
                tectora->surface_list.append(value);
            other_rows.append({number, value});
        } else if (number == QLatin1String("110") || number == QLatin1String("120")
                   || number == attribute_number::trade) {
            base_rows.append({number, value});
        } else if (layer_numbers.contains(number)) {
            layer.take(number, value);
        } else if (filling_numbers.contains(number)) {
            filling.take(number, value);
        } else if (room_attributes_list.contains(number)) {
            if (number == attribute_number::surface_type)
                value = tectora->traduire_valeur_232(value, region);
            else if (number == attribute_number::living_area_type)
                value = tectora->traduire_valeur_233(value, region);
            else if (number == attribute_number::use_category)
                value = tectora->traduire_valeur_235(value, region);
            room.take(number, value);
        } else if (formula_list_attributes.contains(number)) {
            value = formula_pieces(value);
            if (m_convert_names)
                value = tectora->formula_replace_all_name(value);
            other_rows.append({number, value});
        } else {
            const int whole = number.toInt();
            if (whole > 1999 && whole < 12000 && attribute_kind_is_formula(definition->option))
                value = formula_pieces(definition->value);
            other_rows.append({number, value});
        }
    }

    // Base and other rows by number.
    const auto by_number = [](const StoredAttribute& a, const StoredAttribute& b) {
        return number_value(a.number) < number_value(b.number);
    };
    std::stable_sort(base_rows.begin(), base_rows.end(), by_number);
    std::stable_sort(other_rows.begin(), other_rows.end(), by_number);
}

QString CatalogLoad::stored_unit(const QString& value) const
{
    // A unit the list holds stays as it is; "ml" (linear metre) is a unit of
    // its own to whoever typed it, not a spelling of "m": both are shown as
    // stored, the list taking them as the editor does. Other spellings of the
    // standard units ("m2", "qte") take their usual text.
    const QStandardItemModel* units = tectora->model_units;
    if (units) {
        for (int row = 0; row < units->rowCount(); ++row) {
            const QStandardItem* shown = units->item(row, col_enum_valeur);
            if (shown && shown->text() == value)
                return value;
        }
    }
    if (value.compare(QLatin1String("ml"), Qt::CaseInsensitive) == 0)
        return value;
    return tectora->convert_unit(value);
}

QList<QStandardItem*> CatalogLoad::element_row(QStandardItem* parent, bool material, QString title,
                                               const QString& description)
{
    // A material whose title is taken comes under a new title, shown selected.
    QList<QStandardItem*> cells;
    bool duplicate = false;
    if (material) {
        QString upper = title.toUpper();
        if (m_titles.contains(title)) {
            const QString new_title = m_titles.new_title(title);
            errors_list.append(error_material_exist + QStringLiteral(" '") + parent->text() + QStringLiteral("' : '")
                               + title + QStringLiteral("' -->  ") + new_title);
            title = new_title;
            upper = title.toUpper();
            duplicate = true;
        }
        cells = creation->material_line(title, description, link_used_count.value(title, 0));
        m_titles.add(title);
        material_upper_list->append(upper);
        material_list->append(title);
    } else {
        cells = creation->component_line(title, description);
    }
    QStandardItem* item = cells.first();
    if (duplicate) {
        selected_list.append(item);
        expanded_list.append(item);
    }
    return cells;
}

void CatalogLoad::attribute_rows_append(QStandardItem* item, ElementAttributes& attributes)
{
    // After the item's own 207 row: base rows, filling, layer and room groups, the others.
    const GroupValues& filling = attributes.filling;
    const GroupValues& layer = attributes.layer;
    const GroupValues& room = attributes.room;
    QVector<StoredAttribute>& other_rows = attributes.other_rows;
    for (const StoredAttribute& row : qAsConst(attributes.base_rows))
        append_attribute(item, row.value, row.number);
    if (filling.any) {
        const QString type = filling.value(0, attribute_val_default_fill.value(attribute_number::filling_kind));
        const bool known_type = type == QLatin1String("1") || type == QLatin1String("2") || type == QLatin1String("3")
                                || type == QLatin1String("5") || type == QLatin1String("6");
        QStandardItemModel* list = known_type ? tectora->model_filling(type) : tectora->model_none;
        for (int at = 0; at < filling_numbers.size(); ++at) {
            const QString& number = filling_numbers.at(at);
            QString value = filling.value(at, attribute_val_default_fill.value(number));
            if (!known_type) {
                if (number == attribute_number::filling_choice || number == attribute_number::filling_colour)
                    value = QStringLiteral("-1");
                else if (number == attribute_number::filling_image)
                    value.clear();
            }
            append_attribute(item, value, number, number == attribute_number::filling_choice ? list : nullptr);
        }
        // No filling of a known kind: 600 closes the group, with its stored
        // value when there is one, so that it is read and written only once.
        if (!known_type) {
            QString value_600 = QStringLiteral("0");
            for (int at = 0; at < other_rows.size(); ++at) {
                if (other_rows.at(at).number == attribute_number::filling_other_tick) {
                    value_600 = other_rows.at(at).value;
                    other_rows.remove(at);
                    break;
                }
            }
            append_attribute(item, value_600, attribute_number::filling_other_tick);
        }
    }
    if (layer.any) {
        for (int at = 0; at < layer_numbers.size(); ++at)
            append_attribute(item, layer.value(at, attribute_val_default_layer.value(layer_numbers.at(at))),
                             layer_numbers.at(at));
    }
    if (room.any) {
        const TextTable defaults = attribute_val_default_room(m_version);
        for (int at = 0; at < room_attributes_list.size(); ++at)
            append_attribute(item, room.value(at, defaults.value(room_attributes_list.at(at))),
                             room_attributes_list.at(at));
    }
    for (const StoredAttribute& row : qAsConst(other_rows))
        append_attribute(item, row.value, row.number);
}

xmlNodePtr CatalogLoad::display_parameters_check(xmlNodePtr display, QStandardItem* item, const QString& tag)
{
    if (!display)
        return nullptr;
    const QByteArray tag_bytes = tag.toLatin1();
    QVector<xmlNodePtr> entries = display_entries(display, tag_bytes.constData(), item->text());
    if (entries.isEmpty() && tag == QLatin1String("Link"))
        entries = display_entries(display, "link", item->text());
    xmlNodePtr entry = choose_entry(entries);
    if (!entry)
        return display;
    if (tag == QLatin1String("Group")) {
        bool has_expanded = false;
        const QString expanded = attr(entry, "expanded", &has_expanded);
        if ((has_expanded ? expanded : attr(entry, "deplier")) == text_true)
            expanded_list.append(item);
    }
    if (attr(entry, "selected") == text_true)
        selected_list.append(item);
    return entry;
}

void CatalogLoad::links_load(xmlNodePtr links)
{
    if (shared_name_lists() && m_version.contains(QLatin1String("2022"))) {
        notices.append({Notice::Error,
                        CatalogLoadTr::tr("Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022")
                            + QLatin1Char('\n') + CatalogLoadTr::tr("Tectora 2022 refusera d'ouvrir ce catalogue."),
                        QVariant(), false});
    }
    QList<QStandardItem*> folder = creation->folder_line(CatalogLoadTr::tr("Lien"));
    bool missing = false;
    const QSet<QString> holding(material_with_link_list->cbegin(), material_with_link_list->cend());
    for (xmlNodePtr definition = links->children; definition; definition = definition->next) {
        if (definition->type != XML_ELEMENT_NODE)
            continue;
        if (!named(definition, "LinkDef")) {
            report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(from_xml(definition->name)),
                        definition);
            continue;
        }
        bool present = false;
        const QString name = attr(definition, "name", &present);
        if (!present || name.isEmpty()) {
            report_skip(CatalogLoadTr::tr("Lien sans nom ignoré"), definition);
            continue;
        }
        if (holding.contains(name.toUpper()))
            continue;
        const int count = m_link_counts.value(name);
        link_used_count.insert(name, count);
        if (m_code_descriptions.contains(name))
            continue;
        if (m_titles.contains(name)) {
            report_skip(CatalogLoadTr::tr("Ouvrage lié ignoré, son titre est déjà pris : '%1'").arg(name), definition);
            continue;
        }
        // The linked material is not in the tree: rebuilt from its copy here,
        // its title taken like any other so that no paste can repeat it.
        const QList<QStandardItem*> cells = creation->material_line(name, QString(), count);
        m_titles.add(name);
        material_upper_list->append(name.toUpper());
        material_list->append(name);
        for (xmlNodePtr position = definition->children; position; position = position->next) {
            if (named(position, "Position"))
                children_load(position, nullptr, cells.first(), QStringLiteral("Position"));
            else if (position->type == XML_ELEMENT_NODE)
                report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(from_xml(position->name)),
                            position);
        }
        folder.first()->appendRow(cells);
        missing = true;
    }
    if (missing && link_orphan.isEmpty()) {
        link_orphan = folder;
        return;
    }
    if (missing) {
        // A second Links block: its materials join the first "Lien" folder.
        QStandardItem* kept = link_orphan.first();
        while (folder.first()->rowCount() > 1)
            kept->appendRow(folder.first()->takeRow(1));
    }
    qDeleteAll(folder);
}

void CatalogLoad::link_verification()
{
    QSet<QString> holding;
    for (const QString& title : qAsConst(*material_with_link_list))
        holding.insert(title);
    for (const QString& name : qAsConst(m_link_names)) {
        if (!holding.contains(name.toUpper()))
            continue;
        QSet<QString> visited;
        QStringList path;
        link_detect_circular(name, visited, path);
    }
}

bool CatalogLoad::link_detect_circular(const QString& name, QSet<QString>& visited, QStringList& path)
{
    // Depth first over the holders with a stack of our own: a chain of links
    // is as long as the catalog, far deeper than the call stack allows.
    struct Step {
        QString name;
        QList<QStandardItem*> holders;
        int next = 0;
    };
    std::vector<Step> steps;
    // True when name closes a loop; otherwise name is entered unless no loop is reachable from it.
    const auto enter = [&](const QString& current) {
        if (visited.contains(current)) {
            const QStringList loop = path.mid(path.indexOf(current));
            errors_list.append(CatalogLoadTr::tr("Liens : Boucle détéctée") + QStringLiteral(" : ")
                               + loop.join(QStringLiteral(" -> ")) + QStringLiteral(" -> ") + current);
            return true;
        }
        // A material from which no loop was reachable stays so for any path.
        if (m_no_loop.contains(current))
            return false;
        visited.insert(current);
        path.append(current);
        steps.push_back({current, m_link_holders.value(current), 0});
        return false;
    };
    if (enter(name))
        return true;
    while (!steps.empty()) {
        Step& step = steps.back();
        if (step.next < step.holders.size()) {
            if (enter(step.holders.at(step.next++)->text()))
                return true;
            continue;
        }
        visited.remove(step.name);
        path.removeLast();
        m_no_loop.insert(step.name);
        steps.pop_back();
    }
    return false;
}
