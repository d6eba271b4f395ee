#include "catalog/catalog_save.h"

#include "catalog/catalog_files.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_naming.h"
#include "catalog/cut_off_save.h"
#include "catalog/hierarchy_items.h"
#include "catalog/link_graph.h"
#include "foundation/input_bounds.h"
#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_backup.h"
#include "foundation/tools_format.h"
#include "foundation/tools_xml.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardItemModel>
#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include <vector>

// A small writer of indented XML text in the bytes the catalog files use:
// two blanks per level, empty elements closed in place, attribute values
// escaped as libxml2 escapes them. It writes through a pointer into the
// bytes, grown by doubling, and gives them their written size in finish()
// (or when destroyed): until then nothing else may touch them.
class XmlTextWriter {
public:
    XmlTextWriter(QByteArray& out, int base_depth, const char* eol = "\n")
        : m_out(out), m_base_depth(base_depth), m_eol(eol), m_eol_size(int(std::strlen(eol)))
    {
        const int used = out.size();
        // The room the bytes already hold is written in place.
        out.resize(std::max(used, out.capacity()));
        m_at = out.data() + used;
        m_end = out.data() + out.size();
    }
    ~XmlTextWriter() { finish(); }
    XmlTextWriter(const XmlTextWriter&) = delete;
    XmlTextWriter& operator=(const XmlTextWriter&) = delete;

    // Gives the bytes the size of what was written; the writer is done.
    void finish()
    {
        if (!m_at)
            return;
        m_out.resize(used());
        m_at = m_end = nullptr;
    }

    template <int N>
    void start(const char (&tag)[N])
    {
        close_pending();
        if (!m_stack.empty())
            m_stack.back().has_children = true;
        indent(int(m_stack.size()));
        put_char('<');
        raw(tag, N - 1);
        m_stack.push_back({tag, N - 1, false});
        m_open = true;
    }
    template <int N>
    void attribute(const char (&name)[N], const QString& value)
    {
        char* out = room(N + 2);
        *out++ = ' ';
        std::memcpy(out, name, N - 1);
        out += N - 1;
        *out++ = '=';
        *out++ = '"';
        m_at = out;
        append_escaped(value);
        put_char('"');
    }
    void end()
    {
        const Open element = m_stack.back();
        m_stack.pop_back();
        if (m_open) {
            raw("/>", 2);
            raw(m_eol, m_eol_size);
            m_open = false;
            return;
        }
        indent(int(m_stack.size()));
        raw("</", 2);
        raw(element.tag, element.size);
        put_char('>');
        raw(m_eol, m_eol_size);
    }
    // Text written as it is, outside any element's start tag.
    void raw(const char* text) { raw(text, int(std::strlen(text))); }
    void raw(const char* text, int size)
    {
        std::memcpy(room(size), text, size_t(size));
        m_at += size;
    }
    // The end of what is written so far, after closing a start tag left open.
    int mark()
    {
        close_pending();
        return used();
    }
    QByteArray written_since(int at) const { return QByteArray(m_out.constData() + at, used() - at); }
    // Child elements written earlier by a writer at the same depth, as they are.
    void append_children(const QByteArray& bytes)
    {
        if (bytes.isEmpty())
            return;
        close_pending();
        m_stack.back().has_children = true;
        raw(bytes.constData(), bytes.size());
    }
    // Whether the element being written has a child element yet.
    bool current_has_children() const { return !m_stack.empty() && m_stack.back().has_children; }
    // The text without the characters XML 1.0 cannot hold (control
    // characters other than tab, LF and CR, lone surrogates, U+FFFE and
    // U+FFFF): written, any of them would make the whole file unreadable.
    static QString xml_storable(const QString& value, int* dropped = nullptr)
    {
        const auto storable = [](const QChar* at, const QChar* end) {
            const ushort c = at->unicode();
            if (c < 0x20)
                return c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
            if (c >= 0xFFFE || QChar::isLowSurrogate(c))
                return 0;
            if (QChar::isHighSurrogate(c))
                return at + 1 < end && at[1].isLowSurrogate() ? 2 : 0;
            return 1;
        };
        const QChar* const begin = value.constData();
        const QChar* const end = begin + value.size();
        const QChar* at = begin;
        while (at < end) {
            const int size = storable(at, end);
            if (size == 0)
                break;
            at += size;
        }
        if (at == end)
            return value;
        QString kept(begin, int(at - begin));
        while (at < end) {
            const int size = storable(at, end);
            if (size == 0) {
                if (dropped)
                    ++*dropped;
                ++at;
                continue;
            }
            kept.append(at, size);
            at += size;
        }
        return kept;
    }
    // Characters XML cannot hold, dropped from values since the last call.
    int take_dropped()
    {
        const int count = m_dropped;
        m_dropped = 0;
        return count;
    }

private:
    struct Open {
        const char* tag;
        int size;
        bool has_children;
    };

