// Switching the interface language in the running main window. This test runs
// from a program folder of its own whose "translation" folder holds German and
// English files built from small fixtures (tests/fixtures/translations) and
// the program's own French file, and no Russian one.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/models.h"
#include "attribute_sets/order_widget.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "formula/formula.h"
#include "formula/formula_favorite.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_format.h"
#include "foundation/tools_registry.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"
#include "library/library.h"
#include "search/bar_search.h"
#include "search/bar_search_filter.h"
#include "search/replace.h"
#include "services/error_report.h"
#include "services/help_widget.h"
#include "support/form_access.h"
#include "support/menu_entries.h"
#include "support/scripted_messages.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every text a user reads on a window: its title, labels, buttons, tooltips and placeholders.
QStringList shown_texts(const QWidget* window)
{
    QStringList texts{window->windowTitle(), window->toolTip()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            texts << line->placeholderText();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
    }
    return texts;
}

// One text of the program and where it shows, with its French source and the
// fixtures' German and English.
struct Shown {
    const char* where;
    std::function<QStringList(Mainwindow&)> texts;
    QString fr;
    QString de;
    QString en;
};

const QList<Shown>& shown()
{
    static const QList<Shown> table = {
        {"main window, title bar", [](Mainwindow& w) { return QStringList{ui_of(w)->open_bt->toolTip()}; },
         "Ouvrir un catalogue (CTRL+O)", "Katalog öffnen (STRG+O)", "Open a catalog (CTRL+O)"},
        {"main menu",
         [](Mainwindow& w) {
             std::unique_ptr<MyContextMenu> menu(w.main_menu_creation());
             return testsupport::menu_entries(menu.get());
         },
         "Changer de langue", "Sprache ändern", "Change language"},
        {"action bar, buttons", [](Mainwindow& w) { return QStringList{ui_of(w)->expand_all_bt->toolTip()}; },
         "Déplier l'ensemble des dossiers et des ouvrages", "Alle Ordner und Positionen aufklappen",
         "Expand all folders and items"},
        {"action bar, tree menu",
         [](Mainwindow& w) { return testsupport::menu_entries(w.action_bar->hierarchie_menu_creation()); },
         "# Affichage", "# Ansicht", "# View"},
        {"catalog tree, header",
         [](Mainwindow& w) {
             return QStringList{ui_of(w)->hierarchy->cat_model()->headerData(1, Qt::Horizontal).toString()};
         },
         "Description", "Beschreibung", "Details"},
        {"attributes panel, title row",
         [](Mainwindow& w) {
             // The rows of the panel before the reload go with the next turn of the event loop.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             QStringList texts;
             for (const auto* button : ui_of(w)->attributes_detail->findChildren<QPushButton*>(QStringLiteral("order_19")))
                 texts << button->toolTip();
             return texts;
         },
         "Par numéro croissant", "Nach Nummer aufsteigend", "By number, ascending"},
        {"host data, attribute groups",
         [](Mainwindow& w) {
             return QStringList{w.tectora->group_list.value(QStringLiteral("ATTR_PRG_BEREICH_BENUTZER"))};
         },
         "Attribut utilisateur", "Benutzerattribut", "User attribute"},
        {"message of a shared helper",
         [](Mainwindow&) {
             testsupport::ScriptedMessages messages;
             messages.answer(MessageButton::Ok);
             date_formatting(QStringLiteral("1/2"), QStringLiteral("FR"));
             QStringList texts;
             for (const auto& call : messages.calls())
                 texts << call.message;
             return texts;
         },
         "Le nombre de ' / ' n'est pas correct, désolé!", "Die Anzahl der ' / ' ist nicht korrekt, leider!",
         "The number of ' / ' is not correct, sorry!"},
        {"attribute picker", [](Mainwindow& w) { return shown_texts(w.attributes_widget); }, "Recherche", "Suche",
         "Search"},
        {"attribute models", [](Mainwindow& w) { return shown_texts(w.models_widget); }, "Modèles", "Modelle",
         "Models"},
        {"formula editor", [](Mainwindow& w) { return shown_texts(w.formula_editor_widget); },
         "Créer votre formule", "Formel erstellen", "Create your formula"},
        {"new catalog window", [](Mainwindow& w) { return shown_texts(w.new_catalog_widget); }, "Nom du catalogue",
         "Katalogname", "Catalog name"},
        {"library window", [](Mainwindow& w) { return shown_texts(w.library_widget); }, "Bible externe",
         "Externe Bibliothek", "External library"},
        {"search options",
         [](Mainwindow& w) { return shown_texts(w.search_bar->search_filter_widget); }, "Mode de recherche",
         "Suchmodus", "Search mode"},
        {"help window", [](Mainwindow& w) { return shown_texts(w.help_widget); }, "Aide et Support",
         "Hilfe und Support", "Help and support"},
        {"validation log", [](Mainwindow& w) { return shown_texts(w.report_error_widget); },
         "Rapport d'erreurs Tectora", "Tectora-Fehlerbericht", "Tectora error report"},
    };
    return table;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void languageSwitch_data();
    void languageSwitch();
    void startsInStoredLanguage();
    void buttonShortcutsLast();
    void qtTextsFollowTheLanguage();

private:
    // Every shown text in the language of the given column, and none in the others.
    static void check_texts(Mainwindow& window, const QString& language);
};

void TestTranslations::initTestCase()
{
    const QString folder = tqe_folder_path() + QStringLiteral("translation/");
    QVERIFY2(QFileInfo(folder + "de.qm").isFile(), qPrintable(folder));
    QVERIFY(QFileInfo(folder + "en.qm").isFile());
    QVERIFY(QFileInfo(folder + "fr.qm").isFile());
    QVERIFY(!QFileInfo(folder + "ru.qm").exists());
}

