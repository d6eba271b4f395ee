#pragma once
// The external-library XML exchange format, in which outside work-item and
// price sources (Synermi, Capmi, Progemi, Gimi, ...) deliver folders,
// materials and components with Tectora attribute values. Two forms: the
// current one (Folder, Material, Component, Attribute) and the old one
// (Dossier, Composant). Read from a file or an https address, keeping only
// the elements either form reads.
#include "catalog/convert_template.h"
#include "foundation/tools_xml_kept.h"

#include <QHash>
#include <QString>

class ConvertExtern : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertExtern(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                  QObject* parent = nullptr);

    // Reads the document into cat_model: the old form when the root has a
    // "Dossier" child, else the current form. run_ok is false when the
    // document could not be read or the reading stopped; rows built before
    // stay. Every problem is one line of errors_list; comments and
    // processing instructions are only counted in the log.
    void run() override;

    // What the reader keeps of an element of the document: the elements of
    // both forms with the attributes and texts they are read by; in the
    // places where the old form lists children, the place of the others.
    static XmlKeptTree::Keep keep(const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent, const char* name);

    // Current form: the children of element under parent, recursively.
    void catalog_load(QStandardItem* parent, XmlKeptTree::Node element);
    // Current form: one material or component row with its attribute rows
    // (and, for a material, its own children) appended to parent. An element
    // with an Attribute without id, or without a name, is left out.
    void children_load(XmlKeptTree::Node element, QStandardItem* parent, const QString& kind);
    // True when parent holds no element yet (kind is then recorded for it) or
    // when kind is the kind of its first element.
    bool verif_possibility(QStandardItem* parent, const QString& kind);
    // Old form: the Dossier and Composant children of element under parent, recursively.
    void catalog_load_old(QStandardItem* parent, XmlKeptTree::Node element);

    // The formula with the older object-function names (any letter case)
    // replaced by the current ones, unless the catalog's Tectora is 2022.
    QString formula_rename(const QString& formula) const;

    // Parent row -> kind ("Folder", "Material" or "Component") of its first element.
    QHash<QStandardItem*, QString> datas;
    bool run_ok = false;

private:
    XmlKeptTree m_tree;  // during run()
};
