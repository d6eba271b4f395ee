// The search options popup: its form, the options file and the attribute list.
#include "search/bar_search_filter.h"

#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/numeric_sort_proxy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_backup.h"
#include "foundation/widgets/tools_dialogs.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_settings.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/atomic_file.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "search/search_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using json = nlohmann::ordered_json;

namespace {

using search_forms::bold_title;
using search_forms::whole_number_text;

// Each line logged from here carries the same two tags, so a caller passes only the method name
// and the text.
void log_filter(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("bar_search"), QStringLiteral("SearchFilterWidget"), where, text});
}

// Gives the free functions, the form and the lambdas one translation context, "SearchFilter". A
// string moved from here to the widget's own tr() would be looked up under another context and
// lose its translation.
struct SearchFilterTr {
    Q_DECLARE_TR_FUNCTIONS(SearchFilter)
};

// The object name is set from Latin-1 text. A size of 0 leaves the button free to be laid out, as
// type_button needs for its own minimum of 40 by 30; a positive size fixes it as a square.
QPushButton* icon_button(QWidget* parent, const char* name, const QString& icon, int size, int icon_size)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(icon_size, icon_size));
    if (size > 0)
        button->setFixedSize(size, size);
    return button;
}

// The button starts checked, so before any options are loaded all element types are searched.
QPushButton* type_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = icon_button(parent, name, icon, 0, 20);
    button->setMinimumSize(40, 30);
    button->setCheckable(true);
    button->setChecked(true);
    return button;
}

// Takes this popup's entry out of a local copy of the settings table. search_load_settings falls
// back on it with at(), which throws for an absent key, so an option added there needs its default
// in the table too.
json defaults_of_search_setting()
{
    json all = settings_names();
    return all[search_setting_file.toStdString()];
}

}  // namespace

// ---------------------------------------------------------------------------
// Form

