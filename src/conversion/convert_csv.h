#pragma once
// The delimited-text converter: a text file with one item a line and one
// attribute a column (tab, ";" or "|" separated, no quoting) read into one
// folder, named after the file, of materials or components as the user
// chooses at each load.
#include "catalog/convert_template.h"

#include <QString>
#include <QStringList>

class ConvertCSV : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertCSV(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
               QObject* parent = nullptr);

    // Whether the lines are materials (Ok, the default) or components.
    CollectedMessage question() const override;
    void answer(MessageButton button) override;
    // Reads the file into the model, the lines as materials unless the
    // answer said components; ends with end_loading on every path. run_ok is
    // false when the file could not be used as a whole (fewer than two
    // lines, no separator in the header, no code column); the model is then
    // empty.
    void run() override;

    // A line as it is split: without its line end and, unless the
    // separator is a tab, without the blanks around it, so that empty
    // cells at either end of a tab-separated line keep their columns.
    static QString line_cells_text(QString line, const QString& separator);
    // The separator of a header: a tab when it holds one, else ";", else
    // "|"; an empty text when it holds none of them.
    static QString find_separator(const QString& header);

    // The separator found in the header (a tab before that).
    QString separator = QStringLiteral("\t");
    // True when the lines are materials.
    bool bdd_type = true;
    bool run_ok = false;

private:
    bool read_lines(const QStringList& lines);
};
