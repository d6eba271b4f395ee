#pragma once
// Veltris catalog exports: the XML Spreadsheet 2003 form, where each row's
// style gives its level in the tree, and the .xlsx form, flat rows without
// levels. Elements become folders and materials, positions components and,
// in the XML form, links links.
#include "catalog/convert_template.h"
#include "foundation/tools_excel.h"
#include "foundation/tools_format.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <libxml/tree.h>

#include <optional>

class QStandardItem;

// The XML Spreadsheet form.
class ConvertVeltrisXml : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertVeltrisXml(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                      QObject* parent = nullptr);
    ~ConvertVeltrisXml() override;

    // Reads the file or https address into cat_model; run_ok tells whether
    // it could be read.
    void run() override;

    // One row: type is "Folder", "Material", "Component", "Link", or empty
    // for a row without a type cell.
    struct Record {
        QString code;
        QString type;
        QString desc;
        QString unit;
        int level = -1;
    };
    // The record of a row, or nothing for a dropped row. May turn the
    // previous record (null before the first kept row) into a material.
    std::optional<Record> get_cells_datas(const xmlNode* row, int level, Record* previous);
    // The text of a cell's Data child.
    static QString get_datas(const xmlNode* cell);

    // Row style -> level; a style not here is refused.
    static const QHash<QString, int> level_style_dict;
    bool run_ok = false;

private:
    void build_model(const QList<Record>& records);
    void place_held_materials();
    // The name lists as sets and counts, made from them once per run: one
    // code repeated on thousands of rows must not cost a search of the lists
    // per row.
    void index_names();

    // The code of the last record turned into a material (upper case).
    QString m_last_material_upper;
    // Folders with materials waiting for them, in the order of their first one.
    QList<QPair<QStandardItem*, QList<QList<QStandardItem*>>>> m_held;
    QHash<QStandardItem*, int> m_held_slots;
    bool m_names_indexed = false;
    TitleRenamer m_titles;  // material_upper_list
    QSet<QString> m_materials;  // material_list
    QSet<QString> m_holding;  // material_with_link_list
    QHash<QString, int> m_link_counts;  // link_list
};

// The .xlsx form: the active sheet, a header row, then one row per element,
// position, link or note.
class ConvertVeltrisExcel : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertVeltrisExcel(TectoraDatas* tectora, const QString& file_path, const QString& title,
                        bool conversion = false, QObject* parent = nullptr);

    void run() override;

    // One row: type is "Element", "Material" or "Component"; attributes
    // number -> value in the order first met.
    struct Record {
        QString code;
        QString type;
        QString desc;
        QVector<QPair<QString, QString>> attributes;
    };
    // The record of a row's values, or nothing when the row is dropped or
    // continues the previous record (null before the first kept row), which
    // it may change.
    std::optional<Record> get_row_datas(const QVector<ExcelCell>& values, Record* previous);

    bool run_ok = false;

private:
    QStringList m_material_upper_list;
    TitleRenamer m_titles;  // m_material_upper_list, searched in constant time
};
