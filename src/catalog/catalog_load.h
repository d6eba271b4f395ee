#pragma once
// The catalog XML file: the file check, the attribute-value search and the
// reader CatalogLoad, which turns a catalog file and its display file into a
// catalog tree model. Name rules, region and date texts are in catalog_naming.h.
#include "catalog/catalog_naming.h"
#include "catalog/convert_template.h"
#include "foundation/input_bounds.h"
#include "foundation/notice.h"
#include "foundation/tools_format.h"
#include "foundation/tools_xml.h"
#include "foundation/tools_xml_light.h"
#include "platform/file_stamp.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <libxml/tree.h>

#include <memory>

class QStandardItem;
class QStandardItemModel;
struct AttributeDatas;

// What a catalog or display file may hold, checked by the reader and by the
// writer before it replaces a file, so that every saved catalog opens again.
inline constexpr XmlLimits catalog_xml_limits{catalog_max_depth, catalog_value_max_bytes, catalog_file_max_bytes};

// "XML" for a catalog file, "XML_O" for a catalog without any component,
// empty for an empty file, one that is not a catalog, one that cannot be
// read (no regular file included) or one larger than the reader takes
// (*problem, when given, says which for the user).
QString verification_catalogue_correct(const QString& file_path, Notice* problem = nullptr);

// ---------------------------------------------------------------------------
// The reader.

// Reads a catalog file and its display file into the loader's model: folders,
// materials with their components and links, attribute rows laid out as 207,
// 110, 120, 202, 209, the filling, layer and room groups, then the rest by
// number; the display file gives expansion, selection and folder icons.
// Whatever cannot be read (a damaged file, an element without a title, an
// attribute without a number, an element out of place, a duplicate title, a
// loop of links) is listed in errors_list for the user before any save.
//
// A loader whose name lists are the program-wide ones loads the open catalog:
// only such a load sets the host data's formula name conversion for good and
// warns about links under Tectora 2022; a library load keeps both as they were.
class CatalogLoad : public ConvertTemplate {
    Q_OBJECT
public:
    CatalogLoad(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                QObject* parent = nullptr);
    ~CatalogLoad() override;

    void run() override;
    // Parses the catalog file ahead of run, which then uses that document, so
    // that a caller learns before changing anything that the file cannot be
    // read. False, with the reason in errors_list, when the file cannot be
    // parsed or is not a catalog.
    bool preload();
    // The catalog file as preload read it.
    platform::FileStamp read_stamp;

    using Node = XmlLightDocument::Node;

    // The parsed display file of a catalog, under its current or its older
    // name, nothing being made or renamed; an empty document when the
    // settings folder or the file is missing or the file cannot be parsed.
    static XmlLightDocument display_load(const QString& catalog_name, const QString& catalog_folder,
                                         QString* refused = nullptr);
    // The parsed display file at that path; an empty document when it is
    // missing, a link or a special file (left as it is, never read), or
    // cannot be parsed: the parser's reason then goes into *refused.
    static XmlLightDocument display_load_file(const QString& display_file, QString* refused = nullptr);
    // The display file the catalog's controller resolved with its other
    // side files; empty: run looks it up beside the catalog.
    QString display_path;
    // During run, on the catalog being read and its display file (display
    // entries are nodes of the display file; none without one):
    // Appends the rows for the child elements of element under parent.
    void catalog_load(QStandardItem* parent, Node element, Node display);
    // Appends one material or component row (tag "Group" or "Position") with
    // its attribute rows and, for a material, its components and links.
    void children_load(Node element, Node display, QStandardItem* parent, const QString& tag);
    // Records expansion and selection of a new material, component or link;
    // returns the display entry standing for it, or display when none does.
    Node display_parameters_check(Node display, QStandardItem* item, const QString& tag);
    // The image of an icon text of the display file: an existing file named by
    // an absolute path, else "<program folder>icons/<name>.png" (older names
    // mapped); empty when there is none.
    static QString find_img(const QString& icon_text);
    void links_load(Node links);
    // Reports each loop of links through a linked material that holds links.
    void link_verification();

    Node root = XmlLightDocument::none;
    QString region;
    // Material title -> number of Link elements naming it.
    QHash<QString, int> link_used_count;
    QHash<QString, QString> img_path_dict;
    QSet<Node> find_list;
    // The cells of the "Lien" folder of linked materials missing from the tree; empty when none.
    QList<QStandardItem*> link_orphan;
    const QString unknow_title;
    const QString error_material_exist;

