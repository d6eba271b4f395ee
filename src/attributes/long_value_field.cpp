#include "attributes/long_value_field.h"

#include "attributes/long_value_dialog.h"
#include "foundation/input_bounds.h"
#include "foundation/tools_format.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <limits>

LongValueField::LongValueField(QWidget* field) : QObject(field), m_field(field)
{
    if (!field)
        return;
    // A text edit gets its mouse events in its viewport.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(field))
        edit->viewport()->installEventFilter(this);
    field->installEventFilter(this);
}

QString LongValueField::partial_tooltip(int length)
{
    return tr("Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l'ouvrir en entier "
              "dans une fenêtre.")
        .arg(QLocale().toString(length));
}

void LongValueField::set_commit(Commit commit, bool single_line)
{
    m_commit = std::move(commit);
    m_single_line = single_line;
}

void LongValueField::set_value(const QString& value)
{
    if (!m_field)
        return;
    if (value.size() <= editor_text_max_chars) {
        leave_partial();
        put_text(value);
        return;
    }
    if (!m_partial) {
        m_read_only = m_field->property("readOnly").toBool();
        m_focus_policy = m_field->focusPolicy();
        m_tooltip = m_field->toolTip();
        m_partial = true;
    }
    m_whole = value;
    m_field->setProperty("readOnly", true);
    // Out of the focus chain, the field ends no editing: nothing to commit.
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setToolTip(partial_tooltip(value.size()));
    put_text(bounded_display_text(value));
}

QString LongValueField::text() const
{
    if (m_partial || !m_field)
        return m_whole;
    if (const auto* line = qobject_cast<const QLineEdit*>(m_field))
        return line->text();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(m_field))
        return edit->toPlainText();
    return QString();
}

void LongValueField::set_read_only(bool read_only)
{
    if (m_partial)
        m_read_only = read_only;
    else if (m_field)
        m_field->setProperty("readOnly", read_only);
}

LongValueDialog* LongValueField::open_whole()
{
    if (!m_partial)
        return nullptr;
    LongValueDialog::Commit commit;
    if (m_commit && !m_read_only && m_field->isEnabled())
        commit = [this](const QString& text) { return store(text); };
    auto* dialog = new LongValueDialog(m_whole, commit, m_single_line, m_field);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Nothing else may change the catalog, and take this row, while it is edited.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

bool LongValueField::store(const QString& text)
{
    if (!m_commit)
        return false;
    // The commit may take the row, and this field with it.
    const QPointer<LongValueField> alive(this);
    const std::optional<QString> stored = m_commit(text);
    if (!alive || !stored)
        return false;
    {
        // What the row stored needs no more handling from the field's own signals.
        const QSignalBlocker blocker(m_field);
        set_value(*stored);
    }
    emit value_stored();
    return true;
}

void LongValueField::leave_partial()
{
    if (!m_partial)
        return;
    m_partial = false;
    m_whole.clear();
    m_field->setProperty("readOnly", m_read_only);
    m_field->setFocusPolicy(Qt::FocusPolicy(m_focus_policy));
    m_field->setToolTip(m_tooltip);
}

void LongValueField::put_text(const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(m_field)) {
        // A line edit keeps 32,767 characters unless told otherwise: a value
        // already longer is edited without that bound.
        if (text.size() > line->maxLength())
            line->setMaxLength(std::numeric_limits<int>::max());
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(m_field)) {
        edit->setPlainText(text);
    }
}

bool LongValueField::eventFilter(QObject* watched, QEvent* event)
{
    if (m_partial && event->type() == QEvent::MouseButtonDblClick) {
        open_whole();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
