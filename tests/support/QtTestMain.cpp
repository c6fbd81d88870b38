// The main of every test that needs widgets: headless unless told otherwise, timers ticked only by the
// tests, and an error box that nobody expected fails the test instead of waiting for a click.
#include "platform/Application.h"
#include "platform/ErrorReport.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    pellora::TTimer::SetManualTicks(true);
    pellora::Application application(argc, argv);
    pellora::SetErrorReporter([](const pellora::ErrorReport& report) {
        ADD_FAILURE() << "unexpected error box: " << report.text.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
