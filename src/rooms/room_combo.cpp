/*
 * Keeps a combo box's current entry, its visible text and a room code's stored index in step.
 * room_favorite_combo_setup joins list, filter and completer; room_combo_swallows then judges
 * events and room_favorite_text_settle brings typed text back to an entry. The code helpers ask
 * OptionCombo for a text's row, then turn that row into the index kept beside the text.
 */
#include "rooms/room_combo.h"

#include "foundation/tools_look.h"
#include "group_editors/option_combo.h"
#include "rooms/room_favorites.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

int room_set_current_texte(QComboBox* combo, const QString& text, bool blocksignal, QLabel* index)
{
    if (!combo)
        return -1;
    int found = -1;
    for (int row = 0; row < combo->count() && found < 0; ++row) {
        if (combo->itemText(row) == text)
            found = row;
    }
    // Both branches yield the state before the call, so the restore at the end leaves signals
    // blocked if the caller had already blocked them.
    const bool blocked = blocksignal ? combo->blockSignals(true) : combo->signalsBlocked();
    combo->setCurrentIndex(found);
    if (found < 0 && combo->isEditable())
        combo->setEditText(QString());
    if (index)
        index->setText(QString::number(found));
    combo->blockSignals(blocked);
    return found;
}

void room_favorite_combo_setup(QComboBox* combo, QStandardItemModel* favorites, QSortFilterProxyModel* filter)
{
    filter->setSourceModel(favorites);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    filter->setFilterKeyColumn(col_favoris);
    {
        // Setting a model can make its first row current; listeners must not take that for a
        // choice by the user.
        const QSignalBlocker blocker(combo);
        combo->setModel(favorites);
        combo->setModelColumn(col_favoris);
    }
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(filter, combo);
    completer->setCompletionColumn(col_favoris);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    combo->setCompleter(completer);
    get_look_combobox(combo);
}

bool room_combo_swallows(QComboBox* combo, QEvent* event)
{
    if (event->type() == QEvent::Wheel && !combo->hasFocus()) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            event->ignore();
            return true;
        }
    }
    return false;
}

void room_favorite_text_settle(QComboBox* combo)
{
    const QString text = combo->currentText();
    const int current = combo->currentIndex();
    if (current >= 0 && combo->itemText(current) == text)
        return;
    // With "Office" current, typing "Lab" selects the first row named "Lab", while "Lax", found
    // nowhere, puts "Office" back without a signal from the combo box.
    for (int row = 0; row < combo->count(); ++row) {
        if (combo->itemText(row) == text) {
            combo->setCurrentIndex(row);
            return;
        }
    }
    const QSignalBlocker blocker(combo);
    combo->setEditText(current >= 0 ? combo->itemText(current) : QString());
}

void room_show_code(OptionCombo* combo, const QString& code)
{
    const int row = combo->row_of_text(code);
    if (row >= 0)
        combo->show_stored(code, combo->row_number(row));
    else
        combo->show_stored(QString(), QStringLiteral("-1"));
}

void room_choose_code(OptionCombo* combo, const QString& code)
{
    // An unlisted code keeps its text with an empty number, whereas room_show_code clears the
    // text.
    const int row = combo->row_of_text(code);
    combo->choose_number(row >= 0 ? combo->row_number(row) : QString(), code);
}

void room_first_entry(OptionCombo* combo)
{
    const QString value = combo->value();
    const int first = combo->row_of_text(value);
    // With one text under the numbers 4 and 9, an index of 9 becomes 4; an unlisted value is left
    // alone.
    if (first >= 0 && combo->row_number(first) != combo->index())
        combo->show_stored(value, combo->row_number(first));
}
