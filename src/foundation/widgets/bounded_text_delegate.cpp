#include "foundation/widgets/bounded_text_delegate.h"

#include "foundation/tools_format.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

#include <typeinfo>

namespace {

// The value's text when it is a text longer than a cell shows.
bool long_text(const QVariant& value, QString& text)
{
    if (value.userType() != QMetaType::QString)
        return false;
    text = value.toString();
    return text.size() > display_text_max_chars;
}

}  // namespace

QString BoundedTextDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Qt's own display text scans the whole text for line breaks: the prefix is taken first.
    QString text;
    if (long_text(value, text))
        return QStyledItemDelegate::displayText(bounded_display_text(text), locale);
    return QStyledItemDelegate::displayText(value, locale);
}

bool BoundedTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    QString text;
    if (!event || event->type() != QEvent::ToolTip || !view || !index.isValid()
        || !long_text(index.data(Qt::ToolTipRole), text))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect cell = view->visualRect(index);
    QToolTip::showText(event->globalPos(), bounded_display_text(text), view,
                       QRect(view->mapToGlobal(cell.topLeft()), cell.size()));
    return true;
}

void bound_view_texts(QAbstractItemView* view)
{
    if (!view)
        return;
    // Qt's own delegate is a plain QStyledItemDelegate; any other class is the view's choice.
    const QAbstractItemDelegate* current = view->itemDelegate();
    if (current && typeid(*current) != typeid(QStyledItemDelegate))
        return;
    view->setItemDelegate(new BoundedTextDelegate(view));
}
