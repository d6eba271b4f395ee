/*
 * Shows and edits six room attributes of one element, with a favourites box kept in step with
 * them. An edit in a code box or factor field is checked, written through write_members if it
 * changed something, and followed by a search for a favourite that holds the six values shown. The
 * other way round, a favourite picked in the box or an answer of the room dialog goes through
 * chargement_favoris, which gathers the changed members and writes them in one call. The six
 * values travel as a list in the order of the enum below. The members have to be bound with
 * bind_rows before chargement can show what the element holds.
 */
#include "rooms/attribute_room.h"

#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"
#include "group_editors/option_combo.h"
#include "host/tectora_manage.h"
#include "rooms/attribute_room_form.h"
#include "rooms/room_attribute_popups.h"
#include "rooms/room_combo.h"
#include "rooms/room_favorites.h"
#include "rooms/widget_room.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Positions of the members among the six values.
enum { at_231, at_235, at_232, at_266, at_233, at_264, values_count };

}  // namespace

// The order matters: setupUi makes the widgets that all later steps use, and the favourites are
// read and attached before currentIndexChanged is connected, so filling the box here does not
// reach favoris_change.
AttributeRoom::AttributeRoom(TectoraDatas* tectora_datas, AttributesPanelHub* panel_hub, QWidget* parent)
    : GroupBlock(QStringLiteral("attribute_room"), tectora_datas, panel_hub, parent),
      ui(std::make_unique<Ui_AttributeRoom>())
{
    ui->setupUi(this);
    fichier_config = room_config_name(langue());
    // Taken before the panel writes the attribute names into the labels.
    liste_titres << tr("Nom favoris") + QStringLiteral(" : ");
    // The favourite's title is entry 0, so each attribute title sits one place after its value:
    // 266 is value 3 (at_266) and title 4. Each gets its number appended, a label "X" for 231
    // becoming "X (231) : ".
    for (const auto& title : {std::make_pair(ui->titre_231, "231"), std::make_pair(ui->titre_235, "235"),
                              std::make_pair(ui->titre_232, "232"), std::make_pair(ui->titre_266, "266"),
                              std::make_pair(ui->titre_233, "233"), std::make_pair(ui->titre_264, "264")})
        liste_titres << title.first->text() + QStringLiteral(" (") + QLatin1String(title.second) + QStringLiteral(") : ");

    model_room_favoris = new QStandardItemModel(0, room_favoris_columns, this);
    room_favoris_lecture();
    filtre_favoris = new QSortFilterProxyModel(this);
    room_favorite_combo_setup(ui->valeur_fav, model_room_favoris, filtre_favoris);
    connect(ui->valeur_fav, qOverload<int>(&QComboBox::currentIndexChanged), this, &AttributeRoom::favoris_change);
    connect(ui->formatting_bt, &QPushButton::clicked, this, &AttributeRoom::favoris_ouvrir_aide);
    connect(ui->formatting_2_bt, &QPushButton::clicked, this, &AttributeRoom::favoris_ouvrir_aide);
    // Both objects are watched because eventFilter acts on the focus leaving the box and on key
    // presses that reach its line edit. lineEdit() is null on a box that is not editable, so the
    // box has to be editable by now.
    ui->valeur_fav->installEventFilter(this);
    ui->valeur_fav->lineEdit()->installEventFilter(this);

    // Wires one code box the same way for the four codes: an edit goes to the given change slot, a
    // press of the button to the given show slot. Without tectora the list is null.
    const auto code_combo = [this](QComboBox* box, QLabel* index, QStandardItemModel* list,
                                   void (AttributeRoom::*change)(), QPushButton* button,
                                   void (AttributeRoom::*show)()) {
        auto* combo = new OptionCombo(box, index, list, this);
        // A room code is its text: a code the list lacks is shown as stored.
        combo->set_number_fallback(false);
        connect(combo, &OptionCombo::check_wanted, this, change);
        connect(button, &QPushButton::clicked, this, show);
        return combo;
    };
    combo_231 = code_combo(ui->valeur_231, ui->numero_231, tectora ? tectora->model_231 : nullptr,
                           &AttributeRoom::change_231, ui->bt_231, &AttributeRoom::afficher_ui_231);
    combo_235 = code_combo(ui->valeur_235, ui->numero_235, tectora ? tectora->model_235 : nullptr,
                           &AttributeRoom::change_235, ui->bt_235, &AttributeRoom::afficher_ui_235);
    combo_232 = code_combo(ui->valeur_232, ui->numero_232, tectora ? tectora->model_232 : nullptr,
                           &AttributeRoom::change_232, ui->bt_232, &AttributeRoom::afficher_ui_232);
    combo_233 = code_combo(ui->valeur_233, ui->numero_233, tectora ? tectora->model_233 : nullptr,
                           &AttributeRoom::change_233, ui->bt_233, &AttributeRoom::afficher_ui_233);
    // These filters are made by the OptionCombo objects; the fields are shortcuts to them.
    filtre_231 = combo_231->filter();
    filtre_235 = combo_235->filter();
    filtre_232 = combo_232->filter();
    filtre_233 = combo_233->filter();

    // With a validator set, QLineEdit sends editingFinished for text the validator accepts or can
    // fix up, so change_266 and change_264 are not reached by text it refuses.
    ui->valeur_266->setValidator(new ValidatorDouble(QVariant(), QVariant(), ui->valeur_266));
    ui->valeur_264->setValidator(new ValidatorDouble(QVariant(), QVariant(), ui->valeur_264));
    connect(ui->valeur_266, &QLineEdit::editingFinished, this, &AttributeRoom::change_266);
    connect(ui->valeur_264, &QLineEdit::editingFinished, this, &AttributeRoom::change_264);
}

