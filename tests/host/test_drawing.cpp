// Tectora's drawing resources read from small host files: layers, pens, line
// types, the palette, hatchings, patterns and surface styles.
#include "foundation/tools_files.h"
#include "host/tectora_drawing.h"
#include "support/test_env.h"

#include <QPen>
#include <QStandardItemModel>
#include <QtTest>

namespace {

QString fixture(const QString& name)
{
    return testsupport::fixtures_folder() + QStringLiteral("host/") + name;
}

// Every row as its cells joined by "|".
QStringList rows(const QStandardItemModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << (model.item(r, c) ? model.item(r, c)->text() : QString());
        out << cells.join('|');
    }
    return out;
}

// The tree, one line per row, indented by depth; "*" marks a choosable row.
void tree_lines(const QStandardItem* parent, int depth, QStringList& out)
{
    for (int r = 0; r < parent->rowCount(); ++r) {
        const QStandardItem* name = parent->child(r, 0);
        QStringList cells{name->text()};
        for (int c = 1; c < parent->columnCount(); ++c)
            cells << (parent->child(r, c) ? parent->child(r, c)->text() : QString());
        const bool choosable = name->flags().testFlag(Qt::ItemIsSelectable);
        out << QString(depth * 2, ' ') + (choosable ? "*" : "") + cells.join('|');
        tree_lines(name, depth + 1, out);
    }
}

