// The search-and-replace window: form, attribute list, search, results,
// button states and settings.
#include "search/replace.h"

#include "attribute_sets/attributes_widget.h"
#include "foundation/widgets/bounded_text_delegate.h"
#include "foundation/widgets/formatting.h"
#include "attributes/widget_calendar.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "search/search_forms.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using json = nlohmann::ordered_json;

namespace {

using search_forms::bold_title;
using search_forms::whole_number_text;

void log_replace(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("replace"), QStringLiteral("Replace"), where, text});
}

// Gives the free functions and the form class, which are not QObjects, a tr() of their own. The
// context is "Replace", so the lookups share the context of the Replace class; another name here
// would leave these texts untranslated.
struct ReplaceTr {
    Q_DECLARE_TR_FUNCTIONS(Replace)
};

// Must stay defined before button_look_highlighted, which is computed from it when the program
// starts: constants of one source file are initialised in the order they are written.
const QString button_look = QStringLiteral(
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px; background-color: qlineargradient(x1:0, y1:0, x2:0, "
    "y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7); padding: 0px 6px;}"
    "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 "
    "#F8F8F8);}");
// Derived by swapping the border text inside a copy of button_look. The searched text has to match
// that border exactly; if the border in button_look is edited alone, replace() finds nothing and
// the highlighted look becomes identical to the plain one.
const QString button_look_highlighted = QString(button_look).replace(
    QStringLiteral("border: 1px solid #8f8f91"), QStringLiteral("border: 2px solid orange"));

// The width is 30 by default. The buttons of the editor rows ask for 40, the width of kind_label,
// so that labels and buttons there take the same space.
QPushButton* square_button(QWidget* parent, const char* name, const QString& icon, int width = 30)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(width, 30);
    return button;
}

QLabel* kind_label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(40, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{color: grey; font-weight: bold;}"));
    return label;
}

// With a holder the layout is installed on that widget at once. Without one it has no owner until
// it is added to another layout, so a row made that way must be handed on, as add_block does.
QHBoxLayout* row_layout(QWidget* holder = nullptr)
{
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    return layout;
}

// Reads a saved attribute list tolerantly: text and whole-number entries are both accepted, so
// ["83", 207] gives "83" and "207", and entries of other types are skipped. Duplicates are kept
// here and dropped later by attribute_model_creation.
QStringList stored_numbers(const json& value)
{
    QStringList numbers;
    if (value.is_array()) {
        for (const json& entry : value) {
            if (entry.is_string())
                numbers.append(QString::fromStdString(entry.get<std::string>()));
            else if (entry.is_number_integer())
                numbers.append(QString::number(entry.get<qint64>()));
        }
    }
    // A missing key, a value that is not an array and an array without one usable entry all end
    // here, so the caller never gets an empty list.
    if (numbers.isEmpty())
        numbers = QStringList{attribute_default_base, QStringLiteral("207")};
    return numbers;
}

}  // namespace

// ---------------------------------------------------------------------------
// Form

