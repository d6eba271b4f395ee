/*
 * Converts a dBase record table into rows of cat_model by way of a tree of nodes. run fixes the
 * order: prices are read before the records that take them, nodes are joined through cid_dict, and
 * rekon_load_hierarchy then makes the rows from the finished tree. While it does so, it fills the
 * shared name lists and an index of link rows by the name they point to. Links can be judged only
 * when the last material title is known, so link_verification works from that index afterwards,
 * marks the orphans and has them removed in one pass.
 */
#include "conversion/convert_rekon_material.h"

#include "catalog/creation.h"
#include "catalog/link_graph.h"
#include "conversion/rekon_records.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <vector>

namespace {

// A node of the record, with no children yet.
RekonArticlePtr rekon_node(const RekonRecord& record)
{
    auto node = std::make_shared<RekonArticleMaterial>(record.type_ele, record.cid_index, record.pid_index,
                                                       record.srt_index, record.code, record.desc);
    // Assigns just the RekonValues part of the node, so the ids, type and code given to the
    // constructor stay as they are.
    static_cast<RekonValues&>(*node) = record;
    return node;
}

// Appends the cells as one row only when they make one.
void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    // appendRow hands the cells over to the parent; a list of another size has no owner and is
    // freed below.
    if (cells.size() == 3) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

QString type_of(const QStandardItem* item)
{
    // The invisible root is asked too: unless it carries folder_code, rekon_load_hierarchy places
    // nothing at the top level.
    return item->data(user_data_type).toString();
}

}  // namespace

