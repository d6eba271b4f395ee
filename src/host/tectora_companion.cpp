/*
 * Reads the titles and choice lists that a companion program keeps for attributes, and builds the
 * HTML tooltips that show attributes and formulas. orv_get_attributes takes the database path from
 * the companion's settings, opens the database through read_sqlite and lets three table readers
 * fill orv_dict in turn. The readers do not overwrite a number already present, so the order of
 * their calls decides which title wins. Their helpers share a thread-local OrvReading, which leads
 * them to the query guard and gathers the reasons told to the user in one notice. The tooltip
 * methods are const and read what is loaded, so companion titles appear once orv_get_attributes
 * has run.
 */
#include "host/tectora_companion.h"

#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "host/tectora_formula_check.h"
#include "host/tectora_formula_render.h"
#include "host/sqlite_read.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {

// Gives the free functions here a tr() in the "TectoraDatas" context, the same one the kind table
// marks its texts for; with another context the translations would not be found.
struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

void log_companion(const QString& function, const QString& text)
{
    platform::log_line({"tectora_companion", "TectoraDatas", function, text});
}

// white-space:pre keeps runs of blanks and line feeds as written, which the ten-blank indent and
// the "\n" in the tooltips rely on. tooltip_formule also strips this exact prefix when it joins
// two tooltips.
const QString paragraph = QStringLiteral("<p style='white-space:pre'>");
const QString ten_blanks = QString(10, QLatin1Char(' '));

// Only a text value counts: a number stored as an integer, a blob or NULL does not.
bool is_text(const QVariant& value)
{
    // The type test alone does not exclude NULL, since a null variant can still carry the string
    // type.
    return value.userType() == QMetaType::QString && !value.isNull();
}

// The editor kinds as written in the definitions, translated for the tooltip.
QString kind_text(const QString& option)
{
    // The macro merely marks the texts for translation and leaves them in French, so the
    // comparison below works whatever language is current.
    static const char* const kinds[] = {
        QT_TRANSLATE_NOOP("TectoraDatas", "Texte"),
        QT_TRANSLATE_NOOP("TectoraDatas", "Nombre entier"),
        QT_TRANSLATE_NOOP("TectoraDatas", "Nombre décimal"),
        QT_TRANSLATE_NOOP("TectoraDatas", "Date"),
        QT_TRANSLATE_NOOP("TectoraDatas", "CheckBox"),
        QT_TRANSLATE_NOOP("TectoraDatas", "ComboBox éditable - Texte"),
        QT_TRANSLATE_NOOP("TectoraDatas", "ComboBox éditable - Nombre décimal"),
        QT_TRANSLATE_NOOP("TectoraDatas", "ComboBox éditable - Nombre entier"),
        QT_TRANSLATE_NOOP("TectoraDatas", "ComboBox non modifiable - Nombre entier"),
        QT_TRANSLATE_NOOP("TectoraDatas", "Texte - Formule"),
        QT_TRANSLATE_NOOP("TectoraDatas", "Nombre entier - Formule"),
        QT_TRANSLATE_NOOP("TectoraDatas", "Nombre décimal - Formule"),
    };
    // The match is exact: "ComboBox" alone is not in the table and shows as unknown, although the
    // tooltip, which looks for that word anywhere in the option, still prints its list.
    for (const char* kind : kinds) {
        if (option == QString::fromUtf8(kind))
            return TectoraDatasTr::tr(kind);
    }
    return TectoraDatasTr::tr("Inconnu");
}

// The values are put into a formula that is itself escaped already, so a "<" in one of them must
// be escaped beforehand or the tooltip would take it for a tag. The keys are left as they are.
QHash<QString, QString> escaped_values(const QHash<QString, QString>& mapping)
{
    QHash<QString, QString> escaped;
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it)
        escaped.insert(it.key(), formula_html_escape(it.value()));
    return escaped;
}

}  // namespace

QString tooltip_dashed_line()
{
    return QString(34, QLatin1Char('-'));
}

