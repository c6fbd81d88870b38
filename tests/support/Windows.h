// Helpers for tests that drive real windows headless.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <string>

namespace pellora::testing {

// Shows the window and waits until the window system has made it the active one (no ticks of the
// game are involved: this only lets the window system's own events arrive).
inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Runs `action` from the event loop as soon as it turns: the way to reach a modal window from the
// code that opens it.
inline void WhenLoopTurns(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

// A left click on `widget` (its middle unless `at` says where), delivered to its window as the window
// system delivers it: a window blocked by a modal one does not get it, and a second click at the
// same place in quick succession is a double click.
inline void ClickThroughWindow(QWidget& widget, std::optional<QPoint> at = std::nullopt) {
    const QPoint point = widget.mapTo(widget.window(), at.value_or(widget.rect().center()));
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, point);
}

// A double click on the middle of `widget`, delivered as ClickThroughWindow delivers a click.
inline void DoubleClickThroughWindow(QWidget& widget) {
    const QPoint point = widget.mapTo(widget.window(), widget.rect().center());
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, point);
}

// The widget as it is on the screen, one image pixel per layout pixel.
inline QImage Grab(QWidget& widget) {
    QImage image = widget.grab().toImage();
    if (image.devicePixelRatio() != 1.0) {
        image = image.scaled(widget.size());
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

inline std::string ColourName(QRgb rgb) {
    return QColor(rgb).name().toStdString();
}

} // namespace pellora::testing
