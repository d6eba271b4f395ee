#pragma once
// The attribute models without any window: the normalisation of an
// attribute list, the reading of "model_config" into an ordered list of
// models, its writing, the answers the action bar's add menus ask for, the
// entry the action bar adds when it saves an element as a model, the
// stored order of a model's numbers and the one-line favourites file of a
// model tab. The models window (Models) sits on them.
#include "foundation/main_datas.h"
#include "foundation/tools_registry.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

// One model as the window and the menus see it.
struct ModelDatas {
    QString title;  // the key; the built-ins under their translated titles
    QString icon;   // a usable image path, or "" for none
    QString type;   // "Material" or "Component"
    int order = 0;      // 1 descending, any other value ascending
    int order_col = 0;  // 0 number column, 1 name column
    QStringList attributes;

    bool operator==(const ModelDatas& other) const
    {
        return title == other.title && icon == other.icon && type == other.type && order == other.order
               && order_col == other.order_col && attributes == other.attributes;
    }
};
using ModelList = QVector<ModelDatas>;

namespace models_config {

// The keys of the built-in models in the file, whatever the language.
inline const QString material_key = QStringLiteral("Material");
inline const QString component_key = QStringLiteral("Component");

// "Ouvrage" and "Composant", translated in the context "Models".
QString material_title();
QString component_title();
// "Sans attribut", translated: the add-menu entry that gives no attributes.
QString none_title();

// An attribute list as the models keep it: a value that is not a list gives
// nothing; each entry read as a whole number (a JSON whole number, or a text
// holding one with an optional sign and blanks around) becomes its decimal
// text; unreadable entries, repeats, texts longer than five characters and
// 0, 83 and 207 are dropped; a member of the layer, filling or room group
// brings its whole group, in the group's order, at its place.
QStringList attribute_list_analyse(const nlohmann::ordered_json& value);
QStringList attribute_list_analyse(const QStringList& values);

// The icon path as stored (the one rule of the settings files that keep icons).
using ::icone_supprimer_path;

// The models of a file's content as read over the defaults: "Ouvrage",
// "Composant", then the user models in file order. A built-in entry gives
// only its attributes; a user entry is kept only with a type "material" or
// "component" in any case; a user entry named by a built-in title takes that
// built-in's place.
// Entries that are no model (not an object, no valid type), which a save of
// the models would leave out, are named in *dropped when given.
ModelList read(const nlohmann::ordered_json& datas, QStringList* dropped = nullptr);
// read() of "model_config" through the settings store (defaults when missing
// or unusable).
ModelList load(QStringList* dropped = nullptr);

// The file's content for the models in order: the built-in titles under
// their fixed keys with their resource icon names and lower-case types, the
// user models under their titles with the stored icon path.
nlohmann::ordered_json datas(const ModelList& models);
// Writes datas(models) as "model_config". False, with the reason in *error,
// when there is no settings folder or the write failed; the file is then as
// it was.
bool save(const ModelList& models, QString* error = nullptr);

// The entries of an add menu for a type code ("Material", "Component" or
// "Attribute"): title -> [icon path, tooltip]. Materials and components
// start with "Sans attribut" and list the models of their type; "Attribute"
// lists every model.
OrderedTable<QStringList> menu_entries(const ModelList& models, const QString& type);
// The numbers of the model of that title; empty for "Sans attribut" and for
// a title that no model has.
QStringList attributes_of(const ModelList& models, const QString& title);
// "Liste des attributs :" and the numbers one a line, or "... : Aucun attribut".
QString attributes_tooltip(const QStringList& numbers);

// The numbers an element gives to a new model: 83 left out, each group
// given by its first member only, the others in their order.
QStringList element_model_numbers(const QStringList& element_numbers);
// Adds the model an element is saved as: under the element's name, made
// unique when a model of exactly that name exists or when it names a built-in
// model (key or title, any case, which a later reading would merge into the
// built-in); {"icon": "<type>.png", "type": type, "attributes": numbers}.
// Returns the name used, or an empty text (reason in *error) when the file
// could not be written.
QString add_element_model(const QString& name, const QString& type, const QStringList& numbers,
                          QString* error = nullptr);

// A model's numbers in their stored order: the present members of the
// grouped order (207, layer, filling, room) in that order, then the others
// in the given order.
QStringList stored_order(const QStringList& numbers);

// The numbers of a model tab's favourites file: one line of whole numbers
// joined by ", ", or one whole number alone. Each is read as a whole number,
// repeats dropped, sorted with the grouped attributes first; empty as soon
// as one piece is not a whole number, and for an empty text.
QStringList favorites_file_numbers(const QString& text);

}  // namespace models_config
