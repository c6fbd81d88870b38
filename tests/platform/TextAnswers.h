// Every question an assistive technology can ask about the items of an object's text (the character,
// word, sentence, line or paragraph at, before and after an offset), asked at offsets from two before
// the text's start to two past its end, each within a time limit, and the answers held against what
// any answer must be.
#pragma once

#include <QAccessible>
#include <QString>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pellora::testing {

inline constexpr std::array TextBoundaries{QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                           QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                           QAccessible::LineBoundary,     QAccessible::NoBoundary};

inline const char* BoundaryName(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "no boundary";
    }
    return "?";
}

// Ends the test process, naming the question, when a call made through Ask() has not returned
// within the limit: a call that never returns then fails its test at once instead of stalling the
// suite, and says which question it was. The right answers come in microseconds; the limit only
// has to tell a hang from a busy machine.
class AnswerWatch {
public:
    static constexpr std::chrono::seconds Limit{5};

    AnswerWatch() : watcher_([this] { watch(); }) {}
    ~AnswerWatch() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_one();
        watcher_.join();
    }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    template <class Call> auto Ask(const std::string& question, Call&& call) {
        arm(question);
        struct Disarm {
            AnswerWatch& watch;
            ~Disarm() { watch.disarm(); }
        } disarm{*this};
        return call();
    }

private:
    void arm(const std::string& question) {
        {
            const std::lock_guard lock(mutex_);
            question_ = question;
            deadline_ = std::chrono::steady_clock::now() + Limit;
            armed_ = true;
        }
        changed_.notify_one();
    }
    void disarm() {
        const std::lock_guard lock(mutex_);
        armed_ = false;
    }
    void watch() {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            const auto deadline = deadline_;
            if (changed_.wait_until(lock, deadline) == std::cv_status::timeout && armed_ &&
                deadline_ == deadline) {
                std::fprintf(stderr, "FAILED: no answer within %lld s to %s\n",
                             static_cast<long long>(Limit.count()), question_.c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool armed_ = false;
    bool stopping_ = false;
    std::string question_;
    std::chrono::steady_clock::time_point deadline_;
    std::thread watcher_;
};

struct TextAnswer {
    QString text;
    int start = 0;
    int end = 0;
};

enum class TextQuestion { At, Before, After };

inline const char* QuestionName(TextQuestion question) {
    switch (question) {
    case TextQuestion::At:
        return "at";
    case TextQuestion::Before:
        return "before";
    case TextQuestion::After:
        return "after";
    }
    return "?";
}

inline TextAnswer AskText(QAccessibleTextInterface& text, TextQuestion question, int offset,
                          QAccessible::TextBoundaryType boundary) {
    TextAnswer answer;
    switch (question) {
    case TextQuestion::At:
        answer.text = text.textAtOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case TextQuestion::Before:
        answer.text = text.textBeforeOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case TextQuestion::After:
        answer.text = text.textAfterOffset(offset, boundary, &answer.start, &answer.end);
        break;
    }
    return answer;
}

// Asks `target` (an object with a text) every question, and returns what is wrong with its answers,
// one line each; nothing when all is well. Every answer's start and end lie within the text in order
// and its text is the text's between them; an item at an offset inside the text holds that offset
// (a character is the one there), the item before it ends before it starts and the one after it
// starts after it ends. `oneLine`: the text is a single line, so a line, a paragraph and no boundary
// give the whole text at any offset.
inline std::vector<std::string> FaultsInTextAnswers(QAccessibleInterface* target, bool oneLine) {
    std::vector<std::string> faults;
    QAccessibleTextInterface* text = target == nullptr ? nullptr : target->textInterface();
    if (text == nullptr) {
        faults.emplace_back("no text to ask");
        return faults;
    }
    AnswerWatch watch;
    const QString name = target->text(QAccessible::Name);
    const QString whole = watch.Ask(name.toStdString() + ": the whole text",
                                    [&] { return text->text(0, text->characterCount()); });
    const int length = static_cast<int>(whole.size());
    const auto fault = [&](TextQuestion question, int offset, QAccessible::TextBoundaryType boundary,
                           const TextAnswer& answer, const char* what) {
        faults.push_back(
            QStringLiteral("%1 (%2 characters): the %3 %4 offset %5 is \"%6\" from %7 to %8: %9")
                .arg(name)
                .arg(length)
                .arg(QString::fromLatin1(BoundaryName(boundary)), QString::fromLatin1(QuestionName(question)))
                .arg(offset)
                .arg(answer.text)
                .arg(answer.start)
                .arg(answer.end)
                .arg(QString::fromLatin1(what))
                .toStdString());
    };
    for (const QAccessible::TextBoundaryType boundary : TextBoundaries) {
        for (int offset = -2; offset <= length + 2; ++offset) {
            TextAnswer answers[3];
            for (const TextQuestion question :
                 {TextQuestion::At, TextQuestion::Before, TextQuestion::After}) {
                const std::string asked = QStringLiteral("%1: the %2 %3 offset %4")
                                              .arg(name, QString::fromLatin1(BoundaryName(boundary)),
                                                   QString::fromLatin1(QuestionName(question)))
                                              .arg(offset)
                                              .toStdString();
                const TextAnswer answer =
                    watch.Ask(asked, [&] { return AskText(*text, question, offset, boundary); });
                answers[static_cast<int>(question)] = answer;
                if (answer.start < 0 || answer.start > answer.end || answer.end > length) {
                    fault(question, offset, boundary, answer, "not a place within the text");
                } else if (answer.text != whole.mid(answer.start, answer.end - answer.start)) {
                    fault(question, offset, boundary, answer, "not the text between its start and end");
                }
            }
            const TextAnswer& at = answers[static_cast<int>(TextQuestion::At)];
            const TextAnswer& before = answers[static_cast<int>(TextQuestion::Before)];
            const TextAnswer& after = answers[static_cast<int>(TextQuestion::After)];
            const bool wholeText =
                boundary == QAccessible::NoBoundary ||
                (oneLine && boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary &&
                 boundary != QAccessible::SentenceBoundary);
            if (wholeText && at.text != whole) {
                fault(TextQuestion::At, offset, boundary, at, "not the whole text");
            }
            if (offset < 0 || offset > length) {
                continue;
            }
            if (offset < length && (at.start > offset || at.end <= offset)) {
                fault(TextQuestion::At, offset, boundary, at, "does not hold the offset");
            }
            if (boundary == QAccessible::CharBoundary && offset < length && at.text != whole.mid(offset, 1)) {
                fault(TextQuestion::At, offset, boundary, at, "not the character there");
            }
            if (before.end > at.start && !before.text.isEmpty()) {
                fault(TextQuestion::Before, offset, boundary, before,
                      "does not end before the item at the offset");
            }
            if (after.start < at.end && !after.text.isEmpty()) {
                fault(TextQuestion::After, offset, boundary, after,
                      "does not start after the item at the offset");
            }
        }
    }
    return faults;
}

} // namespace pellora::testing
