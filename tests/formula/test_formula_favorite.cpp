// The formula favourites manager over hand-made favourites files: the first
// opening, families that differ by case or hold one another's titles, the
// save in tab order with formulas sorted by title, adding, renaming,
// deleting and moving families, adding, duplicating, deleting and moving
// favourites, the title check, the closing question, a failed write, a
// title still being typed when the window closes, a page dropped while the
// formula editor edits its formula, and the tab bar and family popup.
#include "attribute_sets/models_tab_del.h"
#include "formula/formula.h"
#include "formula/formula_fav_config.h"
#include "formula/formula_favorite.h"
#include "formula/formula_favorite_modify.h"
#include "formula/formula_favorite_tab.h"
#include "formula/formula_favorite_tab_bar.h"
#include "formula/formula_form.h"
#include "formula/text_formule.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/formula_fixtures.h"
#include "formula_bench.h"
#include "resources/resources_init.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"
#include "support/widget_parts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QQueue>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

QString config_path()
{
    return tqe_settings_path() + formula_fav_config_file + QStringLiteral(".ini");
}

const QByteArray three_families = R"json({
  "Favoris": {
    "icon": ":/Images/attribute_model_show.svg",
    "formulas": {
      "Formule 01": "@99@",
      "zinc": "@7@",
      "Zone": "@12@"
    }
  },
  "Favoris - 1": {
    "icon": "attribute_model_show.svg",
    "formulas": {
      "Surface": "@229@"
    }
  },
  "Murs (ext.)": {
    "icon": "",
    "formulas": {
      "Mur": "@230@*2",
      "Vide": ""
    }
  }
})json";

// A private home, host data, the formula editor and the manager, with
// messages answered from a queue (Ok when none is queued) and recorded.
struct ManagerHost {
    std::unique_ptr<testsupport::ProgramHome> home;
    std::unique_ptr<TectoraDatas> tectora;
    std::unique_ptr<Formula> editor;
    std::unique_ptr<FormulaFavorite> manager;
    QQueue<MessageButton> answers;
    QStringList messages;

    explicit ManagerHost(const QByteArray& config = three_families)
    {
        home = std::make_unique<testsupport::ProgramHome>();
        if (!config.isNull())
            testsupport::write_file(config_path(), config);
        set_message_presenter([this](const QString&, const QString& message, const MessageOptions&, bool*) {
            messages.append(message);
            return answers.isEmpty() ? MessageButton::Ok : answers.dequeue();
        });
        tectora = std::make_unique<TectoraDatas>("FR");
        formulatest::define_attribute(*tectora, "7", "Largeur");
        formulatest::define_attribute(*tectora, "229", "Surface");
        tectora->autocompletion_loading();
        editor = std::make_unique<Formula>(tectora.get(), nullptr, nullptr);
        manager = std::make_unique<FormulaFavorite>(tectora.get(), nullptr, editor.get());
    }
    ~ManagerHost()
    {
        if (manager->isVisible()) {
            manager->change_made = false;
            for (int index = 0; index < tabs()->count(); ++index) {
                if (FormulaFavoriteTab* page = manager->family_tab(index))
                    page->modification_en_cours = false;
            }
            manager->close();
        }
        editor->close();
        manager.reset();
        editor.reset();
        set_message_presenter({});
        tectora.reset();
        home.reset();
    }

    void open(const QString& family = QString(), const QString& formula = QString())
    {
        manager->formula_fav_personnaliser(nullptr, family, formula);
    }
    QTabWidget* tabs() const { return testsupport::part<QTabWidget>(manager.get(), "onglet"); }
    FormulaFavoriteTab* page(const QString& family) const
    {
        const int index = manager->tabs_list.indexOf(family);
        return manager->family_tab(index);
    }
    FormulaFavoriteTab* current() const { return manager->family_tab(tabs()->currentIndex()); }
};

// A widget of a family page, the page built first.
template <typename T>
T* page_part(FormulaFavoriteTab* page, const char* name)
{
    page->ensure_form();
    return testsupport::part<T>(page, name);
}

// The titles a page lists, in order.
QStringList titles(const FormulaFavoriteTab* page)
{
    QStringList rows;
    for (int row = 0; row < page->filtre_famille->rowCount(); ++row)
        rows.append(page->filtre_famille->index(row, 0).data().toString());
    return rows;
}

