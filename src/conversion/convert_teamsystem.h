#pragma once
// TeamSystem price lists, as an XML document in the namespace "six.xsd" or as
// an .xlsx workbook: products listed flat in hierarchical order, placed by the
// length of their codes into three folder levels, materials and priced
// components.
#include "catalog/convert_template.h"
#include "foundation/tools_xml_kept.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <optional>

class ExcelSheet;

// The XML form.
class ConvertTeamSystemXml : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertTeamSystemXml(TectoraDatas* tectora, const QString& file_path, const QString& title,
                         bool conversion = false, QObject* parent = nullptr);

    // Reads the file or https address into cat_model, keeping only the
    // units and products and what they are read by; run_ok tells whether it
    // could be read. Comments and processing instructions are only counted
    // in the log.
    void run() override;

    // What the reader keeps of an element: the units and products below the
    // root, and the first description and price of each product.
    static XmlKeptTree::Keep keep(const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent, const char* uri,
                                  const char* name);

    // Fills unit_dict from the unit elements; an entry without id or symbol
    // is listed in errors_list and left out.
    void convert_get_unit_dict(const XmlKeptTree& tree, const QVector<XmlKeptTree::Node>& units);
    // The product's code and the symbol of its unit (empty when unknown).
    QPair<QString, QString> convert_get_code(const XmlKeptTree& tree, XmlKeptTree::Node product) const;
    // The short description and, with long_description, the long one.
    QPair<QString, QString> convert_get_desc(const XmlKeptTree& tree, XmlKeptTree::Node product,
                                             bool long_description) const;
    // The price text as written.
    QString convert_get_price(const XmlKeptTree& tree, XmlKeptTree::Node product) const;

    // Unit id -> symbol.
    QHash<QString, QString> unit_dict;
    bool run_ok = false;
};

// The workbook form: the active sheet, rows from the third.
class ConvertTeamSystemXlsx : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertTeamSystemXlsx(TectoraDatas* tectora, const QString& file_path, const QString& title,
                          bool conversion = false, QObject* parent = nullptr);

    void run() override;

    // What one row gives.
    struct RowDatas {
        QString code;
        QString short_description;
        QString long_description;
        QString unit;
        QString price;
    };
    // The values of one row (counted from 1) of the sheet, or nothing for a row
    // to pass over: one whose first cell is not a text (silently) or that has
    // fewer than six cells (with a line in errors_list). A number price is
    // written with two decimals and a point; a text price is taken as it is.
    std::optional<RowDatas> creation_get_datas(const ExcelSheet& sheet, int row);

    bool run_ok = false;
};
