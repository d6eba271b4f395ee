#pragma once
// The workbook converter: a workbook in the export's tree layout (Type,
// Parent, Attribute, Value) or a flat component table (one component a row,
// one attribute a column) read into a catalog tree. A tree-layout sheet is
// first gathered into a small tree of nodes (ObjExcel), which then makes the
// model's rows.
#include "catalog/convert_template.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class ExcelSheet;
struct ExcelCell;
class QStandardItem;

// One node of a tree-layout workbook.
class ObjExcel {
public:
    explicit ObjExcel(ObjExcel* parent = nullptr, const QString& node_name = QString());
    virtual ~ObjExcel();
    ObjExcel(const ObjExcel&) = delete;
    ObjExcel& operator=(const ObjExcel&) = delete;

    // The element code of the node ("Folder", "Material", "Component"); empty for the root.
    virtual QString type_code() const { return QString(); }
    // Whether this node takes a child of that element code now.
    virtual bool takes(const QString& child_type) const;
    // Appends the child, taking it over, and returns true; returns false and
    // leaves child to the caller when this node does not take that kind.
    bool add_children(std::unique_ptr<ObjExcel>& child);
    // Keeps what this kind of node keeps of an attribute.
    virtual void add_attribute(const QString& number, const QString& value);

    QString name;
    QString description;
    ObjExcel* his_parent = nullptr;
    // The element code of the first child taken; empty before.
    QString children_type;
    std::vector<std::unique_ptr<ObjExcel>> children;
    // Number -> value, in the order first met.
    QVector<QPair<QString, QString>> attributes;

protected:
    void append_child(std::unique_ptr<ObjExcel>& child);
    // Stores a number's value unless the number is stored already.
    void store_attribute(const QString& number, const QString& value);
};

// The top node: takes folders only, keeps no attribute.
class RootExcel : public ObjExcel {
public:
    RootExcel() = default;
    bool takes(const QString& child_type) const override;
    void add_attribute(const QString&, const QString&) override {}
};

// A folder: takes folders, materials or components, but only the kind of its
// first child; keeps only its description (207).
class FolderExcel : public ObjExcel {
public:
    using ObjExcel::ObjExcel;
    QString type_code() const override;
    bool takes(const QString& child_type) const override;
    void add_attribute(const QString& number, const QString& value) override;
};

// A material: takes components; 207 is its description, any other number is
// kept once (the first value wins).
class MaterialExcel : public ObjExcel {
public:
    using ObjExcel::ObjExcel;
    QString type_code() const override;
    bool takes(const QString& child_type) const override;
    void add_attribute(const QString& number, const QString& value) override;
};

// A component: takes no child; attributes as a material.
class ComponentExcel : public ObjExcel {
public:
    using ObjExcel::ObjExcel;
    QString type_code() const override;
    bool takes(const QString&) const override { return false; }
    void add_attribute(const QString& number, const QString& value) override;
};

class ConvertExcel : public ConvertTemplate {
    Q_OBJECT
public:
    // file_path: a workbook file or an https address.
    ConvertExcel(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                 QObject* parent = nullptr);
    ~ConvertExcel() override;

    // Reads the workbook's active sheet into the model; ends with end_loading
    // on every path. run_ok is false when no layout could be read (no
    // workbook, no column, a bad header cell, no code column in a component
    // table); the model is then empty.
    void run() override;

    // Header text (trimmed, lower case) -> its zero-based column.
    using Columns = QHash<QString, int>;

    // The tree layout. Every row that cannot be placed is left out with an
    // error line; returns true once the model is built.
    bool load_material_excel(const ExcelSheet& sheet, const Columns& columns);
    // The parent of a row of that element code (empty for a row that makes
    // no element) whose Parent text is name, read from the current parent.
    // The path being read (the current parent and its ancestors) comes
    // first: its nearest node of that name that takes the row, so that a
    // folder or material named like an ancestor takes nothing meant for
    // another. Only a row whose parent is not on that path (a sheet not
    // written by the export) is looked up by name; null then when the
    // search finds nothing. A folder row whose Parent names both a folder
    // and its last sub-folder, both taking folders, goes to the sub-folder:
    // the four columns cannot tell which of the two was meant.
    ObjExcel* resolve_parent(ObjExcel* current, const QString& name, const QString& type, const QString& type_text);
    // The node named name among node's ancestors and their children, nearest
    // first; null (with an error line) when the search reaches the top.
    ObjExcel* get_parent(ObjExcel* node, const QString& name);
    // Appends the rows of node's attributes and children to item.
    void model_add(QStandardItem* item, const ObjExcel* node);
    // The component table: one folder named after the file, one component a
    // row. False, with nothing added, without a code column.
    bool load_component_excel(const ExcelSheet& sheet, const Columns& columns);

    // The node tree of the last tree-layout read.
    std::unique_ptr<RootExcel> root;
    bool run_ok = false;

    // Type words of each kind: the shared lists, plus the Russian words of
    // the lists that begin with a Latin letter written wholly in Cyrillic.
    static const QStringList& attribute_words();
    static const QStringList& folder_words();
    static const QStringList& material_words();
    static const QStringList& component_words();

    // A component-table cell as text: a whole number in decimal, a decimal
    // with three decimals and a point, a text as it is, anything else empty.
    static QString component_cell_text(const ExcelCell& cell);
    // A tree-layout Value or Parent cell as text: a text as it is, a whole
    // number in decimal, a decimal in its shortest form with a point
    // ("1.5"), anything else empty.
    static QString tree_cell_text(const ExcelCell& cell);
    // A whole number written as text (blanks around and a sign allowed,
    // leading zeros dropped: " 0207" gives "207"), or an empty text.
    static QString whole_number_text(const QString& text);
};