void Ui_SearchFilter::setupUi(QWidget* form)
{
    // Builds the widgets from top to bottom: element types, search place, search mode, then the
    // button bar. No signal is connected here; the popup's constructor does that once the stored
    // options are in place.
    form->setObjectName(QStringLiteral("SearchFilter"));
    form->resize(400, 409);
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, Qt::white);
    form->setPalette(palette);

    auto* outer = new QVBoxLayout(form);
    // The side and bottom margins are zero so that the coloured bar reaches the edges of the
    // popup; the grid brings its own side margin of 6.
    outer->setContentsMargins(0, 6, 0, 0);
    outer->setSpacing(15);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(6, 0, 6, 0);
    grid->setVerticalSpacing(6);
    outer->addLayout(grid);

    // Each add takes the current grid row and moves on with row++. Widgets that share a row, such
    // as the single-attribute choice, its list and its button, use plain row until the last of
    // them steps it.
    int row = 0;
    search_type_title = bold_title(form, "search_type_title");
    grid->addWidget(search_type_title, row++, 0, 1, 3);
    auto* types = new QHBoxLayout();
    types->setSpacing(0);
    search_type_folder = type_button(form, "search_type_folder", folder_icon);
    search_type_material = type_button(form, "search_type_material", material_icon);
    search_type_component = type_button(form, "search_type_component", component_icon);
    search_type_link = type_button(form, "search_type_link", link_icon);
    for (QPushButton* button : {search_type_folder, search_type_material, search_type_component, search_type_link})
        types->addWidget(button);
    types->addSpacing(6);
    search_type_select_all = icon_button(form, "search_type_select_all", QStringLiteral(":/Images/select_all.svg"), 30, 20);
    types->addWidget(search_type_select_all);
    search_in_error = icon_button(form, "search_in_error", error_icon, 30, 20);
    // Flat and without focus, this button serves as a warning sign with a tooltip.
    // search_type_changed shows it when no type is checked.
    search_in_error->setFlat(true);
    search_in_error->setFocusPolicy(Qt::NoFocus);
    types->addWidget(search_in_error);
    types->addStretch();
    grid->addLayout(types, row++, 0, 1, 3);
    grid->addItem(new QSpacerItem(1, 9), row++, 0);

    search_in_title = bold_title(form, "search_in_title");
    grid->addWidget(search_in_title, row++, 0, 1, 3);
    // The four place buttons exclude each other only because they have the same parent, form.
    // Giving one of them another parent, for example a group box, would let two be checked at
    // once.
    search_in_code = new QRadioButton(form);
    search_in_code->setObjectName(QStringLiteral("search_in_code"));
    search_in_code->setMinimumHeight(30);
    search_in_code->setChecked(true);
    grid->addWidget(search_in_code, row++, 0, 1, 3);
    search_in_attribute_all = new QRadioButton(form);
    search_in_attribute_all->setObjectName(QStringLiteral("search_in_attribute_all"));
    search_in_attribute_all->setMinimumHeight(30);
    grid->addWidget(search_in_attribute_all, row++, 0, 1, 3);
    search_in_attribute_one = new QRadioButton(form);
    search_in_attribute_one->setObjectName(QStringLiteral("search_in_attribute_one"));
    search_in_attribute_one->setMinimumSize(150, 30);
    grid->addWidget(search_in_attribute_one, row, 0);
    search_in_attribute_list = new QComboBox(form);
    search_in_attribute_list->setObjectName(QStringLiteral("search_in_attribute_list"));
    search_in_attribute_list->setMinimumHeight(30);
    grid->addWidget(search_in_attribute_list, row, 1);
    search_in_attribute_open = icon_button(form, "search_in_attribute_open", QStringLiteral(":/Images/attribute_add.png"), 30, 20);
    grid->addWidget(search_in_attribute_open, row++, 2);
    auto* line = new QFrame(form);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row++, 0, 1, 3);
    auto* number_row = new QHBoxLayout();
    search_in_number = new QRadioButton(form);
    search_in_number->setObjectName(QStringLiteral("search_in_number"));
    search_in_number->setMinimumSize(160, 30);
    number_row->addWidget(search_in_number);
    search_in_number_error = icon_button(form, "search_in_number_error", error_icon, 30, 20);
    search_in_number_error->setFlat(true);
    search_in_number_error->setFocusPolicy(Qt::NoFocus);
    number_row->addWidget(search_in_number_error);
    number_row->addStretch();
    grid->addLayout(number_row, row++, 0, 1, 3);
    grid->addItem(new QSpacerItem(1, 9), row++, 0);

    search_mode_title = bold_title(form, "search_mode_title");
    grid->addWidget(search_mode_title, row++, 0, 1, 3);
    search_mode_list = new QComboBox(form);
    search_mode_list->setObjectName(QStringLiteral("search_mode_list"));
    search_mode_list->setMinimumHeight(30);
    // The entries are added empty and named by index in retranslateUi. The index itself is the
    // stored and searched mode, so a new mode belongs at the end, and the count here, the loop in
    // retranslateUi and the limit in search_get_mode go together.
    for (int i = 0; i < 5; ++i)
        search_mode_list->addItem(QString());
    grid->addWidget(search_mode_list, row++, 0, 1, 3);
    search_mode_case = new QCheckBox(form);
    search_mode_case->setObjectName(QStringLiteral("search_mode_case"));
    search_mode_case->setMinimumHeight(30);
    grid->addWidget(search_mode_case, row++, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    outer->addStretch();

    fond = new QFrame(form);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: %1;}").arg(dialog_bar_colour));
    auto* bar = new QHBoxLayout(fond);
    bar->setContentsMargins(6, 0, 6, 0);
    bt_export = icon_button(fond, "bt_export", QStringLiteral(":/Images/favorite_save.svg"), 24, 18);
    bt_import = icon_button(fond, "bt_import", QStringLiteral(":/Images/favorite_open.svg"), 24, 18);
    reset = icon_button(fond, "reset", QStringLiteral(":/Images/reset.svg"), 24, 16);
    bar->addWidget(bt_export);
    bar->addWidget(bt_import);
    bar->addWidget(reset);
    bar->addStretch();
    ok = new QPushButton(fond);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setMinimumSize(120, 24);
    ok->setFont(QFont(look_font_family, 9));
    ok->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    quit = new QPushButton(fond);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumSize(120, 24);
    quit->setFont(QFont(look_font_family, 9));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
    bar->addWidget(ok);
    bar->addWidget(quit);
    outer->addWidget(fond);
    for (QPushButton* button : {bt_export, bt_import, reset, ok, quit, search_type_select_all, search_in_attribute_open})
        button->setStyleSheet(button_look_style);

    // The chain follows the reading order of the form, but visits ok and quit before the small
    // buttons at the left of the bar. A widget added to the form needs its place in this chain.
    QWidget::setTabOrder(search_type_folder, search_type_material);
    QWidget::setTabOrder(search_type_material, search_type_component);
    QWidget::setTabOrder(search_type_component, search_type_link);
    QWidget::setTabOrder(search_type_link, search_type_select_all);
    QWidget::setTabOrder(search_type_select_all, search_in_code);
    QWidget::setTabOrder(search_in_code, search_in_attribute_all);
    QWidget::setTabOrder(search_in_attribute_all, search_in_attribute_one);
    QWidget::setTabOrder(search_in_attribute_one, search_in_attribute_list);
    QWidget::setTabOrder(search_in_attribute_list, search_in_attribute_open);
    QWidget::setTabOrder(search_in_attribute_open, search_in_number);
    QWidget::setTabOrder(search_in_number, search_mode_list);
    QWidget::setTabOrder(search_mode_list, search_mode_case);
    QWidget::setTabOrder(search_mode_case, ok);
    QWidget::setTabOrder(ok, quit);
    QWidget::setTabOrder(quit, reset);
    QWidget::setTabOrder(reset, bt_import);
    QWidget::setTabOrder(bt_import, bt_export);
    // Comes last because it writes to the widgets created above.
    retranslateUi(form);
}

