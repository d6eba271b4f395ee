// How long the favourites windows take on large lists, each timed run by run:
//
//   bench_favorites --formulas N        N formula favourites in families of 100:
//                                       the manager "Gestionnaire de formules"
//                                       opened (read, pages, shown), opened again on
//                                       a family, a favourite and a family added,
//                                       saved, and the favourites menu of a formula
//                                       field built and popped up with a submenu
//                                       and a favourite's tooltip
//   bench_favorites --picker-import N [--defined M]
//                                       a favourites file of the numbers 1 to N
//                                       (", " between them) dragged over the
//                                       attribute picker and imported into
//                                       "Favoris Ouvrage", then imported again;
//                                       the host defines M attributes (3,000
//                                       by default, as a full installation)
//
// The host data are those of the sample installation, 2025, on the offscreen
// platform; the windows are shown so that their views lay out and paint.
// A run works in a temporary folder of its own, removed however it ends.
#include "app/app_env.h"
#include "attribute_sets/attributes_widget.h"
#include "bench_support.h"
#include "catalog/fake_hub.h"
#include "catalog/widgets/catalog_manage.h"
#include "formula/formula.h"
#include "formula/formula_favorite.h"
#include "formula/formula_favorite_menu.h"
#include "formula/formula_favorite_tab.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "resources/resources_init.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>

using bench::out;

