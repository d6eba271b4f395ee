// The workbook written into memory: its bytes come whole, the writer's
// temporary files stay in a private folder of their own that goes with the
// workbook, and what the system refused is told in the system's words.
#include "platform/memory_workbook.h"
#include "platform/reasons.h"

#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xlsxwriter.h>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

using testsupport::FileSizeLimit;

class TestMemoryWorkbook : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_parent;

    QStringList parent_entries() const
    {
        return QDir(m_parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_parent = m_dir->path() + QStringLiteral("/parent");
        QVERIFY(QDir().mkpath(m_parent));
    }
    void cleanup() { m_dir.reset(); }

    void temporaryFilesInAPrivateFolderThatGoes()
    {
        QString scratch;
        {
            platform::MemoryWorkbook book(m_parent);
            QVERIFY2(book.workbook(), qPrintable(book.error()));
            scratch = book.scratch_folder();
            QVERIFY2(scratch.startsWith(m_parent + QStringLiteral("/.~quillon-workbook-")), qPrintable(scratch));
            struct stat status {};
            QCOMPARE(::lstat(QFile::encodeName(scratch).constData(), &status), 0);
            QVERIFY(S_ISDIR(status.st_mode));
            QCOMPARE(status.st_mode & 07777, mode_t(0700));
            lxw_worksheet* sheet = workbook_add_worksheet(book.workbook(), nullptr);
            QVERIFY(sheet);
            QCOMPARE(worksheet_write_string(sheet, 0, 0, "Type", nullptr), LXW_NO_ERROR);
            QByteArray bytes;
            QString why;
            QCOMPARE(book.close(&bytes, &why), int(LXW_NO_ERROR));
            QVERIFY(bytes.startsWith("PK\x03\x04"));
            QCOMPARE(why, QString());
            QCOMPARE(book.room_problem(1 << 20), QString());
        }
        QVERIFY(!QFileInfo::exists(scratch));
        QCOMPARE(parent_entries(), QStringList());
    }

    // The writer packs a cut temporary file without a word; what the
    // system refuses outright is told in its own words.
    void refusalsToldAsTheSystemTellsThem_data()
    {
        QTest::addColumn<QString>("case_name");
        QTest::addColumn<int>("reason");
        QTest::newRow("no folder for the temporary files") << "missing parent" << ENOENT;
        QTest::newRow("the workbook past the size limit") << "output too large" << EFBIG;
        QTest::newRow("no room for a part in the folder") << "room" << EFBIG;
    }
    void refusalsToldAsTheSystemTellsThem()
    {
        QFETCH(QString, case_name);
        QFETCH(int, reason);
        if (case_name == "missing parent") {
            const QString missing = m_parent + QStringLiteral("/missing");
            platform::MemoryWorkbook book(missing);
            QVERIFY(!book.workbook());
            QCOMPARE(book.error(), missing + QStringLiteral(" : ") + platform::system_reason(reason));
            QCOMPARE(parent_entries(), QStringList());
            return;
        }
        platform::MemoryWorkbook book(m_parent);
        QVERIFY2(book.workbook(), qPrintable(book.error()));
        FileSizeLimit limit(4096);
        QString why;
        if (case_name == "room") {
            why = book.room_problem(8192);
        } else {
            lxw_worksheet* sheet = workbook_add_worksheet(book.workbook(), nullptr);
            QVERIFY(sheet);
            for (int row = 0; row < 2000; ++row)
                QCOMPARE(worksheet_write_number(sheet, lxw_row_t(row), 0, row * 1.5, nullptr), LXW_NO_ERROR);
            QByteArray bytes;
            QVERIFY(book.close(&bytes, &why) != int(LXW_NO_ERROR));
            QVERIFY(bytes.isEmpty());
        }
        QCOMPARE(why, platform::system_reason(reason));
    }
};

QTEST_MAIN(TestMemoryWorkbook)
#include "test_memory_workbook.moc"
