/*
 * Sorts a tree of shared nodes by sort index and rearranges it from the leaves up, according to
 * the kinds of children a node holds. analyse_children drives the work: it recurses, reads the
 * kinds of the direct children from children_type_list and picks the helper for that mix. The
 * helpers turn comments into separators, wrap materials in folders or gather components under a
 * new material. children_type_list is a snapshot, so it has to be refreshed after a change to the
 * children before it is read again.
 */
#include "conversion/rekon_article_material.h"

#include "foundation/main_datas.h"

#include <QSet>

#include <algorithm>

namespace {

const QString separator_hyphens = QStringLiteral("--------");

// Walks below every child, even one already held, since its own children may be new to target.
// held keeps a node from being listed twice: a group material made deeper down shares its
// components with the materials they came from, so the walk can meet them on more than one path.
void copy_sub_components(const RekonArticleMaterial& source, RekonArticleMaterial& target,
                         QSet<const RekonArticleMaterial*>& held)
{
    for (const RekonArticlePtr& child : source.children_article_list) {
        if (child->type_ele != folder_code && child->type_ele != material_code && !held.contains(child.get())) {
            held.insert(child.get());
            target.children_article_list.append(child);
        }
        copy_sub_components(*child, target, held);
    }
}

QSet<const RekonArticleMaterial*> held_by(const RekonArticleMaterial& target)
{
    QSet<const RekonArticleMaterial*> held;
    for (const RekonArticlePtr& child : target.children_article_list)
        held.insert(child.get());
    return held;
}

}  // namespace

RekonArticleMaterial::RekonArticleMaterial(const QString& type, const QString& cid, const QString& pid, qlonglong srt,
                                           const QString& code_text, const QString& desc_text)
    : type_ele(type), cid_index(cid), pid_index(pid), srt_index(srt), code(code_text), desc(desc_text)
{
}

void RekonArticleMaterial::get_children_type()
{
    children_type_list.clear();
    for (const RekonArticlePtr& child : qAsConst(children_article_list))
        children_type_list.append(child->type_ele);
}

void RekonArticleMaterial::change_comment_to(RekonArticleMaterial& child, const QString& type)
{
    child.type_ele = type;
    // The text is built from this node's code and replaces the comment's own: code "A1" gives "
    // -------- A1 --------", an empty code " -------- -------- --------".
    child.code = QLatin1Char(' ') + separator_hyphens + QLatin1Char(' ')
                 + (code.isEmpty() ? separator_hyphens : code) + QLatin1Char(' ') + separator_hyphens;
    if (child.desc.isEmpty())
        child.desc = QString(50, QLatin1Char('-'));
    if (type == component_code)
        child.formula = QStringLiteral("0");
}

void RekonArticleMaterial::change_all_comment_to(const QString& type)
{
    for (const RekonArticlePtr& child : qAsConst(children_article_list)) {
        if (child->type_ele == rekon_type_comment)
            change_comment_to(*child, type);
    }
    get_children_type();
}

void RekonArticleMaterial::move_every_material_to_new_folder()
{
    for (RekonArticlePtr& child : children_article_list) {
        if (child->type_ele == rekon_type_comment) {
            change_comment_to(*child, folder_code);
        } else if (child->type_ele == material_code) {
            auto folder = std::make_shared<RekonArticleMaterial>(folder_code, child->cid_index, cid_index,
                                                                 child->srt_index, child->code, child->desc);
            // The old pointer goes into the folder before the slot is overwritten; after the
            // assignment child would be the folder itself.
            folder->children_article_list.append(child);
            folder->get_children_type();
            child = folder;
        }
    }
    get_children_type();
}

// With id 5 and the children M1 (holding C1 and C2) and C3, the group 5_M lists C1, C2 and C3, M1
// keeps its two, and the children become 5_M, M1. Only C3 gets the group as its parent id.
void RekonArticleMaterial::move_all_components_to_new_material()
{
    auto group = std::make_shared<RekonArticleMaterial>(material_code, cid_index + QStringLiteral("_M"), cid_index,
                                                        srt_index, code, desc);
    QSet<const RekonArticleMaterial*> held;
    QList<RekonArticlePtr> staying;
    for (const RekonArticlePtr& child : qAsConst(children_article_list)) {
        if (child->type_ele == folder_code || child->type_ele == material_code) {
            staying.append(child);
            copy_sub_components_to_materials(*child, *group, &held);
            continue;
        }
        if (child->type_ele == rekon_type_comment)
            change_comment_to(*child, component_code);
        child->pid_index = group->cid_index;
        if (!held.contains(child.get())) {
            held.insert(child.get());
            group->children_article_list.append(child);
        }
    }
    // The copies made with held do not refresh the group's type list, so it is built once here.
    group->get_children_type();
    staying.prepend(group);
    children_article_list = staying;
    get_children_type();
}