void Ui_Replace::setupUi(QWidget* Replace)
{
    Replace->setObjectName(QStringLiteral("Replace"));
    Replace->setWindowModality(Qt::ApplicationModal);
    Replace->setWindowIcon(get_icon(tqe_icon));
    Replace->resize(450, 600);
    Replace->setMinimumSize(450, 600);
    Replace->setAutoFillBackground(true);
    QPalette palette = Replace->palette();
    palette.setColor(QPalette::Window, Qt::white);
    Replace->setPalette(palette);

    auto* outer = new QVBoxLayout(Replace);
    outer->setContentsMargins(0, 6, 0, 0);
    outer->setSpacing(0);
    auto* content = new QVBoxLayout();
    content->setContentsMargins(9, 0, 9, 9);
    content->setSpacing(15);
    outer->addLayout(content, 1);

    // Stacks a title above its row and hands both to the content layout, which then owns them. The
    // results block is built by hand instead, because its table is a widget and has to take the
    // remaining height.
    auto add_block = [content](QLabel* title, QLayout* row) {
        auto* block = new QVBoxLayout();
        block->setSpacing(3);
        block->addWidget(title);
        block->addLayout(row);
        content->addLayout(block);
    };

    ele_title = bold_title(Replace, "ele_title");
    QHBoxLayout* ele_row = row_layout();
    material_bt = new QPushButton(get_icon(material_icon), QString(), Replace);
    material_bt->setObjectName(QStringLiteral("material_bt"));
    component_bt = new QPushButton(get_icon(component_icon), QString(), Replace);
    component_bt->setObjectName(QStringLiteral("component_bt"));
    auto* group = new QButtonGroup(Replace);
    for (QPushButton* button : {material_bt, component_bt}) {
        button->setCheckable(true);
        button->setMinimumHeight(30);
        group->addButton(button);
        ele_row->addWidget(button, 1);
    }
    // Exactly one of the two type buttons is checked at a time. The other methods rely on this:
    // they test component_bt alone and take "not checked" to mean material.
    group->setExclusive(true);
    material_bt->setChecked(true);
    ele_reset_bt = square_button(Replace, "ele_reset_bt", QStringLiteral(":/Images/reset.svg"));
    ele_row->addWidget(ele_reset_bt);
    add_block(ele_title, ele_row);

    attribute_title = bold_title(Replace, "attribute_title");
    QHBoxLayout* attribute_row = row_layout();
    attribute_combo = new QComboBox(Replace);
    attribute_combo->setObjectName(QStringLiteral("attribute_combo"));
    attribute_combo->setMinimumHeight(30);
    attribute_show_bt = square_button(Replace, "attribute_show_bt", QStringLiteral(":/Images/attribute_add.png"));
    library_show_bt = square_button(Replace, "library_show_bt", QStringLiteral(":/Images/external_bdd_show.svg"));
    attribute_reset = square_button(Replace, "attribute_reset", QStringLiteral(":/Images/reset.svg"));
    attribute_row->addWidget(attribute_combo, 1);
    for (QPushButton* button : {attribute_show_bt, library_show_bt, attribute_reset})
        attribute_row->addWidget(button);
    add_block(attribute_title, attribute_row);

    value_title = bold_title(Replace, "value_title");
    QHBoxLayout* value_row = row_layout();
    value_search = new QLineEdit(Replace);
    value_search->setObjectName(QStringLiteral("value_search"));
    value_search->setMinimumHeight(30);
    value_reset = square_button(Replace, "value_reset", QStringLiteral(":/Images/reset.svg"));
    value_row->addWidget(value_search, 1);
    value_row->addWidget(value_reset);
    add_block(value_title, value_row);

    replace_title = bold_title(Replace, "replace_title");
    QHBoxLayout* editors = row_layout();
    lineedit_widget = new QWidget(Replace);
    QHBoxLayout* line_row = row_layout(lineedit_widget);
    lineedit_value = new QLineEdit(lineedit_widget);
    lineedit_value->setObjectName(QStringLiteral("lineedit_value"));
    lineedit_value->setMinimumHeight(30);
    lineedit_type = kind_label(lineedit_widget, "lineedit_type");
    lineedit_format_bt = square_button(lineedit_widget, "lineedit_format_bt", QStringLiteral(":/Images/format.png"), 40);
    calendar_bt = square_button(lineedit_widget, "calendar_bt", QStringLiteral(":/Images/calendar.svg"), 40);
    line_row->addWidget(lineedit_value, 1);
    line_row->addWidget(lineedit_type);
    line_row->addWidget(lineedit_format_bt);
    line_row->addWidget(calendar_bt);
    combo_widget = new QWidget(Replace);
    QHBoxLayout* combo_row = row_layout(combo_widget);
    combo_value = new QComboBox(combo_widget);
    combo_value->setObjectName(QStringLiteral("combo_value"));
    combo_value->setEditable(true);
    // Text typed by the user is not added to the list when Enter is pressed. The combo can
    // therefore hold a value that matches none of its rows.
    combo_value->setInsertPolicy(QComboBox::NoInsert);
    combo_value->setMinimumHeight(30);
    combo_index = kind_label(combo_widget, "combo_index");
    combo_type = square_button(combo_widget, "combo_type", attribute_editable_icon, 40);
    // Disabled and flat, this button serves as an icon with a tooltip and never emits a click.
    combo_type->setEnabled(false);
    combo_type->setFlat(true);
    combo_row->addWidget(combo_value, 1);
    combo_row->addWidget(combo_index);
    combo_row->addWidget(combo_type);
    checkbox_widget = new QWidget(Replace);
    QHBoxLayout* check_row = row_layout(checkbox_widget);
    checkbox_value = new QCheckBox(checkbox_widget);
    checkbox_value->setObjectName(QStringLiteral("checkbox_value"));
    checkbox_value->setMinimumHeight(30);
    checkbox_type = kind_label(checkbox_widget, "checkbox_type");
    checkbox_type->setText(QStringLiteral("123"));
    check_row->addWidget(checkbox_value, 1);
    check_row->addWidget(checkbox_type);
    for (QWidget* editor : {lineedit_widget, combo_widget, checkbox_widget})
        editors->addWidget(editor, 1);
    // The three editors share one row and start with the line edit shown. Other methods find out
    // which one is in use with isHidden() on these holder widgets, so an editor must be switched
    // through its holder and not through the field inside it.
    combo_widget->hide();
    checkbox_widget->hide();
    add_block(replace_title, editors);

    search_title = bold_title(Replace, "search_title");
    QHBoxLayout* search_row = row_layout();
    search_bt = new QPushButton(Replace);
    search_bt->setObjectName(QStringLiteral("search_bt"));
    search_bt->setMinimumHeight(30);
    search_row->addWidget(search_bt);
    add_block(search_title, search_row);

    results_title = bold_title(Replace, "results_title");
    results_view = new QTableView(Replace);
    results_view->setObjectName(QStringLiteral("results_view"));
    // Built without add_block so that the table gets a stretch of 1, both in its block and in the
    // content layout. It alone grows when the window is made taller.
    auto* results_block = new QVBoxLayout();
    results_block->setSpacing(3);
    results_block->addWidget(results_title);
    results_block->addWidget(results_view, 1);
    content->addLayout(results_block, 1);

    bottom_bar = new QWidget(Replace);
    bottom_bar->setObjectName(QStringLiteral("bottom_bar"));
    bottom_bar->setFixedHeight(38);
    bottom_bar->setAutoFillBackground(true);
    QPalette bar_palette = bottom_bar->palette();
    bar_palette.setColor(QPalette::Window, QColor(QStringLiteral("#DBE4EE")));
    bottom_bar->setPalette(bar_palette);
    auto* bar_row = new QHBoxLayout(bottom_bar);
    bar_row->setContentsMargins(9, 0, 15, 0);
    bar_row->addStretch(1);
    replace_bt = new QPushButton(bottom_bar);
    replace_bt->setObjectName(QStringLiteral("replace_bt"));
    replace_all_bt = new QPushButton(bottom_bar);
    replace_all_bt->setObjectName(QStringLiteral("replace_all_bt"));
    quit = new QPushButton(bottom_bar);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QPushButton* button : {replace_bt, replace_all_bt, quit}) {
        button->setMinimumSize(120, 24);
        bar_row->addWidget(button);
    }
    // Both start disabled because replace_buttons_manage returns early as long as the window is
    // not visible, and so cannot set their first state during construction.
    replace_bt->setEnabled(false);
    replace_all_bt->setEnabled(false);
    outer->addWidget(bottom_bar);

    for (QPushButton* button : {search_bt, ele_reset_bt, attribute_reset, value_reset, attribute_show_bt,
                                library_show_bt, replace_bt, replace_all_bt, quit})
        button->setStyleSheet(button_look);
    const QString arrow = QStringLiteral("QComboBox::down-arrow{image: url(:/Images/spin_down.svg);}");
    attribute_combo->setStyleSheet(arrow);
    combo_value->setStyleSheet(arrow);

    QWidget* order[] = {material_bt,     component_bt,      ele_reset_bt,   attribute_combo, attribute_show_bt,
                        library_show_bt, attribute_reset,   value_search,   value_reset,     lineedit_value,
                        lineedit_format_bt, calendar_bt,    combo_value,    checkbox_value,  search_bt,
                        results_view,    replace_bt,        replace_all_bt, quit};
    // Chains the array pair by pair: the 19 widgets give 18 calls, first to second, second to
    // third and so on. The pairs have to be set in this order, since each call places its second
    // widget right after its first.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Comes last because it writes to widgets created throughout this method; a pointer still null
    // would crash it.
    retranslateUi(Replace);
}

