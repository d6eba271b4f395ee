/*
 * Renders formulas as rich text and rewrites names, database formula entries and units through the
 * tables of the host-data object. The rendering masks quoted texts, replaces words, escapes the
 * result, and only then adds its own tags, the attribute names and the quoted texts, each escaped
 * on its own. The conversion masks quoted texts too, replaces the names that one large pattern
 * finds outside references, and remembers its results in formula_dict. Database entries are split
 * by key, and those with a known key go through the same conversion.
 */
#include "host/tectora_formula_render.h"

#include "foundation/attribute_numbers.h"
#include "foundation/main_datas.h"
#include "host/tectora_formula_check.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QVector>

#include <algorithm>
#include <utility>

namespace {

struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

// Keeps blanks and line breaks visible. formula_rendering_rich also recognises a finished
// rendering by this text, so both uses depend on the one constant.
const QString paragraph = QStringLiteral("<p style='white-space:pre'>");

// The values go into a formula that is already escaped, so they need escaping themselves; the keys
// are only compared.
QHash<QString, QString> escaped_values(const QHash<QString, QString>& mapping)
{
    QHash<QString, QString> escaped;
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it)
        escaped.insert(it.key(), formula_html_escape(it.value()));
    return escaped;
}

// Markers of the masked quoted texts replaced by the texts, escaped for rich text.
QString restore_escaped(const QString& formula, const QStringList& texts)
{
    if (texts.isEmpty())
        return formula;
    QStringList escaped;
    for (const QString& text : texts)
        escaped.append(formula_html_escape(QLatin1Char('"') + text + QLatin1Char('"')));
    static const QRegularExpression marker(QStringLiteral("\\$¤(\\d+)¤\\$"));
    QString restored;
    int done = 0;
    auto it = marker.globalMatch(formula);
    while (it.hasNext()) {
        const auto match = it.next();
        const int index = match.captured(1).toInt();
        if (index >= escaped.size())
            continue;
        restored += formula.mid(done, match.capturedStart() - done) + escaped.at(index);
        done = match.capturedEnd();
    }
    return restored + formula.mid(done);
}

// Whether the text just before position is an outside-function prefix
// "x:", "p:" or "v:" (blanks allowed after the colon).
bool after_function_prefix(const QString& text, int position)
{
    int i = position - 1;
    while (i >= 0 && text.at(i) == QLatin1Char(' '))
        --i;
    if (i < 1 || text.at(i) != QLatin1Char(':'))
        return false;
    const QChar letter = text.at(i - 1).toLower();
    if (letter != QLatin1Char('x') && letter != QLatin1Char('p') && letter != QLatin1Char('v'))
        return false;
    // In "x: NAME" the name counts as prefixed; in "max:NAME" it does not, because a letter stands
    // before the x. With i < 2 the prefix letter opens the text and has nothing before it.
    return i < 2 || !(text.at(i - 2).isLetterOrNumber() || text.at(i - 2) == QLatin1Char('_'));
}

}  // namespace

// Unlike QString::replace with an expression, this does not read "\1" in the replacement as a
// captured group. Inserted text is not searched again, and an invalid expression leaves the text
// unchanged.
QString formula_replace_literal(const QString& text, const QRegularExpression& regex, const QString& replacement)
{
    if (!regex.isValid())
        return text;
    QString result;
    int done = 0;
    auto it = regex.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        result += text.mid(done, match.capturedStart() - done) + replacement;
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

// traduction_formule_tectora returns a formula without references as plain text; that is escaped
// here, while a finished rendering passes through and is not escaped twice.
QString formula_rendering_rich(const QString& rendering)
{
    if (rendering.startsWith(paragraph))
        return rendering;
    return paragraph + rendering.toHtmlEscaped();
}

// ---- operations of the host-data object ----

QString TectoraDatas::formula_translate(const QString& formula, const TextTable& fonction_dict)
{
    QString result = formula;
    // Each entry searches the result of those before it, so a word put in by one entry can be
    // replaced by a later one.
    for (const auto& entry : fonction_dict) {
        const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(entry.first) +
                                          QStringLiteral("\\b"),
                                      QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);
        result = formula_replace_literal(result, word, entry.second);
    }
    return result;
}

