// The main window as a person at a small screen meets it: it fits a
// 1024x768 screen with every control in reach, and every control that is
// enabled does something. Commands whose window is not built yet must be
// off in every place they appear; once their window exists they are walked
// like the others.
#include "app/bar_action.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "catalog/change_access.h"
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/widgets/tools_widgets.h"
#include "platform/log.h"
#include "support/form_access.h"
#include "support/scripted_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QWidgetAction>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Reads the connection state of a sender's signal (protected in QObject):
// the member is named through a subclass but called on the sender as the
// QObject it is, not through a cast to a type it does not have.
struct SignalPeek : QObject {
    static bool connected(const QObject* sender, const QMetaMethod& signal)
    {
        return (sender->*(&SignalPeek::isSignalConnected))(signal);
    }
};

bool connected(const QObject* sender, const QMetaMethod& signal)
{
    return SignalPeek::connected(sender, signal);
}

bool button_connected(const QAbstractButton* button)
{
    return connected(button, QMetaMethod::fromSignal(&QAbstractButton::clicked))
           || connected(button, QMetaMethod::fromSignal(&QAbstractButton::pressed))
           || connected(button, QMetaMethod::fromSignal(&QAbstractButton::released))
           || connected(button, QMetaMethod::fromSignal(&QAbstractButton::toggled));
}

QString describe(const QObject* object, const QString& text = QString())
{
    return QStringLiteral("%1 '%2' %3").arg(QLatin1String(object->metaObject()->className()), object->objectName(), text);
}

// Answers every message with Cancel (or its only button), and closes any
// popup or dialog a command opens, so that the walk never waits for a person.
class Bystander {
public:
    explicit Bystander(QWidget* main_window) : m_window(main_window)
    {
        set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool* check) {
            *check = false;
            return MessageButton::Cancel;
        });
        platform::set_log_observer([this](const QString& line) { m_lines.append(line); });
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { close_one(); });
        m_timer.start(10);
    }
    ~Bystander()
    {
        m_timer.stop();
        platform::set_log_observer({});
        set_message_presenter({});
    }
    QStringList take_lines() { return std::exchange(m_lines, QStringList()); }

private:
    void close_one()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_window)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QWidget* m_window;
    QTimer m_timer;
    QStringList m_lines;
};

// A command whose window is missing only says so in the log.
QString unavailable(const QStringList& lines)
{
    for (const QString& line : lines) {
        if (line.contains(QLatin1String("not available")))
            return line;
    }
    return QString();
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Every enabled entry of a menu and its submenus, with its path of titles.
void menu_entries(QMenu* menu, const QString& path, QList<QPair<QString, QPointer<QAction>>>& entries)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled() || !action->isVisible() || qobject_cast<QWidgetAction*>(action))
            continue;
        const QString title = path + QStringLiteral(" > ") + action->text();
        if (action->menu())
            menu_entries(action->menu(), title, entries);
        entries.append({title, action});
    }
}

QStandardItem* first_material(QStandardItem* parent)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (!child)
            continue;
        if (dynamic_cast<Material*>(child))
            return child;
        if (QStandardItem* found = first_material(child))
            return found;
    }
    return nullptr;
}

void select_item(Mainwindow& window, QStandardItem* item)
{
    ui_of(window)->hierarchy->clearSelection();
    ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{item});
    settle();
}

}  // namespace

class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitsA1024Screen();
    void waitingCommandsOffEverywhere();
    void everyEnabledControlActs();
};

