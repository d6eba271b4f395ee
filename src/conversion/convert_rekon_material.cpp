#include "conversion/convert_rekon_material.h"

#include "catalog/creation.h"
#include "catalog/link_graph.h"
#include "conversion/dbase_table.h"
#include "conversion/rekon_records.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <vector>

namespace {

const QString step_record = QStringLiteral("rekon_load_record_datas -- ");

const QStringList& record_fields()
{
    static const QStringList fields = {"VWTYP", "VWCID", "VWPID", "VWSRT", "VWCTX", "VWPNR",
                                       "VWKTX", "VWLTX", "VWGEW", "VWDIM", "VWATR"};
    return fields;
}

QString record_place(const DbaseRecord& record)
{
    return QStringLiteral(" (record %1)").arg(record.number + 1);
}

// Appends the cells as one row only when they make one.
void append_row(QStandardItem* parent, const QList<QStandardItem*>& cells)
{
    if (cells.size() == 3) {
        parent->appendRow(cells);
        return;
    }
    qDeleteAll(cells);
}

QString type_of(const QStandardItem* item)
{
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
    static const QHash<QString, QString> keys = {
        {"X", rekon_type_root}, {"E", folder_code},    {"T", folder_code}, {"O", folder_code},
        {"L", folder_code},     {"P", component_code}, {"V", link_code},   {"B", rekon_type_comment}};
    return keys;
}

void ConvertRekonMaterial::run()
{
    start_loading();
    run_ok = false;
    root_article = std::make_shared<RekonArticleMaterial>(rekon_type_root, QString(), QString(), 0, QString(),
                                                          QString());
    cid_dict.clear();
    m_root_ids.clear();
    m_nodes.clear();
    if (!tectora || !creation) {
        errors_list.append(QStringLiteral("run -- no host data"));
        end_loading();
        return;
    }

    get_all_prices();

    DbaseTable table;
    QString failure;
    if (!table.open(file_path, DbaseDecoding::Lenient)) {
        failure = table.error_text();
    } else {
        if (!table.shortfall_text().isEmpty())
            errors_list.append(QStringLiteral("run -- ") + table.shortfall_text());
        const QStringList missing = table.missing_fields(record_fields());
        if (!missing.isEmpty())
            failure = file_path + QStringLiteral(": missing field ") + missing.join(QStringLiteral(", "));
    }
    // Records read, then rows built: about twice the records in all.
    const qint64 steps = 2 * qint64(table.record_count());
    for (int i = 0; failure.isEmpty() && i < table.record_count() && keep_going(i, steps); ++i) {
        if (table.is_deleted(i))
            continue;
        DbaseRecord record;
        if (!table.read_record(i, &record))
            failure = table.error_text();
        else
            rekon_load_record_datas(record);
    }
    if (!failure.isEmpty()) {
        platform::log_line({QStringLiteral("convert_rekon"), QStringLiteral("ConvertRekonMaterial"),
                            QStringLiteral("run"), failure});
        errors_list.append(QStringLiteral("run -- ") + failure);
        m_nodes.clear();
        cid_dict.clear();
        end_loading();
        return;
    }

    // Every record is read: each goes to its parent now, so a parent may come
    // after its records in the table.
    QVector<RekonParentLink> links;
    links.reserve(m_nodes.size());
    for (const RekonArticlePtr& node : qAsConst(m_nodes))
        links.append({node->cid_index, node->pid_index});
    const QVector<bool> kept =
        rekon_check_parents(links, m_root_ids, QStringLiteral("rekon_load_record_datas"), &errors_list);
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (!kept.at(i))
            continue;
        const RekonArticlePtr& node = m_nodes.at(i);
        const bool under_root = node->pid_index.isEmpty() || m_root_ids.contains(node->pid_index);
        if (under_root && node->type_ele == component_code) {
            errors_list.append(step_record + QStringLiteral("component can't be a child of root"));
            continue;
        }
        RekonArticleMaterial& parent = under_root ? *root_article : *cid_dict.value(node->pid_index);
        parent.children_article_list.append(node);
    }

