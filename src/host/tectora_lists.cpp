/*
 * Fills the lists that turn coded attribute values into texts, and holds the free readers that
 * parse their source lines. The readers take lines, texts or paths and return plain values; the
 * TectoraDatas methods decide which source to read and put the result into item models, for
 * display, and into enumeration_translations, for lookup by attribute number. Within a list, the
 * index in a model row and the key in the matching map are the same number as text. The version's
 * paths have to be set first, and read_all_asw has to run before tectora_18358_loading, which
 * looks into asw_dict.
 */
#include "host/tectora_lists.h"

#include "foundation/attribute_numbers.h"
#include "foundation/item_look.h"
#include "foundation/main_datas_languages.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>

#include <nlohmann/json.hpp>

namespace {

void log_lists(const QString& function, const QString& text)
{
    platform::log_line({"tectora_manage", "TectoraDatas", function, text});
}

// Gives code outside the class a tr() in the context "TectoraDatas". The context has to equal the
// one in the QT_TRANSLATE_NOOP marks of the group table, or the lookup finds nothing and the
// French source text comes back.
struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

// One row of the attribute group table: key, French display name, translated.
struct GroupRow {
    // Read as Latin-1 when the table is loaded, so a key has to stay within that character set;
    // the name beside it is read as UTF-8 because of its accents.
    const char* key;
    const char* name;
    // True sends the name through tr() in tectora_group_loading. The table is built at program
    // start, before a translator can be installed, so the rows merely mark their texts and the
    // lookup waits until loading.
    bool translated;
};

// The attribute group table, in bit order: row i stands for bit i of a definition's group mask. The keys and names of the host's
// product modules, editions, exchange service and partner modules (bits 9,
// 32 to 35, 38, 41, 43, 48 and 49) are ours; the attribute picker lists the
// groups by key, so its rows follow these names.
const QVector<GroupRow> group_rows = {
    {"ATTR_PRG_BEREICH_BENUTZER", QT_TRANSLATE_NOOP("TectoraDatas", "Attribut utilisateur"), true},
    {"ATTR_PRG_BEREICH_MENGEN", QT_TRANSLATE_NOOP("TectoraDatas", "Architecture - quantités"), true},
    {"ATTR_PRG_BEREICH_ALLGEMEIN", QT_TRANSLATE_NOOP("TectoraDatas", "Généralité"), true},
    {"ATTR_PRG_BEREICH_ARCHALLG", QT_TRANSLATE_NOOP("TectoraDatas", "Architecture générale"), true},
    {"ATTR_PRG_BEREICH_PLANHISTORY", QT_TRANSLATE_NOOP("TectoraDatas", "Index de plan"), true},
    {"ATTR_PRG_BEREICH_RAUMTECH", "Inconnu 0", false},
    {"ATTR_PRG_BEREICH_DIN277", QT_TRANSLATE_NOOP("TectoraDatas", "DIN 277, surface habitable, BauNVO"), true},
    {"ATTR_PRG_BEREICH_TEILBILD", QT_TRANSLATE_NOOP("TectoraDatas", "Calque"), true},
    {"ATTR_PRG_BEREICH_ING", QT_TRANSLATE_NOOP("TectoraDatas", "Ingénierie"), true},
    {"ATTR_PRG_BEREICH_FENSTERTUER", QT_TRANSLATE_NOOP("TectoraDatas", "Portes, Fenêtre"), true},
    {"ATTR_PRG_BEREICH_ARCHINT", "Architecture interne", false},
    {"ATTR_PRG_BEREICH_LANDBAU", QT_TRANSLATE_NOOP("TectoraDatas", "Aménagement du paysage"), true},
    {"ATTR_PRG_BEREICH_STADT", QT_TRANSLATE_NOOP("TectoraDatas", "Urbanisme"), true},
    {"ATTR_PRG_BEREICH_WAERME", QT_TRANSLATE_NOOP("TectoraDatas", "Isolation thermique"), true},
    {"ATTR_PRG_BEREICH_PLAN", QT_TRANSLATE_NOOP("TectoraDatas", "Plan"), true},
    {"ATTR_PRG_BEREICH_ARCHSPEZ", QT_TRANSLATE_NOOP("TectoraDatas", "Architecture - spéciale"), true},
    {"ATTR_PRG_BEREICH_PROJEKT", QT_TRANSLATE_NOOP("TectoraDatas", "Projet"), true},
    {"ATTR_PRG_BEREICH_DGM", QT_TRANSLATE_NOOP("TectoraDatas", "Modeleur de terrain 3D"), true},
    {"ATTR_PRG_BEREICH_DACHHAUT", QT_TRANSLATE_NOOP("TectoraDatas", "Architecture - couverture toit"), true},
    {"ATTR_PRG_BEREICH_INTVERL", QT_TRANSLATE_NOOP("TectoraDatas", "Répartitions intelligentes"), true},
    {"ATTR_PRG_BEREICH_EINBAUTEIL", QT_TRANSLATE_NOOP("TectoraDatas", "Inserts"), true},
    {"ATTR_PRG_BEREICH_FERTIGTEIL_D", QT_TRANSLATE_NOOP("TectoraDatas", "Éléments de structure préfa divers"), true},
    {"ATTR_PRG_BEREICH_TGA_HEIZUNG", QT_TRANSLATE_NOOP("TectoraDatas", "Fluides-Chauffage"), true},
    {"ATTR_PRG_BEREICH_TGA_LUEFTUNG", QT_TRANSLATE_NOOP("TectoraDatas", "Fluides-Ventilation"), true},
    {"ATTR_PRG_BEREICH_TGA_ELEKTRO", QT_TRANSLATE_NOOP("TectoraDatas", "Fluides-Electricité"), true},
    {"ATTR_PRG_BEREICH_TGA_SANITAER", QT_TRANSLATE_NOOP("TectoraDatas", "Fluides-Sanitaire"), true},
    {"ATTR_PRG_BEREICH_TGA_EXTRAS", QT_TRANSLATE_NOOP("TectoraDatas", "Fluides-Supplément"), true},
    {"ATTR_PRG_BEREICH_INT_OBJMAN", QT_TRANSLATE_NOOP("TectoraDatas", "Gestionnaire objets"), true},
    {"ATTR_PRG_BEREICH_INT_KATASTER", QT_TRANSLATE_NOOP("TectoraDatas", "Cadastre des conduites"), true},
    {"ATTR_PRG_BEREICH_ADDIN_MODULE", QT_TRANSLATE_NOOP("TectoraDatas", "Module d'extensions internes"), true},
    {"ATTR_PRG_BEREICH_MATERIAL", QT_TRANSLATE_NOOP("TectoraDatas", "Attributs matériau"), true},
    {"ATTR_PRG_BEREICH_IFC", "IFC", false},
    {"ATTR_PRG_BEREICH_ORMEX", "Ormex sync", false},
    {"ATTR_PRG_BEREICH_ORVANE", "Tectora - Orvane", false},
    {"ATTR_PRG_BEREICH_EDITION_1", QT_TRANSLATE_NOOP("TectoraDatas", "Édition Tectora 1"), true},
    {"ATTR_PRG_BEREICH_EDITION_2", QT_TRANSLATE_NOOP("TectoraDatas", "Édition Tectora 2"), true},
    {"ATTR_PRG_BEREICH_AUSTRIA", QT_TRANSLATE_NOOP("TectoraDatas", "Attributs de construction AT"), true},
    {"ATTR_PRG_BEREICH_VORLAGE", QT_TRANSLATE_NOOP("TectoraDatas", "Projets modèles"), true},
    {"ATTR_PRG_BEREICH_AUSTAUSCH", "Tectora Exchange", false},
    {"ATTR_PRG_BEREICH_SENDPACKAGE", "Inconnu 1", false},
    {"ATTR_PRG_BEREICH_USER_LAYOUT", "Inconnu 2", false},
    {"ATTR_PRG_BEREICH_PARTNER_1", QT_TRANSLATE_NOOP("TectoraDatas", "Module partenaire - Travaux"), true},
    {"ATTR_PRG_BEREICH_STEEL", QT_TRANSLATE_NOOP("TectoraDatas", "Construction métallique"), true},
    {"ATTR_PRG_BEREICH_PARTNER_2", QT_TRANSLATE_NOOP("TectoraDatas", "Module partenaire - Ingénierie"), true},
    {"ATTR_PRG_BEREICH_KLASSIFIZIERUNG", QT_TRANSLATE_NOOP("TectoraDatas", "Classification"), true},
    {"ATTR_PRG_BEREICH_PROFILE", QT_TRANSLATE_NOOP("TectoraDatas", "Profils"), true},
    {"ATTR_PRG_BEREICH_FERTIGTEIL_STANDARD",
     QT_TRANSLATE_NOOP("TectoraDatas", "Éléments de structure préfa spéci. 1"), true},
    {"ATTR_PRG_BEREICH_FERTIGTEIL_USER", QT_TRANSLATE_NOOP("TectoraDatas", "Éléments de structure préfa spéci. 2"),
     true},
    {"ATTR_PRG_BEREICH_VELTRIS", "Veltris", false},
    {"ATTR_PRG_BEREICH_PARTNER_3", QT_TRANSLATE_NOOP("TectoraDatas", "Module partenaire 2"), true},
    {"ATTR_PRG_BEREICH_?", "Inconnu3", false},
    {"ATTR_PRG_BEREICH_BAUGRUB", QT_TRANSLATE_NOOP("TectoraDatas", "Génie civil"), true},
    {"ATTR_PRG_BEREICH_CLASH_DETECTION", QT_TRANSLATE_NOOP("TectoraDatas", "Contrôle du chevauchement"), true},
    {"ATTR_PRG_BEREICH_IMPORT", QT_TRANSLATE_NOOP("TectoraDatas", "Attribut import"), true},
};

// These two keys must stay equal to the first and last rows of the table (bits 0 and 53), because
// get_group_by_number finds the one in the joined text and puts the other in its place.
const QString group_user_key = QStringLiteral("ATTR_PRG_BEREICH_BENUTZER");
const QString group_import_key = QStringLiteral("ATTR_PRG_BEREICH_IMPORT");

// The position in this list is the option index: IfcBeam is 1, IfcWall is 18. A name inserted in
// the middle would shift the index of every name after it. Entry 0 is replaced by its translation
// in tectora_ifc_loading.
const QStringList ifc_types = {
    QStringLiteral("Indéfini"), "IfcBeam", "IfcChimney", "IfcColumn", "IfcCovering", "IfcCurtainWall",
    "IfcDoor", "IfcElementAssembly", "IfcFooting", "IfcFurniture", "IfcMember", "IfcPile", "IfcRailing",
    "IfcRamp", "IfcRoof", "IfcShadingDevice", "IfcSlab", "IfcStair", "IfcWall", "IfcWindow",
    "IfcActuator", "IfcAirTerminal", "IfcAirTerminalBox", "IfcAirToAirHeatRecovery", "IfcAlarm",
    "IfcAnnotation", "IfcAssembly", "IfcBoiler", "IfcBuildingElementPart", "IfcBuildingElementProxy",
    "IfcBuildingStorey", "IfcCableCarrierFitting", "IfcCableCarrierSegment", "IfcCableSegment", "IfcChiller",
    "IfcCoil", "IfcCompressor", "IfcCondenser", "IfcController", "IfcCooledBeam", "IfcCoolingTower",
    "IfcDamper", "IfcDiscreteAccessory", "IfcDistributionChamberElement", "IfcDistributionControlElement",
    "IfcDistributionElement", "IfcDistributionFlowElement", "IfcDuctFitting", "IfcDuctSegment",
    "IfcDuctSilencer", "IfcElectricAppliance", "IfcElectricFlowStorageDevice", "IfcElectricGenerator",
    "IfcElectricHeater", "IfcElectricMotor", "IfcElectricTimeControl", "IfcEnergyConversionDevice",
    "IfcEvaporativeCooler", "IfcEvaporator", "IfcFan", "IfcFastener", "IfcFilter", "IfcFireSuppressionTerminal",
    "IfcFloor", "IfcFlowController", "IfcFlowFitting", "IfcFlowInstrument", "IfcFlowMeter",
    "IfcFlowMovingDevice", "IfcFlowSegment", "IfcFlowSegmentStorageDevice", "IfcFlowStorageDevice",
    "IfcFlowTerminal", "IfcFlowTreatmentDevice", "IfcFurnishingElement", "IfcGasTerminal", "IfcGrid",
    "IfcGroup", "IfcHeatExchanger", "IfcHumidifier", "IfcJunctionBox", "IfcLamp", "IfcLightFixture",
    "IfcMechanicalFastener", "IfcMotorConnection", "IfcOpeningElement", "IfcOutlet", "IfcPipeFitting",
    "IfcPipeSegment", "IfcProtectiveDevice", "IfcPump", "IfcReinforcingBar", "IfcReinforcingMesh",
    "IfcSanitaryTerminal", "IfcSensor", "IfcSite", "IfcSpace", "IfcSpaceHeater", "IfcStackTerminal",
    "IfcSwitchingDevice", "IfcSystem", "IfcSystemFurnitureElement", "IfcTank", "IfcTransformer",
    "IfcTransportElement", "IfcTubeBundle", "IfcUnitaryEquipment", "IfcValve", "IfcWallStandardCase",
    "IfcWasteTerminal"};

// Accepts the ASCII digits and nothing else. A sign, a blank or a digit of another script makes it
// false, and so does an empty text, so a true result means at least one digit.
bool is_digits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A list's content goes, its columns stay.
void reset_list(QStandardItemModel* model)
{
    // clear() also drops the columns, and code that reads the text from column 1 needs them even
    // while the list is empty, so the two columns are set again at once.
    model->clear();
    model->setColumnCount(2);
}

// Builds one row as index, then text; the room lists rely on the text being item 1 when they set a
// tooltip. The look is applied to the shown text alone. The items have no owner until the caller
// appends the row to a model.
QList<QStandardItem*> option_row(const QString& index, const QString& text, bool look = false)
{
    auto* shown = new QStandardItem(text);
    if (look)
        get_look_qs(shown);
    return {new QStandardItem(index), shown};
}

// The folder's path as it exists, with a trailing "/"; empty when it is not a folder.
QString existing_folder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QString path = platform::resolve_case_insensitive(folder);
    return QFileInfo(path).isDir() ? platform::with_trailing_slash(path) : QString();
}

