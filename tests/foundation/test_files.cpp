/*
 * Checks the file, list and clipboard helpers against real files written to a temporary directory.
 * Qt Test pairs each "_data" slot with the slot of the same name and runs that slot once per row.
 * Most of these slots write the row's bytes to disk, call a reader and compare the whole result,
 * order included. User messages never open a dialog here: a presenter installed before each run
 * collects them in a list, which the clipboard test inspects.
 */
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "support/test_env.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardItemModel>
#include <QtTest>

class TestFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Messages caught during the current run, each stored as title, a vertical bar, then body.
    QStringList m_messages;

    // Puts the bytes in the test directory and returns the full path. The directory lives as long
    // as the test object, so rows that share a name such as "a.csv" reuse one path and depend on
    // the earlier content being replaced.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        // QVERIFY would do a bare return, which does not fit a function returning a QString, so a
        // failed write aborts the whole run instead.
        if (!testsupport::write_file(path, bytes))
            qFatal("cannot write the test file");
        return path;
    }

private Q_SLOTS:
    // Qt Test calls this before every data row, not just once per test function, so no row sees
    // the messages of the one before.
    void init()
    {
        m_messages.clear();
        // The lambda captures this, so cleanup() has to replace it before the test object goes
        // away. Returning Ok lets the calling code carry on as if the user had confirmed.
        set_message_presenter([this](const QString& titre, const QString& message, const MessageOptions&, bool*) {
            m_messages.append(titre + QLatin1Char('|') + message);
            return MessageButton::Ok;
        });
    }
    void cleanup() { set_message_presenter({}); }

    void file_name_correction_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("reserved") << "CON" << "CON_";
        QTest::newRow("reserved lower case") << "con" << "con_";
        // The name is matched without its extension and without regard to case, and the underscore
        // goes before the dot: "Aux.xml" gives "Aux_.xml".
        QTest::newRow("reserved with extension") << "Aux.xml" << "Aux_.xml";
        QTest::newRow("reserved after trimming") << " nul " << "nul_";
        QTest::newRow("port nine") << "LPT9.txt" << "LPT9_.txt";
        // Only a single digit after COM makes a reserved name, so "COM10" passes through
        // unchanged.
        QTest::newRow("not reserved: longer") << "COM10" << "COM10";
        QTest::newRow("not reserved: word") << "console.xml" << "console.xml";
        QTest::newRow("forbidden characters") << "a<b>c?.xml" << "a b c .xml";
        QTest::newRow("outer blanks") << "  x:y  " << "x y";
        // Nine forbidden characters stand between ten digits; each one becomes a single blank.
        QTest::newRow("every forbidden one") << "1<2>3:4\"5/6\\7|8?9*0" << "1 2 3 4 5 6 7 8 9 0";
        QTest::newRow("control characters") << QString("tab\there\nand\x01") << "tab here and";
        QTest::newRow("trailing dots and blanks") << "Catalogue. . ." << "Catalogue";
        QTest::newRow("accents kept") << "Béton armé" << "Béton armé";
    }
    void file_name_correction()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(convertir_nom_fichier_correct(name), expected);
    }

    void text_decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QString("café €");
        // The literal is split after the mark because "c" is a hexadecimal digit and would
        // otherwise be absorbed into the \xbf escape.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf" "caf\xc3\xa9") << QString("café");
        // A lone 0xE9 followed by a blank is invalid UTF-8, which triggers the fallback; there
        // 0x80 is the euro sign and 0x9C is "œ".
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 \x9c") << QString("café € œ");
        QTest::newRow("Windows-1252 undefined byte dropped") << QByteArray("a\x81z\x9d") << QString("az");
        // One invalid sequence makes the whole file Windows-1252.
        QTest::newRow("mixed reads as Windows-1252") << QByteArray("\xc3\xa9 \xe9") << QString("Ã© é");
        // The explicit length is needed because the text holds zero bytes: 2 for the mark plus 6
        // characters of 2 bytes make 14. Without it the array would stop at the first zero.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe" "c\0a\0f\0\xe9\0\n\0x\0", 14) << QString("café\nx");
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0c\0a\0f\0\xe9\0\r\0\n\0x", 16) << QString("café\nx");
        QTest::newRow("line ends") << QByteArray("a\r\nb\rc\n") << QString("a\nb\nc\n");
        // QString compares null and empty as equal, so this row does not tell which of the two is
        // returned.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void text_decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(read_file_to_text(write("text.txt", bytes)), expected);
    }

    void text_missing_file()
    {
        QCOMPARE(read_file_to_text(m_dir.path() + "/missing.txt"), QString());
        QVERIFY(read_file_to_list(m_dir.path() + "/missing.txt").isEmpty());
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("duplicates");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("expected");

        // A final line break leaves an empty last entry, whereas an empty file gives no entry at
        // all.
        QTest::newRow("final line break") << QByteArray("b\r\na\r\n") << true << false << QStringList{"b", "a", ""};
        QTest::newRow("one line") << QByteArray("seul") << true << false << QStringList{"seul"};
        QTest::newRow("empty file") << QByteArray() << true << false << QStringList();
        // The first occurrence of each line stays in place: b, a, b, a becomes b, a, with no
        // sorting.
        QTest::newRow("repeats removed") << QByteArray("b\na\nb\na") << false << false << QStringList{"b", "a"};
        QTest::newRow("sorted") << QByteArray("b\nA\na\nb") << true << true << QStringList{"A", "a", "b", "b"};
        QTest::newRow("blanks kept") << QByteArray(" x \n") << true << false << QStringList{" x ", ""};
    }
    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, duplicates);
        QFETCH(bool, sorted);
        QFETCH(QStringList, expected);
        QCOMPARE(read_file_to_list(write("lines.txt", bytes), duplicates, sorted), expected);
    }

    void number_lists_data()
    {
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<bool>("importable");

        // Entries are split at a comma followed by a blank and keep their spelling and file order.
        // Conversion then drops leading zeros and sorts by value, so "020" ends up first as "20".
        QTest::newRow("comma and blank") << "a.csv" << QByteArray("207, 120, 207, 020") << false
                                         << QStringList{"207", "120", "020"} << QStringList{"20", "120", "207"} << true;
        // The flag affects only the loaded list; conversion still reduces the two 207 to one.
        QTest::newRow("repeats kept on request") << "a.csv" << QByteArray("207, 120, 207") << true
                                                 << QStringList{"207", "120", "207"} << QStringList{"120", "207"}
                                                 << true;
        // Without the blank there is no split, so "207,120" stays one entry that is not a number,
        // and nothing can be imported.
        QTest::newRow("bare comma") << "a.csv" << QByteArray("207,120") << false << QStringList{"207,120"}
                                    << QStringList() << false;
        // The line break stays in the entry but is trimmed on conversion. The upper-case extension
        // is accepted too.
        QTest::newRow("one number and a line break") << "a.CSV" << QByteArray("207\n") << false
                                                     << QStringList{"207\n"} << QStringList{"207"} << true;
        QTest::newRow("one number per line") << "a.csv" << QByteArray("207\n120\n") << false
                                             << QStringList{"207\n120\n"} << QStringList() << false;
        QTest::newRow("byte-order mark") << "a.csv" << QByteArray("\xef\xbb\xbf" "83, 96\r\n") << false
                                         << QStringList{"83", "96\n"} << QStringList{"83", "96"} << true;
        // "123456" is dropped while "99999" stays, "1e3" is not taken as 1000, and "00000" becomes
        // "0".
        QTest::newRow("signs, long and odd entries")
            << "a.csv" << QByteArray("-5, +7, 123456, abc, 00000, 1e3, 99999") << false
            << QStringList{"-5", "+7", "123456", "abc", "00000", "1e3", "99999"}
            << QStringList{"-5", "0", "7", "99999"} << true;
        // The sign counts towards the length: "-1234" has five characters and passes, "-12345" has
        // six and does not. Digits outside ASCII are refused, and "-0" becomes "0".
        QTest::newRow("blanks, signs and other digits")
            << "a.csv" << QByteArray("\t12 , 12a, +-3, 3-, +, -, \xd9\xa1\xd9\xa2, 0042, -0, -1234, -12345") << false
            << QStringList{"\t12 ", "12a", "+-3", "3-", "+", "-", QString::fromUtf8("\xd9\xa1\xd9\xa2"), "0042", "-0",
                           "-1234", "-12345"}
            << QStringList{"-1234", "0", "12", "42"} << true;
        QTest::newRow("numeric order") << "a.csv" << QByteArray("1000, 5, 40") << false
                                       << QStringList{"1000", "5", "40"} << QStringList{"5", "40", "1000"} << true;
        // The extension matters only to the import check; loading and conversion work the same on
        // a .txt file.
        QTest::newRow("not a csv file") << "a.txt" << QByteArray("207, 120") << false << QStringList{"207", "120"}
                                        << QStringList{"120", "207"} << false;
        QTest::newRow("empty") << "a.csv" << QByteArray() << false << QStringList() << QStringList() << false;
    }
    void number_lists()
    {
        QFETCH(QString, file_name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, duplicate);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, numbers);
        QFETCH(bool, importable);

        // One file serves two calls: load_csv() and favorites_import_verification() each get the
        // path, while the conversion works on the list already loaded.
        const QString path = write(file_name, bytes);
        const QStringList read = load_csv(path, duplicate);
        QCOMPARE(read, entries);
        QCOMPARE(convert_list_attribute_number(read), numbers);
        QCOMPARE(favorites_import_verification(path), importable);
    }

    void model_lists_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QStringList>("expected");

        // With detail on, 345 brings in 141, 349, 346 and 347, placed around it in a fixed order
        // that is neither numeric nor the order given.
        QTest::newRow("layer group completed") << QStringList{"345", "207", "110"} << true
                                               << QStringList{"207", "141", "349", "346", "345", "347", "110"};
        QTest::newRow("without detail") << QStringList{"345", "207", "110"} << false
                                        << QStringList{"207", "345", "110"};
        // A single entry that is not a number empties the whole result, including the valid 207.
        QTest::newRow("one entry not a number") << QStringList{"207", "abc"} << true << QStringList();
        // "0118" and "118" merge, leaving four distinct numbers, to which the groups add eight.
        // Numbers outside the groups, 5 and 1000, follow at the end in numeric order.
        QTest::newRow("filling and room groups, numeric rest")
            << QStringList{"1000", "0118", "5", "118", "264"} << true
            << QStringList{"118", "111", "252", "336", "231", "235", "232", "266", "233", "264", "5", "1000"};
        QTest::newRow("repeats and blanks") << QStringList{" 12", "12 ", "3"} << false << QStringList{"3", "12"};
        QTest::newRow("empty") << QStringList() << true << QStringList();
    }
    void model_lists()
    {
        QFETCH(QStringList, numbers);
        QFETCH(bool, detail);
        QFETCH(QStringList, expected);
        QCOMPARE(model_verification(numbers, detail), expected);
    }

    void title_files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("entries");  // key=title, after the one entry given beforehand

        // Entries numbered -3 and 1000 are skipped. Keys are padded to three digits, the title
        // repeats the key, and byte 0xE9 is read as "é".
        QTest::newRow("bounds and sign") << QByteArray("-3:Sable\n1:Brique\n12:B\xe9ton\n1000:Gravier\n") << true
                                         << QStringList{"001=001 -- Brique", "012=012 -- Béton", "500=old"};
        // "0500" is normalised to key "500", so it replaces the entry given beforehand.
        QTest::newRow("later entry wins") << QByteArray("7:Un\n7:Deux\n0500:Nouveau") << true
                                          << QStringList{"007=007 -- Deux", "500=500 -- Nouveau"};
        // A title keeps its digits; it ends at its line's end or at the next entry.
        QTest::newRow("title with digits") << QByteArray("31:ANSI31 45\xb0\r\n-2:Sable") << true
                                           << QStringList{"031=031 -- ANSI31 45°", "500=old"};
        // A number opens a new entry only when a colon follows it: "20" stays in the first title,
        // "4:" starts the next.
        QTest::newRow("two entries on a line") << QByteArray("3:Brique 20 cm 4:Bois") << true
                                               << QStringList{"003=003 -- Brique 20 cm", "004=004 -- Bois", "500=old"};
        // Number 0 and a blank title add nothing, yet the result is true because entries were
        // recognised; the last row, with none, gives false.
        QTest::newRow("only skipped entries") << QByteArray("0:Rien\n5: \n") << true << QStringList{"500=old"};
        QTest::newRow("no entry") << QByteArray("pas de titre ici") << false << QStringList{"500=old"};
    }
    void title_files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, found);
        QFETCH(QStringList, entries);

        // The entry given beforehand shows that reading merges into the map rather than clearing
        // it.
        QMap<QString, QString> titles{{"500", "old"}};
        QCOMPARE(read_zt_file(write("zts000.fra", bytes), titles), found);
        QStringList got;
        // QMap iterates in key order, so the expected lists are sorted by key whatever the order
        // in the file.
        for (auto it = titles.cbegin(); it != titles.cend(); ++it)
            got.append(it.key() + QLatin1Char('=') + it.value());
        QCOMPARE(got, entries);
        QVERIFY(!read_zt_file(m_dir.path() + "/missing.fra", titles));
    }

    void clipboard()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("avant");
        // Empty text must leave the clipboard as it was and raise no message, even though one is
        // requested.
        copy_to_clipboard(QString(), true);
        QCOMPARE(clipboard->text(), QString("avant"));
        QVERIFY(m_messages.isEmpty());

        copy_to_clipboard("/a/b/", false);
        QCOMPARE(clipboard->text(), QString("/a/b/"));
        QVERIFY(m_messages.isEmpty());

        // This call comes last because its message stays in m_messages, and the earlier checks
        // need that list empty. The same sentence serves as title and body.
        copy_to_clipboard("TQE8750", true);
        QCOMPARE(clipboard->text(), QString("TQE8750"));
        const QString shown = "TQE8750 est désormais dans votre presse-papier!";
        QCOMPARE(m_messages, QStringList{shown + QLatin1Char('|') + shown});
    }
};

// The clipboard needs a running GUI application, which this macro creates when the GUI module is
// linked.
QTEST_MAIN(TestFiles)
#include "test_files.moc"
