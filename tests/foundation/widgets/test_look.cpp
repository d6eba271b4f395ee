// Window and pop-up placement on a fixed screen, the look helpers and the
// bracket highlight of formula fields.
#include "foundation/input_bounds.h"
#include "foundation/widgets/tools_look.h"
#include "support/drawn_texts.h"
#include "support/scripted_dialogs.h"
#include "support/test_env.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QApplication>
#include <QHelpEvent>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>
#include <QTextBlock>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

// The tests share no fixture: each builds its own widgets, and the placement tests of windows and
// pop-ups create a FixedScreen so that their numbers don't depend on the real display.
class TestLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void window_placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("always_center");
        QTest::addColumn<QRect>("placed");

        const QRect screen(0, 0, 1920, 1040);
        // 90 % of 1920 x 1040 is 1728 x 936. Centred, that leaves (1920 - 1728) / 2 = 96 and (1040
        // - 936) / 2 = 52.
        QTest::newRow("larger than the screen: 90 % and centred")
            << screen << QRect(0, 0, 3000, 2000) << false << false << QRect(96, 52, 1728, 936);
        // The width 2500 becomes 1728. From x 10 the window ends at 1738, still inside 1920, so
        // its position and height stay.
        QTest::newRow("only wider: width fitted, stays inside")
            << screen << QRect(10, 10, 2500, 500) << false << false << QRect(10, 10, 1728, 500);
        // The height 1500 becomes 936, but 200 + 936 = 1136 passes 1040. The window is then
        // centred on the screen: x (1920 - 500) / 2 = 710, y 52.
        QTest::newRow("only taller: height fitted, then centred as it passes the bottom")
            << screen << QRect(100, 200, 500, 1500) << false << false << QRect(710, 52, 500, 936);
        QTest::newRow("inside, left alone") << screen << QRect(200, 200, 400, 300) << false << false
                                            << QRect(200, 200, 400, 300);
        // The parent, 1000 x 800 at (100, 100), has its middle at (600, 500). Less half the
        // window, 200 and 150, that gives (400, 350).
        QTest::newRow("inside, centred on its parent")
            << screen << QRect(200, 200, 400, 300) << false << true << QRect(400, 350, 400, 300);
        // At x 0 the window counts as outside, and this comes before centring on the parent: it
        // goes to the middle of the screen, (1920 - 400) / 2 = 760 and (1040 - 300) / 2 = 370.
        QTest::newRow("exactly at the left edge counts as outside")
            << screen << QRect(0, 200, 400, 300) << false << true << QRect(760, 370, 400, 300);
        QTest::newRow("off the screen") << screen << QRect(5000, 4000, 400, 300) << false << false
                                        << QRect(760, 370, 400, 300);
        // The window takes the area's left edge, 100, but y 0 rather than the area's top of 40.
        // Its size stays, and the request to centre it has no effect.
        QTest::newRow("maximised: left edge, height 0")
            << QRect(100, 40, 1820, 1000) << QRect(500, 500, 800, 600) << true << true << QRect(100, 0, 800, 600);
    }
    void window_placement()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, window);
        QFETCH(bool, maximized);
        QFETCH(bool, always_center);
        QFETCH(QRect, placed);
        testsupport::FixedScreen screen(area);
        QWidget parent;
        // The expected position in the row centred on the parent rests on this geometry.
        parent.setGeometry(100, 100, 1000, 800);
        QWidget placed_window;
        placed_window.setGeometry(window);
        // The maximised state travels as a dynamic property, the same one window_state_follow sets
        // on a window.
        placed_window.setProperty("ismaximized_on", maximized);
        QVERIFY(move_window_tool(&parent, &placed_window, always_center));
        QCOMPARE(QRect(placed_window.pos(), placed_window.size()), placed);
    }

    void window_placement_needs_two_widgets()
    {
        QWidget window;
        window.setGeometry(5000, 5000, 10, 10);
        // With either widget missing the function returns false, and the window stays where it was
        // although it lies off the screen.
        QVERIFY(!move_window_tool(nullptr, &window));
        QVERIFY(!move_window_tool(&window, nullptr));
        QCOMPARE(window.pos(), QPoint(5000, 5000));
    }

    // The button is 80 x 24 and the pop-up 200 x 150. At x 1830 the pop-up would end at 2030, past
    // 1920, so its right edge meets the button's at 1910, which puts it at x 1710.
    void popup_under_its_button_data()
    {
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<bool>("left_force");
        QTest::addColumn<QPoint>("popup");
        QTest::newRow("below, left-aligned") << QPoint(100, 100) << false << QPoint(100, 124);
        // The button whole on the screen: a pop-up never passes the screen's edge.
        QTest::newRow("near the right edge: right-aligned") << QPoint(1830, 100) << false << QPoint(1710, 124);
        // Below, the pop-up would end at 1000 + 24 + 150 = 1174, past 1040. Above, it starts at
        // 1000 - 150 = 850.
        QTest::newRow("near the bottom: above") << QPoint(100, 1000) << false << QPoint(100, 850);
        // There is room to the right, but the flag aligns the right edges all the same: 400 + 80 -
        // 200 = 280.
        QTest::newRow("forced to the left") << QPoint(400, 100) << true << QPoint(280, 124);
    }
    void popup_under_its_button()
    {
        QFETCH(QPoint, button);
        QFETCH(bool, left_force);
        QFETCH(QPoint, popup);
        testsupport::FixedScreen screen(QRect(0, 0, 1920, 1040));
        QWidget window;
        // The window starts at (0, 0), so the button's position inside it is also its global
        // position.
        window.setGeometry(0, 0, 1920, 1040);
        QPushButton opener(&window);
        opener.setGeometry(QRect(button, QSize(80, 24)));
        QWidget menu;
        menu.resize(200, 150);
        move_widget_ss_bouton(&opener, &menu, left_force);
        QCOMPARE(menu.pos(), popup);
        // The global point of a button is its lower left corner, the place where a pop-up below it
        // starts.
        QCOMPARE(find_global_point(&opener), button + QPoint(0, 24));
    }

    // On a small screen a pop-up taller than the room on either side of its
    // button (the room attribute pop-ups are 463 and 455 high) stays whole on
    // the screen, over its button if need be; so does one near an edge.
    void popup_stays_on_the_screen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QSize>("popup");
        QTest::addColumn<QPoint>("placed");
        const QRect small(0, 0, 1024, 768);
        // Below, 313 + 24 + 455 = 792 passes 768; above, 313 - 455 is negative. Neither side has
        // room, so the pop-up goes to the top edge and covers the button.
        QTest::newRow("233 under a button at 313 px") << small << QPoint(600, 313) << QSize(381, 455)
                                                      << QPoint(600, 0);
        // Above, the pop-up lacks just 8 pixels (455 - 463), and it is moved to 0 rather than cut.
        QTest::newRow("231 under a button at 455 px") << small << QPoint(600, 455) << QSize(323, 463)
                                                      << QPoint(600, 0);
        // 200 + 24 + 455 = 679 stays within 768, so the usual place is kept.
        QTest::newRow("below still fits") << small << QPoint(600, 200) << QSize(381, 455) << QPoint(600, 224);
        // Left-aligned, the pop-up ends at 405, past 400. Right-aligned, it would start at 90 -
        // 395 = -305, so it is moved to the left edge.
        QTest::newRow("right-aligned would pass the left edge")
            << QRect(0, 0, 400, 768) << QPoint(10, 100) << QSize(395, 100) << QPoint(0, 124);
        // The limits are the area's own: its bottom is 40 + 728 = 768 and its top 40. The pop-up
        // has room on neither side and lands at y 40, not 0.
        QTest::newRow("a screen that does not start at 0") << QRect(1024, 40, 1024, 728) << QPoint(1100, 300)
                                                           << QSize(323, 463) << QPoint(1100, 40);
        QTest::newRow("larger than the screen: shrunk to it")
            << small << QPoint(100, 300) << QSize(1200, 900) << QPoint(0, 0);
    }
    void popup_stays_on_the_screen()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, button);
        QFETCH(QSize, popup);
        QFETCH(QPoint, placed);
        testsupport::FixedScreen screen(area);
        QWidget window;
        window.setGeometry(area);
        QPushButton opener(&window);
        // The window lies at the area's origin, so the origin is subtracted to bring the button to
        // the global position the row names.
        opener.setGeometry(QRect(button - area.topLeft(), QSize(80, 24)));
        QWidget menu;
        menu.resize(popup);
        move_widget_ss_bouton(&opener, &menu);
        QCOMPARE(menu.pos(), placed);
        // Position alone wouldn't show a pop-up that is too large, so the whole rectangle must lie
        // in the area. In the last row this requires that 1200 x 900 has been reduced to the
        // screen.
        QVERIFY2(area.contains(QRect(menu.pos(), menu.size())), qPrintable(QStringLiteral("%1,%2 %3x%4")
                 .arg(menu.x()).arg(menu.y()).arg(menu.width()).arg(menu.height())));
    }

    void popup_under_a_tab_data()
    {
        QTest::addColumn<int>("popup_width");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("from_left_edge");
        QTest::newRow("fits: starts at the tab's left edge") << 200 << 0 << true;
        // In a window 600 wide, a pop-up of 590 leaves 10 pixels. The second tab starts further in
        // than that, so the pop-up has to end at the tab's right edge.
        QTest::newRow("too wide: ends at the tab's right edge") << 590 << 1 << false;
    }
    void popup_under_a_tab()
    {
        QFETCH(int, popup_width);
        QFETCH(int, tab);
        QFETCH(bool, from_left_edge);
        QWidget window;
        window.setGeometry(100, 100, 600, 400);
        QTabBar bar(&window);
        bar.addTab("Murs");
        bar.addTab("Dalles");
        bar.move(0, 0);
        // The tab rectangles depend on the font and the style. The bar gets its natural size
        // first, and the expected places are then computed from the tabs.
        bar.resize(bar.sizeHint());
        QWidget popup;
        popup.resize(popup_width, 100);
        place_under_tab(&bar, &window, tab, &popup);
        const QRect rect = bar.tabRect(tab);
        const QPoint below = bar.mapToGlobal(rect.bottomLeft());
        QCOMPARE(popup.pos().y(), below.y());
        // Left-aligned, the pop-up starts one pixel before the tab. In the other case its x plus
        // its width must equal the x of the tab's last pixel column.
        if (from_left_edge)
            QCOMPARE(popup.pos().x(), below.x() - 1);
        else
            QCOMPARE(popup.pos().x() + popup.width(), bar.mapToGlobal(rect.bottomRight()).x());
    }

    // A maximized window stores its screen's size, so it opens as large
    // again; the keys a file has keep their places.
    void window_size_in_settings_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }
    void window_size_in_settings()
    {
        QFETCH(bool, maximized);
        QWidget window;
        window.resize(640, 480);
        // Starts with the opposite flag, an outdated height and no width. The flag and the height
        // must be replaced where they stand, the width is added at the end, and tab_index is left
        // alone.
        nlohmann::ordered_json datas = {{"ismaximized_on", !maximized}, {"tab_index", 2}, {"height", 1}};
        window_size_store(datas, &window, maximized);
        // For a maximised window this is the full screen geometry, not the area left free by
        // panels.
        const QSize expected = maximized ? window.screen()->geometry().size() : QSize(640, 480);
        // Compared as text, because ordered_json keeps the order of insertion and the dump
        // therefore shows the place of each key as well as its value.
        QCOMPARE(QString::fromStdString(datas.dump()),
                 QString(R"({"ismaximized_on":%1,"tab_index":2,"height":%2,"width":%3})")
                     .arg(maximized ? "true" : "false")
                     .arg(expected.height())
                     .arg(expected.width()));
    }

    void window_state_followed()
    {
        QWidget window;
        window.resize(300, 200);
        bool maximized = false;
        window.show();
        window.setWindowState(Qt::WindowMaximized);
        // The event is passed directly to the function, which takes the state from the window. One
        // event object therefore serves for both changes.
        QEvent change(QEvent::WindowStateChange);
        window_state_follow(&window, &change, maximized);
        QVERIFY(maximized);
        QCOMPARE(window.property("ismaximized_on").toBool(), true);
        window.setWindowState(Qt::WindowNoState);
        window_state_follow(&window, &change, maximized);
        QVERIFY(!maximized);
        QCOMPARE(window.property("ismaximized_on").toBool(), false);
        // Other changes leave the flag alone.
        window.setWindowState(Qt::WindowMaximized);
        // The window is maximised at this point while the flag is still false, so a function that
        // ignored the event's type would set it here.
        QEvent other(QEvent::FontChange);
        window_state_follow(&window, &other, maximized);
        QVERIFY(!maximized);
    }

    void recent_and_most_used()
    {
        // A repeated name counts once, and the result is sorted by name rather than by time: "c"
        // was used after "b" but comes last.
        QCOMPARE(get_lastest_used({"b", "a", "c", "a"}), QStringList({"a", "b", "c"}));
        QStringList twelve;
        // The numbers are padded to two digits, so that sorting by text gives the same order as
        // counting.
        for (int i = 1; i <= 12; ++i)
            twelve << QString("icone %1").arg(i, 2, 10, QChar('0'));
        QStringList first_ten = twelve.mid(0, 10);
        // Each name was used once, so the first ten win. The latest-used list below keeps the last
        // ten of the same input, 03 to 12.
        QCOMPARE(get_most_used(twelve), first_ten);
        QStringList last_ten = twelve.mid(2);
        QCOMPARE(get_lastest_used(twelve), last_ten);
        // Counts first; ties keep the order of first use.
        QStringList used = twelve;
        // Icons 11 and 12 now have two uses each and are sure of a place. The eight places left go
        // to 01 to 08, so 09 and 10 drop out. The result is sorted, so 11 precedes 12 although 12
        // was repeated first.
        used << "icone 12" << "icone 11";
        QStringList expected = twelve.mid(0, 8) + QStringList{"icone 11", "icone 12"};
        QCOMPARE(get_most_used(used), expected);
        // Sorting respects case: capitals come before small letters, hence B, Z, a.
        QCOMPARE(get_most_used({"Z", "a", "B"}), QStringList({"B", "Z", "a"}));
    }

    // The rows sit on both sides of each limit: user attributes run from 2000 to 11999, imported
    // ones from 55000 to 98999, and 99000 is unknown. Numbers below 2000 and from 12000 to 54999
    // belong to the program, and so does a text that is no number.
    void number_badge_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("colour");
        QTest::newRow("1999") << "1999" << "Attribut Tectora" << "";
        QTest::newRow("2000") << "2000" << "Attribut utilisateur" << "#c4ffc4";
        QTest::newRow("11999") << "11999" << "Attribut utilisateur" << "#c4ffc4";
        QTest::newRow("12000") << "12000" << "Attribut Tectora" << "";
        QTest::newRow("54999") << "54999" << "Attribut Tectora" << "";
        QTest::newRow("55000") << "55000" << "Attribut Import" << "#c4ffc4";
        QTest::newRow("98999") << "98999" << "Attribut Import" << "#c4ffc4";
        QTest::newRow("99000") << "99000" << "Attribut inconnu" << "#f0be82";
        QTest::newRow("not a number") << "Nom" << "Attribut Tectora" << "";
    }
    void number_badge()
    {
        QFETCH(QString, number);
        QFETCH(QString, tooltip);
        QFETCH(QString, colour);
        QLabel label(number);
        set_appearance_number(&label);
        QCOMPARE(label.toolTip(), tooltip);
        // An empty colour means that the style sheet must not set a background at all.
        if (colour.isEmpty())
            QVERIFY(!label.styleSheet().contains("background-color"));
        else
            QVERIFY(label.styleSheet().contains("background-color:" + colour));
    }

    void type_button()
    {
        QToolButton button;
        // The part after " - " gives the type and the tooltip, and the part before it is dropped.
        // A text without that separator, like the last one here, is the type itself.
        set_appearence_type(&button, "ComboBox non modifiable - Nombre entier");
        QCOMPARE(button.text(), QString("123"));
        QCOMPARE(button.toolTip(), QString("Nombre entier"));
        set_appearence_type(&button, "Texte - Nombre décimal");
        QCOMPARE(button.text(), QString("0,0"));
        set_appearence_type(&button, "Texte");
        QCOMPARE(button.text(), QString("ABC"));
        QCOMPARE(button.toolTip(), QString("Texte"));
    }

    void icon_size_limit()
    {
        testsupport::TestHome home;
        const QString small = home.path() + "small.png";
        const QString big = home.path() + "big.png";
        // The limit is inclusive: 10000 bytes pass and 10001 don't. The files hold no image data,
        // so the size alone decides.
        QVERIFY(testsupport::write_file(small, QByteArray(10000, 'x')));
        QVERIFY(testsupport::write_file(big, QByteArray(10001, 'x')));
        testsupport::ScriptedMessages messages;
        QVERIFY(get_image_dimensions(small));
        // With false the refusal is silent, which the count of zero messages confirms. The answers
        // are queued after that, for the two calls that do show a message.
        QVERIFY(!get_image_dimensions(big, false));
        QCOMPARE(messages.calls().size(), 0);
        messages.answer(MessageButton::Ok).answer(MessageButton::Ok);
        QVERIFY(!get_image_dimensions(big));
        // An absent file is refused too, with a message of its own instead of the one about size.
        QVERIFY(!get_image_dimensions(home.path() + "missing.png"));
        QCOMPARE(messages.calls().size(), 2);
        QCOMPARE(messages.calls().at(0).message,
                 QString("La taille de l'icône choisie est supérieure à 10 ko.\nVeuillez choisir une icône plus petite."));
        QCOMPARE(messages.calls().at(1).message, QString("La recherche du poids de l'image a échouée, désolé."));
    }

    // In "SI((a+b)>0)" the brackets stand at 2, 3, 7 and 10. The inner pair is 3 and 7, the outer
    // pair 2 and 10, so selecting 3 to 4 must highlight 7, and 10 to 11 must highlight 2.
    void matching_bracket_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("highlighted");  // -1: none
        QTest::newRow("opening bracket selected forward") << 3 << 4 << 7;
        QTest::newRow("opening bracket selected backward") << 4 << 3 << 7;
        QTest::newRow("closing bracket") << 10 << 11 << 2;
        QTest::newRow("another character") << 4 << 5 << -1;
        // Anchor and position are equal, so nothing is selected although a bracket follows the
        // cursor.
        QTest::newRow("no selection") << 3 << 3 << -1;
    }
    void matching_bracket()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        QFETCH(int, highlighted);
        QPlainTextEdit editor("SI((a+b)>0)");
        QSignalSpy changed(&editor, &QPlainTextEdit::textChanged);
        // A highlight left from an earlier selection is cleared.
        QTextCursor cursor = editor.textCursor();
        // Selecting the bracket at 2 highlights its partner at 10, so each row starts with an old
        // highlight that has to be replaced or removed.
        cursor.setPosition(2);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        selectionner_parentheses(&editor);
        QCOMPARE(editor.extraSelections().size(), 1);

        // The first call moves the anchor along with the cursor. The second keeps the anchor, so
        // the selection can also run backward.
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        selectionner_parentheses(&editor);
        const auto selections = editor.extraSelections();
        if (highlighted < 0) {
            QVERIFY(selections.isEmpty());
        } else {
            QCOMPARE(selections.size(), 1);
            QCOMPARE(selections.at(0).cursor.selectionStart(), highlighted);
            QCOMPARE(selections.at(0).cursor.selectionEnd(), highlighted + 1);
            QCOMPARE(selections.at(0).format.background().color(), QColor(0, 120, 215));
        }
        // The text, its undo history and its change signal stay untouched.
        QCOMPARE(editor.toPlainText(), QString("SI((a+b)>0)"));
        // Extra selections lie outside the document. Highlighting through character formats would
        // have left an undo step.
        QVERIFY(!editor.document()->isUndoAvailable());
        QCOMPARE(changed.size(), 0);
    }

    void selection_look()
    {
        QWidget widget;
        changer_apparence_selection(&widget);
        QCOMPARE(widget.palette().color(QPalette::Inactive, QPalette::Highlight), QColor("#BAD0E7"));
        QCOMPARE(widget.palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));

        QWidget other;
        QPalette palette = other.palette();
        // Red is set for the active state alone, so finding it under the inactive state shows that
        // the function copied it across. The palette checked is the one it returns.
        palette.setColor(QPalette::Active, QPalette::Highlight, Qt::red);
        other.setPalette(palette);
        const QPalette kept = changer_selection_apparence(&other);
        QCOMPARE(kept.color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::red));
        QCOMPARE(other.font().pointSize(), 10);

        QStandardItem item("Mur");
        QFont bold = item.font();
        bold.setBold(true);
        item.setFont(bold);
        // The item was already bold, and passing false must not take that away. The last argument
        // adds italics.
        get_look_qs(&item, false, true);
        QVERIFY(item.font().bold());
        QVERIFY(item.font().italic());
        QCOMPARE(item.font().pointSize(), 10);
    }

    // The look every view of the program takes lays out a long text by its
    // first characters, in the cell and in its tooltip; the model keeps it whole.
    void long_texts_bounded_in_views_data()
    {
        QTest::addColumn<bool>("tree");
        QTest::newRow("tree view") << true;
        QTest::newRow("table view") << false;
    }
    void long_texts_bounded_in_views()
    {
        QFETCH(bool, tree);
        // Three times the limit plus a distinct ending, so a text that wasn't cut is easy to tell.
        // The shown form is the first display_text_max_chars characters and one ellipsis
        // character.
        const QString whole = QString(3 * display_text_max_chars, QLatin1Char('a')) + "FIN";
        const QString shown = whole.left(display_text_max_chars) + QChar(0x2026);
        // Declared before the view so that it is destroyed after it: setStyle doesn't take
        // ownership, and the view uses the style while it exists. The same holds for the model.
        testsupport::DrawnTexts style;
        QStandardItemModel model;
        auto* cell = new QStandardItem(whole);
        cell->setToolTip(whole);
        model.appendRow({new QStandardItem("court"), cell});
        std::unique_ptr<QAbstractItemView> view;
        if (tree)
            view = std::make_unique<QTreeView>();
        else
            view = std::make_unique<QTableView>();
        view->setStyle(&style);
        view->setModel(&model);
        if (tree)
            get_look_treeview(view.get());
        else
            get_look_tableview(view.get());
        view->resize(600, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // grab paints the view at once, so the drawn texts are recorded before the checks.
        view->grab();
        QVERIFY(style.texts.contains("court"));
        QVERIFY(style.texts.contains(shown));
        // The limit plus the ellipsis is the longest text drawn. Together with the checks above,
        // this excludes a second drawing of the whole text.
        QCOMPARE(style.longest(), shown.size());
        QCOMPARE(model.item(0, 1)->text(), whole);
        // The edit role must stay whole as well, since an editor opened on a shortened text would
        // write the loss back to the model.
        QCOMPARE(model.item(0, 1)->data(Qt::EditRole).toString(), whole);

        const QPoint inside = view->visualRect(model.index(0, 1)).center();
        // The tooltip is requested by an event at the middle of the long cell, so no real mouse is
        // needed.
        QHelpEvent help(QEvent::ToolTip, inside, view->viewport()->mapToGlobal(inside));
        QApplication::sendEvent(view->viewport(), &help);
        // Waits for the tooltip text to appear. Hiding it afterwards matters because QToolTip is
        // shared by the whole application and the next row would otherwise meet this text.
        QTRY_COMPARE(QToolTip::text(), shown);
        QToolTip::hideText();
    }

    // A view with a delegate of its own keeps it.
    void own_delegate_kept()
    {
        // An empty subclass is enough, as the test asks whether the same object is still installed
        // and not how it draws.
        class OwnDelegate : public QStyledItemDelegate {
        };
        QTreeView view;
        auto* own = new OwnDelegate;
        // setItemDelegate doesn't take ownership, so the view is made the parent and deletes the
        // delegate.
        own->setParent(&view);
        view.setItemDelegate(own);
        get_look_treeview(&view);
        QCOMPARE(view.itemDelegate(), own);
    }
};

QTEST_MAIN(TestLook)
#include "test_look.moc"
