#include "catalog/catalog_load.h"

#include <QFile>

#include "catalog/catalog_files.h"
#include "catalog/catalog_naming.h"
#include "catalog/creation.h"
#include "catalog/link_graph.h"
#include "foundation/attribute_numbers.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_files.h"
#include "foundation/tools_format.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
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
#include <cstring>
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

struct CatalogMarks {
    bool empty = true;
    bool catalog = false;    // "<TectoraCatalog"
    bool component = false;  // "<PositionDef>"
};

// Looks for the marks of a catalog in the text of an open file. The marks
// are ASCII, so the bytes of UTF-8 and Windows-1252 files are searched as
// they are, piece by piece, and the search ends once both are found; only a
// UTF-16 file is decoded whole.
CatalogMarks catalog_marks(QFile& file)
{
    CatalogMarks marks;
    static const QByteArray catalog_mark("<TectoraCatalog");
    static const QByteArray component_mark("<PositionDef>");
    const QByteArray head = file.peek(3);
    if (head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff")) {
        const QString text = decode_text_bytes(file.readAll());
        marks.empty = text.isEmpty();
        marks.catalog = text.contains(QLatin1String(catalog_mark));
        marks.component = text.contains(QLatin1String(component_mark));
        return marks;
    }
    marks.empty = file.size() == 0 || (file.size() == 3 && head == "\xef\xbb\xbf");
    constexpr qint64 piece = 1024 * 1024;
    const int overlap = int(catalog_mark.size()) - 1;
    QByteArray window;
    while (!(marks.catalog && marks.component)) {
        const QByteArray next = file.read(piece);
        if (next.isEmpty())
            break;
        window = window.right(overlap) + next;
        marks.catalog = marks.catalog || window.contains(catalog_mark);
        marks.component = marks.component || window.contains(component_mark);
    }
    return marks;
}

}  // namespace

QString verification_catalogue_correct(const QString& file_path, Notice* problem)
{
    const auto refuse = [problem](const QString& text) {
        if (problem)
            *problem = {Notice::Error, text, QVariant(), false};
        return QString();
    };
    QFile file;
    QString error;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::open_regular_file(file, file_path, &error, &kind)) {
        if (kind == platform::FileReadError::Missing)
            return refuse(ToolsTr::tr("Le fichier semble être vide, désolé"));
        // A file that cannot be read is not an empty one: the system says why.
        log_tools(QStringLiteral("verification_catalogue_correct"),
                  QStringLiteral("error : ") + file_path + QStringLiteral(" : ") + error);
        return refuse(ToolsTr::tr("Le fichier ne peut pas être lu : ") + error);
    }
    // Refused before anything is read, as the reader would refuse it.
    const qint64 size = file.size();
    if (size > catalog_xml_limits.max_bytes) {
        log_tools(QStringLiteral("verification_catalogue_correct"),
                  QStringLiteral("error : ") + file_path + QStringLiteral(" : too large, %1 bytes").arg(size));
        constexpr qint64 megabyte = 1024 * 1024;
        return refuse(ToolsTr::tr("Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).")
                          .arg((size + megabyte - 1) / megabyte)
                          .arg(catalog_xml_limits.max_bytes / megabyte));
    }
    const CatalogMarks marks = catalog_marks(file);
    if (marks.empty)
        return refuse(ToolsTr::tr("Le fichier semble être vide, désolé"));
    if (!marks.catalog)
        return refuse(ToolsTr::tr("Le fichier ne semble pas être un Catalogue, désolé"));
    return marks.component ? QStringLiteral("XML") : QStringLiteral("XML_O");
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

using Node = XmlLightDocument::Node;
constexpr Node no_node = XmlLightDocument::none;

// Whether the value bytes are exactly the text.
bool bytes_equal(const char* value, int size, const char* text)
{
    return value && size == int(qstrlen(text)) && std::memcmp(value, text, size_t(size)) == 0;
}

// Whether the UTF-8 bytes read as exactly the text.
bool utf8_equals(const char* bytes, int size, const QString& text)
{
    // Plain ASCII, as nearly every name is, compared in place.
    if (size != text.size())
        return std::any_of(bytes, bytes + size, [](char byte) { return uchar(byte) >= 0x80; })
               && QString::fromUtf8(bytes, size) == text;
    const QChar* letter = text.constData();
    for (int at = 0; at < size; ++at, ++letter) {
        const uchar byte = uchar(bytes[at]);
        if (byte >= 0x80)
            return QString::fromUtf8(bytes, size) == text;
        if (letter->unicode() != byte)
            return false;
    }
    return true;
}

int number_value(const QString& number)
{
    // Plain digits, as nearly every number is written, read at once.
    const int size = number.size();
    if (size > 0 && size < 10) {
        int value = 0;
        const QChar* digit = number.constData();
        for (int at = 0; at < size; ++at, ++digit) {
            const ushort code = digit->unicode();
            if (code < '0' || code > '9')
                break;
            value = value * 10 + (code - '0');
            if (at == size - 1)
                return value;
        }
    }
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok ? value : std::numeric_limits<int>::max();
}

bool is_whole_number(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.trimmed().isEmpty() && text == text.trimmed();
}