void Ui_Replace::retranslateUi(QWidget* Replace)
{
    Replace->setWindowTitle(ReplaceTr::tr("Rechercher et Remplacer"));
    ele_title->setText(ReplaceTr::tr("Type élément"));
    material_bt->setText(ReplaceTr::tr("Ouvrage"));
    component_bt->setText(ReplaceTr::tr("Composant"));
    attribute_title->setText(ReplaceTr::tr("Numéro d'attribut"));
    attribute_show_bt->setToolTip(ReplaceTr::tr("Ajout attribut"));
    library_show_bt->setToolTip(ReplaceTr::tr("Bible externe"));
    value_title->setText(ReplaceTr::tr("Valeur recherchée"));
    value_search->setPlaceholderText(ReplaceTr::tr("Valeur recherchée"));
    replace_title->setText(ReplaceTr::tr("Remplacer par"));
    lineedit_value->setPlaceholderText(ReplaceTr::tr("Remplacer par"));
    calendar_bt->setToolTip(ReplaceTr::tr("Ouvrir le calendrier"));
    combo_index->setToolTip(ReplaceTr::tr("Index de l'élément choisi"));
    combo_type->setToolTip(ReplaceTr::tr("Cette liste déroulante est éditable"));
    search_title->setText(ReplaceTr::tr("Recherche"));
    search_bt->setText(ReplaceTr::tr("Rechercher"));
    search_bt->setToolTip(ReplaceTr::tr("Lancer la recherche"));
    results_title->setText(ReplaceTr::tr("Résultats"));
    replace_bt->setText(ReplaceTr::tr("Remplacer"));
    replace_all_bt->setText(ReplaceTr::tr("Remplacer tout"));
    // QAbstractButton::setText replaces a button's shortcut with the one found in the new text, or
    // with none. A plain setText here would therefore lose the Escape key given to this button in
    // setupUi.
    set_button_text(quit, ReplaceTr::tr("Annuler"));
}

// ---------------------------------------------------------------------------
// Construction

