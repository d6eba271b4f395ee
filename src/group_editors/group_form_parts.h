#pragma once
// The widgets every row of the group editor forms is made of: a row container
// 40 pixels high, the number badge, the title label, the type label, and a
// value field whose parts (combo box or line edit, index label, end button)
// join into one framed box 26 pixels high.
#include <QSize>
#include <QString>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace groupform {

// Style sheets of the value fields: the first widget has no right border, the
// middle ones no side borders, the end button no left border.
extern const QString combo_style;
extern const QString index_style;
extern const QString lock_style;
extern const QString end_button_style;
extern const QString middle_button_style;
extern const QString number_style;
extern const QString grey_text_style;

// A row container: minimum height 40, focus on a click, margins 15/7/15/7, spacing 10.
QWidget* make_row(QWidget* parent, const QString& name, QHBoxLayout** layout, const QString& layout_name);
// Number badge 50 x 26 with the attribute number (not translated).
QLabel* make_badge(QWidget* parent, const QString& name, const QString& number);
// Title label 240 x 26, bold, empty.
QLabel* make_title(QWidget* parent, const QString& name);
// Type label 40 x 26, grey bold 9 point, "123" or "ABC".
QLabel* make_type(QWidget* parent, const QString& name, const QString& text);
// A value group: a plain widget whose layout has no margins and no spacing.
QWidget* make_value_group(QWidget* parent, const QString& name, QHBoxLayout** layout, const QString& layout_name);
// Editable combo box: at least 100 x 26, 26 high, strong focus, no insertion.
QComboBox* make_combo(QWidget* parent, const QString& name);
// Index label 40 x 26, framed at top and bottom.
QLabel* make_index(QWidget* parent, const QString& name, const QString& text = QString());
// The disabled lock button that closes a fixed list.
QPushButton* make_lock(QWidget* parent, const QString& name);
// An end button with an icon and the hovered and pressed looks.
QPushButton* make_end_button(QWidget* parent, const QString& name, const QString& icon, int icon_size);
// A check box showing only an icon at 18 x 18, 26 high.
QCheckBox* make_icon_check(QWidget* parent, const QString& name, const QString& icon);
// Gives a combo box previews of the given size (pens, line types, colours)
// that never hide its value: on a narrow box the preview gets what the
// value's text leaves of the box's width.
void set_value_preview(QComboBox* combo, const QSize& preview);

}  // namespace groupform
