/*
 * Turns an XML document into catalog rows, from either of two layouts: nested Folder, Material and
 * Component elements with Attribute children, or nested Dossier and Composant elements. run loads
 * the document through keep, which decides element by element what stays in memory, then picks the
 * reader by whether the root holds a Dossier. In the first layout catalog_load walks the folders
 * and hands materials and components to children_load, which calls catalog_load again for what a
 * material contains. catalog_load_old reads the second layout alone, calling itself for nested
 * folders. The readers share m_tree, which run fills before them and releases after them, and add
 * their messages to errors_list.
 */
#include "conversion/convert_extern.h"

#include "catalog/creation.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/tools_xml.h"
#include "host/tectora_attributes.h"
#include "host/tectora_manage.h"

#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

using Values = QVector<QPair<QString, QString>>;

// One attribute group: its members with their values, defaults first.
struct Group {
    // Copies the defaults in their table order, which is also the order the rows are written in;
    // present stays false until the document gives a value.
    explicit Group(const TextTable& defaults)
    {
        for (const auto& entry : defaults)
            values.append({entry.first, entry.second});
    }
    bool contains(const QString& number) const
    {
        return std::any_of(values.cbegin(), values.cend(), [&](const auto& entry) { return entry.first == number; });
    }
    // Replaces the value of a number the group already has and never adds one. present becomes
    // true even for an unknown number, so ask contains first when the group may still be absent.
    void set(const QString& number, const QString& value)
    {
        for (auto& entry : values) {
            if (entry.first == number)
                entry.second = value;
        }
        present = true;
    }
    // Gives a null text for a number outside the group, which the comparisons in children_load
    // treat like any other unlisted value.
    QString value(const QString& number) const
    {
        for (const auto& entry : values) {
            if (entry.first == number)
                return entry.second;
        }
        return QString();
    }

    Values values;
    // True once the document gave one of the group's numbers. The whole group is then written,
    // defaults included; otherwise none of it is.
    bool present = false;
};

// "FOLDER", "folder" and "Folder" all name a folder.
QString normalised_tag(const QString& name)
{
    return name.left(1).toUpper() + name.mid(1).toLower();
}

// Spelled as UTF-8 bytes because keep compares it byte for byte with the raw element name.
const char unit_tag[] = "Unit\xc3\xa9";  // "Unité"

QString line_in(const XmlKeptTree& tree, XmlKeptTree::Node node)
{
    return QStringLiteral(" (line %1)").arg(tree.line(node));
}

// Orders by numeric value, so "99" comes before "111", which a text comparison would reverse. A
// number that does not parse counts as 0 and goes to the front; equal keys keep their order.
void sort_by_number(Values& values)
{
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.first.toLongLong() < b.first.toLongLong(); });
}

const QString number_111 = QStringLiteral("111");
const QString number_118 = QStringLiteral("118");
const QString number_202 = QStringLiteral("202");
const QString number_252 = QStringLiteral("252");
const QString number_267 = QStringLiteral("267");
const QString number_336 = QStringLiteral("336");
const QString number_600 = QStringLiteral("600");

// The comparison is exact, so the name must have gone through normalised_tag first: "FOLDER"
// itself is refused.
bool element_kind(const QString& kind)
{
    return kind == folder_code || kind == material_code || kind == component_code;
}

}  // namespace

ConvertExtern::ConvertExtern(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                             bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

// Rewrites the pieces of a formula in one pass: the text between matches is copied as it is, and
// each match is replaced from formula_piece_dict. Replaced text is not scanned again, so one
// replacement cannot trigger another. For a host with old formulas the text comes back unchanged.
QString ConvertExtern::formula_rename(const QString& formula) const
{
    if (host_old_formulas(tectora->version_tectora_current) || formula.isEmpty())
        return formula;
    // Built on the first call that gets here and reused, as compiling the pattern for each
    // attribute would be wasted work.
    static const QRegularExpression any_case = [] {
        QRegularExpression pattern = make_formula_piece_pattern();
        pattern.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        return pattern;
    }();
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = any_case.globalMatch(formula);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += formula.midRef(last, match.capturedStart() - last);
        QString replacement = match.captured();
        // The pattern ignores case, so the lookup must too. The first entry that fits wins, and a
        // match without an entry stays as written.
        for (const auto& entry : formula_piece_dict) {
            if (entry.first.compare(match.captured(), Qt::CaseInsensitive) == 0) {
                replacement = entry.second;
                break;
            }
        }
        result += replacement;
        last = match.capturedEnd();
    }
    result += formula.midRef(last);
    return result;
}

