// The main window's keys, the filter on the split buttons and the
// attributes panel, window-state changes and the files dropped on the window.
#include "app/mainwindow.h"

#include "search/bar_search.h"

#include "app/bar_action.h"
#include "app/bar_main.h"
#include "foundation/database_kinds.h"
#include "app/main_windows_form.h"
#include "catalog/catalog_load.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/catalog_manage.h"
#include "conversion/widgets/widget_catalog_new.h"
#include "catalog/widgets/hierarchy.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_project.h"
#include "foundation/widgets/help_tooltips.h"
#include "foundation/widgets/tools_look.h"
#include "host/tectora_manage.h"
#include "platform/log.h"
#include "search/bar_search.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QUrl>

namespace {

// The look of a split button's container while the pointer is over one of its parts.
QString container_look(const QString& name, bool on_arrow, bool released)
{
    // The id selector confines the rule to the container itself, so the buttons inside keep their
    // own style sheets. With the name "material" the result starts with "QWidget#material{".
    const QString selector = QStringLiteral("QWidget#") + name;
    // The tests run from narrow to wide: pointer on the main button, then main button just
    // released. What is left is the arrow part, in both states.
    if (!on_arrow && !released)
        return selector + QStringLiteral(
                              "{border-top:1px solid #B2B2B2; border-right:1px solid #B2B2B2; border-left:1px solid "
                              "#B2B2B2; border-bottom:none; background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                              "stop:0 #BAD0E7, stop:1 #F8F8F8);}");
    if (!on_arrow)
        return selector + QStringLiteral(
                              "{border-top:1px solid #B2B2B2; border-right:1px solid #B2B2B2; border-left:none; "
                              "border-bottom:none; background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                              "stop:0 #8FADCC, stop:1 #F8F8F8);}");
    // The arg call applies to the literal alone, before it is joined to the selector, so a percent
    // sign in the name is never replaced. An arrow gets #BAD0E7 as its bottom line on entering and
    // #8FADCC after a release.
    return selector + QStringLiteral("{border-top:1px solid #B2B2B2; border-right:1px solid #B2B2B2; border-left:1px "
                                     "solid #B2B2B2; border-bottom:1px solid %1;}")
                          .arg(released ? QStringLiteral("#8FADCC") : QStringLiteral("#BAD0E7"));
}

// The modifiers that count for a shortcut; the keypad mark does not.
Qt::KeyboardModifiers shortcut_modifiers(const QKeyEvent* event)
{
    // Keypad keys carry this mark on top of the held modifiers. Left in, the exact comparisons in
    // keyPressEvent would fail for them.
    return event->modifiers() & ~Qt::KeypadModifier;
}

}  // namespace

// The base class sees the key first, then the first matching block runs its command and returns.
// Where a command belongs to a bar or to the catalog, the pointer is tested, and the key does
// nothing while it is null.
void Mainwindow::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = shortcut_modifiers(event);
    // These are exact comparisons, so at most one of the three flags is true: Ctrl+Shift+S sets
    // ctrl_shift and neither ctrl nor shift.
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool ctrl_shift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);

