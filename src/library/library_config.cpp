/*
 * Turns the stored JSON object of registered libraries into a checked list of entries and back,
 * and answers the lookups by kind and category that go with it. read leaves out members it cannot
 * use, marks those that are missing or retired and gives a position to the ones in use;
 * opening_order sorts the used entries by that position, and write stores it under "use". The kind
 * and category tables are built on first call and then stay unchanged, and no other state is kept
 * between calls.
 */
#include "library/library_config.h"

#include "foundation/database_kinds.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

using json = nlohmann::ordered_json;

namespace library_config {

namespace {

void log_config(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("library"), QStringLiteral("library_config"), method, text});
}

const QString old_catalog_kind = QStringLiteral("Tectora - Quillonet");

}  // namespace

const QStringList& bdd_type_list()
{
    static const QStringList kinds = library_kinds();
    return kinds;
}

QString kind_sort_number(const QString& kind)
{
    const int index = bdd_type_list().indexOf(kind);
    // Two digits make a text sort follow the list order: index 3 gives "03", which sorts before
    // "12", where a bare "3" would sort after it.
    return index < 0 ? QString() : QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString kind_icon(const QString& kind)
{
    const DatabaseKind* found = database_kind(kind);
    return found && !found->icon.isEmpty() ? found->icon : catalog_icon;
}

const QList<Category>& categories()
{
    // The row order is part of the contract: the other functions take and return indexes into this
    // list. Row 0 has no kinds, so category_row_of_kind cannot return it and its filter is empty.
    static const QList<Category> rows = [] {
        const auto group = [](const QString& prefix, const QString& label, bool translated, const QString& icon,
                              KindGroup kinds) {
            const QStringList names = kinds_of_group(kinds, true);
            return Category{prefix, label, translated, icon, names, names};
        };
        // QT_TRANSLATE_NOOP only marks a text for the translation files. The table keeps the
        // untranslated text, so it stays valid after a language change and the reader translates
        // it when translated is set.
        return QList<Category>{
            {QString(), QStringLiteral(QT_TRANSLATE_NOOP("LibraryTabManage", "Toutes")), true, external_bdd_all_icon, {}, {}},
            group(QString(), bdd_type_xml, false, catalog_icon, KindGroup::catalog),
            group(QStringLiteral("Tectora - "), QStringLiteral(QT_TRANSLATE_NOOP("LibraryTabManage", "Favoris")), true,
                  attribute_model_show_icon, KindGroup::favorites),
            group(QString(), bdd_type_lomat, false, tectora_icon, KindGroup::lomat),
            group(QString(), bdd_type_rekon, false, external_bdd_rekon_icon, KindGroup::rekon),
            group(QString(), bdd_type_veltris, false, external_bdd_veltris_icon, KindGroup::veltris),
            group(QString(), bdd_type_excel, false, excel_icon, KindGroup::excel),
            group(QString(), QStringLiteral(QT_TRANSLATE_NOOP("LibraryTabManage", "Autres")), true,
                  external_bdd_show_icon, KindGroup::other)};
    }();
    return rows;
}

int category_row_of_kind(const QString& kind)
{
    const QList<Category>& rows = categories();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).kinds.contains(kind))
            return row;
    }
    return -1;
}

QString category_filter(int row)
{
    if (row < 0 || row >= categories().size())
        return QString();
    return categories().at(row).listed.join(QLatin1Char('|'));
}

QString start_folder_key(int category_row)
{
    // The -1 that category_row_of_kind gives for an unknown kind may be passed on here; it falls
    // back to the default key.
    if (category_row < 0 || category_row >= categories().size())
        return kind_default_folder_key;
    return shared_folder_key(categories().at(category_row).kinds);
}

QString remembered_folder_key(const QString& kind)
{
    const DatabaseKind* found = database_kind(kind);
    return found ? found->folder_key : kind_default_folder_key;
}

