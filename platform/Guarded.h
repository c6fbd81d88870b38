// The edge of an event: where a failure thrown by a handler stops and is reported.
//
// The layer calls every handler of the game (creation, close, click, cell selection, key, timer tick)
// through RunGuarded, so no exception ever reaches Qt's event loop.
#pragma once

#include "platform/ErrorReport.h"
#include "platform/core/Failure.h"

#include <exception>

namespace pellora {

// Text for a throw that is neither a Failure nor a standard exception.
inline constexpr std::string_view UnknownFailureMessage = "Unknown failure";

// Runs `handler`. A Failure or any other exception it throws is reported through ReportFailure
// (a modal box by default) and goes no further. Returns true when the handler ran to its end.
template <typename Handler> bool RunGuarded(Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const Failure& failure) {
        ReportFailure(failure.Message());
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    } catch (...) {
        ReportFailure(UnknownFailureMessage);
    }
    return false;
}

// RunGuarded for handlers called inside a paint: the report comes after the paint.
template <typename Handler> bool RunGuardedReportingLater(Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (const Failure& failure) {
        ReportFailureLater(failure.Message());
    } catch (const std::exception& failure) {
        ReportFailureLater(failure.what());
    } catch (...) {
        ReportFailureLater(UnknownFailureMessage);
    }
    return false;
}

} // namespace pellora
