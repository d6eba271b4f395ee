/*
 * Loads an image and shows it in a small popup that frees itself when it closes. The constructor
 * fills the label once. After that, showing or resizing the popup recomputes the window mask, and
 * painting draws a frame with the same 10-pixel corners, so that the outline and the clipped shape
 * agree.
 */
#include "attributes/widget_apercu.h"

#include "foundation/tools_files.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

QPixmap picture_loading(const QString& file_path)
{
    // Texture files are TIFF pictures under their own ending; the content
    // decides when it is another format.
    const QImage image = read_image_file(file_path, "tiff");
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGBA8888));
}

WidgetApercu::WidgetApercu(QWidget* parent_widget, const QString& file_path) : QWidget(parent_widget)
{
    setWindowFlags(Qt::Popup);
    // Closing deletes the widget: a pointer kept to the popup is dead once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(100, 100, 150, 150);
    auto* layout = new QVBoxLayout(this);
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    const QPixmap pixmap = picture_loading(file_path);
    // A file that gave no picture leaves the label empty; the popup is still built and can be
    // shown.
    if (!pixmap.isNull())
        picture->setPixmap(pixmap.scaled(150, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(picture);
}

void WidgetApercu::set_rounded_mask()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void WidgetApercu::showEvent(QShowEvent* event)
{
    set_rounded_mask();
    QWidget::showEvent(event);
}

void WidgetApercu::resizeEvent(QResizeEvent* event)
{
    set_rounded_mask();
    QWidget::resizeEvent(event);
}

void WidgetApercu::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(178, 178, 178), 2));
    painter.setBrush(QColor(248, 248, 248));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    QWidget::paintEvent(event);
}