QString tooltip_key_padded(const QString& key)
{
    // "-1" returns here unchanged, so the lines below see one character at most.
    if (key.size() >= 2)
        return key;
    // Just a lone sign can reach this branch: "-" gives "-0".
    if (key.startsWith(QLatin1Char('-')) || key.startsWith(QLatin1Char('+')))
        return key.left(1) + QString(2 - key.size(), QLatin1Char('0')) + key.mid(1);
    // "7" gives "07" and an empty key gives "00".
    return QString(2 - key.size(), QLatin1Char('0')) + key;
}

QString tooltip_more_line(int count)
{
    // Callers pass the total minus their display limit, which is negative for a short list: 3
    // entries with a limit of 15 give -12 and no line.
    if (count <= 0)
        return QString();
    if (count == 1)
        return QStringLiteral("   + 1 ") + TectoraDatasTr::tr("élément supplémentaire") + QStringLiteral(" ...<br>");
    return QStringLiteral("   + ") + QString::number(count) + QLatin1Char(' ') + TectoraDatasTr::tr("éléments supplémentaires") +
           QStringLiteral(" ...<br>");
}

// ---- operations of the host-data object ----

QString orv_database_path()
{
    // Another program's store, read only when a regular file stands there: a pipe is never waited on.
    const QString store = platform::settings_store_path(orv_settings_organisation, orv_settings_application);
    // Apart from a refusal, the map is used as it was filled: an absent key yields an invalid
    // variant, whose text is empty.
    QVariantMap values;
    QString why;
    if (platform::read_settings_store(store, settings_max_bytes, &values, &why) == platform::StoreRead::Refused) {
        log_companion("orv_database_path", "error : not read : " + store + " : " + why);
        return QString();
    }
    return platform::to_internal(values.value(orv_settings_database_key).toString().trimmed());
}

namespace {

// The companion's database being read by orv_get_attributes on this thread,
// for its table readers: the queries' bounds, and what could not be read.
struct OrvReading {
    // Borrowed from read_sqlite for the length of its read callback. While it is null, the helpers
    // check no table, start no guard and record no reason.
    ReadOnlySqlite* opened = nullptr;
    // What the user is told, table by table.
    QStringList refused;
    // A query failed otherwise than on a missing table or column.
    bool failed = false;
};
// The readers receive a cursor alone, so their helpers find the current reading here. Being per
// thread, it keeps readings on two threads apart.
thread_local OrvReading* orv_reading = nullptr;

// After a reader's query failed, on its start or on the way: logged, and
// told to the user unless the table or a column is merely missing.
void orv_failed(const QSqlQuery& cursor, const QString& table, const char* function)
{
    log_companion(function, "error : " + cursor.lastError().text());
    OrvReading* reading = orv_reading;
    if (!reading || !reading->opened)
        return;
    // The guard is asked first, so a query it stopped is reported with the guard's own reason and
    // not with the driver's error.
    const SqliteGuard& guard = reading->opened->guard();
    if (guard.stopped())
        reading->refused.append(guard.stopped_reading(table));
    else if (!ReadOnlySqlite::query_fault(cursor.lastError()))
        reading->refused.append(TectoraDatasTr::tr("la table %1 n'a pas pu être lue : %2")
                                    .arg(table, reading->opened->explain(cursor.lastError())));
    else
        return;
    // A missing table or column has returned above, so the flag stands for a stopped query or a
    // real error. It makes the read callback hand false to read_sqlite.
    reading->failed = true;
}

// Runs a reader's query on table; false when it cannot be read. A view is
// never run: it may compute rows without end.
bool orv_query(QSqlQuery& cursor, const QString& table, const QString& text, const char* function)
{
    OrvReading* reading = orv_reading;
    if (reading && reading->opened) {
        const QString refusal = sqlite_table_refusal(reading->opened->database(), table);
        if (!refusal.isEmpty()) {
            log_companion(function, "error : " + refusal);
            // A refused table is told to the user but does not set failed, so it does not by
            // itself turn the result of the read callback to false.
            reading->refused.append(refusal);
            return false;
        }
        reading->opened->guard().start();
    }
    // Must be set before exec to take effect. The rows are read once from first to last, so the
    // driver need not keep those already passed.
    cursor.setForwardOnly(true);
    if (cursor.exec(text))
        return true;
    orv_failed(cursor, table, function);
    return false;
}

// After a reader's rows: false when the query was stopped or failed on the way.
bool orv_rows_ended(const QSqlQuery& cursor, const QString& table, const char* function)
{
    // next() returns false at the end of the rows as well as on an error, so the end of a reader's
    // loop does not prove that it saw all rows; the cursor's last error tells the two apart.
    if (!cursor.lastError().isValid())
        return true;
    orv_failed(cursor, table, function);
    return false;
}

}  // namespace

