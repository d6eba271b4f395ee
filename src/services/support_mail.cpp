/*
 * Turns the fields of a support form into mail texts, a checked attachment list and the program
 * and arguments of a mail composer; it starts no program itself. Dropped addresses become paths in
 * support_collect_files, and support_check_attachments applies the size limits to a list of paths.
 * support_write_body_file stores the HTML page, whose path thunderbird_call or xdg_email_call then
 * puts into its arguments. For xdg-email the attachments must go through xdg_email_attachments
 * first, because xdg_email_call passes paths on unchanged. The calls share no changing state, only
 * the folder prefix that links writing a body file to the later clean-up.
 */
#include "support_mail.h"

#include "foundation/main_datas.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/private_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

void log_support(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("formulaire"), where, text});
}

// Line breaks of any kind as "\n".
QString unix_lines(QString text)
{
    // The pair goes first: with the single "\r" replaced first, "a\r\nb" would become "a\n\nb",
    // with a blank line nobody typed.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Stops at the first refused address and names it in *error. An empty list fails too, so neither
// composer call is built without a recipient.
bool check_addresses(const QStringList& addresses, QString* error)
{
    for (const QString& address : addresses) {
        if (!support_address_valid(address)) {
            if (error)
                *error = QStringLiteral("Adresse refusée : ") + address;
            return false;
        }
    }
    if (addresses.isEmpty() && error)
        *error = QStringLiteral("Aucune adresse.");
    return !addresses.isEmpty();
}

}  // namespace

bool support_address_valid(const QString& address)
{
    static const QRegularExpression plain(QStringLiteral("^[^\\s'\",<>;()\\[\\]\\\\@-][^\\s'\",<>;()\\[\\]\\\\@]*@[^\\s'\",<>;()\\[\\]\\\\@]+$"));
    // The pattern alone is not enough: "$" also matches before a final line feed, and "\s" does
    // not cover invisible format characters such as the zero-width space. Both fall into the two
    // categories refused here.
    for (const QChar c : address) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return plain.match(address).hasMatch();
}

// Only the end of the name counts, never the content: "SCAN.PDF" passes, "scan.pdf.exe" does not.
bool support_extension_ok(const QString& path)
{
    const QString lower = path.toLower();
    for (const QString& extension : support_extensions) {
        if (lower.endsWith(extension))
            return true;
    }
    return false;
}

QString support_subject(const QString& demande)
{
    return application_title + QStringLiteral(" - version ") + application_version + QStringLiteral(" - ") + demande;
}

QString support_html_body(const SupportFields& fields)
{
    // Escaping must come before the "<br>" tags go in, or they would be escaped as well.
    // "a<b\r\nc" becomes "a&lt;b\nc", then "a&lt;b<br>c".
    QString message = unix_lines(fields.message.trimmed()).toHtmlEscaped();
    message.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("Email : <b>") + fields.email.trimmed().toHtmlEscaped() + QStringLiteral("</b><br>")
           + QStringLiteral("Téléphone :  <b>") + fields.telephone.toHtmlEscaped() + QStringLiteral("</b><br>")
           + QStringLiteral("Entreprise :  <b>") + fields.entreprise.trimmed().toHtmlEscaped()
           + QStringLiteral("</b><br>") + QStringLiteral("C410 :  <b>") + fields.c410.trimmed().toHtmlEscaped()
           + QStringLiteral("</b><br>") + QStringLiteral("Poste :  <b>") + fields.poste.toHtmlEscaped()
           + QStringLiteral("</b><br><br>") + message;
}

QByteArray support_html_page(const QString& html_body)
{
    // The declared charset and toUtf8 belong together; changing one alone would garble the
    // accented labels of the body.
    return QByteArrayLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n")
           + html_body.toUtf8() + QByteArrayLiteral("\n</body></html>\n");
}

QString support_clipboard_text(const QStringList& addresses, const QString& subject, const SupportFields& fields)
{
    QStringList lines;
    lines << QStringLiteral("Destinataire : ") + addresses.join(QLatin1Char(',')) << QString()
          << QStringLiteral("Objet : ") + subject << QString() << QStringLiteral("Email : ") + fields.email
          << QStringLiteral("Téléphone :  ") + fields.telephone << QStringLiteral("Entreprise :  ") + fields.entreprise
          << QStringLiteral("C410 :  ") + fields.c410 << QStringLiteral("Poste :  ") + fields.poste << QString()
          << fields.message;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

AttachmentCheck support_check_attachments(const QStringList& paths)
{
    AttachmentCheck check;
    qint64 total = 0;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        if (!file.isFile())
            continue;
        // The size is added before the test, so 12,000,000 and 9,000,000 bytes fail together
        // although each file alone is under the limit. A path listed twice counts twice, and a
        // missing file counts nothing.
        total += file.size();
        if (file.size() >= support_attachment_limit || total >= support_attachment_limit)
            return AttachmentCheck{false, {}};
        check.paths.append(path);
    }
    return check;
}

QStringList support_collect_files(const QList<QUrl>& urls, bool first_only, int cap)
{
    QStringList found;
    // One count for the whole drop: files dropped directly and entries found below folders all add
    // to it, accepted or not.
    int looked_at = 0;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        const QFileInfo info(path);
        if (info.isFile()) {
            ++looked_at;
            if (support_extension_ok(path)) {
                found.append(path);
                if (first_only)
                    return found;
            }
        } else if (info.isDir()) {
            // Links below a dropped folder are not followed: a link back up
            // would never end, and one elsewhere was not dropped.
            QDirIterator it(path, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext() && looked_at < cap) {
                const QString entry = it.next();
                ++looked_at;
                // The iterator delivers folders as well, and they use up the cap; isFile keeps out
                // a folder that happens to be named "x.pdf".
                if (it.fileInfo().isFile() && support_extension_ok(entry)) {
                    found.append(QDir::toNativeSeparators(entry));
                    if (first_only)
                        return found;
                }
            }
        }
        // Ends the loop over the addresses too, not just the walk of one folder. With a cap of 3,
        // a fourth dropped file is not looked at.
        if (looked_at >= cap) {
            log_support(QStringLiteral("verification"), QStringLiteral("walk stopped after %1 entries").arg(cap));
            break;
        }
    }
    return found;
}

