// Load and save of catalog files: generates a large catalog, and times its
// read into the item model and its write back against libxml2's own parse.
//
//   bench_catalog_io --generate OUT.xml [N]   a catalog of N materials (default 20000)
//                                             in 200 folders, with its display file
//   bench_catalog_io IN.xml [--version V]     times parse, model build and write
//                                             (written into a temporary folder)
//   bench_catalog_io --roundtrip IN.xml OUT.xml [--version V]
//                                             reads IN and writes OUT
//   bench_catalog_io --search IN.xml [TEXT]   reads IN into the tree view and times the
//                                             search of every prefix of TEXT (default
//                                             "M01999"), as while typing (goal: < 100 ms)
//
// The host data are those of the sample installation (version 2025 unless
// --version names another installed one). Peak memory is the process's
// maximum resident size.
#include "bench_support.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
#include "catalog/creation.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

using bench::load_host;
using bench::out;
using bench::peak_memory_mb;

namespace {

QString escaped(QString text)
{
    text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
    return text;
}

void attribute(QTextStream& s, int depth, const QString& id, const QString& value)
{
    s << QString(depth * 2, ' ') << "<Attribute id=\"" << id << "\" value=\"" << escaped(value) << "\"/>\n";
}

// A catalog of n materials in 20 folders of 10 sub-folders, each material with
// about 15 attributes of every kind, two components, and every tenth one a link.
bool generate(const QString& path, int n)
{
    QFile file(path);
    QDir().mkpath(QFileInfo(path).absolutePath() + "/TQE_settings");
    QFile display(QFileInfo(path).absolutePath() + "/TQE_settings/" + QFileInfo(path).completeBaseName()
                  + "_display.xml");
    if (!file.open(QIODevice::WriteOnly) || !display.open(QIODevice::WriteOnly))
        return false;
    QTextStream s(&file);
    QTextStream d(&display);
    s.setCodec("UTF-8");
    d.setCodec("UTF-8");
    const QString date = QString(19, '-') + " Dernier enregistrement : 14-03-2025 - 09:05:00 " + QString(19, '-') + " ";
    s << "<?xml version='1.0' encoding='UTF-8'?>\n"
         "<TectoraCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Region=\"FR\" version=\"1.0\" "
         "xsi:noNamespaceSchemaLocation=\"../Xsd/TectoraCatalog.xsd\">\n"
      << "  <Node name=\"" << date << "\"/>\n";
    d << "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n  <Node name=\"" << date << "\"/>\n";

    const QStringList units = {"m²", "m³", "m", "Qt", "kg"};
    const QStringList makers = {"Lafarge", "Saint-Gobain", "Knauf", "Placo", "Weber"};
    const QStringList formulas = {"@229@*1.0%1", "@223@+0.%1", "@220@*@222@*1.%1", "_IF_(@13@=1;@229@;@220@*0.%1)",
                                  "ROUND(@229@*1.%1;2)"};
    int material = 0;
    const int folders = 200;
    const int per_folder = (n + folders - 1) / folders;
    for (int top = 0; top < 20; ++top) {
        s << "  <Node name=\"Lot " << top << " -- Lot de travaux " << top << "\" comment=\"Lot de travaux " << top
          << "\">\n";
        d << "  <Node name=\"Lot " << top << "\" expanded=\"True\">\n";
        for (int sub = 0; sub < 10; ++sub) {
            s << "    <Node name=\"Ouvrages " << top << "." << sub << "\">\n";
            d << "    <Node name=\"Ouvrages " << top << "." << sub << "\">\n";
            for (int k = 0; k < per_folder && material < n; ++k, ++material) {
                const int i = material;
                const QString code = QString("M%1").arg(i, 6, 10, QChar('0'));
                s << "      <Group name=\"" << code << "\">\n        <GroupDef>\n";
                attribute(s, 5, "83", code);
                attribute(s, 5, "207", QString("Ouvrage n°%1 en béton & acier \"type %2\"").arg(i).arg(i % 13));
                attribute(s, 5, "110", QString::number(100 + i % 5));
                attribute(s, 5, "120", QString::number(1 + i % 4));
                attribute(s, 5, "202", units.at(i % units.size()));
                attribute(s, 5, "209", QString::number(1 + i % 12));
                if (i % 3 == 0) {
                    attribute(s, 5, "118", QString::number(1 + i % 3));
                    attribute(s, 5, "111", QString::number(1 + i % 4));
                    attribute(s, 5, "252", QString::number(i % 200));
                }
                attribute(s, 5, "141", QString::number(i % 14));
                attribute(s, 5, "349", QString::number(i % 8));
                attribute(s, 5, "347", QString::number(i % 250));
                attribute(s, 5, "267", formulas.at(i % formulas.size()).arg(i % 10));
                attribute(s, 5, "505", QString("%1/%2/2025").arg(1 + i % 28, 2, 10, QChar('0')).arg(1 + i % 12, 2, 10, QChar('0')));
                attribute(s, 5, "508", QString::number(i % 2));
                attribute(s, 5, "512", QString("0.%1").arg(100 + i % 5));
                attribute(s, 5, "2001", QString::number(10 + (i * 37) % 9000 / 7.0, 'f', 3));
                attribute(s, 5, "2002", makers.at(i % makers.size()));
                attribute(s, 5, "2004", QString("REF-%1-%2").arg(i).arg(i % 97));
                attribute(s, 5, "2010", QString::number(1 + i % 5));
                s << "        </GroupDef>\n";
                d << "      <Group name=\"" << code << "\">\n";
                for (int c = 1; c <= 2; ++c) {
                    const QString component = code + "." + QString::number(c);
                    s << "        <Position name=\"" << component << "\">\n          <PositionDef>\n";
                    attribute(s, 6, "83", component);
                    attribute(s, 6, "207", QString("Composant %1 de l'ouvrage %2").arg(c).arg(i));
                    attribute(s, 6, "120", QString::number(c));
                    attribute(s, 6, "202", units.at((i + c) % units.size()));
                    attribute(s, 6, "209", QString::number(1 + (i + c) % 12));
                    attribute(s, 6, "267", formulas.at((i + c) % formulas.size()).arg(c));
                    attribute(s, 6, "2001", QString::number(1 + (i * 13 + c) % 500 / 3.0, 'f', 3));
                    s << "          </PositionDef>\n        </Position>\n";
                    d << "        <Position name=\"" << component << "\"/>\n";
                }
                if (i % 10 == 9) {
                    const QString target = QString("M%1").arg(i - 5, 6, 10, QChar('0'));
                    s << "        <Link name=\"" << target << "\"/>\n";
                    d << "        <Link name=\"" << target << "\"/>\n";
                }
                s << "      </Group>\n";
                d << "      </Group>\n";
            }
            s << "    </Node>\n";
            d << "    </Node>\n";
        }
        s << "  </Node>\n";
        d << "  </Node>\n";
    }
    s << "</TectoraCatalog>\n";
    d << "</Quillonet>\n";
    s.flush();
    d.flush();
    return file.error() == QFile::NoError && display.error() == QFile::NoError;
}

struct Loaded {
    std::unique_ptr<CatalogLoad> loader;
    QStandardItemModel* model = nullptr;
    QList<QStandardItem*> expanded;
    QList<QStandardItem*> selected;
};

QModelIndexList indexes(const QList<QStandardItem*>& items)
{
    QModelIndexList result;
    for (QStandardItem* item : items)
        result.append(item->index());
    return result;
}

int count_rows(const QStandardItem* item)
{
    int count = item->rowCount();
    for (int row = 0; row < item->rowCount(); ++row)
        count += count_rows(item->child(row));
    return count;
}

// libxml2 alone, in a child process whose heap starts as cold as the
// reader's; also a second parse there, on the heap the first one warmed.
// -1 when the file cannot be parsed.
qint64 libxml_parse_ms(const QString& in, qint64* warm_ms)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        qint64 times[2] = {-1, -1};
        QElapsedTimer timer;
        timer.start();
        {
            const XmlDocument first = XmlDocument::load_file(in);
            times[0] = first ? timer.elapsed() : -1;
        }
        timer.restart();
        {
            const XmlDocument second = XmlDocument::load_file(in);
            times[1] = second ? timer.elapsed() : -1;
        }
        const ssize_t written = write(fds[1], times, sizeof(times));
        _exit(written == sizeof(times) ? 0 : 1);
    }
    close(fds[1]);
    qint64 times[2] = {-1, -1};
    const ssize_t got = pid > 0 ? read(fds[0], times, sizeof(times)) : 0;
    close(fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    if (got != sizeof(times))
        return -1;
    *warm_ms = times[1];
    return times[0];
}