// Sets texts and tooltips only, so it can run again on a language change without touching the
// checked options or the selected mode.
void Ui_SearchFilter::retranslateUi(QWidget*)
{
    search_type_title->setText(SearchFilterTr::tr("Type d'élément"));
    search_type_folder->setToolTip(SearchFilterTr::tr("Rechercher des Dossiers"));
    search_type_material->setToolTip(SearchFilterTr::tr("Rechercher des Ouvrages"));
    search_type_component->setToolTip(SearchFilterTr::tr("Rechercher des Composants"));
    search_type_link->setToolTip(SearchFilterTr::tr("Rechercher des Liens"));
    search_type_select_all->setToolTip(SearchFilterTr::tr("Sélectionner tous les types."));
    search_in_error->setToolTip(SearchFilterTr::tr("Vous devez choisir 1 élément minimum."));
    search_in_title->setText(SearchFilterTr::tr("Rechercher"));
    search_in_code->setText(SearchFilterTr::tr("Dans les Titres ou les Attribut 83"));
    search_in_attribute_all->setText(SearchFilterTr::tr("Dans tous les attributs"));
    search_in_attribute_one->setText(SearchFilterTr::tr("Dans un attribut spécifique"));
    search_in_number->setText(SearchFilterTr::tr("Un numéro d'attributs"));
    search_in_number_error->setToolTip(SearchFilterTr::tr("Le texte actuel n'est pas un nombre."));
    search_mode_title->setText(SearchFilterTr::tr("Mode de recherche"));
    // The texts reach tr() through a variable, which the translation tools cannot read from the
    // source; the macro marks them for extraction. Their order must match the mode indexes.
    const char* modes[] = {QT_TRANSLATE_NOOP("SearchFilter", "Contient"), QT_TRANSLATE_NOOP("SearchFilter", "Correspondance exacte"), QT_TRANSLATE_NOOP("SearchFilter", "Commençant par"), QT_TRANSLATE_NOOP("SearchFilter", "Finissant par"),
                           QT_TRANSLATE_NOOP("SearchFilter", "Expression régulière")};
    // Renaming the entries in place keeps the current index, which clearing and refilling the list
    // would lose.
    for (int i = 0; i < 5; ++i)
        search_mode_list->setItemText(i, SearchFilterTr::tr(modes[i]));
    search_mode_case->setText(SearchFilterTr::tr("Respecter la casse"));
    bt_export->setToolTip(SearchFilterTr::tr("Enregistrer favoris"));
    bt_import->setToolTip(SearchFilterTr::tr("Charger favoris"));
    reset->setToolTip(SearchFilterTr::tr("Mettre les paramètres par défaut"));
    set_button_text(ok, SearchFilterTr::tr("Rechercher"));
    set_button_text(quit, SearchFilterTr::tr("Annuler"));
}

// ---------------------------------------------------------------------------
// Construction

SearchFiterWidget::SearchFiterWidget(QWidget* tqe_window, TectoraDatas* tectora_datas,
                                     AttributesWidget* picker, QAbstractButton* button, QWidget* parent)
    : QWidget(parent, Qt::Popup), tqe(tqe_window), tectora(tectora_datas), filter_button(button),
      attributes_widget(picker), ui(new Ui_SearchFilter)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);

    // Starting folders for the two file dialogs; the load below replaces them with the stored ones
    // or their defaults.
    export_path = tqe_export_path();
    import_path = tqe_export_path();

    // Column 0 holds the attribute number with its name as tooltip, column 1 the place of the
    // delete button. The list shows the rows through the sorting proxy, so a combo box index is a
    // proxy row and must not be used on search_model directly.
    search_model = new QStandardItemModel(0, 2, this);
    search_filter = new NumericSortProxyModel(0, this);
    search_filter->setSourceModel(search_model);
    search_filter->setDynamicSortFilter(true);
    search_filter->sort(0, Qt::AscendingOrder);
    search_tableview = new QTableView(this);
    search_tableview->horizontalHeader()->hide();
    search_tableview->verticalHeader()->hide();
    search_tableview->setAlternatingRowColors(true);
    search_tableview->setSelectionBehavior(QAbstractItemView::SelectRows);
    search_tableview->setShowGrid(false);
    get_look_tableview(search_tableview);
    // The model goes in before the view, and the header is set up after both: the two sections
    // addressed below exist only once the view has the two-column model.
    ui->search_in_attribute_list->setModel(search_filter);
    ui->search_in_attribute_list->setView(search_tableview);
    search_tableview->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    search_tableview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    search_tableview->horizontalHeader()->resizeSection(1, 24);

    // Must run before the list is built: it fills attributes_list and search_number_current, which
    // search_model_creation then lists and selects. With a single attribute as search place,
    // search_number is settled only by that second step, as the list is still empty during the
    // load.
    search_load_settings(settings_file_path(), false);
    {
        json numbers = json::array();
        for (const QString& number : qAsConst(attributes_list))
            numbers.push_back(number);
        search_model_creation(numbers);
    }

    if (attributes_widget)
        connect(attributes_widget, &AttributesWidget::search_signal, this,
                &SearchFiterWidget::search_attribute_closed);

    // The signals are connected only after loading, so the first fill does not run the slots. As
    // toggled also fires for changes made by code, later bulk changes block it and call the slot
    // once themselves.
    for (QPushButton* type : {ui->search_type_folder, ui->search_type_material, ui->search_type_component,
                              ui->search_type_link})
        connect(type, &QPushButton::toggled, this, &SearchFiterWidget::search_type_changed);
    connect(ui->search_type_select_all, &QPushButton::clicked, this, &SearchFiterWidget::search_type_select_all);
    // Changing the place fires toggled twice, once for the button going off and once for the one
    // going on. The slot recomputes from the present state, so the second run changes nothing.
    for (QRadioButton* place : {ui->search_in_code, ui->search_in_attribute_all, ui->search_in_attribute_one,
                                ui->search_in_number})
        connect(place, &QRadioButton::toggled, this, &SearchFiterWidget::search_options_changed);
    connect(ui->search_in_attribute_open, &QPushButton::clicked, this,
            &SearchFiterWidget::search_attribute_open_clicked);
    connect(ui->search_in_attribute_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SearchFiterWidget::search_number_changed);
    get_look_combobox(ui->search_mode_list);
    connect(ui->search_mode_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SearchFiterWidget::search_mode_changed);
    connect(ui->search_mode_case, &QCheckBox::toggled, this, &SearchFiterWidget::search_case_changed);
    connect(ui->bt_export, &QPushButton::clicked, this, &SearchFiterWidget::search_export);
    connect(ui->bt_import, &QPushButton::clicked, this, &SearchFiterWidget::search_import);
    connect(ui->reset, &QPushButton::clicked, this, &SearchFiterWidget::search_settings_reset);
    connect(ui->ok, &QPushButton::clicked, this, &SearchFiterWidget::search_ok_clicked);
    connect(ui->quit, &QPushButton::clicked, this, &SearchFiterWidget::search_quit_clicked);
    // Loading went through the search_get_ methods, which raise this flag whenever a value differs
    // from the member's initial one; that is no change by the user.
    change_made = false;
}