// Defined here, where the form's header is included: the class header knows Ui_AttributeRoom by a
// forward declaration, and unique_ptr needs the complete type to delete it.
AttributeRoom::~AttributeRoom() = default;

// Empty without tectora. The result selects the favourites file for both reading and writing, so
// the two stay on the same language.
QString AttributeRoom::langue() const
{
    return tectora ? tectora->langue : QString();
}

// Empty without tectora. It decides how factors are written and compared, and is asked anew at
// each use.
QString AttributeRoom::version() const
{
    return tectora ? tectora->version_tectora_current : QString();
}

// A number missing from rows gives row -1: with rows holding just 231 -> 4, qs_231 is bound to row
// 4 and the other five to -1. The last argument separates the four codes, which are stored with an
// index, from the two factors, which have a value alone.
void AttributeRoom::bind_rows(QStandardItem* element, const QMap<QString, int>& rows)
{
    for (GroupMember* member : {&qs_231, &qs_235, &qs_232, &qs_233})
        bind(*member, element, rows.value(member->number, -1), true);
    for (GroupMember* member : {&qs_266, &qs_264})
        bind(*member, element, rows.value(member->number, -1), false);
}

void AttributeRoom::write_titles()
{
    write_title(ui->titre_231, qs_231.number);
    write_title(ui->titre_235, qs_235.number);
    write_title(ui->titre_232, qs_232.number);
    write_title(ui->titre_266, qs_266.number);
    write_title(ui->titre_233, qs_233.number);
    write_title(ui->titre_264, qs_264.number);
}

// Editable boxes are given by their line edits, the factor fields and buttons as they are.
QList<QWidget*> AttributeRoom::watched_widgets() const
{
    return {ui->valeur_fav->lineEdit(), ui->valeur_231->lineEdit(), ui->valeur_235->lineEdit(),
            ui->valeur_232->lineEdit(), ui->valeur_233->lineEdit(), ui->valeur_266,
            ui->valeur_264,             ui->formatting_bt,          ui->formatting_2_bt,
            ui->bt_231,                 ui->bt_235,                 ui->bt_232,
            ui->bt_233};
}

int AttributeRoom::set_current_texte(QComboBox* combo, const QString& texte, bool blocksignal, QLabel* index)
{
    return room_set_current_texte(combo, texte, blocksignal, index);
}

