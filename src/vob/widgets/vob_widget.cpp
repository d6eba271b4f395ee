/*
 * Runs the window in which VOB rules are listed, searched and edited: a table over a filtering
 * proxy on the left, an edit pane on the right, and commands around them. The rules and the open
 * file belong to the document; the window passes commands to it and follows its signals to refresh
 * buttons, title and pane. Construction has a fixed order: widgets, then the table's model, then
 * texts and stored settings, and signal connections after those, so that restoring settings runs
 * no slot. Showing the window then fills the lists, loads a file and sets the pane sizes. Which
 * controls are on is derived afresh from the file, the selection and the running search whenever
 * one of them changes.
 */
#include "vob/widgets/vob_widget.h"

#include "formula/bouton_verif.h"
#include "formula/text_formule.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "vob/vob_datas.h"
#include "vob/vob_formula.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString vob_setting_file = QStringLiteral("vob_setting");

QIcon image(const char* name)
{
    return get_icon(QStringLiteral(":/Images/") + QLatin1String(name));
}

QPushButton* tool_button(QWidget* parent, const char* object_name, const char* icon, int icon_size = 24)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(object_name));
    button->setFlat(true);
    button->setMinimumSize(40, 40);
    button->setIcon(image(icon));
    button->setIconSize(QSize(icon_size, icon_size));
    return button;
}

QLabel* group_title(QWidget* parent, bool fixed_height)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{color: #4D4D4D; background-color: #BAD0E7;}"));
    QFont font(QStringLiteral("Segoe UI"), 8);
    label->setFont(font);
    if (fixed_height)
        label->setFixedHeight(16);
    return label;
}

int half_even(double value)
{
    // Under the default rounding mode a half goes to the even neighbour: 946.5 gives 946 and 947.5
    // gives 948.
    return static_cast<int>(std::nearbyint(value));
}

bool ctrl_or_shift_alone()
{
    // Asks for the state of the keys at this moment, not at the last event. The comparison is
    // exact, so Ctrl and Shift held together, or either with Alt, do not count.
    const Qt::KeyboardModifiers modifiers = QApplication::queryKeyboardModifiers();
    return modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
}

}  // namespace

// ---------------------------------------------------------------------------
// The view over the rules.

VobFilterProxy::VobFilterProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    // Rows are filtered and sorted again when the source data changes, so a rule may move or
    // vanish from the view right after an edit. Hold source or persistent indexes, not proxy row
    // numbers, across a change.
    setDynamicSortFilter(true);
}

void VobFilterProxy::set_expression(const QString& text)
{
    // The typed text is a regular expression, not a plain substring: "a.c" also finds "abc". An
    // empty text lets the rows through.
    setFilterRegExp(QRegExp(text, Qt::CaseInsensitive, QRegExp::RegExp));
}

void VobFilterProxy::set_shown_titles(const QStringList& titles)
{
    if (titles == m_shown_titles)
        return;
    // The titles live in the proxy alone; the source model keeps its own header texts, and the
    // signal makes the view ask for the titles again.
    m_shown_titles = titles;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant VobFilterProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A section without a title here, or with an empty one, falls through to the source model's
    // header text.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_shown_titles.size()
        && !m_shown_titles.at(section).isEmpty())
        return m_shown_titles.at(section);
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool VobFilterProxy::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    // A half-typed pattern such as "(" is not valid and hides the rows until it is completed.
    if (!filterRegExp().isValid())
        return false;
    return QSortFilterProxyModel::filterAcceptsRow(source_row, source_parent);
}

// ---------------------------------------------------------------------------
// The window.

VobWidget::VobWidget(TectoraDatas* host, QWidget* parent)
    : QWidget(parent, Qt::Window), document(new VobDocument(host, this)), tectora(host)
{
    setObjectName(QStringLiteral("VOB"));
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(image("tqe.svg"));
    resize(1280, 800);
    document->dialog_parent = this;
    vob_model = document->vob_model;
    // One empty text per rule column. An empty first text means that nothing has been copied,
    // which is what keeps the paste button off.
    for (int i = 0; i < col_vob_count; ++i)
        clipboard << QString();

    build_form();
    // The proxy must be on the table before the settings are read, since they sort it and choose
    // its filter column, and before the connections are made: setModel gives the table a new
    // selection model, and a connection to an earlier one would stay silent.
    vob_filter = new VobFilterProxy(this);
    vob_filter->setSourceModel(vob_model);
    vob_table->setModel(vob_filter);
    retranslate();
    read_settings();
    // A stored size smaller than the form would let the window spill off the screen once placed.
    resize(size().expandedTo(minimumSizeHint()));
    connect_form();
    build_shortcuts();
    vob_buttons_manage();
    vob_information_clear();
    vob_formula_valid(QString());
}

VobWidget::~VobWidget() = default;

void VobWidget::log(const QString& routine, const QString& text) const
{
    platform::log_line({"vob", "VobWidget", routine, text});
}

void VobWidget::set_formula_editor(FormulaEditorOpener opener)
{
    // Both the button's tooltip and its enabled state depend on whether an opener is set, so both
    // are refreshed after the change.
    m_formula_editor = std::move(opener);
    retranslate();
    vob_buttons_manage();
}

