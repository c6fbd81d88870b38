// Plays a side window shown modally: the player acts from inside the window's own modal loop, as the
// real player does while the code that opened the window waits.
#pragma once

#include "platform/Form.h"
#include "tests/support/Windows.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace pellora::testing {

// Hands the next modal window of type Window to `play` (a callable taking Window&) once its modal loop
// runs and the window system has made it the active window: for windows that the code under test opens
// itself, armed before the event that opens them. No such window at the next turn of the loop fails
// the test. A window that `play` leaves open fails the test and is closed, so it cannot hang the run.
template <typename Window, typename Play> void PlayNextModal(Play play) {
    WhenLoopTurns([play] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "no modal " << Window::staticMetaObject.className() << " is open";
            return;
        }
        if (!QTest::qWaitForWindowActive(window)) {
            ADD_FAILURE() << "the window never became active";
        } else {
            play(*window);
        }
        if (window->isVisible()) {
            ADD_FAILURE() << "the window is still open";
            window->close();
        }
    });
}

// Shows `form` modally and hands it to `play` (a callable taking Form&) as PlayNextModal does, as a
// player meets it. Returns the modal showing's result.
template <typename Form, typename Play> ModalResult PlayModal(Form& form, Play play) {
    PlayNextModal<QWidget>([&form, play](QWidget& shown) {
        if (&shown != &form) {
            ADD_FAILURE() << "the window is not the modal one";
            form.Close();
            return;
        }
        play(form);
    });
    return form.ShowModal();
}

// The centre of a widget's picture on the screen, as the player sees it.
inline QRgb CentrePixel(QWidget& widget) {
    const QImage image = Grab(widget);
    return image.pixel(image.rect().center());
}

} // namespace pellora::testing
