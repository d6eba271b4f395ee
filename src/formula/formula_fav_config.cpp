/*
 * Turns the favourites JSON into a list of families and back, and makes the edits that need no
 * manager window. Loading goes from settings_read() through the default content, if the file is
 * empty, to read(), which renames clashing titles and fills in what is missing; saving goes back
 * through datas() to settings_save(). add_item() takes a shorter way: it changes the raw JSON and
 * writes it again, so entries that read() would skip stay in the file. The JSON type keeps
 * insertion order, which carries the order of families and formulas.
 */
#include "formula/formula_fav_config.h"

#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_format.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QVariant>

using json = nlohmann::ordered_json;

namespace {

// Lends tr() and its translation context to free functions, which have no QObject class of their
// own.
struct FormulaFavoriteTr {
    Q_DECLARE_TR_FUNCTIONS(FormulaFavorite)
};

void log_add(const QString& text)
{
    platform::log_line({QStringLiteral("formula_favorite"), QStringLiteral("save_config_add_item"), text});
}

void log_config(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("formula"), QStringLiteral("formula_fav_config"), method, text});
}

QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

// A formula value as text; null for a value no reader expects.
QString formula_text(const json& value)
{
    if (value.is_string())
        return text_of(value.get<std::string>());
    // The JSON form serves as the text: the number 12 becomes "12" and the boolean true becomes
    // "true".
    if (value.is_number() || value.is_boolean())
        return text_of(value.dump());
    // Null rather than just empty, because read() tests isNull(): a stored empty text is a valid
    // formula and must not be skipped.
    return QString();
}

}  // namespace

namespace formula_fav_config {

QString family_word()
{
    return FormulaFavoriteTr::tr("Favoris");
}

QString formula_word()
{
    return FormulaFavoriteTr::tr("Formule");
}

QString formula_first_title()
{
    return formula_word() + QStringLiteral(" 01");
}

bool is_empty(const json& datas)
{
    return !datas.is_object() || datas.empty();
}

json default_datas(const QStringList& taken_families, const QStringList& taken_formulas)
{
    const QString family = find_new_title(family_word(), taken_families);
    const QString formula = find_new_title(formula_first_title(), taken_formulas);
    json formulas = json::object();
    formulas[formula.toStdString()] = "@99@";
    json entry = json::object();
    entry["icon"] = default_icon.toStdString();
    entry["formulas"] = formulas;
    json result = json::object();
    result[family.toStdString()] = entry;
    return result;
}

json initialization(const QStringList& taken_families, const QStringList& taken_formulas, bool* written)
{
    const json result = default_datas(taken_families, taken_formulas);
    const bool ok = settings_save(formula_fav_config_file, result);
    if (!ok)
        log_config(QStringLiteral("initialization"), QStringLiteral("error : formula_fav_config not written"));
    if (written)
        *written = ok;
    return result;
}

QString formula_title_for(const QString& family, const QStringList& taken_titles)
{
    const QString base = family.isEmpty() ? formula_first_title() : family;
    // With nothing taken the base is used as it stands, so a family "Murs" gives the formula title
    // "Murs".
    return taken_titles.isEmpty() ? base : find_new_title(base, taken_titles);
}

FavoriteFamilies read(const json& datas, QStringList* dropped)
{
    const auto drop = [dropped](const QString& what) {
        if (dropped)
            dropped->append(what);
    };
    FavoriteFamilies families;
    if (!datas.is_object())
        return families;
    // Both renamers last for the whole pass. Family titles are compared with each other, and
    // formula titles across all the families, not just within their own.
    TitleRenamer family_titles;
    TitleRenamer formula_titles;
    // Holds the same titles as formula_titles, as a list, because formula_title_for() takes a
    // list. Each title must be put in both, or the two ways of finding a free title would
    // disagree.
    QStringList all_formulas;
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        const json& entry = it.value();
        if (!entry.is_object()) {
            log_config(QStringLiteral("read"), QStringLiteral("family skipped, not an object : ") + text_of(it.key()));
            drop(FormulaFavoriteTr::tr("famille « %1 »").arg(text_of(it.key())));
            continue;
        }
        FavoriteFamily family;
        // The title is looked up before it is added, so it is compared with the earlier families
        // and not with itself.
        family.title = family_titles.new_title(text_of(it.key()));
        family_titles.add(family.title);
        const auto icon = entry.find("icon");
        family.icon = recherche_image(icon != entry.end() && icon->is_string()
                                          ? QVariant(text_of(icon->get<std::string>()))
                                          : QVariant(),
                                      default_icon_name);
        const auto formulas = entry.find("formulas");
        // A null "formulas" loses no content, so it is not reported as dropped; a text or an array
        // there is.
        if (formulas != entry.end() && !formulas->is_object() && !formulas->is_null())
            drop(FormulaFavoriteTr::tr("formules de la famille « %1 »").arg(text_of(it.key())));
        if (formulas != entry.end() && formulas->is_object()) {
            for (auto formula = formulas->begin(); formula != formulas->end(); ++formula) {
                const QString text = formula_text(formula.value());
                if (text.isNull()) {
                    log_config(QStringLiteral("read"),
                               QStringLiteral("formula skipped, no text : ") + text_of(formula.key()));
                    drop(FormulaFavoriteTr::tr("formule « %1 » de la famille « %2 »")
                             .arg(text_of(formula.key()), text_of(it.key())));
                    continue;
                }
                // Reached only by formulas that are kept, so the title of a skipped one stays free
                // for a later formula.
                const QString title = formula_titles.new_title(text_of(formula.key()));
                formula_titles.add(title);
                all_formulas.append(title);
                family.formulas.append({title, text});
            }
        }
        if (family.formulas.isEmpty()) {
            // The made-up title counts as taken from here on: if the empty family "Murs" gets a
            // formula "Murs", a later family's own formula "Murs" is the one renamed.
            const QString title = formula_title_for(family.title, all_formulas);
            formula_titles.add(title);
            all_formulas.append(title);
            family.formulas.append({title, QString()});
        }
        families.append(family);
    }
    return families;
}

