/*
 * Drives the completion popup of a formula field. gestion_widget scans the text before the cursor,
 * filters the list by the word found and shows or hides the popup; ajouter_element later replaces
 * that word, relying on the position_cursor and len_position left by the scan. While the popup is
 * open, keyPressEvent moves in the list, chooses an entry, closes the popup or hands the key to
 * the field. The view shows the host's list through filtre_liste, while the scan asks held, which
 * searches a copy of column 0.
 */
#include "formula/widget_autocompletion.h"

#include "formula/formula_rules.h"
#include "formula/text_formule.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "host/tectora_formula_vocabulary.h"

#include "ui_autocompletion.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

WidgetAutocompletion::WidgetAutocompletion(TectoraDatas* tectora, QPlainTextEdit* field)
    : QWidget(field, Qt::Popup), tectora(tectora), field(field), ui(new Ui_Autocompletion)
{
    ui->setupUi(this);
    changer_selection_apparence(ui->liste);

    filtre_liste = new QSortFilterProxyModel(this);
    filtre_liste->setFilterCaseSensitivity(Qt::CaseInsensitive);
    filtre_liste->setFilterKeyColumn(0);
    filtre_liste->setSortLocaleAware(true);
    autocompletion_refresh();
    if (tectora) {
        connect(tectora, &TectoraDatas::autocompletion_refresh_signal, this,
                &WidgetAutocompletion::autocompletion_refresh);
    }
    connect(ui->liste, &QAbstractItemView::doubleClicked, this, &WidgetAutocompletion::ajouter_element);
    gestion_header();
}

WidgetAutocompletion::~WidgetAutocompletion()
{
    delete ui;
}

void WidgetAutocompletion::autocompletion_refresh()
{
    QStandardItemModel* model = tectora ? tectora->model_autocompletion : nullptr;
    if (filtre_liste->sourceModel() != model) {
        // Without this the former list would go on marking the entries as changed.
        if (QAbstractItemModel* old = filtre_liste->sourceModel())
            disconnect(old, nullptr, this, nullptr);
        filtre_liste->setSourceModel(model);
        if (model) {
            // The host rebuilds the list at each load: the entries are read again before the next scan.
            const auto dirty = [this] { m_entries_dirty = true; };
            connect(model, &QAbstractItemModel::modelReset, this, dirty);
            connect(model, &QAbstractItemModel::rowsInserted, this, dirty);
            connect(model, &QAbstractItemModel::rowsRemoved, this, dirty);
            connect(model, &QAbstractItemModel::dataChanged, this, dirty);
            connect(model, &QAbstractItemModel::layoutChanged, this, dirty);
        }
    }
    ui->liste->setModel(filtre_liste);
    // Also set when the model is the same object, so the next held() reads its texts again in any
    // case.
    m_entries_dirty = true;
}

