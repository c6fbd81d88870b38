// What screen readers hear of the main window: each cell's words, and after each step of a turn what
// it brought, in one sentence. The words are chosen here, beside the pictures; the rules only say what
// to show, and what changed is read off the board model as the view operations show it.
#include "main_window/PictureFiles.h"
#include "main_window/Unit1.h"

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

QString linesWords(const std::vector<int>& runs) {
    if (runs.size() == 1) {
        return QStringLiteral("Line of %1 taken off").arg(runs.front());
    }
    QStringList lengths;
    for (const int run : runs) {
        lengths << QString::number(run);
    }
    const QString last = lengths.takeLast();
    return QStringLiteral("%1 lines of %2 and %3 taken off").arg(runs.size()).arg(lengths.join(QStringLiteral(", ")), last);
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

void TForm1::noteBoardChanges() {
    const auto look = [](int col, int row) {
        return Occupied[col][row] == 1 ? CellSeen{true, Balls[col][row]->Color} : CellSeen{};
    };
    if (newGame_) {
        for (int col = 0; col < BoardSize; ++col) {
            for (int row = 0; row < BoardSize; ++row) {
                seen_[col][row] = look(col, row);
            }
        }
        newGame_ = false;
        move_.reset();
        runs_.clear();
        arrivals_.clear();
        scoreNews_.clear();
        return;
    }
    if (move_ && !Moving) {
        // The ball walked: it has left its cell and stands on its goal, which is no news.
        seen_[move_->fromCol][move_->fromRow] = CellSeen{};
        seen_[move_->toCol][move_->toRow] = CellSeen{true, move_->color};
        move_.reset();
    }
    int left = 0;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const CellSeen now = look(col, row);
            if (seen_[col][row].ball && !now.ball) {
                ++left;
            } else if (!seen_[col][row].ball && now.ball) {
                arrivals_ << ballWords(now.color) + QStringLiteral(", ") + placeWords(col, row);
            }
            seen_[col][row] = now;
        }
    }
    // A line leaves in two steps: its run with the ball that made it still standing, then that ball.
    if (left > 0 && Occupied[LastCol][LastRow] == 1) {
        runs_.push_back(left + 1);
    }
}

void TForm1::noteScore(std::optional<double> value) {
    if (!value) {
        return;
    }
    const auto score = static_cast<std::int32_t>(*value);
    if (score > shownScore_) {
        scoreNews_ << QStringLiteral("%1 points. Score %2").arg(score - shownScore_).arg(score);
    }
    shownScore_ = score;
}

void TForm1::noteRecord(const std::string& text) {
    scoreNews_ << QStringLiteral("New record %1").arg(QString::fromStdString(text));
}

void TForm1::noteUnanswered(int col, int row) {
    if (Selected && !Moving && Occupied[col][row] == 0) {
        announcer_.Announce(QStringLiteral("No way to ") + placeWords(col, row) + QLatin1Char('.'));
    }
}

void TForm1::announceStatus(StatusPicture picture) {
    noteBoardChanges();
    // The rules show Picked and Going with the ball on its cell; the words do not count on it.
    const bool ballThere = Occupied[SelCol][SelRow] == 1;
    switch (picture) {
    case StatusPicture::Picked:
        announceNews(ballThere ? QStringLiteral("Ball picked, ") + ballWords(Balls[SelCol][SelRow]->Color)
                               : QStringLiteral("Ball picked"));
        break;
    case StatusPicture::Going:
        if (ballThere) {
            move_ = MoveSeen{SelCol, SelRow, LastCol, LastRow, Balls[SelCol][SelRow]->Color};
        }
        announceNews(QStringLiteral("Ball moving"));
        break;
    case StatusPicture::Pick:
        // A new game shows Pick twice over (its own, then the end of the move that ended the last one).
        if (saidStatus_ != StatusPicture::Pick || !runs_.empty() || !arrivals_.empty() || !scoreNews_.empty()) {
            announceNews(QStringLiteral("Pick a ball"));
        }
        break;
    }
    saidStatus_ = picture;
}

void TForm1::announceNews(const QString& closing) {
    QStringList sentence;
    if (!runs_.empty()) {
        sentence << linesWords(runs_);
    }
    sentence << scoreNews_;
    if (!arrivals_.empty()) {
        sentence << QStringLiteral("New balls: ") + arrivals_.join(QStringLiteral("; "));
    }
    sentence << closing;
    sentence.removeAll(QString());
    runs_.clear();
    arrivals_.clear();
    scoreNews_.clear();
    // Before the window is up (the first game is set up behind the splash) there is no one to tell.
    if (isVisible() && !sentence.isEmpty()) {
        announcer_.Announce(sentence.join(QStringLiteral(". ")) + QLatin1Char('.'));
    }
}

} // namespace pellora
