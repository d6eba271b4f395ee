#pragma once
// The texture preview popup (texture rows and the filling editor): the
// picture at 150 x 150 in a rounded frame; a click outside closes it.
#include <QPixmap>
#include <QWidget>

class QLabel;

// The picture of a texture or image file, read as TIFF first, as 32-bit RGBA;
// an empty pixmap for an empty path, anything but a regular file (a pipe is
// never opened) or a file that cannot be read.
QPixmap picture_loading(const QString& file_path);

class WidgetApercu : public QWidget {
    Q_OBJECT
public:
    WidgetApercu(QWidget* parent_widget, const QString& file_path);

    QLabel* picture = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void set_rounded_mask();
};