QStringList tree(const QStandardItemModel& model)
{
    QStringList out;
    tree_lines(model.invisibleRootItem(), 0, out);
    return out;
}

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layers_tree()
    {
        QStandardItemModel list;
        QStandardItemModel view;
        QHash<QString, QString> names;
        QVERIFY(drawing_layers_read(read_file_to_list(fixture("layerdef.dat")), &list, &view, names));

        QCOMPARE(rows(list), (QStringList{"0|STANDARD|", "101|Murs porteurs|MP", "102|Cloisons|CL",
                                          "110|Fenêtres|FE", "201|Dalles|DA", "202|Poteaux|PP"}));
        // A layer before the group's first sub-group stays under the latest sub-group.
        QCOMPARE(tree(view), (QStringList{"*STANDARD|0|", "Architecture||", "  Murs||", "    *Murs porteurs|101|MP",
                                          "    *Cloisons|102|CL", "  Ouvertures||", "    *Fenêtres|110|FE",
                                          "    *Dalles|201|DA", "Structure||", "  Béton armé||",
                                          "    *Poteaux|202|PP"}));
        QCOMPARE(names.value("0"), QString("STANDARD"));
        QCOMPARE(names.value("110"), QString("Fenêtres"));
        QCOMPARE(names.size(), 6);
        QVERIFY(view.item(0)->font().bold());
        QVERIFY(view.item(1)->child(0)->font().italic());

        // A stored "0110" or "110" finds the layer.
        QCOMPARE(tectora_option_row(&list, "0110"), 3);
        QCOMPARE(tectora_option_row(&list, "110"), 3);
    }

    void layers_without_group_first()
    {
        QStandardItemModel list;
        QStandardItemModel view;
        QHash<QString, QString> names;
        QVERIFY(!drawing_layers_read(read_file_to_list(fixture("layerdef_no_group.dat")), &list, &view, names));
        QCOMPARE(rows(list), QStringList{"0|STANDARD|"});
        QCOMPARE(tree(view), QStringList{"*STANDARD|0|"});
        QVERIFY(!drawing_layers_read({}, &list, &view, names));
    }

    void pens()
    {
        QStandardItemModel list;
        drawing_pens_read(read_file_to_list(fixture("linethick.def")), &list);
        // " 1" and "02" both give plain indexes; 5 (under 10) and "abc" are skipped.
        QCOMPARE(rows(list), (QStringList{"1|0.25", "2|0.35", "5|1.00"}));
        QCOMPARE(tectora_option_row(&list, "01"), 0);
        QCOMPARE(tectora_option_row(&list, " 2"), 1);
        QCOMPARE(tectora_option_row(&list, "3"), -1);

        const QImage preview = list.item(0, 1)->icon().pixmap(200, 20).toImage();
        QCOMPARE(preview.size(), QSize(200, 20));
        QCOMPARE(QColor(preview.pixel(100, 10)), QColor(Qt::black));
        QCOMPARE(QColor(preview.pixel(100, 2)), QColor(Qt::white));
    }

    void line_dashes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QVector<qreal>>("dashes");
        QTest::newRow("halves to even, no number skipped") << " 5 5 3 xyz   1" << QVector<qreal>{2, 2};
        QTest::newRow("zero pieces skipped") << " 7 0 0   1" << QVector<qreal>{};
        QTest::newRow("decimals") << " 8 3.2 1   1" << QVector<qreal>{2, 0};
        QTest::newRow("scale only") << " 9  1" << QVector<qreal>{};
    }
    void line_dashes()
    {
        QFETCH(QString, line);
        QFETCH(QVector<qreal>, dashes);
        QCOMPARE(drawing_line_dashes(line), dashes);
    }

    void line_types()
    {
        QStandardItemModel list;
        drawing_lines_read(read_file_to_list(fixture("linetype.dat")), &list);
        drawing_lines_fixed(&list);
        // The file's type 90 adds nothing: 90 comes once, from the fixed types.
        QCOMPARE(rows(list), (QStringList{"1|01", "5|05", "6|06", "90|90", "91|91", "92|92", "97|97", "98|98",
                                          "99|99"}));
        for (int r = 0; r < list.rowCount(); ++r)
            QVERIFY(!list.item(r, 1)->icon().isNull());

        // Qt draws only even dash patterns: three lengths are repeated into six.
        QCOMPARE(drawing_even_dashes({2, 1, 1}), (QVector<qreal>{2, 1, 1, 2, 1, 1}));
        QCOMPARE(drawing_even_dashes({2, 1}), (QVector<qreal>{2, 1}));
        // Qt warns about an odd pattern; the padded one draws without a warning.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    warnings << text;
            });
        const QVector<qreal> odd = drawing_line_dashes(" 6 4 2 2   1");
        QCOMPARE(odd.size(), 3);
        QPen pen(Qt::black);
        pen.setDashPattern(drawing_even_dashes(odd));
        const int after_even = warnings.size();
        pen.setDashPattern(odd);
        qInstallMessageHandler(previous);
        QCOMPARE(after_even, 0);
        QCOMPARE(warnings.size(), 1);
    }

    void palette()
    {
        QStandardItemModel list;
        drawing_colors_fill(&list);
        QCOMPARE(list.rowCount(), 256);
        QCOMPARE(list.item(58, 0)->text(), QString("58"));
        QCOMPARE(list.item(58, 1)->text(), QString("58"));
        QCOMPARE(list.item(58, 1)->toolTip(), QString("rgb= 54 , 255, 255, hex= #36ffff"));
        QCOMPARE(list.item(8, 1)->toolTip(), QString("rgb= 255 , 128, 0, hex= #ff8000"));
        QCOMPARE(QColor(tectora_palette_color(255)), QColor("#d2befc"));
        const QImage swatch = list.item(6, 1)->icon().pixmap(200, 10).toImage();
        QCOMPARE(QColor(swatch.pixel(5, 5)), QColor("#ff0000"));
    }

    void hatchings()
    {
        const QString base = fixture("zt/");
        QMap<QString, QString> titles;
        // Etc: numbers of its files (any case) and its French titles, digits kept.
        QVERIFY(tectora_zt_search(base + "etc/", "zts", "zts000.fra", titles));
        QCOMPARE(titles.value("001"), QString("001 -- Béton armé 25 cm"));
        QCOMPARE(titles.value("012"), QString("012"));
        QVERIFY(!titles.contains("002"));
        // The user folder without a French title file falls back to English.
        QVERIFY(tectora_zt_search(base + "user/", "zts", "zts000.fra", titles));
        QCOMPARE(titles.value("012"), QString("012 -- Brick 2 x 10"));
        QCOMPARE(titles.value("020"), QString("020 -- Asphalt"));
        QVERIFY(!tectora_zt_search(base + "missing/", "zts", "zts000.fra", titles));

        QStandardItemModel list;
        drawing_zt_fill(titles, &list);
        // Plain indexes as catalogs store them; the shown text keeps three digits.
        QCOMPARE(rows(list), (QStringList{"1|001 -- Béton armé 25 cm", "12|012 -- Brick 2 x 10",
                                          "20|020 -- Asphalt"}));
        QCOMPARE(tectora_option_row(&list, "012"), 1);
        QCOMPARE(tectora_option_row(&list, "12"), 1);
    }

    void surface_styles()
    {
        QStandardItemModel list;
        QStandardItemModel view;
        drawing_styles_read(read_file_to_list(fixture("facestyle.sty")), &list, &view);
        // Read from the end: the styles come in reverse file order.
        QCOMPARE(rows(list), (QStringList{"14|Inconnu", "13|Enduit", "12|Brique rouge"}));
        // A style of an undefined group stays at the top; an empty group is not shown.
        QCOMPARE(tree(view), (QStringList{"*Inconnu|14", "*Enduit|13", "Maçonnerie|", "  *Brique rouge|12"}));
        QVERIFY(view.item(2)->font().italic());
    }

    void option_keys_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("key");
        QTest::newRow("leading zeros") << "002" << "2";
        QTest::newRow("blanks") << " 1" << "1";
        QTest::newRow("none") << "-1" << "-1";
        QTest::newRow("negative zeros") << "-01" << "-1";
        QTest::newRow("text") << " abc " << "abc";
        QTest::newRow("zero") << "000" << "0";
    }
    void option_keys()
    {
        QFETCH(QString, index);
        QFETCH(QString, key);
        QCOMPARE(tectora_option_key(index), key);
    }
};

QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
