// Every window and pop-up of the program on a 1024 x 768 screen, as a new
// user opens them, in French and in German (longer texts): each lies inside
// the screen and no text of a label, button, check box, combo box, tab,
// group box or header is cut at the window's size.
#include "app/bar_action.h"
#include "app/bar_main.h"
#include "app/number_widget.h"
#include "app/main_windows_form.h"
#include "app/mainwindow.h"
#include "app_env.h"
#include "attribute_sets/attributes_widget.h"
#include "attribute_sets/models.h"
#include "attribute_sets/models_tab_del.h"
#include "attribute_sets/models_tab_modify.h"
#include "attribute_sets/order_widget.h"
#include "attributes/attribute_date.h"
#include "attributes/attribute_formula.h"
#include "attributes/choices_widget.h"
#include "attributes/long_value_dialog.h"
#include "attributes/widget_calendar.h"
#include "attributes/attributes_detail.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/link.h"
#include "catalog/widgets/paste_widget.h"
#include "conversion/widgets/catalog_updater_widget.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "formula/formula.h"
#include "formula/finishing.h"
#include "formula/formula_favorite.h"
#include "formula/formula_favorite_modify.h"
#include "formula/formula_tool.h"
#include "host/tectora_manage.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/widgets/message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/widget_message.h"
#include "group_editors/attribute_filling.h"
#include "group_editors/attribute_filling_form.h"
#include "group_editors/attribute_layer.h"
#include "group_editors/attribute_layer_form.h"
#include "group_editors/structure_widget.h"
#include "library/library.h"
#include "library/library_tab.h"
#include "library/library_modify.h"
#include "library/library_tab_manage.h"
#include "resources/resources_init.h"
#include "rooms/attribute_room.h"
#include "rooms/attribute_room_form.h"
#include "rooms/room_attribute_popups.h"
#include "rooms/widget_room.h"
#include "rooms/room_favorite_modify.h"
#include "rooms/widget_room_form.h"
#include "search/bar_search.h"
#include "search/bar_search_filter.h"
#include "search/replace.h"
#include "services/error_report.h"
#include "services/formulaire.h"
#include "services/gestion_update.h"
#include "services/progress_dl.h"
#include "support/form_access.h"
#include "support/scripted_dialogs.h"
#include "vob/widgets/vob_widget.h"
#include "demo_groups.h"
#include "whole_on_screen.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QPushButton>
#include <QSplitter>
#include <QTranslator>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

namespace {

using apptest::add_every_group;
using apptest::find_item;

// Given both to the fixed screen and to the check, so windows are laid out for and measured
// against the same rectangle.
const QRect small_screen(0, 0, 1024, 768);

// A library of the list, read with the catalog reader.
nlohmann::ordered_json catalog_library(const QString& path, int use)
{
    // The list of pairs becomes a JSON object. The library's title is not in it: callers use it as
    // the key. With use at 1 the library has a tab from the start; with 0 the window opens on its
    // management tab alone.
    return {{"path", path.toStdString()}, {"type", bdd_type_xml.toStdString()}, {"use", use}};
}

// The program's translation of a language, installed for as long as it
// lives. The translations lie beside the program, not beside the test.
class ProgramTranslation {
public:
    // The file name is in lower case, so "DE" loads translation/de.qm. The load runs in the
    // initialiser list, which works because m_translator is declared before m_loaded and so is
    // constructed first.
    explicit ProgramTranslation(const QString& language)
        : m_loaded(m_translator.load(QStringLiteral(QUILLON_BIN_DIR "translation/") + language.toLower() + ".qm"))
    {
        // After a failed load nothing is installed and texts would stay in the source language, so
        // tests check loaded() before they go on.
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Removing a translator that was never installed does nothing, so a failed load needs no case
    // of its own here.
    ~ProgramTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    // Must stay above m_loaded: members are initialised in the order of declaration, and the load
    // needs a constructed translator.
    QTranslator m_translator;
    bool m_loaded = false;
};

// How much ink an icon puts down: every pixel's darkness weighed by its opacity.
double icon_ink(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    // ARGB32 keeps the colour apart from the opacity, so the grey value below is not already
    // dimmed by transparency. The pixmap may come out smaller than asked, which is why the loops
    // take their bounds from the image.
    const QImage image = icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // An opaque black pixel adds 1, a white or fully transparent one adds 0, and a black
            // one at opacity 128 adds about 0.5. An icon greyed out by colour and one faded by
            // opacity thus both lose ink.
            ink += qAlpha(pixel) / 255.0 * (255 - qGray(pixel)) / 255.0;
        }
    }
    return ink;
}