// Compares the resolved and cleaned paths, so a trailing "/" or a different case does not make two
// folders differ. An empty path equals nothing, not even another empty one; tectora_18358_loading
// then treats an unset catalog folder as different from the standard one.
bool same_folder(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString left = QDir::cleanPath(platform::resolve_case_insensitive(a));
    const QString right = QDir::cleanPath(platform::resolve_case_insensitive(b));
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

// Lets a settings list mix texts and whole numbers: ["83", 209, true] gives "83" and "209".
// Entries of another type are dropped without notice, and a value that is no array gives an empty
// list.
QStringList json_texts(const nlohmann::ordered_json& list)
{
    QStringList out;
    if (!list.is_array())
        return out;
    for (const auto& entry : list) {
        if (entry.is_string())
            out << QString::fromStdString(entry.get<std::string>());
        else if (entry.is_number_integer())
            out << QString::number(entry.get<long long>());
    }
    return out;
}

}  // namespace

// ---- free readers ----

AswEntries tectora_asw_parse(const QStringList& lines)
{
    // Repeats are dropped on the raw lines, before stripping, and the sort compares texts, not
    // numbers: the lines "2|A", "10|B", "2|A", "note" become "10|B", "2|A", "note" and give B with
    // 10, A with 2 and note with -1.
    QStringList sorted;
    QSet<QString> seen_lines;
    for (const QString& line : lines) {
        if (!seen_lines.contains(line)) {
            seen_lines.insert(line);
            sorted << line;
        }
    }
    sorted.sort();

    QVector<AswEntries::Entry> entries;
    QSet<QString> values;
    for (const QString& raw : sorted) {
        const QString line = raw.trimmed();
        if (values.contains(line))
            continue;
        // The first bar alone splits the line, so a value may hold further bars: "1|a|b" gives the
        // value "a|b" with index 1.
        const int bar = line.indexOf(QLatin1Char('|'));
        if (bar < 0) {
            values.insert(line);
            entries.append({line, -1});
            continue;
        }
        bool ok = false;
        const int index = line.left(bar).trimmed().toInt(&ok);
        // A line such as "x|Wood" or "|Wood" is dropped whole; its value is not kept with -1 as it
        // would be for a line without a bar.
        if (!ok)
            continue;
        const QString value = line.mid(bar + 1).trimmed();
        // The text order decides which index a repeated value keeps: of "2|A" and "10|A" the
        // second sorts first, so A gets 10.
        if (values.contains(value))
            continue;
        values.insert(value);
        entries.append({value, index});
    }
    return AswEntries(entries);
}

