#pragma once
// The support e-mail without any window: the subject, the HTML body and the
// clipboard text of the form's fields, the attachment rules, the walk of
// dropped folders, and the argument lists of the two mail composers.
//
// The body never travels inside a command-line argument: it is written to a
// file that the composer reads (Thunderbird's "message" field) or attaches
// (xdg-email, which has no body file).
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The composition modes as stored: the desktop's mail program through
// xdg-email (stored as "Outlook"), Thunderbird, and the clipboard ("Manuel").
inline const QStringList liste_messagerie = {QStringLiteral("Outlook"), QStringLiteral("Thunderbird"),
                                             QStringLiteral("Manuel")};
// Attachments the support accepts, matched without regard to case.
inline const QStringList support_extensions = {QStringLiteral(".xml"), QStringLiteral(".pdf"),
                                               QStringLiteral(".png"), QStringLiteral(".ini"),
                                               QStringLiteral(".jpg")};
// One file, and all files together, must stay under this many bytes.
inline constexpr qint64 support_attachment_limit = 20000000;
// The HTML body must stay under this many characters.
inline constexpr int support_body_limit = 384000;
// A dropped folder is walked down to this many entries at most.
inline constexpr int support_walk_cap = 10000;
// The support address when the settings hold none, or none that is usable.
inline const QString support_default_address = QStringLiteral("support@halvern.com");

// What the user typed into the form.
struct SupportFields {
    QString email;
    QString telephone;
    QString entreprise;
    QString c410;
    QString poste;
    QString demande;
    QString message;
};

// A plain e-mail address: no blank, quote, comma, angle bracket or control
// character, one "@" with text on both sides, not starting with "-".
bool support_address_valid(const QString& address);
bool support_extension_ok(const QString& path);
// "<application title> - version <application version> - <demande>".
QString support_subject(const QString& demande);
// The HTML body: every value HTML-escaped; the e-mail, company, customer
// number and message without surrounding blanks; the message's line breaks
// as "<br>".
QString support_html_body(const SupportFields& fields);
// The body file's content: the HTML body in a UTF-8 page.
QByteArray support_html_page(const QString& html_body);
// The clipboard text: every field as typed, one line each, a final line break.
QString support_clipboard_text(const QStringList& addresses, const QString& subject, const SupportFields& fields);

// The result of the attachment check.
struct AttachmentCheck {
    bool valid = true;
    QStringList paths;  // the files to attach, in order
};
// Files that no longer exist are left out; a file of the limit or more, or
// a running total reaching it, fails the whole check (with no paths).
AttachmentCheck support_check_attachments(const QStringList& paths);

// The accepted files among dropped addresses, with native paths: files by
// their extension, folders walked below without following symbolic links,
// at most cap entries looked at in all. With first_only, stops at the first
// accepted file (enough to accept a drag).
QStringList support_collect_files(const QList<QUrl>& urls, bool first_only = false, int cap = support_walk_cap);

// A file address for a composer field: a file URL with every character that
// could end a field ("'", ",", blanks, "%") percent-encoded.
QString support_file_address(const QString& path);

// A program and its arguments, started without a shell.
struct ComposerCall {
    QString program;
    QStringList arguments;
};
// Thunderbird's "-compose" call: to, subject (its "'" become "’"), the HTML
// format, the body file as "message" and the attachments as file addresses.
// False with *error when an address is not a plain one.
bool thunderbird_call(const QString& program, const QStringList& addresses, const QString& subject,
                      const QString& body_file, const QStringList& attachments, ComposerCall* call,
                      QString* error);
// xdg-email's call: subject, the body file attached, then the attachments,
// then the addresses. False with *error when an address is not a plain one.
bool xdg_email_call(const QStringList& addresses, const QString& subject, const QString& body_file,
                    const QStringList& attachments, ComposerCall* call, QString* error);
// The attachments for xdg-email: a path holding a character that its
// Thunderbird hand-over would take for a field end ("'", ",", "%", "\",
// control characters) is copied into folder under a plain name, which takes
// its place. A file that cannot be copied is left out (logged).
QStringList xdg_email_attachments(const QStringList& paths, const QString& folder);

// Where the body folders go: the user's runtime folder (XDG_RUNTIME_DIR),
// else the temporary folder.
QString support_body_parent_folder();
// Writes the body file into a new folder of the user's alone under
// support_body_parent_folder. The mail program reads it after it has started,
// maybe after the form has closed: the folder stays until the next start of
// the form or of the program (support_body_folders_clean). Returns the file's
// path, or an empty text with *error set.
QString support_write_body_file(const QString& html_body, QString* folder, QString* error);
// Removes the body folders of the user's that earlier forms left under
// support_body_parent_folder (parent empty: that folder), as
// remove_stale_private_folders removes them: folders only, no symbolic link
// followed. Returns how many were removed; failures are logged.
int support_body_folders_clean(const QString& parent = QString());
