/*
 * Checks how help identifiers become article addresses and back, how such an address is opened,
 * and how buttons carry their identifier in a tooltip line and in their "what's this" text. The
 * address tests share one builder for the expected text, so a change of address format is made
 * there. Opening runs against a replaced URL opener and scripted messages, and the opener must be
 * put back before the checks. The last tests cover small lookup tables for languages and favourite
 * file endings.
 */
#include "foundation/widgets/help_tooltips.h"
#include "platform/services.h"
#include "support/scripted_messages.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

namespace {

// Builds the expected address independently of the function under test. The identifier goes in
// twice, as the last path part and as the name parameter. The language is inserted as given, so
// callers pass the final code, such as "en_US".
QString article(const QString& id, const QString& language)
{
    return help_site_address + "/Customer/s/article/" + id + "?name=" + id + "&language=" + language;
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void full_link_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        // The blanks are trimmed, the identifier is put in upper case and the language in lower
        // case.
        QTest::newRow("blanks and lower case") << " tqe8750 " << "FR" << article("TQE8750", "fr");
        // The case of the language matters here: "EN" becomes en_US, while "en" in the next row
        // stays en.
        QTest::newRow("EN") << "TQE8750" << "EN" << article("TQE8750", "en_US");
        QTest::newRow("en") << "TQE8750" << "en" << article("TQE8750", "en");
        // A language outside the interface's own falls back to the English article, en_US.
        QTest::newRow("not an interface language") << "TQE8750" << "PT" << article("TQE8750", "en_US");
        QTest::newRow("German") << "TQE8746" << "DE" << article("TQE8746", "de");
        QTest::newRow("ZID has no article") << "ZID0001" << "FR" << "";
        QTest::newRow("empty") << "" << "FR" << "";
    }
    void full_link()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(help_get_full_link(identifier, language), expected);
    }

    void short_link_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");

        QTest::newRow("article") << article("TQE8750", "fr") << "TQE8750";
        // The address comes from help_get_full_link itself, so this row fails if the two functions
        // stop agreeing on the format. The identifier returns in upper case.
        QTest::newRow("round trip") << help_get_full_link("tqe8761", "IT") << "TQE8761";
        // The identifier is present in the path, yet the result is empty: an address without its
        // query isn't accepted.
        QTest::newRow("no query") << help_site_address + "/Customer/s/article/TQE8750" << "";
        // Differs from the first row in the scheme alone, so https is required.
        QTest::newRow("http") << QString(article("TQE8750", "fr")).replace("https:", "http:") << "";
        QTest::newRow("too short") << help_site_address + "/Customer/s/article/TQE1?name=TQE1" << "";
    }
    void short_link()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(help_get_short_link(address), expected);
    }

    // Only web addresses reach the browser; what is not opened comes back as
    // a warning naming the address and why, and a browser that cannot show
    // it is told by the opener, once.
    void open_link_only_web_addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("browser_opens");
        QTest::addColumn<QString>("reported");  // empty: handed to the browser
        QTest::addColumn<QString>("told");      // what the opener tells, empty: nothing

        const QString web = article("TQE8750", "fr");
        // The address replaces %1. For the empty address the two blanks around the marker remain
        // side by side.
        const QString not_web = "L'aide n'est pas affichée : %1 n'est pas une adresse web.";
        QTest::newRow("article") << web << true << "" << "";
        // The address was handed over, so the call still counts as done and reports no problem.
        // The failure reaches the user through the message box instead.
        QTest::newRow("no browser") << web << false << ""
                                    << "L'adresse " + web + " n'a pas été ouverte.\nAucun programme n'a pu l'ouvrir.";
        QTest::newRow("file URL") << "file:///usr/bin/xterm" << true << not_web.arg("file:///usr/bin/xterm") << "";
        QTest::newRow("program") << "/usr/bin/xterm" << true << not_web.arg("/usr/bin/xterm") << "";
        QTest::newRow("empty") << "" << true << not_web.arg("") << "";
    }
    void open_link_only_web_addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, browser_opens);
        QFETCH(QString, reported);
        QFETCH(QString, told);
        QList<QUrl> opened;
        // Records each address instead of starting a browser, and returns the row's flag as the
        // browser's success.
        platform::set_url_opener([&](const QUrl& url) {
            opened.append(url);
            return browser_opens;
        });
        testsupport::ScriptedMessages messages;
        // An answer is queued just for the row that expects a message.
        if (!told.isEmpty())
            messages.answer(MessageButton::Ok);
        Notice problem;
        const bool done = help_open_link(address, &problem);
        // Put back before the checks, because a failed QCOMPARE leaves the function at once and
        // the opener would keep references to its dead locals.
        platform::set_url_opener({});
        QCOMPARE(done, reported.isEmpty());
        QCOMPARE(problem.text, reported);
        if (!done)
            QCOMPARE(problem.level, Notice::Warning);
        // Each https address must reach the opener exactly once, even where the browser then
        // fails; the other addresses must not reach it.
        const bool web = address.startsWith("https:");
        QCOMPARE(opened, web ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
        QCOMPARE(messages.calls().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QCOMPARE(messages.calls().first().message, told);
    }

    void tooltips_untouched_while_help_mode_is_off()
    {
        QPushButton button;
        button.setToolTip("Enregistrer");
        // Nothing in this test turns help mode on, so both the tooltip and the "what's this" text
        // must stay as they were.
        help_modify_tooltips(&button, "TQE8750", "Aide");
        QCOMPARE(button.toolTip(), QString("Enregistrer"));
        QCOMPARE(button.whatsThis(), QString());
    }

    void tooltip_line_data()
    {
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("line_added");
        QTest::addColumn<QString>("whats_this");

        QTest::newRow("article") << "Enregistrer" << "TQE8750" << true << "TQE8750";
        // The identifier is stored as written; it isn't put in upper case here.
        QTest::newRow("lower case id") << "Enregistrer" << "tqe8750" << true << "tqe8750";
        // The line is added, but without an article there is no identifier to store.
        QTest::newRow("help line only") << "Enregistrer" << "ZID0001" << true << "";
        QTest::newRow("other id") << "Enregistrer" << "ABC8750" << false << "";
        QTest::newRow("no tooltip") << "" << "TQE8750" << false << "";
    }
    void tooltip_line()
    {
        QFETCH(QString, tooltip);
        QFETCH(QString, identifier);
        QFETCH(bool, line_added);
        QFETCH(QString, whats_this);

        QPushButton button;
        button.setToolTip(tooltip);
        help_add_tooltip_line(&button, identifier, "Aide en ligne");
        const QString once = button.toolTip();
        // The second call finds the line already there and must leave the tooltip unchanged.
        help_add_tooltip_line(&button, identifier, "Aide en ligne");
        QCOMPARE(button.toolTip(), once);  // the line is added once
        QCOMPARE(button.whatsThis(), whats_this);
        if (line_added) {
            QCOMPARE(once, "<p style='white-space:pre'>" + tooltip +
                               "<br><br><img src=':/Images/help.png' width='14' height='14'><b> Aide en ligne</b>");
        } else {
            QCOMPARE(once, tooltip);
        }
    }

    // Three widgets stand side by side, each 100 pixels wide and 30 high, so the x of a point
    // picks the widget and y 80 falls below them all.
    void button_under_the_mouse()
    {
        QWidget parent;
        parent.resize(300, 100);
        auto* with_article = new QPushButton("Enregistrer", &parent);
        with_article->setGeometry(0, 0, 100, 30);
        with_article->setWhatsThis("TQE8750");
        auto* plain = new QPushButton("Autre", &parent);
        plain->setGeometry(100, 0, 100, 30);
        auto* label = new QLabel("Texte", &parent);
        label->setGeometry(200, 0, 100, 30);
        // The label has an identifier as well, but it isn't a button and must give nothing.
        label->setWhatsThis("TQE8751");
        parent.show();
        // The window has to be on screen before points are mapped to global positions and looked
        // up.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        QCOMPARE(help_pressed_at(&parent, parent.mapToGlobal(QPoint(10, 10))), QString("TQE8750"));
        QCOMPARE(help_pressed_at(&parent, parent.mapToGlobal(QPoint(110, 10))), QString());
        QCOMPARE(help_pressed_at(&parent, parent.mapToGlobal(QPoint(210, 10))), QString());
        QCOMPARE(help_pressed_at(&parent, parent.mapToGlobal(QPoint(10, 80))), QString());
        QCOMPARE(help_pressed_at(nullptr, QPoint()), QString());
    }

    void language_identifiers()
    {
        QCOMPARE(get_code_langue("CS"), QString("1029"));
        // An unknown language falls back to 1033.
        QCOMPARE(get_code_langue("XX"), QString("1033"));
    }

    void favourite_extensions()
    {
        const TextTable table = get_favorites_tectora_dict();
        QCOMPARE(table.size(), 29);
        QCOMPARE(table.at(0).first, QString(".sgsfnfx"));
        QCOMPARE(table.value(".aufanfx"), QString("second-œuvre"));
        const QStringList keys = table.keys();
        // A set drops duplicates, so the same size as the table proves that each ending occurs
        // once.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 29);
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