// The room buttons whose text the drawing runs through: the pixels around
// each letter differ from those of the same button over a white box.
QStringList texts_crossed_by_the_drawing(QWidget* selection)
{
    // The search goes down through all levels, so it can also return buttons that sit inside
    // another child of the selection; the loop below leaves those out.
    const QList<QPushButton*> buttons = selection->findChildren<QPushButton*>(QRegularExpression("^bt_"));
    const QString sheet = selection->styleSheet();
    // Every button is pictured over the drawing first, because the style sheet is changed once for
    // all of them afterwards.
    QHash<QPushButton*, QImage> over_drawing;
    for (QPushButton* button : buttons)
        over_drawing.insert(button, selection->grab(button->geometry()).toImage());
    // remove() edits its string in place, hence the copy: the untouched sheet is needed at the
    // end. The pattern cuts from the property name to the next semicolon.
    selection->setStyleSheet(QString(sheet).remove(QRegularExpression("background-image:[^;]*;")));
    QStringList crossed;
    for (QPushButton* button : buttons) {
        // A button's geometry is relative to its own parent. For one nested deeper, the rectangle
        // grabbed from the selection would show some other place.
        if (button->text().isEmpty() || button->parentWidget() != selection)
            continue;
        const QImage plain = selection->grab(button->geometry()).toImage();
        const QImage& drawn = over_drawing.value(button);
        int differing = 0;
        // The margin of 2 keeps the neighbourhood of 2 pixels on every side inside the image.
        for (int y = 2; y < plain.height() - 2; ++y) {
            for (int x = 2; x < plain.width() - 2; ++x) {
                // Grey runs from 0 for black to 255 for white. Pixels of 160 and above count as
                // background and are passed over.
                if (qGray(plain.pixel(x, y)) >= 160)
                    continue;
                // A letter: its neighbourhood must read the same over the drawing.
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        const QRgb a = plain.pixel(x + dx, y + dy);
                        const QRgb b = drawn.pixel(x + dx, y + dy);
                        // The tolerance lets faint differences through: 200 against 160 differs by
                        // 40 and passes, 200 against 150 differs by 50 and counts. Neighbourhoods
                        // overlap, so one pixel may be counted several times; that does no harm,
                        // as only zero or more matters.
                        if (std::abs(qGray(a) - qGray(b)) > 48)
                            ++differing;
                    }
                }
            }
        }
        // A button's text can run over several lines; the first one is enough to recognise it in
        // the report.
        if (differing > 0)
            crossed << QStringLiteral("%1 (%2)").arg(button->objectName(), button->text().section('\n', 0, 0));
    }
    // Gives the selection its drawing back, so the dialog goes on as it was before the comparison.
    selection->setStyleSheet(sheet);
    return crossed;
}

}  // namespace

// Most findings are gathered as text and reported together at the end of a row, so one run lists
// the faults of many windows and does not stop at the first.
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
    void libraryWindowWholeOnceATabOpens_data();
    void libraryWindowWholeOnceATabOpens();

private:
    // Lets the shown window settle and checks it.
    void check(QWidget* window, const QString& name);
    // The disabled cut, copy and paste buttons of a window put down at most
    // half the ink of their enabled look.
    void disabled_icons_look_off(QWidget* window, const QString& name);

    // One object serves all rows, so each test empties both lists before it starts; otherwise
    // faults of one language would show up under the next.
    QStringList m_faults;
    QStringList m_checked;
};

// QVERIFY2 returns from this method only. A window that does not show marks the test as failed,
// but the caller carries on with the next window.
void TestSmallScreen::check(QWidget* window, const QString& name)
{
    QVERIFY2(window, qPrintable(name));
    QVERIFY2(window->isVisible(), qPrintable(name + QStringLiteral(" does not show")));
    QCoreApplication::processEvents();
    // The first pass lets the window handle its show events, which can post layout requests. These
    // are delivered here, and the last pass handles what they caused. Measured earlier, a window
    // could still have its size from before the layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    wholetest::WholeCheck whole(small_screen);
    for (const QString& fault : whole.check(window))
        m_faults.append(name + QStringLiteral(" -- ") + fault);
    // Noted whether or not faults were found, so the log shows which windows were reached and at
    // what size.
    m_checked.append(QStringLiteral("%1 (%2 x %3)").arg(name).arg(window->width()).arg(window->height()));
}

