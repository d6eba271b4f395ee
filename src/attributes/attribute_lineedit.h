#pragma once
// The row of a number attribute (and of any kind no other editor claims): a
// single-line field with the bounds of the definition, the decimal separator
// of the host version and three decimals for decimal values.
//
// The field never stores a text that is not a complete number: a text left
// unfinished or out of bounds when the field loses the focus gives the
// stored value back. An empty field stays allowed.
#include "attributes/attribute_editor.h"

#include <optional>

class LongValueField;
class QLineEdit;

class AttributeLineedit : public AttributeEditor {
    Q_OBJECT
public:
    // tectora_version: the host version name ("2023", "2025_verif"); is_material:
    // the definition's bounds apply (components take the 32-bit range).
    AttributeLineedit(const QString& tectora_version, QStandardItem* qs_value, const AttributeDatas* attribute_obj,
                      bool is_material = false, QWidget* parent = nullptr);
    ~AttributeLineedit() override;

    // Looks, unit box and the validator of the kind.
    void lineedit_loading();
    // Separator of the host version while typing (decimal kind).
    void lineedit_changed();
    // Editing finished: three decimals for the decimal kind, then the commit.
    void lineedit_float_formatting();
    void lineedit_update();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* value_attrib = nullptr;
    QLabel* unit_attrib = nullptr;
    QString attrib_option;
    std::optional<double> min_value;
    std::optional<double> max_value;

private:
    // The stored value back in the field, signals blocked.
    void restore_stored();
    // The text with the decimal separator of the host version (decimal kind).
    QString version_separator(QString text) const;
    // The commit of a value edited whole: the text stored, or nothing when it is no number of the kind.
    std::optional<QString> whole_commit(const QString& text);

    QString m_version;
    AttributeCellRef m_value;
    LongValueField* m_long = nullptr;
};
