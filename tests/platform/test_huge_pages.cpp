// The second start with huge pages: when the program starts itself again
// with glibc's allocator settings, and with which settings.
#include "platform/huge_pages.h"

#include <QtTest>

// Checks the settings string that platform::huge_page_restart_tunables returns, without starting
// any program. QtTest calls restart_tunables_data() to build the table, then restart_tunables()
// once per row. Each row passes the kernel's mode line and the glibc version as text instead of
// reading them from the machine, so one run covers several systems.
class TestHugePages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restart_tunables_data()
    {
        // Names and types here must match the QFETCH calls in restart_tunables(); a mismatch shows
        // only at run time.
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<bool>("restarted");
        QTest::addColumn<QByteArray>("thp");
        QTest::addColumn<QByteArray>("glibc");
        QTest::addColumn<QByteArray>("expected");  // empty: no second start

        const QByteArray ours = platform::huge_page_tunables;
        // The kernel puts the mode in force between brackets.
        const QByteArray madvise = "always [madvise] never\n";
        QTest::newRow("nothing set") << QByteArray() << false << madvise << QByteArray("2.36") << ours;
        QTest::newRow("always") << QByteArray() << false << QByteArray("[always] madvise never\n")
                                << QByteArray("2.35") << ours;
        // The user's settings come first, then a colon, the separator between tunables, then ours.
        QTest::newRow("the user's other settings kept")
            << QByteArray("glibc.malloc.arena_max=2") << false << madvise << QByteArray("2.36")
            << QByteArray("glibc.malloc.arena_max=2:") + ours;
        QTest::newRow("the user's own huge pages")
            << QByteArray("glibc.malloc.hugetlb=0") << false << madvise << QByteArray("2.36") << QByteArray();
        // Same input as "nothing set" except for the flag, which alone must prevent a further
        // start.
        QTest::newRow("already the second start") << QByteArray() << true << madvise << QByteArray("2.36")
                                                  << QByteArray();
        QTest::newRow("no huge pages on the system")
            << QByteArray() << false << QByteArray("always madvise [never]\n") << QByteArray("2.36") << QByteArray();
        QTest::newRow("no transparent huge pages at all") << QByteArray() << false << QByteArray()
                                                          << QByteArray("2.36") << QByteArray();
        QTest::newRow("glibc before 2.35") << QByteArray() << false << madvise << QByteArray("2.31") << QByteArray();
        // The minor number is 0 here, so a check of the minor number against 35 alone would
        // wrongly refuse it.
        QTest::newRow("glibc 3") << QByteArray() << false << madvise << QByteArray("3.0") << ours;
        QTest::newRow("unreadable version") << QByteArray() << false << madvise << QByteArray("x") << QByteArray();
    }
    void restart_tunables()
    {
        QFETCH(QByteArray, current);
        QFETCH(bool, restarted);
        QFETCH(QByteArray, thp);
        QFETCH(QByteArray, glibc);
        QFETCH(QByteArray, expected);
        QCOMPARE(platform::huge_page_restart_tunables(current, restarted, thp, glibc), expected);
    }
};

QTEST_APPLESS_MAIN(TestHugePages)
#include "test_huge_pages.moc"
