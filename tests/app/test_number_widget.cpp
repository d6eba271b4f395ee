// The multi-add window's title field: the count follows the titles, more
// than 20 titles keep the first 20, and titles pasted again and again (which
// count once) never pile up in the field or its undo history.
#include "app/number_widget.h"
#include "resources/resources_init.h"
#include "support/test_env.h"

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

int non_empty_lines(const QString& text)
{
    int count = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        count += line.trimmed().isEmpty() ? 0 : 1;
    return count;
}

QString titles(int from, int count)
{
    QStringList lines;
    for (int i = from; i < from + count; ++i)
        lines << QStringLiteral("Mur %1").arg(i);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

class TestNumberWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_home = std::make_unique<testsupport::ProgramHome>();
    }
    void cleanupTestCase() { m_home.reset(); }

    void pasted_titles_data()
    {
        QTest::addColumn<QString>("pasted");  // each time
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("field");  // at the end, the text that stays
        QTest::newRow("three titles once") << titles(1, 3) << 1 << 3 << titles(1, 3);
        QTest::newRow("25 titles keep the first 20") << titles(1, 25) << 1 << 20 << titles(1, 20).chopped(1);
        QTest::newRow("the same titles 1000 times")
            << titles(1, 3) << 1000 << 3 << QString();
        QTest::newRow("one title 1000 times") << QStringLiteral("Dalle | béton\n") << 1000 << 1 << QString();
    }
    void pasted_titles()
    {
        QFETCH(QString, pasted);
        QFETCH(int, times);
        QFETCH(int, count);
        QFETCH(QString, field);
        WidgetNumber window;
        window.personnaliser(QStringLiteral("Material"));
        QPlainTextEdit* edit = window.liste_titres;
        int most_undo_steps = 0;
        for (int i = 0; i < times; ++i) {
            edit->moveCursor(QTextCursor::End);
            // Pasted on a line of its own, as a user would after a rewrite.
            if (!edit->toPlainText().isEmpty() && !edit->toPlainText().endsWith(QLatin1Char('\n')))
                edit->insertPlainText(QStringLiteral("\n"));
            edit->insertPlainText(pasted);
            QVERIFY(non_empty_lines(edit->toPlainText()) <= WidgetNumber::nb_max_txt);
            most_undo_steps = std::max(most_undo_steps, edit->document()->availableUndoSteps());
        }
        QCOMPARE(window.spin->value(), count);
        QCOMPARE(window.creation_liste().size(), count);
        if (!field.isEmpty())
            QCOMPARE(edit->toPlainText(), field);
        // The field's undo history holds the steps of the pastes only until the field is rewritten.
        QVERIFY2(most_undo_steps <= 2 * (WidgetNumber::nb_max_txt + 1), qPrintable(QString::number(most_undo_steps)));
        window.close();
    }
};

QTEST_MAIN(TestNumberWidget)
#include "test_number_widget.moc"