void TestSmallScreen::disabled_icons_look_off(QWidget* window, const QString& name)
{
    int seen = 0;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Buttons are recognised by how their object name ends, so the prefix may differ from
        // window to window.
        const QString kind = button->objectName();
        if (button->isEnabled() || !button->isVisible()
            || !(kind.endsWith(QLatin1String("cut")) || kind.endsWith(QLatin1String("cut_bt"))
                 || kind.endsWith(QLatin1String("copy_bt")) || kind.endsWith(QLatin1String("paste"))
                 || kind.endsWith(QLatin1String("paste_bt"))))
            continue;
        ++seen;
        const double on = icon_ink(button->icon(), button->iconSize(), QIcon::Normal);
        const double off = icon_ink(button->icon(), button->iconSize(), QIcon::Disabled);
        // With 40 of ink when enabled, 20 passes and 21 is a fault.
        if (off > on / 2)
            m_faults << QStringLiteral("%1 -- disabled %2 looks enabled (ink %3 of %4)")
                            .arg(name, kind).arg(off, 0, 'f', 0).arg(on, 0, 'f', 0);
    }
    // Finding no button is a fault in itself. Otherwise the check would pass without having
    // compared anything once the buttons were renamed or all enabled.
    if (seen == 0)
        m_faults << name + QStringLiteral(" -- no disabled cut, copy or paste button");
}

