/*
 * Turns a constant table of function descriptions into rows of display text in the current
 * language. The constants hold plain C strings, each with a flag or a fixed rule for translation,
 * and text_of resolves them when formula_function_table is called. The lookup waits until then
 * because the constants exist before a translator can be installed. Each row takes its category
 * name from categories, indexed by the enum, and formula_function_categories reads the names back
 * from finished rows. Nothing is cached between calls.
 */
#include "formula/formula_function_table.h"

#include <QCoreApplication>

namespace {

// The values index categories, so both must keep the same order: maths is 0 and reads the first
// text, precast is 6 and reads the last. A value added at the end without its text would make
// formula_function_table read past the array; one added in the middle would give the later groups
// wrong names.
enum Category { maths, trigonometry, angles, data_text, others, obj_functions, precast };

// A group name with its own flag, because PRECAST is shown as written in every language while the
// other six go through the translator.
struct CategoryText {
    const char* text;
    bool translated;
};

// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for Qt's lupdate under the context
// FormulaTool. The translation itself happens in text_of, with that context and the literal as the
// key. Rewording an entry therefore loses its translation until the translation files follow.
const CategoryText categories[] = {
    {QT_TRANSLATE_NOOP("FormulaTool", "Mathématiques Générales"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Trigonométrie"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Unités et Conversion d'Angles"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Analyse de Données et Texte"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Autres"), true},
    {QT_TRANSLATE_NOOP("FormulaTool", "Fonctions Obj_"), true},
    {"PRECAST", false},
};

// The rows below are filled by position, so the order of the fields is part of the table. Each
// flag describes the text just before it.
struct FunctionEntry {
    // Never translated, since it is the word of the formula language itself. It is read as
    // Latin-1, so keep it in plain ASCII.
    const char* word;
    const char* description;
    // False for three descriptions, which are shown as written in every language: "3.14" for PI,
    // "1/x" for RCP and "[PRECAST]" for IMPRRE.
    bool description_translated;
    // Null: the word followed by "(x)".
    const char* example;
    // Has no effect when example is null, because the text is then built from the word. With
    // false, a text stays as written even if it holds French words, as the example of TOPOLOGY
    // does.
    bool example_translated;
    // Rows of one group need not stand together: ROUND, in maths, directly follows FLAG, in
    // data_text.
    Category category;
};

// Display texts only, kept as users know them, odd closing brackets included.
const FunctionEntry functions[] = {
    {"ABS", QT_TRANSLATE_NOOP("FormulaTool", "Valeur absolue"), true, nullptr, false, maths},
    {"SQRT", QT_TRANSLATE_NOOP("FormulaTool", "Racine carrée"), true, nullptr, false, maths},
    {"SQR", QT_TRANSLATE_NOOP("FormulaTool", "Carré d'un nombre (puissance 2)"), true, nullptr, false, maths},
    {"PI", "3.14", false, "PI", false, maths},
    {"LN", QT_TRANSLATE_NOOP("FormulaTool", "Logarithme népérien"), true, nullptr, false, maths},
    {"LOG", QT_TRANSLATE_NOOP("FormulaTool", "Logarithme décimal"), true, nullptr, false, maths},
    {"RCP", "1/x", false, "RCP(x)", false, maths},
    {"EXP", QT_TRANSLATE_NOOP("FormulaTool", "Exponentielle"), true, nullptr, false, maths},
    {"SGN", QT_TRANSLATE_NOOP("FormulaTool", "Détermine signe -> retourne 1 si >0 | 0 si égal à 0 | -1 si <0"), true,
     nullptr, false, maths},
    {"SIN", QT_TRANSLATE_NOOP("FormulaTool", "Sinus"), true, nullptr, false, trigonometry},
    {"COS", QT_TRANSLATE_NOOP("FormulaTool", "Cosinus"), true, nullptr, false, trigonometry},
    {"TAN", QT_TRANSLATE_NOOP("FormulaTool", "Tangente"), true, nullptr, false, trigonometry},
    {"ASIN", QT_TRANSLATE_NOOP("FormulaTool", "Arc sinus"), true, nullptr, false, trigonometry},
    {"ACOS", QT_TRANSLATE_NOOP("FormulaTool", "Arc cosinus"), true, nullptr, false, trigonometry},
    {"ATAN", QT_TRANSLATE_NOOP("FormulaTool", "Arc tangente"), true, nullptr, false, trigonometry},
    {"SINH", QT_TRANSLATE_NOOP("FormulaTool", "Sinus hyperbolique"), true, nullptr, false, trigonometry},
    {"COSH", QT_TRANSLATE_NOOP("FormulaTool", "Cosinus hyperbolique"), true, nullptr, false, trigonometry},
    {"TANH", QT_TRANSLATE_NOOP("FormulaTool", "Tangente hyperbolique"), true, nullptr, false, trigonometry},
    {"NINT", QT_TRANSLATE_NOOP("FormulaTool", "Arrondit à l'entier le plus proche"), true, "NINT(1,55) =>2", false,
     maths},
    {"INT", QT_TRANSLATE_NOOP("FormulaTool", "Arrondit à la valeur entière inférieure"), true, "INT(1,55) =>1", false,
     maths},
    {"CEIL", QT_TRANSLATE_NOOP("FormulaTool", "Arrondit à la valeur entière supérieure"), true, "CEIL(1,55) =>2",
     false, maths},
    {"GRA", QT_TRANSLATE_NOOP("FormulaTool", "Convertit un angle en radians en degrés"), true, nullptr, false,
     angles},
    {"RAD", QT_TRANSLATE_NOOP("FormulaTool", "Convertit un angle en degrés en radians"), true, nullptr, false,
     angles},
    {"GON", QT_TRANSLATE_NOOP("FormulaTool", "Convertit un angle en degrés en grades"), true, nullptr, false, angles},
    {"RAG", QT_TRANSLATE_NOOP("FormulaTool", "Convertit un angle en grades en degrés"), true, nullptr, false, angles},
    {"AVG", QT_TRANSLATE_NOOP("FormulaTool", "Moyenne de 10 arguments (au plus) séparés par des points-virgules"),
     true, "AVG(1;3) =>2", false, maths},
    {"MIN", QT_TRANSLATE_NOOP("FormulaTool", "Minimum de 10 arguments (au plus) séparés par des points-virgules"),
     true, "MIN(1;3) =>1", false, maths},
    {"MAX", QT_TRANSLATE_NOOP("FormulaTool", "Maximum de 10 arguments au plus séparés par des points-virgules"), true,
     "MAX(1;3) =>3", false, maths},
    {"FLAG", QT_TRANSLATE_NOOP("FormulaTool", "Analyse binaire"), true, "FLAG(x; 1)", false, data_text},
    {"ROUND",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Arrondissement d'une valeur numérique quelconque au nombre de dix décimales spécifiées"),
     true, "ROUND(1.13333;2) =>1,13", false, maths},
    {"ELE", QT_TRANSLATE_NOOP("FormulaTool", "Filtre plusieurs valeurs numériques d'un attribut et retourne à 0 ou 1."),
     true, "ELE(@221@;0,115;0,24;0,365)", false, data_text},
    {"VALUE", QT_TRANSLATE_NOOP("FormulaTool", "Convertit un texte en valeur numérique"), true,
     QT_TRANSLATE_NOOP("FormulaTool", "VALUE(\"12,5\") =>12,5"), true, data_text},
    {"MID", QT_TRANSLATE_NOOP("FormulaTool", "Extrait une partie d'un texte : texte; position de départ; longueur"),
     true, QT_TRANSLATE_NOOP("FormulaTool", "MID(\"Mur béton\";5;5) =>béton"), true, data_text},
    {"FORMAT", QT_TRANSLATE_NOOP("FormulaTool", "Écrit une valeur numérique sous forme de texte selon un format"),
     true, "FORMAT(@229@;\"0.00\")", false, data_text},
    {"PARENT", QT_TRANSLATE_NOOP("FormulaTool", "Permet d'obtenir la valeur de l'attribut du parent de l'objet"), true,
     "PARENT(@507@)", false, others},
    {"CHILD", QT_TRANSLATE_NOOP("FormulaTool", "Permet d'obtenir la valeur de l'attribut de l'enfant de l'objet"),
     true, "CHILD(@507@)", false, others},
    {"Obj_Floor",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Floor(@229@; 1]", false, obj_functions},
    {"Obj_Ceiling",
     QT_TRANSLATE_NOOP(
         "FormulaTool",
         "Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Ceiling(@229@; 1]", false, obj_functions},
    {"Obj_VSurface",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_VSurface(@229@; 1]", false, obj_functions},
    {"Obj_Baseboard",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Baseboard(@220@; 1]", false, obj_functions},
    {"Obj_Material",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec '/'"),
     true, "Obj_Material(@229@]", false, obj_functions},
    {"Obj_WindowOpening",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_WindowOpening(@229@]", false, obj_functions},
    {"Obj_FrenchWindowOpening",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_FrenchWindowOpening(@229@]", false, obj_functions},
    {"Obj_Roof_Opening",
     QT_TRANSLATE_NOOP(
         "FormulaTool",
         "Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Roof_Opening(@229@]", false, obj_functions},
    {"Obj_DoorOpening",
     QT_TRANSLATE_NOOP(
         "FormulaTool",
         "Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_DoorOpening(@229@]", false, obj_functions},
    {"Obj_Niche",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Niche(@229@]", false, obj_functions},
    {"Obj_Wall",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur tous les murs adjacents et additionne ou concatène avec '/'"),
     true, "Obj_Wall(@229@]", false, obj_functions},
    {"Obj_Room",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Room(@229@]", false, obj_functions},
    {"Obj_Column",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec '/'"),
     true, "Obj_Column(@229@]", false, obj_functions},
    {"Obj_WindowVexSymbol",
     QT_TRANSLATE_NOOP(
         "FormulaTool",
         "Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_WindowVexSymbol(@229@]", false, obj_functions},
    {"Obj_DoorVexSymbol",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_DoorVexSymbol(@229@]", false, obj_functions},
    {"Obj_RoofWindow",
     QT_TRANSLATE_NOOP(
         "FormulaTool",
         "Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_RoofWindow(@229@]", false, obj_functions},
    {"Obj_Window",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Window(@229@]", false, obj_functions},
    {"Obj_Door",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Door(@229@]", false, obj_functions},
    {"Obj_Roof",
     QT_TRANSLATE_NOOP("FormulaTool",
                       "Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_Roof(@229@]", false, obj_functions},
    {"Obj_RoofLayer",
     QT_TRANSLATE_NOOP(
         "FormulaTool",
         "Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec '/'"),
     true, "Obj_RoofLayer(@229@]", false, obj_functions},
    {"TOPOLOGY",
     QT_TRANSLATE_NOOP("FormulaTool", "Vérifie si l'objet touche ou coupe un objet d'un type donné (retourne 0 ou 1)"),
     true, "Types acceptés : Mur, Dalle, Poteau, Poutre, Toit\nTOPOLOGY(Mur)", false, others},
    {"PARENTPRECAST",
     QT_TRANSLATE_NOOP("FormulaTool", "[PRECAST] Permet d'obtenir les éléments PARENT d'une armature."), true,
     "PARENTPRECAST (@1877@)", false, precast},
    {"IMPRRE", "[PRECAST]", false,
     QT_TRANSLATE_NOOP("FormulaTool", "IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)"), true, precast},
    {"FIXTURECOUNT", QT_TRANSLATE_NOOP("FormulaTool", "[PRECAST] Nombre d'inserts de l'élément préfabriqué"), true,
     "FIXTURECOUNT(@1877@)", false, precast},
    {"GROUP", QT_TRANSLATE_NOOP("FormulaTool", "[PRECAST] Groupe de l'élément préfabriqué"), true, "GROUP(@1877@)",
     false, precast},
    {"OPENINGMACROCOUNT",
     QT_TRANSLATE_NOOP("FormulaTool", "[PRECAST] Nombre de macros d'ouverture de l'élément préfabriqué"), true,
     "OPENINGMACROCOUNT(@1877@)", false, precast},
    {"TOTAL", QT_TRANSLATE_NOOP("FormulaTool", "Permet de faire la somme de plusieurs valeurs"), true, "TOTAL(@210@)",
     false, others},
};

// Gives the text to show for one stored string. translate returns the source text when it finds no
// translation, so the French wording is the fallback. Both branches read the bytes as UTF-8, which
// accented literals need, including the untranslated example of TOPOLOGY with its "Types
// acceptés".
QString text_of(const char* text, bool translated)
{
    return translated ? QCoreApplication::translate("FormulaTool", text) : QString::fromUtf8(text);
}

}  // namespace

// Looks the texts up again on each call, in the order of functions. A list kept from an earlier
// call keeps its old language, so callers must ask again after a switch. The returned list is the
// caller's own, and changing it leaves the constants untouched.
QList<QStringList> formula_function_table()
{
    QList<QStringList> table;
    for (const FunctionEntry& entry : functions) {
        const QString word = QString::fromLatin1(entry.word);
        // A null example becomes the word with "(x)", so ABS gives ABS(x). PI carries an explicit
        // example because it would otherwise appear as PI(x).
        const QString example =
            entry.example ? text_of(entry.example, entry.example_translated) : word + QStringLiteral("(x)");
        const CategoryText& category = categories[entry.category];
        // The order must match the col_function_ constants, by which the cells are read. Without a
        // translation, SQRT gives the row SQRT, Racine carrée, SQRT(x), Mathématiques Générales.
        table.append({word, text_of(entry.description, entry.description_translated), example,
                      text_of(category.text, category.translated)});
    }
    return table;
}

// Goes through the rows once and keeps a name the first time it turns up. The built-in table
// normally gives seven names, the first from ABS and the last from PARENTPRECAST, while later
// maths rows such as NINT add nothing. Names are compared as displayed, so two groups with an
// identical translation would become one. An empty table gives an empty list.
QStringList formula_function_categories(const QList<QStringList>& table)
{
    QStringList found;
    for (const QStringList& row : table) {
        // The size test has to come first, because a shorter row has no category cell and at must
        // not be called with an index outside the list. The linear search is enough for so few
        // names, and the list keeps their order, which a QSet would lose.
        if (row.size() == 4 && !found.contains(row.at(col_function_category)))
            found.append(row.at(col_function_category));
    }
    return found;
}
