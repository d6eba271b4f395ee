#pragma once
// A style that records the text of every item-view cell it draws or sizes,
// for tests of what views lay out. A text of more than skipped_chars
// characters is recorded but neither drawn nor measured: a view that hands
// the style a whole long value fails its test rather than stopping it.
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace testsupport {

class DrawnTexts : public QProxyStyle {
public:
    static constexpr int skipped_chars = 100000;

    DrawnTexts() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // The length of the longest text recorded, 0 when none.
    int longest() const
    {
        int result = 0;
        for (const QString& text : texts)
            result = std::max(result, int(text.size()));
        return result;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem && record(option))
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == CT_ItemViewItem && record(option))
            return QSize(100, 20);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    mutable QStringList texts;

private:
    // Records the cell's text; true when it is too long to lay out here.
    bool record(const QStyleOption* option) const
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (!cell)
            return false;
        texts.append(cell->text);
        return cell->text.size() > skipped_chars;
    }
};

}  // namespace testsupport
