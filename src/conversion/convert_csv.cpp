#include "conversion/convert_csv.h"

#include "catalog/creation.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/tools_message.h"
#include "host/tectora_manage.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>

namespace {

QString tr_csv(const char* text)
{
    return QCoreApplication::translate("ConvertCSV", text);
}

void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == col_cat_count) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

// Members of the layer, filling and room groups: a flat table cannot fill a
// group consistently, so their columns are left out.
bool is_group_member(const QString& number)
{
    if (attribute_val_default_layer.contains(number) || attribute_val_default_fill.contains(number))
        return true;
    static const QStringList room = attribute_val_default_room().keys();
    return room.contains(number);
}

}  // namespace

ConvertCSV::ConvertCSV(TectoraDatas* tectora_datas, const QString& path, const QString& title, bool conversion_flag,
                       QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

QString ConvertCSV::line_cells_text(QString line, const QString& separator)
{
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    if (separator != QLatin1String("\t"))
        line = line.trimmed();
    return line;
}

QString ConvertCSV::find_separator(const QString& header)
{
    for (const char* candidate : {"\t", ";", "|"}) {
        if (header.contains(QLatin1String(candidate)))
            return QLatin1String(candidate);
    }
    return QString();
}

void ConvertCSV::run()
{
    MessageOptions options;
    options.icone_question = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = tr_csv("Ouvrage");
    options.bt_no = tr_csv("Composant");
    bdd_type = afficher_message(application_title, tr_csv("Définir le type de base de données"), options)
               == MessageButton::Ok;

    start_loading();
    run_ok = false;
    try {
        run_ok = read_lines(read_file_to_list(file_path));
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
    separator = find_separator(lines.first());
    if (separator.isEmpty()) {
        errors_list.append(QStringLiteral("run -- not find_separator"));
        return false;
    }

    int code_column = -1;
    int description_column = -1;
    // Attribute number -> its zero-based column.
    QVector<QPair<QString, int>> attribute_columns;
    const QStringList header = line_cells_text(lines.first(), separator).split(separator);
    for (int column = 0; column < header.size(); ++column) {
        const QString cell = header.at(column).trimmed();
        if (cell.isEmpty() || cell == QLatin1String("0"))
            continue;
        QString number = cell;
        bool whole = false;
        cell.toLongLong(&whole);
        if (!whole) {
            number = tectora ? tectora->find_number_by_name(cell) : QString();
            if (number.isEmpty())
                continue;
        }
        if (is_group_member(number))
            continue;
        const bool taken = std::any_of(attribute_columns.cbegin(), attribute_columns.cend(),
                                       [&number](const QPair<QString, int>& entry) { return entry.first == number; });
        if (taken) {
            errors_list.append(QStringLiteral("run -- number in columns_dict"));
            continue;
        }
        if (number == attribute_default_base)
            code_column = column;
        else if (number == QLatin1String("207"))
            description_column = column;
        else
            attribute_columns.append({number, column});
    }
    if (code_column < 0) {
        errors_list.append(QStringLiteral("run -- 83 not in columns_base"));
        return false;
    }
    std::stable_sort(attribute_columns.begin(), attribute_columns.end(),
                     [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
                         return a.first.toLongLong() < b.first.toLongLong();
                     });

    const QList<QStandardItem*> folder = creation->folder_line(find_filename(file_path), QString(), QString(), false);
    if (folder.isEmpty())
        return false;
    for (int index = 1; index < lines.size(); ++index) {
        const QString line = line_cells_text(lines.at(index), separator);
        if (!line.contains(separator))
            continue;
        const QStringList cells = line.split(separator);
        // One short line is left out alone, not the whole file with it.
        if (code_column >= cells.size()) {
            errors_list.append(QStringLiteral("run -- line %1 has no cell for the code column").arg(index + 1));
            continue;
        }
        QString description;
        if (description_column >= cells.size())
            errors_list.append(QStringLiteral("run -- column > column_count"));
        else if (description_column >= 0)
            description = cells.at(description_column);
        const QString& code = cells.at(code_column);
        const QList<QStandardItem*> item = bdd_type ? creation->material_line(code, description, 0, false)
                                                    : creation->component_line(code, description, false);
        if (item.isEmpty())
            continue;
        for (const auto& column : qAsConst(attribute_columns)) {
            if (column.second >= cells.size()) {
                errors_list.append(QStringLiteral("run -- column > column_count"));
                continue;
            }
            append_row(item.first(), creation->attribute_line(cells.at(column.second), column.first));
        }
        append_row(folder.first(), item);
    }
    append_row(cat_model->invisibleRootItem(), folder);
    return true;
}