// Only the structure of pointers is deleted here. The widgets it points to are children of the
// popup and go with it.
SearchFiterWidget::~SearchFiterWidget()
{
    delete ui;
}

// Empty when there is no settings folder. Loading then uses the defaults and saving writes
// nothing, so the callers pass the result on unchecked.
QString SearchFiterWidget::settings_file_path()
{
    const QString folder = tqe_settings_path();
    return folder.isEmpty() ? QString() : folder + search_setting_file + QStringLiteral(".ini");
}

void SearchFiterWidget::retranslate()
{
    ui->retranslateUi(this);
}

// Drops unsaved options and goes back to the stored ones. The list is rebuilt after the load
// because a load outside import mode only fills attributes_list and the wanted number, without
// touching the model.
void SearchFiterWidget::search_reset()
{
    search_load_settings(settings_file_path(), false);
    search_model_reset();
    change_made = false;
}

// ---------------------------------------------------------------------------
// Options file

void SearchFiterWidget::search_load_settings(const QString& file_path, bool import_mode)
{
    // Reads the options, replaces each unusable one by its default and applies them group by
    // group: signals blocked, widgets set, then the matching slot called once. An import leaves
    // the attribute list and the two dialog folders as they are.
    const json defaults = defaults_of_search_setting();
    json datas;
    QByteArray bytes;
    if (import_mode) {
        // A file that cannot be read leaves datas null, which the object test further down turns
        // into the defaults.
        if (platform::read_regular_file(file_path, settings_max_bytes, &bytes))
            datas = platform::parse_json_unordered(bytes);
    } else if (!file_path.isEmpty()) {
        // The program's own options file: what cannot be read in its place is set aside, the user told;
        // a text that is not UTF-8 is only left out, its default used.
        QList<platform::JsonRefusedText> refused;
        // Judges the content for settings_file_read and, as a side effect, leaves the parsed
        // result in datas. Valid JSON of another kind, such as [1, 2], is refused as well, with a
        // reason given here because the parser has none to report.
        const auto usable = [&](const QByteArray& content, QString* why) {
            datas = platform::parse_json_unordered(content, why, platform::json_max_depth, &refused);
            if (datas.is_object())
                return true;
            if (!datas.is_discarded())
                *why = tr("ce n'est pas un objet JSON");
            return false;
        };
        // In any state but Read, datas may still hold the result of a refused attempt, so it is
        // emptied before the defaults are chosen.
        if (settings_file_read(file_path, &bytes, usable, "search_load_settings") == SettingsFileState::Read)
            settings_tell_unreadable_texts(file_path, refused);
        else
            datas = json();
    }
    if (datas.is_discarded() || !datas.is_object()) {
        if (!file_path.isEmpty())
            log_filter(QStringLiteral("search_load_settings"), QStringLiteral("defaults used for ") + file_path);
        datas = defaults;
    }
    // Chooses option by option: if "search_case" holds the text "yes", it fails its boolean check
    // and takes its default, while the other options keep their values from the file.
    auto value = [&](const char* key, auto check) {
        const auto it = datas.find(key);
        return it != datas.end() && check(*it) ? *it : defaults.at(key);
    };

    // The order is folder, material, component, link, the same as search_save_settings writes. An
    // array of another length is refused whole, but a single entry that is not a boolean just
    // switches its type off: [true, 1, true, false] leaves folder and component on.
    const json types = value("ele_type", [](const json& j) { return j.is_array() && j.size() == 4; });
    {
        const QList<QPushButton*> buttons{ui->search_type_folder, ui->search_type_material,
                                          ui->search_type_component, ui->search_type_link};
        for (int i = 0; i < 4; ++i) {
            // Without the blocker each button would run search_type_changed on a half-applied set;
            // the call after the loop sees all four.
            const QSignalBlocker blocker(buttons[i]);
            buttons[i]->setChecked(types[std::size_t(i)].is_boolean() && types[std::size_t(i)].get<bool>());
        }
        search_type_changed();
    }

    const json option = value("search_option", [](const json& j) { return j.is_number_integer(); });
    {
        // 0 is the title or code search, 1 all attributes, 2 one attribute, 3 an attribute number.
        // Any other value, for example 7, falls back to 0. The numbers must match those written in
        // search_save_settings.
        const int place = option.get<int>();
        QRadioButton* chosen = place == 1   ? ui->search_in_attribute_all
                               : place == 2 ? ui->search_in_attribute_one
                               : place == 3 ? ui->search_in_number
                                            : ui->search_in_code;
        // All four are blocked, since checking one unchecks another and that one would emit
        // toggled as well.
        const QSignalBlocker b1(ui->search_in_code), b2(ui->search_in_attribute_all),
            b3(ui->search_in_attribute_one), b4(ui->search_in_number);
        chosen->setChecked(true);
    }
    search_options_changed();

    if (!import_mode) {
        const json list = value("attributes_list", [](const json& j) { return j.is_array() && !j.empty(); });
        // Pairs each number's value with its text from the file, so the list is ordered by value
        // and not by characters: "207", "9", "83" becomes "9", "83", "207".
        QList<QPair<qlonglong, QString>> sorted;
        for (const json& entry : list) {
            if (!entry.is_string())
                continue;
            const QString normal = whole_number_text(entry.get<QString>());
            // Eighteen digits always fit a qlonglong, whose largest value has nineteen, so the
            // conversion below cannot overflow.
            if (normal.isEmpty() || normal.size() > 18)
                continue;
            sorted.append({normal.toLongLong(), entry.get<QString>()});
        }
        // The stable sort keeps entries of equal value in file order; search_model_creation later
        // takes the first of them.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        attributes_list.clear();
        for (const auto& entry : sorted)
            attributes_list.append(entry.second);
    }

    const json mode = value("search_mode", [](const json& j) { return j.is_number_integer(); });
    {
        const QSignalBlocker blocker(ui->search_mode_list);
        const int index = mode.get<int>();
        // An index outside the list clears the selection: a stored 9 gives -1, which
        // search_get_mode then reads as mode 0.
        ui->search_mode_list->setCurrentIndex(index >= 0 && index < ui->search_mode_list->count() ? index : -1);
    }
    search_mode_changed();

    const json number = value("search_number", [](const json& j) { return j.is_string(); });
    search_number_current = number.get<QString>();
    // An import keeps the existing list, so the number can be selected at once. Otherwise the
    // model is built after this method returns, and search_model_creation does the selecting.
    if (import_mode)
        search_model_select(search_number_current);

    const json sensitive = value("search_case", [](const json& j) { return j.is_boolean(); });
    {
        const QSignalBlocker blocker(ui->search_mode_case);
        ui->search_mode_case->setChecked(sensitive.get<bool>());
    }
    search_case_changed();

    if (!import_mode) {
        const json exported = value("path_export", [](const json& j) { return j.is_string(); });
        const json imported = value("path_import", [](const json& j) { return j.is_string(); });
        export_path = exported.get<QString>();
        import_path = imported.get<QString>();
    }
}

