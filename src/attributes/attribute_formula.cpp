/*
 * Runs the panel row of a formula: a text field with buttons for the formula editor, the
 * favourites, the check and the bracket colours. Typing goes through text_changed, which checks
 * the text and keeps the verdict on the cell, while the write itself normally waits for
 * editingFinished and mise_a_jour. A formula that LongValueField shows in part comes back through
 * whole_commit instead. While the formula editor works on the row, widget_formule_visible silences
 * text_changed, until retour_widget_formule or fermeture_formule ends it. chargement belongs after
 * construction: it runs the first check and locks the rows of user attributes.
 */
#include "attributes/attribute_formula.h"

#include "attributes/attributes_hub.h"
#include "attributes/long_value_field.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/hierarchy_items.h"
#include "formula/bouton_verif.h"
#include "formula/formula.h"
#include "formula/formula_editor_rules.h"
#include "formula/formula_rules.h"
#include "formula/formula_favorite.h"
#include "formula/formula_favorite_menu.h"
#include "formula/text_formule.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItem>

#include <cmath>

namespace {

// Gives the strings below the translation context "AttributeFormula", under which they are looked
// up.
struct AttributeFormulaTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeFormula)
};

// There is no right border because the buttons stand against the field and close the frame on that
// side.
const QString field_valid_style = QStringLiteral(
    "QPlainTextEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px; padding-right: 5px; padding-top: 1px;"
    " padding-bottom: 1px; background-color: white;}");
// The thicker border is taken back from the padding so that the text does not move when the look
// changes: on the left 1 + 5 becomes 2 + 4, at the top 1 + 1 becomes 2 + 0, on the right 0 + 5
// becomes 2 + 3.
const QString field_invalid_style = QStringLiteral(
    "QPlainTextEdit{border: 2px solid orange; border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
    " padding-left: 4px; padding-right: 3px; padding-top: 0px; padding-bottom: 0px; background-color: white;}");
const QString field_user_style = QStringLiteral("QPlainTextEdit{background-color: #F0F0F0;}");

const QString button_style = QStringLiteral(
    "QPushButton{border: none; background-color: white;}"
    "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}");

QPushButton* row_button(QWidget* parent, const char* name, const QString& icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(40, 33);
    button->setFlat(true);
    button->setIcon(get_icon(icon));
    button->setIconSize(QSize(18, 18));
    button->setStyleSheet(button_style);
    return button;
}

// Accepts 2000 to 11999, both included: "1999" and "12000" are refused. An empty or non-numeric
// text fails the conversion and is refused too.
bool user_number(const QString& number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > 1999 && value < 12000;
}

}  // namespace

