/*
 * Runs the window that creates a catalog, changes an open catalog's version and data folder, or
 * converts a dropped or picked database into one. personnalisation must come first: it sets
 * exactly one of three mode flags, fills the form and shows it. Each edit of name, version, folder
 * or database ends in catalog_title_change, which decides whether the action button is enabled.
 * That button leads to catalog_new_creation_start, which checks again, writes the path file and
 * hands over to the catalog object. A conversion keeps the window open inside a nested event loop,
 * with m_running and m_cancelled carrying progress and cancellation.
 */
#include "conversion/widgets/widget_catalog_new.h"

#include "foundation/widgets/formatting.h"
#include "catalog/catalog_files.h"
#include "catalog/catalog_load.h"
#include "catalog/convert_template.h"
#include "catalog/loader_thread.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/bdd_type_detection.h"
#include "conversion/converter_table.h"
#include "foundation/database_kinds.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_project.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/paths.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

// Gives the form's fixed labels their own translation context. The same French text can be looked
// up in both contexts, as "Création" is, so moving a string from one to the other changes which
// translation it finds.
struct CatalogNewTr {
    Q_DECLARE_TR_FUNCTIONS(CatalogNew)
};

// Translation context for the texts chosen while the window runs. Plain functions such as
// catalog_new_refusal use it too, as they have no class tr() of their own.
struct WidgetCatalogNewTr {
    Q_DECLARE_TR_FUNCTIONS(WidgetCatalogNew)
};

void log_new(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_new"), QStringLiteral("WidgetCatalogNew"), where, text});
}

// Holds one replaceable keyboard source for the whole process, built on first use. While it is
// empty, database_accepted reads the real keyboard state.
std::function<Qt::KeyboardModifiers()>& modifiers_provider()
{
    static std::function<Qt::KeyboardModifiers()> provider;
    return provider;
}

// Fields joined to their buttons: rounded on the left, no right border.
const QString form_style = QStringLiteral(
    "QLabel, QLineEdit, QRadioButton, QComboBox{font-family: 'Segoe UI'; font-size: 10pt;}"
    "QLineEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 4px; background-color: #FFFFFF;}"
    "QLineEdit[nameerror=\"true\"]{border: 2px solid #FFA500; border-right: none;}"
    "QPushButton{border: 1px solid #8f8f91; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #FFFFFF, stop:1 #BAD0E7);}"
    "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}"
    "#format_bt{border: none; background: transparent;}"
    "#fond QPushButton{padding-left: 10px; padding-right: 10px;}");

QLabel* bold_label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The 30 pixel square matches the minimum height of the fields beside it, so that in a row with
// zero spacing the field and its button look like one control.
QPushButton* square_button(QWidget* parent, const char* name, const QString& icon, int icon_size)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(30, 30);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(icon_size, icon_size));
    return button;
}

// A field that shows a path without letting the user type one. Its text comes from the handlers of
// this window, so a path put there has gone through their checks.
QLineEdit* path_field(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setMinimumHeight(30);
    return field;
}

// Builds one block of the form and returns its layout through column, which must not be null. The
// layout belongs to the widget, so hiding or disabling the returned widget acts on the whole
// block; personnalisation and conversion_show rely on that.
QWidget* section(QWidget* parent, const char* name, QVBoxLayout** column)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    *column = new QVBoxLayout(widget);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(4);
    return widget;
}

}  // namespace

// ---------------------------------------------------------------------------
// Form