    int used() const { return int(m_at - m_out.constData()); }
    // Where the next size bytes go, the bytes grown when they lack room.
    char* room(int size)
    {
        if (m_end - m_at < size) {
            const int at = used();
            const qint64 needed = qint64(at) + size;
            const qint64 doubled = std::min<qint64>(2 * qint64(m_out.size()), std::numeric_limits<int>::max() / 2);
            m_out.resize(int(std::max<qint64>(needed, std::max<qint64>(256, doubled))));
            m_at = m_out.data() + at;
            m_end = m_out.data() + m_out.size();
        }
        return m_at;
    }
    void put_char(char c) { *room(1) = c; ++m_at; }
    void close_pending()
    {
        if (m_open) {
            put_char('>');
            raw(m_eol, m_eol_size);
            m_open = false;
        }
    }
    void indent(int level)
    {
        const int size = 2 * (m_base_depth + level);
        std::memset(room(size), ' ', size_t(size));
        m_at += size;
    }
    // Encodes the value as UTF-8 straight into the output, escaping what an
    // attribute value needs and leaving out (and counting) what XML cannot
    // hold, as xml_storable does: one pass, no copy of the value.
    void append_escaped(const QString& value)
    {
        const ushort* in = reinterpret_cast<const ushort*>(value.constData());
        const ushort* const end = in + value.size();
        // A UTF-16 unit takes at most six bytes ("&quot;"); a pair, four.
        constexpr int chunk = 1 << 16;
        while (in < end) {
            const ushort* const chunk_end = in + std::min<qptrdiff>(end - in, chunk);
            char* out = room(6 * int(chunk_end - in));
            while (in < chunk_end) {
                const ushort c = *in++;
                if (c < 0x80) {
                    if (c >= 0x20 && c != '<' && c != '>' && c != '&' && c != '"') {
                        *out++ = char(c);
                        continue;
                    }
                    switch (c) {
                    case '<': out = put(out, "&lt;"); break;
                    case '>': out = put(out, "&gt;"); break;
                    case '&': out = put(out, "&amp;"); break;
                    case '"': out = put(out, "&quot;"); break;
                    case '\n': out = put(out, "&#10;"); break;
                    case '\r': out = put(out, "&#13;"); break;
                    case '\t': out = put(out, "&#9;"); break;
                    default: ++m_dropped; break;
                    }
                } else if (c < 0x800) {
                    *out++ = char(0xC0 | (c >> 6));
                    *out++ = char(0x80 | (c & 0x3F));
                } else if (QChar::isHighSurrogate(c)) {
                    // The low half may lie past the chunk: its budget covers the pair.
                    if (in < end && QChar::isLowSurrogate(*in)) {
                        const uint u = QChar::surrogateToUcs4(c, *in++);
                        *out++ = char(0xF0 | (u >> 18));
                        *out++ = char(0x80 | ((u >> 12) & 0x3F));
                        *out++ = char(0x80 | ((u >> 6) & 0x3F));
                        *out++ = char(0x80 | (u & 0x3F));
                    } else {
                        ++m_dropped;
                    }
                } else if (QChar::isLowSurrogate(c) || c >= 0xFFFE) {
                    ++m_dropped;
                } else {
                    *out++ = char(0xE0 | (c >> 12));
                    *out++ = char(0x80 | ((c >> 6) & 0x3F));
                    *out++ = char(0x80 | (c & 0x3F));
                }
            }
            m_at = out;
        }
    }
    template <int N>
    static char* put(char* out, const char (&text)[N])
    {
        std::memcpy(out, text, N - 1);
        return out + N - 1;
    }

    QByteArray& m_out;
    int m_base_depth;
    const char* m_eol;
    int m_eol_size;
    char* m_at = nullptr;
    char* m_end = nullptr;
    std::vector<Open> m_stack;
    bool m_open = false;
    int m_dropped = 0;
};

namespace {

const char* const xml_declaration = "<?xml version='1.0' encoding='UTF-8'?>";
const QString schema_namespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString schema_location = QStringLiteral("../Xsd/TectoraCatalog.xsd");

void log_save(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_save"), QStringLiteral("CatalogSave"), where, text});
}

struct CatalogSaveTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogSave)
};

bool cell_is(const QStandardItem* cell, int type)
{
    return cell && cell->type() == type;
}

bool is_user_number(const QString& number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > 1999 && value < 12000;
}

// The members of the layer group that attribute 349 takes from the layer: a
// bit mask, 1 pen (346), 2 line type (345), 4 colour (347).
QStringList layout_manage(const QString& value_349)
{
    bool ok = false;
    const int mask = value_349.toInt(&ok);
    if (!ok || mask < 1 || mask > 7 || value_349 != QString::number(mask))
        return {};
    QStringList members;
    if (mask & 1)
        members.append(attribute_number::pen);
    if (mask & 2)
        members.append(attribute_number::line_type);
    if (mask & 4)
        members.append(attribute_number::colour);
    return members;
}

void write_root_start(QByteArray& out, const QString& region, const QString& version, const char* eol)
{
    XmlTextWriter head(out, 0, eol);
    head.raw(xml_declaration);
    head.raw(eol);
    head.raw("<TectoraCatalog xmlns:xsi=\"");
    const QByteArray name_space = schema_namespace.toUtf8();
    head.raw(name_space.constData(), name_space.size());
    head.raw("\"");
    head.attribute("Region", region);
    head.attribute("version", version);
    head.attribute("xsi:noNamespaceSchemaLocation", schema_location);
    head.raw(">");
    head.raw(eol);
}

}  // namespace

QString catalog_display_icon_text(const QString& icon_path)
{
    static const QString resource_prefix = QStringLiteral(":/Images/");
    if (icon_path.startsWith(resource_prefix))
        return icon_path == folder_icon ? QString() : icon_path.mid(resource_prefix.size());
    const QString png = QStringLiteral(".png");
    const QString old_folder = icons_old_path();
    if (!old_folder.isEmpty() && icon_path.startsWith(old_folder)) {
        QString file_part = icon_path.mid(old_folder.size());
        QString base = file_part;
        if (base.endsWith(png))
            base.chop(png.size());
        if (datas_icons.contains(base)) {
            const QString new_name = datas_icons.value(base);
            if (QFileInfo(icons_path() + new_name + png).isFile())
                return new_name + png;
        }
        return icon_path;
    }
    const QString folder = icons_path();
    if (!folder.isEmpty() && icon_path.startsWith(folder)) {
        const QString file_part = icon_path.mid(folder.size());
        QString base = file_part;
        if (base.endsWith(png))
            base.chop(png.size());
        return datas_icons.contains(base) ? datas_icons.value(base) + png : file_part;
    }
    return QString();
}

