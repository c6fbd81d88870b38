// TAnnouncer as a screen reader meets it through Qt's accessibility interfaces: each sentence a
// notification of its own that still reads its own words when a busy screen reader gets to it late,
// nothing while no one listens, and every notification released once its time is up.
#include "platform/Announcer.h"

#include "tests/support/AccessibleEvents.h"

#include <QCoreApplication>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace pellora {
namespace {

using testing::AccessibleEventRecord;
using testing::AccessibleEvents;
using testing::SetAccessibilityActive;

std::vector<AccessibleEventRecord> notificationsShown(const AccessibleEvents& events) {
    std::vector<AccessibleEventRecord> shown;
    for (const AccessibleEventRecord& event : events.OfType(QAccessible::ObjectShow)) {
        if (event.role == QAccessible::Notification) {
            shown.push_back(event);
        }
    }
    return shown;
}

// What each notification says when asked now, long after it appeared: a screen reader reads the
// words of an event only when it gets to it.
std::vector<QString> readNow(const std::vector<AccessibleEventRecord>& shown) {
    std::vector<QString> words;
    for (const AccessibleEventRecord& event : shown) {
        QAccessibleInterface* notification = QAccessible::accessibleInterface(event.id);
        words.push_back(notification != nullptr ? notification->text(QAccessible::Name) : QStringLiteral("<gone>"));
    }
    return words;
}

class Announcer : public ::testing::Test {
protected:
    QWidget window;
    AccessibleEvents events;
};

struct SpokenCase {
    const char* what;
    // The sentences of each event, each event followed by a turn of the event loop.
    std::vector<std::vector<QString>> events;
    // The notifications that appear, in order, as read after the last event.
    std::vector<QString> said;
};

TEST_F(Announcer, EachEventsSentencesAreOneNotificationThatKeepsItsWordsAfterLaterOnes) {
    const SpokenCase cases[] = {
        {"one sentence", {{QStringLiteral("Ball picked.")}}, {QStringLiteral("Ball picked.")}},
        {"two sentences of one event, joined in order",
         {{QStringLiteral("Ball moving."), QStringLiteral("Line of 5 taken off.")}},
         {QStringLiteral("Ball moving. Line of 5 taken off.")}},
        {"a move and its landing, one event each",
         {{QStringLiteral("Ball moving.")}, {QStringLiteral("New balls: red ball, heart, row 5, column 3.")}},
         {QStringLiteral("Ball moving."), QStringLiteral("New balls: red ball, heart, row 5, column 3.")}},
        {"the same sentence from two events, said twice",
         {{QStringLiteral("No way to row 1, column 2.")}, {QStringLiteral("No way to row 1, column 2.")}},
         {QStringLiteral("No way to row 1, column 2."), QStringLiteral("No way to row 1, column 2.")}},
        {"three events, the middle one of two sentences",
         {{QStringLiteral("Ball picked.")},
          {QStringLiteral("Ball moving."), QStringLiteral("Pick a ball.")},
          {QStringLiteral("New record 20.")}},
         {QStringLiteral("Ball picked."), QStringLiteral("Ball moving. Pick a ball."), QStringLiteral("New record 20.")}},
    };
    for (const SpokenCase& spoken : cases) {
        SCOPED_TRACE(spoken.what);
        events.Clear();
        TAnnouncer announcer(&window);
        for (const std::vector<QString>& sentences : spoken.events) {
            for (const QString& sentence : sentences) {
                announcer.Announce(sentence);
            }
            QCoreApplication::processEvents();
        }
        const std::vector<AccessibleEventRecord> shown = notificationsShown(events);
        EXPECT_EQ(events.Announcements(), spoken.said) << "as each appeared";
        EXPECT_EQ(readNow(shown), spoken.said) << "as read after the last";
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_NE(shown[i].id, shown[i - 1].id) << "a notification reused for a later sentence";
        }
    }
}

TEST_F(Announcer, NothingIsSaidWhileNoOneListens) {
    const struct {
        const char* when;
        bool listeningAtAnnounce;
        bool listeningAtTurn;
    } cases[] = {
        {"no one listens at all", false, false},
        {"the screen reader leaves before the event loop turns", true, false},
    };
    for (const auto& silent : cases) {
        SCOPED_TRACE(silent.when);
        events.Clear();
        TAnnouncer announcer(&window);
        SetAccessibilityActive(silent.listeningAtAnnounce);
        announcer.Announce(QStringLiteral("Ball picked."));
        SetAccessibilityActive(silent.listeningAtTurn);
        QCoreApplication::processEvents();
        SetAccessibilityActive(true);
        EXPECT_TRUE(notificationsShown(events).empty());
        EXPECT_EQ(announcer.Readable(), 0U);

        // Nothing held back for later either.
        QCoreApplication::processEvents();
        EXPECT_TRUE(notificationsShown(events).empty());
    }
}

TEST_F(Announcer, ANotificationIsReleasedOnceItsTimeIsUpAndAllOfThemWithTheAnnouncer) {
    const std::vector<QString> sentences{QStringLiteral("Ball picked."), QStringLiteral("Ball moving.")};
    {
        TAnnouncer announcer(&window, std::chrono::milliseconds(0));
        for (const QString& sentence : sentences) {
            announcer.Announce(sentence);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(readNow(notificationsShown(events)), (std::vector<QString>{QStringLiteral("<gone>"), QStringLiteral("<gone>")}));
        EXPECT_EQ(announcer.Readable(), 0U);
    }

    events.Clear();
    auto announcer = std::make_unique<TAnnouncer>(&window);
    // A long game: the notifications of every turn, all readable until their time is up.
    constexpr int Turns = 200;
    for (int turn = 0; turn < Turns; ++turn) {
        announcer->Announce(QStringLiteral("Turn %1.").arg(turn));
        QCoreApplication::processEvents();
    }
    const std::vector<AccessibleEventRecord> shown = notificationsShown(events);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(Turns));
    EXPECT_EQ(announcer->Readable(), static_cast<std::size_t>(Turns));
    EXPECT_EQ(readNow(shown).front(), QStringLiteral("Turn 0."));
    EXPECT_EQ(readNow(shown).back(), QStringLiteral("Turn 199."));
    announcer.reset();
    for (const QString& words : readNow(shown)) {
        ASSERT_EQ(words, QStringLiteral("<gone>"));
    }
}

} // namespace
} // namespace pellora
