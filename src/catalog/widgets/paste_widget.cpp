/*
 * Fills a popup tree with what can be pasted and turns a click into one coller_menu signal. Rows
 * have three cells: the label, the element code and the entry id. The last two are hidden by
 * prepare but read back by enregistrer, so the model itself carries what the signal needs. A menu
 * is built with clear_menu and append_clipboard, then displayed with chargement or show_under.
 */
#include "catalog/widgets/paste_widget.h"

#include "catalog/clipboard_datas.h"
#include "foundation/main_datas.h"
#include "foundation/main_datas_folders.h"
#include "foundation/tools_files.h"
#include "foundation/widgets/tools_look.h"
#include "ui_paste_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Lets the code below look up its texts under the translation context WidgetPaste.
struct WidgetPasteTr {
    Q_DECLARE_TR_FUNCTIONS(WidgetPaste)
};

// The image name is the code in lower case, so "Material" gives ":/Images/material.png".
QIcon type_icon(const QString& code)
{
    return get_icon(QStringLiteral(":/Images/") + code.toLower() + QStringLiteral(".png"));
}

QStandardItem* cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QFont row_font(bool bold, bool italic)
{
    QFont font(look_font_family, taille_police);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace

WidgetPaste::WidgetPaste(QObject* catalogue_, QWidget* parent)
    : QWidget(parent), model_coller(new QStandardItemModel(this)), catalogue(catalogue_), ui(new Ui_Paste)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    ui->tree->setModel(model_coller);
    get_look_treeview(ui->tree);
    connect(ui->tree, &QTreeView::clicked, this, &WidgetPaste::enregistrer);
}

WidgetPaste::~WidgetPaste()
{
    // The form object is no child widget, so Qt's parent ownership does not free it.
    delete ui;
}

QString WidgetPaste::type_label(const QString& code)
{
    if (code == folder_code)
        return WidgetPasteTr::tr("Dossier");
    if (code == material_code)
        return WidgetPasteTr::tr("Ouvrage");
    if (code == component_code)
        return WidgetPasteTr::tr("Composant");
    if (code == link_code)
        return WidgetPasteTr::tr("Lien");
    if (code == attribute_code)
        return WidgetPasteTr::tr("Attribut");
    // A code like "fooBAR" becomes "Foobar"; an empty code stays empty.
    return code.left(1).toUpper() + code.mid(1).toLower();
}

void WidgetPaste::clear_menu()
{
    model_coller->clear();
}

QStandardItem* WidgetPaste::append_titre(const QString& code)
{
    QStandardItem* label = cell(type_label(code));
    label->setIcon(type_icon(code));
    label->setFont(row_font(true, false));
    // The id cell needs some text, because enregistrer gives up on a row with an empty cell.
    model_coller->appendRow({label, cell(code), cell(QStringLiteral("0"))});
    return label;
}

void WidgetPaste::append_element(QStandardItem* titre, const QString& key, const QString& code, const QString& id)
{
    if (!titre)
        return;
    QStandardItem* label = cell(WidgetPasteTr::tr("Coller") + QLatin1Char(' ') + key);
    label->setIcon(type_icon(code));
    label->setFont(row_font(false, true));
    titre->appendRow({label, cell(code), cell(id)});
}

bool WidgetPaste::append_clipboard(const ClipboardDatas* clipboard)
{
    if (!clipboard || clipboard->len_datas() == 0)
        return false;
    const QString code = clipboard->type_element();
    QStandardItem* titre = append_titre(code);
    for (const ClipboardDatas::Entry& entry : clipboard->datas())
        append_element(titre, entry.key, code, entry.id);
    return true;
}

void WidgetPaste::prepare()
{
    // clear_menu takes the columns away, so they are hidden again at each showing; a model left
    // without columns has nothing to hide.
    if (model_coller->columnCount() == 3) {
        ui->tree->hideColumn(1);
        ui->tree->hideColumn(2);
    }
    ui->tree->expandAll();
    ui->tree->resizeColumnToContents(0);
}

void WidgetPaste::chargement()
{
    prepare();
    show();
    ui->tree->setFocus();
}

void WidgetPaste::show_under(QWidget* button)
{
    prepare();
    move_widget_ss_bouton(button, this);
    show();
    ui->tree->setFocus();
}

void WidgetPaste::enregistrer()
{
    // The model's selection, not the view's: the view leaves hidden columns out.
    QModelIndexList cells = ui->tree->selectionModel()->selectedIndexes();
    // One whole row is three cells. No selection, or more than one row, gives another count.
    if (cells.size() != 3) {
        close();
        return;
    }
    // The order of selected cells is not guaranteed; sorted by column they read as label, code,
    // id.
    std::sort(cells.begin(), cells.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.column() < b.column(); });
    QStringList texts;
    for (const QModelIndex& index : qAsConst(cells)) {
        const QString text = index.data().toString();
        if (text.isEmpty()) {
            close();
            return;
        }
        texts.append(text);
    }
    QString label = texts.at(0);
    const QString prefix = WidgetPasteTr::tr("Coller") + QLatin1Char(' ');
    // Only entry rows, which have a parent, were given the prefix: "Coller Mur" is reported as
    // "Mur", while a type label is reported unchanged.
    if (cells.at(0).parent().isValid() && label.startsWith(prefix))
        label = label.mid(prefix.size());
    const QString code = texts.at(1);
    const QString id = texts.at(2);
    // The texts are copies by now and the indexes are no longer used, so a receiver of the signal
    // may clear the menu.
    close();
    Q_EMIT coller_menu(label, code, id);
}

void WidgetPaste::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QWidget::keyPressEvent(event);
}
