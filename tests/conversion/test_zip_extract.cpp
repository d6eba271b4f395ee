/*
 * Builds small archives in memory and checks what unpacking them writes to disk, what it refuses
 * and with which error line. The code under test is reached at three depths: the cleaning of an
 * entry's name alone, a ZipReader opened on bytes, and the whole extraction through a helper that
 * first puts the archive in a file. Several refusals are checked twice, by their text and by
 * listing the target folder, which must hold no file. The tests share no state: each makes its own
 * temporary folders, so they can run in any order.
 */
#include "conversion/zip_extract.h"
#include "foundation/input_bounds.h"
#include "foundation/tools_zip.h"
#include "support/dbase_files.h"
#include "support/test_env.h"
#include "support/zip_files.h"

#include <QtTest>

namespace {

// Every file below folder, as relative paths, sorted.
QStringList files_below(const QString& folder)
{
    QStringList files;
    // Without the Hidden and System filters a dot file, or on Unix a link whose target is missing,
    // would be left out of the list, and a check that the folder is empty would pass over it.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // QDirIterator promises no order, and the lists are compared with fixed ones. The sort is by
    // character code, so "VW1.DBF" comes before "abs.txt".
    files.sort();
    return files;
}

// Unpacks the archive as the program does, from a file (named name) in a
// folder of its own.
bool unpack(const QByteArray& archive, const QString& name, const QString& folder, QString* error,
            const ZipExtractLimits& limits = ZipExtractLimits())
{
    // Apart from the target folder, so that the archive itself is not counted among the unpacked
    // files. It is deleted on return.
    QTemporaryDir archives;
    const QString path = archives.path() + QLatin1Char('/') + name;
    QFile file(path);
    // A failed write returns false too, but leaves error as it was: only the text tells it from a
    // refusal.
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
        return false;
    // Closed before the extraction opens the same path, so that the buffered bytes are in the
    // file.
    file.close();
    return zip_extract_all(path, folder, error, limits);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before its
// namesake and fills the table whose rows QFETCH reads, one run per row.
class TestZipExtract : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entry_names_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain") << "VW1.DBF" << "VW1.DBF";
        QTest::newRow("sub folder") << "data/pr1.dbf" << "data/pr1.dbf";
        QTest::newRow("backslashes") << "data\\pr1.dbf" << "data/pr1.dbf";
        QTest::newRow("parent") << "../evil.txt" << "evil.txt";
        // A ".." is dropped, not resolved: the "a" before it stays. Resolved, the name would come
        // out without its first folder.
        QTest::newRow("parents inside") << "a/../../b/./c.txt" << "a/b/c.txt";
        QTest::newRow("absolute") << "/etc/passwd" << "etc/passwd";
        QTest::newRow("drive") << "C:\\Windows\\x.dll" << "Windows/x.dll";
        QTest::newRow("drive without separator") << "d:x.txt" << "x.txt";
        QTest::newRow("drive after a separator") << "/C:/x.txt" << "x.txt";
        // The drive letter only leads the name once the ".." before it is gone, so it has to be
        // looked for again after each part dropped.
        QTest::newRow("drive after parents") << "../c:x.txt" << "x.txt";
        // Removing one drive uncovers another; both go, and the empty result means that no name is
        // left to write to.
        QTest::newRow("drive after drive") << "q:q:" << "";
        QTest::newRow("drive after drive, then a name") << "q:Q:\\x" << "x";
        QTest::newRow("network share") << "\\\\server\\share\\x" << "server/share/x";
        QTest::newRow("only parents") << "../.." << "";
        QTest::newRow("root") << "/" << "";
        // Two letters before the colon are no drive letter, so the name is kept whole.
        QTest::newRow("colon later stays") << "ab:c/d" << "ab:c/d";
    }
    void entry_names()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(zip_entry_relative_path(entry), expected);
    }

    void hostile_names_land_inside()
    {
        QTemporaryDir dir;
        const QString target = dir.path() + "/unpack";
        // The target lies one level below the temporary folder: a "../" that was followed would
        // land in dir, where the count below finds it.
        QVERIFY(QDir().mkpath(target));
        const QByteArray archive = testsupport::make_zip({
            {"VW1.DBF", "table"},
            {"../evil.txt", "e"},
            {"/abs.txt", "a"},
            {"C:\\drive.txt", "d"},
            {"sub\\deeper/ok.txt", "ok"},
            {"empty/", ""},
        });
        QVERIFY(!archive.isEmpty());
        QString error;
        QVERIFY2(unpack(archive, "a.ara", target, &error), qPrintable(error));
        QCOMPARE(files_below(target), QStringList({"VW1.DBF", "abs.txt", "drive.txt", "evil.txt", "sub/deeper/ok.txt"}));
        // files_below lists files only, so the folder made for the entry "empty/" is checked on
        // its own.
        QVERIFY(QFileInfo(target + "/empty").isDir());
        // The same five files counted from the parent folder: none landed beside the target.
        QCOMPARE(files_below(dir.path()).size(), 5);
        QCOMPARE(testsupport::read_file(target + "/sub/deeper/ok.txt"), QByteArray("ok"));
    }

    void symbolic_link_refused()
    {
        QTemporaryDir dir;
        // The third value marks an entry as a symbolic link. The entry after it would be written
        // through that link if the link were made.
        const QByteArray archive = testsupport::make_zip({
            {"VW1.DBF", "table"},
            {"link", "/etc/passwd", true},
            {"link/x", "through the link"},
        });
        ZipReader reader;
        QVERIFY(reader.open_bytes(archive, "l.ara"));
        QVERIFY(reader.entries().at(1).is_symlink);
        QByteArray bytes;
        // The limit of 1000 bytes is far above the link's few bytes, so it is not the size that is
        // refused.
        QVERIFY(!reader.read(1, 1000, &bytes));

        QString error;
        QVERIFY(!unpack(archive, "l.ara", dir.path(), &error));
        QVERIFY2(error.contains("link: lien symbolique refusé"), qPrintable(error));
        // Even VW1.DBF, which comes before the link, is not there after the refusal.
        QVERIFY(files_below(dir.path()).isEmpty());
    }

    void limits_data()
    {
        QTest::addColumn<qint64>("max_bytes");
        QTest::addColumn<int>("max_entries");
        QTest::addColumn<bool>("extracted");
        // Two entries of 100 bytes make exactly 200 bytes and 2 entries: both limits may be
        // reached, not passed.
        QTest::newRow("within") << qint64(200) << 2 << true;
        // 150 bytes hold the first entry but not both, so the limit applies to the running total.
        QTest::newRow("too many bytes in all") << qint64(150) << 2 << false;
        QTest::newRow("too many entries") << qint64(200) << 1 << false;
    }
    void limits()
    {
        QFETCH(qint64, max_bytes);
        QFETCH(int, max_entries);
        QFETCH(bool, extracted);
        QTemporaryDir dir;
        const QByteArray archive = testsupport::make_zip({{"a", QByteArray(100, 'a')}, {"b", QByteArray(100, 'b')}});
        ZipExtractLimits limits;
        limits.max_total_bytes = max_bytes;
        limits.max_entries = max_entries;
        QString error;
        QCOMPARE(unpack(archive, "big.ara", dir.path(), &error, limits), extracted);
        // An error text is given exactly when the extraction fails.
        QCOMPARE(error.isEmpty(), extracted);
    }

    // A part whose recorded size understates it is refused, not cut short.
    void understated_size_is_caught()
    {
        QByteArray archive = testsupport::make_zip({{"a", QByteArray(5000, 'a')}});
        // The central directory's unpacked size, 24 bytes into its entry.
        const int central = archive.indexOf(QByteArray("PK\x01\x02", 4));
        // A local entry comes before the central directory, so its signature cannot be at 0; -1
        // would mean that it was not found.
        QVERIFY(central > 0);
        // Writes 10 over the 5000 recorded, as four little-endian bytes; the packed data is
        // untouched.
        testsupport::put_le(archive, central + 24, 10, 4);
        ZipReader reader;
        QVERIFY(reader.open_bytes(archive, "small.zip"));
        QCOMPARE(reader.entries().at(0).size, qint64(10));
        QByteArray bytes;
        // The limit of 100 admits the announced 10 bytes, so it is the data, longer than
        // announced, that makes the read fail.
        QVERIFY(!reader.read(0, 100, &bytes));
        QVERIFY(bytes.isEmpty());
        QVERIFY2(reader.error_text().startsWith("small.zip: a: "), qPrintable(reader.error_text()));
    }

    // Entries listed at one local entry would each unpack it: the archive is
    // refused as it is opened, before anything is written.
    void entries_sharing_their_bytes()
    {
        QTemporaryDir dir;
        const QByteArray archive =
            testsupport::make_zip_sharing_one_entry(QByteArray(4096, 'x'), {"VW1.DBF", "VW2.DBF", "VW3.DBF"});
        QVERIFY(!archive.isEmpty());
        ZipReader reader;
        QVERIFY(!reader.open_bytes(archive, "shared.ara"));
        QCOMPARE(reader.error_text(),
                 QString("shared.ara: des entrées partagent leurs octets (l'entrée 3, VW3.DBF, en recouvre d'autres) : "
                         "archive refusée"));
        QString error;
        QVERIFY(!unpack(archive, "shared.ara", dir.path(), &error));
        // The same refusal, naming the archive's file.
        QVERIFY2(error.endsWith("/" + reader.error_text()), qPrintable(error));
        // Still empty here, so the archive unpacked next into the same folder starts from nothing.
        QVERIFY(files_below(dir.path()).isEmpty());

        // One entry alone is an archive like any other.
        const QByteArray alone = testsupport::make_zip_sharing_one_entry(QByteArray(4096, 'x'), {"VW1.DBF"});
        QVERIFY2(unpack(alone, "alone.ara", dir.path(), &error), qPrintable(error));
        QCOMPARE(testsupport::read_file(dir.path() + "/VW1.DBF"), QByteArray(4096, 'x'));
    }

    // What an archive unpacks to is bounded by its own size past the free
    // part, whatever its entries announce, and every entry counts.
    void unpacking_far_beyond_the_archive_data()
    {
        QTest::addColumn<QVector<qint64>>("sizes");
        QTest::addColumn<bool>("unpacked");
        const qint64 free_part = zip_unpacked_ratio_free_bytes;
        QTest::newRow("blanks within the free part") << QVector<qint64>{free_part - 4096} << true;
        QTest::newRow("blanks past it") << QVector<qint64>{free_part + (1 << 20)} << false;
        // Each entry is half the free part and 1 MiB more: only their sum, 2 MiB past it, is too
        // much.
        QTest::newRow("two entries past it together")
            << QVector<qint64>{free_part / 2 + (1 << 20), free_part / 2 + (1 << 20)} << false;
    }
    void unpacking_far_beyond_the_archive()
    {
        QFETCH(QVector<qint64>, sizes);
        QFETCH(bool, unpacked);
        QVector<testsupport::ZipPart> parts;
        for (int i = 0; i < sizes.size(); ++i)
            parts.append({QString("part%1.dbf").arg(i), QByteArray(int(sizes.at(i)), ' ')});
        const QByteArray archive = testsupport::make_zip(parts);
        // Small enough that the free part is what decides.
        QVERIFY(archive.size() * zip_unpacked_max_ratio < zip_unpacked_ratio_free_bytes);
        QTemporaryDir dir;
        QString error;
        QCOMPARE(unpack(archive, "blanks.ara", dir.path(), &error), unpacked);
        if (unpacked)
            return;
        QVERIFY2(error.contains(QString(": l'archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 "
                                        "octets, au plus %4) : archive refusée")
                                    .arg(zip_unpacked_ratio_free_bytes)
                                    .arg(zip_unpacked_max_ratio)
                                    .arg(archive.size())
                                    .arg(zip_unpacked_max_bytes)),
                 qPrintable(error));
    }

    // A workbook holds a few hundred parts, a zipped database a few tables:
    // archives of more entries are refused as they are opened, before
    // anything is read or written.
    void too_many_entries()
    {
        QVector<testsupport::ZipPart> parts;
        // The "<=" makes one part more than the bound.
        for (int i = 0; i <= zip_max_entries; ++i)
            parts.append({QString("t/%1.txt").arg(i), "x"});
        ZipReader reader;
        QVERIFY(!reader.open_bytes(testsupport::make_stored_zip(parts), "many.xlsx"));
        QCOMPARE(reader.error_text(), QString("many.xlsx: plus de %1 entrées : archive refusée").arg(zip_max_entries));
        // Cut to the bound itself, the archive opens: the limit is inclusive.
        parts.resize(zip_max_entries);
        ZipReader fewer;
        QVERIFY2(fewer.open_bytes(testsupport::make_stored_zip(parts), "fewer.xlsx"), qPrintable(fewer.error_text()));
        QCOMPARE(fewer.entries().size(), zip_max_entries);

        QTemporaryDir dir;
        QString error;
        // Unpacking to a folder has a bound of its own, again passed by one entry.
        parts.resize(zip_unpack_max_entries + 1);
        QVERIFY(!unpack(testsupport::make_stored_zip(parts), "many.ara", dir.path(), &error));
        QVERIFY2(error.endsWith(QString("/many.ara: plus de %1 entrées : archive refusée").arg(zip_unpack_max_entries)),
                 qPrintable(error));
        QVERIFY(files_below(dir.path()).isEmpty());
    }

    void not_archives()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!unpack("not a zip", "x.ara", dir.path(), &error));
        QVERIFY(error.contains("/x.ara: "));
        QVERIFY(!zip_extract_all(dir.path() + "/missing.ara", dir.path(), &error));
        // A well-formed archive, but the target folder does not exist: the extraction fails and
        // does not make it.
        QVERIFY(!unpack(testsupport::make_zip({{"a", "a"}}), "x.ara", dir.path() + "/nowhere", &error));
        QVERIFY(files_below(dir.path()).isEmpty());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be found.
QTEST_MAIN(TestZipExtract)
#include "test_zip_extract.moc"
