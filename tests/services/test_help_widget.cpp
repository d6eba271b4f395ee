// The help window's article tree: its groups and codes, the search filter,
// the choice of an article by code, its address (and the warning when no
// browser opens it), and the settings at close.
#include "foundation/main_datas.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "services/help_articles.h"
#include "services/help_widget.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messages.h"
#include "support/test_env.h"
#include "update_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

namespace {

// The visible rows as "group" and "  article", in tree order.
QStringList visible(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex(), int depth = 0)
{
    // Depth first: each row is followed by its own children before the next sibling. Column 0
    // alone is read.
    QStringList rows;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        // Two spaces per level, so a group at depth 0 has no indent and an article at depth 1 gets
        // "  ". The expected lists in filter_data() spell out that prefix.
        rows << QString(depth * 2, ' ') + index.data().toString();
        rows << visible(model, index, depth + 1);
    }
    return rows;
}

// Returns an empty string when the current index is invalid, which is how the tests below express
// "nothing selected".
QString selected_title(const HelpWidget& help)
{
    const QModelIndex current = help.help_tree_get_current();
    return current.isValid() ? current.data().toString() : QString();
}

}  // namespace

class TestHelpWidget : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramHome> m_home;
    // Shared by all the tests and not rebuilt by init(), so a value written to it, such as langue
    // in article_address(), is still there for the tests that follow.
    servicestest::FakeServicesHub m_hub;

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row, so the home
    // exists before a test reads settings or builds a HelpWidget.
    void init() { m_home = std::make_unique<testsupport::ProgramHome>(); }
    // Releases the home before the next init(). Otherwise the assignment there would build the new
    // home while the old one still existed.
    void cleanup() { m_home.reset(); }

    void tree_of_groups_and_codes()
    {
        QStandardItemModel model;
        help_load_model(&model);
        QCOMPARE(model.rowCount(), 14);
        QStringList groups;
        QList<int> counts;
        QSet<QString> codes;
        int articles = 0;
        for (int g = 0; g < model.rowCount(); ++g) {
            const QModelIndex group = model.index(g, 0);
            // An empty code is what tells a group row from an article row.
            QVERIFY(help_row_code(group).isEmpty());
            groups << group.data().toString();
            counts << model.rowCount(group);
            for (int a = 0; a < model.rowCount(group); ++a) {
                const QString code = help_row_code(model.index(a, 0, group));
                QVERIFY(QRegularExpression("^TQE\\d{4}$").match(code).hasMatch());
                // The set collapses duplicates, so a size equal to the article count further down
                // proves that no two articles share a code.
                codes << code;
                ++articles;
            }
        }
        QCOMPARE(groups, (QStringList{"Introduction", "Tectora", "Catalogue", "Dossier", "Ouvrage", "Composant", "Lien",
                                      "Attribut", "Formule", "Favoris de formule", "Rechercher",
                                      "Rechercher et remplacer", "Modèle", "Bible externe"}));
        // Same order as the groups above: "Catalogue", third in the list, has 10 articles. The
        // fourteen counts add up to the 72 checked next.
        QCOMPARE(counts, (QList<int>{5, 6, 10, 6, 5, 5, 5, 7, 7, 3, 2, 1, 5, 5}));
        QCOMPARE(articles, 72);
        QCOMPARE(codes.size(), 72);
    }

    void filter_data()
    {
        // Column names and types must match the QFETCH calls in filter() exactly, or the test
        // aborts.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("rows");
        // An article that matches brings its group along: "Formule" is listed although its own
        // title lacks the word. A group that matches doesn't bring all its articles: "Tectora" has
        // 6, of which the 4 with the word in their title remain.
        QTest::newRow("tectora") << "tectora"
                                 << QStringList{"Tectora",
                                                "  Configurer l'affichage de votre catalogue dans Tectora",
                                                "  Choisir un ouvrage de votre catalogue dans Tectora",
                                                "  Rafraichir les données Tectora",
                                                "  Lire les rapports d'erreurs d'Tectora",
                                                "Formule",
                                                "  Aide Tectora : Les fonctions",
                                                "  Aide Tectora : Les attributs",
                                                "  Aide Tectora : Les Portes et fenêtres"};
        // The unclosed parenthesis makes the pattern invalid. The expected result is an empty
        // tree, not an unfiltered one.
        QTest::newRow("an invalid expression shows nothing") << "(" << QStringList();
        // This code does exist, as article_by_code() finds it, but the search looks at titles.
        QTest::newRow("codes are not searched") << "TQE8802" << QStringList();
        // The anchors apply to each title on its own, so "Coller un lien" matches whole, while a
        // longer title starting the same way would not.
        QTest::newRow("a regular expression, case ignored") << "^COLLER UN (lien|dossier)$"
                                                            << QStringList{"Dossier", "  Coller un dossier", "Lien",
                                                                           "  Coller un lien"};
    }
    void filter()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        HelpWidget help(&m_hub);
        help.help_show();
        // setText() emits textChanged but not textEdited, and the rows are compared at once,
        // without waiting for the event loop.
        ui_of(help)->search_bar->setText(search);
        QCOMPARE(visible(ui_of(help)->help_tree->model()), rows);
        // Checked for each data row, so the orange marks a search in progress even when it is
        // invalid or finds nothing.
        QVERIFY(ui_of(help)->search_bar->styleSheet().contains(QStringLiteral("orange")));
        // Clearing shows every row, every group expanded.
        ui_of(help)->search_clear_bt->click();
        // 14 groups plus 72 articles.
        QCOMPARE(visible(ui_of(help)->help_tree->model()).size(), 86);
        // Rows count from 0, so 13 is the last group, "Bible externe".
        QVERIFY(ui_of(help)->help_tree->isExpanded(ui_of(help)->help_tree->model()->index(13, 0)));
        QVERIFY(!ui_of(help)->search_bar->styleSheet().contains(QStringLiteral("orange")));
    }

    void article_by_code_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");  // empty: nothing selected
        QTest::newRow("lower case") << "tqe8802" << "Rechercher dans votre catalogue";
        // A partial code is accepted: "TQE87" fits several articles, and the one nearest the top
        // of the tree wins.
        QTest::newRow("part of several codes: the first in tree order") << "TQE87" << "Présentation du Quillon Editor";
        // The digits belong to a real article, so this shows that the letters have to match too.
        QTest::newRow("other letters") << "ZID8802" << "";
        QTest::newRow("unknown code") << "TQE0000" << "";
    }
    void article_by_code()
    {
        QFETCH(QString, code);
        QFETCH(QString, title);
        HelpWidget help(&m_hub);
        help.help_show(code);
        QVERIFY(help.isVisible());
        QCOMPARE(selected_title(help), title);
        // The groups are all there, once each, whether or not the code was found.
        QCOMPARE(help.help_model->rowCount(), 14);
    }

    void article_hidden_by_the_search_is_not_selected()
    {
        HelpWidget help(&m_hub);
        help.help_show();
        ui_of(help)->search_bar->setText(QStringLiteral("formule"));
        // The title of this article, "Rechercher dans votre catalogue", doesn't contain "formule",
        // so the filter hides its row. Asking for it by code leaves the selection empty.
        help.help_show(QStringLiteral("TQE8802"));
        QCOMPARE(selected_title(help), QString());
    }

    void stored_article_at_first_showing()
    {
        // The whole settings object is read, changed in one key and written back, so the other
        // keys keep their values. This comes before the widget is built because its constructor
        // already loads settings.
        nlohmann::ordered_json datas = settings_read(help_setting_file);
        datas["current_article"] = "TQE8790";
        QVERIFY(settings_save(help_setting_file, datas));
        HelpWidget help(&m_hub);
        help.help_show();
        QCOMPARE(selected_title(help), QStringLiteral("Coller un attribut"));
        const QAbstractItemModel* model = ui_of(help)->help_tree->model();
        // Group 7 is "Attribut", which holds the stored article. It alone is expanded, unlike
        // after a cleared search, where every group is.
        for (int g = 0; g < model->rowCount(); ++g)
            QCOMPARE(ui_of(help)->help_tree->isExpanded(model->index(g, 0)), g == 7);
    }

    void article_address_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("language");
        QTest::newRow("EN") << "EN" << "en_US";
        QTest::newRow("FR") << "FR" << "fr";
        QTest::newRow("SK") << "SK" << "sk";
        // A language without an interface falls back to the English address.
        QTest::newRow("not an interface language") << "JA" << "en_US";
    }
    void article_address()
    {
        QFETCH(QString, langue);
        QFETCH(QString, language);
        m_hub.langue = langue;
        HelpWidget help(&m_hub);
        help.help_show(QStringLiteral("TQE8745"));
        // The end of the address is compared, which leaves the host out of the test.
        QVERIFY(help.help_tree_get_full_link().endsWith(
            QStringLiteral("/Customer/s/article/TQE8745?name=TQE8745&language=") + language));
        QCOMPARE(help.help_tree_get_short_link(), QStringLiteral("TQE8745"));
        // Must exist before the double click, so that the address is recorded in urls().
        testsupport::RecordingOpener opener;
        help.help_item_double_clicked();
        QCOMPARE(opener.urls().size(), 1);
        QCOMPARE(opener.urls().at(0).toString(), help.help_tree_get_full_link());
        help.help_tree_copy_to_clipboard();
        QCOMPARE(QApplication::clipboard()->text(), help.help_tree_get_full_link());
    }

    void article_without_a_browser_says_so()
    {
        HelpWidget help(&m_hub);
        help.help_show(QStringLiteral("TQE8745"));
        const QString address = help.help_tree_get_full_link();
        testsupport::ScriptedMessages messages;
        // The answer is queued before the double click, which is what brings up the message.
        messages.answer(MessageButton::Ok);
        testsupport::RecordingOpener opener(false);
        help.help_item_double_clicked();
        // The address was tried once, even though this opener reports failure.
        QCOMPARE(opener.urls(), QList<QUrl>{QUrl(address)});
        QCOMPARE(messages.calls().size(), 1);
        QCOMPARE(messages.calls().first().message,
                 "L'adresse " + address + " n'a pas été ouverte.\nAucun programme n'a pu l'ouvrir.");
        QVERIFY(help.isVisible());
    }

    void group_opens_nothing_and_close_stores_no_article()
    {
        HelpWidget help(&m_hub);
        help.help_show(QStringLiteral("TQE8802"));
        const QModelIndex group = ui_of(help)->help_tree->model()->index(0, 0);
        // Replaces the article chosen by help_show() with a group. select() changes the selection
        // without moving the view's current index.
        ui_of(help)->help_tree->selectionModel()->select(group, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(help.help_tree_get_full_link(), QString());
        testsupport::RecordingOpener opener;
        help.help_item_double_clicked();
        QCOMPARE(opener.urls().size(), 0);
        help.close();
        // The key is present and holds an empty string, so the article selected earlier isn't
        // remembered.
        QCOMPARE(settings_get(help_setting_file, "current_article").get<QString>(), QString());
    }

    void close_stores_the_selected_article_and_size()
    {
        {
            HelpWidget help(&m_hub);
            help.help_show(QStringLiteral("TQE8810"));
            // 640 differs from the default width of 600, so the checks below can't pass by
            // accident.
            help.resize(640, 700);
            help.close();
        }
        QCOMPARE(settings_get(help_setting_file, "current_article").get<QString>(), QStringLiteral("TQE8810"));
        QCOMPARE(settings_get(help_setting_file, "width").get<int>(), 640);
        // Built after the first widget is gone and not shown: the width and the article are
        // restored by the constructor.
        HelpWidget again(&m_hub);
        QCOMPARE(again.width(), 640);
        QCOMPARE(again.current_article, QStringLiteral("TQE8810"));
    }

    void stored_size_of_another_type_is_ignored_data()
    {
        // JSON text rather than a number, so that parsing it in the test gives the stored value
        // its type: a string for "\"700\"", a decimal for 700.5.
        QTest::addColumn<QByteArray>("width");
        QTest::newRow("text") << QByteArray("\"700\"");
        QTest::newRow("decimal") << QByteArray("700.5");
    }
    void stored_size_of_another_type_is_ignored()
    {
        QFETCH(QByteArray, width);
        nlohmann::ordered_json datas = settings_read(help_setting_file);
        datas["width"] = nlohmann::ordered_json::parse(width.toStdString());
        QVERIFY(settings_save(help_setting_file, datas));
        HelpWidget help(&m_hub);
        // The default width. The text isn't converted to 700 and the decimal isn't cut to 700.
        QCOMPARE(help.width(), 600);
    }

    void language_change_empties_the_tree()
    {
        HelpWidget help(&m_hub);
        help.help_show(QStringLiteral("TQE8802"));
        ui_of(help)->search_bar->setText(QStringLiteral("lien"));
        // Clears both the model and the search text. The groups come back at the next help_show(),
        // not here.
        help.retranslate();
        QCOMPARE(help.help_model->rowCount(), 0);
        QCOMPARE(ui_of(help)->search_bar->text(), QString());
        help.help_show();
        QCOMPARE(help.help_model->rowCount(), 14);
    }
};

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestHelpWidget)
#include "test_help_widget.moc"
