/*
 * Checks what is typed in fields against a model's column, number limits or date characters, and
 * builds context menus whose entries can lead to a help page. The number validators turn their
 * limits into a Bounds, open on a side without a limit, and answer Intermediate as long as further
 * typing can still reach it. MyContextMenu stores help links in the "What's This" text of the menu
 * and its entries; pressing F1 reads them back and emits help_request.
 */
#include "foundation/widgets/tools_widgets.h"

#include "foundation/tools_format.h"
#include "foundation/widgets/tools_look.h"
#include "platform/log.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QWidgetAction>

#include <cmath>
#include <limits>

namespace {

// Lower and upper limits, open where no bound is given.
struct Bounds {
    // Infinite defaults let both tests below work without a special case for a missing limit.
    // holds takes one value, limits included; meets asks whether a range shares at least one value
    // with the limits.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool holds(double value) const { return value >= low && value <= high; }
    bool meets(double from, double to) const { return from <= high && to >= low; }
};

// Everything is compared as double, which is exact for whole numbers up to 2^53.
template <typename T>
Bounds make_bounds(const std::optional<T>& low, const std::optional<T>& high)
{
    Bounds bounds;
    if (low)
        bounds.low = double(*low);
    if (high)
        bounds.high = double(*high);
    return bounds;
}

// Whether typing more digits after the whole part `magnitude` (with its sign)
// can reach the bounds; with_fraction: a decimal part may follow as well.
bool reachable_by_typing(double magnitude, bool negative, const Bounds& bounds, bool with_fraction)
{
    double scale = 1.0;
    // Each turn stands for k more digits. For 5, one digit gives 50 to 59 and two give 500 to 599;
    // with a decimal part the upper end becomes 6, 60, 600. Eighteen digits after a first one make
    // nineteen, the most a qint64 can hold.
    for (int k = 0; k <= 18; ++k, scale *= 10.0) {
        double from = magnitude * scale;
        double to = k == 0 ? magnitude : from + scale - 1.0;
        if (with_fraction)
            to = (magnitude + 1.0) * scale;
        // Without a decimal part, zero more digits is the number itself, which the caller has
        // already found outside the limits.
        if (k == 0 && !with_fraction)
            continue;
        // Mirrors the range for a negative number: 50 to 59 becomes -59 to -50, so the ends change
        // places as well as sign.
        if (negative) {
            const double swap = from;
            from = -to;
            to = -swap;
        }
        if (bounds.meets(from, to))
            return true;
        // More digits only move the number further from zero, so once past the limit the search
        // can stop.
        if (from > bounds.high && !negative)
            return false;
        if (to < bounds.low && negative)
            return false;
    }
    return false;
}

// Accepts integer types and text holding a whole number. Anything else, a floating-point value
// included, gives no value, which the validators read as no limit.
std::optional<qint64> whole_number(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toLongLong();
    case QMetaType::QString: {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Takes all that whole_number accepts, then floating-point values and text with a point or a
// comma: "1,5" gives 1.5. Infinite and NaN values are refused, so that a given limit is a real
// number.
std::optional<double> decimal_number(const QVariant& value)
{
    if (const auto whole = whole_number(value))
        return double(*whole);
    bool ok = false;
    double number = 0.0;
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        number = value.toDouble(&ok);
    else if (value.userType() == QMetaType::QString)
        number = QLocale::c().toDouble(value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

}  // namespace

ValidatorModel::ValidatorModel(QAbstractItemModel* model, int column_index, QObject* parent)
    : QValidator(parent), m_model(model), m_column(column_index)
{
}

// Compares the input with the top-level rows of one column. An exact match is case-sensitive, a
// partial one is not: with the entries "Beam" and "Beam 2", "Beam" is Acceptable, "beam" is
// Intermediate and "x" is Invalid.
QValidator::State ValidatorModel::validate(QString& input, int&) const
{
    if (!m_model)
        return Invalid;
    int exact = 0;
    bool partial = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString entry = m_model->index(row, m_column).data().toString();
        if (entry == input)
            ++exact;
        if (entry.contains(input, Qt::CaseInsensitive))
            partial = true;
    }
    // The match must be unique: text equal to two rows does not tell which one is meant and stays
    // Intermediate.
    if (exact == 1)
        return Acceptable;
    return partial ? Intermediate : Invalid;
}

// The limits are read once, here; one that cannot be read as a whole number leaves its side open.
ValidatorInt::ValidatorInt(const QVariant& min, const QVariant& max, QObject* parent)
    : QValidator(parent), min_val(whole_number(min)), max_val(whole_number(max))
{
}

// Goes from the form of the text to its value, and only refuses what no further digit can bring
// within the limits. An empty field is accepted whatever the limits.
QValidator::State ValidatorInt::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    static const QRegularExpression form(QStringLiteral("^-?[0-9]*$"));
    if (!form.match(input).hasMatch())
        return Invalid;
    const Bounds bounds = make_bounds(min_val, max_val);
    const bool negative = input.startsWith(QLatin1Char('-'));
    // A lone minus sign is the start of a number only if negative values are allowed.
    if (input == QLatin1String("-"))
        return bounds.low < 0 ? Intermediate : Invalid;
    // Without limits the digits are not converted, so their number is free; with a limit, a number
    // too large for qint64 is Invalid.
    if (!min_val && !max_val)
        return Acceptable;
    bool ok = false;
    const qint64 number = input.toLongLong(&ok);
    if (!ok)
        return Invalid;
    if (bounds.holds(double(number)))
        return Acceptable;
    // With limits 10 and 50, "3" is Intermediate because 30 to 39 lie inside, while "6" is Invalid
    // because it can only become 60 or more.
    return reachable_by_typing(std::abs(double(number)), negative, bounds, false) ? Intermediate : Invalid;
}

ValidatorDouble::ValidatorDouble(const QVariant& min, const QVariant& max, QObject* parent)
    : QValidator(parent), min_val(decimal_number(min)), max_val(decimal_number(max))
{
}

// Same steps as ValidatorInt, except that typing can continue in two ways: before a separator the
// whole part may still grow, after it only the decimals do.
QValidator::State ValidatorDouble::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    // Groups: 1 the sign, 2 the whole part, 3 the separator with its digits, 4 those digits alone.
    // Point and comma are both accepted.
    static const QRegularExpression form(QStringLiteral("^(-?)([0-9]*)([.,]([0-9]*))?$"));
    const QRegularExpressionMatch match = form.match(input);
    if (!match.hasMatch())
        return Invalid;
    const Bounds bounds = make_bounds(min_val, max_val);
    const bool negative = !match.captured(1).isEmpty();
    const QString whole = match.captured(2);
    const bool separator = !match.captured(3).isEmpty();
    const QString fraction = match.captured(4);
    // No digit yet, only a sign or a separator: it can still become a number, unless it is
    // negative and the limits exclude that.
    if (whole.isEmpty() && fraction.isEmpty())
        return negative && bounds.low >= 0 ? Invalid : Intermediate;
    if (!min_val && !max_val)
        return Acceptable;

    bool ok = false;
    // Rebuilt with a point and a zero for each empty part, as the C locale expects: ",5" is read
    // as 0.5 and "3," as 3.0.
    const QString plain = (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
                          (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    const double magnitude = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(magnitude))
        return Invalid;
    const double value = negative ? -magnitude : magnitude;
    if (bounds.holds(value))
        return Acceptable;
    if (separator) {
        // Digits typed after the separator only move the value within this step.
        const double step = std::pow(10.0, -fraction.size());
        // For "1,2" the step is 0.1, so more decimals reach 1.2 to 1.3: a minimum of 1.25 leaves
        // it Intermediate, a minimum of 2 makes it Invalid. A negative number moves the other way,
        // from -1.2 towards -1.3.
        const bool meets = negative ? bounds.meets(value - step, value) : bounds.meets(value, value + step);
        return meets ? Intermediate : Invalid;
    }
    return reachable_by_typing(magnitude, negative, bounds, true) ? Intermediate : Invalid;
}

ValidatorDate::ValidatorDate(QObject* parent) : QValidator(parent) {}

// Filters characters only, digits and slashes; whether the text forms a date is not checked, and
// an empty field passes.
QValidator::State ValidatorDate::validate(QString& input, int&) const
{
    static const QRegularExpression form(QStringLiteral("^[0-9/]*$"));
    return form.match(input).hasMatch() ? Acceptable : Invalid;
}

// tooltips_visible does not switch the menu's tooltips, which are always on: it only decides
// whether an entry added without a tooltip shows its title instead. short_link becomes the help
// page for entries that have none of their own.
MyContextMenu::MyContextMenu(const QString& title, const QIcon& qicon, bool tooltips_visible_,
                             const QString& tooltips, const QString& short_link, QWidget* parent)
    : QMenu(parent), tooltips_visible(tooltips_visible_)
{
    QFont menu_font = font();
    menu_font.setPointSize(10);
    setFont(menu_font);
    changer_apparence_selection(this);
    if (!title.isEmpty())
        setTitle(title);
    if (!qicon.isNull())
        setIcon(qicon);
    setToolTipsVisible(true);
    if (!tooltips.isEmpty())
        setToolTip(tooltips);
    if (!short_link.isEmpty())
        setWhatsThis(short_link);
}

// The title row is a child of the menu and is deleted with it; the pointer returned is for
// adjustments, not for ownership.
QWidgetAction* MyContextMenu::add_title(const QString& title, const QString& short_link)
{
    QWidgetAction* action = menu_title_action(this, title, selection_colour);
    if (!short_link.isEmpty())
        action->setWhatsThis(short_link);
    addAction(action);
    return action;
}

QAction* MyContextMenu::add_action(const QIcon& qicon, const QString& title, std::function<void()> action,
                                   const QString& tooltips, const QString& objectname, const QString& short_link)
{
    QAction* entry = qicon.isNull() ? addAction(title) : addAction(qicon, title);
    // An empty function is not connected, since calling one throws. The lambda keeps its own copy
    // of the function, and the connection ends with the menu, its context object.
    if (action)
        connect(entry, &QAction::triggered, this, [action]() { action(); });
    // An entry's tooltip may quote a value of any length (the formatting popup's results).
    if (!tooltips.isEmpty())
        entry->setToolTip(bounded_display_text(tooltips));
    else if (tooltips_visible)
        entry->setToolTip(title);
    else
        entry->setToolTip(QString());
    if (!objectname.isEmpty())
        entry->setObjectName(objectname);
    if (!short_link.isEmpty())
        entry->setWhatsThis(short_link);
    return entry;
}

// The base class handles the key first, so that normal menu navigation still works; only F1 gets
// more.
void MyContextMenu::keyPressEvent(QKeyEvent* event)
{
    QMenu::keyPressEvent(event);
    if (event->key() != Qt::Key_F1)
        return;
    // Help follows the mouse, not the entry highlighted with the arrow keys.
    QAction* entry = actionAt(mapFromGlobal(QCursor::pos()));
    if (!entry) {
        platform::log_line({"tools", "MyContextMenu", "no entry under the mouse for F1"});
        return;
    }
    // The entry's own link goes first, then the menu's; with neither, F1 does nothing.
    QString short_link = entry->whatsThis();
    if (short_link.isEmpty())
        short_link = whatsThis();
    if (short_link.isEmpty())
        return;
    Q_EMIT help_request(short_link);
}