namespace {

// The memory of the last save's two documents, kept for the next save: the
// same catalog is saved again and again while it is edited, and memory the
// process already holds is written many times faster than fresh memory.
// One buffer of each at most, the size of the last save's documents.
struct KeptBuffers {
    QMutex lock;
    QByteArray catalog;
    QByteArray display;
};

KeptBuffers& kept_buffers()
{
    static KeptBuffers kept;
    return kept;
}

// Empties bytes, in the kept buffer when it holds at least least bytes (the
// size of the file being replaced: the document written last time, when it
// is the same catalog) and not more than twice size (a much smaller catalog
// does not hold on to a large one's memory); else with room for size bytes.
void take_kept_buffer(QByteArray& bytes, QByteArray& kept, int least, int size)
{
    QByteArray taken;
    {
        QMutexLocker locker(&kept_buffers().lock);
        taken.swap(kept);
    }
    if (taken.isDetached() && taken.capacity() >= least && taken.capacity() / 2 <= size) {
        taken.resize(0);
        bytes.swap(taken);
        return;
    }
    bytes = QByteArray();
    bytes.reserve(size);
}

// Keeps the bytes' memory for the next save, when nothing else holds them.
void keep_buffer(QByteArray& bytes, QByteArray& kept)
{
    if (!bytes.isDetached() || bytes.capacity() == 0)
        return;
    QMutexLocker locker(&kept_buffers().lock);
    kept.swap(bytes);
}

}  // namespace

CatalogSave::~CatalogSave()
{
    keep_buffer(catalog_bytes, kept_buffers().catalog);
    keep_buffer(display_bytes, kept_buffers().display);
}

CatalogSave::CatalogSave(QStandardItemModel* source_model, const QModelIndexList& selection,
                         const QModelIndexList& expanded, TectoraDatas* tectora_datas, const CatalogSaveTarget& target)
    : model(source_model), tectora(tectora_datas)
{
    if (!model || !tectora) {
        log_save(QStringLiteral("CatalogSave"), QStringLiteral("error : no model or host data"));
        return;
    }
    init_lists(selection, expanded);
    catalog_path = target.catalog_path;
    catalog_folder = target.catalog_folder;
    catalog_name = target.catalog_name;
    catalog_setting_display_file = target.display_path;
    save();
}

CatalogSave::CatalogSave(QStandardItemModel* source_model, const QModelIndexList& selection,
                         const QModelIndexList& expanded, TectoraDatas* tectora_datas, const QString& path,
                         const QString& display_path)
    : model(source_model), tectora(tectora_datas)
{
    if (!model || !tectora) {
        log_save(QStringLiteral("CatalogSave"), QStringLiteral("error : no model or host data"));
        return;
    }
    init_lists(selection, expanded);
    m_report_left = true;
    define_paths(path, display_path);
    save();
}

void CatalogSave::init_lists(const QModelIndexList& selection, const QModelIndexList& expanded)
{
    for (const QModelIndex& index : selection) {
        if (index.isValid() && index.model() == model)
            m_selected.insert(model->itemFromIndex(index.siblingAtColumn(col_cat_value)));
    }
    for (const QModelIndex& index : expanded) {
        if (index.isValid() && index.model() == model)
            m_expanded.insert(model->itemFromIndex(index.siblingAtColumn(col_cat_value)));
    }
}

bool CatalogSave::define_paths(const QString& path, const QString& display_path)
{
    if (path.isEmpty() || display_path.isEmpty())
        return false;
    const QFileInfo info(path);
    QString name = info.fileName();
    if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        name.chop(4);
    const QString folder = info.path();
    if (name.isEmpty() || folder.isEmpty()) {
        log_save(QStringLiteral("define_paths"), QStringLiteral("error : no folder or name in ") + path);
        return false;
    }
    catalog_path = path;
    catalog_folder = platform::with_trailing_slash(folder);
    catalog_name = name;
    catalog_setting_display_file = display_path;
    return true;
}

void CatalogSave::backups_end(std::unique_ptr<RotatingBackup>& backup, bool kept)
{
    if (!backup)
        return;
    if (kept)
        backup->keep();
    else
        backup->undo();
    backup.reset();
}

void CatalogSave::report(Notice::Level level, const QString& text, const QVariant& details)
{
    Notice notice;
    notice.level = level;
    notice.text = text;
    notice.details = details;
    problems.append(notice);
}

void CatalogSave::save()
{
    // A catalog the user may not write is refused before anything changes:
    // no backup rotated, no side file written.
    const QString refused = platform::write_refused(catalog_path, platform::WriteTarget::Named);
    if (!refused.isEmpty()) {
        log_save(QStringLiteral("save"), QStringLiteral("error : ") + catalog_path + " : " + refused);
        report(Notice::Error, CatalogSaveTr::tr("Une erreur est survenue.") + QStringLiteral(" : ") + catalog_path,
               refused);
        problems.last().show_details = true;
        return;
    }
    if (!backup_catalogue())
        return;
    sauvegarde_catalogue();
}

