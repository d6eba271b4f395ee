/*
 * Tests how afficher_message asks, remembers and collects questions, with a scripted presenter in
 * place of a dialog. init() installs the presenter, the call under test passes it the options, and
 * m_script supplies the button and box state and counts the calls. Tests that store answers make a
 * TestHome first and reset the program folders before and after, so the answers do not carry over.
 * The later tests check the text helpers and the default presenter.
 */
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "platform/registry.h"
#include "support/test_env.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Answers with a scripted button and box state, and counts how often it was asked.
struct ScriptedAnswer {
    MessageButton button = MessageButton::Ok;
    bool ticked = false;
    int asked = 0;
    MessageOptions last;
};

// A button afficher_message does not offer (Qt's Yes).
const int yes = 0x00004000;

}  // namespace

class TestMessage : public QObject {
    Q_OBJECT

    ScriptedAnswer m_script;

private Q_SLOTS:
    void initTestCase()
    {
        // Removes the user variable and the registry content that come with the process, so the
        // tests start from a known state.
        qunsetenv("USERPROFILE");
        platform::Registry::instance().clear();
    }
    void init()
    {
        // Qt Test runs init() before each data row as well, so the count starts from 0 for each of
        // them.
        m_script = ScriptedAnswer();
        // The presenter captures this, so cleanup() has to take it out again before the test
        // object goes.
        set_message_presenter([this](const QString&, const QString&, const MessageOptions& options, bool* check) {
            ++m_script.asked;
            m_script.last = options;
            *check = m_script.ticked;
            return m_script.button;
        });
    }
    void cleanup() { set_message_presenter({}); }

    void remembered_answers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("infos_defaut");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("stored");  // -1: the file is not written