// The attribute numbers met on one element. A few are compared one by one;
// past that they go into a hash, so that an element of many attributes is
// read in time that grows as their number, not as its square.
class SeenNumbers {
public:
    // False when the number was met already.
    bool add(const QString& number)
    {
        if (m_list.size() < hashed_from) {
            // Numbers are mostly shared short texts: equal ones share their letters.
            const auto same = [&number](const QString& seen) {
                return seen.size() == number.size()
                       && (seen.constData() == number.constData()
                           || std::memcmp(seen.constData(), number.constData(), size_t(seen.size()) * sizeof(QChar)) == 0);
            };
            if (std::any_of(m_list.cbegin(), m_list.cend(), same))
                return false;
            m_list.append(number);
            if (m_list.size() == hashed_from)
                m_set = QSet<QString>(m_list.cbegin(), m_list.cend());
            return true;
        }
        const int size = m_set.size();
        m_set.insert(number);
        return m_set.size() != size;
    }

private:
    static constexpr int hashed_from = 32;
    QVector<QString> m_list;
    QSet<QString> m_set;
};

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
    void take_at(int at, const QString& value)
    {
        values[at] = value;
        present[at] = true;
        any = true;
    }
    QString value(int at, const QString& fallback) const { return present[at] ? values[at] : fallback; }

    const QStringList& numbers;
    QString values[6];
    bool present[6] = {};
    bool any = false;
};

}  // namespace

// Texts of at most eight bytes, each made once per load: attribute numbers
// and short values repeat all over a catalog, and one shared text each
// spares a block of memory per cell. Found by their bytes read as one
// number, in a table of open addressing. A file of millions of distinct
// short texts (numbers no host defines) would grow the table with them:
// past its bound, new texts are made for each use.
class CatalogLoad::ShortTexts {
public:
    static constexpr int longest = 8;
    static constexpr size_t most = size_t(1) << 18;

    QString text(const char* bytes, int size)
    {
        quint64 key = 0;
        std::memcpy(&key, bytes, size_t(size));
        if (m_count < most && 2 * (m_count + 1) > m_entries.size())
            grow();
        for (size_t slot = place(key, size);; slot = (slot + 1) & (m_entries.size() - 1)) {
            Entry& entry = m_entries[slot];
            if (entry.size < 0) {
                if (m_count >= most)
                    return QString::fromUtf8(bytes, size);
                entry = {key, size, QString::fromUtf8(bytes, size)};
                ++m_count;
                return entry.text;
            }
            if (entry.key == key && entry.size == size)
                return entry.text;
        }
    }

private:
    struct Entry {
        quint64 key = 0;
        int size = -1;  // -1: free
        QString text;
    };

    size_t place(quint64 key, int size) const
    {
        return size_t(((key ^ quint64(size)) * 0x9E3779B97F4A7C15ull) >> 32) & (m_entries.size() - 1);
    }

    void grow()
    {
        std::vector<Entry> old(std::max<size_t>(1024, 2 * m_entries.size()));
        old.swap(m_entries);
        for (Entry& entry : old) {
            if (entry.size < 0)
                continue;
            size_t slot = place(entry.key, entry.size);
            while (m_entries[slot].size >= 0)
                slot = (slot + 1) & (m_entries.size() - 1);
            m_entries[slot] = std::move(entry);
        }
    }

    std::vector<Entry> m_entries;
    size_t m_count = 0;
};

// Where the value of a number the host defines goes: the same for every
// row of that number in a load, so it is worked out once.
struct CatalogLoad::Placement {
    enum Kind { Code, Description, Unit, Texture, Base, Layer, Filling, Room, Formula, Other };
    Kind kind = Other;
    int member = -1;            // the number's place in its group
    bool user_formula = false;  // a user number whose formula is the definition's
};

// The numbers of the element and attribute names the reader looks for, in
// one document.
struct CatalogLoad::Names {
    explicit Names(const XmlLightDocument* document = nullptr)
    {
        if (!document)
            return;
        const auto number = [document](const char* name) { return document->name_number(name); };
        catalog = number("TectoraCatalog");
        node = number("Node");
        group = number("Group");
        position = number("Position");
        link = number("Link");
        link_lower = number("link");
        links = number("Links");
        link_def = number("LinkDef");
        group_def = number("GroupDef");
        position_def = number("PositionDef");
        attribute = number("Attribute");
        name = number("name");
        comment = number("comment");
        id = number("id");
        value = number("value");
        region = number("Region");
        expanded = number("expanded");
        deplier = number("deplier");
        selected = number("selected");
        icon = number("icon");
        icone_dossier = number("icone_dossier");
    }
    // A name no document has: no element is named so.
    int catalog = -2, node = -2, group = -2, position = -2, link = -2, link_lower = -2, links = -2, link_def = -2,
        group_def = -2, position_def = -2, attribute = -2;
    int name = -2, comment = -2, id = -2, value = -2, region = -2, expanded = -2, deplier = -2, selected = -2,
        icon = -2, icone_dossier = -2;
};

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

CatalogLoad::~CatalogLoad() = default;

CatalogLoad::CatalogLoad(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                         bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent),
      unknow_title(CatalogLoadTr::tr("Attribut inconnu")),
      error_material_exist(CatalogLoadTr::tr("Détection Doublons dans le dossier"))
{
}