void TectoraDatas::orv_get_attributes()
{
    const QString path = orv_database_path();
    if (path.isEmpty())
        return;
    // Another program's database: read it, never change or create it.
    OrvReading reading;
    // The connection name holds this object's address, so two objects alive at the same time do
    // not use the same name.
    const SqliteReading outcome = read_sqlite(
        QStringLiteral("quillon_orv_%1").arg(quintptr(this)), path, SqliteGuard::default_limits,
        [this, &reading] {
            // Titles, reasons and the failure flag are cleared together before a reading. Keys
            // left from an earlier one would win over the new rows, because the readers skip a
            // number they already find.
            orv_dict.clear();
            reading.refused.clear();
            reading.failed = false;
        },
        [this, &reading](ReadOnlySqlite& opened) {
            reading.opened = &opened;
            orv_reading = &reading;
            // Both pointers lead to objects that end with this reading or this callback. The scope
            // guard clears them on each way out, an exception included, so that no later call on
            // this thread follows them.
            const auto done = qScopeGuard([&reading] {
                orv_reading = nullptr;
                reading.opened = nullptr;
            });
            QSqlQuery cursor(opened.database());
            // The order sets the priority: a number present in both INFOS_LINEEDIT and
            // INFOS_COMBOBOX keeps the title of the first and gets no choices.
            orv_get_other(cursor);
            orv_get_combo(cursor);
            orv_get_radio(cursor);
            return !reading.failed;
        });
    // With outcome.missing set, nothing is logged and no notice is made. For another error, the
    // reason of the whole reading replaces those gathered table by table.
    if (!outcome.error.isEmpty()) {
        if (outcome.missing)
            return;
        log_companion("orv_get_attributes", "error : " + outcome.error);
        reading.refused = QStringList{outcome.reason};
    }
    // Told once, with every reason; the start goes on with what was read.
    if (!reading.refused.isEmpty())
        notices.append({Notice::Warning,
                        TectoraDatasTr::tr("Les titres et listes de choix d'attributs de Tectora - Orvane ne sont "
                                           "pas tous chargés depuis %1 : %2.")
                            .arg(QDir::toNativeSeparators(path), reading.refused.join(QStringLiteral(" ; "))),
                        QVariant(), false});
}

// Takes titles without choices from three tables. A table that cannot be read ends the method, so
// those after it in the list are not tried; the combo and radio readers still run afterwards.
void TectoraDatas::orv_get_other(QSqlQuery& cursor)
{
    for (const char* table : {"INFOS_LINEEDIT", "INFOS_CHECKBOX", "INFOS_FORMATAGE"}) {
        const QString name = QLatin1String(table);
        // A table name cannot be bound as a query parameter, so it is joined to the text; it comes
        // from the fixed list above.
        if (!orv_query(cursor, name, QStringLiteral("SELECT num_attr, titre_attr FROM ") + name, "orv_get_other"))
            return;
        while (cursor.next()) {
            const QVariant number = cursor.value(0);
            const QVariant title = cursor.value(1);
            if (!is_text(number) || !is_text(title))
                continue;
            // Trimming makes " 120 " and "120" one key. The tooltip looks a number up exactly as
            // it is passed, so blanks kept here would hide the title.
            const QString key = number.toString().trimmed();
            if (!orv_dict.contains(key))
                orv_dict.insert(key, {title.toString(), {}});
        }
        if (!orv_rows_ended(cursor, name, "orv_get_other"))
            return;
    }
}

