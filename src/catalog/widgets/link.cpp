/*
 * Works out which links between catalog materials would close a loop, expands a material's links
 * into a display tree, and runs two dialogs that pick link targets. The loop rules read the tree
 * through catalog_links, which gathers the value column's names and a LinkGraph of holder and
 * target; materials are matched by name, not by item. Both dialogs fill a source model, show it
 * through a NaturalSortProxyModel and read the choice back with row_pair, which turns down
 * disabled rows. They announce name and description pairs by signal and leave the catalog itself
 * unchanged.
 */
#include "catalog/widgets/link.h"

#include "catalog/hierarchy_items.h"
#include "catalog/link_graph.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_regex.h"
#include "foundation/widgets/tools_look.h"
#include "platform/log.h"
#include "ui_link_add.h"
#include "ui_link_add_again.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <algorithm>
#include <vector>

namespace {

// The signals' argument type under its own name, for queued connections and spies.
void register_link_pairs()
{
    // The static makes the registration run once, however many dialogs are built.
    static const int id = qRegisterMetaType<LinkPairs>("LinkPairs");
    Q_UNUSED(id);
}

// Role of the description a list row carries (the same number as user_guid).
constexpr int link_description_role = Qt::UserRole + 2;

struct LinkAddTr {
    Q_DECLARE_TR_FUNCTIONS(LinkAdd)
};

// This translation context is spelled LinkAddAgain, unlike the class LinKAddAgain, whose own tr
// would look its texts up under another context.
struct LinkAddAgainTr {
    Q_DECLARE_TR_FUNCTIONS(LinkAddAgain)
};

QString loop_tooltip()
{
    return QCoreApplication::translate("CatalogDatas", "Liens : Boucle détéctée");
}

QString depth_tooltip()
{
    return QCoreApplication::translate("CatalogDatas", "Liens : chaîne trop longue, la suite n'est pas affichée");
}

QString code_of(const QStandardItem* cell)
{
    return cell->data(user_data_type).toString();
}

// Calls visit on every cell of the value column under parent, each row
// before its children (the order of a recursive model search).
template <class Visit>
void walk_values(const QStandardItem* parent, Visit&& visit)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        // Children hang under the value cell, so a row without one is passed over together with
        // everything that could be below it.
        QStandardItem* cell = parent->child(row, col_cat_value);
        if (!cell)
            continue;
        visit(cell);
        walk_values(cell, visit);
    }
}

// The description cell beside a cell (column 1 of its row), or null.
QStandardItem* description_beside(const QStandardItem* cell)
{
    // Qt returns a null parent for a top-level item, so its neighbour has to be looked up through
    // the model's invisible root. An item in no model has neither, and the result is null.
    const QStandardItem* parent = cell->parent();
    if (!parent && cell->model())
        parent = cell->model()->invisibleRootItem();
    return parent ? parent->child(cell->row(), col_cat_desc) : nullptr;
}

// The links of a catalog in one pass: every name of the value column, and
// the links held by materials, a link about to be replaced left out.
struct CatalogLinks {
    QSet<QString> names;
    LinkGraph graph;
};

CatalogLinks catalog_links(const QStandardItemModel* model, const QStandardItem* ignored_link = nullptr,
                           const QString& ignored_name = QString())
{
    // The model must not be null here: the callers test it first.
    CatalogLinks links;
    walk_values(model->invisibleRootItem(), [&](QStandardItem* cell) {
        // Names of every element type go in, not just materials, so a later test on names says
        // that some value cell has this text, not that a material does.
        links.names.insert(cell->text());
        if (code_of(cell) != link_code)
            return;
        // A link at the top level, or under something other than a material, adds no edge to the
        // graph.
        const QStandardItem* holder = cell->parent();
        if (!holder || code_of(holder) != material_code)
            return;
        // The edge is left out only while the cell still carries the old name. Once its text has
        // changed, it counts like any other link.
        if (ignored_link && cell == ignored_link && cell->text() == ignored_name)
            return;
        // Edges run from holder to target by text, so two materials with the same name pool their
        // links.
        links.graph.add(holder->text(), cell->text());
    });
    return links;
}

