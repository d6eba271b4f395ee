// The question of a window closing with unsaved changes: what each answer
// decides, and that the save runs only on a yes.
#include "foundation/widgets/unsaved_changes.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"

#include <QWidget>
#include <QtTest>

// Checks the question asked when a window closes with unsaved changes, and the error shown when
// the changes could not be saved. Both tests queue an answer in ScriptedMessages first, make one
// call on a titled window, then read the recorded message back. The metatype declarations let the
// two enums travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(CloseChoice)
Q_DECLARE_METATYPE(MessageButton)

class TestUnsavedChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void close_question_data()
    {
        QTest::addColumn<MessageButton>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("saves");
        QTest::addColumn<CloseChoice>("choice");
        QTest::newRow("yes, written") << MessageButton::Ok << true << 1 << CloseChoice::saved;
        // The callback runs once and returns false, so the answer was yes but the window must not
        // close.
        QTest::newRow("yes, not written: stays open") << MessageButton::Ok << false << 1 << CloseChoice::stay;
        QTest::newRow("no") << MessageButton::No << true << 0 << CloseChoice::discarded;
        // The write result is true here, so staying open can come from the Cancel answer alone and
        // not from a failed save.
        QTest::newRow("closed without an answer") << MessageButton::Cancel << true << 0 << CloseChoice::stay;
    }
    void close_question()
    {
        QFETCH(MessageButton, answer);
        QFETCH(bool, written);
        QFETCH(int, saves);
        QFETCH(CloseChoice, choice);
        testsupport::ScriptedMessages messages;
        messages.answer(answer);
        QWidget window;
        window.setWindowTitle("Modèles");
        int calls = 0;
        // The lambda counts its runs by reference, so a save that ran on a no shows up as calls 1
        // against saves 0.
        const CloseChoice result = ask_save_on_close(&window, [&] {
            ++calls;
            return written;
        });
        QCOMPARE(result, choice);
        QCOMPARE(calls, saves);
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().titre, QString("Modèles"));
        QCOMPARE(messages.calls().first().message, QString("Voulez-vous enregistrer les modifications?"));
    }

    void error_says_the_changes_stay()
    {
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);
        QWidget window;
        window.setWindowTitle("Favoris");
        show_changes_not_saved(&window, "Le fichier est en lecture seule.");
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().titre, QString("Favoris"));
        QCOMPARE(messages.calls().first().message, QString("Une erreur est survenue."));
        // The details are the caller's reason followed by a sentence that the changes remain in
        // the window.
        QCOMPARE(messages.calls().first().options.details,
                 QString("Le fichier est en lecture seule. Les modifications restent dans la fenêtre."));
        QVERIFY(messages.calls().first().options.icone_critique);
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "test_unsaved_changes.moc"