XmlLightDocument CatalogLoad::display_load(const QString& catalog_name, const QString& catalog_folder,
                                           QString* refused)
{
    // A reader changes nothing on disk: no folder made, no older name changed.
    return display_load_file(catalog_side_paths_found(catalog_folder, catalog_name).catalog_setting_display_file,
                             refused);
}

XmlLightDocument CatalogLoad::display_load_file(const QString& display_file, QString* refused)
{
    if (display_file.isEmpty())
        return XmlLightDocument();
    // A link or a special file in its place is not read, as it is not written.
    const QString left = catalog_side_file_left(display_file);
    if (!left.isEmpty()) {
        log_load(QStringLiteral("display_load"), QStringLiteral("left as it is : ") + display_file + " : " + left);
        return XmlLightDocument();
    }
    // Opened as it was looked at: a link put there since is not followed.
    XmlLightDocument document =
        XmlLightDocument::load_file(display_file, catalog_xml_limits, nullptr, platform::ReadLinks::Refuse);
    if (!document && document.failure().error() == XmlDocument::Error::Missing)
        return XmlLightDocument();
    if (!document) {
        const QString error = document.failure().error_text();
        log_load(QStringLiteral("display_load"), QStringLiteral("error : ") + error);
        if (refused)
            *refused = error;
    }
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
    // Out of memory, the file is not read, as a damaged one is not: the
    // program goes on.
    const QString failure = guarded([this] { read_catalog(); });
    if (failure.isEmpty())
        return;
    catalog_read = false;
    m_preloaded = XmlLightDocument();
    m_catalog = m_display = nullptr;
    m_names = m_display_names = nullptr;
    root = no_node;
    errors_list.append(QStringLiteral("run -- ") + failure);
}

void CatalogLoad::read_catalog()
{
    start_loading();
    catalog_read = false;
    QElapsedTimer phase;
    phase.start();
    m_langue = tectora ? tectora->langue : QStringLiteral("FR");
    m_version = tectora ? tectora->version_tectora_current : QString();

    XmlLightDocument document =
        m_preloaded ? std::move(m_preloaded) : XmlLightDocument::load_file(file_path, catalog_xml_limits);
    m_preloaded = XmlLightDocument();
    parse_ms = phase.restart();
    if (!document || !tectora || !creation) {
        const QString reason = !document ? document.failure().error_text() : QStringLiteral("no host data");
        log_load(QStringLiteral("run"), QStringLiteral("error : ") + reason);
        errors_list.append(QStringLiteral("run -- ") + reason);
        end_loading();
        return;
    }
    Names names(&document);
    m_catalog = &document;
    m_names = &names;
    // Every way out of the run forgets the documents.
    const auto forget_documents = [this] {
        m_catalog = m_display = nullptr;
        m_names = m_display_names = nullptr;
        root = no_node;
    };
    root = document.root();
    if (!named(root, names.catalog)) {
        const QString reason = root_error(document);
        log_load(QStringLiteral("run"), QStringLiteral("error : ") + reason);
        errors_list.append(QStringLiteral("run -- ") + reason);
        forget_documents();
        end_loading();
        return;
    }

    bool has_region = false;
    region = attr(root, names.region, &has_region);
    if (!has_region || region.isEmpty())
        region = m_langue;
    region = catalog_region_language(region);
    m_convert_names = region == m_langue;
    // A library of another language must not change how the open catalog's
    // formula fields treat attribute names: its load sets the flag only for
    // the rows it builds.
    const bool previous_convert = tectora->formula_convert_name;
    tectora->formula_convert_name = m_convert_names;
    const auto restore_convert = qScopeGuard([&] {
        if (!shared_name_lists())
            tectora->formula_convert_name = previous_convert;
    });

    const QString folder = find_folder_path(file_path);
    const QString name = find_filename(file_path);
    if (folder.isEmpty() || name.isEmpty()) {
        log_load(QStringLiteral("run"), QStringLiteral("error : no folder or name in ") + file_path);
        errors_list.append(QStringLiteral("run -- ") + file_path);
        forget_documents();
        end_loading();
        return;
    }
    catalog_read = true;
    QString display_refused;
    XmlLightDocument display = display_path.isEmpty() ? display_load(name, folder, &display_refused)
                                                      : display_load_file(display_path, &display_refused);
    if (!display_refused.isEmpty() && shared_name_lists())
        notices.append({Notice::Warning,
                        CatalogLoadTr::tr("Le fichier d'affichage de ce catalogue ne peut pas être lu : le catalogue "
                                          "est ouvert sans les dossiers dépliés ni la sélection qu'il gardait."),
                        display_refused, true});
    const Names display_names(&display);
    m_display = &display;
    m_display_names = &display_names;

    m_titles = TitleRenamer(*material_upper_list);
    m_tooltips = {material_tooltip(0), component_tooltip(), link_tooltip()};
    prepare_links(root);
    display_entries_examined = 0;
    catalog_load(cat_model->invisibleRootItem(), root, display.root());
    // One line for them all: a file may hold millions.
    if (document.other_nodes() > 0)
        log_load(QStringLiteral("catalog_load"), xml_other_nodes_line(document.other_nodes()));
    if (!link_orphan.isEmpty())
        cat_model->invisibleRootItem()->appendRow(link_orphan);
    link_verification();

    // The documents go before the model is handed over.
    forget_documents();
    display = XmlLightDocument();
    document = XmlLightDocument();
    build_ms = phase.elapsed();
    end_loading();
}

