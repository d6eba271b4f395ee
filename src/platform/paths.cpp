/*
 * Converts path text between the system's bytes, the program's "/" form and the backslash form.
 * Bytes enter through decoded_path, on which the argument, environment and home readers build; an
 * empty result for bytes that were not empty means they were refused. The text helpers build on
 * to_internal and to_windows and keep no state. Only resolve_case_insensitive searches folders on
 * disk.
 */
#include "platform/paths.h"

#include "platform/log.h"
#include "platform/translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString decoded_path(const QByteArray& native, QString* problem)
{
    const QString path = QFile::decodeName(native);
    // Encoding back shows the loss: under UTF-8 a lone byte E9 decodes to U+FFFD, which encodes as
    // EF BF BD, not E9.
    if (QFile::encodeName(path) == native)
        return path;
    if (problem) {
        QString shown;
        for (const char byte : native) {
            // Unsigned first: where char is signed, E9 would be negative and miss the 0x80 test.
            // Bytes of valid multibyte characters are escaped too.
            const uchar value = uchar(byte);
            shown += value < 0x20 || value >= 0x80 ? QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'))
                                                  : QString(QLatin1Char(byte));
        }
        *problem = tr("%1 : octets d'aucun codage connu, non pris sous un autre nom").arg(shown);
    }
    return QString();
}

bool decoded_arguments(int argc, char** argv, QStringList* arguments, QString* problem)
{
    arguments->clear();
    for (int i = 1; i < argc; ++i) {
        const QString argument = decoded_path(QByteArray(argv[i]), problem);
        // An argument given as "" also decodes to empty; only one that had bytes was refused.
        // Those decoded before a refusal stay in the list.
        if (argument.isEmpty() && argv[i][0] != '\0')
            return false;
        arguments->append(argument);
    }
    return true;
}

QString environment_path(const char* name)
{
    const QByteArray value = qgetenv(name);
    QString problem;
    const QString path = decoded_path(value, &problem);
    if (path.isEmpty() && !value.isEmpty())
        log_line({QStringLiteral("platform"), QStringLiteral("environment_path"),
                  QString::fromLatin1(name) + QStringLiteral(" left unused : ") + problem});
    return path;
}

QString home_path(QString* problem)
{
    const QByteArray home = qgetenv("HOME");
    // A HOME set to nothing counts as unset.
    if (home.isEmpty())
        return QDir::homePath();
    return decoded_path(home, problem);
}

QString to_internal(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString to_windows(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}

QString to_windows_drive(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')))
        return QStringLiteral("Z:") + to_windows(path);
    return to_windows(path);
}

QString from_windows_drive(const QString& path)
{
    const QString p = to_internal(path);
    // The slash after the colon is required, so "Z:a" stays as it is; mid(2) drops the drive and
    // keeps that slash as the root.
    if (p.startsWith(QLatin1String("Z:/"), Qt::CaseInsensitive))
        return p.mid(2);
    return p;
}

QString with_trailing_slash(const QString& folder)
{
    if (folder.isEmpty())
        return folder;
    QString f = to_internal(folder);
    // Only trailing slashes are collapsed: "a///" becomes "a/", and "//" stops at "/".
    while (f.size() > 1 && f.endsWith(QLatin1String("//")))
        f.chop(1);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

QString host_path(const QString& stored, const QString& base_folder)
{
    const QString internal = to_internal(stored.trimmed());
    if (internal.isEmpty())
        return internal;
    // Noted now because cleanPath drops the final slash: "..\data\" against "/srv/app" is cleaned
    // to "/srv/data", then gets its "/" back.
    const bool folder = internal.endsWith(QLatin1Char('/'));
    QString path = internal;
    if (QDir::isRelativePath(internal) && !base_folder.isEmpty())
        path = QDir::cleanPath(with_trailing_slash(base_folder) + internal);
    if (folder)
        path = with_trailing_slash(path);
    return path;
}

QString resolve_case_insensitive(const QString& path)
{
    const QString internal = to_internal(path);
    if (internal.isEmpty() || QFileInfo::exists(internal))
        return internal;

    const bool trailing = internal.endsWith(QLatin1Char('/'));
    const bool absolute = internal.startsWith(QLatin1Char('/'));
    const QStringList parts = internal.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const QString exact = current + part;
        QString next;
        // The listing below leaves out "." and "..", so they are taken as they stand.
        if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(exact)) {
            next = exact;
        } else {
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            QString found;
            int matches = 0;
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    ++matches;
                }
            }
            // With "Data" and "DATA" on disk, "data" matches twice; corrections made to earlier
            // components are dropped as well.
            if (matches != 1)
                return internal;  // missing or ambiguous: leave the caller's path
            next = current + found;
        }
        current = next;
        if (i + 1 < parts.size())
            current += QLatin1Char('/');
    }
    if (trailing && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

}  // namespace platform
