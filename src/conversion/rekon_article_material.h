#pragma once
// The record tree of a Rekon or Quantor material database, and the one
// analysis that reshapes it so that the catalog's containment rules hold: a
// folder holds folders or materials, never both; a material holds components,
// links and component separators. The converter builds rows from the tree
// afterwards.
#include "conversion/rekon_records.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

struct RekonArticleMaterial;
// Nodes are shared, never copied: a group material lists the components of
// the materials below it, which stay where they were too.
using RekonArticlePtr = std::shared_ptr<RekonArticleMaterial>;

// The two node types that exist only in this tree; the others are the
// catalog's element codes (Folder, Material, Component, Link).
inline const QString rekon_type_root = QStringLiteral("Root");
inline const QString rekon_type_comment = QStringLiteral("Comment");

// One record of the table, or a node made by the analysis.
struct RekonArticleMaterial : RekonValues {
    RekonArticleMaterial(const QString& type, const QString& cid, const QString& pid, qlonglong srt,
                         const QString& code, const QString& desc);

    QString type_ele;
    QString cid_index;
    QString pid_index;
    qlonglong srt_index = 0;
    QString code;  // attribute 83
    QString desc;  // attribute 207
    QList<RekonArticlePtr> children_article_list;
    QStringList children_type_list;

    // Analyses every node below this one, then this one (post order): the
    // children sorted by sort index (stably), record folders turned into
    // materials, comments into separators, and folders and materials added
    // where the children mix kinds. Called once, on the root, after the last
    // record is loaded; nodes made here are not sorted again. Recursive: the
    // loader bounds the depth of the tree.
    void analyse_children();
    // Refreshes children_type_list.
    void get_children_type();
    // Every "Comment" child becomes a separator of that type.
    void change_all_comment_to(const QString& type);
    // The child becomes a separator of that type: its code framed by hyphens
    // around this node's code, 50 hyphens for an empty description, and the
    // formula "0" for a component separator.
    void change_comment_to(RekonArticleMaterial& child, const QString& type);
    // Each material child is replaced, at its place, by a new folder of the
    // material's id, sort index, code and description holding it; comments
    // become folder separators.
    void move_every_material_to_new_folder();
    // A new material "<id>_M", named like this node, inserted as the first
    // child: it takes the components, links and comments of this node (the
    // comments as component separators) and lists too every component, link
    // and separator below the folders and materials of this node.
    void move_all_components_to_new_material();
    // Appends to target every node below source, at any depth, that is
    // neither a folder nor a material, depth first in list order, skipping
    // the nodes target already holds. A caller copying into one target many
    // times passes held, the nodes target holds, kept current here, and
    // refreshes target's children types once done: no copy looks at the
    // whole target again.
    static void copy_sub_components_to_materials(const RekonArticleMaterial& source, RekonArticleMaterial& target,
                                                 QSet<const RekonArticleMaterial*>* held = nullptr);
    // The component and link children leave this node for a new material
    // "<X>_M" inside a new folder "<X>_F" appended as the last child, X the
    // id of the last of them; both named by code and description. Nothing
    // happens without such children.
    void move_all_component_to_folder(const QString& new_code = rekon_type_root,
                                      const QString& new_desc = rekon_type_root);
};