bool CatalogLoad::preload()
{
    // The bytes are hashed for the stamp as they pass: the time is taken
    // first, so a change during the read shows as a later time.
    const platform::FileStamp before = platform::file_stamp(file_path);
    QString reason;
    try {
        platform::ContentHasher read;
        m_preloaded = XmlLightDocument::load_file(file_path, catalog_xml_limits, &read);
        if (!m_preloaded) {
            reason = m_preloaded.failure().error_text();
        } else {
            read_stamp = platform::file_stamp_of_read(before, read);
            if (m_preloaded.name_of(m_preloaded.root()) != Names(&m_preloaded).catalog)
                reason = root_error(m_preloaded);
        }
    } catch (const std::bad_alloc&) {
        m_preloaded = XmlLightDocument();
        reason = out_of_memory_text(file_path);
    }
    if (reason.isEmpty())
        return true;
    m_preloaded = XmlLightDocument();
    log_load(QStringLiteral("preload"), QStringLiteral("error : ") + reason);
    errors_list.append(QStringLiteral("run -- ") + reason);
    return false;
}

QString CatalogLoad::root_error(const XmlLightDocument& document) const
{
    return file_path + QStringLiteral(" : ")
           + CatalogLoadTr::tr("le fichier n'est pas un catalogue (élément racine <%1>)")
                 .arg(document.name_text(document.root()));
}

bool CatalogLoad::named(Node node, int name) const
{
    return node != no_node && m_catalog->name_of(node) == name;
}

QString CatalogLoad::tag_name(Node node) const
{
    return m_catalog->name_text(node);
}

QString CatalogLoad::attr(Node node, int name, bool* present) const
{
    return m_catalog->attribute_text(node, name, present);
}

QString CatalogLoad::display_attr(Node node, int name, bool* present) const
{
    return m_display->attribute_text(node, name, present);
}

bool CatalogLoad::placed_right(Node parent, Node child) const
{
    // Where the tree elements may stand: folders at the top or in a folder,
    // materials in a folder, components and links in a material. Every
    // command relies on it; other elements pass.
    const Names& names = *m_names;
    const bool in_folder = named(parent, names.node);
    const bool in_material = named(parent, names.group);
    if (named(child, names.node))
        return !in_material;
    if (named(child, names.group))
        return in_folder;
    if (named(child, names.position) || named(child, names.link))
        return in_material;
    return true;
}

void CatalogLoad::prepare_links(Node element)
{
    const Names& names = *m_names;
    for (Node child = m_catalog->first_child(element); child != no_node; child = m_catalog->next_sibling(child)) {
        // Misplaced elements are left out of the tree: nothing of theirs counts.
        if (!placed_right(element, child))
            continue;
        if (named(child, names.link)) {
            bool present = false;
            const QString name = attr(child, names.name, &present);
            if (present)
                ++m_link_counts[name];
        } else if (named(child, names.group)) {
            for (Node definition = m_catalog->first_child(child); definition != no_node;
                 definition = m_catalog->next_sibling(definition)) {
                if (!named(definition, names.group_def))
                    continue;
                QString code;
                QString description;
                bool has_code = false;
                bool has_description = false;
                // Only 83 and 207 matter here: numbers are compared as bytes.
                for (Node attribute = m_catalog->first_child(definition); attribute != no_node;
                     attribute = m_catalog->next_sibling(attribute)) {
                    if (!named(attribute, names.attribute))
                        continue;
                    int size = 0;
                    const char* id = m_catalog->attribute(attribute, names.id, &size);
                    if (!id)
                        continue;
                    if (!has_code && bytes_equal(id, size, "83")) {
                        code = attr(attribute, names.value);
                        has_code = true;
                    } else if (!has_description && bytes_equal(id, size, "207")) {
                        description = attr(attribute, names.value);
                        has_description = true;
                    }
                }
                if (has_code && !m_code_descriptions.contains(code))
                    m_code_descriptions.insert(code, description);
            }
            prepare_links(child);
        } else if (named(child, names.node)) {
            prepare_links(child);
        }
    }
}

QString CatalogLoad::short_attr(Node node, int name, bool* present)
{
    // Numbers and short values repeat all over a catalog: one shared text
    // each spares an allocation per cell and the memory it would hold.
    int size = 0;
    const char* text = m_catalog->attribute(node, name, &size);
    if (present)
        *present = text != nullptr;
    if (!text)
        return QString();
    if (size > ShortTexts::longest)
        return QString::fromUtf8(text, size);
    if (!m_short_texts)
        m_short_texts = std::make_unique<ShortTexts>();
    return m_short_texts->text(text, size);
}

void CatalogLoad::report_skip(const QString& text, Node node)
{
    const QString line = node != no_node ? QString::number(m_catalog->line(node)) : QString();
    const QString entry = line.isEmpty() ? text : text + QStringLiteral(" (") + CatalogLoadTr::tr("ligne") + QLatin1Char(' ')
                                                      + line + QLatin1Char(')');
    log_load(QStringLiteral("catalog_load"), entry);
    errors_list.append(entry);
}