// Signals are blocked because refilling the model moves the box's current entry, which would
// otherwise apply a favourite to the element. dropped_favorites is emptied first, so it names what
// this reading left out and nothing from an earlier one.
void AttributeRoom::room_favoris_lecture()
{
    const QSignalBlocker blocker(ui->valeur_fav);
    dropped_favorites.clear();
    room_favorites_to_model(model_room_favoris, room_favorites_read(langue(), &dropped_favorites));
}

void AttributeRoom::chargement()
{
    const QStringList values{qs_231.value_text(), qs_235.value_text(), qs_232.value_text(),
                             qs_266.value_text(), qs_233.value_text(), qs_264.value_text()};
    const QSignalBlocker blocker(ui->valeur_fav);
    // The blank entry takes the stored values before the search, so when no favourite matches, the
    // empty name selects an entry that still carries what the element holds.
    room_blank_entry_set(model_room_favoris, values);
    set_current_texte(ui->valeur_fav, rechercher_favoris(QString(), values), true);
    combo_231->show_stored(qs_231.value_text(), qs_231.index_text());
    combo_235->show_stored(qs_235.value_text(), qs_235.index_text());
    combo_232->show_stored(qs_232.value_text(), qs_232.index_text());
    combo_233->show_stored(qs_233.value_text(), qs_233.index_text());
    // setText clears the modified flag, so leaving this field untouched later ends at the first
    // test of factor_edited.
    ui->valeur_266->setText(qs_266.value_text());
    ui->valeur_264->setText(qs_264.value_text());
}

// The leading :: is needed: inside the class the plain name finds this method and hides the free
// function that does the search.
QString AttributeRoom::rechercher_favoris(const QString& nom_favoris, const QStringList& values)
{
    return ::rechercher_favoris(model_room_favoris, nom_favoris, values, version());
}

// Reads the widgets, not the members, so text not yet stored is included. The order has to match
// the enum, since callers pick values with at_231 to at_264.
QStringList AttributeRoom::recherche_valeurs() const
{
    return {ui->valeur_231->currentText(), ui->valeur_235->currentText(), ui->valeur_232->currentText(),
            ui->valeur_266->text(),        ui->valeur_233->currentText(), ui->valeur_264->text()};
}

// A different favourite is selected with signals on, so favoris_change runs for it; once the edit
// is stored, the members already hold its values and no write is collected. When the name is right
// but no entry is current, the entry is selected with signals blocked, as there is nothing to
// apply.
void AttributeRoom::recherche_favoris_auto()
{
    const QString current = ui->valeur_fav->currentText();
    const QString found = rechercher_favoris(current, recherche_valeurs());
    if (found != current)
        set_current_texte(ui->valeur_fav, found);
    else if (ui->valeur_fav->currentIndex() < 0)
        set_current_texte(ui->valeur_fav, found, true);
}

void AttributeRoom::favoris_change()
{
    // While the list is open the current entry may just be passing under the cursor, so nothing is
    // applied yet.
    if (ui->valeur_fav->view()->isVisible())
        return;
    const int row = ui->valeur_fav->currentIndex();
    if (row < 0)
        return;
    // The box's row is used directly as a row of model_room_favoris, so the box has to list that
    // model itself in the same order. Putting the filter in its place would apply the values of
    // another favourite.
    const QStringList values = room_row_values(model_room_favoris, row);
    if (values.isEmpty())
        return;
    chargement_favoris(values);
}

