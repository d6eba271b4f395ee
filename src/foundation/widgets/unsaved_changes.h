#pragma once
// What a window holding unsaved changes asks as it closes, and what it says
// when those changes could not be written.
#include <QString>

#include <functional>

class QWidget;

enum class CloseChoice {
    stay,       // no answer, or the save failed: the window stays open with its changes
    saved,      // written
    discarded,  // left unwritten by choice
};

// Asks "Voulez-vous enregistrer les modifications?" under the window's title;
// a yes runs save, which reports whether the changes were written.
CloseChoice ask_save_on_close(QWidget* window, const std::function<bool()>& save);
// The error shown when the changes were not written, with the reason.
void show_changes_not_saved(QWidget* window, const QString& reason);