Node CatalogLoad::display_entry(Node display, int tag, const QString& name, bool* any)
{
    // Most display elements hold a few entries, matched in place; one of many
    // is indexed by name once. Matching stays local to its children.
    *any = false;
    const int name_attribute = m_display_names->name;
    int children = 0;
    for (Node child = m_display->first_child(display); child != no_node && children <= few_entries;
         child = m_display->next_sibling(child))
        ++children;
    if (children <= few_entries) {
        DisplayEntries found;
        for (Node child = m_display->first_child(display); child != no_node; child = m_display->next_sibling(child)) {
            ++display_entries_examined;
            if (m_display->name_of(child) != tag)
                continue;
            int size = 0;
            const char* entry_name = m_display->attribute(child, name_attribute, &size);
            if (entry_name && utf8_equals(entry_name, size, name))
                found.append(child);
        }
        *any = !found.isEmpty();
        return choose_entry(found);
    }
    auto index = m_display_index.find(display);
    if (index == m_display_index.end()) {
        QHash<QString, QVector<DisplayMatches>> entries;
        for (Node child = m_display->first_child(display); child != no_node; child = m_display->next_sibling(child)) {
            ++display_entries_examined;
            bool present = false;
            const QString entry_name = display_attr(child, name_attribute, &present);
            if (!present)
                continue;
            QVector<DisplayMatches>& named = entries[entry_name];
            const int child_tag = m_display->name_of(child);
            auto same_tag = std::find_if(named.begin(), named.end(),
                                         [child_tag](const DisplayMatches& matches) { return matches.tag == child_tag; });
            if (same_tag == named.end())
                same_tag = named.insert(named.end(), DisplayMatches{child_tag, {}, 0});
            same_tag->entries.append(child);
        }
        index = m_display_index.insert(display, entries);
    }
    const auto named = index->find(name);
    if (named == index->end())
        return no_node;
    for (DisplayMatches& matches : *named) {
        ++display_entries_examined;
        if (matches.tag != tag)
            continue;
        *any = true;
        // One entry serves every item of that name; several are taken in
        // turn, so the next one free is where the last taken was left.
        if (matches.entries.size() == 1)
            return matches.entries.front();
        if (matches.taken == matches.entries.size())
            return no_node;
        const Node entry = matches.entries.at(matches.taken++);
        find_list.insert(entry);
        return entry;
    }
    return no_node;
}

bool CatalogLoad::display_true(Node entry, int name) const
{
    int size = 0;
    const char* value = m_display->attribute(entry, name, &size);
    return bytes_equal(value, size, "True");
}

Node CatalogLoad::choose_entry(const DisplayEntries& entries)
{
    if (entries.isEmpty())
        return no_node;
    // One entry serves every item of that name; several are taken in turn.
    if (entries.size() == 1)
        return entries.front();
    for (Node entry : entries) {
        if (!find_list.contains(entry)) {
            find_list.insert(entry);
            return entry;
        }
    }
    return no_node;
}

void CatalogLoad::catalog_load(QStandardItem* parent, Node element, Node display)
{
    const Names& names = *m_names;
    const bool in_group = named(element, names.group);
    for (Node child = m_catalog->first_child(element); child != no_node && keep_going();
         child = m_catalog->next_sibling(child)) {
        if (!placed_right(element, child)) {
            report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(tag_name(child)), child);
        } else if (named(child, names.links)) {
            links_load(child);
        } else if (named(child, names.node)) {
            folder_load(parent, child, display);
        } else if (named(child, names.group)) {
            children_load(child, display, parent, QStringLiteral("Group"));
        } else if (named(child, names.position)) {
            children_load(child, display, parent, QStringLiteral("Position"));
        } else if (named(child, names.link)) {
            link_load(parent, child, display);
        } else if (!(in_group && named(child, names.group_def))) {
            report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(tag_name(child)), child);
        }
    }
}

void CatalogLoad::folder_load(QStandardItem* parent, Node element, Node display)
{
    const Names& names = *m_names;
    QString name = attr(element, names.name);
    if (name.isEmpty()) {
        report_skip(CatalogLoadTr::tr("Dossier sans nom ignoré avec son contenu"), element);
        return;
    }
    if (catalog_is_date_node_name(name))
        return;
    const QString description = attr(element, names.comment);
    // Without a description, " -- " is part of the title itself.
    const QString suffix = QStringLiteral(" -- ") + description;
    if (!description.isEmpty() && name.endsWith(suffix) && name.size() > suffix.size())
        name.chop(suffix.size());

    bool any = false;
    const Node entry = display != no_node ? display_entry(display, m_display_names->node, name, &any) : no_node;
    QString icon_path;
    bool expanded = false;
    bool selected = false;
    if (entry != no_node) {
        const Names& shown = *m_display_names;
        bool present = false;
        QString icon_text = display_attr(entry, shown.icon, &present);
        if (!present)
            icon_text = display_attr(entry, shown.icone_dossier);
        if (!icon_text.isEmpty() && icon_text != QLatin1String("folder.png")) {
            auto cached = img_path_dict.constFind(icon_text);
            if (cached == img_path_dict.cend())
                cached = img_path_dict.insert(icon_text, find_img(icon_text));
            icon_path = cached.value();
            tectora->icon_list.append(icon_path);
        }
        bool has_expanded = false;
        const QString expanded_text = display_attr(entry, shown.expanded, &has_expanded);
        expanded = (has_expanded ? expanded_text : display_attr(entry, shown.deplier)) == text_true;
        selected = display_attr(entry, shown.selected) == text_true;
    }

    const QList<QStandardItem*> cells = creation->folder_line(name, description, icon_path);
    if (expanded)
        expanded_list.append(cells.first());
    if (selected)
        selected_list.append(cells.first());
    // The folder takes its place before its rows are read: each material
    // then joins the model just built, while its cells are still in the
    // processor's cache, rather than the whole folder at once at its end.
    parent->appendRow(cells);
    // Without an entry, the children are matched one level up.
    catalog_load(cells.first(), element, entry != no_node ? entry : display);
}

