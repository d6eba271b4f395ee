// Running another program and waiting for it (the support form): what the
// user does to this program's windows meanwhile is dropped, not acted on when
// the other program ends; the program's own events go on, and input acts
// again once the wait is over.
#include "services/services_process.h"
#include "support/test_env.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {

// A launcher that plays the user while the program "runs".
class WaitingLauncher {
public:
    explicit WaitingLauncher(std::function<void()> meanwhile)
    {
        // The lambda keeps a pointer to this object, so the launcher must stay in place while
        // installed. The callback is copied and outlives the constructor's argument.
        set_process_launcher([this, meanwhile](const ProcessCall& call, QString*) {
            calls.append(call);
            meanwhile();
            // Delivers what the callback left in the event queue while the call is still running,
            // as if the other program had not ended yet.
            QCoreApplication::processEvents();
            return true;
        });
    }
    // Uninstalls the lambda, which would otherwise go on pointing at a destroyed object.
    ~WaitingLauncher() { set_process_launcher({}); }
    QList<ProcessCall> calls;
};

// The layout makes widget the parent of button and field, and save gets it directly, so destroying
// widget deletes all three. It is declared first because save's initialiser uses its address.
struct Window {
    QWidget widget;
    QPushButton* button = new QPushButton(QStringLiteral("Contacter support"));
    QLineEdit* field = new QLineEdit;
    QAction* save = new QAction(QStringLiteral("Enregistrer"), &widget);

    Window()
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(button);
        layout->addWidget(field);
        save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        // Ctrl+S works wherever the focus is in the application, so a shortcut that doesn't fire
        // can't be blamed on focus.
        save->setShortcutContext(Qt::ApplicationShortcut);
        widget.addAction(save);
        widget.show();
    }
};

}  // namespace

class TestServicesProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void input_while_waiting_is_dropped()
    {
        testsupport::TestHome home;
        Window window;
        QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
        QSignalSpy clicked(window.button, &QPushButton::clicked);
        QSignalSpy saved(window.save, &QAction::triggered);
        WaitingLauncher launcher([&window]() {
            QTest::mouseClick(window.button, Qt::LeftButton);
            window.field->setFocus();
            QTest::keyClicks(window.field, QStringLiteral("abc"));
            QTest::keyClick(window.field, Qt::Key_S, Qt::ControlModifier);
        });
        QString error;
        QVERIFY(run_and_wait(QStringLiteral("/usr/bin/quillon"), {QStringLiteral("formulaire")}, &error));
        QCOMPARE(launcher.calls.size(), 1);
        QVERIFY(launcher.calls.at(0).wait);
        // Gives any input still queued from the wait a chance to arrive late. The three checks
        // that follow would catch it.
        QCoreApplication::processEvents();
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(window.field->text(), QString());

        // Once the other program has ended, the window answers again.
        QTest::mouseClick(window.button, Qt::LeftButton);
        QTest::keyClicks(window.field, QStringLiteral("abc"));
        QTest::keyClick(window.field, Qt::Key_S, Qt::ControlModifier);
        // The spies have been counting since before the wait, so 1 means this click and nothing
        // from earlier.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(window.field->text(), QStringLiteral("abc"));
    }

    void own_events_go_on_while_waiting()
    {
        testsupport::TestHome home;
        Window window;
        QSignalSpy clicked(window.button, &QPushButton::clicked);
        bool timer_ran = false;
        WaitingLauncher launcher([&window, &timer_ran]() {
            // A zero timer fires from the event loop, so it needs the launcher's processEvents()
            // to run during the wait.
            QTimer::singleShot(0, [&timer_ran]() { timer_ran = true; });
            // click() emits the signal directly, without a mouse event, so it counts as the
            // program's own action and isn't dropped.
            window.button->click();
            window.field->setText(QStringLiteral("écrit par le programme"));
        });
        QVERIFY(run_and_wait(QStringLiteral("/usr/bin/quillon"), {QStringLiteral("formulaire")}));
        QVERIFY(timer_ran);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(window.field->text(), QStringLiteral("écrit par le programme"));
        QVERIFY(window.widget.isVisible());
    }

    void other_starts_drop_nothing()
    {
        testsupport::TestHome home;
        Window window;
        QSignalSpy clicked(window.button, &QPushButton::clicked);
        // The same simulated click that is dropped under run_and_wait() gets through here, since
        // start_detached() doesn't wait for the program.
        WaitingLauncher launcher([&window]() { QTest::mouseClick(window.button, Qt::LeftButton); });
        QVERIFY(start_detached(QStringLiteral("/usr/bin/xdg-open"), {QStringLiteral("/tmp")}));
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestServicesProcess)
#include "test_services_process.moc"