// "family: title=formula, ..." for each family of the file, in order.
QStringList stored()
{
    QStringList rows;
    const json datas = settings_read(formula_fav_config_file);
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        QStringList formulas;
        for (auto formula = it.value()["formulas"].begin(); formula != it.value()["formulas"].end(); ++formula)
            formulas.append(QString::fromStdString(formula.key()) + '='
                            + QString::fromStdString(formula.value().get<std::string>()));
        rows.append(QString::fromStdString(it.key()) + ": " + formulas.join(", "));
    }
    return rows;
}

}  // namespace

class TestFormulaFavorite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    // No file: one family "Favoris" with "Formule 01" = "@99@", written at once.
    void firstOpening()
    {
        ManagerHost host{QByteArray()};
        QFile::remove(config_path());
        host.open();
        QCOMPARE(host.manager->tabs_list, QStringList{"Favoris"});
        QCOMPARE(host.tabs()->count(), 2);
        QCOMPARE(titles(host.page("Favoris")), QStringList{"Formule 01"});
        QCOMPARE(page_part<TextFormule>(host.page("Favoris"), "valeur_attr")->toPlainText(), QString("@99@"));
        QCOMPARE(stored(), QStringList{"Favoris: Formule 01=@99@"});
        QVERIFY(!host.manager->change_made);
    }

    // Families whose titles contain one another or hold pattern characters
    // list exactly their own favourites, sorted by title with case ("Zone"
    // before "zinc"); saved and reopened, nothing moves.
    void exactFamiliesRoundTrip()
    {
        ManagerHost host;
        host.open();
        QCOMPARE(host.manager->tabs_list, (QStringList{"Favoris", "Favoris - 1", "Murs (ext.)"}));
        QCOMPARE(titles(host.page("Favoris")), (QStringList{"Formule 01", "Zone", "zinc"}));
        QCOMPARE(titles(host.page("Favoris - 1")), QStringList{"Surface"});
        QCOMPARE(titles(host.page("Murs (ext.)")), (QStringList{"Mur", "Vide"}));
        QCOMPARE(host.tabs()->tabToolTip(2), QString("Murs (ext.) (F8)"));
        QCOMPARE(host.tabs()->tabToolTip(3), QString());
        host.manager->enregistrer();
        QVERIFY(!host.manager->isVisible());
        const QStringList expected = {"Favoris: Formule 01=@99@, Zone=@12@, zinc=@7@", "Favoris - 1: Surface=@229@",
                                      "Murs (ext.): Mur=@230@*2, Vide="};
        QCOMPARE(stored(), expected);
        const json datas = settings_read(formula_fav_config_file);
        QCOMPARE(datas["Favoris"]["icon"].get<std::string>(), std::string("attribute_model_show.svg"));
        QCOMPARE(datas["Murs (ext.)"]["icon"].get<std::string>(), std::string("attribute_model_show.svg"));
        host.open();
        host.manager->enregistrer();
        QCOMPARE(stored(), expected);
    }

    // Many families: each lists exactly its own favourites sorted by title
    // with case, a title clashing with another family's (any case) is
    // renamed, the tabs past F12 show their title alone, the remembered tab
    // and favourite are selected, and a save writes every family in file
    // order with its favourites in list order. Only the pages shown are
    // built: a page not shown yet still answers with its favourites and the
    // one it will select.
    void manyFamiliesLoaded()
    {
        json datas = json::object();
        QVector<QStringList> expected;
        for (int family = 0; family < 12; ++family) {
            json formulas = json::object();
            QStringList titles_of_family;
            // Stored out of order, in both cases.
            for (int i : {7, 2, 9, 0, 5, 1, 8, 3, 6, 4}) {
                const QString title = (i % 2 ? QStringLiteral("mur %1.%2") : QStringLiteral("Mur %1.%2")).arg(family).arg(i);
                formulas[title.toStdString()] = QStringLiteral("@229@*%1").arg(i).toStdString();
                titles_of_family << title;
            }
            if (family == 1) {
                formulas["Zone a"] = "@12@";
                titles_of_family << "Zone a";
            }
            if (family == 4) {
                formulas["ZONE A"] = "@7@";  // "Zone a" of the family 1, in another case
                titles_of_family << "ZONE A - 1";
            }
            std::sort(titles_of_family.begin(), titles_of_family.end());
            datas[QStringLiteral("Famille %1").arg(family).toStdString()] = {{"icon", ""}, {"formulas", formulas}};
            expected << titles_of_family;
        }
        ManagerHost host{QByteArray::fromStdString(datas.dump(2))};
        settings_save(formula_fav_setting_file, {{"tab_index", 9}, {"formula_name", "mur 9.3"}});
        host.open();

        QCOMPARE(host.manager->tabs_list.size(), 12);
        for (int family = 0; family < 12; ++family)
            QCOMPARE(titles(host.page(QStringLiteral("Famille %1").arg(family))), expected.at(family));
        QCOMPARE(host.page("Famille 1")->current_formula_find(), QStringLiteral("Mur 1.0"));
        QCOMPARE(host.tabs()->tabToolTip(6), QStringLiteral("Famille 6 (F12)"));
        QCOMPARE(host.tabs()->tabToolTip(7), QStringLiteral("Famille 7"));
        QCOMPARE(host.tabs()->currentIndex(), 9);
        QCOMPARE(host.current()->current_formula_find(), QStringLiteral("mur 9.3"));
        QCOMPARE(host.manager->findChildren<TextFormule*>("valeur_attr").size(), 1);
        QCOMPARE(host.manager->findChildren<QLineEdit*>("titre").first()->text(), QStringLiteral("mur 9.3"));

        // A page not built yet keeps the favourite it is asked to select.
        FormulaFavoriteTab* page = host.page("Famille 4");
        page->formula_select("ZONE A - 1");
        QCOMPARE(page->current_formula_find(), QStringLiteral("ZONE A - 1"));
        QCOMPARE(host.manager->findChildren<TextFormule*>("valeur_attr").size(), 1);
        QTest::keyClick(host.manager.get(), Qt::Key_F10);
        QCOMPARE(host.current(), page);
        QCOMPARE(host.manager->findChildren<TextFormule*>("valeur_attr").size(), 2);
        QCOMPARE(page_part<QLineEdit>(page, "titre")->text(), QStringLiteral("ZONE A - 1"));
        QCOMPARE(page_part<TextFormule>(page, "valeur_attr")->toPlainText(), QStringLiteral("@7@"));
        QVERIFY(!page->modification_en_cours);
        QVERIFY(!host.manager->change_made);

        host.manager->enregistrer();
        const json saved = settings_read(formula_fav_config_file);
        int family = 0;
        for (auto it = saved.begin(); it != saved.end(); ++it, ++family) {
            QCOMPARE(QString::fromStdString(it.key()), QStringLiteral("Famille %1").arg(family));
            QStringList stored_titles;
            for (auto formula = it.value()["formulas"].begin(); formula != it.value()["formulas"].end(); ++formula)
                stored_titles << QString::fromStdString(formula.key());
            QCOMPARE(stored_titles, expected.at(family));
        }
        QCOMPARE(family, 12);
        QCOMPARE(saved["Famille 4"]["formulas"]["ZONE A - 1"].get<std::string>(), std::string("@7@"));
    }

    // Adding a family: "Favoris - 2" (the next free one) with a formula of
    // its own title; renaming it moves its rows and every page's combo;
    // deleting the last family selects the one before; a move changes the
    // saved order.
    void familyAddRenameDeleteMove()
    {
        ManagerHost host;
        host.open();
        host.manager->onglet_ajouter();
        QVERIFY(host.manager->widget_tab_modify->isVisible());
        QCOMPARE(host.manager->tabs_list.last(), QString("Favoris - 2"));
        QCOMPARE(titles(host.page("Favoris - 2")), QStringList{"Favoris - 2"});
        QCOMPARE(host.tabs()->currentIndex(), 3);

        // The popup refuses another family's title, accepts one of another case.
        auto* popup = host.manager->widget_tab_modify;
        testsupport::part<QLineEdit>(popup, "onglet_texte")->setText("Favoris");
        QVERIFY(!popup->verification());
        QCOMPARE(testsupport::part<QPushButton>(popup, "bt_enregistrer")->toolTip(), QString("Ce titre est déjà utilisé."));
        testsupport::part<QLineEdit>(popup, "onglet_texte")->setText("  ");
        QVERIFY(!popup->verification());
        QCOMPARE(testsupport::part<QPushButton>(popup, "bt_enregistrer")->toolTip(), QString("Vous ne pouvez pas laisser le titre vide."));
        testsupport::part<QLineEdit>(popup, "onglet_texte")->setText("Sols");
        popup->enregistrer();
        QVERIFY(!popup->isVisible());
        QCOMPARE(host.manager->tabs_list.last(), QString("Sols"));
        QCOMPARE(host.tabs()->tabText(3), QString("Sols"));
        QCOMPARE(titles(host.page("Sols")), QStringList{"Favoris - 2"});
        QVERIFY(page_part<QComboBox>(host.page("Favoris"), "combo_famille")->findText("Sols") >= 0);
        QCOMPARE(page_part<QComboBox>(host.page("Favoris"), "combo_famille")->currentText(), QString("Favoris"));

        // Renaming a family whose combo shows it.
        host.tabs()->setCurrentIndex(2);
        host.manager->onglet_renommer_action("Murs (ext.)", "Murs", QString());
        QCOMPARE(titles(host.page("Murs")), (QStringList{"Mur", "Vide"}));
        QCOMPARE(page_part<QComboBox>(host.page("Murs"), "combo_famille")->currentText(), QString("Murs"));
        QVERIFY(host.tabs()->tabIcon(2).isNull());

        // Moving "Sols" to the front as the tab bar does it.
        host.manager->tab_bar->moveTab(3, 0);
        host.manager->onglet_deplacement(3, 0);
        QCOMPARE(host.manager->tabs_list, (QStringList{"Sols", "Favoris", "Favoris - 1", "Murs"}));
        QCOMPARE(host.tabs()->tabToolTip(0), QString("Sols (F6)"));
        QCOMPARE(host.tabs()->tabToolTip(3), QString("Murs (F9)"));

        // Deleting the last family selects the one before it, and drops its rows.
        host.manager->onglet_suppression_action(3);
        QCOMPARE(host.manager->tabs_list, (QStringList{"Sols", "Favoris", "Favoris - 1"}));
        QCOMPARE(host.tabs()->currentIndex(), 2);
        QVERIFY(!host.manager->formulas_lister_titre().contains("MUR"));
        QCOMPARE(page_part<QComboBox>(host.page("Favoris"), "combo_famille")->count(), 3);

        host.manager->enregistrer();
        QCOMPARE(stored(), (QStringList{"Sols: Favoris - 2=", "Favoris: Formule 01=@99@, Zone=@12@, zinc=@7@",
                                        "Favoris - 1: Surface=@229@"}));
        // The cleared icon comes back as the default one.
        QCOMPARE(settings_read(formula_fav_config_file)["Sols"]["icon"].get<std::string>(),
                 std::string("attribute_model_show.svg"));
    }

    // The tab bar: a sole family cannot be closed; a second one enables its
    // button; the "+" tab never has one.
    void soleFamilyCloseButton()
    {
        ManagerHost host{R"json({"Favoris": {"formulas": {"A": ""}}})json"};
        host.open();
        BoundedTabBar* bar = host.manager->tab_bar;
        QVERIFY(!bar->tabButton(0, QTabBar::RightSide)->isEnabled());
        QVERIFY(!bar->tabButton(1, QTabBar::RightSide));
        host.manager->onglet_ajouter_action();
        QVERIFY(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
        QVERIFY(!bar->tabButton(2, QTabBar::RightSide));
        host.manager->onglet_suppression_action(1);
        QVERIFY(!bar->tabButton(0, QTabBar::RightSide)->isEnabled());
        // The close button's request goes through the delete popup.
        host.manager->onglet_ajouter_action();
        Q_EMIT bar->del_signal(1);
        QVERIFY(host.manager->widget_tab_del->isVisible());
        host.manager->widget_tab_del->bt_supprimer_clicked();
        QCOMPARE(host.manager->tabs_list, QStringList{"Favoris"});
        // Deleting the only family leaves the "+" tab; the file then holds nothing.
        host.manager->onglet_suppression_action(0);
        QCOMPARE(host.tabs()->count(), 1);
        host.manager->enregistrer();
        QCOMPARE(testsupport::read_file(config_path()), QByteArray("{}"));
    }

    // Add, duplicate and delete favourites; moving one to another family.
    void favouriteOperations()
    {
        ManagerHost host;
        host.open("Favoris", "Zone");
        FormulaFavoriteTab* page = host.page("Favoris");
        QCOMPARE(page->current_formula_find(), QString("Zone"));
        page->ajouter_formule();
        // The family's title is free among the favourites.
        QCOMPARE(page->current_formula_find(), QString("Favoris"));
        QVERIFY(page_part<TextFormule>(page, "valeur_attr")->toPlainText().isEmpty());
        page->ajouter_formule();
        QCOMPARE(page->current_formula_find(), QString("Favoris - 1"));
        QVERIFY(page->modification_en_cours);

        page->formula_select("Formule 01");
        page->dupliquer_formule();
        QCOMPARE(page->current_formula_find(), QString("Formule 02"));
        QCOMPARE(page_part<TextFormule>(page, "valeur_attr")->toPlainText(), QString("@99@"));
        page->formula_select("Zone");
        page->dupliquer_formule();
        QCOMPARE(page->current_formula_find(), QString("Zone - 1"));
        QCOMPARE(titles(page), (QStringList{"Favoris", "Favoris - 1", "Formule 01", "Formule 02", "Zone", "Zone - 1",
                                            "zinc"}));

        // Cancel deletes nothing.
        page->formula_select("Formule 02");
        host.answers.enqueue(MessageButton::Cancel);
        page->supprimer_formule();
        QCOMPARE(titles(page).size(), 7);
        host.answers.enqueue(MessageButton::Ok);
        page->supprimer_formule();
        QCOMPARE(host.messages.last(), QString("Voulez-vous supprimer ce favoris formule?"));
        QVERIFY(!titles(page).contains("Formule 02"));
        // The one that followed is selected.
        QCOMPARE(page->current_formula_find(), QString("Zone"));

        // The family combo moves the favourite; the manager shows it in its new family.
        page_part<QComboBox>(page, "combo_famille")->setCurrentText("Murs (ext.)");
        QVERIFY(!titles(page).contains("Zone"));
        QCOMPARE(page->current_formula_find(), QString("Zone - 1"));
        QCOMPARE(host.tabs()->currentIndex(), 2);
        QCOMPARE(host.current()->current_formula_find(), QString("Zone"));
        QCOMPARE(titles(host.page("Murs (ext.)")), (QStringList{"Mur", "Vide", "Zone"}));

        // The last of a family deleted: its details empty and off, the add button on.
        FormulaFavoriteTab* single = host.page("Favoris - 1");
        host.tabs()->setCurrentIndex(1);
        QScopedPointer<MyContextMenu> menu(single->liste_formule_menu_creation());
        QCOMPARE(menu->actions().size(), 2);  // the title row and "Nouveau"
        single->supprimer_formule();
        QVERIFY(titles(single).isEmpty());
        QVERIFY(!page_part<QLineEdit>(single, "titre")->isEnabled());
        QVERIFY(page_part<QLineEdit>(single, "titre")->text().isEmpty());
        QVERIFY(page_part<QPushButton>(single, "bt_ajouter")->isEnabled());

        host.manager->enregistrer();
        QCOMPARE(stored(), (QStringList{"Favoris: Favoris=, Favoris - 1=, Formule 01=@99@, Zone - 1=@12@, zinc=@7@",
                                        "Favoris - 1: ", "Murs (ext.): Mur=@230@*2, Vide=, Zone=@12@"}));
    }

    // The title check over every family, with case.
    void titleCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("own title") << "Zone" << "C'est tout bon!";
        QTest::newRow("own title in other case") << "ZONE" << "Ce titre est déjà utilisé.";
        QTest::newRow("another family's title in other case") << "surface" << "Ce titre est déjà utilisé.";
        QTest::newRow("empty") << "" << "Impossible de laisser ce titre sans texte.";
        QTest::newRow("blanks") << "   " << "C'est tout bon!";
        QTest::newRow("new") << "Zone 2" << "C'est tout bon!";
    }
    void titleCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, tooltip);
        ManagerHost host;
        host.open("Favoris", "Zone");
        FormulaFavoriteTab* page = host.page("Favoris");
        page_part<QLineEdit>(page, "titre")->setText(typed);
        QCOMPARE(page_part<QPushButton>(page, "bt_verif_titre")->toolTip(), tooltip);
        page->texte_finish();
        // A refused title comes back; the page counts as modified unless nothing changed.
        const bool accepted = tooltip == "C'est tout bon!";
        QCOMPARE(page->current_formula_find(), accepted ? typed : QString("Zone"));
        QCOMPARE(page_part<QLineEdit>(page, "titre")->text(), accepted ? typed : QString("Zone"));
        QCOMPARE(page->modification_en_cours, typed != "Zone");
    }

    // Closing with changes: No leaves the file and the remembered tab as
    // they were and stores the size; the next opening drops the edits.
    void closingNo()
    {
        ManagerHost host;
        settings_save(formula_fav_setting_file, json{{"tab_index", 1}, {"formula_name", "Surface"}});
        host.open();
        QCOMPARE(host.tabs()->currentIndex(), 1);
        QCOMPARE(host.current()->current_formula_find(), QString("Surface"));
        host.manager->resize(700, 500);
        host.tabs()->setCurrentIndex(0);
        host.page("Favoris")->ajouter_formule();
        const QByteArray before = testsupport::read_file(config_path());
        host.answers.enqueue(MessageButton::No);
        host.manager->close();
        QVERIFY(!host.manager->isVisible());
        QCOMPARE(host.messages.last(), QString("Voulez-vous enregistrer les modifications?"));
        QCOMPARE(testsupport::read_file(config_path()), before);
        const json settings = settings_read(formula_fav_setting_file);
        QCOMPARE(settings["tab_index"].get<int>(), 1);
        QCOMPARE(settings["formula_name"].get<std::string>(), std::string("Surface"));
        QCOMPARE(settings["width"].get<int>(), 700);
        host.open();
        QCOMPARE(titles(host.page("Favoris")).size(), 3);
    }

    // A title typed but not yet stored is saved by the closing question's
    // Ok, without the focus being moved through the pages.
    void pendingTitleCommittedOnClose()
    {
        ManagerHost host;
        host.open("Favoris", "Zone");
        FormulaFavoriteTab* page = host.page("Favoris");
        page_part<QLineEdit>(page, "titre")->setText("Zone nord");
        QVERIFY(!page->modification_en_cours);
        host.answers.enqueue(MessageButton::Ok);
        host.manager->close();
        QVERIFY(!host.manager->isVisible());
        QCOMPARE(stored().first(), QString("Favoris: Formule 01=@99@, Zone nord=@12@, zinc=@7@"));
    }

    // What the reading could not use is named before the save that leaves
    // it out, once.
    void droppedEntriesNamedBeforeSave()
    {
        ManagerHost host{R"json({"Texte": "rien", "Murs": {"icon": "", "formulas": {"L": [1], "T": "@1@"}}})json"};
        host.open();
        QVERIFY(host.messages.isEmpty());
        host.manager->enregistrer();
        QCOMPARE(host.messages, QStringList{"Ces entrées du fichier de réglages « formula_fav_config.ini » (favoris de "
                                            "formules) ne peuvent pas être lues : elles ne seront pas gardées à "
                                            "l'enregistrement."});
        QCOMPARE(stored(), QStringList{"Murs: T=@1@"});
        host.open();
        host.manager->enregistrer();
        QCOMPARE(host.messages.size(), 1);
    }

    // A failed write shows "Une erreur est survenue." and keeps the window
    // open with its changes, also through the closing question. (A folder
    // in the file's place is set aside, unless the backup folder is blocked.)
    void failedWriteKeepsWindowOpen()
    {
        ManagerHost host;
        host.open();
        host.manager->onglet_suppression_action(1);
        QVERIFY(QFile::remove(config_path()));
        QVERIFY(QDir().mkpath(config_path()));
        QVERIFY(testsupport::write_file(tqe_settings_path() + "backup", "in the way"));
        host.manager->enregistrer();
        QVERIFY(host.manager->isVisible());
        QVERIFY(host.manager->change_made);
        QCOMPARE(host.messages.last(), QString("Une erreur est survenue."));
        host.answers.enqueue(MessageButton::Ok);
        host.manager->close();
        QVERIFY(host.manager->isVisible());
        QCOMPARE(host.messages.last(), QString("Une erreur est survenue."));
        QVERIFY(QDir().rmdir(config_path()));
        host.manager->enregistrer();
        QVERIFY(!host.manager->isVisible());
        QCOMPARE(stored().size(), 2);
    }

    // The formula editor hands its text back to the page's field only; a
    // page dropped by a reload while the editor is open is never touched.
    void editorAndDroppedPage()
    {
        ManagerHost host;
        host.open("Favoris", "Zone");
        FormulaFavoriteTab* page = host.page("Favoris");
        page->ouvrir_createur_formule();
        QVERIFY(host.editor->isVisible());
        QVERIFY(!ui_of(host.editor)->bt_favoris->isEnabled());
        ui_of(host.editor)->valeur_attr->setPlainText("@12@+1");
        host.editor->formula_save();
        QCOMPARE(page_part<TextFormule>(page, "valeur_attr")->toPlainText(), QString("@12@+1"));
        const QStandardItem* zone = host.manager->formulas_fav_model->findItems("Zone").value(0);
        QVERIFY(zone);
        QCOMPARE(host.manager->formulas_fav_model->item(zone->row(), 1)->text(), QString("@12@+1"));
        QCOMPARE(titles(host.page("Murs (ext.)")), (QStringList{"Mur", "Vide"}));
        QVERIFY(page->modification_en_cours);

        page->ouvrir_createur_formule();
        ui_of(host.editor)->valeur_attr->setPlainText("@7@");
        // The manager reloads the file: every page is replaced.
        page->modification_en_cours = false;
        host.open("Favoris", "Zone");
        QVERIFY(host.editor->caller_field() == nullptr);
        host.editor->formula_save();
        QVERIFY(host.editor->isVisible());
        QCOMPARE(host.messages.last(),
                 QString("La ligne de cette formule n'existe plus : la formule n'a pas été enregistrée.\n"
                         "L'éditeur reste ouvert avec votre texte."));
        QCOMPARE(page_part<TextFormule>(host.page("Favoris"), "valeur_attr")->toPlainText(), QString("@12@"));
        host.editor->close();
    }

    // The editor's favourites: a favourite replaces the editor's text only;
    // opening the manager settles unsaved text first (Annuler keeps the
    // editor open and unchanged, Non drops the text, Oui sends it back).
    void editorFavourites_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("editor_open");
        QTest::addColumn<QString>("caller_text");
        QTest::newRow("Annuler") << int(MessageButton::Cancel) << true << "@229@";
        QTest::newRow("Non") << int(MessageButton::No) << false << "@229@";
        QTest::newRow("Oui") << int(MessageButton::Ok) << false << "@12@";
    }
    void editorFavourites()
    {
        QFETCH(int, answer);
        QFETCH(bool, editor_open);
        QFETCH(QString, caller_text);
        ManagerHost host;
        host.editor->favorites = host.manager.get();
        QWidget window;
        auto* field = new QPlainTextEdit(&window);
        field->setPlainText("@229@");
        connect(host.editor.get(), &Formula::modif_formule, field,
                [field](QPlainTextEdit* target, const QString& text, int) {
                    if (target == field)
                        field->setPlainText(text);
                });
        host.editor->show_formula(field, &window, "267", true);
        QVERIFY(ui_of(host.editor)->bt_favoris->isEnabled());
        QScopedPointer<MyContextMenu> menu(host.editor->formule_menu_creation());
        QAction* zone = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->menu() && action->text() == "Favoris") {
                for (QAction* inner : action->menu()->actions()) {
                    if (inner->text() == "Zone")
                        zone = inner;
                }
            }
        }
        QVERIFY(zone);
        zone->trigger();
        QCOMPARE(ui_of(host.editor)->valeur_attr->toPlainText(), QString("@12@"));
        QCOMPARE(field->toPlainText(), QString("@229@"));

        host.answers.enqueue(MessageButton(answer));
        host.editor->afficher_widget_favoris();
        QCOMPARE(host.messages.last(), QString("Voulez-vous enregistrer les modifications?"));
        QCOMPARE(host.editor->isVisible(), editor_open);
        QCOMPARE(host.manager->isVisible(), !editor_open);
        QCOMPARE(field->toPlainText(), caller_text);
        if (editor_open)
            QCOMPARE(ui_of(host.editor)->valeur_attr->toPlainText(), QString("@12@"));
    }

    // Dragging a family: it stops before "+", which stays last and shows
    // again; a release far beyond reports where the tab stands; a press and
    // release without a move, or a sole family, report nothing.
    void tabBarDrag()
    {
        auto* bar = new FormulaFavoriteTabBar();
        BoundedTabWidget tabs(bar);
        tabs.addTab(new QWidget(), QString());
        tabs.insertTab(0, new QWidget(), "Murs");
        tabs.resize(900, 300);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QSignalSpy moved(bar, &BoundedTabBar::move_signal);
        const auto send = [bar](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, bar->mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        };
        const auto drag = [&](int index, int x, const QPoint& release) {
            const QPoint start = bar->tabRect(index).center();
            send(QEvent::MouseButtonPress, start, Qt::LeftButton);
            for (int at = start.x(); at <= x; at += 5)
                send(QEvent::MouseMove, QPoint(at, start.y()), Qt::LeftButton);
            send(QEvent::MouseButtonRelease, release, Qt::NoButton);
        };
        drag(0, 800, QPoint(2000, 400));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(bar->tabText(0), QString("Murs"));

        tabs.insertTab(1, new QWidget(), "Sols");
        tabs.insertTab(2, new QWidget(), "Toits");
        drag(0, 2000, QPoint(3000, 400));
        QCOMPARE(bar->tabText(3), QString());
        QVERIFY(bar->isTabVisible(3));
        QCOMPARE(bar->tabText(2), QString("Murs"));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), 0);
        QCOMPARE(moved.at(0).at(1).toInt(), 2);

        moved.clear();
        const QPoint sols = bar->tabRect(0).center();
        send(QEvent::MouseButtonPress, sols, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, sols, Qt::NoButton);
        QCOMPARE(moved.count(), 0);
    }

    // The family's icon dialog gets the application's input: the popup is put
    // aside while it runs and comes back after it.
    void iconDialogOverThePopup()
    {
        ManagerHost host;
        host.open();
        host.manager->onglet_ajouter();
        FormulaFavoriteModify* popup = host.manager->widget_tab_modify;
        QCOMPARE(QApplication::activePopupWidget(), popup);
        const QString chosen = QDir::homePath() + "/famille.png";
        testsupport::ScriptedFileDialogs dialogs;
        dialogs.answer(chosen);
        testsupport::part<QPushButton>(popup, "icone")->click();
        QCOMPARE(dialogs.popups(), QList<QWidget*>{nullptr});
        QCOMPARE(dialogs.requests().first().parent, static_cast<QWidget*>(host.manager.get()));
        QCOMPARE(QApplication::activePopupWidget(), popup);
        QCOMPARE(popup->icone_actuel, chosen);
        popup->enregistrer();
        QVERIFY(!popup->isVisible());
    }

    // Escape in a family's completion list closes the list, not the manager.
    void escapeInTheCompletionList()
    {
        ManagerHost host;
        host.open(QStringLiteral("Murs (ext.)"), QStringLiteral("Mur"));
        QApplication::setActiveWindow(host.manager.get());
        QVERIFY(QTest::qWaitForWindowActive(host.manager.get()));
        TextFormule* field = page_part<TextFormule>(host.page(QStringLiteral("Murs (ext.)")), "valeur_attr");
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        formulatest::type_keys(host.manager.get(), QStringLiteral("+sur"));
        QVERIFY(field->autocompletion->isVisible());
        // The key would reach the manager through the field.
        int field_escapes = 0;
        field->installEventFilter(new formulatest::KeyCounter(Qt::Key_Escape, &field_escapes, field));

        formulatest::press_key(host.manager.get(), Qt::Key_Escape);
        QCOMPARE(field_escapes, 0);
        QVERIFY(!field->autocompletion->isVisible());
        QVERIFY(host.manager->isVisible());
        QCOMPARE(field->toPlainText(), QStringLiteral("@230@*2+sur"));
        QVERIFY(field->hasFocus());
    }

    // F6 to F12 select the first seven families; never the "+" tab.
    void functionKeys()
    {
        ManagerHost host;
        host.open();
        QTest::keyClick(host.manager.get(), Qt::Key_F8);
        QCOMPARE(host.tabs()->currentIndex(), 2);
        QTest::keyClick(host.manager.get(), Qt::Key_F9);
        QCOMPARE(host.tabs()->currentIndex(), 2);
        QTest::keyClick(host.manager.get(), Qt::Key_F6);
        QCOMPARE(host.tabs()->currentIndex(), 0);
    }
};

QTEST_MAIN(TestFormulaFavorite)
#include "test_formula_favorite.moc"