void VobWidget::build_form()
{
    setStyleSheet(QStringLiteral("QWidget#VOB{background-color: white;}"));
    // A QWidget subclass paints the background of its style sheet only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    auto* main_layout = new QVBoxLayout(this);
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(6);

    // Tool bar: four groups, each with its title underneath.
    auto* actionbar = new QFrame(this);
    actionbar->setObjectName(QStringLiteral("actionbar"));
    actionbar->setFixedHeight(71);
    actionbar->setStyleSheet(QStringLiteral("QFrame#actionbar{border: 1px solid #B2B2B2;}"));
    auto* bar_layout = new QHBoxLayout(actionbar);
    bar_layout->setContentsMargins(1, 1, 1, 1);
    bar_layout->setSpacing(1);
    // Each call appends its title label to group_titles, so the order of the calls must match the
    // order of the group names in retranslate.
    auto add_group = [&](const QList<QWidget*>& widgets, bool fixed_title) {
        auto* group = new QWidget(actionbar);
        auto* layout = new QVBoxLayout(group);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* row = new QHBoxLayout();
        row->setSpacing(0);
        for (QWidget* widget : widgets)
            row->addWidget(widget);
        layout->addLayout(row);
        QLabel* title = group_title(group, fixed_title);
        layout->addWidget(title);
        group_titles << title;
        bar_layout->addWidget(group);
    };
    open_file_bt = tool_button(actionbar, "open_file_bt", "open.svg");
    save_file_bt = tool_button(actionbar, "save_file_bt", "save.svg", 22);
    save_as_file_bt = tool_button(actionbar, "save_as_file_bt", "save_as.svg");
    add_group({open_file_bt, save_file_bt, save_as_file_bt}, true);
    add_bt = tool_button(actionbar, "add_bt", "add.svg");
    delete_bt = tool_button(actionbar, "delete_bt", "delete.svg");
    copy_bt = tool_button(actionbar, "copy_bt", "copy.svg");
    paste_bt = tool_button(actionbar, "paste_bt", "paste.svg");
    add_group({add_bt, delete_bt, copy_bt, paste_bt}, true);
    tools_reset_bt = tool_button(actionbar, "tools_reset_bt", "reset.svg");
    tools_bt = tool_button(actionbar, "tools_bt", "tool.svg");
    add_group({tools_reset_bt, tools_bt}, true);

    auto* search_widget = new QWidget(actionbar);
    search_widget->setObjectName(QStringLiteral("search_widget"));
    auto* search_layout = new QHBoxLayout(search_widget);
    search_layout->setContentsMargins(15, 0, 15, 0);
    search_layout->setSpacing(0);
    search_filter_combo = new QComboBox(search_widget);
    search_filter_combo->setObjectName(QStringLiteral("search_filter_combo"));
    search_filter_combo->setEditable(true);
    // The combo has a line edit that refuses typing, so a column can be chosen from the list but
    // not written.
    search_filter_combo->lineEdit()->setReadOnly(true);
    search_filter_combo->setMinimumSize(180, 30);
    search_filter_combo->setStyleSheet(
        QStringLiteral("QComboBox::down-arrow{image: url(:/Images/filter.svg); width: 16px; height: 16px;}"));
    // Empty entries hold the places; retranslate gives them their texts. An entry's index is the
    // rule column it searches, so the order must stay that of the columns.
    for (int i = 0; i < col_vob_count; ++i)
        search_filter_combo->addItem(QString());
    search = new QLineEdit(search_widget);
    search->setObjectName(QStringLiteral("search"));
    search->setFixedSize(250, 30);
    search_clear = new QPushButton(search_widget);
    search_clear->setObjectName(QStringLiteral("search_clear"));
    search_clear->setFixedSize(40, 30);
    search_clear->setIcon(image("search_clear.svg"));
    search_formula = new QPushButton(search_widget);
    search_formula->setObjectName(QStringLiteral("search_formula"));
    search_formula->setCheckable(true);
    search_formula->setFixedSize(40, 30);
    search_formula->setIcon(image("formula_error_search.svg"));
    search_formula->setStyleSheet(QStringLiteral("QPushButton:checked{border: 2px solid orange;}"));
    search_layout->addWidget(search_filter_combo);
    search_layout->addWidget(search);
    search_layout->addWidget(search_clear);
    search_layout->addSpacing(9);
    search_layout->addWidget(search_formula);
    add_group({search_widget}, false);
    bar_layout->addStretch(1);
    main_layout->addWidget(actionbar);

    // Table and edit pane.
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(10);
    // Neither pane can be dragged down to nothing, so the table and the edit pane both stay
    // reachable.
    splitter->setChildrenCollapsible(false);
    vob_table = new QTableView(splitter);
    vob_table->setObjectName(QStringLiteral("vob_table"));
    get_look_tableview(vob_table);
    vob_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color: rgb(216, 223, 232);}"));
    vob_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vob_table->setAlternatingRowColors(true);
    // With one selected row at most, the pane has a single rule to show, and vob_buttons_manage
    // can test for exactly one row.
    vob_table->setSelectionMode(QAbstractItemView::SingleSelection);
    vob_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    vob_table->setSortingEnabled(true);
    // The last column stretches through its resize mode (see
    // vob_table_header_manage): a stretched last section would never go
    // below its first 100 pixels.
    vob_table->horizontalHeader()->setStretchLastSection(false);
    vob_table->verticalHeader()->setVisible(false);
    vob_table->setContextMenuPolicy(Qt::CustomContextMenu);

    datas_widget = new QWidget(splitter);
    datas_widget->setObjectName(QStringLiteral("datas_widget"));
    auto* grid = new QGridLayout(datas_widget);
    grid->setContentsMargins(6, 0, 0, 0);
    auto title = [this](const char* name) {
        auto* label = new QLabel(datas_widget);
        label->setObjectName(QLatin1String(name));
        QFont font(QStringLiteral("Segoe UI"), 10);
        font.setBold(true);
        label->setFont(font);
        label->setMinimumHeight(30);
        return label;
    };
    auto separator = [this]() {
        auto* line = new QFrame(datas_widget);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    auto combo = [this](const char* name) {
        auto* box = new QComboBox(datas_widget);
        box->setObjectName(QLatin1String(name));
        box->setEditable(true);
        // The combos share their models with the document's lists; without this policy, pressing
        // Enter on a typed text could add it to those lists.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumHeight(30);
        // The width hint follows a fixed count of characters instead of the longest entry, so a
        // long name does not widen the pane. translate_datas sets the real minimum later.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
        return box;
    };
    info_title = title("info_title");
    info_title->setAlignment(Qt::AlignCenter);
    info_title->setStyleSheet(QStringLiteral("QLabel{background-color: #BAD0E7; border-radius: 5px;}"));
    trade_title = title("trade_title");
    object_title = title("object_title");
    unit_title = title("unit_title");
    method_title = title("method_title");
    formula_title = title("formula_title");
    comment_title = title("comment_title");
    translation_title = title("translation_title");
    trade_combo = combo("trade_combo");
    object_combo = combo("object_combo");
    unit_combo = combo("unit_combo");
    method_combo = combo("method_combo");

    auto* formula_block = new QWidget(datas_widget);
    auto* formula_layout = new QGridLayout(formula_block);
    formula_layout->setContentsMargins(0, 0, 0, 0);
    formula_layout->setSpacing(0);
    value_attrib = new TextFormule(formula_block);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setFixedHeight(100);
    value_attrib->setTabChangesFocus(true);
    formula_editor_bt = new QPushButton(formula_block);
    formula_editor_bt->setObjectName(QStringLiteral("formula_editor_bt"));
    formula_editor_bt->setFixedSize(40, 33);
    formula_editor_bt->setIcon(image("formula.svg"));
    formula_verification_bt = new BoutonVerif(formula_block);
    formula_verification_bt->setObjectName(QStringLiteral("formula_verification_bt"));
    formula_verification_bt->setFixedSize(40, 33);
    auto* nb_char = new QLabel(formula_block);
    nb_char->setObjectName(QStringLiteral("nb_char"));
    nb_char->setStyleSheet(QStringLiteral("QLabel{background-color: #F0F0F0;}"));
    formula_layout->addWidget(value_attrib, 0, 0, 3, 1);
    formula_layout->addWidget(formula_editor_bt, 0, 1);
    formula_layout->addWidget(formula_verification_bt, 1, 1);
    formula_layout->addWidget(nb_char, 2, 1);

    auto* comment_block = new QWidget(datas_widget);
    auto* comment_layout = new QHBoxLayout(comment_block);
    comment_layout->setContentsMargins(0, 0, 0, 0);
    comment_layout->setSpacing(0);
    comment_line = new QLineEdit(comment_block);
    comment_line->setObjectName(QStringLiteral("comment_line"));
    comment_line->setMinimumHeight(30);
    comment_line->setValidator(new VobFieldValidator(VobField::Comment, comment_line));
    comment_clear_bt = new QPushButton(comment_block);
    comment_clear_bt->setObjectName(QStringLiteral("comment_clear_bt"));
    comment_clear_bt->setFixedSize(30, 30);
    comment_clear_bt->setIcon(image("delete.svg"));
    comment_clear_bt->setIconSize(QSize(20, 20));
    comment_layout->addWidget(comment_line);
    comment_layout->addWidget(comment_clear_bt);

    translation = new QPlainTextEdit(datas_widget);
    translation->setObjectName(QStringLiteral("translation"));
    translation->setReadOnly(true);
    translation->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    translation->setFixedHeight(100);
    translation->setLineWrapMode(QPlainTextEdit::NoWrap);

    // A title is placed with row and the field beside it with row++, so the pair shares a line and
    // the next pair moves down. Keep the increment on the last widget of each line when adding
    // one.
    int row = 0;
    grid->addWidget(info_title, row++, 0, 1, 2);
    grid->addWidget(trade_title, row, 0);
    grid->addWidget(trade_combo, row++, 1);
    grid->addWidget(object_title, row, 0);
    grid->addWidget(object_combo, row++, 1);
    grid->addWidget(unit_title, row, 0);
    grid->addWidget(unit_combo, row++, 1);
    grid->addWidget(separator(), row++, 0, 1, 2);
    grid->addWidget(method_title, row, 0);
    grid->addWidget(method_combo, row++, 1);
    grid->addWidget(formula_title, row, 0, Qt::AlignTop);
    grid->addWidget(formula_block, row++, 1);
    grid->addWidget(separator(), row++, 0, 1, 2);
    grid->addWidget(comment_title, row, 0);
    grid->addWidget(comment_block, row++, 1);
    grid->addWidget(separator(), row++, 0, 1, 2);
    grid->addWidget(translation_title, row, 0, Qt::AlignTop);
    grid->addWidget(translation, row++, 1);
    // The row after the last widget takes the spare height, which holds the fields together at the
    // top of the pane.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    // The order here gives splitter->sizes() its meaning: index 0 is the table and index 1 the
    // edit pane, as the ratio code and move_splitter expect.
    splitter->addWidget(vob_table);
    splitter->addWidget(datas_widget);

    auto* splitter_margin = new QHBoxLayout();
    splitter_margin->setContentsMargins(9, 0, 9, 0);
    splitter_margin->addWidget(splitter);
    main_layout->addLayout(splitter_margin, 1);

    // Footer.
    auto* fond = new QFrame(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QFrame#fond{background-color: #DBE4EE;}"));
    auto* footer = new QHBoxLayout(fond);
    footer->setContentsMargins(15, 0, 15, 0);
    auto footer_button = [fond](const char* name) {
        auto* button = new QPushButton(fond);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(100, 24);
        QFont font = button->font();
        font.setPointSize(9);
        button->setFont(font);
        return button;
    };
    delete_all_bt = footer_button("delete_all_bt");
    delete_all_bt->setIcon(image("delete.svg"));
    delete_all_bt->setIconSize(QSize(16, 16));
    save_bt = footer_button("save_bt");
    quit_bt = footer_button("quit_bt");
    footer->addWidget(delete_all_bt);
    footer->addStretch(1);
    footer->addWidget(save_bt);
    footer->addWidget(quit_bt);
    main_layout->addWidget(fond);

    const QList<QWidget*> order = {open_file_bt, save_file_bt, save_as_file_bt, add_bt, delete_bt, copy_bt, paste_bt,
                                   tools_reset_bt, tools_bt, search_filter_combo, search, search_clear,
                                   search_formula, vob_table, trade_combo, object_combo, unit_combo, method_combo,
                                   value_attrib, formula_editor_bt, formula_verification_bt, comment_line,
                                   comment_clear_bt, translation, save_bt, quit_bt, delete_all_bt};
    // Tab order is set pair by pair, so each widget must follow its predecessor in the list; a new
    // control needs a place in it to be reached in sequence.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    get_look_combobox(search_filter_combo);
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        get_look_combobox(box);
        // The combo uses the list's own model, which is refilled in place, so a language change or
        // a refresh needs no new setModel.
        box->setModel(document->lists.model(column));
        // A second view that follows the typed text, and a completer over it.
        auto* filter = new QSortFilterProxyModel(box);
        // The filter reads the same source as the combo but is a separate view, so narrowing it
        // while the user types leaves the combo's own entries complete.
        filter->setSourceModel(document->lists.model(column));
        filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_combo_filters[column] = filter;
        auto* completer = new QCompleter(filter, box);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        // The proxy has already picked the entries that contain the typed text. The completer must
        // show them as they are, since its usual popup mode would also apply its own matching and
        // drop entries that match in the middle.
        completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
        box->setCompleter(completer);
        m_completers[column] = completer;
        box->setValidator(new ValidatorModel(document->lists.model(column), 0, box));
        // Key and focus events go to the line edit while the user types, and wheel events over the
        // arrow to the combo, so the filter is installed on both.
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    value_attrib->chargement(tectora);
    value_attrib->installEventFilter(this);
    comment_line->installEventFilter(this);
    // The columns follow the table's width.
    vob_table->viewport()->installEventFilter(this);
}

void VobWidget::retranslate()
{
    setWindowTitle(document->vob_window_title());
    const QStringList groups = {VOBTr::tr("Fichier"), VOBTr::tr("Édition"), VOBTr::tr("Outils"),
                                VOBTr::tr("Recherche")};
    for (int i = 0; i < group_titles.size() && i < groups.size(); ++i)
        group_titles.at(i)->setText(groups.at(i));
    open_file_bt->setToolTip(VOBTr::tr("Ouvrir"));
    save_file_bt->setToolTip(VOBTr::tr("Enregistrer"));
    save_as_file_bt->setToolTip(VOBTr::tr("Enregistrer sous"));
    add_bt->setToolTip(VOBTr::tr("Ajouter"));
    delete_bt->setToolTip(VOBTr::tr("Supprimer (Suppr)"));
    copy_bt->setToolTip(VOBTr::tr("Copier (CTRL + C)"));
    paste_bt->setToolTip(VOBTr::tr("Coller (CTRL+ V)"));
    tools_reset_bt->setToolTip(VOBTr::tr("Restaurer fichier VOB"));
    tools_bt->setToolTip(VOBTr::tr("Outils"));
    // One list in rule column order serves the search combo and the pane titles, so the two cannot
    // differ in wording.
    const QStringList columns = {VOBTr::tr("Métier"),
                                 VOBTr::tr("Type d'objet"),
                                 VOBTr::tr("Unité"),
                                 VOBTr::tr("Méthode de calcul"),
                                 VOBTr::tr("Formule"),
                                 VOBTr::tr("Commentaire")};
    // Changing the texts in place, instead of clearing and adding, keeps the search column that is
    // currently chosen.
    for (int i = 0; i < columns.size(); ++i)
        search_filter_combo->setItemText(i, columns.at(i));
    search->setPlaceholderText(VOBTr::tr("Rechercher"));
    search->setToolTip(VOBTr::tr("Rechercher"));
    search_clear->setToolTip(VOBTr::tr("Supprimer la recherche"));
    search_formula->setToolTip(VOBTr::tr("Lancer la recherche des Formules contenant des erreurs"));
    info_title->setText(VOBTr::tr("Édition"));
    trade_title->setText(columns.at(0));
    object_title->setText(columns.at(1));
    unit_title->setText(columns.at(2));
    method_title->setText(columns.at(3));
    formula_title->setText(columns.at(4));
    comment_title->setText(columns.at(5));
    translation_title->setText(VOBTr::tr("Traduction"));
    // The titles keep their whole text in every language, and at least 120 px.
    for (QLabel* label : {trade_title, object_title, unit_title, method_title, formula_title, comment_title,
                          translation_title})
        label->setMinimumWidth(qMax(120, label->fontMetrics().horizontalAdvance(label->text()) + 4));
    formula_editor_bt->setToolTip(m_formula_editor
                                      ? VOBTr::tr("Ouvrir l'éditeur de formules")
                                      : VobWidgetTr::tr("L'éditeur de formules n'est pas disponible dans cette version."));
    delete_all_bt->setText(VOBTr::tr("Tous supprimer"));
    save_bt->setText(VOBTr::tr("Enregistrer"));
    quit_bt->setText(VOBTr::tr("Quitter"));
    // The header's description lines name the pane's labels as the user reads them.
    document->pane_labels = QStringList{trade_title->text(),   object_title->text(),  unit_title->text(),
                             method_title->text(), formula_title->text(), comment_title->text()};
}

void VobWidget::read_settings()
{
    const nlohmann::ordered_json settings = settings_read(vob_setting_file);
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);
    // The stored size is used only for a window that was not maximized; otherwise the
    // constructor's 1280 by 800 remains as the normal size. The fallback of 400 by 500 may be
    // below the form's minimum, which the constructor corrects afterwards.
    if (!ismaximized_on)
        resize(settings_int(settings, "width", 400), settings_int(settings, "height", 500));
    // The table's share in percent, kept between 30 and 80: a stored 95 becomes 80 and a stored 10
    // becomes 30. It is applied in vob_show, once the splitter has a real width.
    splitter_ratio = qBound(30, settings_int(settings, "splitter", 75), 80);
    int order = settings_int(settings, "order", 0);
    if (order != 0 && order != 1)
        order = 0;
    // A column number outside the rule columns falls back to the first one, so an edited or
    // outdated settings file cannot sort by a column that is not there. The search column below is
    // treated the same way.
    int order_col = settings_int(settings, "order_col", 0);
    if (order_col < 0 || order_col >= col_vob_count)
        order_col = 0;
    int filter = settings_int(settings, "filter", 0);
    if (filter < 0 || filter >= col_vob_count)
        filter = 0;
    // The stored folder is taken only when it is a text and still names an existing folder;
    // otherwise the document keeps the folder it has.
    const auto save = settings.find("save");
    if (save != settings.end() && save->is_string()) {
        const QString folder = QString::fromStdString(save->get<std::string>());
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            document->vob_save_folder = folder;
    }
    vob_table->sortByColumn(order_col, order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The combo's signal is not connected yet, so choosing the entry does not reach the proxy; the
    // filter column is therefore set by hand on the next line.
    search_filter_combo->setCurrentIndex(filter);
    vob_filter->setFilterKeyColumn(filter);
}

void VobWidget::connect_form()
{
    connect(open_file_bt, &QPushButton::clicked, this, &VobWidget::vob_open_file_clicked);
    connect(save_file_bt, &QPushButton::clicked, this, &VobWidget::vob_save_file_clicked);
    connect(save_as_file_bt, &QPushButton::clicked, this, &VobWidget::vob_save_as_file_clicked);
    connect(add_bt, &QPushButton::clicked, this, &VobWidget::vob_add);
    connect(delete_bt, &QPushButton::clicked, this, &VobWidget::vob_delete);
    connect(copy_bt, &QPushButton::clicked, this, &VobWidget::vob_copy);
    connect(paste_bt, &QPushButton::clicked, this, &VobWidget::vob_paste);
    connect(tools_reset_bt, &QPushButton::clicked, this, &VobWidget::vob_restore_original);
    connect(tools_bt, &QPushButton::clicked, this, &VobWidget::vob_tools_clicked);
    connect(search_filter_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VobWidget::vob_search_filter_changed);
    connect(search, &QLineEdit::textChanged, this, &VobWidget::vob_search_changed);
    connect(search_clear, &QPushButton::clicked, this, &VobWidget::vob_search_clear);
    connect(search_formula, &QPushButton::clicked, this, &VobWidget::vob_search_formula_clicked);
    // The selection model connected here is the one created by setModel; giving the table another
    // model later would require this connection again.
    connect(vob_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VobWidget::vob_table_selection_changed);
    connect(vob_table, &QTableView::customContextMenuRequested, this, &VobWidget::vob_table_menu_show);
    connect(vob_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &VobWidget::vob_sort_indicator_changed);
    connect(trade_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VobWidget::vob_trade_changed);
    connect(object_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VobWidget::vob_object_changed);
    connect(unit_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VobWidget::vob_unit_changed);
    connect(method_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VobWidget::vob_method_changed);
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        QSortFilterProxyModel* filter = m_combo_filters[column];
        // textEdited fires for typing but not when code sets the text, so showing a rule does not
        // narrow the list. The text is matched literally, so "(" or "." has no special meaning
        // here, unlike in the table's search.
        connect(box->lineEdit(), &QLineEdit::textEdited, filter,
                [filter](const QString& text) { filter->setFilterFixedString(text); });
        connect(m_completers[column], QOverload<const QString&>::of(&QCompleter::activated), box,
                [box](const QString& text) {
                    // The completer works on filtered rows, whose numbers differ from the combo's:
                    // the first match may be the combo's thirteenth entry. The entry is therefore
                    // found again by its whole text, and setting the index runs the column's
                    // change slot.
                    const int position = box->findText(text, Qt::MatchExactly);
                    if (position >= 0)
                        box->setCurrentIndex(position);
                });
    }
    connect(formula_editor_bt, &QPushButton::clicked, this, &VobWidget::vob_formula_editor_show);
    connect(value_attrib, &QPlainTextEdit::textChanged, this, &VobWidget::vob_formula_changed);
    connect(value_attrib, &QPlainTextEdit::selectionChanged, this, &VobWidget::vob_formula_selection_changed);
    connect(value_attrib, &TextFormule::editingFinished, this, &VobWidget::vob_formula_finished);
    // The check button shows its verdict by itself when clicked.
    connect(comment_clear_bt, &QPushButton::clicked, this, &VobWidget::vob_comment_clear_clicked);
    connect(comment_line, &QLineEdit::editingFinished, this, &VobWidget::vob_comment_changed);
    connect(delete_all_bt, &QPushButton::clicked, this, &VobWidget::vob_delete_all_clicked);
    // close() still passes through closeEvent, so the window stays open when the question about
    // unsaved changes is answered with a cancel.
    connect(save_bt, &QPushButton::clicked, this, [this]() {
        vob_save_file_clicked();
        close();
    });
    connect(quit_bt, &QPushButton::clicked, this, &QWidget::close);

    connect(document, &VobDocument::buttons_refresh, this, &VobWidget::vob_buttons_manage);
    connect(document, &VobDocument::title_refresh, this, &VobWidget::vob_load_window_title);
    connect(document, &VobDocument::table_cleared, this, [this]() {
        // The index points at a rule of the table that has just been emptied; dropping it and
        // clearing the pane keeps the pane from standing for a rule that no longer exists.
        current_rule = QPersistentModelIndex();
        vob_information_clear();
    });
    connect(document, &VobDocument::table_loaded, this, [this]() {
        vob_table_header_manage();
        vob_buttons_manage();
    });
    // The direct connection makes the slot run inside the emit, so the text of the focused field
    // is committed before the document goes on with what it was doing. A queued call would come
    // too late.
    connect(document, &VobDocument::commit_edits, this, &VobWidget::commit_focused_field, Qt::DirectConnection);
}

