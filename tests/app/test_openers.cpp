// Every place that hands an address to the desktop tells the user, in the
// interface language, which address could not be opened and why: a help
// article, the manual of "Aide", a folder, a link in a message and the
// formula editor's help on functions. A successful or slow opener tells
// nothing.
#include "app/mainwindow.h"
#include "app_env.h"
#include "formula/formula.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_help.h"
#include "foundation/tools_registry.h"
#include "foundation/widgets/tools_widgets.h"
#include "foundation/widgets/widget_message.h"
#include "resources/resources_init.h"
#include "support/fake_opener.h"
#include "support/menu_entries.h"
#include "support/scripted_messages.h"

#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <memory>

using testsupport::FakeOpener;

// QTest passes the column values through QVariant, which needs the enum declared as a metatype.
// The macro has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(FakeOpener::Kind)

namespace {

// open_from compares against these exact strings. The last one has no test of its own there and is
// the fall-through case, so a name added here needs its own branch or it would open the formula
// help.
const char* const callers[] = {"help article", "manual", "folder", "link in a message", "formula functions help"};

}  // namespace

class TestOpeners : public QObject {
    Q_OBJECT
private:
    // Both are built once in initTestCase and shared by all rows. The window comes second because
    // it works on the settings and folders of the environment.
    std::unique_ptr<apptest::AppEnv> m_env;
    std::unique_ptr<Mainwindow> m_window;

    // Both addresses contain spaces, so the check for a single argument in nothing_told also
    // covers an address that could be split on the way to the opener.
    QString manual() const { return tqe_folder_path() + QStringLiteral("help/Mode d'emploi.pdf"); }
    QString folder() const { return m_env->home() + QStringLiteral("Catalogues 2025"); }

    // Opens through the caller, the translation installed meanwhile (none:
    // French); returns the address as the user reads it.
    QString open_from(const QString& caller, QTranslator* translation)
    {
        // The translator goes in only just before the opening, after menus and labels were built
        // in French, so "Fonctions" is found in German rows too. It stays installed on return,
        // because the message may come later, once the opener has ended.
        const auto translated = [translation](const std::function<void()>& open) {
            if (translation)
                QCoreApplication::installTranslator(translation);
            open();
        };
        if (caller == QLatin1String("help article")) {
            const QString address = help_get_full_link(QStringLiteral("TQE8750"), QStringLiteral("FR"));
            translated([&]() { help_open_link(address); });
            return address;
        }
        if (caller == QLatin1String("manual")) {
            translated([&]() { m_window->app_aide(); });
            return manual();
        }
        if (caller == QLatin1String("folder")) {
            translated([&]() { open_folder(folder()); });
            return folder();
        }
        if (caller == QLatin1String("link in a message")) {
            const QString address = help_get_full_link(QStringLiteral("TQE8746"), QStringLiteral("FR"));
            WidgetMessage dialog;
            dialog.prepare_message(application_title, "Voir <a href=\"" + address + "\">l'aide</a>.");
            // The dialog is never shown: emitting the label's signal stands for the user's click.
            // A missing label gives an empty address, which the tests reject.
            auto* label = dialog.findChild<QLabel*>(QStringLiteral("message"));
            if (!label)
                return QString();
            translated([&]() { emit label->linkActivated(address); });
            return address;
        }
        Formula editor(m_window->tectora, nullptr, nullptr);
        // The caller owns the menu. It is declared after the editor, so it is destroyed first.
        std::unique_ptr<MyContextMenu> menu(editor.help_menu_creation());
        QAction* entry = testsupport::find_menu_entry(menu.get(), QStringLiteral("Fonctions"));
        if (!entry)
            return QString();
        translated([&]() { entry->trigger(); });
        return editor.help_link(QStringLiteral("10058_1.htm")).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        quillon_resources_init();
        m_env = std::make_unique<apptest::AppEnv>();
        QVERIFY(m_env->valid());
        m_env->settings({{"language", "FR"}, {"path_catalog", m_env->demo()}});
        m_window = std::make_unique<Mainwindow>();
        QVERIFY(m_window->started());
        QVERIFY(!m_window->help_mode_on);
        // The manual and the folder must really exist, so that a failure told later comes from the
        // fake opener and not from an absent target.
        QVERIFY2(QFileInfo(manual()).isFile(), qPrintable(manual()));
        QVERIFY(QDir().mkpath(folder()));
    }
    void cleanupTestCase()
    {
        // The window goes first, while the environment it was started on still exists.
        m_window.reset();
        m_env.reset();
    }

    void failure_told_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<FakeOpener::Kind>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");  // the French source text
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("details");  // the opener's own words