void CatalogLoad::link_load(QStandardItem* parent, Node element, Node display)
{
    bool present = false;
    const QString name = attr(element, m_names->name, &present);
    // An empty name links to nothing and could not be copied either.
    if (!present || name.isEmpty()) {
        report_skip(CatalogLoadTr::tr("Lien sans nom ignoré"), element);
        return;
    }
    const QList<QStandardItem*> cells = Creation::link_line(name, m_code_descriptions.value(name), false);
    cells.first()->setToolTip(m_tooltips.link);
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
    if (host_old_formulas(m_version) || !value.contains(formula_piece_pattern))
        return value;
    return replace_formula_pieces(value);
}

void CatalogLoad::children_load(Node element, Node display, QStandardItem* parent, const QString& tag)
{
    const bool material = tag == QLatin1String("Group");
    const QString element_name = attr(element, m_names->name);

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
    const Node entry = display_parameters_check(display, item, tag);
    attribute_rows_append(item, attributes);
    if (material)
        catalog_load(item, element, entry);
    parent->appendRow(cells);
}

bool CatalogLoad::stored_attributes_read(Node element, bool material, const QString& element_name,
                                         QVector<StoredAttribute>& stored)
{
    // The first attribute of each number is kept.
    const Names& names = *m_names;
    const int definition_tag = material ? names.group_def : names.position_def;
    stored.reserve(32);
    SeenNumbers seen;
    bool any_attribute = false;
    for (Node definition = m_catalog->first_child(element); definition != no_node;
         definition = m_catalog->next_sibling(definition)) {
        if (!named(definition, definition_tag)) {
            // A material's other children are read below; a component has none.
            if (!material)
                report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(tag_name(definition)),
                            definition);
            continue;
        }
        for (Node attribute = m_catalog->first_child(definition); attribute != no_node;
             attribute = m_catalog->next_sibling(attribute)) {
            if (!named(attribute, names.attribute)) {
                report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(tag_name(attribute)),
                            attribute);
                continue;
            }
            any_attribute = true;
            bool has_id = false;
            QString number = short_attr(attribute, names.id, &has_id);
            if (!has_id || number.isEmpty()) {
                report_skip(CatalogLoadTr::tr("Attribut sans numéro ignoré dans '%1'").arg(element_name), attribute);
                continue;
            }
            if (!seen.add(number)) {
                report_skip(CatalogLoadTr::tr("Attribut répété ignoré dans '%1' : %2").arg(element_name, number), attribute);
                continue;
            }
            stored.append({std::move(number), short_attr(attribute, names.value), attribute});
        }
    }
    return any_attribute;
}

CatalogLoad::Placement CatalogLoad::placement(const QString& number, int key, const AttributeDatas& definition)
{
    auto known = m_placements.constFind(number);
    if (known != m_placements.cend())
        return known.value();
    Placement placement;
    if (number == attribute_number::code) {
        placement.kind = Placement::Code;
    } else if (number == attribute_number::description) {
        placement.kind = Placement::Description;
    } else if (number == attribute_number::unit) {
        placement.kind = Placement::Unit;
    } else if (number == attribute_number::texture) {
        placement.kind = Placement::Texture;
    } else if (number == QLatin1String("110") || number == QLatin1String("120") || number == attribute_number::trade) {
        placement.kind = Placement::Base;
    } else if ((placement.member = layer_numbers.indexOf(number)) >= 0) {
        placement.kind = Placement::Layer;
    } else if ((placement.member = filling_numbers.indexOf(number)) >= 0) {
        placement.kind = Placement::Filling;
    } else if ((placement.member = room_attributes_list.indexOf(number)) >= 0) {
        placement.kind = Placement::Room;
    } else if (formula_list_attributes.contains(number)) {
        placement.kind = Placement::Formula;
    } else {
        placement.user_formula = key > 1999 && key < 12000 && attribute_kind_is_formula(definition.option);
    }
    m_placements.insert(number, placement);
    return placement;
}

QString CatalogLoad::formula_value(const QString& value)
{
    // The formulas of a catalog repeat: each is converted once.
    auto converted = m_formula_values.constFind(value);
    if (converted == m_formula_values.cend()) {
        QString shown = formula_pieces(value);
        if (m_convert_names)
            shown = tectora->formula_replace_all_name(shown);
        converted = m_formula_values.insert(value, shown);
    }
    return converted.value();
}