void VobWidget::build_shortcuts()
{
    // A button's key works only while the button is on; the text fields keep
    // Del, Ctrl+C and Ctrl+V for their own text (they take the key first).
    auto key = [this](const QKeySequence& sequence, QPushButton* button) {
        auto* shortcut = new QShortcut(sequence, this);
        // The key works from whichever child of the window has the focus, as long as this window
        // is the active one.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, [button]() {
            if (button->isEnabled())
                button->click();
        });
    };
    key(QKeySequence(Qt::CTRL + Qt::Key_O), open_file_bt);
    key(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S), save_as_file_bt);
    // Ctrl+S saves and keeps the window open; the footer button saves and
    // closes. The key holds Ctrl, which on the button means "settings only".
    auto* save_key = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_S), this);
    save_key->setContext(Qt::WindowShortcut);
    connect(save_key, &QShortcut::activated, this, [this]() {
        if (save_file_bt->isEnabled())
            save_open_file();
    });
    key(QKeySequence(Qt::Key_Delete), delete_bt);
    key(QKeySequence(Qt::CTRL + Qt::Key_C), copy_bt);
    key(QKeySequence(Qt::CTRL + Qt::Key_V), paste_bt);
    key(QKeySequence(Qt::CTRL + Qt::Key_F4), quit_bt);
}

