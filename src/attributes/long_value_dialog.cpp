#include "attributes/long_value_dialog.h"

#include "foundation/main_datas.h"
#include "foundation/widgets/tools_look.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What stands before a paragraph in the value, kept in its block format: the
// line break it came with, or nothing for a cut made for the display. A
// paragraph with neither was begun by the user's Enter: a line feed.
constexpr int break_property = QTextFormat::UserProperty + 1;
constexpr int cut_property = QTextFormat::UserProperty + 2;

// The characters the text document takes as the end of a paragraph, and the
// line separator, which would keep a whole text in one paragraph.
bool is_break(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
           || c == QChar::LineSeparator || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1;
}

QString break_before(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    if (format.boolProperty(cut_property))
        return QString();
    if (format.hasProperty(break_property))
        return format.stringProperty(break_property);
    return QStringLiteral("\n");
}

// The end of the next display paragraph of a line from start: after a blank
// in its last quarter when there is one, never inside a surrogate pair.
int paragraph_end(const QString& text, int start, int line_end)
{
    int end = start + LongValueDialog::paragraph_chars;
    if (end >= line_end)
        return line_end;
    for (int at = end; at > start + LongValueDialog::paragraph_chars * 3 / 4; --at) {
        if (text.at(at - 1) == QLatin1Char(' '))
            return at;
    }
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

// Inserts text at the cursor, each line cut into display paragraphs; the
// line breaks are kept (each begins a paragraph that remembers it) or left out.
void insert_value(QTextCursor& cursor, const QString& text, bool keep_breaks)
{
    const int size = int(text.size());
    int start = 0;
    while (start <= size) {
        int line_end = start;
        while (line_end < size && !is_break(text.at(line_end)))
            ++line_end;
        for (int piece = start; piece < line_end;) {
            if (piece > start) {
                QTextBlockFormat cut;
                cut.setProperty(cut_property, true);
                cursor.insertBlock(cut);
            }
            const int end = paragraph_end(text, piece, line_end);
            cursor.insertText(text.mid(piece, end - piece));
            piece = end;
        }
        if (line_end == size)
            break;
        int after = line_end + 1;
        if (text.at(line_end) == QLatin1Char('\r') && after < size && text.at(after) == QLatin1Char('\n'))
            ++after;
        if (keep_breaks) {
            QTextBlockFormat line;
            line.setProperty(break_property, text.mid(line_end, after - line_end));
            cursor.insertBlock(line);
        }
        start = after;
    }
}

// The value between two positions of the document.
QString value_between(const QTextDocument* document, int from, int to)
{
    QString text;
    text.reserve(std::max(0, to - from));
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from)
            text += break_before(block);
        const int begin = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        text += block.text().mid(begin, end - begin);
    }
    return text;
}

// The editor: its line breaks, pastes, drops and copies go by the value's
// paragraphs; a Backspace or Delete at a display cut takes the character
// beyond it, as if the cut were not there.
class ValueEditor : public QPlainTextEdit {
public:
    ValueEditor(bool single_line, QWidget* parent) : QPlainTextEdit(parent), m_single_line(single_line) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && others == Qt::NoModifier && !isReadOnly()) {
            // Taken here, so that the dialog does not read it as its OK.
            event->accept();
            if (m_single_line)
                return;
            QTextCursor cursor = textCursor();
            cursor.beginEditBlock();
            cursor.removeSelectedText();
            cursor.insertBlock(QTextBlockFormat());
            cursor.endEditBlock();
            setTextCursor(cursor);
            ensureCursorVisible();
            return;
        }
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && event->modifiers() == Qt::NoModifier
            && !isReadOnly() && !textCursor().hasSelection()) {
            QTextCursor cursor = textCursor();
            const QTextBlock block = cursor.block();
            const bool back = key == Qt::Key_Backspace;
            const QTextBlock beyond = back ? block : block.next();
            if ((back ? cursor.atBlockStart() : cursor.atBlockEnd()) && beyond.isValid()
                && beyond != document()->firstBlock() && beyond.blockFormat().boolProperty(cut_property)) {
                cursor.movePosition(back ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
                if (back)
                    cursor.deletePreviousChar();
                else
                    cursor.deleteChar();
                setTextCursor(cursor);
                event->accept();
                return;
            }
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor cursor = textCursor();
        auto* data = new QMimeData;
        data->setText(value_between(document(), cursor.selectionStart(), cursor.selectionEnd()));
        return data;
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (isReadOnly() || !source || !source->hasText())
            return;
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        insert_value(cursor, source->text(), !m_single_line);
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
    }

private:
    bool m_single_line = false;
};

}  // namespace

LongValueDialog::LongValueDialog(const QString& value, Commit commit, bool single_line, QWidget* parent)
    : QDialog(parent), m_commit(std::move(commit))
{
    setObjectName(QStringLiteral("LongValueDialog"));
    setWindowTitle(application_title);
    auto* layout = new QVBoxLayout(this);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);

    m_editor = new ValueEditor(single_line, this);
    m_editor->setObjectName(QStringLiteral("value_editor"));
    changer_police(m_editor, 10);
    m_editor->setReadOnly(!m_commit);
    QTextDocument* document = m_editor->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    insert_value(cursor, value, true);
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    m_editor->moveCursor(QTextCursor::Start);
    layout->addWidget(m_editor, 1);

    QString notice = tr("Texte de %1 caractères.").arg(QLocale().toString(value.size()));
    if (document->blockCount() > 1 && value.size() > paragraph_chars)
        notice += QLatin1Char(' ')
                  + tr("Les lignes de plus de %1 caractères sont coupées pour l'affichage : ces coupures ne font pas "
                       "partie du texte.")
                        .arg(QLocale().toString(paragraph_chars));
    m_notice->setText(notice);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    if (m_commit) {
        m_ok = new QPushButton(tr("Valider"), this);
        m_ok->setObjectName(QStringLiteral("ok_bt"));
        m_ok->setAutoDefault(false);
        connect(m_ok, &QPushButton::clicked, this, &LongValueDialog::accept);
        buttons->addWidget(m_ok);
    }
    m_cancel = new QPushButton(m_commit ? tr("Annuler") : tr("Fermer"), this);
    m_cancel->setObjectName(QStringLiteral("cancel_bt"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &LongValueDialog::reject);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    QSize size(900, 650);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
    resize(size);
    m_editor->setFocus();
}

QString LongValueDialog::value() const
{
    const QTextDocument* document = m_editor->document();
    return value_between(document, 0, document->characterCount() - 1);
}

bool LongValueDialog::changed() const
{
    return m_editor->document()->isModified();
}

void LongValueDialog::accept()
{
    if (!m_commit || !changed()) {
        QDialog::accept();
        return;
    }
    // Storing the value may take the row, and this dialog with it.
    const QPointer<LongValueDialog> alive(this);
    const bool stored = m_commit(value());
    if (alive && stored)
        QDialog::accept();
}