// Writes the present state of the widgets and returns whether the file was written. An export
// leaves out the attribute list and does not update the dialog folders, matching what an import
// ignores.
bool SearchFiterWidget::search_save_settings(const QString& file_path, bool export_mode)
{
    if (file_path.isEmpty()) {
        log_filter(QStringLiteral("search_save_settings"), QStringLiteral("no settings folder, nothing written"));
        return false;
    }
    // Starts from the stored settings, so keys that are not set below pass through unchanged.
    json datas = settings_read(search_setting_file);
    if (export_mode) {
        datas.erase("attributes_list");
    } else {
        json list = json::array();
        for (const QString& number : search_get_attributes_list())
            list.push_back(number);
        datas["attributes_list"] = list;
    }
    // Same order as the buttons in search_load_settings; the array carries no names, so the two
    // places must change together.
    datas["ele_type"] = {ui->search_type_folder->isChecked(), ui->search_type_material->isChecked(),
                         ui->search_type_component->isChecked(), ui->search_type_link->isChecked()};
    if (!export_mode) {
        datas["path_export"] = export_path;
        datas["path_import"] = import_path;
    }
    datas["search_case"] = ui->search_mode_case->isChecked();
    datas["search_mode"] = ui->search_mode_list->currentIndex();
    datas["search_number"] = ui->search_in_attribute_list->currentText();
    // The single-attribute test stands before the number test, but the order does not matter as
    // the buttons exclude each other; the title or code search is what remains, 0.
    datas["search_option"] = ui->search_in_attribute_all->isChecked()   ? 1
                             : ui->search_in_attribute_one->isChecked() ? 2
                             : ui->search_in_number->isChecked()        ? 3
                                                                         : 0;
    QString error;
    // The program's own file is replaced only after its backup, never when it could not be read.
    const bool written = export_mode ? platform::write_file_atomic(file_path, settings_dump(datas), &error)
                                     : settings_file_write(file_path, settings_dump(datas), settings_backup_copies, &error);
    if (!written) {
        log_filter(QStringLiteral("search_save_settings"), QStringLiteral("not written : ") + error);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Option fields

void SearchFiterWidget::search_get_type()
{
    // Builds an anchored pattern from the checked types: with folder and link on, it is "^(", the
    // folder code, "|", the link code and ")$", so a code matches only as a whole. The codes go in
    // unescaped and must hold no pattern characters. With no type checked the pattern is empty,
    // and ok is disabled then.
    QStringList codes;
    if (ui->search_type_folder->isChecked())
        codes << folder_code;
    if (ui->search_type_material->isChecked())
        codes << material_code;
    if (ui->search_type_component->isChecked())
        codes << component_code;
    if (ui->search_type_link->isChecked())
        codes << link_code;
    const QString type = codes.isEmpty() ? QString() : QStringLiteral("^(") + codes.join('|') + QStringLiteral(")$");
    // This and the other search_get_ methods only raise change_made, never lower it, so going back
    // to the first value still counts as a change until the popup is shown or reset again.
    if (type != search_type)
        change_made = true;
    search_type = type;
}

// Only the search for an attribute number looks in the number column; the other three places look
// in the value column.
void SearchFiterWidget::search_get_column()
{
    const int column = ui->search_in_number->isChecked() ? col_cat_number : col_cat_value;
    if (column != search_column)
        change_made = true;
    search_column = column;
}

// Gives the attribute the search is limited to: the default one for titles and codes, the listed
// one for a single attribute. For all attributes, for a number search, or when the list shows no
// plain number, it stays empty.
void SearchFiterWidget::search_get_number()
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QString number;
    if (ui->search_in_code->isChecked()) {
        number = attribute_default_base;
    } else if (ui->search_in_attribute_one->isChecked()) {
        const QString current = ui->search_in_attribute_list->currentText();
        if (digits.match(current).hasMatch())
            number = current;
    }
    if (number != search_number)
        change_made = true;
    search_number = number;
}

// Without a selection, index -1, the mode falls back to 0, the "contains" search.
void SearchFiterWidget::search_get_mode()
{
    const int index = ui->search_mode_list->currentIndex();
    // "Expression régulière" keeps its index so the tree searches the raw pattern.
    const int mode = index >= 0 && index <= 4 ? index : 0;
    if (mode != search_mode)
        change_made = true;
    search_mode = mode;
}

void SearchFiterWidget::search_get_case()
{
    const Qt::CaseSensitivity sensitivity = ui->search_mode_case->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (sensitivity != search_case)
        change_made = true;
    search_case = sensitivity;
}

// Counts the checked types. At 0 the ok button is off and the warning shows; at 4 there is nothing
// left to select, so the select-all button is off. The ok state set here is also what the Enter
// key and search_ok_clicked test.
void SearchFiterWidget::search_type_changed()
{
    const int on = int(ui->search_type_folder->isChecked()) + int(ui->search_type_material->isChecked())
                   + int(ui->search_type_component->isChecked()) + int(ui->search_type_link->isChecked());
    ui->ok->setEnabled(on > 0);
    ui->search_in_error->setVisible(on == 0);
    ui->search_type_select_all->setEnabled(on < 4);
    search_get_type();
}

void SearchFiterWidget::search_type_select_all()
{
    for (QPushButton* type : {ui->search_type_folder, ui->search_type_material, ui->search_type_component,
                              ui->search_type_link}) {
        // Blocked so that the four changes lead to one refresh, after the loop.
        const QSignalBlocker blocker(type);
        type->setChecked(true);
    }
    search_type_changed();
}

// Brings the controls in line with the chosen place, then updates column and number. It also reads
// search_current, so search_show must set that text before calling it.
void SearchFiterWidget::search_options_changed()
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const bool one = ui->search_in_attribute_one->isChecked();
    ui->search_in_attribute_list->setEnabled(one);
    ui->search_in_attribute_open->setEnabled(one);
    // The sign needs a number search with a text that is not all digits: "12a" shows it, "83" and
    // an empty text do not.
    ui->search_in_number_error->setVisible(ui->search_in_number->isChecked() && !search_current.isEmpty()
                                           && !digits.match(search_current).hasMatch());
    search_get_column();
    search_get_number();
}

