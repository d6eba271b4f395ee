#pragma once
// The cells of a catalog model. Every row holds three cells: the value cell
// (an element or an attribute), the description or option-index cell and the
// attribute-number cell; every cell carries its own guid under user_guid.
#include "catalog/cell_memory.h"
#include "foundation/main_datas.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStandardItem>
#include <QString>
#include <QStringList>

#include <optional>

class QStandardItemModel;
class Folder;
class Material;
class Component;
class Link;
class Attribute;
class Info;

// The text with every line break (CR LF, CR or LF) turned into one blank.
QString blank_line_breaks(QString text);

// A new guid: a random UUID in its canonical 36-character lower-case form.
QString new_guid();

// The cell of the model (the invisible root included) whose guid is the given
// one, or null. Walks the whole model.
QStandardItem* find_item_by_guid(const QStandardItemModel* model, const QString& guid);

// A row position: the parent item and the row in it.
using ItemPlace = QPair<QStandardItem*, int>;

// The base of every cell of a catalog model.
class MyQstandardItem : public QStandardItem {
public:
    enum ItemType {
        MyItemType = QStandardItem::UserType + 100,
        FolderType,
        MaterialType,
        ComponentType,
        LinkType,
        AttributeType,
        InfoType
    };

    MyQstandardItem();
    explicit MyQstandardItem(const QString& text);

    int type() const override { return MyItemType; }

    // Cells of the common size come from the cells' own memory (see cell_memory.h).
    static void* operator new(std::size_t size) { return cell_memory::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { cell_memory::release(block, size); }

    // The cell's guid (role user_guid) and its element code (role user_data_type).
    // The guid is made the first time it is asked for: most cells of a large
    // catalog never need one, and each would cost a text of its own. The
    // code is held by the cell as well: with the text, it spares most cells
    // QStandardItem's list of roles, a block of memory of their own each.
    QString guid() const;
    QString element_code() const;
    // Whether the cell's guid is the given one, without making one.
    bool has_guid(const QString& guid) const;
    // The place of the cell's element code among the catalog's few codes, the
    // same for every cell of that code, or -1 when it is another value: a
    // reader judging many rows by their code judges each code once.
    int code_place() const { return m_code == code_elsewhere ? -1 : m_code; }
    static constexpr int code_places = 6;

    // The display value (Qt::DisplayRole and Qt::EditRole, one value as in
    // QStandardItem) is held by the cell itself when it is a text: every
    // cell of a catalog has one, and reading it from QStandardItem's list of
    // roles costs a QVariant copy and two more loads from memory each time.
    // A value of another kind goes to QStandardItem as before. So is an
    // element code that is one of the catalog's codes (any other value goes
    // to QStandardItem). Changes are told as QStandardItem tells them:
    // nothing for an equal value, else one dataChanged naming the role
    // (both display roles for the text).
    // QStandardItemModel::itemData, setItemData and clearItemData and
    // QStandardItem::clearData read or change QStandardItem's own list
    // without data() and setData(), and miss the held values: the program
    // calls none of them on a catalog model. A drag's item-data list is made
    // with itemData, but the catalog view takes dropped rows from the view
    // they come from, never from that list.
    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    // The display text without a QVariant copy: the held text, or else the
    // text of the display value (empty when there is none) put in scratch.
    const QString& display_text(QString& scratch) const
    {
        if (m_text_held)
            return m_text;
        return scratch = data(Qt::DisplayRole).toString();
    }
    // Has the processor start loading the memory that holds the cell's
    // text: a walk over many cells asks for the next ones while it reads
    // the current ones, rather than waiting for each in turn.
    void prefetch_text() const { __builtin_prefetch(const_cast<QString&>(m_text).data_ptr()); }

    // A plain QStandardItem with the cell's values, its text and code (not its guid), as QStandardItem gives.
    QStandardItem* clone() const override;
    // QStandardItem's own form of the stream (its roles, then its flags),
    // with the held text, code and guid among the roles: any item reads it.
    void read(QDataStream& in) override;
    void write(QDataStream& out) const override;

    // Appends the cells as one row only when they are exactly three; otherwise
    // appends nothing, logs a line and deletes the refused cells that belong to
    // no model or parent. Returns whether the row was appended.
    bool appendRow(const QList<QStandardItem*>& items);

    // A fresh cell of the same class with the same text; nouveau true gives it a
    // new guid, false keeps the guid. Null on the base class.
    virtual MyQstandardItem* clone_creation(bool nouveau = true) const;

    // Appends to destination a clone of every child row of source, recursing
    // into element cells with rows. With link false the direct Link rows of
    // source are left out (nested ones are kept). Rows without three cells are
    // skipped with a log line. Nothing happens when source is not one of these cells.
    static void clone_children(const QStandardItem* source, QStandardItem* destination, bool nouveau = true,
                               bool link = true);
    // Appends to destination a clone of each attribute row of source, skipping
    // 83 and numbers already cloned, up to the first row whose number cell is not an Info.
    static void clone_attributes(const QStandardItem* source, QStandardItem* destination, bool nouveau = true);

    // Lookups by attribute number (numbers are decimal texts).
    // The numbers of the leading attribute rows, in row order.
    QStringList get_attribute_numbers_list() const;
    // Number -> cells of the first child row with that number, for every child
    // row whose number cell is an Info (element rows under "83").
    QMap<QString, QList<QStandardItem*>> get_attribute_numbers_datas() const;
    // "83": the cell's own text; on a Link, "207": the description cell's text
    // and nothing for other numbers; else the value of the first child row with
    // the number, or nothing when there is none or it is not an attribute row.
    std::optional<QString> get_attribute_value_by_number(const QString& number) const;
    // The cells of the first child row with the number, or an empty list when
    // there is none or it is not an attribute row.
    QList<QStandardItem*> get_attribute_line_by_number(const QString& number) const;
    // The row of the first child row with the number, or -1.
    int get_row_attribute_by_number(const QString& number) const;

    // Children.
    // Element codes of the child rows that are elements, in row order.
    QStringList get_children_type_list() const;
    // Names of the same rows, upper-cased with upper.
    QStringList get_children_name(bool upper = false) const;
    // The child rows as lists of cells: element rows with children, attribute
    // rows with attributes. Empty when a child row lacks a cell.
    QList<QList<QStandardItem*>> get_children_qs(bool children = true, bool attributes = true) const;
    // False for components and links; otherwise whether an element row is below.
    bool has_children() const;

    // Insertion positions.
    // Where a new sub-element goes: after the leading attribute rows.
    int get_insertion_index() const;
    // Where an attribute row of this number belongs: 207, the layer, filling
    // and room groups in their fixed order, then ascending number.
    int get_attribute_insertion_index(const QString& number) const;

    // Copies the texts of other's rows into this item's rows of the same
    // number. False, with nothing changed, when the two names differ; else
    // whether every number of other found its row here.
    bool update_with(const QStandardItem* other);

    // Containment: what may be added around this item.
    // Element code -> label ("Frère", "Enfant" or "Frère ou Enfant").
    TextTable get_type_possibilities() const;
    bool is_possible_to_add(const QString& code) const;
    // Placement word ("Frère" or "Enfant") -> (parent, row) where an element of
    // that code would go; empty when it may not be added.
    OrderedTable<ItemPlace> get_add_possibilities(const QString& code) const;

    // The description mirror.
    // The description cell of this element's row (column 1 beside it), or null.
    Info* get_description_cell() const;
    // Folder, material, component: sets the 207 row (made when missing; line
    // breaks become blanks) and the description cell. Link: the description
    // cell only. False for other cells or when the description cell is missing.
    bool set_description(const QString& text);

    // The parent item, or the model's invisible root for a top-level row, or null.
    QStandardItem* parent_or_root() const;

protected:
    MyQstandardItem(const QString& text, const QString& code, const QString& guid);
    // An empty guid leaves it to be made when asked for.
    void set_guid(const QString& guid);
    // The element code given to the constructor (see Info::type_ele).
    QString given_code() const;

private:
    // Takes the value as the guid; false when it is the one already held.
    bool take_guid(const QVariant& value);
    void set_display(const QVariant& value);
    // Takes the value as the element code; false when it is the one already held.
    bool take_code(const QVariant& value);
    // Tells the model that the values of these roles changed.
    void notify_changed(const QVector<int>& roles);

    // Where the element code is: its place among the catalog's codes, or
    // code_elsewhere when QStandardItem's own list holds it (or nothing).
    static constexpr quint8 code_elsewhere = 0xff;

    // The flags lie before the text they tell of, in the same 16 bytes: a
    // cell's memory may span two cache lines, and a reader of the text then
    // waits for one line only.
    bool m_text_held = false;
    // Set when the guid was taken away rather than not yet made; what was
    // stored instead is in QStandardItem's own list.
    bool m_guid_removed = false;
    quint8 m_code = code_elsewhere;
    quint8 m_given_code = code_elsewhere;
    // Unused (and empty) when the display value is not a text.
    QString m_text;
    mutable QString m_guid;
};

// A folder: holds folders or materials.
class Folder : public MyQstandardItem {
public:
    explicit Folder(const QString& name, bool tooltips = true, const QString& icon_path = QString(),
                    const QString& guid = QString());
    int type() const override { return FolderType; }
    Folder* clone_creation(bool nouveau = true) const override;

