// The rule file as text: reading rule lines, the code forms, the written
// order, the fields a rule cannot hold and the encodings read.
#include "vob/vob_datas.h"
#include "vob/vob_encoding.h"
#include "vob/vob_rule_file.h"
#include "vob/vob_value_lists.h"

#include <QtTest>

namespace {

// Turns a reading into one comparable text. A dropped line takes precedence over rules, and only
// the first rule is shown. The codes keep their blanks, and an empty comment leaves a trailing
// "|".
QString describe(const VobReadResult& read)
{
    if (!read.dropped_lines.isEmpty())
        return QStringLiteral("dropped");
    if (read.rules.isEmpty())
        return QStringLiteral("none");
    const VobRule& r = read.rules.first();
    return QStringList{r.trade, r.object, r.unit, r.method, r.formula, r.comment}.join('|');
}

VobRule rule(const QString& trade, const QString& object, const QString& unit, const QString& method,
             const QString& formula, const QString& comment)
{
    return VobRule{trade, object, unit, method, formula, comment};
}

// The comments of the rule lines of a written file, in written order.
QStringList written_comments(const QByteArray& bytes)
{
    QStringList comments;
    for (const QByteArray& line : bytes.split('\n')) {
        // Takes the first "//" of the line, so the formulas used with this helper must not contain
        // one.
        if (line.startsWith('#'))
            comments << QString::fromLatin1(line.mid(line.indexOf("//") + 2)).trimmed();
    }
    return comments;
}

}  // namespace

class TestRuleFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void read_line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");

        // Short codes get zeros up to the width of their column: three characters for the trade,
        // four for the object, two for unit and method.
        QTest::newRow("short codes") << "#1#12#1#2#@209@=3;  // Murs" << "001|0012|01|02|@209@=3|Murs";
        // Trade and object defaults are filled with blanks instead of zeros, one character wider
        // than an ordinary code. The ";" and the comment may be missing.
        QTest::newRow("defaults") << "#-1#-1#-1#-1#0" << "  -1|   -1|-1|-1|0|";
        QTest::newRow("written form") << "# -1#  -1#-1#-1#0;                                //"
                                      << "  -1|   -1|-1|-1|0|";
        QTest::newRow("other spacing") << "  # 7 #  12# 1 #2 # @209@=7 ;   //  Portes  "
                                       << "007|0012|01|02|@209@=7|Portes";
        QTest::newRow("comment without semicolon") << "#7#12#1#2#1//x" << "007|0012|01|02|1|x";
        QTest::newRow("comment without slashes") << "#7#12#1#2#1;x" << "007|0012|01|02|1|x";
        // A comment cannot hold "//", so the pair is taken out and the text around it joined.
        QTest::newRow("slashes taken out of the comment") << "#7#12#1#2#1;a//b" << "007|0012|01|02|1|ab";
        // The "//" comes before the ";" and starts the comment, which then stops at the ";": "x"
        // is kept and "y" is not.
        QTest::newRow("slashes in the formula win") << "#7#12#1#2#1//x;y" << "007|0012|01|02|1|x";
        // Zeros go between sign and digits, and the sign counts towards the width: "-5" becomes
        // "-05" as a trade, "-7" becomes "-007" as an object.
        QTest::newRow("sign stays in front") << "#-5#-7#3#4#1" << "-05|-007|03|04|1|";
        QTest::newRow("longer codes unchanged") << "#1000#12345#123#1#1" << "1000|12345|123|01|1|";
        QTest::newRow("unknown trade kept") << "#99#12#0#2#1;inconnu" << "099|0012|00|02|1|inconnu";
        // A rule line has exactly five "#". One more, even inside the comment as in the next row,
        // and the whole line is dropped.
        QTest::newRow("six hashes") << "#1#12#1#2#a#b;//c" << "dropped";
        QTest::newRow("comment holding a hash") << "#1#12#1#2#1;//a#b" << "dropped";
        QTest::newRow("a hash alone") << "#" << "dropped";
        QTest::newRow("text that is no rule") << "Murs porteurs" << "dropped";
        QTest::newRow("comment line") << "// ====" << "none";
        QTest::newRow("blank line") << "   " << "none";
    }
    void read_line()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(describe(vob_read_lines({line}, QStringLiteral("test"))), expected);
    }

    void dropped_lines_keep_their_numbers()
    {
        const VobReadResult read = vob_read_lines(
            {"//COMPANY=HALVERN", "#1#12#1#2#1", "Notes du bureau", "", "#1#2#3", "#7#12#1#2#1;//x"},
            QStringLiteral("test"));
        QCOMPARE(read.rules.size(), 2);
        QCOMPARE(read.dropped_lines.size(), 2);
        QCOMPARE(read.dropped_lines.at(0), qMakePair(3, QStringLiteral("Notes du bureau")));
        QCOMPARE(read.dropped_lines.at(1), qMakePair(5, QStringLiteral("#1#2#3")));
    }

    void encodings_read_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // Without a mark the bytes are read as cp1252. "\x9C" is "œ" there but a control character
        // in Latin-1, so the row tells the two apart.
        QTest::newRow("cp1252, CR LF") << QByteArray("// x\r\n#7#12#1#2#1;//Fen\xEAtres \x9C\r\n");
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF// x\n#7#12#1#2#1;//Fen\xC3\xAAtres \xC5\x93\n");
        const QString utf16 = QStringLiteral("// x\r\n#7#12#1#2#1;//Fenêtres œ\r\n");
        // The bytes are copied from the string's memory and have the byte order of the machine,
        // while the mark announces little-endian. The row therefore presumes a little-endian
        // machine. Each UTF-16 unit takes two bytes.
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    }
    void encodings_read()
    {
        QFETCH(QByteArray, bytes);
        const VobReadResult read = vob_read_bytes(bytes, QStringLiteral("test"));
        QCOMPARE(read.dropped_lines.size(), 0);
        QCOMPARE(read.rules.size(), 1);
        QCOMPARE(read.rules.first().comment, QStringLiteral("Fenêtres œ"));
    }

    void code_forms_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("file");

        // The trade default has two widths: the table form "  -1" has one blank more than the file
        // form " -1". Ordinary codes look the same in both.
        QTest::newRow("trade default") << col_vob_trade << " -1 " << "  -1" << " -1";
        QTest::newRow("object default") << col_vob_object << "-1" << "   -1" << "  -1";
        QTest::newRow("unit default") << col_vob_unit << "-1" << "-1" << "-1";
        QTest::newRow("method default") << col_vob_method << "-1" << "-1" << "-1";
        QTest::newRow("trade") << col_vob_trade << "7" << "007" << "007";
        QTest::newRow("object") << col_vob_object << "12" << "0012" << "0012";
        QTest::newRow("unit") << col_vob_unit << "1" << "01" << "01";
        QTest::newRow("negative trade") << col_vob_trade << "-5" << "-05" << "-05";
        QTest::newRow("long object") << col_vob_object << "12345" << "12345" << "12345";
    }
    void code_forms()
    {
        QFETCH(int, column);
        QFETCH(QString, part);
        QFETCH(QString, table);
        QFETCH(QString, file);
        QCOMPARE(vob_code_table_form(column, part), table);
        // A cell's code is its table form trimmed.
        QCOMPARE(vob_code_file_form(column, table.trimmed()), file);
    }

    void empty_code_is_written_as_default()
    {
        // An empty code counts as the default and gets the same padding as "-1".
        QCOMPARE(vob_code_file_form(col_vob_trade, QString()), QStringLiteral(" -1"));
        QCOMPARE(vob_code_file_form(col_vob_object, QString()), QStringLiteral("  -1"));
        QCOMPARE(vob_code_file_form(col_vob_method, QString()), QStringLiteral("-1"));
    }

    void written_order_is_stable_and_textual()
    {
        // The last field is a label that identifies each rule in the written order. Labels i and d
        // show the unit deciding: trade and object are equal, and "-1" comes before "00".
        const QVector<VobRule> rules = {
            rule("007", "0012", "01", "01", "1", "a"), rule("-1", "-1", "-1", "-1", "1", "b"),
            rule("007", "-1", "-1", "-1", "1", "c"),   rule("000", "0000", "00", "00", "1", "d"),
            rule("1000", "0012", "01", "01", "1", "e"), rule("101", "0012", "01", "01", "1", "f"),
            rule("007", "0012", "01", "06", "0", "g"), rule("007", "0012", "00", "06", "1", "h"),
            rule("000", "0000", "-1", "02", "1", "i"),
        };
        VobValueLists lists;
        const VobWriteResult written = vob_write_bytes(rules, lists, {});
        QVERIFY(written.ok);
        // " -1" before "000", "  -1" before "0000", "-1" before "00", "1000" before "101";
        // a and g share their keys and keep their order; method and formula play no part.
        QCOMPARE(written_comments(written.bytes), (QStringList{"b", "i", "d", "c", "h", "a", "g", "e", "f"}));
    }

    void padding_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("line");

        // The part before "//" is filled to 50 characters. The codes take 16 and the formula with
        // its ";" takes 8 here, so 26 blanks follow.
        QTest::newRow("short") << "@209@=3" << "# -1#0012#01#02#@209@=3;                          //Murs";
        QTest::newRow("exactly 50") << "@209@=7 & @OBJ@=12 & @44@>=123456"
                                    << "# -1#0012#01#02#@209@=7 & @OBJ@=12 & @44@>=123456;//Murs";
        // A longer part is neither cut nor padded: "//" follows the ";" directly.
        QTest::newRow("longer") << "@209@=7 & @OBJ@=12 & @44@>=1234567890"
                                << "# -1#0012#01#02#@209@=7 & @OBJ@=12 & @44@>=1234567890;//Murs";
    }
    void padding()
    {
        QFETCH(QString, formula);
        QFETCH(QString, line);
        QCOMPARE(vob_rule_line(rule(" -1", "0012", "01", "02", formula, "Murs")), line);
    }

    void field_problems_data()
    {
        // The field kind travels as an int and is cast back to VobField in the test. Position -1
        // with an empty refused text stands for an accepted field.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("refused");

        const int formula = int(VobField::Formula);
        const int comment = int(VobField::Comment);
        const int code = int(VobField::Code);
        QTest::newRow("formula") << formula << "@209@=3 & @OBJ@<>12" << -1 << "";
        QTest::newRow("division") << formula << "@44@/2>1" << -1 << "";
        QTest::newRow("hash in a formula") << formula << "@209@=3#" << 7 << "#";
        QTest::newRow("semicolon in a formula") << formula << "@209@;1" << 5 << ";";
        // A single slash passes as a division, but two in a row would start the comment when the
        // line is read back. The position is that of the first slash.
        QTest::newRow("slashes in a formula") << formula << "1//2" << 1 << "//";
        QTest::newRow("line break in a formula") << formula << "1\n=1" << 1 << "\n";
        QTest::newRow("Euro and oe in a comment") << comment << "Prix € œuvre Ÿ" << -1 << "";
        QTest::newRow("semicolon and single slashes in a comment") << comment << "a;b/c/" << -1 << "";
        QTest::newRow("comment mark in a comment") << comment << "a;b//c" << 3 << "//";
        QTest::newRow("hash in a comment") << comment << "n#2" << 1 << "#";
        QTest::newRow("carriage return in a comment") << comment << "a\rb" << 1 << "\r";
        QTest::newRow("Cyrillic in a comment") << comment << "Mur С1" << 4 << "С";
        // An emoji takes two UTF-16 units and is refused as a whole; removing one half would leave
        // a broken character.
        QTest::newRow("emoji in a comment") << comment << "ok 😀" << 3 << "😀";
        QTest::newRow("undefined cp1252 byte") << comment << QString(QChar(0x81)) << 0 << QString(QChar(0x81));
        QTest::newRow("hash in a code") << code << "0#1" << 1 << "#";
    }
    void field_problems()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, refused);
        const VobFieldProblem problem = vob_field_problem(text, VobField(field));
        QCOMPARE(problem.position, position);
        QCOMPARE(problem.refused, refused);
        const QString clean = vob_field_clean(text, VobField(field));
        QVERIFY(vob_field_problem(clean, VobField(field)).accepted());
        // Each refused row has exactly one problem, so the clean text is the original without that
        // piece.
        if (position < 0)
            QCOMPARE(clean, text);
        else
            QCOMPARE(clean, QString(text).remove(position, refused.size()));
    }

    void refused_field_stops_the_write()
    {
        VobValueLists lists;
        const QVector<VobRule> rules = {rule("007", "0012", "01", "02", "1", "ok"),
                                        rule("007", "0012", "01", "02", "1", "Prix en ₽")};
        // One refused field stops the whole write: no bytes come back, not even for the valid
        // first rule. The result names the rule by its index in the given list, counted from 0.
        const VobWriteResult written = vob_write_bytes(rules, lists, {});
        QVERIFY(!written.ok);
        QVERIFY(written.bytes.isEmpty());
        QCOMPARE(written.rule, 1);
        QCOMPARE(written.column, col_vob_comment);
        QCOMPARE(written.problem.refused, QStringLiteral("₽"));
        QCOMPARE(vob_field_problem_text(written.problem), QStringLiteral("« ₽ » (U+20BD)"));
    }

    void what_is_written_reads_back()
    {
        VobValueLists lists;
        // Codes are short and blanks surround one formula and its comment; reading back has to
        // give table forms and trimmed texts. The last comment begins with a slash, so the line
        // holds "///", of which only the first two are the comment mark.
        const QVector<VobRule> rules = {rule("7", "12", "1", "2", " @209@=7 ", " Fenêtres "),
                                        rule("-1", "-1", "-1", "-1", "0", ""),
                                        rule("7", "12", "1", "2", "@44@/2>1", "/ 1/2;3 /")};
        VobWriteContext context;
        context.language = QStringLiteral("fra");
        const VobWriteResult written = vob_write_bytes(rules, lists, context);
        QVERIFY(written.ok);
        const VobReadResult read = vob_read_bytes(written.bytes, QStringLiteral("written"));
        QCOMPARE(read.dropped_lines.size(), 0);
        QCOMPARE(read.rules.size(), 3);
        // Writing sorts, so the default rule, given second, comes first. The other two have equal
        // codes and keep their order.
        QCOMPARE(read.rules.at(0), rule("  -1", "   -1", "-1", "-1", "0", ""));
        QCOMPARE(read.rules.at(1), rule("007", "0012", "01", "02", "@209@=7", "Fenêtres"));
        QCOMPARE(read.rules.at(2), rule("007", "0012", "01", "02", "@44@/2>1", "/ 1/2;3 /"));
    }

    void lossy_encoding_replaces_each_character()
    {
        // There is one "?" per character, not per UTF-16 unit: five for the Cyrillic word, one for
        // the emoji. "€" has its own cp1252 byte.
        QCOMPARE(cp1252_encode_lossy(QStringLiteral("Métier Стена 😀 €")), QByteArray("M\xE9tier ????? ? \x80"));
        int bad = 0;
        // The literal is split because "\x80c" would be read as a single hex escape. The reported
        // position is the index of the Cyrillic letter, 4, which has no cp1252 byte.
        QCOMPARE(cp1252_encode(QStringLiteral("ab€cП"), &bad), QByteArray("ab\x80" "c"));
        QCOMPARE(bad, 4);
    }
};

QTEST_MAIN(TestRuleFile)
#include "test_rule_file.moc"