    // False after a run that could not read the file as a catalog (the
    // reason is in errors_list): the empty model stands for nothing on disk,
    // and a save must not replace the file with it.
    bool catalog_read = false;
    // Times of the last run's phases, in milliseconds.
    qint64 parse_ms = 0;
    qint64 build_ms = 0;
    // Display entries the last run's matching looked at: about one for each
    // item and each entry, however many of them share a name.
    qint64 display_entries_examined = 0;

private:
    struct Names;
    class ShortTexts;
    struct Placement;

    // The run, which may throw when memory runs out.
    void read_catalog();
    // The reason a parsed document is not a catalog.
    QString root_error(const XmlLightDocument& document) const;

    // Reading the catalog document.
    bool named(Node node, int name) const;
    QString tag_name(Node node) const;
    QString attr(Node node, int name, bool* present = nullptr) const;
    QString display_attr(Node node, int name, bool* present = nullptr) const;
    bool placed_right(Node parent, Node child) const;

    XmlLightDocument m_preloaded;
    const XmlLightDocument* m_catalog = nullptr;
    const XmlLightDocument* m_display = nullptr;
    const Names* m_names = nullptr;
    const Names* m_display_names = nullptr;

    struct StoredAttribute {
        QString number;
        QString value;
        Node node = XmlLightDocument::none;  // where it was read, for the reading errors
        int key = 0;  // the number as a whole number, which orders the rows
    };
    struct ElementAttributes;

    // Reads the stored attributes of an element, the first of each number;
    // false when it has none.
    bool stored_attributes_read(Node element, bool material, const QString& element_name,
                                QVector<StoredAttribute>& stored);
    // Sorts the stored attributes into title, description, rows and groups.
    void attributes_place(Node element, const QString& element_name, const QVector<StoredAttribute>& stored,
                          ElementAttributes& attributes);
    // The cells of the material or component row, its name registered.
    QList<QStandardItem*> element_row(QStandardItem* parent, bool material, QString title,
                                      const QString& description);
    Placement placement(const QString& number, int key, const AttributeDatas& definition);
    // A stored formula as shown, its words and names converted as the load requires.
    QString formula_value(const QString& value);
    // The text a stored 202 unit is shown with.
    QString stored_unit(const QString& value) const;
    // Appends the attribute rows in their order.
    void attribute_rows_append(QStandardItem* item, ElementAttributes& attributes);

    void prepare_links(Node element);
    using DisplayEntries = QVarLengthArray<Node, 4>;
    // The display entry under a display element for the next item with this
    // tag (a name number of the display document) and name, or none; *any
    // tells whether the element holds entries of that tag and name at all.
    Node display_entry(Node display, int tag, const QString& name, bool* any);
    Node choose_entry(const DisplayEntries& entries);
    // The entries of one tag and name under a display element, and how many
    // of them items took (always the first ones).
    struct DisplayMatches {
        int tag;
        QVector<Node> entries;
        int taken;
    };
    // Whether the display attribute is there and reads "True".
    bool display_true(Node entry, int name) const;
    // Up to this many entries under one display element are matched without an index.
    static constexpr int few_entries = 16;
    void report_skip(const QString& text, Node node);
    QString short_attr(Node node, int name, bool* present = nullptr);
    void folder_load(QStandardItem* parent, Node element, Node display);
    void link_load(QStandardItem* parent, Node element, Node display);
    QString formula_pieces(const QString& value) const;

    QString m_langue;
    QString m_version;
    bool m_convert_names = false;
    // First 207 of the material whose code (83) is the key.
    QHash<QString, QString> m_code_descriptions;
    QHash<QString, int> m_link_counts;
    // Material rows holding a link, by the linked title, in reading order.
    QHash<QString, QList<QStandardItem*>> m_link_holders;
    QStringList m_link_names;
    TitleRenamer m_titles;  // every material title, for new titles of duplicates
    struct {
        QString material, component, link;
    } m_tooltips;  // of unlinked materials, components and links, in the language of the load
    QSet<QString> m_number_errors;
    QHash<Node, QHash<QString, QVector<DisplayMatches>>> m_display_index;
    std::unique_ptr<ShortTexts> m_short_texts;
    QHash<QString, Placement> m_placements;
    QHash<QString, QString> m_formula_values;
};
