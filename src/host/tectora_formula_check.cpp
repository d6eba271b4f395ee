/*
 * Checks a formula, turns attribute names in it into numbers and gives its function words their
 * listed spelling. References stand between "@" signs, texts between double quotes. Operations
 * that rewrite a formula first swap the quoted texts for numbered markers, work on the rest and
 * put the texts back, using the same text list for both steps. The check blanks the quoted texts
 * instead, works on several reduced copies of the formula and collects messages; an empty result
 * means it found nothing to report.
 */
#include "host/tectora_formula_check.h"

#include "foundation/main_datas.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace {

struct TectoraDatasTr {
    Q_DECLARE_TR_FUNCTIONS(TectoraDatas)
};

QString not_correct(const QString& text)
{
    return QCoreApplication::translate("TectoraDatas", "'%1' n'est pas correct").arg(text);
}

// The shortest run counts, so "@1@+@2@" gives "1" and "2" and not one long match. An empty "@@"
// matches too.
const QRegularExpression& reference_regex()
{
    static const QRegularExpression regex(QStringLiteral("@(.*?)@"));
    return regex;
}

const QRegularExpression& quoted_regex()
{
    static const QRegularExpression regex(QStringLiteral("\"([^\"]*)\""));
    return regex;
}

const QRegularExpression& number_reference_regex()
{
    static const QRegularExpression regex(QStringLiteral("@(\\d+)@"));
    return regex;
}

// "@" digits "[" digits or a quoted text "]" "@", blanks allowed around and
// inside the brackets.
const QRegularExpression& indexed_reference_regex()
{
    static const QRegularExpression regex(QStringLiteral("@\\d+\\s*\\[\\s*(?:\\d+|\"[^\"]*\")\\s*\\]\\s*@"));
    return regex;
}

// Compared once blanks are gone. The underscore lets a reference follow "_IF_" or "_ELSE_"; a
// reference at the very start of the formula is not tested against this set.
const QString& chars_before_reference()
{
    static const QString chars = QStringLiteral("&|+-*/=><!()_;");
    return chars;
}

const QString& chars_after_reference()
{
    static const QString chars = QStringLiteral("&|+-*/=><);^_");
    return chars;
}

// Expects lower case, as formula_match_duplicates lowers the text first. Square brackets are
// refused, so indexed references have to be replaced beforehand.
bool allowed_formula_char(QChar c)
{
    static const QString others = QStringLiteral("=+-*/><&|.,;!^_():@\" ");
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           others.contains(c);
}

bool operator_char(QChar c)
{
    static const QString operators = QStringLiteral("=+-*/><&|,;!^:");
    return operators.contains(c);
}

// The host's function words, each matched as a whole word ignoring case.
const QVector<QPair<QRegularExpression, QString>>& fonction_regexes()
{
    // Compiled once, on the first call. The Unicode option makes accented letters count as word
    // characters, so a listed word is not found inside a longer accented one.
    static const QVector<QPair<QRegularExpression, QString>> regexes = [] {
        QVector<QPair<QRegularExpression, QString>> list;
        for (const QString& word : fonction_list)
            list.append({QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) +
                                                QStringLiteral("\\b"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption),
                         word});
        return list;
    }();
    return regexes;
}

}  // namespace

// The number is the text's place in the list of quoted texts. formula_restore_text and the
// rendering's restore_escaped search for this exact form, so all three have to change together.
QString formula_text_marker(int i)
{
    return QStringLiteral("$¤") + QString::number(i) + QStringLiteral("¤$");
}