namespace {

// Runs the step, lets the loop paint what it showed, and prints its length.
void timed(const char* name, const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    out() << QString("%1: %2 ms\n").arg(QLatin1String(name), -44).arg(clock.elapsed(), 6);
    out().flush();
}

// n favourites in families of a hundred, each formula a sum of references.
nlohmann::ordered_json formula_favourites(int n)
{
    nlohmann::ordered_json datas = nlohmann::ordered_json::object();
    for (int made = 0, family = 0; made < n; ++family) {
        nlohmann::ordered_json formulas = nlohmann::ordered_json::object();
        for (int i = 0; i < 100 && made < n; ++i, ++made)
            formulas["Mur " + std::to_string(family) + "." + std::to_string(i)]
                = "@229@*@7@+" + std::to_string(made) + "*(@99@-@12@)";
        datas["Famille " + std::to_string(family)] = {{"icon", "attribute_model_show.svg"}, {"formulas", formulas}};
    }
    return datas;
}

int formulas_bench(int n)
{
    apptest::AppEnv env;
    if (!env.valid())
        return 1;
    TectoraDatas tectora(QStringLiteral("FR"));
    if (!bench::load_host(tectora, QStringLiteral("2025")))
        return 1;
    catalogtest::FakeHub hub;
    CatalogDatas catalog(&hub, &tectora);
    hub.catalog = &catalog;
    QWidget main;
    main.resize(1200, 800);
    main.show();
    Formula editor(&tectora, &catalog, nullptr);
    FormulaFavorite manager(&tectora, &catalog, &editor, &main);
    settings_save(formula_fav_config_file, formula_favourites(n));
    const int families = (n + 99) / 100;
    out() << n << " formula favourites in " << families << " families\n";
    if (families == 0) {
        out() << "no favourites to open the manager on\n";
        return 2;
    }
    // The fourth family and its 43rd favourite, the eighth family, or the
    // last ones there are: every step works on a family that exists.
    const int shown = std::min(3, families - 1);
    const int shown_size = std::min(100, n - 100 * shown);
    const QString family = QStringLiteral("Famille %1").arg(shown);
    const QString formula = QStringLiteral("Mur %1.%2").arg(shown).arg(std::min(42, shown_size - 1));
    int other = std::min(7, families - 1);
    if (other == shown && shown > 0)
        other = 0;

    timed("manager opened", [&]() { manager.formula_fav_personnaliser(&main); });
    timed("manager closed", [&]() { manager.close(); });
    timed("manager opened on a family and a formula",
          [&]() { manager.formula_fav_personnaliser(&main, family, formula); });
    FormulaFavoriteTab* page = manager.family_tab(manager.tabs_list.indexOf(family));
    if (!page) {
        out() << "the manager shows no page for " << family << "\n";
        return 1;
    }
    timed("a favourite added to the family shown", [&]() { page->ajouter_formule(); });
    timed("another family's tab made current", [&]() { manager.formula_changement_famille(other, QString()); });
    timed("a family added", [&]() { manager.onglet_ajouter_action(); });
    timed("manager saved and closed", [&]() { manager.enregistrer(); });

    formula_favorite_menu::MenuActions actions;
    actions.open_manager = []() {};
    actions.save_in = [](const QString&) {};
    actions.insert = [](const QString&) {};
    MyContextMenu* menu = nullptr;
    timed("favourites menu built", [&]() { menu = formula_favorite_menu::creation(&tectora, &manager, actions, false); });
    timed("favourites menu shown with a family's submenu", [&]() {
        menu->popup(main.mapToGlobal(QPoint(10, 10)));
        for (QAction* action : menu->actions()) {
            if (QMenu* submenu = action->menu()) {
                submenu->popup(main.mapToGlobal(QPoint(200, 10)));
                QCoreApplication::processEvents();
                // The tooltip of the last favourite, as the mouse would ask for it.
                const QRect last = submenu->actionGeometry(submenu->actions().last());
                QHelpEvent tooltip(QEvent::ToolTip, last.center(), submenu->mapToGlobal(last.center()));
                QCoreApplication::sendEvent(submenu, &tooltip);
                submenu->hide();
                break;
            }
        }
        menu->hide();
    });
    delete menu;
    return 0;
}

QByteArray numbers_file(int n)
{
    QByteArray text;
    for (int number = 1; number <= n; ++number) {
        if (number > 1)
            text += ", ";
        text += QByteArray::number(number);
    }
    return text;
}

int picker_import_bench(int n, int defined)
{
    apptest::AppEnv env;
    if (!env.valid())
        return 1;
    TectoraDatas tectora(QStringLiteral("FR"));
    if (!bench::load_host(tectora, QStringLiteral("2025")))
        return 1;
    // As many definitions as a full host installation holds.
    for (int number = 1; tectora.attribute_model->rowCount() < defined; ++number) {
        const QString text = QString::number(number);
        if (!tectora.attributes_dict.contains(text))
            tectora.tectora_attribute_add(text, QStringLiteral("Attribut %1").arg(number), QStringLiteral("4"), QString(),
                                          QStringLiteral("C"), QString(), QString(), QStringLiteral("u"), false, false,
                                          QStringLiteral("true"), QStringLiteral("true"), QString(), QString());
    }
    set_message_presenter([](const QString&, const QString&, const MessageOptions&, bool*) { return MessageButton::Ok; });
    const QString path = env.home() + QStringLiteral("favoris.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(numbers_file(n)) < 0)
        return 1;
    file.close();
    out() << n << " numbers, " << QFileInfo(path).size() / 1024 << " KB, against "
          << tectora.attribute_model->rowCount() << " defined attributes\n";

    AttributesWidget picker(&tectora);
    picker.attribute_show(QString(), nullptr, {});
    const QString label = favorite_label(FavoriteKind::Material);
    // The group row chosen as a user would click it.
    auto* groups = picker.findChild<QListWidget*>(QStringLiteral("group_list"));
    const QList<QListWidgetItem*> rows = groups ? groups->findItems(label, Qt::MatchExactly) : QList<QListWidgetItem*>();
    if (rows.isEmpty())
        return 1;
    groups->setCurrentItem(rows.first());
    QCoreApplication::processEvents();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    timed("file dragged over the picker (enter and ten moves)", [&]() {
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &enter);
        for (int move = 0; move < 10; ++move) {
            QDragMoveEvent event(QPoint(20 + move, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&picker, &event);
        }
    });
    timed("imported", [&]() { picker.favorite_import_file_loading(path, label); });
    out() << "  members afterwards: " << picker.get_model_to_list(label).size() << "\n";
    timed("imported again (nothing to change)", [&]() { picker.favorite_import_file_loading(path, label); });
    set_message_presenter({});
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const int ended = bench::run_in_child_cleaning_up("bench_favorites");
    if (ended >= 0)
        return ended;
    bench::prepare_environment();
    QApplication app(argc, argv);
    quillon_resources_init();
    QStringList args;
    if (!bench::take_arguments(argc, argv, &args))
        return 2;
    if (args.size() == 2 && args.first() == "--formulas")
        return formulas_bench(args.at(1).toInt());
    if (args.size() >= 2 && args.first() == "--picker-import")
        return picker_import_bench(args.at(1).toInt(), args.size() == 4 && args.at(2) == "--defined" ? args.at(3).toInt() : 3000);
    out() << "usage: bench_favorites --formulas N | --picker-import N [--defined M]\n";
    return 2;
}
