/*
 * Shows a two-level tree of help articles and turns the selected row into a web address to open or
 * copy. The constructor stacks an empty article model, a filter proxy and the tree view, and
 * help_show fills the model when it finds it empty. Indexes taken from the tree belong to the
 * proxy, while code lookups run on the source model and are mapped across. Text changes in the
 * search line drive the filter through textChanged, even when the code itself clears the line.
 * Closing stores the selected article and the window size, which the next run reads back.
 */
#include "help_widget.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_files.h"
#include "foundation/tools_help.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "help_articles.h"
#include "services_hub.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

namespace {

// These three strings are bare declarations without a selector. setupUi wraps them in
// QPushButton{...}, :hover and :pressed and adds the corner radius that suits each button.
const QString button_style = QStringLiteral(
    "border: 1px solid #8f8f91;"
    " background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);");
const QString hover_style = QStringLiteral(
    "background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);");
const QString pressed_style = QStringLiteral(
    "background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);");
// Both search styles round the left corners only, since the clear button joins on the right and
// rounds the other two.
const QString search_empty_style = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 5px; font: 14px;}");
const QString search_on_style = QStringLiteral(
    "QLineEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 5px; font: bold 14px;}");

// Gives the context menu's texts a static tr() in the context "HelpWidget", the one the article
// titles use; the form's own texts use "Help".
struct HelpWidgetTr {
    Q_DECLARE_TR_FUNCTIONS(HelpWidget)
};

}  // namespace

