// The restructuring of a Rekon record tree: each rule as an input tree and
// the tree it becomes, the separators, and nodes shared rather than copied.
#include "conversion/rekon_article_material.h"
#include "foundation/main_datas.h"

#include <QHash>
#include <QtTest>

namespace {

// One table serves both directions: build() turns a letter into a type code and letter_of() turns
// a code back into its letter. The way back is clear just as long as no two letters share a code.
const QHash<QString, QString>& letters()
{
    static const QHash<QString, QString> table = {{"F", folder_code},        {"M", material_code},
                                                  {"C", component_code},     {"L", link_code},
                                                  {"B", rekon_type_comment}, {"R", rekon_type_root}};
    return table;
}

// Searches the table by value. A type outside the table gives "?", so an unexpected type shows up
// in the compared text.
QString letter_of(const QString& type)
{
    return letters().key(type, "?");
}

// Records "type|id|parent|sort|code[|description]", parent "-" for the root,
// attached in the order given.
RekonArticlePtr build(const QStringList& records)
{
    // The root has an empty code and an empty parent id. Texts that name the root in the expected
    // trees therefore can't come from its code.
    auto root = std::make_shared<RekonArticleMaterial>(rekon_type_root, "R", "", 0, "", "");
    // The root is entered under "-", not under its own id "R", so a record for the top level must
    // give "-" as its parent.
    QHash<QString, RekonArticlePtr> ids{{"-", root}};
    for (const QString& record : records) {
        const QStringList f = record.split('|');
        // The node gets an empty parent id for "-", while the lookup below still uses the "-"
        // itself to reach the root.
        const QString pid = f.at(2) == "-" ? QString() : f.at(2);
        // The first five fields must be present because at() needs them; value(5) gives an empty
        // description when the sixth is missing. The sort index goes through toLongLong(), so "-5"
        // works.
        auto node = std::make_shared<RekonArticleMaterial>(letters().value(f.at(0)), f.at(1), pid, f.at(3).toLongLong(),
                                                           f.at(4), f.value(5));
        // A parent must be listed before its children: an unknown id gives a null pointer here.
        // The pointer is a copy, but it leads to the shared node, so the child lands in the tree
        // itself.
        ids.value(f.at(2))->children_article_list.append(node);
        ids.insert(f.at(1), node);
    }
    return root;
}

// "F:code{children}" for each child, in list order.
QString render(const RekonArticleMaterial& node)
{
    // The node passed in isn't written, just what lies below it. Braces appear only around
    // children, so an empty material reads "M:Wall" and a filled one "M:Wall{C:A}".
    QStringList parts;
    for (const RekonArticlePtr& child : node.children_article_list) {
        QString text = letter_of(child->type_ele) + ':' + child->code;
        if (!child->children_article_list.isEmpty())
            text += '{' + render(*child) + '}';
        parts.append(text);
    }
    return parts.join(", ");
}

// Searches depth first and leaves out the starting node. A node shared by two materials is
// returned from the first place met. The tree keeps ownership, so the pointer is good only while
// the tree holds the node.
const RekonArticleMaterial* find(const RekonArticleMaterial& node, const QString& id)
{
    for (const RekonArticlePtr& child : node.children_article_list) {
        if (child->cid_index == id)
            return child.get();
        if (const RekonArticleMaterial* found = find(*child, id))
            return found;
    }
    return nullptr;
}

}  // namespace

