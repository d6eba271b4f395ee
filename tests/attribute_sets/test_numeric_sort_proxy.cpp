// The sort proxy of number columns: by the integer a cell carries beside its
// text, by the text where a cell carries none, and as a plain proxy in
// every other column.
#include "attribute_sets/numeric_sort_proxy.h"
#include "foundation/main_datas.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {

// Number cell: shown text and what it carries under user_data_type (none: nothing).
QStandardItem* number_cell(const QString& text, const QVariant& carried)
{
    // The item has no owner yet. Each caller hands it to appendRow, and from there the model
    // deletes it.
    auto* item = new QStandardItem(text);
    // An invalid QVariant leaves the role unset, so the cell has a text and no integer. The mixed
    // and "without integer" cases depend on that difference.
    if (carried.isValid())
        item->setData(carried, user_data_type);
    return item;
}

// Reads row by row through the model it is given, so a proxy yields its sorted and filtered order,
// not the order of the source.
QStringList column_texts(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int r = 0; r < model.rowCount(); ++r)
        texts << model.index(r, column).data().toString();
    return texts;
}

// The proxy's comparison, reachable from the tests.
class ExposedProxy : public NumericSortProxyModel {
public:
    using NumericSortProxyModel::lessThan;
    using NumericSortProxyModel::NumericSortProxyModel;
};

}  // namespace

