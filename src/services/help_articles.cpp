/*
 * Builds the help tree from a fixed table, finds an article in it by its code and filters it by
 * typed text. help_load_model() turns each group of the table into a top-level row and its
 * articles into child rows, storing an article's code under user_data_type. help_row_code() and
 * help_find_short_link() read that same role back, so writer and readers must keep to it.
 * HelpFilterProxy works on the displayed titles instead, and so knows nothing of the codes.
 */
#include "help_articles.h"

#include "foundation/main_datas.h"
#include "foundation/main_datas_resources.h"
#include "foundation/tools_regex.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

// The code is held as a pointer to a string defined elsewhere, not as a copy. It is read only when
// the model is filled, so the string must still exist then.
struct Article {
    const char* title;
    const QString* code;
};

// With translated at false the title is shown as written, as for the product name "Tectora"; the
// titles of the group's articles are translated in either case. The icon is a file name, completed
// with the resource folder in help_load_model().
struct Group {
    const char* title;
    const char* icon;
    bool translated;
    std::initializer_list<Article> articles;
};

// The table is built on the first call and then kept. An initializer_list only refers to its
// elements, so the list has to be static for the returned reference to stay usable after the
// return.
const std::initializer_list<Group>& groups()
{
    // The order here is the order of the rows in the tree, and also the order in which
    // help_find_short_link() searches. QT_TRANSLATE_NOOP only marks a text for the translation
    // tools and leaves it unchanged; the translation is looked up when the rows are made.
    static const std::initializer_list<Group> list = {
        {QT_TRANSLATE_NOOP("HelpWidget", "Introduction"), "tqe.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Présentation du Quillon Editor"), &help_interface_presentat},
          {QT_TRANSLATE_NOOP("HelpWidget", "Interface : ActionBar"), &help_interface_actionbar},
          {QT_TRANSLATE_NOOP("HelpWidget", "Interface : Hiérarchie"), &help_interface_hierarchy},
          {QT_TRANSLATE_NOOP("HelpWidget", "Interface : Attributs"), &help_interface_attribute},
          {QT_TRANSLATE_NOOP("HelpWidget", "Changer la langue"), &help_interface_langue}}},
        {"Tectora", "tectora.svg", false,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Connecter un catalogue à un projet"), &help_tectora_connect_prj},
          {QT_TRANSLATE_NOOP("HelpWidget", "Configurer l'affichage de votre catalogue dans Tectora"),
           &help_tectora_display},
          {QT_TRANSLATE_NOOP("HelpWidget", "Choisir un ouvrage de votre catalogue dans Tectora"),
           &help_tectora_material},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer un quantitatif"), &help_tectora_report},
          {QT_TRANSLATE_NOOP("HelpWidget", "Rafraichir les données Tectora"), &help_tectora_refresh},
          {QT_TRANSLATE_NOOP("HelpWidget", "Lire les rapports d'erreurs d'Tectora"), &help_tectora_error}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Catalogue"), "catalog.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un catalogue"), &help_cat_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Nouveau catalogue"), &help_cat_new_cat},
          {QT_TRANSLATE_NOOP("HelpWidget", "Convertir une base de données Rekon en catalogue"), &help_cat_convert},
          {QT_TRANSLATE_NOOP("HelpWidget", "Ouvrir un catalogue"), &help_cat_open_cat},
          {QT_TRANSLATE_NOOP("HelpWidget", "Modifier les paramètres du catalogue"), &help_cat_settings},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer la liste des catalogues récents"), &help_cat_recent},
          {QT_TRANSLATE_NOOP("HelpWidget", "Enregistrer un catalogue"), &help_cat_save},
          {QT_TRANSLATE_NOOP("HelpWidget", "Dupliquer un catalogue"), &help_cat_save_as},
          {QT_TRANSLATE_NOOP("HelpWidget", "Mettre à jour les catalogues de vos projets"), &help_cat_update},
          {QT_TRANSLATE_NOOP("HelpWidget", "Restaurer une sauvegarde"), &help_cat_restore}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Dossier"), "folder.png", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un dossier"), &help_folder_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouveau dossier"), &help_folder_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un dossier"), &help_folder_del},
          {QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un dossier"), &help_folder_copy},
          {QT_TRANSLATE_NOOP("HelpWidget", "Coller un dossier"), &help_folder_paste},
          {QT_TRANSLATE_NOOP("HelpWidget", "Changer icône dossier"), &help_folder_icon}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Ouvrage"), "material.png", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un ouvrage"), &help_material_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouvel ouvrage"), &help_material_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un ouvrage"), &help_material_del},
          {QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un ouvrage"), &help_material_copy},
          {QT_TRANSLATE_NOOP("HelpWidget", "Coller un ouvrage"), &help_material_paste}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Composant"), "component.png", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un composant"), &help_component_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouveau composant"), &help_component_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un composant"), &help_component_del},
          {QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un composant"), &help_component_copy},
          {QT_TRANSLATE_NOOP("HelpWidget", "Coller un composant"), &help_component_paste}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Lien"), "link.png", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un lien"), &help_link_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouveau lien"), &help_link_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un lien"), &help_link_del},
          {QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un lien"), &help_link_copy},
          {QT_TRANSLATE_NOOP("HelpWidget", "Coller un lien"), &help_link_paste}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Attribut"), "attribute.png", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un attribut"), &help_attribute_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Ajouter un attribut"), &help_attribute_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer vos favoris d'attributs"), &help_attribute_fav},
          {QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un attribut"), &help_attribute_del},
          {QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un attribut"), &help_attribute_copy},
          {QT_TRANSLATE_NOOP("HelpWidget", "Coller un attribut"), &help_attribute_paste},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer l'ordre d'affichage des attributs"), &help_attribute_order}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Formule"), "formula.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Fonctionnement des formules"), &help_formula_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "L'éditeur de formules"), &help_formula_editor},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer une formule"), &help_formula_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Rechercher les formules contenant des erreurs"), &help_formula_search},
          {QT_TRANSLATE_NOOP("HelpWidget", "Aide Tectora : Les fonctions"), &help_formula_function},
          {QT_TRANSLATE_NOOP("HelpWidget", "Aide Tectora : Les attributs"), &help_formula_attribute},
          {QT_TRANSLATE_NOOP("HelpWidget", "Aide Tectora : Les Portes et fenêtres"), &help_formula_door}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Favoris de formule"), "formula_favorite.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Enregistrer une formule dans mes favoris"), &help_formula_fav_save},
          {QT_TRANSLATE_NOOP("HelpWidget", "Utiliser une formule de vos favoris"), &help_formula_fav_use},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer vos favoris de formule"), &help_formula_fav_manage}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Rechercher"), "search.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Rechercher dans votre catalogue"), &help_search_cat},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer les filtres de la recherche"), &help_search_filter}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Rechercher et remplacer"), "search_replace.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Rechercher et remplacer"), &help_replace_cat}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Modèle"), "attribute_model_show.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est ce qu'un modèle"), &help_model_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Créer un modèle"), &help_model_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer les attributs d'un modèle"), &help_model_manage},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer les modèles"), &help_model_modify},
          {QT_TRANSLATE_NOOP("HelpWidget", "Importer/exporter un modèle"), &help_model_import}}},
        {QT_TRANSLATE_NOOP("HelpWidget", "Bible externe"), "external_bdd_option.svg", true,
         {{QT_TRANSLATE_NOOP("HelpWidget", "Qu'est ce qu'une bible externe"), &help_library_what},
          {QT_TRANSLATE_NOOP("HelpWidget", "Ajouter une bible externe"), &help_library_new},
          {QT_TRANSLATE_NOOP("HelpWidget", "Gérer vos bibles externes"), &help_library_manage},
          {QT_TRANSLATE_NOOP("HelpWidget", "Importer des éléments dans votre catalogue"), &help_library_import},
          {QT_TRANSLATE_NOOP("HelpWidget", "Synchroniser les éléments de votre catalogue"), &help_library_sync}}},
    };
    return list;
}

