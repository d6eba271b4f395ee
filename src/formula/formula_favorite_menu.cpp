/*
 * Builds the favourites menu from the stored JSON and handles the steps around it: reading the
 * held keys, showing a menu, adding a formula to the file and asking whether to open the manager.
 * The menu is made in one pass over the families, and its entries keep their own copies of the
 * caller's callbacks and of the texts, so a click no longer needs the JSON. The raw formula waits
 * in a property of its action until an event filter on the submenu sees a tooltip request. The
 * keys provider and the menu runner are statics shared by the whole process; while they are empty
 * the Qt calls are used.
 */
#include "formula/formula_favorite_menu.h"

#include "formula/formula_fav_config.h"
#include "formula/formula_favorite.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "foundation/main_datas_settings.h"
#include "foundation/tools_message.h"
#include "foundation/tools_registry.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_widgets.h"
#include "host/tectora_manage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>

using json = nlohmann::ordered_json;

namespace {

// Gives the free functions below a tr() with its own translation context, since they have no class
// to supply one.
struct FormulaFavoriteMenuTr {
    Q_DECLARE_TR_FUNCTIONS(FormulaFavoriteMenu)
};

// Returns a reference to a static made at first use, so the setter can assign it and the reader
// can test it before calling.
std::function<Qt::KeyboardModifiers()>& modifiers_provider()
{
    static std::function<Qt::KeyboardModifiers()> provider;
    return provider;
}

std::function<void(QMenu*, const QPoint&)>& menu_runner()
{
    static std::function<void(QMenu*, const QPoint&)> runner;
    return runner;
}

QString text_of(const std::string& text)
{
    return QString::fromStdString(text);
}

// The readable rendering of a favourite as its entry's tooltip, made when the
// tooltip is first asked for: rendering every favourite of a large file would
// hold the menu back for seconds.
class FormulaTooltips : public QObject {
public:
    // The watched menu is also the QObject parent, so the filter is destroyed with it and the
    // creator need not keep the pointer.
    FormulaTooltips(TectoraDatas* tectora, QMenu* menu) : QObject(menu), m_tectora(tectora), m_menu(menu)
    {
        menu->installEventFilter(this);
    }
    // The entry's tooltip is the rendering of this formula.
    static void set_formula(QAction* entry, const QString& formula) { entry->setProperty(formula_key, formula); }
    // Renders the entry's tooltip now, when it has a formula not yet rendered.
    static void render(QAction* entry, TectoraDatas* tectora)
    {
        const QVariant formula = entry->property(formula_key);
        if (!formula.isValid())
            return;
        // Setting an invalid QVariant removes the dynamic property, so a formula is rendered at
        // most once: the next request stops at the test above, even when the rendering came back
        // empty and the tooltip was left as it was.
        entry->setProperty(formula_key, QVariant());
        const QString rendering = tectora->traduction_formule_tectora(formula.toString(), false);
        if (!rendering.isEmpty())
            entry->setToolTip(rendering);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_menu && event->type() == QEvent::ToolTip) {
            // The event position is in the menu's own coordinates, as actionAt expects; over a
            // spot without an entry it gives null and nothing is rendered.
            if (QAction* entry = m_menu->actionAt(static_cast<QHelpEvent*>(event)->pos()))
                render(entry, m_tectora);
        }
        // The event goes on to the menu with the text already set, so the first request can show
        // the rendering.
        return false;
    }

private:
    static constexpr const char* formula_key = "favourite_formula";
    TectoraDatas* m_tectora;
    QMenu* m_menu;
};

}  // namespace