// Replaces only the value: with 3 mapped to Wall, "@OBJ@ = 3" becomes "@OBJ@ = Wall", and a value
// without an entry stays. The reference must still have its "@" signs, so this has to run before
// the reference is replaced by a name.
QString TectoraDatas::formula_translate_function(const QString& formula, const QString& function_name,
                                                 const QHash<QString, QString>& replacement)
{
    if (replacement.isEmpty() || formula.isEmpty() || function_name.isEmpty())
        return formula;
    const QRegularExpression regex(QStringLiteral("@") + QRegularExpression::escape(function_name) +
                                   QStringLiteral("@\\s*=\\s*(\\d{1,5})"));
    QString result;
    int done = 0;
    auto it = regex.globalMatch(formula);
    while (it.hasNext()) {
        const auto match = it.next();
        const auto found = replacement.constFind(match.captured(1));
        if (found == replacement.cend())
            continue;
        result += formula.mid(done, match.capturedStart(1) - done) + found.value();
        done = match.capturedEnd(1);
    }
    return result + formula.mid(done);
}

// Breaks a text of more than 200 characters, tags included, before opening brackets. With 150
// characters collected, a piece of 49 still fits (150 + 1 + 49 = 200) and one of 50 starts a new
// line. A single piece over the limit is not cut.
QString TectoraDatas::formattage_formule(const QString& text)
{
    constexpr int limit = 200;
    if (text.size() <= limit)
        return text;
    QStringList output;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList pieces = line.split(QLatin1Char('('));
        QString current = pieces.first();
        for (int i = 1; i < pieces.size(); ++i) {
            const QString& piece = pieces.at(i);
            if (current.size() + 1 + piece.size() <= limit) {
                current += QLatin1Char('(') + piece;
            } else {
                output.append(current);
                current = QLatin1Char('(') + piece;
            }
        }
        output.append(current);
    }
    return output.join(QStringLiteral("<br>"));
}