    root_article->analyse_children();

    m_titles = TitleRenamer(*material_upper_list);
    m_links_by_name.clear();
    m_link_names.clear();
    rekon_load_hierarchy(*root_article, cat_model->invisibleRootItem());
    verification(cat_model->invisibleRootItem());
    if (!m_link_names.isEmpty())
        link_verification();

    run_ok = cat_model->invisibleRootItem()->rowCount() > 0;
    if (!run_ok)
        errors_list.append(QStringLiteral("run -- no record of %1 could be converted").arg(file_path));
    end_loading();
}

void ConvertRekonMaterial::get_all_prices()
{
    prices_dict = rekon_read_prices(file_path, &errors_list);
}

bool ConvertRekonMaterial::rekon_load_record_datas(const DbaseRecord& record)
{
    const QString place = record_place(record);
    const auto refuse = [&](const QString& text) {
        errors_list.append(text + place);
        return false;
    };
    // The lines whose text is fixed name no record.
    const auto refuse_exact = [&](const QString& text) {
        errors_list.append(text);
        return false;
    };

    const QVariant kind = rekon_value(record.value(QStringLiteral("VWTYP")));
    if (!rekon_is_text(kind))
        return refuse(step_record + QStringLiteral("VWTYP is not a text"));
    const auto type = keys_convert().constFind(kind.toString());
    if (type == keys_convert().constEnd())
        return false;

    const QVariant cid_value = rekon_value(record.value(QStringLiteral("VWCID")));
    if (!rekon_is_text(cid_value))
        return refuse(step_record + QStringLiteral("VWCID is not a text"));
    const QString cid = cid_value.toString();
    if (cid.isEmpty())
        return refuse_exact(step_record + QStringLiteral("cid_index is empty"));

    const bool repeated = cid_dict.contains(cid) && cid_dict.value(cid) != root_article;
    if (type.value() == rekon_type_root) {
        if (repeated)
            return refuse(step_record + QStringLiteral("the id %1 of a root record is already a record's").arg(cid));
        root_article->cid_index = cid;
        m_root_ids.insert(cid);
        cid_dict.insert(cid, root_article);
        return true;
    }

    const QVariant pid_value = rekon_value(record.value(QStringLiteral("VWPID")));
    if (!rekon_is_text(pid_value))
        return refuse(step_record + QStringLiteral("VWPID is not a text"));
    const QString pid = pid_value.toString();
    if (type.value() == component_code && (pid.isEmpty() || m_root_ids.contains(pid)))
        return refuse_exact(step_record + QStringLiteral("component can't be a child of root"));

    qlonglong srt = 0;
    if (!rekon_whole_number(rekon_value(record.value(QStringLiteral("VWSRT"))), &srt))
        return refuse(step_record + QStringLiteral("VWSRT is not a whole number"));
    if (srt == -1)
        return refuse_exact(step_record + QStringLiteral(" srt_index == -1"));

    const QVariant ctx = rekon_value(record.value(QStringLiteral("VWCTX")));
    QString code = rekon_is_text(ctx) ? ctx.toString() : QString();
    if (code.isEmpty()) {
        const QVariant pnr = rekon_value(record.value(QStringLiteral("VWPNR")));
        code = rekon_is_text(pnr) ? pnr.toString() : QString();
    }
    const QVariant ktx = rekon_value(record.value(QStringLiteral("VWKTX")));
    if (code.isEmpty() && rekon_is_text(ktx))
        code = ktx.toString();
    if (!rekon_is_text(ktx))
        return refuse(step_record + QStringLiteral(" VWKTX (short text) is not a text"));

    // A second record of an id would hang one node in two places.
    if (cid_dict.contains(cid))
        return refuse(step_record + QStringLiteral("the id %1 is repeated; the later record is left out").arg(cid));

    const QVariant ltx = rekon_value(record.value(QStringLiteral("VWLTX")));
    if (!rekon_is_text(ltx))
        return refuse(step_record + QStringLiteral(" VWLTX (long text) is not a text"));

    auto node = std::make_shared<RekonArticleMaterial>(type.value(), cid, pid, srt, code, ktx.toString());
    node->full_text = ltx.toString();
    const QVariant gew = rekon_value(record.value(QStringLiteral("VWGEW")));
    if (rekon_is_text(gew))
        node->trade_value = gew.toString();
    const QVariant dim = rekon_value(record.value(QStringLiteral("VWDIM")));
    node->unit_value = rekon_is_text(dim) ? dim.toString() : QString();
    node->price = prices_dict.value(cid);
    const QVariant atr = rekon_value(record.value(QStringLiteral("VWATR")));
    if (rekon_is_text(atr)) {
        const QString text = atr.toString();
        // A piece the split cannot read costs its own value, not the record.
        for (const QString& piece : rekon_malformed_pieces(text))
            errors_list.append(step_record + QStringLiteral("%1: attribute text without ':' passed over: %2")
                                                 .arg(cid, piece));
        const QStringList formulas = tectora->convertir_formule_bdd(text);
        node->formula = formulas.value(0);
        node->materiaux_dyn = formulas.value(1);
        node->formula_obj = formulas.value(2);
        node->quantity = formulas.value(3);
    }
    cid_dict.insert(cid, node);
    m_nodes.append(node);
    return true;
}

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
            m_links_by_name[child->code].append(row.first());
            if (m_links_by_name.value(child->code).size() == 1)
                m_link_names.append(child->code);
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
    const auto add = [&](const QString& value, const char* number) {
        if (!value.isEmpty())
            append_row(item, creation->attribute_line(value, QString::fromLatin1(number)));
    };
    add(node.unit_value, "202");
    add(node.price, "203");
    add(node.full_text, "208");
    add(node.trade_value, "209");
    if (type_of(item) != component_code)
        return;
    add(node.formula_obj, "76");
    add(node.materiaux_dyn, "96");
    add(node.quantity, "215");
    append_row(item, creation->attribute_line(node.formula, QStringLiteral("267")));
}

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
        if (child_type == link_code)
            child_type = component_code;
        const QString where = QStringLiteral("%1/%2 -- %3/%4").arg(item_type, child_type, item->text(), child->text());
        if (child_type == folder_code && item_type != folder_code)
            errors_list.append(QStringLiteral("verification -- error folder == ") + where);
        else if (child_type == material_code && item_type != folder_code)
            errors_list.append(QStringLiteral("verification -- error material == ") + where);
        else if (child_type == component_code && item_type != material_code)
            errors_list.append(QStringLiteral("verification -- error component == ") + where);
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
        if (!materials.contains(name))
            link_delete_orphan(name);
        else if (holding.contains(name.toUpper()) && graph.on_loop(name))
            errors_list.append(graph.loop_text(name));
    }
    remove_orphan_links();
}