void TectoraDatas::orv_get_combo(QSqlQuery& cursor)
{
    const QString table = QStringLiteral("INFOS_COMBOBOX");
    if (!orv_query(cursor, table, QStringLiteral("SELECT num_attr, titre_attr, liste_attr FROM ") + table,
                   "orv_get_combo"))
        return;
    // "\r\n" stands first so that it counts as one break: tried after "\r", it would turn "A\r\nB"
    // into "A", an empty choice and "B".
    static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
    while (cursor.next()) {
        const QVariant number = cursor.value(0);
        const QVariant title = cursor.value(1);
        if (!is_text(number) || !is_text(title))
            continue;
        const QString key = number.toString().trimmed();
        if (orv_dict.contains(key))
            continue;
        QStringList choices;
        const QVariant list = cursor.value(2);
        // Splitting an empty text would give one empty choice, so it is left out and the list
        // stays empty. "A\n\nB\n" gives "A", "" and "B": an empty line in the middle stays,
        // because the tooltip uses a choice's position as its index.
        if (is_text(list) && !list.toString().isEmpty()) {
            choices = list.toString().split(line_break);
            if (choices.last().isEmpty())  // a final line break ends the last line
                choices.removeLast();
        }
        orv_dict.insert(key, {title.toString(), choices});
    }
    // Nothing depends on the result here; the call is made to log and record a reading that broke
    // off.
    orv_rows_ended(cursor, table, "orv_get_combo");
}

void TectoraDatas::orv_get_radio(QSqlQuery& cursor)
{
    const QString table = QStringLiteral("INFOS_RADIO");
    if (!orv_query(cursor, table,
                   QStringLiteral("SELECT num_attr, titre_attr, nom_radio_1, nom_radio_2, nom_radio_3, "
                                  "nom_radio_4, nom_radio_5, nom_radio_6 FROM ")
                       + table,
                   "orv_get_radio"))
        return;
    while (cursor.next()) {
        const QVariant number = cursor.value(0);
        const QVariant title = cursor.value(1);
        if (!is_text(number) || !is_text(title))
            continue;
        const QString key = number.toString().trimmed();
        if (orv_dict.contains(key))
            continue;
        QStringList choices;
        // Columns 2 to 7 are the six nom_radio fields. Reading stops at the first that is empty or
        // not text, so "A", "B", "", "D" gives "A" and "B".
        for (int c = 2; c < 8; ++c) {
            const QVariant choice = cursor.value(c);
            if (!is_text(choice) || choice.toString().isEmpty())
                break;
            choices.append(choice.toString());
        }
        orv_dict.insert(key, {title.toString(), choices});
    }
    orv_rows_ended(cursor, table, "orv_get_radio");
}

