#pragma once
// The option list of the group editors: an editable combo box over one host
// list (column 0 the option number, column 1 the text shown) with the index
// label beside it. Typing filters a completion list of the entries that
// contain the text, whatever its case; a choice is taken only when its text
// equals an entry exactly. The mouse wheel turns the list only while it has
// the focus (otherwise the panel scrolls) and Up and Down never step through
// it. The host list is shared by every editor and never changed here.
//
// A box the user did not edit is never taken: leaving it writes nothing, so
// a stored value missing from the list survives a focus pass. Entries of one
// text stay apart: the entry the box shows (the stored one, or the one the
// user picked) wins over the first entry of that text.
#include <QObject>
#include <QSize>
#include <QString>

class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;

class OptionCombo : public QObject {
    Q_OBJECT
public:
    // combo and index_label belong to the owner's form; the list stays the
    // host's. Without an index label the number is kept without being shown.
    OptionCombo(QComboBox* combo, QLabel* index_label, QStandardItemModel* list, QObject* parent = nullptr);

    QComboBox* combo() const { return m_combo; }
    QLabel* index_label() const { return m_index; }
    QStandardItemModel* list() const { return m_list; }
    // The filter of the completion list (its fixed string is the typed text).
    QSortFilterProxyModel* filter() const { return m_filter; }

    // A typed text shorter than this is looked up filled with zeros on the
    // left ("5" finds "05"); 0: no filling.
    void set_min_length(int length) { m_min_length = length; }
    // Icon size of the completion list.
    void set_popup_icon_size(const QSize& size);
    // Off: a stored value is shown by its text alone, never as the entry of
    // its stored number (lists whose values are their texts).
    void set_number_fallback(bool on) { m_number_fallback = on; }

    // Shows what a member holds: the entry of the stored number (and text),
    // else the stored text and number with no entry chosen. Not an edit.
    void show_stored(const QString& value, const QString& index);
    // A choice made elsewhere (a picker): the entry of that number, else the
    // name as if typed. An edit, checked by the next check().
    void choose_number(const QString& number, const QString& name);

    // The text shown and the number in the index label.
    QString value() const;
    QString index() const;
    // The user changed the text or the entry since it was last shown or checked.
    bool edited() const { return m_edited; }

    enum class Check {
        Unedited,  // nothing to take
        Restored,  // a text no entry shows: the stored value is shown again
        Chosen,    // value() and index() hold the choice (empty and "-1" when the box was emptied)
    };
    // Checks an edit against what the member holds now.
    Check check(const QString& stored_value, const QString& stored_index);

    // The first row whose number equals the number as a whole number ("05" is 5); -1 when none.
    int row_of_number(const QString& number) const;
    // The first row whose text equals the text exactly; -1 when none.
    int row_of_text(const QString& text) const;
    QString row_text(int row) const;
    QString row_number(int row) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The user chose another entry, or the box lost the focus: the owner checks.
    void check_wanted();

private:
    // Shows an entry (or none) with a text and a number, without signals.
    void show_entry(int row, const QString& text, const QString& number);
    // The edit ends (focus leaving, Enter): until the events of that end are
    // handled, an activation is the box's own lookup, not the user's choice.
    void leaving();

    QComboBox* m_combo = nullptr;
    // The same object seen as a QObject, asked safely while it is destroyed.
    QObject* m_combo_object = nullptr;
    QLabel* m_index = nullptr;
    QStandardItemModel* m_list = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
    int m_min_length = 0;
    bool m_number_fallback = true;
    bool m_edited = false;
    bool m_leaving = false;
    // What the box shows: the entry and the text (shown or typed).
    int m_shown_row = -1;
    QString m_shown_text;
    QString m_shown_number = QStringLiteral("-1");
};
