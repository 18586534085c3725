#pragma once
// What a window shows where a widget is: its backing store as the screen
// gets it, not a paint of the widget's own (a grab draws it whole at once).
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// In the format of the widget's grab, so that the two compare.
inline QImage ScreenPicture(QWidget& widget)
{
    QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint());
    return window.windowHandle()
        ->screen()
        ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(widget.grab().toImage().format());
}
