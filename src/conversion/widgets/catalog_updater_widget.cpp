/*
 * Shows the projects that hold the open catalog and updates the copies of the selected ones.
 * update_show reads the saved settings and the remembered choice, fills a source model, and
 * selects rows through a sort and filter proxy; the table works on that proxy, so its indexes are
 * mapped back to the source before a project's data is read. update_action rebuilds the projects
 * from the selected rows, hands them to CatalogUpdaterFiles and reports the outcome. Closing saves
 * the settings and the selection, which the next update_show reads.
 */
#include "conversion/widgets/catalog_updater_widget.h"

#include "catalog/widgets/catalog_manage.h"
#include "conversion/catalog_updater_files.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_regex.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "ui_catalog_updater_widget.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Stored under user_data_type on the name cell of a project in use. Other cells have no value
// there, which reads back as an empty string and so as not used.
const QString used_mark = QStringLiteral("used");

void log_updater(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_updater"), QStringLiteral("CatalogUpdaterWidget"), where, text});
}

// The search field rounded on the left, the two selection buttons joined to
// it, the last one rounded on the right; the bar buttons with inner margins.
const QString updater_style = QStringLiteral(
    "#update_search{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 4px; background-color: #FFFFFF;}"
    "#update_select{border: 1px solid #8f8f91; border-right: none; border-radius: 0px;}"
    "#update_none{border: 1px solid #8f8f91; border-radius: 0px; border-top-right-radius: 5px;"
    " border-bottom-right-radius: 5px;}"
    "#fond QPushButton{padding-left: 10px; padding-right: 10px;}");