Replace::Replace(const ReplaceParts& given, QWidget* parent)
    : QWidget(parent, Qt::Window), parts(given), hierarchy(given.hierarchy), tectora(given.tectora),
      catalog(given.catalog), ui(new Ui_Replace)
{
    ui->setupUi(this);
    changer_selection_apparence(ui->results_view);

    const json settings = settings_read(replace_setting_file);
    // Gives a null value for a missing key, so that each type test below fails and the default
    // applies. The contains() test is required: operator[] on a constant JSON object must not be
    // used with an absent key.
    const auto value = [&settings](const char* key) { return settings.contains(key) ? settings[key] : json(); };
    // Only remembered here. The window is maximized later, in replace_show, while the stored size
    // is applied just below in both cases.
    ismaximized_on = value("ismaximized_on").is_boolean() && value("ismaximized_on").get<bool>();
    const int width = value("width").is_number_integer() ? value("width").get<int>() : 450;
    const int height = value("height").is_number_integer() ? value("height").get<int>() : 600;
    resize(width, height);
    if (value("replace_by").is_string())
        ui->lineedit_value->setText(QString::fromStdString(value("replace_by").get<std::string>()));
    const bool component = value("ele_type").is_string() && value("ele_type").get<std::string>() == "Component";
    (component ? ui->component_bt : ui->material_bt)->setChecked(true);
    // replace_settings_save writes null when no attribute was current. That fails the text test
    // like a missing key does, and the choice falls back to attribute_default_base.
    const QString stored_attribute = value("attribute").is_string()
                                         ? QString::fromStdString(value("attribute").get<std::string>())
                                         : attribute_default_base;

    formatting_widget = new Formatting(this);
    calendar_widget = new WidgetCalendar(this, tectora ? tectora->langue : QStringLiteral("FR"));

    attribute_model = new QStandardItemModel(0, 2, this);
    attribute_filter = new QSortFilterProxyModel(this);
    attribute_filter->setSourceModel(attribute_model);
    attribute_filter->setDynamicSortFilter(true);
    // Names are compared by the rules of the user's language, so an accented letter sorts beside
    // its plain form rather than after "z".
    attribute_filter->setSortLocaleAware(true);
    attribute_filter->sort(0, Qt::AscendingOrder);
    attribute_view = new QTableView(this);
    attribute_view->horizontalHeader()->hide();
    attribute_view->verticalHeader()->hide();
    attribute_view->setAlternatingRowColors(true);
    attribute_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    get_look_tableview(attribute_view);
    // The combo works on the sorted proxy, not on attribute_model. Its currentIndex is therefore a
    // row of attribute_filter, and must be mapped before it is used on the source model.
    ui->attribute_combo->setModel(attribute_filter);
    ui->attribute_combo->setView(attribute_view);
    // Modes for single sections can be set only once the header has its two columns, which is why
    // these lines follow setModel and setView. The name takes the free width and the delete button
    // keeps 24 pixels.
    attribute_view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    attribute_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    attribute_view->horizontalHeader()->resizeSection(1, 24);
    {
        const QSignalBlocker blocker(ui->attribute_combo);
        // This ends in replace_buttons_manage, although results_model is created further down. It
        // works because that method returns at its visibility test before touching the results;
        // showing the window earlier would make it use a model that does not exist yet.
        attribute_model_creation(stored_numbers(value("attributes_list")));
        // Without tectora the iterator is only default-constructed and must not be compared or
        // read. The next test checks tectora first for that reason.
        const auto definition =
            tectora ? tectora->attributes_dict.constFind(stored_attribute) : QHash<QString, AttributeDatas>::const_iterator();
        if (tectora && definition != tectora->attributes_dict.constEnd()) {
            const int row = attribute_get_index(definition->name);
            if (row >= 0)
                ui->attribute_combo->setCurrentIndex(row);
        }
    }

    // Narrows the rows of the editable combo to those whose col_enum_valeur text contains what the
    // user types, in upper or lower case alike. The typed text reaches it through the textEdited
    // connection below.
    replace_by_filter = new QSortFilterProxyModel(this);
    replace_by_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    replace_by_filter->setFilterKeyColumn(col_enum_valeur);
    results_model = new QStandardItemModel(0, 2, this);
    ui->results_view->setModel(results_model);
    ui->results_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->results_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->results_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->results_view->setAlternatingRowColors(true);
    bound_view_texts(ui->results_view);
    ui->results_view->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->results_view->verticalHeader()->hide();
    ui->results_view->horizontalHeader()->setStretchLastSection(true);
    // Has to follow setModel: it sets the width of a header section, and the view's header has no
    // sections before it is given a model.
    results_clear();

    if (parts.attributes_widget)
        connect(parts.attributes_widget, &AttributesWidget::replace_signal, this, &Replace::attribute_changed);
    connect(formatting_widget, &Formatting::save_modif_formatage, this, &Replace::lineedit_formatting_changed);
    connect(calendar_widget, &WidgetCalendar::date_changed, this, &Replace::lineedit_formatting_changed);
    connect(ui->calendar_bt, &QPushButton::clicked, this, &Replace::calendar_show);
    connect(ui->value_search, &QLineEdit::textChanged, this, &Replace::value_search_changed);
    connect(ui->value_reset, &QPushButton::clicked, this, &Replace::value_reset_clicked);
    connect(ui->material_bt, &QPushButton::clicked, this, &Replace::ele_type_changed);
    connect(ui->component_bt, &QPushButton::clicked, this, &Replace::ele_type_changed);
    connect(ui->ele_reset_bt, &QPushButton::clicked, this, &Replace::ele_type_reset);
    connect(ui->library_show_bt, &QPushButton::clicked, this, &Replace::library_show);
    connect(ui->attribute_show_bt, &QPushButton::clicked, this, &Replace::attribut_show);
    connect(ui->attribute_reset, &QPushButton::clicked, this, &Replace::attribute_reset_clicked);
    connect(ui->attribute_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Replace::attribute_combo_changed);
    connect(ui->lineedit_value, &QLineEdit::textChanged, this, &Replace::replace_by_lineedit_changed);
    // editingFinished comes when Enter is pressed or the field loses the focus, not at each key.
    // The number is therefore formatted once the user is done, and setText never triggers it;
    // attribute_changed calls the slot itself for that reason.
    connect(ui->lineedit_value, &QLineEdit::editingFinished, this, &Replace::lineedit_float_formatting);
    connect(ui->lineedit_format_bt, &QPushButton::clicked, this, &Replace::formatting_show);
    // textEdited is sent for typing only, not for text set by code. With textChanged, choosing a
    // row or filling the editor would also filter the list, down to the value just shown.
    connect(ui->combo_value->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        replace_by_filter->setFilterFixedString(text);
        replace_buttons_manage();
    });
    connect(ui->combo_value, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Replace::replace_by_combo_changed);
    // Both the combo and its inner line edit are watched, because an editable combo is made of two
    // widgets and an event may be delivered to either of them. The rules are in eventFilter.
    ui->combo_value->installEventFilter(this);
    ui->combo_value->lineEdit()->installEventFilter(this);
    connect(ui->search_bt, &QPushButton::clicked, this, [this] { search_launch(true); });
    // The selection model is created by setModel, so this connection belongs to the one made for
    // results_model above. Giving the view another model would replace it and silently end these
    // updates.
    connect(ui->results_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Replace::replace_buttons_manage);
    connect(ui->results_view, &QTableView::doubleClicked, this, &Replace::show_selected_qs);
    connect(ui->results_view, &QWidget::customContextMenuRequested, this, &Replace::replace_menu_show);
    connect(ui->replace_bt, &QPushButton::clicked, this, &Replace::replace_selected);
    connect(ui->replace_all_bt, &QPushButton::clicked, this, &Replace::replace_all);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);

    // The editor of the current attribute, without a search: nothing is shown yet.
    replace_by_manage(get_combo_current_number());
}

Replace::~Replace()
{
    // Closing the window takes the focus from its line edits, which then
    // signal: their slots must not run on a half-destroyed window.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // Frees only the structure holding the pointers. The widgets are children of the window and
    // are deleted afterwards by the base class, which is why the connections are cut before this
    // point.
    delete ui;
}

// ---------------------------------------------------------------------------
// Attribute list

QString Replace::attribute_kind(const QString& number) const
{
    if (!tectora)
        return QString();
    const auto definition = tectora->attributes_dict.constFind(number);
    return definition == tectora->attributes_dict.constEnd() ? QString() : definition->option;
}

// Adds the numbers that can be used and skips the rest: texts that are not whole numbers, "0",
// numbers longer than five characters ("99999" passes, "100000" does not), numbers without a
// definition, and attributes whose name is already listed. An empty list changes nothing.
void Replace::attribute_model_creation(const QStringList& numbers)
{
    if (numbers.isEmpty())
        return;
    for (const QString& entry : numbers) {
        const QString number = whole_number_text(entry);
        if (number.isEmpty() || number.size() > 5 || number == QLatin1String("0") || !tectora)
            continue;
        const auto definition = tectora->attributes_dict.constFind(number);
        if (definition == tectora->attributes_dict.constEnd() || attribute_get_index(definition->name) >= 0)
            continue;
        attribute_model_add_item(definition->name, number, false);
    }
    // The buttons are made in one pass at the end, because each insertion can shift the rows of
    // the sorted view. Items are added without a button for the same reason.
    button_refresh();
    replace_buttons_manage();
}

