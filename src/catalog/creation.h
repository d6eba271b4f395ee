#pragma once
// The row factory: the one place where the three-cell rows of a catalog model
// are made from stored values. Attribute rows are where the host's attribute
// definitions meet the catalog: option lists give index and text, formulas
// are checked, decimals follow the host version, and values an editable list
// lacks are added to it.
#include "catalog/hierarchy_items.h"
#include "host/tectora_manage.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class QStandardItem;
class QStandardItemModel;

// One checked formula of the formula cache.
struct FormulasAnalyzed {
    QString value;          // the formula as shown, after conversion
    QString formula_check;  // the check's report; empty when the formula is correct
};

// Key of the value cache: the attribute number, the stored value (line breaks
// made blanks) and the option list it was resolved against, so one stored
// index met under two lists (111 under two filling kinds) keeps two answers.
struct CreationValueKey {
    QString number;
    QString value;
    const QStandardItemModel* list = nullptr;
    bool operator==(const CreationValueKey& other) const
    {
        return list == other.list && number == other.number && value == other.value;
    }
};
uint qHash(const CreationValueKey& key, uint seed = 0);

// Key of the formula cache: the stored formula and whether attribute names
// were turned into numbers, which changes both the shown text and the report.
struct CreationFormulaKey {
    QString text;
    bool convert_name = false;
    bool operator==(const CreationFormulaKey& other) const
    {
        return convert_name == other.convert_name && text == other.text;
    }
};
uint qHash(const CreationFormulaKey& key, uint seed = 0);

// The three cells of an attribute row, before they are placed.
struct AttributeRowCells {
    QStandardItem* value;
    QStandardItem* index;
    QStandardItem* number;
};

// The row factory of one host-data object (see install_creation).
class Creation : public QObject, public CreationCaches {
    Q_OBJECT
public:
    // The host-data object must outlive the factory (it owns it).
    explicit Creation(TectoraDatas* tectora);

    // [Folder holding its 207 row, description Info, "83" Info], both Info
    // cells typed "Folder". An empty icon path gives the standard folder icon.
    QList<QStandardItem*> folder_line(const QString& name, const QString& description = QString(),
                                      const QString& icon_path = QString(), bool tooltips = true);
    // The same shape with a Material cell (coloured when links use it).
    QList<QStandardItem*> material_line(const QString& name, const QString& description = QString(),
                                        int used_by_links_count = 0, bool tooltips = true);
    // The same shape with a Component cell.
    QList<QStandardItem*> component_line(const QString& name, const QString& description = QString(),
                                         bool tooltips = true);
    // [Link without rows, target description Info, "83" Info], both typed "Link".
    static QList<QStandardItem*> link_line(const QString& name, const QString& description = QString(),
                                           bool tooltips = true);

    // The attribute row [Attribute, index Info, number Info] of a stored value
    // (a text or a number). The option list is the caller's when given (the
    // list of 111 follows 118), else the definition's own. With use_default an
    // empty value takes the definition's default value, which is then resolved
    // like a stored one. Returns an empty list, with a log line, when the value
    // or the number cannot be turned into text.
    QList<QStandardItem*> attribute_line(const QVariant& value, const QVariant& number,
                                         QStandardItemModel* model_enumeration = nullptr, bool use_default = false);
    // The same cells for a value and a number that are texts, for a caller
    // that places them itself (a reader building many rows at once).
    AttributeRowCells attribute_row(QString value, const QString& number, QStandardItemModel* model_enumeration = nullptr,
                                    bool use_default = false);

    // Empties the value cache and the formula cache.
    void clear_caches() override;
    // Empties the value cache only (a conversion starting).
    void clear_value_cache() { attributes_datas.clear(); }

    // Called every few hundred attribute rows built, so that the owner of a
    // long load can keep its windows painted; empty: nothing is called.
    std::function<void()> progress_hook;
    // Told of each name, description or value cut to what the catalog
    // writer takes (a line naming it and where), when set; a log line says
    // it either way. Every text of a row is cut so, whoever made the row.
    std::function<void(const QString&)> cut_report;

    TectoraDatas* tectora;
    // Shown for an index that an integer list does not hold.
    const QString index_non_valide;
    // Tooltip of an option entry added for a value the list did not hold.
    const QString valeur_ajoutee;
    // (number, value, list) -> [shown value, option index].
    QHash<CreationValueKey, QPair<QString, QString>> attributes_datas;
    // (formula, name conversion) -> the checked formula.
    QHash<CreationFormulaKey, FormulasAnalyzed> formula_datas;

private:
    int m_rows_built = 0;
    // The name of the last element row made: the attribute rows that follow are its own.
    QString m_element;
    // The text cut to max_bytes (its measure, see catalog_value_bytes), with
    // a line that names it as step, what and whose; text itself when it fits.
    QString bounded(const QString& text, qint64 max_bytes, const QString& step, const QString& what,
                    const QString& whose);
    // Name and description of an element row of that kind, cut to what its
    // catalog element holds; m_element becomes the name.
    void bound_element(QString& name, QString& description, const QString& step, const QString& kind);
    FormulasAnalyzed analyse_formula(const QString& value);
    // Index text and shown text of an option-list kind; may add to the list.
    QPair<QString, QString> resolve_option(const AttributeDatas& definition, const QString& number, QString value,
                                           QStandardItemModel* list);
    // Adds an unknown layer to the layer list and the layer tree.
    void add_unknown_layer(const QString& value, QStandardItemModel* list);
    // Appends the element's 207 row.
    void append_description_row(MyQstandardItem* element, const QString& description);
};

// The bytes of a value as the catalog writer writes it, which the reader
// measures against catalog_value_max_bytes before it parses: its UTF-8, the
// characters an attribute value escapes as their references ("&quot;").
qint64 catalog_value_bytes(const QString& value);
// The longest beginning of value, no character cut in two, whose measure is
// at most max_bytes: value itself when it fits, empty for a bound under 1.
QString catalog_value_cut(const QString& value, qint64 max_bytes);

// The characters of the HTML entities &amp; &gt; &lt; &quot; &apos; &copy;
// &reg; &euro;, replaced in that order.
QString creation_unescape_entities(QString text);
// A free index for a new option entry: the largest whole-number index of
// column 0 plus one; the row count when no index is a whole number.
QString creation_new_option_index(const QStandardItemModel* list);

// The host-data object's row factory, made and installed when it holds none
// (or only another cache holder). Every catalog part reaches the one instance
// through this call or creation_of.
Creation& install_creation(TectoraDatas& tectora);
// The installed row factory, or null.
Creation* creation_of(const TectoraDatas& tectora);
