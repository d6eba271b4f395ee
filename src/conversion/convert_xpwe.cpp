/*
 * Turns a price-list XML file into a tree under the root of cat_model. run() loads a reduced tree,
 * with keep() deciding during the parse which elements stay, then gathers the entries in document
 * order and hands each one to a LevelBuilder, which places it. convert_data() supplies the field
 * texts and, like the builder, reports problems through the shared errors_list, so a bad entry
 * costs a line there and not the whole run.
 */
#include "conversion/convert_xpwe.h"

#include "conversion/level_builder.h"

#include <QStandardItemModel>

#include <cstring>
#include <exception>

namespace {

const char entry_tag[] = "EPItem";
// The children an entry is read by.
const char* const entry_children[] = {"Tariffa", "DesRidotta", "DesEstesa", "UnMisura", "Prezzo1"};

}  // namespace

ConvertXpwe::ConvertXpwe(TectoraDatas* tectora_datas, const QString& path, const QString& title, bool conversion_flag,
                         QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

XmlKeptTree::Keep ConvertXpwe::keep(const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent, const char* name)
{
    using Keep = XmlKeptTree::Keep;
    // The depth test comes first so that a root element bearing the entry name is not taken for an
    // entry.
    if (depth > 0 && std::strcmp(name, entry_tag) == 0)
        return {Keep::Element, {}, false};
    // A child already kept under the same name makes later ones skip, so with two Prezzo1 elements
    // in one entry the first one counts.
    if (parent == XmlKeptTree::none || !tree.named(parent, entry_tag) || tree.child(parent, name) != XmlKeptTree::none)
        return {Keep::Skip, {}, false};
    for (const char* child : entry_children) {
        if (std::strcmp(name, child) == 0)
            return {Keep::Element, {}, true};
    }
    return {Keep::Skip, {}, false};
}

QString ConvertXpwe::convert_data(const XmlKeptTree& tree, XmlKeptTree::Node entry, const char* child,
                                  const QString& code)
{
    const XmlKeptTree::Node node = tree.child(entry, child);
    if (node == XmlKeptTree::none) {
        // Only a missing element is reported; one that is present but blank returns an empty
        // string without a line.
        QString line = QStringLiteral("convert_data -- no %1 element").arg(QString::fromLatin1(child));
        if (!code.isEmpty())
            line += QStringLiteral(" for the code ") + code;
        errors_list.append(line);
        return QString();
    }
    return tree.text(node).trimmed();
}

void ConvertXpwe::run()
{
    start_loading();
    // Reset first, so that a failed second run does not keep the success of an earlier one.
    run_ok = false;
    const XmlKeptTree tree = XmlKeptTree::load(file_path, [](const XmlKeptTree& kept, int depth,
                                                             XmlKeptTree::Node parent, const char*,
                                                             const char* name) { return keep(kept, depth, parent, name); });
    if (!tree) {
        // The reason alone: an entity refused or a file cut short is no missing root.
        const QString why = tree.failure().error_text();
        errors_list.append(QStringLiteral("run -- ")
                           + (why.isEmpty() ? QStringLiteral("the document has no root element") : why));
        end_loading();
        return;
    }
    try {
        LevelBuilder builder(creation, tectora, cat_model->invisibleRootItem(), xpwe_level_bounds, &errors_list);
        // Collected beforehand because keep_going needs the total as well as the position.
        QVector<XmlKeptTree::Node> entries;
        for (XmlKeptTree::Node node = tree.root(); node != XmlKeptTree::none; node = tree.next_in_order(node)) {
            if (tree.named(node, entry_tag))
                entries.append(node);
        }
        for (int i = 0; i < entries.size() && keep_going(i, entries.size()); ++i) {
            const XmlKeptTree::Node entry = entries.at(i);
            // No code is known yet, hence the empty last argument. An entry without Tariffa leaves
            // two lines in errors_list, a blank Tariffa only the one below.
            const QString code = convert_data(tree, entry, "Tariffa", QString());
            if (code.isEmpty()) {
                errors_list.append(QStringLiteral("run -- code_val is empty"));
                continue;
            }
            const QString short_description = convert_data(tree, entry, "DesRidotta", code);
            const int length = code_length(code);
            QString long_description;
            QString unit;
            QString price;
            // Fields are looked up only from the length that uses them, so shorter codes raise no
            // missing-element lines. Length 4 reads just DesRidotta, length 6 adds DesEstesa and
            // UnMisura, and length 8 adds Prezzo1.
            if (length >= 5) {
                long_description = convert_data(tree, entry, "DesEstesa", code);
                unit = convert_data(tree, entry, "UnMisura", code);
            }
            if (length >= 8)
                price = convert_data(tree, entry, "Prezzo1", code);
            builder.creation_add_item(code, short_description, long_description, unit, price);
        }
        run_ok = true;
    } catch (const std::exception& error) {
        errors_list.append(QStringLiteral("run -- ") + QString::fromLocal8Bit(error.what()));
    }
    end_loading();
}
