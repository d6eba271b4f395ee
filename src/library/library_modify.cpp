/*
 * Builds and runs the form that registers a library or changes a registered one: a path or
 * address, a title, and the kind that detection finds for it. tab_modify_show prepares the form
 * for one of the two uses. A candidate path goes through check_valide_bdd and a title through
 * title_verification, and valid_button_manage combines their results to switch the OK button. save
 * tests that state again, emits save_add or save_modifications and closes the window; the receiver
 * does the registering. For addresses, m_checked_text and m_checked_ok remember the text checked
 * last and its result.
 */
#include "library/library_modify.h"

#include "foundation/widgets/formatting.h"
#include "conversion/bdd_type_detection.h"
#include "foundation/database_kinds.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/tools_help.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_project.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "library/library_config.h"
#include "library/library_tab_manage.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QUrl>
#include <QVBoxLayout>

using json = nlohmann::ordered_json;

namespace {

// Gives the free functions and the form code the same translation context as the window class, so
// their texts share one set of translations.
struct LibraryModifyTr {
    Q_DECLARE_TR_FUNCTIONS(LibraryModify)
};

// Also serves as a state: the tooltip of the verification button holds this text when the title is
// accepted, and verification_show and valid_button_manage compare against it. Any other way of
// writing the tooltip must keep that equality.
QString all_right()
{
    return LibraryModifyTr::tr("C'est tout bon!");
}

// The right border is left out because the button beside the field touches it and draws its own.
const QString field_style = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px;}");
const QString field_error_style = QStringLiteral(
    "QLineEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 5px;}");
const QString button_style = QStringLiteral(
    "QPushButton{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);"
    " border: 1px solid #8f8f91;}"
    "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}");

void critical(const QString& title, const QString& text)
{
    MessageOptions options;
    options.icone_critique = true;
    afficher_message(title, text, options);
}

}  // namespace

