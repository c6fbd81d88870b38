// The picture set: the empty cell, the three frames of each ball colour and the three status pictures,
// read from the Images folder at start-up and owned here until the main window closes.
#pragma once

#include "main_window/PictureFiles.h"
#include "platform/Bitmap.h"
#include "rules/Game.h"

#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

class PictureSet {
public:
    static constexpr int CellPictureSize = pictures::CellPictureSize;
    static constexpr int StatusPictureSize = pictures::StatusPictureSize;

    PictureSet() = default;
    // Releases what is left, like Release().
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // In this order: ClearPicture made 40 × 40 and loaded from "Images\Clear.bmp"; the 21 ball frames
    // made 40 × 40, colour by colour; the 3 status pictures made 150 × 150; the status pictures loaded
    // (Pick, Going, Picked); the ball frames loaded in the order they were made. The empty cell and the
    // frames are lent to the rules (SetCellPictures) as soon as they exist. Every picture is loaded:
    // one whose load fails, or whose file holds no picture at all (0 bytes), shows its stand-in
    // (StandInPictures.h) and the others are their files'. Then the first failure, if any, is thrown;
    // an empty file is none.
    void CreateAndLoad();

    // After a CreateAndLoad that stopped part way: makes what was never made, and gives every picture
    // not shown from its file its stand-in, and lends them all to the rules. Pictures shown from their
    // files stay as they are.
    void UseStandInsForMissing();

    // Keeps the status pictures compact (TBitmap::Compact): they are drawn only when the status
    // changes, and the status box shares the one it shows. The same pixels either way.
    void CompactStatusPictures();

    // Takes the empty cell and the ball frames back from the rules (WithdrawCellPictures), then releases
    // ClearPicture and the ball frames colour by colour. The status pictures stay: setting the status
    // still works. Nothing is drawn from a released set.
    void Release();
    bool Released() const { return released_; }

    // True when `picture` shows what was read from its file (not its stand-in).
    bool Loaded(const TBitmap* picture) const;

    // The file of a ball frame as the game spells it: "Images\B-", the colour's token, "-",
    // frame + 1, ".bmp".
    static std::string BallFrameFileName(int color, int frame);

    std::unique_ptr<TBitmap> ClearPicture;
    // What the rules know as BallFrames[Color][Frame]; ClearPicture is their EmptyCellPicture.
    std::array<std::array<std::unique_ptr<TBitmap>, FrameCount>, ColorCount> BallFramePictures;
    // Indexed by StatusPicture: Pick, Going, Picked.
    std::array<std::unique_ptr<TBitmap>, 3> StatusPictures;

private:
    // `file` as the folder names it ("Clear.bmp"); on a dense screen its art at that density, unless
    // the player replaced the file (TBitmap::LoadFromFile).
    void load(TBitmap& picture, std::string_view file, const std::function<QImage()>& standIn);
    // The ball frames as the rules know them.
    BallFrameTable ballFrameTable() const;
    void lendCellPictures();

    std::vector<const TBitmap*> loaded_;
    std::optional<std::string> firstFailure_;
    bool released_ = false;
};

} // namespace pellora