QStringList formula_reference_texts(const QString& formula)
{
    QStringList texts;
    auto it = reference_regex().globalMatch(formula);
    while (it.hasNext()) {
        const QString text = it.next().captured(1);
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

bool formula_is_whole_number(const QString& text)
{
    static const QRegularExpression regex(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return regex.match(text).hasMatch();
}

// Stricter than formula_is_whole_number: "+5" and " 5" fail here.
bool formula_all_digits(const QString& text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString formula_html_escape(const QString& text)
{
    QString escaped = text;
    // Entries run in table order and a later one also sees what an earlier one put in, so the
    // order of dict_html matters.
    for (const auto& entry : dict_html)
        escaped.replace(entry.first, entry.second);
    return escaped;
}

// ---- operations of the host-data object ----

QStringList TectoraDatas::get_all_text_from_formula(const QString& formula)
{
    QStringList texts;
    auto it = quoted_regex().globalMatch(formula);
    while (it.hasNext())
        texts.append(it.next().captured(1));
    // Longest first, equal lengths in order of appearance, duplicates kept. This order fixes the
    // marker numbers: "a"+"bcd" gives the list bcd, a, so the first text is masked as 1 and the
    // second as 0.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return texts;
}

QString TectoraDatas::formula_exclude_text(const QString& formula, const QStringList& texts_list)
{
    if (texts_list.isEmpty())
        return formula;
    // One pass over the quoted texts as they stand, so that a text can never be
    // found across the quotes of two neighbouring texts.
    QString masked;
    int done = 0;
    auto it = quoted_regex().globalMatch(formula);
    while (it.hasNext()) {
        const auto match = it.next();
        // A text that occurs twice gets the same marker both times. One missing from the list
        // keeps its quotes: done does not move, so the next copy takes it along.
        const int index = texts_list.indexOf(match.captured(1));
        if (index < 0)
            continue;
        masked += formula.mid(done, match.capturedStart() - done) + formula_text_marker(index);
        done = match.capturedEnd();
    }
    return masked + formula.mid(done);
}

QString TectoraDatas::formula_restore_text(const QString& formula, const QStringList& texts_list)
{
    if (texts_list.isEmpty())
        return formula;
    // One pass, so that a restored text holding something like a marker stays as it is.
    static const QRegularExpression marker(QStringLiteral("\\$¤(\\d+)¤\\$"));
    QString restored;
    int done = 0;
    auto it = marker.globalMatch(formula);
    while (it.hasNext()) {
        const auto match = it.next();
        bool ok = false;
        const int index = match.captured(1).toInt(&ok);
        // A number too large for int or past the end of the list belongs to no text, so it is
        // copied unchanged.
        if (!ok || index >= texts_list.size())
            continue;
        restored += formula.mid(done, match.capturedStart() - done) + QLatin1Char('"') + texts_list.at(index) +
                    QLatin1Char('"');
        done = match.capturedEnd();
    }
    return restored + formula.mid(done);
}

// Excel names are looked up in capitals, the other sets in the exact case given. Plain digits pass
// because the word search also delivers numbers.
bool TectoraDatas::formula_word_accepted(const QString& word) const
{
    static const QSet<QString> host_words(fonction_list.cbegin(), fonction_list.cend());
    return host_words.contains(word) || functions_python_dict.contains(word) || functions_vbs_dict.contains(word) ||
           functions_excel_dict.contains(word.toUpper()) || formula_special_references.contains(word) ||
           formula_all_digits(word);
}

QStringList TectoraDatas::formula_match_duplicates(const QString& formula_without_space)
{
    const QString text = formula_without_space.trimmed().toLower();
    if (text.size() < 2)
        return {};
    QStringList found;
    auto add = [&found](const QString& piece) {
        if (!found.contains(piece))
            found.append(piece);
    };
    for (const char* sequence : {">=<", ">=>", "<=>", "<=<"}) {
        if (text.contains(QLatin1String(sequence)))
            add(QLatin1String(sequence));
    }
    for (const QChar c : text) {
        if (!allowed_formula_char(c))
            add(QString(c));
    }
    static const QStringList allowed_pairs = {">=", "<=", "<>", ">-", "<-", "=-", "*-", "/-",
                                              "=,", ">,", "<,", "+,", "-,", "/,", "*,"};
    // Walks overlapping pairs: in "a>=<b" the pair ">=" is allowed and "=<" is not, so "=<" is
    // reported besides the sequence ">=<" found above. "2*-3" passes because "*-" is listed.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (!operator_char(text.at(i)) || !operator_char(text.at(i + 1)))
            continue;
        const QString pair = text.mid(i, 2);
        if (!allowed_pairs.contains(pair))
            add(pair);
    }
    QStringList messages;
    for (const QString& piece : found)
        messages.append(not_correct(piece));
    return messages;
}

// Finds number references followed by a character that cannot come next: "@12@5" is reported as
// "@12@ -> 5", and so is "@12@ 5", as blanks go first. The quotes must still be in the formula,
// since a quote is one of these characters.
QStringList TectoraDatas::is_formula_valid(const QString& formula)
{
    const QString text = QString(formula).remove(QLatin1Char(' '));
    QStringList messages;
    auto it = number_reference_regex().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const int end = match.capturedEnd();
        if (end >= text.size())
            continue;
        const QChar c = text.at(end);
        const bool wrong = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c.unicode() >= 0xC0 && c.unicode() <= 0xFF) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           QStringLiteral("'\"(@,").contains(c);
        if (!wrong)
            continue;
        const QString message = TectoraDatasTr::tr("La syntaxe est invalide") + QStringLiteral(" : ") + match.captured(0) +
                                QStringLiteral(" -> ") + TectoraDatasTr::tr("Caractère problématique") +
                                QStringLiteral(" : ") + c;
        if (!messages.contains(message))
            messages.append(message);
    }
    return messages;
}

// Works on several copies: f keeps the quotes, without_quotes has a blank for each quoted text,
// compact also drops the blanks, and without_references is what the word search reads at the end.
QString TectoraDatas::verification_formule(const QString& formula) const
{
    if (formula.isEmpty() || formula_is_whole_number(formula))
        return QString();

    QStringList messages;
    bool word_check = true;

    // An indexed reference stands for a value: a "0" keeps the operators
    // around it in place, so "@1@*@12[3]@" does not seem to end with "*".
    QString f = formula;
    f.replace(indexed_reference_regex(), QStringLiteral("0"));

    QString without_quotes;
    if (f.count(QLatin1Char('"')) % 2 != 0) {
        messages.append(TectoraDatasTr::tr("le nombre de guillemets n'est pas correct"));
        // With an odd number of quotes it is unclear where a text begins or ends, and the word
        // search would report words of quoted texts.
        word_check = false;
        without_quotes = f;
    } else {
        without_quotes = QString(f).replace(quoted_regex(), QStringLiteral(" "));
    }
    const QString compact = QString(without_quotes).remove(QLatin1Char(' '));

    if (word_check)
        messages.append(formula_match_duplicates(without_quotes));

    QString without_references = without_quotes;
    if (f.contains(QLatin1Char('@'))) {
        const QStringList invalid = is_formula_valid(f);
        if (f.count(QLatin1Char('@')) % 2 != 0) {
            messages.append(TectoraDatasTr::tr("le nombre de '@' n'est pas correct"));
            word_check = false;
        } else if (!invalid.isEmpty()) {
            messages.append(invalid);
            word_check = false;
        } else {
            // Only references made of digits shrink to "@@". "@OBJ@" stays, and its word passes
            // the word search because formula_word_accepted knows the special references.
            without_references.replace(number_reference_regex(), QStringLiteral("@@"));
            const QString syntax = TectoraDatasTr::tr("La syntaxe est invalide") + QStringLiteral(" : ");
            const QString unknown = TectoraDatasTr::tr("Attribut inconnu") + QStringLiteral(" : ");
            QStringList reported;
            auto it = reference_regex().globalMatch(compact);
            while (it.hasNext()) {
                const auto match = it.next();
                const QString reference = match.captured(0);
                const QString text = match.captured(1);
                const int start = match.capturedStart();
                const int end = match.capturedEnd();
                // Neighbours are tested before the skip below, so this covers repeated references
                // too, while an unknown one is named once, through reported.
                if (start > 0 && !chars_before_reference().contains(compact.at(start - 1)))
                    messages.append(syntax + compact.at(start - 1) + reference);
                if (end < compact.size() && !chars_after_reference().contains(compact.at(end)))
                    messages.append(syntax + reference + compact.at(end));

                if (formula_special_references.contains(text) || reported.contains(text))
                    continue;
                const auto definition = attributes_dict.constFind(text);
                if (definition != attributes_dict.cend()) {
                    if (definition->unknown) {
                        messages.append(unknown + reference);
                        reported.append(text);
                    }
                    continue;
                }
                // A text that is not a number may still be an attribute name and passes when
                // formula_match_name finds its number. Digits without a definition are reported.
                if (!formula_all_digits(text) && !formula_match_name(text).isEmpty())
                    continue;
                messages.append(unknown + reference);
                reported.append(text);
            }
        }
    }

    if (f.count(QLatin1Char('(')) != f.count(QLatin1Char(')')))
        messages.append(TectoraDatasTr::tr("le nombre de parenthèses n'est pas correct"));

    // Each keyword carries its own underscores, so "_ELSE_" followed by "_IF_" has two in the
    // middle.
    if (f.contains(QLatin1String("_ELSE_IF_")))
        messages.append(TectoraDatasTr::tr("La condition doit s'écrire _ELSE__IF_"));
    if (f.contains(QLatin1String("_ELSE(")))
        messages.append(TectoraDatasTr::tr("La condition doit s'écrire _ELSE_("));
    if (f.contains(QLatin1String("_IF(")))
        messages.append(TectoraDatasTr::tr("La condition doit s'écrire _IF_("));

    // Blanks at the end do not hide a closing operator.
    QString trimmed_end = f;
    while (!trimmed_end.isEmpty() && trimmed_end.back().isSpace())
        trimmed_end.chop(1);
    for (const QString& closing : liste_caracteres_fin) {
        if (trimmed_end.endsWith(closing)) {
            messages.append(TectoraDatasTr::tr("La formule se termine par un caractère non valide"));
            break;
        }
    }

    // The underscore is a word character: without this step "1_ELSE_2" would be read as one word.
    without_references.replace(QLatin1String("_ELSE_"), QLatin1String(" "));

    if (word_check) {
        static const QRegularExpression word_regex(QStringLiteral("\\w+"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
        auto it = word_regex.globalMatch(without_references);
        while (it.hasNext()) {
            const QString word = it.next().captured(0);
            // These letters are the prefixes of outside functions and pass when the text also has
            // them with a colon, as in "x:".
            if ((word == QLatin1String("p") || word == QLatin1String("v") || word == QLatin1String("x")) &&
                without_references.contains(word + QLatin1Char(':')))
                continue;
            if (formula_word_accepted(word))
                continue;
            messages.append(not_correct(word));
            // Messages of the earlier checks count towards this limit too.
            if (messages.size() > 20) {
                messages.append(QStringLiteral("..."));
                break;
            }
        }
    }

    if (messages.isEmpty())
        return QString();
    return QStringLiteral("- ") + messages.join(QStringLiteral("\n- "));
}

QString TectoraDatas::formula_format(const QString& formula)
{
    const QStringList texts = get_all_text_from_formula(formula);
    QString result = formula_exclude_text(formula, texts);
    // The quoted texts are masked at this point, so a function word inside one keeps its spelling.
    for (const auto& entry : fonction_regexes())
        result.replace(entry.first, entry.second);
    return formula_restore_text(result, texts);
}

// With the name Length known as number 12, "@Length@*2" becomes "@12@*2". Keys of attributes_dict,
// special references, numbers and names without a match stay as they are.
QString TectoraDatas::formula_replace_all_name(const QString& formula) const
{
    const QStringList texts = get_all_text_from_formula(formula);
    QString result = formula_exclude_text(formula, texts);
    // Taken from the masked text, so an "@" inside a quoted text cannot pair with one outside.
    const QStringList references = formula_reference_texts(result);
    if (references.isEmpty())
        return formula;
    bool changed = false;
    for (const QString& text : references) {
        if (text.isEmpty() || attributes_dict.contains(text) || formula_special_references.contains(text) ||
            formula_all_digits(text))
            continue;
        const QString number = formula_match_name(text);
        if (number.isEmpty())
            continue;
        result.replace(QLatin1Char('@') + text + QLatin1Char('@'), QLatin1Char('@') + number + QLatin1Char('@'));
        changed = true;
    }
    return changed ? formula_restore_text(result, texts) : formula;
}
