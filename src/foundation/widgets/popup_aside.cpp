#include "foundation/widgets/popup_aside.h"

PopupAside::PopupAside(QWidget* popup) : m_popup(popup)
{
    if (!popup || !popup->isVisible())
        return;
    m_was_shown = true;
    m_position = popup->pos();
    m_focus = popup->focusWidget();
    // Hidden, not closed: a popup may refuse to close while its dialog runs,
    // and closing would end its edit.
    popup->hide();
}

PopupAside::~PopupAside()
{
    if (!m_was_shown || !m_popup)
        return;
    m_popup->move(m_position);
    m_popup->show();
    m_popup->activateWindow();
    if (m_focus && m_focus->window() == m_popup)
        m_focus->setFocus(Qt::PopupFocusReason);
}

QWidget* PopupAside::dialog_parent() const
{
    if (!m_popup)
        return nullptr;
    QWidget* owner = m_popup->parentWidget();
    return owner ? owner->window() : m_popup.data();
}
