#include "library/library_config.h"

#include "foundation/main_datas_resources.h"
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
    static const QStringList kinds = {
        bdd_type_xml,    bdd_type_fav,      bdd_type_veltris,          bdd_type_veltris_xlsx, bdd_type_rekon,
        bdd_type_rekon_c, bdd_type_lomat,   bdd_type_excel,            bdd_type_gimi,         bdd_type_quantor_e,
        bdd_type_quantor_a, bdd_type_synermi, bdd_type_capmi,         bdd_type_progemi,      bdd_type_mxdb,
        bdd_type_xpwe,   bdd_type_team_system_xlsx, bdd_type_team_system_xml, bdd_type_extern};
    return kinds;
}

QString kind_sort_number(const QString& kind)
{
    const int index = bdd_type_list().indexOf(kind);
    return index < 0 ? QString() : QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString kind_icon(const QString& kind)
{
    return bdd_icons_dict.value(kind, catalog_icon);
}

const QList<Category>& categories()
{
    static const QList<Category> rows = {
        {QString(), QStringLiteral(QT_TRANSLATE_NOOP("LibraryTabManage", "Toutes")), true, external_bdd_all_icon, {}, {}},
        {QString(), bdd_type_xml, false, catalog_icon, {bdd_type_xml}, {bdd_type_xml}},
        {QStringLiteral("Tectora - "), QStringLiteral(QT_TRANSLATE_NOOP("LibraryTabManage", "Favoris")), true, attribute_model_show_icon, {bdd_type_fav},
         {bdd_type_fav}},
        {QString(), bdd_type_lomat, false, tectora_icon, {bdd_type_lomat}, {bdd_type_lomat}},
        {QString(), bdd_type_rekon, false, external_bdd_rekon_icon, {bdd_type_rekon_c, bdd_type_rekon},
         {bdd_type_rekon, bdd_type_rekon_c}},
        {QString(), bdd_type_veltris, false, external_bdd_veltris_icon, {bdd_type_veltris, bdd_type_veltris_xlsx},
         {bdd_type_veltris, bdd_type_veltris_xlsx}},
        {QString(), bdd_type_excel, false, excel_icon, {bdd_type_excel}, {bdd_type_excel}},
        {QString(), QStringLiteral(QT_TRANSLATE_NOOP("LibraryTabManage", "Autres")), true, external_bdd_show_icon, categories_extern, categories_extern}};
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
    switch (category_row) {
    case 1:
        return QStringLiteral("path_cat");
    case 2:
        return QStringLiteral("path_favorites");
    case 3:
        return QStringLiteral("path_lomat");
    case 4:
        return QStringLiteral("path_rekon");
    default:
        return QStringLiteral("path_open");
    }
}

QString remembered_folder_key(const QString& kind)
{
    if (kind == bdd_type_xml)
        return QStringLiteral("path_cat");
    if (kind == bdd_type_excel)
        return QStringLiteral("path_excel");
    if (kind == bdd_type_fav)
        return QStringLiteral("path_favorites");
    if (kind == bdd_type_rekon || kind == bdd_type_rekon_c)
        return QStringLiteral("path_rekon");
    if (kind == bdd_type_lomat)
        return QStringLiteral("path_lomat");
    if (kind == bdd_type_quantor_e || kind == bdd_type_quantor_a)
        return QStringLiteral("path_corvel");
    if (kind == bdd_type_gimi)
        return QStringLiteral("path_gimi");
    return QStringLiteral("path_open");
}

bool is_https_address(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool is_address(const QString& path)
{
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
    int noted = 0;
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        const QString title = QString::fromStdString(it.key());
        const json& member = it.value();
        if (!member.is_object()) {
            log_config(QStringLiteral("read"), QStringLiteral("not an object : ") + title);
            list.dropped.append(title);
            continue;
        }
        const auto text_of = [&member](const char* key) {
            const auto found = member.find(key);
            return found != member.end() && found->is_string() ? found->get<QString>() : QString();
        };
        LibraryEntry entry;
        entry.title = title;
        entry.path = text_of("path");
        entry.type = text_of("type");
        if (entry.type == old_catalog_kind)
            entry.type = bdd_type_xml;
        if (entry.path.isEmpty() || !bdd_type_list().contains(entry.type)) {
            log_config(QStringLiteral("read"), QStringLiteral("left out, no path or unknown kind : ") + title);
            list.dropped.append(title);
            continue;
        }
        const bool address = is_address(entry.path);
        entry.available = address ? is_https_address(entry.path) : on_disk(entry.path);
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