void ConvertExtern::run()
{
    start_loading();
    run_ok = false;
    // The filter runs while the document is being read, so whatever keep drops is not there for
    // the readers later. An element or attribute that a reader starts to need must be let through
    // in keep as well.
    m_tree = XmlKeptTree::load(file_path, [](const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent,
                                              const char*, const char* name) { return keep(tree, depth, parent, name); });
    const XmlKeptTree::Node root = m_tree ? m_tree.root() : XmlKeptTree::none;
    if (root == XmlKeptTree::none) {
        // The failure text is taken from the tree, so this must come before the tree is replaced.
        errors_list.append(QStringLiteral("run -- the document could not be read: ") + m_tree.failure().error_text());
        m_tree = XmlKeptTree();
        end_loading();
        return;
    }
    try {
        // One Dossier directly under the root is enough to choose the old layout for the whole
        // document.
        if (m_tree.child(root, "Dossier") != XmlKeptTree::none)
            catalog_load_old(cat_model->invisibleRootItem(), root);
        else
            catalog_load(cat_model->invisibleRootItem(), root);
        run_ok = true;
    } catch (const std::exception& error) {
        // An exception ends the reading but not run: run_ok stays false, and the tree is still
        // released and end_loading still called.
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(error.what()));
    }
    m_tree = XmlKeptTree();
    end_loading();
}

// Chooses for each element, from its parent and name, whether it is stored with the listed
// attributes, stored with its text (the last field), reduced to a mark or dropped. Parents are
// judged before their children, so the tree built so far can be asked about them.
XmlKeptTree::Keep ConvertExtern::keep(const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent,
                                       const char* name)
{
    using Keep = XmlKeptTree::Keep;
    // The root is accepted under any name, and its attributes are not kept.
    if (depth == 0)
        return {Keep::Element, {}, false};
    const Keep element{Keep::Element, {{"name"}, {"description"}, {"unit"}}, false};
    const QString tag = QString::fromUtf8(name);
    // The root lists children in both forms; a Dossier in the old one only,
    // where each child of another name is a line.
    if (parent == tree.root() || tree.named(parent, "Dossier")) {
        if (tag == QLatin1String("Dossier") || tag == QLatin1String("Composant"))
            return {Keep::Element, {{"name"}}, false};
        if (parent == tree.root() && element_kind(normalised_tag(tag)))
            return element;
        // Only a mark is left of other children, enough for catalog_load_old to report each one
        // and for catalog_load to pass over them.
        return {Keep::Mark, {}, false};
    }
    if (tree.named(parent, "Composant")) {
        // Only the first description and the first unit of a Composant are stored; once the tree
        // holds one, a later one of the same name is dropped.
        if ((std::strcmp(name, "description") == 0 || std::strcmp(name, unit_tag) == 0)
            && tree.child(parent, name) == XmlKeptTree::none)
            return {Keep::Element, {}, true};
        return {Keep::Drop, {}, false};
    }
    const QString parent_kind = normalised_tag(tree.name(parent));
    // Folders and materials may hold further elements. A component may not: an element nested in
    // one fails this test and falls to the final drop.
    if (parent_kind != component_code && element_kind(normalised_tag(tag)))
        return parent_kind == folder_code || parent_kind == material_code ? element : Keep{Keep::Drop, {}, false};
    if (tag == QLatin1String("Attribute") && (parent_kind == material_code || parent_kind == component_code))
        return {Keep::Element, {{"id"}, {"value"}}, false};
    return {Keep::Drop, {}, false};
}