FavoriteFamilies load()
{
    json datas = settings_read(formula_fav_config_file);
    // The default content goes through read() as well, so its icon is resolved like that of a
    // stored family.
    if (is_empty(datas))
        datas = initialization();
    return read(datas);
}

json datas(const FavoriteFamilies& families)
{
    json result = json::object();
    for (const FavoriteFamily& family : families) {
        json formulas = json::object();
        for (const auto& formula : family.formulas)
            formulas[formula.first.toStdString()] = formula.second.toStdString();
        json entry = json::object();
        entry["icon"] = icone_supprimer_path(family.icon).toStdString();
        entry["formulas"] = formulas;
        // Titles are the keys, so the families must have distinct ones: a second family of the
        // same title would replace the first. The same holds for formulas within a family.
        result[family.title.toStdString()] = entry;
    }
    return result;
}

bool save(const FavoriteFamilies& families, QString* error)
{
    // Tested ahead of the write so that the message can name the missing folder instead of a
    // general write failure.
    if (tqe_settings_path().isEmpty()) {
        if (error)
            *error = FormulaFavoriteTr::tr("Le dossier des réglages de Quillon n'existe pas.");
        log_config(QStringLiteral("save"), QStringLiteral("error : no settings folder, formula_fav_config not written"));
        return false;
    }
    if (!settings_save(formula_fav_config_file, datas(families))) {
        if (error)
            *error = FormulaFavoriteTr::tr("Le fichier formula_fav_config n'a pas pu être écrit.");
        log_config(QStringLiteral("save"), QStringLiteral("error : formula_fav_config not written"));
        return false;
    }
    return true;
}

// Malformed families are passed over without a log line; add_item() has already logged them when
// it calls this.
QStringList formula_titles(const json& datas)
{
    QStringList titles;
    if (!datas.is_object())
        return titles;
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        if (!it->is_object())
            continue;
        const auto formulas = it->find("formulas");
        if (formulas == it->end() || !formulas->is_object())
            continue;
        for (auto formula = formulas->begin(); formula != formulas->end(); ++formula)
            titles.append(text_of(formula.key()));
    }
    return titles;
}

QString add_item(const QString& family, const QString& formula, bool* write_failed)
{
    // Cleared at the start, so that after an empty result it tells a failed write from a family
    // that was not found.
    if (write_failed)
        *write_failed = false;
    json datas = settings_read(formula_fav_config_file);
    if (!datas.is_object()) {
        log_add(QStringLiteral("not isinstance(datas_elements, dict)"));
        return QString();
    }
    json* target = nullptr;
    // The loop runs on after a match so that every malformed family is logged, whichever family is
    // asked for.
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        if (!it->is_object()) {
            log_add(QStringLiteral("not isinstance(datas_tab, dict)"));
            continue;
        }
        const auto formulas = it->find("formulas");
        if (formulas == it->end()) {
            log_add(QStringLiteral("formulas not in datas_tab"));
            continue;
        }
        if (!formulas->is_object()) {
            log_add(QStringLiteral("not isinstance(datas_formula, dict)"));
            continue;
        }
        // Points into datas itself, so the assignment through it changes the very document saved
        // below.
        if (text_of(it.key()) == family)
            target = &*formulas;
    }
    if (!target) {
        log_add(QStringLiteral("not isinstance(datas_current_formula, dict)"));
        return QString();
    }
    // The title is new to every family, so the assignment appends a key and cannot overwrite a
    // formula. Checking the target alone would let read() meet a clash and rename one of the two.
    const QString title = find_new_title(formula_first_title(), formula_titles(datas));
    (*target)[title.toStdString()] = formula.toStdString();
    if (!settings_save(formula_fav_config_file, datas)) {
        log_add(QStringLiteral("error : formula_fav_config not written"));
        if (write_failed)
            *write_failed = true;
        return QString();
    }
    return title;
}

}  // namespace formula_fav_config