// Returns false when nothing was added: the text is not a whole number, no name was given and the
// number has no definition, or the name is already listed. A caller that only needs the attribute
// to be present can ignore the result, as attribute_changed does.
bool Replace::attribute_model_add(const QString& given, const QString& given_name, bool add_button)
{
    const QString number = whole_number_text(given);
    if (number.isEmpty())
        return false;
    QString name = given_name;
    if (name.isEmpty()) {
        const auto definition = tectora ? tectora->attributes_dict.constFind(number)
                                        : QHash<QString, AttributeDatas>::const_iterator();
        if (!tectora || definition == tectora->attributes_dict.constEnd())
            return false;
        name = definition->name;
    }
    if (attribute_get_index(name) >= 0)
        return false;
    attribute_model_add_item(name, number, false);
    if (add_button)
        button_refresh();
    return true;
}

void Replace::attribute_model_add_item(const QString& name, const QString& number, bool add_button)
{
    auto* name_cell = new QStandardItem(get_icon(attribute_icon), name);
    // The tooltip is where the attribute's number is stored, not just a hint for the user. Lookup,
    // removal, saving and get_combo_current_number all read it back, so it must stay the bare
    // number.
    name_cell->setToolTip(number);
    auto* delete_cell = new QStandardItem();
    delete_cell->setToolTip(ReplaceTr::tr("Supprimer cet attribut de la liste"));
    attribute_model->appendRow(QList<QStandardItem*>{name_cell, delete_cell});
    // The button goes on a row of the sorted view, hence the mapping. If "Zinc" is row 0 of the
    // model and "Alu" is appended as row 1, "Alu" is shown in row 0.
    if (add_button)
        button_creation(attribute_filter->mapFromSource(name_cell->index()).row());
}

// Searches by name when one is given and by number only when the name is empty; the two are never
// combined. With on_filter the result is a row for the combo, without it a row for
// attribute_model. The two differ as soon as sorting moves a row, so they must not be mixed.
int Replace::attribute_get_index(const QString& name, const QString& number, bool on_filter) const
{
    if (name.isEmpty() && number.isEmpty())
        return -1;
    for (int row = 0; row < attribute_model->rowCount(); ++row) {
        const QStandardItem* cell = attribute_model->item(row, 0);
        const bool hit = name.isEmpty() ? cell->toolTip() == number : cell->text() == name;
        if (!hit)
            continue;
        return on_filter ? attribute_filter->mapFromSource(cell->index()).row() : row;
    }
    return -1;
}

void Replace::button_creation(int row)
{
    const QModelIndex cell = attribute_filter->index(row, 0);
    if (!cell.isValid())
        return;
    const QString number = cell.data(Qt::ToolTipRole).toString();
    auto* remove = new QPushButton(get_icon(QStringLiteral(":/Images/delete.svg")), QString());
    remove->setFlat(true);
    remove->setIconSize(QSize(20, 20));
    remove->setToolTip(ReplaceTr::tr("Supprimer cet attribut de la liste"));
    // The code cannot leave the list.
    remove->setEnabled(number != attribute_default_base);
    // The number is captured rather than the row. Rows move when attributes are added or removed,
    // and a button holding an old row would delete a different attribute.
    connect(remove, &QPushButton::clicked, this, [this, number] { attribute_remove(number); });
    // The view takes ownership of the button and drops the one it held for this cell. That is why
    // button_refresh can run over the whole list again without piling up buttons.
    attribute_view->setIndexWidget(attribute_filter->index(row, 1), remove);
}

void Replace::button_refresh()
{
    for (int row = 0; row < attribute_filter->rowCount(); ++row)
        button_creation(row);
}

void Replace::attribute_remove(const QString& number)
{
    const int model_row = attribute_get_index(QString(), number, false);
    if (model_row < 0)
        return;
    // Both values are read before the row goes, because afterwards the combo may already stand on
    // another attribute.
    const bool current = get_combo_current_number() == number;
    const int view_row = ui->attribute_combo->currentIndex();
    {
        // Removing the current row makes the combo choose another and signal it. The signal is
        // held back so that attribute_combo_changed runs once, at the end, on the final row.
        const QSignalBlocker blocker(ui->attribute_combo);
        attribute_model->removeRow(model_row);
        // Keeps the same position, or the new last row. With three rows and row 2 removed, min(2,
        // 1) gives 1; with row 0 removed, min(0, 1) gives 0, the attribute that followed.
        if (current && attribute_filter->rowCount() > 0)
            ui->attribute_combo->setCurrentIndex(std::min(view_row, attribute_filter->rowCount() - 1));
    }
    // The buttons are made again after the click that runs here has returned.
    QMetaObject::invokeMethod(this, &Replace::button_refresh, Qt::QueuedConnection);
    if (current)
        attribute_combo_changed(ui->attribute_combo->currentIndex());
}

// Rebuilds the list from the saved settings, so that names and button tooltips appear in the
// current language. The current number is noted first and selected again if it is still found. The
// blocker lasts to the end, because a signal from the combo would start attribute_changed, which
// rewrites the searched value and searches again.
void Replace::attribute_model_reset()
{
    const QString current = get_combo_current_number();
    const QSignalBlocker blocker(ui->attribute_combo);
    attribute_model->removeRows(0, attribute_model->rowCount());
    attribute_model_creation(stored_numbers(settings_read(replace_setting_file).value("attributes_list", json())));
    const int row = attribute_get_index(QString(), current);
    if (row >= 0)
        ui->attribute_combo->setCurrentIndex(row);
}