void Ui_CatalogNew::setupUi(QWidget* window)
{
    // Widgets get their parent when they are built and the nested layouts are added to a parent
    // layout, so Qt frees them with the window. The object names matter as well: the style sheet
    // selects #format_bt and #fond by name.
    window->setObjectName(QStringLiteral("CatalogNew"));
    window->setWindowModality(Qt::ApplicationModal);
    window->resize(450, 450);
    window->setWindowIcon(get_icon(tqe_icon));

    grid = new QGridLayout(window);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setVerticalSpacing(15);
    grid->setHorizontalSpacing(0);
    // Columns 0 and 2 are 9 pixel side margins and column 1 takes the remaining width. The blocks
    // sit in column 1, while the button bar later spans all three so that it reaches both edges.
    grid->setColumnMinimumWidth(0, 9);
    grid->setColumnMinimumWidth(2, 9);
    grid->setColumnStretch(1, 1);

    // One pointer is reused for each block: section overwrites it, so the widgets of a block must
    // be added before the next call to section.
    QVBoxLayout* column = nullptr;
    cat_widget = section(window, "cat_widget", &column);
    cat_title = bold_label(cat_widget, "cat_title");
    column->addWidget(cat_title);
    auto* name_row = new QHBoxLayout;
    name_row->setSpacing(0);
    cat_name = new QLineEdit(cat_widget);
    cat_name->setObjectName(QStringLiteral("cat_name"));
    cat_name->setMinimumHeight(30);
    cat_name->setMaxLength(catalog_name_max_length);
    format_bt = square_button(cat_widget, "format_bt", QStringLiteral(":/Images/format.png"), 16);
    format_bt->setFlat(true);
    verification = square_button(cat_widget, "verification", valid_icon, 20);
    name_row->addWidget(cat_name);
    name_row->addWidget(format_bt);
    name_row->addWidget(verification);
    column->addLayout(name_row);
    grid->addWidget(cat_widget, 0, 1);

    version_widget = section(window, "version_widget", &column);
    version_title = bold_label(version_widget, "version_title");
    column->addWidget(version_title);
    version_list = new QComboBox(version_widget);
    version_list->setObjectName(QStringLiteral("version_list"));
    version_list->setMinimumHeight(30);
    // Strong focus takes in clicks and the Tab key but not the wheel. With wheel focus, scrolling
    // over the list would focus it first, and the hasFocus test in eventFilter would no longer
    // hold the scroll back.
    version_list->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(version_list);
    grid->addWidget(version_widget, 1, 1);

    save_widget = section(window, "save_widget", &column);
    save_title = bold_label(save_widget, "save_title");
    column->addWidget(save_title);
    auto* save_choice = new QHBoxLayout;
    save_std = new QRadioButton(save_widget);
    save_std->setObjectName(QStringLiteral("save_std"));
    save_std->setChecked(true);
    save_other = new QRadioButton(save_widget);
    save_other->setObjectName(QStringLiteral("save_other"));
    save_group = new QButtonGroup(window);
    save_group->addButton(save_std);
    save_group->addButton(save_other);
    save_choice->addWidget(save_std);
    save_choice->addWidget(save_other);
    save_choice->addStretch();
    column->addLayout(save_choice);
    auto* save_row = new QHBoxLayout;
    save_row->setSpacing(0);
    save_path = path_field(save_widget, "save_path");
    save_browser = square_button(save_widget, "save_browser", browser_icon, 20);
    save_row->addWidget(save_path);
    save_row->addWidget(save_browser);
    column->addLayout(save_row);
    grid->addWidget(save_widget, 2, 1);

    datas_widget = section(window, "datas_widget", &column);
    titre_datas = bold_label(datas_widget, "titre_datas");
    column->addWidget(titre_datas);
    auto* datas_choice = new QHBoxLayout;
    datas_std = new QRadioButton(datas_widget);
    datas_std->setObjectName(QStringLiteral("datas_std"));
    datas_std->setChecked(true);
    datas_prj = new QRadioButton(datas_widget);
    datas_prj->setObjectName(QStringLiteral("datas_prj"));
    datas_group = new QButtonGroup(window);
    datas_group->addButton(datas_std);
    datas_group->addButton(datas_prj);
    datas_choice->addWidget(datas_std);
    datas_choice->addWidget(datas_prj);
    datas_choice->addStretch();
    column->addLayout(datas_choice);
    auto* datas_row = new QHBoxLayout;
    datas_row->setSpacing(0);
    datas_path = path_field(datas_widget, "datas_path");
    datas_tpx_browse = square_button(datas_widget, "datas_tpx_browse", QStringLiteral(":/Images/tpx.svg"), 20);
    datas_browser = square_button(datas_widget, "datas_browser", browser_icon, 20);
    datas_row->addWidget(datas_path);
    datas_row->addWidget(datas_tpx_browse);
    datas_row->addWidget(datas_browser);
    column->addLayout(datas_row);
    grid->addWidget(datas_widget, 3, 1);

    bdd_widget = section(window, "bdd_widget", &column);
    bdd_title = bold_label(bdd_widget, "bdd_title");
    column->addWidget(bdd_title);
    auto* bdd_row = new QHBoxLayout;
    bdd_row->setSpacing(0);
    bdd_path = path_field(bdd_widget, "bdd_path");
    bdd_browser = square_button(bdd_widget, "bdd_browser", browser_icon, 20);
    bdd_row->addWidget(bdd_path);
    bdd_row->addWidget(bdd_browser);
    column->addLayout(bdd_row);
    grid->addWidget(bdd_widget, 4, 1);

    // The empty row 5 takes spare height, so the blocks keep together at the top and the button
    // bar stays at the bottom.
    grid->setRowStretch(5, 1);

    fond = new QWidget(window);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    auto* buttons = new QHBoxLayout(fond);
    buttons->setContentsMargins(0, 0, 15, 0);
    convert_widget = new QWidget(fond);
    convert_widget->setObjectName(QStringLiteral("convert_widget"));
    auto* convert_column = new QVBoxLayout(convert_widget);
    convert_column->setContentsMargins(9, 2, 15, 4);
    convert_column->setSpacing(2);
    convert_title = new QLabel(convert_widget);
    convert_title->setObjectName(QStringLiteral("convert_title"));
    convert_progress = new QProgressBar(convert_widget);
    convert_progress->setObjectName(QStringLiteral("convert_progress"));
    convert_progress->setTextVisible(false);
    convert_progress->setFixedHeight(10);
    convert_column->addWidget(convert_title);
    convert_column->addWidget(convert_progress);
    // Hidden until conversion_show reveals it. A hidden widget takes no room in the layout, so the
    // buttons otherwise have the bar to themselves.
    convert_widget->hide();
    buttons->addWidget(convert_widget, 1);
    buttons->addStretch();
    bt_creation = new QPushButton(fond);
    bt_creation->setObjectName(QStringLiteral("bt_creation"));
    bt_creation->setMinimumSize(120, 24);
    bt_creation->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    bt_quitter = new QPushButton(fond);
    bt_quitter->setObjectName(QStringLiteral("bt_quitter"));
    bt_quitter->setMinimumHeight(24);
    bt_quitter->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addWidget(bt_creation);
    buttons->addWidget(bt_quitter);
    grid->addWidget(fond, 6, 0, 1, 3);

    // Tab order is a chain in which each call starts from the widget the previous one ended on. A
    // new field has to be linked in at its place, or the order no longer follows the form from top
    // to bottom.
    QWidget::setTabOrder(cat_name, format_bt);
    QWidget::setTabOrder(format_bt, verification);
    QWidget::setTabOrder(verification, version_list);
    QWidget::setTabOrder(version_list, save_std);
    QWidget::setTabOrder(save_std, save_other);
    QWidget::setTabOrder(save_other, save_path);
    QWidget::setTabOrder(save_path, save_browser);
    QWidget::setTabOrder(save_browser, datas_std);
    QWidget::setTabOrder(datas_std, datas_prj);
    QWidget::setTabOrder(datas_prj, datas_path);
    QWidget::setTabOrder(datas_path, datas_tpx_browse);
    QWidget::setTabOrder(datas_tpx_browse, datas_browser);
    QWidget::setTabOrder(datas_browser, bdd_path);
    QWidget::setTabOrder(bdd_path, bdd_browser);
    QWidget::setTabOrder(bdd_browser, bt_creation);
    QWidget::setTabOrder(bt_creation, bt_quitter);

    // Texts are set last because retranslateUi writes to widgets that must all exist by then.
    retranslateUi(window);
}

