#include "group_editors/option_combo.h"

#include "foundation/main_datas.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_drawing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

OptionCombo::OptionCombo(QComboBox* combo, QLabel* index_label, QStandardItemModel* list, QObject* parent)
    : QObject(parent), m_combo(combo), m_combo_object(combo), m_index(index_label), m_list(list)
{
    m_filter = new QSortFilterProxyModel(this);
    m_filter->setFilterKeyColumn(col_enum_valeur);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    if (m_list) {
        m_filter->setSourceModel(m_list);
        // Setting the list makes its first row, the empty entry, the current one.
        const QSignalBlocker blocker(m_combo);
        m_combo->setModel(m_list);
        m_combo->setModelColumn(col_enum_valeur);
    }
    auto* completer = new QCompleter(m_filter, m_combo);
    completer->setCompletionColumn(col_enum_valeur);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_combo->setCompleter(completer);
    get_look_combobox(m_combo);

    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_edited = true;
        m_shown_text = text;
        m_filter->setFilterFixedString(text);
    });
    connect(m_combo->lineEdit(), &QLineEdit::returnPressed, this, &OptionCombo::leaving);
    // Only the user's choices: a reload of the host list changes the entry too.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this] {
        if (m_leaving) {
            // When an edit ends, the box looks the text up itself, case
            // ignored and the first of equal texts: that is no choice.
            const QSignalBlocker blocker(m_combo);
            m_combo->setCurrentIndex(m_shown_row);
            m_combo->setEditText(m_shown_text);
            return;
        }
        m_edited = true;
        emit check_wanted();
    });
    m_combo->installEventFilter(this);
    m_combo->lineEdit()->installEventFilter(this);
}

void OptionCombo::set_popup_icon_size(const QSize& size)
{
    if (QCompleter* completer = m_combo->completer())
        completer->popup()->setIconSize(size);
}

QString OptionCombo::value() const
{
    return m_combo->currentText();
}

QString OptionCombo::index() const
{
    return m_index ? m_index->text() : m_shown_number;
}

QString OptionCombo::row_text(int row) const
{
    const QStandardItem* item = m_list && row >= 0 ? m_list->item(row, col_enum_valeur) : nullptr;
    return item ? item->text() : QString();
}

QString OptionCombo::row_number(int row) const
{
    const QStandardItem* item = m_list && row >= 0 ? m_list->item(row, col_enum_index) : nullptr;
    return item ? item->text() : QStringLiteral("-1");
}

int OptionCombo::row_of_number(const QString& number) const
{
    return tectora_option_row(m_list, number, col_enum_index);
}

int OptionCombo::row_of_text(const QString& text) const
{
    if (!m_list)
        return -1;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (row_text(row) == text)
            return row;
    }
    return -1;
}

void OptionCombo::leaving()
{
    m_leaving = true;
    QTimer::singleShot(0, this, [this] { m_leaving = false; });
}

void OptionCombo::show_entry(int row, const QString& text, const QString& number)
{
    m_shown_row = row;
    m_shown_text = text;
    {
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(row);
        m_combo->setEditText(text);
    }
    m_combo->lineEdit()->setCursorPosition(0);
    m_shown_number = number;
    if (m_index)
        m_index->setText(number);
}

void OptionCombo::show_stored(const QString& value, const QString& index)
{
    int found = -1;
    if (m_list) {
        // The entry of the stored number and text (texts may repeat), else the
        // entry of the stored number: that is what the catalog file keeps.
        const QString key = tectora_option_key(index);
        for (int row = 0; row < m_list->rowCount() && found < 0; ++row) {
            if (row_text(row) == value && tectora_option_key(row_number(row)) == key)
                found = row;
        }
        if (found < 0 && m_number_fallback && !index.isEmpty() && key != QLatin1String("-1"))
            found = row_of_number(index);
    }
    if (found >= 0)
        show_entry(found, row_text(found), row_number(found));
    else
        show_entry(-1, value, index);
    m_edited = false;
}

void OptionCombo::choose_number(const QString& number, const QString& name)
{
    const int row = row_of_number(number);
    if (row >= 0)
        show_entry(row, row_text(row), row_number(row));
    else
        show_entry(-1, name, number);
    m_edited = true;
}

OptionCombo::Check OptionCombo::check(const QString& stored_value, const QString& stored_index)
{
    if (!m_edited)
        return Check::Unedited;
    m_edited = false;
    const QString text = m_combo->currentText();
    if (text.isEmpty()) {
        show_entry(row_of_text(QString()), QString(), QStringLiteral("-1"));
        return Check::Chosen;
    }
    int row = m_combo->currentIndex();
    if (row < 0 || row_text(row) != text) {
        if (text == stored_value) {
            // The stored entry is kept while its text is shown, even among entries of one text.
            show_stored(stored_value, stored_index);
            return Check::Restored;
        }
        row = row_of_text(text);
        if (row < 0 && text.size() < m_min_length)
            row = row_of_text(text.rightJustified(m_min_length, QLatin1Char('0')));
    }
    if (row < 0) {
        show_stored(stored_value, stored_index);
        return Check::Restored;
    }
    // The entry's own text is shown and written ("05" for a typed "5").
    show_entry(row, row_text(row), row_number(row));
    return Check::Chosen;
}

bool OptionCombo::eventFilter(QObject* watched, QEvent* event)
{
    // A combo's line edit loses the focus while the combo is being destroyed:
    // by then it is a QComboBox no more and has nothing to check.
    if (!m_combo_object->inherits("QComboBox"))
        return QObject::eventFilter(watched, event);
    if (watched != m_combo && watched != m_combo->lineEdit())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        // The drop-down or the completion list taking the focus is no leaving.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_combo->view()->isVisible()) {
            leaving();
            emit check_wanted();
        }
        break;
    case QEvent::Wheel:
        if (watched == m_combo && !m_combo->hasFocus()) {
            // The panel scrolls instead.
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            event->ignore();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