int run(const QString& in, const QString& target, const QString& version)
{
    TectoraDatas tectora("FR");
    if (!load_host(tectora, version))
        return 1;
    out() << "file: " << in << " (" << QFileInfo(in).size() / 1024 << " KiB)\n";
    out().flush();

    qint64 libxml_warm_ms = 0;
    const qint64 libxml_ms = libxml_parse_ms(in, &libxml_warm_ms);
    if (libxml_ms < 0) {
        out() << "parse error or no measure: " << in << "\n";
        return 1;
    }
    QElapsedTimer timer;

    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    Loaded loaded;
    loaded.loader = std::make_unique<CatalogLoad>(&tectora, in, QFileInfo(in).completeBaseName());
    loaded.loader->use_shared_name_lists();
    QObject::connect(loaded.loader.get(), &ConvertTemplate::loading_completed,
                     [&](QStandardItemModel* model, const QList<QStandardItem*>& expanded,
                         const QList<QStandardItem*>& selected, const QStringList&) {
                         loaded.model = model;
                         model->setParent(qApp);
                         loaded.expanded = expanded;
                         loaded.selected = selected;
                     });
    timer.start();
    loaded.loader->run();
    const qint64 read_ms = timer.elapsed();
    if (!loaded.loader->errors_list.isEmpty())
        out() << "reading errors: " << loaded.loader->errors_list.size() << " (first: "
              << loaded.loader->errors_list.first() << ")\n";
    out() << "rows: " << count_rows(loaded.model->invisibleRootItem()) << ", materials: " << material_list.size()
          << ", links: " << link_list.size() << "\n";

    QTemporaryDir temporary;
    QString catalog_path = target;
    if (catalog_path.isEmpty())
        catalog_path = temporary.path() + "/" + QFileInfo(in).fileName();
    const QString folder = QFileInfo(catalog_path).absolutePath() + "/";
    const QString display_path =
        folder + "TQE_settings/" + QFileInfo(catalog_path).completeBaseName() + "_display.xml";
    QDir().mkpath(folder + "TQE_settings");
    timer.restart();
    CatalogSave writer(loaded.model, indexes(loaded.selected), indexes(loaded.expanded), &tectora, catalog_path,
                       display_path);
    const qint64 write_ms = timer.elapsed();
    const qint64 parse_ms = loaded.loader->parse_ms;
    const qint64 build_ms = loaded.loader->build_ms;
    delete loaded.model;
    loaded.loader.reset();

    out() << QString("libxml2 parse alone: %1 ms in a fresh process, %2 ms again in it\n").arg(libxml_ms).arg(libxml_warm_ms);
    out() << QString("read: %1 ms (parse %2 ms, model build %3 ms) = %4 x libxml2\n")
                 .arg(read_ms)
                 .arg(parse_ms)
                 .arg(build_ms)
                 .arg(double(read_ms) / std::max<qint64>(1, libxml_ms), 0, 'f', 2);
    out() << QString("write: %1 ms = %2 x libxml2 (%3)\n")
                 .arg(write_ms)
                 .arg(double(write_ms) / std::max<qint64>(1, libxml_ms), 0, 'f', 2)
                 .arg(writer.result() ? "written" : "FAILED");
    out() << "peak memory: " << peak_memory_mb() << " MiB\n";
    out().flush();
    return writer.result() ? 0 : 1;
}

