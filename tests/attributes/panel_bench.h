#pragma once
// The attributes panel over a real tree view and catalog controller, with
// definitions registered by hand and a hub that records what the panel asks
// of the main window.
#include "attributes/attribute_editor.h"
#include "attributes/attributes_detail.h"
#include "attributes/attributes_detail_loader.h"
#include "catalog/catalog_rows.h"
#include "catalog/fake_hub.h"
#include "formula/formula.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"

#include <QListWidget>

namespace attributestest {

class RecordingHub : public AttributesPanelHub {
public:
    QString formula_selection_changed() override
    {
        if (editor_follows_selection && editor)
            return editor->formula_selection_changed();
        return formula_open;
    }
    void formula_editor_close() override
    {
        ++formula_closes;
        formula_open.clear();
        if (editor_follows_selection && editor && editor->isVisible())
            editor->close();
    }
    void buttons_manage() override { ++button_refreshes; }
    void attribut_clic() override { ++attribute_clicks; }
    void attributs_ajouter() override { ++picker_opens; }
    void formula_widget_close() override
    {
        ++formula_widget_closes;
        if (editor && editor->isVisible())
            editor->formula_save_ask(true);
    }
    Formula* formula_editor() override { return editor; }
    FormulaFavorite* formula_favorites() override { return favorites; }
    void order_show() override { ++order_windows; }

    QString formula_open;  // the number the formula editor shows, empty: closed
    Formula* editor = nullptr;  // the formula editor the rows open, none by default
    // The editor answers a selection change itself, as in the main window.
    bool editor_follows_selection = false;
    FormulaFavorite* favorites = nullptr;  // the favourites manager, none by default
    int formula_closes = 0;
    int button_refreshes = 0;
    int attribute_clicks = 0;
    int picker_opens = 0;
    int formula_widget_closes = 0;
    int order_windows = 0;
};

struct PanelBench {
    catalogtest::FakeHub tree_hub;
    TectoraDatas tectora{QStringLiteral("FR")};
    CatalogDatas catalog{&tree_hub, &tectora};
    RecordingHub hub;
    AttributesDetail panel{&catalog, &tree_hub.tree, &tectora, &hub};
    QStandardItemModel* model = catalogtest::new_catalog_model();

    PanelBench()
    {
        tree_hub.catalog = &catalog;
        define("83", "Code", code_attr_str);
        define("207", "Description", code_attr_str);
        tree_hub.tree.loading_model(model);
    }

    void define(const QString& number, const QString& name, const QString& option)
    {
        tectora.tectora_attribute_add(number, name, "", "", "C", option, "", "u", false, false, "true", "true", "",
                                      "");
    }

    QStandardItem* root() const { return model->invisibleRootItem(); }

    // Selects the items (none: clears the selection) and rebuilds the panel.
    void show(const QList<QStandardItem*>& items)
    {
        tree_hub.tree.clearSelection();
        if (!items.isEmpty())
            tree_hub.tree.select_list(items, false);
        panel.hierarchie_selection_change();
    }

    // One "kind:number" text per panel row; the title row gives ":".
    QStringList rows() const
    {
        QStringList result;
        for (int row = 0; row < panel.count(); ++row) {
            const QListWidgetItem* item = panel.item(row);
            result.append(item->data(user_data_type).toString() + ':' + item->data(user_data_number).toString());
        }
        return result;
    }

    AttributeEditor* editor(int row) const { return panel.attributes_detail_loader->row_editor(row); }
};

}  // namespace attributestest