// Updates only the number to search. search_number_current is left alone, so the wanted selection
// survives while the rows are being removed and built again.
void SearchFiterWidget::search_number_changed()
{
    search_get_number();
}

void SearchFiterWidget::search_mode_changed()
{
    // Index 4 is the regular expression, for which the case option is greyed out. Its checked
    // state stays and is still read by search_get_case.
    ui->search_mode_case->setEnabled(ui->search_mode_list->currentIndex() != 4);
    search_get_mode();
}

void SearchFiterWidget::search_case_changed()
{
    search_get_case();
}

// ---------------------------------------------------------------------------
// Attribute list

void SearchFiterWidget::search_model_reset()
{
    // Emptying the model moves the combo box off its entry, but search_number_current still holds
    // the number that search_model_creation selects again.
    search_model->removeRows(0, search_model->rowCount());
    json numbers = json::array();
    for (const QString& number : qAsConst(attributes_list))
        numbers.push_back(number);
    search_model_creation(numbers);
}

// The tooltip is more than a hint: search_get_index finds an attribute's name by it. The second
// cell stays empty until search_model_button_refresh puts a button over it.
void SearchFiterWidget::search_model_add_item(const QString& number, const QString& name)
{
    auto* cell = new QStandardItem(get_icon(attribute_icon), number);
    cell->setToolTip(name);
    cell->setData(number.toInt(), user_data_type);
    cell->setEditable(false);
    auto* remove = new QStandardItem();
    remove->setToolTip(SearchFilterTr::tr("Supprimer cet attribut de la liste"));
    remove->setEditable(false);
    search_model->appendRow({cell, remove});
}

// Adds the usable numbers, then sorts, makes the buttons and selects, in that order, because
// buttons and selection go by the sorted rows. Existing rows are not removed; search_model_reset
// does that first.
void SearchFiterWidget::search_model_creation(const json& numbers)
{
    if (!numbers.is_array() || numbers.empty()) {
        log_filter(QStringLiteral("search_model_creation"), QStringLiteral("no attribute number to list"));
        return;
    }
    // The combo box picks an entry by itself when the first row arrives. Blocked, it does not run
    // search_number_changed for that passing choice; the last line reads the final one.
    const QSignalBlocker blocker(ui->search_in_attribute_list);
    for (const json& entry : numbers) {
        const QString text = entry.is_string() ? entry.get<QString>() : QString();
        const QString number = whole_number_text(text);
        // Accepts 1 to 5 digits other than "0": "83" passes, "123456" is skipped. The number must
        // also be defined in the attribute dictionary, which supplies its name.
        if (number.isEmpty() || number.size() > 5 || number == QLatin1String("0")) {
            log_filter(QStringLiteral("search_model_creation"), QStringLiteral("skipped : ") + text);
            continue;
        }
        if (!tectora || !tectora->attributes_dict.contains(number)) {
            log_filter(QStringLiteral("search_model_creation"), QStringLiteral("not defined : ") + number);
            continue;
        }
        const QString name = tectora->attributes_dict.value(number).name;
        // Duplicates are told by name and not by number, so of two numbers with the same name only
        // the first is listed.
        if (search_get_index(name, true, false) >= 0) {
            log_filter(QStringLiteral("search_model_creation"), QStringLiteral("already listed : ") + number);
            continue;
        }
        search_model_add_item(number, name);
    }
    search_model_sort();
    search_model_button_refresh();
    search_model_select(search_number_current);
    // search_model_select reads the number only when it finds its row; this call covers a wanted
    // number that is not listed.
    search_get_number();
}

