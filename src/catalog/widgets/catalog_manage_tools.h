#pragma once
// What the controller's files share: their log lines, their translation
// context and the messages of an operation that did not happen or goes
// without something.
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QVariant>

namespace catalog_manage_detail {

inline void log_manage(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"), where, text});
}

struct CatalogDatasTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogDatas)
};

inline bool same_file(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

// What an operation did not do (critical) or goes without (warning), and
// why, the details unfolded.
inline void show_problem(const QString& message, const QVariant& details, bool critical)
{
    MessageOptions options;
    options.icone_critique = critical;
    options.icone_avertissement = !critical;
    options.details = details;
    options.afficher_details = true;
    afficher_message(application_title, message, options);
}

inline void show_failure(const QString& message, const QVariant& details)
{
    show_problem(message, details, true);
}

inline void show_warning(const QString& message, const QVariant& details)
{
    show_problem(message, details, false);
}

}  // namespace catalog_manage_detail
