#pragma once
// Online help articles (their addresses from an identifier and back) and the
// host's favourite-file and language vocabulary. The help line of tooltips
// and the article of the button under the mouse are in widgets/help_tooltips.h.
#include "foundation/main_datas.h"
#include "foundation/notice.h"

#include <QString>
#include <QStringList>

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
// Opens an http or https address in the web browser. False when it is
// refused as no web address, with the warning for the user in *problem (and
// a log line); a browser that cannot show it is told to the user by
// platform::open_url, once, when that is known.
bool help_open_link(const QString& address, Notice* problem = nullptr);
// What the user is told when the help cannot be shown: "Aide non disponible."
// and, on a line each, the files looked for that are missing.
QString help_missing_text(const QStringList& files);
// Extension of each Tectora favourites file to its translated name, in the host's order.
TextTable get_favorites_tectora_dict();
// The Windows language identifier of an interface language ("1033" when unknown).
QString get_code_langue(const QString& code);
