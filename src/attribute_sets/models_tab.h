#pragma once
// One page of the models window: the attribute numbers of one model in a
// two-column table (number and name), with buttons to add attributes through
// the attribute picker, delete them, copy and paste them through the
// window's model clipboard, and import or export the list as a favourites
// file. The page also carries the model's title, icon, type and sort, which
// the window writes to model_config. Numbers this Tectora version does not
// define stay in the model, shown as unknown attributes.
#include "attribute_sets/tabbed_manager.h"

#include <QString>
#include <QStringList>

class AttributesWidget;
class Models;
class QFrame;
class QGridLayout;
class QLabel;
class QMimeData;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class TectoraDatas;

class Ui_ModelTab {
public:
    void setupUi(QWidget* ModelTab);
    void retranslateUi(QWidget* ModelTab);

    QGridLayout* layout = nullptr;
    QFrame* actionbar = nullptr;
    QGridLayout* actionbar_layout = nullptr;
    QPushButton* bt_attributs = nullptr;
    QPushButton* bt_supprimer = nullptr;
    QPushButton* copy_bt = nullptr;
    QPushButton* paste_bt = nullptr;
    QPushButton* bt_importer = nullptr;
    QPushButton* bt_exporter = nullptr;
    QLabel* titre_edition = nullptr;
    QLabel* titre_import = nullptr;
    QLabel* end_title = nullptr;
    QTableView* liste_items = nullptr;
};

class ModelsTab : public TabbedPage {
    Q_OBJECT
public:
    ModelsTab(TectoraDatas* tectora, Models* models, AttributesWidget* picker, const QString& title,
              const QString& icon, const QString& type, const QStringList& attributes, int order = 0,
              int order_col = 0);
    ~ModelsTab() override;

    // Fills the table with the numbers (normalised first), or with reset
    // off adds those not shown yet; then sorts as the model asks.
    void charger_model(const QStringList& numbers, bool reset = true);
    void gestion_header();
    void gestion_bouton();
    void afficher_menu(const QPoint& position);
    // The context menu of the table, built apart from being shown (the caller deletes it).
    class MyContextMenu* menu_creation();
    void ouvrir_attributs();
    // Adds numbers while the page is shown; sets the change flag.
    void model_ajouter_attribut(const QStringList& numbers);
    // The number and name cells of a row; none when the text is not a whole
    // number. A number this Tectora version does not define gets the name
    // "Attribut inconnu", marked.
    QList<QStandardItem*> creation_line(const QString& number);
    // Deletes the selected rows, whole groups at a time.
    void supprimer();
    void model_copy_attribute();
    void model_paste_attribute();
    void order_changed(int column, Qt::SortOrder order);
    // The numbers in their stored order: the grouped ones first, then the
    // others in the order they were added.
    QStringList creation_liste_model() const;
    void favoris_importer();
    // Replaces the table by the numbers of a favourites file; false (table
    // unchanged) when the file is missing or holds nothing usable.
    bool favoris_lecture(const QString& path);
    // False when nothing was written.
    bool favoris_exporter();
    void retranslate() override;

    QString type_onglet;
    int order = 0;
    int order_col = 0;
    QStandardItemModel* tab_attributes_model = nullptr;
    QSortFilterProxyModel* attributes_filter = nullptr;
    Models* widget_models = nullptr;
    AttributesWidget* widget_attribut = nullptr;
    TectoraDatas* tectora = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList selected_numbers() const;
    void show_nothing_found();

    // The form, the window's own.
    Ui_ModelTab* ui = nullptr;
};
