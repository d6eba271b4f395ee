/*
 * Turns a delimited text file into one folder row of materials or components and hangs it in the
 * model. run reads the file in bounded lines and hands them to read_lines, which takes the
 * separator and the column roles from the first line and then makes one item per later line.
 * Whatever goes wrong is gathered in errors_list, and run_ok tells whether the file as a whole
 * could be used. answer has to come before run, since bdd_type is read while the lines are made
 * into items. The folder joins the model as the last step, so an early return leaves the model
 * without it.
 */
#include "conversion/convert_csv.h"

#include "catalog/creation.h"
#include "conversion/flat_table.h"
#include "conversion/lone_surrogates.h"
#include "foundation/main_datas.h"
#include "foundation/text_lines.h"
#include "foundation/tools_files.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>
#include <numeric>

namespace {

// Puts the texts under the translation context "ConvertCSV"; another context name would no longer
// match the existing translations.
struct ConvertCSVTr {
    Q_DECLARE_TR_FUNCTIONS(ConvertCSV)
};

// A line that lacks the cells of more attribute columns than this is told
// in one line, not one for each: a header may name a hundred thousand.
constexpr int missing_cells_told_one_by_one = 5;

}  // namespace

ConvertCSV::ConvertCSV(TectoraDatas* tectora_datas, const QString& path, const QString& title, bool conversion_flag,
                       QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

QString ConvertCSV::line_cells_text(QString line, const QString& separator)
{
    // A loop, because a line may end in several of these characters: "A1;x\r\n" loses both.
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    // With a tab separator the line "\tA1\t" must split into "", "A1" and ""; trimming it would
    // move A1 from column 1 to column 0.
    if (separator != QLatin1String("\t"))
        line = line.trimmed();
    return line;
}

QString ConvertCSV::find_separator(const QString& header)
{
    // A blank or tab left after the last cell separates nothing.
    const QString cells = header.trimmed();
    // The order decides, not the number of hits: "a;b;c\td" is split at the tab.
    for (const char* candidate : {"\t", ";", "|"}) {
        if (cells.contains(QLatin1String(candidate)))
            return QLatin1String(candidate);
    }
    return QString();
}

CollectedMessage ConvertCSV::question() const
{
    CollectedMessage asked;
    asked.titre = application_title;
    asked.message = ConvertCSVTr::tr("Définir le type de base de données");
    asked.options.icone_question = true;
    asked.options.type_bouton = MessageButton::Ok | MessageButton::No;
    // Ok stands for materials and No for components. answer relies on this pairing, and the
    // default button agrees with the initial value of bdd_type.
    asked.options.defaut_bouton = MessageButton::Ok;
    asked.options.bt_ok = ConvertCSVTr::tr("Ouvrage");
    asked.options.bt_no = ConvertCSVTr::tr("Composant");
    return asked;
}

void ConvertCSV::answer(MessageButton button)
{
    // Every button other than Ok selects components.
    bdd_type = button == MessageButton::Ok;
}

void ConvertCSV::run()
{
    start_loading();
    run_ok = false;
    try {
        QString error;
        // Read in pieces, a cell longer than a catalog value cut as it is
        // read: the file is never held whole.
        const BoundedLines read = read_file_bounded_lines(
            file_path, catalog_value_max_bytes,
            [](const QString& header) {
                const QString found = find_separator(header);
                // A null character tells the reader that the header holds no separator; read_lines
                // then refuses the file for the same reason.
                return found.isEmpty() ? QChar() : found.at(0);
            },
            &error);
        // A cut cell is reported but does not fail the load: the lines are still read below.
        for (const BoundedLines::Cut& cut : read.cuts)
            errors_list.append(QStringLiteral("run -- ") + bounded_lines_cut_text(file_path, cut, catalog_value_max_bytes));
        if (!error.isEmpty())
            errors_list.append(QStringLiteral("run -- ") + ConvertCSVTr::tr("le fichier n'a pas pu être lu : %1").arg(error));
        else
            run_ok = read_lines(read.lines);
    } catch (const std::exception& failure) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(failure.what()));
        run_ok = false;
    }
    end_loading();
}

