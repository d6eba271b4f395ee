#pragma once
// The delegate of the program's item views: a cell's text is drawn, sized
// and shown as a tooltip through bounded_display_text, so that a view over a
// value of many megabytes lays out a few thousand characters at each paint.
// What the model holds is untouched: editing, copying, sorting, searching
// and saving read the whole value.
#include <QStyledItemDelegate>

class QAbstractItemView;

class BoundedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

// Gives the view a BoundedTextDelegate when it still has Qt's own delegate;
// a delegate of its own is left as it is.
void bound_view_texts(QAbstractItemView* view);