// Keeps the children of one parent to a single kind. The first child asked about settles it: after
// a Material, a Component under the same parent is refused. The item's address is the key, so it
// works before the item is in the model.
bool ConvertExtern::verif_possibility(QStandardItem* parent, const QString& kind)
{
    const auto found = datas.constFind(parent);
    if (found == datas.constEnd()) {
        datas.insert(parent, kind);
        return true;
    }
    return found.value() == kind;
}

// Adds the folders, materials and components found directly under element to parent. A child that
// is refused or has no name is left out with everything below it, and the loop goes on with the
// next.
void ConvertExtern::catalog_load(QStandardItem* parent, XmlKeptTree::Node element)
{
    const XmlKeptTree& tree = m_tree;
    const auto line_of = [&tree](XmlKeptTree::Node node) { return line_in(tree, node); };
    for (XmlKeptTree::Node child = tree.first_child(element); child != XmlKeptTree::none && keep_going();
         child = tree.next_sibling(child)) {
        if (tree.is_mark(child))
            continue;
        const QString kind = normalised_tag(tree.name(child));
        if (!element_kind(kind))
            continue;
        // Asked before the name is read, so a Folder without a name still settles the kind for its
        // siblings.
        if (!verif_possibility(parent, kind)) {
            errors_list.append(QStringLiteral("catalog_load -- a %1 cannot stand beside a %2 under the same parent")
                                   .arg(kind, datas.value(parent))
                               + line_of(child));
            continue;
        }
        if (kind != folder_code) {
            children_load(child, parent, kind);
            continue;
        }
        bool named = false;
        const QString name = tree.attribute(child, "name", &named);
        if (!named) {
            errors_list.append(QStringLiteral("catalog_load -- a Folder has no name") + line_of(child));
            continue;
        }
        QString description = tree.attribute(child, "description");
        // Line breaks are removed without a space in their place, so "a", a break and "b" give
        // "ab"; catalog_load_old puts a space there.
        description.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        QList<QStandardItem*> cells = creation->folder_line(name, description, QString(), false);
        // The folder is filled before it is attached, so it enters the parent with its content
        // complete.
        catalog_load(cells.first(), child);
        parent->appendRow(cells);
    }
}