ConvertRekonMaterial::ConvertRekonMaterial(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                           bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

const QHash<QString, QString>& ConvertRekonMaterial::keys_convert()
{
    // No letter leads to material_code, so a node can get that type only at a later point than
    // this lookup.
    static const QHash<QString, QString> keys = {
        {"X", rekon_type_root}, {"E", folder_code},    {"T", folder_code}, {"O", folder_code},
        {"L", folder_code},     {"P", component_code}, {"V", link_code},   {"B", rekon_type_comment}};
    return keys;
}

void ConvertRekonMaterial::run()
{
    start_loading();
    run_ok = false;
    // A fresh root and an empty cid_dict keep the nodes of an earlier run out of this tree.
    root_article = std::make_shared<RekonArticleMaterial>(rekon_type_root, QString(), QString(), 0, QString(),
                                                          QString());
    cid_dict.clear();
    // Both pointers are used further down without another test, so this stands before the first
    // file is read.
    if (!tectora || !creation) {
        errors_list.append(QStringLiteral("run -- no host data"));
        end_loading();
        return;
    }

    // Must come before the records: the reader is handed prices_dict as it stands at that moment.
    get_all_prices();

    const RekonRecords read = rekon_read_records(file_path, reading(), *tectora, prices_dict, &errors_list,
                                                 [this](qint64 done, qint64 total) { return keep_going(done, total); });
    if (!read.failure.isEmpty()) {
        platform::log_line({QStringLiteral("convert_rekon"), QStringLiteral("ConvertRekonMaterial"),
                            QStringLiteral("run"), read.failure});
        errors_list.append(QStringLiteral("run -- ") + read.failure);
        end_loading();
        return;
    }
    root_article->cid_index = read.root_id;
    for (const QString& id : read.root_ids)
        cid_dict.insert(id, root_article);
    // The records are all read, so a parent may come after its records.
    for (const RekonRecord& record : read.records)
        cid_dict.insert(record.cid_index, rekon_node(record));
    // The parent found is dereferenced as it is, so a record not marked under_root must name an id
    // present in cid_dict. With the nodes already made, a record with parent 5 finds it even when
    // 5 was read last.
    for (const RekonRecord& record : read.records) {
        RekonArticleMaterial& parent = record.under_root ? *root_article : *cid_dict.value(record.pid_index);
        parent.children_article_list.append(cid_dict.value(record.cid_index));
    }

    root_article->analyse_children();

    // Titles already listed count as taken, so new materials are renamed around them.
    m_titles = TitleRenamer(*material_upper_list);
    // The index holds bare pointers to rows, which must not outlive the run that made them.
    m_links_by_name.clear();
    m_link_names.clear();
    rekon_load_hierarchy(*root_article, cat_model->invisibleRootItem());
    // Runs while the orphan links are still in place, so they are counted among the children it
    // checks.
    verification(cat_model->invisibleRootItem());
    if (!m_link_names.isEmpty())
        link_verification();

    // The outcome rests on top-level rows and not on errors_list: a run that reported lines but
    // made one folder still succeeds.
    run_ok = cat_model->invisibleRootItem()->rowCount() > 0;
    if (!run_ok)
        errors_list.append(QStringLiteral("run -- no record of %1 could be converted").arg(file_path));
    end_loading();
}

const RekonReading& ConvertRekonMaterial::reading()
{
    static const RekonReading rules = [] {
        RekonReading made;
        made.kinds = keys_convert();
        made.decoding = DbaseDecoding::Lenient;
        made.code_from_vwctx = true;
        made.no_component_under_root = true;
        made.values_of_every_record = true;
        made.two_blank_lines = true;
        return made;
    }();
    return rules;
}

void ConvertRekonMaterial::get_all_prices()
{
    // A failure here is only a line in errors_list; run goes on with whatever prices were found.
    prices_dict = rekon_read_prices(file_path, &errors_list);
}

// Goes through the nodes depth first and lets the pair of child type and item type choose the row:
// folders and materials go into folders, components and links into materials. Another pair is
// reported, and the child's own children are passed over with it. A row gets its children before
// it is joined to item.
void ConvertRekonMaterial::rekon_load_hierarchy(const RekonArticleMaterial& node, QStandardItem* item)
{
    const QString item_type = type_of(item);
    for (const RekonArticlePtr& child : node.children_article_list) {
        if (!keep_going())
            return;
        const QString& type = child->type_ele;
        if (type == folder_code && item_type == folder_code) {
            const QList<QStandardItem*> row = creation->folder_line(child->code, child->desc, QString(), false);
            if (!child->children_article_list.isEmpty())
                rekon_load_hierarchy(*child, row.first());
            append_row(item, row);
        } else if (type == material_code && item_type == folder_code) {
            // An empty code is replaced before new_title is asked, and the result is added to
            // m_titles at once, so a second material without code finds "No code" taken and gets
            // another title.
            const QString code = m_titles.new_title(child->code.isEmpty() ? QStringLiteral("No code") : child->code);
            m_titles.add(code);
            material_list->append(code);
            material_upper_list->append(code.toUpper());
            const QList<QStandardItem*> row = creation->material_line(code, child->desc, 0, false);
            attributes_add(row.first(), *child);
            rekon_load_hierarchy(*child, row.first());
            append_row(item, row);
        } else if (type == component_code && item_type == material_code) {
            const QList<QStandardItem*> row = creation->component_line(child->code, child->desc, false);
            attributes_add(row.first(), *child);
            append_row(item, row);
        } else if (type == link_code && item_type == material_code) {
            const QList<QStandardItem*> row = Creation::link_line(child->code, child->desc, false);
            // A name enters m_link_names only with its first row: links to A, B and A give the
            // names A, B and two rows under A.
            m_links_by_name[child->code].append(row.first());
            if (m_links_by_name.value(child->code).size() == 1)
                m_link_names.append(child->code);
            // Both lists get one entry per link, repeats included; the counts kept by
            // link_delete_orphan depend on that.
            link_list->append(child->code);
            material_with_link_list->append(item->text().toUpper());
            append_row(item, row);
        } else {
            errors_list.append(QStringLiteral("rekon_load_hierarchy -- The %1: %2 can't be in a %3 : %4")
                                   .arg(type, child->code, item_type, item->text()));
        }
    }
}

void ConvertRekonMaterial::attributes_add(QStandardItem* item, const RekonArticleMaterial& node)
{
    // An empty value makes no row.
    const auto add = [&](const QString& value, const char* number) {
        if (!value.isEmpty())
            append_row(item, creation->attribute_line(value, QString::fromLatin1(number)));
    };
    add(node.unit_value, "202");
    add(node.price, "203");
    add(node.full_text, "208");
    add(node.trade_value, "209");
    // A material ends here; the values below are read for components only.
    if (type_of(item) != component_code)
        return;
    add(node.formula_obj, "76");
    add(node.materiaux_dyn, "96");
    add(node.quantity, "215");
    // Added without the test for an empty value, so a component gets this row even when its
    // formula is empty.
    append_row(item, creation->attribute_line(node.formula, QStringLiteral("267")));
}

// Only reports: the tree is left as it is, and misplaced children are still descended into.
void ConvertRekonMaterial::verification(const QStandardItem* item)
{
    const QString item_type = type_of(item);
    QString first_type;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row, 0);
        if (!child)
            continue;
        QString child_type = type_of(child);
        if (child_type == attribute_code)
            continue;
        // Links and components may stand side by side in a material, so they count as one type in
        // the checks below.
        if (child_type == link_code)
            child_type = component_code;
        const QString where = QStringLiteral("%1/%2 -- %3/%4").arg(item_type, child_type, item->text(), child->text());
        if (child_type == folder_code && item_type != folder_code)
            errors_list.append(QStringLiteral("verification -- error folder == ") + where);
        else if (child_type == material_code && item_type != folder_code)
            errors_list.append(QStringLiteral("verification -- error material == ") + where);
        else if (child_type == component_code && item_type != material_code)
            errors_list.append(QStringLiteral("verification -- error component == ") + where);
        // Siblings are measured against the first child that is no attribute, not against their
        // neighbour: folder, material, folder gives one line, for the material.
        if (first_type.isEmpty())
            first_type = child_type;
        else if (child_type != first_type)
            errors_list.append(QStringLiteral("verification -- error == the type %1 differs from the first child's %2 -- %3/%4")
                                   .arg(child_type, first_type, item->text(), child->text()));
        verification(child);
    }
}