// Several collaborators may be null, and the row then does less: without the formula editor its
// button is off, without the catalog the colour button is off, without the hub no favourites
// manager is offered.
AttributeFormula::AttributeFormula(TectoraDatas* tectora, CatalogDatas* catalog, AttributesPanelHub* hub,
                                   Formula* editor, QStandardItem* qs_value, const AttributeDatas* attribute_obj,
                                   QWidget* parent)
    : AttributeEditor(parent), m_tectora(tectora), m_hub(hub), m_editor(editor), m_value(qs_value)
{
    setObjectName(QStringLiteral("AttributeFormula"));
    setMinimumWidth(attribute_row_minimum_width);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    editor_kind = attribute_obj ? attribute_obj->option : QStringLiteral("Texte");
    QHBoxLayout* layout = make_row_layout(attribute_obj, editor_kind);
    layout->setContentsMargins(15, 7, 15, 7);
    layout->setAlignment(Qt::AlignTop);
    // make_row_layout returns the layout alone, so the type label it made is fetched by name;
    // chargement needs it to set the look again.
    type_attrib = findChild<QLabel*>(QStringLiteral("type_attrib"));

    auto* formula_layer = new QGridLayout();
    formula_layer->setObjectName(QStringLiteral("formula_layer"));
    formula_layer->setSpacing(0);
    value_attrib = new TextFormule(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    value_attrib->setTabChangesFocus(true);
    value_attrib->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    value_attrib->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    value_attrib->setStyleSheet(field_valid_style);
    formula_editor_bt = row_button(this, "formula_editor_bt", formula_icon);
    formula_favorite_bt = row_button(this, "formula_favorite_bt", formula_favorite_icon);
    formula_favorite_bt->setContextMenuPolicy(Qt::CustomContextMenu);
    formula_favorite_bt->setStyleSheet(button_style + QStringLiteral(
        "QPushButton{border-top: 1px solid #8f8f91; border-right: 1px solid #8f8f91; border-top-right-radius: 5px;}"));
    formula_verification_bt = new BoutonVerif(this);
    formula_verification_bt->setObjectName(QStringLiteral("formula_verification_bt"));
    formula_verification_bt->setFixedSize(40, 33);
    formula_verification_bt->setFlat(true);
    formula_verification_bt->setStyleSheet(button_style);
    formula_color_bt = row_button(this, "formula_color_bt", QStringLiteral(":/Images/brackets_color.png"));
    formula_color_bt->setStyleSheet(button_style + QStringLiteral("QPushButton{border-right: 1px solid #8f8f91;}"));
    nb_char = new QLabel(this);
    nb_char->setObjectName(QStringLiteral("nb_char"));
    QFont count_font(QStringLiteral("Segoe UI"), 8);
    nb_char->setFont(count_font);
    nb_char->setAlignment(Qt::AlignCenter);
    nb_char->setTextInteractionFlags(Qt::NoTextInteraction);
    nb_char->setStyleSheet(QStringLiteral(
        "QLabel{color: grey; border: 1px solid #8f8f91; border-left: none; border-top: none;"
        " border-bottom-right-radius: 5px; background-color: white;}"));
    // The field spans the three rows on the left, the four buttons fill two rows on the right, and
    // the count takes what is left below them. adjust_height works out the count's height from
    // this arrangement.
    formula_layer->addWidget(value_attrib, 1, 0, 3, 1);
    formula_layer->addWidget(formula_editor_bt, 1, 1);
    formula_layer->addWidget(formula_favorite_bt, 1, 2);
    formula_layer->addWidget(formula_verification_bt, 2, 1);
    formula_layer->addWidget(formula_color_bt, 2, 2);
    formula_layer->addWidget(nb_char, 3, 1, 1, 2);
    layout->addLayout(formula_layer, 1);
    // The cast gives the braced list a single element type; with a BoutonVerif pointer among
    // QPushButton pointers it could not be deduced.
    for (QPushButton* button : {formula_editor_bt, formula_favorite_bt, static_cast<QPushButton*>(formula_verification_bt),
                                formula_color_bt})
        set_appareance_button(button);
    setTabOrder(value_attrib, formula_editor_bt);
    setTabOrder(formula_editor_bt, formula_favorite_bt);
    setTabOrder(formula_favorite_bt, formula_verification_bt);
    setTabOrder(formula_verification_bt, formula_color_bt);

    formula_editor_bt->setToolTip(AttributeFormulaTr::tr("Ouvrir l'éditeur de formules"));
    formula_color_bt->setToolTip(AttributeFormulaTr::tr("Coloriser les couples de parenthèses"));
    formula_favorite_bt->setToolTip(AttributeFormulaTr::tr("Ouvrir les favoris"));
    connect(formula_favorite_bt, &QPushButton::clicked, this, &AttributeFormula::formule_menu);
    // A right click opens the same menu as a left click. The position it carries is dropped, since
    // formule_menu places the menu by the button.
    connect(formula_favorite_bt, &QWidget::customContextMenuRequested, this, &AttributeFormula::formule_menu);

    if (m_editor) {
        // The signal reaches each row connected to this editor, so retour_widget_formule compares
        // the field it is given with its own.
        connect(m_editor, &Formula::modif_formule, this, &AttributeFormula::retour_widget_formule);
        connect(m_editor, &Formula::close_event, this, &AttributeFormula::fermeture_formule);
    } else {
        formula_editor_bt->setEnabled(false);
    }
    value_attrib->chargement(tectora);
    if (catalog) {
        connect(formula_color_bt, &QPushButton::clicked, catalog, &CatalogDatas::change_highlighter);
        connect(catalog, &CatalogDatas::formula_color_change_signal, value_attrib,
                &TextFormule::change_highlighter_action);
        connect(catalog, &CatalogDatas::formula_size_change_signal, value_attrib, &TextFormule::setsize);
        // A size change made here is relayed as the catalog's own signal, which comes back to
        // setsize in each connected field, this one included.
        connect(value_attrib, &TextFormule::size_change, catalog, &CatalogDatas::formula_size_change_signal);
    } else {
        formula_color_bt->setEnabled(false);
    }

    // Loading checks and commits nothing: the row's own handlers come after the text.
    const QStandardItem* value = m_value.item();
    m_long = new LongValueField(value_attrib);
    m_long->set_value(value ? value->text() : QString());
    // The formula editor and the favourites would take the part shown: they wait for the whole formula.
    if (m_long->partial()) {
        formula_editor_bt->setEnabled(false);
        formula_favorite_bt->setEnabled(false);
    }
    m_long->set_commit([this](const QString& text) { return whole_commit(text); }, false);
    connect(m_long, &LongValueField::value_stored, this, [this] {
        // Once the whole formula is in the field, the two buttons switched off above can be used,
        // because the text they take is complete.
        if (!m_long->partial())
            set_buttons_enable(true);
        show_count();
        adjust_height();
    });

    // The height is computed from the font's line spacing, so a new font size calls for a new
    // height.
    connect(value_attrib, &TextFormule::size_change, this, &AttributeFormula::adjust_height);
    connect(value_attrib, &QPlainTextEdit::textChanged, this, &AttributeFormula::text_changed);
    connect(value_attrib, &TextFormule::editingFinished, this, &AttributeFormula::mise_a_jour);
    connect(formula_editor_bt, &QPushButton::clicked, this, [this] { ouvrir_createur_formule(); });
}

// The connections are cut first, so that hiding the list or losing the focus cannot start a commit
// on a row being destroyed.
AttributeFormula::~AttributeFormula()
{
    disconnect_children();
    if (value_attrib && value_attrib->autocompletion)
        value_attrib->autocompletion->hide();
}

QString AttributeFormula::count_nb_chars(const QString& text)
{
    return formula_count_text(int(text.size()), "AttributeFormula");
}

// The viewport is listed rather than the field, because a scrolling text widget receives its mouse
// presses there.
QList<QWidget*> AttributeFormula::watched_widgets() const
{
    return {value_attrib->viewport(), formula_editor_bt, formula_favorite_bt, formula_verification_bt,
            formula_color_bt};
}

// Settles the state that depends on the number and on the search, then checks the loaded formula.
// The verdict shows on the button alone: unlike formula_check, this neither stores it on the cell
// nor changes the field's border.
void AttributeFormula::chargement(bool search_error)
{
    search_error_active = search_error;
    set_appearance_number(findChild<QLabel*>(QStringLiteral("num_attrib")));
    set_appearence_type(type_attrib, editor_kind);
    if (user_number(row_number())) {
        m_long->set_read_only(true);
        value_attrib->setStyleSheet(field_user_style);
        formula_editor_bt->setEnabled(false);
        user_attribute = true;
    }
    if (m_tectora)
        formula_verification_bt->verification(m_long->text(), *m_tectora);
    // Set after the verification, which writes the button's tooltip itself, so that the text for
    // user attributes is the one that remains.
    if (user_attribute)
        formula_verification_bt->setToolTip(BoutonVerif::user_formula_tooltip());
    show_count();
    adjust_height();
}

void AttributeFormula::set_field_look(bool valid)
{
    // A user attribute keeps the grey look chargement gave it, whatever the check says.
    if (user_attribute)
        return;
    value_attrib->setStyleSheet(valid ? field_valid_style : field_invalid_style);
}

// Counts the text held by m_long, not the field's, which may show just a part of a long formula.
void AttributeFormula::show_count()
{
    nb_char->setText(count_nb_chars(m_long->text()));
}

// Returns an empty text for a valid formula and the error otherwise. The verdict is read from the
// button's tooltip: the standard valid text becomes empty, anything else is taken as the error.
// Without m_tectora no verification runs, and the button's last state is read.
QString AttributeFormula::formula_check(const QString& text)
{
    if (m_tectora)
        formula_verification_bt->verification(text, *m_tectora);
    set_field_look(formula_verification_bt->isvalid);
    const QString tooltip = formula_verification_bt->toolTip();
    const QString check = tooltip == BoutonVerif::valid_tooltip() ? QString() : tooltip;
    // The verdict goes to cells of the attribute type, and just when it differs, so typing on
    // within the same verdict leaves the cell alone.
    QStandardItem* value = m_value.item();
    if (value && value->type() == MyQstandardItem::AttributeType && value->data(user_formule_ok).toString() != check)
        value->setData(check, user_formule_ok);
    return check;
}

void AttributeFormula::text_changed()
{
    // The editor works on this row's formula: the text it hands back is committed as it is.
    if (widget_formule_visible)
        return;
    // Holds until the method returns, so neither the restyling nor the commit below can bring the
    // field's own signals back into this row.
    const QSignalBlocker blocker(value_attrib);
    const QString text = value_attrib->toPlainText();
    const QString check = formula_check(text);
    QStandardItem* value = m_value.item();

    // A row shown for its error is committed as soon as the typed text becomes valid, without
    // waiting for the focus to leave. The order matters: formula_corrected goes out while the cell
    // still holds the old formula, formula_changed after the new one is written.
    if (check.isEmpty() && search_error_active) {
        // The controller looks for the same old formula elsewhere before the commit.
        if (value)
            Q_EMIT formula_corrected(value, row_number(), text);
        mise_a_jour();
        Q_EMIT formula_changed();
        if (value_attrib->autocompletion)
            value_attrib->autocompletion->hide();
    }
    show_count();
    adjust_height();
}

void AttributeFormula::mise_a_jour()
{
    // With a partial display the field holds a piece of the formula, and writing it would replace
    // the whole one in the cell.
    if (m_committing || m_long->partial())
        return;
    const FlagGuard guard(m_committing);
    const QStandardItem* value = m_value.item();
    const QString text = value_attrib->toPlainText();
    // When the cell is gone the test fails on purpose and commit_values is still called: it writes
    // nothing and logs the loss.
    if (value && value->text() == text)
        return;
    // The empty references stand for no index cell and no description cell, so the record carries
    // "-1" as its index.
    commit_values({AttributeCellChange{m_value, {}, row_number(), text, {}, {}}});
}

// The text returned is the formula after formatting and name replacement, which can differ from
// the text received. An empty result means that another commit is still running and nothing was
// done.
std::optional<QString> AttributeFormula::whole_commit(const QString& text)
{
    if (m_committing)
        return std::nullopt;
    // What the field does to a typed formula and when it loses the focus, done once on the whole.
    QString formula = formula_typed_format(text);
    if (m_tectora && m_tectora->formula_convert_name)
        formula = m_tectora->formula_replace_all_name(formula);
    const QString check = formula_check(formula);
    QStandardItem* value = m_value.item();
    const bool corrected = check.isEmpty() && search_error_active;
    if (corrected && value)
        Q_EMIT formula_corrected(value, row_number(), formula);
    {
        // The guard ends with this block, before formula_changed is emitted, so whatever listens
        // to that signal finds the row ready for another commit.
        const FlagGuard guard(m_committing);
        if (!value || value->text() != formula)
            commit_values({AttributeCellChange{m_value, {}, row_number(), formula, {}, {}}});
    }
    if (corrected)
        Q_EMIT formula_changed();
    return formula;
}

// The list holds its row widgets inside its viewport, so the list is not the direct parent and has
// to be found by climbing. Null as long as the row has not been placed in a list.
QListWidgetItem* AttributeFormula::panel_row() const
{
    for (QWidget* holder = parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* list = qobject_cast<QListWidget*>(holder)) {
            for (int row = 0; row < list->count(); ++row) {
                if (list->itemWidget(list->item(row)) == this)
                    return list->item(row);
            }
            return nullptr;
        }
    }
    return nullptr;
}

