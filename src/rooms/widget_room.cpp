/*
 * Runs the dialog in which the six values of a room are chosen: by a room button, a named
 * favourite, a code pop-up or typing. The fields hold the current values and model_room_favoris
 * holds the named sets. Picking a favourite fills the fields, and a checked edit of a field
 * searches the list again for a favourite that fits. chargement fills the dialog for a room and
 * clears the two change flags; send checks the fields and emits the favourites signal, when the
 * list changed, before the values. Closing with pending changes asks whether to send them.
 */
#include "rooms/widget_room.h"

#include "foundation/main_datas_languages.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_widgets.h"
#include "group_editors/option_combo.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "rooms/room_attribute_popups.h"
#include "rooms/room_combo.h"
#include "rooms/room_favorite_modify.h"
#include "rooms/room_favorites.h"
#include "rooms/widget_room_form.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStandardItemModel>

namespace {

// Positions in a list of six values, in the order of RoomFavorite::values, so values_count is 6. A
// column of the favourites model is one higher because column 0 holds the name: at_266 is 3,
// col_266 is 4.
enum { at_231, at_235, at_232, at_266, at_233, at_264, values_count };

// The height the form gives the window.
constexpr int room_window_height = 850;

// A room's button text (its name, then its codes) as the button's room on the
// drawing holds it: the name on one line, else on two at a blank when the
// lines fit its height, else cut short with "…"; a name not shown whole is
// the button's tooltip.
void room_text_fit(QPushButton* button, const QString& text)
{
    // The style must be applied first: font and padding from a style sheet change both the
    // contents rectangle and the text widths measured below.
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    const QString name = text.section(QLatin1Char('\n'), 0, 0);
    const QString codes = text.section(QLatin1Char('\n'), 1);
    // Lines fit when each is no wider than the contents rectangle and their number times the line
    // spacing is no more than its height.
    const auto fits = [&](const QStringList& lines) {
        for (const QString& line : lines) {
            if (metrics.horizontalAdvance(line) > room.width())
                return false;
        }
        return lines.size() * metrics.lineSpacing() <= room.height();
    };
    QString shown = text;
    bool whole = true;
    if (!fits({name, codes})) {
        shown.clear();
        // Tries the last blank first, so the upper line stays as long as possible: "Living room
        // north" is tried as "Living room" / "north", then as "Living" / "room north". Since blank
        // is above 0 in the loop, the next search starts at 0 or later; a start of -1 would mean
        // the last character to QString.
        for (int blank = name.lastIndexOf(QLatin1Char(' ')); blank > 0 && shown.isEmpty();
             blank = name.lastIndexOf(QLatin1Char(' '), blank - 1)) {
            const QStringList lines{name.left(blank), name.mid(blank + 1), codes};
            if (fits(lines))
                shown = lines.join(QLatin1Char('\n'));
        }
        // No split fits, so only the name is shortened; the codes stay complete on the second
        // line.
        if (shown.isEmpty()) {
            shown = metrics.elidedText(name, Qt::ElideRight, room.width()) + QLatin1Char('\n') + codes;
            whole = false;
        }
    }
    button->setText(shown);
    // Setting an empty tooltip matters too: it takes away one left from an earlier text.
    button->setToolTip(whole ? QString() : name);
}

}  // namespace