QString tectora_asw_file_number(const QString& file_name)
{
    // completeBaseName cuts the folder and the last extension, so "attrib_209.asw" leaves
    // "attrib_209", and removing the prefix leaves "209". A name such as "attrib_209.old.asw"
    // leaves "209.old", which fails the digit test.
    QString base = QFileInfo(file_name).completeBaseName();
    base.remove(QStringLiteral("attrib_"), Qt::CaseInsensitive);
    if (!is_digits(base))
        return QString();
    bool ok = false;
    // The way through a number drops leading zeros, so "attrib_0209.asw" and "attrib_209.asw" both
    // give "209" and read_all_asw can see that they meet. Digits too large for an int give an
    // empty text.
    const int number = base.toInt(&ok);
    return ok ? QString::number(number) : QString();
}

QStringList tectora_asw_lines(const QString& path)
{
    // A missing path, a folder and an empty file all end in an empty list, so callers cannot tell
    // them apart and need no check of their own before the call.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QString text = read_file_to_text(path);
    if (text.isEmpty())
        return {};
    // "\r\n" has to come first in the pattern; otherwise a Windows line break would match as two
    // breaks and put an empty line after each text line. One empty line at the end is removed
    // below, so "a\n\n" still gives "a" and an empty line.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // A final line break ends the last line; it does not open an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList tectora_group_keys(quint64 mask, const QStringList& keys)
{
    QStringList out;
    // The limit of 64 keeps the shift defined, since shifting a 64-bit value by 64 or more is
    // undefined in C++. Bits without a row are ignored. The mask 5 has bits 0 and 2 set and gives
    // the first and third keys.
    for (int bit = 0; bit < keys.size() && bit < 64; ++bit) {
        if (mask & (quint64(1) << bit))
            out << keys.at(bit);
    }
    return out;
}

bool tectora_group_mask(const QString& text, quint64* mask)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The unsigned reading comes first because masks with bit 63 set do not fit a signed number.
    // The signed one then catches negative texts: "-1" becomes a mask with all 64 bits set. When
    // both fail, the caller's mask is left as it was; a null pointer just asks whether the text is
    // readable.
    quint64 value = trimmed.toULongLong(&ok);
    if (!ok) {
        const qint64 signed_value = trimmed.toLongLong(&ok);
        if (!ok)
            return false;
        value = quint64(signed_value);
    }
    if (mask)
        *mask = value;
    return true;
}

