/*
 * Lets the user pick attributes for folders, materials and components, then signals the choice so
 * that a library can be synchronised. show_synchro receives two maps from element type to
 * attribute numbers, one for the selected elements and one for the whole library, and
 * synchro_load_datas turns one of them into a two-level tree. The tree's selection is the working
 * state: the buttons, the stored record, the favourites files and the final run are all derived
 * from it. synchro_action widens the chosen numbers to whole groups, closes the window and emits
 * the signal. Closing writes the selection and the window settings, which the next opening and the
 * next construction read back.
 */
#include "library/library_synchro.h"

#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/atomic_file.h"
#include "platform/json_read.h"
#include "platform/log.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

using json = nlohmann::ordered_json;

namespace {

// Gives the form class and the methods below one tr() under the context "LibrarySynchro". A string
// translated under another context name would not find its entry there.
struct LibrarySynchroTr {
    Q_DECLARE_TR_FUNCTIONS(LibrarySynchro)
};

void log_synchro(const QString& method, const QString& text)
{
    platform::log_line({QStringLiteral("library"), QStringLiteral("LibrarySynchro"), method, text});
}

// Fixes the order of the type rows from top to bottom. Walking the QMap itself would sort them by
// key instead, and a type that is not listed here gets no row.
const QStringList type_order = {folder_code, material_code, component_code};

QPushButton* icon_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(24, 24);
    button->setFlat(true);
    button->setIcon(get_icon(icon));
    return button;
}

QPushButton* text_button(QWidget* parent, const char* name, const QKeySequence& key)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumSize(120, 24);
    button->setFont(QFont(look_font_family, 9));
    button->setShortcut(key);
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------
// Form.