QComboBox* VobWidget::combo_of(int column) const
{
    switch (column) {
    case col_vob_trade:
        return trade_combo;
    case col_vob_object:
        return object_combo;
    case col_vob_unit:
        return unit_combo;
    case col_vob_method:
        return method_combo;
    default:
        // The formula and comment columns have no combo; a caller must stay within the code
        // columns or test for null.
        return nullptr;
    }
}

QStringList VobWidget::display_list(int column) const
{
    return document->lists.display_list(column);
}

void VobWidget::translate_datas()
{
    // Refilling the models resets the combos and moves their current index, which would run the
    // change slots as if the user had chosen an entry. The blockers hold until the function
    // returns, so they cover the width changes too.
    const QSignalBlocker block_trade(trade_combo);
    const QSignalBlocker block_object(object_combo);
    const QSignalBlocker block_unit(unit_combo);
    const QSignalBlocker block_method(method_combo);
    document->vob_translate_datas();
    // Each list opens as wide as its longest entry ("05 = Surface latérale"),
    // and each field shows its default entry whole, the one a new rule takes.
    for (int column = col_vob_trade; column <= col_vob_method; ++column) {
        QComboBox* box = combo_of(column);
        list_fits_entries(box);
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        // The default entry is the first of its list: in the sorted lists its leading blank puts
        // it before the codes, and in the others it is inserted first. An empty list gives an
        // empty text and so a width of zero.
        const int text = box->fontMetrics().horizontalAdvance(display_list(column).value(0));
        // Room that the line edit takes around its text: with a frame width of 1 this is 2 * 1 + 4
        // = 6 pixels. The style then adds the combo's own frame and arrow.
        const int line_margins = box->lineEdit() ? 2 * box->lineEdit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4 : 0;
        box->setMinimumWidth(
            box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text + line_margins, box->height()), box).width());
    }
}