// Sets only texts that do not depend on the mode. It also puts "Création" on the action button, so
// a caller that has a mode must run mode_texts afterwards, as retranslate does.
void Ui_CatalogNew::retranslateUi(QWidget*)
{
    cat_title->setText(CatalogNewTr::tr("Nom du catalogue"));
    cat_name->setPlaceholderText(CatalogNewTr::tr("Nom du catalogue"));
    version_title->setText(CatalogNewTr::tr("Version Tectora à utiliser"));
    save_title->setText(CatalogNewTr::tr("Où enregistrer le catalogue"));
    save_std->setText(CatalogNewTr::tr("Dossier STD (conseillé)"));
    save_other->setText(CatalogNewTr::tr("Autre"));
    titre_datas->setText(CatalogNewTr::tr("Données issues du"));
    datas_std->setText(CatalogNewTr::tr("Dossier STD (conseillé)"));
    datas_prj->setText(CatalogNewTr::tr("Projet Tectora"));
    datas_tpx_browse->setToolTip(CatalogNewTr::tr("Choisir le projet Tectora (Fichier TPX)"));
    bdd_title->setText(CatalogNewTr::tr("Chemin base de données"));
    set_button_text(bt_creation, CatalogNewTr::tr("Création"));
    set_button_text(bt_quitter, CatalogNewTr::tr("Annuler"));
}

// ---------------------------------------------------------------------------
// Window

WidgetCatalogNew::WidgetCatalogNew(QWidget* main_window, TectoraDatas* tectora_datas, CatalogDatas* catalogue)
    : QWidget(main_window, Qt::Window),
      tqe(main_window),
      catalog(catalogue),
      tectora(tectora_datas),
      ui(new Ui_CatalogNew)
{
    // Builds the widgets first, since everything below works on members of ui.
    ui->setupUi(this);
    apply_dialog_look(this, ui->fond, form_style);
    // The converters catalog_load_start runs for the loader words of this window.
    set_catalog_converter_factory(&make_catalog_converter);

    widget_options = new Formatting(this);
    if (tectora) {
        // The list is filled before its signal is connected, so choosing the default here does not
        // run tectora_change.
        ui->version_list->addItems(tectora->versions_list);
        // Before any catalog is open, the window offers the default version.
        ui->version_list->setCurrentText(host_default_version(tectora->versions_list));
    }
    // Sends the list's events through eventFilter, which swallows wheel turns while the list has
    // no focus.
    ui->version_list->installEventFilter(this);
    get_look_combobox(ui->version_list);

    connect(ui->cat_name, &QLineEdit::textChanged, this, [this]() { catalog_title_change(); });
    connect(ui->verification, &QPushButton::clicked, this, &WidgetCatalogNew::catalog_verification_show);
    connect(ui->format_bt, &QPushButton::clicked, this, &WidgetCatalogNew::options_afficher);
    connect(widget_options, &Formatting::save_modif_formatage, this, &WidgetCatalogNew::options_retour_datas);
    connect(ui->version_list, &QComboBox::currentTextChanged, this, [this]() { tectora_change(); });
    // The radio buttons are connected on clicked, which setChecked does not emit. personnalisation
    // and datas_browser can therefore tick a button from code without resetting the folders or
    // opening a dialog.
    connect(ui->save_std, &QRadioButton::clicked, this, &WidgetCatalogNew::tectora_change);
    // The paths are brought up to date before the dialog opens, so that it starts from the current
    // save folder. If the dialog is cancelled, the folder shown stays as it was.
    connect(ui->save_other, &QRadioButton::clicked, this, [this]() {
        tectora_change();
        catalog_browser();
    });
    connect(ui->save_browser, &QPushButton::clicked, this, &WidgetCatalogNew::catalog_browser);
    connect(ui->datas_std, &QRadioButton::clicked, this, &WidgetCatalogNew::tectora_change);
    connect(ui->datas_prj, &QRadioButton::clicked, this, [this]() {
        tectora_change();
        datas_browser();
    });
    connect(ui->datas_browser, &QPushButton::clicked, this, &WidgetCatalogNew::datas_browser);
    connect(ui->datas_tpx_browse, &QPushButton::clicked, this, &WidgetCatalogNew::tectora_tpx);
    connect(ui->bdd_browser, &QPushButton::clicked, this, &WidgetCatalogNew::bdd_browser);
    connect(ui->bt_creation, &QPushButton::clicked, this, &WidgetCatalogNew::catalog_new_creation_start);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

WidgetCatalogNew::~WidgetCatalogNew()
{
    // Frees only the structure of pointers. The widgets it points to are children of this window
    // and are deleted by QWidget's own destructor afterwards.
    delete ui;
}

// Replaces the keyboard source for every window of this class, not just one. An empty function
// brings back the real keyboard.
void WidgetCatalogNew::set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider)
{
    modifiers_provider() = std::move(provider);
}

// Order matters: retranslateUi resets the action button to its creation text, mode_texts puts back
// the text of the current mode, and catalog_title_change rewrites the tooltips that
// catalog_verification_show compares with the translated text.
void WidgetCatalogNew::retranslate()
{
    ui->retranslateUi(this);
    mode_texts();
    catalog_title_change();
}

void WidgetCatalogNew::mode_texts()
{
    if (new_) {
        set_button_text(ui->bt_creation, WidgetCatalogNewTr::tr("Création"));
        setWindowTitle(WidgetCatalogNewTr::tr("Nouveau catalogue"));
    } else if (modify) {
        set_button_text(ui->bt_creation, WidgetCatalogNewTr::tr("Modifier"));
        setWindowTitle(WidgetCatalogNewTr::tr("Modifier les paramètres"));
    } else {
        set_button_text(ui->bt_creation, WidgetCatalogNewTr::tr("Importer"));
        setWindowTitle(WidgetCatalogNewTr::tr("Convertir"));
    }
}

// Gives the paths of exactly this version, or null when it is unknown or there is no host data.
// Callers that store a folder of the chosen version use this one and must test for null.
std::shared_ptr<const TectoraPaths> WidgetCatalogNew::installation(const QString& version) const
{
    return tectora ? tectora->version_datas.value(version) : nullptr;
}

