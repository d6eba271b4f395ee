#pragma once
// The first row of a material or component: its code (attribute 83, the
// element's own title) with a live check beside the field, refused when empty
// or, for a material, when another material holds it in any letter case.
// AttributeTitleField holds what the code row and the folder name row share.
#include "attributes/attribute_editor.h"

#include <optional>

class LongValueField;
class Formatting;
class QLineEdit;
class QPushButton;

class AttributeTitleField : public AttributeEditor {
    Q_OBJECT
public:
    explicit AttributeTitleField(QWidget* parent = nullptr);
    ~AttributeTitleField() override;

    // The check button's verdict in the message box.
    void verification_show_msg();
    // Opens the formatting popup under its button.
    void formatting_show();
    // A formatting choice: into the field, then the commit.
    void formatting_changed(const QString& text);

    QList<QWidget*> watched_widgets() const override;

    QLineEdit* value_attrib = nullptr;
    QPushButton* verification_bt = nullptr;
    QPushButton* formatting_bt = nullptr;
    Formatting* formatting = nullptr;

protected:
    // The field and its two buttons as one box, appended to the layout.
    void add_title_box(QHBoxLayout* layout, const QString& title);
    // The reason a title is refused, empty when it is accepted.
    virtual QString title_refusal(const QString& title) const = 0;
    // The stored title.
    virtual QString stored_title() const = 0;
    // Writes an accepted, changed title.
    virtual void title_apply(const QString& before, const QString& after) = 0;
    // Icon, tooltip and border of the check for the field's text.
    void title_live_check(int warning_border);
    // The commit: refusals show one message and give the stored title back.
    void title_commit(const QString& text);
    // Stores a title: the title stored, or nothing when refused (one message says why).
    std::optional<QString> title_store(const QString& text);

    bool m_formatting_allowed = true;
    // The border of the field's warning look.
    int m_warning_border = 1;
    LongValueField* m_long = nullptr;
};

class AttributeCode : public AttributeTitleField {
    Q_OBJECT
public:
    // forbidden_names_list: the upper-case titles taken (materials), empty for a component.
    AttributeCode(QStandardItem* element, const QStringList& forbidden_names_list, const AttributeDatas& attribute_obj,
                  QWidget* parent = nullptr);

    void code_loading();
    void code_check_end();
    void code_check_before_update(const QString& new_text);

    QStringList forbidden_names_list;

Q_SIGNALS:
    // A material's code changed: the links and shared name lists follow.
    void code_changed_signal(const QString& old_title, const QString& new_title);

protected:
    QString title_refusal(const QString& title) const override;
    QString stored_title() const override;
    void title_apply(const QString& before, const QString& after) override;

private:
    AttributeCellRef m_element;
};
