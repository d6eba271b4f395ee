/*
 * Builds the row of a value typed on one line, with its unit box, and carries the text from the
 * keyboard to the stored cell. While typing, lineedit_changed swaps the decimal separator; once Qt
 * reports the editing as finished, lineedit_float_formatting formats a decimal and hands over to
 * lineedit_update for the commit. A value the field shows only in part goes through whole_commit
 * instead, which applies the same rules to the full text. The validator is set by
 * lineedit_loading, not by the constructor, so that call has to follow construction: until then no
 * number check takes place.
 */
#include "attributes/attribute_lineedit.h"

#include "attributes/long_value_field.h"
#include "foundation/host_versions.h"
#include "foundation/main_datas.h"
#include "foundation/tools_format.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_look.h"
#include "foundation/widgets/tools_widgets.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QValidator>

#include <cmath>
#include <limits>

namespace {

// A bound of the definition read as a decimal; none for an empty or foreign text.
std::optional<double> read_bound(const QString& text)
{
    // A comma counts as the decimal point: "12,5" reads as 12.5, while "1.234,5" becomes "1.234.5"
    // and gives no bound.
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale keeps the reading independent of the user's settings. It also accepts "inf" and
    // "nan", hence the finite check.
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole bound from a decimal one, held within what a whole number can be.
qint64 whole_bound(double value)
{
    // The largest qint64, 2^63 - 1, has no exact double and would round up to 2^63, so the upper
    // test is >= against 2^63 itself. -2^63 is exact and may be converted, hence the plain <
    // below. Casting a double outside the range is undefined behaviour, so both tests must stay
    // ahead of the cast.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// The right border is left out because the unit box continues the frame; the round look replaces
// this one when there is no unit.
const QString field_look = QStringLiteral(
    "QLineEdit{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px;}");
const QString field_look_round =
    QStringLiteral("QLineEdit{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 5px;}");

}  // namespace

AttributeLineedit::AttributeLineedit(const QString& tectora_version, QStandardItem* qs_value,
                                     const AttributeDatas* attribute_obj, bool is_material, QWidget* parent)
    : AttributeEditor(parent), m_version(tectora_version), m_value(qs_value)
{
    setObjectName(QStringLiteral("AttributeLineedit"));
    setMaximumHeight(40);
    // Without a definition the row counts as text, and lineedit_loading then sets no validator.
    attrib_option = attribute_obj ? attribute_obj->option : code_attr_str;
    QHBoxLayout* layout = make_row_layout(attribute_obj, attrib_option);

    auto* box = new QHBoxLayout();
    box->setObjectName(QStringLiteral("lineedit_layer"));
    box->setSpacing(0);
    value_attrib = new QLineEdit(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setMinimumSize(100, 26);
    value_attrib->setFixedHeight(26);
    value_attrib->setStyleSheet(field_look);
    changer_police(value_attrib, 10);
    unit_attrib = new QLabel(this);
    unit_attrib->setObjectName(QStringLiteral("unit_attrib"));
    unit_attrib->setFixedSize(80, 26);
    unit_attrib->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unit_attrib->setToolTip(tr("Unité"));
    unit_attrib->setStyleSheet(QStringLiteral(
        "QLabel{color: grey; background-color: white; border: 1px solid #8f8f91; border-left: none;"
        " border-top-right-radius: 5px; border-bottom-right-radius: 5px; padding-right: 10px;}"));
    QFont unit_font(look_font_family, 10);
    unit_font.setBold(true);
    unit_attrib->setFont(unit_font);
    box->addWidget(value_attrib);
    box->addWidget(unit_attrib);
    layout->addLayout(box);

    m_long = new LongValueField(value_attrib);
    // Filled before textChanged and editingFinished are connected, so loading the row neither
    // rewrites nor commits the value.
    m_long->set_value(qs_value ? qs_value->text() : QString());
    m_long->set_commit([this](const QString& text) { return whole_commit(text); }, true);

    if (is_material && attribute_obj) {
        // An empty or unreadable bound stays unset and leaves that side open.
        min_value = read_bound(attribute_obj->min_val);
        max_value = read_bound(attribute_obj->max_val);
    } else {
        min_value = double(std::numeric_limits<qint32>::min());
        max_value = double(std::numeric_limits<qint32>::max());
    }
    if (attribute_obj && !attribute_obj->unit.isEmpty())
        unit_attrib->setText(attribute_obj->unit);

    value_attrib->installEventFilter(this);
    connect(value_attrib, &QLineEdit::textChanged, this, &AttributeLineedit::lineedit_changed);
    connect(value_attrib, &QLineEdit::editingFinished, this, &AttributeLineedit::lineedit_float_formatting);
}

void AttributeLineedit::lineedit_loading()
{
    set_appearance_number(findChild<QLabel*>(QStringLiteral("num_attrib")));
    set_appearence_type(findChild<QLabel*>(QStringLiteral("type_attrib")), attrib_option);
    unit_attrib->setVisible(!unit_attrib->text().isEmpty());
    if (unit_attrib->text().isEmpty())
        value_attrib->setStyleSheet(field_look_round);
    if (attrib_option == code_attr_int) {
        // Whole bounds inside decimal ones: 0.5 as minimum gives 1.
        QVariant low;
        QVariant high;
        if (min_value)
            low = whole_bound(std::ceil(*min_value));
        if (max_value)
            high = whole_bound(std::floor(*max_value));
        // Parented to the field, which deletes it: setValidator takes no ownership.
        value_attrib->setValidator(new ValidatorInt(low, high, value_attrib));
    } else if (attrib_option == code_attr_dbl) {
        value_attrib->setValidator(new ValidatorDouble(min_value ? QVariant(*min_value) : QVariant(),
                                                       max_value ? QVariant(*max_value) : QVariant(), value_attrib));
    }
}

QString AttributeLineedit::version_separator(QString text) const
{
    if (attrib_option != code_attr_dbl)
        return text;
    // Typed either way, the separator becomes the version's.
    const QChar separator = host_decimal_separator(m_version);
    // One character replaces one character, so the length stays the same and lineedit_changed can
    // put the cursor back unclamped.
    text.replace(separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','), separator);
    return text;
}

void AttributeLineedit::lineedit_changed()
{
    const QString text = version_separator(value_attrib->text());
    if (text == value_attrib->text())
        return;
    const int cursor = value_attrib->cursorPosition();
    // setText would emit textChanged again and moves the cursor to the end, hence the blocked
    // signals and the saved position.
    const QSignalBlocker blocker(value_attrib);
    value_attrib->setText(text);
    value_attrib->setCursorPosition(cursor);
}

void AttributeLineedit::lineedit_float_formatting()
{
    // The field holds just a part of the value here; formatting or committing it would replace the
    // whole by a fragment.
    if (m_long->partial())
        return;
    if (attrib_option == code_attr_dbl) {
        const QString formatted = format_float_value(value_attrib->text(), m_version);
        if (formatted != value_attrib->text()) {
            const int cursor = value_attrib->cursorPosition();
            const QSignalBlocker blocker(value_attrib);
            value_attrib->setText(formatted);
            // The formatted text may be shorter than the typed one, so the cursor is held within
            // it.
            value_attrib->setCursorPosition(std::min(cursor, int(formatted.size())));
        }
    }
    lineedit_update();
}

void AttributeLineedit::lineedit_update()
{
    if (m_long->partial())
        return;
    // A number kind stores complete numbers only (or nothing).
    if (value_attrib->validator() && !value_attrib->hasAcceptableInput()) {
        // Formatting may have changed the text since Qt accepted it, and this method can also be
        // called directly, so the validator is asked again before the commit.
        restore_stored();
        return;
    }
    commit_values({{m_value, {}, row_number(), value_attrib->text(), {}, {}}});
}

// Returns the text as stored, which may differ from the one received by its separator and format,
// or nothing after a refusal, when the cell stays untouched.
std::optional<QString> AttributeLineedit::whole_commit(const QString& text)
{
    // The field's rules on the whole text: a complete number of the kind, or nothing.
    QString value = version_separator(text);
    if (const QValidator* validator = value_attrib->validator()) {
        // validate needs a cursor position by reference; the result is not used. An intermediate
        // text such as "-" is refused just like an invalid one.
        int position = 0;
        if (validator->validate(value, position) != QValidator::Acceptable) {
            MessageOptions options;
            options.icone_critique = true;
            afficher_message(application_title,
                             tr("Cette valeur n'est pas un nombre permis ici : elle n'a pas été enregistrée."),
                             options);
            return std::nullopt;
        }
    }
    if (attrib_option == code_attr_dbl)
        value = format_float_value(value, m_version);
    commit_values({{m_value, {}, row_number(), value, {}, {}}});
    return value;
}

void AttributeLineedit::restore_stored()
{
    // A cell that no longer exists gives an empty field.
    const QStandardItem* value = m_value.item();
    const QSignalBlocker blocker(value_attrib);
    m_long->set_value(value ? value->text() : QString());
}

bool AttributeLineedit::eventFilter(QObject* watched, QEvent* event)
{
    // Qt ends no editing on a text the validator leaves unfinished ("-", "1,"
    // below a minimum of 10): leaving the field gives the stored value back.
    if (watched == value_attrib && event->type() == QEvent::FocusOut && value_attrib->validator()
        && !value_attrib->hasAcceptableInput()) {
        restore_stored();
    }
    // The event is passed on, not consumed, so the field still does its own focus handling, now on
    // the restored text.
    return AttributeEditor::eventFilter(watched, event);
}

AttributeLineedit::~AttributeLineedit()
{
    // The child widgets are deleted later, by the QWidget destructor, when the members of this
    // class are already gone; their signals must be cut before that.
    disconnect_children();
}