void AttributeFormula::adjust_height()
{
    // Setting the field's height can resize the row, and resizeEvent calls this method again; the
    // flag stops that loop.
    if (m_adjusting)
        return;
    const FlagGuard guard(m_adjusting);
    const int spacing = QFontMetrics(value_attrib->document()->defaultFont()).lineSpacing();
    // A plain text document gives its height in lines, not pixels, wrapped lines included, hence
    // the product with the line spacing below. An empty formula counts as one line.
    int lines = std::max(1, int(std::lround(value_attrib->document()->documentLayout()->documentSize().height())));
    if (lines <= max_row) {
        if (value_attrib->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            value_attrib->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Hiding the bar does not move the text: without this, a formula that has become short
            // could stay scrolled with its first lines out of sight.
            value_attrib->verticalScrollBar()->setValue(0);
        }
    } else {
        lines = max_row;
        value_attrib->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // With a spacing of 17, four lines give 4 * 17 + 9 = 77, raised to the minimum of 100. The two
    // 33-pixel buttons then leave 34 pixels to the count.
    const int field_height = std::max(100, lines * spacing + 9);
    value_attrib->setFixedHeight(field_height);
    nb_char->setFixedHeight(std::max(0, field_height - formula_editor_bt->height() - formula_verification_bt->height()));
    // The 14 pixels are the top and bottom margins of 7 set in the constructor: a field of 100
    // makes a row of 114. Outside a list the height is just remembered.
    m_row_height = field_height + 14;
    if (QListWidgetItem* row = panel_row())
        row->setSizeHint(QSize(0, m_row_height));
}

void AttributeFormula::adjust_width()
{
    if (isVisible())
        adjustSize();
}

void AttributeFormula::resizeEvent(QResizeEvent* event)
{
    AttributeEditor::resizeEvent(event);
    // A narrower row wraps the formula on more lines, so a change of width can require a new
    // height.
    if (isVisible() && !m_adjusting)
        adjust_height();
}

bool AttributeFormula::ouvrir_createur_formule()
{
    if (!m_editor || user_attribute)
        return false;
    // Closes whatever formula the editor already has in hand before this row claims it.
    if (m_hub)
        m_hub->formula_widget_close();
    // The question may have changed the panel: this row is then no longer shown.
    if (!m_editor || !m_value.valid())
        return false;
    // The field is disabled before the editor opens, so that the formula cannot be changed in two
    // places at once.
    set_buttons_enable(false);
    QWidget* place = m_hub && m_hub->main_window() ? m_hub->main_window() : window();
    m_editor->show_formula(value_attrib, place, row_number(), true);
    // Whether it opened is read from the editor's state: it must be visible and working on this
    // very field. Otherwise the row gets its field and buttons back.
    widget_formule_visible = m_editor->isVisible() && m_editor->caller_field() == value_attrib;
    if (!widget_formule_visible)
        set_buttons_enable(true);
    return widget_formule_visible;
}

void AttributeFormula::set_buttons_enable(bool enable)
{
    value_attrib->setEnabled(enable);
    // The editor button has conditions of its own: enabling the row does not enable it without an
    // editor or on a user attribute.
    formula_editor_bt->setEnabled(enable && m_editor && !user_attribute);
    formula_verification_bt->setEnabled(enable);
    formula_color_bt->setEnabled(enable);
    formula_favorite_bt->setEnabled(enable);
}

// Ends the editor's hold on the row without touching the text or the cell: the formula stays as it
// was.
void AttributeFormula::fermeture_formule()
{
    if (value_attrib->autocompletion)
        value_attrib->autocompletion->hide();
    widget_formule_visible = false;
    set_buttons_enable(true);
}

void AttributeFormula::retour_widget_formule(QPlainTextEdit* field, const QString& formula, int position)
{
    if (field != value_attrib)
        return;
    // widget_formule_visible is still set here, so text_changed returns at once and the write is
    // left to the explicit call below. Clearing the flag earlier would send the text through the
    // typing path first.
    value_attrib->setPlainText(formula);
    mise_a_jour();
    widget_formule_visible = false;
    // Must come before setFocus, as a disabled field cannot take the focus.
    set_buttons_enable(true);
    value_attrib->setFocus();
    QTextCursor cursor = value_attrib->textCursor();
    // The position is kept within the text: for a formula of 12 characters, 50 becomes 12 and -1
    // becomes 0.
    cursor.setPosition(qBound(0, position, int(value_attrib->toPlainText().size())));
    value_attrib->setTextCursor(cursor);
}

MyContextMenu* AttributeFormula::formule_menu_creation()
{
    formula_favorite_menu::MenuActions actions;
    FormulaFavorite* manager = m_hub ? m_hub->formula_favorites() : nullptr;
    if (manager)
        actions.open_manager = [this]() { afficher_widget_favoris(); };
    actions.save_in = [this](const QString& family) { formule_ajouter_favoris(family); };
    // Tectora alone edits a user attribute's formula: it can be stored, not replaced.
    if (!user_attribute)
        actions.insert = [this](const QString& formula) { formule_ajouter(formula); };
    return formula_favorite_menu::creation(m_tectora, manager, actions, false);
}

void AttributeFormula::formule_menu()
{
    // Closing the editor can destroy this row while the method runs. The pointer is a local
    // variable, so it can be tested without touching the row, and it has to be tested before
    // m_value, which is a member.
    const QPointer<AttributeFormula> alive(this);
    if (m_hub)
        m_hub->formula_widget_close();
    // The question about the editor's text may have rebuilt the panel.
    if (!alive || !m_value.valid())
        return;
    if (formula_favorite_menu::opens_manager_directly()) {
        afficher_widget_favoris();
        return;
    }
    MyContextMenu* menu = formule_menu_creation();
    formula_favorite_menu::run(menu, find_global_point(formula_favorite_bt));
    // Deletion waits for the event loop, so the menu is not destroyed while its own handlers may
    // still be on the stack.
    menu->deleteLater();
}

void AttributeFormula::formule_ajouter(const QString& formula)
{
    if (user_attribute)
        return;
    // Replacing the text runs text_changed, which checks it; the call below then writes without
    // waiting for the focus to leave. If text_changed has already committed, the texts are equal
    // and the second call does nothing.
    value_attrib->setPlainText(formula);
    mise_a_jour();
}

void AttributeFormula::afficher_widget_favoris()
{
    FormulaFavorite* manager = m_hub ? m_hub->formula_favorites() : nullptr;
    if (!manager)
        return;
    manager->formula_fav_personnaliser(m_hub->main_window() ? m_hub->main_window() : window());
}

void AttributeFormula::formule_ajouter_favoris(const QString& family)
{
    // The text comes from the field, not from the cell, so a formula still being typed can be
    // stored. An empty title ends the action; otherwise the manager opens on the new entry if the
    // user agrees.
    const QString title = save_config_add_item(family, value_attrib->toPlainText());
    if (title.isEmpty())
        return;
    if (!formula_favorite_menu::added_ask_open())
        return;
    FormulaFavorite* manager = m_hub ? m_hub->formula_favorites() : nullptr;
    if (manager)
        manager->formula_fav_personnaliser(m_hub->main_window() ? m_hub->main_window() : window(), family, title);
}

QString AttributeFormula::save_config_add_item(const QString& family, const QString& formula)
{
    return formula_favorite_menu::save_config_add_item(family, formula);
}
