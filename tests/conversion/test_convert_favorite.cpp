// The favourites converter: one folder named by the file's ending, one
// material per attribute set at any depth, codes from 83 or 508, refused
// numbers, groups started only by their first member, repeated numbers, rows
// in the standard order, a malformed file read as far as it goes, damaged
// files read as libxml2 recovers them, and a file that cannot be read.
#include "catalog/catalog_host.h"
#include "conversion/convert_favorite.h"
#include "convert_support.h"
#include "foundation/tools_xml.h"
#include "support/converter_inputs.h"
#include "support/memory_limit.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace converttest;

namespace {

// Number and value go in unescaped, so a caller can pass markup through: the entity test relies on
// this to put "&e;" inside a VALUE.
QByteArray entry(const QByteArray& number, const QByteArray& value)
{
    return "<ATTRIB><IFNR>" + number + "</IFNR><VALUE>" + value + "</VALUE></ATTRIB>";
}

// The order and the gaps here are what the expected rows are checked against. The first set gives
// 207 and 215 twice, 349 before 141, a number with no definition, entries with a missing or empty
// number, 120 without a VALUE and 209 with an empty one. The second set sits one level deeper,
// inside a GROUP. The next two have no usable code. The last stops inside a VALUE, and the root
// element is never closed, so the whole text parses only with recovery.
const QByteArray favourites =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HLV_FAVORITES>\n"
    "<HLV_ATTRIB_SET>" + entry("83", "W1") + entry("207", "Wall one") + entry("349", "3") + entry("141", "2")
    + entry("267", "1") + entry("336", "refused") + entry("215", "1") + entry("118", "2") + entry("111", "5")
    + entry("110", "10") + entry("9999", "no definition")
    + "<ATTRIB><VALUE>no number</VALUE></ATTRIB><ATTRIB><IFNR></IFNR><VALUE>empty number</VALUE></ATTRIB>"
      "<ATTRIB><IFNR>120</IFNR></ATTRIB><ATTRIB><IFNR>209</IFNR><VALUE/></ATTRIB>"
    + entry("215", "3") + entry("207", "Wall one again") + "</HLV_ATTRIB_SET>\n"
    + "<GROUP><HLV_ATTRIB_SET>" + entry("83", "  ") + entry("508", " W2 ") + entry("231", "S") + entry("346", "0")
    + "</HLV_ATTRIB_SET></GROUP>\n"
    + "<HLV_ATTRIB_SET>" + entry("83", " ") + entry("207", "no code at all") + "</HLV_ATTRIB_SET>\n"
    + "<HLV_ATTRIB_SET>" + entry("207", "no 83") + "</HLV_ATTRIB_SET>\n"
    + "<HLV_ATTRIB_SET>" + entry("83", "W3") + entry("349", "1") + entry("346", "0") + "</HLV_ATTRIB_SET>\n"
    // A tail cut off in the middle of a set.
    + "<HLV_ATTRIB_SET>" + entry("83", "W4") + entry("141", "7") + "<ATTRIB><IFNR>110</IFNR><VALUE>4";

}  // namespace

