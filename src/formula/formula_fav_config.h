#pragma once
// The formula favourites file "formula_fav_config" without any window: an
// object of families in tab order, each {"icon": text, "formulas": {title:
// formula}}. Here are its default content, its reading as the favourites
// manager shows it (clashing titles renamed), its writing, and the one-entry
// addition the favourites menus of the formula fields make. The favourites
// manager (FormulaFavorite) and the menus sit on it.
#include "foundation/tools_registry.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

// One family as the manager holds it.
struct FavoriteFamily {
    QString title;
    QString icon;  // a usable image path, or "" for none
    QVector<QPair<QString, QString>> formulas;  // title -> formula, in order

    bool operator==(const FavoriteFamily& other) const
    {
        return title == other.title && icon == other.icon && formulas == other.formulas;
    }
};
using FavoriteFamilies = QVector<FavoriteFamily>;

namespace formula_fav_config {

// The icon of a new family, and of one whose icon is missing or unusable.
inline const QString default_icon = QStringLiteral(":/Images/attribute_model_show.svg");
inline const QString default_icon_name = QStringLiteral("attribute_model_show.svg");

// "Favoris" and "Formule", translated in the context "FormulaFavorite".
QString family_word();
QString formula_word();
// "Formule 01": the base of a generated formula title.
QString formula_first_title();

// Whether the file's content counts as empty: not an object, or no key.
bool is_empty(const nlohmann::ordered_json& datas);
// The default content: one family "Favoris" with the default icon (resource
// path) holding "Formule 01" = "@99@", both titles made unique against the
// taken family and formula titles (compared without regard to case).
nlohmann::ordered_json default_datas(const QStringList& taken_families = {},
                                     const QStringList& taken_formulas = {});
// Writes default_datas() as the whole file and returns it (also when the
// write failed: the caller works on it all the same; *written says).
nlohmann::ordered_json initialization(const QStringList& taken_families = {}, const QStringList& taken_formulas = {},
                                      bool* written = nullptr);

// The title a formula of a family takes when it has none: the family's title
// ("Formule 01" for an empty one) made unique against the taken titles.
QString formula_title_for(const QString& family, const QStringList& taken_titles);

// The families of a file's content as the manager shows them, in file
// order: a family title already loaded (any case) gets the next free title
// ("favoris" after "Favoris" gives "favoris - 1"); a formula title already
// used in any family so far (any case) likewise ("Formule 01" becomes
// "Formule 02"); an entry that is not an object is skipped; a "formulas"
// that is missing or not an object counts as none, and a family without
// formulas gets one empty formula titled after the family. A formula value
// that is not text keeps its JSON text when it is a number or a boolean and
// is skipped otherwise. Icons are resolved with the default icon. What is
// skipped, which a save of the families would leave out, is named in
// *dropped when given.
FavoriteFamilies read(const nlohmann::ordered_json& datas, QStringList* dropped = nullptr);
// read() of the file; an empty file is replaced by the default content,
// which is written first.
FavoriteFamilies load();

// The icon as stored (the one rule of the settings files that keep icons).
using ::icone_supprimer_path;
// The file's content for the families in order (icons stripped; a family
// without formulas has an empty "formulas" object).
nlohmann::ordered_json datas(const FavoriteFamilies& families);
// Writes datas(families) as the whole file. False, with the reason in
// *error, when there is no settings folder or the write failed; the file is
// then as it was.
bool save(const FavoriteFamilies& families, QString* error = nullptr);

// Every formula title of the content's families that are objects with a
// "formulas" object, in file order.
QStringList formula_titles(const nlohmann::ordered_json& datas);
// Adds a formula at the end of the family of exactly that title, under
// "Formule 01" made unique over every formula title of every family (without
// regard to case), and writes the whole file. Returns the title used, or an
// empty text when nothing was added: the content is no object, no usable
// family has that title, or the write failed (*write_failed then set).
QString add_item(const QString& family, const QString& formula, bool* write_failed = nullptr);

}  // namespace formula_fav_config