// ---- Showing, buttons and title ----

bool VobWidget::vob_show(const QString& file_path)
{
    // The lists come before the rules, because a code missing from its list is shown with "?" in
    // place of its name.
    translate_datas();
    document->vob_file_obj = VobDocument::vob_file_path_isvalid(file_path);
    // A new showing starts from the file: what the last one left unsaved was refused then.
    document->change_made = false;
    bool select_first = false;
    // With a usable path the file is loaded directly; without one the user is asked to browse. A
    // failure or a cancel on either way returns false before the window is shown, so the caller
    // must test the result.
    if (document->vob_file_obj->is_valid) {
        if (!document->vob_table_load())
            return false;
        select_first = true;
    } else if (!document->vob_browse_clicked()) {
        return false;
    }
    // The titles of this language settle the table's least width before the
    // window shows.
    vob_table_header_manage();
    if (ismaximized_on)
        showMaximized();
    else
        show();
    // Row 0 of the proxy is the first rule in the restored sort order, not the first one in the
    // file.
    if (select_first && vob_filter->rowCount() > 0)
        vob_table_select(vob_filter->index(0, 0));

    // The sizes are read after the window is shown, since the splitter has no settled width before
    // its layout has run.
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2) {
        log(QStringLiteral("vob_show"), QStringLiteral("the splitter has no two panes"));
    } else {
        const int sum = sizes.at(0) + sizes.at(1);
        // With 1262 pixels in all and a ratio of 75, the table gets 946 (946.5 rounded to even)
        // and the pane the remaining 316, so the total does not change.
        const int table = half_even(sum * splitter_ratio / 100.0);
        splitter->setSizes({table, sum - table});
    }
    // The split has just changed the table's width, so the columns are fitted a second time.
    vob_table_header_manage();
    vob_buttons_manage();
    return true;
}

