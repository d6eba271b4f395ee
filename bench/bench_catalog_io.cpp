// Load and save of catalog files: generates a large catalog, and times its
// read into the item model and its write back against libxml2's own parse.
//
//   bench_catalog_io [--sizes 2000,20000]     generates a catalog of each size and times
//                                             each in a process of its own (the default),
//                                             once without and once with huge pages
//                                             for malloc (GLIBC_TUNABLES)
//   bench_catalog_io --generate OUT.xml [N]   a catalog of N materials (default 20000)
//                                             in 200 folders, with its display file
//   bench_catalog_io --generate-wide OUT.xml A [M]
//                                             a catalog of A attributes over M materials
//                                             (default 1), each number once: the
//                                             host's (integer lists holding values
//                                             that are no index), then unknown ones
//   bench_catalog_io IN.xml [--version V]     times parse, model build and save (over a
//                                             copy of IN and its display file in a
//                                             temporary folder, backed up first)
//   bench_catalog_io --dump IN.xml OUT.txt    writes every row of the model read from IN
//                                             (texts and roles, guids left out) into OUT
//   bench_catalog_io --roundtrip IN.xml OUT.xml [--version V]
//                                             reads IN and writes OUT
//   bench_catalog_io --cut-off IN.xml          prints the copies of earlier versions that
//                                             the opening of IN offers to put back, one a
//                                             line (a save of IN cut off left them)
//   bench_catalog_io --put-back IN.xml         puts the newest of those copies back, as
//                                             "Remettre cette version" does
//   bench_catalog_io --search IN.xml [TEXT]   reads IN into the tree view and times the
//                                             search of every prefix of TEXT (default
//                                             "M01999"), as while typing (goal: < 100 ms),
//                                             after the texts searched are read, as when
//                                             the search line gets the focus
//   bench_catalog_io --search IN.xml TEXT --perf-fifo FIFO [search|index]
//                                             the same, with a waiting profiler (as below)
//                                             sampling the keystrokes alone (default) or
//                                             the reading of the texts searched
//   bench_catalog_io IN.xml --perf-phase read|write FIFO
//                                             times IN as above and has a profiler started
//                                             as `perf record --delay=-1 --control=fifo:FIFO`
//                                             sample only the read or only the save
//
// The host data are those of the sample installation (version 2025 unless
// --version names another installed one). The ratios judged are: read (parse
// and model build) against the parse of the same file by xmllint --noout
// (libxml2-utils) run in the same setting of the allocator, at most 2.5
// times with huge pages and 1.5 times without; serialisation
// (the bytes of the catalog and of its display file, built in memory)
// against libxml2's indented write of the same two documents into memory;
// and the read's peak memory (growth of the resident size over what the
// process held before) against what libxml2's document of the file takes.
// The whole save does more than libxml2's write (backups, the check that the
// catalog's bytes parse, both files written through a temporary file): it is
// printed beside libxml2's write of both documents into files, unjudged.
// Each write, ours and libxml2's, is timed three times and the best kept;
// so is the read, as xmllint's parse: twice in a child process of its own,
// then in this one, whose read also gives the peak memory and the model saved.
#include "bench_support.h"
#include "platform/atomic_file.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
#include "catalog/creation.h"
#include "catalog/cut_off_save.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/huge_pages.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QSet>
#include <QBrush>
#include <QStandardItemModel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <libxml/tree.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>

using bench::load_host;
using bench::out;
using bench::peak_memory_mb;