class TestNumericSortProxy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sorts_by_the_carried_integer()
    {
        QStandardItemModel source;
        // Text order would give 1000, 120, 83, 9, so the ascending result below can come from the
        // carried integers alone.
        for (const int number : {120, 9, 1000, 83})
            source.appendRow({number_cell(QString::number(number), number), new QStandardItem("n" + QString::number(number))});
        NumericSortProxyModel proxy(0);
        proxy.setSourceModel(&source);
        proxy.sort(0, Qt::AscendingOrder);
        QCOMPARE(column_texts(proxy, 0), (QStringList{"9", "83", "120", "1000"}));
        // Sorting the same proxy again must turn the order round. No two numbers are equal, so the
        // result is the exact mirror of the first one.
        proxy.sort(0, Qt::DescendingOrder);
        QCOMPARE(column_texts(proxy, 0), (QStringList{"1000", "120", "83", "9"}));
        QCOMPARE(proxy.column_number, 0);
    }

    // Numbers and texts mixed: a cell without an integer is compared by its
    // text, which puts a name after the numbers' digits.
    void numbers_and_texts_mixed()
    {
        // "Aucun" starts with a letter and so compares after any text of digits, whichever number
        // it meets. The integers among themselves still go by value, 83 before 120. One number is
        // carried as qlonglong to show that both integer widths sort together.
        QStandardItemModel source;
        source.appendRow(number_cell("Aucun", QVariant()));
        source.appendRow(number_cell("1000", 1000));
        source.appendRow(number_cell("83", 83));
        source.appendRow(number_cell("9", 9));
        source.appendRow(number_cell("120", qlonglong(120)));
        NumericSortProxyModel proxy(0);
        proxy.setSourceModel(&source);
        proxy.sort(0);
        QCOMPARE(column_texts(proxy, 0), (QStringList{"9", "83", "120", "1000", "Aucun"}));
    }

    void comparison_data()
    {
        // The values are QVariant columns so that a row can choose the carried type, or an invalid
        // QVariant for a cell that carries nothing.
        QTest::addColumn<QString>("left_text");
        QTest::addColumn<QVariant>("left_value");
        QTest::addColumn<QString>("right_text");
        QTest::addColumn<QVariant>("right_value");
        QTest::addColumn<bool>("less");
        // As texts "200" comes after "1000", so true is reached by the integers alone.
        QTest::newRow("integers") << "200" << QVariant(200) << "1000" << QVariant(1000) << true;
        QTest::newRow("integers, reverse") << "1000" << QVariant(1000) << "200" << QVariant(200) << false;
        // Equal cells must give false in a strict ordering, otherwise each would count as smaller
        // than the other.
        QTest::newRow("equal integers") << "7" << QVariant(7) << "7" << QVariant(7) << false;
        // Texts and integers disagree on purpose: "b" is after "a", but 1 is below 2, and the
        // integers decide.
        QTest::newRow("integers against their texts") << "b" << QVariant(1) << "a" << QVariant(2) << true;
        QTest::newRow("negative") << "-5" << QVariant(-5) << "3" << QVariant(3) << true;
        // Both values are above 2147483647, the largest 32-bit int, and so are carried as
        // qlonglong.
        QTest::newRow("long integers") << "x" << QVariant(qlonglong(5000000000LL)) << "y" << QVariant(qlonglong(6000000000LL)) << true;
        // One missing integer is enough to fall back on the texts: "200" against "1000" is decided
        // by the first character, and '2' is not below '1'. The next row is the mirror case and
        // gives true.
        QTest::newRow("left without integer: text") << "200" << QVariant() << "1000" << QVariant(1000) << false;
        QTest::newRow("right without integer: text") << "1000" << QVariant(1000) << "200" << QVariant() << true;
        // The type of the carried value decides, not whether it could be converted: 200 and 1000
        // read from these strings would give true, the text comparison gives false. The decimal
        // and boolean rows work the same way.
        QTest::newRow("number as text is no integer") << "200" << QVariant("200") << "1000" << QVariant("1000") << false;
        QTest::newRow("decimal is no integer") << "200" << QVariant(200.0) << "1000" << QVariant(1000.0) << false;
        QTest::newRow("boolean is no integer") << "b" << QVariant(false) << "a" << QVariant(true) << false;
    }
    void comparison()
    {
        QFETCH(QString, left_text);
        QFETCH(QVariant, left_value);
        QFETCH(QString, right_text);
        QFETCH(QVariant, right_value);
        QFETCH(bool, less);
        QStandardItemModel source;
        source.appendRow(number_cell(left_text, left_value));
        source.appendRow(number_cell(right_text, right_value));
        ExposedProxy proxy(0);
        proxy.setSourceModel(&source);
        // lessThan takes indexes of the source model, not of the proxy, so no sort is needed
        // first. Row 0 is the left side and row 1 the right one.
        QCOMPARE(proxy.lessThan(source.index(0, 0), source.index(1, 0)), less);
    }

    // Every other column sorts exactly as a plain proxy, with the owner's case setting.
    void other_columns_as_a_plain_proxy()
    {
        QStandardItemModel source;
        // Accents, case and digits are mixed, so the case and locale settings have something to
        // act on. "Acier" and "acier" differ by case alone.
        const QStringList names = {"béton", "Acier", "bois", "10", "9", "Zinc", "acier"};
        // Column 0 runs from 100 down to 94 and is different in each row, so it identifies a row
        // even where two names compare as equal.
        for (int i = 0; i < names.size(); ++i)
            source.appendRow({number_cell(QString::number(100 - i), 100 - i), new QStandardItem(names.at(i))});
        for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            NumericSortProxyModel proxy(0);
            QSortFilterProxyModel plain;
            // The cast gives both list elements the same pointer type, which the braced list
            // needs. Both proxies then get identical settings through the base class.
            for (QSortFilterProxyModel* p : {static_cast<QSortFilterProxyModel*>(&proxy), &plain}) {
                p->setSourceModel(&source);
                p->setSortCaseSensitivity(sensitivity);
                p->setSortLocaleAware(true);
                p->sort(1);
            }
            QCOMPARE(column_texts(proxy, 1), column_texts(plain, 1));
            // Comparing the number column as well shows that whole rows are in the same order,
            // including the order of names that tie.
            QCOMPARE(column_texts(proxy, 0), column_texts(plain, 0));
        }
        // The number column of a proxy made for column 1 sorts as text.
        NumericSortProxyModel by_second(1);
        by_second.setSourceModel(&source);
        by_second.sort(0);
        // By text "100" comes before "94" to "99" because '1' is below '9'. By integer 94 would be
        // first.
        QCOMPARE(column_texts(by_second, 0).first(), QString("100"));
    }

    // Filtering is the plain proxy's own.
    void filter_unchanged()
    {
        QStandardItemModel source;
        for (const int number : {12, 120, 7})
            source.appendRow(number_cell(QString::number(number), number));
        NumericSortProxyModel proxy(0);
        proxy.setSourceModel(&source);
        // The pattern matches anywhere in the text, so "12" keeps 12 and 120 and drops 7.
        proxy.setFilterFixedString("12");
        proxy.sort(0);
        QCOMPARE(column_texts(proxy, 0), (QStringList{"12", "120"}));
    }
};

// No widget is used, so the application object without a GUI is enough. The moc include that
// follows is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestNumericSortProxy)
#include "test_numeric_sort_proxy.moc"