    // Return counts only while the search line has the focus. Elsewhere it falls through, and no
    // later block tests for it.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->search_line->hasFocus()) {
        if (search_bar)
            search_bar->search_filter_enter_pressed();
        return;
    }
    if ((key == Qt::Key_Q || key == Qt::Key_D) && ctrl) {
        QList<int> sizes = ui->splitter->sizes();
        if (sizes.size() >= 2) {
            // What one pane gains the other loses, so the total width is unchanged: panes of 300
            // and 700 become 310 and 690 with Ctrl+D, 290 and 710 with Ctrl+Q.
            const int step = key == Qt::Key_Q ? -10 : 10;
            sizes[0] += step;
            sizes[1] -= step;
            ui->splitter->setSizes(sizes);
        }
        return;
    }
    if ((key == Qt::Key_Z || key == Qt::Key_Y) && ctrl) {
        if (action_bar)
            key == Qt::Key_Z ? action_bar->undo_button_pressed() : action_bar->redo_button_pressed();
        return;
    }
    if (key == Qt::Key_F1) {
        help_request(help_pressed(this));
        return;
    }
    if (key == Qt::Key_F2) {
        if (catalog)
            catalog->renommer_item();
        return;
    }
    if (key == Qt::Key_F3) {
        ui->hierarchy->setFocus();
        return;
    }
    if ((key == Qt::Key_N || key == Qt::Key_O) && ctrl) {
        if (main_bar)
            key == Qt::Key_N ? main_bar->catalogue_nouveau() : main_bar->catalog_open_browse();
        return;
    }
    if (key == Qt::Key_S) {
        // Ctrl+S always saves the catalog, whatever the save button would do
        // with Ctrl held; the window settings are not stored.
        if (ctrl) {
            if (catalog)
                catalog->catalog_save_action();
        } else if (shift) {
            app_save_datas();
        } else if (ctrl_shift && main_bar) {
            main_bar->catalog_save_as();
        }
        return;
    }
    if (key == Qt::Key_M && ctrl) {
        catalogue_update();
        return;
    }
    if (key == Qt::Key_F && ctrl) {
        search_shortcut();
        return;
    }
}

// Both halves of a split button lead to the one container that is painted for them. A null result
// tells eventFilter that the object is no part of a split button; a new split button has to be
// added here and to the arrow list there.
QWidget* Mainwindow::split_container(QObject* obj) const
{
    if (obj == ui->material_add_bt || obj == ui->material_list_bt)
        return ui->material;
    if (obj == ui->component_add_bt || obj == ui->component_list_bt)
        return ui->component;
    if (obj == ui->link_add_bt || obj == ui->link_list_bt)
        return ui->link;
    if (obj == ui->attribute_add_bt || obj == ui->attribute_list_bt)
        return ui->attribute;
    if (obj == ui->paste_bt || obj == ui->paste_list_bt)
        return ui->paste;
    return nullptr;
}

// Has to run while no container wears its hover look, because what is read here is what
// restore_rest_styles puts back at each Leave. Recorded too late, the hover look would become the
// resting one.
void Mainwindow::record_rest_styles()
{
    material_style = ui->material->styleSheet();
    material_1 = ui->material_add_bt->styleSheet();
    material_2 = ui->material_list_bt->styleSheet();
    component_style = ui->component->styleSheet();
    component_1 = ui->component_add_bt->styleSheet();
    component_2 = ui->component_list_bt->styleSheet();
    link_style = ui->link->styleSheet();
    link_1 = ui->link_add_bt->styleSheet();
    link_2 = ui->link_list_bt->styleSheet();
    attribute_style = ui->attribute->styleSheet();
    attribute_1 = ui->attribute_add_bt->styleSheet();
    attribute_2 = ui->attribute_list_bt->styleSheet();
    paste_style = ui->paste->styleSheet();
    paste_1 = ui->paste_bt->styleSheet();
    paste_2 = ui->paste_list_bt->styleSheet();
}

// Sets back the same fifteen style sheets that record_rest_styles read, so the two lists must stay
// in step. All five groups are reset together, which spares finding out which one the pointer
// left.
void Mainwindow::restore_rest_styles()
{
    ui->material->setStyleSheet(material_style);
    ui->material_add_bt->setStyleSheet(material_1);
    ui->material_list_bt->setStyleSheet(material_2);
    ui->component->setStyleSheet(component_style);
    ui->component_add_bt->setStyleSheet(component_1);
    ui->component_list_bt->setStyleSheet(component_2);
    ui->link->setStyleSheet(link_style);
    ui->link_add_bt->setStyleSheet(link_1);
    ui->link_list_bt->setStyleSheet(link_2);
    ui->attribute->setStyleSheet(attribute_style);
    ui->attribute_add_bt->setStyleSheet(attribute_1);
    ui->attribute_list_bt->setStyleSheet(attribute_2);
    ui->paste->setStyleSheet(paste_style);
    ui->paste_bt->setStyleSheet(paste_1);
    ui->paste_list_bt->setStyleSheet(paste_2);
}