void Replace::retranslate()
{
    ui->retranslateUi(this);
    attribute_model_reset();
    // The headers belong to the results model and not to the form, so retranslateUi does not reach
    // them. Only the labels are set, since results_clear would also throw away the results being
    // shown.
    results_model->setHorizontalHeaderLabels({QString(), ReplaceTr::tr("Chemin")});
    if (tectora) {
        const auto definition = tectora->attributes_dict.constFind(editor_number);
        if (definition != tectora->attributes_dict.constEnd())
            editor_kind_texts(definition->option);
        calendar_widget->set_language(tectora->langue);
    }
}

QString Replace::get_combo_current_number() const
{
    const int row = ui->attribute_combo->currentIndex();
    if (row < 0)
        return QString();
    // Read through the proxy because the combo's row is a sorted row; the same row of
    // attribute_model could be another attribute.
    return attribute_filter->index(row, 0).data(Qt::ToolTipRole).toString();
}

// The numbers come in the order they were added, not in the sorted order of the combo. This is
// also the order in which they are saved.
QStringList Replace::get_combo_numbers_list() const
{
    QStringList numbers;
    for (int row = 0; row < attribute_model->rowCount(); ++row)
        numbers.append(attribute_model->item(row, 0)->toolTip());
    return numbers;
}

// Gives a number only when exactly one attribute is selected in the catalog. No selection and
// several selected rows both give an empty text, which callers treat as "nothing to take over".
QString Replace::get_catalog_current_number() const
{
    if (!catalog)
        return QString();
    const QList<QListWidgetItem*> rows = catalog->get_attribute_selection_list();
    if (rows.size() != 1 || !rows.first())
        return QString();
    return rows.first()->data(user_data_number).toString();
}

// Makes an attribute the current one, whether it comes from the combo, the catalog or the
// attribute picker. It is listed if needed and selected, its editor is prepared, the searched
// value is taken from the tree, the search runs without a message, and the replacement text is
// adapted to the attribute's kind. A number without a definition is logged and changes nothing.
void Replace::attribute_changed(const QString& number)
{
    if (!tectora || !tectora->attributes_dict.contains(number)) {
        log_replace(QStringLiteral("attribute_changed"), QStringLiteral("no definition for ") + number);
        return;
    }
    attribute_model_add(number);
    const int row = attribute_get_index(QString(), whole_number_text(number));
    if (row < 0)
        return;
    {
        // Selecting the row would otherwise signal attribute_combo_changed, which calls this
        // method again for the same attribute and repeats the search.
        const QSignalBlocker blocker(ui->attribute_combo);
        ui->attribute_combo->setCurrentIndex(row);
    }
    replace_by_manage(whole_number_text(number));
    value_reset_clicked();
    search_launch(false);
    if (!ui->lineedit_widget->isHidden()) {
        // The class is compared with the one the attribute's kind needs: 0 for text, 1 for whole
        // numbers, 2 for decimal numbers. When they differ, the field is rewritten from str_save,
        // int_save or float_save; when they agree, what the user typed stays untouched. This
        // applies only while the line editor is in use.
        const int text_class = replace_by_save();
        const QString kind = attribute_kind(whole_number_text(number));
        if ((kind == code_attr_str || kind == code_attr_formule_str) && text_class != 0) {
            ui->lineedit_value->setText(str_save);
        } else if ((kind == code_attr_int || kind == code_attr_formule_int) && text_class != 1) {
            ui->lineedit_value->setText(QString::number(int_save));
        } else if ((kind == code_attr_dbl || kind == code_attr_formule_float) && text_class != 2) {
            ui->lineedit_value->setText(QString::number(float_save));
            // setText does not emit editingFinished, so the formatting tied to that signal has to
            // be called by hand.
            lineedit_float_formatting();
        }
    }
}

void Replace::attribute_combo_changed(int row)
{
    // No row is left when the list is empty. The line edit then becomes the editor again, and
    // neither a value nor a search is attempted.
    if (row < 0) {
        ui->lineedit_widget->show();
        ui->combo_widget->hide();
        ui->checkbox_widget->hide();
        return;
    }
    attribute_changed(attribute_filter->index(row, 0).data(Qt::ToolTipRole).toString());
}

void Replace::attribute_reset_clicked()
{
    const QString number = get_catalog_current_number();
    if (!number.isEmpty())
        attribute_changed(number);
}

void Replace::attribut_show()
{
    // Nothing is returned here. The answer comes later through replace_signal, which the
    // constructor connects to attribute_changed.
    if (parts.attributes_widget)
        parts.attributes_widget->attribute_show(QStringLiteral("Replace"), this);
}

// ---------------------------------------------------------------------------
// Values from the tree

std::optional<QString> Replace::get_catalog_current_value(const QString& given)
{
    QStandardItem* element = hierarchy ? hierarchy->get_current_qs() : nullptr;
    const int wanted = ui->component_bt->isChecked() ? MyQstandardItem::ComponentType : MyQstandardItem::MaterialType;
    std::optional<QString> value;
    if (element && element->type() == wanted) {
        const QString number = given.isEmpty() ? get_catalog_current_number() : given;
        // The code is the element's own text and not one of its attributes, so it is not looked up
        // by number.
        if (number == attribute_default_base)
            value = element->text();
        else if (!number.isEmpty())
            value = static_cast<MyQstandardItem*>(element)->get_attribute_value_by_number(number);
    }
    if (!value)
        log_replace(QStringLiteral("get_catalog_current_value"), QStringLiteral("no value in the current item"));
    ui->value_reset->setEnabled(value.has_value());
    return value;
}

void Replace::value_reset_clicked()
{
    // The test is on presence, not on content: an attribute with an empty value clears the search
    // field, while a missing value leaves the previous text in place.
    if (const auto value = get_catalog_current_value(get_combo_current_number()))
        ui->value_search->setText(*value);
}

// The results answer the previous text, and replacing from them would change elements the user is
// no longer looking for. They are dropped at the first edit, and the button states follow through
// results_clear.
void Replace::value_search_changed()
{
    results_clear();
}

