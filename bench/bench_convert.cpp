// Outside databases from the command line: the kind detection, and the time
// the readers take on big inputs.
//
//   bench_convert --detect PATH              the detected kind, proposed title and
//                                            path to read, or the refusal (exit 1)
//   bench_convert --workbook PATH            times the read of a workbook's active sheet
//   bench_convert --dbase PATH [--strict]    times the read of every record of a table
//   bench_convert --generate-workbook OUT N  a price-list workbook of N rows of 9 cells
//   bench_convert --generate FORM FOLDER N   writes an input of a form into FOLDER (N
//                                            records; hostile forms: the size they name)
//                                            and prints the --convert command that reads
//                                            it; --generate alone lists the forms
//   bench_convert --convert KIND IN OUT      runs the converter of a kind (the kind text
//                                            as the detector gives it; for "Tectora -
//                                            Quillon" the catalog reader, its preload
//                                            first, as the program opens one) on a file or
//                                            folder, writes the result with the catalog
//                                            writer and prints the error lines
//   bench_convert --export-excel IN OUT      reads the catalog IN and exports it to the
//                                            workbook OUT, timing both and giving the
//                                            export's own peak memory, then reads OUT
//                                            back and counts the elements that came back
//
// Both use the host data of the sample installation (version 2025 unless
// --version V names another installed one); the workbook is not opened.
// Detection uses the program's folders of the current HOME (".ara" archives
// are unpacked into its export folder). Peak memory is the process's maximum
// resident size; --export-excel starts it over before the export to give the
// export's own, so a maximum seen from outside (time -v) leaves out the read's,
// which is printed before.
#include "bench_support.h"
#include "platform/atomic_file.h"
#include "catalog/catalog_load.h"
#include "catalog/catalog_save.h"
#include "catalog/convert_template.h"
#include "catalog/creation.h"
#include "conversion/bdd_type_detection.h"
#include "conversion/convert_excel.h"
#include "conversion/converter_table.h"
#include "conversion/dbase_table.h"
#include "conversion/export_excel.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_excel.h"
#include "host/tectora_manage.h"
#include "platform/services.h"
#include "support/converter_inputs.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTextStream>

#include <memory>

#include <xlsxwriter.h>

using bench::load_host;
using bench::out;
using bench::peak_memory_mb;

namespace {

int usage()
{
    QTextStream(stderr) << "usage: bench_convert --detect PATH | --workbook PATH | --dbase PATH [--strict]"
                           " | --generate-workbook OUT ROWS | --generate [FORM FOLDER N] | --convert KIND IN OUT"
                           " | --export-excel IN OUT [--version V]\n";
    return 2;
}

int detect(const QString& path)
{
    BddTypeDetection detection;
    if (!detection.search_bdd_type(path)) {
        out() << "refused: " << detection.error_message << "\n";
        return 1;
    }
    out() << "kind: " << detection.bdd_type << "\n"
          << "title: " << detection.bdd_title << "\n"
          << "path: " << detection.file_path << "\n";
    return 0;
}

int workbook(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    auto book = excel_load_workbook(path);
    if (!book) {
        out() << "not a workbook\n";
        return 1;
    }
    const qint64 opened = timer.elapsed();
    const ExcelSheet* sheet = book->active_sheet();
    if (!sheet) {
        out() << book->error_text() << "\n";
        return 1;
    }
    const qint64 read = timer.elapsed();
    qint64 cells = 0;
    for (const int row : sheet->row_numbers())
        cells += sheet->row(row).size();
    out() << "sheets: " << book->sheet_names().join(", ") << "\n"
          << "active: " << sheet->name() << ", " << sheet->max_row() << " rows, " << sheet->max_column()
          << " columns\n"
          << "open: " << opened << " ms, active sheet: " << read - opened << " ms, rows walked (" << cells
          << " cells): " << timer.elapsed() - read << " ms\n"
          << "peak memory: " << peak_memory_mb() << " MB\n";
    return 0;
}

int dbase(const QString& path, bool strict)
{
    QElapsedTimer timer;
    timer.start();
    DbaseTable table;
    if (!table.open(path, strict ? DbaseDecoding::Strict : DbaseDecoding::Lenient)) {
        out() << table.error_text() << "\n";
        return 1;
    }
    const qint64 opened = timer.elapsed();
    // Every record once, as a converter reads them.
    bool ok = true;
    for (int i = 0; ok && i < table.record_count(); ++i) {
        DbaseRecord record;
        ok = table.read_record(i, &record);
    }
    out() << "fields: " << table.fields().size() << ", records: " << table.record_count() << "\n"
          << "open: " << opened << " ms, records read: " << timer.elapsed() - opened << " ms\n"
          << "peak memory: " << peak_memory_mb() << " MB\n";
    if (!ok)
        out() << table.error_text() << "\n";
    return ok ? 0 : 1;
}

int generate_workbook(const QString& path, int rows)
{
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Listino");
    const char* headings[] = {"Codice", "Descrizione", "Estesa", "-", "UM", "Prezzo", "INCIDENZA CATEGORIE\n(%)",
                              "x", "y"};
    for (int c = 0; c < 9; ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), headings[c], nullptr);
    for (int r = 1; r <= rows; ++r) {
        const QByteArray code = "A." + QByteArray::number(r / 1000) + "." + QByteArray::number(r);
        const QByteArray text = "Voce di elenco prezzi numero " + QByteArray::number(r);
        worksheet_write_string(sheet, lxw_row_t(r), 0, code.constData(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 1, text.constData(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 2, (text + " con descrizione estesa").constData(), nullptr);
        worksheet_write_string(sheet, lxw_row_t(r), 4, r % 2 ? "m2" : "kg", nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 5, r * 1.25, nullptr);
        worksheet_write_number(sheet, lxw_row_t(r), 8, r, nullptr);
    }
    const bool ok = workbook_close(book) == LXW_NO_ERROR;
    out() << (ok ? "written: " : "not written: ") << path << "\n";
    return ok ? 0 : 1;
}

int generate(const QStringList& args)
{
    if (args.size() != 3) {
        out() << "forms (FOLDER N):\n";
        for (const QString& form : testsupport::converter_input_forms())
            out() << "  " << form << ": N " << testsupport::converter_input_size_meaning(form) << "\n";
        return args.isEmpty() ? 0 : 2;
    }
    bool ok = false;
    const int size = args.at(2).toInt(&ok);
    if (!ok || size < 0 || !platform::make_own_folder(args.at(1)))
        return usage();
    QElapsedTimer timer;
    timer.start();
    QString error;
    const testsupport::ConverterInput input = testsupport::write_converter_input(args.at(0), args.at(1), size, &error);
    if (input.path.isEmpty()) {
        out() << "not written: " << error << "\n";
        return 1;
    }
    out() << "written in " << timer.elapsed() << " ms: " << input.path << "\n";
    if (!input.use.isEmpty())
        out() << input.use << "\n";
    else if (input.kind.isEmpty())
        out() << "detect with: bench_convert --detect \"" << input.path << "\"\n";
    else
        out() << "convert with: bench_convert --convert \"" << input.kind << "\" \"" << input.path
              << "\" OUT.xml\n";
    return 0;
}

int count_rows(const QStandardItem* item, const QString& type)
{
    int count = 0;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row);
        if (child->data(user_data_type).toString() == type)
            ++count;
        count += count_rows(child, type);
    }
    return count;
}