// The generated form gives the buttons their texts after their shortcuts,
// and a new text drops a button's shortcut: they are set here, after it.
void form_shortcuts(Ui_CatalogUpdate* ui)
{
    ui->update_launch->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->update_quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace

CatalogUpdaterWidget::CatalogUpdaterWidget(QWidget* main_window, TectoraDatas* tectora_datas, CatalogDatas* catalog)
    : QWidget(main_window, Qt::Window),
      tqe(main_window),
      catalogue(catalog),
      tectora(tectora_datas),
      ui(new Ui_CatalogUpdate)
{
    ui->setupUi(this);
    form_shortcuts(ui);
    setWindowIcon(get_icon(tqe_icon));
    apply_dialog_look(this, ui->fond, updater_style);

    // The size is restored here, once per window. The defaults, 400 by 500, apply for keys that
    // the settings do not hold yet.
    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    ismaximized_on = settings.value("ismaximized_on", false);
    const int width = settings.value("width", 400);
    const int height = settings.value("height", 500);
    resize(width, height);
    order = 0;

    projects_models = new QStandardItemModel(this);
    projects_filter = new QSortFilterProxyModel(this);
    projects_filter->setSourceModel(projects_models);
    // The search looks at the project names; the hidden path column takes no part in it.
    projects_filter->setFilterKeyColumn(col_save_nom);
    projects_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    projects_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    projects_filter->setSortLocaleAware(true);
    ui->projects_table->setModel(projects_filter);
    ui->projects_table->horizontalHeader()->setSortIndicator(col_save_nom, Qt::AscendingOrder);
    get_look_tableview(ui->projects_table);

    // Connected after setModel, which gives the table a new selection model: a connection to an
    // earlier one would not follow this list.
    connect(ui->projects_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CatalogUpdaterWidget::update_buttons_manage);
    connect(ui->projects_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &CatalogUpdaterWidget::order_changed);
    connect(ui->update_none, &QPushButton::clicked, this, &CatalogUpdaterWidget::select_none);
    connect(ui->update_select, &QPushButton::clicked, this, &CatalogUpdaterWidget::select_all);
    connect(ui->update_search, &QLineEdit::textChanged, this, &CatalogUpdaterWidget::search_changed);
    connect(ui->update_launch, &QPushButton::clicked, this, &CatalogUpdaterWidget::update_action);
    connect(ui->update_quit, &QPushButton::clicked, this, &QWidget::close);
    update_buttons_manage();
}

CatalogUpdaterWidget::~CatalogUpdaterWidget()
{
    // The widgets belong to the window and are deleted with it; the form structure has no parent
    // and is freed here.
    delete ui;
}

bool CatalogUpdaterWidget::update_show()
{
    const QString where = QStringLiteral("update_show");
    const QString catalog_path = catalogue ? catalogue->catalog_path : QString();
    const QString catalog_name = catalogue ? catalogue->catalog_name : QString();

    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    const auto stored_order = settings.find("order");
    // A missing order, or one that is not an integer, counts as 0, the ascending sort.
    order = stored_order != settings.end() && stored_order->is_number_integer() ? stored_order->get<int>() : 0;
    QString search;
    bool restore_search = false;
    const auto stored_catalog = settings.find("catalog");
    const auto stored_search = settings.find("search");
    // The saved search comes back when it was saved for this same catalog path. The type checks
    // come before each get, which would throw on a value of another type.
    if (stored_catalog != settings.end() && stored_catalog->is_string() &&
        stored_catalog->get<QString>() == catalog_path && stored_search != settings.end() &&
        stored_search->is_string()) {
        search = stored_search->get<QString>();
        restore_search = true;
    }

    // The config file maps a catalog path to the array of project catalog paths last selected for
    // it. Entries of another shape are passed over, and an unknown catalog leaves the set empty.
    QSet<QString> remembered;
    const nlohmann::ordered_json config = settings_read(update_config_file);
    if (config.is_object()) {
        const auto entry = config.find(catalog_path.toStdString());
        if (entry != config.end() && entry->is_array()) {
            for (const auto& path : *entry) {
                if (path.is_string())
                    remembered.insert(path.get<QString>());
            }
        }
    }

    // clear() drops the columns along with the rows, so the titles and the hidden state of the
    // path column have to be set again each time.
    projects_models->clear();
    projects_models->setHorizontalHeaderLabels({tr("Nom projet"), QString()});
    ui->projects_table->setColumnHidden(col_save_chemin, true);
    ui->projects_table->horizontalHeader()->setFixedHeight(24);

    MessageOptions warning;
    warning.icone_avertissement = true;
    if (!tectora || !tectora->tectora_paths) {
        warning.details = tr("Aucune installation de Tectora n'est chargée.");
        afficher_message(windowTitle(), tr("Le Dossier PRJ n'est pas valide"), warning);
        return false;
    }

    const CatalogUpdaterFiles files(UpdaterInstallation::from_paths(*tectora->tectora_paths), catalog_path,
                                    catalog_name);
    // Without an open catalog the projects are not listed at all, and an empty listing goes
    // through the same checks as a real one.
    const UpdaterListing listing =
        catalog_path.isEmpty() ? UpdaterListing() : files.list_projects();
    if (listing.status == UpdaterListing::Status::NoProjectList) {
        afficher_message(windowTitle(), QStringLiteral("Project.Dat.xml ") + tr("n'a pas été trouvé"), warning);
        return false;
    }
    if (listing.status == UpdaterListing::Status::ReadError) {
        MessageOptions failed;
        failed.icone_critique = true;
        failed.details = listing.error;
        afficher_message(windowTitle(), tr("Une erreur est survenue."), failed);
        return false;
    }

    // Holds the name cells of the remembered projects. They are source items, which cannot be
    // turned into table rows until the filter is in place.
    QList<QStandardItem*> chosen;
    for (const UpdaterProject& project : listing.projects) {
        auto* name = new QStandardItem(project.name);
        name->setToolTip(project.catalog_path);
        name->setEditable(false);
        // The name cell carries the number and the used mark, and the second column the path:
        // update_action rebuilds the project from these two cells.
        name->setData(project.number, user_data_number);
        if (project.used)
            name->setData(used_mark, user_data_type);
        auto* path = new QStandardItem(project.catalog_path);
        path->setEditable(false);
        projects_models->appendRow({name, path});
        if (remembered.contains(project.catalog_path))
            chosen.append(name);
    }

    // Set before the selection, because the text change runs search_changed and filters the proxy.
    // Mapped earlier, the rows selected below could include some that the search is about to hide.
    if (restore_search)
        ui->update_search->setText(search);

    QItemSelectionModel* selection = ui->projects_table->selectionModel();
    if (!chosen.isEmpty()) {
        QItemSelection rows;
        for (QStandardItem* name : qAsConst(chosen)) {
            // A remembered project hidden by the search has no row in the proxy: its index is
            // invalid and it stays unselected. With A and B remembered and a search that matches A
            // alone, only A is selected.
            const QModelIndex index = projects_filter->mapFromSource(name->index());
            if (index.isValid())
                rows.select(index, index.siblingAtColumn(col_save_chemin));
        }
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The selection follows its rows when the sort moves them, so sorting afterwards keeps the
        // same projects selected.
        const Qt::SortOrder sort_order = order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
        ui->projects_table->horizontalHeader()->setSortIndicator(col_save_nom, sort_order);
        ui->projects_table->sortByColumn(col_save_nom, sort_order);
    } else {
        // With no remembered project in the list, the rows that the search lets through are all
        // selected.
        ui->projects_table->selectAll();
    }
    update_buttons_manage();

    // Projects whose catalog cannot be written are named, not left out silently.
    if (!listing.skipped.isEmpty()) {
        MessageOptions skipped;
        skipped.icone_avertissement = true;
        skipped.details = listing.skipped.join(QLatin1Char('\n'));
        afficher_message(windowTitle(),
                         tr("Ces projets ne seront pas mis à jour : leur catalogue n'est pas un fichier ordinaire "
                            "(un lien ou un fichier spécial), il est laissé tel quel."),
                         skipped);
    }
    // The source model is counted, not the proxy: a search that hides every row must not pass for
    // a catalog without projects.
    if (projects_models->rowCount() == 0) {
        log_updater(where, QStringLiteral("no project holds ") + catalog_path);
        // When projects were skipped, the message above has already told why the list is empty.
        if (listing.skipped.isEmpty())
            afficher_message(windowTitle(), tr("Aucun projet n'utilise ce catalogue."));
        return false;
    }

    setProperty("ismaximized_on", ismaximized_on);
    move_window_tool(tqe, this, true);
    // The flag comes from the settings at construction, and from update_save_setting once the
    // window has been closed: a window closed maximized opens maximized again.
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    ui->projects_table->setFocus();
    return true;
}

void CatalogUpdaterWidget::order_changed(int section, Qt::SortOrder sort_order)
{
    // The section does not matter: the path column is hidden, which leaves the name column as the
    // one to click.
    Q_UNUSED(section)
    order = sort_order == Qt::DescendingOrder ? 1 : 0;
}

void CatalogUpdaterWidget::select_all()
{
    // The table sees the proxy, so rows hidden by the search are not selected.
    ui->projects_table->selectAll();
    ui->projects_table->setFocus();
}

void CatalogUpdaterWidget::select_none()
{
    ui->projects_table->clearSelection();
    ui->projects_table->setFocus();
}

void CatalogUpdaterWidget::update_buttons_manage()
{
    // Runs after a selection change and also after a filter or list change, since the number of
    // rows can change while the selection does not.
    const QItemSelectionModel* selection = ui->projects_table->selectionModel();
    ui->update_launch->setEnabled(selection && selection->hasSelection());
    // Selecting all is what a table without a selection needs.
    ui->update_select->setEnabled(projects_filter->rowCount() > 0);
}

QModelIndexList CatalogUpdaterWidget::selected_names() const
{
    // The name cells of the selected rows, in selection order.
    QModelIndexList names;
    // A selected row gives one index per column, the hidden one included: two rows give four
    // indexes, of which the two name cells are kept. The results are proxy indexes, to be mapped
    // before use on the source model and not to be kept over a sort or a filter change.
    for (const QModelIndex& index : ui->projects_table->selectionModel()->selectedIndexes()) {
        if (index.column() == col_save_nom && !names.contains(index))
            names.append(index);
    }
    return names;
}

QStringList CatalogUpdaterWidget::selected_paths() const
{
    QStringList paths;
    for (const QModelIndex& index : selected_names()) {
        // Row numbers differ between the two models. With A, B and C added in that order and a
        // descending sort, the first table row is C, which is row 2 of the source.
        const QModelIndex source = projects_filter->mapToSource(index);
        if (const QStandardItem* path = projects_models->item(source.row(), col_save_chemin))
            paths.append(path->text());
    }
    return paths;
}

void CatalogUpdaterWidget::update_action()
{
    const QModelIndexList rows = selected_names();
    // Enter calls this method without going through the button, so an empty selection can arrive
    // here even though the button is then off.
    if (rows.isEmpty()) {
        close();
        MessageOptions none;
        none.icone_valide = true;
        afficher_message(windowTitle(), tr("Aucun catalogue n'a été mis à jour."), none);
        return;
    }

    // The projects are rebuilt from the cells, since the listing itself is not kept after
    // update_show. A row that lacks one of its two cells is left out.
    QVector<UpdaterProject> chosen;
    for (const QModelIndex& index : rows) {
        const QModelIndex source = projects_filter->mapToSource(index);
        const QStandardItem* name = projects_models->item(source.row(), col_save_nom);
        const QStandardItem* path = projects_models->item(source.row(), col_save_chemin);
        if (!name || !path)
            continue;
        UpdaterProject project;
        project.name = name->text();
        project.catalog_path = path->text();
        project.number = name->data(user_data_number).toString();
        project.used = name->data(user_data_type).toString() == used_mark;
        chosen.append(project);
    }

    // The installation is built again from the current paths, which may have changed since the
    // list was filled.
    const UpdaterInstallation installation = tectora && tectora->tectora_paths
                                                 ? UpdaterInstallation::from_paths(*tectora->tectora_paths)
                                                 : UpdaterInstallation();
    const CatalogUpdaterFiles files(installation, catalogue->catalog_path, catalogue->catalog_name);
    // A side file that is a link or a special file is not read: there is nothing of it to copy.
    const auto side_file = [](const QString& path) { return catalog_side_file_left(path).isEmpty() ? path : QString(); };
    const UpdaterReport report = files.update_projects(chosen, side_file(catalogue->catalog_setting_display_file),
                                                       side_file(catalogue->catalog_setting_path_file));
    const QString title = windowTitle();
    // close() comes after the copying and runs closeEvent, which saves the selection that was just
    // updated. The window is hidden, not deleted, and can be shown again.
    close();

    // Older installations give no sign of the projects Tectora has open.
    const QString unchecked =
        report.use_checked
            ? QString()
            : QStringLiteral("\n\n") + tr("Les projets des versions de Tectora antérieures à 2025 n'ont pas pu "
                                          "être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.");
    // One outcome is told, tested in this order: an error, then ignored catalogs, then success. A
    // source error takes the place of the per-project errors in the details.
    if (!report.source_error.isEmpty() || !report.errors.isEmpty()) {
        MessageOptions failed;
        failed.icone_avertissement = true;
        failed.details = report.source_error.isEmpty() ? report.errors.join(QLatin1Char('\n')) : report.source_error;
        afficher_message(title, tr("Une erreur est survenue.") + unchecked, failed);
        return;
    }
    if (!report.ignored.isEmpty()) {
        MessageOptions ignored;
        ignored.icone_valide = true;
        ignored.details = report.ignored;
        afficher_message(title,
                         tr("Certains catalogues ont été ignoré parce qu'ils sont en cours d'utilisation.") +
                             QLatin1Char('\n') + tr("Tectora vous proposera de le mettre à jour"),
                         ignored);
        return;
    }
    MessageOptions done;
    done.icone_valide = true;
    done.infos = QStringLiteral("catalogs_updated");
    afficher_message(title, tr("Mise à jour de catalogues terminée") + unchecked, done);
}

void CatalogUpdaterWidget::update_save_setting()
{
    // The stored settings are read first and changed in place, so keys not set here survive the
    // save.
    nlohmann::ordered_json settings = settings_read(update_setting_file);
    settings["catalog"] = catalogue ? catalogue->catalog_path : QString();
    settings["search"] = ui->update_search->text();
    settings["order"] = order;
    ismaximized_on = isMaximized();
    // A maximized window saves the size of its screen, and a normal one its own size.
    if (ismaximized_on) {
        const QRect screen_area = screen() ? screen()->geometry() : QRect();
        settings["height"] = screen_area.height();
        settings["width"] = screen_area.width();
    } else {
        settings["height"] = height();
        settings["width"] = width();
    }
    settings["ismaximized_on"] = ismaximized_on;
    settings_save(update_setting_file, settings);
}

void CatalogUpdaterWidget::update_save_config()
{
    const nlohmann::ordered_json stored = settings_read(update_config_file);
    // Catalogs that no longer exist are forgotten.
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    // The entry of the open catalog is copied here like the others and replaced below if rows are
    // selected. With A: [p1] and B: [p2] stored, B deleted from the disk and p3 selected for A,
    // the result is A: [p3]; with nothing selected it is A: [p1].
    if (stored.is_object()) {
        for (const auto& item : stored.items()) {
            if (QFileInfo::exists(QString::fromStdString(item.key())))
                config[item.key()] = item.value();
        }
    }
    const QStringList paths = selected_paths();
    const QString catalog_path = catalogue ? catalogue->catalog_path : QString();
    // An empty selection does not erase the earlier choice, which was copied above.
    if (!paths.isEmpty() && !catalog_path.isEmpty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const QString& path : paths)
            list.push_back(path);
        config[catalog_path.toStdString()] = list;
    }
    settings_save(update_config_file, config);
}