bool CatalogSave::backup_catalogue()
{
    m_catalog_backup.reset();
    m_display_backup.reset();
    if (catalog_folder.isEmpty() || catalog_name.isEmpty()) {
        log_save(QStringLiteral("backup_catalogue"), QStringLiteral("error : no catalog folder or name"));
        return false;
    }
    // No backup, no save: the message says the catalog was not written, and why.
    const auto not_saved = [this](Notice problem) {
        m_catalog_backup.reset();
        m_display_backup.reset();
        problem.text = CatalogSaveTr::tr("Le catalogue n'a pas été enregistré.") + QStringLiteral("\n") + problem.text;
        problem.show_details = true;
        problems.append(problem);
        return false;
    };
    Notice backup_problem;
    // The file's whole name: a catalog "Plan.xml.xml" is backed up as itself, not as "Plan.xml".
    auto catalog_backup =
        std::make_unique<RotatingBackup>(catalog_folder, catalog_name + QStringLiteral(".xml"), QStringLiteral(".xml"),
                                         backup_folder_in(catalog_folder), backup_copies);
    if (!catalog_backup->make(&backup_problem))
        return not_saved(backup_problem);
    m_catalog_backup = std::move(catalog_backup);
    // A link or a special file in the display file's place is left as it
    // is: neither copied into the backups nor written.
    display_left = catalog_side_file_left(catalog_setting_display_file);
    if (!display_left.isEmpty()) {
        log_save(QStringLiteral("backup_catalogue"),
                 QStringLiteral("display file left as it is : ") + catalog_setting_display_file + " : " + display_left);
        return true;
    }
    // The display file's folder, made again when it went since the catalog was opened.
    QString settings_folder = platform::with_trailing_slash(QFileInfo(catalog_setting_display_file).path());
    QString why;
    if (!QFileInfo(settings_folder).isDir())
        settings_folder = get_catalog_setting_folder(catalog_folder, &why);
    if (settings_folder.isEmpty()) {
        return not_saved({Notice::Error, CatalogSaveTr::tr("La création du dossier de sauvegarde a échoué."),
                          why.isEmpty() ? catalog_folder + catalog_settings_folder_name : why, true});
    }
    const CatalogSideName display_name = catalog_display_name(catalog_name);
    auto display_backup = std::make_unique<RotatingBackup>(settings_folder, display_name.base, display_name.extension,
                                                           backup_folder_in(settings_folder), backup_copies);
    if (!display_backup->make(&backup_problem)) {
        m_catalog_backup->undo();
        return not_saved(backup_problem);
    }
    m_display_backup = std::move(display_backup);
    return true;
}

