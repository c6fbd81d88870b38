// The picture set: the empty cell, the three frames of each ball colour and the three status pictures,
// read from the Images folder at start-up and owned here until the main window closes.
#pragma once

#include "platform/Bitmap.h"
#include "rules/Game.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace pellora {

class PictureSet {
public:
    static constexpr int CellPictureSize = 40;
    static constexpr int StatusPictureSize = 150;

    PictureSet() = default;
    // Releases what is left, like Release().
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // In this order: ClearPicture made 40 × 40 and loaded from "Images\Clear.bmp"; the 21 ball frames
    // made 40 × 40, colour by colour; the 3 status pictures made 150 × 150; the status pictures loaded
    // (Pick, Going, Picked); the ball frames loaded in the order they were made. The rules' BallFrames
    // point at the frames as soon as they exist. The first load that fails throws its Failure and
    // nothing after it is made or loaded.
    void CreateAndLoad();

    // After a failed CreateAndLoad: makes what was never made, and gives every picture whose load failed
    // or was never reached its stand-in (StandInPictures.h). Loaded pictures stay as they are.
    void UseStandInsForMissing();

    // Releases ClearPicture, then the ball frames colour by colour, and takes them from the rules'
    // BallFrames. The status pictures stay: setting the status still works. Nothing is drawn from a
    // released set.
    void Release();
    bool Released() const { return released_; }

    // True when `picture` was read from its file.
    bool Loaded(const TBitmap* picture) const;

    // The file of a ball frame: "Images\B-", the colour's token, "-", frame + 1, ".bmp".
    static std::string BallFrameFileName(int color, int frame);

    std::unique_ptr<TBitmap> ClearPicture;
    // What the rules know as BallFrames[Color][Frame].
    std::array<std::array<std::unique_ptr<TBitmap>, FrameCount>, ColorCount> BallFramePictures;
    // Indexed by StatusPicture: Pick, Going, Picked.
    std::array<std::unique_ptr<TBitmap>, 3> StatusPictures;

private:
    void load(TBitmap& picture, const std::string& spelledPath);
    void publishBallFrames();

    std::vector<const TBitmap*> loaded_;
    bool released_ = false;
};

} // namespace pellora
