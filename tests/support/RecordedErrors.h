// Collects the error reports made while it lives, instead of showing boxes.
#pragma once

#include "platform/ErrorReport.h"

#include <QStringList>
#include <vector>

namespace pellora::testing {

class RecordedErrors {
public:
    RecordedErrors() {
        // The reporter that SetErrorReporter hands back is kept here, and the destructor
        // reinstalls it. A recorder can therefore sit inside a test and, when it goes, leave the
        // test main's reporter in place.
        previous_ = SetErrorReporter([this](const ErrorReport& report) { reports_.push_back(report); });
    }
    ~RecordedErrors() { SetErrorReporter(previous_); }
    // Copying is deleted because the installed reporter captures this. A copy's destructor would
    // put the old reporter back while the original still expects to record.
    RecordedErrors(const RecordedErrors&) = delete;
    RecordedErrors& operator=(const RecordedErrors&) = delete;

    const std::vector<ErrorReport>& Reports() const { return reports_; }
    QStringList Texts() const {
        QStringList texts;
        for (const ErrorReport& report : reports_) {
            texts << report.text;
        }
        return texts;
    }

private:
    std::vector<ErrorReport> reports_;
    ErrorReporter previous_;
};

} // namespace pellora::testing
