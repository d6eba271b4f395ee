#pragma once
// What a value field of the attributes panel (a QLineEdit or a
// QPlainTextEdit) shows of a stored value. A value of up to
// editor_text_max_chars characters goes into the field whole. A longer one
// would stop the panel while the field lays it out (and a line edit keeps
// only its first 32,767 characters): the field shows its first characters
// followed by "…", read-only and out of the focus chain, with a tooltip
// that says so. A double-click opens the whole value in a dialog made for
// long text (LongValueDialog), where the row's commit stores it with undo
// like an edit in the field; Cancel changes nothing. While the field shows a
// part, its editor commits nothing from it.
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class LongValueDialog;
class QWidget;

class LongValueField : public QObject {
    Q_OBJECT
public:
    // The field is not taken over: it stays the editor's child.
    explicit LongValueField(QWidget* field);

    // How the row stores a value edited whole: the text in, the text now
    // stored out, or nothing when the row refused it (the user was told
    // why). single_line: line breaks are no part of the row's values.
    using Commit = std::function<std::optional<QString>(const QString& text)>;
    void set_commit(Commit commit, bool single_line);

    // Puts the value in the field, whole or in part as above.
    void set_value(const QString& value);
    // The field shows a part of the value.
    bool partial() const { return m_partial; }
    // The value: the one given while the field shows a part, else the field's text.
    QString text() const;
    // The field's own read-only state, which it takes back when it shows the whole value.
    void set_read_only(bool read_only);
    // Opens the dialog on the whole value, as the double-click does: for
    // editing when the row commits and the field is not read-only, else for
    // reading. Null when the field shows the whole value.
    LongValueDialog* open_whole();
    // Stores a value through the row's commit and puts what was stored in
    // the field (its signals blocked); false when refused or without commit.
    bool store(const QString& text);

    // The tooltip of a field that shows a part of a value of that length.
    static QString partial_tooltip(int length);

Q_SIGNALS:
    // A value edited whole was stored and the field shows it (in part or whole).
    void value_stored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the field back what it was before it showed a part.
    void leave_partial();
    void put_text(const QString& text);

    QWidget* m_field = nullptr;
    QString m_whole;
    bool m_partial = false;
    // What the field was before it showed a part.
    bool m_read_only = false;
    int m_focus_policy = 0;
    QString m_tooltip;
    Commit m_commit;
    bool m_single_line = false;
};