bool CatalogSave::sauvegarde_catalogue()
{
    m_catalog_written = false;
    catalog_stamp = platform::FileStamp();
    m_display_written = false;
    unsaved_attributes.clear();
    renamed_materials.clear();
    m_renamed.clear();
    changed_elements.clear();
    material_dict.clear();
    m_written_upper.clear();
    m_taken_titles.reset();
    link_list.clear();
    m_link_set.clear();
    m_number_rules.clear();
    m_written_stamps.clear();
    m_stamp = 0;
    if (!model || !tectora || catalog_path.isEmpty() || catalog_setting_display_file.isEmpty()) {
        log_save(QStringLiteral("sauvegarde_catalogue"), QStringLiteral("error : nothing to write or no file"));
        return false;
    }

    QElapsedTimer serialise_timer;
    serialise_timer.start();
    const std::clock_t serialise_clock = std::clock();
    const QString langue = tectora->langue;
    const QString date_name = catalog_date_node_name(langue);

    // The tree is written straight after the root's start; the Links block,
    // known only once the tree is written, is moved in before it.
    // A save mostly replaces a file of about the same size: room for it is
    // taken at once, not grown (and copied) step by step.
    const auto size_of = [](const QString& path) {
        return int(std::min<qint64>(QFileInfo(path).size(), catalog_file_max_bytes));
    };
    const auto room = [](int size) {
        return int(std::min<qint64>(size + size / 8 + (1 << 16), catalog_file_max_bytes));
    };
    const int catalog_size = size_of(catalog_path);
    take_kept_buffer(catalog_bytes, kept_buffers().catalog, catalog_size, std::max(1 << 20, room(catalog_size)));
    write_root_start(catalog_bytes, catalog_xml_region(langue), QStringLiteral("1.0"), "\n");
    const int links_at = catalog_bytes.size();
    XmlTextWriter catalog(catalog_bytes, 1);
    const int display_size = size_of(catalog_setting_display_file);
    take_kept_buffer(display_bytes, kept_buffers().display, display_size, room(display_size));
    display_bytes.append(xml_declaration).append('\n').append("<Quillonet>\n");
    XmlTextWriter display(display_bytes, 1);
    catalog.start("Node");
    catalog.attribute("name", date_name);
    catalog.end();
    display.start("Node");
    display.attribute("name", date_name);
    display.end();

    sauvegarde_hierarchie(model->invisibleRootItem(), catalog, &display);

    catalog.finish();
    display.finish();
    if (!link_list.isEmpty()) {
        QByteArray links;
        save_links(links);
        if (!links.isEmpty())
            catalog_bytes.insert(links_at, links);
    }
    catalog_bytes.append("</TectoraCatalog>\n");
    display_bytes.append("</Quillonet>\n");

    // Told per title, not per rename: one title may be met a million times.
    if (!m_renamed.isEmpty()) {
        renamed_materials = m_renamed.lines();
        log_save(QStringLiteral("new_material"),
                 QStringLiteral("duplicate titles : %1 materials renamed : ").arg(m_renamed.count())
                     + renamed_materials.mid(0, 20).join(QStringLiteral(", ")));
    }
    // The display file repeats titles the catalog already reported.
    display.take_dropped();
    if (!changed_elements.isEmpty())
        log_save(QStringLiteral("sauvegarde_catalogue"),
                 QStringLiteral("characters that XML cannot hold left out of : ") + changed_elements.join(", "));
    serialise_ms = serialise_timer.elapsed();
    serialise_cpu_ms = qint64(std::clock() - serialise_clock) * 1000 / CLOCKS_PER_SEC;

    // What is written must read back: checked before the previous file is
    // replaced, read as the reader reads the file, with its bounds.
    QElapsedTimer check_timer;
    check_timer.start();
    QString not_readable;
    const bool readable = XmlDocument::parses(catalog_bytes, catalog_path, catalog_xml_limits, &not_readable);
    check_ms = check_timer.elapsed();
    if (!readable) {
        log_save(QStringLiteral("sauvegarde_catalogue"), QStringLiteral("error : not readable : ") + not_readable);
        report(Notice::Error,
               CatalogSaveTr::tr("Le catalogue n'a pas été enregistré : le fichier produit ne pourrait pas être relu. "
                       "Le fichier précédent est conservé."),
               not_readable);
        backups_end(m_catalog_backup, false);
        backups_end(m_display_backup, false);
        return false;
    }

    // The system's reason (a full disk, rights) is what the user needs: shown unfolded.
    // The catalog is the user's file, saved by name: a link to it is followed.
    // Written over in place (a shared catalog whose owner the user is not),
    // it needs room only in its backup folder, not in its own folder.
    QString error;
    const QString in_place_folder = catalog_in_place_folder(catalog_folder);
    if (!platform::write_file_atomic(catalog_path, catalog_bytes, &error, {}, &catalog_stamp, in_place_folder)) {
        log_save(QStringLiteral("sauvegarde_catalogue"), QStringLiteral("error : ") + catalog_path + " : " + error);
        report(Notice::Error, CatalogSaveTr::tr("Une erreur est survenue.") + QStringLiteral(" : ") + catalog_path, error);
        problems.last().show_details = true;
        // The copies this save made would only take room the next save needs.
        backups_end(m_catalog_backup, false);
        backups_end(m_display_backup, false);
        return false;
    }
    m_catalog_written = true;
    backups_end(m_catalog_backup, true);
    // Whole again: what a save cut off kept of an earlier version has done its work.
    if (!platform::remove_cut_off_copies(catalog_path, in_place_folder, &error))
        log_save(QStringLiteral("sauvegarde_catalogue"), QStringLiteral("error : copy not removed : ") + error);
    if (!display_left.isEmpty()) {
        log_save(QStringLiteral("sauvegarde_catalogue"),
                 QStringLiteral("display file left as it is : ") + catalog_setting_display_file + " : " + display_left);
        if (m_report_left)
            report(Notice::Warning,
                   CatalogSaveTr::tr("Le fichier d'affichage n'a pas été écrit : un lien ou un fichier spécial est à "
                                     "sa place, il est laissé tel quel.")
                       + QStringLiteral(" : ") + catalog_setting_display_file,
                   display_left);
    } else if (!platform::write_own_file_atomic(catalog_setting_display_file, display_bytes, &error)) {
        // The catalog itself is saved: only what the tree showed is lost, and the user must know which.
        log_save(QStringLiteral("sauvegarde_catalogue"),
                 QStringLiteral("catalog saved : ") + catalog_path + QStringLiteral(" ; error : display file not written : ")
                     + catalog_setting_display_file + " : " + error);
        report(Notice::Warning,
               CatalogSaveTr::tr("Le catalogue a été enregistré, mais ses réglages d'affichage (sélection, dossiers "
                                 "dépliés) n'ont pas pu être écrits.")
                   + QStringLiteral("\n") + CatalogSaveTr::tr("Une erreur est survenue.") + QStringLiteral(" : ")
                   + catalog_setting_display_file,
               error);
        problems.last().show_details = true;
        backups_end(m_display_backup, false);
    } else {
        m_display_written = true;
        backups_end(m_display_backup, true);
    }

    if (!changed_elements.isEmpty()) {
        report(Notice::Warning,
               CatalogSaveTr::tr("Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments "
                       "à l'enregistrement :"),
               changed_elements);
    }
    if (!renamed_materials.isEmpty()) {
        report(Notice::Warning,
               CatalogSaveTr::tr("Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :"),
               renamed_materials);
    }
    if (!unsaved_attributes.isEmpty()) {
        report(Notice::Warning,
               CatalogSaveTr::tr("Ces attributs n'ont pas été enregistrés : Tectora ne les connaît pas ou leur "
                       "valeur n'est pas valide."),
               unsaved_attributes);
    }
    return result();
}

void CatalogSave::sauvegarde_hierarchie(const QStandardItem* item, XmlTextWriter& catalog, XmlTextWriter* display,
                                        int first_row)
{
    const int rows = item->rowCount();
    for (int row = first_row; row < rows; ++row) {
        const QStandardItem* cell = item->child(row, col_cat_value);
        if (!cell || cell->type() == MyQstandardItem::AttributeType)
            continue;
        const QStandardItem* description = item->child(row, col_cat_desc);
        if (!cell_is(description, MyQstandardItem::InfoType))
            continue;
        const bool expanded = m_expanded.contains(cell);
        const bool selected = m_selected.contains(cell);
        switch (cell->type()) {
        case MyQstandardItem::FolderType:
            new_folder(cell, description->text(), expanded, selected, catalog, display);
            break;
        case MyQstandardItem::MaterialType:
            new_material(cell, expanded, selected, catalog, display);
            break;
        case MyQstandardItem::ComponentType:
            new_component(cell, selected, catalog, display);
            break;
        case MyQstandardItem::LinkType:
            new_link(cell, selected, catalog, display);
            break;
        default:
            break;
        }
    }
}

