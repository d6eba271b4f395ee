// A path that is a named pipe, or a link to one, as every reader of this
// folder meets it: each converter kind, a Lomat chapter's file, the files
// SQLite reads beside a price list, the kind detection and the Excel
// export's target. Each ends at once and names the pipe, where an open
// without a writer would wait for ever.
#include "convert_support.h"

#include "catalog/catalog_rows.h"
#include "conversion/bdd_type_detection.h"
#include "conversion/converter_table.h"
#include "conversion/export_excel.h"
#include "foundation/database_kinds.h"
#include "foundation/tools_excel.h"
#include "support/pipe_watch.h"
#include "support/scripted_messages.h"
#include "support/unusual_files.h"

#include <QtTest>

#include <memory>

namespace {

const QString pipe_reason = QStringLiteral("pas un fichier ordinaire : un tube nommé");

}  // namespace

class TestPipeInputs : public QObject {
    Q_OBJECT

    converttest::ConverterHost m_host;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_pipe;  // the pipe pipe_at made: the path itself, or the link's target

    // The path the reader is given: a pipe of that name, or a link of that
    // name to a pipe beside it.
    QString pipe_at(const QString& name, bool link)
    {
        const QString path = m_folder + name;
        m_pipe = link ? m_folder + QStringLiteral("fifo") : path;
        const bool made = testsupport::make_special_file(m_pipe, testsupport::SpecialFile::Pipe)
                          && (!link || testsupport::make_link(path, m_pipe));
        return made ? path : QString();
    }
    // Empty when work ended at once, else how long it waited on the pipe.
    QString late(const std::function<void()>& work) const { return testsupport::late_on_pipes({m_pipe}, work); }
    // What the converter of the kind made of path (no model without a
    // converter), and in *waited what late() says of its run.
    converttest::Converted convert(const QString& kind, const QString& path, QString* waited)
    {
        std::unique_ptr<ConvertTemplate> converter(
            make_converter(kind, m_host.m_tectora.get(), path, QStringLiteral("Prix"), false));
        converttest::Converted result;
        if (converter)
            *waited = late([&] { result = converttest::run_converter(*converter); });
        return result;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_host.open_host()); }
    void cleanupTestCase() { m_host.close_host(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path() + QStringLiteral("/");
    }
    void cleanup() { m_dir.reset(); }

    void everyConverterEndsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("link");
        const auto name_of = [](const QString& kind) {
            if (kind == bdd_type_lomat)
                return QStringLiteral("chapters.KAT");
            if (kind == bdd_type_mxdb)
                return QStringLiteral("prix.mxdb");
            if (kind == bdd_type_xpwe)
                return QStringLiteral("prix.xpwe");
            if (kind == bdd_type_excel || kind == bdd_type_team_system_xlsx || kind == bdd_type_veltris_xlsx)
                return QStringLiteral("prix.xlsx");
            if (kind == bdd_type_rekon || kind == bdd_type_rekon_c || kind == bdd_type_quantor_e
                || kind == bdd_type_quantor_a)
                return QStringLiteral("VW1.DBF");
            return QStringLiteral("prix.xml");
        };
        for (const QString& kind : converter_kinds()) {
            for (const bool link : {false, true}) {
                const char* how = link ? "link to a pipe" : "pipe";
                QTest::addRow("%s, %s", qPrintable(kind), how) << kind << name_of(kind) << link;
                if (kind == bdd_type_excel)
                    QTest::addRow("%s as text, %s", qPrintable(kind), how) << kind << "prix.csv" << link;
            }
        }
    }
    void everyConverterEndsAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, link);
        const QString path = pipe_at(name, link);
        QVERIFY(!path.isEmpty());
        QString waited;
        const converttest::Converted result = convert(kind, path, &waited);
        QVERIFY2(waited.isEmpty(), qPrintable(waited));
        QVERIFY(result.model);
        QCOMPARE(result.model->rowCount(), 0);
        const QString said = result.errors.join(QLatin1Char('\n'));
        QVERIFY2(said.contains(pipe_reason), qPrintable(said));
        QVERIFY2(said.contains(link ? path : m_folder + name), qPrintable(said));
    }

    // A chapter's file that is a pipe leaves that chapter empty, named; the
    // rest of the catalogue is read.
    void lomatChapterFileAPipe_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("pipe") << false;
        QTest::newRow("link to a pipe") << true;
    }
    void lomatChapterFileAPipe()
    {
        QFETCH(bool, link);
        const QString entry = m_folder + QStringLiteral("chapters.KAT");
        QVERIFY(testsupport::write_file(entry, "LOMAT KATALOG\r\nVersion 4.2\r\n===\r\n01  Gros oeuvre\r\n"));
        const QString chapter = pipe_at(QStringLiteral("01.KAT"), link);
        QVERIFY(!chapter.isEmpty());
        QString waited;
        const converttest::Converted result = convert(bdd_type_lomat, entry, &waited);
        QVERIFY2(waited.isEmpty(), qPrintable(waited));
        QCOMPARE(result.errors, QStringList{QStringLiteral("read_children -- ") + chapter + QStringLiteral(": ")
                                            + pipe_reason + QStringLiteral("; its folder stays empty")});
        QVERIFY(result.model);
        QCOMPARE(result.model->rowCount(), 1);
        QCOMPARE(result.model->item(0)->text(), QStringLiteral("01"));
    }

    // The kind is told from the path's ending or its first bytes: a pipe
    // has none, and no ending makes it a database.
    void detectionEndsAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("link");
        for (const char* name : {"VW1.DBF", "chapters.KAT", "prix.xlsx", "prix.csv", "prix.mxdb", "prix.xpwe",
                                 "prix.xml", "prix.ara", "CM.FIC"}) {
            QTest::addRow("%s, pipe", name) << name << false;
            QTest::addRow("%s, link to a pipe", name) << name << true;
        }
    }
    void detectionEndsAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(bool, link);
        const QString path = pipe_at(name, link);
        QVERIFY(!path.isEmpty());
        BddTypeDetection detection;
        bool found = false;
        const QString waited = late([&] { found = detection.search_bdd_type(path); });
        QVERIFY2(waited.isEmpty(), qPrintable(waited));
        QVERIFY2(!found, qPrintable(detection.bdd_type));
        QCOMPARE(detection.error_message, QStringLiteral("Erreur -- Cette base de données n'a pas été reconnue.\n")
                                              + path + QStringLiteral(": ") + pipe_reason);
    }

    // A price list is read by SQLite, which opens the files beside it too:
    // one of them a pipe, or a link (never followed), the list is not read,
    // and that file is named.
    void priceListBesideAPipe_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("link");
        for (const char* ending : {"-wal", "-shm", "-journal"}) {
            QTest::addRow("%s, pipe", ending) << ending << false;
            QTest::addRow("%s, link to a pipe", ending) << ending << true;
        }
    }
    void priceListBesideAPipe()
    {
        QFETCH(QString, ending);
        QFETCH(bool, link);
        const QString path = m_folder + QStringLiteral("prix.mxdb");
        QVERIFY(testsupport::write_file(path, "SQLite format 3"));
        const QString side = pipe_at(QStringLiteral("prix.mxdb") + ending, link);
        QVERIFY(!side.isEmpty());
        QString waited;
        const converttest::Converted result = convert(bdd_type_mxdb, path, &waited);
        QVERIFY2(waited.isEmpty(), qPrintable(waited));
        QCOMPARE(result.errors, QStringList{QStringLiteral("run -- ") + side + QStringLiteral(": ")
                                            + (link ? QStringLiteral("pas un fichier ordinaire : un lien symbolique")
                                                    : pipe_reason)});
        QCOMPARE(testsupport::read_file(path), QByteArray("SQLite format 3"));
    }

    // The export looks at what stands at its target before anything else
    // (a value too long for a cell is not what it tells of), and probes a
    // workbook held open elsewhere only when it is a file.
    void exportToAPipeEndsAtOnce_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("pipe") << false;
        QTest::newRow("link to a pipe") << true;
    }
    void exportToAPipeEndsAtOnce()
    {
        QFETCH(bool, link);
        const QString target = pipe_at(QStringLiteral("Export.xlsx"), link);
        QVERIFY(!target.isEmpty());
        std::unique_ptr<QStandardItemModel> model(catalogtest::new_catalog_model());
        catalogtest::add_folder(model->invisibleRootItem(), QStringLiteral("F"), QString(excel_max_text + 1, 'x'));
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        testsupport::RecordingOpener opener;
        std::unique_ptr<ExportExcel> exported;
        const QString waited =
            late([&] { exported = std::make_unique<ExportExcel>(m_host.m_tectora.get(), model.get(), target); });
        QVERIFY2(waited.isEmpty(), qPrintable(waited));
        QVERIFY(!exported->result);
        QCOMPARE(messages.calls().size(), 1);
        const QString details = messages.calls().at(0).options.details.toString();
        QVERIFY2(details.contains(target) && details.contains(pipe_reason), qPrintable(details));
        QVERIFY(opener.urls().isEmpty());
        QCOMPARE(testsupport::entry_state(m_pipe), QString("pipe"));
    }
};

QTEST_MAIN(TestPipeInputs)
#include "test_pipe_inputs.moc"
