#pragma once
// A translation that changes every text of the program (each one between
// brackets) for as long as it lives: a window translated again under it
// gets new texts on its labels and buttons, as with a change of language.
// With a mark, each text is marked with it ("[sk]Objet"), and the mark can
// change with the language: a text still marked with the mark before is one
// that did not follow.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

namespace testsupport {

class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const QString& mark = QString()) : m_mark(mark)
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    // The mark of the texts translated from now on.
    void set_mark(const QString& mark) { m_mark = mark; }
    // How a text is marked with a mark: "[sk]".
    static QString marked(const QString& mark) { return QStringLiteral("[%1]").arg(mark); }

    // What is left of a text once every piece that went through the
    // translation (each one marked "[...]", pieces within pieces too) is
    // taken out: empty when every word of it was translated.
    static QString left_unmarked(QString text)
    {
        static const QRegularExpression piece(QStringLiteral("\\[[^\\[\\]]*\\]"));
        for (;;) {
            const QString rest = QString(text).remove(piece);
            if (rest == text)
                return text;
            text = rest;
        }
    }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        if (m_mark.isEmpty())
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        return marked(m_mark) + QString::fromUtf8(source);
    }

private:
    QString m_mark;
};

}  // namespace testsupport
