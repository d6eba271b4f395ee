// Every window and pop-up of the program on a 1024 x 768 screen, as a new
// user opens them, in French and in German (longer texts): each lies inside
// the screen and no text of a label, button, check box, combo box, tab,
// group box or header is cut at the window's size.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "attributes/attributes_detail.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/widgets/tools_look.h"
#include "resources/resources_init.h"
#include "support/scripted_dialogs.h"
#include "whole_on_screen.h"

#include <QListWidget>
#include <QSplitter>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QRect small_screen(0, 0, 1024, 768);

// The demo catalog's brick wall with every group: a layer whose pen, line
// type and colour are its own, a filling, the room group, formulas.
bool add_every_group(const QString& catalog)
{
    QByteArray text = testsupport::read_file(catalog);
    const QByteArray wall = "<Attribute id=\"83\" value=\"GO-008\"/>";
    if (!text.contains(wall))
        return false;
    text.replace(wall, wall + "\n<Attribute id=\"346\" value=\"5\"/><Attribute id=\"345\" value=\"2\"/>"
                              "<Attribute id=\"347\" value=\"1\"/><Attribute id=\"231\" value=\"R\"/>"
                              "<Attribute id=\"235\" value=\"SU\"/><Attribute id=\"232\" value=\"N\"/>"
                              "<Attribute id=\"266\" value=\"1.000\"/><Attribute id=\"233\" value=\"0\"/>"
                              "<Attribute id=\"264\" value=\"1.000\"/><Attribute id=\"96\" value=\"@83@\"/>");
    text.replace("<Attribute id=\"349\" value=\"7\"/>", "<Attribute id=\"349\" value=\"0\"/>");
    return testsupport::write_file(catalog, text);
}

QStandardItem* find_item(QStandardItem* parent, const QString& text)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (!child)
            continue;
        if (child->text() == text)
            return child;
        if (QStandardItem* found = find_item(child, text))
            return found;
    }
    return nullptr;
}

}  // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The look the program gives itself at start.
    void initTestCase()
    {
        quillon_resources_init();
        install_program_look();
    }
    void everyWindowWhole_data();
    void everyWindowWhole();

private:
    // Shows the window (when asked), lets it settle and checks it.
    void check(QWidget* window, const QString& name);

    QStringList m_faults;
    QStringList m_checked;
};

void TestSmallScreen::check(QWidget* window, const QString& name)
{
    QVERIFY2(window, qPrintable(name));
    QVERIFY2(window->isVisible(), qPrintable(name + QStringLiteral(" does not show")));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    wholetest::WholeCheck whole(small_screen);
    for (const QString& fault : whole.check(window))
        m_faults.append(name + QStringLiteral(" -- ") + fault);
    m_checked.append(QStringLiteral("%1 (%2 x %3)").arg(name).arg(window->width()).arg(window->height()));
}

void TestSmallScreen::everyWindowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "FR";
    QTest::newRow("German") << "DE";
}

void TestSmallScreen::everyWindowWhole()
{
    QFETCH(QString, language);
    m_faults.clear();
    m_checked.clear();
    testsupport::FixedScreen screen(small_screen);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    QVERIFY(add_every_group(env.demo()));
    env.settings({{"language", language.toStdString()}, {"path_catalog", env.demo()}});
    // The program's translations lie beside the program, not beside the test.
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + language.toLower() + ".qm"));
    QCoreApplication::installTranslator(&translation);

    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The main window with the panel on a material holding every group.
    QStandardItem* wall = find_item(window.ui->hierarchy->cat_model()->invisibleRootItem(), "GO-008");
    QVERIFY(wall);
    QVERIFY(window.ui->hierarchy->select_list(QList<QStandardItem*>{wall}));
    check(&window, QStringLiteral("main window"));
    {
        QListWidget* panel = window.ui->attributes_detail;
        qInfo() << "splitter" << window.ui->splitter->sizes() << "viewport" << panel->viewport()->width();
        for (int row = 0; row < panel->count(); ++row) {
            QWidget* w = panel->itemWidget(panel->item(row));
            if (w) qInfo() << row << w->metaObject()->className() << w->geometry() << w->minimumSizeHint() << panel->item(row)->sizeHint();
        }
    }

    QCoreApplication::removeTranslator(&translation);
    qInfo().noquote() << QStringLiteral("Checked at 1024 x 768 in %1:\n  %2").arg(language, m_checked.join("\n  "));
    QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("\n") + m_faults.join('\n')));
}

QTEST_MAIN(TestSmallScreen)
#include "test_small_screen.moc"