// Gives a static tr() with the context "HelpWidget" without needing a QObject. The context must be
// the same as in the QT_TRANSLATE_NOOP marks above, or the lookup finds no translation and returns
// the French source text.
struct HelpWidgetTr {
    Q_DECLARE_TR_FUNCTIONS(HelpWidget)
};

}  // namespace

// The new item has no owner yet: the caller must append it to a row or a model, which then deletes
// it. With an empty link no code is stored, and help_row_code() later gives an empty string for
// that row.
QStandardItem* help_add_article(const QString& title, const QString& link)
{
    auto* item = new QStandardItem(QIcon(QStringLiteral(":/Images/help.png")), title);
    item->setEditable(false);
    if (!link.isEmpty())
        item->setData(link, user_data_type);
    return item;
}

// Rows are added after those already in the model, so a second call on a filled model would show
// the groups twice. Titles are translated at this moment; after a change of language the rows keep
// their old text until they are built again.
void help_load_model(QStandardItemModel* model)
{
    for (const Group& group : groups()) {
        // The titles are UTF-8 literals with accents, hence fromUtf8() for the one that skips
        // tr(). The group row gets no code of its own, so it can be told from an article by its
        // empty help_row_code().
        auto* row = new QStandardItem(QIcon(QStringLiteral(":/Images/") + QLatin1String(group.icon)),
                                      group.translated ? HelpWidgetTr::tr(group.title) : QString::fromUtf8(group.title));
        row->setEditable(false);
        // The row takes ownership of each article, and the model takes the row with its children
        // below. No item has to be deleted by hand.
        for (const Article& article : group.articles)
            row->appendRow(help_add_article(HelpWidgetTr::tr(article.title), *article.code));
        model->appendRow(row);
    }
}