void AttributeRoom::chargement_favoris(const QStringList& values)
{
    // Six values are needed, because they are read by position below; a shorter list is refused as
    // a whole, so no favourite is applied in part.
    if (!ui->valeur_fav->isVisible() || values.size() < values_count)
        return;
    // Checking one member is enough for all six, since bind_rows binds them to the same element.
    if (!checked_owner(qs_231, QStringLiteral("chargement_favoris")))
        return;

    QList<GroupWrite> writes;
    // Shows one code and collects a write if it changes the member. Say the list has "A" in rows 2
    // and 5 and row_of_text finds 2: a member holding "A" with the index of row 5 is kept, as row
    // 5 also reads "A". If its index leads to a row reading "B", the code goes on and "A" is
    // written with the index the box then gives.
    const auto code = [&](GroupMember& member, OptionCombo* combo, const QString& value) {
        const int row = combo->row_of_text(value);
        const int stored_row = combo->row_of_number(member.index_text());
        if (value == member.value_text() && (row < 0 || combo->row_text(stored_row) == value)) {
            // What the member holds stays: a code the list lacks, or the
            // second entry of a code met twice. A stale index is mended.
            combo->show_stored(member.value_text(), member.index_text());
            return;
        }
        if (!value.isEmpty() && row < 0)
            log_block(QStringLiteral("chargement_favoris"),
                      QStringLiteral("code not in the list, ") + member.number + QStringLiteral(" emptied : ") + value);
        room_show_code(combo, value);
        // Value and index are read back from the box rather than taken from the argument, so what
        // is stored is what is shown, also when the list lacks the code.
        writes.append({&member, combo->value(), combo->index()});
    };
    // Brings the factor into the version's form, then compares it as a number. If the member holds
    // the same number in another spelling, the field goes back to the stored spelling and nothing
    // is collected. setText does not send editingFinished, so no second write follows from the
    // field.
    const auto factor = [&](GroupMember& member, QLineEdit* field, const QString& value) {
        const QString written = room_factor_value(value, version());
        if (room_factor_equal(written, member.value_text(), version())) {
            field->setText(member.value_text());
            return;
        }
        field->setText(written);
        writes.append({&member, written});
    };
    code(qs_231, combo_231, values.at(at_231));
    code(qs_235, combo_235, values.at(at_235));
    code(qs_232, combo_232, values.at(at_232));
    factor(qs_266, ui->valeur_266, values.at(at_266));
    code(qs_233, combo_233, values.at(at_233));
    factor(qs_264, ui->valeur_264, values.at(at_264));
    // Written after all six have been compared, so the changes share one call. The list is empty
    // when the element already holds all six values.
    write_members(qs_231, writes, tr("Groupe Pièce"), false, QStringLiteral("chargement_favoris"));
}

void AttributeRoom::update_datas(const QString& nom_favoris, const QString& valeur_231, const QString& valeur_235,
                                 const QString& valeur_232, const QString& valeur_266, const QString& valeur_233,
                                 const QString& valeur_264)
{
    // The favourite is only shown here: applying it as well would make a
    // record of its own before the dialog's values.
    set_current_texte(ui->valeur_fav, nom_favoris, true);
    chargement_favoris({valeur_231, valeur_235, valeur_232, valeur_266, valeur_233, valeur_264});
    // The name shown above came from the dialog, while a code the list lacks may have been emptied
    // since. This search compares the name with the values that ended up shown and replaces it if
    // it no longer fits.
    recherche_favoris_auto();
}

WidgetRoom* AttributeRoom::room_dialog()
{
    if (!widget_room) {
        // The connections belong inside this branch: made at each opening they would add up, and
        // one answer would be applied several times.
        widget_room = new WidgetRoom(tectora, liste_titres, this);
        connect(widget_room, &WidgetRoom::save_favoris, this, &AttributeRoom::favoris_enregistrement);
        connect(widget_room, &WidgetRoom::modif_termine, this, &AttributeRoom::update_datas);
    }
    return widget_room;
}