void CatalogLoad::attributes_place(Node element, const QString& element_name,
                                   const QVector<StoredAttribute>& stored, ElementAttributes& attributes)
{
    QString& title = attributes.title;
    QString& description = attributes.description;
    QVector<StoredAttribute>& base_rows = attributes.base_rows;
    QVector<StoredAttribute>& other_rows = attributes.other_rows;
    base_rows.reserve(4);
    other_rows.reserve(stored.size());
    const auto& definitions = tectora->attributes_dict;
    for (const StoredAttribute& attribute : qAsConst(stored)) {
        const QString& number = attribute.number;
        QString value = attribute.value;
        // Rows are laid out by number: each number read once, not at every comparison.
        const int key = number_value(number);
        auto definition = definitions.constFind(number);
        if (definition == definitions.cend()) {
            if (m_number_errors.size() >= catalog_max_unknown_numbers && !m_number_errors.contains(number)) {
                // Each unknown number costs a definition and rows of its own: past the bound they are
                // left out, counted by the error lines rather than logged one by one.
                const Node at = attribute.node != no_node ? attribute.node : element;
                errors_list.append(CatalogLoadTr::tr("Attribut ignoré dans '%1' : numéro %2 inconnu, au-delà des %3 "
                                                     "numéros inconnus qu'un catalogue peut nommer (ligne %4)")
                                       .arg(element_name, number)
                                       .arg(catalog_max_unknown_numbers)
                                       .arg(m_catalog->line(at)));
                continue;
            }
            if (!m_number_errors.contains(number)) {
                m_number_errors.insert(number);
                number_error_list.append(number);
            }
            if (!is_whole_number(number)) {
                report_skip(CatalogLoadTr::tr("Numéro d'attribut non valide ignoré dans '%1' : %2").arg(element_name, number),
                            attribute.node != no_node ? attribute.node : element);
                continue;
            }
            tectora->tectora_attribute_add_unknown(number);
            // A formula may name the new attribute.
            m_formula_values.clear();
            other_rows.append({number, std::move(value), no_node, key});
            continue;
        }
        const Placement placement = this->placement(number, key, definition.value());
        switch (placement.kind) {
        case Placement::Code:
            title = value;
            break;
        case Placement::Description:
            description = value;
            break;
        case Placement::Unit:
            base_rows.append({number, stored_unit(value), no_node, key});
            break;
        case Placement::Texture:
            tectora->surface_all_list.append(value);
            if (!tectora->surface_list.contains(value))
                tectora->surface_list.append(value);
            other_rows.append({number, std::move(value), no_node, key});
            break;
        case Placement::Base:
            base_rows.append({number, std::move(value), no_node, key});
            break;
        case Placement::Layer:
            attributes.layer.take_at(placement.member, value);
            break;
        case Placement::Filling:
            attributes.filling.take_at(placement.member, value);
            break;
        case Placement::Room:
            if (number == attribute_number::surface_type)
                value = tectora->traduire_valeur_232(value, region);
            else if (number == attribute_number::living_area_type)
                value = tectora->traduire_valeur_233(value, region);
            else if (number == attribute_number::use_category)
                value = tectora->traduire_valeur_235(value, region);
            attributes.room.take_at(placement.member, value);
            break;
        case Placement::Formula:
            other_rows.append({number, formula_value(value), no_node, key});
            break;
        case Placement::Other:
            if (placement.user_formula)
                value = formula_pieces(definition->value);
            other_rows.append({number, std::move(value), no_node, key});
            break;
        }
    }

    // Base and other rows by number.
    const auto by_number = [](const StoredAttribute& a, const StoredAttribute& b) { return a.key < b.key; };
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
        if (m_titles.contains_upper(upper)) {
            const QString new_title = m_titles.new_title(title);
            errors_list.append(error_material_exist + QStringLiteral(" '") + parent->text() + QStringLiteral("' : '")
                               + title + QStringLiteral("' -->  ") + new_title);
            title = new_title;
            upper = title.toUpper();
            duplicate = true;
        }
        const int used = link_used_count.value(title, 0);
        // Tooltips are the same for every unlinked material: made once per load.
        cells = creation->material_line(title, description, used, used > 0);
        if (used == 0)
            cells.first()->setToolTip(m_tooltips.material);
        m_titles.add_upper(upper);
        material_upper_list->append(upper);
        material_list->append(title);
    } else {
        cells = creation->component_line(title, description, false);
        cells.first()->setToolTip(m_tooltips.component);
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
    QString filling_type;
    bool known_type = false;
    // No filling of a known kind: 600 closes the group, with its stored
    // value when there is one, so that it is read and written only once.
    QString value_600 = QStringLiteral("0");
    if (filling.any) {
        filling_type = filling.value(0, attribute_val_default_fill.value(attribute_number::filling_kind));
        known_type = filling_type == QLatin1String("1") || filling_type == QLatin1String("2")
                     || filling_type == QLatin1String("3") || filling_type == QLatin1String("5")
                     || filling_type == QLatin1String("6");
        for (int at = 0; !known_type && at < other_rows.size(); ++at) {
            if (other_rows.at(at).number == attribute_number::filling_other_tick) {
                value_600 = other_rows.at(at).value;
                other_rows.remove(at);
                break;
            }
        }
    }

    // The rows are made room for at once and filled in order: no list of
    // cells per row, and the item's rows grown once.
    const int count = attributes.base_rows.size() + (filling.any ? filling_numbers.size() + (known_type ? 0 : 1) : 0)
                      + (layer.any ? layer_numbers.size() : 0) + (room.any ? room_attributes_list.size() : 0)
                      + other_rows.size();
    int row = item->rowCount();
    item->setRowCount(row + count);
    const auto append = [&](const QString& value, const QString& number, QStandardItemModel* list = nullptr,
                            bool stored_empty = false) {
        const AttributeRowCells cells = creation->attribute_row(value, number, list);
        // An empty stored member is kept in the file, where an absent one is left out.
        if (stored_empty)
            cells.value->setData(true, user_stored_empty);
        item->setChild(row, col_cat_value, cells.value);
        item->setChild(row, col_cat_index, cells.index);
        item->setChild(row, col_cat_number, cells.number);
        ++row;
    };
    for (const StoredAttribute& stored : qAsConst(attributes.base_rows))
        append(stored.value, stored.number);
    if (filling.any) {
        QStandardItemModel* list = known_type ? tectora->model_filling(filling_type) : tectora->model_none;
        for (int at = 0; at < filling_numbers.size(); ++at) {
            const QString& number = filling_numbers.at(at);
            QString value = filling.value(at, attribute_val_default_fill.value(number));
            // A kind outside the list leaves the stored members as they were
            // read: only the absent ones get the blank values.
            if (!known_type && !filling.present[at]) {
                if (number == attribute_number::filling_choice || number == attribute_number::filling_colour)
                    value = QStringLiteral("-1");
                else if (number == attribute_number::filling_image)
                    value.clear();
            }
            append(value, number, number == attribute_number::filling_choice ? list : nullptr,
                   filling.present[at] && filling.values[at].isEmpty());
        }
        if (!known_type)
            append(value_600, attribute_number::filling_other_tick);
    }
    if (layer.any) {
        for (int at = 0; at < layer_numbers.size(); ++at)
            append(layer.value(at, attribute_val_default_layer.value(layer_numbers.at(at))), layer_numbers.at(at),
                   nullptr, layer.present[at] && layer.values[at].isEmpty());
    }
    if (room.any) {
        const TextTable defaults = attribute_val_default_room(m_version);
        for (int at = 0; at < room_attributes_list.size(); ++at)
            append(room.value(at, defaults.value(room_attributes_list.at(at))), room_attributes_list.at(at));
    }
    for (const StoredAttribute& stored : qAsConst(other_rows))
        append(stored.value, stored.number);
}