QString help_row_code(const QModelIndex& index)
{
    return index.isValid() ? index.data(user_data_type).toString() : QString();
}

// Goes through the tree in display order, each group before its own articles, and returns the
// first match. The match is "contains", not "equals": a search for TQE1 would also stop at a row
// whose code holds TQE12 if that row came first. An invalid index means that nothing was found.
QModelIndex help_find_short_link(const QStandardItemModel* model, const QString& short_link)
{
    // Only the searched text is put in upper case. The stored codes are compared as they are, so a
    // code with lower-case letters in the searched part would not be found.
    const QString code = short_link.toUpper();
    // The prefix test also keeps out an empty search, which contains() would find in any string,
    // so that the first group would be returned.
    if (!model || !code.startsWith(QLatin1String("TQE")))
        return QModelIndex();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        if (help_row_code(group).contains(code))
            return group;
        for (int a = 0; a < model->rowCount(group); ++a) {
            const QModelIndex article = model->index(a, 0, group);
            if (help_row_code(article).contains(code))
                return article;
        }
    }
    return QModelIndex();
}

// Recursive filtering keeps a group visible when one of its articles matches, as the article could
// not be shown without its parent. The reverse does not hold: if only the group's title matches,
// its other articles stay hidden. With dynamic filtering off, later changes in the source model
// are not filtered again by themselves.
HelpFilterProxy::HelpFilterProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setRecursiveFilteringEnabled(true);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterKeyColumn(0);
    setFilterRole(Qt::DisplayRole);
    setDynamicSortFilter(false);
}

void HelpFilterProxy::set_search(const QString& text)
{
    // Setting the expression filters the rows again at once. It replaces the former expression
    // together with its options, so the case-insensitive option is passed each time instead of
    // relying on the constructor's setting.
    setFilterRegularExpression(user_regex_filter(text, QRegularExpression::CaseInsensitiveOption));
}