// Builds a common head, then one of three endings chosen by the option text: the choice list for a
// "ComboBox", the formula for a "Formule", or else the companion's title and choices. The first
// two return early, so a companion title is not shown for those kinds.
QString TectoraDatas::tectora_attribut_get_tooltips(const QString& number, const QString& name, const QString& value,
                                                    const QString& option, const QString& unit, bool user,
                                                    bool import_number, const QString& modify,
                                                    const QString& visible, const QString& min_val,
                                                    const QString& max_val,
                                                    const QStandardItemModel* enumeration) const
{
    Q_UNUSED(import_number)
    const QString dash = tooltip_dashed_line();
    QString tooltip = paragraph + TectoraDatasTr::tr("Numéro d'attribut") + QStringLiteral(" : ") + formula_html_escape(number) +
                      QStringLiteral("<br>") + TectoraDatasTr::tr("Nom d'attribut") + QStringLiteral(" : <b>") +
                      formula_html_escape(name) + QStringLiteral("</b><br>") + TectoraDatasTr::tr("Type d'attribut") +
                      QStringLiteral(" : ") + kind_text(option) + QStringLiteral("<br>");
    tooltip += TectoraDatasTr::tr("Attribut utilisateur") + QStringLiteral(" : ") + (user ? TectoraDatasTr::tr("Oui") : TectoraDatasTr::tr("Non")) +
               QStringLiteral("<br>");
    if (!unit.isEmpty())
        tooltip += TectoraDatasTr::tr("Unité") + QStringLiteral(" : ") + formula_html_escape(unit) + QStringLiteral("<br>");
    if (!min_val.isEmpty())
        tooltip += QStringLiteral("MinValue : ") + formula_html_escape(min_val) + QStringLiteral("<br>");
    if (!max_val.isEmpty())
        tooltip += QStringLiteral("MaxValue : ") + formula_html_escape(max_val) + QStringLiteral("<br>");
    tooltip += QStringLiteral("Modify : ") + formula_html_escape(modify) + QStringLiteral("<br>Visible : ") +
               formula_html_escape(visible) + QStringLiteral("<br>");

    // "ComboBox" is tested before "Formule", so an option holding both words would be treated as a
    // list. A null or empty enumeration leaves the head alone.
    if (option.contains(QLatin1String("ComboBox"))) {
        const int count = enumeration ? enumeration->rowCount() : 0;
        if (count == 0)
            return tooltip;
        tooltip += dash + QStringLiteral("<br>") + ten_blanks + TectoraDatasTr::tr("LISTE DES CHOIX") + QLatin1Char('\n') + dash +
                   QStringLiteral("<br>") + TectoraDatasTr::tr("Index") + QStringLiteral(" |   ") + TectoraDatasTr::tr("Valeur") +
                   QStringLiteral("\n ") + dash + QStringLiteral("<br>");
        // At most 15 rows are shown: with 18, rows 0 to 14 are listed and the closing line says
        // that 3 more exist.
        for (int r = 0; r < qMin(count, 15); ++r) {
            const QString key = enumeration->index(r, col_enum_index).data().toString();
            const QString text = enumeration->index(r, col_enum_valeur).data().toString();
            tooltip += QStringLiteral("   - ") + formula_html_escape(tooltip_key_padded(key)) + QStringLiteral(" | ") +
                       formula_html_escape(text) + QStringLiteral("<br>");
        }
        return tooltip + tooltip_more_line(count - 15);
    }

    if (option.contains(QLatin1String("Formule"))) {
        // The value is shown for user attributes alone; it is translated first and the result is
        // then rendered as rich text.
        if (user && !value.isEmpty()) {
            tooltip += QStringLiteral("<br><br>") + dash + QStringLiteral("<br>") + ten_blanks +
                       TectoraDatasTr::tr("Formule").toUpper() + QLatin1Char('\n') + dash + QStringLiteral("<br>") +
                       formula_rendering_rich(traduction_formule_tectora(value)) + QStringLiteral("\n ");
        }
        return tooltip;
    }

    // An entry with an empty title counts as absent, and its choices are not shown either.
    const auto orv = orv_dict.constFind(number);
    if (orv == orv_dict.cend() || orv->title.isEmpty())
        return tooltip;
    tooltip += QStringLiteral("<br><br>") + dash + QStringLiteral("<br>") + QStringLiteral("Titre dans ORV : <b>") +
               formula_html_escape(orv->title) + QStringLiteral("</b>") + QStringLiteral("<br>") + dash +
               QStringLiteral("<br>");
    if (orv->choices.isEmpty())
        return tooltip;
    tooltip += QStringLiteral("LISTE DES CHOIX DANS ORV <br>") + dash + QStringLiteral("<br>") + TectoraDatasTr::tr("Index") +
               QStringLiteral(" |   ") + TectoraDatasTr::tr("Valeur") + QStringLiteral("<br>") + dash + QStringLiteral("<br>");
    // The index shown is the choice's position from 0: 27 choices are listed from "00" to "24",
    // followed by a line for the 2 others.
    const int count = orv->choices.size();
    for (int i = 0; i < qMin(count, 25); ++i)
        tooltip += QStringLiteral("   - ") + tooltip_key_padded(QString::number(i)) + QStringLiteral(" | ") +
                   formula_html_escape(orv->choices.at(i)) + QStringLiteral("<br>");
    return tooltip + tooltip_more_line(count - 25);
}