class TestRekonArticleMaterial : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs rules() once for each row here, matched by the "_data" name. The separator
    // texts begin with a blank, hence "C: ----" with a gap after the colon.
    void rules_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("tree");

        QTest::newRow("record folder without children: empty material, wrapped at the root")
            << QStringList{"F|f1|-|1|Wall"} << "F:Wall{M:Wall}";
        // The comment has sort index 1 and the components 2 and 3, so its separator comes first
        // although its record is last.
        QTest::newRow("folder of components and a comment: material with a component separator")
            << QStringList{"F|f1|-|1|Wall", "C|c1|f1|2|A", "C|c2|f1|3|B", "B|b1|f1|1|"}
            << "F:Wall{M:Wall{C: -------- Wall --------, C:A, C:B}}";
        // f11 holds a component and becomes a material. Its parent f1 stays a folder, so that
        // material needs no extra wrapping.
        QTest::newRow("comment under a root of folders: folder separator without a root code")
            << QStringList{"F|f1|-|1|Lot", "F|f11|f1|1|Wall", "C|c1|f11|1|A", "B|b1|-|2|"}
            << "F:Lot{M:Wall{C:A}}, F: -------- -------- --------";
        QTest::newRow("folder of materials: comments become material separators")
            << QStringList{"F|f1|-|1|Lot", "F|m1|f1|1|Wall", "C|c1|m1|1|A", "B|b1|f1|2|", "F|m2|f1|3|Slab",
                           "C|c2|m2|1|B"}
            << "F:Lot{M:Wall{C:A}, M: -------- Lot --------, M:Slab{C:B}}";
        QTest::newRow("folder of comments only: empty folder separators")
            << QStringList{"F|f1|-|1|Notes", "B|b1|f1|1|", "B|b2|f1|2|"}
            << "F:Notes{F: -------- Notes --------, F: -------- Notes --------}";
        // Sub stays a folder because its child becomes a material. Wall becomes a material itself
        // and, standing beside Sub, gets a folder of its own name around it.
        QTest::newRow("folders and materials: each material wrapped in a folder of its name")
            << QStringList{"F|f0|-|1|Lot", "F|f1|f0|1|Sub", "F|m11|f1|1|Inner", "C|c11|m11|1|A", "F|m2|f0|2|Wall",
                           "C|c2|m2|1|B"}
            << "F:Lot{F:Sub{M:Inner{C:A}}, F:Wall{M:Wall{C:B}}}";
        // X and Y leave the folder Lot for a new material inside a new folder, both also called
        // Lot, after A and B.
        QTest::newRow("folders and components: a folder and a material named like the folder, last")
            << QStringList{"F|f0|-|1|Lot", "F|fa|f0|1|A", "F|ma|fa|1|MA", "C|ca|ma|1|ca", "C|c1|f0|3|X",
                           "F|fb|f0|2|B", "F|mb|fb|1|MB", "C|cb|mb|1|cb", "C|c2|f0|4|Y"}
            << "F:Lot{F:A{M:MA{C:ca}}, F:B{M:MB{C:cb}}, F:Lot{M:Lot{C:X, C:Y}}}";
        // The group material gathers A and B from M1 before the folder's own C. M1 keeps its
        // components, so A and B are rendered twice.
        QTest::newRow("material and components: group material first, with every component")
            << QStringList{"F|f0|-|1|Lot", "F|m1|f0|1|M1", "C|a|m1|1|A", "C|b|m1|2|B", "C|c|f0|2|C"}
            << "F:Lot{M:Lot{C:A, C:B, C:C}, M:M1{C:A, C:B}}";
        QTest::newRow("group material takes the comments as component separators")
            << QStringList{"F|f0|-|1|Lot", "F|m1|f0|1|M1", "C|a|m1|1|A", "B|b|f0|2|", "C|c|f0|3|C"}
            << "F:Lot{M:Lot{C:A, C: -------- Lot --------, C:C}, M:M1{C:A}}";
        // Gathering reaches below subfolders: cx sits in X inside Sub and still comes into the
        // group material, ahead of A and C.
        QTest::newRow("folder, material and component: group material wrapped first, then the others")
            << QStringList{"F|f0|-|1|Lot", "F|sf|f0|1|Sub", "F|x|sf|1|X", "C|cx|x|1|cx", "F|m1|f0|2|M1",
                           "C|a|m1|1|A", "C|c|f0|3|C"}
            << "F:Lot{F:Lot{M:Lot{C:cx, C:A, C:C}}, F:Sub{M:X{C:cx}}, F:M1{M:M1{C:A}}}";
        QTest::newRow("links beside folders at the root: folder and material named Root")
            << QStringList{"F|f1|-|1|Lot", "F|m1|f1|1|Wall", "C|c1|m1|1|A", "L|l1|-|2|Wall"}
            << "F:Lot{M:Wall{C:A}}, F:Root{M:Root{L:Wall}}";
        // Z and Y both have index 5 and Z was loaded first. Sorting ties by id or code would put Y
        // first and fail this row.
        QTest::newRow("equal sort indices keep the loading order")
            << QStringList{"F|f1|-|1|Lot", "F|m|f1|1|M", "L|l2|m|5|Z", "L|l1|m|5|Y", "C|c|m|1|A"}
            << "F:Lot{M:M{C:A, L:Z, L:Y}}";
        QTest::newRow("records under a component stay with it")
            << QStringList{"F|f1|-|1|Lot", "C|c|f1|1|A", "C|cc|c|1|AA"} << "F:Lot{M:Lot{C:A{C:AA}}}";
        // Both levels are listed out of order. The index -5 sorts before 2 as a number, and
        // Second, having no children, becomes an empty material.
        QTest::newRow("children sorted by index at every level")
            << QStringList{"F|f2|-|20|Second", "F|f1|-|10|First", "C|b|f1|2|B", "C|a|f1|-5|A"}
            << "F:First{M:First{C:A, C:B}}, F:Second{M:Second}";
    }
    void rules()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, tree);
        // analyse_children() reworks the tree in place, so the same root is rendered afterwards.
        // Comparing one string checks types, codes, order and nesting together.
        const RekonArticlePtr root = build(records);
        root->analyse_children();
        QCOMPARE(render(*root), tree);
    }

    void separators_carry_their_texts_and_formula()
    {
        // f1 holds a component, so its comments b1 and b2 become component separators. f2 holds
        // nothing but a comment, so b3 becomes a folder separator. Only b2 has a description.
        const RekonArticlePtr root =
            build({"F|f1|-|1|Wall", "C|c1|f1|2|A", "B|b1|f1|1||", "B|b2|f1|3||Kept text", "F|f2|-|2|Notes",
                   "B|b3|f2|1||"});
        root->analyse_children();
        // The separator keeps the id of the comment it came from, which is how it can be found
        // after the restructuring.
        const RekonArticleMaterial* component_separator = find(*root, "b1");
        QVERIFY(component_separator);
        QCOMPARE(component_separator->type_ele, component_code);
        QCOMPARE(component_separator->code, QString(" -------- Wall --------"));
        // A comment without a description gets fifty dashes; b2 below keeps its own text.
        QCOMPARE(component_separator->desc, QString(50, '-'));
        QCOMPARE(component_separator->formula, QString("0"));
        QCOMPARE(find(*root, "b2")->desc, QString("Kept text"));

        const RekonArticleMaterial* folder_separator = find(*root, "b3");
        QCOMPARE(folder_separator->type_ele, folder_code);
        QCOMPARE(folder_separator->code, QString(" -------- Notes --------"));
        // The formula "0" belongs to component separators; a folder separator has none.
        QVERIFY(folder_separator->formula.isEmpty());
    }

    void made_nodes_have_their_ids_and_share_the_components()
    {
        // Two branches cover two rules: f0 mixes a material with a component and gets a group
        // material, while f1 mixes a folder with components and gets a new folder holding a
        // material.
        const RekonArticlePtr root = build({"F|f0|-|1|Lot|Lot text", "F|m1|f0|1|M1", "C|a|m1|1|A", "C|c|f0|2|C",
                                            "F|f1|-|2|Other", "F|fa|f1|1|FA", "F|ma|fa|1|MA", "C|x|ma|1|X",
                                            "C|y|f1|2|Y", "C|z|f1|3|Z"});
        root->analyse_children();

        // The group material's id is the folder's id followed by "_M", and its description is the
        // folder's.
        const RekonArticleMaterial* group = find(*root, "f0_M");
        QVERIFY(group);
        QCOMPARE(group->type_ele, material_code);
        QCOMPARE(group->pid_index, QString("f0"));
        QCOMPARE(group->desc, QString("Lot text"));
        QCOMPARE(find(*root, "c")->pid_index, QString("f0_M"));
        // The component of M1 is the same node in both materials.
        const RekonArticleMaterial* m1 = find(*root, "m1");
        // This compares addresses, not texts: a change made to the component through one material
        // is seen in the other.
        QCOMPARE(group->children_article_list.first().get(), m1->children_article_list.first().get());
        QCOMPARE(group->children_type_list, (QStringList{component_code, component_code}));

        // Folder with components: named after the last component.
        const RekonArticleMaterial* folder = find(*root, "z_F");
        QVERIFY(folder);
        QCOMPARE(folder->pid_index, QString("f1"));
        const RekonArticleMaterial* material = find(*root, "z_M");
        QVERIFY(material);
        QCOMPARE(material->pid_index, QString("z_F"));
        QCOMPARE(find(*root, "y")->pid_index, QString("z_M"));
        // Y and Z have left f1, whose type list must match what remains: the folder FA and the new
        // folder.
        QCOMPARE(find(*root, "f1")->children_type_list, (QStringList{folder_code, folder_code}));
    }

    void copying_skips_nodes_already_held()
    {
        // analyse_children() isn't called here, so the children of m keep their given order and
        // the comment keeps its type.
        const RekonArticlePtr root = build({"F|f|-|1|F", "F|m|f|1|M", "C|a|m|1|A", "B|s|m|2|", "C|b|m|3|B"});
        RekonArticleMaterial target(material_code, "t", "", 0, "T", "");
        const RekonArticleMaterial* m = find(*root, "m");
        // The third child, B, is put in the target beforehand. Copying must then add A and the
        // comment behind it without adding B again.
        target.children_article_list.append(m->children_article_list.at(2));
        RekonArticleMaterial::copy_sub_components_to_materials(*root, target);
        QCOMPARE(render(target), QString("C:B, C:A, B:"));
        // B was appended without touching the type list, yet the list must cover it too, in the
        // order of the children.
        QCOMPARE(target.children_type_list, (QStringList{component_code, component_code, rekon_type_comment}));
    }
};

// Node trees need no windows, so this main creates no GUI application.
QTEST_GUILESS_MAIN(TestRekonArticleMaterial)
#include "test_rekon_article_material.moc"
