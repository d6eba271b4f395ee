#pragma once
// Puts a popup window aside while a dialog it opened runs, and brings it
// back where it was afterwards. A shown popup holds the application's mouse
// and keyboard, so a dialog opened over it would get neither.
#include <QPoint>
#include <QPointer>
#include <QWidget>

class PopupAside {
public:
    // Hides the popup when it is shown; nothing for a hidden one.
    explicit PopupAside(QWidget* popup);
    // Shows the popup again at its place, the focus on the widget that had it.
    ~PopupAside();
    PopupAside(const PopupAside&) = delete;
    PopupAside& operator=(const PopupAside&) = delete;

    // The window to give the dialog as parent: the one the popup belongs to
    // (the popup itself when it has none).
    QWidget* dialog_parent() const;

private:
    QPointer<QWidget> m_popup;
    QPointer<QWidget> m_focus;
    QPoint m_position;
    bool m_was_shown = false;
};
