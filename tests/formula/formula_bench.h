#pragma once
// A host-data object with a few hand-made attributes and its completion list,
// in a private home with its settings files, and a shown, active window
// holding two loaded formula fields and a plain line to leave them for.
#include "formula/text_formule.h"
#include "formula/widget_autocompletion.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "host/formula_fixtures.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace formulatest {

// One home, one host-data object and the messages shown, for a test case.
struct FormulaHost {
    std::unique_ptr<testsupport::ProgramHome> home;
    std::unique_ptr<TectoraDatas> tectora;
    struct Shown {
        QString title;
        QString message;
        MessageOptions options;
    };
    QList<Shown> messages;

    FormulaHost()
    {
        home = std::make_unique<testsupport::ProgramHome>();
        set_message_presenter([this](const QString& title, const QString& message, const MessageOptions& options,
                                     bool*) {
            messages.append({title, message, options});
            return MessageButton::Ok;
        });
        tectora = std::make_unique<TectoraDatas>("FR");
        TectoraDatas& t = *tectora;
        t.get_excel_functions();
        define_attribute(t, "7", "Largeur");
        define_attribute(t, "12", "Mur béton");
        define_attribute(t, "229", "Surface");
        define_attribute(t, "230", "Hauteur mur");
        t.autocompletion_loading();
    }
    ~FormulaHost()
    {
        set_message_presenter({});
        tectora.reset();
        home.reset();
    }
};

// A window with two formula fields and a line edit, shown and active.
struct FieldWindow {
    QWidget window;
    TextFormule* first = nullptr;
    TextFormule* second = nullptr;
    QLineEdit* other = nullptr;

    explicit FieldWindow(TectoraDatas* tectora, bool load = true)
    {
        auto* layout = new QVBoxLayout(&window);
        first = new TextFormule(&window);
        second = new TextFormule(&window);
        other = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(other);
        if (load) {
            first->chargement(tectora);
            second->chargement(tectora);
        }
        window.resize(600, 400);
        window.move(100, 100);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

// Counts the presses of one key that reach the object it filters.
class KeyCounter : public QObject {
public:
    KeyCounter(int key, int* count, QObject* parent) : QObject(parent), m_key(key), m_count(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key)
            ++*m_count;
        return false;
    }

private:
    int m_key;
    int* m_count;
};

// Types text into the window, each character as a key the window receives:
// with the completion popup shown, the popup gets it, as with a real keyboard.
inline void type_keys(QWidget* window, const QString& text)
{
    for (const QChar c : text) {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClicks(popup, QString(c));
        else
            QTest::keyClicks(window->focusWidget() ? window->focusWidget() : window, QString(c));
    }
}

// One key as the keyboard would deliver it: to the open popup, else to the focus widget.
inline void press_key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, key, modifiers);
    else
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, key, modifiers);
}

}  // namespace formulatest