void WidgetAutocompletion::gestion_header()
{
    const QAbstractItemModel* model = filtre_liste->sourceModel();
    if (!model || model->rowCount() == 0)
        return;
    // Stretched sections share the width equally, whatever the list's size.
    ui->liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Fills m_entries only when it is marked dirty, then searches that copy, so repeated calls within
// a scan don't go through the model again. An empty token counts as held as soon as the list has
// one entry.
bool WidgetAutocompletion::held(const QString& token)
{
    if (m_entries_dirty) {
        m_entries.clear();
        if (const QAbstractItemModel* model = filtre_liste->sourceModel()) {
            for (int r = 0; r < model->rowCount(); ++r)
                m_entries.append(model->index(r, 0).data().toString());
        }
        m_entries_dirty = false;
    }
    for (const QString& entry : qAsConst(m_entries)) {
        if (entry.contains(token, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void WidgetAutocompletion::gestion_widget()
{
    // Counted ahead of every early return: keyPressEvent compares the count to learn whether the
    // field's own text handling has already scanned.
    ++m_scans;
    if (!field)
        return;
    // Each scan starts from a closed popup, so the early returns below leave it closed and
    // personnaliser places it afresh for the new cursor position.
    if (isVisible())
        hide();
    const QString text = field->toPlainText();
    if (text.isEmpty()) {
        field->setFocus();
        return;
    }
    position_cursor = field->textCursor().position();
    const CompletionScan scan =
        completion_scan(text, position_cursor, [this](const QString& token) { return held(token); });
    if (scan.after_bracket) {
        field->setFocus();
        return;
    }
    if (!scan.found) {
        len_position = 1;
        hide();
        return;
    }
    len_position = scan.len_position;
    // The filter has to be set before completion_shows, which is given the number of rows it
    // leaves.
    filtre_liste->setFilterFixedString(scan.filter);
    if (completion_shows(scan, position_cursor, filtre_liste->rowCount()))
        personnaliser();
    else
        hide();
    // The field keeps the focus even with the popup open; Qt delivers key presses to an open
    // popup, so they still reach keyPressEvent.
    field->setFocus();
}

void WidgetAutocompletion::ajouter_element(const QModelIndex& index)
{
    // Only an index of filtre_liste is accepted, since its row is mapped back below. The index may
    // lie in any column; the test for an empty entry looks at column 0 of its row.
    if (!field || !index.isValid() || index.model() != filtre_liste
        || filtre_liste->index(index.row(), 0).data().toString().isEmpty()) {
        hide();
        return;
    }
    // The text to insert is looked up by the row in the host's list, not in the filtered one: if
    // the filter leaves source rows 4 and 9, row 1 of the view becomes row 9.
    const int row = filtre_liste->mapToSource(filtre_liste->index(index.row(), 0)).row();
    const QString inserted = autocompletion_insert_text(tectora ? tectora->model_autocompletion : nullptr, row);
    const CompletionInsertion insertion =
        completion_insert(field->toPlainText(), position_cursor, len_position, inserted);
    if (!insertion.done)
        return;
    // Setting the text runs the field's change handling, which may rewrite the text, scan again
    // and even open the popup. The insertion is therefore worked out beforehand, and the popup is
    // hidden after it.
    field->setPlainText(insertion.text);
    QTextCursor cursor = field->textCursor();
    // characterCount() includes the closing paragraph separator, so a text of 5 characters counts
    // 6 and its last valid cursor position is 5.
    cursor.setPosition(qMin(insertion.cursor, field->document()->characterCount() - 1));
    field->setTextCursor(cursor);
    hide();
}

void WidgetAutocompletion::personnaliser()
{
    placement_autocompletion();
    const QModelIndex first = filtre_liste->index(0, 0);
    ui->liste->setCurrentIndex(first);
    ui->liste->scrollTo(first);
    show();
}

void WidgetAutocompletion::placement_autocompletion()
{
    if (!field)
        return;
    move(completion_popup_position(field->mapToGlobal(QPoint(0, 0)), field->width(), field->cursorRect(), size(),
                                   available_screen_geometry(field)));
}

bool WidgetAutocompletion::event(QEvent* event)
{
    // Tab chooses an entry here; it must not move the focus along the chain first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void WidgetAutocompletion::keyPressEvent(QKeyEvent* event)
{
    // A field of another class, or one already destroyed, leaves the key to QWidget's default
    // handling.
    if (!qobject_cast<TextFormule*>(field.data())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const int rows = filtre_liste->rowCount();
    const QModelIndex current = ui->liste->currentIndex();
    // The field gets a copy of the event, so whatever it does to the accepted flag does not reach
    // this event, which counts as handled here.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                   ushort(event->count()));
    const QString text = event->text();

    switch (event->key()) {
    case Qt::Key_Up:
        if (rows > 0) {
            const int row = current.isValid() ? qMax(0, current.row() - 1) : 0;
            ui->liste->setCurrentIndex(filtre_liste->index(row, 0));
        }
        return;
    case Qt::Key_Down:
        if (rows > 0) {
            // The move stops at the ends instead of wrapping: with 3 rows, Down on row 2 stays
            // there. Without a current row both arrows start at row 0.
            const int row = current.isValid() ? qMin(rows - 1, current.row() + 1) : 0;
            ui->liste->setCurrentIndex(filtre_liste->index(row, 0));
        }
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Tab:
        ajouter_element(current);
        return;
    case Qt::Key_Escape:
        // Closes the list only: passed on, it would close the field's window and drop the edit.
        hide();
        field->setFocus();
        return;
    default:
        break;
    }

    if (text.size() == 1 && (text.at(0).isLetterOrNumber() || liste_keys.contains(text.at(0)))) {
        // The field's text-change handling usually scans already; scan once more only when it did not.
        const int scans = m_scans;
        QCoreApplication::sendEvent(field, &copy);
        if (m_scans == scans)
            gestion_widget();
        return;
    }
    // Other keys, such as the Left arrow, which carries no text, close the list before the field
    // gets them. If the key changes the text, the field's change handling may open the popup
    // again.
    hide();
    field->setFocus();
    QCoreApplication::sendEvent(field, &copy);
}