QString TectoraDatas::traduction_formule_tectora(const QString& formula, bool format_on) const
{
    if (formula.isEmpty())
        return QString();
    static const QRegularExpression any_reference(QStringLiteral("@.*?@"));
    if (!any_reference.match(formula).hasMatch())
        return formula;

    const QStringList references = formula_reference_texts(formula);
    const QStringList texts = get_all_text_from_formula(formula);
    QString f = formula_exclude_text(formula, texts);

    f = formula_translate(f, piece_remplace);
    for (const auto& entry : tooltips_remplace)
        f.replace(entry.first, entry.second);

    const struct {
        const FormulaFunctions* functions;
        QString prefix;
        QString label;
    } families[] = {
        {&functions_excel_dict, QStringLiteral("x:"), TectoraDatasTr::tr("Fonction Excel")},
        {&functions_python_dict, QStringLiteral("p:"), TectoraDatasTr::tr("Fonction Python")},
        {&functions_vbs_dict, QStringLiteral("v:"), TectoraDatasTr::tr("Fonction VBS")},
    };
    // "x:NAME" and "x: NAME" both become the label, " : " and the name. The form with a blank is
    // tried only when the joined one is absent.
    for (const auto& family : families) {
        for (const auto& entry : *family.functions) {
            const QString shown = family.label + QStringLiteral(" : ") + entry.first;
            const QString joined = family.prefix + entry.first;
            if (f.contains(joined))
                f.replace(joined, shown);
            else
                f.replace(family.prefix + QLatin1Char(' ') + entry.first, shown);
        }
    }

    // Has to come before "_ELSE_" gets its line break and six blanks, which this would reduce to
    // three.
    f.replace(QLatin1String("  "), QLatin1String(" "));
    f = f.trimmed();
    f.replace(QLatin1String("_IF_"), TectoraDatasTr::tr("Si"));
    f.replace(QLatin1String("_ELSE_"), QStringLiteral("\n      ") + TectoraDatasTr::tr("Sinon") + QLatin1Char(' '));

    // Any later and the tags added below would be escaped as well.
    f = formula_html_escape(f);

    // An opening bracket after the word belongs to the match, so "word(" and "word (" both give
    // the label followed by a single " (".
    for (const auto& entry : fonction_replace) {
        const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(entry.first) +
                                          QStringLiteral("\\b(?:\\s*\\()?"),
                                      QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::UseUnicodePropertiesOption);
        f = formula_replace_literal(f, word,
                                    QStringLiteral("<i>") + formula_html_escape(entry.second) +
                                        QStringLiteral("</i> ("));
    }

    for (const QString& text : references) {
        // OBJ names no attribute, so there is no definition to look up. Its values are translated
        // first, while the reference still stands directly before the equals sign.
        if (text == QLatin1String("OBJ")) {
            f = formula_translate_function(f, text, escaped_values(enumeration_translations.value(text)));
            f.replace(QLatin1String("@OBJ@"), QLatin1String("<b>@OBJ@</b>"));
            continue;
        }
        const auto options = enumeration_translations.constFind(text);
        if (options != enumeration_translations.cend())
            f = formula_translate_function(f, text, escaped_values(options.value()));

        QString reference_text = text;
        // GW is shown through attribute 209, after its values were translated under the key GW.
        // attribute_number::trade has to be the same number, or the replacement further down finds
        // nothing.
        if (text == QLatin1String("GW")) {
            f.replace(QLatin1String("@GW@"), QLatin1String("@209@"));
            reference_text = attribute_number::trade;
        }
        const bool indexed = reference_text.contains(QLatin1Char('[')) && reference_text.contains(QLatin1Char(']'));
        const QString number =
            indexed ? reference_text.left(reference_text.indexOf(QLatin1Char('['))).trimmed() : reference_text;
        if (!formula_all_digits(number))
            continue;
        const auto definition = attributes_dict.constFind(number);
        if (definition == attributes_dict.cend())
            continue;
        const OrvAttribute orv = orv_dict.value(number);
        const QString name = formula_html_escape(
            orv.title.isEmpty() ? definition->name : QLatin1Char('[') + orv.title + QLatin1Char(']'));
        const QString bold = QStringLiteral("<b>") + name + QStringLiteral("</b>");
        if (indexed) {
            // Only "@number" that opens an index: "@12[" must not touch "@123@".
            const QRegularExpression opening(QStringLiteral("@") + number + QStringLiteral("(?=\\s*\\[)"));
            // Turns "@12[3]@" into the name and "[3]": the opening goes here, the closing "@" in
            // the next step. That step strips each "]@" in the text, yet later indexed references
            // are still found, as their search needs only the opening.
            f = formula_replace_literal(f, opening, QLatin1Char(' ') + bold);
            f.replace(QLatin1String("]@"), QLatin1String("]"));
        } else {
            f.replace(QLatin1Char('@') + reference_text + QLatin1Char('@'), QLatin1Char(' ') + bold + QLatin1Char(' '));
        }
    }

    // Follows the replacements, so words and references inside quoted texts stay untouched, and
    // precedes the line breaking, which has to count the full length.
    f = restore_escaped(f, texts);
    f = formattage_formule(f);
    return format_on ? paragraph + f : f;
}

// Results are remembered by formula text alone: while an entry stays in formula_dict, a later
// change of pattern or conversions_dict does not show in it.
QString TectoraDatas::convertir_formule(const QString& formula)
{
    if (formula.isEmpty())
        return QString();
    const auto cached = formula_dict.constFind(formula);
    if (cached != formula_dict.cend())
        return cached.value();

    QString result = formula;
    const bool has_letter = std::any_of(formula.begin(), formula.end(), [](QChar c) { return c.isLetter(); });
    if (!has_letter) {
        // nothing to convert
    } else if (conversions_dict.contains(formula) && !formula_word_accepted(formula)) {
        // A formula that is just one known name needs no pattern search.
        result = conversions_dict.value(formula);
    } else {
        const QStringList texts = get_all_text_from_formula(formula);
        QString masked = formula_exclude_text(formula, texts);

        // The pattern can hold thousands of names: compile it once per text,
        // and per thread, as library readers run on worker threads.
        thread_local QString compiled_pattern;
        thread_local QRegularExpression names;
        if (compiled_pattern != pattern) {
            compiled_pattern = pattern;
            names = QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
        }
        // An empty pattern is a valid expression, so it needs its own test. In either case the
        // names stay and only the "><" step follows.
        if (!pattern.isEmpty() && names.isValid()) {
            // Spans of the references: a name written between "@" signs stays.
            QVector<QPair<int, int>> spans;
            static const QRegularExpression reference(QStringLiteral("@.*?@"));
            auto refs = reference.globalMatch(masked);
            while (refs.hasNext()) {
                const auto match = refs.next();
                spans.append({match.capturedStart(), match.capturedEnd()});
            }
            QString converted;
            int done = 0;
            auto it = names.globalMatch(masked);
            while (it.hasNext()) {
                const auto match = it.next();
                // The pattern has to deliver the name as its first group; whatever it matches
                // around the name is copied unchanged.
                const QString name = match.captured(1);
                const int start = match.capturedStart(1);
                const int end = match.capturedEnd(1);
                // Any overlap counts. In "@AB@+AB" the reference spans 0 to 4: the first AB, 1 to
                // 3, lies inside and stays, while the second, 5 to 7, can be converted.
                const bool in_reference = std::any_of(spans.cbegin(), spans.cend(), [&](const QPair<int, int>& span) {
                    return start < span.second && end > span.first;
                });
                const auto target = conversions_dict.constFind(name);
                if (in_reference || target == conversions_dict.cend() || formula_word_accepted(name) ||
                    after_function_prefix(masked, start))
                    continue;
                converted += masked.mid(done, start - done) + target.value();
                done = end;
            }
            masked = converted + masked.mid(done);
        }
        // Outside quoted texts only: a text is never rewritten.
        masked.replace(QLatin1String("><"), QLatin1String("<>"));
        // "<>" is the order that formula_match_duplicates accepts; it reports "><".
        result = formula_restore_text(masked, texts);
    }
    formula_dict.insert(formula, result);
    return result;
}

