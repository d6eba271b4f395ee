#pragma once
// Online help articles (their addresses from an identifier and back, the
// help line of tooltips, the article of the button under the mouse) and the
// host's favourite-file and language vocabulary.
#include <QPoint>
#include <QString>

#include "foundation/main_datas.h"

class QWidget;

// The help site; an article is "<site>/Customer/s/article/<ID>?name=<ID>&language=<lang>".
inline const QString help_site_address = QStringLiteral("https://help.halvern.com");
inline const QString help_article_path = QStringLiteral("/Customer/s/article/");

// The article address of an identifier beginning with "TQE" (any case,
// blanks around ignored) in a language: "en_US" for EN and for codes that are
// not interface languages, else the code in lower case. Empty otherwise.
QString help_get_full_link(const QString& identifier, const QString& language);
// The identifier of an article address; empty when the address does not
// begin with "https", has no query or gives fewer than 7 characters.
QString help_get_short_link(const QString& address);
// Opens an http or https address in the web browser; failures are logged.
void help_open_link(const QString& address);
// Adds the help line (icon and bold text) to the widget's tooltip and sets its
// whatsThis to the identifier. Nothing while help mode is off.
void help_modify_tooltips(QWidget* widget, const QString& identifier, const QString& help_text);
// The same without regard to help mode: nothing unless the tooltip, the
// identifier and the text are given and the identifier begins with "TQE" or
// "ZID"; the line is added once; "ZID" identifiers are not set as whatsThis.
void help_add_tooltip_line(QWidget* widget, const QString& identifier, const QString& help_text);
// The whatsThis of the push button under the mouse in the parent; empty
// when there is none.
QString help_pressed(QWidget* parent);
// The same at a given global position.
QString help_pressed_at(QWidget* parent, const QPoint& global_position);

// Extension of each Tectora favourites file to its translated name, in the host's order.
TextTable get_favorites_tectora_dict();
// "Folder", "Material", "Component" or "Link" for an element word of any
// catalog language (any case), "Attribute" for an attribute word (with case,
// a final "_" ignored), else the word itself.
QString search_code_in_english(const QString& word);
// The Windows language identifier of an interface language ("1033" when unknown).
QString get_code_langue(const QString& code);
