/*
 * Fills a popup list with the records of an action store, last entry on top, and turns a click or
 * Enter on a row into the identities of that row and those above it. chargement builds the rows,
 * show_under places and shows the popup, and choose_row hides it and emits the block on the signal
 * that mode selects. Pointer and keyboard moves both end in highlight_to, which only paints the
 * block: the identities emitted come from the row number, never from the selection.
 */
#include "catalog/widgets/history.h"

#include "catalog/history_records.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/bounded_text_delegate.h"
#include "foundation/widgets/tools_look.h"
#include "platform/log.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

WidgetHistory::WidgetHistory(QWidget* parent, const QString& mode_) : QListWidget(parent), mode(mode_)
{
    setGeometry(100, 100, 300, 300);
    setWindowFlags(Qt::Popup);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setIconSize(QSize(20, 20));
    setGridSize(QSize(gridSize().width(), menu_ht_ligne));
    // The view emits entered on plain pointer moves only while mouse tracking is on.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    changer_selection_apparence(this);
    bound_view_texts(this);
    installEventFilter(this);
    connect(this, &QAbstractItemView::entered, this, &WidgetHistory::highlight_to);
    // The keyboard moves the block's end as the pointer does.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) { highlight_to(model()->index(row, 0)); });
}

void WidgetHistory::chargement(const ActionDict& actions)
{
    clear();
    // Copied into a vector so that it can be walked backwards: entries 1, 2, 3 give rows 3, 2, 1.
    std::vector<ActionDict::Entry> entries(actions.begin(), actions.end());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const ActionDict::Record& record = it->second;
        if (!record) {
            platform::log_line({"history", "WidgetHistory.chargement", "a store entry holds no record"});
            continue;
        }
        auto* row = new QListWidgetItem(record->action_icon, record->action_name, this);
        row->setData(index_action, it->first);
        QFont font = row->font();
        font.setPointSize(taille_police_menu);
        row->setFont(font);
        row->setToolTip(record->action_tooltips);
    }
}

void WidgetHistory::show_under(QWidget* button)
{
    move_widget_ss_bouton(button, this);
    show();
    setFocus();
}

QList<int> WidgetHistory::identities_to(int row) const
{
    QList<int> identities;
    if (row < 0 || row >= count())
        return identities;
    // With rows holding 9, 8, 7, 6, row 2 gives 9, 8, 7.
    for (int i = 0; i <= row; ++i)
        identities.append(item(i)->data(index_action).toInt());
    return identities;
}

void WidgetHistory::choose_row(int row)
{
    // Read before the signal goes out, so a receiver that refills the popup cannot change the
    // block.
    const QList<int> identities = identities_to(row);
    hide();
    if (identities.isEmpty())
        return;
    if (mode == history_mode_redo)
        Q_EMIT redo_selection_signal(identities);
    else
        Q_EMIT undo_selection_signal(identities);
}

void WidgetHistory::highlight_to(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Rows below are deselected too, so the block shrinks when the pointer moves back up.
    for (int i = 0; i < count(); ++i)
        item(i)->setSelected(i <= index.row());
}

bool WidgetHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        if (event->type() == QEvent::MouseButtonPress)
            m_press_seen = true;
        else if (event->type() == QEvent::MouseButtonRelease && m_press_seen)
            hide();
    }
    return QListWidget::eventFilter(watched, event);
}

void WidgetHistory::mousePressEvent(QMouseEvent* event)
{
    // Presses on the viewport reach this handler without passing the popup's own event filter, so
    // the flag is set here as well.
    m_press_seen = true;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        QListWidget::mousePressEvent(event);
        return;
    }
    // The block always runs from the newest action down to the pressed row,
    // whatever the highlighting shows.
    choose_row(index.row());
}

void WidgetHistory::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no current row, Enter falls through to the base class.
        if (currentRow() >= 0) {
            choose_row(currentRow());
            return;
        }
        break;
    default:
        break;
    }
    QListWidget::keyPressEvent(event);
}

void WidgetHistory::showEvent(QShowEvent* event)
{
    m_press_seen = false;
    QListWidget::showEvent(event);
}
