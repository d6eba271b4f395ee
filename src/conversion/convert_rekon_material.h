#pragma once
// The Rekon material converter: a Rekon or Quantor material database (a
// dBase record table with an optional price table beside it) read into a
// catalog tree of folders, materials, components and links with their
// attributes.
#include "catalog/convert_template.h"
#include "conversion/rekon_article_material.h"
#include "conversion/rekon_records.h"
#include "foundation/tools_format.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QStandardItem;

class ConvertRekonMaterial : public ConvertTemplate {
    Q_OBJECT
public:
    // file_path is the record table (for an archive, its unpacked VW1.DBF).
    ConvertRekonMaterial(TectoraDatas* tectora, const QString& file_path, const QString& title,
                         bool conversion = false, QObject* parent = nullptr);

    // Reads the whole database. Records are read first and attached by
    // parent id afterwards, so a parent may come after its records; a record
    // that cannot be used is left out with a line in errors_list and the rest
    // converts. Ends with end_loading on every path; run_ok tells the outcome.
    void run() override;

    // True after a complete run that built at least one row; false when the
    // table could not be read (the model is then empty) or nothing could be
    // converted (with a line saying so).
    bool run_ok = false;

    // Record kind letters: "X" root, "E", "T", "O", "L" folder, "P"
    // component, "V" link, "B" comment; other letters are passed over.
    static const QHash<QString, QString>& keys_convert();

    QHash<QString, QString> prices_dict;
    QHash<QString, RekonArticlePtr> cid_dict;
    RekonArticlePtr root_article;

    // How this converter reads its record table.
    static const RekonReading& reading();

    // Steps of run, in their order.
    void get_all_prices();
    // Appends the rows of the node's children to item.
    void rekon_load_hierarchy(const RekonArticleMaterial& node, QStandardItem* item);
    // The attribute rows of a material or component row, after its 207 row.
    void attributes_add(QStandardItem* item, const RekonArticleMaterial& node);
    // Lines for every item below item whose children break the containment rules.
    void verification(const QStandardItem* item);
    // Removes links to no material and reports loops of links.
    void link_verification();
    // Reports the links to name, which is no material, and marks them for
    // removal; link_verification removes them all at its end.
    void link_delete_orphan(const QString& name);

private:
    // Built while the rows are made: the link rows by the material they
    // name, those names in the order met, and the material codes taken.
    QHash<QString, QList<QStandardItem*>> m_links_by_name;
    QStringList m_link_names;
    TitleRenamer m_titles;
    // Links to no material, waiting for removal: the rows, the materials
    // holding them in the order met, and how many entries of each name
    // list go with them.
    QSet<const QStandardItem*> m_orphan_links;
    QList<QStandardItem*> m_orphan_holders;
    QHash<QString, int> m_orphan_names;
    QHash<QString, int> m_orphan_holder_names;

    // Removes the rows marked by link_delete_orphan, and their entries in
    // the name lists, each material's rows and each list gone through once.
    void remove_orphan_links();
};
