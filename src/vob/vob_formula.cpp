/*
 * Judges rule formulas, puts a rule into plain language and filters what is typed into rule
 * fields. The check gathers messages instead of stopping at the first one: it takes quoted texts
 * and attributes out of working copies, then reports the words left over. When quotes or "@" do
 * not pair up, the word check is switched off, because what is left can no longer be told apart.
 * The validator looks at characters alone, through the same vob_field_problem as the file writer,
 * and does not run the formula check.
 */
#include "vob/vob_formula.h"

#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "vob/vob_datas.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Characters that may touch an attribute on its left and on its right. "(" and "!" are allowed on
// the left alone, ";" and "^" on the right alone. "@" is in neither list, so two attributes need
// an operator between them.
const QString before_attribute = QStringLiteral("&|+-*/=><!()_");
const QString after_attribute = QStringLiteral("&|+-*/=><);^_");

bool is_whole_number(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return whole.match(text).hasMatch();
}

bool all_digits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString not_correct(const QString& word)
{
    return word + QLatin1Char(' ') + VobWidgetTr::tr("n'est pas correct");
}

}  // namespace

VobFormulaCheck vob_formula_check(const QString& formula_current, const TectoraDatas* tectora)
{
    VobFormulaCheck result;
    // The file holds the formula trimmed: a blank at the end must not hide an operator there.
    const QString text = formula_current.trimmed();
    // An empty formula or a lone signed number such as "1" or "-1" is valid without further
    // checks.
    if (text.isEmpty() || is_whole_number(text))
        return result;

    QStringList& messages = result.messages;
    bool word_check = true;

    // Quoted texts are left out of the word check when the quotes pair up.
    QString unquoted = text;
    if (text.contains(QLatin1Char('"'))) {
        if (text.count(QLatin1Char('"')) % 2 != 0) {
            messages << VobWidgetTr::tr("le nombre de guillemets n'est pas correct");
            word_check = false;
        } else {
            static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
            unquoted.remove(quoted);
        }
    }

    QString words_text = unquoted;
    if (text.contains(QLatin1Char('@'))) {
        const QStringList syntax = TectoraDatas::is_formula_valid(text);
        if (text.count(QLatin1Char('@')) % 2 != 0) {
            messages << VobWidgetTr::tr("le nombre de '@' n'est pas correct");
            word_check = false;
        } else if (!syntax.isEmpty()) {
            messages << syntax;
            word_check = false;
        } else {
            static const QRegularExpression numbered(QStringLiteral("@\\d+@"));
            // Numbered attributes leave the word check whether known or not; an unknown one is
            // reported below.
            words_text = QString(unquoted).remove(numbered);
            // Without blanks the neighbour of an attribute is the nearest visible character: "@12@
            // = 5" becomes "@12@=5", and "=" is what gets tested.
            const QString compact = QString(unquoted).remove(QLatin1Char(' '));
            const QString invalid = VobWidgetTr::tr("La syntaxe est invalide") + QStringLiteral(" : ");
            QSet<QString> unknown_reported;
            int from = 0;
            for (;;) {
                const int start = compact.indexOf(QLatin1Char('@'), from);
                if (start < 0)
                    break;
                const int end = compact.indexOf(QLatin1Char('@'), start + 1);
                // The pairs were counted with the quoted texts in place. One "@" inside quotes and
                // one outside make an even count but leave a single "@" here.
                if (end < 0)
                    break;
                const QString attribute = compact.mid(start, end - start + 1);
                if (start > 0 && !before_attribute.contains(compact.at(start - 1)))
                    messages << invalid + compact.at(start - 1) + attribute;
                if (end + 1 < compact.size() && !after_attribute.contains(compact.at(end + 1)))
                    messages << invalid + attribute + compact.at(end + 1);
                // Continues behind the closing "@", which would otherwise be taken for the start
                // of the next attribute.
                from = end + 1;

                const QString name = attribute.mid(1, attribute.size() - 2);
                const QString upper = name.toUpper();
                // These three names are accepted in any case and without host data, and are taken
                // out so that the word check does not report them.
                if (upper == QLatin1String("OBJ") || upper == QLatin1String("VOB") || upper == QLatin1String("GW")) {
                    words_text.remove(attribute, Qt::CaseInsensitive);
                    continue;
                }
                // A name made of digits must be a key of attributes_dict; the search by name is
                // tried for other names alone.
                const bool known = tectora && (tectora->attributes_dict.contains(name) ||
                                               (!all_digits(name) && !tectora->formula_match_name(name).isEmpty()));
                // An unknown attribute is told once however often it occurs, while a wrong
                // neighbour is told at each place.
                if (!known && !unknown_reported.contains(name)) {
                    unknown_reported.insert(name);
                    messages << VobWidgetTr::tr("Attribut inconnu") + QStringLiteral(" : @") + name + QLatin1Char('@');
                }
            }
        }
    }

    if (text.count(QLatin1Char('(')) != text.count(QLatin1Char(')')))
        messages << VobWidgetTr::tr("le nombre de parenthèses n'est pas correct");

    // This looks for the letters anywhere, not for whole words: "diff" gives the IF message here
    // and is reported again as a word below.
    const QString upper_words = words_text.toUpper();
    if (upper_words.contains(QLatin1String("IF")))
        messages << not_correct(QStringLiteral("IF"));
    if (upper_words.contains(QLatin1String("ELSE")))
        messages << not_correct(QStringLiteral("ELSE"));

    // Tests the whole trimmed text, quotes included, and gives one message at most.
    for (const QString& end : liste_caracteres_fin) {
        if (text.endsWith(end)) {
            messages << VobWidgetTr::tr("La formule se termine par un caractère non valide");
            break;
        }
    }

    if (word_check) {
        static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{Nd}_]+"));
        auto it = word.globalMatch(words_text);
        while (it.hasNext()) {
            // A run of digits is a number and passes, so "3.5" gives two accepted runs; "m2" holds
            // a letter and is reported.
            const QString found = it.next().captured(0);
            if (all_digits(found))
                continue;
            messages << not_correct(found);
            // Messages of the earlier checks count towards the limit. With none before, 21 words
            // are listed and then "...".
            if (messages.size() > 20) {
                messages << QStringLiteral("...");
                break;
            }
        }
    }

    if (!messages.isEmpty()) {
        result.valid = false;
        result.error = QStringLiteral("- ") + messages.join(QStringLiteral("\n- "));
    }
    return result;
}