bool VobWidget::text_search_on() const
{
    return !search->text().isEmpty();
}

bool VobWidget::error_search_on() const
{
    return search_formula->isChecked();
}

// Sets the controls from the current state without remembering the previous one, so it can be
// called at any time and as often as needed. Any change of file, selection, clipboard or search
// must be followed by a call.
void VobWidget::vob_buttons_manage()
{
    const bool file = document->vob_file_obj.has_value();
    for (QPushButton* button : {save_file_bt, save_as_file_bt, tools_reset_bt, tools_bt, save_bt})
        button->setEnabled(file);
    open_file_bt->setEnabled(true);
    quit_bt->setEnabled(true);
    const bool selected = vob_table->selectionModel()->selectedRows().size() == 1;
    // The two searches exclude each other: a text in the search field turns the error search off
    // below, and a checked error search turns the text controls off. Either one also turns add and
    // paste off.
    const bool searching = text_search_on() || error_search_on();
    add_bt->setEnabled(file && !searching);
    delete_bt->setEnabled(file && selected);
    copy_bt->setEnabled(file && selected);
    paste_bt->setEnabled(file && !clipboard.value(0).isEmpty() && !searching);
    search_filter_combo->setEnabled(file && !error_search_on());
    search->setEnabled(file && !error_search_on());
    search_clear->setEnabled(file && !error_search_on());
    search_formula->setEnabled(file && !text_search_on());
    // Counts the rules of the source model, not the rows in view, so the button stays on when a
    // search hides the whole table.
    delete_all_bt->setEnabled(file && vob_model->rowCount() > 0);
    vob_buttons_info_manage(file && selected);
}