QString support_file_address(const QString& path)
{
    QString address = QString::fromLatin1(QUrl::fromLocalFile(QDir::fromNativeSeparators(path)).toEncoded());
    address.replace(QLatin1Char('\''), QStringLiteral("%27"));
    address.replace(QLatin1Char(','), QStringLiteral("%2C"));
    return address;
}

// Builds one argument of the form "to='...',subject='...',...". Every part put between quotes must
// be free of "'": check_addresses ensures it for the recipients, support_file_address for the
// files, and the title is cleaned here. *call is written only on success.
bool thunderbird_call(const QString& program, const QStringList& addresses, const QString& subject,
                      const QString& body_file, const QStringList& attachments, ComposerCall* call,
                      QString* error)
{
    if (!check_addresses(addresses, error))
        return false;
    // Inside a quoted field nothing may end the quote.
    QString title = subject;
    title.replace(QLatin1Char('\''), QChar(0x2019));
    title.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
    QString value = QStringLiteral("to='") + addresses.join(QLatin1Char(',')) + QStringLiteral("',subject='") + title
                    + QStringLiteral("',format='html',message='") + support_file_address(body_file)
                    + QLatin1Char('\'');
    // Files that have vanished since they were chosen are dropped silently. The comma separates
    // the files within the field, which is why support_file_address encodes commas in names.
    QStringList files;
    for (const QString& path : attachments) {
        if (QFileInfo(path).isFile())
            files.append(support_file_address(path));
    }
    if (!files.isEmpty())
        value += QStringLiteral(",attachment='") + files.join(QLatin1Char(',')) + QLatin1Char('\'');
    call->program = program;
    call->arguments = QStringList{QStringLiteral("-compose"), value};
    return true;
}

bool xdg_email_call(const QStringList& addresses, const QString& subject, const QString& body_file,
                    const QStringList& attachments, ComposerCall* call, QString* error)
{
    if (!check_addresses(addresses, error))
        return false;
    // Each value is an argument of its own, so the subject needs no quoting here. The body file is
    // simply the first attachment.
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject, QStringLiteral("--attach"),
                          body_file};
    for (const QString& path : attachments)
        arguments << QStringLiteral("--attach") << path;
    // The addresses stand last without an option name; this relies on check_addresses having
    // refused a leading "-".
    arguments << addresses;
    call->program = QStringLiteral("xdg-email");
    call->arguments = arguments;
    return true;
}

QStringList xdg_email_attachments(const QStringList& paths, const QString& folder)
{
    static const QRegularExpression unsafe(QStringLiteral("[',%\\\\\\x00-\\x1f\\x7f]"));
    QStringList out;
    int copies = 0;
    for (const QString& path : paths) {
        // The whole path is tested, not just the file name: a plainly named file below a folder
        // with a comma in its name is copied too.
        if (!path.contains(unsafe)) {
            out.append(path);
            continue;
        }
        QString name = QFileInfo(path).fileName();
        name.replace(unsafe, QStringLiteral("_"));
        // The number keeps equal names apart: "/a/x,y.pdf" and "/b/x,y.pdf" become "1 - x_y.pdf"
        // and "2 - x_y.pdf". It also advances when a copy fails, so numbers may be skipped. The
        // target is not tested again, so folder itself must be free of the characters replaced
        // here.
        const QString target = QDir(folder).filePath(QStringLiteral("%1 - ").arg(++copies) + name);
        QString error;
        if (platform::copy_file_atomic(path, target, &error, platform::WriteTarget::Own))
            out.append(target);
        else
            log_support(QStringLiteral("xdg_email_attachments"),
                        QStringLiteral("error : not copied : ") + path + QStringLiteral(" : ") + error);
    }
    return out;
}

QString support_body_parent_folder()
{
    // The user's runtime folder is private to the user and emptied at logout.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

namespace {

// A name no user folder has: their clean-up takes nothing of the user's.
const QString body_folder_prefix = QStringLiteral(".~quillon-support-");

}  // namespace

// *folder is set only on success, and an empty return value is the sign of failure.
QString support_write_body_file(const QString& html_body, QString* folder, QString* error)
{
    // A folder of the user's alone (mode 0700), under a name nobody can guess.
    platform::PrivateFolder dir(support_body_parent_folder(), body_folder_prefix);
    if (!dir.valid()) {
        if (error)
            *error = dir.error();
        return QString();
    }
    const QString path = dir.path() + QStringLiteral("/message.html");
    if (!platform::write_own_file_atomic(path, support_html_page(html_body), error))
        return QString();
    if (folder)
        *folder = dir.path();
    // Comes last on purpose: a failed write returns before it, so only a folder with a complete
    // page is kept for the mail program.
    dir.keep();
    return path;
}

// Finds the folders by the same prefix that support_write_body_file gives them; after a change of
// the prefix, folders left under the old one would no longer be found.
int support_body_folders_clean(const QString& parent)
{
    return platform::remove_stale_private_folders(parent.isEmpty() ? support_body_parent_folder() : parent,
                                                  body_folder_prefix);
}
