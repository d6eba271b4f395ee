#pragma once
// The row of an attribute with an option list: the value cell takes the
// chosen entry's text, the index cell its index. The list is the
// definition's own, shared by every row of that attribute; attribute 202 (the
// unit) appends a typed unit it lacks.
//
// A row the user did not change commits nothing, so a stored value missing
// from the list survives a focus pass. Two entries of one text keep apart:
// the entry chosen is the one stored.
#include "attributes/attribute_editor.h"

#include <memory>

class QComboBox;
class QSortFilterProxyModel;
class QStandardItemModel;

class AttributeCombobox : public AttributeEditor {
    Q_OBJECT
public:
    AttributeCombobox(const AttributeDatas& attribute_datas, QStandardItem* qs_value, QStandardItem* qs_index,
                      QWidget* parent = nullptr);
    ~AttributeCombobox() override;

    // Looks, validator of the kind, lock icon.
    void combo_loading();
    // The choice check: on a new current entry and when the box loses the focus.
    void combo_changed();
    // Shows the index of that entry (-1: none) and commits.
    void combo_refresh_index(int position);
    // The commit of the box's text and the index shown.
    void combo_update_datas();

    QList<QWidget*> watched_widgets() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QComboBox* value_attrib = nullptr;
    QLabel* index_attrib = nullptr;
    QString attrib_option;

private:
    // Sets the entry (or the text with no entry) without starting a check.
    void show_entry(int position, const QString& text, const QString& index);
    void show_stored();
    int find_entry(const QString& text) const;
    QString entry_index(int position) const;

    std::shared_ptr<QStandardItemModel> m_list;
    QSortFilterProxyModel* m_proxy = nullptr;
    AttributeCellRef m_value;
    AttributeCellRef m_index;
    bool m_setting = false;  // the row itself changes the box
    bool m_touched = false;  // the user changed the text or the entry
};