void TestControls::fitsA1024Screen()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    select_item(window, first_material(ui_of(window)->hierarchy->cat_model()->invisibleRootItem()));
    QVERIFY(ui_of(window)->attributes_detail->count() > 2);

    // The size the start gives on a 1024x768 screen whose task bar takes 30 pixels.
    const StartPlacement placement = Mainwindow::start_placement({QRect(0, 0, 1024, 738)}, {QRect(0, 0, 1024, 768)},
                                                                 0, 1275, 875, 0);
    QCOMPARE(placement.size, QSize(1024, 697));
    QVERIFY2(window.minimumSizeHint().width() <= placement.size.width(),
             qPrintable(QString::number(window.minimumSizeHint().width())));
    QVERIFY(window.minimumSizeHint().height() <= placement.size.height());
    window.resize(placement.size);
    settle();
    QCOMPARE(window.size(), placement.size);

    // Every control is inside the window.
    const QRect inside = window.rect();
    QList<QWidget*> controls;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        controls.append(button);
    controls.append(ui_of(window)->search_line);
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(&window) || control->window() != &window)
            continue;
        if (ui_of(window)->attributes_detail->isAncestorOf(control))
            continue;
        const QRect area(control->mapTo(&window, QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(area), qPrintable(describe(control) + QStringLiteral(" outside the window")));
    }

    // The splitter moves both ways and each pane keeps its minimum.
    QSplitter* splitter = ui_of(window)->splitter;
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({ui_of(window)->hierarchy->minimumWidth(), total - ui_of(window)->hierarchy->minimumWidth()});
    QCOMPARE(splitter->sizes().value(0), ui_of(window)->hierarchy->minimumWidth());
    splitter->setSizes({total, 0});
    QCOMPARE(splitter->sizes().value(1), ui_of(window)->attributes_detail->minimumWidth());
    QVERIFY(splitter->sizes().value(0) > ui_of(window)->hierarchy->minimumWidth());
    settle();

    // With the panel at its narrowest, every row still fits its width.
    QListWidget* panel = ui_of(window)->attributes_detail;
    Q_EMIT window.ui_resized();
    settle();
    const int room = panel->viewport()->width();
    for (int row = 0; row < panel->count(); ++row) {
        QWidget* editor = panel->itemWidget(panel->item(row));
        if (!editor)
            continue;
        QVERIFY2(editor->minimumSizeHint().width() <= room || panel->horizontalScrollBar()->maximum() > 0,
                 qPrintable(describe(editor, QString::number(editor->minimumSizeHint().width()))));
        QVERIFY2(editor->minimumWidth() <= room, qPrintable(describe(editor)));
    }
}

void TestControls::waitingCommandsOffEverywhere()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    Mainwindow window;
    QVERIFY(window.started());
    window.catalog->catalog_modif_manage();

    // A waiting command is off on its button and in every menu that offers it.
    for (QWidget* button : qAsConst(window.commands_waiting))
        QVERIFY2(!button->isEnabled(), qPrintable(describe(button)));
    const std::unique_ptr<MyContextMenu> main_menu(window.main_menu_creation());
    const QList<QPair<const char*, QWidget*>> mirrored = {{"catalogue_nouveau", ui_of(window)->new_bt},
                                                          {"catalogue_importer", ui_of(window)->new_bt},
                                                          {"catalogue_modifier_parametres", ui_of(window)->parameters_bt},
                                                          {"catalogue_update", ui_of(window)->update_cat_bt}};
    for (const auto& entry : mirrored) {
        QAction* action = main_menu->findChild<QAction*>(QLatin1String(entry.first));
        QVERIFY2(action, entry.first);
        if (window.command_waiting(entry.second))
            QVERIFY2(!action->isEnabled(), entry.first);
    }
    QCOMPARE(main_menu->findChild<QAction*>(QStringLiteral("catalogue_update"))->isEnabled(),
             ui_of(window)->update_cat_bt->isEnabled());
    const std::unique_ptr<MyContextMenu> status_menu(window.status_menu_creation());
    if (QAction* action = status_menu->findChild<QAction*>(QStringLiteral("catalogue_modifier_parametres")))
        QCOMPARE(action->isEnabled(), !window.command_waiting(ui_of(window)->parameters_bt));

    // The context menus offer the project update exactly as the title bar does.
    for (MyContextMenu* menu :
         {window.action_bar->hierarchie_menu_creation(), window.action_bar->attribut_menu_creation()}) {
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Mettre à jour les catalogues"))
                QCOMPARE(action->isEnabled(), ui_of(window)->update_cat_bt->isEnabled());
        }
    }

    // The load-time question offers the data path only once its window exists.
    testsupport::ScriptedMessages messages;
    messages.answer(MessageButton::Cancel);
    window.catalog->catalog_number_error_show({QStringLiteral("99999")});
    QCOMPARE(messages.calls().size(), 1);
    const MessageOptions& options = messages.calls().first().options;
    QCOMPARE(bool(options.type_bouton & MessageButton::No), window.new_catalog_modify_available());
}

