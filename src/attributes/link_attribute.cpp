/*
 * Builds a two-part row for a link: a name label and a button on top, and below them a tree
 * showing the structure handed to the constructor. Nothing is edited here; clicks, double-clicks
 * and the context menu end in the signals material_open and component_open, and the receiver does
 * the jump. The button uses material_name, which the constructor leaves empty, so it has to be
 * filled before the user can act. The tree handlers read names and type codes from column 0 of the
 * model, whichever column was clicked.
 */
#include "attributes/link_attribute.h"

#include "foundation/widgets/formatting.h"
#include "foundation/main_datas.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

AttributeLink::AttributeLink(QStandardItemModel* link_model, QWidget* parent) : AttributeEditor(parent)
{
    setObjectName(QStringLiteral("AttributeLink"));
    setMinimumHeight(30);
    resize(750, 267);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget_top"));
    auto* top_layout = new QHBoxLayout(top);
    top_layout->setContentsMargins(15, 7, 15, 7);
    top_layout->setSpacing(10);
    auto* badge = new QPushButton(top);
    badge->setObjectName(QStringLiteral("bt_type"));
    badge->setFlat(true);
    badge->setFocusPolicy(Qt::NoFocus);
    badge->setFixedSize(50, 26);
    badge->setIcon(QIcon(QStringLiteral(":/Images/link.png")));
    badge->setIconSize(QSize(20, 20));
    badge->setStyleSheet(QStringLiteral("QPushButton{border: 2px solid #416596; border-radius: 5px;}"));
    nom_attr = new QLabel(top);
    nom_attr->setObjectName(QStringLiteral("nom_attr"));
    nom_attr->setFixedSize(290, 26);
    nom_attr->setFont(qstandarditem_font(true));
    bt_afficher = new QPushButton(tr("Afficher l'ouvrage"), top);
    bt_afficher->setObjectName(QStringLiteral("bt_afficher"));
    bt_afficher->setFixedHeight(26);
    bt_afficher->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bt_afficher->setStyleSheet(button_look_style);
    changer_police(bt_afficher, 10);
    top_layout->addWidget(badge);
    top_layout->addWidget(nom_attr);
    top_layout->addWidget(bt_afficher);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("widget_bottom"));
    // The selector names this one widget, so the background colour does not spread to the label
    // and tree inside it.
    bottom->setStyleSheet(QStringLiteral("QWidget#widget_bottom{background-color: #E9E7E3;}"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    auto* bottom_layout = new QGridLayout(bottom);
    bottom_layout->setContentsMargins(15, 10, 15, 10);
    bottom_layout->setSpacing(10);
    // An empty label as wide as the badge keeps both parts aligned: 15 margin + 50 + 10 spacing +
    // 290 + 10 puts the left edge of the button and of the tree at 375 pixels.
    auto* filler = new QLabel(bottom);
    filler->setObjectName(QStringLiteral("label_2"));
    filler->setFixedSize(50, 26);
    auto* caption = new QLabel(tr("Liste de ses composants"), bottom);
    caption->setObjectName(QStringLiteral("label"));
    caption->setFixedSize(290, 26);
    caption->setFont(qstandarditem_font(true));
    liste_composants = new QTreeView(bottom);
    liste_composants->setObjectName(QStringLiteral("liste_composants"));
    liste_composants->setContextMenuPolicy(Qt::CustomContextMenu);
    liste_composants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_composants->setAlternatingRowColors(true);
    liste_composants->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_composants->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_composants->setAnimated(true);
    bottom_layout->addWidget(filler, 0, 0);
    bottom_layout->addWidget(caption, 0, 1);
    // Takes the spare height under the caption, which therefore stays level with the top of the
    // tree; the tree spans both rows.
    bottom_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    bottom_layout->addWidget(liste_composants, 0, 2, 2, 1);

    layout->addWidget(top, 0, 0);
    layout->addWidget(bottom, 1, 0);
    setTabOrder(bt_afficher, liste_composants);

    // A null model is accepted and leaves the tree empty. Otherwise the row becomes the model's
    // parent and deletes it with itself, so the caller must not delete it or share it with
    // something that outlives the row.
    if (link_model) {
        link_model->setParent(this);
        liste_composants->setModel(link_model);
        get_look_tableview(liste_composants);
        // Expanded before the header is sized, so that the width of column 0 also takes the child
        // rows into account. The model should arrive filled, since this call only opens rows that
        // exist now.
        liste_composants->expandAll();
        link_manage_header();
    }
    connect(liste_composants, &QTreeView::doubleClicked, this, &AttributeLink::component_show);
    connect(liste_composants, &QTreeView::customContextMenuRequested, this, &AttributeLink::menu_show);
    connect(bt_afficher, &QPushButton::clicked, this, &AttributeLink::material_show);
}

QList<QWidget*> AttributeLink::watched_widgets() const
{
    return {bt_afficher, liste_composants};
}

void AttributeLink::link_manage_header()
{
    QAbstractItemModel* model = liste_composants->model();
    if (!model || model->rowCount() == 0)
        return;
    QHeaderView* header = liste_composants->header();
    // The width before fitting serves as a minimum. With a section of 100 pixels, contents needing
    // 80 shrink it to 80 and it is put back to 100, while contents needing 180 leave it at 180.
    const int width = header->sectionSize(0);
    liste_composants->resizeColumnToContents(0);
    if (header->sectionSize(0) < width)
        header->resizeSection(0, width);
    // Interactive mode leaves the user free to drag the column afterwards.
    header->setSectionResizeMode(0, QHeaderView::Interactive);
}

void AttributeLink::material_show()
{
    emit material_open(material_name);
}

void AttributeLink::component_show(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The click may land on the description, but the name and the type code are read from column 0
    // of the same row.
    const QModelIndex first = index.sibling(index.row(), 0);
    const QString name = first.data().toString();
    if (name.isEmpty())
        return;
    // A component is identified by its parent row's text together with its own: C1 under M1 emits
    // component_open with M1 and C1. A material needs only its own name, and rows of another type
    // do nothing.
    const QString type = first.data(user_data_type).toString();
    if (type == component_code)
        emit component_open(first.parent().data().toString(), name);
    else if (type == material_code)
        emit material_open(name);
}

void AttributeLink::menu_show(const QPoint& point)
{
    // The view reports the point in viewport coordinates, which indexAt expects; a click below the
    // last row gives an invalid index and opens no menu.
    const QModelIndex index = liste_composants->indexAt(point);
    if (!index.isValid())
        return;
    const QModelIndex first = index.sibling(index.row(), 0);
    // The top row names the linked material; below, the clicked cell's text.
    const QString material = !index.parent().isValid() && index.row() == 0 ? material_name : index.data().toString();
    MyContextMenu menu;
    menu.add_title(tr("Lien"));
    menu.add_action(QIcon(QStringLiteral(":/Images/material.png")), tr("Afficher l'ouvrage"),
                    [this, material] { emit material_open(material); });
    // Only component rows get this second entry, which reuses the double-click path. The captured
    // index is not persistent, so the model must keep its structure while the menu is open.
    if (first.data(user_data_type).toString() == component_code) {
        menu.add_action(QIcon(QStringLiteral(":/Images/component.png")), tr("Afficher le composant"),
                        [this, first] { component_show(first); });
    }
    // Mapped from the viewport, to match the point's coordinates, and moved 35 pixels down: a
    // click at (20, 10) places the menu at (20, 45) of the viewport.
    Formatting::run_menu(&menu, liste_composants->viewport()->mapToGlobal(point + QPoint(0, 35)));
}