void Ui_LibraryModify::setupUi(QWidget* LibraryModify)
{
    LibraryModify->setObjectName(QStringLiteral("LibraryModify"));
    LibraryModify->setWindowModality(Qt::ApplicationModal);
    LibraryModify->resize(450, 201);
    LibraryModify->setAcceptDrops(true);
    LibraryModify->setWindowIcon(get_icon(QStringLiteral(":/Images/tqe.svg")));
    LibraryModify->setAttribute(Qt::WA_StyledBackground, true);
    LibraryModify->setStyleSheet(QStringLiteral("QWidget#LibraryModify{background-color: white;}"));
    LibraryModify->setFont(QFont(look_font_family, 10));

    layout = new QVBoxLayout(LibraryModify);
    QFont bold(look_font_family, 10);
    bold.setBold(true);

    auto* path_row = new QHBoxLayout();
    path_text = new QLabel(LibraryModify);
    path_text->setObjectName(QStringLiteral("path_text"));
    path_text->setFont(bold);
    path_text->setContentsMargins(0, 0, 10, 0);
    file_radio = new QRadioButton(LibraryModify);
    file_radio->setObjectName(QStringLiteral("file_radio"));
    file_radio->setChecked(true);
    url_radio = new QRadioButton(LibraryModify);
    url_radio->setObjectName(QStringLiteral("url_radio"));
    path_row->addWidget(path_text);
    path_row->addWidget(file_radio);
    path_row->addWidget(url_radio);
    path_row->addStretch();
    layout->addLayout(path_row);

    auto* field_row = new QHBoxLayout();
    field_row->setSpacing(0);
    path = new QLineEdit(LibraryModify);
    path->setObjectName(QStringLiteral("path"));
    path->setFixedHeight(30);
    // Matches the file switch checked above: a file path is picked in the browser, not typed.
    // radio_url makes the field editable.
    path->setReadOnly(true);
    path->setStyleSheet(field_style);
    browser = new QPushButton(LibraryModify);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setFixedSize(30, 30);
    browser->setIcon(get_icon(browser_icon));
    browser->setIconSize(QSize(20, 20));
    browser->setStyleSheet(button_style);
    field_row->addWidget(path);
    field_row->addWidget(browser);
    layout->addLayout(field_row);

    title_text = new QLabel(LibraryModify);
    title_text->setObjectName(QStringLiteral("title_text"));
    title_text->setFont(bold);
    layout->addWidget(title_text);

    auto* title_row = new QHBoxLayout();
    title_row->setSpacing(0);
    title = new QLineEdit(LibraryModify);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(30);
    title->setStyleSheet(field_style);
    format_bt = new QPushButton(LibraryModify);
    format_bt->setObjectName(QStringLiteral("format_bt"));
    format_bt->setFlat(true);
    format_bt->setFixedSize(30, 30);
    format_bt->setIcon(get_icon(QStringLiteral(":/Images/format.png")));
    format_bt->setIconSize(QSize(16, 16));
    verification = new QPushButton(LibraryModify);
    verification->setObjectName(QStringLiteral("verification"));
    verification->setFixedSize(30, 30);
    verification->setIconSize(QSize(20, 20));
    verification->setStyleSheet(button_style);
    title_row->addWidget(title);
    title_row->addWidget(format_bt);
    title_row->addWidget(verification);
    layout->addLayout(title_row);
    layout->addStretch();

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    ok = new QPushButton(LibraryModify);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setMinimumSize(100, 24);
    quit = new QPushButton(LibraryModify);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumSize(100, 24);
    for (QPushButton* button : {ok, quit}) {
        button->setFont(QFont(look_font_family, 9));
        button->setStyleSheet(button_style);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // Each call places its second widget right after its first, so the pairs must form one chain
    // in this order.
    QWidget::setTabOrder(file_radio, url_radio);
    QWidget::setTabOrder(url_radio, path);
    QWidget::setTabOrder(path, browser);
    QWidget::setTabOrder(browser, title);
    QWidget::setTabOrder(title, format_bt);
    QWidget::setTabOrder(format_bt, verification);
    QWidget::setTabOrder(verification, ok);
    QWidget::setTabOrder(ok, quit);
    retranslateUi(LibraryModify);
}

void Ui_LibraryModify::retranslateUi(QWidget*)
{
    path_text->setText(LibraryModifyTr::tr("Chemin"));
    file_radio->setText(LibraryModifyTr::tr("Fichier"));
    url_radio->setText(QStringLiteral("URL"));
    title_text->setText(LibraryModifyTr::tr("Titre"));
    // A neutral text only: tab_modify_show and retranslate put "Ajouter" or "Modifier" in its
    // place, so they must set it after this function has run.
    ok->setText(LibraryModifyTr::tr("Valider"));
    quit->setText(LibraryModifyTr::tr("Annuler"));
}

LibraryModify::LibraryModify(LibraryTabManage* manage_tab)
    : QWidget(manage_tab ? manage_tab->widget_library : nullptr, Qt::Window), widget_manage_tab(manage_tab),
      ui(new Ui_LibraryModify)
{
    ui->setupUi(this);
    widget_format = new Formatting(this);
    connect(widget_format, &Formatting::save_modif_formatage, this, &LibraryModify::format_save);
    connect(ui->file_radio, &QRadioButton::clicked, this, &LibraryModify::radio_file);
    connect(ui->url_radio, &QRadioButton::clicked, this, &LibraryModify::radio_url);
    connect(ui->path, &QLineEdit::textChanged, this, &LibraryModify::path_edit);
    connect(ui->path, &QLineEdit::editingFinished, this, &LibraryModify::path_editing_finished);
    // A line edit has no clicked signal; the filter catches the mouse release so that a click on
    // the field opens the browser in file mode.
    ui->path->installEventFilter(this);
    connect(ui->browser, &QPushButton::clicked, this, &LibraryModify::browser_show);
    connect(ui->title, &QLineEdit::textChanged, this, &LibraryModify::title_verification);
    connect(ui->format_bt, &QPushButton::clicked, this, &LibraryModify::format_show);
    connect(ui->verification, &QPushButton::clicked, this, &LibraryModify::verification_show);
    connect(ui->ok, &QPushButton::clicked, this, &LibraryModify::save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

LibraryModify::~LibraryModify()
{
    delete ui;
}

void LibraryModify::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(modification_mod ? LibraryModifyTr::tr("Modifier les paramètres") : LibraryModifyTr::tr("Ajouter une bibliothèque externe"));
    ui->ok->setText(modification_mod ? LibraryModifyTr::tr("Modifier") : LibraryModifyTr::tr("Ajouter"));
    // The accepted state is a translated tooltip. Without this call the tooltip would stay in the
    // former language, differ from all_right() and keep the OK button off.
    title_verification(ui->title->text());
}

bool LibraryModify::address_mode() const
{
    return ui->url_radio->isChecked();
}

// ---------------------------------------------------------------------------
// Opening.

void LibraryModify::tab_modify_show(const QString& kind, const QString& bdd_path_file, const QString& title,
                                    const QStringList& titles, bool used, const QString& start_folder, bool modify)
{
    // These fields come first because title_verification and the switches below read them. The
    // titles must be given in upper case, as title_verification looks up the upper-case form.
    bdd_type = kind;
    modification_mod = modify;
    default_path = start_folder;
    current_title = title;
    titles_list = titles;
    used_bool = used;
    {
        // Blocked and then verified by hand, because textChanged is not emitted when the new text
        // equals the old one; this way the check runs exactly once in either case.
        const QSignalBlocker blocker(ui->title);
        ui->title->setText(title);
    }
    title_verification(title);

    // The switches run no check here: the library's own path is known good.
    const QSignalBlocker blocker(ui->path);
    if (modify) {
        setWindowTitle(LibraryModifyTr::tr("Modifier les paramètres"));
        // A library in use keeps its path, so its source cannot be switched; only its title stays
        // open to change.
        ui->file_radio->setEnabled(!used);
        ui->url_radio->setEnabled(!used);
        // Keeps radio_url from checking an address left over from an earlier opening, which would
        // fetch it and overwrite the title and kind just set.
        m_opening = true;
        if (library_config::is_address(bdd_path_file)) {
            // setChecked does not emit clicked, to which the slots are connected, so the matching
            // function is called by hand.
            ui->url_radio->setChecked(true);
            radio_url();
        } else {
            ui->file_radio->setChecked(true);
            radio_file();
        }
        m_opening = false;
        // Must follow the switch, because radio_file and radio_url fill the field with the path or
        // address they remember.
        ui->path->setText(bdd_path_file);
        ui->ok->setText(LibraryModifyTr::tr("Modifier"));
    } else {
        ui->file_radio->setEnabled(true);
        ui->url_radio->setEnabled(true);
        setWindowTitle(LibraryModifyTr::tr("Ajouter une bibliothèque externe"));
        ui->file_radio->setChecked(true);
        radio_file();
        ui->path->clear();
        ui->ok->setText(LibraryModifyTr::tr("Ajouter"));
    }
    // The path shown at opening counts as checked: when modifying, it is taken as passed and save
    // does not check an unchanged address again. When adding, it is the empty text and not passed.
    m_checked_text = ui->path->text();
    m_checked_ok = modify;
    // title_verification and the switches have set this to true on the way. Reset last, it keeps
    // the OK button off until the user changes something.
    change_made = false;
    valid_button_manage();
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------
// File and address.

void LibraryModify::radio_file()
{
    ui->path->setReadOnly(true);
    const QString text = ui->path->text();
    // Keeps a typed address so that radio_url can put it back; the line after the test does the
    // reverse with the file path. Switching to and fro thus loses neither.
    if (text.startsWith(QLatin1String("http")))
        old_url = text;
    ui->path->setText(old_bdd_path_file);
    ui->path->setEnabled(!in_use());
    ui->browser->setEnabled(!in_use());
    if (in_use())
        ui->title->setFocus();
    else
        ui->browser->setFocus();
    change_made = true;
    valid_button_manage();
}

void LibraryModify::radio_url()
{
    ui->path->setReadOnly(false);
    ui->browser->setEnabled(false);
    const QString text = ui->path->text();
    // Only a text with an openable ending replaces the kept file path; an empty field leaves the
    // earlier one in place for radio_file.
    for (const QString& ending : openable_file_extension) {
        if (text.endsWith(ending)) {
            old_bdd_path_file = text;
            break;
        }
    }
    ui->path->setText(old_url);
    ui->path->setEnabled(!in_use());
    if (in_use())
        ui->title->setFocus();
    else
        ui->path->setFocus();
    // An address put back by the switch was not typed, so no end of editing would check it; it is
    // checked here at once.
    if (!old_url.isEmpty() && !in_use() && !m_opening) {
        m_checked_text = old_url;
        m_checked_ok = check_valide_bdd(old_url, true, true);
    }
    change_made = true;
    valid_button_manage();
}

void LibraryModify::path_edit(const QString&)
{
    valid_button_manage();
}

void LibraryModify::path_editing_finished()
{
    // Only typed addresses are checked at the end of editing; a file path has been checked when it
    // was chosen or dropped.
    if (!address_mode() || in_use())
        return;
    const QString text = ui->path->text();
    // Editing also ends each time the field loses the focus. The same text is not checked twice,
    // whether it passed or failed, so a refusal is reported once.
    if (text == m_checked_text)
        return;
    // Noted first: the message box takes the focus and ends the editing again.
    m_checked_text = text;
    // Stays false while the check runs, so a save reached meanwhile, for instance from the message
    // box's event loop, does not take the address as passed.
    m_checked_ok = false;
    m_checked_ok = check_valide_bdd(text, true, true);
    valid_button_manage();
}

bool LibraryModify::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still handed on below, so the field keeps its normal handling of the mouse.
    if (watched == ui->path && event->type() == QEvent::MouseButtonRelease && !address_mode() && !in_use())
        browser_show();
    return QWidget::eventFilter(watched, event);
}

void LibraryModify::browser_show()
{
    if (in_use())
        return;
    const FileFilters filters(kind_file_filters(library_kinds(), LibraryModifyTr::tr("Fichier bibliothèque"),
                                                LibraryModifyTr::tr("Fichier")));

    QStringList shortcuts;
    // Any link of this chain may be null. The dialog then opens without the installation's
    // folders, and a chosen project cannot be resolved to its catalog.
    const TectoraDatas* tectora = widget_manage_tab && widget_manage_tab->widget_library
                                      ? widget_manage_tab->widget_library->tectora
                                      : nullptr;
    if (tectora && tectora->tectora_paths) {
        const TectoraPaths& paths = *tectora->tectora_paths;
        shortcuts << paths.etc_cat_path << paths.std_cat_path << paths.prj_path << paths.tmp_path;
    }
    get_bdd_paths(shortcuts);

    QString chosen = browser_file(this, application_title, filters,
                                  {library_setting_file, kind_default_folder_key}, shortcuts, ui->path->text(),
                                  default_path, QString(), false);
    if (chosen.isEmpty())
        return;
    if (is_project_path(chosen)) {
        // A project stands for its catalog.
        const std::shared_ptr<const TectoraPaths> version = tectora ? tectora->project_installation() : nullptr;
        // Without an installation there is no project folder to resolve against, so the choice is
        // dropped and the form stays as it was.
        if (!version)
            return;
        chosen = get_real_path_of_tpx_file(chosen, version->prj_path, true);
    }
    const QString folder = find_folder_path(chosen);
    if (!folder.isEmpty())
        default_path = folder;
    check_valide_bdd(chosen, true, true);
}

// The tests go from cheap to costly: empty text, already listed, form of the address, and only
// then the detection. With add the findings are written into the form; without it the form is left
// alone. With message false a refusal is silent, which the drag handlers need because a box would
// break into the drag.
bool LibraryModify::check_valide_bdd(const QString& given, bool add, bool message)
{
    if (given.isEmpty())
        return false;
    const bool address = library_config::is_address(given);
    QString path = given;
    // Brought to one form of separators before the comparison with the list, which is exact: an
    // address part typed as a\b is compared as a/b.
    if (address)
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        path = platform::to_internal(path);

    // Without a management tab there is no list to compare with, and the search for duplicates is
    // skipped.
    if (widget_manage_tab) {
        const QStandardItemModel* model = widget_manage_tab->library_model;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, LibraryTabManage::bdd_path_col).data().toString() != path)
                continue;
            if (path == default_path)
                return true;
            if (message)
                critical(windowTitle(), find_filename(path) + QLatin1Char(' ') + LibraryModifyTr::tr("existe déjà"));
            return false;
        }
    }
    if (address && !library_config::is_https_address(path)) {
        // Only a complete https address is ever fetched.
        if (message) {
            critical(windowTitle(), LibraryModifyTr::tr("Erreur") + QStringLiteral(" -- ")
                                        + LibraryModifyTr::tr("Cette adresse n'a pas été retenue : seule une adresse https "
                                                    "complète, avec le nom de son serveur, peut être lue."));
        }
        return false;
    }
    BddTypeDetection detection;
    if (!detection.search_bdd_type(path)) {
        if (message)
            critical(windowTitle(), detection.error_message);
        return false;
    }
    if (add) {
        bdd_type = detection.bdd_type;
        {
            // Blocked because the title still belongs to the former path here; the button is
            // brought up to date once, when all fields are filled.
            const QSignalBlocker blocker(ui->path);
            ui->path->setText(detection.file_path);
        }
        // The detection may return another text than the one given, and the move of the focus
        // below ends the editing of the field. Noting the returned text as passed avoids a second
        // check of the same address.
        if (address_mode()) {
            m_checked_text = detection.file_path;
            m_checked_ok = true;
        }
        ui->title->setText(detection.bdd_title);
        // Called by hand as well, since setText emits nothing when the detected title is the one
        // already shown.
        title_verification(ui->title->text());
        ui->title->setFocus();
        change_made = true;
        valid_button_manage();
        // Comes last because it takes the kind and the path from the fields filled above.
        save_settings();
    }
    return true;
}