// Falls back on the current installation when the chosen version has none, which is enough to give
// a dialog somewhere to start. The result can still be null, so callers test it before reading a
// path.
std::shared_ptr<const TectoraPaths> WidgetCatalogNew::browse_installation() const
{
    std::shared_ptr<const TectoraPaths> paths = installation(ui->version_list->currentText());
    if (!paths && tectora)
        paths = tectora->tectora_paths;
    return paths;
}

QStringList WidgetCatalogNew::shortcut_places() const
{
    const std::shared_ptr<const TectoraPaths> paths = browse_installation();
    if (!paths)
        return {};
    return {paths->etc_cat_path, paths->std_cat_path, paths->prj_path, paths->tmp_path};
}

void WidgetCatalogNew::tpx_button_manage(const QString& version)
{
    ui->datas_tpx_browse->setVisible(host_project_files(version));
}

// Asks for the write problem again to show it as details. When the folder itself reports none, for
// instance because only the path file failed, the details show the folder instead.
void WidgetCatalogNew::not_written(const QString& folder)
{
    const QString problem = catalog_folder_write_problem(folder);
    MessageOptions options;
    options.icone_critique = true;
    options.details = problem.isEmpty() ? folder : problem;
    options.afficher_details = true;
    afficher_message(windowTitle(),
                     modify ? WidgetCatalogNewTr::tr("Les paramètres n'ont pas été modifiés : le dossier du catalogue "
                                                     "ne peut pas être écrit.")
                            : WidgetCatalogNewTr::tr("Le catalogue n'a pas été créé : ce dossier ne peut pas être "
                                                     "écrit. Choisissez-en un autre."),
                     options);
}

// With both flags false the message gets the valid icon, so a caller reporting an error or a
// warning has to say so.
void WidgetCatalogNew::show_message(const QString& text, bool critical, bool warning)
{
    MessageOptions options;
    options.icone_critique = critical;
    options.icone_avertissement = warning;
    options.icone_valide = !critical && !warning;
    afficher_message(windowTitle(), text, options);
}

// Prepares and shows the window for one mode. False means that it was not shown, because of bad
// flags, missing data, a refused database or an unknown installation; the mode members have
// already changed by then.
bool WidgetCatalogNew::personnalisation(bool new_catalog, bool modify_catalog, bool convert, const QString& file_path)
{
    new_ = new_catalog;
    modify = modify_catalog;
    convert_bdd = convert;
    // Counts the flags so that none or several are refused: true, false, false adds up to 1 and
    // goes on, while true, false, true adds up to 2 and stops. The null tests here also cover the
    // later uses of tectora and catalog in this method.
    if (int(new_) + int(modify) + int(convert_bdd) != 1 || !tectora || !catalog)
        return false;

    setAcceptDrops(convert_bdd);
    ui->save_widget->setVisible(!modify);
    ui->bdd_widget->setVisible(convert_bdd);
    mode_texts();

    // Lasts until the method returns, so changing the name does not run the check while folders
    // and version are still those of the previous opening.
    const QSignalBlocker name_blocker(ui->cat_name);
    if (modify) {
        ui->cat_name->setText(catalog->catalog_name);
    } else {
        // A dropped database proposes a fresh name that its title then replaces.
        ui->cat_name->setText(catalog_find_name());
        // The last argument keeps a refusal silent. The caller only sees false, and the window
        // does not open.
        if (convert_bdd && !file_path.isEmpty() && !recherche_valide(file_path, true, false))
            return false;
    }
    ui->cat_name->setEnabled(!modify);
    ui->format_bt->setEnabled(!modify);

    // Starts from the version in use. If the list does not hold it, the version shown in the list
    // is taken instead, so that the paths below match what the user sees.
    QString version = tectora->version_tectora_current;
    {
        // Without the blocker, selecting the version would run tectora_change and overwrite the
        // folders before they are worked out below.
        const QSignalBlocker blocker(ui->version_list);
        const int index = ui->version_list->findText(version);
        if (index >= 0)
            ui->version_list->setCurrentIndex(index);
        else
            version = ui->version_list->currentText();
    }
    const std::shared_ptr<const TectoraPaths> paths = installation(version);
    if (!paths) {
        log_new(QStringLiteral("personnalisation"), QStringLiteral("error : no installation for ") + version);
        return false;
    }
    tpx_button_manage(version);

    if (!modify) {
        // The open catalog's folder is proposed first. An empty one, or one that no longer exists,
        // gives way to the standard catalog folder of the version.
        QString save_folder = catalog->catalog_folder;
        if (save_folder.isEmpty() || !QFileInfo(save_folder).isDir())
            save_folder = paths->std_cat_path;
        // The empty test is needed because every string contains the empty string, which would
        // tick the standard button for any folder. With "C:/App/Std/" as std_path, a save folder
        // "c:/app/std/murs/" counts as standard, since both sides are lowered first.
        const bool in_std = !paths->std_path.isEmpty() && save_folder.toLower().contains(paths->std_path.toLower());
        (in_std ? ui->save_std : ui->save_other)->setChecked(true);
        ui->save_path->setText(save_folder);
    }

    // The data folder follows the same rule as the save folder: the one in use if it exists,
    // otherwise the standard folder. Its radio button is chosen by looking for STD in the path, in
    // any case.
    QString datas_folder = tectora->catalog_user_path;
    if (datas_folder.isEmpty() || !QFileInfo(datas_folder).isDir())
        datas_folder = paths->std_path;
    (datas_folder.toUpper().contains(QLatin1String("STD")) ? ui->datas_std : ui->datas_prj)->setChecked(true);
    ui->datas_path->setText(datas_folder);

    // The visible blocks differ by mode, so the height is computed afresh. The cap left by an
    // earlier opening is lifted first, or a shorter mode would limit a taller one; the new height
    // then becomes the cap, while the width stays as the user left it.
    const int current_width = width();
    setMaximumHeight(QWIDGETSIZE_MAX);
    adjustSize();
    const int height_needed = sizeHint().height();
    resize(current_width, height_needed);
    setMaximumHeight(height_needed);

    // The name signal is still blocked here, so the check is called directly, now that name,
    // folder and mode all have their final values.
    catalog_title_change();
    move_window_tool(tqe, this, true);
    show();
    raise();
    activateWindow();
    return true;
}