void Replace::ele_type_changed()
{
    results_clear();
}

void Replace::ele_type_reset()
{
    QStandardItem* element = hierarchy ? hierarchy->get_current_qs() : nullptr;
    if (element) {
        // The element's text is taken whatever its type, but the type buttons change only for a
        // material or a component. With another kind of element current, the earlier choice stays.
        ui->value_search->setText(element->text());
        if (element->type() == MyQstandardItem::MaterialType)
            ui->material_bt->setChecked(true);
        else if (element->type() == MyQstandardItem::ComponentType)
            ui->component_bt->setChecked(true);
    }
    replace_buttons_manage();
}

// ---------------------------------------------------------------------------
// Search and results

QString Replace::get_path_txt(const QStandardItem* element)
{
    if (!element)
        return QString();
    QStringList texts{element->text()};
    for (const QStandardItem* parent = element->parent(); parent; parent = parent->parent())
        texts.prepend(parent->text());
    return texts.join(QLatin1Char('\\'));
}

// Lists the elements whose code, or whose chosen attribute, equals the searched text. An empty
// text, no attribute or no tree leaves the list empty and shows no message. message_show is true
// for the search button and false when attribute_changed searches by itself, so that changing
// attribute does not open a message box.
void Replace::search_launch(bool message_show)
{
    results_clear();
    const QString searched = ui->value_search->text();
    const QString number = get_combo_current_number();
    QStandardItemModel* model = hierarchy ? hierarchy->cat_model() : nullptr;
    if (searched.isEmpty() || number.isEmpty() || !model) {
        replace_buttons_manage();
        return;
    }
    const bool code = number == attribute_default_base;
    const bool component = ui->component_bt->isChecked();
    const int wanted = component ? MyQstandardItem::ComponentType : MyQstandardItem::MaterialType;
    const QIcon icon = get_icon(component ? component_icon : material_icon);

    // Depth first, in tree order: the order a user reads the results in.
    QList<QStandardItem*> pending{model->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem* parent = pending.takeLast();
        QList<QStandardItem*> children;
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem* cell = parent->child(row, col_cat_value);
            if (!cell)
                continue;
            // The whole text must be equal, case included: searching "Wall" finds neither "wall"
            // nor "Wall 2". This test comes first because it rules out a cell before its type and
            // number are looked at.
            if (cell->text() == searched) {
                QStandardItem* element = nullptr;
                if (code && cell->type() == wanted) {
                    element = cell;
                } else if (!code && cell->type() == MyQstandardItem::AttributeType && parent->type() == wanted) {
                    const QStandardItem* number_cell = parent->child(row, col_cat_number);
                    if (number_cell && number_cell->type() == MyQstandardItem::InfoType
                        && number_cell->text() == number)
                        element = parent;
                }
                if (element) {
                    auto* icon_cell = new QStandardItem(icon, QString());
                    auto* path_cell = new QStandardItem(get_path_txt(element));
                    // A persistent index follows the element when rows are added or removed around
                    // it, and turns invalid when the element itself is deleted. A plain pointer
                    // would then be left dangling while the result is still listed.
                    path_cell->setData(QVariant::fromValue(QPersistentModelIndex(element->index())),
                                       user_replace_element);
                    results_model->appendRow({icon_cell, path_cell});
                }
            }
            // Children are put in front because the list is used as a stack read from its end. For
            // children A and B it becomes B, A, and takeLast opens A first.
            if (cell->hasChildren())
                children.prepend(cell);
        }
        pending.append(children);
    }
    // Needed again after the loop: results_clear set the buttons while the list was still empty.
    replace_buttons_manage();
    if (results_model->rowCount() == 0 && message_show && isVisible()) {
        MessageOptions options;
        afficher_message(windowTitle(), ReplaceTr::tr("Aucun élément n'a été trouvé"), options);
    }
}

// Any column of the row will do, since the element is always read from the path cell. The stored
// index is used only if it is still valid and belongs to the tree's present model; otherwise, or
// if the item is neither a material nor a component, the click is logged and nothing is selected.
void Replace::show_selected_qs(const QModelIndex& index)
{
    if (!index.isValid() || !hierarchy)
        return;
    const QPersistentModelIndex element =
        results_model->index(index.row(), col_path).data(user_replace_element).value<QPersistentModelIndex>();
    QStandardItem* item = element.isValid() && hierarchy->cat_model() == element.model()
                              ? hierarchy->cat_model()->itemFromIndex(element)
                              : nullptr;
    if (!item || (item->type() != MyQstandardItem::MaterialType && item->type() != MyQstandardItem::ComponentType)) {
        log_replace(QStringLiteral("show_selected_qs"), QStringLiteral("the result's element is gone"));
        return;
    }
    hierarchy->select_list(QList<QStandardItem*>{item});
}

void Replace::replace_menu_show(const QPoint& point)
{
    const QModelIndex index = ui->results_view->indexAt(point);
    if (!index.isValid())
        return;
    MyContextMenu menu;
    menu.add_title(windowTitle());
    QAction* show = menu.addAction(get_icon(QStringLiteral(":/Images/hierarchy_show_item.svg")),
                                   ReplaceTr::tr("Voir l'élément dans la hiérarchie"));
    QAction* copy = menu.addAction(get_icon(QStringLiteral(":/Images/text_copy.svg")),
                                   ReplaceTr::tr("Copier le chemin dans le presse-papier"));
    // The point is relative to the table's viewport, as indexAt above also expects. The menu opens
    // 35 pixels below it.
    const QPoint at = ui->results_view->viewport()->mapToGlobal(point + QPoint(0, 35));
    QAction* chosen = Formatting::run_menu(&menu, at);
    // When the menu is closed without a choice, the returned action matches neither of the two and
    // nothing happens.
    if (chosen == show)
        show_selected_qs(index);
    else if (chosen == copy)
        copy_to_clipboard(results_model->index(index.row(), col_path).data().toString());
}