void TestControls::everyEnabledControlActs()
{
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", "FR"}, {"path_catalog", env.demo()}});
    testsupport::RecordingOpener opener;
    Mainwindow window;
    QVERIFY(window.started());
    Bystander bystander(&window);
    select_item(window, first_material(ui_of(window)->hierarchy->cat_model()->invisibleRootItem()));
    QVERIFY(ui_of(window)->attributes_detail->count() > 2);
    ui_of(window)->attributes_detail->setCurrentRow(2);
    settle();

    QStringList faults;
    auto check = [&](const QString& what) {
        settle();
        const QString line = unavailable(bystander.take_lines());
        if (!line.isEmpty())
            faults.append(what + QStringLiteral(" only logs: ") + line);
    };

    // The buttons of the window and of the panel's rows, as they are now.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        buttons.append(button);
    QVERIFY(buttons.size() > 30);
    int pressed = 0;
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button || !button->isEnabled() || !button->isVisibleTo(&window) || button->window() != &window)
            continue;
        const QString what = describe(button, button->toolTip());
        if (!button_connected(button)) {
            faults.append(what + QStringLiteral(" is connected to nothing"));
            continue;
        }
        bystander.take_lines();
        button->click();
        ++pressed;
        check(what);
        if (!window.isVisible())
            window.show();
    }
    QVERIFY2(pressed > 10, qPrintable(QString::number(pressed) + QLatin1Char(' ') + faults.join(QLatin1Char('\n'))));

    // The main menu, the status-bar menu and the two context menus.
    select_item(window, first_material(ui_of(window)->hierarchy->cat_model()->invisibleRootItem()));
    ui_of(window)->attributes_detail->setCurrentRow(2);
    settle();
    const auto walk_menu = [&](QMenu* menu, const QString& name) {
        QList<QPair<QString, QPointer<QAction>>> entries;
        menu_entries(menu, name, entries);
        for (const auto& entry : entries) {
            QAction* action = entry.second;
            if (!action || !action->isEnabled())
                continue;
            if (action->menu())
                continue;
            if (!connected(action, QMetaMethod::fromSignal(&QAction::triggered))) {
                faults.append(entry.first + QStringLiteral(" is connected to nothing"));
                continue;
            }
            bystander.take_lines();
            action->trigger();
            check(entry.first);
            if (!window.isVisible())
                window.show();
        }
    };
    {
        const std::unique_ptr<MyContextMenu> menu(window.main_menu_creation());
        // The language entries reload everything; one of them stands for the others.
        for (QAction* action : menu->findChild<QMenu*>(QStringLiteral("langue_menu"))->actions())
            action->setVisible(action->objectName() == QLatin1String("FR"));
        walk_menu(menu.get(), QStringLiteral("main menu"));
    }
    {
        const std::unique_ptr<MyContextMenu> menu(window.status_menu_creation());
        walk_menu(menu.get(), QStringLiteral("status menu"));
    }
    select_item(window, first_material(ui_of(window)->hierarchy->cat_model()->invisibleRootItem()));
    if (MyContextMenu* menu = window.action_bar->hierarchie_menu_creation())
        walk_menu(menu, QStringLiteral("tree menu"));
    select_item(window, first_material(ui_of(window)->hierarchy->cat_model()->invisibleRootItem()));
    ui_of(window)->attributes_detail->setCurrentRow(2);
    settle();
    if (MyContextMenu* menu = window.action_bar->attribut_menu_creation())
        walk_menu(menu, QStringLiteral("panel menu"));

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    CatalogChangeTestAccess::clear(window.catalog);
}

QTEST_MAIN(TestControls)
#include "test_controls.moc"
