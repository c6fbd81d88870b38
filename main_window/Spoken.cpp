// What screen readers hear of the main window: each cell's words, and after each step of a turn what
// it brought, in one sentence. The words are chosen here, beside the pictures; what a landing did
// comes from the rules' report of it, never from a second look at the board.
#include "main_window/PictureFiles.h"
#include "main_window/Unit1.h"
#include "main_window/Unit1Layout.h"

#include <QCoreApplication>

#include <QStringList>

namespace pellora {

namespace {

// Every sentence is translated whole, in the context "Spoken": a translator sees what each
// placeholder stands for in the comment above it. This one is for the words marked in the tables.
QString spoken(const char* text) {
    return QCoreApplication::translate("Spoken", text);
}

// The colours and marks, in the order of PictureFiles.h's names, said inside a ball's words only.
constexpr std::array<const char*, pictures::BallColours> ColourWords{
    //: A ball's colour, said only as %1 of "%1 ball, %2"; inflect it for the word "ball".
    QT_TRANSLATE_NOOP("Spoken", "blue"),
    //: A ball's colour, said only as %1 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "red"),
    //: A ball's colour, said only as %1 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "yellow"),
    //: A ball's colour, said only as %1 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "green"),
    //: A ball's colour, said only as %1 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "cyan"),
    //: A ball's colour, said only as %1 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "dark blue"),
    //: A ball's colour, said only as %1 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "violet"),
};
constexpr std::array<const char*, 7> MarkWords{
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "ring"),
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "heart"),
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "star"),
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "plus"),
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "diamond"),
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "moon"),
    //: The symbol printed on a ball, said as %2 of "%1 ball, %2".
    QT_TRANSLATE_NOOP("Spoken", "triangle"),
};

QString ballWords(std::int32_t color) {
    const auto index = static_cast<std::size_t>(color);
    const auto mark = static_cast<std::size_t>(pictures::BallMarks.at(index));
    //: A ball: %1 its colour, %2 the symbol printed on it ("red ball, heart").
    return QCoreApplication::translate("Spoken", "%1 ball, %2").arg(spoken(ColourWords.at(index)), spoken(MarkWords.at(mark)));
}

QString placeWords(int col, int row) {
    //: A cell of the board: %1 its row, %2 its column, counted from 1 at the top left.
    return QCoreApplication::translate("Spoken", "row %1, column %2").arg(row + 1).arg(col + 1);
}

// Where a line was, from its first cell to its last as the player counts them.
QString lineWords(const TakenLine& line) {
    const Cell first = line.cells.front();
    const Cell last = line.cells.back();
    if (first.row == last.row) {
        //: Where a line of balls was: %1 its row, %2 and %3 its first and last column.
        return QCoreApplication::translate("Spoken", "row %1, columns %2 to %3").arg(first.row + 1).arg(first.col + 1).arg(last.col + 1);
    }
    if (first.col == last.col) {
        //: Where a line of balls was: %1 its column, %2 and %3 its first and last row.
        return QCoreApplication::translate("Spoken", "column %1, rows %2 to %3").arg(first.col + 1).arg(first.row + 1).arg(last.row + 1);
    }
    //: Where a diagonal line of balls was: from row %1, column %2 to row %3, column %4.
    return QCoreApplication::translate("Spoken", "row %1, column %2 to row %3, column %4")
        .arg(first.row + 1)
        .arg(first.col + 1)
        .arg(last.row + 1)
        .arg(last.col + 1);
}

QString takenLineWords(const TakenLine& line) {
    // A line a new ball made is told as such: the ball went with it and is on no cell any more.
    const int length = static_cast<int>(line.length());
    if (line.newBall) {
        //: A line of %n balls, made by one of the new balls, left the board; %1 is where it was
        //: ("row 1, columns 1 to 5").
        return QCoreApplication::translate("Spoken", "Line of %n taken off, %1, made by a new ball", nullptr, length)
            .arg(lineWords(line));
    }
    //: A line of %n balls left the board; %1 is where it was ("row 1, columns 1 to 5").
    return QCoreApplication::translate("Spoken", "Line of %n taken off, %1", nullptr, length).arg(lineWords(line));
}