void TestTranslations::check_texts(Mainwindow& window, const QString& language)
{
    for (const Shown& entry : shown()) {
        const QStringList texts = entry.texts(window);
        const QString expected = language == "de" ? entry.de : language == "en" ? entry.en : entry.fr;
        QVERIFY2(texts.contains(expected), qPrintable(QStringLiteral("%1: \"%2\" not in [%3]")
                                                          .arg(QLatin1String(entry.where), expected,
                                                               texts.join(QStringLiteral(" | ")))));
        for (const QString& other : {entry.fr, entry.de, entry.en}) {
            if (other != expected)
                QVERIFY2(!texts.contains(other),
                         qPrintable(QStringLiteral("%1: \"%2\" still shown").arg(QLatin1String(entry.where), other)));
        }
    }
}

void TestTranslations::languageSwitch_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown_in");
    // A step is what the user picks in the language menu (a code or a title).
    QTest::newRow("German") << QStringList{"DE"} << QStringList{"de"};
    QTest::newRow("German by its title, then back to French")
        << QStringList{"Deutsch", "Français"} << QStringList{"de", "fr"};
    // No Russian file: English is loaded instead.
    QTest::newRow("Russian falls back to English") << QStringList{"RU"} << QStringList{"en"};
    QTest::newRow("German, Russian, German") << QStringList{"DE", "RU", "DE"} << QStringList{"de", "en", "de"};
}

void TestTranslations::languageSwitch()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown_in);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    check_texts(window, QStringLiteral("fr"));
    if (QTest::currentTestFailed())
        return;

    for (int i = 0; i < steps.size(); ++i) {
        window.langue_changer(steps.at(i));
        QCOMPARE(window.langue, convertir_langue(steps.at(i)));
        QCOMPARE(apptest::AppEnv::stored("language").get<QString>(), window.langue);
        check_texts(window, shown_in.at(i));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestTranslations::buttonShortcutsLast()
{
    // A button given a new text after its shortcut loses the shortcut in Qt 5:
    // every shortcut stays through the start, a change of language and a
    // change of mode that renames its button.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    struct Key {
        const char* where;
        QWidget* window;
        const char* button;
        QKeySequence key;
    };
    const QKeySequence save(QStringLiteral("Ctrl+S"));
    const QKeySequence escape(Qt::Key_Escape);
    const QList<Key> keys = {
        {"attribute picker", window.attributes_widget, "ok", save},
        {"attribute order", window.action_bar->order_widget, "order_save", save},
        {"search options", window.search_bar->search_filter_widget, "ok", save},
        {"search options", window.search_bar->search_filter_widget, "quit", escape},
        {"search and replace", window.search_bar->replace_widget, "quit", escape},
        {"new catalog", window.new_catalog_widget, "bt_creation", save},
        {"new catalog", window.new_catalog_widget, "bt_quitter", escape},
        {"project catalogs", window.catalog_updater_widget, "update_launch", save},
        {"project catalogs", window.catalog_updater_widget, "update_quit", escape},
        {"new link", window.action_bar->link_creation_widget, "ok", save},
        {"new link", window.action_bar->link_creation_widget, "quit", escape},
        {"validation log", window.report_error_widget, "quit", escape},
        {"formula favourites", window.formula_fav_widget, "bt_enregistrer", save},
        {"attribute models", window.models_widget, "bt_enregistrer", save},
        {"formula editor", window.formula_editor_widget, "ok", save},
    };
    const auto check = [&keys](const char* when) {
        for (const Key& key : keys) {
            QVERIFY2(key.window, key.where);
            // The window's own button, not one of its pop-ups'.
            const QAbstractButton* button = nullptr;
            for (const auto* found : key.window->findChildren<QAbstractButton*>(QLatin1String(key.button))) {
                if (found->window() == key.window)
                    button = found;
            }
            QVERIFY2(button, key.where);
            QVERIFY2(button->shortcut() == key.key,
                     qPrintable(QStringLiteral("%1, %2, %3: \"%4\"")
                                    .arg(QLatin1String(when), QLatin1String(key.where), QLatin1String(key.button),
                                         button->shortcut().toString())));
        }
    };
    check("at start");
    window.langue_changer(QStringLiteral("DE"));
    check("in German");
    QVERIFY(window.new_catalog_widget->personnalisation(false, true, false));
    check("new catalog window for a change of settings");
}

void TestTranslations::startsInStoredLanguage()
{
    // A stored language is loaded at start, before any window is built.
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "DE"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    check_texts(window, QStringLiteral("de"));
}

void TestTranslations::qtTextsFollowTheLanguage()
{
    // Qt's own dialogs speak the interface language where the system has
    // Qt's translation of it (Debian's qttranslations5-l10n), else English.
    const char* replace = "%1 already exists.\nDo you want to replace it?";
    const auto shown = [replace]() { return QCoreApplication::translate("QFileDialog", replace); };
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY2(shown().startsWith(QStringLiteral("Le fichier %1 existe déjà")), qPrintable(shown()));
    window.langue_changer(QStringLiteral("DE"));
    QVERIFY2(shown().startsWith(QStringLiteral("Die Datei %1 existiert bereits.")), qPrintable(shown()));
    QVERIFY(Mainwindow::qt_translation_file_path(QStringLiteral("RO")).isEmpty());
    window.langue_changer(QStringLiteral("RO"));
    QCOMPARE(shown(), QString::fromLatin1(replace));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
