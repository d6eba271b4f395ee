// The links of a catalog as a graph: the targets a material may not link to,
// which materials lie on or lead into a loop, and the line that reports a
// loop, on small graphs of every shape and on loops too long to spell out.
#include "catalog/link_graph.h"
#include "foundation/input_bounds.h"

#include <QtTest>

namespace {

// "A>B" is a link held by A to B.
LinkGraph graph_of(const QStringList& links)
{
    LinkGraph graph;
    for (const QString& link : links)
        graph.add(link.section('>', 0, 0), link.section('>', 1, 1));
    return graph;
}

// A ring of count materials M0 > M1 > ... > M<count-1> > M0.
QStringList ring(int count)
{
    QStringList links;
    for (int at = 0; at < count; ++at)
        links.append(QString("M%1>M%2").arg(at).arg((at + 1) % count));
    return links;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

const QString prefix = QStringLiteral("Liens : Boucle détéctée : ");

}  // namespace

class TestLinkGraph : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The targets refused for a material are itself and every material that
    // reaches it through links; a link to one of them closes a loop.
    void refused_targets_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("reaching");

        QTest::newRow("chain, its end") << QStringList{"A>B", "B>C"} << "C" << QStringList{"A", "B", "C"};
        QTest::newRow("chain, its start") << QStringList{"A>B", "B>C"} << "A" << QStringList{"A"};
        QTest::newRow("diamond") << QStringList{"A>B", "A>C", "B>D", "C>D"} << "D" << QStringList{"A", "B", "C", "D"};
        QTest::newRow("loop already there") << QStringList{"A>B", "B>A", "C>A"} << "B" << QStringList{"A", "B", "C"};
        QTest::newRow("material without links") << QStringList{"A>B"} << "Z" << QStringList{"Z"};
        QTest::newRow("titles compared exactly") << QStringList{"a>B"} << "B" << QStringList{"B", "a"};
    }
    void refused_targets()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, material);
        QFETCH(QStringList, reaching);
        const LinkGraph graph = graph_of(links);
        QCOMPARE(sorted(graph.reaching(material).values()), reaching);
        for (const QString& target : {QString("A"), QString("B"), QString("C"), QString("D"), QString("Z")})
            QCOMPARE(graph.closes_loop(material, target), reaching.contains(target));
    }

    void loops_found_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("on_loop");
        QTest::addColumn<QStringList>("leading");  // into a loop, those on one included

        QTest::newRow("no link") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("diamond") << QStringList{"A>B", "A>C", "B>D", "C>D"} << QStringList{} << QStringList{};
        QTest::newRow("two materials") << QStringList{"A>B", "B>A"} << QStringList{"A", "B"} << QStringList{"A", "B"};
        QTest::newRow("a material on itself") << QStringList{"S>S", "T>S"} << QStringList{"S"} << QStringList{"S", "T"};
        QTest::newRow("a chain into a loop, one out of it")
            << QStringList{"X>Y", "Y>A", "A>B", "B>A", "B>Z"} << QStringList{"A", "B"}
            << QStringList{"A", "B", "X", "Y"};
        QTest::newRow("two loops joined") << QStringList{"A>B", "B>A", "B>C", "C>B", "D>E"}
                                          << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"};
    }
    void loops_found()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, on_loop);
        QFETCH(QStringList, leading);
        const LinkGraph graph = graph_of(links);
        for (const char* title : {"A", "B", "C", "D", "E", "S", "T", "X", "Y", "Z", "absent"}) {
            QCOMPARE(graph.on_loop(title), on_loop.contains(title));
            QCOMPARE(graph.leads_to_loop(title), leading.contains(title));
        }
    }

    // One line for each material asked about that lies on a loop, the loop
    // through it following the holders of its links back to it.
    void loop_lines_data()
    {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("two materials") << QStringList{"A>B", "B>A"} << QStringList{"B", "A"}
                                       << QStringList{"B -> A -> B", "A -> B -> A"};
        QTest::newRow("a material on itself") << QStringList{"S>S"} << QStringList{"S"} << QStringList{"S -> S"};
        QTest::newRow("three, from each") << QStringList{"A>B", "B>C", "C>A"} << QStringList{"B", "C", "A"}
                                          << QStringList{"B -> A -> C -> B", "C -> B -> A -> C", "A -> C -> B -> A"};
        QTest::newRow("materials leading into a loop say nothing")
            << QStringList{"X>Y", "Y>A", "A>B", "B>A"} << QStringList{"Y", "A", "B", "X"}
            << QStringList{"A -> B -> A", "B -> A -> B"};
        // In a knot of loops each line goes through the first material asked about.
        QTest::newRow("two loops joined") << QStringList{"A>B", "B>A", "B>C", "C>B"} << QStringList{"A", "B", "C"}
                                          << QStringList{"A -> B -> A", "B -> A -> B", "C -> B -> A -> B -> C"};
        QTest::newRow("asked twice, a title without link") << QStringList{"A>B", "B>A"}
                                                           << QStringList{"A", "Z", "A"}
                                                           << QStringList{"A -> B -> A", "A -> B -> A"};
    }
    void loop_lines()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, starts);
        QFETCH(QStringList, lines);
        QStringList expected;
        for (const QString& line : lines)
            expected.append(prefix + line);
        const LinkGraph graph = graph_of(links);
        QCOMPARE(graph.loop_texts(starts), expected);
    }

    // A loop longer than the bound is shown by its first and last materials
    // around an ellipsis; one at the bound whole.
    void long_loops_shown_by_their_ends()
    {
        const int shown = link_loop_materials_shown;
        QStringList whole;
        for (int at = shown - 1; at >= 0; --at)
            whole.append(QString("M%1").arg(at));
        whole.append("M15");
        const LinkGraph at_bound = graph_of(ring(shown));
        QCOMPARE(at_bound.loop_text("M15"), prefix + whole.join(" -> "));

        const int count = 1000;
        const LinkGraph long_ring = graph_of(ring(count));
        QStringList lines;
        for (int at = 0; at < count; ++at)
            lines.append(long_ring.loop_text(QString("M%1").arg(at)));
        QCOMPARE(lines.first(), prefix + "M0 -> M999 -> M998 -> M997 -> M996 -> M995 -> M994 -> M993 -> … -> M7 -> "
                                         "M6 -> M5 -> M4 -> M3 -> M2 -> M1 -> M0");
        // The other lines go through the first (M0): an end too short for
        // half the titles leaves its room to the other.
        QCOMPARE(lines.at(3), prefix + "M3 -> M2 -> M1 -> M0 -> … -> M14 -> M13 -> M12 -> M11 -> M10 -> M9 -> M8 -> "
                                       "M7 -> M6 -> M5 -> M4 -> M3");
        QCOMPARE(lines.at(500), prefix + "M500 -> M499 -> M498 -> M497 -> M496 -> M495 -> M494 -> M493 -> … -> M507 -> "
                                         "M506 -> M505 -> M504 -> M503 -> M502 -> M501 -> M500");
        QCOMPARE(lines.at(995), prefix + "M995 -> M994 -> M993 -> M992 -> M991 -> M990 -> M989 -> M988 -> M987 -> "
                                         "M986 -> … -> M0 -> M999 -> M998 -> M997 -> M996 -> M995");
        for (const QString& line : lines)
            QCOMPARE(line.count(" -> "), shown);
    }
};

QTEST_MAIN(TestLinkGraph)
#include "test_link_graph.moc"
