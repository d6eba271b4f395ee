/*
 * Lists the backups of one catalog in a two-column table and, once the user confirms, has the
 * catalog controller restore the selected one. The constructor fills the table first, and goes on
 * to connect the signals and show the window if a backup was found. Both cells of a row carry the
 * path of the backup file as their tooltip, and the context menu and the restore read it back from
 * there. The selection drives the restore button. The restore closes the window before calling the
 * controller, whose returned text decides between the success and the error message.
 */
#include "conversion/widgets/backup_restore.h"

#include "catalog/widgets/catalog_manage.h"
#include "conversion/backup_restore_files.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/log.h"
#include "ui_backup_restore.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <memory>

namespace {

void log_restore(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("backup_restore"), QStringLiteral("BackupRestore"), where, text});
}

// The inner margins of the bottom bar's buttons.
const QString button_padding = QStringLiteral("QPushButton{padding-left: 10px; padding-right: 10px;}");

// The generated form gives the buttons their texts after their shortcuts,
// and a new text drops a button's shortcut: they are set here, after it.
void form_shortcuts(Ui_BackupRestore* ui)
{
    ui->ok->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace

BackupRestore::BackupRestore(QWidget* main_window, CatalogDatas* catalog, const QString& catalog_folder,
                             const QString& catalog_name, const QString& langue)
    : QWidget(main_window, Qt::Window),
      m_main_window(main_window),
      m_catalog(catalog),
      m_catalog_folder(catalog_folder),
      m_catalog_name(catalog_name),
      m_langue(langue),
      ui(new Ui_BackupRestore)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    form_shortcuts(ui);
    setWindowIcon(get_icon(tqe_icon));
    apply_dialog_look(this, ui->fond, button_padding);
    get_look_tableview(ui->table);

    backup_model = new QStandardItemModel(this);
    backup_model->setHorizontalHeaderLabels({tr("Index"), tr("Dernier enregistrement")});
    ui->table->setModel(backup_model);

    // The selection signal is not connected yet while the list fills, so selecting the first row
    // there does not reach button_manage: the call before show() gives the button its first state.
    m_found = backup_model_creation();
    // Leaving here skips the connections and show(). A window that is not closed does not trigger
    // Qt::WA_DeleteOnClose, hence the deletion left to the caller.
    if (!m_found) {
        afficher_message(application_title, QStringLiteral("Aucune sauvegarde trouvé."));
        return;
    }
    connect(ui->table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BackupRestore::button_manage);
    connect(ui->table, &QWidget::customContextMenuRequested, this, &BackupRestore::backup_menu_show);
    connect(ui->ok, &QPushButton::clicked, this, &BackupRestore::backup_restore);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    button_manage();
    move_window_tool(m_main_window, this);
    show();
}

BackupRestore::~BackupRestore()
{
    // Frees just the form structure; the widgets it points to are children of this window and go
    // with it.
    delete ui;
}

bool BackupRestore::backup_model_creation()
{
    // Removing the rows keeps the column titles set in the constructor, which clear() would drop;
    // the method can so be called again on a filled list.
    backup_model->removeRows(0, backup_model->rowCount());
    const QVector<BackupEntry> entries = backup_restore_list(m_catalog_folder, m_catalog_name);
    for (const BackupEntry& entry : entries) {
        auto* index = new QStandardItem(entry.index);
        auto* date = new QStandardItem(backup_restore_date(entry.modified, m_langue));
        for (QStandardItem* cell : {index, date}) {
            // The tooltip is also where the path is stored. Both cells get it, so a right click on
            // either column finds the file.
            cell->setToolTip(entry.path);
            cell->setEditable(false);
        }
        backup_model->appendRow({index, date});
    }
    backup_model->sort(0, Qt::AscendingOrder);
    if (backup_model->rowCount() == 0) {
        log_restore(QStringLiteral("backup_model_creation"), QStringLiteral("no backup of ") + m_catalog_name);
        return false;
    }
    // A non-empty list starts with its first row selected, so a restore can follow without a click
    // in the table.
    ui->table->setCurrentIndex(backup_model->index(0, 0));
    ui->table->selectRow(0);
    return true;
}