void CatalogSave::new_folder(const QStandardItem* item, const QString& description, bool expanded, bool selected,
                             XmlTextWriter& catalog, XmlTextWriter* display)
{
    const QString title = item->text();
    catalog.start("Node");
    if (description.isEmpty()) {
        catalog.attribute("name", title);
    } else {
        catalog.attribute("name", title + QStringLiteral(" -- ") + description);
        catalog.attribute("comment", description);
    }
    note_changed(catalog, title);
    if (display) {
        display->start("Node");
        display->attribute("name", title);
        if (expanded)
            display->attribute("expanded", QStringLiteral("True"));
        if (selected)
            display->attribute("selected", QStringLiteral("True"));
        const QString icon = catalog_display_icon_text(static_cast<const Folder*>(item)->icon_path);
        if (!icon.isEmpty())
            display->attribute("icon", icon);
    }
    if (item->rowCount() > 0)
        sauvegarde_hierarchie(item, catalog, display);
    catalog.end();
    if (display)
        display->end();
}

void CatalogSave::new_material(const QStandardItem* item, bool expanded, bool selected, XmlTextWriter& catalog,
                               XmlTextWriter* display)
{
    QString title = item->text();
    QString upper = title.toUpper();
    if (m_written_upper.contains(upper)) {
        // Titles already taken: the program's list and what this save wrote.
        if (!m_taken_titles) {
            m_taken_titles.emplace(::material_upper_list);
            for (const QString& written : qAsConst(m_written_upper))
                m_taken_titles->add(written);
        }
        const QString new_title = m_taken_titles->new_title(title);
        m_renamed.add(title, new_title);
        title = new_title;
        upper = title.toUpper();
    }
    m_written_upper.insert(upper);
    if (m_taken_titles)
        m_taken_titles->add(title);
    if (!material_dict.contains(title))
        material_dict.insert(title, item);

    catalog.start("Group");
    catalog.attribute("name", title);
    catalog.start("GroupDef");
    const int attribute_rows = new_attribute(item, title, catalog);
    catalog.end();
    note_changed(catalog, title);
    if (display) {
        display->start("Group");
        display->attribute("name", title);
        if (expanded)
            display->attribute("expanded", QStringLiteral("True"));
        if (selected)
            display->attribute("selected", QStringLiteral("True"));
    }
    // The attribute rows are written already: the elements follow them.
    sauvegarde_hierarchie(item, catalog, display, attribute_rows);
    catalog.end();
    if (display)
        display->end();
}

void CatalogSave::new_component(const QStandardItem* item, bool selected, XmlTextWriter& catalog,
                                XmlTextWriter* display)
{
    const QString title = item->text();
    catalog.start("Position");
    catalog.attribute("name", title);
    catalog.start("PositionDef");
    new_attribute(item, title, catalog);
    catalog.end();
    catalog.end();
    note_changed(catalog, title);
    if (display) {
        display->start("Position");
        display->attribute("name", title);
        if (selected)
            display->attribute("selected", QStringLiteral("True"));
        display->end();
    }
}

void CatalogSave::new_link(const QStandardItem* item, bool selected, XmlTextWriter& catalog, XmlTextWriter* display)
{
    const QString title = item->text();
    if (!m_link_set.contains(title)) {
        m_link_set.insert(title);
        link_list.append(title);
    }
    catalog.start("Link");
    catalog.attribute("name", title);
    catalog.end();
    note_changed(catalog, title);
    if (display) {
        display->start("Link");
        display->attribute("name", title);
        if (selected)
            display->attribute("selected", QStringLiteral("True"));
        display->end();
    }
}

CatalogSave::NumberRule CatalogSave::number_rule(const QString& number)
{
    const auto known = m_number_rules.constFind(number);
    if (known != m_number_rules.cend())
        return known.value();
    NumberRule rule;
    rule.slot = int(m_written_stamps.size());
    m_written_stamps.push_back(0);
    rule.dropped_when_empty = liste_attributs_with_no_val_no_save.contains(number);
    rule.layer_takes = number == attribute_number::layer_takes;
    const auto definition = tectora->attributes_dict.constFind(number);
    if (definition == tectora->attributes_dict.cend())
        rule.kind = NumberRule::Unknown;
    else if (definition->option == code_attr_combo_int)
        rule.kind = NumberRule::ListIndex;
    else if (attribute_kind_is_formula(definition->option))
        rule.kind = is_user_number(number) ? NumberRule::UserFormula : NumberRule::Formula;
    else
        rule.kind = NumberRule::Plain;
    m_number_rules.insert(number, rule);
    return rule;
}

