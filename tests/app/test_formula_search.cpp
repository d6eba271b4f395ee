// The formula-error search of the main window on the sample's demo catalog:
// the button filters the tree to the two formulas Tectora rejects, each
// correction typed in the panel's formula row is committed with its undo
// record and moves on to the next error, and the last one ends the search.
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "attributes/attribute_formula.h"
#include "catalog/change_access.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "formula/text_formule.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "support/form_access.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// The panel's first formula row.
AttributeFormula* first_formula_row(QListWidget* panel)
{
    for (int row = 0; row < panel->count(); ++row) {
        if (panel->item(row)->data(user_data_type).toString() == type_formule)
            return qobject_cast<AttributeFormula*>(panel->itemWidget(panel->item(row)));
    }
    return nullptr;
}

QString current_title(Mainwindow& window)
{
    const QStandardItem* current = ui_of(window)->hierarchy->get_current_qs();
    return current ? current->text() : QString();
}

// Types the corrected formula into the row, as the keyboard would replace it.
void correct(AttributeFormula* row, const QString& formula)
{
    row->value_attrib->setPlainText(formula);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class TestFormulaSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void steps_through_the_errors_of_the_demo_catalog()
    {
        apptest::AppEnv env;
        QVERIFY(env.valid());
        env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
        QStringList messages;
        set_message_presenter([&messages](const QString&, const QString& message, const MessageOptions&, bool*) {
            messages.append(message);
            return MessageButton::Ok;
        });
        Mainwindow window;
        QVERIFY(window.started());
        QPushButton* button = ui_of(window)->search_error_bt;
        QVERIFY(button->isEnabled());
        const int records_before = window.catalog->undo_list.action_get_list().size();

        button->click();
        QVERIFY(button->isChecked());
        QCOMPARE(button->text(), QStringLiteral("Arrêter"));
        QVERIFY(!ui_of(window)->search_line->isEnabled());
        QCOMPARE(ui_of(window)->hierarchy->cat_filter_1()->filterRole(), int(user_formule_ok));
        QCOMPARE(current_title(window), QStringLiteral("CO-003.2"));
        AttributeFormula* row = first_formula_row(window.attributes_detail());
        QVERIFY(row);
        QVERIFY(row->search_error_active);
        QCOMPARE(row->value_attrib->toPlainText(), QStringLiteral("@229@*3)"));
        QCOMPARE(row->value_attrib->textCursor().position(), 8);

        // The correcting keystroke commits and selects the next error.
        QStandardItem* first_cell = ui_of(window)->hierarchy->get_current_qs()->child(
            static_cast<MyQstandardItem*>(ui_of(window)->hierarchy->get_current_qs())->get_row_attribute_by_number("267"),
            col_cat_value);
        correct(row, QStringLiteral("@229@*3"));
        QCOMPARE(first_cell->text(), QStringLiteral("@229@*3"));
        QCOMPARE(first_cell->data(user_formule_ok).toString(), QString());
        QVERIFY(button->isChecked());
        QCOMPARE(current_title(window), QStringLiteral("CO-004.2"));
        row = first_formula_row(window.attributes_detail());
        QVERIFY(row);
        QCOMPARE(row->value_attrib->toPlainText(), QStringLiteral("CEIL(@220@/0.5"));

        // The last correction ends the search.
        correct(row, QStringLiteral("CEIL(@220@/0.5)"));
        QVERIFY(!button->isChecked());
        QCOMPARE(button->text(), QString());
        QCOMPARE(ui_of(window)->hierarchy->cat_filter_1()->filterRole(), int(user_data_type));
        QCOMPARE(window.catalog->undo_list.action_get_list().size(), records_before + 2);
        QVERIFY(!ui_of(window)->hierarchy->search_formula_with_error());

        // Nothing left: the search says so and does not start.
        messages.clear();
        button->click();
        QVERIFY(!button->isChecked());
        QCOMPARE(messages, QStringList{"Aucune formule avec erreur trouvée!"});

        set_message_presenter({});
        CatalogChangeTestAccess::clear(window.catalog);
    }
};

QTEST_MAIN(TestFormulaSearch)
#include "test_formula_search.moc"
