/*
 * Builds an attributes panel with the group editors installed and the host's drawing lists filled
 * with a few known rows, for the group block tests. The free functions fill flat lists and picker
 * trees in the host's own models. GroupBench runs them, then defines the attributes that use those
 * lists. A test adds the members of a group, opens the panel, edits through real focus changes and
 * compares the stored "value|index" texts. The lists hold repeated names and zero-padded numbers
 * on purpose of telling a text match from an index match.
 */
#pragma once
// The attributes panel with the group blocks installed, over small host
// lists written here: layers with a repeated name, pens of equal thickness,
// line types and hatchings whose texts carry leading zeros, the palette and
// a few surface styles, with their trees for the picker.
#include "attributes/editor_bench.h"

#include "group_editors/attribute_filling.h"
#include "group_editors/attribute_filling_form.h"
#include "group_editors/attribute_layer.h"
#include "group_editors/attribute_layer_form.h"
#include "rooms/group_editors.h"
#include "host/tectora_drawing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace groupstest {

// Fills a flat list, whose first column is the number and second the text, the reverse of the tree
// rows below.
inline void fill_list(QStandardItemModel* model, const QList<QStringList>& rows, int columns = 2)
{
    // The model is refilled in place, so pointers to it stay good. clear() also drops the columns,
    // which are therefore set again.
    model->clear();
    model->setColumnCount(columns);
    for (const QStringList& row : rows) {
        QList<QStandardItem*> cells;
        for (const QString& text : row)
            cells.append(new QStandardItem(text));
        // The model takes ownership of the cells here.
        model->appendRow(cells);
    }
}

