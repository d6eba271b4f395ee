// The models window's tab bar and its two popups without the window: close
// buttons and their indices after moves, the stubs of the fixed tabs, the
// tab sizes, the drag bounds (a drag stopped at the fixed tabs and at "+",
// no drag while only the fixed tabs exist, a release outside every tab); the
// delete-tab popup's answers and the model popup's title checks and icon.
#include "attribute_sets/models_tab_bar.h"
#include "attribute_sets/models_tab_del.h"
#include "attribute_sets/models_tab_modify.h"
#include "foundation/main_datas.h"
#include "resources/resources_init.h"
#include "support/test_env.h"
#include "support/widget_parts.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A tab widget laid out as the models window lays it: "+" first, then the
// models before it.
struct Bar {
    std::unique_ptr<BoundedTabWidget> tabs;
    ModelsTabBar* bar = nullptr;

    explicit Bar(const QStringList& titles)
    {
        bar = new ModelsTabBar();
        tabs = std::make_unique<BoundedTabWidget>(bar);
        tabs->addTab(new QWidget(), QString());
        for (const QString& title : titles)
            tabs->insertTab(tabs->count() - 1, new QWidget(), title);
        tabs->resize(900, 300);
        tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabs.get()));
    }
    QStringList texts() const
    {
        QStringList result;
        for (int i = 0; i < bar->count(); ++i)
            result.append(bar->tabText(i));
        return result;
    }
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, bar->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    }
    // Presses on the middle of a tab, moves the mouse by steps of 5 pixels to x
    // and releases at release (x on the middle line when not given).
    void drag(int index, int x, QPoint release = QPoint())
    {
        const QPoint start = bar->tabRect(index).center();
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        const int step = x < start.x() ? -5 : 5;
        for (int at = start.x(); step < 0 ? at >= x : at <= x; at += step)
            send(QEvent::MouseMove, QPoint(at, start.y()), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, release.isNull() ? QPoint(x, start.y()) : release, Qt::NoButton);
    }
    QPushButton* button(int index) const
    {
        return qobject_cast<QPushButton*>(bar->tabButton(index, QTabBar::RightSide));
    }
};

}  // namespace

class TestModelsTabBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quillon_resources_init(); }

    void buttonsAndSizes()
    {
        Bar b({"Ouvrage", "Composant", "Murs", "Sols"});
        QCOMPARE(b.texts(), (QStringList{"Ouvrage", "Composant", "Murs", "Sols", ""}));
        QVERIFY(!b.bar->tabButton(4, QTabBar::RightSide));
        for (int i : {0, 1}) {
            QVERIFY(b.button(i));
            QVERIFY(!b.button(i)->isEnabled());
            QVERIFY(b.button(i)->maximumWidth() <= 5);
        }
        QVERIFY(b.button(2) && b.button(2)->isEnabled());
        QCOMPARE(b.bar->tabRect(4).width(), 40);
        QCOMPARE(b.bar->tabRect(2).width(), 110);

        QSignalSpy deleted(b.bar, &BoundedTabBar::del_signal);
        b.button(0)->click();
        QCOMPARE(deleted.count(), 0);
        // The button travels with its tab; the index is the tab's at the click.
        QPushButton* murs = b.button(2);
        b.bar->moveTab(2, 3);
        murs->click();
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0).at(0).toInt(), 3);
        b.bar->del_tab(b.button(1));
        QCOMPARE(deleted.count(), 1);
    }

    // However many models, the "+" tab stays in view: crowded tabs first
    // give up their 110-pixel minimum, then shorten their titles.
    void addTabStaysInView_data()
    {
        QTest::addColumn<int>("models");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("whole");
        QTest::newRow("room for all at 110 px") << 4 << "Mur %1" << true;
        QTest::newRow("crowded: tabs as wide as their titles") << 6 << "Mur %1" << true;
        QTest::newRow("many: titles shortened") << 8 << "Mur porteur extérieur %1" << false;
    }
    void addTabStaysInView()
    {
        QFETCH(int, models);
        QFETCH(QString, title);
        QFETCH(bool, whole);
        QStringList titles{"Ouvrage", "Composant"};
        for (int i = 0; i < models; ++i)
            titles << title.arg(i + 1);
        Bar b(titles);
        b.tabs->resize(900, 300);
        QCoreApplication::processEvents();
        const int add = b.bar->count() - 1;
        QVERIFY2(b.bar->rect().contains(b.bar->tabRect(add)),
                 qPrintable(QStringLiteral("+ at %1 in a bar of %2").arg(b.bar->tabRect(add).x()).arg(b.bar->width())));
        QCOMPARE(b.bar->tabRect(add).width(), 40);
        // A whole title, the close button and the tab's padding.
        const int needed = b.bar->fontMetrics().horizontalAdvance(b.bar->tabText(add - 1)) + b.button(add - 1)->width() + 10;
        QCOMPARE(b.bar->tabRect(add - 1).width() >= needed, whole);
        if (models <= 4)
            QCOMPARE(b.bar->tabRect(2).width(), 110);
        QVERIFY(!b.bar->usesScrollButtons());
    }

    // The room the tabs need is taken again when a title changes: a long
    // title crowds the bar (the others give up their 110 pixels), and the
    // short one back gives them their 110 pixels again.
    void titleChangeCrowdsTheBar()
    {
        Bar b({"Ouvrage", "Composant", "Murs", "Sols", "Toits", "Dalles"});
        QCoreApplication::processEvents();
        QCOMPARE(b.bar->tabRect(3).width(), 110);
        b.bar->setTabText(2, QStringLiteral("Murs porteurs extérieurs en maçonnerie de blocs creux %1").arg(2));
        QCoreApplication::processEvents();
        QVERIFY(b.bar->tabRect(3).width() < 110);
        QVERIFY(b.bar->rect().contains(b.bar->tabRect(b.bar->count() - 1)));
        b.bar->setTabText(2, QStringLiteral("Murs"));
        QCoreApplication::processEvents();
        QCOMPARE(b.bar->tabRect(3).width(), 110);
    }

    // Past what shortened titles can hold, the tabs scroll: every one of
    // them can still be reached.
    void tooManyTabsScroll()
    {
        QStringList titles{"Ouvrage", "Composant"};
        for (int i = 0; i < 40; ++i)
            titles << QStringLiteral("Mur %1").arg(i + 1);
        Bar b(titles);
        QCoreApplication::processEvents();
        QVERIFY(b.bar->usesScrollButtons());
        b.tabs->removeTab(2);
        QCoreApplication::processEvents();
        QVERIFY(b.bar->usesScrollButtons());
    }

    void noDragWithoutUserTabs()
    {
        Bar b({"Ouvrage", "Composant"});
        QSignalSpy moved(b.bar, &BoundedTabBar::move_signal);
        b.drag(1, 5);
        b.drag(0, b.bar->tabRect(1).right() + 20);
        QCOMPARE(b.texts(), (QStringList{"Ouvrage", "Composant", ""}));
        QCOMPARE(moved.count(), 0);
        QVERIFY(!b.bar->index_start);
    }

    void dragBounds()
    {
        Bar b({"Ouvrage", "Composant", "Murs", "Sols", "Toits"});
        QSignalSpy moved(b.bar, &BoundedTabBar::move_signal);
        const int composant_right = b.bar->tabRect(1).right();
        const int plus_left = b.bar->tabRect(5).left();

        // Toward "Composant": stopped before its right edge, so "Murs" stays first.
        b.drag(2, 0);
        QCOMPARE(b.texts(), (QStringList{"Ouvrage", "Composant", "Murs", "Sols", "Toits", ""}));
        QVERIFY(b.bar->isTabEnabled(0) && b.bar->isTabEnabled(1) && b.bar->isTabVisible(5));

        // Toward the end: past "Sols", never past "+".
        b.drag(2, 2000);
        QCOMPARE(b.texts().last(), QString());
        QCOMPARE(b.texts().mid(0, 2), (QStringList{"Ouvrage", "Composant"}));
        QVERIFY(b.texts().indexOf("Murs") > 2);
        QVERIFY(b.bar->tabRect(b.texts().indexOf("Murs")).left() > composant_right);
        QVERIFY(b.bar->tabRect(b.texts().indexOf("Murs")).right() <= plus_left);
        QVERIFY(b.bar->isTabVisible(5));
        QVERIFY(moved.count() >= 1);
        QCOMPARE(moved.last().at(0).toInt(), 2);

        // A release outside every tab reports -1.
        moved.clear();
        const int sols = b.texts().indexOf("Sols");
        b.drag(sols, b.bar->tabRect(sols).center().x(), QPoint(5, 400));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), sols);
        QCOMPARE(moved.at(0).at(1).toInt(), -1);
        QVERIFY(!b.bar->index_start);
    }

    // Delete cancels (the key that asked must not confirm); Enter confirms
    // the question last asked, and only that one.
    void deletePopup()
    {
        QWidget owner;
        ModelsTabDel popup(&owner);
        QCOMPARE(popup.tab_index, -1);
        QCOMPARE(testsupport::part<QPushButton>(&popup, "bt_annuler")->shortcut(), QKeySequence(Qt::Key_Delete));
        QSignalSpy confirmed(&popup, &ModelsTabDel::validation_supprimer);
        popup.del_ask_show(3);
        QVERIFY(popup.isVisible());
        QTest::keyClick(&popup, Qt::Key_Escape);
        QVERIFY(!popup.isVisible());
        popup.del_ask_show(4);
        testsupport::part<QPushButton>(&popup, "bt_annuler")->click();
        QVERIFY(!popup.isVisible());
        popup.del_ask_show(5);
        QTest::keyClick(&popup, Qt::Key_Return);
        QVERIFY(!popup.isVisible());
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(0).toInt(), 5);
        QCOMPARE(popup.tab_index, 5);
    }

    void titleChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("verdict");
        const QString used = "Ce titre est déjà utilisé.";
        const QString protected_word = "Ce titre est protégé.";
        QTest::newRow("a new title") << "Murs extérieurs" << true << "";
        QTest::newRow("the title it was opened with") << "Murs" << true << "";
        QTest::newRow("another model's title") << "Sols" << false << used;
        // Type words are protected whatever their case, before the list is looked at.
        QTest::newRow("a built-in title") << "Ouvrage" << false << protected_word;
        QTest::newRow("a type word") << "ouvrage" << false << protected_word;
        QTest::newRow("a type word in capitals") << "OUVRAGE" << false << protected_word;
        QTest::newRow("a built-in key") << "Material" << false << protected_word;
        QTest::newRow("the entry without attributes") << "sans attribut" << false << protected_word;
        QTest::newRow("a mixed-script type word") << QString::fromUtf8("mатериал") << false << protected_word;
        QTest::newRow("the same in Latin letters only") << "material " << true << "";
        QTest::newRow("blanks") << "   " << false << "Vous ne pouvez pas laisser le titre vide.";
        QTest::newRow("another case of a model's title") << "sols" << true << "";
    }
    void titleChecks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, verdict);
        QWidget owner;
        ModelsTabModify popup(&owner, nullptr);
        const QStringList titles{"Ouvrage", "Composant", "Murs", "Sols"};
        popup.model_modifier_personnaliser("Murs", ":/Images/material.png", material_code, &titles);
        QVERIFY(popup.isVisible());
        QSignalSpy applied(&popup, &ModelsTabModify::appliquer_modifications);
        testsupport::part<QLineEdit>(&popup, "onglet_texte")->setText(typed);
        QCOMPARE(popup.verification(), accepted);
        QCOMPARE(testsupport::part<QPushButton>(&popup, "bt_enregistrer")->isEnabled(), accepted);
        QCOMPARE(testsupport::part<QPushButton>(&popup, "bt_enregistrer")->toolTip(), verdict);
        QTest::keyClick(testsupport::part<QLineEdit>(&popup, "onglet_texte"), Qt::Key_Return);
        QCOMPARE(applied.count(), accepted ? 1 : 0);
        QCOMPARE(popup.isVisible(), !accepted);
        if (accepted)
            QCOMPARE(applied.at(0).at(1).toString(), typed);
    }

    // A protected title the model already has stays acceptable.
    void protectedOriginalTitle()
    {
        QWidget owner;
        ModelsTabModify popup(&owner, nullptr);
        const QStringList titles{"Ouvrage", "Composant", "element"};
        popup.model_modifier_personnaliser("element", "", component_code, &titles);
        QVERIFY(popup.verification());
        QVERIFY(testsupport::part<QRadioButton>(&popup, "composant")->isChecked());
    }

    void typeAndIcon()
    {
        QWidget owner;
        ModelsTabModify popup(&owner, nullptr);
        const QStringList titles{"Ouvrage", "Composant", "Murs"};
        QSignalSpy applied(&popup, &ModelsTabModify::appliquer_modifications);

        popup.model_modifier_personnaliser("Murs", ":/Images/material.png", material_code, &titles);
        QVERIFY(testsupport::part<QRadioButton>(&popup, "ouvrage")->isChecked());
        testsupport::part<QRadioButton>(&popup, "composant")->click();
        QCOMPARE(popup.icone_actuel, QString(":/Images/component.png"));
        testsupport::part<QPushButton>(&popup, "bt_enregistrer")->click();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.at(0), (QList<QVariant>{"Murs", "Murs", ":/Images/component.png", component_code}));
        QVERIFY(popup.ancien_titre.isEmpty() && popup.icone_actuel.isEmpty());

        // A file of the user's is kept, also when its name ends like the type's.
        testsupport::TestHome home;
        const QString own = home.path() + "my_material.png";
        QVERIFY(testsupport::write_file(own, "png"));
        popup.model_modifier_personnaliser("Murs", own, material_code, &titles);
        testsupport::part<QRadioButton>(&popup, "composant")->click();
        QCOMPARE(popup.icone_actuel, own);

        // Removing the icon gives an empty path; Escape closes without a signal.
        testsupport::part<QPushButton>(&popup, "icone_clear")->click();
        QCOMPARE(popup.icone_actuel, QString());
        QTest::keyClick(&popup, Qt::Key_Escape);
        QVERIFY(!popup.isVisible());
        QCOMPARE(applied.count(), 1);

        // Opened for a component after those edits: Composant is checked.
        popup.model_modifier_personnaliser("Murs", "", component_code, &titles);
        QVERIFY(testsupport::part<QRadioButton>(&popup, "composant")->isChecked());
        popup.model_modifier_personnaliser("Murs", "", material_code, &titles);
        QVERIFY(testsupport::part<QRadioButton>(&popup, "ouvrage")->isChecked());
    }

    // The popup stays open while its icon dialog is open.
    void closingRefusedDuringIconChoice()
    {
        QWidget owner;
        ModelsTabModify popup(&owner, nullptr);
        const QStringList titles{"Murs"};
        popup.model_modifier_personnaliser("Murs", "", material_code, &titles);
        popup.choix_icone_actif = true;
        popup.close();
        QVERIFY(popup.isVisible());
        popup.choix_icone_actif = false;
        popup.close();
        QVERIFY(!popup.isVisible());
    }
};

QTEST_MAIN(TestModelsTabBar)
#include "test_models_tab_bar.moc"