// All tests share one host and one temporary directory. The host is opened once, and each test
// makes its own loader on m_tectora. Files are told apart by name only, so a test that reuses a
// name overwrites the earlier content.
class TestConvertFavorite : public QObject, private ConverterHost {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Qt Test runs this once before the tests and runs none of them if a check here fails, so the
    // tests can use the directory and the host without checking them again.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(open_host());
    }
    // Qt Test calls this after the last test, and also when initTestCase() failed, so close_host()
    // can run without a successful open_host().
    void cleanupTestCase() { close_host(); }

    // The title depends on the ending alone: "Murs" occurs with three different endings, and two
    // of them give the bare title.
    void folder_titles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("walls") << "/fav/Murs.wafanfx" << "Favoris Tectora mur";
        QTest::newRow("room walls") << "/fav/x.sffanfx" << "Favoris Tectora pièces - mur";
        // The ending is compared with its case, so capitals are treated like an unknown ending and
        // get the title without a suffix.
        QTest::newRow("ending in capitals") << "/fav/Murs.WAFANFX" << "Favoris Tectora";
        QTest::newRow("other ending") << "/fav/Murs.xml" << "Favoris Tectora";
    }
    // folder_title() is called without a loader, and this test creates none of the paths: only the
    // text of the path counts.
    void folder_titles()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ConvertFavorite::folder_title(path), title);
    }

    // The exact size pins the table: adding or dropping a number fails here even if the samples
    // below still hold. The table is a set, so a number listed twice counts once.
    void refused_numbers_table()
    {
        const QSet<QString>& refused = ConvertFavorite::refused_numbers();
        QCOMPARE(refused.size(), 65);
        QVERIFY(refused.contains("267") && refused.contains("336") && refused.contains("4303"));
        QVERIFY(!refused.contains("2104"));
    }

    void sets_of_a_malformed_file()
    {
        // The name is part of the test: its ending is what makes the expected folder "Favoris
        // Tectora mur".
        const QString path = m_dir.path() + "/Murs.wafanfx";
        QVERIFY(testsupport::write_file(path, favourites));
        // The file is not well-formed: the ordinary parse refuses it.
        QVERIFY(XmlDocument::load_file(path).isNull());

        // Although the ordinary parse returns null for this file, the run has to succeed with no
        // error line: damage that recovery can get past is not reported as a failure.
        ConvertFavorite loader(m_tectora.get(), path, "Favoris");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.errors.isEmpty());

        // Indentation in the outcome shows depth: none for the folder, two spaces for its own 207
        // row and its materials, four for the rows of a material. A folder or material line reads
        // "name | description", and shown() builds the text expected for one attribute row.
        Creation& c = *m_creation;
        const QString m = "    ";
        // Only what gives a row is listed. In W1, 9999 and the entries without a number leave
        // nothing; 120, which has no VALUE, gives no row, while 209 with an empty VALUE gives an
        // empty one. Rows such as 346, 345 and 347 appear without being in the set, because 141
        // started their group. The W2 name is trimmed, but its 508 row keeps the blanks. The sets
        // "no code at all" and "no 83" make no material, so W3 follows W2 directly.
        QStringList expected = {
            "Folder Favoris Tectora mur | ",
            "  " + shown(c, "207", ""),
            "  Material W1 | Wall one again",
            // One 207 row; the groups in their order, started by 141 and 118;
            // 349 given before 141 still takes the set's value; 267 and 336
            // are refused (336 shows its default); 215 keeps its first place
            // with its last value.
            m + shown(c, "207", "Wall one again"),
            m + shown(c, "141", "2"),
            m + shown(c, "349", "3"),
            m + shown(c, "346", "1"),
            m + shown(c, "345", "1"),
            m + shown(c, "347", "1"),
            m + shown(c, "118", "2"),
            m + shown(c, "111", "5", m_tectora->model_pattern),
            m + shown(c, "252", "-1"),
            m + shown(c, "336", ""),
            m + shown(c, "110", "10"),
            m + shown(c, "209", ""),
            m + shown(c, "215", "3"),
            // 83 blank: 508 names the set.
            "  Material W2 | ",
            m + shown(c, "207", ""),
            m + shown(c, "231", "S"),
            m + shown(c, "235", "SU"),
            m + shown(c, "232", "N"),
            m + shown(c, "266", "1,000"),
            m + shown(c, "233", "0"),
            m + shown(c, "264", "1,000"),
            m + shown(c, "508", " W2 "),
            // 349 without 141: no layer rows.
            "  Material W3 | ",
            m + shown(c, "207", ""),
        };
        // The sound sets are compared line by line. The cut set is left out of that comparison and
        // checked more loosely below, since its rows depend on where recovery stops.
        QCOMPARE(outcome.tree.mid(0, expected.size()), expected);
        // What recovery makes of the cut tail: the set read up to the cut.
        const QStringList tail = outcome.tree.mid(expected.size());
        // W4 must come straight after the last row of W3, which also shows that W3 has no rows
        // beyond its 207.
        QVERIFY2(!tail.isEmpty() && tail.first() == "  Material W4 | ", qPrintable(tail.join('\n')));
        QVERIFY(tail.contains(m + shown(c, "141", "7")));
        // Guards the 111 row above: if both models showed 5 as the same text, that comparison
        // could not tell which model was used.
        QVERIFY(shown(c, "111", "5", m_tectora->model_pattern) != shown(c, "111", "5", m_tectora->model_haching));
    }

    // A damaged file gives the materials of the tree libxml2's recovery
    // makes of it: the converter reads the damaged bytes as it reads that
    // tree written out well-formed. The materials column says what that is.
    void damaged_files_read_as_libxml2_recovers_them_data()
    {
        QTest::addColumn<QByteArray>("damaged");  // a set, after a sound one
        // The codes expected after W0. An empty list means that the damaged set makes no material
        // at all, not that the run fails.
        QTest::addColumn<QStringList>("materials");
        const QByteArray set = "<HLV_ATTRIB_SET>";
        const QByteArray end = "</HLV_ATTRIB_SET>";
        // Leaves the ATTRIB open after its number, so each row below supplies the VALUE and
        // whatever closes it, damaged in its own way.
        const QByteArray number = set + "<ATTRIB><IFNR>83</IFNR>";
        // Sound entries and the end of the set. With these present, losing the code is enough to
        // explain a missing material.
        const QByteArray rest = entry("207", "D") + entry("110", "4") + end;
        QTest::newRow("value start tag without its end, a tag after")
            << number + "<VALUE<>W1</VALUE></ATTRIB>" + rest << QStringList();
        QTest::newRow("value start tag without its end, text after")
            << number + "<VALUE W1</VALUE></ATTRIB>" + rest << QStringList();
        QTest::newRow("comment within the value start tag")
            << number + "<VALUE <!-- c -->>W1</VALUE></ATTRIB>" + rest << QStringList();
        QTest::newRow("instruction within the value start tag")
            << number + "<VALUE <?pi x?>>W1</VALUE></ATTRIB>" + rest << QStringList();
        QTest::newRow("'<' in an attribute value of the value")
            << number + "<VALUE a=\"x<y\">W1</VALUE></ATTRIB>" + rest << QStringList();
        // Unlike the damaged start tags above, this one still ends in a proper '>', and the value
        // survives.
        QTest::newRow("attribute without a value")
            << number + "<VALUE checked>W1</VALUE></ATTRIB>" + rest << QStringList{"W1"};
        QTest::newRow("number start tag without its end")
            << set + "<ATTRIB><IFNR<>83</IFNR><VALUE>W1</VALUE></ATTRIB>" + rest << QStringList();
        QTest::newRow("entry start tag without its end")
            << set + "<ATTRIB<IFNR>83</IFNR><VALUE>W1</VALUE></ATTRIB>" + rest << QStringList();
        QTest::newRow("set start tag without its end")
            << "<HLV_ATTRIB_SET <!-- c -->" + entry("83", "W1") + rest << QStringList();
        QTest::newRow("value closed by the entry's end tag")
            << number + "<VALUE>W1</ATTRIB>" + rest << QStringList{"W1"};
        QTest::newRow("value end tag without its end")
            << number + "<VALUE>W1</VALUE</ATTRIB>" + rest << QStringList{"W1"};
        // Recovery drops only the '<': the blanks on both sides stay, hence two spaces in "W  1".
        QTest::newRow("'<' in the value's text")
            << number + "<VALUE>W < 1</VALUE></ATTRIB>" + rest << QStringList{"W  1"};
        QTest::newRow("'&' in the value's text") << number + "<VALUE>W&1</VALUE></ATTRIB>" + rest << QStringList{"W1"};
        // The comment splits the text into two nodes, so this row fails if only the first piece of
        // a value is read.
        QTest::newRow("comment in the value's text")
            << number + "<VALUE>W<!-- c -->1</VALUE></ATTRIB>" + rest << QStringList{"W1"};
        // Neither VALUE nor ATTRIB is closed here; the end tag of the set has to close both, and
        // "W1" must still count as the value of 83.
        QTest::newRow("value and entry closed by end tags of others")
            << number + "<VALUE>W1" + end << QStringList{"W1"};
    }
    void damaged_files_read_as_libxml2_recovers_them()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(QStringList, materials);
        // The sound W0 set comes first in every row, so even a row that expects no material from
        // the damage shows that the file was read.
        const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HLV_FAVORITES>\n<HLV_ATTRIB_SET>"
                                 + entry("83", "W0") + "</HLV_ATTRIB_SET>\n" + damaged + "\n</HLV_FAVORITES>\n";

        // XML_PARSE_RECOVER returns a tree even for text that is not well-formed. The other
        // options forbid network access and silence libxml2's messages about the intended damage.
        xmlDocPtr recovered = xmlReadMemory(bytes.constData(), bytes.size(), "damaged", nullptr,
                                            XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR
                                                | XML_PARSE_NOWARNING);
        QVERIFY(recovered);
        xmlChar* written = nullptr;
        int size = 0;
        // libxml2 allocates the dump, and the QByteArray takes a copy of it, so the buffer can
        // only be freed after that copy. Buffer and document are released separately.
        xmlDocDumpMemoryEnc(recovered, &written, &size, "UTF-8");
        const QByteArray well_formed(reinterpret_cast<const char*>(written), size);
        xmlFree(written);
        xmlFreeDoc(recovered);
        // Without this check the second reading could itself be a recovery, and comparing the two
        // would prove nothing.
        QVERIFY(XmlDocument::parses(well_formed, "well-formed"));

        // Both names need the same ending, because the folder title comes from it and is part of
        // the trees compared below.
        const QString damaged_path = m_dir.path() + "/damaged.wafanfx";
        const QString tree_path = m_dir.path() + "/tree.wafanfx";
        QVERIFY(testsupport::write_file(damaged_path, bytes));
        QVERIFY(testsupport::write_file(tree_path, well_formed));
        ConvertFavorite damaged_loader(m_tectora.get(), damaged_path, "Favoris");
        const Outcome read = run_loader(damaged_loader);
        ConvertFavorite tree_loader(m_tectora.get(), tree_path, "Favoris");
        const Outcome expected = run_loader(tree_loader);
        QVERIFY(damaged_loader.run_ok && tree_loader.run_ok);
        QCOMPARE(read.tree, expected.tree);

        // Equal trees could still both be wrong, so the codes are also checked against the list
        // written in the row.
        QStringList codes;
        for (const QString& line : read.tree) {
            // The prefix is 11 characters long, so mid(11) turns "  Material W1 | D" into "W1 |
            // D", and section() keeps the "W1" before the first separator.
            if (line.startsWith("  Material "))
                codes.append(line.mid(11).section(" | ", 0, 0));
        }
        QCOMPARE(codes, QStringList{"W0"} + materials);
    }

    // The set is the root element itself, with no HLV_FAVORITES around it and no XML declaration,
    // and must still be read.
    void set_as_root()
    {
        const QString path = m_dir.path() + "/one.dffanfx";
        QVERIFY(testsupport::write_file(path, "<HLV_ATTRIB_SET>" + entry("83", "P1") + entry("207", "Plafond")
                                                  + "</HLV_ATTRIB_SET>"));
        ConvertFavorite loader(m_tectora.get(), path, "Favoris");
        const Outcome outcome = run_loader(loader);
        QCOMPARE(outcome.tree, QStringList({"Folder Favoris Tectora pièces - plafond | ",
                                            "  " + shown(*m_creation, "207", ""), "  Material P1 | Plafond",
                                            "    " + shown(*m_creation, "207", "Plafond")}));
    }

    // Lone surrogates in a UTF-16 file, which libxml2 would stop the text
    // at, become U+FFFD, said in one counted line; a pair is kept, also when
    // it straddles two of the pieces the file is read in.
    void lone_surrogates_in_utf16_data()
    {
        QTest::addColumn<bool>("big_endian");
        QTest::addColumn<bool>("mark");
        // At 65534 the high surrogate fills bytes 65534 and 65535 and the low one starts at 65536,
        // so the pair is split by a piece that ends at 65536. If the size of the pieces changes,
        // this offset has to follow.
        QTest::addColumn<int>("pair_at");  // byte offset of the pair's high surrogate; 0: early
        QTest::newRow("little endian with its mark") << false << true << 0;
        QTest::newRow("big endian with its mark") << true << true << 0;
        QTest::newRow("little endian without a mark") << false << false << 0;
        QTest::newRow("a pair across two pieces") << false << true << 65534;
        QTest::newRow("a pair across two pieces, big endian") << true << true << 65534;
    }
    void lone_surrogates_in_utf16()
    {
        QFETCH(bool, big_endian);
        QFETCH(bool, mark);
        QFETCH(int, pair_at);
        // The head ends inside an open comment, which before_pair closes, so any padding put
        // between them is not part of the data.
        QString head = (mark ? QString(QChar(0xFEFF)) : QString())
                       + "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<HLV_FAVORITES><!--";
        const QString before_pair = "--><HLV_ATTRIB_SET><ATTRIB><IFNR>207</IFNR><VALUE>D ";
        // The offset is in bytes and the sizes in 16-bit units, hence the halving. With the mark,
        // the head has 60 units and before_pair 52, so 32767 - 60 - 52 = 32655 spaces put the pair
        // at unit 32767, which is byte 65534.
        if (pair_at > 0)
            head += QString(pair_at / 2 - head.size() - before_pair.size(), QLatin1Char(' '));
        // D800 followed by DC41 is a valid pair, U+10041. In the code the two halves stand in
        // reverse order, DC00 then D800, so neither has a partner and both are lone.
        const QString text = head + before_pair + QChar(0xD800) + QChar(0xDC41)
                             + "x</VALUE></ATTRIB><ATTRIB><IFNR>83</IFNR><VALUE>Comp " + QChar(0xDC00) + QChar(0xD800)
                             + "</VALUE></ATTRIB></HLV_ATTRIB_SET></HLV_FAVORITES>\n";
        QByteArray bytes;
        // The units are split into bytes by hand, because a text encoder may replace lone
        // surrogates before they ever reach the file.
        for (const QChar unit : text) {
            const char high = char(unit.unicode() >> 8);
            const char low = char(unit.unicode() & 0xFF);
            bytes += big_endian ? high : low;
            bytes += big_endian ? low : high;
        }
        // Confirms that the padding put the high surrogate where the row asks. The explicit length
        // is needed since one of the two bytes is zero, which would otherwise end the literal.
        if (pair_at > 0)
            QCOMPARE(bytes.mid(pair_at, 2), big_endian ? QByteArray("\xD8\x00", 2) : QByteArray("\x00\xD8", 2));
        const QString path = m_dir.path() + "/seize.wafanfx";
        QVERIFY(testsupport::write_file(path, bytes));

        ConvertFavorite loader(m_tectora.get(), path, "Favoris");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        const QString code = QStringLiteral("Comp \uFFFD\uFFFD");
        const QString description = QStringLiteral("D \U00010041x");
        QCOMPARE(outcome.tree, (QStringList{"Folder Favoris Tectora mur | ", "  " + shown(*m_creation, "207", ""),
                                            "  Material " + code + " | " + description,
                                            "    " + shown(*m_creation, "207", description)}));
        // Both lone halves share one line with the count 2, and the valid pair adds nothing to it.
        // The line is a notice: run_ok stays true.
        QCOMPARE(outcome.errors, QStringList{"run -- un caractère UTF-16 isolé, qui n'en nomme aucun, est remplacé "
                                             "par U+FFFD (\u00D7 2)"});
    }

    void unreadable_files_data()
    {
        // Null and empty are different cases here: QByteArray() is null and writes no file, while
        // QByteArray("") is not null and writes a file of zero bytes. Testing isEmpty() below
        // would merge them.
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("no element at all") << QByteArray("just text");
    }
    void unreadable_files()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.path() + "/bad.wafanfx";
        // All rows share this name, so what an earlier row wrote has to go before the missing-file
        // case can be tested, whatever the order of the rows.
        QFile::remove(path);
        if (!content.isNull())
            QVERIFY(testsupport::write_file(path, content));
        ConvertFavorite loader(m_tectora.get(), path, "Favoris");
        const Outcome outcome = run_loader(loader);
        // A failed run still completes exactly once, like a successful one, and differs by run_ok,
        // its single error line and an empty tree, without even the folder.
        QVERIFY(!loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY(outcome.errors.first().startsWith("run -- "));
    }

    // Past the bound on rows, the sets left are not read: the line names the
    // first of them, and those before it stay whole.
    void rows_past_the_bound_are_left_out()
    {
        const QString path = m_dir.path() + "/many.wafanfx";
        QByteArray bytes = "<HLV_FAVORITES>\n";
        for (const QByteArray code : {"W1", "W2", "W3", "W4"})
            bytes += "<HLV_ATTRIB_SET>" + entry("83", code) + entry("207", "Mur " + code) + entry("110", "4")
                     + "</HLV_ATTRIB_SET>\n";
        QVERIFY(testsupport::write_file(path, bytes + "</HLV_FAVORITES>\n"));
        ConvertFavorite loader(m_tectora.get(), path, "Favoris");
        loader.max_rows = 7;  // a material, its 207 and its 110: three rows a set
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.errors, QStringList{"run -- " + path
                                             + ":4: more than 7 rows; the attribute sets from this one on are left out"});
        QStringList materials;
        for (const QString& line : outcome.tree) {
            if (line.startsWith("  Material "))
                materials.append(line);
        }
        QCOMPARE(materials, QStringList({"  Material W1 | Mur W1", "  Material W2 | Mur W2"}));

        // Sets within a set wait for it: their entries count while they wait.
        QByteArray nested = "<HLV_ATTRIB_SET>" + entry("83", "OUT") + "\n";
        for (const QByteArray code : {"W1", "W2", "W3"})
            nested += "<HLV_ATTRIB_SET>" + entry("83", code) + entry("207", "Mur " + code) + "</HLV_ATTRIB_SET>\n";
        QVERIFY(testsupport::write_file(path, nested + "</HLV_ATTRIB_SET>\n"));
        ConvertFavorite waiting(m_tectora.get(), path, "Favoris");
        waiting.max_rows = 4;
        const Outcome cut = run_loader(waiting);
        // The line named is that of the outer set, not of the inner one where the count ran over.
        // Leaving out everything from there on means no material at all, though W1 was complete.
        QCOMPARE(cut.errors, QStringList{"run -- " + path
                                         + ":1: more than 4 rows; the attribute sets from this one on are left out"});
        QVERIFY(!cut.tree.join('\n').contains("Material"));
    }

    // A file whose rows need more memory than there is ends its run with a
    // line, not the program with a signal: the document is streamed, so
    // what runs out is the rows' memory, which the run can give back.
    void memory_running_out_ends_the_run()
    {
        // Where the limit cannot be applied the test is skipped rather than passed, so the report
        // shows that nothing was checked.
        if (!testsupport::memory_limit_usable())
            QSKIP("the address sanitizer needs the address space the limit takes away");
        QString error;
        const testsupport::ConverterInput input =
            testsupport::write_converter_input("favorites", m_dir.path(), 40000, &error);
        QVERIFY2(!input.path.isEmpty(), qPrintable(error));
        // The limit is 60 << 20 = 62,914,560 bytes. The lambda reports by number: 0 for the
        // expected failure, 1 if the run succeeded and so never reached the limit, 2 for another
        // message or for rows left in the model.
        const int ended = testsupport::run_with_memory_limit(qint64(60) << 20, [&] {
            ConvertFavorite loader(m_tectora.get(), input.path, "Favoris");
            // run_guarded() is called directly, because its returned text is what is tested here:
            // empty for success, otherwise the reason for the failure.
            const QString failure = loader.run_guarded();
            if (failure.isEmpty())
                return 1;
            // The message alone is not enough: the model must also be empty, which shows that the
            // rows built before memory ran out were given back.
            return failure == "not enough memory to read " + input.path + ": the reading was given up"
                           && loader.cat_model->rowCount() == 0
                       ? 0
                       : 2;
        });
        QCOMPARE(ended, 0);
    }

    void no_network_or_entities_in_recovery()
    {
        // An outside entity and a DTD on the network are never fetched or
        // substituted, even when the parser recovers from errors.
        const QString secret = m_dir.path() + "/secret.txt";
        // The file exists and holds a known word, so its absence from the tree cannot be put down
        // to a missing file.
        QVERIFY(testsupport::write_file(secret, "SECRET"));
        const QString path = m_dir.path() + "/entity.wafanfx";
        // The unfinished "<broken" makes the text malformed, so that reading it needs recovery.
        // The entity is used both as a whole value, in 83, and in front of other text, in 207.
        QVERIFY(testsupport::write_file(
            path, "<!DOCTYPE s SYSTEM \"http://127.0.0.1:9/x.dtd\" [<!ENTITY e SYSTEM \"file://" + secret.toUtf8()
                      + "\">]><HLV_ATTRIB_SET>" + entry("83", "&e;") + entry("207", "&e;x") + "<broken"));
        ConvertFavorite loader(m_tectora.get(), path, "Favoris");
        const Outcome outcome = run_loader(loader);
        QVERIFY(!outcome.tree.join('\n').contains("SECRET"));
    }
};

// Supplies main() for this test class. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this .cpp: without it the class's meta-object code would be missing at
// link time.
QTEST_MAIN(TestConvertFavorite)
#include "test_convert_favorite.moc"