namespace {

long peak_memory_kb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// CPU time of the process, in milliseconds: on a machine shared with other
// work, a steadier measure than the wall clock.
qint64 cpu_ms()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The resident size now, in KiB.
long resident_kb()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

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
    platform::make_own_folder(QFileInfo(path).absolutePath() + "/TQE_settings");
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

// A catalog of the given number of attributes spread evenly over the given
// number of materials in one folder, every number used once in the whole
// catalog: first the numbers the host defines (integer lists holding values
// that are no index of theirs: words, leading zeros, numbers out of the
// list, empty), then numbers it does not know. One material with all of
// them and many materials sharing them out cost the same per attribute.
bool generate_wide(const QString& path, int attributes, int materials, const QString& version)
{
    TectoraDatas tectora("FR");
    if (!load_host(tectora, version))
        return false;
    QStringList known;
    for (auto it = tectora.attributes_dict.cbegin(); it != tectora.attributes_dict.cend(); ++it) {
        // 83 and 207 are the element's title and description.
        if (it.key() != "83" && it.key() != "207")
            known.append(it.key());
    }
    std::sort(known.begin(), known.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    const QStringList odd_indexes = {"abc", "07", "999", "", "1,5", " 3"};
    QFile file(path);
    platform::make_own_folder(QFileInfo(path).absolutePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream s(&file);
    s.setCodec("UTF-8");
    s << "<?xml version='1.0' encoding='UTF-8'?>\n<TectoraCatalog Region=\"FR\" version=\"1.0\">\n"
         "  <Node name=\"Attributs\">\n";
    materials = std::max(1, materials);
    int written = 0;
    for (int m = 0; m < materials; ++m) {
        const QString code = QString("W%1").arg(m, 6, 10, QChar('0'));
        s << "    <Group name=\"" << code << "\">\n      <GroupDef>\n";
        attribute(s, 4, "83", code);
        attribute(s, 4, "207", "Ouvrage de nombreux attributs");
        const int end = int(qint64(attributes) * (m + 1) / materials);
        for (; written < end; ++written) {
            if (written < known.size()) {
                const QString& number = known.at(written);
                const bool index_list = tectora.attributes_dict.value(number).option == code_attr_combo_int;
                attribute(s, 4, number,
                          index_list ? odd_indexes.at(written % odd_indexes.size()) : QString("V%1").arg(written));
            } else {
                attribute(s, 4, QString::number(100000 + written), QString("V%1").arg(written));
            }
        }
        s << "      </GroupDef>\n    </Group>\n";
    }
    s << "  </Node>\n</TectoraCatalog>\n";
    s.flush();
    return file.error() == QFile::NoError;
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

// What libxml2 alone does with the file, measured in a child process whose
// heap starts as cold as the reader's.
struct LibxmlFigures {
    qint64 parse_ms = -1;
    qint64 warm_parse_ms = -1;  // a second parse, on the heap the first one warmed
    qint64 write_ms = -1;       // indented write of the catalog and display documents into memory
    qint64 catalog_write_ms = -1;  // the catalog's part of it
    qint64 file_write_ms = -1;  // indented write of both documents into files
    long document_kb = 0;       // resident growth while the document is held
    qint64 parse_cpu_ms = -1;
    qint64 write_cpu_ms = -1;
    qint64 file_write_cpu_ms = -1;
};

// The display file that goes with a catalog.
QString display_of(const QString& catalog)
{
    return QFileInfo(catalog).absolutePath() + "/TQE_settings/" + QFileInfo(catalog).completeBaseName()
           + "_display.xml";
}

// The display file of a catalog, or no document when the catalog has none
// (never opened): libxml2 then writes the catalog alone.
XmlDocument load_display(const QString& catalog)
{
    return QFileInfo::exists(display_of(catalog)) ? XmlDocument::load_file(display_of(catalog)) : XmlDocument();
}

// Writes are timed a few times, on both sides, and the best time kept: on a
// shared machine one write alone can take several times its cost.
constexpr int write_rounds = 3;

// A measure kept at its least (-1: none yet).
void keep_least(qint64& kept, qint64 value)
{
    if (kept < 0 || value < kept)
        kept = value;
}

// Runs measure in a child process and hands back what it filled in.
template <typename Figures, typename Measure>
bool in_child(Figures* figures, Measure measure)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Figures measured = *figures;
        measure(measured);
        const ssize_t written = write(fds[1], &measured, sizeof(measured));
        _exit(written == sizeof(measured) ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = pid > 0 ? read(fds[0], figures, sizeof(*figures)) : 0;
    close(fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return got == sizeof(*figures);
}

// The write into memory and the write into files each in a process of its
// own, after the same parse: neither runs on the heap the other warmed.
bool libxml_figures(const QString& in, LibxmlFigures* figures)
{
    const bool in_memory = in_child(figures, [&](LibxmlFigures& measured) {
        QElapsedTimer timer;
        const long before = resident_kb();
        qint64 cpu = cpu_ms();
        timer.start();
        {
            const XmlDocument first = XmlDocument::load_file(in);
            measured.parse_ms = first ? timer.elapsed() : -1;
            measured.parse_cpu_ms = cpu_ms() - cpu;
            measured.document_kb = resident_kb() - before;
            // A catalog never opened has no display file yet: the catalog alone then.
            const XmlDocument display = load_display(in);
            for (int round = 0; first && round < write_rounds; ++round) {
                xmlChar* bytes = nullptr;
                xmlChar* display_bytes = nullptr;
                int size = 0;
                cpu = cpu_ms();
                timer.restart();
                xmlDocDumpFormatMemoryEnc(first.doc(), &bytes, &size, "UTF-8", 1);
                const qint64 catalog_ms = timer.elapsed();
                if (display)
                    xmlDocDumpFormatMemoryEnc(display.doc(), &display_bytes, &size, "UTF-8", 1);
                const qint64 both_ms = timer.elapsed();
                const qint64 both_cpu_ms = cpu_ms() - cpu;
                xmlFree(bytes);
                xmlFree(display_bytes);
                if (!bytes || (display && !display_bytes))
                    break;
                keep_least(measured.catalog_write_ms, catalog_ms);
                keep_least(measured.write_ms, both_ms);
                keep_least(measured.write_cpu_ms, both_cpu_ms);
            }
        }
        timer.restart();
        const XmlDocument second = XmlDocument::load_file(in);
        measured.warm_parse_ms = second ? timer.elapsed() : -1;
    });
    QTemporaryDir files;
    const bool into_files = files.isValid() && in_child(figures, [&](LibxmlFigures& measured) {
        const XmlDocument first = XmlDocument::load_file(in);
        const XmlDocument display = load_display(in);
        if (!first)
            return;
        const QByteArray catalog_file = QFile::encodeName(files.path() + "/catalog.xml");
        const QByteArray display_file = QFile::encodeName(files.path() + "/display.xml");
        for (int round = 0; round < write_rounds; ++round) {
            QElapsedTimer timer;
            const qint64 cpu = cpu_ms();
            timer.start();
            if (xmlSaveFormatFileEnc(catalog_file.constData(), first.doc(), "UTF-8", 1) < 0
                || (display && xmlSaveFormatFileEnc(display_file.constData(), display.doc(), "UTF-8", 1) < 0))
                break;
            keep_least(measured.file_write_ms, timer.elapsed());
            keep_least(measured.file_write_cpu_ms, cpu_ms() - cpu);
        }
    });
    return in_memory && into_files && figures->parse_ms >= 0 && figures->write_ms >= 0
           && figures->file_write_ms >= 0;
}

// Turns sampling of a waiting `perf record --delay=-1 --control=fifo:FIFO`
// on and off around one phase of the run, so that its profile holds that
// phase alone.
class PerfPhase {
public:
    PerfPhase(const QString& fifo, const QString& phase) : m_fifo(fifo), m_phase(phase) {}
    void enter(const char* phase) { tell(phase, "enable\n"); }
    void leave(const char* phase) { tell(phase, "disable\n"); }

private:
    void tell(const char* phase, const char* command)
    {
        if (m_fifo.isEmpty() || m_phase != QLatin1String(phase))
            return;
        QFile control(m_fifo);
        if (control.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            control.write(command);
    }
    QString m_fifo;
    QString m_phase;
};

// xmllint --noout on a file: the real program of libxml2-utils, as anyone
// measures libxml2's parse; its best time of a few runs, wall and CPU
// (its own start included), in the environment of this process.
struct XmllintFigures {
    qint64 ms = -1;
    qint64 cpu_ms = -1;
};

XmllintFigures xmllint_figures(const QString& in)
{
    XmllintFigures figures;
    const QByteArray path = QFile::encodeName(in);
    for (int round = 0; round < 3; ++round) {
        char* arguments[] = {const_cast<char*>("xmllint"), const_cast<char*>("--noout"),
                             const_cast<char*>(path.constData()), nullptr};
        QElapsedTimer timer;
        timer.start();
        pid_t pid = 0;
        if (posix_spawnp(&pid, "xmllint", nullptr, nullptr, arguments, environ) != 0)
            return XmllintFigures();
        int status = 0;
        rusage usage {};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return XmllintFigures();
        const qint64 ms = timer.elapsed();
        const qint64 cpu = (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
                           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
        keep_least(figures.ms, ms);
        keep_least(figures.cpu_ms, cpu);
    }
    return figures;
}

// Whether this process's allocator takes its memory in huge pages.
bool huge_pages_on()
{
    return qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.hugetlb=1");
}

QString ratio(double value, double reference)
{
    return QString::number(value / std::max(1.0, reference), 'f', 2);
}

int run(const QString& in, const QString& target, const QString& version, PerfPhase profiler = PerfPhase({}, {}))
{
    // The copies made for the save would wait for ever on a pipe.
    if (!platform::is_regular_file(in)) {
        out() << "not a regular file: " << in << "\n";
        return 1;
    }
    TectoraDatas tectora("FR");
    if (!load_host(tectora, version))
        return 1;
    out() << "file: " << in << " (" << QFileInfo(in).size() / 1024 << " KiB)\n";
    out().flush();

    LibxmlFigures libxml;
    if (!libxml_figures(in, &libxml)) {
        out() << "parse error or no measure: " << in << "\n";
        return 1;
    }
    const qint64 libxml_ms = libxml.parse_ms;
    const XmllintFigures xmllint = xmllint_figures(in);
    if (xmllint.ms < 0)
        out() << "xmllint --noout could not be run on the file (package libxml2-utils)\n";
    // The read timed twice more, each in a process of its own, before the
    // one below: xmllint is judged by its best of three runs, so is the read.
    struct ReadFigures {
        qint64 ms = -1;
        qint64 cpu_ms = -1;
    };
    std::vector<ReadFigures> reads;
    for (int round = 0; round < 2; ++round) {
        ReadFigures measured;
        const bool timed = in_child(&measured, [&](ReadFigures& child) {
            material_list.clear();
            material_upper_list.clear();
            link_list.clear();
            material_with_link_list.clear();
            CatalogLoad loader(&tectora, in, QFileInfo(in).completeBaseName());
            loader.use_shared_name_lists();
            const qint64 start_cpu = cpu_ms();
            QElapsedTimer clock;
            clock.start();
            loader.run();
            child.ms = clock.elapsed();
            child.cpu_ms = cpu_ms() - start_cpu;
        });
        if (timed && measured.ms >= 0)
            reads.push_back(measured);
    }

    QElapsedTimer timer;
    const long resident_before = resident_kb();

    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    Loaded loaded;
    loaded.loader = std::make_unique<CatalogLoad>(&tectora, in, QFileInfo(in).completeBaseName());
    loaded.loader->use_shared_name_lists();
    profiler.enter("read");
    qint64 cpu = cpu_ms();
    timer.start();
    loaded.loader->run();
    reads.push_back({timer.elapsed(), cpu_ms() - cpu});
    profiler.leave("read");
    loaded.model = loaded.loader->cat_model;
    if (loaded.model)
        loaded.model->setParent(qApp);
    loaded.expanded = loaded.loader->expanded_list;
    loaded.selected = loaded.loader->selected_list;
    QStringList read_times;
    qint64 read_ms = -1;
    qint64 read_cpu_ms = -1;
    for (const ReadFigures& one : reads) {
        read_times.append(QString::number(one.ms));
        keep_least(read_ms, one.ms);
        keep_least(read_cpu_ms, one.cpu_ms);
    }
    const long read_kb = peak_memory_kb() - resident_before;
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
    const QString display_path = display_of(catalog_path);
    platform::make_own_folder(folder + "TQE_settings");
    // As when the open catalog is saved, the save replaces the catalog and
    // its display file, after backing them up.
    const bool has_display = QFileInfo::exists(display_of(in));
    if (target.isEmpty()
        && (!QFile::copy(in, catalog_path) || (has_display && !QFile::copy(display_of(in), display_path)))) {
        out() << "could not copy " << in << " and its display file into " << folder << "\n";
        return 1;
    }
    // The best of a few saves, as for libxml2's writes.
    qint64 write_ms = std::numeric_limits<qint64>::max();
    qint64 save_cpu_ms = write_ms;
    qint64 serialise_ms = write_ms;
    qint64 serialise_cpu_ms = write_ms;
    qint64 check_ms = write_ms;
    bool written = true;
    profiler.enter("write");
    for (int round = 0; round < write_rounds; ++round) {
        cpu = cpu_ms();
        timer.restart();
        CatalogSave writer(loaded.model, indexes(loaded.selected), indexes(loaded.expanded), &tectora, catalog_path,
                           display_path);
        write_ms = std::min(write_ms, timer.elapsed());
        save_cpu_ms = std::min(save_cpu_ms, cpu_ms() - cpu);
        serialise_ms = std::min(serialise_ms, writer.serialise_ms);
        serialise_cpu_ms = std::min(serialise_cpu_ms, writer.serialise_cpu_ms);
        check_ms = std::min(check_ms, writer.check_ms);
        written = written && writer.result();
    }
    profiler.leave("write");
    const qint64 parse_ms = loaded.loader->parse_ms;
    const qint64 build_ms = loaded.loader->build_ms;
    delete loaded.model;
    loaded.loader.reset();

    if (!has_display)
        out() << "no display file: libxml2 writes the catalog alone, the save writes a new display file\n";
    out() << QString("libxml2: parse %1 ms in a fresh process (%2 ms again in it), document %3 MiB; indented "
                     "write of the catalog and display documents into memory %4 ms (catalog %5 ms), into files "
                     "%6 ms\n")
                 .arg(libxml_ms)
                 .arg(libxml.warm_parse_ms)
                 .arg(libxml.document_kb / 1024)
                 .arg(libxml.write_ms)
                 .arg(libxml.catalog_write_ms)
                 .arg(libxml.file_write_ms);
    out() << QString("read: best of %1 runs %2 ms (runs %3 ms; the last, in this process: parse %4 ms, model build "
                     "%5 ms) = %6 x libxml2 parse\n")
                 .arg(reads.size())
                 .arg(read_ms)
                 .arg(read_times.join(", "))
                 .arg(parse_ms)
                 .arg(build_ms)
                 .arg(ratio(read_ms, libxml_ms));
    out() << QString("write: serialisation of both documents %1 ms = %2 x libxml2 write into memory; check that "
                     "the catalog parses %3 ms; whole save %4 ms = %5 x libxml2 write into files (%6)\n")
                 .arg(serialise_ms)
                 .arg(ratio(serialise_ms, libxml.write_ms))
                 .arg(check_ms)
                 .arg(write_ms)
                 .arg(ratio(write_ms, libxml.file_write_ms))
                 .arg(written ? "written" : "FAILED");
    out() << QString("read peak memory: %1 MiB = %2 x libxml2 document (process peak %3 MiB)\n")
                 .arg(read_kb / 1024)
                 .arg(ratio(read_kb, libxml.document_kb))
                 .arg(peak_memory_mb());
    out() << QString("cpu time: read %1 ms = %2 x libxml2 parse (%3 ms); serialisation %4 ms = %5 x libxml2 write "
                     "into memory (%6 ms); whole save %7 ms = %8 x libxml2 write into files (%9 ms)\n")
                 .arg(read_cpu_ms)
                 .arg(ratio(read_cpu_ms, libxml.parse_cpu_ms))
                 .arg(libxml.parse_cpu_ms)
                 .arg(serialise_cpu_ms)
                 .arg(ratio(serialise_cpu_ms, libxml.write_cpu_ms))
                 .arg(libxml.write_cpu_ms)
                 .arg(save_cpu_ms)
                 .arg(ratio(save_cpu_ms, libxml.file_write_cpu_ms))
                 .arg(libxml.file_write_cpu_ms);
    // The read is judged against xmllint in the same setting of the allocator.
    const bool huge = huge_pages_on();
    const QString read_goal = huge ? QStringLiteral("2.5") : QStringLiteral("1.5");
    out() << QString("huge pages for malloc: %1 (GLIBC_TUNABLES=%2)\n")
                 .arg(huge ? "on" : "off", QString::fromLocal8Bit(qgetenv("GLIBC_TUNABLES")));
    out() << QString("read against xmllint --noout (best of 3: %1 ms, cpu %2 ms): %3 x, cpu %4 x (goal <= %5)\n")
                 .arg(xmllint.ms)
                 .arg(xmllint.cpu_ms)
                 .arg(ratio(read_ms, xmllint.ms), ratio(read_cpu_ms, xmllint.cpu_ms), read_goal);
    out() << QString("ratios: read %1 x xmllint (goal <= %2), write %3 (goal <= 1.2), memory %4 (goal <= 1.0); "
                     "whole save %5 (no goal)\n")
                 .arg(ratio(read_ms, xmllint.ms), read_goal, ratio(serialise_ms, libxml.write_ms),
                      ratio(read_kb, libxml.document_kb), ratio(write_ms, libxml.file_write_ms));
    out().flush();
    return written ? 0 : 1;
}

// One line per cell: place, class, and every role but the guid, which is
// only checked to be there and unique.
void dump_cell(QTextStream& s, const QStandardItem* cell, const QString& place, QSet<QString>& guids, int& bad_guids)
{
    s << place << " type=" << cell->type();
    const QMap<int, QVariant> roles = cell->model() ? cell->model()->itemData(cell->index()) : QMap<int, QVariant>();
    QMap<int, QVariant> all = roles;
    // The catalog's cells hold their text themselves, where itemData does not look.
    const QVariant shown = cell->data(Qt::DisplayRole);
    if (shown.isValid())
        all.insert(Qt::DisplayRole, shown);
    for (int role = Qt::UserRole; role < Qt::UserRole + 64; ++role) {
        const QVariant value = cell->data(role);
        if (value.isValid())
            all.insert(role, value);
    }
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key() == user_guid) {
            const QString guid = it.value().toString();
            if (guid.size() != 36 || guids.contains(guid))
                ++bad_guids;
            guids.insert(guid);
            continue;
        }
        QString text;
        const QVariant& value = it.value();
        if (value.userType() == QMetaType::QIcon)
            text = QStringLiteral("icon:") + QString::number(value.value<QIcon>().availableSizes().size())
                   + (value.value<QIcon>().isNull() ? "null" : "");
        else if (value.userType() == QMetaType::QBrush)
            text = QStringLiteral("brush:") + value.value<QBrush>().color().name();
        else if (value.userType() == QMetaType::QFont)
            text = QStringLiteral("font:") + value.value<QFont>().toString();
        else
            text = QString::fromLatin1(value.typeName()) + ":" + value.toString();
        s << " " << it.key() << "=" << text.replace('\n', "\\n");
    }
    s << "\n";
}

void dump_rows(QTextStream& s, const QStandardItem* item, const QString& place, QSet<QString>& guids, int& bad_guids)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        for (int column = 0; column < item->columnCount(); ++column) {
            const QStandardItem* cell = item->child(row, column);
            const QString here = place + "/" + QString::number(row) + ":" + QString::number(column);
            if (!cell) {
                s << here << " none\n";
                continue;
            }
            dump_cell(s, cell, here, guids, bad_guids);
            if (cell->hasChildren())
                dump_rows(s, cell, here, guids, bad_guids);
        }
    }
}

int run_dump(const QString& in, const QString& target, const QString& version)
{
    TectoraDatas tectora("FR");
    if (!load_host(tectora, version))
        return 1;
    CatalogLoad loader(&tectora, in, QFileInfo(in).completeBaseName());
    loader.use_shared_name_lists();
    loader.run();
    QStandardItemModel* model = loader.cat_model;
    const QList<QStandardItem*> expanded = loader.expanded_list;
    const QList<QStandardItem*> selected = loader.selected_list;
    QFile file(target);
    if (!model || !file.open(QIODevice::WriteOnly)) {
        out() << "could not read " << in << " or write " << target << "\n";
        return 1;
    }
    QTextStream s(&file);
    s.setCodec("UTF-8");
    QSet<QString> guids;
    int bad_guids = 0;
    dump_cell(s, model->invisibleRootItem(), QStringLiteral("root"), guids, bad_guids);
    dump_rows(s, model->invisibleRootItem(), QString(), guids, bad_guids);
    for (const QString& error : loader.errors_list.lines())
        s << "error: " << error << "\n";
    for (QStandardItem* item : qAsConst(expanded))
        s << "expanded: " << item->index().row() << " " << item->text() << "\n";
    for (QStandardItem* item : qAsConst(selected))
        s << "selected: " << item->index().row() << " " << item->text() << "\n";
    s << "materials: " << material_list.join(",") << "\n";
    s << "links: " << link_list.join(",") << "\n";
    s << "guids: " << guids.size() << ", missing, short or repeated: " << bad_guids << "\n";
    s.flush();
    out() << "guids: " << guids.size() << ", missing, short or repeated: " << bad_guids << "\n";
    return file.error() == QFile::NoError ? 0 : 1;
}

// Generates a catalog of each size and runs the timing of each in a process
// of its own, so that one's peak memory does not hide the other's.
int run_sizes(const QList<int>& sizes, const QString& version)
{
    QTemporaryDir temporary;
    for (int n : sizes) {
        const QString path = temporary.path() + QStringLiteral("/bench_%1.xml").arg(n);
        if (!generate(path, n)) {
            out() << "could not write " << path << "\n";
            return 1;
        }
        // Both settings of the allocator, each with xmllint in the same one.
        for (const bool huge : {false, true}) {
            out() << "== " << n << " materials, huge pages " << (huge ? "on" : "off") << "\n";
            out().flush();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (huge)
                environment.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(platform::huge_page_tunables));
            else
                environment.remove(QStringLiteral("GLIBC_TUNABLES"));
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {path, QStringLiteral("--version"), version});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                out() << "the timing of " << path << " failed\n";
                return 1;
            }
        }
    }
    return 0;
}