// Loads the host data of the installed version as the program does; false
// (said) when the sample installation lacks it.
int convert(const QString& kind, const QString& in, const QString& target, const QString& version)
{
    TectoraDatas tectora(QStringLiteral("FR"));
    if (!load_host(tectora, version))
        return 1;

    material_list.clear();
    material_upper_list.clear();
    link_list.clear();
    material_with_link_list.clear();
    const QString name = QFileInfo(target).completeBaseName();
    // A catalog is read as the program opens one.
    std::unique_ptr<ConvertTemplate> converter(kind == bdd_type_xml ? new CatalogLoad(&tectora, in, name)
                                                                    : make_converter(kind, &tectora, in, name, true));
    if (!converter) {
        out() << "no converter for the kind \"" << kind << "\"\n";
        return 2;
    }
    converter->use_shared_name_lists();
    const long resident_before = bench::resident_memory_mb();
    QElapsedTimer timer;
    timer.start();
    // A catalog is first read whole by the preload, as the program opens one.
    auto* catalog = qobject_cast<CatalogLoad*>(converter.get());
    const bool preloaded = !catalog || catalog->preload();
    const QString failure =
        preloaded ? converter->run_guarded() : converter->errors_list.join("; ").remove(0, int(qstrlen("run -- ")));
    const qint64 convert_ms = timer.elapsed();
    if (!failure.isEmpty()) {
        out() << "conversion failed after " << convert_ms << " ms: run -- " << failure << "\n"
              << "peak memory: " << peak_memory_mb() << " MB\n";
        return 1;
    }
    QStandardItemModel* model = converter->cat_model;
    if (model)
        model->setParent(qApp);
    if (!model) {
        out() << "no model\n";
        return 1;
    }
    const QStandardItem* root = model->invisibleRootItem();
    out() << "converted in " << convert_ms << " ms: " << count_rows(root, folder_code) << " folders, "
          << count_rows(root, material_code) << " materials, " << count_rows(root, component_code)
          << " components, " << count_rows(root, link_code) << " links, " << count_rows(root, attribute_code)
          << " attributes\n";
    // What the catalog keeps, against what reading it cost at the peak.
    const long resident_after = bench::resident_memory_mb();
    out() << "peak memory after the conversion: " << peak_memory_mb() << " MB; resident " << resident_before
          << " MB before, " << resident_after << " MB after (the model kept: " << resident_after - resident_before
          << " MB)\n";
    // The lines a user would be shown, and how much text they make; the first
    // ones printed, each cut to a screen line, and the last (the count of
    // those not listed, when lines were left out).
    const QStringList error_lines = converter->errors_list.lines();
    qint64 error_characters = 0;
    for (const QString& line : error_lines)
        error_characters += line.size();
    out() << "error lines: " << error_lines.size() << " (" << error_characters << " characters) for "
          << converter->errors_list.appended() << " faults\n";
    const auto print_line = [](const QString& line) {
        out() << "  " << (line.size() > 300 ? line.left(300) + " [...]" : line) << "\n";
    };
    for (const QString& line : error_lines.mid(0, 20))
        print_line(line);
    if (error_lines.size() > 20) {
        out() << "  [...]\n";
        print_line(error_lines.last());
    }
    if (root->rowCount() == 0) {
        out() << "nothing converted, nothing written\n";
        return 1;
    }

    const QString folder = QFileInfo(target).absolutePath() + "/";
    const QString display_path = folder + "TQE_settings/" + name + "_display.xml";
    platform::make_own_folder(folder + "TQE_settings");
    timer.restart();
    CatalogSave writer(model, {}, {}, &tectora, QFileInfo(target).absoluteFilePath(), display_path);
    out() << (writer.result() ? "written in " : "NOT written, ") << timer.elapsed() << " ms: " << target << "\n";
    out() << "attribute rows the host cannot take: " << writer.unsaved_attributes.size() << "\n";
    for (const QString& line : qAsConst(writer.unsaved_attributes).mid(0, 20))
        out() << "  " << line << "\n";
    for (const QString& line : qAsConst(writer.renamed_materials))
        out() << "  renamed: " << line << "\n";
    out() << "peak memory: " << peak_memory_mb() << " MB\n";
    return writer.result() ? 0 : 1;
}

