#pragma once
// The only row of a selected link: which material it stands for and that
// material's structure, read-only, with jumps to the material or to one of
// its components in the catalog tree.
#include "attributes/attribute_editor.h"

class QPushButton;
class QStandardItemModel;
class QTreeView;

class AttributeLink : public AttributeEditor {
    Q_OBJECT
public:
    // link_model: the structure (columns "Code" and "Description"); the row takes it over.
    explicit AttributeLink(QStandardItemModel* link_model, QWidget* parent = nullptr);

    void material_show();
    // Double-click: a component jumps to it in its material, a material to itself.
    void component_show(const QModelIndex& index);
    void menu_show(const QPoint& point);
    void link_manage_header();

    QList<QWidget*> watched_widgets() const override;
    int row_height() const override { return 0; }

    QString material_name;
    QLabel* nom_attr = nullptr;
    QPushButton* bt_afficher = nullptr;
    QTreeView* liste_composants = nullptr;

Q_SIGNALS:
    void material_open(const QString& material_name);
    void component_open(const QString& material_name, const QString& component_name);
};
