#pragma once
// A translation that changes every text of the program (each one between
// brackets) for as long as it lives: a window translated again under it
// gets new texts on its labels and buttons, as with a change of language.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace testsupport {

class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

}  // namespace testsupport
