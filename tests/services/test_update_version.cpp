// The update check's reading of the server: version texts, their order, the
// signed version file, the installer's size and the progress texts.
#include "support/test_env.h"
#include "update_fixture.h"

#include <QtTest>

// Qt runs each slot here once per row of the table built by the slot of the same name ending in
// _data, and passes the row to the free functions under test. One signing key is made before the
// first test and stays the program's trusted key until the last. The version file rows are signed
// with it, so they are accepted or refused only while it is installed. The slot that swaps this
// key out has to put it back, since the key is shared by the whole process.
class TestUpdateVersion : public QObject {
    Q_OBJECT

    std::unique_ptr<servicestest::TestSigningKey> m_key;

private Q_SLOTS:
    // Has to run before version_file_data, which signs through m_key. Building the key also
    // installs its public half in the program.
    void initTestCase() { m_key = std::make_unique<servicestest::TestSigningKey>(); }
    // Destroying the key here, not with the test object, clears the program's key as soon as the
    // last test ends.
    void cleanupTestCase() { m_key.reset(); }

    void version_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parts");  // empty: refused
        QTest::newRow("plain") << "2025.0.3.100" << "2025,0,3,100";
        QTest::newRow("carriage return of CR LF") << "2025.0.3.100\r" << "2025,0,3,100";
        QTest::newRow("blanks around") << "  2025.0.3.100 \t" << "2025,0,3,100";
        QTest::newRow("leading zeros") << "2025.00.03.0100" << "2025,0,3,100";
        QTest::newRow("three parts") << "2025.0.3" << "";
        QTest::newRow("five parts") << "2025.0.3.100.1" << "";
        QTest::newRow("letters") << "abc.def.ghi.jkl" << "";
        QTest::newRow("path climbing") << "../../x.0.0.0" << "";
        QTest::newRow("separator inside") << "2025.0.3.1/00" << "";
        QTest::newRow("sign") << "2025.-0.3.100" << "";
        QTest::newRow("empty part") << "2025..3.100" << "";
        QTest::newRow("blank inside") << "2025.0. 3.100" << "";
        // Ten digits are refused for their length: 1234567890 would still fit in a quint32. Nine
        // digits pass, as the large row of version_order_data shows.
        QTest::newRow("part too long") << "2025.0.3.1234567890" << "";
        // QChar::isDigit accepts these characters, so a parser relying on it would let them
        // through; only ASCII digits may count.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٠٢٥.0.3.100") << "";
        QTest::newRow("empty") << "" << "";
    }
    void version_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, parts);
        const std::optional<VersionParts> version = parse_version(text);
        // Returning here keeps the refused rows away from the dereference below.
        if (parts.isEmpty()) {
            QVERIFY(!version);
            return;
        }
        QVERIFY(version);
        QStringList read;
        // Rebuilding the text from the numbers drops leading zeros, so "2025.00.03.0100" reads
        // back as 2025,0,3,100.
        for (quint32 part : *version)
            read << QString::number(part);
        QCOMPARE(read.join(','), parts);
    }

    void version_order_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("order");  // sign of current against server
        QTest::newRow("equal") << "2025.0.2.100" << "2025.0.2.100" << 0;
        QTest::newRow("last part newer") << "2025.0.2.100" << "2025.0.2.101" << -1;
        // Compared as text, "10" would sort before "2" and the update would look older.
        QTest::newRow("minor counts as a number, not digits") << "2025.0.2.100" << "2025.0.10.100" << -1;
        // Joining the digits would give 202502100 against 2025101 and the wrong winner; the first
        // differing part has to decide.
        QTest::newRow("a newer minor with fewer digits") << "2025.0.2.100" << "2025.1.0.1" << -1;
        QTest::newRow("older year") << "2025.0.2.100" << "2024.9.9.999" << 1;
        QTest::newRow("large parts do not overflow") << "2025.0.2.100" << "999999999.999999999.999999999.999999999"
                                                     << -1;
        QTest::newRow("leading zeros are the same number") << "2025.0.2.100" << "2025.0.02.0100" << 0;
    }
    void version_order()
    {
        QFETCH(QString, current);
        QFETCH(QString, server);
        QFETCH(int, order);
        const auto a = parse_version(current);
        const auto b = parse_version(server);
        QVERIFY(a && b);
        const int result = compare_versions(*a, *b);
        // Only the sign of the result is tested, so compare_versions may return any positive or
        // negative number.
        QCOMPARE((result > 0) - (result < 0), order);
        // Swapping the arguments must flip the sign: for an expected -1 the swapped call gives 1,
        // negated back to -1.
        QCOMPARE(-((compare_versions(*b, *a) > 0) - (compare_versions(*b, *a) < 0)), order);
    }

    void version_file_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("details");  // empty: accepted
        QTest::addColumn<QString>("version");

        // The same seed and size are used again in version_file to recompute the digest; change
        // both together.
        const QByteArray installer = servicestest::installer_bytes('a', 0);
        const QByteArray good = m_key->version_file("2025.0.3.100", installer);
        QByteArray crlf = good;
        crlf.replace("\n", "\r\n");
        QByteArray other_version = good;
        // The new version is well formed too, so the refusal has to come from the signature and
        // not from the version check.
        other_version.replace("2025.0.3.100", "2025.0.9.100");
        QByteArray other_digest = good;
        // 7 is the length of "sha256=", which lands on the first digit of the digest. Swapping it
        // for 0 or 1 keeps the digest valid hexadecimal.
        const int digest_at = other_digest.indexOf("sha256=") + 7;
        other_digest[digest_at] = other_digest.at(digest_at) == '0' ? '1' : '0';
        const QByteArray no_signature = good.left(good.indexOf("signature="));
        QByteArray short_signature = good;
        // Skips the 10 characters of "signature=" and drops the first two of the value.
        short_signature.remove(good.indexOf("signature=") + 10, 2);
        // Passing false matters: a trusted key would replace m_key's, then clear it when this
        // function returns, before the rows run.
        const servicestest::TestSigningKey other_key(false);
        const QByteArray foreign = other_key.version_file("2025.0.3.100", installer);

        QTest::newRow("signed") << good << "" << "2025.0.3.100";
        QTest::newRow("CR LF lines") << crlf << "" << "2025.0.3.100";
        QTest::newRow("no line feed") << QByteArray("2025.0.3.100") << "Données reçus invalides (2)" << "";
        // These rows carry no signature yet expect code 4, so the version is judged before the
        // signature. It is read from the second line; the first may be any text, such as "x".
        QTest::newRow("version too short") << QByteArray("Tectora - Quillon\n2025.0.2\n")
                                           << "Données reçus invalides (4)" << "";
        QTest::newRow("version not numbers") << QByteArray("x\nabc.def.ghi.jkl\n") << "Données reçus invalides (4)"
                                             << "";
        QTest::newRow("version climbing folders") << QByteArray("x\n../../../x.0.0.0\n")
                                                  << "Données reçus invalides (4)" << "";
        // The byte 0xFF never occurs in valid UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("x\n2025.0.3.100\xff\n") << "n'est pas un texte UTF-8" << "";
        QTest::newRow("version changed after signing") << other_version << "signature valide" << "";
        QTest::newRow("digest changed after signing") << other_digest << "signature valide" << "";
        QTest::newRow("no signature") << no_signature << "signature valide" << "";
        QTest::newRow("signature cut short") << short_signature << "signature valide" << "";
        QTest::newRow("signed with another key") << foreign << "signature valide" << "";
    }
    void version_file()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, details);
        QFETCH(QString, version);
        QString got;
        const std::optional<VersionFile> file = parse_version_file(bytes, &got);
        if (details.isEmpty()) {
            QVERIFY2(file, qPrintable(got));
            QCOMPARE(file->version, version);
            // The parsed digest is the 32 raw bytes, not their hexadecimal text.
            QCOMPARE(file->sha256,
                     QCryptographicHash::hash(servicestest::installer_bytes('a', 0), QCryptographicHash::Sha256));
            return;
        }
        QVERIFY(!file);
        QVERIFY2(got.contains(details), qPrintable(got));
    }

    void built_in_key_is_ours()
    {
        // The program trusts exactly one key: a file signed by any other fails.
        const QByteArray file = m_key->version_file("2025.0.3.100", "x");
        // Drops the test key, as its destructor would.
        set_update_public_key(QByteArray());
        QCOMPARE(update_public_key().size(), 32);
        QVERIFY(update_public_key() != QByteArray(32, '\0'));
        QString details;
        QVERIFY(!parse_version_file(file, &details));
        // The same bytes refused above now pass, so the key alone made the difference.
        set_update_public_key(m_key->public_key);
        QVERIFY2(parse_version_file(file, &details), qPrintable(details));
    }

    void size_check_data()
    {
        // Row values must have exactly the column's type, hence qint64(0) below and not a plain 0.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one byte short") << installer_min_size - 1 << false;
        QTest::newRow("exactly 10 MiB") << installer_min_size << true;
        QTest::newRow("empty") << qint64(0) << false;
    }
    void size_check()
    {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString path = dir.filePath("Tectora - Quillon - 2025.0.3.100.exe");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Gives the file its length without writing any content; only the size matters to this
        // check.
        QVERIFY(file.resize(size));
        // Closed before the check, which may delete the file; Windows refuses to delete one that
        // is still open.
        file.close();
        QCOMPARE(check_size_file(path), accepted);
        // A file too small to be an installer goes.
        QCOMPARE(QFileInfo::exists(path), accepted);
        QVERIFY(!check_size_file(dir.filePath("missing.exe")));
    }

    void progress_texts_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<QString>("text");
        // 1536 / 1024 gives 1.50, and 61.9 seconds are cut to 61, not rounded to 62.
        QTest::newRow("two decimals with a point") << 1536.0 << 61.9 << "1.50 Ko/s - Temps restant estimé : 00:01:01";
        // 25 hours and one second is 90001 seconds; whole days are dropped, leaving 3601, shown as
        // 01:00:01.
        QTest::newRow("hours within a day") << 1024.0 << 25.0 * 3600 + 1 << "1.00 Ko/s - Temps restant estimé : 01:00:01";
        QTest::newRow("no speed yet") << 0.0 << 0.0 << "0.00 Ko/s - Temps restant estimé : 00:00:00";
        // A negative remaining time is shown as zero.
        QTest::newRow("more than announced") << 2048.0 << -5.0 << "2.00 Ko/s - Temps restant estimé : 00:00:00";
    }
    void progress_texts()
    {
        QFETCH(double, speed);
        QFETCH(double, remaining);
        QFETCH(QString, text);
        QCOMPARE(progress_text(speed, remaining), text);
    }

    void percentage_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");  // -1: none
        QTest::newRow("first chunk of a hundred") << qint64(0) << qint64(100) << 1;
        // The index counts from 0, so this is chunk 1 of 200, or 0.5 percent, which goes to 0.
        // Index 2 gives 1.5, which goes to 2. Rounding halves upward would turn the first into 1.
        QTest::newRow("half rounds to even, down") << qint64(0) << qint64(200) << 0;
        QTest::newRow("half rounds to even, up") << qint64(2) << qint64(200) << 2;
        // A total of zero gives no percentage, which avoids a division by zero.
        QTest::newRow("no length") << qint64(10) << qint64(0) << -1;
        QTest::newRow("no index") << qint64(-1) << qint64(100) << -1;
    }
    void percentage()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        const std::optional<int> got = progress_percentage(index, total);
        QCOMPARE(got ? *got : -1, percent);
    }
};

QTEST_MAIN(TestUpdateVersion)
#include "test_update_version.moc"