void LibraryModify::save_settings()
{
    const QString key = library_config::remembered_folder_key(bdd_type);
    json datas = settings_read(library_setting_file);
    // A folder is remembered only under a key the settings already hold; no new key is created.
    if (!datas.contains(key.toStdString()))
        return;
    const QString folder = find_folder_path(ui->path->text());
    // An address has no folder on disk to start from, and a folder that is gone would be useless
    // as the next start.
    if (folder.isEmpty() || library_config::is_address(folder) || !QDir(folder).exists())
        return;
    // The whole object was read and is saved again, so the other settings keep their values.
    datas[key.toStdString()] = folder;
    settings_save(library_setting_file, datas);
}

// ---------------------------------------------------------------------------
// Title.

QString LibraryModify::title_verification(const QString& text)
{
    const QString trimmed = text.trimmed();
    QString result = QStringLiteral("Ok");
    // The order of the tests matters when modifying: the library's own title is accepted before
    // the list of used titles is searched. With "Acier" as current title, "ACIER" passes even if
    // the list holds "ACIER"; when adding, the same text is refused.
    if (trimmed.isEmpty())
        result = LibraryModifyTr::tr("Vous ne pouvez pas laisser le titre vide.");
    else if (modification_mod && trimmed.compare(current_title, Qt::CaseInsensitive) == 0)
        result = QStringLiteral("Ok");
    else if (titles_list.contains(trimmed.toUpper()))
        result = LibraryModifyTr::tr("Ce titre est déjà utilisé.");
    if (result == QLatin1String("Ok")) {
        ui->verification->setIcon(get_icon(valid_icon));
        ui->verification->setToolTip(all_right());
        ui->title->setStyleSheet(field_style);
    } else {
        ui->verification->setIcon(get_icon(error_icon));
        ui->verification->setToolTip(result);
        ui->title->setStyleSheet(field_error_style);
    }
    change_made = true;
    valid_button_manage();
    return result;
}