Node CatalogLoad::display_parameters_check(Node display, QStandardItem* item, const QString& tag)
{
    if (display == no_node)
        return no_node;
    const Names& shown = *m_display_names;
    const bool group = tag == QLatin1String("Group");
    const bool link = tag == QLatin1String("Link");
    const int tag_name = group ? shown.group : link ? shown.link : m_display->name_number(tag.toLatin1().constData());
    bool any = false;
    Node entry = display_entry(display, tag_name, item->text(), &any);
    if (!any && link)
        entry = display_entry(display, shown.link_lower, item->text(), &any);
    if (entry == no_node)
        return display;
    if (group) {
        int size = 0;
        const bool has_expanded = m_display->attribute(entry, shown.expanded, &size) != nullptr;
        if (display_true(entry, has_expanded ? shown.expanded : shown.deplier))
            expanded_list.append(item);
    }
    if (display_true(entry, shown.selected))
        selected_list.append(item);
    return entry;
}

void CatalogLoad::links_load(Node links)
{
    const Names& names = *m_names;
    if (shared_name_lists() && host_old_formulas(m_version)) {
        notices.append({Notice::Error,
                        CatalogLoadTr::tr("Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022")
                            + QLatin1Char('\n') + CatalogLoadTr::tr("Tectora 2022 refusera d'ouvrir ce catalogue."),
                        QVariant(), false});
    }
    QList<QStandardItem*> folder = creation->folder_line(CatalogLoadTr::tr("Lien"));
    bool missing = false;
    const QSet<QString> holding(material_with_link_list->cbegin(), material_with_link_list->cend());
    for (Node definition = m_catalog->first_child(links); definition != no_node;
         definition = m_catalog->next_sibling(definition)) {
        if (!named(definition, names.link_def)) {
            report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(tag_name(definition)),
                        definition);
            continue;
        }
        bool present = false;
        const QString name = attr(definition, names.name, &present);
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
        for (Node position = m_catalog->first_child(definition); position != no_node;
             position = m_catalog->next_sibling(position)) {
            if (named(position, names.position))
                children_load(position, no_node, cells.first(), QStringLiteral("Position"));
            else
                report_skip(CatalogLoadTr::tr("Élément inconnu ou mal placé ignoré : <%1>").arg(tag_name(position)),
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
    // Every link read, its holder by the title shown; a title that holds
    // links and is itself linked may lie on a loop.
    LinkGraph graph;
    QStringList starts;
    const QSet<QString> holding(material_with_link_list->cbegin(), material_with_link_list->cend());
    for (const QString& name : qAsConst(m_link_names)) {
        for (const QStandardItem* holder : m_link_holders.value(name))
            graph.add(holder->text(), name);
        if (holding.contains(name.toUpper()))
            starts.append(name);
    }
    errors_list.append(graph.loop_texts(starts));
}