void VobWidget::vob_buttons_info_manage(bool enable)
{
    const bool on = enable && document->vob_file_obj.has_value();
    // The element type is spelled out because the pointers are of different classes, from which
    // the compiler cannot deduce a common one.
    for (QWidget* widget : std::initializer_list<QWidget*>{trade_combo, object_combo, unit_combo, method_combo,
                                                           value_attrib, formula_verification_bt, comment_line,
                                                           comment_clear_bt})
        widget->setEnabled(on);
    // Besides a file and a selected rule, this button needs the opener given through
    // set_formula_editor.
    formula_editor_bt->setEnabled(on && bool(m_formula_editor));
}

void VobWidget::vob_load_window_title()
{
    setWindowTitle(document->vob_window_title());
}

// ---- Tools and menus ----

void VobWidget::vob_tools_clicked()
{
    if (!document->vob_file_obj) {
        log(QStringLiteral("vob_tools_clicked"), QStringLiteral("no file"));
        return;
    }
    MyContextMenu menu(QString(), QIcon(), false, QString(), QString(), this);
    menu.add_action(image("refresh.png"), VobWidgetTr::tr("Rafraichir"), [this]() { vob_tools_refresh_data(); });
    menu.addSeparator();
    menu.add_action(image("open.svg"), VobWidgetTr::tr("Ouvrir le dossier"), [this]() { vob_tools_open_folder(); });
    menu.add_action(image("open_text_editor.svg"), VobWidgetTr::tr("Ouvrir le fichier"), [this]() { vob_tools_open_file(); });
    // exec returns only when the menu closes, so the menu can live on the stack and its actions
    // can use the window directly.
    menu.exec(find_global_point(tools_bt));
}

void VobWidget::vob_tools_refresh_data()
{
    if (!document->vob_file_obj) {
        log(QStringLiteral("vob_tools_refresh_data"), QStringLiteral("no file"));
        return;
    }
    // Loading again replaces the table with the file's content, so unsaved changes are settled
    // first; a cancel leaves both the lists and the table untouched.
    if (!document->vob_save_ask())
        return;
    translate_datas();
    document->vob_table_load();
}

void VobWidget::vob_tools_open_folder()
{
    if (!document->vob_file_obj) {
        log(QStringLiteral("vob_tools_open_folder"), QStringLiteral("no file"));
        return;
    }
    // Holding Ctrl or Shift as the entry is chosen copies the folder's path instead of opening the
    // folder. vob_tools_open_file does the same with the file's path.
    if (ctrl_or_shift_alone())
        copy_to_clipboard(document->vob_file_obj->folder_path, true);
    else
        open_folder(document->vob_file_obj->folder_path);
}

void VobWidget::vob_tools_open_file()
{
    if (!document->vob_file_obj) {
        log(QStringLiteral("vob_tools_open_file"), QStringLiteral("no file"));
        return;
    }
    if (ctrl_or_shift_alone())
        copy_to_clipboard(document->vob_file_obj->file_path, true);
    else
        open_file(document->vob_file_obj->file_path);
}

void VobWidget::vob_table_menu_show(const QPoint& point)
{
    MyContextMenu menu(QString(), QIcon(), false, QString(), QString(), this);
    menu.add_title(VOBTr::tr("Fichier"));
    menu.add_action(image("open.svg"), VOBTr::tr("Ouvrir"), [this]() { vob_open_file_clicked(); },
                    open_file_bt->toolTip());
    // The save entries stay in the menu and turn grey with their tool bar buttons, while delete,
    // copy and paste further down are left out when their buttons are off.
    menu.add_action(image("save.svg"), VOBTr::tr("Enregistrer"), [this]() { vob_save_file_clicked(); },
                    save_bt->toolTip())
        ->setEnabled(save_file_bt->isEnabled());
    menu.add_action(image("save_as.svg"), VOBTr::tr("Enregistrer sous"), [this]() { vob_save_as_file_clicked(); },
                    save_as_file_bt->toolTip())
        ->setEnabled(save_as_file_bt->isEnabled());
    menu.add_title(VOBTr::tr("Édition"));
    // Adding empties the text search first, so the entry stays while a search runs.
    menu.add_action(image("add.svg"), VOBTr::tr("Ajouter"), [this]() { vob_add(); }, add_bt->toolTip())
        ->setEnabled(document->vob_file_obj.has_value() && !error_search_on());
    if (delete_bt->isEnabled())
        menu.add_action(image("delete.svg"), VOBTr::tr("Supprimer"), [this]() { vob_delete(); },
                        delete_bt->toolTip());
    if (copy_bt->isEnabled())
        menu.add_action(image("copy.svg"), VOBTr::tr("Copier"), [this]() { vob_copy(); }, copy_bt->toolTip());
    if (paste_bt->isEnabled())
        menu.add_action(image("paste.svg"), VOBTr::tr("Coller"), [this]() { vob_paste(); }, paste_bt->toolTip());
    // A table view reports the point in its viewport's coordinates, so it is the viewport that
    // maps it; mapping through the table would shift the menu by the header's height.
    menu.exec(vob_table->viewport()->mapToGlobal(point));
}