// Collects the names already used in the open catalog's folder so that the proposed title can
// avoid them. Only the last extension is dropped: "Murs.v2.xml" counts as "Murs.v2". Without a
// folder the list is empty.
QString WidgetCatalogNew::catalog_find_name() const
{
    QStringList names;
    const QString folder = catalog ? catalog->catalog_folder : QString();
    if (!folder.isEmpty()) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.xml"), QStringLiteral("*.XML")},
                                                                QDir::Files);
        for (const QFileInfo& file : files)
            names.append(file.completeBaseName());
    }
    return find_new_title(WidgetCatalogNewTr::tr("Nouveau catalogue"), names);
}

// Returns the untranslated word "Ok" or a message ready to be shown. Callers compare with that
// exact word, so it must not be translated. Nothing is changed here; the disk is only looked at to
// see whether the name is taken.
QString WidgetCatalogNew::verification_title() const
{
    const QString name = ui->cat_name->text().trimmed();
    const QString result = catalog_name_is_correct(name);
    if (result != QLatin1String("Ok"))
        return result;
    const QString folder = platform::with_trailing_slash(ui->save_path->text());
    if (modify) {
        const QString folder_open = catalog ? catalog->catalog_folder : QString();
        // When modifying, the catalog's own file is already on disk, so its unchanged name has to
        // be accepted before the search for an existing file.
        if (catalog && name == catalog->catalog_name)
            return QStringLiteral("Ok");
        if (QFileInfo::exists(platform::resolve_case_insensitive(platform::with_trailing_slash(folder_open) + name
                                                                 + QStringLiteral(".xml"))))
            return WidgetCatalogNewTr::tr("Ce catalogue existe déjà.");
        return QStringLiteral("Ok");
    }
    // Names are told apart without regard to case, as on Windows.
    if (QFileInfo::exists(platform::resolve_case_insensitive(folder + name + QStringLiteral(".xml"))))
        return WidgetCatalogNewTr::tr("Ce catalogue existe déjà.");
    return QStringLiteral("Ok");
}

// Applies the verdict of verification_title to the icon, tooltips, field border and action button,
// then returns it. It has to run after any change to the name, save folder, mode or database,
// since nothing else refreshes the button.
QString WidgetCatalogNew::catalog_title_change()
{
    const QString result = verification_title();
    const bool ok = result == QLatin1String("Ok");
    ui->verification->setIcon(get_icon(ok ? valid_icon : error_icon));
    ui->verification->setToolTip(ok ? WidgetCatalogNewTr::tr("C'est tout bon!") : result);
    // A valid name is not enough for a conversion, which also needs a database: bdd_type stays
    // empty until one is accepted.
    ui->bt_creation->setEnabled(ok && (!convert_bdd || !bdd_type.isEmpty()));
    ui->bt_creation->setToolTip(ok ? QString() : result);
    ui->cat_name->setProperty("nameerror", !ok);
    // Qt does not evaluate a style sheet's property selectors again when a property changes.
    // Unpolishing and polishing the field makes the nameerror border appear or go.
    ui->cat_name->style()->unpolish(ui->cat_name);
    ui->cat_name->style()->polish(ui->cat_name);
    return result;
}

void WidgetCatalogNew::catalog_verification_show()
{
    const QString tooltip = ui->verification->toolTip();
    // The tooltip is the only record of the last verdict, so it is compared with the translated
    // success text. Both must be in the same language, which retranslate sees to by running the
    // check again.
    show_message(tooltip, tooltip != WidgetCatalogNewTr::tr("C'est tout bon!"));
}

// Hands the current name to the formatting popup next to its button. The edited text comes back
// later through the save_modif_formatage signal, not as a result of this call.
void WidgetCatalogNew::options_afficher()
{
    widget_options->formatting_show(ui->format_bt, QString(), ui->cat_name->text(), false, false);
}

// Setting the text emits textChanged when it differs, so the new name is checked without a call
// here.
void WidgetCatalogNew::options_retour_datas(const QString& text)
{
    ui->cat_name->setText(text);
}

// Moves the folders that follow the version over to the newly chosen one. An unknown version
// leaves the form untouched.
void WidgetCatalogNew::tectora_change()
{
    const QString version = ui->version_list->currentText();
    const std::shared_ptr<const TectoraPaths> paths = installation(version);
    if (!paths)
        return;
    tpx_button_manage(version);
    // A standard data folder switches to that of the new version, while a project folder is kept:
    // with datas_prj ticked, "D:/Travaux/Maison.prj/" stays. The test on the text also covers a
    // project button ticked while the path shown is still a standard one.
    if (ui->datas_std->isChecked() || ui->datas_path->text().toUpper().contains(QLatin1String("STD")))
        ui->datas_path->setText(paths->std_path);
    if (ui->save_std->isChecked())
        ui->save_path->setText(paths->std_cat_path);
    // The save folder may have moved, and a name that was free in the old one may be taken in the
    // new one.
    catalog_title_change();
}

void WidgetCatalogNew::catalog_browser()
{
    const std::shared_ptr<const TectoraPaths> paths = browse_installation();
    const QString folder = parcourir_dossier(this, application_title, {app_setting_file, QStringLiteral("path_catalog_save")},
                                             ui->save_path->text(), paths ? paths->std_path : QString(), false);
    // An empty answer means that no folder was chosen, and the form keeps its present one.
    if (folder.isEmpty())
        return;
    ui->save_path->setText(folder);
    catalog_title_change();
}

