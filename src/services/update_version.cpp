/*
 * Decides whether an announced version and its downloaded installer are genuine, and holds the
 * signing side that produces such announcements. parse_version_file accepts a version file only
 * when its signature fits; the digest it returns is then what installer_verified compares the
 * installer with. Signing and checking both build their bytes in update_signed_message, so they
 * cannot drift apart. The one piece of shared state is the key override: it is read again at each
 * signature check, so set_update_public_key must be called before parse_version_file. Version
 * comparison and the progress display stand apart from this path.
 */
#include "update_version.h"

#include "foundation/main_datas.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/log.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextCodec>

#include <sodium.h>

#include <cmath>

namespace {

// The public half of the key that signs our releases; its secret half never
// enters the repository (see docs/updates.md).
const char built_in_public_key_hex[] = "b14397c8448826071958716f20fbde067849fdcb792015a50dc9dc9251becef8";

// Returned by reference so that set_update_public_key can assign to it. Empty means that no
// override is set.
QByteArray& key_override()
{
    static QByteArray key;
    return key;
}

bool sodium_ready()
{
    // sodium_init returns 0 the first time, 1 when the library was already initialised and -1 on
    // failure, hence ">= 0". The result is kept for the life of the process, a failure included.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

void log_update(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("gestion_update"), where, text});
}

// The value after "<key>=" on a line of its own, or nothing.
std::optional<QString> keyed_line(const QStringList& lines, const QString& key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString& line : lines) {
        // Trimming also removes the "\r" of a file with Windows line ends. The first matching line
        // wins, and "=" must follow the key directly: "sha256 = ..." is not found.
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(prefix))
            return trimmed.mid(prefix.size());
    }
    return std::nullopt;
}

// Bytes of a hexadecimal text of exactly that many bytes, or nothing.
std::optional<QByteArray> hex_bytes(const QString& text, int size)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]*$"));
    // Both tests are needed because fromHex skips characters that are not hexadecimal instead of
    // failing. For 32 bytes the text must have exactly 64 digits.
    if (text.size() != size * 2 || !hex.match(text).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

const QString signature_invalid = QStringLiteral("Le fichier de version ne porte pas de signature valide.");

}  // namespace

std::optional<VersionParts> parse_version(const QString& text)
{
    // At most nine digits a part, so toUInt cannot overflow: 999,999,999 is well below
    // 4,294,967,295.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    VersionParts parts;
    for (int i = 1; i <= 4; ++i)
        parts.append(match.captured(i).toUInt());
    return parts;
}

int compare_versions(const VersionParts& a, const VersionParts& b)
{
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i) < b.at(i) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The version goes into the name unchanged, so pass only one that parse_version has accepted.
QString installer_file_name(const QString& version)
{
    return application_name + QStringLiteral(" - ") + version + QStringLiteral(".exe");
}

