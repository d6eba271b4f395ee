// The release tool of the update check.
//
//   quillon_sign_update keygen <secret key file> <public key file>
//       makes a new key pair; both files hold hexadecimal text. The secret
//       key file is readable by its owner only and must never be committed.
//   quillon_sign_update sign <secret key file> <version> <installer> <version file>
//       writes the version file that announces the installer as that version.
//   quillon_sign_update verify <version file> <installer> [<public key file>]
//       checks a version file and an installer as the program does (with
//       the program's built-in key unless a key file is given).
#include "platform/atomic_file.h"
#include "services/update_version.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <sys/stat.h>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: quillon_sign_update keygen <secret key file> <public key file>\n"
                 "       quillon_sign_update sign <secret key file> <version> <installer> <version file>\n"
                 "       quillon_sign_update verify <version file> <installer> [<public key file>]\n");
    return 2;
}

int fail(const QString& text)
{
    std::fprintf(stderr, "quillon_sign_update: %s\n", qUtf8Printable(text));
    return 1;
}

QByteArray read_hex_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QByteArray::fromHex(file.readAll().trimmed());
}

bool write(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (platform::write_file_atomic(path, bytes, &error))
        return true;
    fail(path + QStringLiteral(": ") + error);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Files made here (the secret key first) are for their owner only.
    umask(077);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("keygen") && args.size() == 3) {
        if (QFile::exists(args.at(1)))
            return fail(args.at(1) + QStringLiteral(" exists; a key is never overwritten"));
        QByteArray public_key;
        QByteArray secret_key;
        if (!update_make_key_pair(&public_key, &secret_key))
            return fail(QStringLiteral("no key pair could be made"));
        if (!write(args.at(1), secret_key.toHex() + "\n") || !write(args.at(2), public_key.toHex() + "\n"))
            return 1;
        std::printf("public key: %s\n", public_key.toHex().constData());
        return 0;
    }
    if (args.value(0) == QLatin1String("sign") && args.size() == 5) {
        const QByteArray secret_key = read_hex_file(args.at(1));
        if (!parse_version(args.at(2)) || args.at(2) != args.at(2).trimmed())
            return fail(QStringLiteral("not a version of four numbers: ") + args.at(2));
        const QByteArray digest = file_sha256(args.at(3));
        if (digest.isEmpty())
            return fail(QStringLiteral("cannot read ") + args.at(3));
        const QByteArray version_file = update_sign_version_file(args.at(2), digest, secret_key);
        if (version_file.isEmpty())
            return fail(QStringLiteral("not a secret key: ") + args.at(1));
        return write(args.at(4), version_file) ? 0 : 1;
    }
    if (args.value(0) == QLatin1String("verify") && (args.size() == 3 || args.size() == 4)) {
        if (args.size() == 4)
            set_update_public_key(read_hex_file(args.at(3)));
        QFile file(args.at(1));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read ") + args.at(1));
        QString details;
        const std::optional<VersionFile> parsed = parse_version_file(file.readAll(), &details);
        if (!parsed)
            return fail(details);
        QString why;
        if (!installer_verified(args.at(2), parsed->sha256, &why))
            return fail(why);
        std::printf("version %s: signature and installer verified\n", qUtf8Printable(parsed->version));
        return 0;
    }
    return usage();
}
