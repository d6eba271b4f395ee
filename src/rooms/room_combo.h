#pragma once
// What the room block and the room dialog share around their combo boxes:
// the favourites combo box over a favourites list, the exact look-up of a
// text among a combo box's entries, and the showing of a room code in a
// code combo box (an OptionCombo over a host list of codes).
#include <QString>

class OptionCombo;
class QComboBox;
class QEvent;
class QLabel;
class QObject;
class QSortFilterProxyModel;
class QStandardItemModel;

// Makes current the first entry whose text equals the text exactly (case
// included); none found, the combo box is left without entry and with an
// empty text. With blocksignal its signals are blocked meanwhile. The
// position found (-1 when none) is written into the index label when given.
// Returns the position.
int room_set_current_texte(QComboBox* combo, const QString& text, bool blocksignal = false, QLabel* index = nullptr);

// The favourites combo box shows the names of the list; its completer runs
// over the filter (case-insensitive, never filtered), so it always offers
// every favourite with the closest one marked. Typed texts are never
// inserted. The combo box takes the program's combo look.
void room_favorite_combo_setup(QComboBox* combo, QStandardItemModel* favorites, QSortFilterProxyModel* filter);

// A wheel turn over the combo box without the focus, and the Up and Down
// keys, are withheld from it (marked ignored, so the panel scrolls): true
// when the event is to be swallowed.
bool room_combo_swallows(QComboBox* combo, QEvent* event);

// After a focus pass on the favourites combo box: a typed text that names a
// favourite exactly selects it (signals on); any other text gives way to the
// name of the current entry again.
void room_favorite_text_settle(QComboBox* combo);

// Shows a code as stored: its first entry, or nothing (empty, "-1") when the
// list does not hold it. Not an edit.
void room_show_code(OptionCombo* combo, const QString& code);
// A code chosen elsewhere (a pop-up): its first entry, as if the user had
// chosen it; checked by the owner's next check.
void room_choose_code(OptionCombo* combo, const QString& code);
// The first entry of a text is the one kept: a code met twice in a list
// ("SU" in the French 235 list) is stored with the index of its first
// entry, as a catalog read back would give it.
void room_first_entry(OptionCombo* combo);