QVector<QPair<QString, QString>> tectora_obj_names_read(const QStringList& lines)
{
    QVector<QPair<QString, QString>> pairs;
    QSet<QString> numbers;
    for (int i = 2; i < lines.size(); ++i) {
        // A line of twelve characters or fewer leaves an empty text here and is skipped below for
        // lack of a blank. With "17 Mur porteur" after the twelfth character, the result is the
        // pair "17" and "Mur porteur".
        const QString text = lines.at(i).mid(12).trimmed();
        // Splitting at the first blank keeps the blanks inside the name; further blanks between
        // number and name go with the later trim.
        const int blank = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
        if (blank <= 0)
            continue;
        bool ok = false;
        const int number = text.left(blank).toInt(&ok);
        const QString name = text.mid(blank + 1).trimmed();
        if (!ok || name.isEmpty())
            continue;
        // The number is written out again so that "017" and "17" count as one key, and a lookup by
        // the plain number finds it.
        const QString key = QString::number(number);
        if (numbers.contains(key))
            continue;
        numbers.insert(key);
        pairs.append({key, name});
    }
    return pairs;
}

// ---- the host-data object's lists ----

void TectoraDatas::tectora_group_loading()
{
    // The table is replaced as a whole, so a new call picks up the names of the current language.
    // The keys and their order do not change with the language, which is why the cached key lists
    // in group_save_dict remain right without being cleared. The table must be loaded before
    // get_group_by_number first caches a mask.
    QVector<TextTable::Entry> rows;
    for (const GroupRow& row : group_rows)
        rows.append({QLatin1String(row.key), row.translated ? TectoraDatasTr::tr(row.name) : QString::fromUtf8(row.name)});
    group_list = TextTable(rows);
}

