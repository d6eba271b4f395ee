// The library list as a file: which members a reading lists, marks or
// leaves out, the order in which the libraries in use open their tabs, the
// file written back, and the tables of kinds, groups and remembered folders.
#include "foundation/main_datas_resources.h"
#include "library/library_config.h"

#include <QtTest>

using json = nlohmann::ordered_json;
using library_config::LibraryEntry;

namespace {

// Plays the file system for read(): a path exists exactly when it starts with "/here/". A row thus
// picks found or missing by how it spells its path, and the result does not depend on the disk of
// the machine that runs the tests.
bool exists_only(const QString& path)
{
    return path.startsWith(QLatin1String("/here/"));
}

// Keeps the order of the entries, so one comparison of the result checks which members are listed
// and in what order.
QStringList titles(const QList<LibraryEntry>& entries)
{
    QStringList result;
    for (const LibraryEntry& entry : entries)
        result.append(entry.title);
    return result;
}

}  // namespace

class TestLibraryConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is one JSON member and the entry it must give. "Excel|1|3|0|0" reads as kind Excel,
    // in use, position 3, file not found, not retired. An empty text means that no entry may come
    // out at all.
    void readMembers_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("listed");  // "" when not listed: else type|used|position|available|retired
        QTest::addColumn<bool>("warned");

        QTest::newRow("plain") << R"({"path": "/here/a.xml", "type": "Tectora - Quillon", "use": 0})"
                               << "Tectora - Quillon|0|0|1|0" << false;
        // The older kind name is read as the current one. The number 2 does double duty: not being
        // zero it means in use, and it is also the tab position.
        QTest::newRow("old catalog kind") << R"({"path": "/here/a.xml", "type": "Tectora - Quillonet", "use": 2})"
                                          << "Tectora - Quillon|1|2|1|0" << false;
        // A boolean carries no position, so one is derived from the in-use members already read:
        // none here, hence 0. openingOrder has a case where it gives 1.
        QTest::newRow("use true") << R"({"path": "/here/a.xml", "type": "Excel", "use": true})"
                                  << "Excel|1|0|1|0" << false;
        QTest::newRow("use false") << R"({"path": "/here/a.xml", "type": "Excel", "use": false})"
                                   << "Excel|0|0|1|0" << false;
        QTest::newRow("use missing") << R"({"path": "/here/a.xml", "type": "Excel"})" << "Excel|0|0|1|0" << false;
        // A text is neither a number nor a boolean, so "1" in quotes does not put the library in
        // use.
        QTest::newRow("use text") << R"({"path": "/here/a.xml", "type": "Excel", "use": "1"})" << "Excel|0|0|1|0"
                                  << false;
        // A drive that is not connected must not cost the user the registration.
        QTest::newRow("missing file") << R"({"path": "/gone/a.xlsx", "type": "Excel", "use": 3})"
                                      << "Excel|1|3|0|0" << false;
        // exists_only answers false for this path, so the expected 1 for available can only come
        // from its being an https address.
        QTest::newRow("address") << R"({"path": "https://example.org/synermi.xml", "type": "Synermi", "use": 0})"
                                 << "Synermi|0|0|1|0" << false;
        QTest::newRow("plain http address") << R"({"path": "http://example.org/a.xml", "type": "Extern"})"
                                            << "Extern|0|0|0|0" << false;
        // Listed so that the user can delete it; never in use.
        QTest::newRow("fic existing") << R"({"path": "/here/BASE.fic", "type": "Euriciel - Gimi", "use": 1})"
                                      << "Euriciel - Gimi|0|0|1|1" << true;
        // The upper-case ending retires the entry just as the lower-case one does. With no file
        // found and no "use", no warning is expected.
        QTest::newRow("fic missing") << R"({"path": "/gone/BASE.FIC", "type": "Euriciel - Gimi"})"
                                     << "Euriciel - Gimi|0|0|0|1" << false;
        // The ending does not retire an address: the last field stays 0 although the text ends in
        // .FIC.
        QTest::newRow("fic address") << R"({"path": "https://example.org/BASE.FIC", "type": "Extern"})"
                                     << "Extern|0|0|1|0" << false;
        // From here on the members give no entry: no usable path, a kind that the list does not
        // take, or a value that is not an object. None of them may stop the reading.
        QTest::newRow("empty path") << R"({"path": "", "type": "Excel"})" << "" << false;
        QTest::newRow("no path") << R"({"type": "Excel"})" << "" << false;
        QTest::newRow("csv kind") << R"({"path": "/here/a.csv", "type": "Csv"})" << "" << false;
        QTest::newRow("not an object") << R"("/here/a.xml")" << "" << false;
    }

    // Puts the row's member under the title "Biblio", reads that one-member list and compares the
    // three things a reading returns: warnings, dropped titles and entries.
    void readMembers()
    {
        QFETCH(QString, member);
        QFETCH(QString, listed);
        QFETCH(bool, warned);

        json datas = json::object();
        datas["Biblio"] = json::parse(member.toStdString());
        const library_config::LibraryList list = library_config::read(datas, exists_only);
        // Checked before the early return below, so a member that is not listed must not raise a
        // warning either.
        QCOMPARE(list.fic_warnings.contains(QStringLiteral("Biblio")), warned);
        // Not listed: a save of the list leaves it out, so it is named.
        QCOMPARE(list.dropped, listed.isEmpty() ? QStringList{"Biblio"} : QStringList());
        if (listed.isEmpty()) {
            QVERIFY(list.entries.isEmpty());
            return;
        }
        QCOMPARE(list.entries.size(), 1);
        const LibraryEntry& entry = list.entries.first();
        // The fields are joined into one text so that a failing row shows the whole entry at once.
        // The casts write each flag as 0 or 1.
        const QString got = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(entry.type)
                                .arg(int(entry.used))
                                .arg(entry.position)
                                .arg(int(entry.available))
                                .arg(int(entry.retired));
        QCOMPARE(got, listed);
    }

    // Reading and opening are two different orders. The entries stay in file order, while
    // opening_order sorts the libraries in use by position and then by title: A has 3, B and C
    // have 1, which gives B, C, A.
    void openingOrder()
    {
        // B is in use "true" after one in-use member: position 1, tied with C
        // and ahead of it by title.
        const json datas = json::parse(R"({
          "A": {"path": "/here/a.xml", "type": "Excel", "use": 3},
          "Off": {"path": "/here/o.xml", "type": "Excel", "use": 0},
          "B": {"path": "/here/b.xml", "type": "Excel", "use": true},
          "C": {"path": "/here/c.xml", "type": "Excel", "use": 1}
        })");
        const library_config::LibraryList list = library_config::read(datas, exists_only);
        QCOMPARE(titles(list.entries), (QStringList{"A", "Off", "B", "C"}));
        QStringList opened;
        // opening_order returns indexes into the list it was given, not entries, so they are valid
        // only for that same unchanged list. "Off" is in the list but gets no index.
        for (int index : library_config::opening_order(list.entries))
            opened.append(list.entries.at(index).title);
        QCOMPARE(opened, (QStringList{"B", "C", "A"}));
    }

    // Reads and writes back without a change in between. A missing file keeps its path and its
    // position 2, a retired library is written with use 0 although it came in with 1, and the
    // older catalog kind is written under its current name.
    void writeKeepsWhatWasNotFound()
    {
        const json datas = json::parse(R"({
          "Absent": {"path": "/gone/prix.xlsx", "type": "Excel", "use": 2},
          "Gimi": {"path": "/here/BASE.FIC", "type": "Euriciel - Gimi", "use": 1},
          "Cat": {"path": "/here/cat.xml", "type": "Tectora - Quillonet", "use": 1}
        })");
        const library_config::LibraryList list = library_config::read(datas, exists_only);
        const json written = library_config::write(list.entries);
        const json expected = json::parse(R"({
          "Absent": {"path": "/gone/prix.xlsx", "type": "Excel", "use": 2},
          "Gimi": {"path": "/here/BASE.FIC", "type": "Euriciel - Gimi", "use": 0},
          "Cat": {"path": "/here/cat.xml", "type": "Tectora - Quillon", "use": 1}
        })");
        // The dumped texts are compared so that the order of members and keys counts too, and a
        // failure prints readable JSON.
        QCOMPARE(QString::fromStdString(written.dump(2)), QString::fromStdString(expected.dump(2)));
    }

    // Entries are written in the order given, not by use or position. The expected text is spelled
    // out rather than parsed, which also fixes the key order, the two-space indent and the accent
    // left unescaped.
    void writeOrderAndUse()
    {
        // Not in use but holding position 5: the file has a single "use" value for both, so 0 is
        // written and the 5 is not kept. The entry after it is in use and writes its position, 2.
        LibraryEntry off{"Zéro", "/here/z.xml", bdd_type_xml, false, 5, true, false};
        LibraryEntry on{"Un", "https://example.org/x.xml", bdd_type_extern, true, 2, true, false};
        const json written = library_config::write({off, on});
        QCOMPARE(QString::fromStdString(written.dump(2)),
                 QStringLiteral("{\n  \"Zéro\": {\n    \"path\": \"/here/z.xml\",\n    \"type\": \"Tectora - Quillon\",\n"
                                "    \"use\": 0\n  },\n  \"Un\": {\n    \"path\": \"https://example.org/x.xml\",\n"
                                "    \"type\": \"Extern\",\n    \"use\": 2\n  }\n}"));
    }

    // To be fetchable a text needs the https scheme and a host, and has to parse as an address.
    // The rows break one of these at a time.
    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fetchable");
        QTest::newRow("https with host") << "https://example.org/lib.xml" << true;
        QTest::newRow("https with port and query") << "https://example.org:8443/a.xlsx?x=1" << true;
        QTest::newRow("http") << "http://example.org/lib.xml" << false;
        QTest::newRow("no host") << "https:///lib.xml" << false;
        QTest::newRow("scheme only") << "https://" << false;
        QTest::newRow("upper-case scheme is read as https") << "HTTPS://example.org/a.xml" << true;
        // A space is not allowed in a host name, so the text is no valid address although its
        // scheme is right.
        QTest::newRow("spaces") << "https://exa mple.org/a.xml" << false;
        QTest::newRow("file") << "file:///tmp/a.xml" << false;
    }

    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, fetchable);
        QCOMPARE(library_config::is_https_address(text), fetchable);
    }

    // Three lookups by kind are held in one table so that they stay in step. The sort number is a
    // text with a leading zero because texts compare character by character: "05" comes before
    // "10", but "5" would come after it.
    void kindsAndGroups_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("folder_key");
        QTest::newRow("catalog") << bdd_type_xml << "00" << 1 << "path_cat";
        QTest::newRow("favourites") << bdd_type_fav << "01" << 2 << "path_favorites";
        QTest::newRow("veltris excel") << bdd_type_veltris_xlsx << "03" << 5 << "path_open";
        QTest::newRow("rekon component") << bdd_type_rekon_c << "05" << 4 << "path_rekon";
        QTest::newRow("lomat") << bdd_type_lomat << "06" << 3 << "path_lomat";
        QTest::newRow("excel") << bdd_type_excel << "07" << 6 << "path_excel";
        // This row and the next share group 7 but remember different folders, which is why
        // startFolders expects path_open for that group.
        QTest::newRow("gimi") << bdd_type_gimi << "08" << 7 << "path_gimi";
        QTest::newRow("quantor") << bdd_type_quantor_a << "10" << 7 << "path_corvel";
        QTest::newRow("sql") << bdd_type_mxdb << "14" << 7 << "path_open";
        QTest::newRow("extern") << bdd_type_extern << "18" << 7 << "path_open";
        // A kind outside the list still gets defined answers: no sort number, row -1 and the
        // general folder. Callers must check for -1 before using it as an index.
        QTest::newRow("csv") << bdd_type_csv << "" << -1 << "path_open";
    }

    void kindsAndGroups()
    {
        QFETCH(QString, kind);
        QFETCH(QString, sort);
        QFETCH(int, row);
        QFETCH(QString, folder_key);
        QCOMPARE(library_config::kind_sort_number(kind), sort);
        QCOMPARE(library_config::category_row_of_kind(kind), row);
        QCOMPARE(library_config::remembered_folder_key(kind), folder_key);
    }

    // The add dialog starts in the folder the row's kinds remember: the Excel
    // row in the Excel folder, a row of kinds with several folders in path_open.
    void startFolders_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::newRow("all") << 0 << "path_open";
        QTest::newRow("catalogs") << 1 << "path_cat";
        QTest::newRow("favourites") << 2 << "path_favorites";
        QTest::newRow("lomat") << 3 << "path_lomat";
        QTest::newRow("rekon") << 4 << "path_rekon";
        QTest::newRow("veltris") << 5 << "path_open";
        QTest::newRow("excel") << 6 << "path_excel";
        QTest::newRow("others") << 7 << "path_open";
        // A row past the last group falls back to the general folder instead of failing.
        QTest::newRow("past the table") << 8 << "path_open";
    }

    void startFolders()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        // The lookup runs for every row, but the loop below needs the size check first because
        // at() may not be called with an index out of range. Rows that answer path_open are
        // skipped, since their kinds may remember different folders.
        QCOMPARE(library_config::start_folder_key(row), key);
        // A row whose kinds share a folder starts in it.
        if (row < library_config::categories().size() && key != "path_open") {
            for (const QString& kind : library_config::categories().at(row).kinds)
                QCOMPARE(library_config::remembered_folder_key(kind), key);
        }
    }

    void groupFilters()
    {
        // The Excel row lists the Veltris workbooks too; the other rows list
        // nothing of the groups before them.
        const QRegularExpression excel(library_config::category_filter(6));
        // The filters are patterns to search with, so a kind belongs to a row when its name
        // matches. This kind has row 5 as its own group, yet the pattern of row 6 must find it as
        // well.
        QVERIFY(excel.match(bdd_type_veltris_xlsx).hasMatch());
        const QRegularExpression others(library_config::category_filter(7));
        for (const QString& kind : {bdd_type_xml, bdd_type_fav, bdd_type_lomat, bdd_type_rekon, bdd_type_rekon_c,
                                    bdd_type_veltris, bdd_type_veltris_xlsx, bdd_type_excel})
            QVERIFY2(!others.match(kind).hasMatch(), qPrintable(kind));
        // Row 0 stands for all groups. An empty pattern matches any text, so it hides nothing.
        QCOMPARE(library_config::category_filter(0), QString());
        // Fixes the number of kinds: adding or removing one fails here, a reminder to go through
        // the tables above as well.
        QCOMPARE(library_config::bdd_type_list().size(), 19);
    }
};

// No application object is created, which is enough while the tests handle only values. A test
// that needs widgets or an event loop would need another main macro.
QTEST_APPLESS_MAIN(TestLibraryConfig)
#include "test_library_config.moc"