// Serves the halves of the split buttons and the attributes panel; other objects go straight to
// the base class. For the panel the container is null, so it takes part in the Up and Down
// handling but is never painted.
bool Mainwindow::eventFilter(QObject* obj, QEvent* event)
{
    QWidget* container = split_container(obj);
    if (!container && obj != ui->attributes_detail)
        return QMainWindow::eventFilter(obj, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        // Up and Down move the tree's current row, not the panel's or a button's.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            ui->hierarchy->setFocus();
            // The event is posted, so the tree handles it after this filter has returned, and Qt's
            // event queue owns and deletes it; it must come from new and not be deleted here. Held
            // modifiers are dropped, so Shift+Down arrives as a plain Down.
            QCoreApplication::postEvent(ui->hierarchy, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            // Returning true stops the key here; otherwise the panel or the button would act on it
            // as well.
            return true;
        }
        break;
    }
    case QEvent::Enter:
    case QEvent::MouseButtonRelease: {
        auto* part = qobject_cast<QWidget*>(obj);
        // A disabled half gets no hover look, and the test on container leaves out the attributes
        // panel.
        if (container && part && part->isEnabled()) {
            const bool on_arrow = obj == ui->material_list_bt || obj == ui->component_list_bt
                                  || obj == ui->link_list_bt || obj == ui->attribute_list_bt
                                  || obj == ui->paste_list_bt;
            container->setStyleSheet(container_look(container->objectName(), on_arrow,
                                                    event->type() == QEvent::MouseButtonRelease));
        }
        break;
    }
    case QEvent::Leave:
        // Passing from a button to its arrow gives a Leave and then an Enter, so the resting look
        // is set before the other half's look is painted.
        restore_rest_styles();
        break;
    default:
        break;
    }
    // The paint cases end here without using up the event, so the buttons still receive their own
    // enter, leave and release.
    return QMainWindow::eventFilter(obj, event);
}

// Each side is judged alone, and one that fits or just equals the screen is kept. A window of 2000
// x 900 on an available area of 1920 x 1040 gives 1728 x 900: only the width is cut, to nine
// tenths.
QSize Mainwindow::state_change_size(const QSize& window, const QRect& available)
{
    QSize result = window;
    if (window.width() > available.width())
        result.setWidth(static_cast<int>(available.width() * 0.9));
    if (window.height() > available.height())
        result.setHeight(static_cast<int>(available.height() * 0.9));
    return result;
}

// Acts only on a change of window state that does not leave the window maximized: the window is
// fitted to its screen, centred, and ui_resized is sent last, once size and place are set.
void Mainwindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || isMaximized())
        return;
    const QRect available = available_screen_geometry(this);
    const QSize fitted = state_change_size(size(), available);
    if (fitted != size())
        resize(fitted);
    // Read after the resize so that it has the new size. The frame includes the title bar and
    // borders, and move() places that same outer corner, so the whole window is centred and not
    // just its content.
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
    Q_EMIT ui_resized();
}

// ---------------------------------------------------------------------------
// Drops.