// Accepts a folder only if it has the project ending and verification_projet does not report it as
// using standard settings. Each refusal comes before the field is written, so the earlier path
// survives.
void WidgetCatalogNew::datas_browser()
{
    const std::shared_ptr<const TectoraPaths> paths = browse_installation();
    const QString folder = parcourir_dossier(this, application_title, {app_setting_file, QStringLiteral("path_catalog_prj")},
                                             paths ? paths->prj_path : QString(), ui->datas_path->text(), false);
    if (folder.isEmpty())
        return;
    // Both sides are compared with a closing slash, so the folder matches whether or not the
    // dialog returned one. Upper and lower case count as equal.
    if (!platform::with_trailing_slash(folder).endsWith(project_folder_ending + QLatin1Char('/'),
                                                        Qt::CaseInsensitive)) {
        show_message(WidgetCatalogNewTr::tr("Le Nom du dossier choisi doit finir par '.prj', désolé"), true);
        return;
    }
    if (verification_projet(platform::with_trailing_slash(folder))) {
        show_message(WidgetCatalogNewTr::tr("L'ensemble des paramètres de ce projet est en STD."), false, true);
        return;
    }
    ui->datas_path->setText(platform::with_trailing_slash(folder));
    // Needed when the browse button was used while the standard button was ticked: otherwise the
    // next tectora_change would replace the project folder.
    ui->datas_prj->setChecked(true);
}

void WidgetCatalogNew::tectora_tpx()
{
    // Nothing remembered: the projects folder stands in first, before the data folder.
    const std::shared_ptr<const TectoraPaths> paths = browse_installation();
    const QString file = browser_file(tqe, WidgetCatalogNewTr::tr("Fichier") + QStringLiteral(" Tectora"),
                                      FileFilters{{WidgetCatalogNewTr::tr("Fichier") + QStringLiteral(" Tectora"),
                                                   {project_file_ending, project_folder_ending}}},
                                      {app_setting_file, QStringLiteral("path_catalog_tpx")}, shortcut_places(),
                                      ui->datas_path->text(), paths ? paths->prj_path : QString());
    if (file.isEmpty())
        return;
    // The strict lookup is used here, unlike for the dialog above: the project is searched in the
    // projects folder of the selected version, and another installation's folder would lead to the
    // wrong place.
    const std::shared_ptr<const TectoraPaths> version_paths = installation(ui->version_list->currentText());
    if (!version_paths || version_paths->prj_path.isEmpty()) {
        log_new(QStringLiteral("tectora_tpx"), QStringLiteral("error : no PRJ folder for ")
                                                   + ui->version_list->currentText());
        return;
    }
    const QString folder = get_real_path_of_tpx_file(file, version_paths->prj_path);
    if (folder.isEmpty()) {
        log_new(QStringLiteral("tectora_tpx"), QStringLiteral("error : no project for ") + file);
        return;
    }
    // Same rule as in datas_browser: a project whose settings are all standard is refused and the
    // field keeps its path.
    if (verification_projet(platform::with_trailing_slash(folder))) {
        show_message(WidgetCatalogNewTr::tr("L'ensemble des paramètres de ce projet est en STD."), false, true);
        return;
    }
    ui->datas_path->setText(platform::with_trailing_slash(folder));
}

void WidgetCatalogNew::bdd_browser()
{
    const std::shared_ptr<const TectoraPaths> paths = browse_installation();
    QStringList shortcuts = shortcut_places();
    get_bdd_paths(shortcuts, true);
    const FileFilters filters(kind_file_filters(convert_valid_bdd, WidgetCatalogNewTr::tr("Bible externe"),
                                                WidgetCatalogNewTr::tr("Fichier")));
    // The dialog reopens beside the database already chosen. With none, the empty path leaves the
    // other starting places to serve.
    const QString current = ui->bdd_path->text().isEmpty() ? QString() : find_folder_path(ui->bdd_path->text());
    const QString file = browser_file(this, application_title, filters,
                                      {app_setting_file, QStringLiteral("path_catalog_import")}, shortcuts, current,
                                      paths ? paths->std_path : QString());
    if (file.isEmpty())
        return;
    recherche_valide(file, true, true);
}

// Returns an empty string for a kind that can be converted, otherwise the reason to show. The
// tests run from the particular to the general, so the first two kinds get their own message
// rather than the one with the kind's name. control lifts only the first refusal: that kind must
// still be in convert_valid_bdd.
QString catalog_new_refusal(const QString& kind, bool control)
{
    if (kind == bdd_type_rekon_c && !control)
        return WidgetCatalogNewTr::tr("Cette base de données est une base composant.");
    if (kind == bdd_type_xml)
        return WidgetCatalogNewTr::tr("Cette base de données est déjà un Quillonne.");
    if (!convert_valid_bdd.contains(kind))
        return WidgetCatalogNewTr::tr("Cette base de données (%1) ne peut pas devenir un catalogue.").arg(kind);
    return QString();
}

// With add false this is only a test and the form stays as it is, which suits a drag passing over
// the window. With add true the database is taken into the form, or the earlier one is dropped on
// refusal. message decides whether the user is told why.
bool WidgetCatalogNew::recherche_valide(const QString& path, bool add, bool message)
{
    BddTypeDetection detection;
    QString reason;
    if (!database_accepted(path, &detection, &reason)) {
        // A refused pick leaves no earlier database behind for "Importer".
        if (add)
            bdd_forget();
        // A file the user chose is told why it stays unused.
        if (message && !reason.isEmpty())
            show_message(reason, true);
        return false;
    }
    if (!add)
        return true;
    // The folder is remembered only for an accepted database, so a refused pick does not change
    // where the next dialog starts.
    settings_save_value(app_setting_file, QStringLiteral("path_catalog_import"),
                        nlohmann::ordered_json(find_folder_path(detection.file_path)));
    return convert_define_data(detection.bdd_type, detection.bdd_title, detection.file_path);
}

// Fills detection and reason, which must both be valid pointers. reason stays empty when the path
// is empty, and recherche_valide then has nothing to show.
bool WidgetCatalogNew::database_accepted(const QString& path, BddTypeDetection* detection, QString* reason)
{
    if (path.isEmpty())
        return false;
    QString file = path;
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool found = detection->search_bdd_type(file);
    const Qt::KeyboardModifiers modifiers =
        modifiers_provider() ? modifiers_provider()() : QGuiApplication::keyboardModifiers();
    if (!found) {
        log_new(QStringLiteral("recherche_valide"), detection->error_message + QStringLiteral(" -- ") + file);
        *reason = detection->error_message;
        // A file that was not recognised has no kind to judge, so its detection error serves as
        // the reason.
        return false;
    }
    *reason = catalog_new_refusal(detection->bdd_type, modifiers == Qt::ControlModifier);
    // The comparison above is exact: Ctrl alone lets the component kind through, Ctrl with Shift
    // does not. An empty reason is what acceptance means here.
    return reason->isEmpty();
}