// Adds one number and returns false when it is undefined or its name is already listed. The former
// selection is restored afterwards, so a caller that wants the new number selected must do that
// itself.
bool SearchFiterWidget::search_model_add(const QString& text)
{
    const QString number = whole_number_text(text);
    if (number.isEmpty() || !tectora || !tectora->attributes_dict.contains(number)) {
        log_filter(QStringLiteral("search_model_add"), QStringLiteral("not defined : ") + text);
        return false;
    }
    const QString name = tectora->attributes_dict.value(number).name;
    if (search_get_index(name, true, false) >= 0)
        return false;
    search_model_add_item(number, name);
    search_model_sort();
    search_model_button_refresh();
    search_model_select(search_number_current);
    return true;
}

void SearchFiterWidget::search_model_sort()
{
    search_filter->sort(0, Qt::AscendingOrder);
}

// Selects by number text. If the number is not listed, the selection and search_number_current
// stay as they were.
bool SearchFiterWidget::search_model_select(const QString& number)
{
    const int row = search_get_index(number, false, true);
    if (row < 0) {
        log_filter(QStringLiteral("search_model_select"), QStringLiteral("not listed : ") + number);
        return false;
    }
    ui->search_in_attribute_list->setCurrentIndex(row);
    search_number_current = number;
    // Called directly because the combo box emits nothing when the row is already current or its
    // signals are blocked.
    search_get_number();
    return true;
}

// Finds a row by name or number, -1 if there is none. The row counts in the model for removing, or
// in the proxy for the combo box: with "207" added before "83", "207" is model row 0 but sorted
// row 1.
int SearchFiterWidget::search_get_index(const QString& text, bool by_name, bool in_proxy) const
{
    for (int row = 0; row < search_model->rowCount(); ++row) {
        const QStandardItem* cell = search_model->item(row, 0);
        if ((by_name ? cell->toolTip() : cell->text()) != text)
            continue;
        if (!in_proxy)
            return row;
        return search_filter->mapFromSource(search_model->index(row, 0)).row();
    }
    return -1;
}

