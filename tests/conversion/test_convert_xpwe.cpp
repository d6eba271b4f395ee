// The XPWE converter: entries at any depth placed by code length with their
// unit, price, long text and quantity formula, missing children and codes,
// an entry whose level is missing, an https source through the fetch seam,
// and sources that cannot be read.
#include "catalog/catalog_host.h"
#include "conversion/convert_xpwe.h"
#include "convert_support.h"
#include "platform/http.h"
#include "support/test_env.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace converttest;

namespace {

// Puts the code into Tariffa and appends the children as raw XML. An empty code still writes an
// empty Tariffa element. The price list also needs an entry with no Tariffa at all, which this
// helper cannot make, so that one is spelled out by hand.
QByteArray item(const QByteArray& code, const QByteArray& children)
{
    return "<EPItem><Tariffa>" + code + "</Tariffa>" + children + "</EPItem>\n";
}

// A price list whose entries lie at two depths, with the quirks of the format.
const QByteArray price_list =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PweDocumento><PweMisurazioni><PweElencoPrezzi>\n"
    + item("A", "<DesRidotta>Opere edili</DesRidotta>")
    + item("A01", "<DesRidotta>Murature</DesRidotta><DesEstesa>not read</DesEstesa>")
    + item("A01.01", "<DesRidotta> Muratura </DesRidotta><DesEstesa>  Muratura in blocchi  </DesEstesa>"
                     "<UnMisura>m2</UnMisura><Prezzo1>99</Prezzo1>")
    + "<Gruppo>" + item("A01.01.001", "<DesRidotta>Blocco 20</DesRidotta><DesEstesa>Blocco da 20 cm</DesEstesa>"
                                      "<UnMisura>m3</UnMisura><Prezzo1>12.50</Prezzo1>")
    + "</Gruppo>"
    + item("A01.01.002", "<DesRidotta>Malta</DesRidotta><DesEstesa/><Prezzo1>3,5</Prezzo1>")
    + item("", "<DesRidotta>senza codice</DesRidotta>")
    + "<EPItem><DesRidotta>no Tariffa</DesRidotta></EPItem>\n"
    + item("B", "<DesRidotta>Impianti</DesRidotta>")
    + item("B01.01", "<DesRidotta>too early</DesRidotta><DesEstesa>x</DesEstesa><UnMisura>m</UnMisura>")
    + "</PweElencoPrezzi></PweMisurazioni></PweDocumento>\n";

}  // namespace

// The host is opened once and shared by the tests, while each run gets a loader of its own. The
// files written go into m_dir, which removes them when the test object is destroyed.
class TestConvertXpwe : public QObject, private ConverterHost {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Depth follows the length of the code: A (1 character) and A01 (3) are folders, A01.01 (6) is
    // a material and A01.01.001 (10) a component. Texts come trimmed. The folder A01 has no line
    // for its DesEstesa, nor the material for its Prezzo1 of 99. B01.01 is absent: its 6
    // characters ask for a level-2 folder, and under B there is none.
    QStringList expected_tree()
    {
        // Both host pointers are dereferenced without a test, so this may be called only while the
        // host is open, between initTestCase and cleanupTestCase.
        Creation& c = *m_creation;
        // The unit lines are shown with the help of the host's unit model. The unit also settles
        // attribute 267: m3 on A01.01.001 gives @223@, while A01.01.002, which has no UnMisura,
        // gives 1.
        QStandardItemModel* units = m_tectora->model_units;
        return {
            "Folder A | Opere edili",
            "  " + shown(c, "207", "Opere edili"),
            "  Folder A01 | Murature",
            "    " + shown(c, "207", "Murature"),
            "    Material A01.01 | Muratura",
            "      " + shown(c, "207", "Muratura"),
            "      " + shown(c, "202", "m2", units),
            "      " + shown(c, "208", "Muratura in blocchi"),
            "      Component A01.01.001 | Blocco 20",
            "        " + shown(c, "207", "Blocco 20"),
            "        " + shown(c, "202", "m3", units),
            "        " + shown(c, "203", "12.50"),
            "        " + shown(c, "208", "Blocco da 20 cm"),
            "        " + shown(c, "267", "@223@"),
            "      Component A01.01.002 | Malta",
            "        " + shown(c, "207", "Malta"),
            "        " + shown(c, "203", "3,5"),
            "        " + shown(c, "267", "1"),
            "Folder B | Impianti",
            "  " + shown(c, "207", "Impianti"),
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(open_host());
    }
    void cleanupTestCase() { close_host(); }
    // Runs after every test function and data row, failed ones included. The https test installs a
    // fetcher that holds a reference to a local list, so leaving it in place would let a later
    // fetch write to a list that no longer exists.
    void cleanup() { platform::set_http_fetcher({}); }

    void entries_by_code_length()
    {
        const QString path = m_dir.path() + "/listino.xpwe";
        QVERIFY(testsupport::write_file(path, price_list));
        ConvertXpwe loader(m_tectora.get(), path, "Listino");
        const Outcome outcome = run_loader(loader);
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.errors_after_completion);
        QCOMPARE(outcome.tree, expected_tree());
        // Two entries give no code, the one with an empty Tariffa and the one without the element,
        // so their common message stands once, where it first came up, with × 2. The second of
        // them adds its own line about the element. The empty DesEstesa of A01.01.002 is not
        // reported.
        QCOMPARE(outcome.errors, QStringList({
                                     "convert_data -- no UnMisura element for the code A01.01.002",
                                     "run -- code_val is empty (\u00D7 2)",
                                     "convert_data -- no Tariffa element",
                                     "creation_add_item -- missing level: level-2 folder for the code B01.01",
                                 }));
        // The title handed to the constructor heads the model, not the name of the file.
        QCOMPARE(loader.cat_model->headerData(0, Qt::Horizontal).toString(), QString("Listino"));
    }

