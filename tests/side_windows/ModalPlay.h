// Plays a side window shown modally: the player acts from inside the window's own modal loop, as the
// real player does while the code that opened the window waits.
#pragma once

#include "platform/Form.h"
#include "tests/support/Windows.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace pellora::testing {

// Shows `form` modally and, once its modal loop runs and the window system has made it the active
// window, hands it to `play` (a callable taking Form&), as a player meets it.
// A form that `play` leaves open fails the test and is closed, so a window that will not close cannot
// hang the run. Returns the modal showing's result.
template <typename Form, typename Play> ModalResult PlayModal(Form& form, Play play) {
    WhenLoopTurns([&form, play] {
        if (QApplication::activeModalWidget() != &form) {
            ADD_FAILURE() << "the window is not the modal one";
        } else if (!QTest::qWaitForWindowActive(&form)) {
            ADD_FAILURE() << "the window never became active";
        } else {
            play(form);
        }
        if (form.isVisible()) {
            ADD_FAILURE() << "the window is still open";
            form.Close();
        }
    });
    return form.ShowModal();
}

// The centre of a widget's picture on the screen, as the player sees it.
inline QRgb CentrePixel(QWidget& widget) {
    const QImage image = Grab(widget);
    return image.pixel(image.rect().center());
}

} // namespace pellora::testing