void Ui_LibrarySynchro::setupUi(QWidget* LibrarySynchro)
{
    LibrarySynchro->setObjectName(QStringLiteral("LibrarySynchro"));
    LibrarySynchro->resize(400, 513);
    LibrarySynchro->setWindowIcon(get_icon(tqe_icon));
    auto* grid = new QGridLayout(LibrarySynchro);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(15);
    const QFont text_font(look_font_family, 10);
    QFont title_font(look_font_family, 10);
    title_font.setBold(true);

    cat_widget = new QWidget(LibrarySynchro);
    cat_widget->setObjectName(QStringLiteral("cat_widget"));
    auto* top = new QVBoxLayout(cat_widget);
    top->setContentsMargins(0, 0, 0, 0);
    synchro_title = new QLabel(cat_widget);
    synchro_title->setObjectName(QStringLiteral("synchro_title"));
    synchro_title->setFont(title_font);
    // The two radio buttons exclude each other because they share cat_widget as parent, with no
    // button group. Moving one to another parent would let both be checked at once.
    synchro_all = new QRadioButton(cat_widget);
    synchro_all->setObjectName(QStringLiteral("synchro_all"));
    synchro_all->setFont(text_font);
    synchro_all->setChecked(true);
    synchro_select = new QRadioButton(cat_widget);
    synchro_select->setObjectName(QStringLiteral("synchro_select"));
    synchro_select->setFont(text_font);
    synchro_creation = new QCheckBox(cat_widget);
    synchro_creation->setObjectName(QStringLiteral("synchro_creation"));
    synchro_creation->setFont(text_font);
    synchro_creation->setMinimumHeight(21);
    for (QWidget* widget : {static_cast<QWidget*>(synchro_title), static_cast<QWidget*>(synchro_all),
                            static_cast<QWidget*>(synchro_select), static_cast<QWidget*>(synchro_creation)})
        top->addWidget(widget);

    attributes_widget = new QWidget(LibrarySynchro);
    attributes_widget->setObjectName(QStringLiteral("attributes_widget"));
    auto* middle = new QVBoxLayout(attributes_widget);
    middle->setContentsMargins(0, 0, 0, 0);
    attributes_title = new QLabel(attributes_widget);
    attributes_title->setObjectName(QStringLiteral("attributes_title"));
    attributes_title->setFont(title_font);
    synchro_tree = new QTreeView(attributes_widget);
    synchro_tree->setObjectName(QStringLiteral("synchro_tree"));
    synchro_tree->header()->hide();
    synchro_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    synchro_tree->setAlternatingRowColors(true);
    synchro_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    synchro_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    synchro_tree->setAnimated(true);
    synchro_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    middle->addWidget(attributes_title);
    middle->addWidget(synchro_tree, 1);

    fond = new QFrame(LibrarySynchro);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    auto* bottom = new QHBoxLayout(fond);
    bottom->setContentsMargins(15, 0, 15, 0);
    bt_import = icon_button(fond, "bt_import", favorite_open_icon);
    bt_export = icon_button(fond, "bt_export", favorite_save_icon);
    synchro_launch = text_button(fond, "synchro_launch", QKeySequence(QStringLiteral("Ctrl+S")));
    synchro_quit = text_button(fond, "synchro_quit", QKeySequence(Qt::Key_Escape));
    bottom->addWidget(bt_import);
    bottom->addWidget(bt_export);
    bottom->addStretch(1);
    bottom->addWidget(synchro_launch);
    bottom->addWidget(synchro_quit);

    // The two 9-pixel spacers indent the options and the tree, while the button bar spans all
    // three columns and so reaches both window edges. Row 1 takes the spare height, so the tree
    // grows with the window.
    grid->addItem(new QSpacerItem(9, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    grid->addWidget(cat_widget, 0, 1);
    grid->addItem(new QSpacerItem(9, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(attributes_widget, 1, 1);
    grid->addWidget(fond, 2, 0, 1, 3);
    grid->setRowStretch(1, 1);
    apply_dialog_look(LibrarySynchro, fond);

    QWidget::setTabOrder(synchro_all, synchro_select);
    QWidget::setTabOrder(synchro_select, synchro_creation);
    QWidget::setTabOrder(synchro_creation, synchro_tree);
    QWidget::setTabOrder(synchro_tree, synchro_launch);
    QWidget::setTabOrder(synchro_launch, synchro_quit);
    QWidget::setTabOrder(synchro_quit, bt_import);
    QWidget::setTabOrder(bt_import, bt_export);
    // The texts come last because retranslateUi writes to the widgets created above; called
    // earlier it would follow null or unset pointers.
    retranslateUi(LibrarySynchro);
}

void Ui_LibrarySynchro::retranslateUi(QWidget* LibrarySynchro)
{
    LibrarySynchro->setWindowTitle(LibrarySynchroTr::tr("Synchronisation"));
    synchro_title->setText(LibrarySynchroTr::tr("Synchronisation"));
    synchro_all->setText(LibrarySynchroTr::tr("Tous les éléments de la librarie"));
    synchro_select->setText(LibrarySynchroTr::tr("Les éléments sélectionnés dans la librairie"));
    synchro_creation->setText(LibrarySynchroTr::tr("Création des attributs manquants"));
    attributes_title->setText(LibrarySynchroTr::tr("Attributs à synchroniser"));
    bt_import->setToolTip(LibrarySynchroTr::tr("Charger favoris"));
    bt_export->setToolTip(LibrarySynchroTr::tr("Enregistrer favoris"));
    // QAbstractButton::setText replaces a button's shortcut with the mnemonic of the new text, so
    // a plain setText here would drop the Ctrl+S and Escape set in text_button.
    set_button_text(synchro_launch, LibrarySynchroTr::tr("Synchroniser"));
    set_button_text(synchro_quit, LibrarySynchroTr::tr("Quitter"));
}

// ---------------------------------------------------------------------------
// Construction.

LibrarySynchro::LibrarySynchro(QWidget* main_window, TectoraDatas* tectora_datas)
    : QWidget(nullptr, Qt::Window), tqe(main_window), tectora(tectora_datas), ui(new Ui_LibrarySynchro)
{
    // The window has no parent, so no other widget deletes it; main_window is merely kept in tqe.
    // Application modality makes it block the other windows all the same.
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);

    const json settings = settings_read(library_synchro_setting_file);
    // The three readers check the JSON type before converting, because get() throws on a mismatch.
    // A missing or mistyped key therefore gives the fallback: a "width" stored as the text "500"
    // opens the window 400 wide.
    const auto flag = [&settings](const char* key, bool fallback) {
        const auto it = settings.find(key);
        return it != settings.end() && it->is_boolean() ? it->get<bool>() : fallback;
    };
    const auto text = [&settings](const char* key) {
        const auto it = settings.find(key);
        return it != settings.end() && it->is_string() ? it->get<QString>() : QString();
    };
    const auto number = [&settings](const char* key, int fallback) {
        const auto it = settings.find(key);
        return it != settings.end() && it->is_number_integer() ? it->get<int>() : fallback;
    };
    ismaximized_on = flag("ismaximized_on", false);
    // A stored size is applied only when the window was not left maximised. In the other case the
    // size from setupUi stays and show_synchro maximises the window.
    if (!ismaximized_on)
        resize(number("width", 400), number("height", 600));
    import_path = text("path_import");
    export_path = text("path_export");
    // The box starts unchecked from setupUi, so a settings file without this key turns creation
    // on, and a stored false leaves it off.
    if (flag("creation", true))
        ui->synchro_creation->setChecked(true);

    get_look_treeview(ui->synchro_tree);
    synchro_model = new QStandardItemModel(this);
    ui->synchro_tree->setModel(synchro_model);

    // The selection model exists once setModel has run, so this connection must come after it.
    // Later loads clear synchro_model instead of setting another one, which keeps the connection
    // valid.
    connect(ui->synchro_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibrarySynchro::synchro_buttons_manage);
    connect(ui->synchro_tree, &QAbstractItemView::clicked, this, &LibrarySynchro::synchro_tree_clicked);
    connect(ui->synchro_tree, &QAbstractItemView::doubleClicked, this, &LibrarySynchro::synchro_tree_doubleclicked);
    connect(ui->synchro_tree, &QWidget::customContextMenuRequested, this, &LibrarySynchro::synchro_tree_menu);
    connect(ui->synchro_all, &QRadioButton::clicked, this, &LibrarySynchro::synchro_all_clicked);
    connect(ui->synchro_select, &QRadioButton::clicked, this, &LibrarySynchro::synchro_select_clicked);
    connect(ui->bt_import, &QPushButton::clicked, this, &LibrarySynchro::synchro_import_clicked);
    connect(ui->bt_export, &QPushButton::clicked, this, &LibrarySynchro::synchro_export_clicked);
    connect(ui->synchro_launch, &QPushButton::clicked, this, &LibrarySynchro::synchro_action);
    connect(ui->synchro_quit, &QPushButton::clicked, this, &QWidget::close);
    // Nothing is selected yet and no signal has fired, so this call is what disables launch and
    // export at the start.
    synchro_buttons_manage();
}

LibrarySynchro::~LibrarySynchro()
{
    delete ui;
}

void LibrarySynchro::retranslate()
{
    // Covers the fixed texts of the form. The type rows take their translated names in
    // synchro_add_type, so they follow a language change at the next load of the tree.
    ui->retranslateUi(this);
}

// ---------------------------------------------------------------------------
// Records.

const char* LibrarySynchro::record_key(const QString& type)
{
    if (type == folder_code)
        return "folders_list";
    if (type == material_code)
        return "materials_list";
    // Any type other than folder or material lands here, so a new type would share the components
    // list until it gets its own key. The keys must match those tested in synchro_check_selection.
    return "components_list";
}

LibrarySynchro::Record LibrarySynchro::default_record()
{
    // Used when no valid record is stored: number 207 is preselected under each of the three
    // types, as a one-element array of strings.
    return {{"folders_list", {"207"}}, {"materials_list", {"207"}}, {"components_list", {"207"}}};
}

bool LibrarySynchro::synchro_check_selection(const Record& record)
{
    if (!record.is_object())
        return false;
    // All three lists must be present as arrays, though they may be empty. The elements are not
    // checked: a number stored as 207 instead of "207" passes here but never matches, since the
    // tree's numbers are compared as JSON strings. Extra keys are tolerated.
    for (const char* key : {"folders_list", "materials_list", "components_list"}) {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_array())
            return false;
    }
    return true;
}

LibrarySynchro::Record LibrarySynchro::synchro_read_selections() const
{
    const json stored = settings_read(library_synchro_config_file);
    // A user who closed the dialog with nothing selected has a record of three empty arrays, which
    // is valid, so the next opening restores an empty selection and not the default one.
    return synchro_check_selection(stored) ? stored : default_record();
}

LibrarySynchro::Record LibrarySynchro::synchro_save_selections() const
{
    // The three arrays are created up front so that a type without selected rows still has its
    // key; without it the record would fail synchro_check_selection when read back.
    Record record = {{"folders_list", json::array()}, {"materials_list", json::array()},
                     {"components_list", json::array()}};
    const QModelIndexList rows = ui->synchro_tree->selectionModel()->selectedRows();
    for (const QModelIndex& index : rows) {
        const QString number = index.data(user_data_number).toString();
        // Keeps type rows and rows without a number out of the record, as they name no attribute.
        if (!index.parent().isValid() || number.isEmpty())
            continue;
        json& list = record[record_key(index.data(user_data_type).toString())];
        const json entry = number;
        if (std::find(list.begin(), list.end(), entry) == list.end())
            list.push_back(entry);
    }
    return record;
}

void LibrarySynchro::synchro_restore_selections(const Record& record)
{
    // Matches the record against the rows now in the tree; a recorded number that has no row is
    // passed over. For example, "materials_list" holding "207" selects the 207 row under the
    // material type and leaves the 207 row under folders alone.
    QItemSelection selection;
    for (int type_row = 0; type_row < synchro_model->rowCount(); ++type_row) {
        QStandardItem* type_item = synchro_model->item(type_row);
        const auto list = record.find(record_key(type_item->data(user_data_type).toString()));
        if (list == record.end() || !list->is_array())
            continue;
        for (int row = 0; row < type_item->rowCount(); ++row) {
            QStandardItem* attribute = type_item->child(row);
            const json number = attribute->data(user_data_number).toString();
            if (std::find(list->begin(), list->end(), number) != list->end())
                selection.select(attribute->index(), attribute->index());
        }
    }
    // One select call for the whole set sends at most one selectionChanged, instead of one for
    // each row. The Select flag adds to what is already selected, so callers wanting an exact
    // restore clear the selection first.
    ui->synchro_tree->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void LibrarySynchro::synchro_save_config()
{
    settings_save(library_synchro_config_file, synchro_save_selections());
}

void LibrarySynchro::synchro_save_setting()
{
    // Starts from the stored settings so that keys this dialog does not write survive the save.
    json settings = settings_read(library_synchro_setting_file);
    settings["path_import"] = import_path;
    settings["path_export"] = export_path;
    settings["creation"] = ui->synchro_creation->isChecked();
    window_size_store(settings, this, isMaximized());
    // The member decides how show_synchro opens the window next time, so it must follow the value
    // just stored. get<bool>() throws unless window_size_store has put a boolean under this key.
    ismaximized_on = settings["ismaximized_on"].get<bool>();
    settings_save(library_synchro_setting_file, settings);
}

// ---------------------------------------------------------------------------
// Tree.

void LibrarySynchro::show_synchro(const QMap<QString, QStringList>& select, const QMap<QString, QStringList>& all)
{
    synchro_model->clear();
    attributes_select = select;
    attributes_all = all;
    // With no selected elements, the whole library is the one possible scope, so the other radio
    // is disabled. synchro_load_datas later reads that enabled state to tell the two situations
    // apart.
    if (select.isEmpty()) {
        ui->synchro_select->setEnabled(false);
        ui->synchro_all->setChecked(true);
        synchro_load_datas(all, true);
    } else {
        ui->synchro_select->setEnabled(true);
        // setChecked emits toggled but not clicked, and the slots are connected to clicked, so the
        // tree is loaded once here, by the explicit call with initialisation set.
        ui->synchro_select->setChecked(true);
        synchro_load_datas(select, true);
    }
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

void LibrarySynchro::synchro_load_datas(const QMap<QString, QStringList>& datas, bool initialisation)
{
    // The selection to restore must be taken before the model is cleared, because
    // synchro_save_selections reads it from the tree. An opening uses the stored record, and a
    // switch between the two scopes carries the current selection over. When the selection scope
    // is disabled, a click on synchro_all reloads the same list with the default record.
    Record restore;
    if (initialisation)
        restore = synchro_read_selections();
    else if (ui->synchro_select->isEnabled())
        restore = synchro_save_selections();
    else
        restore = default_record();
    synchro_model->clear();
    for (const QString& type : type_order) {
        if (datas.contains(type))
            synchro_add_type(type, datas.value(type));
    }
    ui->synchro_tree->expandAll();
    ui->synchro_tree->selectionModel()->clearSelection();
    synchro_restore_selections(restore);
    // Clearing the model resets the selection without a selectionChanged signal, and the restore
    // may select nothing, so the buttons are updated explicitly.
    synchro_buttons_manage();
    setFocus();
}

void LibrarySynchro::synchro_add_type(const QString& type, const QStringList& numbers)
{
    // A type without numbers gets no row at all, not an empty heading.
    if (numbers.isEmpty())
        return;
    QString icon = folder_icon;
    QString text = LibrarySynchroTr::tr("Dossier");
    if (type == material_code) {
        icon = material_icon;
        text = LibrarySynchroTr::tr("Ouvrage");
    } else if (type == component_code) {
        icon = component_icon;
        text = LibrarySynchroTr::tr("Composant");
    }
    auto* type_item = new QStandardItem(get_icon(icon), text);
    type_item->setData(type, user_data_type);
    // The heading stays out of the selection, so selectedRows returns attribute rows; a click on
    // it selects its children through synchro_tree_clicked instead.
    type_item->setSelectable(false);
    type_item->setEditable(false);
    for (const QString& number : numbers) {
        QString name = attributes_dict.value(number);
        // A name is looked up in attributes_dict first, then in the host's definitions, and a name
        // found there is kept for later loads. A number known to neither is logged and skipped,
        // and one with an empty name is skipped without a log line. If every number is skipped,
        // the heading is still added with no children.
        if (!attributes_dict.contains(number)) {
            if (!tectora || !tectora->attributes_dict.contains(number)) {
                log_synchro(QStringLiteral("synchro_add_type"), QStringLiteral("no definition for ") + number);
                continue;
            }
            name = tectora->attributes_dict.value(number).name;
            attributes_dict.insert(number, name);
        }
        if (name.isEmpty())
            continue;
        // The text is "number - name" and carries no type, so the same attribute reads the same
        // under each heading. synchro_tree_doubleclicked relies on that to find its twins.
        auto* attribute = new QStandardItem(get_icon(attribute_icon), number + QStringLiteral(" - ") + name);
        attribute->setData(type, user_data_type);
        attribute->setData(number, user_data_number);
        attribute->setEditable(false);
        type_item->appendRow(attribute);
    }
    synchro_model->appendRow(type_item);
}

void LibrarySynchro::synchro_buttons_manage()
{
    // Launch and export both need at least one selected row; the context menu copies the state of
    // the export button.
    const bool any = !ui->synchro_tree->selectionModel()->selectedRows().isEmpty();
    ui->synchro_launch->setEnabled(any);
    ui->bt_export->setEnabled(any);
}

void LibrarySynchro::synchro_tree_clicked(const QModelIndex& index)
{
    if (index.isValid() && !index.parent().isValid()) {
        const QModelIndex first = synchro_model->index(0, 0, index);
        // With five children this selects rows 0 to 4. A heading without children gives row -1 and
        // invalid indexes, which the test on first catches.
        const QModelIndex last = synchro_model->index(synchro_model->rowCount(index) - 1, 0, index);
        if (first.isValid())
            ui->synchro_tree->selectionModel()->select(QItemSelection(first, last),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    synchro_buttons_manage();
}

void LibrarySynchro::synchro_tree_doubleclicked(const QModelIndex& index)
{
    if (index.isValid() && index.parent().isValid()) {
        // A double click on an attribute selects it under every type that shows it, by equal text:
        // "207 - X" under folders also selects "207 - X" under materials and components. Rows
        // already selected stay selected.
        const QString text = index.data().toString();
        QItemSelection selection;
        for (int type_row = 0; type_row < synchro_model->rowCount(); ++type_row) {
            QStandardItem* type_item = synchro_model->item(type_row);
            for (int row = 0; row < type_item->rowCount(); ++row) {
                QStandardItem* attribute = type_item->child(row);
                if (attribute->text() == text)
                    selection.select(attribute->index(), attribute->index());
            }
        }
        ui->synchro_tree->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    synchro_buttons_manage();
}

void LibrarySynchro::synchro_tree_menu(const QPoint& point)
{
    Q_UNUSED(point)
    MyContextMenu menu;
    menu.add_title(LibrarySynchroTr::tr("Favoris"));
    menu.add_action(get_icon(favorite_open_icon), LibrarySynchroTr::tr("Charger favoris"), [this]() { synchro_import_clicked(); },
                    ui->bt_import->toolTip());
    QAction* save = menu.add_action(get_icon(favorite_save_icon), LibrarySynchroTr::tr("Enregistrer favoris"),
                                    [this]() { synchro_export_clicked(); }, ui->bt_export->toolTip());
    // The same rule as its button: nothing to write without a selection.
    save->setEnabled(ui->bt_export->isEnabled());
    menu.exec(QCursor::pos());
}

void LibrarySynchro::synchro_all_clicked()
{
    synchro_load_datas(attributes_all, false);
}

void LibrarySynchro::synchro_select_clicked()
{
    synchro_load_datas(attributes_select, false);
}

// ---------------------------------------------------------------------------
// Selection files.

QStringList LibrarySynchro::shortcut_places() const
{
    QStringList places{tqe_export_path()};
    // The host folders are added only when both the host data and its path record exist; without
    // them the export folder is the single shortcut.
    if (tectora && tectora->tectora_paths)
        places << tectora->tectora_paths->std_path << tectora->tectora_paths->prj_path
               << tectora->tectora_paths->usr_path;
    return places;
}

void LibrarySynchro::synchro_import_clicked()
{
    const FileFilters filters = {{LibrarySynchroTr::tr("Fichier") + QStringLiteral(" INI"), {QStringLiteral(".ini")}}};
    const QString path = browser_file(this, application_title, filters,
                                      {library_synchro_setting_file, QStringLiteral("path_import")}, shortcut_places(),
                                      import_path, tqe_export_path(), QString(), false, false);
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, even if reading it then fails, and
    // reaches the settings file when the dialog closes.
    import_path = find_folder_path(path);
    QByteArray bytes;
    QString why;
    if (!platform::read_regular_file(path, 0, &bytes, &why)) {
        log_synchro(QStringLiteral("synchro_import_clicked"), path + QStringLiteral(" : ") + why);
        return;
    }
    const json record = platform::parse_json_unordered(bytes);
    if (record.is_discarded()) {
        log_synchro(QStringLiteral("synchro_import_clicked"), path + QStringLiteral(" : not JSON"));
        return;
    }
    // Every check comes before the clearing below, so a file that cannot be read, is not JSON or
    // lacks a list leaves the current selection as it was.
    if (!synchro_check_selection(record))
        return;
    ui->synchro_tree->selectionModel()->clearSelection();
    synchro_restore_selections(record);
    synchro_buttons_manage();
}

void LibrarySynchro::synchro_export_clicked()
{
    // Repeats the rule of the export button for a call that does not come through it, and tells
    // the user instead of writing three empty lists.
    if (ui->synchro_tree->selectionModel()->selectedRows().isEmpty()) {
        MessageOptions options;
        options.icone_avertissement = true;
        afficher_message(application_title, LibrarySynchroTr::tr("Aucun élément à exporter."), options);
        return;
    }
    const FileFilters filters = {{LibrarySynchroTr::tr("Fichier") + QStringLiteral(" INI"), {QStringLiteral(".ini")}}};
    const QString path = browser_file(this, application_title, filters,
                                      {library_synchro_setting_file, QStringLiteral("path_export")}, shortcut_places(),
                                      export_path, tqe_export_path(), QString(), false, true);
    if (path.isEmpty())
        return;
    export_path = find_folder_path(path);
    QString error;
    // The file holds the same record as the stored selection, with the numbers as picked and not
    // widened by expand_groups, so synchro_import_clicked can restore it as it stands.
    if (!platform::write_file_atomic(path, settings_dump(synchro_save_selections()), &error)) {
        MessageOptions options;
        options.icone_critique = true;
        options.details = error;
        afficher_message(application_title, LibrarySynchroTr::tr("Une erreur est survenue."), options);
    }
}

// ---------------------------------------------------------------------------
// Running.

QStringList LibrarySynchro::expand_groups(const QStringList& numbers, const QString& version)
{
    // Replaces each number that belongs to a group by the whole group, keeping the order of first
    // appearance without duplicates. The room table depends on the host version; the layer and
    // fill tables do not.
    const TextTable room = attribute_val_default_room(version);
    QStringList result;
    for (const QString& number : numbers) {
        // A number already brought in by its group needs no second expansion. If the layer table
        // held 10, 11 and 12, the input 11, 50, 12 would give 10, 11, 12 and then 50, with the
        // last 12 stopping here.
        if (result.contains(number))
            continue;
        QStringList add{number};
        // The first table that contains the number wins, in the order layer, fill, room. A number
        // in none of them is passed on alone.
        if (attribute_val_default_layer.contains(number))
            add = attribute_val_default_layer.keys();
        else if (attribute_val_default_fill.contains(number))
            add = attribute_val_default_fill.keys();
        else if (room.contains(number))
            add = room.keys();
        for (const QString& member : add) {
            if (!result.contains(member))
                result.append(member);
        }
    }
    return result;
}

void LibrarySynchro::synchro_action()
{
    const QModelIndexList rows = ui->synchro_tree->selectionModel()->selectedRows();
    // The Enter key calls this method whatever the state of the launch button, so the empty
    // selection has to be refused here too.
    if (rows.isEmpty())
        return;
    QMap<QString, QStringList> chosen;
    for (const QModelIndex& index : rows) {
        const QString number = index.data(user_data_number).toString();
        if (index.parent().isValid() && !number.isEmpty())
            chosen[index.data(user_data_type).toString()].append(number);
    }
    const QString version = tectora ? tectora->version_tectora_current : host_fallback_version();
    // value() returns an empty list for a type with no chosen row, and expanding an empty list
    // gives an empty one, so each receiver argument is always a valid list.
    const QStringList folders = expand_groups(chosen.value(folder_code), version);
    const QStringList materials = expand_groups(chosen.value(material_code), version);
    const QStringList components = expand_groups(chosen.value(component_code), version);
    if (folders.isEmpty() && materials.isEmpty() && components.isEmpty())
        return;
    const bool selection = ui->synchro_select->isChecked();
    const bool creation = ui->synchro_creation->isChecked();
    // Closing before the signal runs closeEvent first, so the selection is stored and this modal
    // window is gone when the signal is emitted. The scope, the creation flag and the lists are
    // already held in local variables.
    close();
    Q_EMIT library_synchro_siganl(selection, folders, materials, components, creation);
}

// ---------------------------------------------------------------------------
// Events.

void LibrarySynchro::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        synchro_action();
}

void LibrarySynchro::closeEvent(QCloseEvent* event)
{
    // The quit button, Escape and a launched run all end in close(), so this is the one place that
    // saves. The event is accepted whatever the result of the writes, so saving never holds the
    // window open.
    synchro_save_config();
    synchro_save_setting();
    event->accept();
}
