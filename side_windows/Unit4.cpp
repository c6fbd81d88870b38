/*
 * Builds the game-over window on TPictureForm. Its picture and words are set once, at creation,
 * and a click on the picture closes it.
 */
#include "side_windows/Unit4.h"

#include "main_window/DenseArtFiles.h"
#include "main_window/PictureFiles.h"

#include <QRect>
#include <QSize>

namespace pellora {

TForm4* Form4 = nullptr;

namespace {

constexpr QSize ClientSize{330, 251};
constexpr QRect PanelPlace{4, 2, 325, 246};

} // namespace

TForm4::TForm4() : TPictureForm("Form4", ClientSize, PanelPlace) {}

void TForm4::FormCreate() {
    // The words are set before the load, so they are in place even when the load throws.
    SetPictureWords(pictures::GameOverTitle, Sentence(pictures::GameOverHint));
    Image1->LoadFromFile(pictures::Spelled(pictures::GameOverFile), DenseArtOf(pictures::GameOverFile));
}

void TForm4::Image1Click() {
    Close();
}

} // namespace pellora
