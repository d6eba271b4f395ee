#pragma once
// A long value of an attribute row shown whole in a dialog made for long
// text: a plain-text editor with nothing that runs over the whole text at a
// key press (no highlighting, no checks, no copy of the text per change).
//
// The editor lays a paragraph out whole at each change of it, so a line of
// the value longer than paragraph_chars characters is cut into paragraphs of
// at most that many for the display alone. Those cuts are no part of the
// value: what the dialog gives back is the value as edited, with its own line
// breaks as they came (LF, CR, CR LF or a Unicode separator). Copying a
// selection copies it the same way.
#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class LongValueDialog : public QDialog {
    Q_OBJECT
public:
    // Stores the edited value; false when it was refused (the user was told
    // why): the dialog then stays open with the text as edited.
    using Commit = std::function<bool(const QString& value)>;

    // Without commit the dialog only shows the value, with a close button.
    // single_line: line breaks are no part of the row's values, so Enter
    // adds none and pasted ones are left out.
    LongValueDialog(const QString& value, Commit commit, bool single_line, QWidget* parent = nullptr);

    // The value as edited.
    QString value() const;
    // The user changed the text since it was shown.
    bool changed() const;
    QPlainTextEdit* editor() const { return m_editor; }
    QPushButton* ok_button() const { return m_ok; }
    QPushButton* cancel_button() const { return m_cancel; }

    // The longest display paragraph a line of the value is cut into.
    static constexpr int paragraph_chars = 4096;

    void accept() override;

private:
    QPlainTextEdit* m_editor = nullptr;
    QLabel* m_notice = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    Commit m_commit;
};