// Builds the widgets under Help, so Qt's parent chain owns them and Ui_Help keeps plain pointers.
// The texts come last, because retranslateUi writes into widgets that must already exist.
void Ui_Help::setupUi(QWidget* Help)
{
    Help->setObjectName(QStringLiteral("Help"));
    Help->resize(600, 800);
    Help->setWindowModality(Qt::ApplicationModal);
    Help->setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    // The selector goes by object name, so the white background stays off the child widgets and
    // depends on the name "Help" set above.
    Help->setStyleSheet(QStringLiteral("QWidget#Help{background-color: #FFFFFF; }"));

    auto* grid = new QGridLayout(Help);
    grid->setContentsMargins(0, 9, 0, 0);
    grid->setVerticalSpacing(15);
    // The side margins of 6 sit on this inner column and not on the grid, which lets the bottom
    // bar run the full width of the window.
    auto* column = new QVBoxLayout();
    column->setContentsMargins(6, 0, 6, 0);
    column->setSpacing(15);

    title = new QLabel(Help);
    title->setObjectName(QStringLiteral("title"));
    title->setMinimumHeight(30);
    QFont bold(look_font_family, 10);
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel{border: 1px solid #8f8f91; border-radius: 5px;}"));
    column->addWidget(title);

    search_widget = new QWidget(Help);
    search_widget->setObjectName(QStringLiteral("search_widget"));
    auto* search_row = new QHBoxLayout(search_widget);
    search_row->setContentsMargins(0, 0, 0, 0);
    // No spacing here, a shared height of 30 and a button without a left border make the line and
    // its clear button look like one field.
    search_row->setSpacing(0);
    search_bar = new QLineEdit(search_widget);
    search_bar->setObjectName(QStringLiteral("search_bar"));
    search_bar->setMinimumSize(300, 30);
    search_bar->setFont(QFont(look_font_family, 10));
    search_bar->setStyleSheet(search_empty_style);
    search_clear_bt = new QPushButton(search_widget);
    search_clear_bt->setObjectName(QStringLiteral("search_clear_bt"));
    search_clear_bt->setFixedSize(40, 30);
    search_clear_bt->setFlat(true);
    search_clear_bt->setIcon(QIcon(QStringLiteral(":/Images/search_clear.svg")));
    search_clear_bt->setIconSize(QSize(20, 20));
    search_clear_bt->setStyleSheet(QStringLiteral("QPushButton{") + button_style
                                   + QStringLiteral(" border-left: none; border-top-right-radius: 5px;"
                                                    " border-bottom-right-radius: 5px;}")
                                   + QStringLiteral("QPushButton:hover{") + hover_style + QStringLiteral("}")
                                   + QStringLiteral("QPushButton:pressed{") + pressed_style + QStringLiteral("}"));
    search_row->addWidget(search_bar, 1);
    search_row->addWidget(search_clear_bt);
    column->addWidget(search_widget);

    help_tree = new QTreeView(Help);
    help_tree->setObjectName(QStringLiteral("help_tree"));
    help_tree->setFont(QFont(look_font_family, 10));
    help_tree->header()->hide();
    help_tree->setIconSize(QSize(20, 20));
    help_tree->setAnimated(true);
    // A double click opens the article, so it must not start an in-place edit of the title.
    help_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this policy the tree would not emit customContextMenuRequested, which the
    // constructor connects to the menu.
    help_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    help_tree->setStyleSheet(QStringLiteral("QTreeView::item{height: 30px;}"));
    column->addWidget(help_tree, 1);
    grid->addLayout(column, 0, 0);

    fond = new QWidget(Help);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setAttribute(Qt::WA_StyledBackground, true);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background-color: #DBE4EE;}"));
    auto* bar = new QHBoxLayout(fond);
    bar->setContentsMargins(0, 0, 6, 0);
    quit = new QPushButton(fond);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setMinimumSize(120, 24);
    quit->setFont(QFont(look_font_family, 9));
    quit->setStyleSheet(QStringLiteral("QPushButton{") + button_style
                        + QStringLiteral(" border-radius: 5px; padding-left: 10px; padding-right: 10px;}")
                        + QStringLiteral("QPushButton:hover{") + hover_style + QStringLiteral("}")
                        + QStringLiteral("QPushButton:pressed{") + pressed_style + QStringLiteral("}"));
    bar->addStretch(1);
    bar->addWidget(quit);
    grid->addWidget(fond, 1, 0);

    // Each call places its second widget after its first, so the chain has to be declared from
    // front to back.
    QWidget::setTabOrder(search_bar, search_clear_bt);
    QWidget::setTabOrder(search_clear_bt, help_tree);
    QWidget::setTabOrder(help_tree, quit);
    retranslateUi(Help);
}

void Ui_Help::retranslateUi(QWidget* Help)
{
    Help->setWindowTitle(QCoreApplication::translate("Help", "Aide"));
    title->setText(QCoreApplication::translate("Help", "Aide et Support"));
    search_bar->setPlaceholderText(QCoreApplication::translate("Help", "Rechercher"));
    search_bar->setToolTip(QCoreApplication::translate("Help", "Rechercher"));
    search_clear_bt->setToolTip(QCoreApplication::translate("Help", "Supprimer la recherche"));
    quit->setText(QCoreApplication::translate("Help", " Quitter"));
}

HelpWidget::HelpWidget(ServicesHub* hub) : QWidget(nullptr), tqe(hub), ui(new Ui_Help)
{
    ui->setupUi(this);
    get_look_treeview(ui->help_tree);

    const nlohmann::ordered_json settings = settings_read(help_setting_file);
    resize(settings_int(settings, "width", 600), settings_int(settings, "height", 800));
    ismaximized_on = settings_bool(settings, "ismaximized_on", false);
    setProperty("ismaximized_on", ismaximized_on);
    const auto article = settings.find("current_article");
    current_article = article != settings.end() && article->is_string() ? article->get<QString>() : QString();

    // The window is the parent of both models and outlives their use by the tree.
    help_model = new QStandardItemModel(this);
    help_filter = new HelpFilterProxy(this);
    help_filter->setSourceModel(help_model);
    // The view gets its selection model here; the methods that read or set the selection need this
    // to have happened.
    ui->help_tree->setModel(help_filter);

    connect(ui->help_tree, &QTreeView::doubleClicked, this, [this]() { help_item_double_clicked(); });
    connect(ui->help_tree, &QWidget::customContextMenuRequested, this, &HelpWidget::help_tree_menu_show);
    connect(ui->search_bar, &QLineEdit::textChanged, this, [this]() { help_search_changed(); });
    connect(ui->search_clear_bt, &QPushButton::clicked, this, &HelpWidget::help_search_clear);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

// Frees only the holder of pointers; the widgets themselves go with the window as its children.
HelpWidget::~HelpWidget()
{
    delete ui;
}

// Titles are translated while the model is filled, so emptying it is what makes help_show load
// them in the new language.
void HelpWidget::retranslate()
{
    ui->retranslateUi(this);
    help_model_clear();
}

// A given code wins. The remembered article is used only when the tree has just been filled; on
// later showings an empty code leaves the selection as it is.
void HelpWidget::help_show(const QString& short_link)
{
    QString code = short_link;
    if (help_model->rowCount() == 0) {
        // Done before the load, because a text change expands the whole tree: cleared afterwards,
        // it could open the groups that are loaded collapsed.
        ui->search_bar->clear();
        help_load_model();
        if (code.isEmpty())
            code = current_article;
    }
    if (!code.isEmpty())
        help_model_select_short_link(code);
    // Comes after the selection, which moves the focus to the tree, so that the user can type a
    // search at once.
    ui->search_bar->setFocus();
    move_window_tool(tqe ? tqe->services_window() : nullptr, this, false);
    if (ismaximized_on)
        showMaximized();
    else
        showNormal();
}

// The leading :: reaches the free function of the same name, which the member would otherwise
// hide. The model must be empty, as help_show checks first.
void HelpWidget::help_load_model()
{
    ::help_load_model(help_model);
}

void HelpWidget::help_model_clear()
{
    help_model->clear();
    ui->search_bar->clear();
}

// An unknown code, or an article the current search hides and which therefore has no proxy index,
// leaves selection and focus untouched.
void HelpWidget::help_model_select_short_link(const QString& short_link)
{
    const QModelIndex source = help_find_short_link(help_model, short_link);
    if (!source.isValid())
        return;
    const QModelIndex index = help_filter->mapFromSource(source);
    if (!index.isValid())
        return;
    if (index.parent().isValid() && !ui->help_tree->isExpanded(index.parent()))
        ui->help_tree->expand(index.parent());
    // The flags below only add to the selection. Without this clearing a second row could stay
    // selected, and help_tree_get_current would then return an invalid index.
    ui->help_tree->selectionModel()->clearSelection();
    ui->help_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ui->help_tree->setFocus();
}

// The menu acts on the selected row; the point only places it. With no single row selected, group
// is false and the article entries appear, but their handlers do nothing on an empty address.
void HelpWidget::help_tree_menu_show(const QPoint& point)
{
    const QModelIndex current = help_tree_get_current();
    const bool group = current.isValid() && help_row_code(current).isEmpty();
    auto menu = std::make_unique<MyContextMenu>(QString(), QIcon(), true, QString(), QString(), this);
    if (!group) {
        menu->add_title(HelpWidgetTr::tr("Article"));
        menu->add_action(QIcon(QStringLiteral(":/Images/open.svg")), HelpWidgetTr::tr("Afficher l'article"),
                         [this]() { help_item_double_clicked(); });
        menu->add_action(QIcon(QStringLiteral(":/Images/text_copy.svg")), HelpWidgetTr::tr("Copier le lien dans le presse-papier"),
                         [this]() { help_tree_copy_to_clipboard(); });
    }
    menu->add_title(HelpWidgetTr::tr("Affichage"));
    const QIcon expand_icon(QStringLiteral(":/Images/expand_all.png"));
    // A selected group gets either this entry or the folding one below, according to its present
    // state.
    if (group && !ui->help_tree->isExpanded(current))
        menu->add_action(expand_icon, HelpWidgetTr::tr("Déplier"), [this, current]() { help_tree_expand(current); });
    menu->add_action(expand_icon, HelpWidgetTr::tr("Déplier tous"), [this]() { help_tree_expand_all(); });
    menu->addSeparator();
    if (group && ui->help_tree->isExpanded(current))
        menu->add_action(expand_icon, HelpWidgetTr::tr("Replier"), [this, current]() { help_tree_collapse(current); });
    menu->add_action(expand_icon, HelpWidgetTr::tr("Replier tous"), [this]() { help_tree_collapse_all(); });
    // The point is in viewport coordinates, hence the mapping through the viewport. exec returns
    // once the menu is closed, so the menu and the index its actions captured last long enough.
    menu->exec(ui->help_tree->viewport()->mapToGlobal(point));
}

// Works from the selection and not from the clicked index, so the menu can call it too. A group
// gives an empty address and nothing is opened.
void HelpWidget::help_item_double_clicked()
{
    const QString address = help_tree_get_full_link();
    Notice problem;
    if (!address.isEmpty() && !help_open_link(address, &problem))
        show_notice(problem);
}

void HelpWidget::help_tree_expand(const QModelIndex& index)
{
    if (index.isValid())
        ui->help_tree->expand(index);
}

void HelpWidget::help_tree_collapse(const QModelIndex& index)
{
    if (index.isValid())
        ui->help_tree->collapse(index);
}

void HelpWidget::help_tree_expand_all()
{
    ui->help_tree->expandAll();
}

void HelpWidget::help_tree_collapse_all()
{
    ui->help_tree->collapseAll();
}

QModelIndex HelpWidget::help_tree_get_current() const
{
    const QModelIndexList rows = ui->help_tree->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first() : QModelIndex();
}

// Goes from the selected row to its code, then to an address in the interface language, or in "EN"
// when there is no hub.
QString HelpWidget::help_tree_get_full_link() const
{
    const QString code = help_row_code(help_tree_get_current());
    if (code.isEmpty())
        return QString();
    const QString address = help_get_full_link(code, tqe ? tqe->services_langue() : QStringLiteral("EN"));
    return address.startsWith(QLatin1String("https")) ? address : QString();
}

// Derives the code back from the full address, so a row whose address was refused gives no code
// either.
QString HelpWidget::help_tree_get_short_link() const
{
    const QString code = help_get_short_link(help_tree_get_full_link());
    return code.startsWith(QLatin1String("TQE")) ? code : QString();
}

void HelpWidget::help_tree_copy_to_clipboard()
{
    const QString address = help_tree_get_full_link();
    if (!address.isEmpty())
        copy_to_clipboard(address, false);
}

// The filter is set first so that expandAll opens the groups it lets through. Emptying the line
// also passes here and leaves the whole tree expanded.
void HelpWidget::help_search_changed()
{
    help_filter->set_search(ui->search_bar->text());
    ui->help_tree->expandAll();
    help_search_define_look();
}

// Clearing a non-empty line resets the filter through textChanged; on an empty line no signal
// comes and only the look is set again.
void HelpWidget::help_search_clear()
{
    ui->search_bar->clear();
    help_search_define_look();
}

void HelpWidget::help_search_define_look()
{
    ui->search_bar->setStyleSheet(ui->search_bar->text().isEmpty() ? search_empty_style : search_on_style);
}

// Starts from the stored settings so that keys not written here survive. With a group or nothing
// selected, the remembered article becomes empty.
void HelpWidget::help_save_setting()
{
    nlohmann::ordered_json datas = settings_read(help_setting_file);
    current_article = help_tree_get_short_link();
    datas["current_article"] = current_article;
    window_size_store(datas, this, isMaximized());
    settings_save(help_setting_file, datas);
}

void HelpWidget::keyPressEvent(QKeyEvent* event)
{
    // close() runs closeEvent and so saves the settings. The window is hidden, not deleted, which
    // is why the base call below may still use it.
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}

// Qt hides the window only after this handler, so the size and maximized state are stored while it
// is still on screen.
void HelpWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    event->accept();
    help_save_setting();
}

// Hands state changes on together with ismaximized_on, the flag help_show reads to choose between
// a maximized and a normal window.
void HelpWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}