// Builds the dialog for one hub. tectora_datas may be null: the code combos then get no list and
// version() is empty. The room lists are filled before the buttons, because get_title reads them.
WidgetRoom::WidgetRoom(TectoraDatas* tectora_datas, const QStringList& titles, QWidget* owner)
    : QWidget(owner, Qt::Window), tectora(tectora_datas), liste_titres(titles), ui(std::make_unique<Ui_Room>())
{
    ui->setupUi(this);

    const QString langue = tectora ? tectora->langue.toUpper() : QString();
    // A language must be in all three tables to be used. If one lacks it, all three lists come
    // from "EN", so a button never mixes a name in one language with codes in another.
    const bool known = translation_room.contains(langue) && translation_231.contains(langue)
                       && translation_235.contains(langue);
    const QString lists = known ? langue : QStringLiteral("EN");
    room_names_list = translation_room.value(lists);
    room_231_list = translation_231.value(lists);
    room_235_list = translation_235.value(lists);

    // Both balcony buttons carry the same index, so they show the same text and load the same
    // favourite.
    const QList<QPair<QPushButton*, int>> rooms{
        {ui->bt_aeration, aeration_index}, {ui->bt_air_frais, air_frais_index}, {ui->bt_bain, bain_index},
        {ui->bt_balcon_1, balcon_index},   {ui->bt_balcon_2, balcon_index},     {ui->bt_bureau, bureau_index},
        {ui->bt_chauffage, chauffage_index}, {ui->bt_comble, comble_index},     {ui->bt_couloir, couloir_index},
        {ui->bt_cour, cour_index},         {ui->bt_debarras, debarras_index},   {ui->bt_escalier, escalier_index},
        {ui->bt_hall, hall_index},         {ui->bt_loggias, loggias_index},     {ui->bt_sejour, sejour_index}};
    for (const auto& room : rooms) {
        const QPair<QString, QString> title = get_title(room.second);
        room_text_fit(room.first, title.second);
        // The room's name doubles as the name of its favourite. It is captured by value, since
        // title is gone when the button is clicked.
        const QString name = title.first;
        connect(room.first, &QPushButton::clicked, this, [this, name] { charger_favoris(name); });
    }

    for (const auto& title : {std::make_pair(ui->titre_231, "231"), std::make_pair(ui->titre_235, "235"),
                              std::make_pair(ui->titre_232, "232"), std::make_pair(ui->titre_266, "266"),
                              std::make_pair(ui->titre_233, "233"), std::make_pair(ui->titre_264, "264")})
        title.first->setToolTip(tr("Attribut") + QLatin1Char(' ') + QLatin1String(title.second));

    model_room_favoris = new QStandardItemModel(0, room_favoris_columns, this);
    filtre_room_favoris = new QSortFilterProxyModel(this);
    room_favorite_combo_setup(ui->valeur_fav, model_room_favoris, filtre_room_favoris);
    connect(ui->valeur_fav, qOverload<int>(&QComboBox::currentIndexChanged), this, &WidgetRoom::favoris_change);
    // An editable combo has a line edit of its own that receives events too, so both objects are
    // watched; eventFilter tells them apart.
    ui->valeur_fav->installEventFilter(this);
    ui->valeur_fav->lineEdit()->installEventFilter(this);

    // Wires one coded field: the check of its combo goes to the change method, its button to the
    // method that opens the pop-up. The combo is returned so that the member is set before any of
    // these signals can be handled.
    const auto code_combo = [this](QComboBox* box, QStandardItemModel* list, void (WidgetRoom::*change)(),
                                   QPushButton* button, void (WidgetRoom::*show)()) {
        // The dialog shows no index: the combo keeps it.
        auto* combo = new OptionCombo(box, nullptr, list, this);
        combo->set_number_fallback(false);
        connect(combo, &OptionCombo::check_wanted, this, change);
        connect(button, &QPushButton::clicked, this, show);
        return combo;
    };
    combo_231 = code_combo(ui->valeur_231, tectora ? tectora->model_231 : nullptr, &WidgetRoom::change_231,
                           ui->bt_231, &WidgetRoom::afficher_ui_231);
    combo_235 = code_combo(ui->valeur_235, tectora ? tectora->model_235 : nullptr, &WidgetRoom::change_235,
                           ui->bt_235, &WidgetRoom::afficher_ui_235);
    combo_232 = code_combo(ui->valeur_232, tectora ? tectora->model_232 : nullptr, &WidgetRoom::change_232,
                           ui->bt_232, &WidgetRoom::afficher_ui_232);
    combo_233 = code_combo(ui->valeur_233, tectora ? tectora->model_233 : nullptr, &WidgetRoom::change_233,
                           ui->bt_233, &WidgetRoom::afficher_ui_233);
    filtre_231 = combo_231->filter();
    filtre_235 = combo_235->filter();
    filtre_232 = combo_232->filter();
    filtre_233 = combo_233->filter();

    ui->valeur_266->setValidator(new ValidatorDouble(QVariant(), QVariant(), ui->valeur_266));
    ui->valeur_264->setValidator(new ValidatorDouble(QVariant(), QVariant(), ui->valeur_264));
    // editingFinished comes on Return or on loss of focus, not while typing. A field that still
    // has the focus may therefore not be formatted yet, which is why send calls factor_edited
    // again.
    connect(ui->valeur_266, &QLineEdit::editingFinished, this, &WidgetRoom::change_266);
    connect(ui->valeur_264, &QLineEdit::editingFinished, this, &WidgetRoom::change_264);

    // Created without a parent, then given one together with its own window flags: setParent
    // without flags would turn it into a plain child drawn inside the dialog.
    widget_room_favoris = new WidgetRoomFavoriteModify();
    // Owned by the dialog, still a pop-up of its own.
    widget_room_favoris->setParent(this, widget_room_favoris->windowFlags());
    connect(widget_room_favoris, &WidgetRoomFavoriteModify::creation_termine, this,
            &WidgetRoom::ajouter_favoris_action);
    connect(widget_room_favoris, &WidgetRoomFavoriteModify::modif_termine, this,
            &WidgetRoom::renommer_favoris_action);
    connect(ui->bt_ajouter, &QPushButton::clicked, this, &WidgetRoom::ajouter_favoris);
    connect(ui->bt_renommer, &QPushButton::clicked, this, &WidgetRoom::renommer_favoris);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &WidgetRoom::supprimer_favoris);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &WidgetRoom::enregistrer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