// Reads entries of the form "CAD.key: value". Text before the first "CAD." and pieces without a
// colon are ignored, and the result has four places even when nothing is found.
QStringList TectoraDatas::convertir_formule_bdd(const QString& formule)
{
    // quantity formula, dynamic material, object filter, quantity
    QStringList result{QString(), QString(), QString(), QString()};
    if (formule.isEmpty() || !formule.contains(QLatin1String("CAD.")))
        return result;
    const QString text = QString(formule).remove(QLatin1String("\r\n"));
    QVector<QPair<QString, QString>> entries;
    const QStringList pieces = text.split(QStringLiteral("CAD."));
    for (int i = 1; i < pieces.size(); ++i) {
        const int colon = pieces.at(i).indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = pieces.at(i).left(colon).trimmed();
        const QString value = pieces.at(i).mid(colon + 1).trimmed();
        // A repeated key keeps its first position but takes the last value.
        auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
        if (same != entries.end())
            same->second = value;
        else
            entries.append({key, value});
    }
    // A key fills one place, that of the first list holding it. When two keys belong to the same
    // place, the later entry overwrites the earlier.
    for (const auto& entry : entries) {
        int slot = -1;
        if (liste_for.contains(entry.first))
            slot = 0;
        else if (liste_qte.contains(entry.first))
            slot = 3;
        else if (liste_mat.contains(entry.first))
            slot = 1;
        else if (liste_obj.contains(entry.first))
            slot = 2;
        if (slot >= 0)
            result[slot] = convertir_formule(entry.second);
    }
    return result;
}

QString TectoraDatas::traduire_unite(const QString& unite_actuelle)
{
    if (unite_actuelle == QLatin1String("Qt"))
        return TectoraDatasTr::tr("Qt");
    return unite_actuelle;
}

// The swap comes first and needs the exact case: "Qt" gives "Pcs" in English, "Pcs" gives "Qt" in
// other languages. The rest is looked up in lower case, so "M2" is searched as "m2".
QString TectoraDatas::convert_unit(const QString& unit) const
{
    const bool english = langue.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0;
    if (unit == QLatin1String("Qt") && english)
        return QStringLiteral("Pcs");
    if (unit == QLatin1String("Pcs") && !english)
        return QStringLiteral("Qt");
    const QString lower = unit.toLower();
    if (dict_unites.contains(lower))
        return dict_unites.value(lower);
    return traduire_unite(unit);
}

// Does not look at langue, so the swap of "Qt" and "Pcs" is not made here. A unit without an entry
// gets the formula "1".
QString TectoraDatas::recherche_formule_defaut(const QString& unite)
{
    const QString lower = unite.toLower();
    const QString unit = dict_unites.contains(lower) ? dict_unites.value(lower) : traduire_unite(unite);
    return dict_formules_by_unite.value(unit, QStringLiteral("1"));
}
