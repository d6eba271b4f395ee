// The delimited-text converter: the separator of the header, header cells by
// number and by name, columns kept in place with leading empty cells, short
// lines, repeated numbers, the user's choice of materials or components,
// asked by the caller before the run, never by the converter.
#include "catalog/catalog_host.h"
#include "catalog/catalog_rows.h"
#include "catalog/catalog_save.h"
#include "catalog/creation.h"
#include "conversion/convert_csv.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"
#include "host/tectora_attributes.h"
#include "support/converter_inputs.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace catalogtest;
using testsupport::write_file;

// QtTest runs the slots in order. Most of them write a small file into a temporary folder, build a
// ConvertCSV on it, give the answer, call run(), then compare errors_list and the dump of
// cat_model with literal text. The host is loaded once and shared, so a test that changes its
// attributes has to load its own, as header_names_an_unknown_attribute() does.
class TestConvertCsv : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleHome> m_home;
    // Owns the host; the converters and the catalog writer get its raw pointer, so it has to
    // outlive them. It is declared after m_home, so that it is also destroyed before it if
    // cleanupTestCase() did not run.
    std::unique_ptr<TectoraDatas> m_tectora;

    // Installs a Creation on the shared host at the call and hands out its address. The wide
    // header test uses it to build the row that the converter is expected to have built.
    Creation* m_creation() const { return &install_creation(*m_tectora); }
    // A text attribute of the host, whose value a row keeps as it is.
    QString text_number() const
    {
        // Collected as numbers because the keys are text: as text "1000" would sort before "202",
        // and the lowest number would not come first.
        QList<int> numbers;
        for (auto it = m_tectora->attributes_dict.cbegin(); it != m_tectora->attributes_dict.cend(); ++it) {
            const int number = it.key().toInt();
            // 83 and 207 are left out although they may be text: the converter reads them as the
            // code and the description of an item, while the tests that call this need a number
            // that ends as a plain attribute row.
            if (it->option == code_attr_str && !attribute_number_is_user(number) && number != 83 && number != 207)
                numbers.append(number);
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers.isEmpty() ? QString() : QString::number(numbers.first());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<SampleHome>(false);
        m_tectora = sample_host(QStringLiteral("2025"));
        QVERIFY(m_tectora);
    }
    void cleanupTestCase()
    {
        // The host goes first, while the home it was loaded under still exists.
        m_tectora.reset();
        m_home.reset();
    }

    // Expected tree lines are what dump() writes: two blanks of indent per level, the kind of row,
    // then its three columns. For an item these are code, description and 83; for an attribute
    // they are value, index in its list (-1 without one) and number. In the inputs a null content
    // means no file and "<folder>" a directory; "<path>" in an error stands for the path, known
    // only when read() runs.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("errors");

        QTest::newRow("semicolons, names, ignored columns, ascending numbers, short line")
            << QByteArray("83;207;19999;Unit\xC3\xA9;0;;pas un nom;141;2005\r\n"
                          "M1;Mur;x;m2;a;b;c;d;e\r\n"
                          "M2;Dalle;y\r\n"
                          "\r\n"
                          "sans separateur\r\n")
            << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83",
                           "  Attribute  | -1 | 207",
                           "  Component M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207",
                           "    Attribute m2 | 5 | 202",
                           "    Attribute e | -1 | 2005",
                           "    Attribute x | -1 | 19999",
                           "  Component M2 | Dalle | 83",
                           "    Attribute Dalle | -1 | 207",
                           "    Attribute y | -1 | 19999"}
            << QStringList{"run -- line 3 has no cell for the attribute 202: column > column_count",
                           "run -- line 3 has no cell for the attribute 2005: column > column_count"};
        // The code is at column 1 here. If the leading tab were trimmed from a line, its cells
        // would move one place left and M1 would be lost. The last line has an empty code cell,
        // which still makes an item, with an empty name. The indexes 5 and 6 are the places of m2
        // and m3 in the list of units.
        QTest::newRow("tabs: leading empty cells keep their columns")
            << QByteArray("\t83\t207\t202\n\tM1\t\tm2\n\t\tcode vide\tm3\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83",
                           "  Attribute  | -1 | 207",
                           "  Material M1 |  | 83",
                           "    Attribute  | -1 | 207",
                           "    Attribute m2 | 5 | 202",
                           "  Material  | code vide | 83",
                           "    Attribute code vide | -1 | 207",
                           "    Attribute m3 | 6 | 202"}
            << QStringList();
        // With the tab as separator the second header cell is "202;x", neither a number nor a
        // name, so m2 is dropped without an error. The answer Cancel gives components: materials
        // need Ok itself.
        QTest::newRow("a tab wins over a semicolon; cells are kept as written")
            << QByteArray("83\t202;x\nM;1\tm2\n") << int(MessageButton::Cancel) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component M;1 |  | 83",
                           "    Attribute  | -1 | 207"}
            << QStringList();
        // Blanks are stripped from the ends of the line, not from each cell: "  M1 | Mur  " gives
        // "M1 " and " Mur", which is why the expected text shows doubled blanks around the bar.
        QTest::newRow("pipes with blanks around the line")
            << QByteArray("  83|207  \n  M1 | Mur  \n") << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component M1  |  Mur | 83",
                           "    Attribute  Mur | -1 | 207"}
            << QStringList();
        // The code is the last column, so "m3;Dalle" ends before it and has no item to attach its
        // cells to. The next line shows that reading goes on, and that an empty description is no
        // fault.
        QTest::newRow("a line without the code column is left out alone")
            << QByteArray("202;207;83\nm2;Mur;M1\nm3;Dalle\nm2;;M3\n") << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83",     "  Attribute  | -1 | 207",   "  Component M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207", "    Attribute m2 | 5 | 202", "  Component M3 |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"run -- line 3 has no cell for the code column"};
        // Both 202 and the unit name lead to attribute 202: column 1 wins, so the value is m2 and
        // not m3, and the repeat is reported. For 83 the last column wins, so the code is B, and
        // that repeat adds no error line.
        QTest::newRow("a number named twice: the first column counts; two codes: the later")
            << QByteArray("83;202;Unit\xC3\xA9;83\nA;m2;m3;B\n") << int(MessageButton::No) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Component B |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"run -- number in columns_dict"};
        // A tab would win over the semicolons if the end of the header were not trimmed before the
        // separator is looked for; the whole header would then be one cell without a code.
        QTest::newRow("a tab after the header chooses no separator")
            << QByteArray("83;207;202\t\nM1;Mur;m2\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 | Mur | 83",
                           "    Attribute Mur | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList();
        // Unlike a missing code, a missing description does not cost the line its item: the
        // description and its 207 row stay empty, and the gap is reported like that of an
        // attribute.
        QTest::newRow("a line too short for the description")
            << QByteArray("83;202;207\nM1;m2\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 |  | 83",
                           "    Attribute  | -1 | 207", "    Attribute m2 | 5 | 202"}
            << QStringList{"run -- line 2 has no cell for the attribute 207: column > column_count"};
        // The line end after the header opens a second, empty line, which is enough for the
        // minimum of two. The same header without it, in the next row, is refused.
        QTest::newRow("header and one line end: a folder without items")
            << QByteArray("83;207\n") << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207"} << QStringList();
        QTest::newRow("one line") << QByteArray("83;207") << int(MessageButton::Ok) << false << QStringList()
                                  << QStringList{"run -- the file holds fewer than two lines: <path>"};
        // A comma is not among the separators, so the run stops at the header and leaves the tree
        // empty.
        QTest::newRow("no separator") << QByteArray("83,207\nM1,Mur\n") << int(MessageButton::Ok) << false
                                      << QStringList() << QStringList{"run -- not find_separator"};
        QTest::newRow("missing file") << QByteArray() << int(MessageButton::Ok) << false << QStringList()
                                      << QStringList{"run -- le fichier n'a pas pu être lu : <path> : "
                                                     "aucun fichier ou dossier de ce nom"};
        QTest::newRow("a folder in place of the file")
            << QByteArray("<folder>") << int(MessageButton::Ok) << false << QStringList()
            << QStringList{"run -- le fichier n'a pas pu être lu : <path> : pas un fichier ordinaire : un dossier"};
        // UTF-16 as a spreadsheet writes it: a surrogate pair kept, and two
        // lone surrogates after "Comp ", each made U+FFFD, said in one counted line.
        const QString utf16_text = QStringLiteral("83;207\nC1;Comp ") + QChar(0xD800) + QChar(0xDC41)
                                   + QStringLiteral("x\nC2;Comp ") + QChar(0xDC00) + QChar(0xD800) + QChar('\n');
        // The length is given because the two bytes are data, not text: they are the byte order
        // mark that announces UTF-16 with the low byte first.
        QByteArray utf16("\xFF\xFE", 2);
        // Written unit by unit, low byte before high byte, so that the lone surrogates reach the
        // file as they are; a text encoder could replace them before the converter sees them.
        for (const QChar unit : utf16_text) {
            utf16 += char(unit.unicode() & 0xFF);
            utf16 += char(unit.unicode() >> 8);
        }
        // D800 followed by DC41 is a valid pair and gives U+10041. In the second item the order is
        // DC00 then D800, so neither has a partner: two replacements, and one error line that
        // counts 2.
        QTest::newRow("lone surrogates in UTF-16")
            << utf16 << int(MessageButton::Ok) << true
            << QStringList{"Folder Liste |  | 83",
                           "  Attribute  | -1 | 207",
                           "  Material C1 | Comp \U00010041x | 83",
                           "    Attribute Comp \U00010041x | -1 | 207",
                           "  Material C2 | Comp \uFFFD\uFFFD | 83",
                           "    Attribute Comp \uFFFD\uFFFD | -1 | 207"}
            << QStringList{"run -- un caractère UTF-16 isolé, qui n'en nomme aucun, est remplacé par U+FFFD (\u00D7 2)"};
        // Header cells are compared with the code as text: "083" has the value 83 but is not "83".
        // Without a code column no line could become an item, so the run fails.
        QTest::newRow("083 is not the code") << QByteArray("083;207\nM1;Mur\n") << int(MessageButton::Ok) << false
                                             << QStringList() << QStringList{"run -- 83 not in columns_base"};
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, answer);
        QFETCH(bool, ok);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, errors);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Liste.csv");
        // The null test keeps "no file" apart from "an empty file": an empty but non-null content
        // would still be written.
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else if (!content.isNull())
            QVERIFY(write_file(path, content));
        for (QString& error : errors)
            error.replace(QStringLiteral("<path>"), path);

        // No message may show from here on: the caller asks the question.
        testsupport::ScriptedMessages messages;
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        // The question is only described here; nothing is shown. Its default button is Ok, which
        // has to agree with what a run without an answer does, tested in
        // unanswered_run_reads_materials().
        const CollectedMessage question = reader.question();
        QCOMPARE(question.titre, application_title);
        QCOMPARE(question.message, QStringLiteral("Définir le type de base de données"));
        QCOMPARE(question.options.bt_ok, QStringLiteral("Ouvrage"));
        QCOMPARE(question.options.bt_no, QStringLiteral("Composant"));
        QCOMPARE(question.options.defaut_bouton, MessageButton::Ok);
        QCOMPARE(question.options.type_bouton, MessageButton::Ok | MessageButton::No);
        QVERIFY(question.options.icone_question);
        reader.answer(MessageButton(answer));
        // The spy has to be attached before run(), on the model that the converter already holds
        // once it is built; attached later it would miss the reset and count 0.
        QSignalSpy reset(reader.cat_model.data(), &QAbstractItemModel::modelReset);
        reader.run();
        QStandardItemModel* model = reader.cat_model;
        const QStringList reported = reader.errors_list;

        QVERIFY(messages.calls().isEmpty());
        QCOMPARE(reader.bdd_type, answer == int(MessageButton::Ok));

        // Failed rows pass the same checks as good ones: a run that stops early still has to leave
        // a model, empty, and to end its reset once.
        QCOMPARE(reader.run_ok, ok);
        QVERIFY(model);
        QCOMPARE(dump(model->invisibleRootItem()), tree);
        QCOMPARE(reported, errors);
        // The run ended its model's reset: the model is whole for the caller.
        QCOMPARE(reset.count(), 1);
    }

    // A header of many attribute columns above lines that hold the code only:
    // each line is told once, and lines of that one fault are listed a few
    // times, then counted, not millions of lines for a small file.
    void wide_header_above_short_lines()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Large.csv");
        const int lines = 300;
        // A hundred columns above lines of two cells: 98 are missing on each line, from the third
        // column on. Told one by one they would make 300 x 98 = 29400 error lines.
        QVERIFY(testsupport::write_csv_wide_short_lines(path, 100, lines));
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.answer(MessageButton::No);
        reader.run();
        const QStringList reported = reader.errors_list.lines();
        QVERIFY(reader.run_ok);
        // The listed lines, plus one closing line that counts the rest.
        QCOMPARE(reported.size(), converter_error_lines_per_kind + 1);
        QCOMPARE(reported.first(),
                 QString("run -- line 2 has no cell for 98 attributes, from column 3 on: column > column_count"));
        QCOMPARE(reported.last(), QString("run -- %1 more lines of the same kind as the one above, not listed")
                                      .arg(lines - converter_error_lines_per_kind));
        // appended() counts the lines that were reported, listed or not, so the total of 300
        // survives the shortening.
        QCOMPARE(reader.errors_list.appended(), qint64(lines));
        // Every line is an item, with the cells it holds: the code and one empty cell.
        const QStandardItem* folder = reader.cat_model->item(0);
        // One more than the lines of the file: row 0 of the folder is its own 207 attribute, so
        // the item of the last line is child(lines).
        QCOMPARE(folder->rowCount(), lines + 1);
        QCOMPARE(dump(folder->child(lines)),
                 (QStringList{"Attribute  | -1 | 207", "Attribute  | -1 | 100001"}));
    }

    // A header may name an attribute that the open catalog holds without a
    // definition ("Attribut inconnu (1)"), in any case, as the host's look-up
    // by name answers it.
    void header_names_an_unknown_attribute()
    {
        // A host of its own: adding an unknown attribute changes the host's attributes, and the
        // shared one would carry it into the tests that follow.
        std::unique_ptr<TectoraDatas> tectora = sample_host(QStringLiteral("2025"));
        QVERIFY(tectora);
        QCOMPARE(tectora->tectora_attribute_add_unknown("9001"), QString("Attribut inconnu (1)"));
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Liste.csv");
        QVERIFY(write_file(path, "83;ATTRIBUT INCONNU (1)\nM1;v\n"));
        ConvertCSV reader(tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.answer(MessageButton::Ok);
        reader.run();
        QVERIFY(reader.run_ok);
        QCOMPARE(reader.errors_list.lines(), QStringList());
        QCOMPARE(dump(reader.cat_model->invisibleRootItem()),
                 (QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 |  | 83",
                              "    Attribute  | -1 | 207", "    Attribute v | -1 | 9001"}));
    }

    // A header of thousands of columns, attribute names among them: each
    // number taken once, at its first column, a name matched exactly first
    // and else in any case, the repeats told in one line with their count.
    void wide_header_with_names()
    {
        QStringList names;
        QStringList numbers;
        for (const char* number : {"202", "209", "505"}) {
            const AttributeDatas definition = m_tectora->attributes_dict.value(number);
            QVERIFY(!definition.name.isEmpty());
            // Checked first, so that a failure further down points to the converter and not to a
            // look-up that does not ignore case.
            QCOMPARE(m_tectora->find_number_by_name(definition.name.toUpper()), QString(number));
            names.append(definition.name);
            numbers.append(number);
        }
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Entete.csv");
        const int columns = 3000;
        QVERIFY(testsupport::write_csv_wide_header(path, columns, names));
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.answer(MessageButton::No);
        reader.run();
        const QStringList reported = reader.errors_list.lines();
        QVERIFY(reader.run_ok);
        QCOMPARE(reported, QStringList{QString::fromUtf8("run -- number in columns_dict (\u00D7 3)")});

        // Child 0 of the folder is its description attribute; the first item is child 1. Each cell
        // of the line holds the number of its column, so a value tells which column it was read
        // from.
        const QStandardItem* component = reader.cat_model->item(0)->child(1);
        QCOMPARE(component->text(), QString("C1"));
        QCOMPARE(component->child(0, 2)->text(), QString("207"));
        QCOMPARE(component->child(0)->text(), QString("1"));
        // Every number once, ascending; each name's attribute from the cell
        // under the name as written (columns 2, 4 and 6 hold "2", "4", "6").
        QStringList attribute_numbers;
        QMap<QString, QString> named;
        for (int row = 1; row < component->rowCount(); ++row) {
            const QString number = component->child(row, 2)->text();
            attribute_numbers.append(number);
            if (numbers.contains(number))
                named.insert(number, component->child(row)->text());
        }
        // 3000 columns, less the code and the description, less the three repeated names: 2995
        // rows.
        QCOMPARE(attribute_numbers.size(), columns - 2 - 3);
        QVERIFY(std::is_sorted(attribute_numbers.cbegin(), attribute_numbers.cend(),
                               [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); }));
        // The generated numbers are 100000 plus the column, so the last is 102999 and its cell
        // holds 2999. A shift of columns would break this pair.
        QCOMPARE(attribute_numbers.last(), QString::number(100000 + columns - 1));
        QCOMPARE(component->child(component->rowCount() - 1)->text(), QString::number(columns - 1));
        QCOMPARE(named.size(), 3);
        for (int at = 0; at < 3; ++at) {
            // An attribute may turn the raw cell into another text, so "2", "4" and "6" are not
            // compared directly: the same cell goes through attribute_line() and the results are
            // compared.
            const QList<QStandardItem*> expected =
                m_creation()->attribute_line(QString::number(2 + 2 * at), numbers.at(at));
            QCOMPARE(named.value(numbers.at(at)), expected.first()->text());
            // These items were not put into a model, so nothing else deletes them.
            qDeleteAll(expected);
        }
    }

    // A value longer than the catalog writer takes is cut to what it takes,
    // with a line naming it and its item, and the catalog saves; measured
    // as the writer's check measures it (each ampersand five bytes).
    void value_longer_than_a_catalog_holds_data()
    {
        // The texts in the second column keep %1 and %2 open: the test fills in the measured size
        // and the limit.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("line");
        const QString number = text_number();
        QTest::newRow("description") << "207"
                                     << "component_line -- the description of the component \"C1\" (%1 bytes) is "
                                        "cut to the %2 bytes a catalog holds";
        QTest::newRow("attribute value") << number
                                         << "attribute_line -- the value of attribute " + number
                                                + " of \"C1\" (%1 bytes) is cut to the %2 bytes a catalog holds";
    }
    void value_longer_than_a_catalog_holds()
    {
        QFETCH(QString, number);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Long.csv");
        // An ampersand is written as "&amp;", five bytes, so this count passes the limit by about
        // 5000 bytes although the number of characters is far below it. A cut that counted
        // characters would let the value through.
        const int ampersands = catalog_value_max_bytes / 5 + 1000;
        QVERIFY(testsupport::write_csv_long_value(path, 1, ampersands, number));
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.answer(MessageButton::No);
        reader.run();
        const QStringList reported = reader.errors_list.lines();
        QVERIFY(reader.run_ok);
        // The product is made in 64 bits, so that the expected size cannot overflow an int. The
        // exact list also shows that the cut is told once.
        QCOMPARE(reported, QStringList{line.arg(qint64(ampersands) * 5).arg(catalog_value_max_bytes)});

        QStandardItem* component = reader.cat_model->item(0)->child(1);
        QString kept;
        for (int row = 0; row < component->rowCount(); ++row) {
            if (component->child(row, 2)->text() == number)
                kept = component->child(row)->text();
        }
        // The division rounds down: the value kept is as many whole ampersands as fit, with no
        // escape cut in the middle.
        QCOMPARE(kept, QString(catalog_value_max_bytes / 5, QLatin1Char('&')));
        // The description is held twice, in column 1 of the item and in its 207 attribute; both
        // have to hold the cut text, or the writer would still meet the long one.
        if (number == "207")
            QCOMPARE(reader.cat_model->item(0)->child(1, 1)->text(), kept);

        testsupport::ScriptedMessages messages;
        CatalogSave writer(reader.cat_model, {}, {}, m_tectora.get(), dir.path() + QStringLiteral("/Cat.xml"),
                           dir.path() + QStringLiteral("/TQE_settings/Cat_display.xml"));
        QVERIFY(writer.result());
        QVERIFY(messages.calls().isEmpty());
    }

    // Codes repeated in a file are renamed at the save as they always were
    // (order and names), each title in one line however often it comes.
    void repeated_codes_renamed_once_each()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Liste.csv");
        // The codes mix plain repeats, a repeat that differs only in case (B and b), and a code,
        // A2, that an earlier rename has already taken when its own line comes.
        QVERIFY(write_file(path, "83;207\nA1;a\nA1;b\nA1;c\nB;d\nB;e\nA2;f\nA1;g\nb;h\nA99;i\nA99;j\nA98;k\n"));
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.answer(MessageButton::Ok);
        reader.run();
        QVERIFY(reader.run_ok);
        testsupport::ScriptedMessages messages;
        CatalogSave writer(reader.cat_model, {}, {}, m_tectora.get(), dir.path() + QStringLiteral("/Cat.xml"),
                           dir.path() + QStringLiteral("/TQE_settings/Cat_display.xml"));
        QVERIFY(writer.result());
        QStringList names;
        const QByteArray written = testsupport::read_file(dir.path() + QStringLiteral("/Cat.xml"));
        // Materials are written as Group elements, so the captured names are those of the items in
        // file order, without the folder.
        QRegularExpression group(QStringLiteral("<Group name=\"([^\"]*)\""));
        for (auto match = group.globalMatch(QString::fromUtf8(written)); match.hasNext();)
            names << match.next().captured(1);
        // A code that ends in a number takes the next free one: the repeats of A1 become A2 and
        // A3, the real A2 then finds its name taken and becomes A4, and the last A1 becomes A5. A
        // code without a number gets a suffix: B gives "B - 1", and b, equal to B when case is
        // ignored, gives "b - 2". A98 is free and keeps its name although A100 was just given.
        QCOMPARE(names, (QStringList{"A1", "A2", "A3", "B", "B - 1", "A4", "A5", "b - 2", "A99", "A100", "A98"}));
        // One line per original title, in the order of the first rename: the three renames of A1
        // are joined as first and last new name with their count, and b stays apart from B.
        QCOMPARE(writer.renamed_materials, (QStringList{"A1 --> A2 \u2026 A5 (\u00D7 3)", "B --> B - 1", "A2 --> A4",
                                                        "b --> b - 2", "A99 --> A100"}));
    }

    // A cell longer than a catalog value is cut as the file is read, with a
    // line naming its line: the file is never held whole, and the cells
    // after it are read as ever.
    void long_cell_cut_as_read()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Long.csv");
        const QString number = text_number();
        // Ten characters over the limit, in plain ASCII, so that characters and bytes are the same
        // number and the cut value fits the catalog without a second cut or a second line.
        const int cell = catalog_value_max_bytes + 10;
        QVERIFY(write_file(path, "83;207;" + number.toUtf8() + "\r\nC1;" + QByteArray(cell, 'x') + ";apr\xc3\xa8s\r\n"));
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        reader.answer(MessageButton::No);
        reader.run();
        QVERIFY(reader.run_ok);
        QCOMPARE(reader.errors_list.lines(),
                 QStringList{QStringLiteral("run -- %1, ligne 2 : une valeur de %2 caractères est coupée à ses %3 premiers")
                                 .arg(path)
                                 .arg(cell)
                                 .arg(catalog_value_max_bytes)});
        QStandardItem* component = reader.cat_model->item(0)->child(1);
        // The cut keeps the start of the cell, at exactly the limit.
        QVERIFY(reader.cat_model->item(0)->child(1, 1)->text() == QString(catalog_value_max_bytes, QLatin1Char('x')));
        QString kept;
        for (int row = 0; row < component->rowCount(); ++row) {
            if (component->child(row, 2)->text() == number)
                kept = component->child(row)->text();
        }
        // The rest of the long cell has to be skipped up to its separator; otherwise its last ten
        // characters would be read as this attribute.
        QCOMPARE(kept, QString("après"));
    }

    // A run nobody asked for (a benchmark, a run without a person) takes the
    // question's default answer, materials, and shows nothing.
    void unanswered_run_reads_materials()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Liste.csv");
        QVERIFY(write_file(path, QByteArray("83;207\nM1;Mur\n")));
        testsupport::ScriptedMessages messages;
        ConvertCSV reader(m_tectora.get(), path, QStringLiteral("Bibliothèque"));
        // answer() is left out on purpose: run() has to work without it and without asking.
        reader.run();
        QVERIFY(messages.calls().isEmpty());
        QVERIFY(reader.run_ok);
        QCOMPARE(dump(reader.cat_model->invisibleRootItem()),
                 (QStringList{"Folder Liste |  | 83", "  Attribute  | -1 | 207", "  Material M1 | Mur | 83",
                              "    Attribute Mur | -1 | 207"}));
    }
};

// The class is declared in this source file, so its meta-object code is included below; without
// that include the program would not link.
QTEST_MAIN(TestConvertCsv)
#include "test_convert_csv.moc"