void TestSmallScreen::everyWindowWhole_data()
{
    QTest::addColumn<QString>("language");
    // The code names the row, goes into the settings and picks the translation file, so a failing
    // row tells its language directly.
    for (const char* code : {"CS", "DE", "EN", "ES", "FR", "HR", "IT", "RO", "RU", "SK", "SL"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// One program session per language walks through all the windows. The order matters: many steps
// use the selection, the copied elements or the changes that earlier steps left, and each window
// is closed before an unrelated one opens.
void TestSmallScreen::everyWindowWhole()
{
    QFETCH(QString, language);
    m_faults.clear();
    m_checked.clear();
    // Declared before the main window, so the small screen is in place when the window is built
    // and stays until it is gone.
    testsupport::FixedScreen screen(small_screen);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    // The groups are written into the demo file before the program opens it. The panel blocks
    // looked up further down depend on them.
    QVERIFY(add_every_group(env.demo()));
    env.settings({{"language", language.toStdString()}, {"path_catalog", env.demo()}});
    // Many models, and a library whose file is missing (an empty tree under its name).
    nlohmann::ordered_json models = nlohmann::ordered_json::object();
    // The ordered JSON keeps the titles in this sequence. The two attribute numbers stay an array,
    // because a list of plain strings is not taken for key and value pairs.
    for (const char* title : {"Murs porteurs", "Cloisons", "Dalles", "Poteaux", "Poutres"})
        models[title] = {{"icon", "material.png"}, {"type", "material"}, {"attributes", {"120", "202"}}};
    settings_save(model_config_file, models);
    nlohmann::ordered_json libraries = nlohmann::ordered_json::object();
    libraries["Composants_Projet"] = catalog_library(env.sample() + "catalogs/Absent.xml", 1);
    libraries["Demo 2023"] = catalog_library(env.sample() + "catalogs/Demo_2023.xml", 1);
    settings_save(library_config_file, libraries);
    // Declared before the main window: it is installed when the window builds its texts and
    // removed after the window has been destroyed.
    const ProgramTranslation translation(language);
    QVERIFY(translation.loaded());
    // No answers are queued yet. Each is added just before the step that asks, so it cannot be
    // used up by another question.
    testsupport::ScriptedMessages messages;

    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The main window with the panel on a material holding every group,
    // also after a rebuild of the panel.
    QStandardItem* root = ui_of(window)->hierarchy->cat_model()->invisibleRootItem();
    QStandardItem* wall = find_item(root, "GO-008");
    QVERIFY(wall);
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{wall}));
    check(&window, QStringLiteral("main window"));
    // Selecting another element and then the first one again makes the panel build its rows anew.
    // The row widgets are looked up after this, since pointers taken earlier could belong to the
    // old rows.
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{find_item(root, "GO-006")}));
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{wall}));
    check(&window, QStringLiteral("main window, panel rebuilt"));
    QListWidget* panel = ui_of(window)->attributes_detail;
    // Returns the first row widget of the wanted class, or null when the panel has none, which
    // callers check. The argument is a null pointer that serves for its type alone and is never
    // read.
    const auto block = [panel](auto* kind) {
        using Block = std::remove_pointer_t<decltype(kind)>;
        for (int row = 0; row < panel->count(); ++row) {
            if (auto* found = qobject_cast<Block*>(panel->itemWidget(panel->item(row))))
                return found;
        }
        return static_cast<Block*>(nullptr);
    };
    // Accepts null, because some windows come from a search among children that can find nothing.
    // Handling the pending events here keeps what the closing set off from reaching the next
    // window's check.
    const auto close = [](QWidget* shown) {
        if (shown)
            shown->close();
        QCoreApplication::processEvents();
    };

    // The picker, the models window with a model's popup, the order window.
    window.attributes_widget->attribute_show(QString(), &window);
    check(window.attributes_widget, QStringLiteral("attribute picker"));
    close(window.attributes_widget);
    ui_of(window)->model_bt->click();
    check(window.models_widget, QStringLiteral("models window"));
    // The tab at index 2 is brought to the front here, and the rename and delete popups below are
    // asked for the same index.
    window.models_widget->findChild<QTabWidget*>(QStringLiteral("onglet"))->setCurrentIndex(2);
    disabled_icons_look_off(window.models_widget, QStringLiteral("model tab"));
    window.models_widget->onglet_renommer_afficher(2);
    check(window.models_widget->model_tab_modify, QStringLiteral("model popup"));
    close(window.models_widget->model_tab_modify);
    window.models_widget->onglet_suppression(2);
    check(window.models_widget->findChild<ModelsTabDel*>(), QStringLiteral("model delete popup"));
    close(window.models_widget->findChild<ModelsTabDel*>());
    close(window.models_widget);
    window.order_show();
    check(window.action_bar->order_widget, QStringLiteral("order window"));
    disabled_icons_look_off(window.action_bar->order_widget, QStringLiteral("order window"));
    close(window.action_bar->order_widget);

    // The formula editor from a formula row, its pick lists, the favourites.
    AttributeFormula* formula_row = block(static_cast<AttributeFormula*>(nullptr));
    QVERIFY(formula_row);
    // The editor belongs to the main window and not to the row, so it is taken from there after
    // the click.
    formula_row->formula_editor_bt->click();
    Formula* editor = window.formula_editor_widget;
    check(editor, QStringLiteral("formula editor"));
    // Each list is closed before the next opens, and its window title goes into the report to tell
    // the three apart.
    for (FormulaTool* list : {editor->widget_function, editor->widget_objet, editor->widget_metier}) {
        list->tool_show();
        check(list, QStringLiteral("pick list ") + list->windowTitle());
        close(list);
    }
    editor->widget_second_oeuvre->show_finish();
    check(editor->widget_second_oeuvre, QStringLiteral("finishing builder"));
    close(editor->widget_second_oeuvre);
    window.formula_fav_widget->formula_fav_personnaliser(&window);
    check(window.formula_fav_widget, QStringLiteral("formula favourites manager"));
    window.formula_fav_widget->onglet_renommer_afficher(0);
    check(window.formula_fav_widget->findChild<FormulaFavoriteModify*>(), QStringLiteral("favourites family popup"));
    close(window.formula_fav_widget->findChild<FormulaFavoriteModify*>());
    close(window.formula_fav_widget);
    close(editor);

    // The title bar's and the action bar's small windows.
    window.main_bar->menu_cat_recent_show();
    check(window.main_bar->recent_widget, QStringLiteral("recent catalogs"));
    close(window.main_bar->recent_widget);
    window.action_bar->number_widget->personnaliser(material_code);
    check(window.action_bar->number_widget, QStringLiteral("numbered items"));
    close(window.action_bar->number_widget);
    window.action_bar->link_creation_widget->link_creation_show(QStringLiteral("GO-008"));
    check(window.action_bar->link_creation_widget, QStringLiteral("new link"));
    close(window.action_bar->link_creation_widget);
    // The copy takes the selected element and has to come first, as the paste list offers what was
    // copied.
    window.action_bar->hierarchie_copier();
    window.action_bar->hierarchie_coller_menu_afficher();
    check(window.action_bar->paste_widget, QStringLiteral("paste list"));
    close(window.action_bar->paste_widget);
    QVERIFY(window.action_bar->link_menu_show());
    check(window.action_bar->link_add_widget, QStringLiteral("links again"));
    close(window.action_bar->link_add_widget);
    // The update service may be absent, and then this window is passed over without a fault.
    if (WidgetDownload* download = window.gestion_update ? window.gestion_update->widget_download : nullptr) {
        download->afficher_progresion_bytes(QString(), 1, 2);
        check(download, QStringLiteral("download progress"));
        close(download);
    }

    // The library window on the tab of each library, and its add dialog;
    // the library without its file tells so.
    messages.answer(MessageButton::Ok);
    ui_of(window)->library_bt->click();
    Library* library = window.library_widget;
    // Polls instead of checking once, because the window need not be visible yet when the click
    // returns.
    QTRY_VERIFY(library->isVisible());
    for (int tab = 0; tab < ui_of(library)->librairies_tabs->count(); ++tab) {
        ui_of(library)->librairies_tabs->setCurrentIndex(tab);
        // A tab that is not a library's gives null here and is checked as it stands.
        if (LibraryTab* shown = library->library_tab(tab)) {
            // Loading goes on after the tab has opened. The tree is read once it has ended, so
            // that the first item is there and the layout has its final content.
            QTRY_VERIFY(!shown->loading_running());
            // An item's details show in the table below the tree.
            if (QStandardItem* first = shown->hierarchy->cat_model()->item(0))
                shown->hierarchy->select_list(QList<QStandardItem*>{first});
        }
        check(library, QStringLiteral("library window, tab ") + ui_of(library)->librairies_tabs->tabText(tab));
    }
    library->widget_manage_tab->library_add_clicked();
    check(library->widget_manage_tab->widget_library_modify, QStringLiteral("library add dialog"));
    close(library->widget_manage_tab->widget_library_modify);
    close(library);

    // The new-catalog window (the catalog has changed by now: not saved),
    // the backups, the project catalogs.
    messages.answer(MessageButton::No);
    ui_of(window)->new_bt->click();
    check(window.new_catalog_widget, QStringLiteral("new-catalog window"));
    close(window.new_catalog_widget);
    // The save leaves a backup for the restore window to offer. It comes after the new-catalog
    // step, because once saved there would be no changes left to ask about there.
    QVERIFY(window.catalog->catalog_save_action());
    window.backup_restore_show();
    check(window.findChild<QWidget*>(QStringLiteral("BackupRestore")), QStringLiteral("backup restore"));
    close(window.findChild<QWidget*>(QStringLiteral("BackupRestore")));
    // A refusal to show is noted as a fault, so the remaining windows are still checked.
    if (window.catalog_updater_widget->update_show()) {
        check(window.catalog_updater_widget, QStringLiteral("project catalog updater"));
        close(window.catalog_updater_widget);
    } else {
        m_faults.append(QStringLiteral("project catalog updater: does not show"));
    }

    // Search options and search and replace.
    window.search_bar->search_filter_widget->search_show(QString());
    check(window.search_bar->search_filter_widget, QStringLiteral("search options"));
    close(window.search_bar->search_filter_widget);
    window.search_bar->replace_widget->replace_show();
    check(window.search_bar->replace_widget, QStringLiteral("search and replace"));
    // The calendar opens on top of the replace window and is closed before it.
    window.search_bar->replace_widget->calendar_show();
    check(window.search_bar->replace_widget->calendar_widget, QStringLiteral("search and replace, calendar"));
    close(window.search_bar->replace_widget->calendar_widget);
    close(window.search_bar->replace_widget);

    // The VOB editor, the validation log, the support form.
    window.vob_editor_show();
    VobWidget* vob = window.vob_widget;
    check(vob, QStringLiteral("VOB editor"));
    // A scroll bar whose maximum is 0 has nothing to scroll, which means that all the columns fit.
    if (vob->vob_table->horizontalScrollBar()->maximum() > 0)
        m_faults << QStringLiteral("VOB editor -- the table's six columns need scrolling sideways");
    if (vob->translation->verticalScrollBar()->value() > 0)
        m_faults << QStringLiteral("VOB editor -- the translation opens scrolled down");
    // The open list is taken to be as wide as the box or as the view's minimum width, whichever is
    // larger. With a box of 90, a minimum of 220 and a widest entry of 200 it fits; without that
    // minimum the entry would be cut.
    for (QComboBox* box : {vob->trade_combo, vob->object_combo, vob->unit_combo, vob->method_combo}) {
        const int widest = box->view()->sizeHintForColumn(box->modelColumn());
        if (std::max(box->width(), box->view()->minimumWidth()) < widest)
            m_faults << QStringLiteral("VOB editor -- the list of %1 cuts its entries").arg(box->objectName());
    }
    close(vob);
    window.report_error();
    check(window.report_error_widget, QStringLiteral("validation log"));
    close(window.report_error_widget);
    {
        // The form is a window of its own, not opened by the main window, so the test waits for it
        // to be exposed. The block destroys it before the room part begins.
        Formulaire form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        check(&form, QStringLiteral("support form"));
    }

    // The room dialog and the four room pop-ups of the room block.
    AttributeRoom* room = block(static_cast<AttributeRoom*>(nullptr));
    QVERIFY(room);
    // The block's house button in view, its last row below the panel's
    // bottom: the first click opens the dialog, the press scrolls nothing.
    int room_row = 0;
    // Needs no end condition: the block was found among these same rows just above, so the search
    // meets it.
    while (panel->itemWidget(panel->item(room_row)) != room)
        ++room_row;
    // Starts with the block's own row at the top and goes back row by row, which pushes the block
    // further down each time. It stops when the block begins at least 60 pixels above the lower
    // edge and ends beyond it. In a view 500 high, a block 300 high starting at 250 ends at 549
    // and qualifies.
    for (int top = room_row; top >= 0; --top) {
        panel->scrollToItem(panel->item(top), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        const QRect in_view(room->mapTo(panel->viewport(), QPoint(0, 0)), room->size());
        if (in_view.top() >= 0 && in_view.top() < panel->viewport()->height() - 60
            && in_view.bottom() >= panel->viewport()->height())
            break;
    }
    QPushButton* house = ui_of(room)->formatting_2_bt;
    // The same point of the button is mapped to the screen before and after the press. If the
    // panel scrolls in between, the button moves and the two positions differ.
    const QPoint pressed_at = house->mapToGlobal(QPoint(10, 10));
    QTest::mousePress(house, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    if (house->mapToGlobal(QPoint(10, 10)) != pressed_at)
        m_faults << QStringLiteral("room block -- the press on the house button scrolls the panel");
    // Press and release are sent apart so that the position can be compared between them. A button
    // counts as clicked on the release.
    QTest::mouseRelease(house, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    if (!room->widget_room || !room->widget_room->isVisible())
        m_faults << QStringLiteral("room block -- the first click on the house button opens no dialog");
    else
        close(room->widget_room);
    // Opens the room dialog again through the other button. The pointer is read after the click,
    // so it is the dialog now in use.
    ui_of(room)->formatting_bt->click();
    WidgetRoom* dialog = room->widget_room;
    // A favourite with a name of a few words shows whole.
    ui_of(dialog)->valeur_fav->setEditText(QStringLiteral("Salle de bains parentale"));
    check(dialog, QStringLiteral("room dialog"));
    // Comes after the check of the whole dialog, because it changes the style sheet for a while
    // and puts it back.
    for (const QString& crossed : texts_crossed_by_the_drawing(ui_of(dialog)->selection))
        m_faults << QStringLiteral("room dialog -- the drawing runs through the text of ") + crossed;
    dialog->ajouter_favoris();
    check(dialog->widget_room_favoris, QStringLiteral("room favourite dialog"));
    close(dialog->widget_room_favoris);
    close(dialog);
    // Functions and not plain pointers: each pop-up is asked for after its button was clicked,
    // while a pointer copied into this list would keep the value from before the click.
    const QList<QPair<QPushButton*, std::function<QWidget*()>>> popups = {
        {ui_of(room)->bt_231, [room] { return room->ui_231; }},
        {ui_of(room)->bt_235, [room] { return room->ui_235; }},
        {ui_of(room)->bt_232, [room] { return room->ui_232; }},
        {ui_of(room)->bt_233, [room] { return room->ui_233; }},
    };
    for (const auto& popup : popups) {
        // Repeated for every pop-up, so that each opens with the panel at the same place whatever
        // the one before did.
        panel->scrollToItem(panel->item(panel->count() - 1));
        popup.first->click();
        check(popup.second(), QStringLiteral("room pop-up ") + popup.first->objectName());
        close(popup.second());
    }

    // The date row's calendar.
    AttributeDate* date = block(static_cast<AttributeDate*>(nullptr));
    QVERIFY(date);
    date->calendar->calendar_loading(QStringLiteral("05/03/2025"));
    check(date->calendar, QStringLiteral("date calendar"));
    close(date->calendar);

    // The layer and surface-style pickers.
    AttributeLayer* layer = block(static_cast<AttributeLayer*>(nullptr));
    QVERIFY(layer);
    ui_of(layer)->lock_141->click();
    check(layer->widget_popup, QStringLiteral("layer picker"));
    close(layer->widget_popup);
    AttributeFilling* filling = block(static_cast<AttributeFilling*>(nullptr));
    QVERIFY(filling);
    ui_of(filling)->bt_option->click();
    check(filling->widget_popup, QStringLiteral("surface-style picker"));
    close(filling->widget_popup);

    // A message with long details.
    {
        QStringList lines;
        // Gives 400 lines, numbered 90000 to 90399. They serve both as the message and as its
        // details, so both parts are far taller than the screen.
        for (int i = 0; i < 400; ++i)
            lines << QStringLiteral("- Attribut inconnu : @%1@").arg(90000 + i);
        MessageOptions options;
        options.icone_critique = true;
        options.details = lines;
        options.afficher_details = true;
        WidgetMessage box;
        box.prepare_message(application_title, lines.join('\n'), options);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        check(&box, QStringLiteral("message with long details"));
    }

    // The questions of a paste, as the paste asks them: where the elements
    // go, with or without their children, what to do with those that exist.
    {
        // The texts are looked up under the context the paste itself uses. They must match the
        // French source letter by letter: translate() returns a text it does not find unchanged,
        // and the row would then measure French instead of its own language.
        const auto paste_tr = [](const char* text) { return QCoreApplication::translate("CatalogDatas", text); };
        MessageLocation location(&window);
        location.prepare_message_location(paste_tr("Où voulez-vous ajouter ces éléments?"),
                                          paste_tr("Racine de la hiérarchie"), folder_code,
                                          QStringLiteral("Murs en briques"), folder_code);
        location.show();
        check(&location, QStringLiteral("paste, where"));
        MessageChildren children(&window);
        children.prepare_message_children(QStringLiteral("<b>'GO-008'</b> ") + paste_tr("contient des enfants")
                                              + QStringLiteral(". ") + paste_tr("Voulez-vous les ajouter également")
                                              + QStringLiteral("?"),
                                          paste_tr("Avec les enfants"), paste_tr("Sans les enfants"),
                                          true, 2, 12, QStringLiteral("GO-008\nGO-009"), {QStringLiteral("GO-008.1")},
                                          QStringLiteral("ok"));
        children.show();
        check(&children, QStringLiteral("paste, children"));
        MessageExisting existing(&window);
        existing.prepare_message_existing(QStringLiteral("<b>12</b> ") + paste_tr("éléments existent déjà")
                                              + QStringLiteral(" !<br>") + paste_tr("Que souhaitez-vous faire")
                                              + QStringLiteral(" ? "),
                                          paste_tr("Mettre à jour et ses enfants"),
                                          paste_tr("Remplacer et ses enfants"),
                                          paste_tr("Dupliquer et ses enfants"), true, 2, 12,
                                          QStringLiteral("GO-008\nGO-009"),
                                          {QStringLiteral(" --- Murs ---\n"), QStringLiteral("GO-008")},
                                          QStringLiteral("bt_maj"));
        existing.show();
        check(&existing, QStringLiteral("paste, existing elements"));
    }
    // A long value edited whole.
    {
        // The text of 23 characters repeated 200 times makes 4600 characters. The function passed
        // in accepts whatever value it is given.
        LongValueDialog dialog(QStringLiteral("Mur en briques pleines ").repeated(200),
                               [](const QString&) { return true; }, false, &window);
        dialog.show();
        check(&dialog, QStringLiteral("long value"));
    }
    // The choice of an attribute-set model, a modal list.
    {
        ChoicesWidget choices(&window);
        // Has to be set up before choice_show(), which does not return while the modal list is
        // open. The check therefore runs from inside that call, and without the close in it the
        // test would hang there.
        testsupport::when_modal_shown([this](QWidget* shown) {
            check(shown, QStringLiteral("attribute-set model choice"));
            shown->close();
        });
        choices.choice_show(window.tectora->tectora_18358_dict,
                            QCoreApplication::translate("AttributesDetail", "Modèle d'ensemble d'attributs"));
    }

    // Printed before the verdict, so the list of windows and sizes is in the log for a failing
    // language too.
    qInfo().noquote() << QStringLiteral("Checked at 1024 x 768 in %1:\n  %2").arg(language, m_checked.join("\n  "));
    QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("\n") + m_faults.join('\n')));
}