void ConvertRekonMaterial::link_delete_orphan(const QString& name)
{
    const QList<QStandardItem*> rows = m_links_by_name.take(name);
    for (QStandardItem* link : rows) {
        QStandardItem* material = link->parent();
        if (!material)
            continue;
        const QString holder = material->text();
        errors_list.append(QStringLiteral("link_delete_orphan -- remove orphan link (%1 in %2)").arg(name, holder));
        m_orphan_links.insert(link);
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
        int first = 0;
        while (first < material->rowCount() && !m_orphan_links.contains(material->child(first)))
            ++first;
        QVector<QList<QStandardItem*>> kept;
        for (int row = material->rowCount() - 1; row >= first; --row) {
            const bool orphan = m_orphan_links.contains(material->child(row));
            QList<QStandardItem*> items = material->takeRow(row);
            if (orphan)
                qDeleteAll(items);
            else
                kept.append(items);
        }
        for (auto row = kept.crbegin(); row != kept.crend(); ++row)
            material->appendRow(*row);
    }
    // The first entries of a name go, as removing them one by one took them.
    const auto remove_first = [](QStringList* list, QHash<QString, int>& counts) {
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
    m_orphan_links.clear();
    m_orphan_holders.clear();
    m_orphan_names.clear();
    m_orphan_holder_names.clear();
}