void LibraryModify::verification_show()
{
    MessageOptions options;
    // Shows the result of the last verification, which the tooltip holds, and does not verify
    // again.
    const QString text = ui->verification->toolTip();
    if (text == all_right())
        options.icone_valide = true;
    else
        options.icone_avertissement = true;
    afficher_message(windowTitle(), text, options);
}

void LibraryModify::format_show()
{
    widget_format->formatting_show(ui->format_bt, QString(), ui->title->text(), false, false);
}

void LibraryModify::format_save(const QString& text)
{
    if (text == current_title)
        return;
    // Setting a different text runs title_verification through textChanged, so the button below is
    // judged by the new title.
    ui->title->setText(text);
    change_made = true;
    valid_button_manage();
}

bool LibraryModify::valid_button_manage()
{
    // A typed address that failed its check stays off until it is changed.
    const bool refused_address =
        address_mode() && !in_use() && ui->path->text() == m_checked_text && !m_checked_ok;
    // A typed address that has not been checked yet does not switch the button off: it differs
    // from m_checked_text, so refused_address is false. save then runs the check. After a refusal,
    // changing one character is enough to bring the button back.
    const bool on = !ui->path->text().isEmpty() && ui->verification->toolTip() == all_right() && change_made
                    && !refused_address;
    ui->ok->setEnabled(on);
    return on;
}