void ConvertRekonMaterial::link_verification()
{
    // This set holds titles as written while the one below holds upper-case ones, hence the
    // toUpper() when holding is asked.
    const QSet<QString> materials(material_list->cbegin(), material_list->cend());
    const QSet<QString> holding(material_with_link_list->cbegin(), material_with_link_list->cend());
    // The links to materials, each by the title of the material holding it:
    // a link to no material is removed below and closes no loop.
    LinkGraph graph;
    for (const QString& name : qAsConst(m_link_names)) {
        if (!materials.contains(name))
            continue;
        for (const QStandardItem* link : m_links_by_name.value(name)) {
            if (const QStandardItem* holder = link->parent())
                graph.add(holder->text(), name);
        }
    }
    const QStringList names = m_link_names;
    for (const QString& name : names) {
        // A material that holds no link cannot be on a loop, so the graph is asked only about
        // those that do. With A linking to B and B to A, both names are checked.
        if (!materials.contains(name))
            link_delete_orphan(name);
        else if (holding.contains(name.toUpper()) && graph.on_loop(name))
            errors_list.append(graph.loop_text(name));
    }
    remove_orphan_links();
}

void ConvertRekonMaterial::link_delete_orphan(const QString& name)
{
    // take() also drops the name from the index, which would otherwise point to rows about to be
    // deleted.
    const QList<QStandardItem*> rows = m_links_by_name.take(name);
    for (QStandardItem* link : rows) {
        QStandardItem* material = link->parent();
        if (!material)
            continue;
        const QString holder = material->text();
        errors_list.append(QStringLiteral("link_delete_orphan -- remove orphan link (%1 in %2)").arg(name, holder));
        m_orphan_links.insert(link);
        // A material with several orphans is appended several times; remove_orphan_links handles
        // it once.
        m_orphan_holders.append(material);
        // The name lists hold one entry per link: the removed link's go too.
        ++m_orphan_names[name];
        ++m_orphan_holder_names[holder.toUpper()];
    }
}

void ConvertRekonMaterial::remove_orphan_links()
{
    // Removing the links one by one renumbered every row after each of
    // them and searched the name lists from their start: with thousands of
    // links that took minutes. A material's rows from its first orphan on
    // are taken off its end, where nothing is renumbered, and the others
    // put back in their order.
    QSet<const QStandardItem*> done;
    for (QStandardItem* material : qAsConst(m_orphan_holders)) {
        if (done.contains(material))
            continue;
        done.insert(material);
        // Rows before the first orphan are not touched. With rows a, X, b, Y and orphans X and Y,
        // first is 1: Y is deleted, b kept, X deleted, and b appended again, which leaves a, b.
        int first = 0;
        while (first < material->rowCount() && !m_orphan_links.contains(material->child(first)))
            ++first;
        QVector<QList<QStandardItem*>> kept;
        for (int row = material->rowCount() - 1; row >= first; --row) {
            // Asked before takeRow, after which this row number no longer leads to the item. The
            // cells taken then belong to this method.
            const bool orphan = m_orphan_links.contains(material->child(row));
            QList<QStandardItem*> items = material->takeRow(row);
            if (orphan)
                qDeleteAll(items);
            else
                kept.append(items);
        }
        // kept was filled from the last row upwards, so it is read backwards.
        for (auto row = kept.crbegin(); row != kept.crend(); ++row)
            material->appendRow(*row);
    }
    // The first entries of a name go, as removing them one by one took them.
    const auto remove_first = [](QStringList* list, QHash<QString, int>& counts) {
        // With the entries A, B, A and a count of 1 for A, the first A goes and B, A stay.
        QStringList left;
        left.reserve(list->size());
        for (const QString& entry : qAsConst(*list)) {
            const auto count = counts.find(entry);
            if (count != counts.end() && count.value() > 0)
                --count.value();
            else
                left.append(entry);
        }
        *list = left;
    };
    if (!m_orphan_names.isEmpty()) {
        remove_first(link_list, m_orphan_names);
        remove_first(material_with_link_list, m_orphan_holder_names);
    }
    // The deleted rows' addresses may be given to new items, so none may stay in the set.
    m_orphan_links.clear();
    m_orphan_holders.clear();
    m_orphan_names.clear();
    m_orphan_holder_names.clear();
}