        // The arguments fill %1 and %2 of the reason in order. The last field says whether the
        // opener's own output is expected in the message's details.
        const struct {
            const char* name;
            FakeOpener::Kind kind;
            const char* reason;
            QStringList arguments;
            bool details;
        } openers[] = {
            {"no method", FakeOpener::Kind::NoMethod,
             "Le programme d'ouverture %1 n'a trouvé aucun programme pour l'ouvrir (code de sortie %2).",
             {"xdg-open", "3"}, true},
            {"browser is /bin/false", FakeOpener::Kind::RunsBrowser,
             "Le programme d'ouverture %1 a échoué (code de sortie %2).", {"xdg-open", "1"}, false},
            {"no opener installed", FakeOpener::Kind::Missing,
             "Aucun programme d'ouverture n'est installé : %1 est introuvable dans les dossiers du PATH.",
             {"xdg-open"}, false},
        };
        // Five callers, three openers and two languages give 30 rows, named like "manual, no
        // method, de".
        for (const char* caller : callers) {
            for (const auto& opener : openers) {
                for (const char* language : {"fr", "de"}) {
                    QTest::addRow("%s, %s, %s", caller, opener.name, language)
                        << caller << opener.kind << language << opener.reason << opener.arguments << opener.details;
                }
            }
        }
    }
    void failure_told()
    {
        QFETCH(QString, caller);
        QFETCH(FakeOpener::Kind, kind);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QFETCH(QStringList, arguments);
        QFETCH(bool, details);
        // For "fr" the pointer stays null: the source texts are French, so no translator is
        // needed.
        std::unique_ptr<QTranslator> translation;
        if (language != QLatin1String("fr")) {
            translation = std::make_unique<QTranslator>();
            QVERIFY(translation->load(QStringLiteral(QUILLON_BIN_DIR "translation/") + language + ".qm"));
        }
        // The fake opener and the scripted answer must both be in place before open_from runs, as
        // the opening starts there.
        FakeOpener opener(kind);
        QVERIFY(opener.valid());
        testsupport::ScriptedMessages messages;
        messages.answer(MessageButton::Ok);

        const QString shown = open_from(caller, translation.get());
        QVERIFY(!shown.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(messages.calls().size(), 1, FakeOpener::patience_ms);
        // Waiting until no opener is watched keeps this row's process from reporting into the next
        // one.
        QTRY_COMPARE_WITH_TIMEOUT(platform::openers_watched(), 0, FakeOpener::patience_ms);

        // What the user reads, in the translation installed at the time.
        const auto text = [&]() {
            const char* what = caller == QLatin1String("manual")   ? "Le fichier %1 n'a pas été ouvert."
                               : caller == QLatin1String("folder") ? "Le dossier %1 n'a pas été ouvert."
                                                                   : "L'adresse %1 n'a pas été ouverte.";
            QString why = QCoreApplication::translate("platform", reason.toUtf8().constData());
            // Each arg call fills the lowest marker left: "xdg-open" replaces %1, then "3"
            // replaces %2, giving "(code de sortie 3)".
            for (const QString& argument : arguments)
                why = why.arg(argument);
            return QCoreApplication::translate("tools", what).arg(shown) + QLatin1Char('\n') + why;
        };
        // text() translates at the moment it is called, so the expected message is taken while the
        // translator is still installed. Called again after its removal it gives the French text;
        // the two must differ, or a German row could pass untranslated.
        QString expected = text();
        if (translation) {
            QCoreApplication::removeTranslator(translation.get());
            QVERIFY2(expected != text(), qPrintable(expected));
        }
        const testsupport::ScriptedMessages::Call& told = messages.calls().first();
        QCOMPARE(told.titre, application_title);
        QCOMPARE(told.message, expected);
        QVERIFY(told.options.icone_avertissement);
        if (details)
            QCOMPARE(told.options.details.toString(),
                     "xdg-open: no method available for opening '" + opener.runs().value(0).value(0) + "'");
        else
            QVERIFY(told.options.details.toString().isEmpty());
    }

    void nothing_told_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<FakeOpener::Kind>("kind");
        for (const char* caller : callers) {
            QTest::addRow("%s, opener succeeds", caller) << caller << FakeOpener::Kind::Succeeds;
            QTest::addRow("%s, opener still running", caller) << caller << FakeOpener::Kind::Slow;
        }
    }
    void nothing_told()
    {
        QFETCH(QString, caller);
        QFETCH(FakeOpener::Kind, kind);
        FakeOpener opener(kind);
        QVERIFY(opener.valid());
        // No answer is queued, since no message is expected; the script only counts calls.
        testsupport::ScriptedMessages messages;
        const QString shown = open_from(caller, nullptr);
        QVERIFY(!shown.isEmpty());
        // A slow opener must first have started. Otherwise the wait for zero watched openers could
        // pass before there was one to watch.
        if (kind == FakeOpener::Kind::Slow)
            QTRY_VERIFY_WITH_TIMEOUT(opener.pid() > 0, FakeOpener::patience_ms);
        QTRY_COMPARE_WITH_TIMEOUT(platform::openers_watched(), 0, FakeOpener::patience_ms);
        QTRY_COMPARE_WITH_TIMEOUT(opener.runs().size(), 1, FakeOpener::patience_ms);
        // The one argument is the address shown.
        QCOMPARE(opener.runs().first().size(), 1);
        // The manual and the folder may be handed over as file URLs, so those are turned back into
        // paths before the comparison; web addresses are compared as they are.
        const QUrl handed(opener.runs().first().first());
        QCOMPARE(handed.isLocalFile() ? handed.toLocalFile() : handed.toString(), shown);
        // The opener is still running although nothing watches it any more: the watch ended
        // without waiting for it, and without telling the user.
        if (kind == FakeOpener::Kind::Slow)
            QVERIFY(!opener.ended());
        QCOMPARE(messages.calls().size(), 0);
    }
};

QTEST_MAIN(TestOpeners)
#include "test_openers.moc"