// Returns one text joined with ", ": the general group, then the favourites that hold the number,
// then the keys of the mask's bits. In the source language, mask "5" without favourites gives
// "Tous les attributs Tectora, ATTR_PRG_BEREICH_BENUTZER, ATTR_PRG_BEREICH_ALLGEMEIN".
QString TectoraDatas::get_group_by_number(const QString& group_mask, const QString& number, bool import_number)
{
    const QString all = TectoraDatasTr::tr("Tous les attributs Tectora");
    quint64 mask = 0;
    // A mask that cannot be read leaves just the general group; the favourites are not looked up
    // in that case.
    if (!tectora_group_mask(group_mask, &mask))
        return all;
    QStringList groups{all};
    if (material_favorite_list.contains(number))
        groups << TectoraDatasTr::tr("Favoris Ouvrage");
    if (component_favorite_list.contains(number))
        groups << TectoraDatasTr::tr("Favoris Composant");
    if (formula_favorite_list.contains(number))
        groups << TectoraDatasTr::tr("Favoris Formule");
    // The cache is keyed by the stripped mask text and holds just the part that depends on the
    // mask. The favourites depend on the attribute number and are therefore worked out on each
    // call.
    const QString mask_key = group_mask.trimmed();
    auto cached = group_save_dict.constFind(mask_key);
    if (cached == group_save_dict.constEnd())
        cached = group_save_dict.insert(mask_key, tectora_group_keys(mask, group_list.keys()));
    groups << *cached;
    QString text = groups.join(QStringLiteral(", "));
    // The swap is made in the finished text, not in the cached list, because other attributes with
    // the same mask still need the user key.
    if (import_number)
        text.replace(group_user_key, group_import_key);
    return text;
}

void TectoraDatas::tectora_ifc_loading()
{
    reset_list(model_ifc);
    QHash<QString, QString> names;
    for (int i = 0; i < ifc_types.size(); ++i) {
        // Entry 0 goes through tr() as the one word of the list that depends on the language; the
        // Ifc names are shown as they stand.
        const QString text = i == 0 ? TectoraDatasTr::tr("Indéfini") : ifc_types.at(i);
        model_ifc->appendRow(option_row(QString::number(i), text));
        names.insert(QString::number(i), text);
    }
    enumeration_translations.insert(attribute_number::ifc_type, names);
}