// Loads the catalog into a shown tree view and searches each prefix of the
// text in every attribute of every element type, as the search bar does
// while the user types.
int run_search(const QString& in, const QString& text, const QString& version)
{
    TectoraDatas tectora("FR");
    if (!load_host(tectora, version))
        return 1;
    CatalogLoad loader(&tectora, in, QFileInfo(in).completeBaseName());
    loader.use_shared_name_lists();
    QStandardItemModel* model = nullptr;
    QObject::connect(&loader, &ConvertTemplate::loading_completed,
                     [&](QStandardItemModel* loaded, const QList<QStandardItem*>&, const QList<QStandardItem*>&,
                         const QStringList&) { model = loaded; });
    loader.run();
    if (!model) {
        out() << "could not read " << in << "\n";
        return 1;
    }
    Hierarchy tree;
    tree.resize(600, 800);
    tree.loading_model(model);
    tree.show();
    qApp->processEvents();
    const QString types = QStringLiteral("^(Folder|Material|Component|Link)$");
    qint64 worst = 0;
    QElapsedTimer timer;
    for (int length = 1; length <= text.size(); ++length) {
        timer.start();
        const bool found = tree.search_text(text.left(length), col_cat_value, QString(), types, 0, false);
        qApp->processEvents();
        const qint64 ms = timer.elapsed();
        worst = std::max(worst, ms);
        out() << QString("\"%1\": %2 ms, %3 top rows%4\n")
                     .arg(text.left(length))
                     .arg(ms)
                     .arg(tree.cat_filter_2()->rowCount())
                     .arg(found ? QString() : QStringLiteral(" (nothing found)"));
    }
    timer.start();
    tree.search_clear();
    out() << "clear: " << timer.elapsed() << " ms\n";
    out() << "worst keystroke: " << worst << " ms (goal < 100 ms)\n";
    out().flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::prepare_environment();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString version = bench::take_version(args);
    if (args.size() >= 2 && args.first() == "--generate") {
        const int n = args.size() >= 3 ? args.at(2).toInt() : 20000;
        QElapsedTimer timer;
        timer.start();
        if (!generate(args.at(1), n)) {
            out() << "could not write " << args.at(1) << "\n";
            return 1;
        }
        out() << "generated " << n << " materials in " << timer.elapsed() << " ms: " << args.at(1) << "\n";
        return 0;
    }
    if (args.size() >= 2 && args.first() == "--search")
        return run_search(args.at(1), args.size() >= 3 ? args.at(2) : QStringLiteral("M01999"), version);
    if (args.size() == 3 && args.first() == "--roundtrip")
        return run(args.at(1), args.at(2), version);
    if (args.size() == 1)
        return run(args.at(0), QString(), version);
    out() << "usage: bench_catalog_io --generate OUT.xml [N] | IN.xml | --roundtrip IN.xml OUT.xml [--version V]\n";
    return 2;
}
