// Attribute definitions of the current installation and user data folder.
#include "host/tectora_attributes.h"

#include "foundation/attribute_numbers.h"
#include "foundation/main_datas_languages.h"
#include "foundation/tools_format.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringMatcher>

// Builds the attribute definitions from the XML files of the installation and the user folder, and
// answers look-ups by name. Loading empties the tables, then reads the host files, then those of
// the user and std folders; the first usable definition of a number stays, so the order of files
// is the order of precedence. A definition is settled by its number when the program knows it,
// otherwise by the editor element in the file, and both ways end in tectora_attribute_add, which
// fills attributes_dict and attribute_model together. Name look-ups use an index of that model,
// rebuilt at the next look-up after a change. Option lists that other loaders own must be filled
// before loading starts.
const QStringList attribute_file_languages = {"_fr", "_en", "_de", "_it", "_es", "_hr",
                                              "_ro", "_ru", "_cs", "_sl", "_sk"};

namespace {

void log_attributes(const QString& function, const QString& text)
{
    platform::log_line({"tectora_manage", "TectoraDatas", function, text});
}

// Gives tr() the context "TectoraDatas", so the texts below are found under that name in the
// translation files.
struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

// The translation entries that other loaders own and refill before the
// definitions; every other entry belongs to the definition loader.
const QSet<QString> translations_of_lists = {"141", "684", "120", "202", "13", "OBJ",
                                             "231", "232", "233", "235", "339"};

// Returns the path as it is really spelled on disk, or an empty string when nothing stands there
// or a folder does; callers test only for empty.
QString existing_file(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString resolved = platform::resolve_case_insensitive(path);
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

// The result ends with a slash, so callers append a file name to it directly; an empty result
// means no such folder.
QString existing_folder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QString resolved = platform::resolve_case_insensitive(folder);
    return QFileInfo(resolved).isDir() ? platform::with_trailing_slash(resolved) : QString();
}

// The text of a child element, and whether it counts as present (it has text).
QString child_text(const xmlNode* parent, const char* name, bool* present = nullptr)
{
    const xmlNode* child = xml_child(parent, name);
    const bool valid = get_value_is_valid(child);
    if (present)
        *present = valid;
    return valid ? xml_text(child) : QString();
}

// The deleter does nothing, so the pointer keeps nothing alive: the model must outlive every
// definition that shows it.
std::shared_ptr<QStandardItemModel> shared_list(QStandardItemModel* model)
{
    // The host-data object owns its option lists; definitions only show them.
    return std::shared_ptr<QStandardItemModel>(model, [](QStandardItemModel*) {});
}

std::shared_ptr<QStandardItemModel> new_list()
{
    auto list = std::make_shared<QStandardItemModel>();
    // Column 0 takes the key and column 1 the text, the order in which tectora_attribute_combo_add
    // appends its rows.
    list->setColumnCount(2);
    return list;
}

QString today_text()
{
    return platform::today().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// ---- helpers ----

QStringList tectora_attribute_base_names(const QStringList& file_paths)
{
    // The local layout base is in the list from the start, so it is looked for even when no listed
    // file bears its name.
    QStringList bases{attribute_local_layout_base};
    for (const QString& path : file_paths) {
        QString base = QFileInfo(path).fileName();
        if (base.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
            base.chop(4);
        // Only a trailing language suffix: "_fr" inside a name is part of it.
        for (const QString& suffix : attribute_file_languages) {
            // Stops at the first suffix cut: "X_fr_de.xml" gives the base "X_fr", not "X".
            if (base.endsWith(suffix, Qt::CaseInsensitive)) {
                base.chop(suffix.size());
                break;
            }
        }
        if (!base.isEmpty() && !bases.contains(base))
            bases << base;
    }
    // The caller loads the bases in this order and the first definition of a number stays, so
    // sorting makes the outcome independent of the order of file_paths.
    bases.sort();
    return bases;
}

QString tectora_attribute_base_file(const QString& folder, const QString& base, const QString& langue)
{
    // The entry of dict_langues is appended as it stands, without the ".xml" that the fallbacks
    // below add, so it has to bring the extension itself.
    if (dict_langues.contains(langue)) {
        const QString own = existing_file(folder + base + dict_langues.value(langue));
        if (!own.isEmpty())
            return own;
    }
    // Without a file in the user's language, French comes first, then the name without a suffix,
    // then the other languages in list order. For base "X" that is X_fr.xml, X.xml, X_en.xml,
    // X_de.xml and so on; mid(1) leaves out "_fr", already tried, and so relies on it being first
    // in attribute_file_languages.
    QStringList candidates{base + "_fr.xml", base + ".xml"};
    for (const QString& suffix : attribute_file_languages.mid(1))
        candidates << base + suffix + ".xml";
    for (const QString& candidate : candidates) {
        const QString file = existing_file(folder + candidate);
        if (!file.isEmpty())
            return file;
    }
    return QString();
}

// Keeps one file for each group of names that differ only by language code. With langue "DE", the
// names A_en.xml, A_de.xml, B.xml give A_de.xml, B.xml; without A_de.xml the first of the group,
// A_en.xml, stays.
QStringList tectora_attribute_folder_files(const QStringList& file_names, const QString& langue)
{
    QStringList codes;
    for (const QString& suffix : attribute_file_languages)
        codes << suffix.mid(1).toUpper();

    // Each group is placed where its first file stands.
    QStringList out;
    QHash<QString, int> group_place;  // group base -> index in out
    for (const QString& file_name : file_names) {
        QString key = file_name;
        if (key.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
            key.chop(4);
        const int bar = key.lastIndexOf(QLatin1Char('_'));
        // A name without a known code stands alone: A.xml is kept beside A_fr.xml, and X_v2.xml is
        // no language file because "V2" is not in codes.
        if (bar < 0 || !codes.contains(key.mid(bar + 1).toUpper())) {
            out << file_name;
            continue;
        }
        const QString base = key.left(bar);
        const bool own_language = key.mid(bar + 1).compare(langue, Qt::CaseInsensitive) == 0;
        auto place = group_place.constFind(base);
        // The first file of a group holds its place until one in the user's language is met; files
        // in other languages that come later are dropped.
        if (place == group_place.constEnd()) {
            group_place.insert(base, out.size());
            out << file_name;
        } else if (own_language) {
            // Replaced where it stands rather than appended, so the order of the groups, and with
            // it the order of loading, does not depend on the language.
            out[*place] = file_name;
        }
    }
    return out;
}

namespace {

// The editor kinds the host data give, shared from these texts: a kind read
// from them is known by its address, without a search in its letters.
enum KindClass { other_kind, list_kind, formula_kind, unknown_kind = -1 };

// Copies of a QString share their letters until one is changed, so equal addresses prove the kind.
// Different addresses prove nothing, since the same text may have been built elsewhere:
// unknown_kind then sends the caller to the search in the text.
KindClass shared_kind_class(const QString& option)
{
    // A kind constant missing from this table is still judged correctly, only more slowly, by the
    // search for its word.
    static const std::pair<const QString*, KindClass> kinds[] = {
        {&code_attr_str, other_kind},           {&code_attr_int, other_kind},
        {&code_attr_dbl, other_kind},           {&code_attr_date, other_kind},
        {&code_attr_chk, other_kind},           {&code_attr_combo_str_edit, list_kind},
        {&code_attr_combo_float_edit, list_kind}, {&code_attr_combo_int_edit, list_kind},
        {&code_attr_combo_int, list_kind},      {&code_attr_formule_str, formula_kind},
        {&code_attr_formule_int, formula_kind}, {&code_attr_formule_float, formula_kind},
    };
    const QChar* letters = option.constData();
    for (const auto& kind : kinds) {
        if (kind.first->constData() == letters)
            return kind.second;
    }
    return unknown_kind;
}

}  // namespace

// Asked for every attribute row read: matchers built once, since a search
// for a word of more than a few letters builds its table of skips each time.
bool attribute_kind_is_list(const QString& option)
{
    const KindClass known = shared_kind_class(option);
    if (known != unknown_kind)
        return known == list_kind;
    // Reached only for a text that does not share a constant's letters; the word may stand
    // anywhere in it, in exactly this case.
    static const QStringMatcher list(QStringLiteral("ComboBox"));
    return list.indexIn(option) >= 0;
}

bool attribute_kind_is_formula(const QString& option)
{
    const KindClass known = shared_kind_class(option);
    if (known != unknown_kind)
        return known == formula_kind;
    static const QStringMatcher formula(QStringLiteral("Formule"));
    return formula.indexIn(option) >= 0;
}

bool attribute_number_is_user(int number)
{
    // Both bounds are outside the range: 2000 is the first user number and 11999 the last.
    return number > 1999 && number < 12000;
}

bool attribute_number_is_import(int number)
{
    // The lower bound is included and the upper is not: 55000 to 98999.
    return number >= 55000 && number < 99000;
}

// Each table entry is the list of one language, and the same place in two lists means the same
// value. If FR holds "Sol", "Mur" and DE holds "Boden", "Wand", then "Mur" with region "fr" and
// langue "DE" is found at place 1 and becomes "Wand". Whatever cannot be matched comes back
// untouched, untrimmed too.
QString traduire_valeur_room(const OrderedTable<QStringList>& table, const QString& langue,
                             const QString& value_current, const QString& region, bool defaut)
{
    const QStringList current = table.value(langue);
    // The default is the first entry for the language, whatever value_current holds; a language
    // without a list gives an empty string.
    if (defaut)
        return current.isEmpty() ? QString() : current.first();
    if (!table.contains(langue))
        return value_current;

    const QString value = value_current.trimmed();
    const QString region_code = region.toUpper();
    // A value made only of digits is a place in the list, counted from 0: with three entries "2"
    // gives the third, while "3", or a number too large for an int, comes back as it was.
    if (!value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit(); })) {
        bool ok = false;
        const int index = value.toInt(&ok);
        return ok && index < current.size() ? current.at(index) : value_current;
    }
    // The value is already in the wanted language. Only the region is put in capitals, so langue
    // must be in capitals for the two to meet.
    if (region_code == langue && current.contains(value))
        return value_current;
    if (table.contains(region_code)) {
        const QStringList region_list = table.value(region_code);
        // Lists of different lengths cannot be matched place by place, so the value is kept and no
        // other language is tried.
        if (region_list.size() != current.size())
            return value_current;
        const int position = region_list.indexOf(value);
        if (position >= 0)
            return current.at(position);
    }
    // The region is unknown or does not hold the value, so the other languages are searched in
    // table order and the first that holds it decides. The length check comes before the search in
    // each list, which keeps current.at(position) in range; a list of another length ends the
    // whole search.
    for (const auto& entry : table) {
        if (entry.second.size() != current.size())
            return value_current;
        const int position = entry.second.indexOf(value);
        if (position < 0)
            continue;
        return entry.first == langue ? value_current : current.at(position);
    }
    return value_current;
}

// ---- loading ----

void TectoraDatas::attribute_definitions_clear()
{
    attribute_name_list.clear();
    conversions_dict.clear();
    attribute_model->clear();
    // clear() has removed the columns and header labels along with the rows, so both are set
    // again. It also resets the model, which marks the name index as stale.
    attribute_model->setColumnCount(4);
    attribute_model->setHorizontalHeaderLabels({TectoraDatasTr::tr("Numéro"), TectoraDatasTr::tr("Nom"), QString(), QString()});
    attributes_dict.clear();
    // The counter and m_unknown_numbers go back to empty together: the unknown attribute named
    // "(k)" is looked up at place k - 1 of that list.
    unknown_attributes_count = 0;
    m_unknown_numbers.clear();
}

void TectoraDatas::tectora_attributes_loading()
{
    // Leaves before anything is cleared, so the definitions loaded earlier stay in place.
    if (!tectora_paths) {
        log_attributes("tectora_attributes_loading", "no Tectora installation");
        return;
    }
    QElapsedTimer timer;
    timer.start();

    attribute_definitions_clear();
    // Translations of the previous version's lists would show options that
    // this version does not have.
    for (auto it = enumeration_translations.begin(); it != enumeration_translations.end();) {
        // erase() already returns the next entry, so only an entry that is kept steps the
        // iterator.
        if (translations_of_lists.contains(it.key()))
            ++it;
        else
            it = enumeration_translations.erase(it);
    }

    const QString etc_xml = existing_folder(tectora_paths->etc_xml_path);
    QStringList host_files;
    if (!etc_xml.isEmpty()) {
        for (const QFileInfo& file : QDir(etc_xml).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
            const QString name = file.fileName();
            // These files only supply the base names; which language of each is read is settled by
            // tectora_attribute_base_file. The word may stand anywhere in the name here, while the
            // folder search below wants it at the start.
            if (name.contains(QStringLiteral("AttributeDefinitionCollection"), Qt::CaseInsensitive) &&
                name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
                host_files << file.absoluteFilePath();
        }
    }
    // The tables have been cleared by now, so leaving here means no definitions at all: the user
    // and std folders are not read without host files.
    if (host_files.isEmpty()) {
        log_attributes("tectora_attributes_loading", "no attribute definition file in " + tectora_paths->etc_xml_path);
        return;
    }

    // Host files come before those of the folders, so a number they define cannot be redefined by
    // a user file.
    for (const QString& base : tectora_attribute_base_names(host_files)) {
        const QString file = tectora_attribute_base_file(etc_xml, base, langue);
        if (!file.isEmpty())
            tectora_attribute_xml_to_model(file);
    }

    FilePathTable files;
    const QString std_xml = tectora_paths->std_xml_path;
    const QString user_xml = existing_folder(user_attributes_xml_path);
    const QString std_existing = existing_folder(std_xml);
    // The user folder is searched first, so its files hide those of the same name in the std
    // folder. When both paths lead to the same folder it is searched once, as the std folder;
    // cleanPath takes off the trailing slash before the comparison.
    if (!user_xml.isEmpty() && QDir::cleanPath(user_xml) != QDir::cleanPath(std_existing))
        tectora_user_attributes_search(user_xml, files);
    tectora_user_attributes_search(std_xml, files);
    for (const auto& entry : files)
        tectora_attribute_xml_to_model(entry.second);

    log_attributes("tectora_attributes_loading",
                   QStringLiteral("%1 definitions in %2 ms").arg(attributes_dict.size()).arg(timer.elapsed()));
}

void TectoraDatas::tectora_user_attributes_search(const QString& folder_path, FilePathTable& files_path_dict)
{
    const QString folder = existing_folder(folder_path);
    if (folder.isEmpty())
        return;
    QStringList names;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QString name = file.fileName();
        if (name.startsWith(QStringLiteral("AttributeDefinitionCollection"), Qt::CaseInsensitive) &&
            name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
            names << name;
    }
    // A file of a folder searched earlier hides the file of the same name here.
    QSet<QString> keys;
    // Keys are compared in lower case, so names that differ only in case count as the same file.
    for (const auto& entry : files_path_dict)
        keys.insert(entry.first.toLower());
    for (const QString& name : tectora_attribute_folder_files(names, langue)) {
        // Every name here passed the ".xml" test above, so the last four characters can be cut
        // without looking.
        const QString key = name.left(name.size() - 4);
        // The key still carries the language: A_fr from an earlier folder does not hide A_de here.
        // Both are then read, and the first to define a number keeps it.
        if (keys.contains(key.toLower()))
            continue;
        keys.insert(key.toLower());
        files_path_dict.append({key, folder + name});
    }
}

bool TectoraDatas::tectora_attribute_xml_to_model(const QString& attribute_file_path)
{
    // Host data reports what it could not use instead of asking: the
    // notice below names the installation and the file.
    const XmlDocument document = validation_fichier_xml(attribute_file_path, false, host_definition_limits());
    if (!document) {
        log_attributes("tectora_attribute_xml_to_model", "file skipped: " + attribute_file_path);
        const QString why = host_definition_refusal(document, attribute_file_path);
        // An empty reason means there is nothing to tell the user; the skipped file is then only
        // in the log.
        if (!why.isEmpty())
            notices.append({Notice::Error,
                            QCoreApplication::translate("TectoraDatas",
                                                        "Tectora %1 : les attributs du fichier %2 ne sont pas "
                                                        "chargés, %3.")
                                .arg(version_tectora_current, QDir::toNativeSeparators(attribute_file_path), why),
                            attribute_file_path, false});
        return false;
    }
    // Decimal defaults take the separator of the catalog's version.
    const QString decimal_zero = format_float_value(QStringLiteral("0"), version_tectora_current);

    for (const xmlNode* definition : xml_children(document.root(), "AttributeDefinition")) {
        bool present = false;
        const QString ifnr = child_text(definition, "Ifnr", &present).trimmed();
        bool ok = false;
        const int number = ifnr.toInt(&ok);
        if (!present || !ok)
            continue;
        // Written afresh from the number, so "0110" and " 110 " both become "110" and meet in
        // attributes_dict as the same attribute.
        const QString number_str = QString::number(number);
        const bool user = attribute_number_is_user(number);
        const bool import_number = attribute_number_is_import(number);
        // The first definition stays. This is what gives earlier files their precedence, and it
        // also drops a number repeated within one file.
        if (attributes_dict.contains(number_str))
            continue;

        bool has_uid = false, has_name = false, has_datatype = false, has_group = false;
        const QString uid = child_text(definition, "Uid", &has_uid);
        const QString name = child_text(definition, "Text", &has_name);
        const QString datatype = child_text(definition, "Datatype", &has_datatype).trimmed();
        const QString mask = child_text(definition, "Group", &has_group);
        // An incomplete definition is passed over without claiming its number, so a later file may
        // still supply it.
        if (!has_uid || !has_name || !has_datatype || !has_group)
            continue;
        AttributeDefinitionFields fields;
        fields.number = number;
        fields.number_str = number_str;
        fields.name = name;
        fields.group = get_group_by_number(mask, number_str, import_number);
        fields.uid = uid;
        fields.datatype = datatype;
        fields.user = user;
        fields.import_number = import_number;

        fields.min_val = child_text(definition, "MinValue");
        fields.max_val = child_text(definition, "MaxValue");
        bool has_modify = false, has_visible = false;
        QString modify = child_text(definition, "Modify", &has_modify);
        QString visible = child_text(definition, "Visible", &has_visible);
        // The flags stay texts as the file gives them; a missing or empty element counts as
        // "false".
        if (!has_modify)
            modify = QStringLiteral("false");
        if (!has_visible)
            visible = QStringLiteral("false");
        fields.modify = modify;
        fields.visible = visible;

        // Fixed numbers: what the program knows of them wins over the file's editor.
        if (!tectora_attribute_add_fixed(fields))
            tectora_attribute_add_by_editor(definition, fields, decimal_zero);
    }
    // True means the file could be read, even if some or all of its definitions were passed over.
    return true;
}

// Returns true when the number is one of those below and has been added; false leaves the
// definition to tectora_attribute_add_by_editor.
bool TectoraDatas::tectora_attribute_add_fixed(const AttributeDefinitionFields& f)
{
    // Name, group, uid, flags and limits still come from the file; datatype, editor and default
    // come from the table below. The unit is left empty and the user and import marks are false,
    // whatever the number's range.
    const auto fixed = [&](const QString& fixed_datatype, const QString& option, const QString& value,
                           QStandardItemModel* list = nullptr) {
        tectora_attribute_add(f.number_str, f.name, f.group, value, fixed_datatype, option, QString(), f.uid, false,
                              false, f.modify, f.visible, f.min_val, f.max_val, list ? shared_list(list) : nullptr);
    };
    switch (f.number) {
    case 110:
        fixed("I", code_attr_int, "100");
        return true;
    case 111:
        // No list is given, so tectora_attribute_add creates an empty one for this definition.
        fixed("E", code_attr_combo_int, "0");
        return true;
    case 118:
        fixed("I", code_attr_int, "0");
        return true;
    case 120:
        fixed("I", code_attr_combo_int, "1", model_units_default);
        return true;
    case 141:
        fixed("I", code_attr_combo_int, "0", model_layers);
        return true;
    case 202:
        fixed("C", code_attr_combo_str_edit, "1", model_units);
        return true;
    case 231:
        fixed("C", code_attr_combo_str_edit, "R", model_231);
        return true;
    case 232:
        // The last argument asks for the default, the first entry for the current language, so
        // langue must be set before loading. Numbers 233 and 235 work the same way.
        fixed("C", code_attr_combo_str_edit, traduire_valeur_232(QString(), QString(), true), model_232);
        return true;
    case 233:
        fixed("C", code_attr_combo_int, traduire_valeur_233(QString(), QString(), true), model_233);
        return true;
    case 235:
        fixed("C", code_attr_combo_str_edit, traduire_valeur_235(QString(), QString(), true), model_235);
        return true;
    case 264:
    case 266:
        // Passed through format_float_value so that the default is written with the decimal
        // separator of this version.
        fixed("R", code_attr_dbl, format_float_value(QStringLiteral("1"), version_tectora_current));
        return true;
    case 339:
        fixed("C", code_attr_combo_int, "0", model_339);
        return true;
    case 345:
        fixed("E", code_attr_combo_int, "1", model_line);
        return true;
    case 346:
        fixed("E", code_attr_combo_int, "1", model_pen);
        return true;
    case 347:
    case 252:
        fixed("E", code_attr_combo_int, "1", model_color);
        return true;
    case 349:
        fixed("I", code_attr_combo_str_edit, "0");
        return true;
    case 600:
        fixed("I", code_attr_chk, "0");
        return true;
    case 18313:
        fixed("C", code_attr_str, QString());
        return true;
    case 18358:
        // The editor is chosen once, from the rows the list holds now: two or more give an
        // editable list, fewer a plain text field. The list must therefore be filled before the
        // definitions are loaded.
        fixed("C", model_18358->rowCount() > 1 ? code_attr_combo_str_edit : code_attr_str, QString(),
              model_18358);
        return true;
    default:
        return false;
    }
}

// The editor elements are tried in a fixed order, TextBox, CheckBox, Formula, ComboBox,
// Enumeration, and the first that applies decides. A definition with none of them, and not in
// formula_list_attributes, is not added.
void TectoraDatas::tectora_attribute_add_by_editor(const _xmlNode* definition, const AttributeDefinitionFields& f,
                                                   const QString& decimal_zero)
{
    const QString unit = child_text(definition, "Unit");
    const bool formula_number = formula_list_attributes.contains(f.number_str);
    const auto add = [&](const QString& option, const QString& value) {
        tectora_attribute_add(f.number_str, f.name, f.group, value, f.datatype, option, unit, f.uid, f.user,
                              f.import_number, f.modify, f.visible, f.min_val, f.max_val);
    };
    // A number of formula_list_attributes is not taken as a text box even if the file says so; it
    // falls through to the formula branch, unless it has a CheckBox, which is tested before.
    if (xml_child(definition, "TextBox") && !formula_number) {
        QString option = code_attr_str;
        QString value;
        if (f.datatype == QLatin1String("R")) {
            option = code_attr_dbl;
            value = decimal_zero;
        } else if (f.datatype == QLatin1String("I")) {
            option = code_attr_int;
            value = QStringLiteral("1");
        } else if (f.datatype == QLatin1String("D")) {
            option = code_attr_date;
            value = today_text();
        }
        // A name beginning with "Date", in this case, starts with today's date whatever its
        // datatype; the editor chosen above does not change.
        if (f.name.startsWith(QStringLiteral("Date")))
            value = today_text();
        add(option, value);
    } else if (xml_child(definition, "CheckBox")) {
        add(code_attr_chk, QStringLiteral("0"));
    } else if (const xmlNode* formula = xml_child(definition, "Formula"); formula || formula_number) {
        QString option = code_attr_formule_str;
        if (f.datatype == QLatin1String("R"))
            option = code_attr_formule_float;
        else if (f.datatype == QLatin1String("I"))
            option = code_attr_formule_int;
        // "@83@" refers to attribute 83, in the same form that conversions_dict gives to names.
        QString value = f.number == 96 ? QStringLiteral("@83@") : QStringLiteral("1");
        // Only user numbers take the formula from the file. The element may be absent here, when
        // the number alone led to this branch.
        if (f.user && get_value_is_valid(formula))
            value = xml_text(formula);
        add(option, value);
    } else if (const xmlNode* combo = xml_child(definition, "ComboBox")) {
        QString option = code_attr_combo_str_edit;
        if (f.datatype == QLatin1String("R"))
            option = code_attr_combo_float_edit;
        else if (f.datatype == QLatin1String("I"))
            option = code_attr_combo_int_edit;
        tectora_attribute_combo_add(combo, f.number_str, f.name, f.group, f.datatype, option, unit, f.uid, f.user,
                                    f.import_number, f.modify, f.visible, f.min_val, f.max_val);
    } else if (const xmlNode* enumeration = xml_child(definition, "Enumeration")) {
        // An enumeration is always a closed list whose keys are stored, so its datatype does not
        // influence the editor as it does for a ComboBox.
        tectora_attribute_combo_add(enumeration, f.number_str, f.name, f.group, f.datatype, code_attr_combo_int,
                                    unit, f.uid, f.user, f.import_number, f.modify, f.visible, f.min_val,
                                    f.max_val);
    }
}

void TectoraDatas::tectora_attribute_combo_add(const _xmlNode* xml_attribut, const QString& number_str,
                                               const QString& name, const QString& group, const QString& datatype,
                                               const QString& option, const QString& unit, const QString& uid,
                                               bool user, bool import_number, const QString& modify,
                                               const QString& visible, const QString& min_val,
                                               const QString& max_val)
{
    auto list = new_list();
    QHash<QString, QString> translations;
    QSet<QString> keys;
    QSet<QString> texts;
    QString value;
    for (const xmlNode* child : xml_children(xml_attribut)) {
        bool has_key = false;
        const QString key = child_text(child, "Key", &has_key);
        if (!has_key)
            continue;
        const QString text = xml_text(xml_child(child, "Value"));
        // The first key of the file is the default. It is taken before any sorting, so it need not
        // be the first row shown.
        if (keys.isEmpty())
            value = key;
        list->appendRow({new QStandardItem(key), new QStandardItem(text)});
        translations.insert(key, text);
        keys.insert(key);
        texts.insert(text);
    }

    // A closed list stores the key and an editable one the text; this decides which of the two an
    // extension gives as default.
    const bool fixed_list = option == code_attr_combo_int;
    // Extensions marked -1 are numbered on from the host's row count: after three host rows the
    // first gets key 4, because the counter is raised before use. It is raised even when the entry
    // is then skipped; entries with a key of their own leave it alone.
    int counter = list->rowCount();
    QString first_extension;
    for (const auto& entry : asw_dict.value(number_str)) {
        QString key;
        if (entry.second == -1)
            key = QString::number(++counter);
        else
            key = QString::number(entry.second);
        // An extension never replaces or doubles an option: an entry whose key or text is already
        // in the list is left out.
        if (keys.contains(key) || texts.contains(entry.first))
            continue;
        list->appendRow({new QStandardItem(key), new QStandardItem(entry.first)});
        // A stored extension key must show its text as the host's keys do.
        translations.insert(key, entry.first);
        keys.insert(key);
        texts.insert(entry.first);
        if (first_extension.isNull())
            first_extension = fixed_list ? key : entry.first;
    }
    // Only extensions: the first of them, as the kind stores it.
    if (value.isNull() && !first_extension.isNull())
        value = first_extension;

    // Only closed lists need translations, because what they store is a key that has to be turned
    // back into its text.
    if (fixed_list) {
        enumeration_translations.insert(number_str, translations);
        if (number_str == attribute_number::trade) {
            // Among closed lists only this one is sorted; the others keep the file's order, with
            // the extensions at the end.
            list->sort(col_enum_valeur);
            enumeration_translations.insert(QStringLiteral("GW"), translations);
        }
    } else {
        list->sort(col_enum_valeur);
    }
    tectora_attribute_add(number_str, name, group, value, datatype, option, unit, uid, user, import_number, modify,
                          visible, min_val, max_val, list);
}

void TectoraDatas::tectora_attribute_add(const QString& number_str, const QString& name, const QString& group,
                                         const QString& value, const QString& datatype, const QString& option,
                                         const QString& unit, const QString& uid, bool user, bool import_number,
                                         const QString& modify, const QString& visible, const QString& min_val,
                                         const QString& max_val, std::shared_ptr<QStandardItemModel> enumeration,
                                         bool unkown)
{
    bool ok = false;
    const int number = number_str.trimmed().toInt(&ok);
    // Refused before any table is touched, so the name tables, attributes_dict and attribute_model
    // stay in step.
    if (!ok) {
        log_attributes("tectora_attribute_add", "not an attribute number: " + number_str);
        return;
    }
    const QString key = number_str.trimmed();

    if (!unkown && !tooltips_remplace.contains(name) && !fonction_replace.contains(name)) {
        // The names are kept as pieces of a regular expression, so signs such as the brackets in
        // "Prix (HT)" must be escaped to stand for themselves.
        attribute_name_list << QRegularExpression::escape(name);
        // For number 110 the name leads to "@110@". When two definitions share a name the later
        // one wins here, whereas index_attribute_names keeps the first.
        conversions_dict.insert(name, QLatin1Char('@') + key + QLatin1Char('@'));
    }

    AttributeDatas datas;
    datas.number = key;
    datas.name = name;
    datas.group = group;
    datas.value = value;
    datas.datatype = datatype;
    datas.option = option;
    datas.unit = unit;
    datas.uid = uid;
    datas.user = user;
    datas.import_number = import_number;
    if (enumeration) {
        datas.enumeration = std::move(enumeration);
    } else if (unkown) {
        // All unknown attributes share one empty list, made when the first is added and kept when
        // the definitions are cleared. A row added to it would show for every one of them.
        if (!m_unknown_list)
            m_unknown_list = new_list();
        datas.enumeration = m_unknown_list;
    } else {
        // Each definition without options gets an empty list of its own, so enumeration is never
        // null.
        datas.enumeration = new_list();
    }
    datas.min_val = min_val;
    datas.max_val = max_val;
    datas.modify = modify;
    datas.visible = visible;
    datas.unknown = unkown;
    // Unknown attributes stay out of attribute_model, which is why look-ups by name ask
    // unknown_number_named as well. Their tooltip is left empty and made on demand by
    // attribute_tooltip.
    if (unkown) {
        attributes_dict.insert(key, datas);
        m_unknown_numbers.append(key);
        return;
    }
    datas.tooltips = tectora_attribut_get_tooltips(key, name, value, option, unit, user, import_number, modify, visible,
                                                   min_val, max_val, datas.enumeration.get());
    attributes_dict.insert(key, datas);

    auto* number_item = new QStandardItem(key);
    // The number goes in as an int beside its text, because texts compare letter by letter: "1000"
    // comes before "110".
    number_item->setData(number, user_data_type);
    auto* name_item = new QStandardItem(name);
    name_item->setToolTip(datas.tooltips);
    attribute_model->appendRow({number_item, name_item, new QStandardItem(datatype), new QStandardItem(group)});
}

QString TectoraDatas::tectora_attribute_add_unknown(const QString& number_str)
{
    bool ok = false;
    number_str.trimmed().toInt(&ok);
    // Checked before the counter is raised: tectora_attribute_add would refuse the text and append
    // nothing, and every later "(k)" would then point one place too far in m_unknown_numbers.
    if (!ok)
        return QString();
    const QString name = TectoraDatasTr::tr("Attribut inconnu") + QStringLiteral(" (%1)").arg(++unknown_attributes_count);
    tectora_attribute_add(number_str, name, QString(), QString(), type_unknown, type_unknown, QString(),
                          QStringLiteral("???"), false, false, QStringLiteral("???"), QStringLiteral("???"),
                          QString(), QString(), nullptr, true);
    return name;
}

QString TectoraDatas::attribute_tooltip(const AttributeDatas& definition) const
{
    // Known attributes had their tooltip made when added. For an unknown one it is built at each
    // call and not stored, as the definition is const here.
    if (!definition.unknown || !definition.tooltips.isEmpty())
        return definition.tooltips;
    return tectora_attribut_get_tooltips(definition.number, definition.name, definition.value, definition.option,
                                         definition.unit, definition.user, definition.import_number, definition.modify,
                                         definition.visible, definition.min_val, definition.max_val,
                                         definition.enumeration.get());
}

// ---- look-ups ----

void TectoraDatas::index_attribute_names() const
{
    // The signals are connected only when the model is another one than last time; doing so at
    // each look-up would pile up connections.
    if (m_names_model != attribute_model) {
        m_names_model = attribute_model;
        m_names_indexed = false;
        if (attribute_model) {
            QStandardItemModel* model = attribute_model;
            // Only marks the index as stale, so loading thousands of rows costs a single rebuild
            // at the next look-up. The model is the context object of the connections, which end
            // with it.
            const auto stale = [this] { m_names_indexed = false; };
            connect(model, &QAbstractItemModel::rowsInserted, model, stale);
            connect(model, &QAbstractItemModel::rowsRemoved, model, stale);
            connect(model, &QAbstractItemModel::rowsMoved, model, stale);
            connect(model, &QAbstractItemModel::columnsInserted, model, stale);
            connect(model, &QAbstractItemModel::columnsRemoved, model, stale);
            connect(model, &QAbstractItemModel::dataChanged, model, stale);
            connect(model, &QAbstractItemModel::layoutChanged, model, stale);
            connect(model, &QAbstractItemModel::modelReset, model, stale);
        }
    }
    if (m_names_indexed)
        return;
    // Both tables are rebuilt from nothing, so removed or renamed rows leave no trace; without a
    // model they stay empty.
    m_number_by_name.clear();
    m_number_by_folded_name.clear();
    for (int row = 0; attribute_model && row < attribute_model->rowCount(); ++row) {
        const QStandardItem* name = attribute_model->item(row, col_attr_name);
        const QStandardItem* number = attribute_model->item(row, col_attr_number);
        if (!name || !number)
            continue;
        // The first row of a name answers.
        if (!m_number_by_name.contains(name->text()))
            m_number_by_name.insert(name->text(), number->text());
        // Names that differ only in case share one folded entry, held by the first row; the exact
        // table above still tells them apart.
        const QString folded = name->text().toCaseFolded();
        if (!m_number_by_folded_name.contains(folded))
            m_number_by_folded_name.insert(folded, number->text());
    }
    m_names_indexed = true;
}

// An exact match, known or unknown, goes before one that ignores case. With "PRIX" in row 2 and
// "Prix" in row 5, "Prix" gives the number of row 5 and "prix" that of row 2.
QString TectoraDatas::find_number_by_name(const QString& name) const
{
    index_attribute_names();
    if (const auto exact = m_number_by_name.constFind(name); exact != m_number_by_name.cend())
        return exact.value();
    if (const QString unknown = unknown_number_named(name, Qt::CaseSensitive); !unknown.isEmpty())
        return unknown;
    if (const auto folded = m_number_by_folded_name.constFind(name.toCaseFolded());
        folded != m_number_by_folded_name.cend())
        return folded.value();
    return unknown_number_named(name, Qt::CaseInsensitive);
}

// Takes the first row that matches without regard to case and gives an exact match no preference,
// so it can differ from find_number_by_name: with "PRIX" in row 2 and "Prix" in row 5, "Prix"
// gives row 2 here.
QString TectoraDatas::formula_match_name(const QString& name) const
{
    for (int row = 0; row < attribute_model->rowCount(); ++row) {
        if (attribute_model->item(row, col_attr_name)->text().compare(name, Qt::CaseInsensitive) == 0)
            return attribute_model->item(row, col_attr_number)->text();
    }
    return unknown_number_named(name, Qt::CaseInsensitive);
}

// Reads the count back from the name instead of searching: "Attribut inconnu (3)" leads to entry 2
// of m_unknown_numbers.
QString TectoraDatas::unknown_number_named(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    if (m_unknown_numbers.isEmpty())
        return QString();
    // Must be built from the same translated text as in tectora_attribute_add_unknown; a change to
    // one without the other makes unknown names impossible to find.
    const QString head = TectoraDatasTr::tr("Attribut inconnu") + QStringLiteral(" (");
    if (!name.startsWith(head, sensitivity) || !name.endsWith(QLatin1Char(')')))
        return QString();
    bool ok = false;
    // Takes what stands between the head and the closing bracket: a name of 20 characters with a
    // head of 18 leaves one digit. Empty brackets fail in toInt.
    const int k = name.midRef(head.size(), name.size() - head.size() - 1).toInt(&ok);
    if (!ok || k < 1 || k > m_unknown_numbers.size())
        return QString();
    const QString& number = m_unknown_numbers.at(k - 1);
    const auto definition = attributes_dict.constFind(number);
    // The whole name is compared again: "(03)" also reads as 3 but is not the name given, and a
    // number added as unknown a second time now bears a later name.
    if (definition == attributes_dict.cend() || definition->name.compare(name, sensitivity) != 0)
        return QString();
    return number;
}

QString TectoraDatas::traduire_valeur_232(const QString& value_current, const QString& region, bool defaut) const
{
    // The language is always the current one; the three functions differ only in the table they
    // read.
    return traduire_valeur_room(translation_232, langue, value_current, region, defaut);
}

QString TectoraDatas::traduire_valeur_233(const QString& value_current, const QString& region, bool defaut) const
{
    return traduire_valeur_room(translation_233, langue, value_current, region, defaut);
}

QString TectoraDatas::traduire_valeur_235(const QString& value_current, const QString& region, bool defaut) const
{
    return traduire_valeur_room(translation_235, langue, value_current, region, defaut);
}