bool ConvertCSV::read_lines(const QStringList& lines)
{
    if (lines.size() < 2) {
        errors_list.append(QStringLiteral("run -- the file holds fewer than two lines: ") + file_path);
        return false;
    }
    qint64 surrogates = 0;
    // Searched again here because the search made for the reader does not set the member that
    // later lines are split with.
    separator = find_separator(lines.first());
    if (separator.isEmpty()) {
        errors_list.append(QStringLiteral("run -- not find_separator"));
        return false;
    }

    // Header cells by their zero-based column; empty and "0" cells name nothing.
    QVector<QPair<int, QString>> header;
    QString header_text = line_cells_text(lines.first(), separator);
    surrogates += replace_lone_surrogates(header_text);
    const QStringList header_cells = header_text.split(separator);
    // The position is stored before empty cells are dropped, so it stays valid for the data lines:
    // "Code;;118" gives (0, "Code") and (2, "118").
    for (int column = 0; column < header_cells.size(); ++column) {
        const QString cell = header_cells.at(column).trimmed();
        if (!cell.isEmpty() && cell != QLatin1String("0"))
            header.append({column, cell});
    }
    const flattable::Columns columns =
        flattable::read_header(tectora, header, QStringLiteral("run"), false, errors_list);
    const int code_column = columns.code;
    const int description_column = columns.description;
    const QVector<QPair<QString, int>>& attribute_columns = columns.attributes;
    // A negative column means that the header does not name it. Without a code the file is
    // refused; a missing description is accepted.
    if (code_column < 0) {
        errors_list.append(QStringLiteral("run -- 83 not in columns_base"));
        return false;
    }

    // The attribute columns by place in the line (an index into
    // attribute_columns each): the columns a short line holds come first.
    QVector<int> by_place(attribute_columns.size());
    // Attribute columns at places 4, 2 and 7 give the order 1, 0, 2. The binary search further
    // down needs this order by place.
    std::iota(by_place.begin(), by_place.end(), 0);
    std::sort(by_place.begin(), by_place.end(),
              [&](int a, int b) { return attribute_columns.at(a).second < attribute_columns.at(b).second; });
    // Attribute columns (indexes into attribute_columns) of one line, in number order.
    QVector<int> held;

    const QList<QStandardItem*> folder = creation->folder_line(find_filename(file_path), QString(), QString(), false);
    if (folder.isEmpty())
        return false;
    // Index 0 is the header. When keep_going returns false the loop ends but not the load: the
    // lines read so far are still hung in the model.
    for (int index = 1; index < lines.size() && keep_going(index, lines.size()); ++index) {
        QString line = line_cells_text(lines.at(index), separator);
        // Blank lines, and others without a separator, are passed over without a message.
        if (!line.contains(separator))
            continue;
        surrogates += replace_lone_surrogates(line);
        const QStringList cells = line.split(separator);
        // One short line is left out alone, not the whole file with it.
        if (code_column >= cells.size()) {
            errors_list.append(QStringLiteral("run -- line %1 has no cell for the code column").arg(index + 1));
            continue;
        }
        const auto missing_cell = [&](const QString& number) {
            errors_list.append(QStringLiteral("run -- line %1 has no cell for the attribute %2: column > column_count")
                                   .arg(index + 1)
                                   .arg(number));
        };
        QString description;
        // A description column of -1 passes both tests, which leaves the description empty and
        // reports nothing.
        if (description_column >= cells.size())
            missing_cell(QStringLiteral("207"));
        else if (description_column >= 0)
            description = cells.at(description_column);
        const QString& code = cells.at(code_column);
        const QList<QStandardItem*> item = bdd_type ? creation->material_line(code, description, 0, false)
                                                    : creation->component_line(code, description, false);
        // No row was made for this line, so there is nothing to hang attributes on.
        if (item.isEmpty())
            continue;
        // The columns the line holds, then those it lacks, each in number order.
        const int holds = int(std::lower_bound(by_place.cbegin(), by_place.cend(), cells.size(),
                                               [&](int column, int size) {
                                                   return attribute_columns.at(column).second < size;
                                               })
                              - by_place.cbegin());
        // A complete line needs no sorting, as attribute_columns is already in number order. For
        // places 2, 4 and 7, a line of 5 cells holds two of them and takes the other branch.
        if (holds == attribute_columns.size()) {
            for (const auto& column : qAsConst(attribute_columns))
                flattable::append_row(item.first(), creation->attribute_line(cells.at(column.second), column.first));
        } else {
            // The first entries of by_place are the columns present, but in order of place;
            // sorting the indexes brings back the number order.
            held = by_place.mid(0, holds);
            std::sort(held.begin(), held.end());
            for (const int column : qAsConst(held))
                flattable::append_row(item.first(), creation->attribute_line(cells.at(attribute_columns.at(column).second),
                                                                             attribute_columns.at(column).first));
            const int lacks = attribute_columns.size() - holds;
            if (lacks <= missing_cells_told_one_by_one) {
                held = by_place.mid(holds);
                std::sort(held.begin(), held.end());
                for (const int column : qAsConst(held))
                    missing_cell(attribute_columns.at(column).first);
            } else {
                // The column told is the first one the line lacks, counted from one: a line of 5
                // cells gives column 6, whether or not that one is an attribute.
                errors_list.append(QStringLiteral("run -- line %1 has no cell for %2 attributes, from column %3 on: "
                                                  "column > column_count")
                                       .arg(index + 1)
                                       .arg(lacks)
                                       .arg(cells.size() + 1));
            }
        }
        // The item is hung once its attribute rows are complete.
        flattable::append_row(folder.first(), item);
    }
    flattable::append_row(cat_model->invisibleRootItem(), folder);
    errors_list.append(lone_surrogate_line(QStringLiteral("run")), surrogates);
    return true;
}
