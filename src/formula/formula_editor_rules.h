#pragma once
// The rules of the formula editor apart from its window: the addresses of
// its help articles in the host's online manual, its operators menu and the
// character count shown under formula fields.
#include <QString>
#include <QStringList>
#include <QUrl>

// The manual site used when formula_setting holds no usable address.
inline const QString formula_manual_default_address = QStringLiteral("https://manual.halvern.com/");
// The key of formula_setting holding the manual site's address.
inline const QString formula_manual_key = QStringLiteral("manual_address");

// The three articles of the help menu: title and fragment.
struct FormulaHelpArticle {
    const char* title;
    const char* fragment;
};
inline constexpr FormulaHelpArticle formula_help_articles[] = {
    {QT_TRANSLATE_NOOP("Formula", "Fonctions"), "10058_1.htm"},
    {QT_TRANSLATE_NOOP("Formula", "Attribut"), "9899.htm"},
    {QT_TRANSLATE_NOOP("Formula", "Portes, Fenêtre"), "74158.htm"},
};

// "<site>Tectora/<version>-0/<language id>/Tectora/index.htm#<fragment>".
// The site must be an http or https address with a host (its own path is
// kept, a missing final "/" added; its user, query and fragment are dropped);
// version and language id must be plain words of letters, digits and dots.
// Anything else gives an invalid address, which is never to be opened.
QUrl formula_help_url(const QString& site, const QString& version, const QString& language_id,
                      const QString& fragment);

// The titles of the operators menu, in order.
QStringList formula_operator_titles();
// What choosing an operator entry inserts: its title, except "&&", which a
// menu shows as one ampersand and which inserts one.
QString formula_operator_text(const QString& title);

// "<n> caractère" for 0 and 1, "<n> caractères" from 2 on (translated in context).
QString formula_count_text(int characters, const char* context);