// The library window shows first on its management tab, at its own size and
// with no library in use; a library put in use there opens a tab whose parts
// need more room: the window stays whole on the screen, in every language.
void TestSmallScreen::libraryWindowWholeOnceATabOpens_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"CS", "DE", "EN", "ES", "FR", "HR", "IT", "RO", "RU", "SK", "SL"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The same window stays open between the two checks. What is tested is how it grows when a tab
// with larger needs is added, which a window opened with that tab already in place would not show.
void TestSmallScreen::libraryWindowWholeOnceATabOpens()
{
    QFETCH(QString, language);
    m_faults.clear();
    m_checked.clear();
    testsupport::FixedScreen screen(small_screen);
    apptest::AppEnv env;
    QVERIFY(env.valid());
    env.settings({{"language", language.toStdString()}, {"path_catalog", env.demo()}});
    nlohmann::ordered_json libraries = nlohmann::ordered_json::object();
    // With use at 0 the library is known but has no tab. Its file exists, so no answer to a
    // message is queued in this test.
    libraries["Demo 2023"] = catalog_library(env.sample() + "catalogs/Demo_2023.xml", 0);
    settings_save(library_config_file, libraries);
    const ProgramTranslation translation(language);
    QVERIFY(translation.loaded());
    testsupport::ScriptedMessages messages;

    Mainwindow window;
    QVERIFY(window.started());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStandardItem* wall = find_item(ui_of(window)->hierarchy->cat_model()->invisibleRootItem(), "GO-008");
    QVERIFY(wall);
    QVERIFY(ui_of(window)->hierarchy->select_list(QList<QStandardItem*>{wall}));
    ui_of(window)->library_bt->click();
    Library* library = window.library_widget;
    QTRY_VERIFY(library->isVisible());
    QTabWidget* tabs = ui_of(library)->librairies_tabs;
    // Confirms the starting state: with a library tab already there, the first check would measure
    // the larger layout.
    QCOMPARE(tabs->count(), 1);
    check(library, QStringLiteral("library window, management tab"));

    LibraryTabManage* manage = library->widget_manage_tab;
    QStandardItem* title = manage->find_qm_title(QStringLiteral("Demo 2023"));
    QVERIFY(title);
    // Puts the library in use as its row in the management tab would, which must add the second
    // tab at once.
    manage->library_used_action(title->index());
    QCOMPARE(tabs->count(), 2);
    // Index 0 is the management tab, so the library just put in use is at 1.
    tabs->setCurrentIndex(1);
    LibraryTab* tab = library->library_tab(1);
    QVERIFY(tab);
    // The tree fills while the tab is already showing. Waiting for the end makes the second check
    // see the item and its details and not a half-loaded tab.
    QTRY_VERIFY(!tab->loading_running());
    if (QStandardItem* first = tab->hierarchy->cat_model()->item(0))
        tab->hierarchy->select_list(QList<QStandardItem*>{first});
    check(library, QStringLiteral("library window, tab ") + tabs->tabText(1));
    library->close();

    qInfo().noquote() << QStringLiteral("Checked at 1024 x 768 in %1:\n  %2").arg(language, m_checked.join("\n  "));
    QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("\n") + m_faults.join('\n')));
}

// Builds a full QApplication, which widgets need. The moc file is included below because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestSmallScreen)
#include "test_small_screen.moc"