MyContextMenu* BackupRestore::backup_menu_creation(const QPoint& point)
{
    const QModelIndex cell = ui->table->indexAt(point);
    if (!cell.isValid())
        return nullptr;
    const QString path = cell.data(Qt::ToolTipRole).toString();
    // The path was read when the list was filled, so the disk is asked again here: the folder may
    // have gone since.
    const QString folder = find_folder_path(path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;

    auto* menu = new MyContextMenu(QString(), QIcon(), true, QString(), QString(), this);
    menu->setObjectName(QStringLiteral("backup_menu"));
    menu->add_title(windowTitle());
    // The actions capture their strings by value, as the locals are gone by the time one is
    // chosen.
    menu->add_action(get_icon(open_icon), tr("Ouvrir le dossier"), [folder]() { open_folder(folder); }, QString(),
                     QStringLiteral("open_folder"));
    // A backup deleted since the list was filled keeps its row: its menu then offers the folder
    // alone.
    if (QFileInfo(path).isFile()) {
        menu->addSeparator();
        menu->add_action(get_icon(open_icon), tr("Ouvrir le fichier"), [path]() { open_file(path); }, QString(),
                         QStringLiteral("open_file"));
        menu->add_action(get_icon(copy_icon), tr("Copier le chemin dans le presse-papier"),
                         [path]() { copy_to_clipboard(path); }, QString(), QStringLiteral("copy_path"));
    }
    return menu;
}

void BackupRestore::backup_menu_show(const QPoint& point)
{
    // exec() blocks until the menu closes, then the pointer deletes it. The point is in viewport
    // coordinates, as a scroll area's context menu request gives it, so the viewport maps it to
    // the screen.
    std::unique_ptr<MyContextMenu> menu(backup_menu_creation(point));
    if (menu)
        menu->exec(ui->table->viewport()->mapToGlobal(point));
}

void BackupRestore::button_manage()
{
    const QItemSelectionModel* selection = ui->table->selectionModel();
    ui->ok->setEnabled(selection && selection->hasSelection());
}

void BackupRestore::backup_restore()
{
    // Asking for column 0 gives one index per selected row, on the index cell: its display text is
    // the backup's number and not its date.
    const QModelIndexList rows = ui->table->selectionModel()->selectedRows(0);
    if (rows.size() != 1)
        return;

    MessageOptions question;
    question.icone_question = true;
    question.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    // Cancel is the default, so a stray Enter does not replace the catalog.
    question.defaut_bouton = MessageButton::Cancel;
    if (afficher_message(application_title, tr("Voulez-vous vraiment restaurer cette sauvegarde?") + QLatin1Char('\n'),
                         question) != MessageButton::Ok)
        return;

    const QString path = rows.first().data(Qt::ToolTipRole).toString();
    const QString index = rows.first().data(Qt::DisplayRole).toString();
    // Deleted when the event loop is back: the controller and the messages below still run.
    close();

    // An empty result means success, and any other text is the error. A missing controller gives
    // such a text too, so it ends in the same log line and message as a failed restore.
    const QString result =
        m_catalog ? m_catalog->backup_restore_action(path, index) : QStringLiteral("no catalog controller");
    if (result.isEmpty()) {
        MessageOptions done;
        done.icone_valide = true;
        afficher_message(application_title,
                         tr("Le catalogue a été restauré.") + QLatin1Char('\n') +
                             tr("Pour annuler cette restauration, vous devez restaurer la sauvegarde n°") +
                             QLatin1Char(' ') + index,
                         done);
        return;
    }
    log_restore(QStringLiteral("backup_restore"), QStringLiteral("error : ") + result);
    MessageOptions failed;
    failed.icone_critique = true;
    failed.details = result;
    failed.afficher_details = true;
    afficher_message(application_title, tr("Une erreur est survenue."), failed);
}

void BackupRestore::retranslate()
{
    // The column titles stay as they were made.
    ui->retranslateUi(this);
    // retranslateUi sets the button texts again and so drops their shortcuts: this call has to
    // come after it.
    form_shortcuts(ui);
}

void BackupRestore::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BackupRestore::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        move_window_tool(m_main_window, this);
    QWidget::changeEvent(event);
}