void RekonArticleMaterial::copy_sub_components_to_materials(const RekonArticleMaterial& source,
                                                           RekonArticleMaterial& target,
                                                           QSet<const RekonArticleMaterial*>* held)
{
    if (held) {
        copy_sub_components(source, target, *held);
        return;
    }
    QSet<const RekonArticleMaterial*> own = held_by(target);
    copy_sub_components(source, target, own);
    target.get_children_type();
}

void RekonArticleMaterial::move_all_component_to_folder(const QString& new_code, const QString& new_desc)
{
    QList<RekonArticlePtr> taken;
    // Going backwards keeps the indexes still to visit valid after takeAt, and prepend restores
    // the list order: F1, C1, F2, C2 leaves F1, F2 and takes C1, C2.
    for (int i = children_article_list.size() - 1; i >= 0; --i) {
        const QString& type = children_article_list.at(i)->type_ele;
        if (type == component_code || type == link_code)
            taken.prepend(children_article_list.takeAt(i));
    }
    if (taken.isEmpty())
        return;
    // Named after the last component or link, the first one taken out.
    const QString last_id = taken.last()->cid_index;
    auto folder = std::make_shared<RekonArticleMaterial>(folder_code, last_id + QStringLiteral("_F"), cid_index,
                                                         srt_index, new_code, new_desc);
    auto material = std::make_shared<RekonArticleMaterial>(material_code, last_id + QStringLiteral("_M"),
                                                           folder->cid_index, srt_index, new_code, new_desc);
    for (const RekonArticlePtr& node : qAsConst(taken))
        node->pid_index = material->cid_index;
    material->children_article_list = taken;
    material->get_children_type();
    folder->children_article_list.append(material);
    folder->get_children_type();
    children_article_list.append(folder);
    get_children_type();
}

void RekonArticleMaterial::analyse_children()
{
    if (!children_article_list.isEmpty()) {
        std::stable_sort(children_article_list.begin(), children_article_list.end(),
                         [](const RekonArticlePtr& a, const RekonArticlePtr& b) { return a->srt_index < b->srt_index; });
        // Needed for the kinds that return just below, whose type list would otherwise not follow
        // the sorted children.
        get_children_type();
    }
    if (type_ele == component_code || type_ele == link_code || type_ele == rekon_type_comment)
        return;

    for (const RekonArticlePtr& child : qAsConst(children_article_list))
        child->analyse_children();
    // The recursion can turn a child folder into a material, so the types are read again before
    // the mix is judged.
    get_children_type();

    if (children_article_list.isEmpty()) {
        if (type_ele == folder_code)
            type_ele = material_code;
        return;
    }

    const bool f = children_type_list.contains(folder_code);
    const bool m = children_type_list.contains(material_code);
    const bool c = children_type_list.contains(component_code) || children_type_list.contains(link_code);
    const bool root = type_ele == rekon_type_root;

    // Comments set none of the three flags, so a node holding nothing but comments comes here too.
    if (!m && !c) {
        change_all_comment_to(folder_code);
    } else if (m && !f && !c) {
        if (root)
            move_every_material_to_new_folder();
        else
            change_all_comment_to(material_code);
    } else if (c && !f && !m) {
        type_ele = material_code;
        change_all_comment_to(component_code);
    } else if (f && m && !c) {
        move_every_material_to_new_folder();
    } else if (f && c && !m) {
        if (root)
            move_all_component_to_folder(rekon_type_root, rekon_type_root);
        else
            move_all_component_to_folder(code, desc);
        // The move above left the comments behind; beside folders they become folder separators.
        change_all_comment_to(folder_code);
    } else if (m && c && !f) {
        move_all_components_to_new_material();
    } else {
        // Folders, materials and components together. The order matters: the first call takes the
        // components and comments into the group, the second wraps the group along with the other
        // materials. The other way round, the comments would become folders and the group would
        // stand unwrapped beside them.
        move_all_components_to_new_material();
        move_every_material_to_new_folder();
    }
}