void AttributeRoom::favoris_ouvrir_aide()
{
    formula_widget_close();
    WidgetRoom* dialog = room_dialog();
    // The dialog works on its own copy of the favourites, so changes made there reach the block
    // when it sends save_favoris. The copy comes first, so the list is in place when the dialog
    // loads the current name.
    copie_model1_to_model2(model_room_favoris, dialog->model_room_favoris);
    const QStringList values = recherche_valeurs();
    dialog->chargement(ui->valeur_fav->currentText(), values.at(at_231), values.at(at_235), values.at(at_232),
                       values.at(at_266), values.at(at_233), values.at(at_264));
    dialog->fit_screen(available_screen_geometry(hub_window()));
    move_window_tool(hub_window(), dialog, true);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void AttributeRoom::favoris_enregistrement()
{
    if (!widget_room)
        return;
    {
        // Refilling the list moves the combo box's entry: no favourite is applied meanwhile.
        const QSignalBlocker blocker(ui->valeur_fav);
        // Read before the refill, which can change the box's text; the entry is selected again by
        // this name afterwards. The blank entry is also set anew, as the copy replaces the one
        // that held the block's own values.
        const QString shown = ui->valeur_fav->currentText();
        copie_model1_to_model2(widget_room->model_room_favoris, model_room_favoris);
        room_blank_entry_set(model_room_favoris, recherche_valeurs());
        set_current_texte(ui->valeur_fav, shown, true);
    }
    // Outside the braces, so the box sends its signals again before the file is written.
    copie_model_to_fichier();
}

bool AttributeRoom::copie_model_to_fichier()
{
    // Told once, before the first write that leaves them out.
    settings_tell_dropped(room_config_name(langue()), dropped_favorites);
    // From here until the next reading, later writes pass an empty list.
    dropped_favorites.clear();
    return room_favorites_write(langue(), room_favorites_from_model(model_room_favoris));
}

// check_wanted does not say which attribute it concerns, so each code has a slot that pairs the
// member with its box.
void AttributeRoom::change_231()
{
    verification_datas(qs_231, combo_231);
}

void AttributeRoom::change_235()
{
    verification_datas(qs_235, combo_235);
}

void AttributeRoom::change_232()
{
    verification_datas(qs_232, combo_232);
}

void AttributeRoom::change_233()
{
    verification_datas(qs_233, combo_233);
}

// Compares the box with the stored code and index. An unedited box ends here; a restored one shows
// the stored code again, so only the favourite is looked up; a chosen entry is stored first and
// the favourite searched after, on the new values.
void AttributeRoom::verification_datas(GroupMember& member, OptionCombo* combo)
{
    if (combo->combo()->view()->isVisible())
        return;
    switch (combo->check(member.value_text(), member.index_text())) {
    case OptionCombo::Check::Unedited:
        return;
    case OptionCombo::Check::Restored:
        recherche_favoris_auto();
        return;
    case OptionCombo::Check::Chosen:
        // Comes before the storing step, which reads value and index from the box.
        room_first_entry(combo);
        mise_a_jour_combo(member, combo);
        recherche_favoris_auto();
        return;
    }
}

// The index counts as well as the code: the same code picked from another row is still written.
// Nothing is written while the box is hidden or when signal is false.
void AttributeRoom::mise_a_jour_combo(GroupMember& member, OptionCombo* combo, bool signal)
{
    const QString value = combo->value();
    const QString index = combo->index();
    if (value == member.value_text() && index == member.index_text())
        return;
    if (!combo->combo()->isVisible() || !signal)
        return;
    write_members(qs_231, {{&member, value, index}}, QString(), false, QStringLiteral("mise_a_jour_combo"));
}

// Compares the text itself, not the number: with "1" stored, a field showing "1.000" is written.
// Here too a hidden field or a false signal writes nothing.
void AttributeRoom::mise_a_jour_lineedit(GroupMember& member, QLineEdit* field, bool signal)
{
    const QString value = field->text();
    if (value == member.value_text() || !field->isVisible() || !signal)
        return;
    write_members(qs_231, {{&member, value}}, QString(), false, QStringLiteral("mise_a_jour_lineedit"));
}

void AttributeRoom::change_266()
{
    factor_edited(qs_266, ui->valeur_266);
}

void AttributeRoom::change_264()
{
    factor_edited(qs_264, ui->valeur_264);
}

void AttributeRoom::factor_edited(GroupMember& member, QLineEdit* field)
{
    // Leaving a field the user did not edit changes nothing.
    if (!field->isModified())
        return;
    // Return and the later loss of focus each send editingFinished; clearing the flag here makes
    // the second one end at the test above. The early return below skips setText, which would also
    // have cleared it.
    field->setModified(false);
    const QString typed = field->text();
    const QString written = room_factor_value(typed, version());
    if (written == typed && written == member.value_text())
        return;
    // The field takes the version's form before storing, because mise_a_jour_lineedit reads the
    // field. If the typed text differed from the stored factor in form alone, the field is put
    // right and no write follows.
    field->setText(written);
    mise_a_jour_lineedit(member, field);
    recherche_favoris_auto();
}

void AttributeRoom::charger_gestion_surfaces(WidgetAttributeCode* popup, QPushButton* button, const QString& texte)
{
    formula_widget_close();
    // The pop-up gets the code through this field, as personnaliser and show take no argument, so
    // it has to be set before them.
    popup->valeur_actuelle = texte;
    move_widget_ss_bouton(button, popup);
    popup->personnaliser();
    popup->show();
}

// Puts the answer into the box and then takes the same path as a choice made by hand, so checking,
// recording and the favourite search do not differ.
void AttributeRoom::code_answered(GroupMember& member, OptionCombo* combo, const QString& code)
{
    room_choose_code(combo, code);
    verification_datas(member, combo);
    combo->combo()->setFocus();
}

// The pop-up is made at the first press and kept, so its answer is connected once. The lambda ties
// that answer to the member and box of this attribute; the other three work alike.
void AttributeRoom::afficher_ui_231()
{
    if (!ui_231) {
        ui_231 = new WidgetAttribute231(this, langue());
        connect(ui_231, &WidgetAttributeCode::modif_termine, this,
                [this](const QString& code) { code_answered(qs_231, combo_231, code); });
    }
    charger_gestion_surfaces(ui_231, ui->bt_231, ui->valeur_231->currentText());
}

void AttributeRoom::afficher_ui_235()
{
    if (!ui_235) {
        ui_235 = new WidgetAttribute235(this, langue());
        connect(ui_235, &WidgetAttributeCode::modif_termine, this,
                [this](const QString& code) { code_answered(qs_235, combo_235, code); });
    }
    charger_gestion_surfaces(ui_235, ui->bt_235, ui->valeur_235->currentText());
}

void AttributeRoom::afficher_ui_232()
{
    if (!ui_232) {
        ui_232 = new WidgetAttribute232(this, tectora);
        connect(ui_232, &WidgetAttributeCode::modif_termine, this,
                [this](const QString& code) { code_answered(qs_232, combo_232, code); });
    }
    charger_gestion_surfaces(ui_232, ui->bt_232, ui->valeur_232->currentText());
}

void AttributeRoom::afficher_ui_233()
{
    if (!ui_233) {
        ui_233 = new WidgetAttribute233(this, langue());
        connect(ui_233, &WidgetAttributeCode::modif_termine, this,
                [this](const QString& code) { code_answered(qs_233, combo_233, code); });
    }
    charger_gestion_surfaces(ui_233, ui->bt_233, ui->valeur_233->currentText());
}

bool AttributeRoom::eventFilter(QObject* watched, QEvent* event)
{
    QComboBox* favorites = ui ? ui->valeur_fav : nullptr;
    if (!favorites || (watched != favorites && watched != favorites->lineEdit()))
        return GroupBlock::eventFilter(watched, event);
    // A loss of focus with the popup reason means the list is opening, not that the user has left
    // the box. On a real departure the typed text is settled first and the resulting entry
    // applied; if the element already holds its values, no write is collected. The event still
    // goes on to the base class.
    if (watched == favorites && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !favorites->view()->isVisible()) {
        room_favorite_text_settle(favorites);
        favoris_change();
    } else if ((watched == favorites || event->type() == QEvent::KeyPress)
               && room_combo_swallows(favorites, event)) {
        // Returning true stops the event here. The box offers all its other events to this test,
        // its line edit just the key presses.
        return true;
    }
    return GroupBlock::eventFilter(watched, event);
}