// ---- Settings, close and keys ----

int VobWidget::vob_save_splitter() const
{
    const QList<int> sizes = splitter->sizes();
    // Without two panes, or before a layout has given them a width, the default share is returned,
    // which also avoids a division by zero. Otherwise sizes of 900 and 300 give 75.
    if (sizes.size() != 2 || sizes.at(0) + sizes.at(1) == 0)
        return 75;
    return half_even(sizes.at(0) * 100.0 / (sizes.at(0) + sizes.at(1)));
}

void VobWidget::vob_save_settings()
{
    // The stored settings are read first and changed key by key, so keys that are not set here
    // survive the save.
    nlohmann::ordered_json settings = settings_read(vob_setting_file);
    settings["splitter"] = vob_save_splitter();
    const QHeaderView* header = vob_table->horizontalHeader();
    settings["order"] = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
    // The sort indicator's section is forced into the rule columns, so the stored value is one
    // that read_settings accepts.
    settings["order_col"] = qBound(0, header->sortIndicatorSection(), col_vob_count - 1);
    // Without a known folder the key is left as it was, so an earlier choice is not overwritten by
    // an empty text.
    if (!document->vob_save_folder.isEmpty())
        settings["save"] = document->vob_save_folder.toStdString();
    settings["filter"] = search_filter_combo->currentIndex();
    window_size_store(settings, this, isMaximized());
    settings_save(vob_setting_file, settings);
}

void VobWidget::closeEvent(QCloseEvent* event)
{
    // The layout is stored before the question about unsaved changes, so it is kept even when the
    // user then cancels the closing.
    vob_save_settings();
    // A false answer means that the closing must not go on: ignoring the event keeps the window
    // open with its changes.
    if (document->vob_file_obj && !document->vob_save_ask()) {
        event->ignore();
        return;
    }
    // Changes the user chose not to save are dropped with the window.
    document->change_made = false;
    // The completion list is hidden along with the editor it serves; the pointer may be null,
    // hence the test.
    if (value_attrib->autocompletion)
        value_attrib->autocompletion->hide();
    event->accept();
}

void VobWidget::move_splitter(int delta)
{
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2)
        return;
    // From 900 and 300, a step of 10 gives 910 and 290. The table is held at its minimum width,
    // and the pane takes the rest of the unchanged total.
    const int table = qMax(vob_table->minimumSizeHint().width(), sizes.at(0) + delta);
    const int pane = sizes.at(0) + sizes.at(1) - table;
    // A step that would push the pane below its minimum is dropped whole, so the splitter simply
    // stops at that edge.
    if (pane < datas_widget->minimumSizeHint().width())
        return;
    splitter->setSizes({table, pane});
}

void VobWidget::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    // Ctrl must be the only modifier, so Ctrl+Shift+Q moves nothing. A key arrives here only when
    // the focused child did not use it itself.
    if (event->modifiers() != Qt::ControlModifier)
        return;
    if (event->key() == Qt::Key_Q)
        move_splitter(-10);
    else if (event->key() == Qt::Key_D)
        move_splitter(10);
}

// ---- File commands ----

void VobWidget::vob_open_file_clicked()
{
    const QList<VobFileData> files = document->vob_get_files();
    // With no files to offer, a menu would hold the browse entry alone, so the browse dialog opens
    // directly.
    if (files.isEmpty()) {
        document->vob_browse_clicked();
        vob_buttons_manage();
        return;
    }
    MyContextMenu menu(QString(), QIcon(), true, QString(), QString(), this);
    menu.add_action(image("browse.svg"), VobWidgetTr::tr("Parcourir"), [this]() { document->vob_browse_clicked(); });
    menu.addSeparator();
    for (const VobFileData& file : files) {
        menu.add_action(file.icon, file.title, [this, file]() { document->vob_open_file(file); }, file.tooltips);
    }
    menu.exec(find_global_point(open_file_bt));
    // Runs after the menu closes, whether a file was opened or the menu dismissed, since the
    // buttons are simply derived again from the current state.
    vob_buttons_manage();
}

void VobWidget::vob_save_file_clicked()
{
    // Ctrl or Shift held during the click stores the window settings and leaves the rule file
    // alone. This is why the Ctrl+S shortcut calls save_open_file directly.
    if (ctrl_or_shift_alone()) {
        vob_save_settings();
        return;
    }
    save_open_file();
}

void VobWidget::save_open_file()
{
    if (!document->vob_file_obj)
        return;
    // A shortcut or a tool bar click may leave the focus in a field whose text has not reached the
    // model yet. Committing it before the save puts the last typed words into the file; the
    // reverse order would leave them out.
    commit_focused_field();
    document->vob_save_file();
    vob_buttons_manage();
}

void VobWidget::vob_save_as_file_clicked()
{
    if (!document->vob_file_obj)
        return;
    // The focused field is committed first for the same reason as in save_open_file, so the new
    // file holds what the pane shows.
    commit_focused_field();
    document->vob_save_as_file();
}

void VobWidget::vob_restore_original()
{
    document->vob_restore_original();
    // Refreshed whatever the outcome, because a restored file may change both the number of rules
    // and the selection.
    vob_buttons_manage();
}
