#pragma once
// The completion popup of a formula field: the words of the formula language
// and the attributes by name and by number, filtered by the word typed before
// the cursor; choosing an entry puts it in place of that word.
#include "foundation/widgets/form_access.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QKeyEvent;
class QModelIndex;
class QSortFilterProxyModel;
class TectoraDatas;
class Ui_Autocompletion;

class WidgetAutocompletion : public QWidget {
    Q_OBJECT
public:
    // A popup window owned by the field, over the host's completion list.
    WidgetAutocompletion(TectoraDatas* tectora, QPlainTextEdit* field);
    ~WidgetAutocompletion() override;

    TectoraDatas* tectora = nullptr;
    QPointer<QPlainTextEdit> field;
    // Column 0 of the completion list, filtered on the word typed (contains,
    // ignoring case); the rows keep the list's order.
    QSortFilterProxyModel* filtre_liste = nullptr;
    // The field's cursor at the last scan, and how many characters before it
    // a chosen entry replaces.
    int position_cursor = 0;
    int len_position = 1;

public Q_SLOTS:
    // Scans the text before the field's cursor and shows the popup with the
    // matching entries, or hides it.
    void gestion_widget();
    // Puts the entry of that row of the list in place of the scanned word;
    // an invalid or empty row only hides the popup.
    void ajouter_element(const QModelIndex& index);
    // Places the popup, makes its first row current and shows it.
    void personnaliser();
    // Places the popup under the field's cursor, inside the screen's available area.
    void placement_autocompletion();
    // Attaches the filter to the host's completion list again (after a language switch).
    void autocompletion_refresh();
    // With a completion list that has rows, the two columns share the list's width.
    void gestion_header();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether some entry holds the token (column 0, ignoring case).
    bool held(const QString& token);

    QStringList m_entries;  // column 0 of the list, read again after it changed
    bool m_entries_dirty = true;
    int m_scans = 0;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Autocompletion* ui = nullptr;
    template <class> friend struct FormAccess;
};