// The rows the tree view shows, at every depth.
int shown_rows(const Hierarchy& tree)
{
    const QAbstractItemModel* model = tree.model();
    int count = 0;
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int rows = model->rowCount(parent);
        count += rows;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (model->hasChildren(index))
                pending.append(index);
        }
    }
    return count;
}

// Loads the catalog into a shown tree view and searches each prefix of the
// text in every attribute of every element type, as the search bar does
// while the user types.
int run_search(const QString& in, const QString& text, const QString& version, PerfPhase profiler)
{
    TectoraDatas tectora("FR");
    if (!load_host(tectora, version))
        return 1;
    CatalogLoad loader(&tectora, in, QFileInfo(in).completeBaseName());
    loader.use_shared_name_lists();
    loader.run();
    QStandardItemModel* model = loader.cat_model;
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
    qint64 worst_cpu = 0;
    QElapsedTimer timer;
    // The search bar reads the texts searched when its line gets the focus.
    profiler.enter("index");
    timer.start();
    tree.search_prepare();
    out() << "search index: " << timer.elapsed() << " ms\n";
    profiler.leave("index");
    profiler.enter("search");
    // Each prefix as the search bar refilters it while the word is typed
    // letter by letter, and the tree painted before the next letter.
    for (int length = 1; length <= text.size(); ++length) {
        const qint64 cpu_start = cpu_ms();
        timer.start();
        const bool found = tree.search_text(text.left(length), col_cat_value, QString(), types, 0, false);
        qApp->processEvents();
        const qint64 ms = timer.elapsed();
        const qint64 cpu = cpu_ms() - cpu_start;
        worst = std::max(worst, ms);
        worst_cpu = std::max(worst_cpu, cpu);
        out() << QString("\"%1\": %2 ms (cpu %3 ms), %4 rows shown%5\n")
                     .arg(text.left(length))
                     .arg(ms)
                     .arg(cpu)
                     .arg(shown_rows(tree))
                     .arg(found ? QString() : QStringLiteral(" (nothing found)"));
    }
    const qint64 cpu_start = cpu_ms();
    timer.start();
    tree.search_clear();
    qApp->processEvents();
    profiler.leave("search");
    out() << "clear: " << timer.elapsed() << " ms (cpu " << cpu_ms() - cpu_start << " ms)\n";
    out() << "worst keystroke: " << worst << " ms, cpu " << worst_cpu << " ms (goal < 100 ms)\n";
    out().flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::prepare_environment();
    QApplication app(argc, argv);
    QStringList args;
    if (!bench::take_arguments(argc, argv, &args))
        return 2;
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
    if (args.size() >= 3 && args.first() == "--generate-wide") {
        const int attributes = args.at(2).toInt();
        const int materials = args.size() >= 4 ? args.at(3).toInt() : 1;
        if (!generate_wide(args.at(1), attributes, materials, version)) {
            out() << "could not write " << args.at(1) << "\n";
            return 1;
        }
        out() << "generated " << attributes << " attributes over " << materials << " materials: " << args.at(1)
              << "\n";
        return 0;
    }
    if (args.size() >= 2 && args.first() == "--search") {
        const int fifo_at = args.indexOf("--perf-fifo");
        const QString fifo = fifo_at >= 0 && fifo_at + 1 < args.size() ? args.at(fifo_at + 1) : QString();
        const QString phase = fifo_at >= 0 && fifo_at + 2 < args.size() ? args.at(fifo_at + 2) : QStringLiteral("search");
        if (fifo_at >= 0)
            args = args.mid(0, fifo_at);
        return run_search(args.at(1), args.size() >= 3 ? args.at(2) : QStringLiteral("M01999"), version,
                          PerfPhase(fifo, phase));
    }
    if (args.size() == 2 && args.first() == "--cut-off") {
        for (const QString& copy : catalog_cut_off_copies(args.at(1)))
            out() << copy << "\n";
        return 0;
    }
    if (args.size() == 2 && args.first() == "--put-back") {
        const QStringList copies = catalog_cut_off_copies(args.at(1));
        if (copies.isEmpty())
            return 1;
        const QString aside = catalog_in_place_folder(platform::with_trailing_slash(QFileInfo(args.at(1)).path()));
        QString error;
        if (!platform::put_back_copy(copies.first(), args.at(1), aside, &error)) {
            out() << error << "\n";
            return 1;
        }
        // Put back whole, the copy has done its work, as after the question.
        if (QFileInfo::exists(copies.first()))
            platform::remove_own_file(copies.first(), nullptr);
        return 0;
    }
    if (args.size() == 3 && args.first() == "--dump")
        return run_dump(args.at(1), args.at(2), version);
    if (args.isEmpty() || (args.size() == 2 && args.first() == "--sizes")) {
        QList<int> sizes{2000, 20000};
        if (!args.isEmpty()) {
            sizes.clear();
            for (const QString& size : args.at(1).split(','))
                if (size.toInt() > 0)
                    sizes.append(size.toInt());
        }
        return run_sizes(sizes, version);
    }
    if (args.size() == 4 && args.at(1) == "--perf-phase")
        return run(args.at(0), QString(), version, PerfPhase(args.at(3), args.at(2)));
    if (args.size() == 3 && args.first() == "--roundtrip")
        return run(args.at(1), args.at(2), version);
    if (args.size() == 1)
        return run(args.at(0), QString(), version);
    out() << "usage: bench_catalog_io [--sizes N,N] | --generate OUT.xml [N] | --generate-wide OUT.xml A [M] | IN.xml | --roundtrip IN.xml OUT.xml"
             " | --dump IN.xml OUT.txt | --cut-off IN.xml | --put-back IN.xml | IN.xml --perf-phase read|write FIFO [--version V]\n";
    return 2;
}
