// What screen readers hear of the main window: each cell's words, and after each step of a turn what
// it brought, in one sentence. The words are chosen here, beside the pictures; what a landing did
// comes from the rules' report of it, never from a second look at the board.
#include "main_window/PictureFiles.h"
#include "main_window/Unit1.h"

#include <QStringList>

namespace pellora {

namespace {

QString ballWords(std::int32_t color) {
    const auto index = static_cast<std::size_t>(color);
    const std::string_view colour = pictures::BallColourNames.at(index);
    const std::string_view mark = pictures::BallMarkNames.at(static_cast<std::size_t>(pictures::BallMarks.at(index)));
    return QStringLiteral("%1 ball, %2")
        .arg(QString::fromLatin1(colour.data(), static_cast<qsizetype>(colour.size())),
             QString::fromLatin1(mark.data(), static_cast<qsizetype>(mark.size())));
}

QString placeWords(int col, int row) {
    return QStringLiteral("row %1, column %2").arg(row + 1).arg(col + 1);
}

// Where a line was, from its first cell to its last as the player counts them.
QString lineWords(const TakenLine& line) {
    const Cell first = line.cells.front();
    const Cell last = line.cells.back();
    if (first.row == last.row) {
        return QStringLiteral("row %1, columns %2 to %3")
            .arg(first.row + 1)
            .arg(first.col + 1)
            .arg(last.col + 1);
    }
    if (first.col == last.col) {
        return QStringLiteral("column %1, rows %2 to %3")
            .arg(first.col + 1)
            .arg(first.row + 1)
            .arg(last.row + 1);
    }
    return QStringLiteral("row %1, column %2 to row %3, column %4")
        .arg(first.row + 1)
        .arg(first.col + 1)
        .arg(last.row + 1)
        .arg(last.col + 1);
}

QString takenLineWords(const TakenLine& line) {
    // A line a new ball made is told as such: the ball went with it and is on no cell any more.
    // %1 is the number of balls, %2 where the line was (lineWords).
    const QString sentence = line.newBall ? QStringLiteral("Line of %1 taken off, %2, made by a new ball")
                                          : QStringLiteral("Line of %1 taken off, %2");
    return sentence.arg(line.length()).arg(lineWords(line));
}

QString newBallWords(const NewBall& ball) {
    // %1 is the ball (ballWords), %2 its cell.
    const QString place = placeWords(ball.cell.col, ball.cell.row);
    return ball.madeLine ? QStringLiteral("%1, %2, made a line and left").arg(ballWords(ball.color), place)
                         : QStringLiteral("%1, %2").arg(ballWords(ball.color), place);
}

// The parts of a landing's sentence, in the order the player hears them: the lines, the points, and
// the new balls, with a new record (`newRecord`) between the points and the balls.
QStringList landingWords(const TurnReport& landing, const std::optional<QString>& newRecord) {
    QStringList parts;
    for (const TakenLine& line : landing.lines) {
        parts << takenLineWords(line);
    }
    if (landing.points > 0) {
        parts << QStringLiteral("%1 points. Score %2").arg(landing.points).arg(landing.score);
    }
    if (newRecord) {
        parts << *newRecord;
    }
    if (!landing.newBalls.empty()) {
        QStringList balls;
        for (const NewBall& ball : landing.newBalls) {
            balls << newBallWords(ball);
        }
        parts << QStringLiteral("New balls: %1").arg(balls.join(QStringLiteral("; ")));
    }
    return parts;
}

} // namespace

QString TForm1::cellWords(int col, int row) const {
    return cellContentWords(col, row) + QStringLiteral(", ") + placeWords(col, row);
}

QString TForm1::cellContentWords(int col, int row) const {
    if (Occupied[col][row] != 1) {
        return QStringLiteral("empty");
    }
    const bool picked = Selected && SelCol == col && SelRow == row;
    return picked ? QStringLiteral("%1, picked").arg(ballWords(Balls[col][row]->Color))
                  : ballWords(Balls[col][row]->Color);
}

void TForm1::noteRecord(const std::string& text) {
    newRecord_ = QStringLiteral("New record %1").arg(QString::fromStdString(text));
}

void TForm1::noteUnanswered(int col, int row) {
    if (Selected && !Moving && Occupied[col][row] == 0) {
        announcer_.Announce(QStringLiteral("No way to ") + placeWords(col, row) + QLatin1Char('.'));
    }
}

void TForm1::announceStatus(StatusPicture picture) {
    // The rules show Picked and Going with the ball on its cell; the words do not count on it.
    const bool ballThere = Occupied[SelCol][SelRow] == 1;
    switch (picture) {
    case StatusPicture::Picked:
        announceNews(ballThere ? QStringLiteral("Ball picked, ") + ballWords(Balls[SelCol][SelRow]->Color)
                               : QStringLiteral("Ball picked"));
        break;
    case StatusPicture::Going:
        announceNews(QStringLiteral("Ball moving"));
        break;
    case StatusPicture::Pick:
        // A new game shows Pick twice over (its own, then the end of the move that ended the last one).
        if (saidStatus_ != StatusPicture::Pick || landing_ || newRecord_) {
            announceNews(QStringLiteral("Pick a ball"));
        }
        break;
    }
    saidStatus_ = picture;
}

void TForm1::announceNews(const QString& closing) {
    QStringList sentence;
    if (landing_) {
        sentence << landingWords(*landing_, newRecord_);
    } else if (newRecord_) {
        sentence << *newRecord_;
    }
    sentence << closing;
    sentence.removeAll(QString());
    landing_.reset();
    newRecord_.reset();
    // Before the window is up (the first game is set up behind the splash) there is no one to tell.
    if (isVisible() && !sentence.isEmpty()) {
        announcer_.Announce(sentence.join(QStringLiteral(". ")) + QLatin1Char('.'));
    }
}

} // namespace pellora