namespace formula_favorite_menu {

MyContextMenu* creation(TectoraDatas* tectora, FormulaFavorite* manager, const MenuActions& actions, bool tooltips)
{
    auto* menu = new MyContextMenu(QString(), QIcon(), tooltips);
    menu->add_title(FormulaFavoriteMenuTr::tr("Favoris Formule"));
    QAction* open = menu->add_action(get_icon(formula_favorite_icon), FormulaFavoriteMenuTr::tr("Ouvrir le gestionnaire de vos favoris"),
                                     actions.open_manager);
    open->setEnabled(bool(actions.open_manager));
    menu->addSeparator();

    json datas = settings_read(formula_fav_config_file);
    // Both branches hand back the default content, so the loop below lists it without a second
    // read of the file.
    if (formula_fav_config::is_empty(datas))
        datas = manager ? manager->formula_initialization() : formula_fav_config::initialization();
    for (auto it = datas.begin(); it != datas.end(); ++it) {
        const json& entry = it.value();
        // A value that is not an object gives no submenu; the families after it are still listed.
        if (!entry.is_object())
            continue;
        const QString family = text_of(it.key());
        // A missing or non-string icon goes on as an invalid QVariant beside the default name;
        // get<std::string> would throw on another JSON type.
        const auto icon_value = entry.find("icon");
        const QIcon icon = get_icon(recherche_image(icon_value != entry.end() && icon_value->is_string()
                                                        ? QVariant(text_of(icon_value->get<std::string>()))
                                                        : QVariant(),
                                                    formula_fav_config::default_icon_name));
        auto* submenu = new MyContextMenu(family, icon, tooltips, QString(), QString(), menu);
        menu->addMenu(submenu);
        if (tectora)
            new FormulaTooltips(tectora, submenu);
        // Copied because actions is a reference to the caller's structure, which may be gone when
        // the entry is clicked.
        const auto save = actions.save_in;
        submenu->add_action(get_icon(save_icon),
                            FormulaFavoriteMenuTr::tr("Enregistrer cette formule dans") + QStringLiteral(" '") + family + QLatin1Char('\''),
                            [save, family]() {
                                if (save)
                                    save(family);
                            });
        // Without an insert callback the family's submenu ends here, with its save entry alone.
        if (!actions.insert)
            continue;
        const auto formulas = entry.find("formulas");
        if (formulas == entry.end() || !formulas->is_object())
            continue;
        for (auto formula = formulas->begin(); formula != formulas->end(); ++formula) {
            if (!formula->is_string())
                continue;
            const QString text = text_of(formula->get<std::string>());
            const auto insert = actions.insert;
            // The label is the JSON key and the click passes the value: for {"Portes":
            // {"formulas": {"Largeur": "A+B"}}}, submenu Portes shows Largeur and calls
            // insert("A+B"). In this loop the name entry is the action and hides the family object
            // of the outer loop.
            QAction* entry = submenu->add_action(icon, text_of(formula.key()), [insert, text]() { insert(text); });
            if (tectora)
                FormulaTooltips::set_formula(entry, text);
        }
    }
    return menu;
}

bool opens_manager_directly()
{
    const Qt::KeyboardModifiers held =
        modifiers_provider() ? modifiers_provider()() : QApplication::keyboardModifiers();
    // Other modifiers are masked out before the comparison: Ctrl+Alt leaves Ctrl and gives true,
    // while Ctrl+Shift leaves both bits, equals neither value and gives false.
    const Qt::KeyboardModifiers keys = held & (Qt::ControlModifier | Qt::ShiftModifier);
    return keys == Qt::ControlModifier || keys == Qt::ShiftModifier;
}

void set_modifiers_provider(std::function<Qt::KeyboardModifiers()> provider)
{
    modifiers_provider() = std::move(provider);
}

void run(QMenu* menu, const QPoint& position)
{
    if (menu_runner())
        menu_runner()(menu, position);
    else
        menu->exec(position);
}

void set_menu_runner(std::function<void(QMenu*, const QPoint&)> runner)
{
    menu_runner() = std::move(runner);
}

QString save_config_add_item(const QString& family, const QString& formula)
{
    bool failed = false;
    const QString title = formula_fav_config::add_item(family, formula, &failed);
    // The message depends on failed alone, so an empty title returned without that flag reaches
    // the caller silently.
    if (failed) {
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(application_title,
                         FormulaFavoriteMenuTr::tr("La formule n'a pas été ajoutée à vos favoris : le fichier des favoris n'a pas pu "
                                 "être écrit."),
                         options);
    }
    return title;
}

bool added_ask_open()
{
    MessageOptions options;
    options.icone_question = true;
    options.type_bouton = MessageButton::Ok | MessageButton::No;
    options.defaut_bouton = MessageButton::Ok;
    options.bt_ok = FormulaFavoriteMenuTr::tr("Oui");
    options.bt_no = FormulaFavoriteMenuTr::tr("Non");
    const QString text = FormulaFavoriteMenuTr::tr("La formule a bien été ajoutée à vos favoris") + QStringLiteral(".\n")
                         + FormulaFavoriteMenuTr::tr("Voulez-vous ouvrir le gestionnaire de favoris de formules") + QStringLiteral(" ?");
    // Ok is the button labelled Oui and the default one; any other result counts as a no.
    return afficher_message(application_title, text, options) == MessageButton::Ok;
}

}  // namespace formula_favorite_menu
