/*
 * Edits a date as text, typed or picked in a calendar, and stores it in the form date_formatting
 * gives for the row's language. Both ways end in date_update, which acts only when m_touched says
 * the user changed something. A text that gives no date is replaced by the stored one, and nothing
 * is committed.
 */
#include "attributes/attribute_date.h"

#include "attributes/widget_calendar.h"
#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItem>

AttributeDate::AttributeDate(QStandardItem* qs_value, const QString& language_code,
                             const AttributeDatas* attribute_obj, QWidget* parent)
    : AttributeEditor(parent), language(language_code), m_value(qs_value)
{
    setObjectName(QStringLiteral("AttributeDate"));
    setMaximumHeight(40);
    QHBoxLayout* layout = make_row_layout(attribute_obj, QStringLiteral("Texte"));
    auto* box = new QHBoxLayout();
    box->setObjectName(QStringLiteral("date_layer"));
    box->setSpacing(0);
    value_attrib = new QLineEdit(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setMinimumSize(100, 26);
    value_attrib->setFixedHeight(26);
    value_attrib->setStyleSheet(QStringLiteral(
        "QLineEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
        " border-bottom-left-radius: 5px; padding-left: 5px;}"));
    changer_police(value_attrib, 10);
    calendar_bt = new QPushButton(this);
    calendar_bt->setObjectName(QStringLiteral("calendar_bt"));
    calendar_bt->setFixedSize(40, 26);
    calendar_bt->setFlat(true);
    calendar_bt->setIcon(QIcon(QStringLiteral(":/Images/calendar.svg")));
    calendar_bt->setIconSize(QSize(16, 16));
    calendar_bt->setToolTip(tr("Ouvrir le calendrier"));
    calendar_bt->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: white; border: 1px solid #8f8f91; border-left: none;"
        " border-top-right-radius: 5px; border-bottom-right-radius: 5px;}"
        "QPushButton:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
        "QPushButton:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}"));
    box->addWidget(value_attrib);
    box->addWidget(calendar_bt);
    layout->addLayout(box);

    // Filled before the connections, so an old stored text is shown as it is and is not
    // reformatted.
    value_attrib->setText(qs_value ? qs_value->text() : QString());
    calendar = new WidgetCalendar(this, language);
    connect(calendar, &WidgetCalendar::date_changed, this, &AttributeDate::date_changed);
    // With a validator set, QLineEdit emits editingFinished only for a text the validator accepts,
    // so date_update is not reached from the keyboard with other text.
    value_attrib->setValidator(new ValidatorDate(value_attrib));
    connect(value_attrib, &QLineEdit::textEdited, this, [this] { m_touched = true; });
    connect(calendar_bt, &QPushButton::clicked, this, &AttributeDate::calendar_show);
    connect(value_attrib, &QLineEdit::editingFinished, this, &AttributeDate::date_update);
}

void AttributeDate::date_loading()
{
    set_appearance_number(findChild<QLabel*>(QStringLiteral("num_attrib")));
}

QList<QWidget*> AttributeDate::watched_widgets() const
{
    return {value_attrib, calendar_bt};
}

// The calendar opens on the text in the field, which may not be stored yet.
void AttributeDate::calendar_show()
{
    move_widget_ss_bouton(calendar_bt, calendar);
    calendar->calendar_loading(value_attrib->text());
}

void AttributeDate::date_changed(const QString& date_text)
{
    value_attrib->setText(date_text);
    // setText does not emit textEdited, so the mark is set by hand; without it date_update would
    // return at once and the picked date would not be stored.
    m_touched = true;
    value_attrib->setFocus();
    date_update();
}

void AttributeDate::date_update()
{
    // A refusal's message box takes the focus, which ends the editing again.
    if (m_committing || !m_touched)
        return;
    const FlagGuard guard(m_committing);
    // Cleared before the text is judged, so a second end of editing without new typing does
    // nothing, even after a refusal.
    m_touched = false;
    const QString date = date_formatting(value_attrib->text(), language);
    // Stays in force to the end of the method, so neither the restored nor the reformatted text
    // sends signals from the field.
    const QSignalBlocker blocker(value_attrib);
    if (date.isEmpty()) {
        // The cell may be gone by now; the field is then emptied.
        const QStandardItem* value = m_value.item();
        value_attrib->setText(value ? value->text() : QString());
        return;
    }
    // setText moves the cursor to the end, so a text already in the right form is left untouched.
    if (date != value_attrib->text())
        value_attrib->setText(date);
    commit_values({{m_value, {}, row_number(), date, {}, {}}});
}

AttributeDate::~AttributeDate()
{
    // The field and the calendar are deleted after this body, in the QWidget base destructor, when
    // the members used by their slots no longer exist.
    disconnect_children();
}