void mark_loop(QStandardItem* name_cell, QStandardItem* description_cell)
{
    name_cell->setIcon(get_icon(error_icon));
    name_cell->setToolTip(loop_tooltip());
    name_cell->setForeground(QColor(Qt::red));
    description_cell->setForeground(QColor(Qt::red));
}

QStandardItem* display_cell(const QString& text, bool bold = false)
{
    auto* cell = new QStandardItem(text);
    cell->setEditable(false);
    if (bold) {
        QFont font = cell->font();
        font.setBold(true);
        cell->setFont(font);
    }
    return cell;
}

// The row of a list of targets that share one source model: whether it may
// be chosen, and its pair.
bool row_pair(const QStandardItemModel* model, const QSortFilterProxyModel* proxy, const QModelIndex& index,
              QStringList& pair)
{
    // With no current row the index is invalid, the mapping stays invalid and the item is null, so
    // the callers need no test of their own.
    const QStandardItem* item = model->itemFromIndex(proxy->mapToSource(index));
    if (!item || !item->isEnabled())
        return false;
    const QVariant name = item->data(user_data_type);
    if (!name.isValid())
        return false;
    pair = QStringList{name.toString(), item->data(link_description_role).toString()};
    return true;
}

// The generated form gives the buttons their texts after their shortcuts,
// and a new text drops a button's shortcut: they are set here, after it.
void form_shortcuts(Ui_LinkAdd* ui)
{
    ui->ok->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->quit->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace

// ---------------------------------------------------------------------------
// Loop rules

bool link_get_forbidden_list(const QStandardItemModel* model, const QString& material, QSet<QString>& forbidden,
                             const QStandardItem* ignored_link, const QString& ignored_name)
{
    // A material already in the set is taken as done: the result is true, and neither the set nor
    // the catalog is looked at further.
    if (forbidden.contains(material))
        return true;
    // Inserted before the catalog is read, so the material stays in the set even when the result
    // is false for want of a model or of the name.
    forbidden.insert(material);
    if (!model) {
        platform::log_line({"link", "link_get_forbidden_list", "error : no catalog model"});
        return false;
    }
    const CatalogLinks links = catalog_links(model, ignored_link, ignored_name);
    if (!links.names.contains(material))
        return false;
    forbidden.unite(links.graph.reaching(material));
    return true;
}

QSet<QString> link_forbidden_targets(const QStandardItemModel* model, const QString& material)
{
    QSet<QString> forbidden;
    // On failure the set already holds the material itself; it is dropped, so an unknown material
    // gives an empty result.
    if (!link_get_forbidden_list(model, material, forbidden))
        return {};
    return forbidden;
}

QSet<QString> link_forbidden_targets(const QStandardItemModel* model, const QStringList& materials)
{
    QSet<QString> forbidden;
    if (!model)
        return forbidden;
    // One reading of the tree serves every material.
    const CatalogLinks links = catalog_links(model);
    for (const QString& material : materials) {
        // A name the catalog does not hold adds nothing, and the other materials still count.
        if (links.names.contains(material))
            forbidden.unite(links.graph.reaching(material));
    }
    return forbidden;
}

bool link_closes_loop(const QStandardItemModel* model, const QString& holder, const QString& target)
{
    if (!model) {
        platform::log_line({"link", "link_get_forbidden_list", "error : no catalog model"});
        // Without a catalog the answer leans towards refusal, as it does below for a holder whose
        // name is not found.
        return true;
    }
    const CatalogLinks links = catalog_links(model);
    return !links.names.contains(holder) || links.graph.closes_loop(holder, target);
}

LinkPairs link_targets_in_use(const QStandardItemModel* model)
{
    LinkPairs targets;
    if (!model)
        return targets;
    QSet<QString> seen;
    walk_values(model->invisibleRootItem(), [&](QStandardItem* cell) {
        // The first link to each name wins: links to Wall, Roof and Wall again give two pairs,
        // Wall then Roof, with the description beside the first Wall. Links with an empty name are
        // left out.
        if (code_of(cell) != link_code || cell->text().isEmpty() || seen.contains(cell->text()))
            return;
        seen.insert(cell->text());
        const QStandardItem* description = description_beside(cell);
        targets.append({cell->text(), description ? description->text() : QString()});
    });
    return targets;
}

QStandardItem* link_find_material(const QStandardItemModel* model, const QString& name)
{
    if (!model)
        return nullptr;
    QStandardItem* found = nullptr;
    walk_values(model->invisibleRootItem(), [&](QStandardItem* cell) {
        // The walk has no early stop, so the test on found is what keeps the first match in tree
        // order.
        if (!found && code_of(cell) == material_code && cell->text() == name)
            found = cell;
    });
    return found;
}

int link_refresh_code(QStandardItemModel* model, const QString& old_name, const QString& new_name)
{
    if (!model)
        return 0;
    // The cells are gathered first and renamed after the walk, because setText makes the model
    // announce a change, and a slot that answers it could alter the tree while it is being walked.
    QList<QStandardItem*> links;
    walk_values(model->invisibleRootItem(), [&](QStandardItem* cell) {
        if (code_of(cell) == link_code && cell->text() == old_name)
            links.append(cell);
    });
    for (QStandardItem* link : qAsConst(links))
        link->setText(new_name);
    return links.size();
}

// ---------------------------------------------------------------------------
// Link structure

bool link_get_structure(const QStandardItemModel* model, const QString& material, QStandardItem* parent,
                        QSet<QString>& chain)
{
    // Here chain holds the names open on the path from the top to the current row. Names the
    // caller put in beforehand count as ancestors, and on return the set is as it was passed in,
    // since each name added is removed when its rows are finished.
    if (!parent || !model || chain.contains(material))
        return false;
    // Materials by name (the first of each in tree order), found once: a
    // chain of links reaches many of them.
    QHash<QString, const QStandardItem*> materials;
    walk_values(model->invisibleRootItem(), [&materials](QStandardItem* cell) {
        if (code_of(cell) == material_code && !materials.contains(cell->text()))
            materials.insert(cell->text(), cell);
    });
    const QStandardItem* first = materials.value(material);
    if (!first)
        return false;
    // Depth first with a stack of our own: a chain of links can be as long
    // as the catalog, far deeper than the call stack allows.
    struct Step {
        QString name;
        const QStandardItem* source;
        QStandardItem* parent;
        int row;
        int depth;  // materials reached through links above this one
    };
    std::vector<Step> steps;
    chain.insert(material);
    steps.push_back({material, first, parent, 0, 0});
    while (!steps.empty()) {
        Step& step = steps.back();
        // The name leaves the chain once its rows are done, so only a repeat on one path counts as
        // a loop. If House links to Wall and Roof and both link to Brick, Brick is opened twice,
        // once under each.
        if (step.row >= step.source->rowCount()) {
            chain.remove(step.name);
            steps.pop_back();
            continue;
        }
        const QStandardItem* source = step.source;
        QStandardItem* shown_parent = step.parent;
        // The counter moves on before the row is handled. Each continue below therefore goes to
        // the next row, and after a target's rows have been shown the walk resumes just past its
        // link.
        const int row = step.row++;
        const QStandardItem* value = source->child(row, col_cat_value);
        const QStandardItem* description = source->child(row, col_cat_desc);
        // A row is shown only when it has its value, description and number cells.
        if (!value || !description || !source->child(row, col_cat_number))
            continue;
        if (description->type() != MyQstandardItem::InfoType)
            continue;
        const QString code = code_of(value);
        if (code == component_code) {
            QStandardItem* name_cell = display_cell(value->text());
            name_cell->setIcon(get_icon(component_icon));
            name_cell->setData(component_code, user_data_type);
            shown_parent->appendRow({name_cell, display_cell(description->text())});
        } else if (code == link_code) {
            QStandardItem* name_cell = display_cell(value->text(), true);
            name_cell->setIcon(get_icon(material_icon));
            // The row stands for the link's target, so it carries the material code rather than
            // the link code, and the target's own rows are appended under it.
            name_cell->setData(material_code, user_data_type);
            QStandardItem* description_cell = display_cell(description->text(), true);
            shown_parent->appendRow({name_cell, description_cell});
            const QString target = value->text();
            // Null both for a target already open on this path and for a name that no material
            // carries; either way the row is marked and not opened.
            const QStandardItem* next = chain.contains(target) ? nullptr : materials.value(target);
            if (!next) {
                mark_loop(name_cell, description_cell);
                continue;
            }
            // The views that show the structure (and Qt's teardown of it)
            // recurse once per level: a longer chain is cut, and says so.
            if (step.depth + 1 >= link_structure_max_depth) {
                name_cell->setToolTip(depth_tooltip());
                continue;
            }
            chain.insert(target);
            // The reference step must not be used after this line, since push_back may move the
            // vector's storage. The depth is read while the new Step is being built, before that
            // can happen.
            steps.push_back({target, next, name_cell, 0, step.depth + 1});
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Natural order

NaturalSortProxyModel::NaturalSortProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The two sort settings matter only where lessThan falls back to the base class; compare_keys
    // works on lowered text and ignores them.
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

std::optional<NaturalSortProxyModel::NaturalKey> NaturalSortProxyModel::natural_key(const QString& text)
{
    // The key alternates text and number parts and starts and ends with a text part, which may be
    // empty. "Wall 012b" gives "wall ", 12, "b", and "7" gives "", 7, "". Parts at the same
    // position of two keys are thus of the same kind.
    NaturalKey key;
    int i = 0;
    const int size = text.size();
    while (true) {
        QString run;
        while (i < size && !text.at(i).isDigit())
            run.append(text.at(i++));
        // A run of superscripts or other non-decimal digits has no number value.
        if (!run.isEmpty()
            && std::all_of(run.cbegin(), run.cend(), [](QChar c) { return c.digitValue() >= 0; }))
            return std::nullopt;
        // A mixed run such as "m" followed by a superscript two passes the test above, because the
        // letter has no digit value.
        key.append({false, run.toLower()});
        if (i >= size)
            break;
        // Decimal digits of any script are rewritten as 0 to 9, so equal numbers compare equal
        // whatever the script.
        QString digits;
        while (i < size && text.at(i).isDigit())
            digits.append(QChar('0' + text.at(i++).digitValue()));
        int zeros = 0;
        // The last digit is always kept: "007" becomes "7" and "000" becomes "0", not an empty
        // part.
        while (zeros < digits.size() - 1 && digits.at(zeros) == QLatin1Char('0'))
            ++zeros;
        key.append({true, digits.mid(zeros)});
    }
    return key;
}

int NaturalSortProxyModel::compare_keys(const NaturalKey& a, const NaturalKey& b)
{
    const int common = std::min(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const KeyPart& left = a.at(i);
        const KeyPart& right = b.at(i);
        if (left.number != right.number)
            return left.number ? 1 : -1;
        // Numbers stay as text, so a long run of digits cannot overflow. With leading zeros gone,
        // the longer one is the greater: 10 comes after 9 because it has two digits. Numbers of
        // equal length are settled by comparing characters.
        if (left.number && left.text.size() != right.text.size())
            return left.text.size() < right.text.size() ? -1 : 1;
        const int order = QString::compare(left.text, right.text);
        if (order != 0)
            return order;
    }
    // When all common parts are equal the shorter key comes first: "a" has one part and "a2"
    // three, so "a" precedes "a2".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void NaturalSortProxyModel::set_search_text(const QString& text)
{
    QRegularExpression expression = user_regex(text, QRegularExpression::CaseInsensitiveOption);
    // A pattern that does not compile, for instance one still being typed, is searched as plain
    // text instead of leaving the filter with an invalid expression.
    if (!expression.isValid())
        expression = QRegularExpression(QRegularExpression::escape(text), QRegularExpression::CaseInsensitiveOption);
    setFilterRegularExpression(expression);
}

bool NaturalSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid() || !right.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    const QVariant left_text = left.data(Qt::DisplayRole);
    const QVariant right_text = right.data(Qt::DisplayRole);
    if (!left_text.isValid() || !right_text.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    const std::optional<NaturalKey> left_key = natural_key(left_text.toString());
    const std::optional<NaturalKey> right_key = natural_key(right_text.toString());
    if (!left_key || !right_key)
        return QSortFilterProxyModel::lessThan(left, right);
    // Equal keys give false in both directions, as a sort needs from a strict order; "Wall 2" and
    // "Wall 02" are such a pair.
    return compare_keys(*left_key, *right_key) < 0;
}

// ---------------------------------------------------------------------------
// Dialog rows

QString link_row_text(const QString& name, const QString& description)
{
    // Wall with the description Brick reads "Wall - Brick"; an empty description, or one that
    // repeats the name, leaves "Wall" alone.
    if (description.isEmpty() || description == name)
        return name;
    return name + QStringLiteral(" - ") + description;
}

// ---------------------------------------------------------------------------
// LinkAdd

LinkAdd::LinkAdd(Hierarchy* hierarchy, QWidget* parent)
    : QWidget(parent), m_hierarchy(hierarchy), ui(new Ui_LinkAdd)
{
    register_link_pairs();
    ui->setupUi(this);
    form_shortcuts(ui);
    // A window of its own even with a parent, blocking the program while open.
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_StyledBackground, true);
    apply_dialog_look(this, ui->fond, QStringLiteral("#LinkAdd{background-color: rgb(248, 248, 248);}"));

    link_model = new QStandardItemModel(this);
    link_filter = new NaturalSortProxyModel(this);
    link_filter->setSourceModel(link_model);
    // The model has to be set before the connections below, because setModel gives the view a new
    // selection model and a connection to the earlier one would miss its changes.
    ui->links_list->setModel(link_filter);
    get_look_tableview(ui->links_list);

    connect(ui->links_list, &QListView::doubleClicked, this, &LinkAdd::save);
    connect(ui->links_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LinkAdd::add_button_manage);
    connect(ui->search_bar, &QLineEdit::textChanged, link_filter, &NaturalSortProxyModel::set_search_text);
    connect(ui->search_clear, &QPushButton::clicked, ui->search_bar, &QLineEdit::clear);
    connect(ui->ok, &QPushButton::clicked, this, &LinkAdd::save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    add_button_manage();
}

LinkAdd::~LinkAdd()
{
    // Frees only the structure of pointers; the widgets belong to the dialog as its children.
    delete ui;
}

QStandardItem* LinkAdd::creation_qs(const QString& name, const QString& description, const QString& message)
{
    auto* item = new QStandardItem(link_row_text(name, description));
    item->setEditable(false);
    // An empty message makes a row that can be chosen. A refused row is disabled, shows the
    // message as its tooltip and stores no name, so row_pair would turn it down on either count.
    if (message.isEmpty()) {
        item->setIcon(get_icon(material_icon));
        item->setData(name, user_data_type);
        item->setData(description, link_description_role);
    } else {
        item->setIcon(get_icon(lock_icon));
        item->setEnabled(false);
        item->setToolTip(message);
        item->setForeground(QColor(Qt::red));
    }
    return item;
}

void LinkAdd::link_creation_fill(const QStringList& materials)
{
    link_model->clear();
    const QStandardItemModel* model = m_hierarchy ? m_hierarchy->cat_model() : nullptr;
    if (!model) {
        platform::log_line({"link", "LinkAdd.link_creation_show", "error : no catalog model"});
        add_button_manage();
        return;
    }
    // With several materials the sets are united: a target that is refused for one of them is
    // refused for all.
    const QSet<QString> forbidden = link_forbidden_targets(model, materials);
    const QString current = LinkAddTr::tr("Ouvrage - Actuel");
    const QString loop = LinkAddTr::tr("Lien Impossible : boucle");
    walk_values(model->invisibleRootItem(), [&](QStandardItem* cell) {
        if (code_of(cell) != material_code)
            return;
        const QStandardItem* description = description_beside(cell);
        const QString name = cell->text();
        QString message;
        // Tested before the loop rule, so a material being edited gets its own message even if the
        // forbidden set holds it too.
        if (materials.contains(name))
            message = current;
        else if (forbidden.contains(name))
            message = loop;
        link_model->appendRow(creation_qs(name, description ? description->text() : QString(), message));
    });
    link_filter->sort(0, Qt::AscendingOrder);
    // Clearing the model resets the selection without a selectionChanged signal, so the button has
    // to be updated by hand.
    add_button_manage();
}

void LinkAdd::link_creation_show(const QString& material)
{
    link_creation_show(QStringList{material});
}

void LinkAdd::link_creation_show(const QStringList& materials)
{
    link_creation_fill(materials);
    show();
    raise();
    activateWindow();
    ui->links_list->setFocus();
}

void LinkAdd::add_button_manage()
{
    ui->ok->setEnabled(!chosen_pairs().isEmpty());
}

LinkPairs LinkAdd::chosen_pairs() const
{
    LinkPairs pairs;
    const QItemSelectionModel* selection = ui->links_list->selectionModel();
    if (!selection)
        return pairs;
    QModelIndexList rows = selection->selectedRows();
    // Qt promises no order for the selected rows; sorting by proxy row yields the pairs in the
    // order the list shows them.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : qAsConst(rows)) {
        QStringList pair;
        if (row_pair(link_model, link_filter, index, pair))
            pairs.append(pair);
    }
    return pairs;
}

void LinkAdd::save()
{
    // Refused rows never count, even when a select-all took them in.
    const LinkPairs pairs = chosen_pairs();
    // A double click comes here without passing the button, so a refused row can be what triggered
    // it; the window then stays open.
    if (pairs.isEmpty())
        return;
    Q_EMIT link_add_signal(pairs);
    close();
}

void LinkAdd::retranslateUi()
{
    ui->retranslateUi(this);
    // The new texts have just dropped the shortcuts set at construction.
    form_shortcuts(ui);
}

void LinkAdd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// LinKAddAgain

LinKAddAgain::LinKAddAgain(QWidget* parent) : QWidget(parent), ui(new Ui_LinkAddAgain)
{
    register_link_pairs();
    setWindowFlags(Qt::Popup);
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    apply_dialog_look(this, nullptr,
                      QStringLiteral("#LinkAddAgain{background-color: rgb(248, 248, 248);"
                                     " border: 1px solid #8f8f91;}"));

    link_model = new QStandardItemModel(this);
    link_filter = new NaturalSortProxyModel(this);
    link_filter->setSourceModel(link_model);
    ui->links_list->setModel(link_filter);
    get_look_tableview(ui->links_list);

    connect(ui->links_list, &QListView::doubleClicked, this, &LinKAddAgain::save);
    connect(ui->links_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LinKAddAgain::add_button_manage);
    // The button depends on the current row as well as on the selection. Qt changes the selection
    // first and the current index after it, so a slot on selectionChanged alone could still see
    // the previous row.
    connect(ui->links_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LinKAddAgain::add_button_manage);
    connect(ui->search_bar, &QLineEdit::textChanged, link_filter, &NaturalSortProxyModel::set_search_text);
    connect(ui->search_clear, &QPushButton::clicked, ui->search_bar, &QLineEdit::clear);
    connect(ui->ok, &QPushButton::clicked, this, &LinKAddAgain::save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    add_button_manage();
}

LinKAddAgain::~LinKAddAgain()
{
    delete ui;
}

bool LinKAddAgain::link_menu_load(const QStandardItemModel* catalog, const QStringList& materials)
{
    const LinkPairs targets = link_targets_in_use(catalog);
    // With no link in the catalog, or no catalog, the list keeps its former rows and false tells
    // the caller there is nothing to offer. True does not promise a row that can be chosen, since
    // all of them may be refused.
    if (targets.isEmpty())
        return false;
    link_menu_fill(targets, link_forbidden_targets(catalog, materials));
    return true;
}

void LinKAddAgain::link_menu_fill(const LinkPairs& targets, const QSet<QString>& forbidden)
{
    // The text is taken before the model is cleared, because clearing invalidates the index.
    const QModelIndex previous = ui->links_list->currentIndex();
    const QString previous_text = previous.isValid() ? previous.data().toString() : QString();

    link_model->clear();
    const QString loop = LinkAddAgainTr::tr("Lien Impossible : boucle");
    for (const QStringList& target : targets) {
        // For an entry that is too short, value gives an empty string where at would assert.
        const QString name = target.value(0);
        const QString description = target.value(1);
        auto* item = new QStandardItem(link_row_text(name, description));
        item->setEditable(false);
        // Refused rows keep their name here, unlike those of LinkAdd; being disabled is what makes
        // row_pair turn them down.
        item->setData(name, user_data_type);
        item->setData(description, link_description_role);
        if (forbidden.contains(name)) {
            item->setIcon(get_icon(lock_icon));
            item->setEnabled(false);
            item->setToolTip(loop);
        } else {
            item->setIcon(get_icon(link_icon));
        }
        link_model->appendRow(item);
    }
    // A search typed earlier still applies after a refill, so the previous row is found below only
    // if it passes that filter.
    link_filter->set_search_text(ui->search_bar->text());
    link_filter->sort(0, Qt::AscendingOrder);

    // The row current before is found again by its text, unless it is now refused.
    if (!previous_text.isEmpty()) {
        for (int row = 0; row < link_filter->rowCount(); ++row) {
            const QModelIndex index = link_filter->index(row, 0);
            if (index.data().toString() != previous_text)
                continue;
            if (index.flags() & Qt::ItemIsEnabled) {
                ui->links_list->setCurrentIndex(index);
                ui->links_list->scrollTo(index, QAbstractItemView::PositionAtTop);
            }
            // The search ends at the first row with that text even when it is refused, and then no
            // row is made current.
            break;
        }
    }
    add_button_manage();
}

void LinKAddAgain::show_under(QWidget* button)
{
    move_widget_ss_bouton(button, this);
    show();
    ui->links_list->setFocus();
}

void LinKAddAgain::add_button_manage()
{
    QStringList pair;
    // A row can remain current after it has been deselected, so it must be selected as well as
    // allowed. The pair itself is not used here.
    ui->ok->setEnabled(row_pair(link_model, link_filter, ui->links_list->currentIndex(), pair)
                       && ui->links_list->selectionModel()->isSelected(ui->links_list->currentIndex()));
}

void LinKAddAgain::save()
{
    QStringList pair;
    // With no current row, or a refused one, nothing is emitted and the popup stays open.
    if (!row_pair(link_model, link_filter, ui->links_list->currentIndex(), pair))
        return;
    // The single pair is wrapped in a list, the same argument type that LinkAdd sends for several
    // targets.
    Q_EMIT link_creation_signal(LinkPairs{pair});
    close();
}

void LinKAddAgain::retranslateUi()
{
    ui->retranslateUi(this);
}

void LinKAddAgain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