bool is_https_address(const QString& text)
{
    // StrictMode refuses malformed text where the tolerant mode would try to repair it.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool is_address(const QString& path)
{
    // Wider than is_https_address on purpose of the callers' tests: a plain http text also counts
    // as an address, so read judges it by its form and does not look for it on disk.
    return path.startsWith(QLatin1String("http"));
}

bool is_retired_format(const QString& path)
{
    return !is_address(path) && path.toUpper().endsWith(QLatin1String(".FIC"));
}

LibraryList read(const json& datas, const std::function<bool(const QString&)>& exists)
{
    const auto on_disk = [&exists](const QString& path) {
        return exists ? exists(path) : QFileInfo::exists(path);
    };
    LibraryList list;
    if (!datas.is_object())
        return list;
    // Counts the entries in use so far. Stored "use" values 3, true, 0, true give positions 3, 1,
    // none and 2, so opening_order returns the indexes 1, 3, 0.
    int noted = 0;
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        const QString title = QString::fromStdString(it.key());
        const json& member = it.value();
        if (!member.is_object()) {
            log_config(QStringLiteral("read"), QStringLiteral("not an object : ") + title);
            list.dropped.append(title);
            continue;
        }
        // A member that is absent or not a string reads as empty, so both cases end in the check
        // for path and kind below.
        const auto text_of = [&member](const char* key) {
            const auto found = member.find(key);
            return found != member.end() && found->is_string() ? found->get<QString>() : QString();
        };
        LibraryEntry entry;
        entry.title = title;
        entry.path = text_of("path");
        entry.type = text_of("type");
        // Replaced before the kind check, so the entry is judged, and later written, under the
        // present name.
        if (entry.type == old_catalog_kind)
            entry.type = bdd_type_xml;
        if (entry.path.isEmpty() || !bdd_type_list().contains(entry.type)) {
            log_config(QStringLiteral("read"), QStringLiteral("left out, no path or unknown kind : ") + title);
            list.dropped.append(title);
            continue;
        }
        const bool address = is_address(entry.path);
        entry.available = address ? is_https_address(entry.path) : on_disk(entry.path);
        // Leaves the loop before "use" is read, so a retired entry keeps used false and position 0
        // whatever was stored.
        if (is_retired_format(entry.path)) {
            // No longer read, but the user's registration is not ours to
            // erase: listed, for the user to delete.
            entry.retired = true;
            if (entry.available)
                list.fic_warnings.append(title);
            list.entries.append(entry);
            continue;
        }
        const auto use = member.find("use");
        if (use != member.end() && use->is_boolean()) {
            entry.used = use->get<bool>();
            if (entry.used)
                entry.position = noted;
        } else if (use != member.end() && use->is_number()) {
            // A fraction is cut towards zero: 2.9 gives position 2, and 0.4 gives 0, which means
            // not in use.
            entry.position = use->is_number_integer() ? use->get<int>() : int(use->get<double>());
            entry.used = entry.position != 0;
        }
        if (!entry.used)
            entry.position = 0;
        else
            ++noted;
        list.entries.append(entry);
    }
    return list;
}

QList<int> opening_order(const QList<LibraryEntry>& entries)
{
    QList<int> order;
    for (int index = 0; index < entries.size(); ++index) {
        if (entries.at(index).used)
            order.append(index);
    }
    // Positions may repeat, since a number is taken as stored and a true gets a count; the title,
    // path and kind then settle the order.
    std::stable_sort(order.begin(), order.end(), [&entries](int a, int b) {
        const LibraryEntry& x = entries.at(a);
        const LibraryEntry& y = entries.at(b);
        if (x.position != y.position)
            return x.position < y.position;
        if (x.title != y.title)
            return x.title < y.title;
        if (x.path != y.path)
            return x.path < y.path;
        return x.type < y.type;
    });
    return order;
}

json write(const QList<LibraryEntry>& entries)
{
    // An ordered object keeps the order of insertion, on which read relies when it counts
    // positions. Titles are the keys and must differ: of two entries with the same title, the
    // later would replace the earlier.
    json datas = json::object();
    for (const LibraryEntry& entry : entries) {
        json member = json::object();
        member["path"] = entry.path;
        member["type"] = entry.type;
        member["use"] = entry.used ? entry.position : 0;
        datas[entry.title.toStdString()] = member;
    }
    return datas;
}

}  // namespace library_config