int export_excel(const QString& in, const QString& target, const QString& version)
{
    TectoraDatas tectora(QStringLiteral("FR"));
    if (!load_host(tectora, version))
        return 1;

    QElapsedTimer timer;
    timer.start();
    CatalogLoad loader(&tectora, in, QStringLiteral("Catalogue"));
    loader.run();
    QStandardItemModel* model = loader.cat_model;
    if (model)
        model->setParent(qApp);
    if (!model || !loader.catalog_read) {
        out() << "not a catalog: " << loader.errors_list.join("; ") << "\n";
        return 1;
    }
    const qint64 read_ms = timer.elapsed();
    // The workbook is written, not shown.
    platform::set_url_opener([](const QUrl&) { return true; });
    out() << "peak memory of the read: " << peak_memory_mb() << " MB\n";
    // The export's own peak, apart from the read's.
    const long resident_before = bench::resident_memory_mb();
    const bool export_peak = bench::restart_peak_memory();
    timer.restart();
    const ExportExcel exported(&tectora, model, target);
    out() << "read in " << read_ms << " ms; " << (exported.result ? "exported in " : "NOT exported, ")
          << timer.elapsed() << " ms: " << target << "\n";
    if (!exported.result)
        out() << exported.error_text << "\n";
    if (export_peak)
        out() << "peak memory of the export: " << peak_memory_mb() << " MB, " << peak_memory_mb() - resident_before
              << " MB above the " << resident_before << " MB resident before it\n";
    else
        out() << "peak memory: " << peak_memory_mb() << " MB\n";
    if (!exported.result)
        return 1;

    // The workbook read back as a library reads it: every element must come back.
    timer.restart();
    ConvertExcel reader(&tectora, target, QStringLiteral("Bibliothèque"));
    reader.run();
    QStandardItemModel* read_back = reader.cat_model;
    if (read_back)
        read_back->setParent(qApp);
    if (!read_back || !reader.run_ok) {
        out() << "NOT read back: " << reader.errors_list.join("; ") << "\n";
        return 1;
    }
    bool whole = true;
    for (const QString& type : {folder_code, material_code, component_code}) {
        const int written = count_rows(model->invisibleRootItem(), type);
        const int read = count_rows(read_back->invisibleRootItem(), type);
        out() << type << ": " << written << " exported, " << read << " read back\n";
        whole = whole && written == read;
    }
    out() << "read back in " << timer.elapsed() << " ms" << (whole ? ", every element back" : ", ELEMENTS MISSING")
          << "; error lines: " << reader.errors_list.appended() << "\n"
          << "peak memory: " << peak_memory_mb() << " MB\n";
    return whole ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::prepare_environment();
    QGuiApplication app(argc, argv);
    QStringList args;
    if (!bench::take_arguments(argc, argv, &args))
        return 2;
    const QString version = bench::take_version(args);
    if (args.size() == 3 && args.at(0) == "--export-excel")
        return export_excel(args.at(1), args.at(2), version);
    if (args.size() == 2 && args.at(0) == "--detect")
        return detect(args.at(1));
    if (args.size() == 2 && args.at(0) == "--workbook")
        return workbook(args.at(1));
    if ((args.size() == 2 || (args.size() == 3 && args.at(2) == "--strict")) && args.at(0) == "--dbase")
        return dbase(args.at(1), args.size() == 3);
    if (args.size() == 3 && args.at(0) == "--generate-workbook")
        return generate_workbook(args.at(1), args.at(2).toInt());
    if (!args.isEmpty() && args.at(0) == "--generate")
        return generate(args.mid(1));
    if (args.size() == 4 && args.at(0) == "--convert")
        return convert(args.at(1), args.at(2), args.at(3), version);
    return usage();
}