    // Comments and processing instructions between the elements change
    // nothing but one line that counts them.
    void comments_and_instructions_between_elements()
    {
        // The same price list is run as it is and with the extra nodes. The plain run serves as
        // the reference for the errors, so the expected messages need not be repeated here.
        const NotedRuns runs = noted_runs<ConvertXpwe>(m_tectora.get(), m_dir.path(), price_list);
        QVERIFY(runs.noted_read);
        QCOMPARE(runs.noted.tree, expected_tree());
        // Only the log counts them: no error line, so no message.
        QCOMPARE(runs.noted.errors, runs.plain.errors);
        QCOMPARE(runs.noted_logged, runs.added);
    }

    void https_source_through_the_fetch_seam()
    {
        QList<QUrl> asked;
        platform::set_http_fetcher([&asked](const QUrl& url, int, qint64) {
            asked.append(url);
            platform::HttpReply reply;
            reply.status = 200;
            reply.body = price_list;
            return reply;
        });
        ConvertXpwe loader(m_tectora.get(), "https://prezzi.example.test/listino.xpwe", "Listino");
        const Outcome outcome = run_loader(loader);
        // Comparing the whole list also proves the number of requests: a second fetch, or an
        // address changed on the way, fails here.
        QCOMPARE(asked, QList<QUrl>({QUrl("https://prezzi.example.test/listino.xpwe")}));
        QVERIFY(loader.run_ok);
        QCOMPARE(outcome.tree, expected_tree());
        // The four lines spelled out in entries_by_code_length, compared here by number alone.
        QCOMPARE(outcome.errors.size(), 4);
    }

    void unreadable_sources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // not written when null
        QTest::addColumn<int>("status");          // of the https answer; 0: a file
        // A null array means that no file is written, so the path leads nowhere. The empty file
        // row passes "" instead, which is empty but not null, and so gets a real file of zero
        // bytes.
        QTest::newRow("missing file") << "missing.xpwe" << QByteArray() << 0;
        QTest::newRow("not XML") << "text.xpwe" << QByteArray("Tariffa;A01\n") << 0;
        QTest::newRow("empty file") << "empty.xpwe" << QByteArray("") << 0;
        // The first 300 bytes hold the entries A and A01 whole and break off inside A01.01. The
        // tree must be empty all the same: entries read before the XML error may not be handed
        // over.
        QTest::newRow("truncated document") << "cut.xpwe" << price_list.left(300) << 0;
        // The body is well-formed XML, so the failure has to come from the status, and the message
        // may not blame the root element.
        QTest::newRow("address answering 404") << "" << QByteArray("<x/>") << 404;
    }
    void unreadable_sources()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QString source = m_dir.path() + "/" + name;
        if (status) {
            source = "https://prezzi.example.test/gone.xpwe";
            platform::set_http_fetcher([content, status](const QUrl&, int, qint64) {
                platform::HttpReply reply;
                reply.status = status;
                reply.body = content;
                return reply;
            });
        } else if (!content.isNull()) {
            QVERIFY(testsupport::write_file(source, content));
        }
        ConvertXpwe loader(m_tectora.get(), source, "Listino");
        const Outcome outcome = run_loader(loader);
        QVERIFY(!loader.run_ok);
        QCOMPARE(outcome.completed, 1);
        QVERIFY(outcome.tree.isEmpty());
        QCOMPARE(outcome.errors.size(), 1);
        // The reason alone, naming the file or the address.
        QVERIFY2(outcome.errors.first().startsWith("run -- " + source) && !outcome.errors.first().contains("root"),
                 qPrintable(outcome.errors.first()));
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output is included below it;
// without that include its meta-object would be missing at link time.
QTEST_MAIN(TestConvertXpwe)
#include "test_convert_xpwe.moc"