QString newBallWords(const NewBall& ball) {
    const QString place = placeWords(ball.cell.col, ball.cell.row);
    //: A new ball that made a line at once and left with it: %1 the ball, %2 its cell.
    return ball.madeLine ? QCoreApplication::translate("Spoken", "%1, %2, made a line and left").arg(ballWords(ball.color), place)
                         //: A new ball: %1 the ball ("red ball, heart"), %2 its cell.
                         : QCoreApplication::translate("Spoken", "%1, %2").arg(ballWords(ball.color), place);
}

// The parts of a landing's sentence, in the order the player hears them: the lines, the points, and
// the new balls, with a new record (`newRecord`) between the points and the balls.
QStringList landingWords(const TurnReport& landing, const std::optional<QString>& newRecord) {
    QStringList parts;
    for (const TakenLine& line : landing.lines) {
        parts << takenLineWords(line);
    }
    if (landing.points > 0) {
        //: %n points were won by the move; %1 is the score now.
        parts << QCoreApplication::translate("Spoken", "%n points. Score %1", nullptr, landing.points).arg(landing.score);
    }
    if (newRecord) {
        parts << *newRecord;
    }
    if (!landing.newBalls.empty()) {
        QStringList balls;
        for (const NewBall& ball : landing.newBalls) {
            balls << newBallWords(ball);
        }
        //: The separator between the new balls of a list (see "New balls: %1").
        const QString separator = QCoreApplication::translate("Spoken", "; ");
        const int count = static_cast<int>(landing.newBalls.size());
        //: %n new balls came onto the board; %1 lists them, each "red ball, heart, row 1, column 2".
        parts << QCoreApplication::translate("Spoken", "New balls: %1", nullptr, count).arg(balls.join(separator));
    }
    return parts;
}

} // namespace

QString TForm1::cellWords(int col, int row) const {
    //: A cell as the player reaches it: %1 what is on it ("empty", "red ball, heart"), %2 where it is.
    return QCoreApplication::translate("Spoken", "%1, %2").arg(cellContentWords(col, row), placeWords(col, row));
}

QString TForm1::cellContentWords(int col, int row) const {
    if (Occupied[col][row] != 1) {
        //: A cell without a ball.
        return QCoreApplication::translate("Spoken", "empty");
    }
    const bool picked = Selected && SelCol == col && SelRow == row;
    //: The ball the player has picked: %1 the ball ("red ball, heart").
    return picked ? QCoreApplication::translate("Spoken", "%1, picked").arg(ballWords(Balls[col][row]->Color))
                  : ballWords(Balls[col][row]->Color);
}

void TForm1::noteRecord(const std::string& text) {
    //: The score beat the record: %1 is the new record.
    newRecord_ = QCoreApplication::translate("Spoken", "New record %1").arg(QString::fromStdString(text));
}

void TForm1::noteUnanswered(int col, int row) {
    if (Selected && !Moving && Occupied[col][row] == 0) {
        //: The picked ball has no free way to the cell %1 ("row 1, column 2").
        announcer_.Announce(QCoreApplication::translate("Spoken", "No way to %1.").arg(placeWords(col, row)));
    }
}

void TForm1::announceStatus(StatusPicture picture) {
    // The rules show Picked and Going with the ball on its cell; the words do not count on it.
    const bool ballThere = Occupied[SelCol][SelRow] == 1;
    switch (picture) {
    case StatusPicture::Picked:
        //: The player picked a ball: %1 the ball ("red ball, heart").
        announceNews(ballThere ? QCoreApplication::translate("Spoken", "Ball picked, %1").arg(ballWords(Balls[SelCol][SelRow]->Color))
                               : Unit1Layout::MainWindowWords(Unit1Layout::StatusNames[static_cast<std::size_t>(picture)]));
        break;
    case StatusPicture::Going:
        announceNews(Unit1Layout::MainWindowWords(Unit1Layout::StatusNames[static_cast<std::size_t>(picture)]));
        break;
    case StatusPicture::Pick:
        // A new game shows Pick twice over (its own, then the end of the move that ended the last one).
        if (saidStatus_ != StatusPicture::Pick || landing_ || newRecord_) {
            announceNews(Unit1Layout::MainWindowWords(Unit1Layout::StatusNames[static_cast<std::size_t>(picture)]));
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
        //: Joins the parts of what a turn brought into one sentence: %1 the parts, each already
        //: translated and joined by the separator of sentences below.
        announcer_.Announce(QCoreApplication::translate("Spoken", "%1.").arg(sentence.join(QCoreApplication::translate("Spoken", ". "))));
    }
}

} // namespace pellora
