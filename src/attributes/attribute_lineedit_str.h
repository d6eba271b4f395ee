#pragma once
// The row of a text attribute and of every description (207): one line of
// text that wraps and grows up to 7 visible lines. Line breaks are removed as
// they arrive, the length is held to the maximum (a material's definition, else
// 2048 characters), and the value is committed when the field loses the focus.
// A description also goes to the element's description cell and, for a
// material, to the links that point to it.
//
// A change that would pass the maximum is refused whole, so a stored value is
// never cut; a stored value already longer only accepts deletions.
#include "attributes/attribute_editor.h"

#include <optional>

class Formatting;
class LongValueField;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

class AttributeLineeditStr : public AttributeEditor {
    Q_OBJECT
public:
    // qs_desc: the element's description cell when the row edits 207, else null.
    AttributeLineeditStr(QStandardItem* qs_value, QStandardItem* qs_desc, const AttributeDatas& attribute_obj,
                         bool is_material = false, QWidget* parent = nullptr);
    ~AttributeLineeditStr() override;

    void lineedit_loading();
    void lineedit_changed();
    // The panel's width changed: the text wraps anew.
    void adjust_width();
    void adjust_height();
    void lineedit_update();
    void formatting_show();
    void formatting_changed(const QString& text);

    QList<QWidget*> watched_widgets() const override;
    int row_height() const override { return m_row_height; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPlainTextEdit* value_attrib = nullptr;
    QPushButton* formatting_bt = nullptr;
    QLabel* type_attrib = nullptr;
    QLabel* label = nullptr;       // filler under the button
    QLabel* code_title = nullptr;  // the element's code, kept current by the loader
    Formatting* formatting = nullptr;
    std::optional<int> max_value;
    QString current_text;
    int max_row = 7;

Q_SIGNALS:
    // A material's description changed: its links show it.
    void link_desc_changed_signal(const QString& material_code, const QString& description);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QListWidgetItem* panel_row() const;
    // Commits a text the field's rules already passed.
    void store(const QString& after);
    // The commit of a value edited whole: the text stored, or nothing when it passes the maximum.
    std::optional<QString> whole_commit(const QString& text);

    AttributeCellRef m_value;
    AttributeCellRef m_desc;
    LongValueField* m_long = nullptr;
    bool m_is_material = false;
    bool m_adjusting = false;
    bool m_changing = false;
    int m_row_height = 40;
};