// Returns each number once, in the order of the model and not of the sorted view. The list is used
// for the options file and to tell the picker what is already there.
QStringList SearchFiterWidget::search_get_attributes_list() const
{
    QStringList numbers;
    for (int row = 0; row < search_model->rowCount(); ++row) {
        const QString number = whole_number_text(search_model->item(row, 0)->text());
        if (!number.isEmpty() && !numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

// Puts a new delete button on each sorted row. The view owns the buttons and deletes the one it
// replaces. Buttons belong to rows and not to their content, so this must run again after rows are
// added or removed.
void SearchFiterWidget::search_model_button_refresh()
{
    for (int row = 0; row < search_filter->rowCount(); ++row) {
        const QModelIndex cell = search_filter->index(row, 0);
        const QString number = cell.data().toString();
        auto* remove = new QPushButton(get_icon(QStringLiteral(":/Images/delete.svg")), QString());
        remove->setFlat(true);
        remove->setIconSize(QSize(20, 20));
        remove->setToolTip(SearchFilterTr::tr("Supprimer cet attribut de la liste"));
        // The default attribute stays in the list, as its button cannot be clicked.
        remove->setEnabled(number != attribute_default_base);
        // The button remembers the number and looks up its row on the click, because sorting and
        // removing shift the rows after it was made.
        connect(remove, &QPushButton::clicked, this, [this, number] {
            const int model_row = search_get_index(number, false, false);
            if (model_row < 0)
                return;
            // Both are read before the removal, which changes the combo box's current entry.
            const bool current = ui->search_in_attribute_list->currentText() == number;
            const int view_row = ui->search_in_attribute_list->currentIndex();
            search_model->removeRow(model_row);
            if (current && search_filter->rowCount() > 0) {
                // Keeps the selection at the same place: removing row 0 selects the entry that
                // moved up into it, and removing row 2 of three gives min(2, 1) = 1, the new last
                // row.
                const int next = std::min(view_row, search_filter->rowCount() - 1);
                ui->search_in_attribute_list->setCurrentIndex(next);
                search_number_current = ui->search_in_attribute_list->currentText();
            }
            search_get_number();
            // The buttons are made again after the click that runs here has returned.
            QMetaObject::invokeMethod(this, &SearchFiterWidget::search_model_button_refresh, Qt::QueuedConnection);
        });
        search_tableview->setIndexWidget(search_filter->index(row, 1), remove);
    }
}

// ---------------------------------------------------------------------------
// Attribute picker

void SearchFiterWidget::search_attribute_open_clicked()
{
    if (!attributes_widget)
        return;
    // Set before the picker opens, so that its answer is recognised by search_attribute_closed.
    // The numbers already listed are handed over with the request.
    m_picker_asked = true;
    attributes_widget->attribute_show(QStringLiteral("Search"), tqe, search_get_attributes_list());
}

void SearchFiterWidget::search_attribute_closed(const QString& number)
{
    // The picker answers every popup; only the one that asked takes it.
    if (!m_picker_asked)
        return;
    // Lowered at once, so that a later answer meant for another popup is ignored.
    m_picker_asked = false;
    {
        const QSignalBlocker blocker(ui->search_in_attribute_list);
        search_model_add(number);
        // search_model_add puts the old selection back, so the picked number is selected
        // afterwards. This also serves a number that was already listed, where the add returns
        // false.
        search_model_select(whole_number_text(number));
    }
    // Brings the popup back with the same search text, whether or not a number was added.
    search_show(search_current);
}

// ---------------------------------------------------------------------------
// Buttons

QStringList SearchFiterWidget::shortcut_folders() const
{
    // The export folder is always offered; the three data folders only when their paths are known.
    QStringList folders{tqe_export_path()};
    if (tectora && tectora->tectora_paths)
        folders << tectora->tectora_paths->std_path << tectora->tectora_paths->prj_path
                << tectora->tectora_paths->usr_path;
    return folders;
}

void SearchFiterWidget::search_export()
{
    const FileFilters filters{{SearchFilterTr::tr("Fichier") + QStringLiteral(" INI"), {QStringLiteral(".ini")}}};
    const QString path = browser_file(this, application_title, filters, {search_setting_file, QStringLiteral("path_export")},
                                      shortcut_folders(), export_path, tqe_export_path(), QString(), true, true);
    if (!path.isEmpty()) {
        // Only the folder is kept for the next dialog. It reaches the options file when the popup
        // closes, as an export does not update it.
        export_path = file_folder_path(path);
        search_save_settings(path, true);
    }
    search_show(search_current);
}

void SearchFiterWidget::search_import()
{
    const FileFilters filters{{SearchFilterTr::tr("Fichier") + QStringLiteral(" INI"), {QStringLiteral(".ini")}}};
    const QString path = browser_file(this, application_title, filters, {search_setting_file, QStringLiteral("path_import")},
                                      shortcut_folders(), import_path, tqe_export_path(), QString(), true, false);
    if (!path.isEmpty()) {
        import_path = file_folder_path(path);
        // Applies the file to the widgets at once, but the search itself changes only when ok is
        // pressed.
        search_load_settings(path, true);
    }
    search_show(search_current);
}

// Sets fixed values and not those of the defaults table: all types, all attributes, "contains",
// case ignored. The attribute list stays. Each slot is also called directly, because a widget that
// already has its value emits nothing.
void SearchFiterWidget::search_settings_reset()
{
    search_type_select_all();
    ui->search_in_attribute_all->setChecked(true);
    search_options_changed();
    ui->search_mode_list->setCurrentIndex(0);
    search_mode_changed();
    ui->search_mode_case->setChecked(false);
    search_case_changed();
}

void SearchFiterWidget::search_ok_clicked()
{
    if (!ui->ok->isEnabled())
        return;
    // Must be set before close(), since closeEvent reads it to tell an accepted popup from a
    // cancelled one.
    save_ok = true;
    // Reads the widgets once more, so that the searched values match what is shown at the moment
    // of acceptance.
    search_get_type();
    search_get_column();
    search_get_number();
    search_get_mode();
    search_get_case();
    close();
    // Emitted after close(), so the options are stored and the popup is closed before the search
    // starts again.
    emit modify_search_filter();
}

void SearchFiterWidget::search_quit_clicked()
{
    save_ok = false;
    close();
}

// Enter is consumed even while ok is disabled, so it does nothing with no type checked. Escape
// takes the same way as the cancel button.
void SearchFiterWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (ui->ok->isEnabled())
            search_ok_clicked();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        search_quit_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Writes the options on each close, cancelled or not. The cancel signal follows only if nothing
// was accepted and a search value changed; a click outside the popup also ends here and counts as
// a cancel.
void SearchFiterWidget::closeEvent(QCloseEvent* event)
{
    search_save_settings(settings_file_path(), false);
    QWidget::closeEvent(event);
    if (!save_ok && change_made)
        emit cancel_search_filter();
}

// ---------------------------------------------------------------------------
// Showing

void SearchFiterWidget::search_show(const QString& current)
{
    // Places the popup under the filter button with their right edges aligned. Without a button it
    // stays where it is.
    if (filter_button) {
        const QPoint bottom_right = filter_button->mapToGlobal(QPoint(filter_button->width(), filter_button->height()));
        const QPoint top = filter_button->mapToGlobal(QPoint(0, 0));
        QRect area;
        if (QScreen* screen = QApplication::screenAt(bottom_right))
            area = screen->availableGeometry();
        int x = bottom_right.x() - width();
        int y = bottom_right.y();
        // Flips the popup above the button when it would leave the screen: with the button from y
        // 670 to 700, a height of 409 and a screen bottom of 1079, 700 + 409 = 1109 is too low, so
        // y becomes 670 - 409 = 261. If no screen is found, it stays below.
        if (area.isValid() && y + height() > area.bottom())
            y = top.y() - height();
        move(x, y);
    }
    search_current = current;
    search_options_changed();
    // Cleared after search_options_changed, which may raise it, so that only changes made while
    // the popup is open count.
    change_made = false;
    // Starts as not accepted, so any way of closing other than ok is a cancel.
    save_ok = false;
    show();
}