        // infos_defaut replaces the pressed button in the file: No (65536) is pressed, Ok (1024)
        // is stored. With 0, as in the next two rows, the pressed button itself is stored.
        QTest::newRow("ticked No with remembered Ok")
            << "hierarchy_delete_item" << int(MessageButton::Ok) << int(MessageButton::No) << true << 1024;
        QTest::newRow("ticked Save") << "attributes_update" << 0 << int(MessageButton::Save) << true << 2048;
        QTest::newRow("ticked No") << "catalogs_updated" << 0 << int(MessageButton::No) << true << 65536;
        // Cancel is not remembered, even with the box ticked and infos_defaut set, so the file
        // must keep its bytes.
        QTest::newRow("ticked Cancel") << "hierarchy_delete_item" << int(MessageButton::Ok) << int(MessageButton::Cancel)
                                       << true << -1;
        QTest::newRow("not ticked") << "hierarchy_delete_item" << 0 << int(MessageButton::Ok) << false << -1;
        QTest::newRow("unknown key") << "other_question" << 0 << int(MessageButton::Ok) << true << -1;
        // The presenter returns a button that was not offered; it counts as Cancel and is
        // therefore not stored.
        QTest::newRow("unexpected answer is Cancel") << "catalogs_updated" << 0 << yes << true << -1;
    }
    void remembered_answers()
    {
        QFETCH(QString, key);
        QFETCH(int, infos_defaut);
        QFETCH(int, pressed);
        QFETCH(bool, ticked);
        QFETCH(int, stored);

        testsupport::TestHome home;
        reset_program_folders();
        settings_verifications();
        const QString file = tqe_settings_path() + "warning_setting.ini";
        // Read after settings_verifications(), so that anything this call writes is not taken for
        // a change made by the question.
        const QByteArray before = testsupport::read_file(file);

        m_script.button = MessageButton(pressed);
        m_script.ticked = ticked;
        MessageOptions options;
        options.infos = key;
        options.infos_defaut = MessageButton(infos_defaut);
        options.type_bouton = MessageButton::Ok | MessageButton::No | MessageButton::Cancel;
        const auto first = afficher_message("Tectora - Quillon Editor", "Voulez-vous vraiment supprimer cet élément?", options);
        // The caller gets the button pressed now, not the one stored for later: in the first row
        // No comes back although Ok is written.
        QCOMPARE(int(first), pressed == yes ? int(MessageButton::Cancel) : pressed);
        QCOMPARE(m_script.asked, 1);
        QCOMPARE(m_script.last.infos, key);

        if (stored < 0) {
            QCOMPARE(testsupport::read_file(file), before);
        } else {
            QCOMPARE(settings_get(warning_setting_file, key).get<int>(), stored);
            // The next question with that key is answered without being shown.
            const auto second = afficher_message("Tectora - Quillon Editor", "encore", options);
            QCOMPARE(int(second), stored);
            QCOMPARE(m_script.asked, 1);
        }
        reset_program_folders();
    }

    void stored_answers_other_than_ok_no_save_ask_again()
    {
        testsupport::TestHome home;
        reset_program_folders();
        settings_verifications();
        // None of the three may be used as an answer: Cancel is not a remembered choice, and 5 and
        // 0 are none of the accepted buttons. The box stays unticked, so the answers given here
        // are not stored.
        for (int stored : {int(MessageButton::Cancel), 5, 0}) {
            settings_save_value(warning_setting_file, "catalogs_updated", stored);
            MessageOptions options;
            options.infos = "catalogs_updated";
            afficher_message("t", "m", options);
        }
        QCOMPARE(m_script.asked, 3);
        reset_program_folders();
    }

    // Runs without a person: every question answered by its default button.
    // No dialog from a worker thread: the default button answers, no
    // remembered answer is read, and the message waits in the thread's
    // collector for the application's thread to show it.
    void worker_thread_messages_are_collected()
    {
        MessageOptions options;
        options.defaut_bouton = MessageButton::No;
        options.icone_avertissement = true;
        options.infos = "hierarchy_delete_item";
        QList<CollectedMessage> collected;
        MessageButton answer = MessageButton::Cancel;
        MessageButton uncollected = MessageButton::Cancel;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            // No collector exists yet in this thread: the default button still answers, and this
            // message is absent from the list checked below.
            uncollected = afficher_message("Titre", "Sans collecteur");
            MessageCollector collector;
            answer = afficher_message("Titre", "Lecture", options);
            // Copied out while the collector still exists; it ends with the function the thread
            // runs.
            collected = collector.messages;
        }));
        worker->start();
        QVERIFY(worker->wait());
        QCOMPARE(m_script.asked, 0);
        QCOMPARE(answer, MessageButton::No);
        QCOMPARE(uncollected, MessageButton::Ok);
        QCOMPARE(collected.size(), 1);
        QCOMPARE(collected.first().message, QString("Lecture"));

        // Back in the test's own thread, the collected message goes through the presenter with the
        // options it was asked with.
        show_collected_messages(collected);
        QCOMPARE(m_script.asked, 1);
        QVERIFY(m_script.last.icone_avertissement);
    }

    // A checker that reports one fault per place gives one line per kind of
    // fault; the first place keeps the line, with the count.
    void repeated_lines_merged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("merged");
        QTest::newRow("no repeat: as it is") << "- a\n- b" << "- a\n- b";
        QTest::newRow("a line three times") << "- a\n- a\n- a" << QString::fromUtf8("- a (\u00D7 3)");
        QTest::newRow("repeats apart keep the first place")
            << "- a\n- b\n- a\n- c\n- b" << QString::fromUtf8("- a (\u00D7 2)\n- b (\u00D7 2)\n- c");
        // Empty lines are not counted as repeats. The second x is dropped, and the empty line
        // before it stays as the trailing line break.
        QTest::newRow("empty lines stay") << "x\n\ny\n\nx" << QString::fromUtf8("x (\u00D7 2)\n\ny\n");
        QTest::newRow("lines differing by case are two") << "A\na" << "A\na";
    }
    void repeated_lines_merged()
    {
        QFETCH(QString, text);
        QFETCH(QString, merged);
        QCOMPARE(merge_repeated_lines(text), merged);
    }

    void tooltips_bounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("longest");
        QTest::addColumn<bool>("cut");
        QStringList many;
        QStringList same;
        for (int i = 0; i < 5000; ++i) {
            many << QStringLiteral("- fault %1").arg(i);
            same << QStringLiteral("- same");
        }
        QTest::newRow("short: as it is") << "- a\n- b" << 2 << 3 << false;
        // The merged line is "- same (× 5000)", 6 + 9 = 15 characters, and merging leaves nothing
        // to cut.
        QTest::newRow("thousands of one line") << same.join('\n') << 1 << 15 << false;
        // Twenty lines and a closing one that ends in the ellipsis; width 10 fits "- fault 10" to
        // "- fault 19", 8 + 2 characters.
        QTest::newRow("thousands of lines") << many.join('\n') << 21 << 10 << true;
        // 200 characters are kept and the ellipsis makes 201.
        QTest::newRow("one line of 82,000 characters") << QString(82000, 'x') << 1 << 201 << true;
    }
    void tooltips_bounded()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, longest);
        QFETCH(bool, cut);
        const QString tooltip = bounded_tooltip(text);
        const QStringList shown = tooltip.split('\n');
        QCOMPARE(shown.size(), lines);
        int widest = 0;
        for (const QString& line : shown)
            widest = std::max(widest, int(line.size()));
        QCOMPARE(widest, longest);
        QCOMPARE(tooltip.endsWith(QChar(0x2026)), cut);
    }

    void default_presenter_answers_the_default_button()
    {
        // Takes out the scripted presenter that init() installed, so the built-in one answers; the
        // variable lets it do so without a person.
        set_message_presenter({});
        qputenv("QUILLON_AUTO_ANSWER", "1");
        testsupport::TestHome home;
        reset_program_folders();
        QCOMPARE(afficher_message("t", "notice"), MessageButton::Ok);
        MessageOptions options;
        options.type_bouton = MessageButton::Ok | MessageButton::Cancel;
        options.defaut_bouton = MessageButton::Cancel;
        QCOMPARE(afficher_message("t", "question", options), MessageButton::Cancel);
        qunsetenv("QUILLON_AUTO_ANSWER");
        reset_program_folders();
    }
};

QTEST_MAIN(TestMessage)
#include "test_message.moc"
