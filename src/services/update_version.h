#pragma once
// What the update check reads and checks, without any window: the version
// text of the server, the signed version file, the installer's size and
// digest, and the texts of the download's progress.
//
// The version file is UTF-8 text in lines:
//   Tectora - Quillon                 (line 0, the program's name)
//   2025.0.3.100                      (line 1, the newest version)
//   sha256=<64 hexadecimal digits>    (the installer's SHA-256)
//   signature=<128 hexadecimal digits> (Ed25519, over update_signed_message)
// Only line 1 has a fixed place; the other two are found by their keys.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <optional>

// A version of four whole numbers, compared part by part.
using VersionParts = QVector<quint32>;

// The version of a server's text: surrounding white space (a carriage return
// of CR LF lines included) removed, then exactly four dot-separated numbers
// of at most 9 digits each. Nothing for any other text.
std::optional<VersionParts> parse_version(const QString& text);
// <0, 0 or >0 as a is older than, equal to or newer than b.
int compare_versions(const VersionParts& a, const VersionParts& b);

// The name of a version's installer: "<application name> - <version>.exe".
QString installer_file_name(const QString& version);

// A version file once read and checked.
struct VersionFile {
    QString version;     // the server's version, trimmed and checked
    QByteArray sha256;   // the installer's digest, 32 bytes
    QByteArray signature;  // 64 bytes
};

// Reads a version file. On failure returns nothing with the details shown to
// the user in *details: "Données reçus invalides (2)" without a line feed,
// "Données reçus invalides (4)" for a version line that is too short or not
// a version, and a text about the signature when the digest or the signature
// is missing, malformed or does not verify against the program's key.
std::optional<VersionFile> parse_version_file(const QByteArray& bytes, QString* details);

// The bytes the signature covers: the program's name, the version and the
// digest in lower-case hexadecimal, one a line.
QByteArray update_signed_message(const QString& version, const QByteArray& sha256);
// True when the signature over update_signed_message verifies against the
// program's public key.
bool update_signature_valid(const QString& version, const QByteArray& sha256, const QByteArray& signature);

// The public key built into the program (32 bytes).
QByteArray update_public_key();
// Replaces the key (tests sign with a key of their own); an empty one restores
// the built-in key.
void set_update_public_key(const QByteArray& key);

// Signing, for the release tool and the tests: a new key pair (public 32
// bytes, secret 64 bytes), and a whole version file for an installer's
// content. Empty results when the crypto library cannot start or the secret
// key has the wrong length.
bool update_make_key_pair(QByteArray* public_key, QByteArray* secret_key);
QByteArray update_sign_version_file(const QString& version, const QByteArray& installer_sha256,
                                    const QByteArray& secret_key);

// Files below this size (10 MiB) are no installer.
inline constexpr qint64 installer_min_size = 10485760;
// Whether the file is large enough to be an installer; a smaller file is
// deleted (a failure to delete is only logged). False for a missing file,
// and for a link or a special file, which is left as it is.
bool check_size_file(const QString& chemin_fichier);
// The SHA-256 of a file's content; empty when it cannot be read.
QByteArray file_sha256(const QString& path);
// Whether content of that size and digest may be started as the installer:
// large enough, and the expected digest. Otherwise false with the reason in *why.
bool installer_content_verified(qint64 size, const QByteArray& sha256, const QByteArray& expected_sha256, QString* why);
// The same check of an installer held open (a regular file): what was
// read is what the caller holds.
bool installer_verified(QFile& file, const QByteArray& expected_sha256, QString* why);
// The same for a file, which must be a regular file (no link). Otherwise
// false with the reason in *why; the file is then left for the caller to
// delete.
bool installer_verified(const QString& path, const QByteArray& expected_sha256, QString* why);

// The download's progress text: the speed in Ko/s with two decimals and a
// point, then " Ko/s - Temps restant estimé : " and the remaining time as
// HH:MM:SS, the hours counted within a day. A remaining time below zero
// shows as 00:00:00.
QString progress_text(double bytes_per_second, double remaining_seconds);
// The percentage of a progress report: (index + 1) / total × 100 rounded to
// the nearest whole number, halves to the even one; nothing when index is
// below 0 or total is not above 0.
std::optional<int> progress_percentage(qint64 index_actuel, qint64 total);
