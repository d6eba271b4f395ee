/*
 * Changes the case of texts by Unicode code point and offers the results in a popup menu.
 * formatting_show() computes the text of each entry before the menu opens, runs the menu through
 * run_menu() and emits the chosen text once it has closed. A runner shared by the whole process
 * can stand in for the real menu; run_menu() makes both behave alike for the caller.
 */
#include "foundation/widgets/formatting.h"

#include "foundation/widgets/tools_widgets.h"

#include <QCoreApplication>
#include <QVector>

namespace {

// A local static is built at its first use, so the runner can be set or read at any point of the
// program's start.
Formatting::MenuRunner& menu_runner()
{
    static Formatting::MenuRunner runner;
    return runner;
}

struct ToolsTr {
    Q_DECLARE_TR_FUNCTIONS(tools)
};

QString from_ucs4(uint code)
{
    // A code point above U+FFFF becomes two QChars, which is why the case functions go through
    // UCS-4 and not QChar by QChar.
    return QString::fromUcs4(&code, 1);
}

// Cased: a letter with an upper and a lower form (or a title-case letter).
bool is_cased(uint code)
{
    const QChar::Category category = QChar::category(code);
    if (category == QChar::Letter_Uppercase || category == QChar::Letter_Lowercase
        || category == QChar::Letter_Titlecase)
        return true;
    // Some symbols have case forms without being in a letter category, such as the circled "Ⓐ",
    // which lowers to "ⓐ".
    return QChar::toUpper(code) != code || QChar::toLower(code) != code;
}

// The full title-case mapping of one character: the simple title mapping
// where one exists, else the first character of the full upper-case mapping
// followed by the rest lowered ("ß" gives "Ss", "ﬁ" gives "Fi").
QString title_char(uint code)
{
    // Only the full upper-case mapping shows whether a character expands. "ǆ" stays one character
    // and takes its simple title form "ǅ", not the upper-case "Ǆ".
    const QVector<uint> upper = from_ucs4(code).toUpper().toUcs4();
    if (upper.size() <= 1)
        return from_ucs4(QChar::toTitleCase(code));
    QString result = from_ucs4(upper.first());
    for (int i = 1; i < upper.size(); ++i)
        result += from_ucs4(upper.at(i)).toLower();
    return result;
}

}  // namespace

QString text_upper(const QString& text)
{
    return text.toUpper();
}

QString text_lower(const QString& text)
{
    return text.toLower();
}

QString text_swap_case(const QString& text)
{
    QString result;
    for (uint code : text.toUcs4()) {
        // The category decides, so digits, signs and letters without case pass unchanged: "aB1ß"
        // gives "Ab1SS".
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase)
            result += from_ucs4(code).toLower();
        else if (category == QChar::Letter_Lowercase)
            result += from_ucs4(code).toUpper();
        else
            result += from_ucs4(code);
    }
    return result;
}

QString text_capitalize(const QString& text)
{
    const QVector<uint> codes = text.toUcs4();
    // first() below needs at least one code point.
    if (codes.isEmpty())
        return text;
    QString result = title_char(codes.first());
    for (int i = 1; i < codes.size(); ++i)
        result += from_ucs4(codes.at(i)).toLower();
    return result;
}

QString text_title(const QString& text)
{
    QString result;
    bool after_cased = false;
    for (uint code : text.toUcs4()) {
        result += after_cased ? from_ucs4(code).toLower() : title_char(code);
        // Looks at the original character, not at the converted text. Any uncased character starts
        // a new word: "l'été 2nd" gives "L'Été 2Nd".
        after_cased = is_cased(code);
    }
    return result;
}

Formatting::Formatting(QWidget* parent) : QWidget(parent)
{
    // A child widget would otherwise appear along with its parent; this one has nothing to draw,
    // only its menu is seen.
    hide();
}

void Formatting::set_menu_runner(MenuRunner runner)
{
    menu_runner() = std::move(runner);
}

QAction* Formatting::run_menu(QMenu* menu, const QPoint& position)
{
    QAction* action = menu_runner() ? menu_runner()(menu, position) : menu->exec(position);
    // A runner hands back the entry without running it; the real menu already ran it.
    if (action && menu_runner())
        action->trigger();
    return action;
}

void Formatting::formatting_show(QWidget* anchor, const QString& code, const QString& text, bool show_code,
                                 bool show_search)
{
    current_code = code;
    current_text = text;

    MyContextMenu menu;
    QString chosen;
    // Tells a chosen entry whose text is empty from a menu closed without a choice. The entries
    // refer to these local variables, which works because run_menu() returns only when the menu is
    // done.
    bool has_choice = false;
    const auto add_entry = [&](const QString& icon, const QString& title, const QString& result) {
        // An empty result shows the entry's own title (the menu's rule).
        menu.add_action(QIcon(icon), title,
                        [&chosen, &has_choice, result] {
                            chosen = result;
                            has_choice = true;
                        },
                        result);
    };

    const QString format_icon = QStringLiteral(":/Images/attribute_editable.svg");
    menu.add_title(ToolsTr::tr("Format"));
    add_entry(format_icon, ToolsTr::tr("Mettre en Majuscule"), text_upper(current_text));
    add_entry(format_icon, ToolsTr::tr("Mettre en Minuscule"), text_lower(current_text));
    add_entry(format_icon, ToolsTr::tr("Inverser Majuscule et Minuscule"), text_swap_case(current_text));
    add_entry(format_icon, ToolsTr::tr("Mettre la 1ère lettre en Majuscule"), text_capitalize(current_text));
    add_entry(format_icon, ToolsTr::tr("Mettre les 1ères lettres en Majuscule"), text_title(current_text));

    const QString copy_icon = QStringLiteral(":/Images/text_copy.svg");
    if (show_code) {
        menu.add_title(ToolsTr::tr("Code"));
        add_entry(copy_icon, ToolsTr::tr("Reprendre le texte de l'attribut 'Code'"), current_code);
        add_entry(copy_icon, ToolsTr::tr("Reprendre le texte de l'attribut 'Code' en Majuscule"), text_upper(current_code));
        add_entry(copy_icon, ToolsTr::tr("Reprendre le texte de l'attribut 'Code' en Minuscule"), text_lower(current_code));
    }
    // The searched value arrives in the same parameter as the code; the flags decide under which
    // title it is offered.
    if (show_search) {
        menu.add_title(ToolsTr::tr("Recherche"));
        add_entry(copy_icon, ToolsTr::tr("Reprendre la valeur recherchée"), current_code);
        add_entry(copy_icon, ToolsTr::tr("Reprendre la valeur recherchée en Majuscule"), text_upper(current_code));
        add_entry(copy_icon, ToolsTr::tr("Reprendre la valeur recherchée en Minuscule"), text_lower(current_code));
    }

    // The menu's right edge falls near the anchor's right edge.
    const int width = show_search ? 333 : (show_code ? 368 : 300);
    // With the code entries, an anchor 24 pixels wide puts the menu's left edge at 24 - 368, so
    // 344 pixels to the left of the anchor and just below it. Without an anchor the point stays at
    // 0, 0.
    QPoint position;
    if (anchor)
        position = anchor->mapToGlobal(QPoint(anchor->width() - width, anchor->height()));

    run_menu(&menu, position);
    if (has_choice)
        emit save_modif_formatage(chosen);
}