int CatalogSave::new_attribute(const QStandardItem* item, const QString& title, XmlTextWriter& catalog)
{
    catalog.start("Attribute");
    catalog.attribute("id", attribute_number::code);
    catalog.attribute("value", title);
    catalog.end();

    // Each number is written once per item: the numbers written for this
    // item carry its stamp.
    const quint32 stamp = ++m_stamp;
    m_written_stamps[size_t(number_rule(attribute_number::code).slot)] = stamp;
    QStringList from_layer;

    // The attribute rows lead; their cells lie all over the model's memory.
    // Each step below asks for the memory the next one reads, for all the
    // rows at once, so that the loads overlap instead of following one
    // another: the cells, then their texts.
    struct Row {
        const QStandardItem* value;
        const QStandardItem* number;
        const QStandardItem* index;
    };
    QVarLengthArray<Row, 48> cells;
    const int rows = item->rowCount();
    for (int row = 0; row < rows; ++row) {
        const Row cell {item->child(row, col_cat_value), item->child(row, col_cat_number),
                        item->child(row, col_cat_index)};
        __builtin_prefetch(cell.value);
        __builtin_prefetch(cell.number);
        cells.append(cell);
    }
    // Only the catalog's own cells have the attribute and info types.
    const auto own = [](const QStandardItem* cell) { return static_cast<const MyQstandardItem*>(cell); };
    int attribute_rows = 0;
    for (const Row& cell : cells) {
        if (!cell_is(cell.value, MyQstandardItem::AttributeType) || !cell_is(cell.number, MyQstandardItem::InfoType))
            break;
        own(cell.value)->prefetch_text();
        own(cell.number)->prefetch_text();
        ++attribute_rows;
    }
    // Value, number and, for list numbers, index of each row, read where the
    // cells hold them, with the number's rule. The scratch texts serve cells
    // whose display value is not a text. Only list numbers need the index
    // cell: it is not read for the others.
    struct RowTexts {
        const QString* value = nullptr;
        const QString* number = nullptr;
        const QString* index = nullptr;
        NumberRule rule;
        QString scratch[3];
    };
    QVarLengthArray<RowTexts, 32> texts(attribute_rows);
    bool lists = false;
    for (int row = 0; row < attribute_rows; ++row) {
        RowTexts& row_texts = texts[row];
        row_texts.value = &own(cells[row].value)->display_text(row_texts.scratch[0]);
        row_texts.number = &own(cells[row].number)->display_text(row_texts.scratch[1]);
        row_texts.rule = number_rule(*row_texts.number);
        if (row_texts.rule.kind == NumberRule::ListIndex && cells[row].index) {
            __builtin_prefetch(cells[row].index);
            lists = true;
        }
    }
    if (lists) {
        for (int row = 0; row < attribute_rows; ++row) {
            Row& cell = cells[row];
            if (texts[row].rule.kind != NumberRule::ListIndex || !cell.index)
                continue;
            if (cell_is(cell.index, MyQstandardItem::InfoType))
                own(cell.index)->prefetch_text();
            else
                cell.index = nullptr;
        }
        for (int row = 0; row < attribute_rows; ++row) {
            if (texts[row].rule.kind == NumberRule::ListIndex && cells[row].index)
                texts[row].index = &own(cells[row].index)->display_text(texts[row].scratch[2]);
        }
    }

    for (int row = 0; row < attribute_rows; ++row) {
        const QString& value = *texts[row].value;
        const QString& number = *texts[row].number;
        const NumberRule& rule = texts[row].rule;

        // Left out when empty, unless the file held it so.
        const bool stored_empty = value.isEmpty() && rule.dropped_when_empty
                                  && cells[row].value->data(user_stored_empty).toBool();
        if (value.isEmpty() && rule.dropped_when_empty && !stored_empty)
            continue;
        if (m_written_stamps[size_t(rule.slot)] == stamp)
            continue;
        if (rule.layer_takes)
            from_layer = layout_manage(value);
        else if (!from_layer.isEmpty() && from_layer.contains(number))
            continue;

        // What is written when it is not the cell's text as it stands.
        QString converted;
        const QString* written = &value;
        switch (stored_empty ? NumberRule::Plain : rule.kind) {
        case NumberRule::Unknown:
            log_save(QStringLiteral("new_attribute"), QStringLiteral("no definition : ") + number);
            if (m_collect_unsaved)
                unsaved_attributes.append(title + QStringLiteral(" : ") + number + QStringLiteral(" = ") + value);
            continue;
        case NumberRule::ListIndex: {
            if (!texts[row].index) {
                log_save(QStringLiteral("new_attribute"), QStringLiteral("no index cell : ") + number);
                if (m_collect_unsaved)
                    unsaved_attributes.append(title + QStringLiteral(" : ") + number + QStringLiteral(" = ") + value);
                continue;
            }
            // The index as the cell holds it: a chosen entry's own index, or
            // the stored text of a value the user has not changed ("007",
            // "abc", another tool's or an older catalog's), kept as read.
            written = texts[row].index;
            break;
        }
        case NumberRule::Formula:
            converted = value;
            converted.remove(QLatin1Char('\n'));
            converted.remove(QLatin1Char('\r'));
            converted = tectora->convertir_formule(converted);
            written = &converted;
            break;
        case NumberRule::UserFormula:
            converted = QStringLiteral("1");
            written = &converted;
            break;
        case NumberRule::Plain:
            break;
        }
        m_written_stamps[size_t(rule.slot)] = stamp;
        catalog.start("Attribute");
        catalog.attribute("id", number);
        catalog.attribute("value", *written);
        catalog.end();
    }
    return attribute_rows;
}

void CatalogSave::note_changed(XmlTextWriter& catalog, const QString& title)
{
    if (catalog.take_dropped() > 0)
        changed_elements.append(XmlTextWriter::xml_storable(title));
}