bool WidgetCatalogNew::convert_define_data(const QString& kind, const QString& title, const QString& path)
{
    if (!convert_valid_bdd.contains(kind)) {
        bdd_forget();
        return false;
    }
    // The kind is stored before the name is set, because the resulting check reads bdd_type to
    // decide on the action button.
    bdd_type = kind;
    ui->bdd_path->setText(path);
    // The database title replaces only a name that still begins with the default one, so a name
    // typed by the user is kept. A database without a title leaves the proposed name.
    if (ui->cat_name->text().startsWith(WidgetCatalogNewTr::tr("Nouveau catalogue")) && !title.isEmpty())
        ui->cat_name->setText(title);
    // Called even if setText already ran the check: the name may be unchanged, or its signal may
    // be blocked by personnalisation.
    catalog_title_change();
    return true;
}

// Clears kind and path together, then runs the check, which disables the action button in
// conversion mode.
void WidgetCatalogNew::bdd_forget()
{
    bdd_type.clear();
    ui->bdd_path->clear();
    catalog_title_change();
}

// Carries out the mode's action once the form has passed its checks. Creating and modifying close
// the window first, whereas a conversion asks for confirmation and stays open while it runs.
void WidgetCatalogNew::catalog_new_creation_start()
{
    const QString name = ui->cat_name->text().trimmed();
    const QString folder = platform::with_trailing_slash(ui->save_path->text());
    // With the folder "C:/Catalogues/" and the name " Murs ", trimming gives
    // "C:/Catalogues/Murs.xml". The trimmed name is also the one verification_title examined.
    const QString target = folder + name + QStringLiteral(".xml");
    // Checked again at the last moment, because a file of that name may have appeared on disk
    // since the last edit.
    const QString check = verification_title();
    if (check != QLatin1String("Ok")) {
        show_message(check, true);
        return;
    }
    if (convert_bdd && bdd_type.isEmpty())
        return;
    // A folder that cannot take the catalog is told before anything is
    // written, and the window stays open for another one.
    const QString written_folder = modify ? catalog->catalog_folder : folder;
    if (!catalog_folder_write_problem(written_folder).isEmpty()) {
        not_written(written_folder);
        return;
    }
    const QString version = ui->version_list->currentText();
    const QString datas_folder = ui->datas_path->text();
    // A conversion shows its progress in the window, which closes once it is over.
    if (!convert_bdd)
        close();

    if (new_) {
        // The catalog is loaded only if its creation succeeded, as target would otherwise name a
        // file that may not exist.
        if (!catalog->catalog_create_new(folder, name, datas_folder, version))
            return;
        catalog->catalog_load_start(target);
        return;
    }
    if (modify) {
        // With the same version and data folder there is nothing to write, and the catalog is not
        // reloaded.
        if (tectora->version_tectora_current == version && tectora->catalog_user_path == datas_folder)
            return;
        // Modifying rewrites only the path file, which holds the data folder and version. The
        // reload that follows makes the open catalog use them.
        if (!CatalogDatas::catalog_create_path_file(catalog->catalog_folder, catalog->catalog_name, datas_folder,
                                                    version)) {
            not_written(written_folder);
            return;
        }
        catalog->catalog_reload();
        return;
    }

    MessageOptions options;
    options.icone_avertissement = true;
    options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    const QString question =
        WidgetCatalogNewTr::tr("Attention, une mauvaise configuration de la version d'Tectora et du chemin de données")
        + QStringLiteral(" \n") + WidgetCatalogNewTr::tr("peut entrainer la perte d'informations ou la corruption du catalogue")
        + QStringLiteral(".\n") + WidgetCatalogNewTr::tr("Voulez-vous continuer") + QStringLiteral(" ?");
    // Asked before anything is written, so any answer other than Ok closes the window and leaves
    // the disk unchanged.
    if (afficher_message(windowTitle(), question, options) != MessageButton::Ok) {
        close();
        return;
    }
    // The path file goes first, ahead of the catalog it describes. If the conversion then fails
    // without producing a catalog, catalog_convert_action removes it again.
    if (!CatalogDatas::catalog_create_path_file(folder, name, datas_folder, version)) {
        not_written(folder);
        return;
    }
    // Cancelled, the window stays for another try.
    if (!catalog_convert_action(target, catalog_loader_word(bdd_type), ui->bdd_path->text()) && m_cancelled)
        return;
    // Reached after a success and also after a failure that was not a cancellation.
    close();
}

// Loads the database into target, saves the result and locks its file. It returns false if any
// step before the lock fails; m_cancelled then tells the caller whether the user stopped it.
bool WidgetCatalogNew::catalog_convert_action(const QString& target, const QString& loader_word, const QString& bdd)
{
    // Reset here as well as in conversion_wait, because the load may fail before the runner is
    // called, and a cancellation from an earlier try would then be read as this one's.
    m_cancelled = false;
    // Lets the catalog run its loader thread while this window waits and shows progress. The
    // lambda is used during the call below, so holding this is enough.
    const auto runner = [this](LoaderThread& run, const QString& title) { return conversion_wait(run, title); };
    if (!catalog->catalog_load_start(target, loader_word, bdd, runner)) {
        // The path file written for it names no catalog.
        if (!QFileInfo::exists(target)) {
            // Cleans up only when no catalog file exists: if target is there, its path file still
            // describes it and must stay. A failed removal is logged and does not change the
            // result.
            const CatalogSidePaths paths = catalog_side_paths_unwritable(target);
            QString error;
            if (paths.valid() && !platform::remove_own_file(paths.catalog_setting_path_file, &error))
                log_new(QStringLiteral("catalog_convert_action"), QStringLiteral("error : ") + error);
        }
        return false;
    }
    // The converted tree may be large: putting it on screen and reading what
    // of it is open for the save each take long, so the windows repaint in
    // between, their input waiting. It is written on a thread while they
    // repaint, their input waiting until it is on disk.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Runs the given write on a thread and returns only when it has ended, so the reference to
    // write stays valid throughout.
    const auto write_away = [](const std::function<void()>& write) {
        const std::unique_ptr<QThread> thread(QThread::create(write));
        QEventLoop loop;
        // Connected before the start so that the end cannot be missed. The signal comes from the
        // other thread and is queued for the loop, so even a write that finishes before exec still
        // ends it.
        connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The finished signal can arrive just before the thread has fully stopped, and destroying
        // a QThread that is still running aborts the program.
        thread->wait();
    };
    // Not written, the converted tree stays open and asks to be saved.
    if (!catalog->catalog_save_action(write_away))
        return false;
    // Locked only once the save has succeeded, when the file at target holds the converted
    // catalog.
    catalog->catalog_lock_file(target, true);
    return true;
}