// Builds the row of one material or component in two steps. The attributes are first sorted into
// plain values, three groups with defaults and the rest; only then are rows made, since what is
// written for a group depends on all the values given for it.
void ConvertExtern::children_load(XmlKeptTree::Node element, QStandardItem* parent, const QString& kind)
{
    const XmlKeptTree& tree = m_tree;
    const auto line_of = [&tree](XmlKeptTree::Node node) { return line_in(tree, node); };
    Group layer(attribute_val_default_layer);
    Group fill(attribute_val_default_fill);
    Group room(attribute_val_default_room(tectora->version_tectora_current));
    Values plain;
    Values others;
    QSet<QString> met;

    const QString name = tree.attribute(element, "name");
    const QString description = tree.attribute(element, "description");
    const QString unit = tree.attribute(element, "unit");
    if (!unit.isEmpty())
        plain.append({number_202, tectora->convert_unit(unit)});

    for (XmlKeptTree::Node attribute = tree.first_child(element); attribute != XmlKeptTree::none;
         attribute = tree.next_sibling(attribute)) {
        if (!tree.named(attribute, "Attribute"))
            continue;
        bool identified = false;
        const QString number = tree.attribute(attribute, "id", &identified);
        if (!identified) {
            errors_list.append(QStringLiteral("children_load -- an Attribute has no id, \"%1\" is left out").arg(name)
                               + line_of(attribute));
            // Gives up the whole element, not just this attribute; no row has been made yet, so
            // there is nothing to undo.
            return;
        }
        if (met.contains(number)) {
            errors_list.append(QStringLiteral("children_load -- number_str in attributes_list"));
            continue;
        }
        // Recorded before any other test, so the first occurrence counts even when it is skipped
        // below, and a repeated number is reported and ignored.
        met.insert(number);
        const QString value = tree.attribute(attribute, "value");

        // The description and the unit come from the element's own attributes; taking 207 or 202
        // here too would give a second source for them.
        if (number == attribute_default_base || number == QLatin1String("207") || number == number_202)
            continue;
        if (attribut_val_defaut_defaut.contains(number)) {
            plain.append({number, value});
        } else if (layer.contains(number)) {
            layer.set(number, value);
        } else if (fill.contains(number)) {
            fill.set(number, value);
        } else if (room.contains(number)) {
            QString translated = value;
            if (number == QLatin1String("232"))
                translated = tectora->traduire_valeur_232(value);
            else if (number == QLatin1String("233"))
                translated = tectora->traduire_valeur_233(value);
            else if (number == QLatin1String("235"))
                translated = tectora->traduire_valeur_235(value);
            room.set(number, translated);
        } else if (formula_list_attributes.contains(number)) {
            // An empty 267 gets the default formula of the unit, looked up with the unit as the
            // document writes it, not as convert_unit returns it.
            QString formula = formula_rename(value);
            if (number == number_267 && formula.isEmpty())
                formula = TectoraDatas::recherche_formule_defaut(unit);
            others.append({number, formula});
        } else {
            const auto definition = tectora->attributes_dict.constFind(number);
            if (definition == tectora->attributes_dict.constEnd()) {
                errors_list.append(QStringLiteral("children_load -- the attribute %1 has no definition").arg(number)
                                   + line_of(attribute));
                continue;
            }
            // For a user attribute of a formula kind the formula comes from the definition, and
            // the value in the document is not used.
            if (definition->user && attribute_kind_is_formula(definition->option))
                others.append({number, formula_rename(definition->value)});
            else
                others.append({number, value});
        }
    }
    sort_by_number(plain);
    sort_by_number(others);
    // An element without a name makes no row, though messages about its attributes have been added
    // by now.
    if (name.isEmpty())
        return;

    QList<QStandardItem*> cells = kind == material_code ? creation->material_line(name, description, 0, false)
                                                        : creation->component_line(name, description, false);
    QStandardItem* item = cells.first();
    const auto append = [&](const QString& number, const QString& value, QStandardItemModel* list = nullptr) {
        QList<QStandardItem*> row = creation->attribute_line(value, number, list);
        // Only a full row of three cells is attached, and the item then owns them. Cells of any
        // other row have no owner and are deleted here.
        if (row.size() == 3)
            item->appendRow(row);
        else
            qDeleteAll(row);
    };

    for (const auto& entry : qAsConst(plain))
        append(entry.first, entry.second);
    if (fill.present) {
        // 118 selects the list offered with 111. With "1" it is model_haching and the values stay;
        // with "6" it is model_none and they stay too. With "4", or an empty text, no_filling is
        // set: 111 and 252 become "-1", 336 is emptied, and a 600 row of "0" follows unless the
        // document has its own.
        const QString type = fill.value(number_118);
        QStandardItemModel* list = tectora->model_none;
        bool no_filling = false;
        if (type == QLatin1String("1"))
            list = tectora->model_haching;
        else if (type == QLatin1String("2"))
            list = tectora->model_pattern;
        else if (type == QLatin1String("3"))
            list = tectora->model_color;
        else if (type == QLatin1String("5"))
            list = tectora->model_style;
        else if (type != QLatin1String("6"))
            no_filling = true;
        if (no_filling) {
            fill.set(number_111, QStringLiteral("-1"));
            fill.set(number_252, QStringLiteral("-1"));
            fill.set(number_336, QString());
        }
        for (const auto& entry : qAsConst(fill.values))
            append(entry.first, entry.second, entry.first == number_111 ? list : nullptr);
        // The file's own 600 row, when it gives one, keeps the number single.
        const bool own_600 = std::any_of(others.cbegin(), others.cend(),
                                         [](const auto& entry) { return entry.first == number_600; });
        if (no_filling && !own_600)
            append(number_600, QStringLiteral("0"));
    }
    if (layer.present) {
        for (const auto& entry : qAsConst(layer.values))
            append(entry.first, entry.second);
    }
    if (room.present) {
        for (const auto& entry : qAsConst(room.values))
            append(entry.first, entry.second);
    }
    for (const auto& entry : qAsConst(others))
        append(entry.first, entry.second);

    // What a material contains comes after its attribute rows. catalog_load goes over the same
    // children again and skips the Attribute ones, which are no element kind.
    if (kind == material_code)
        catalog_load(item, element);
    parent->appendRow(cells);
}