// A tree row [name, number (, code)] selectable or, for a group, only enabled.
inline QList<QStandardItem*> tree_row(const QString& name, const QString& number, bool choosable, int columns)
{
    QList<QStandardItem*> row;
    QStringList texts{name, number};
    // The third cell is a code made from the number, such as "C10" for 10; a group has no number
    // and gets an empty code.
    if (columns == 3)
        texts.append(number.isEmpty() ? QString() : QStringLiteral("C") + number);
    for (const QString& text : texts) {
        auto* cell = new QStandardItem(text);
        // Every cell of the row gets the same flags, so a group cannot be selected through any of
        // its columns.
        cell->setFlags(choosable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
        row.append(cell);
    }
    return row;
}

// Fills the host's drawing lists as a load would.
inline void fill_host_lists(TectoraDatas& tectora)
{
    // "Mur" is the name of both 10 and 30, so only the number or the code tells these layers
    // apart.
    fill_list(tectora.model_layers,
              {{"0", "STANDARD", ""}, {"10", "Mur", "MU"}, {"20", "Dalle", "DA"}, {"30", "Mur", "MX"}}, 3);
    QStandardItemModel* layers = tectora.model_layers_view;
    layers->clear();
    layers->setColumnCount(3);
    layers->appendRow(tree_row("STANDARD", "0", true, 3));
    QList<QStandardItem*> group = tree_row("Architecture", "", false, 3);
    QList<QStandardItem*> sub_group = tree_row("Murs", "", false, 3);
    // Children hang on the first cell of their parent row, as item views expect. A row's cells
    // belong to the model once the top row is appended.
    sub_group.first()->appendRow(tree_row("Mur", "10", true, 3));
    sub_group.first()->appendRow(tree_row("Mur", "30", true, 3));
    QList<QStandardItem*> slabs = tree_row("Sols", "", false, 3);
    slabs.first()->appendRow(tree_row("Dalle", "20", true, 3));
    group.first()->appendRow(sub_group);
    group.first()->appendRow(slabs);
    layers->appendRow(group);

    // The "-1" row with an empty text is the entry for no choice. Pens 1 and 5 share the thickness
    // 0.25.
    fill_list(tectora.model_pen, {{"-1", ""}, {"1", "0.25"}, {"2", "0.35"}, {"5", "0.25"}});
    fill_list(tectora.model_line, {{"-1", ""}, {"1", "01"}, {"5", "05"}, {"90", "90"}});
    tectora.model_color->clear();
    tectora.model_color->setColumnCount(2);
    // The empty "-1" entry goes in first, ahead of the palette.
    tectora.model_color->appendRow(drawing_option_row("-1", QString()));
    drawing_colors_fill(tectora.model_color);
    fill_list(tectora.model_haching,
              {{"-1", ""}, {"1", "001 -- Béton"}, {"7", "007"}, {"12", "012 -- Brique"}});
    fill_list(tectora.model_pattern, {{"-1", ""}, {"3", "003 -- Pavés"}, {"7", "007"}});
    // Styles 4 and 8 are both "Béton", and the tree below repeats them under one group.
    fill_list(tectora.model_style, {{"-1", ""}, {"3", "Brique"}, {"4", "Béton"}, {"8", "Béton"}});
    QStandardItemModel* styles = tectora.model_style_view;
    styles->clear();
    styles->setColumnCount(2);
    styles->appendRow(tree_row("Aucun", "-1", true, 2));
    styles->appendRow(tree_row("Brique", "3", true, 2));
    QList<QStandardItem*> minerals = tree_row("Minéraux", "", false, 2);
    minerals.first()->appendRow(tree_row("Béton", "4", true, 2));
    minerals.first()->appendRow(tree_row("Béton", "8", true, 2));
    styles->appendRow(minerals);
}

// An EditorBench ready for the layer and filling groups: editors installed, lists filled,
// attributes defined. Tests still add the stored members themselves and then open the panel.
struct GroupBench : attributestest::EditorBench {
    GroupBench()
    {
        install_group_editors(*panel.attributes_detail_loader);
        fill_host_lists(tectora);
        const auto define_list = [this](const QString& number, const QString& name, const QString& kind,
                                        QStandardItemModel* list) {
            // The shared pointer has a deleter that does nothing, because the host data keeps the
            // model; releasing the definition must not destroy it. A definition without a list
            // gets a null pointer.
            tectora.tectora_attribute_add(number, name, "", "", "E", kind, "", "u", false, false, "true", "true", "",
                                          "", list ? std::shared_ptr<QStandardItemModel>(list, [](QStandardItemModel*) {})
                                                   : nullptr);
        };
        define_list("141", "Calque", code_attr_combo_int, tectora.model_layers);
        define_list("349", "Reprendre du calque", code_attr_combo_str_edit, nullptr);
        define_list("346", "Épaisseur de plume", code_attr_combo_int, tectora.model_pen);
        define_list("345", "Type de trait", code_attr_combo_int, tectora.model_line);
        define_list("347", "Couleur", code_attr_combo_int, tectora.model_color);
        define_list("118", "Type de remplissage", code_attr_int, nullptr);
        // 111 is defined without a list: what it holds depends on the filling kind, a hatching, a
        // pattern, a colour or a style.
        define_list("111", "Remplissage", code_attr_combo_int, nullptr);
        define_list("252", "Couleur du remplissage", code_attr_combo_int, tectora.model_color);
        define_list("336", "Image", code_attr_str, nullptr);
    }

    // The layer group: "141=value|index" ... in group order.
    void add_layer(const QString& l141, const QString& i141, const QString& s349, const QString& v346 = "0.25",
                   const QString& i346 = "1", const QString& v345 = "01", const QString& i345 = "1",
                   const QString& v347 = "1", const QString& i347 = "1")
    {
        add("141", l141, i141);
        add("349", s349);
        add("346", v346, i346);
        add("345", v345, i345);
        add("347", v347, i347);
    }
    // The defaults describe an empty group: empty values, with the index "-1" for 111 and 252.
    void add_filling(const QString& t118, const QString& v111 = "", const QString& i111 = "-1",
                     const QString& v252 = "", const QString& i252 = "-1", const QString& v336 = "")
    {
        add("118", t118);
        add("111", v111, i111);
        add("252", v252, i252);
        add("336", v336);
    }

    // Gives the focus to the field, types, then leaves it. Offscreen, a
    // closed completion list keeps the activation: the panel takes it back
    // before each focus change, so that several edits in a row each end
    // with the field losing the focus.
    void type_into(QWidget* field, const QString& text)
    {
        activate();
        field->setFocus();
        QVERIFY(field->hasFocus());
        // Selecting the whole text makes the typed keys replace it. An empty text has no keys to
        // send, hence the separate Delete.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        leave();
    }
    // Moves the focus to the panel, which ends the edit in the field. An open popup is closed
    // first, as it would hold the input.
    void leave()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        activate();
        panel.setFocus();
    }
    void activate()
    {
        // Pending events, such as those of a popup just closed, run before the panel becomes the
        // active window; a widget needs an active window to get the focus.
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&panel);
    }

    // A block is looked up by the first member of its group, 141 for the layer and 118 for the
    // filling.
    AttributeLayer* layer() const { return row<AttributeLayer>("141"); }
    AttributeFilling* filling() const { return row<AttributeFilling>("118"); }

    // "value|index" of a member.
    QString stored(const QString& number) const
    {
        return cell(number, 0)->text() + '|' + cell(number, 1)->text();
    }
    // Several members "value|index", joined by " ; ".
    QString stored(const QStringList& numbers) const
    {
        QStringList parts;
        for (const QString& number : numbers)
            parts.append(stored(number));
        return parts.join(" ; ");
    }
    // A snapshot of the stored tree, taken before an edit to compare after it or after an undo.
    QStringList dump() const { return catalogtest::dump(root()); }
};

// "text|index" a combo box and its label show.
inline QString shown(const QComboBox* combo, const QLabel* index)
{
    return combo->currentText() + '|' + index->text();
}

}  // namespace groupstest
