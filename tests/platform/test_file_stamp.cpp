// The stamp of a file read or written: the hash of its bytes, and whether
// the file at its path was replaced since, told by size and time and, where
// those cannot tell, by content.
#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "support/test_env.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool set_time(const QString& path, const QDateTime& when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

}  // namespace

class TestFileStamp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The published values of XXH64 with seed 0, through every tail length
    // and the 32-byte lanes.
    void content_hash_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("hash");
        QByteArray long_bytes;
        for (int i = 0; i < 3 * 256; ++i)
            long_bytes.append(char(i % 256));
        long_bytes.append("xyz");
        QTest::newRow("empty") << QByteArray() << quint64(0xef46db3751d8e999ULL);
        QTest::newRow("abc") << QByteArray("abc") << quint64(0x44bc2cf5ad770999ULL);
        QTest::newRow("771 bytes") << long_bytes << quint64(0xe921a1b45bd779f8ULL);
    }
    void content_hash()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, hash);
        QCOMPARE(platform::content_hash(bytes), hash);
    }

    void one_byte_changes_the_hash()
    {
        QByteArray bytes(100, 'a');
        const quint64 first = platform::content_hash(bytes);
        for (int at = 0; at < bytes.size(); ++at) {
            QByteArray changed = bytes;
            changed[at] = 'b';
            QVERIFY2(platform::content_hash(changed) != first, qPrintable(QString::number(at)));
        }
    }

    // What another program may do to the file after it was read.
    void replaced_since_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("other size") << "other size" << true;
        QTest::newRow("same size, other content") << "same size" << true;
        QTest::newRow("same size and time, other content") << "same size and time" << true;
        QTest::newRow("touched only") << "touched" << false;
        QTest::newRow("written again alike") << "rewritten" << false;
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("a folder in its place") << "folder" << false;
    }
    void replaced_since()
    {
        QFETCH(QString, change);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Cat.xml";
        const QDateTime read_at(QDate(2024, 5, 6), QTime(7, 8, 9));
        QVERIFY(testsupport::write_file(path, "<TectoraCatalog/>"));
        QVERIFY(set_time(path, read_at));
        // As a reader takes it: the stat, then the bytes.
        const platform::FileStamp stat = platform::file_stamp(path);
        const platform::FileStamp stamp = platform::file_stamp_of_read(stat, testsupport::read_file(path));
        QVERIFY(stamp.present);
        QCOMPARE(stamp.size, qint64(17));

        if (change == "other size") {
            QVERIFY(testsupport::write_file(path, "<TectoraCatalog />"));
        } else if (change == "same size") {
            QVERIFY(testsupport::write_file(path, "<TectoraKatalog/>"));
        } else if (change == "same size and time") {
            // A file system that keeps coarse times may show no other time.
            QVERIFY(testsupport::write_file(path, "<TectoraKatalog/>"));
            QVERIFY(set_time(path, read_at));
        } else if (change == "touched") {
            QVERIFY(set_time(path, read_at.addSecs(60)));
        } else if (change == "rewritten") {
            QVERIFY(platform::write_file_atomic(path, "<TectoraCatalog/>"));
        } else if (change == "deleted" || change == "folder") {
            QVERIFY(QFile::remove(path));
            if (change == "folder")
                QVERIFY(QDir().mkpath(path));
        }
        if (change == "same size and time") {
            // A stamp taken while its time was fresh is judged by content.
            platform::FileStamp fresh = stamp;
            fresh.taken_ns = stamp.modified_ns;
            QCOMPARE(platform::file_replaced_since(path, fresh), replaced);
            return;
        }
        QCOMPARE(platform::file_replaced_since(path, stamp), replaced);
        // A stamp never taken compares nothing.
        QVERIFY(!platform::file_replaced_since(path, platform::FileStamp()));
    }

    // A stamp of nothing there: a file that appears since is another's.
    void appeared_since()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/Neuf.xml";
        const platform::FileStamp none = platform::file_stamp_with_content(path);
        QVERIFY(none.taken && !none.present);
        QVERIFY(!platform::file_replaced_since(path, none));
        QVERIFY(testsupport::write_file(path, "x"));
        QVERIFY(platform::file_replaced_since(path, none));
        QVERIFY(!platform::file_replaced_since(path, platform::file_stamp_with_content(path)));
    }

    // The stamp of a write is the file written: fresh, judged by content.
    void written_stamp()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/Cat.xml";
        platform::FileStamp written;
        QVERIFY(platform::write_file_atomic(path, "first", nullptr, {}, &written));
        QVERIFY(written.present && written.hashed);
        QCOMPARE(written.size, qint64(5));
        QCOMPARE(written.modified_ns, platform::file_stamp(path).modified_ns);
        QVERIFY(!platform::file_replaced_since(path, written));
        QVERIFY(testsupport::write_file(path, "other"));
        QVERIFY(platform::file_replaced_since(path, written));
    }
};

QTEST_GUILESS_MAIN(TestFileStamp)
#include "test_file_stamp.moc"
