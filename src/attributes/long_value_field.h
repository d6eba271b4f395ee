#pragma once
// What a value field of the attributes panel (a QLineEdit or a
// QPlainTextEdit) shows of a stored value. A value of up to
// editor_text_max_chars characters goes into the field whole. A longer one
// would stop the panel while the field lays it out (and a line edit keeps
// only its first 32,767 characters): the field shows its first characters
// followed by "…", read-only and out of the focus chain, with a tooltip
// that says so, until the user double-clicks it; then the whole value goes
// in and the field is as before. While the field shows a part, its editor
// commits nothing from it.
#include <QObject>
#include <QString>

class QWidget;

class LongValueField : public QObject {
    Q_OBJECT
public:
    // The field is not taken over: it stays the editor's child.
    explicit LongValueField(QWidget* field);

    // Puts the value in the field, whole or in part as above.
    void set_value(const QString& value);
    // The field shows a part of the value.
    bool partial() const { return m_partial; }
    // The value: the one given while the field shows a part, else the field's text.
    QString text() const;
    // The field's own read-only state, which it takes back when it shows the whole value.
    void set_read_only(bool read_only);
    // Puts the whole value in (what the double-click does).
    void show_whole();

    // The tooltip of a field that shows a part of a value of that length.
    static QString partial_tooltip(int length);

Q_SIGNALS:
    // The whole value went into a field that showed a part of it.
    void whole_shown();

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
};
