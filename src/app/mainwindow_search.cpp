// The formula-error search of the title bar: the tree shows only the items
// whose formulas fail the check, and the catalog controller takes the user
// from one error to the next. A click on the button while it is on, or the
// controller switching it off, ends the search.
#include "app/mainwindow.h"

#include "app/main_windows_form.h"
#include "attributes/attributes_detail.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QString tr_search(const char* text)
{
    return QCoreApplication::translate("SearchBar", text);
}

void no_error_message()
{
    MessageOptions options;
    options.icone_valide = true;
    afficher_message(application_title, tr_search("Aucune formule avec erreur trouvée!"), options);
}

}  // namespace

void Mainwindow::search_error_connect()
{
    connect(ui->search_error_bt, &QPushButton::clicked, this, &Mainwindow::search_error_clicked);
    commands_waiting.remove(ui->search_error_bt);
}

void Mainwindow::search_error_clicked()
{
    formula_widget_close();
    Hierarchy* tree = ui->hierarchy;
    if (!ui->search_error_bt->isChecked()) {
        search_error_clear();
        return;
    }
    if (!tree->search_formula_with_error()) {
        no_error_message();
        search_error_clear();
        return;
    }
    tree->save_qm_model_expanded_list();
    tree->setUpdatesEnabled(false);
    SpecialFilterProxyModel* first = tree->cat_filter_1();
    first->setFilterKeyColumn(col_cat_value);
    first->setFilterRole(user_formule_ok);
    first->setFilterRegularExpression(QRegularExpression(QStringLiteral("^.*\\S+.*$")));
    QSortFilterProxyModel* second = tree->cat_filter_2();
    if (second->filterRegularExpression().pattern() != pattern_filter)
        second->setFilterRegularExpression(QRegularExpression(pattern_filter, QRegularExpression::CaseInsensitiveOption));
    tree->setUpdatesEnabled(true);
    if (second->rowCount() == 0) {
        search_error_clear();
        no_error_message();
        return;
    }
    {
        // Expanding is no change of the catalog.
        const QSignalBlocker blocker(tree);
        tree->expandAll();
    }
    set_button(ui->search_line, false);
    set_button(ui->search_bt, false);
    set_button(ui->search_replace_bt, false);
    ui->search_error_bt->setToolTip(tr_search("Arrêter la recherche des Formules contenant des erreurs"));
    ui->search_error_bt->setText(tr_search("Arrêter"));
    if (catalog)
        catalog->select_first_formula_error();
    tree->header_manage();
}

void Mainwindow::search_error_clear()
{
    formula_widget_close();
    if (attributes_panel)
        attributes_panel->clear();
    ui->search_bt->setChecked(false);
    ui->search_error_bt->setChecked(false);
    ui->search_error_bt->setText(QString());
    ui->search_error_bt->setToolTip(tr_search("Lancer la recherche des Formules contenant des erreurs"));
    boutons_recherche();
    ui->hierarchy->search_clear();
    buttons_manage();
}