std::optional<VersionFile> parse_version_file(const QByteArray& bytes, QString* details)
{
    auto fail = [details](const QString& text) -> std::optional<VersionFile> {
        if (details)
            *details = text;
        return std::nullopt;
    };
    // The state makes bad bytes countable; without it they would silently turn into replacement
    // characters.
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return fail(QStringLiteral("Le fichier de version n'est pas un texte UTF-8."));
    // One line break guarantees at least two elements after the split, which lines.at(1) below
    // relies on. The content of the first line is not looked at.
    if (!text.contains(QLatin1Char('\n')))
        return fail(QStringLiteral("Données reçus invalides (2)"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The version names a file: only four numbers may reach its name.
    const QString version = lines.at(1).trimmed();
    if (version.size() < 10 || !parse_version(version))
        return fail(QStringLiteral("Données reçus invalides (4)"));

    const auto digest_text = keyed_line(lines, QStringLiteral("sha256"));
    const auto signature_text = keyed_line(lines, QStringLiteral("signature"));
    const auto digest = digest_text ? hex_bytes(*digest_text, 32) : std::nullopt;
    const auto signature = signature_text ? hex_bytes(*signature_text, 64) : std::nullopt;
    // The order matters: the two values may be dereferenced only once both are known to exist. A
    // missing line, a malformed one and a wrong signature all give the same message.
    if (!digest || !signature || !update_signature_valid(version, *digest, *signature))
        return fail(signature_invalid);
    return VersionFile{version, *digest, *signature};
}

// These exact bytes are what gets signed; any change to them, even to a line break or to
// application_name, invalidates every signature made before. toHex writes lower case, so a version
// file with its digest in upper case still verifies, as it was decoded first.
QByteArray update_signed_message(const QString& version, const QByteArray& sha256)
{
    return application_name.toUtf8() + "\nversion=" + version.toUtf8() + "\nsha256=" + sha256.toHex() + "\n";
}

bool update_signature_valid(const QString& version, const QByteArray& sha256, const QByteArray& signature)
{
    const QByteArray key = update_public_key();
    // libsodium gets bare pointers and reads fixed lengths from the key and the signature, so a
    // shorter array would be read past its end.
    if (!sodium_ready() || key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES
        || sha256.size() != 32)
        return false;
    const QByteArray message = update_signed_message(version, sha256);
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       static_cast<unsigned long long>(message.size()),
                                       reinterpret_cast<const unsigned char*>(key.constData()))
           == 0;
}

QByteArray update_public_key()
{
    return key_override().isEmpty() ? QByteArray::fromHex(built_in_public_key_hex) : key_override();
}

// An empty key brings the built-in one back. A key of the wrong length is stored as it is and
// makes every later signature check fail.
void set_update_public_key(const QByteArray& key)
{
    key_override() = key;
}

bool update_make_key_pair(QByteArray* public_key, QByteArray* secret_key)
{
    if (!sodium_ready() || !public_key || !secret_key)
        return false;
    // crypto_sign_keypair writes fixed lengths through the pointers, so both arrays need their
    // full size beforehand. Their content is a key pair only when the result is true.
    public_key->resize(crypto_sign_PUBLICKEYBYTES);
    secret_key->resize(crypto_sign_SECRETKEYBYTES);
    return crypto_sign_keypair(reinterpret_cast<unsigned char*>(public_key->data()),
                               reinterpret_cast<unsigned char*>(secret_key->data()))
           == 0;
}

QByteArray update_sign_version_file(const QString& version, const QByteArray& installer_sha256,
                                    const QByteArray& secret_key)
{
    if (!sodium_ready() || secret_key.size() != crypto_sign_SECRETKEYBYTES || installer_sha256.size() != 32)
        return QByteArray();
    const QByteArray message = update_signed_message(version, installer_sha256);
    QByteArray signature(crypto_sign_BYTES, '\0');
    // The length output may be null because the buffer already has the fixed size of a detached
    // signature, crypto_sign_BYTES.
    if (crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()),
                             static_cast<unsigned long long>(message.size()),
                             reinterpret_cast<const unsigned char*>(secret_key.constData()))
        != 0)
        return QByteArray();
    // The layout parse_version_file expects: the version on the second line, the two keyed lines
    // after it.
    return application_name.toUtf8() + "\n" + version.toUtf8() + "\nsha256=" + installer_sha256.toHex()
           + "\nsignature=" + signature.toHex() + "\n";
}

// More than a check: a regular file below installer_min_size is deleted. True means only that the
// size is plausible; the content is left to installer_verified.
bool check_size_file(const QString& chemin_fichier)
{
    // A link or a special file in the installer's place is none of ours: left as it is.
    const QString left = platform::left_as_it_is(chemin_fichier);
    if (!left.isEmpty()) {
        log_update(QStringLiteral("check_size_file"),
                   QStringLiteral("error : ") + chemin_fichier + QStringLiteral(" : ") + left);
        return false;
    }
    const QFileInfo file(chemin_fichier);
    if (!file.isFile())
        return false;
    if (file.size() >= installer_min_size)
        return true;
    QString error;
    if (!platform::remove_own_file(chemin_fichier, &error))
        log_update(QStringLiteral("check_size_file"), QStringLiteral("error : not deleted : ") + error);
    // False whether or not the removal worked; a failed removal shows only in the log.
    return false;
}