// Fills two models from the same five standard units; the user's own units are added to
// model_units alone. With "ml", "m²" and "pal" in the settings, "ml" gets index 5, "m²" is skipped
// as already shown, and "pal" gets 6.
void TectoraDatas::tectora_unit_loading()
{
    reset_list(model_units_default);
    reset_list(model_units);
    const QStringList standard = {QStringLiteral("m³"), QStringLiteral("m²"), QStringLiteral("m"), TectoraDatasTr::tr("Qt"),
                                  TectoraDatasTr::tr("kg")};
    QHash<QString, QString> names_default;
    for (int i = 0; i < standard.size(); ++i) {
        model_units_default->appendRow(option_row(QString::number(i), standard.at(i)));
        model_units->appendRow(option_row(QString::number(i), standard.at(i)));
        names_default.insert(QString::number(i), standard.at(i));
    }
    QHash<QString, QString> names = names_default;

    // The user's units follow the standard ones with their own indexes: an
    // index shared with a standard unit would show one unit for another.
    int next = standard.size();
    // Starts with the standard units, in their translated form, so a user unit with the same text
    // gets no second row. The comparison is exact: "M" and "m" are two units.
    QSet<QString> shown(standard.cbegin(), standard.cend());
    for (const QString& entry : json_texts(settings_list(unit_list_file))) {
        const QString unit = entry.trimmed();
        if (unit.isEmpty() || shown.contains(unit))
            continue;
        shown.insert(unit);
        // The index advances for kept entries alone, so blank or repeated ones leave no gap. It
        // follows the order of the settings list: moving an entry there changes its index.
        const QString index = QString::number(next++);
        model_units->appendRow(option_row(index, unit));
        names.insert(index, unit);
    }
    // Attribute 120 gets the standard units without the user's, matching model_units_default; the
    // unit attribute gets the full set, matching model_units.
    enumeration_translations.insert(QStringLiteral("120"), names_default);
    enumeration_translations.insert(attribute_number::unit, names);
}

// Both early returns leave enumeration_translations untouched, so names from an earlier load stay
// in place when the file is not there.
void TectoraDatas::tectora_obj_names_loading()
{
    if (!tectora_paths || tectora_paths->std_obj000.isEmpty()) {
        log_lists("tectora_obj_names_loading", "no object type file");
        return;
    }
    const QString file = platform::resolve_case_insensitive(tectora_paths->std_obj000);
    if (!QFileInfo(file).isFile()) {
        log_lists("tectora_obj_names_loading", "no object type file " + file);
        return;
    }
    QHash<QString, QString> names;
    for (const auto& pair : tectora_obj_names_read(read_file_to_list(file)))
        names.insert(pair.first, pair.second);
    // The same names serve two keys, so a change to one entry has to be made to the other as well.
    enumeration_translations.insert(QStringLiteral("13"), names);
    enumeration_translations.insert(QStringLiteral("OBJ"), names);
}

namespace {

// One room list of the interface language; false (list kept) without a list for it.
bool room_list_fill(QStandardItemModel* model, const QStringList& codes, const QStringList& tooltips,
                    QHash<QString, QString>& names)
{
    // The position of a code is its index in both the model and the names. The tooltips may be
    // fewer than the codes, or none; rows past their end get no tooltip. The names are added to
    // what the map already holds, so callers pass an empty one.
    reset_list(model);
    for (int i = 0; i < codes.size(); ++i) {
        auto row = option_row(QString::number(i), codes.at(i), true);
        if (i < tooltips.size())
            row.at(1)->setToolTip(tooltips.at(i));
        model->appendRow(row);
        names.insert(QString::number(i), codes.at(i));
    }
    return true;
}

}  // namespace

void TectoraDatas::tectora_231_loading()
{
    // The test comes before the model is reset: for a language without a list, the rows and the
    // translations stay as they were. The same holds for the next three lists.
    if (!translation_231.contains(langue))
        return;
    QHash<QString, QString> names;
    room_list_fill(model_231, translation_231.value(langue), {}, names);
    enumeration_translations.insert(attribute_number::room_enclosure, names);
}

void TectoraDatas::tectora_232_loading()
{
    // This list needs its codes and its tooltips in the language; with one of them lacking,
    // nothing is changed.
    if (!translation_232.contains(langue) || !translation_232_combo.contains(langue))
        return;
    QHash<QString, QString> names;
    room_list_fill(model_232, translation_232.value(langue), translation_232_combo.value(langue), names);
    enumeration_translations.insert(attribute_number::surface_type, names);
}

void TectoraDatas::tectora_233_loading()
{
    if (!translation_233.contains(langue))
        return;
    QHash<QString, QString> names;
    room_list_fill(model_233, translation_233.value(langue), {}, names);
    enumeration_translations.insert(attribute_number::living_area_type, names);
}

void TectoraDatas::tectora_235_loading()
{
    if (!translation_235.contains(langue))
        return;
    QHash<QString, QString> names;
    room_list_fill(model_235, translation_235.value(langue), {}, names);
    enumeration_translations.insert(attribute_number::use_category, names);
}