// Adds the folders and components under element to parent. Kinds are not checked against each
// other here: folders and components may share a parent, which is what the gathering below deals
// with.
void ConvertExtern::catalog_load_old(QStandardItem* parent, XmlKeptTree::Node element)
{
    const XmlKeptTree& tree = m_tree;
    const auto line_of = [&tree](XmlKeptTree::Node node) { return line_in(tree, node); };
    // Settled before the loop, because a component may come before the first folder and must
    // already know that one follows.
    const bool gather =
        tree.child(element, "Dossier") != XmlKeptTree::none && tree.child(element, "Composant") != XmlKeptTree::none;
    QStandardItem* wrapper = nullptr;
    for (XmlKeptTree::Node child = tree.first_child(element); child != XmlKeptTree::none && keep_going();
         child = tree.next_sibling(child)) {
        // A run of children of other names stands as one mark.
        const qint64 others = tree.is_mark(child) ? tree.mark_count(child) : 1;
        const QString tag = tree.name(child);
        if (tag != QLatin1String("Dossier") && tag != QLatin1String("Composant")) {
            for (qint64 other = 0; other < others; ++other)
                errors_list.append(QStringLiteral("catalog_load_old -- wrong tag"));
            continue;
        }
        bool named = false;
        const QString text = tree.attribute(child, "name", &named);
        if (tag == QLatin1String("Dossier")) {
            if (!named) {
                errors_list.append(QStringLiteral("catalog_load_old -- a folder has no name") + line_of(child));
                continue;
            }
            // "Name - Description": the first " - " separates them.
            const int separator = text.indexOf(QLatin1String(" - "));
            // "Walls - Outer - North" has its separator at 5, so the name is "Walls" and the
            // description, from position 8, is "Outer - North". Without a separator the whole text
            // is the name.
            const QString folder_name = separator < 0 ? text : text.left(separator);
            const QString folder_description = separator < 0 ? QString() : text.mid(separator + 3);
            QList<QStandardItem*> cells = creation->folder_line(folder_name, folder_description, QString(), false);
            QStandardItem* folder = cells.first();
            // Attached before its content is read, unlike in catalog_load; the item pointer stays
            // valid because the parent takes over that same item.
            parent->appendRow(cells);
            catalog_load_old(folder, child);
            continue;
        }

        if (!named) {
            errors_list.append(QStringLiteral("catalog_load_old -- a component has no name") + line_of(child));
            continue;
        }
        const QString& name = text;
        QString description = tree.text(tree.child(child, "description"));
        description.replace(QLatin1String("\r\n"), QLatin1String(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
        QList<QStandardItem*> cells = creation->component_line(name, description, false);
        QStandardItem* component = cells.first();
        const QString unit = tree.text(tree.child(child, unit_tag));
        // Without a unit there is no default formula to look up, so the component gets neither a
        // 202 nor a 267 row.
        if (unit.isEmpty()) {
            parent->appendRow(cells);
            continue;
        }
        // Both rows are made before the loop starts, and each is checked by itself, so one that is
        // not complete does not hold back the other.
        for (const auto& row : {creation->attribute_line(unit, number_202, tectora->model_units),
                                creation->attribute_line(TectoraDatas::recherche_formule_defaut(unit), number_267)}) {
            if (row.size() == 3)
                component->appendRow(row);
            else
                qDeleteAll(row);
        }
        if (!gather) {
            parent->appendRow(cells);
            continue;
        }
        // The components of a parent that also holds folders go into one
        // folder of their own, named after the first of them.
        if (!wrapper) {
            QList<QStandardItem*> wrapper_cells = creation->folder_line(name, description, QString(), false);
            wrapper = wrapper_cells.first();
            parent->appendRow(wrapper_cells);
        }
        wrapper->appendRow(cells);
    }
}