    // The icon path used (the given one, else the standard folder icon).
    QString icon_path;
};

// A material (a work item): holds components and links.
class Material : public MyQstandardItem {
public:
    explicit Material(const QString& name, int used_by_links_count = 0, bool tooltips = true,
                      const QString& guid = QString());
    int type() const override { return MaterialType; }
    Material* clone_creation(bool nouveau = true) const override;

    // Stores the count and applies the classic look (0) or the linked look.
    void set_material_look(int count);
    void set_material_classic(bool tooltips = true);
    void set_material_link(bool tooltips = true);

    // The first component child of exactly this name, or null.
    Component* get_component_by_name(const QString& name) const;

    int used_by_links_count = 0;
};

// A component: holds attribute rows only.
class Component : public MyQstandardItem {
public:
    explicit Component(const QString& name, bool tooltips = true, const QString& guid = QString());
    int type() const override { return ComponentType; }
    Component* clone_creation(bool nouveau = true) const override;
};

// A link to another material, named by its text; holds no rows.
class Link : public MyQstandardItem {
public:
    explicit Link(const QString& name, bool tooltips = true, const QString& guid = QString());
    int type() const override { return LinkType; }
    Link* clone_creation(bool nouveau = true) const override;
};

// The value cell of an attribute row.
class Attribute : public MyQstandardItem {
public:
    explicit Attribute(const QString& value, const QString& guid = QString());
    int type() const override { return AttributeType; }
    Attribute* clone_creation(bool nouveau = true) const override;
};

// A description, option-index or number cell.
class Info : public MyQstandardItem {
public:
    explicit Info(const QString& text, const QString& code = QString(), const QString& guid = QString());
    int type() const override { return InfoType; }
    Info* clone_creation(bool nouveau = true) const override;

    // The element code given at construction.
    QString type_ele() const { return given_code(); }
};

// The rich-text tooltips of the four element kinds.
QString folder_tooltip();
QString material_tooltip(int used_by_links_count);
QString component_tooltip();
QString link_tooltip();