// Returns 32 raw bytes, or an empty array when the file cannot be read. An empty file has a digest
// of 32 bytes as well, so the two cases cannot be confused.
QByteArray file_sha256(const QString& path)
{
    QFile file;
    if (!platform::open_regular_file(file, path))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool installer_content_verified(qint64 size, const QByteArray& sha256, const QByteArray& expected_sha256, QString* why)
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (size < installer_min_size)
        return fail(QStringLiteral("La taille du fichier télécharger n'est pas correcte."));
    // Must stand before the comparison: installer_verified passes an empty digest when it has not
    // read the file, and that would equal an empty expected digest.
    if (expected_sha256.size() != 32)
        return fail(QStringLiteral("Aucune empreinte signée n'est connue pour cette version."));
    if (sha256 != expected_sha256)
        return fail(QStringLiteral("Le fichier ne correspond pas à la version annoncée (empreinte SHA-256)."));
    return true;
}

bool installer_verified(QFile& file, const QByteArray& expected_sha256, QString* why)
{
    // The file is read only when its size and the expected digest leave it a chance.
    const qint64 size = file.size();
    QByteArray digest;
    // The same two conditions as in installer_content_verified. If one fails, the digest stays
    // empty and the final call returns the matching message without comparing digests.
    if (size >= installer_min_size && expected_sha256.size() == 32) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // addData reads from the current position to the end, so a file already partly read must
        // be rewound first. Afterwards the position is at the end.
        if (!file.seek(0) || !hash.addData(&file)) {
            if (why)
                *why = QStringLiteral("Le fichier ne peut pas être lu : ") + file.fileName();
            return false;
        }
        digest = hash.result();
    }
    return installer_content_verified(size, digest, expected_sha256, why);
}

bool installer_verified(const QString& path, const QByteArray& expected_sha256, QString* why)
{
    QFile file;
    QString reason;
    platform::FileReadError kind = platform::FileReadError::None;
    if (!platform::open_regular_file(file, path, &reason, &kind, platform::ReadLinks::Refuse)) {
        if (why)
            *why = QStringLiteral("Le fichier n'existe pas : ") + path
                   + (kind == platform::FileReadError::Missing ? QString() : QStringLiteral(" : ") + reason);
        return false;
    }
    // Goes on with the open file instead of the path, so what is hashed is the file that was
    // opened, even if another one takes its name meanwhile.
    return installer_verified(file, expected_sha256, why);
}

QString progress_text(double bytes_per_second, double remaining_seconds)
{
    // NaN fails the "> 0" test and infinity the isfinite test, so an unknown remaining time shows
    // as 00:00:00.
    qint64 seconds = remaining_seconds > 0 && std::isfinite(remaining_seconds) ? qint64(remaining_seconds) : 0;
    // The display has no days, so whole days are dropped: 90,000 seconds (25 hours) show as
    // 01:00:00.
    seconds %= 24 * 3600;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                             .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QString::number(bytes_per_second / 1024.0, 'f', 2) + QStringLiteral(" Ko/s - Temps restant estimé : ")
           + time;
}

// The index counts from zero, hence the "+ 1": index 0 of 8 gives 12.5 and so 12, index 2 gives
// 37.5 and so 38. Nothing caps the result, so it stays within 100 only while the index is below
// total.
std::optional<int> progress_percentage(qint64 index_actuel, qint64 total)
{
    if (index_actuel <= -1 || total <= 0)
        return std::nullopt;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return int(std::nearbyint(double(index_actuel + 1) / double(total) * 100.0));
}
