// Which files are rule files: the host's naming, the language and country
// codes, the first line, and the list of an Etc folder.
#include "vob_fixtures.h"

#include "vob/vob_document.h"
#include "vob/vob_file_data.h"

#include <QtTest>

// The tests share one folder of one environment. It is not emptied between test functions, so a
// test that depends on the folder's whole content empties it first.
class TestFileData : public QObject {
    Q_OBJECT

    std::unique_ptr<vobtest::Environment> m_env;
    // Ends with a slash: names are appended to it directly, and folder_path is compared with it as
    // it stands.
    QString m_folder;

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<vobtest::Environment>();
        m_folder = m_env->root + "files/";
    }
    void cleanupTestCase() { m_env.reset(); }

    // The expected country, title and icon apply to refused files too, because a refusal leaves
    // filled what was found before it: "vob_xyz.fra" still gives a title, whereas "vob_fra.txt"
    // gives nothing.
    void description_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");

        const QByteArray header = "//COMPANY=HALVERN\r\n";
        QTest::newRow("host name") << "vob_fra.fra" << header << true << true << "fra" << "vob_fra.fra"
                                   << ":/Images/fr.png";
        QTest::newRow("host name, browsed") << "vob_fra.fra" << header << false << true << "fra" << "vob_fra.fra"
                                            << ":/Images/fr.png";
        QTest::newRow("other country and language") << "vo2_deu.eng" << header << true << true << "deu"
                                                    << "vo2_deu.eng" << ":/Images/de.png";
        // Under strict naming the case of the name counts, and nothing is filled in. Browsed, the
        // same file passes: the country keeps its capitals, yet the icon is still found.
        QTest::newRow("upper case") << "VOB_FRA.FRA" << header << true << false << "" << "" << "";
        QTest::newRow("upper case, browsed") << "VOB_FRA.FRA" << header << false << true << "FRA" << "VOB_FRA.FRA"
                                             << ":/Images/fr.png";
        // Strictly named, the file is refused but reports "xyz" as its country. Browsed, it is
        // accepted and the unknown code is left out, so the country is empty.
        QTest::newRow("no country") << "vob_xyz.fra" << header << true << false << "xyz" << "vob_xyz.fra" << "";
        QTest::newRow("no country, browsed") << "vob_xyz.fra" << header << false << true << "" << "vob_xyz.fra" << "";
        QTest::newRow("other prefix, browsed") << "regles_fra.fra" << header << false << true << "fra"
                                               << "regles_fra.fra" << ":/Images/fr.png";
        QTest::newRow("no language") << "vob_fra.txt" << header << false << false << "" << "" << "";
        // The backups name the file "<name>.<language>": without that extension it could not be backed up.
        QTest::newRow("no extension, browsed") << "vob_frafra" << header << false << false << "" << "" << "";
        QTest::newRow("rule first") << "vob_fra.fra" << QByteArray("#7#12#1#2#1\r\n") << true << true << "fra"
                                    << "vob_fra.fra" << ":/Images/fr.png";
        QTest::newRow("blanks before the comment") << "vob_fra.fra" << QByteArray("   // x\r\n") << true << true
                                                   << "fra" << "vob_fra.fra" << ":/Images/fr.png";
        QTest::newRow("byte-order mark") << "vob_fra.fra" << QByteArray("\xEF\xBB\xBF//x\n") << true << true << "fra"
                                         << "vob_fra.fra" << ":/Images/fr.png";
        // Here the name passes and the content fails, so country, title and icon are filled
        // although the file is invalid.
        QTest::newRow("empty file") << "vob_fra.fra" << QByteArray() << true << false << "fra" << "vob_fra.fra"
                                    << ":/Images/fr.png";
        // Only the first line decides: the comment on the second line does not make up for the
        // empty one.
        QTest::newRow("empty first line") << "vob_fra.fra" << QByteArray("\r\n//COMPANY=HALVERN\r\n") << true << false
                                          << "fra" << "vob_fra.fra" << ":/Images/fr.png";
        QTest::newRow("text first") << "vob_fra.fra" << QByteArray("Regles\r\n#7#12#1#2#1\r\n") << true << false
                                    << "fra" << "vob_fra.fra" << ":/Images/fr.png";
    }
    void description()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, strict);
        QFETCH(bool, valid);
        QFETCH(QString, country);
        QFETCH(QString, title);
        QFETCH(QString, icon);

        // Each row starts with an empty folder. Where the file system ignores case, "VOB_FRA.FRA"
        // could otherwise end up in the file that "vob_fra.fra" left behind.
        QDir(m_folder).removeRecursively();
        const QString path = m_folder + name;
        QVERIFY(testsupport::write_file(path, content));
        const VobFileData file(path, strict);
        QCOMPARE(file.is_valid, valid);
        QCOMPARE(file.country, country);
        QCOMPARE(file.title, title);
        QCOMPARE(file.file_name_ext, title);
        QCOMPARE(file.icon_path, icon);
        if (!valid)
            return;
        QCOMPARE(file.folder_path, m_folder);
        QCOMPARE(file.language, name.right(3));
        QCOMPARE(file.extension, file.language);
        QCOMPARE(file.file_name + "." + file.extension, name);
        const QString tooltip = "<p style='white-space:pre'>" + path;
        // The second line of the tooltip depends on a known country: "vob_xyz.fra", browsed, shows
        // its path alone.
        QCOMPARE(file.tooltips, country.isEmpty() ? tooltip
                                                  : tooltip + "<br><b>Pays = " + country + " // Langue = " + file.language);
        QVERIFY(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} - \\d\\d:\\d\\d:\\d\\d$").match(file.last_changed).hasMatch());
    }

    void missing_file_is_not_valid()
    {
        // The name follows the host's pattern, but the file does not exist. Unlike the empty file
        // above, this leaves even the title empty.
        const VobFileData file(m_folder + "vob_ita.ita");
        QVERIFY(!file.is_valid);
        QVERIFY(file.folder_path.isEmpty());
        QVERIFY(file.title.isEmpty());
    }

    void last_change_is_refreshed()
    {
        QVERIFY(testsupport::write_file(m_folder + "vob_eng.eng", "//x\r\n"));
        VobFileData file(m_folder + "vob_eng.eng");
        file.refresh_last_change();
        // Compared with a constant, so the refresh must take a time that does not depend on when
        // the test runs.
        QCOMPARE(file.last_changed, QStringLiteral("14-03-2025 - 09:05:00"));
    }

    void files_of_a_folder()
    {
        QDir(m_folder).removeRecursively();
        const QByteArray header = "//COMPANY=HALVERN\r\n";
        // Two of these names pass. Capitals, the unknown country, the extension "txt" and the
        // prefix "notes" rule out the others.
        for (const char* name : {"vob_fra.fra", "vo2_eng.eng", "VOB_DEU.DEU", "vob_xyz.fra", "vob_fra.txt",
                                 "notes_fra.fra", "Vob_ita.ita"})
            QVERIFY(testsupport::write_file(m_folder + name, header));
        QVERIFY(testsupport::write_file(m_folder + "vob_spa.spa", "\r\n//x\r\n"));
        // A folder whose name fits must not be taken for a rule file.
        QVERIFY(QDir().mkpath(m_folder + "vob_rus.rus"));

        QStringList titles;
        for (const VobFileData& file : VobDocument::vob_get_files_in(m_folder))
            titles << file.title;
        // The result is sorted by name, not by order of writing: "vo2" precedes "vob" because "2"
        // sorts before "b".
        QCOMPARE(titles, (QStringList{"vo2_eng.eng", "vob_fra.fra"}));
        QVERIFY(VobDocument::vob_get_files_in(m_folder + "missing/").isEmpty());
        // QDir takes an empty path as the current folder; here the list has to stay empty.
        QVERIFY(VobDocument::vob_get_files_in(QString()).isEmpty());
    }

    void default_path_of_an_installation()
    {
        QCOMPARE(VobDocument::vob_default_path(*m_env->tectora->tectora_paths), m_env->etc() + "vob_fra.fra");
    }
};

QTEST_MAIN(TestFileData)
#include "test_file_data.moc"