// Blocks its caller but not the window: the nested loop keeps handling events, including the
// cancel button, until the loader signals done. Returns false if the user cancelled. run must
// outlive the call, as m_running points to it meanwhile.
bool WidgetCatalogNew::conversion_wait(LoaderThread& run, const QString& title)
{
    m_running = &run;
    m_cancelled = false;
    ui->convert_title->setText(title);
    // A range of 0 to 0 makes Qt show a busy bar, which stays until conversion_progress learns a
    // total.
    ui->convert_progress->setRange(0, 0);
    conversion_show(true);
    QEventLoop loop;
    const QMetaObject::Connection over = connect(&run, &LoaderThread::done, &loop, &QEventLoop::quit);
    QTimer progress;
    connect(&progress, &QTimer::timeout, this, &WidgetCatalogNew::conversion_progress);
    // Reads the step counters ten times a second. The timer is local, so it stops when this method
    // returns.
    progress.start(100);
    loop.exec();
    disconnect(over);
    // Cleared as soon as the loop ends: closeEvent takes a set pointer to mean a conversion is
    // under way and would refuse to close the window.
    m_running = nullptr;
    conversion_show(false);
    log_new(QStringLiteral("conversion_wait"), title + (m_cancelled ? QStringLiteral(" : cancelled")
                                                                   : QStringLiteral(" : over")));
    return !m_cancelled;
}

// Only asks the loader to stop; conversion_wait goes on waiting for its done signal. A second call
// does nothing, and neither does one made when no conversion is running.
void WidgetCatalogNew::conversion_cancel()
{
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
    m_running->loader->request_stop();
    // Shows that the request was taken. conversion_show enables the button again when the wait
    // ends.
    ui->bt_quitter->setEnabled(false);
}

void WidgetCatalogNew::conversion_show(bool running)
{
    // The fields are frozen during a conversion, because its target and database were read from
    // them at the start.
    for (QWidget* part : {ui->cat_widget, ui->version_widget, ui->save_widget, ui->datas_widget, ui->bdd_widget})
        part->setEnabled(!running);
    // Drops come back only in conversion mode, the one mode that takes a database.
    setAcceptDrops(!running && convert_bdd);
    ui->bt_creation->setVisible(!running);
    ui->convert_widget->setVisible(running);
    // Enabled in both directions: at the start it is the way to cancel, and at the end it undoes
    // the disabling done by conversion_cancel.
    ui->bt_quitter->setEnabled(true);
}

void WidgetCatalogNew::conversion_progress()
{
    if (!m_running)
        return;
    const qint64 total = m_running->loader->steps_total();
    // Without a total there is nothing to divide by, and the bar keeps its busy look.
    if (total <= 0)
        return;
    // Capped at the total so that the bar cannot pass its end.
    const qint64 done = std::min(m_running->loader->steps_done(), total);
    ui->convert_progress->setRange(0, 1000);
    // The bar works in thousandths: 250 steps out of 2000 give 250 * 1000 / 2000 = 125. The
    // product is computed in 64 bits and only the result, at most 1000, is narrowed to int.
    ui->convert_progress->setValue(int(done * 1000 / total));
}

// ---------------------------------------------------------------------------
// Events

void WidgetCatalogNew::closeEvent(QCloseEvent* event)
{
    // Closing during a conversion turns into a request to cancel, and the window stays. It must,
    // since conversion_wait is still on the stack using its widgets.
    if (m_running) {
        conversion_cancel();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void WidgetCatalogNew::keyPressEvent(QKeyEvent* event)
{
    // Goes through closeEvent like the quit button, so during a conversion Escape cancels instead
    // of closing.
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

bool WidgetCatalogNew::eventFilter(QObject* watched, QEvent* event)
{
    // Scrolling over the window must not change the version.
    if (watched == ui->version_list && event->type() == QEvent::Wheel && !ui->version_list->hasFocus())
        return true;
    return QWidget::eventFilter(watched, event);
}

// Returns the path of the dragged file, or an empty string outside conversion mode, for several
// files at once, or for an address that is not a local file.
QString WidgetCatalogNew::drag_file(const QMimeData* data) const
{
    if (!convert_bdd || !data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

// The file is examined as soon as it enters, so the cursor already shows whether a drop would be
// taken.
void WidgetCatalogNew::dragEnterEvent(QDragEnterEvent* event)
{
    const QString path = drag_file(event->mimeData());
    if (!path.isEmpty() && recherche_valide(path))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Judged again on each move, with the modifier keys read afresh, so the answer does not depend on
// what was held when the drag entered.
void WidgetCatalogNew::dragMoveEvent(QDragMoveEvent* event)
{
    const QString path = drag_file(event->mimeData());
    if (!path.isEmpty() && recherche_valide(path))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The drop is what takes the database into the form, and it tells the user why a file is refused.
// The file is detected again rather than kept from the drag.
void WidgetCatalogNew::dropEvent(QDropEvent* event)
{
    const QString path = drag_file(event->mimeData());
    if (!path.isEmpty() && recherche_valide(path, true, true))
        event->acceptProposedAction();
    else
        event->ignore();
}