QString Mainwindow::drag_file(const QMimeData* data)
{
    // Gives the path of the single local file being dragged, or an empty string, which the callers
    // take as a refusal. Two files at once, a web address or a folder all end up empty.
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

bool Mainwindow::drag_accepted(const QMimeData* data)
{
    // While the library window is open every drop is refused.
    if (library_visible())
        return false;
    const QString path = drag_file(data);
    if (path.isEmpty())
        return false;
    // One verdict per drag: the file is not read again at every move.
    if (path != m_drag_path) {
        m_drag_path = path;
        m_drag_verdict = verification_drop(path, false);
    }
    return m_drag_verdict;
}

void Mainwindow::dragEnterEvent(QDragEnterEvent* event)
{
    // A new drag starts without a remembered path, so a file that changed since the last drag is
    // checked again.
    m_drag_path.clear();
    if (drag_accepted(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void Mainwindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (drag_accepted(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void Mainwindow::dropEvent(QDropEvent* event)
{
    const QString path = drag_file(event->mimeData());
    // The remembered verdict came from the quiet check. The drop does not rely on it: it calls
    // verification_drop with add set, which does the actual opening or converting.
    m_drag_path.clear();
    if (!path.isEmpty() && verification_drop(path, true)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// With add false this only answers whether the file would be taken, and opens or converts nothing;
// with add true it also does the work and returns whether that succeeded. Each branch must test
// add before anything that asks, loads or converts.
bool Mainwindow::verification_drop(const QString& file_path, bool add)
{
    const QString lower = file_path.toLower();
    // The endings are compared with the lowered path, so "PLAN.XML" matches an entry ".xml"; an
    // entry written in capitals would never match.
    const bool accepted = std::any_of(importable_file_extension.cbegin(), importable_file_extension.cend(),
                                      [&lower](const QString& extension) { return lower.endsWith(extension); });
    if (!accepted || !tectora || !catalog)
        return false;

    QString path = file_path;
    if (is_project_path(lower)) {
        const std::shared_ptr<const TectoraPaths> installation = tectora->project_installation();
        if (!installation || installation->bad_config || installation->prj_path.isEmpty())
            return false;
        // Project files are resolved in lower case only.
        if (!is_project_path(file_path))
            return false;
        // The project is looked into on drop, where its warnings may show;
        // no message box is opened while the file is only dragged over.
        if (!add)
            return true;
        // From here path is the catalog found through the project, while file_path stays the
        // dropped file. The difference between the two is used below to recognise a project.
        path = get_real_path_of_tpx_file(file_path, installation->prj_path, true, true);
        if (path.isEmpty())
            return false;
    }

    if (path.toLower().endsWith(QLatin1String(".xml"))) {
        if (verification_catalogue_correct(path) != QLatin1String("XML")) {
            // Not a catalog: a dropped Veltris export is a database to convert.
            // A project's catalog that cannot be read stays refused.
            if (path != file_path || !new_catalog_widget || !new_catalog_widget->recherche_valide(path))
                return false;
            // While dragging, the answer is yes at once; only a drop starts the conversion. The
            // same form is used for the other databases at the end.
            return !add || drop_convert(path);
        }
        if (!add)
            return true;
        platform::log_line({QStringLiteral("quillon"), QStringLiteral("Mainwindow"), QStringLiteral("verification_drop"),
                            QStringLiteral("open ") + path});
        // Unsaved changes are offered for saving first; Cancel keeps the open catalog.
        formula_widget_close();
        // The catalog stays open when the load fails: a No must not lose its changes.
        const CatalogSaveQuestion question(catalog);
        if (!question.go_on())
            return false;
        return catalog->catalog_load_start(path);
    }

    // A database (".dbf", ".xlsx", ".kat") is converted by the new-catalog
    // window, which checks it quietly.
    return !add || drop_convert(file_path);
}

// Last step of a drop for files that must be converted first. False comes back when there is no
// new-catalog window, when the save question is cancelled, or when the window itself reports
// failure, and dropEvent then ignores the drop.
bool Mainwindow::drop_convert(const QString& file_path)
{
    if (!new_catalog_widget)
        return false;
    // The conversion replaces the open catalog: its changes are offered for
    // saving first, and Cancel keeps it.
    formula_widget_close();
    // The open catalog stays, with its changes, until the window replaces it.
    const CatalogSaveQuestion question(catalog);
    if (!question.go_on())
        return false;
    return new_catalog_widget->personnalisation(false, false, true, file_path);
}