void Replace::results_clear()
{
    results_model->removeRows(0, results_model->rowCount());
    results_model->setHorizontalHeaderLabels({QString(), ReplaceTr::tr("Chemin")});
    ui->results_view->horizontalHeader()->resizeSection(col_icon, 30);
    replace_buttons_manage();
}

void Replace::set_search_frame(bool highlighted)
{
    ui->search_bt->setStyleSheet(highlighted ? button_look_highlighted : button_look);
}

// Sets every button state from the fields, the results and the selection, so callers only have to
// call it after a change. It does nothing while the window is hidden, which is why replace_show
// calls it once the window is on screen. For example, with a searched value, three results, a
// filled editor and no selected row, "replace all" is enabled and "replace" is not.
void Replace::replace_buttons_manage()
{
    if (!isVisible())
        return;
    const bool search_empty = ui->value_search->text().isEmpty();
    if (search_empty && ui->lineedit_value->text().isEmpty()) {
        ui->search_bt->setEnabled(false);
        set_search_frame(false);
        for (QPushButton* button : {ui->library_show_bt, ui->replace_bt, ui->replace_all_bt})
            button->setEnabled(false);
        return;
    }
    if (ui->attribute_combo->currentText().isEmpty()) {
        ui->search_bt->setEnabled(false);
        set_search_frame(false);
        ui->replace_bt->setEnabled(false);
        ui->replace_all_bt->setEnabled(false);
        return;
    }
    ui->search_bt->setEnabled(!search_empty);
    // No library can hand a value back while the window has no way to open one.
    ui->library_show_bt->setEnabled(!search_empty && bool(parts.library_show));
    const bool no_results = results_model->rowCount() == 0;
    // The orange border marks the search as the next step: there is a value to look for but no
    // result yet. It goes away as soon as the list has a row.
    set_search_frame(!search_empty && no_results);
    // Only the editor in use counts, so text left in a hidden one has no effect here. The check
    // box has no empty state and never blocks a replacement.
    const bool editor_empty = (!ui->lineedit_widget->isHidden() && ui->lineedit_value->text().isEmpty())
                              || (!ui->combo_widget->isHidden() && ui->combo_value->currentText().isEmpty());
    if (no_results || editor_empty) {
        ui->replace_bt->setEnabled(false);
        ui->replace_all_bt->setEnabled(false);
        return;
    }
    ui->replace_all_bt->setEnabled(true);
    ui->replace_bt->setEnabled(ui->results_view->selectionModel()->hasSelection());
}

// ---------------------------------------------------------------------------
// Window

void Replace::replace_show()
{
    // Comes first so that the element type is already right when attribute_changed below reads the
    // element's value and searches. That value then replaces the element's text put in the search
    // field here, if there is one.
    ele_type_reset();
    setProperty("ismaximized_on", ismaximized_on);
    move_window_tool(parts.tqe ? parts.tqe : this, this, true);
    // The window must be visible before the attribute is chosen, because replace_buttons_manage
    // ignores calls made on a hidden window.
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
    raise();
    const QString panel_number = get_catalog_current_number();
    if (!panel_number.isEmpty())
        attribute_changed(panel_number);
    else
        attribute_combo_changed(ui->attribute_combo->currentIndex());
    ui->attribute_reset->setEnabled(!panel_number.isEmpty());
    replace_buttons_manage();
    // Placed after the attribute change, since that is what decides which of the three editors is
    // shown.
    if (!ui->lineedit_widget->isHidden())
        ui->lineedit_value->setFocus();
    else if (!ui->combo_widget->isHidden())
        ui->combo_value->setFocus();
    else
        ui->checkbox_value->setFocus();
}

void Replace::replace_settings_save()
{
    // Starts from the stored settings so that keys not written here are kept.
    json datas = settings_read(replace_setting_file);
    if (isMaximized()) {
        const QRect screen = available_screen_geometry(this);
        datas["height"] = screen.height();
        datas["width"] = screen.width();
        datas["ismaximized_on"] = true;
    } else {
        datas["height"] = height();
        datas["width"] = width();
        datas["ismaximized_on"] = false;
    }
    datas["replace_by"] = ui->lineedit_value->text().toStdString();
    datas["ele_type"] = ui->component_bt->isChecked() ? "Component" : "Material";
    const QString current = get_combo_current_number();
    // Null stands for "no attribute"; the constructor then falls back to attribute_default_base.
    // The numbers below are written as texts, and an empty list is replaced by the default pair
    // when stored_numbers reads it.
    datas["attribute"] = current.isEmpty() ? json() : json(current.toStdString());
    json numbers = json::array();
    for (const QString& number : get_combo_numbers_list())
        numbers.push_back(number.toStdString());
    datas["attributes_list"] = numbers;
    settings_save(replace_setting_file, datas);
}

void Replace::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        close();
}

void Replace::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void Replace::closeEvent(QCloseEvent* event)
{
    // Leaving by the quit button, the Escape key or the window frame all passes through close(),
    // so this is the one place where the settings need saving.
    replace_settings_save();
    QWidget::closeEvent(event);
}

bool Replace::eventFilter(QObject* watched, QEvent* event)
{
    // The rules hold only while the drop-down list is closed. When it is open, the arrows and the
    // wheel have to move through it as usual.
    if ((watched == ui->combo_value || watched == ui->combo_value->lineEdit()) && !ui->combo_value->view()->isVisible()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // On a closed combo these keys would change the value at once without showing the
            // list, so they are swallowed.
            if (key == Qt::Key_Up || key == Qt::Key_Down)
                return true;
            break;
        }
        case QEvent::Wheel:
            // Turning the wheel over a combo that does not have the focus would change the
            // replacement value unnoticed, so the event is swallowed.
            if (!ui->combo_value->hasFocus())
                return true;
            break;
        case QEvent::FocusOut:
            // Typing alone does not change the current row, so text entered by hand is handled
            // when the focus leaves. Focus that goes to a popup does not count, because the user
            // is then still choosing.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                replace_by_combo_changed();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
