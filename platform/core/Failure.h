// Failures: the one way anything in Pellora reports that an operation could not be done.
//
// The game's own code checks nothing and catches nothing: a failing step throws a Failure carrying
// the message the player will read, and the window layer catches it at the edge of the event that
// ran the step (creation, click, key, tick, close) and shows it in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace pellora {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message. what() gives it as a C string, which ends at the first NUL byte; a record
    // line of NUL bytes (a sparse file) must still be named in full.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

} // namespace pellora