void LibraryModify::save()
{
    // Tested again because the Enter key calls save directly, even while the button is disabled.
    if (!valid_button_manage())
        return;
    if (address_mode() && !in_use()) {
        // A typed address goes out only once it has passed the check.
        if (ui->path->text() != m_checked_text)
            path_editing_finished();
        // The check may have replaced the field's text with the one detection returned, noting it
        // too. Passing therefore needs both: a good result, and a result that belongs to the text
        // now shown.
        if (!m_checked_ok || ui->path->text() != m_checked_text)
            return;
    }
    // The two signals take their texts in a different order: kind, path, title and former title
    // here, but title, path and kind for an addition. They are all strings, so the compiler would
    // not notice a swap. The former title tells the receiver which library is meant.
    if (modification_mod)
        Q_EMIT save_modifications(bdd_type, ui->path->text(), ui->title->text(), current_title);
    else
        Q_EMIT save_add(ui->title->text(), ui->path->text(), bdd_type);
    close();
}

// ---------------------------------------------------------------------------
// Events.

void LibraryModify::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // With the path field focused, Enter has already ended its editing, so a new address has been
    // checked before save looks at the result.
    if (key == Qt::Key_Enter || key == Qt::Key_Return)
        save();
    else if (key == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

QString LibraryModify::drag_path(const QMimeData* data, bool* single)
{
    *single = data && data->hasUrls() && data->urls().size() == 1;
    // No data, no URL or several URLs all give single false, and the handlers then refuse the
    // drag. For a URL that is not a local file, toLocalFile returns an empty text.
    if (!*single)
        return QString();
    return platform::to_internal(data->urls().first().toLocalFile());
}

void LibraryModify::dragEnterEvent(QDragEnterEvent* event)
{
    bool single = false;
    const QString path = drag_path(event->mimeData(), &single);
    // Runs the full check without add and without messages: the cursor shows whether the file
    // would be taken, while the form stays unchanged until the drop.
    if (!in_use() && single && check_valide_bdd(path, false, false)) {
        // Set to copy so that the source of the drag does not take the drop for a move and remove
        // its file.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void LibraryModify::dragMoveEvent(QDragMoveEvent* event)
{
    bool single = false;
    const QString path = drag_path(event->mimeData(), &single);
    // The same test as on entering, so the answer does not change with the position over the
    // window.
    if (!in_use() && single && check_valide_bdd(path, false, false)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void LibraryModify::dropEvent(QDropEvent* event)
{
    bool single = false;
    const QString path = drag_path(event->mimeData(), &single);
    // Here add is true, so an accepted file fills in the path, kind and title. A refused one
    // changes nothing in the form and shows no message.
    if (!in_use() && single && check_valide_bdd(path, true, false)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}