void TectoraDatas::tectora_339_loading()
{
    QHash<QString, QString> names;
    // These three texts come from tr(), not from a table per language, so no language test is
    // needed and the list is filled in each case: 0 Aucune, 1 Dynamique, 2 Fixe.
    room_list_fill(model_339, {TectoraDatasTr::tr("Aucune"), TectoraDatasTr::tr("Dynamique"), TectoraDatasTr::tr("Fixe")}, {}, names);
    enumeration_translations.insert(QStringLiteral("339"), names);
}

QStringList TectoraDatas::tectora_18358_get_xml_list(const QString& folder)
{
    const QString path = existing_folder(folder);
    if (path.isEmpty())
        return {};
    const QString prefix = QStringLiteral("AttributeSetCollection_");
    QStringList names;
    QSet<QString> seen;
    // Names are matched without regard to case, as on Windows.
    const QFileInfoList all = QDir(path).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : all) {
        const QString file_name = file.fileName();
        if (!file_name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
            continue;
        // Only the attribute-set collections count; any other XML file of the folder is not a set.
        if (!file_name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        // Cuts the prefix, the four characters of ".xml" and whatever follows the first ";":
        // "AttributeSetCollection_Wall;A.xml" gives "Wall". Several files that differ just after
        // the ";" therefore give one name, at the place of the first.
        QString name = file_name.mid(prefix.size());
        name.chop(4);
        const int cut = name.indexOf(QLatin1Char(';'));
        if (cut >= 0)
            name = name.left(cut);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        names << name;
    }
    return names;
}

// Appends to model_18358 without clearing it, so the caller must have left the empty row 0 and
// nothing else. True means that a list was given, even if blank or repeated names were passed
// over.
bool TectoraDatas::tectora_18358_add_items(const QStringList& names)
{
    if (names.isEmpty())
        return false;
    QSet<QString> seen;
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).trimmed();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        // Index 0 belongs to the empty choice, hence i + 1. A skipped name still uses up its
        // number: "A", "", "B" give 1 for A and 3 for B.
        model_18358->appendRow(option_row(QString::number(i + 1), name));
    }
    return true;
}

// Tries the sources in order and stops at the first with more than attribute_set_min_count names:
// the .asw extension, the catalog's own XML folder, then the installation's folders. True means
// that the list is filled or that tectora_18358_dict offers models to choose from; false leaves
// just the empty row.
bool TectoraDatas::tectora_18358_loading()
{
    reset_list(model_18358);
    model_18358->appendRow(option_row(QStringLiteral("0"), QString()));
    tectora_18358_dict = OrderedTable<QStringList>();
    if (!tectora_paths)
        return false;

    // The catalog's own sources are passed over when its folder is the standard folder; that one
    // is handled by the installation branch below.
    if (!same_folder(catalog_user_path, tectora_paths->std_path)) {
        const AswEntries extension = asw_dict.value(QStringLiteral("18358"));
        // The count must exceed the limit: 30 names are too few, 31 are enough. The later tests
        // use the same limit.
        if (extension.size() > attribute_set_min_count)
            return tectora_18358_add_items(extension.keys());
        if (!catalog_user_path.isEmpty()) {
            const QStringList project_names =
                tectora_18358_get_xml_list(catalog_user_path + QStringLiteral("Xml/AttrSet/"));
            if (project_names.size() > attribute_set_min_count)
                return tectora_18358_add_items(project_names);
        }
    }

    const QString etc_folder =
        tectora_paths->etc_xml_path.isEmpty() ? QString() : tectora_paths->etc_xml_path + QStringLiteral("AttrSet/");
    const QStringList etc_names = tectora_18358_get_xml_list(etc_folder);
    // The Etc sets are a condition for the rest: without enough of them, the standard folder is
    // not looked at, even if it holds sets of its own.
    if (etc_names.size() <= attribute_set_min_count)
        return false;

    const QString std_folder = existing_folder(
        tectora_paths->std_xml_path.isEmpty() ? QString() : tectora_paths->std_xml_path + QStringLiteral("AttrSet/"));
    if (std_folder.isEmpty())
        return tectora_18358_add_items(etc_names);
    const QStringList std_names = tectora_18358_get_xml_list(std_folder);
    // Sets lying directly in the standard folder win over both the Etc sets and the subfolders,
    // and leave nothing to choose.
    if (std_names.size() > attribute_set_min_count)
        return tectora_18358_add_items(std_names);

    QVector<OrderedTable<QStringList>::Entry> models{{attribute_set_model_etc, etc_names}};
    // The key of the Etc model is taken from the start, so a subfolder of the same name cannot
    // enter the table a second time.
    QSet<QString> model_names{attribute_set_model_etc};
    const QFileInfoList entries =
        QDir(std_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (model_names.contains(entry.fileName()))
            continue;
        const QStringList names = tectora_18358_get_xml_list(entry.absoluteFilePath());
        if (names.size() <= attribute_set_min_count)
            continue;
        model_names.insert(entry.fileName());
        models.append({entry.fileName(), names});
    }
    // With the Etc model alone there is nothing to choose, so its names go straight into the list.
    if (models.size() == 1)
        return tectora_18358_add_items(etc_names);
    // With two or more models, the rows are not added yet: the model keeps its empty row until
    // tectora_18358_choise_end gets the chosen set.
    tectora_18358_dict = OrderedTable<QStringList>(models);
    return true;
}