QString vob_formula_mark(const QString& formula, const TectoraDatas* tectora)
{
    return vob_formula_check(formula, tectora).valid ? QStringLiteral("ok") : QStringLiteral("no");
}

QString vob_translation(const QString& object_text, const QString& trade_text, const QString& unit_text,
                        const QString& formula, const TectoraDatas* tectora)
{
    const QString line_end = QStringLiteral("</b>,<br>");
    QString text = QStringLiteral("<p style='white-space:pre'>");

    // The cuts below skip the code and " = ", so they depend on the code widths: four characters
    // for an object (4 + 3 = 7), three for a trade (6) and two for a unit (5). "05 = X" cut at 5
    // leaves "X".
    const QString object = object_text.trimmed();
    if (object.startsWith(QLatin1String("-1")))
        text += QStringLiteral("<b>") + VobWidgetTr::tr("Pour tous les types d'objets") + line_end;
    else
        text += VobWidgetTr::tr("Pour les objets de type") + QStringLiteral(": <b>") + object.mid(7) + line_end;

    const QString trade = trade_text.trimmed();
    if (trade.startsWith(QLatin1String("-1")))
        text += QStringLiteral("<b>") + VobWidgetTr::tr("Avec n'importe quel métier") + line_end;
    else
        text += VobWidgetTr::tr("Avec un métier") + QStringLiteral(": <b>") + trade.mid(6) + line_end;

    const QString unit = unit_text.trimmed();
    if (unit.startsWith(QLatin1String("-1")))
        text += QStringLiteral("<b>") + VobWidgetTr::tr("Et avec n'importe quelle unité") + line_end;
    else
        text += VobWidgetTr::tr("Et avec une unité") + QStringLiteral(" : <b>") + unit.mid(5) + line_end;

    const QString trimmed = formula.trimmed();
    const QString compact = QString(trimmed).remove(QLatin1Char(' '));
    // Just these spellings count as constant conditions, blanks aside: "1 = 0" is caught, while
    // "2=2" goes to the general wording.
    if (compact == QLatin1String("0") || compact == QLatin1String("1=0") || compact == QLatin1String("0=1")) {
        text += QStringLiteral("<b>") + VobWidgetTr::tr("Cet objet sera toujours ignoré du quantitatif") + line_end;
    } else if (compact == QLatin1String("1") || compact == QLatin1String("1=1") || compact == QLatin1String("0=0")) {
        text += QStringLiteral("<b>") + VobWidgetTr::tr("Le calcul sera toujours effectué") + line_end;
    } else {
        // Without host data the formula is shown as written.
        const QString words = tectora ? tectora->traduction_formule_tectora(trimmed, false) : trimmed;
        text += VobWidgetTr::tr("Le calcul sera effectué si") + QStringLiteral(": <b>") + words + line_end +
                VobWidgetTr::tr("Sinon, cet objet sera ignoré du quantitatif.");
    }
    return text;
}

VobFieldValidator::VobFieldValidator(VobField field, QObject* parent) : QValidator(parent), m_field(field) {}

QValidator::State VobFieldValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // An unfinished formula such as "@12@=" is Acceptable, since this judges characters and not
    // syntax; the state Intermediate is not used.
    return vob_field_problem(input, m_field).accepted() ? Acceptable : Invalid;
}

void VobFieldValidator::fixup(QString& input) const
{
    // The result passes validate, because vob_field_clean repeats until no problem is left.
    input = vob_field_clean(input, m_field);
}