// Goes from the widest reading of the selection to the narrowest: no selection, the whole text, a
// replacement piece, a function name, and last an attribute reference. The first that fits gives
// the tooltip. The result is nullopt when the whole text is selected and is a single reference,
// which differs from the empty string returned for a formula whose translation is empty.
std::optional<QString> TectoraDatas::tooltip_formule(const QString& text, const QString& selection) const
{
    const QString hint = TectoraDatasTr::tr("Sélectionner un attribut '@xxx@' et l'info-bulle affichera son nom !");
    const QString no_number = TectoraDatasTr::tr("Aucun numéro trouvé dans le texte.");
    auto rendering = [this](const QString& formula) {
        const QString rendered = traduction_formule_tectora(formula);
        return rendered.isEmpty() ? QString() : formula_rendering_rich(rendered);
    };

    if (selection.isEmpty())
        return rendering(text);
    // Digits alone name an attribute however short they are ("12" of "@12@+1").
    if (selection.size() < 3 && !formula_all_digits(selection))
        return hint;
    if (selection == text) {
        // With the whole text selected, "A+B" holds no reference and gives the hint, "@12@" gives
        // nullopt, and "@12@+@13@" is rendered as a formula.
        static const QRegularExpression any_reference(QStringLiteral("@.*?@"));
        static const QRegularExpression one_reference(QStringLiteral("^@[^@]*@$"));
        if (!any_reference.match(text).hasMatch())
            return hint;
        if (one_reference.match(text).hasMatch())
            return std::nullopt;
        return rendering(text);
    }

    // The test is "contains", so the order of the entries decides when several fit the selection.
    for (const auto& entry : piece_remplace) {
        if (selection.contains(entry.first))
            return entry.second;
    }
    const struct {
        const FormulaFunctions* functions;
        QString label;
    } families[] = {
        {&functions_excel_dict, TectoraDatasTr::tr("Fonction Excel")},
        {&functions_python_dict, TectoraDatasTr::tr("Fonction Python")},
        {&functions_vbs_dict, TectoraDatasTr::tr("Fonction VBS")},
    };
    // A name known to several families is explained by the first, in the order Excel, Python, VBS.
    // This comes before the references: a selection holding a function name and "@12@" gets the
    // function's help.
    for (const auto& family : families) {
        for (const auto& entry : *family.functions) {
            if (selection.contains(entry.first))
                return function_help_tooltip(family.label, entry.first, entry.second);
        }
    }

    QString selected = selection;
    QString number;
    // Without exactly two "@", what remains after removing them must be a whole number: "12" and
    // "@12" both give 12. The removal works on a copy, since the selection itself is still needed
    // for the text shown below.
    if (selected.count(QLatin1Char('@')) != 2) {
        const QString digits = QString(selected).remove(QLatin1Char('@'));
        if (!formula_is_whole_number(digits))
            return hint;
        number = digits.trimmed();
    } else {
        // OBJ is no number and would fail the digit pattern below, so it is translated directly.
        // An unchanged text means that no value was replaced.
        if (selected.contains(QLatin1String("@OBJ@"))) {
            const QString escaped = formula_html_escape(selected);
            const QString named = formula_translate_function(
                escaped, QStringLiteral("OBJ"), escaped_values(enumeration_translations.value(QStringLiteral("OBJ"))));
            return named == escaped ? no_number : paragraph + named;
        }
        // "@GW@" is handled as attribute 209; the replacement lets the digit pattern find it.
        selected.replace(QLatin1String("@GW@"), QLatin1String("@209@"));
        static const QRegularExpression first_number(QStringLiteral("@(\\d+)@"));
        const auto match = first_number.match(selected);
        if (!match.hasMatch())
            return no_number;
        number = match.captured(1);
    }

    const auto definition = attributes_dict.constFind(number);
    if (definition == attributes_dict.cend())
        return TectoraDatasTr::tr("Attention, Numéro d'attribut Inconnu !");
    const auto options = enumeration_translations.constFind(number);
    if (options == enumeration_translations.cend())
        return attribute_tooltip(*definition);

    // Escaping comes first, because the values and the name are inserted already escaped and would
    // otherwise be escaped twice. The options are translated while the text still holds "@12@";
    // after the next line the number is gone. A bare "12" has no such reference, so the name does
    // not replace it.
    QString shown = formula_translate_function(formula_html_escape(selected), number, escaped_values(options.value()));
    shown.replace(QLatin1Char('@') + number + QLatin1Char('@'), formula_html_escape(definition->name));
    QString definition_tooltip = attribute_tooltip(*definition);
    // The returned text opens its own paragraph, so the one at the head of the definition's
    // tooltip is dropped.
    if (definition_tooltip.startsWith(paragraph))
        definition_tooltip.remove(0, paragraph.size());
    return paragraph + shown + QStringLiteral("<br>") + tooltip_dashed_line() + QStringLiteral("<br><br>") +
           definition_tooltip;
}
