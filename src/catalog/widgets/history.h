#pragma once
// The history popup: one store of undo (or redo) records, newest first. The
// rows from the top down to the pointer are highlighted, and a press applies
// that whole block: the popup emits the identities to apply, newest first.
#include <QList>
#include <QListWidget>
#include <QString>

class ActionDict;

// Modes of the popup.
inline const QString history_mode_undo = QStringLiteral("undo");
inline const QString history_mode_redo = QStringLiteral("redo");

class WidgetHistory : public QListWidget {
    Q_OBJECT
public:
    // mode: history_mode_undo or history_mode_redo; it names the signal used.
    WidgetHistory(QWidget* parent, const QString& mode);

    // One row per record, newest first: its name, icon and tooltip, and its
    // identity under the role index_action. Null records are skipped.
    void chargement(const ActionDict& actions);
    // Places the popup under the button (above it near the screen's bottom)
    // and shows it.
    void show_under(QWidget* button);
    // The identities of the rows from the top down to row, in list order;
    // empty for a row that does not exist.
    QList<int> identities_to(int row) const;
    // Emits the identities down to row on the mode's signal and hides the popup.
    void choose_row(int row);

    const QString mode;

Q_SIGNALS:
    void undo_selection_signal(const QList<int>& identities);
    void redo_selection_signal(const QList<int>& identities);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Selects the row under the pointer and every row above it.
    void highlight_to(const QModelIndex& index);

    // Whether a press reached the popup since it was shown: the release of the
    // click (or right-press) that opened it must not hide it again.
    bool m_press_seen = false;
};
