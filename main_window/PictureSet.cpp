#include "main_window/PictureSet.h"

#include "main_window/DenseArtFiles.h"
#include "main_window/StandInPictures.h"
#include "platform/core/Failure.h"

#include <algorithm>
#include <exception>

namespace pellora {

namespace {

// The rules' frame table and the file list must have the same shape, or ballFrameTable and the
// load loops would miss or overrun frames.
static_assert(pictures::BallColours == ColorCount && pictures::FramesPerBall == FrameCount,
              "a file for every ball frame the rules can ask for");

std::unique_ptr<TBitmap> makePicture(int size) {
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(size, size);
    return picture;
}

} // namespace

PictureSet::~PictureSet() {
    Release();
}

void PictureSet::CreateAndLoad() {
    // Cleared so that a repeated CreateAndLoad throws only a failure of its own run.
    firstFailure_.reset();
    ClearPicture = makePicture(CellPictureSize);
    load(*ClearPicture, pictures::ClearFile, [] { return StandInClear(); });
    for (auto& frames : BallFramePictures) {
        for (auto& frame : frames) {
            frame = makePicture(CellPictureSize);
        }
    }
    // Lent before any ball frame is loaded, so the rules already hold these pointers while the
    // loads below run.
    lendCellPictures();
    for (auto& status : StatusPictures) {
        status = makePicture(StatusPictureSize);
    }
    for (std::size_t status = 0; status < StatusPictures.size(); ++status) {
        load(*StatusPictures[status], pictures::StatusFiles[status],
             [status] { return StandInStatus(static_cast<StatusPicture>(status)); });
    }
    for (int color = 0; color < ColorCount; ++color) {
        for (int frame = 0; frame < FrameCount; ++frame) {
            load(*BallFramePictures[color][frame], pictures::BallFrameFile(color, frame),
                 [color, frame] { return StandInBallFrame(color, frame); });
        }
    }
    if (firstFailure_) {
        throw Failure(*firstFailure_);
    }
}

void PictureSet::UseStandInsForMissing() {
    const auto standIn = [this](std::unique_ptr<TBitmap>& picture, int size, const QImage& image) {
        if (!picture) {
            picture = makePicture(size);
        }
        if (!Loaded(picture.get())) {
            picture->Assign(image);
        }
    };
    standIn(ClearPicture, CellPictureSize, StandInClear());
    for (int color = 0; color < ColorCount; ++color) {
        for (int frame = 0; frame < FrameCount; ++frame) {
            standIn(BallFramePictures[color][frame], CellPictureSize, StandInBallFrame(color, frame));
        }
    }
    for (std::size_t status = 0; status < StatusPictures.size(); ++status) {
        standIn(StatusPictures[status], StatusPictureSize, StandInStatus(static_cast<StatusPicture>(status)));
    }
    // Lent again because pictures made above are new objects whose addresses the rules do not yet
    // hold.
    lendCellPictures();
}

void PictureSet::Release() {
    released_ = true;
    // Withdrawn before the reset below, so the rules never hold a pointer to a freed picture.
    WithdrawCellPictures(ClearPicture.get(), ballFrameTable());
    const auto release = [this](std::unique_ptr<TBitmap>& picture) {
        // Erased so that a later picture allocated at the same address is not taken for a loaded
        // one.
        std::erase(loaded_, picture.get());
        picture.reset();
    };
    release(ClearPicture);
    for (int color = 0; color < ColorCount; ++color) {
        for (int frame = 0; frame < FrameCount; ++frame) {
            release(BallFramePictures[color][frame]);
        }
    }
}

void PictureSet::CompactStatusPictures() {
    for (const auto& status : StatusPictures) {
        // Null after a CreateAndLoad that stopped before the status pictures were made.
        if (status) {
            status->Compact();
        }
    }
}

bool PictureSet::Loaded(const TBitmap* picture) const {
    return picture != nullptr && std::find(loaded_.begin(), loaded_.end(), picture) != loaded_.end();
}

std::string PictureSet::BallFrameFileName(int color, int frame) {
    return pictures::Spelled(pictures::BallFrameFile(color, frame));
}

void PictureSet::load(TBitmap& picture, std::string_view file, const std::function<QImage()>& standIn) {
    // One bad file replaces only its own picture: a truncated status picture must not turn every ball
    // into a stand-in.
    try {
        // Reads "Images\" plus the file, handing the loader the twice-size art and its digest for
        // that file.
        picture.LoadFromFile(pictures::Spelled(file), DenseArtOf(file));
    } catch (const std::exception& failure) {
        if (!firstFailure_) {
            firstFailure_ = failure.what();
        }
        picture.Assign(standIn());
        return;
    }
    // An empty file is no failure, but a picture that draws nothing would leave on its cell whatever was
    // drawn there before (a walking ball would leave a trail of balls the board does not hold).
    if (picture.Empty()) {
        picture.Assign(standIn());
        return;
    }
    // The only place a picture counts as loaded.
    loaded_.push_back(&picture);
}

BallFrameTable PictureSet::ballFrameTable() const {
    // Non-owning pointers into BallFramePictures; a frame not yet made appears as nullptr.
    BallFrameTable frames{};
    for (int color = 0; color < ColorCount; ++color) {
        for (int frame = 0; frame < FrameCount; ++frame) {
            frames[color][frame] = BallFramePictures[color][frame].get();
        }
    }
    return frames;
}

void PictureSet::lendCellPictures() {
    SetCellPictures(ClearPicture.get(), ballFrameTable());
}

} // namespace pellora
