// The main of the tests of whole runs: each test makes its own application, as the program does, so
// that its first window is the main window of that run. Headless unless told otherwise; timers are
// ticked only by the tests.
#include "platform/Timer.h"

#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    pellora::TTimer::SetManualTicks(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