// The QWidget base deletes the child widgets only after this class's members, ui among them, are
// gone. A slot such as change_266 called at that point would read a freed ui, so the connections
// to the dialog are cut here, while everything still exists.
WidgetRoom::~WidgetRoom()
{
    // A field that loses the focus while the dialog goes must not reach it.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void WidgetRoom::fit_screen(const QRect& area)
{
    // A screen of at least 850 needs no scrolling, so the window is left alone. Once the scroll
    // area exists the method goes on even for a tall screen, to give the window its full height
    // again.
    if (area.isEmpty() || (!selection_scroll && area.height() >= room_window_height))
        return;
    if (!selection_scroll) {
        // The room buttons stand at fixed places over the drawing: the box
        // keeps the height it has in the full window and scrolls instead.
        ui->gridLayout_3->activate();
        // The layout was activated just before so that width and height are the laid-out ones.
        // They become the minimum size, with a height of at least 530, and this minimum is what
        // makes the scroll area scroll instead of squeezing the box.
        ui->selection->setMinimumSize(ui->selection->width(), qMax(ui->selection->height(), 530));
        auto* page = new QWidget();
        page->setObjectName(QStringLiteral("selection_page"));
        page->setAttribute(Qt::WA_StyledBackground);
        // The selector names the page alone, so the white background is not inherited by the
        // widgets inside it.
        page->setStyleSheet(QStringLiteral("QWidget#selection_page{background-color: #FFFFFF; }"));
        auto* box = new QHBoxLayout(page);
        box->setContentsMargins(9, 0, 0, 0);
        ui->gridLayout_3->removeWidget(ui->selection);
        box->addWidget(ui->selection);
        selection_scroll = new QScrollArea(this);
        selection_scroll->setObjectName(QStringLiteral("selection_scroll"));
        selection_scroll->setFrameShape(QFrame::NoFrame);
        selection_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The page follows the width of the scroll area, as there is no horizontal bar, but cannot
        // get lower than the minimum height set above.
        selection_scroll->setWidgetResizable(true);
        selection_scroll->setWidget(page);
        ui->gridLayout_3->addWidget(selection_scroll, 2, 0, 1, 4);
    }
    // The same share of the screen as other tall windows take.
    setFixedHeight(area.height() >= room_window_height ? room_window_height : area.height() * 9 / 10);
}

QString WidgetRoom::version() const
{
    return tectora ? tectora->version_tectora_current : QString();
}

int WidgetRoom::set_current_texte(QComboBox* combo, const QString& texte, bool blocksignal)
{
    return room_set_current_texte(combo, texte, blocksignal);
}

// The leading :: is needed: without it the method would call itself instead of the free function.
QString WidgetRoom::creation_tooltips(const QString& nom_favoris, const QStringList& values)
{
    return ::creation_tooltips(nom_favoris, values);
}

// Gives the room's name and its button text: the name, a line break, then the 235 code and the 231
// code with a blank between. The configuration row holds positions in room_235_list and
// room_231_list, not codes. A bad index or row is logged and gives two empty texts.
QPair<QString, QString> WidgetRoom::get_title(int index) const
{
    QString error;
    if (index < 0 || index >= room_names_list.size() || index >= room_config_list.size())
        error = QStringLiteral("no room ") + QString::number(index);
    const QVariantList row = error.isEmpty() ? room_config_list.at(index) : QVariantList();
    bool ok231 = false;
    bool ok235 = false;
    // With an empty row, value() returns an invalid QVariant; toInt then gives 0 and sets ok to
    // false, so 0 is not taken for a position.
    const int at231 = row.value(room_config_index_231).toInt(&ok231);
    const int at235 = row.value(room_config_index_235).toInt(&ok235);
    if (error.isEmpty() && (!ok231 || !ok235 || at231 < 0 || at231 >= room_231_list.size() || at235 < 0
                            || at235 >= room_235_list.size()))
        error = QStringLiteral("bad room configuration ") + QString::number(index);
    if (!error.isEmpty()) {
        platform::log_line({"room", "get_title", "error : " + error});
        return {};
    }
    const QString name = room_names_list.at(index);
    return {name, name + QLatin1Char('\n') + room_235_list.at(at235) + QLatin1Char(' ') + room_231_list.at(at231)};
}

// The texts as the fields show them now, checked or not. The order must stay that of the at_
// positions, by which the callers read the list.
QStringList WidgetRoom::recherche_valeurs() const
{
    return {ui->valeur_231->currentText(), ui->valeur_235->currentText(), ui->valeur_232->currentText(),
            ui->valeur_266->text(),        ui->valeur_233->currentText(), ui->valeur_264->text()};
}

// Fills the dialog for a room. The search runs first, because it may put the values into the blank
// entry that is then selected. The codes are also remembered as what verification_datas falls back
// to.
void WidgetRoom::chargement(const QString& nom_favoris, const QString& valeur_231, const QString& valeur_235,
                            const QString& valeur_232, const QString& valeur_266, const QString& valeur_233,
                            const QString& valeur_264)
{
    const QStringList values{valeur_231, valeur_235, valeur_232, valeur_266, valeur_233, valeur_264};
    const QString found = rechercher_favoris(nom_favoris, values);
    valeur_231_defaut = valeur_231;
    valeur_235_defaut = valeur_235;
    valeur_232_defaut = valeur_232;
    valeur_233_defaut = valeur_233;
    // Signals are blocked because the fields are set directly below; favoris_change must not load
    // them from the entry as well. It also means the buttons have to be updated by hand further
    // down.
    set_current_texte(ui->valeur_fav, found, true);
    // The values as the block shows them, a code the list lacks included.
    combo_231->show_stored(valeur_231, QString::number(combo_231->row_of_text(valeur_231)));
    combo_235->show_stored(valeur_235, QString::number(combo_235->row_of_text(valeur_235)));
    combo_232->show_stored(valeur_232, QString::number(combo_232->row_of_text(valeur_232)));
    combo_233->show_stored(valeur_233, QString::number(combo_233->row_of_text(valeur_233)));
    ui->valeur_266->setText(valeur_266);
    ui->valeur_264->setText(valeur_264);
    gestion_bouton_favoris();
    // Cleared last, so that nothing done while loading counts as a change by the user.
    modification_en_cours = false;
    modification_favoris = false;
}

// More than a lookup: when no favourite holds the values, the blank entry of model_room_favoris
// takes them and the result is empty.
QString WidgetRoom::rechercher_favoris(const QString& nom_favoris, const QStringList& values)
{
    return ::rechercher_favoris(model_room_favoris, nom_favoris, values, version());
}

// Brings the favourite shown into line with the fields after an edit. The current name goes in as
// the preferred one, so when two favourites hold the same six values the shown one stays.
void WidgetRoom::recherche_favoris_auto()
{
    const QString current = ui->valeur_fav->currentText();
    const QString found = rechercher_favoris(current, recherche_valeurs());
    if (found == current) {
        // No entry shown (a room without its favourite): the blank entry, which holds the values.
        if (ui->valeur_fav->currentIndex() < 0)
            set_current_texte(ui->valeur_fav, found, true);
        return;
    }
    // The entry selected here already holds the values of the fields, the blank one having just
    // received them. Loading it through favoris_change therefore does not undo the edit.
    set_current_texte(ui->valeur_fav, found);
    modification_en_cours = true;
}

// Loads the entry now shown into the fields. Nothing is loaded while the list is open. The combo's
// index is used directly as a row of model_room_favoris, so the combo must list that model's rows
// in the same order.
void WidgetRoom::favoris_change()
{
    if (ui->valeur_fav->view()->isVisible())
        return;
    const int row = ui->valeur_fav->currentIndex();
    const QStringList values = room_row_values(model_room_favoris, row);
    if (row >= 0 && !values.isEmpty())
        chargement_favoris(values);
    gestion_bouton_favoris();
}

// A list of fewer than six values changes nothing. Factors are rewritten for the catalog's
// version: "0.25" shows as "0.250" where the separator is a point.
void WidgetRoom::chargement_favoris(const QStringList& values)
{
    if (values.size() < values_count)
        return;
    room_show_code(combo_231, values.at(at_231));
    room_show_code(combo_235, values.at(at_235));
    room_show_code(combo_232, values.at(at_232));
    room_show_code(combo_233, values.at(at_233));
    ui->valeur_266->setText(room_factor_value(values.at(at_266), version()));
    ui->valeur_264->setText(room_factor_value(values.at(at_264), version()));
}

bool WidgetRoom::is_room_name(const QString& name) const
{
    return room_names_list.contains(name);
}

// Favourites named after a room can be neither removed nor renamed, because the room buttons find
// them by that name. An empty name, the blank entry, is locked in the same way.
void WidgetRoom::gestion_bouton_favoris()
{
    const QString name = ui->valeur_fav->currentText();
    const bool editable = !name.isEmpty() && !is_room_name(name);
    ui->bt_supprimer->setEnabled(editable);
    ui->bt_renommer->setEnabled(editable);
    ui->bt_ajouter->setEnabled(true);
}

// Only selects the entry named after the room; its values reach the fields through favoris_change
// when the index changes.
void WidgetRoom::charger_favoris(const QString& room_name)
{
    set_current_texte(ui->valeur_fav, room_name);
    gestion_bouton_favoris();
    modification_en_cours = true;
}

// Prepares the pop-up for both adding and renaming; mode tells it which. The name lists are
// rebuilt each time, since the model may have changed in between.
void WidgetRoom::charger_widget_room_favoris(const QString& proposed, const QString& mode)
{
    widget_room_favoris->liste_favoris.clear();
    widget_room_favoris->liste_favoris_upper.clear();
    widget_room_favoris->valeur_actuelle = proposed;
    for (int row = 0; row < model_room_favoris->rowCount(); ++row) {
        const QStandardItem* name = model_room_favoris->item(row, col_favoris);
        // A missing cell still adds an empty text, so that a position in the lists remains a row
        // of the model.
        const QString text = name ? name->text() : QString();
        widget_room_favoris->liste_favoris.append(text);
        widget_room_favoris->liste_favoris_upper.append(text.toUpper());
    }
    move_widget_ss_bouton(ui->bt_ajouter, widget_room_favoris);
    widget_room_favoris->personnaliser(mode);
}

void WidgetRoom::ajouter_favoris()
{
    charger_widget_room_favoris(ui->valeur_fav->currentText(), QStringLiteral("creation"));
}

// Stores the current field values under a name: a negative row adds a favourite, any other row is
// overwritten, its name included.
void WidgetRoom::ajouter_favoris_action(const QString& typed, int row)
{
    // Names are read back trimmed from the file: they are kept so.
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return;
    const QStringList values = recherche_valeurs();
    if (row < 0) {
        model_room_favoris->appendRow(room_favorite_row(name, values));
        // Sorting can move the current entry to another row. Unblocked, the index change would run
        // favoris_change, which loads an entry over the fields.
        const QSignalBlocker blocker(ui->valeur_fav);
        model_room_favoris->sort(col_favoris, Qt::AscendingOrder);
    } else {
        // Refuses a row past the end, a row without all its cells and the blank entry, which must
        // keep its empty name.
        if (row >= model_room_favoris->rowCount() || room_row_values(model_room_favoris, row).isEmpty()
            || !model_room_favoris->item(row, col_favoris) || model_room_favoris->item(row, col_favoris)->text().isEmpty())
            return;
        model_room_favoris->item(row, col_favoris)->setText(name);
        model_room_favoris->item(row, col_favoris)->setToolTip(creation_tooltips(name, values));
        for (int i = 0; i < values_count; ++i)
            model_room_favoris->item(row, col_231 + i)->setText(values.at(i));
    }
    // Selected by name, because after the sort the row of a new favourite is not known.
    set_current_texte(ui->valeur_fav, name);
    gestion_bouton_favoris();
    ui->valeur_fav->setFocus();
    // The two flags differ: this one makes send emit save_favoris, the next one makes closeEvent
    // ask before closing.
    modification_favoris = true;
    modification_en_cours = true;
}

void WidgetRoom::renommer_favoris()
{
    const QString name = ui->valeur_fav->currentText();
    // A negative index means the text in the field belongs to no entry, so there is nothing to
    // rename.
    if (ui->valeur_fav->currentIndex() < 0 || name.isEmpty() || is_room_name(name))
        return;
    charger_widget_room_favoris(name, QStringLiteral("renommer"));
}

// Looks the favourite up by its old name and renames the first match. Its values stay its own,
// whereas ajouter_favoris_action takes those of the fields.
void WidgetRoom::renommer_favoris_action(const QString& old_name, const QString& typed)
{
    const QString new_name = typed.trimmed();
    if (old_name.isEmpty() || new_name.isEmpty())
        return;
    for (int row = 0; row < model_room_favoris->rowCount(); ++row) {
        QStandardItem* name = model_room_favoris->item(row, col_favoris);
        if (!name || name->text() != old_name)
            continue;
        const QStringList values = room_row_values(model_room_favoris, row);
        if (values.isEmpty())
            return;
        name->setText(new_name);
        // The tooltip lists the favourite's own values.
        name->setToolTip(creation_tooltips(new_name, values));
        {
            // Blocked for the same reason as when adding: a moved row must not reload the fields.
            // The inner braces end the blocking before the focus is set.
            const QSignalBlocker blocker(ui->valeur_fav);
            model_room_favoris->sort(col_favoris, Qt::AscendingOrder);
        }
        gestion_bouton_favoris();
        ui->valeur_fav->setFocus();
        modification_en_cours = true;
        modification_favoris = true;
        return;
    }
}

void WidgetRoom::supprimer_favoris()
{
    const QString name = ui->valeur_fav->currentText();
    // Only a favourite named in the field goes, never the blank entry.
    if (name.isEmpty() || is_room_name(name))
        return;
    // The row is looked up before the question, so a typed name that matches no favourite ends
    // here without a message.
    int row = -1;
    for (int i = 0; i < model_room_favoris->rowCount() && row < 0; ++i) {
        const QStandardItem* cell = model_room_favoris->item(i, col_favoris);
        if (cell && cell->text() == name)
            row = i;
    }
    if (row < 0)
        return;
    MessageOptions options;
    options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
    options.defaut_bouton = MessageButton::Ok;
    options.icone_question = true;
    if (afficher_message(windowTitle(), tr("Voulez-vous supprimer ce favoris?"), options) == MessageButton::Cancel)
        return;
    // Must be read before the removal, which shifts the rows and can change the combo's index.
    const bool current = ui->valeur_fav->currentIndex() == row;
    room_favorite_remove(model_room_favoris, name);
    modification_favoris = true;
    modification_en_cours = true;
    if (!current) {
        // Another entry stays shown: the typed name gives way to it.
        const QSignalBlocker blocker(ui->valeur_fav);
        ui->valeur_fav->setEditText(ui->valeur_fav->itemText(ui->valeur_fav->currentIndex()));
    }
    // Loads the values of the entry now shown, so that the fields do not keep those of the removed
    // favourite, and updates the buttons.
    favoris_change();
}

// Checks one coded field after an edit. remembered refers to the valeur_..._defaut member of that
// field and changes only when a non-empty code is accepted. Nothing happens while the dialog is
// hidden or the field's list is open.
void WidgetRoom::verification_datas(OptionCombo* combo, QString& remembered)
{
    if (!isVisible() || combo->combo()->view()->isVisible())
        return;
    const QString remembered_index = QString::number(combo->row_of_text(remembered));
    switch (combo->check(remembered, remembered_index)) {
    case OptionCombo::Check::Unedited:
        // Without an edit the favourite shown is still right, so the search is skipped.
        return;
    case OptionCombo::Check::Restored:
        break;
    case OptionCombo::Check::Chosen:
        if (combo->value().isEmpty()) {
            // An emptied field falls back to its remembered code.
            combo->show_stored(remembered, remembered_index);
            break;
        }
        room_first_entry(combo);
        // Read after room_first_entry, so that what is remembered is what the combo finally holds.
        remembered = combo->value();
        break;
    }
    recherche_favoris_auto();
}

// Pairs the combo with its remembered code. The combo's signal, the pop-up and send all come
// through here, so a code is checked alike however it was entered; the three methods that follow
// do the same for their fields.
void WidgetRoom::change_231()
{
    verification_datas(combo_231, valeur_231_defaut);
}

void WidgetRoom::change_235()
{
    verification_datas(combo_235, valeur_235_defaut);
}

void WidgetRoom::change_232()
{
    verification_datas(combo_232, valeur_232_defaut);
}

void WidgetRoom::change_233()
{
    verification_datas(combo_233, valeur_233_defaut);
}

// The current code is handed over before personnaliser, and the pop-up is placed before it is
// shown, so it does not appear elsewhere first.
void WidgetRoom::charger_gestion_surfaces(WidgetAttributeCode* popup, QPushButton* button, const QString& texte)
{
    popup->valeur_actuelle = texte;
    move_widget_ss_bouton(button, popup);
    popup->personnaliser();
    popup->show();
}

void WidgetRoom::afficher_ui_231()
{
    // Built at the first use and kept. The connection is made in the same branch, so opening the
    // pop-up again does not connect a second time and handle one choice twice.
    if (!ui_231) {
        ui_231 = new WidgetAttribute231(this, tectora ? tectora->langue : QString());
        connect(ui_231, &WidgetAttributeCode::modif_termine, this, [this](const QString& code) {
            room_choose_code(combo_231, code);
            change_231();
            ui->valeur_231->setFocus();
        });
    }
    charger_gestion_surfaces(ui_231, ui->bt_231, ui->valeur_231->currentText());
}

void WidgetRoom::afficher_ui_235()
{
    if (!ui_235) {
        ui_235 = new WidgetAttribute235(this, tectora ? tectora->langue : QString());
        connect(ui_235, &WidgetAttributeCode::modif_termine, this, [this](const QString& code) {
            room_choose_code(combo_235, code);
            change_235();
            ui->valeur_235->setFocus();
        });
    }
    charger_gestion_surfaces(ui_235, ui->bt_235, ui->valeur_235->currentText());
}

void WidgetRoom::afficher_ui_232()
{
    if (!ui_232) {
        // Unlike the other three, this pop-up receives the whole tectora pointer, null included,
        // rather than the language.
        ui_232 = new WidgetAttribute232(this, tectora);
        connect(ui_232, &WidgetAttributeCode::modif_termine, this, [this](const QString& code) {
            room_choose_code(combo_232, code);
            change_232();
            ui->valeur_232->setFocus();
        });
    }
    charger_gestion_surfaces(ui_232, ui->bt_232, ui->valeur_232->currentText());
}

void WidgetRoom::afficher_ui_233()
{
    if (!ui_233) {
        ui_233 = new WidgetAttribute233(this, tectora ? tectora->langue : QString());
        connect(ui_233, &WidgetAttributeCode::modif_termine, this, [this](const QString& code) {
            room_choose_code(combo_233, code);
            change_233();
            ui->valeur_233->setFocus();
        });
    }
    charger_gestion_surfaces(ui_233, ui->bt_233, ui->valeur_233->currentText());
}

void WidgetRoom::change_266()
{
    factor_edited(ui->valeur_266);
}

void WidgetRoom::change_264()
{
    factor_edited(ui->valeur_264);
}

void WidgetRoom::factor_edited(QLineEdit* field)
{
    if (!isVisible())
        return;
    // A text that is no number comes back unchanged, so it stays in the field as typed.
    const QString written = room_factor_value(field->text(), version());
    if (written == field->text())
        return;
    // setText does not emit editingFinished, so this does not call the method again.
    field->setText(written);
    recherche_favoris_auto();
    modification_en_cours = true;
}

// Hands the result over. The checks come first because they can replace a code or select another
// favourite, and the values and the name are read only afterwards.
void WidgetRoom::send()
{
    // Edits not yet checked (a field still holding the focus) are checked first.
    change_231();
    change_235();
    change_232();
    change_233();
    factor_edited(ui->valeur_266);
    factor_edited(ui->valeur_264);
    if (modification_favoris) {
        // Lowered before the signal, so that a slot leading back here does not have the favourites
        // saved twice. save_favoris precedes modif_termine, whose name may be that of a favourite
        // just added.
        modification_favoris = false;
        emit save_favoris();
    }
    const QStringList values = recherche_valeurs();
    emit modif_termine(ui->valeur_fav->currentText(), values.at(at_231), values.at(at_235), values.at(at_232),
                       values.at(at_266), values.at(at_233), values.at(at_264));
}

void WidgetRoom::enregistrer()
{
    // Must come before close: the checks in send do nothing once the dialog is hidden. Clearing
    // the flag then keeps closeEvent from asking and sending a second time.
    send();
    modification_en_cours = false;
    close();
}

// The event is passed on whatever the answer, so the question decides only whether the values are
// sent, not whether the window closes.
void WidgetRoom::closeEvent(QCloseEvent* event)
{
    if (modification_en_cours) {
        MessageOptions options;
        options.type_bouton = MessageButton::Ok | MessageButton::No;
        options.defaut_bouton = MessageButton::Ok;
        options.icone_sauvegarde = true;
        if (afficher_message(windowTitle(), tr("Voulez-vous enregistrer les modifications?"), options)
            == MessageButton::Ok)
            send();
        modification_en_cours = false;
    }
    QWidget::closeEvent(event);
}

bool WidgetRoom::eventFilter(QObject* watched, QEvent* event)
{
    QComboBox* favorites = ui ? ui->valeur_fav : nullptr;
    // Events are left alone while the dialog is hidden or the list is open; the open list needs
    // its keys and wheel itself.
    if (!favorites || (watched != favorites && watched != favorites->lineEdit()) || !isVisible()
        || favorites->view()->isVisible())
        return QWidget::eventFilter(watched, event);
    // Opening the list also takes the focus away, with PopupFocusReason; that is not the end of
    // typing and must not settle the text.
    if (watched == favorites && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // The typed text is settled first, because favoris_change works from the combo's current
        // index. The event still goes on to the combo below.
        room_favorite_text_settle(favorites);
        favoris_change();
    } else if ((watched == favorites || event->type() == QEvent::KeyPress)
               && room_combo_swallows(favorites, event)) {
        // Returning true stops the event before it reaches the widget. For the line edit only key
        // presses are offered to room_combo_swallows, for the combo any event not handled above.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