void CatalogUpdaterWidget::retranslate()
{
    ui->retranslateUi(this);
    // The new texts have just dropped the shortcuts, so they are set again.
    form_shortcuts(ui);
    // Before the first update_show the model has no columns, and so no title to change;
    // update_show sets it then. The second title is empty and needs no translation.
    if (projects_models->columnCount() > 0)
        projects_models->setHeaderData(col_save_nom, Qt::Horizontal, tr("Nom projet"));
}

void CatalogUpdaterWidget::search_changed(const QString& text)
{
    // The new expression replaces the proxy's own together with its case option, so ignoring case
    // has to be asked for again here.
    projects_filter->setFilterRegularExpression(user_regex_filter(text, QRegularExpression::CaseInsensitiveOption));
    update_buttons_manage();
}

void CatalogUpdaterWidget::keyPressEvent(QKeyEvent* event)
{
    // Escape closes without updating, though the settings and the selection are still saved by
    // closeEvent.
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        update_action();
    QWidget::keyPressEvent(event);
}

void CatalogUpdaterWidget::closeEvent(QCloseEvent* event)
{
    // The quit button, Escape and update_action all close through here, so saving needs no other
    // call. The selection is read from the table, which stays filled until the next update_show
    // clears it.
    update_save_setting();
    update_save_config();
    QWidget::closeEvent(event);
}
