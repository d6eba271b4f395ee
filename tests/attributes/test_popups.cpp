// The attribute-set chooser's one answer per opening, and the formatting
// popup's case changes, entries and choice.
#include "attributes/choices_widget.h"
#include "foundation/widgets/formatting.h"
#include "resources/resources_init.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// Drives two popups without a user and checks what each one answers. The chooser is operated from
// a zero-delay timer set before it opens, because its answer is read as soon as the opening call
// returns. The formatting menu is handed to a replacement runner, which records the entries and
// the position and returns the entry to choose. Between these two, the text functions behind the
// case changes are checked directly on sample strings.
class TestPopups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }
    // The runner of formatting_menu refers to locals of that function, so it is dropped after each
    // data row, whether it passed or not.
    void cleanup() { Formatting::set_menu_runner({}); }

    void chooser_answers_once_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("key");
        QTest::newRow("Annuler") << "quit" << "";
        QTest::newRow("Escape") << "escape" << "";
        QTest::newRow("window closed") << "close" << "";
        QTest::newRow("Valider on the second row") << "ok" << "Voirie";
        QTest::newRow("double-click") << "double" << "Voirie";
        // With nothing selected, the OK button still answers once, with the same empty key as a
        // cancelled opening.
        QTest::newRow("Valider without selection") << "ok-none" << "";
    }
    void chooser_answers_once()
    {
        QFETCH(QString, how);
        QFETCH(QString, key);
        ChoicesWidget chooser;
        QSignalSpy answers(&chooser, &ChoicesWidget::save_modif_choice);
        const OrderedTable<QStringList> sets{{"Bâtiment", {"a", "b"}}, {"Voirie", {"c"}}};
        // Queued before the opening, since choice_show must have its answer by the time it
        // returns: the lambda runs from the event loop while the chooser is open.
        QTimer::singleShot(0, [&] {
            QTableView* table = chooser.choices_table;
            // Each opening starts on the first row.
            QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
            const QModelIndex second = table->model()->index(1, 0);
            if (how == "quit")
                chooser.quit->click();
            else if (how == "escape")
                QTest::keyClick(&chooser, Qt::Key_Escape);
            else if (how == "close")
                chooser.close();
            else if (how == "ok") {
                table->selectRow(1);
                chooser.ok->click();
            } else if (how == "double") {
                // The view's signal is emitted directly, so the test needs no mouse position and
                // leaves the selection on the first row; the answer must come from the index
                // passed.
                emit table->doubleClicked(second);
            } else {
                // The first row starts selected, so it has to be cleared to reach the case without
                // a selection.
                table->clearSelection();
                chooser.ok->click();
            }
        });
        chooser.choice_show(sets, "Modèle d'ensemble d'attributs");
        QCOMPARE(chooser.title->text(), QString("Modèle d'ensemble d'attributs"));
        // One answer exactly: closing the window after a button or a key must not add a second
        // one.
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().at(0).toString(), key);
        // For the empty key, which the table does not hold, this expects the value the table
        // returns for a missing key.
        QCOMPARE(answers.first().at(1).toStringList(), sets.value(key));

        // A second opening with another mapping starts afresh.
        QTimer::singleShot(0, [&] { chooser.ok->click(); });
        // No row is picked this time: OK takes the first row, selected on opening. The spy keeps
        // the earlier answer, hence two in all, and the single model row shows that the first
        // table's two rows are gone.
        chooser.choice_show(OrderedTable<QStringList>{{"Seul", {"z"}}}, "Autre");
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.last().at(0).toString(), QString("Seul"));
        QCOMPARE(chooser.choices_model->rowCount(), 1);
    }

    void case_changes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("results");  // upper, lower, swap, capitalise, title
        QTest::newRow("mixed") << "mur BETON"
                               << QStringList{"MUR BETON", "mur beton", "MUR beton", "Mur beton", "Mur Beton"};
        // Capitalise looks at the first character only, here a blank, and so leaves the text
        // alone; title finds the start of the word after it.
        QTest::newRow("leading blank") << " mur" << QStringList{" MUR", " mur", " MUR", " mur", " Mur"};
        // An apostrophe or a digit starts a new word for title, so "2d" becomes "2D", while
        // capitalise changes only the first letter.
        QTest::newRow("words after apostrophe and digit")
            << "l'eau chaude 2d" << QStringList{"L'EAU CHAUDE 2D", "l'eau chaude 2d", "L'EAU CHAUDE 2D",
                                                 "L'eau chaude 2d", "L'Eau Chaude 2D"};
        QTest::newRow("hyphen and accents") << "MUR-béton"
                                            << QStringList{"MUR-BÉTON", "mur-béton", "mur-BÉTON", "Mur-béton",
                                                           "Mur-Béton"};
        // Upper case turns one sharp s into two letters, so the six characters become eight.
        // Capitalise and title expand only the leading one, to "Ss", and keep the one inside the
        // word, which gives seven.
        QTest::newRow("sharp s: full mappings") << "ßtraße"
                                                << QStringList{"SSTRASSE", "ßtraße", "SSTRASSE", "Sstraße",
                                                               "Sstraße"};
        QTest::newRow("empty") << "" << QStringList{"", "", "", "", ""};
    }
    void case_changes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, results);
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{text_upper(text), text_lower(text), text_swap_case(text), text_capitalize(text),
                              text_title(text)}),
                 results);
    }

    void formatting_menu_data()
    {
        QTest::addColumn<bool>("show_code");
        QTest::addColumn<bool>("show_search");
        QTest::addColumn<int>("entry");  // -1: closed without a choice
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QVariant>("emitted");  // null: nothing emitted
        // There are five case entries, and the code and the search each add three after them: 5,
        // 8, 8 and 11. Entry 5 is therefore the first one added, and entry 7 the last of eight.
        QTest::newRow("format only, upper case") << false << false << 0 << 5 << 300 << QVariant("MUR BETON");
        QTest::newRow("code, lower-case code") << true << false << 7 << 8 << 368 << QVariant("m-01");
        QTest::newRow("search, searched value") << false << true << 5 << 8 << 333 << QVariant("M-01");
        // When both are shown, the offset is the search one, 333, and not the 368 of the code.
        QTest::newRow("both: search offset") << true << true << 0 << 11 << 333 << QVariant("MUR BETON");
        QTest::newRow("Escape") << true << false << -1 << 8 << 368 << QVariant();
    }
    void formatting_menu()
    {
        QFETCH(bool, show_code);
        QFETCH(bool, show_search);
        QFETCH(int, entry);
        QFETCH(int, entries);
        QFETCH(int, offset);
        QFETCH(QVariant, emitted);
        QWidget window;
        auto* anchor = new QPushButton(&window);
        // A fixed place makes the offsets concrete: the button's right edge is at 440, so an
        // offset of 300 puts the menu at x 140 in the window, and its bottom edge gives y 36.
        anchor->setGeometry(400, 10, 40, 26);
        window.show();
        Formatting formatting;
        QSignalSpy results(&formatting, &Formatting::save_modif_formatage);
        QList<QAction*> offered;
        QString first_tooltip;
        QPoint where;
        Formatting::set_menu_runner([&](QMenu* menu, const QPoint& position) -> QAction* {
            where = position;
            for (QAction* action : menu->actions()) {
                // Separators, disabled entries and those without text are left out, so the indexes
                // in the data count only what a user could choose.
                if (!action->isSeparator() && action->isEnabled() && !action->text().isEmpty())
                    offered.append(action);
            }
            // Read while the menu is open, because the actions do not survive the call. The
            // tooltip of the first entry previews its result.
            first_tooltip = offered.value(0) ? offered.first()->toolTip() : QString();
            return entry < 0 ? nullptr : offered.value(entry);
        });
        formatting.formatting_show(anchor, "M-01", "mur BETON", show_code, show_search);
        QCOMPARE(offered.size(), entries);
        // The menu and its entries are gone now: only counts and texts taken inside remain.
        QCOMPARE(first_tooltip, QString("MUR BETON"));
        QCOMPARE(where, anchor->mapToGlobal(QPoint(anchor->width() - offset, anchor->height())));
        // A null variant stands for a menu closed without a choice, which must emit nothing at
        // all, not even an empty text.
        if (emitted.isNull()) {
            QCOMPARE(results.size(), 0);
        } else {
            QCOMPARE(results.size(), 1);
            QCOMPARE(results.first().at(0).toString(), emitted.toString());
        }
    }
};

QTEST_MAIN(TestPopups)
#include "test_popups.moc"
