#pragma once
// The vocabulary every module of the program shares: edition flags and names,
// element codes, item roles, columns, attribute kinds and defaults, formula
// tables, units and the shared name lists. All constant but the name lists.
//
// The constants are inline variables of this header, so any module that
// includes it sees them initialised before its own globals.
#include "foundation/attribute_numbers.h"
#include "foundation/host_versions.h"

#include <QFont>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtCore/qnamespace.h>

#include <initializer_list>

// Edition flags and names, fixed at build time.
inline constexpr bool special_version = true;
inline constexpr bool help_mode = false;
inline constexpr bool debug = false;
inline constexpr bool debug_tooltips = false;
inline const QString application_version = special_version ? QStringLiteral("2025.0.2.100")
                                                           : QStringLiteral("2025.0.3.00");
inline const QString application_name = QStringLiteral("Tectora - Quillon");
inline const QString application_title = QStringLiteral("Tectora - Quillon Editor");
inline constexpr int first_tectora_version_int = 2022;

// An ordered table keyed by text. Iteration follows the order in which the
// entries were written; lookups are linear, the tables being small.
template <class T>
class OrderedTable {
public:
    using Entry = QPair<QString, T>;
    using const_iterator = typename QVector<Entry>::const_iterator;

    OrderedTable() = default;
    OrderedTable(std::initializer_list<Entry> entries) : m_entries(entries) {}
    explicit OrderedTable(QVector<Entry> entries) : m_entries(std::move(entries)) {}

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry& at(int i) const { return m_entries.at(i); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

    bool contains(const QString& key) const { return find(key) != nullptr; }
    // The value of the first entry with this key, or fallback when there is none.
    T value(const QString& key, const T& fallback = T()) const
    {
        const T* found = find(key);
        return found ? *found : fallback;
    }
    // The keys, then the values, in table order.
    QStringList keys() const
    {
        QStringList result;
        for (const Entry& entry : m_entries)
            result.append(entry.first);
        return result;
    }
    QList<T> values() const
    {
        QList<T> result;
        for (const Entry& entry : m_entries)
            result.append(entry.second);
        return result;
    }

    bool operator==(const OrderedTable& other) const { return m_entries == other.m_entries; }
    bool operator!=(const OrderedTable& other) const { return !(*this == other); }

private:
    const T* find(const QString& key) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    QVector<Entry> m_entries;
};
using TextTable = OrderedTable<QString>;

// Element type codes, stored in the type role of tree cells.
inline const QString folder_code = QStringLiteral("Folder");
inline const QString material_code = QStringLiteral("Material");
inline const QString component_code = QStringLiteral("Component");
inline const QString link_code = QStringLiteral("Link");
inline const QString attribute_code = QStringLiteral("Attribute");

// Filter of the tree views on the type role: every element row but attributes.
inline const QString pattern_filter =
    debug ? QString() : QStringLiteral("^(") + QStringList{folder_code, material_code, component_code, link_code}.join('|') + ')';

// Words of each element type in the catalog languages, lower case. Some of the
// Russian words begin with a Latin letter, as the host writes them.
inline const QStringList folder_code_list = {
    "dossier", "folder", "ordner", "cartella", "carpetas", "mapa", "director", "папка", "složka"};
inline const QStringList material_code_list = {
    "ouvrage", "material", "arbeiten", "lavoro", "tipologia", "trabajar", "mатериал", "materiál"};
inline const QStringList component_code_list = {
    "composant", "component", "komponente", "articolo", "articolicomponente",
    "komponenta", "element", "kомпонент", "element"};
inline const QStringList attribute_code_list = {
    "attribut", "attribute", "attributo", "attributi", "atributo", "atribut", "aтрибут"};

// Default item font in bold (material cells) and in italic (component and link cells).
QFont bold_font();
QFont italic_font();

// Item data roles shared by every model.
inline constexpr int user_data_type = Qt::UserRole + 1;
inline constexpr int user_guid = Qt::UserRole + 2;
inline constexpr int user_data_number = Qt::UserRole + 2;  // same role as user_guid
inline constexpr int user_formule_ok = Qt::UserRole + 3;
inline constexpr int user_unknown = Qt::UserRole + 4;
// On a value cell: the file held this number with an empty value, written back so.
inline constexpr int user_stored_empty = Qt::UserRole + 5;

// Column numbers.
inline constexpr int col_cat_value = 0;
inline constexpr int col_cat_desc = 1;
inline constexpr int col_cat_index = 1;
inline constexpr int col_cat_number = 2;
inline constexpr int col_cat_count = 3;
inline constexpr int col_attr_number = 0;
inline constexpr int col_attr_name = 1;
inline constexpr int col_attr_datatype = 2;
inline constexpr int col_attr_group = 3;
inline constexpr int col_enum_index = 0;
inline constexpr int col_enum_valeur = 1;
inline constexpr int col_favoris_formule_titre = 0;
inline constexpr int col_favoris_formule_formule = 1;
inline constexpr int col_favoris_formule_famille = 2;

// Tags of the host's attribute definition files.
inline const QString code_xml_number = QStringLiteral("Ifnr");
inline const QString code_xml_text = QStringLiteral("Text");
inline const QString code_xml_datatype = QStringLiteral("Datatype");
inline const QString code_xml_group = QStringLiteral("Group");
inline const QString code_xml_modify = QStringLiteral("Modify");
inline const QString code_xml_visible = QStringLiteral("Visible");
inline const QString code_xml_uid = QStringLiteral("Uid");
inline const QString code_xml_min = QStringLiteral("MinValue");
inline const QString code_xml_max = QStringLiteral("MaxValue");

// Attribute data types of the definitions.
inline const QString code_attr_str = QStringLiteral("Texte");
inline const QString code_attr_int = QStringLiteral("Nombre entier");
inline const QString code_attr_dbl = QStringLiteral("Nombre décimal");
inline const QString code_attr_date = QStringLiteral("Date");
inline const QString code_attr_chk = QStringLiteral("CheckBox");
inline const QString code_attr_combo_str_edit = QStringLiteral("ComboBox éditable - Texte");
inline const QString code_attr_combo_float_edit = QStringLiteral("ComboBox éditable - Nombre décimal");
inline const QString code_attr_combo_int_edit = QStringLiteral("ComboBox éditable - Nombre entier");
inline const QString code_attr_combo_int = QStringLiteral("ComboBox non modifiable - Nombre entier");
inline const QString code_attr_formule_str = QStringLiteral("Texte - Formule");
inline const QString code_attr_formule_int = QStringLiteral("Nombre entier - Formule");
inline const QString code_attr_formule_float = QStringLiteral("Nombre décimal - Formule");

// Editor kinds of the attributes panel rows.
inline const QString type_nom = QStringLiteral("Nom");
inline const QString type_lien = QStringLiteral("Lien");
inline const QString type_code = QStringLiteral("Code");
inline const QString type_ligne = QStringLiteral("Ligne");
inline const QString type_formule = QStringLiteral("Formule");
inline const QString type_combo = QStringLiteral("Combo");
inline const QString type_checkbox = QStringLiteral("Checkbox");
inline const QString type_date = QStringLiteral("Date");
inline const QString type_texture = QStringLiteral("Texture");
inline const QString type_layer = QStringLiteral("Layer");
inline const QString type_fill = QStringLiteral("Remplissage");
inline const QString type_room = QStringLiteral("Piece");
inline const QString type_unknown = QStringLiteral("Unknown");

// Attribute defaults and order. Attribute numbers are decimal texts.
inline const QString attribute_default_base = attribute_number::code;
inline const QString attribute_name_default_base = QStringLiteral("code");

// Left out of written files when their value is empty.
inline const QStringList liste_attributs_with_no_val_no_save = {"207", "252", "111", "336", "346", "345", "347"};

inline const TextTable attribut_val_defaut_defaut = {
    {"207", ""}, {"110", "100"}, {"120", "1"}, {"202", "1"}, {"209", "0"}};

inline const TextTable attribute_val_default_layer = {
    {"141", "0"}, {"349", "0"}, {"346", "1"}, {"345", "1"}, {"347", "1"}};
inline const QString attribute_val_default_layer_first = attribute_number::layer;
inline const QString attribute_val_default_layer_last = attribute_number::colour;

inline const TextTable attribute_val_default_fill = {
    {"118", "0"}, {"111", "0"}, {"252", "-1"}, {"336", ""}};
inline const QString attribute_val_default_fill_first = attribute_number::filling_kind;
inline const QString attribute_val_default_fill_last = attribute_number::filling_image;

// Room group with its defaults; the decimal values 266 and 264 are written
// with the separator of the given host version.
TextTable attribute_val_default_room(const QString& tectora_version = host_fallback_version());
inline const QString attribute_val_default_room_first = attribute_number::room_enclosure;
inline const QString attribute_val_default_room_last = attribute_number::living_area_factor;

// 207, then the layer, filling and room groups, each in its table order.
inline const QStringList liste_attributs_ordre = {
    "207", "141", "349", "346", "345", "347", "118", "111", "252", "336",
    "231", "235", "232", "266", "233", "264"};

// Formula tables.
inline const QStringList formula_list_attributes = {"76", "96", "180", "267"};

// Formula words of older host versions and their current names.
inline const TextTable formula_piece_dict = {
    {"MT_Boden(", "Obj_Floor("},
    {"MT_Decke(", "Obj_Ceiling("},
    {"MT_Seite(", "Obj_VSurface("},
    {"MT_Leiste(", "Obj_Baseboard("},
    {"MT_Material(", "Obj_Material("},
    {"MT_Fenster(", "Obj_WindowOpening("},
    {"MT_Fenstertuer(", "Obj_FrenchWindowOpening("},
    {"MT_Dachfenster(", "Obj_RoofWindowOpening("},
    {"MT_Tuer(", "Obj_DoorOpening("},
    {"MT_Nische(", "Obj_Niche("},
    {"MT_Wand(", "Obj_Wall("},
    {"MT_Raum(", "Obj_Room("},
    {"MT_Stuetze(", "Obj_Column("},
    {"MT_Fenstermakro(", "Obj_WindowVexSymbol("},
    {"MT_Tuermakro(", "Obj_DoorVexSymbol("},
    {"MT_RoofWindow(", "Obj_RoofWindow("},
    {"MT_Window(", "Obj_Window("},
    {"MT_Door(", "Obj_Door("},
    {"MT_Roof(", "Obj_Roof("},
    {"MT_RoofLayer(", "Obj_RoofLayer("},
    {"VOB_Fläche", "@81@"}};

// Matches any key of formula_piece_dict literally, keys tried in table order.
QRegularExpression make_formula_piece_pattern();
inline const QRegularExpression formula_piece_pattern = make_formula_piece_pattern();

// The built-in words of the formula language, in the order the formatter applies them.
inline const QStringList fonction_list = {
    "_IF_", "_ELSE_", "_ELSE__IF_", "ABS", "SQRT", "SQR", "PI", "LN", "LOG", "RCP", "EXP", "SGN",
    "SIN", "COS", "TAN", "ASIN", "ACOS", "ATAN", "SINH", "COSH", "TANH", "NINT", "INT", "CEIL",
    "GRA", "RAD", "GON", "RAG", "AVG", "MIN", "MAX", "FLAG", "ROUND", "ELE", "VALUE", "MID",
    "FORMAT", "PARENT", "CHILD", "GROUP", "MT_Boden", "Obj_Floor", "MT_Decke", "Obj_Ceiling",
    "MT_Seite", "Obj_VSurface", "MT_Leiste", "Obj_Baseboard", "MT_Material", "Obj_Material",
    "Obj_WindowOpening", "Obj_FrenchWindowOpening", "Obj_Roof_Opening", "Obj_DoorOpening",
    "Obj_Niche", "Obj_Wall", "Obj_Room", "Obj_Column", "Obj_WindowVexSymbol", "Obj_DoorVexSymbol",
    "Obj_RoofWindow", "Obj_Window", "Obj_Door", "Obj_Roof", "Obj_RoofLayer", "TOPOLOGY",
    "PARENTPRECAST", "IMPRRE", "FIXTURECOUNT", "@OBJ@", "@VOB@", "p:", "v:", "x:", "SOMME", "SUM",
    "SUMME", "TOTALE", "TOTAL", "Group", "Openingmacrocount"};

// A formula may not end with one of these.
inline const QStringList liste_caracteres_fin = {"=", "+", "-", "*", "/", ">", "<", "&", "|", ",", ";", "("};

// Names of four attributes in the catalog languages, first their reference;
// the keys of "CAD.<key>:" entries in text pasted from the host.
inline const QStringList liste_obj = {
    "@76@", "Filtre_d_objets", "Object filter", "Objektfilter", "Filtro_oggetto", "Filtro de objetos",
    "Filtar objekata", "Filtru_obiecte", "Фильтр_объекта", "Filtr objektů", "Filter objektov"};
inline const QStringList liste_mat = {
    "@96@", "Matériau_dyn", "Dyn_material", "Dyn_Materiale", "Material_Dyn", "Dyn_materijal",
    "Dyn_Material", "Дин_материал", "Dyn_materiál", "Din_material"};
inline const QStringList liste_qte = {
    "@215@", "Quantité", "Piece", "Stück", "Pezzi", "Komad", "Bucati", "штук", "Kusy", "Kosov"};
inline const QStringList liste_for = {
    "@267@", "Formule_de_métré", "Quantity_formula", "Mengenformel", "Formula_quantità",
    "Fórmula_medición", "Formula_količine", "Formula_cantitati", "Расчетная_формула",
    "Vzorec_výměry", "Formula količin"};

// HTML escapes of rendered formulas; "&" first so later ones are not escaped again.
inline const TextTable dict_html = {
    {"&", "&amp;"}, {">", "&gt;"}, {"<", "&lt;"}, {"\"", "&quot;"},
    {"'", "&apos;"}, {"©", "&copy;"}, {"®", "&reg;"}, {"€", "&euro;"}};

// Units: lower-cased unit text -> canonical unit.
inline const TextTable dict_unites = {
    {"m2", "m²"}, {"m²", "m²"}, {"m3", "m³"}, {"m³", "m³"}, {"ml", "m"}, {"m", "m"},
    {"qt", "Qt"}, {"qté", "Qt"}, {"qte", "Qt"}, {"u", "Qt"}, {"kg", "kg"}};

// Default quantity formula (attribute 267) by canonical unit; other units give "1".
inline const TextTable dict_formules_by_unite = {
    {"m²", "@229@"}, {"m³", "@223@"}, {"m", "@220@"}, {"Qt", "1"}, {"kg", "1"}};

// The program-wide name lists of the open catalog. Modified in place, never
// replaced, so every module sees the same lists.
inline QStringList material_list;            // material codes as typed
inline QStringList material_upper_list;      // the same in upper case
inline QStringList link_list;                // one entry per link, naming the linked material
inline QStringList material_with_link_list;  // upper-case codes of materials holding links
