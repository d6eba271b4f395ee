#pragma once
// The row of a date attribute: a date typed (with or without slashes) or
// picked in the calendar, stored in the order of the row's language (day
// first in French, month first otherwise). Impossible dates are refused with
// one message; a row the user did not touch commits nothing and says nothing.
#include "attributes/attribute_editor.h"

class QLineEdit;
class QPushButton;
class WidgetCalendar;

class AttributeDate : public AttributeEditor {
    Q_OBJECT
public:
    // language: the interface language code the row shows.
    AttributeDate(QStandardItem* qs_value, const QString& language, const AttributeDatas* attribute_obj,
                  QWidget* parent = nullptr);
    ~AttributeDate() override;

    void date_loading();
    // Opens the calendar under its button on the field's date.
    void calendar_show();
    // A date picked in the calendar: into the field, then the commit.
    void date_changed(const QString& date_text);
    // Checks, normalises and commits the field's date.
    void date_update();

    QList<QWidget*> watched_widgets() const override;

    QLineEdit* value_attrib = nullptr;
    QPushButton* calendar_bt = nullptr;
    WidgetCalendar* calendar = nullptr;
    QString language;

private:
    AttributeCellRef m_value;
    bool m_touched = false;
};
