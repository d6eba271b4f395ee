// The refusals of our own readers (XML, workbooks, ZIP archives, dBase
// tables, text lines) reach the user in the interface language, as the
// platform's reasons do: "document refused: the encoding \"UTF-7\" is not
// read" stood in English inside French or Slovak messages. Only the name of
// the file, where the reader puts it first, is no text of ours.
#include "conversion/dbase_table.h"
#include "foundation/text_lines.h"
#include "foundation/tools_excel.h"
#include "foundation/tools_xml.h"
#include "foundation/tools_zip.h"

#include "support/dbase_files.h"
#include "support/marking_translator.h"
#include "support/zip_files.h"

#include <QTranslator>
#include <QtTest>

using testsupport::MarkingTranslator;

namespace {

// A refusal as the user reads it, and what stands before our own text in it.
struct Refusal {
    QString text;
    // What the reader puts first, such as the file name and line; the tests cut it off before
    // looking for untranslated words.
    QString prefix;
};

// The line number in the prefix is the one the reader reports, so a case need not state where its
// document fails.
Refusal xml_refusal(const QByteArray& bytes, const XmlLimits& limits = XmlLimits())
{
    const XmlDocument document = XmlDocument::parse(bytes, QStringLiteral("doc"), false, limits);
    return {document.error_text(), QStringLiteral("doc:%1: ").arg(document.error_line())};
}

// A workbook that opens gives an empty Refusal, which every_word_translated rejects because its
// text is no longer than its prefix.
Refusal workbook_refusal(const QByteArray& bytes)
{
    QString error;
    if (ExcelWorkbook::from_bytes(bytes, QStringLiteral("book.xlsx"), &error))
        return {};
    return {error, QStringLiteral("book.xlsx: ")};
}

// A workbook of one sheet whose one cell holds value, of type type.
QByteArray one_cell_workbook(const QByteArray& type, const QByteArray& value)
{
    // The sheet is found through the relationship s1, which leads to worksheets/sheet1.xml. Type
    // and value go into the XML as they are, so neither may hold characters that need escaping.
    return testsupport::make_zip(
        {{"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="F" r:id="s1"/></sheets></workbook>)"},
         {"xl/_rels/workbook.xml.rels",
          R"(<Relationships><Relationship Id="s1" Type="x/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
         {"xl/worksheets/sheet1.xml",
          R"(<worksheet><sheetData><row r="1"><c r="A1" t=")" + type + R"("><v>)" + value
              + "</v></c></row></sheetData></worksheet>"}});
}

// The reason of the case, in the language installed now.
Refusal refusal_of(const QString& which)
{
    // Each call runs the reader again, since the message is put into words in the language
    // installed at that moment; a stored refusal would keep its old language. The names compared
    // here must equal those in cases.
    if (which == QLatin1String("XML: an encoding not read"))
        return xml_refusal("<?xml version=\"1.0\" encoding=\"UTF-7\"?><a/>");
    if (which == QLatin1String("XML: an entity declared"))
        return xml_refusal("<!DOCTYPE a [\n<!ENTITY e \"x\">\n]>\n<a>&e;</a>");
    // The bound is lowered to 10 so that 20 characters are enough to pass it.
    if (which == QLatin1String("XML: a text past the bound")) {
        XmlLimits limits;
        limits.max_value = 10;
        return xml_refusal("<a>" + QByteArray(20, 'x') + "</a>", limits);
    }
    if (which == QLatin1String("XML: elements nested past the bound")) {
        XmlLimits limits;
        limits.max_depth = 1;
        return xml_refusal("<a><b/></a>", limits);
    }
    if (which == QLatin1String("workbook: no ZIP archive"))
        return workbook_refusal("Code;Texte\n");
    if (which == QLatin1String("workbook: no sheet"))
        return workbook_refusal(testsupport::make_zip({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}));
    // The workbook itself opens; the bad value is met only when the sheet is asked for. The error
    // is therefore read from the book, and its prefix names the sheet's part inside the archive.
    if (which == QLatin1String("workbook: a cell that is no boolean")) {
        QString error;
        std::unique_ptr<ExcelWorkbook> book =
            ExcelWorkbook::from_bytes(one_cell_workbook("b", "peut-être"), QStringLiteral("book.xlsx"), &error);
        if (!book || book->sheet(0))
            return {error, QString()};
        return {book->error_text(), QStringLiteral("book.xlsx:xl/worksheets/sheet1.xml: ")};
    }
    if (which == QLatin1String("ZIP: more entries than allowed")) {
        ZipLimits limits;
        limits.max_entries = 1;
        ZipReader zip(limits);
        zip.open_bytes(testsupport::make_zip({{"a.txt", "1"}, {"b.txt", "2"}}), QStringLiteral("arch.zip"));
        return {zip.error_text(), QStringLiteral("arch.zip: ")};
    }
    // Opening succeeds here, and it is the read of entry 0 that fails, as its 5 bytes exceed the
    // bound of 2. The prefix therefore holds the entry's name after the archive's.
    if (which == QLatin1String("ZIP: an entry past its bound")) {
        ZipReader zip;
        QByteArray bytes;
        if (zip.open_bytes(testsupport::make_zip({{"a.txt", "12345"}}), QStringLiteral("arch.zip")))
            zip.read(0, 2, &bytes);
        return {zip.error_text(), QStringLiteral("arch.zip: a.txt: ")};
    }
    if (which == QLatin1String("dBase: no table")) {
        DbaseTable table;
        table.open_bytes("VWTYP;VWKTX", QByteArray(), DbaseTable::MemoKind::None, QStringLiteral("t.dbf"),
                         DbaseDecoding::Strict);
        return {table.error_text(), QStringLiteral("t.dbf: ")};
    }
    // Byte 0x81 has no character in Windows-1252, and strict decoding refuses it instead of
    // replacing it. The table opens, and the error comes with the first record read.
    if (which == QLatin1String("dBase: a byte of no Windows-1252 character")) {
        DbaseTable table;
        DbaseRecord record;
        testsupport::DbfRecord undecodable;
        undecodable.values = {QByteArray("a\x81")};
        if (table.open_bytes(testsupport::make_dbf({{"VWKTX", 'C', 4}}, {undecodable}), QByteArray(),
                             DbaseTable::MemoKind::None, QStringLiteral("t.dbf"), DbaseDecoding::Strict))
            table.read_record(0, &record);
        return {table.error_text(), QStringLiteral("t.dbf: ")};
    }
    // This message is built directly, without reading a file. The prefix is empty, so the whole
    // text goes through the check for unmarked words.
    if (which == QLatin1String("text lines: a value cut"))
        return {bounded_lines_cut_text(QStringLiteral("f.csv"), {2, 30}, 10), QString()};
    // A name that matches no branch gives an empty text, which fails the length check in
    // every_word_translated.
    return {};
}

// The order matters: every_interface_language compares the first entry and the one at index 10
// with fixed English sentences, so a case inserted before them shifts those positions.
const char* const cases[] = {"XML: an encoding not read",
                             "XML: an entity declared",
                             "XML: a text past the bound",
                             "XML: elements nested past the bound",
                             "workbook: no ZIP archive",
                             "workbook: no sheet",
                             "workbook: a cell that is no boolean",
                             "ZIP: more entries than allowed",
                             "ZIP: an entry past its bound",
                             "dBase: no table",
                             "dBase: a byte of no Windows-1252 character",
                             "text lines: a value cut"};

}  // namespace

// Two checks complement each other. The marking translator shows that every part of a message
// passes through translation, and the program's own translation files show that each message has
// an entry in each language.
class TestReaderReasons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_word_translated_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : cases)
            QTest::newRow(which) << QString::fromLatin1(which);
    }
    void every_word_translated()
    {
        QFETCH(QString, which);
        const Refusal french = refusal_of(which);
        // Also proves that the case was refused at all: an empty text, or a prefix with nothing
        // after it, fails here.
        QVERIFY2(french.text.startsWith(french.prefix) && french.text.size() > french.prefix.size(),
                 qPrintable(french.text));
        {
            // The inner block ends the translator's life before the last comparison, which expects
            // French again.
            MarkingTranslator translator;
            const Refusal marked = refusal_of(which);
            QCOMPARE(marked.prefix, french.prefix);
            QVERIFY2(marked.text.startsWith(marked.prefix), qPrintable(marked.text));
            QVERIFY2(marked.text.contains(QLatin1Char('[')), qPrintable(marked.text));
            // Finds words joined to a message without being translated: once the prefix is cut,
            // nothing may remain outside the marks. For a case with the prefix "arch.zip: a.txt:
            // ", only what follows the entry name is looked at.
            QCOMPARE(MarkingTranslator::left_unmarked(marked.text.mid(marked.prefix.size())), QString());
        }
        // Back to French once the translation goes.
        QCOMPARE(refusal_of(which).text, french.text);
    }

    // The program's own translations cover them, in every interface language.
    void every_interface_language_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"cs", "de", "en", "es", "hr", "it", "ro", "ru", "sk", "sl"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void every_interface_language()
    {
        QFETCH(QString, code);
        // The French texts are collected before the translator is installed, as the same calls
        // afterwards give the other language.
        QStringList french;
        for (const char* which : cases)
            french.append(refusal_of(QString::fromLatin1(which)).text);
        QTranslator translation;
        // The test needs the translation files in the program's output folder; a language whose
        // file is absent fails here.
        QVERIFY(translation.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + code + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translation);
        QStringList translated;
        for (const char* which : cases)
            translated.append(refusal_of(QString::fromLatin1(which)).text);
        // Removed before the comparisons, because a failed check leaves the function at once.
        QCoreApplication::removeTranslator(&translation);
        // Both lists follow the order of cases, so equal positions hold the same refusal. A text
        // equal to the French one means that the language has no translation for it.
        for (int i = 0; i < translated.size(); ++i)
            QVERIFY2(translated.at(i) != french.at(i), qPrintable(translated.at(i)));
        if (code == QLatin1String("en")) {
            QCOMPARE(translated.first(), QStringLiteral("doc:1: document refused: the encoding “UTF-7” is not read"));
            // Index 10 is the Windows-1252 case. The message counts records from 1, although the
            // test reads record 0.
            QCOMPARE(translated.at(10),
                     QStringLiteral("t.dbf: record 1, field VWKTX: byte 0x81 is not a Windows-1252 character"));
        }
    }
};

QTEST_MAIN(TestReaderReasons)
#include "test_reader_reasons.moc"