bool TectoraDatas::tectora_18358_choise_end(const QString& model_name, const QStringList& names)
{
    // A choice without a name or with too few sets counts as none: the offered models are dropped
    // and the list keeps its empty row.
    if (names.size() <= attribute_set_min_count || model_name.isEmpty()) {
        tectora_18358_dict = OrderedTable<QStringList>();
        return false;
    }
    // The set's name comes from the host's files: it names a folder only
    // when it cannot lead out of the attribute-set folder.
    const bool plain_name = !model_name.contains(QLatin1Char('/')) && !model_name.contains(QLatin1Char('\\'))
                            && !model_name.contains(QLatin1String(".."));
    // A refused name leaves user_attributes_xml_path as it was, but the names are still added
    // below; the check guards the path, not the list.
    if (!plain_name)
        log_lists("tectora_18358_choise_end", "error : the set name " + model_name + " is no folder name");
    else if (tectora_paths && !tectora_paths->std_xml_path.isEmpty())
        user_attributes_xml_path = tectora_paths->std_xml_path + QStringLiteral("AttrSet/") + model_name + '/';
    if (!tectora_18358_add_items(names))
        return false;
    // The definition of 18358 must already be in attributes_dict, because it is switched here to a
    // combo box that also takes typed text. Without it the result is false, although the rows have
    // been added.
    auto found = attributes_dict.find(QStringLiteral("18358"));
    if (found == attributes_dict.end())
        return false;
    found->option = code_attr_combo_str_edit;
    // The model is a child of this object, which deletes it. The empty deleter keeps the shared
    // pointer from deleting it a second time; the pointer must not be used after this object is
    // gone.
    found->enumeration = std::shared_ptr<QStandardItemModel>(model_18358, [](QStandardItemModel*) {});
    tectora_18358_dict = OrderedTable<QStringList>();
    return true;
}

// Each list is replaced whole, so a repeated call takes up changed settings and a key without an
// array empties its list. get_group_by_number looks into these lists to name an attribute's
// favourites.
void TectoraDatas::favorite_loading()
{
    const auto read = [](const char* key) {
        return convert_list_attribute_number(json_texts(settings_get(attribute_config_file, QLatin1String(key))));
    };
    material_favorite_list = read("material");
    component_favorite_list = read("component");
    formula_favorite_list = read("formula");
}

AswEntries TectoraDatas::tectora_asw_loading(const QString& path)
{
    return tectora_asw_parse(tectora_asw_lines(path));
}

bool TectoraDatas::read_all_asw()
{
    if (!tectora_paths) {
        log_lists("read_all_asw", "no Tectora installation");
        return false;
    }
    // Cleared before the folder is looked for, so a catalog without extensions does not keep those
    // of the catalog before it. Without an installation the function returns earlier and the old
    // entries stay.
    asw_dict.clear();
    const QString folder =
        existing_folder(catalog_user_path.isEmpty() ? QString() : catalog_user_path + QStringLiteral("asw/"));
    if (folder.isEmpty()) {
        log_lists("read_all_asw", "no option-list extension folder in " + catalog_user_path);
        return false;
    }
    // Sorting by name makes the choice between two files of one number definite: "0209.asw" comes
    // before "attrib_209.asw", both stand for 209, and the first is kept.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (file.suffix().compare(QStringLiteral("asw"), Qt::CaseInsensitive) != 0)
            continue;
        const QString number = tectora_asw_file_number(file.fileName());
        // Files whose name yields no number are passed over, and so are those for attributes 618
        // and 645, which therefore get no entry in asw_dict.
        if (number.isEmpty() || number == QLatin1String("618") || number == QLatin1String("645"))
            continue;
        if (asw_dict.contains(number)) {
            log_lists("read_all_asw", "extension of " + number + " already read, " + file.fileName() + " skipped");
            continue;
        }
        const AswEntries entries = tectora_asw_loading(file.absoluteFilePath());
        // An empty result is not stored, so a later file with the same number can still supply the
        // entries.
        if (entries.isEmpty())
            continue;
        asw_dict.insert(number, entries);
    }
    return true;
}