void CatalogSave::save_links(QByteArray& out)
{
    QStringList titles = link_list;
    std::sort(titles.begin(), titles.end());
    QByteArray definitions;
    // The components listed here were reported with their materials already.
    m_collect_unsaved = false;
    m_link_bytes.clear();
    // Which written materials lead into a loop of links: their chains are
    // listed up to a bound, since listing each whole goes once around the
    // loop for every material on it.
    LinkGraph graph;
    for (auto material = material_dict.cbegin(); material != material_dict.cend(); ++material) {
        const QStandardItem* item = material.value();
        for (int row = 0; row < item->rowCount(); ++row) {
            const QStandardItem* cell = item->child(row, col_cat_value);
            if (cell_is(cell, MyQstandardItem::LinkType))
                graph.add(material.key(), cell->text());
        }
    }
    for (const QString& title : qAsConst(titles)) {
        QByteArray one;
        XmlTextWriter link_def(one, 2);
        link_def.start("LinkDef");
        link_def.attribute("name", title);
        QSet<QString> visited;
        save_sub_links(title, link_def, visited, graph.leads_to_loop(title) ? link_loop_materials_shown : 0);
        const bool filled = link_def.current_has_children();
        link_def.end();
        link_def.finish();
        if (filled)
            definitions.append(one);
    }
    m_collect_unsaved = true;
    m_link_bytes.clear();
    if (definitions.isEmpty())
        return;
    out.append("  <Links>\n").append(definitions).append("  </Links>\n");
}

bool CatalogSave::save_sub_links(const QString& title, XmlTextWriter& link_def, QSet<QString>& visited, int most)
{
    // Depth first with a stack of our own: a chain of links can be as long as
    // the catalog. What a material gives when its chain is written without a
    // stop is the same in every LinkDef, so it is kept and copied.
    struct Step {
        QString title;
        const QStandardItem* material;
        int row;
        int start;
    };
    std::vector<Step> steps;
    int entered = 0;
    // True when the filling must stop.
    const auto enter = [&](const QString& current) {
        if (most > 0 && entered++ >= most) {
            log_save(QStringLiteral("save_sub_links"), QStringLiteral("chain into a loop cut : ") + current);
            return true;
        }
        const auto done = m_link_bytes.constFind(current);
        if (done != m_link_bytes.cend()) {
            link_def.append_children(done.value());
            return false;
        }
        if (visited.contains(current)) {
            log_save(QStringLiteral("save_sub_links"), QStringLiteral("loop : ") + current);
            return true;
        }
        const auto found = material_dict.constFind(current);
        if (found == material_dict.cend()) {
            log_save(QStringLiteral("save_sub_links"), QStringLiteral("no material : ") + current);
            return true;
        }
        if (found.value()->rowCount() == 0)
            return true;
        visited.insert(current);
        steps.push_back({current, found.value(), 0, link_def.mark()});
        return false;
    };
    if (enter(title))
        return true;
    while (!steps.empty()) {
        Step& step = steps.back();
        if (step.row < step.material->rowCount()) {
            const QStandardItem* cell = step.material->child(step.row++, col_cat_value);
            if (cell_is(cell, MyQstandardItem::ComponentType)) {
                link_def.start("Position");
                link_def.attribute("name", cell->text());
                link_def.start("PositionDef");
                new_attribute(cell, cell->text(), link_def);
                link_def.end();
                link_def.end();
            } else if (cell_is(cell, MyQstandardItem::LinkType) && enter(cell->text())) {
                return true;
            }
            continue;
        }
        m_link_bytes.insert(step.title, link_def.written_since(step.start));
        visited.remove(step.title);
        steps.pop_back();
    }
    return false;
}

bool catalog_create_new_action(const QString& version, const QString& catalog_path, const QString& display_path,
                               const QString& langue, Notice* problem)
{
    const QString date_name = catalog_date_node_name(langue);
    const QString folder_name = QCoreApplication::translate("CatalogDatas", "Nouveau dossier");
    const char* eol = "\r\n";

    QByteArray catalog("\xEF\xBB\xBF");
    write_root_start(catalog, catalog_xml_region(langue), version, eol);
    {
        XmlTextWriter writer(catalog, 1, eol);
        for (const QString& name : {date_name, folder_name}) {
            writer.start("Node");
            writer.attribute("name", name);
            writer.end();
        }
    }
    catalog.append("</TectoraCatalog>").append(eol);

    QByteArray display(xml_declaration);
    display.append(eol).append("<Quillonet>").append(eol);
    {
        XmlTextWriter writer(display, 1, eol);
        for (const QString& name : {date_name, folder_name}) {
            writer.start("Node");
            writer.attribute("name", name);
            writer.end();
        }
    }
    display.append("</Quillonet>").append(eol);

    const QString message = QCoreApplication::translate("CatalogDatas", "Une erreur est survenue.");
    QString error;
    if (!platform::write_file_atomic(catalog_path, catalog, &error)) {
        platform::log_line({QStringLiteral("catalog_save"), QStringLiteral("catalog_create_new_action"),
                            QStringLiteral("error : ") + catalog_path + " : " + error});
        if (problem)
            *problem = {Notice::Error, message + QStringLiteral(" : ") + catalog_path, error, false};
        return false;
    }
    if (!platform::write_own_file_atomic(display_path, display, &error)) {
        platform::log_line({QStringLiteral("catalog_save"), QStringLiteral("catalog_create_new_action"),
                            QStringLiteral("error : ") + display_path + " : " + error});
        if (problem)
            *problem = {Notice::Warning, message + QStringLiteral(" : ") + display_path, error, false};
        return false;
    }
    return true;
}
