/*
 * Builds the splash window on TPictureForm. Creation shows the logo and its words, the first click
 * swaps in the tutorial and its numbered steps, and the second click closes the window.
 */
#include "side_windows/Unit2.h"

#include "main_window/DenseArtFiles.h"
#include "main_window/PictureFiles.h"

#include <QRect>
#include <QSize>
#include <QStringList>

namespace pellora {

TForm2* Form2 = nullptr;

namespace {

constexpr QSize ClientSize{331, 251};
constexpr QRect PanelPlace{4, 2, 327, 247};

// Which counted click does what. ClickCount goes past 2 on later clicks, so those clicks match
// neither number and do nothing.
constexpr std::int32_t TutorialClick = 1;
constexpr std::int32_t ClosingClick = 2;


} // namespace

TForm2::TForm2() : TPictureForm("Form2", ClientSize, PanelPlace) {}

void TForm2::FormCreate() {
    ClickCount = 0;
    SetPictureWords(pictures::LogoTitle, Sentence(pictures::LogoHint));
    Image1->LoadFromFile(pictures::Spelled(pictures::LogoFile), DenseArtOf(pictures::LogoFile));
}

QString TForm2::tutorialText() {
    QStringList steps;
    int number = 0;
    for (const std::string_view step : pictures::TutorialSteps) {
        // Two steps read as "1. <step>. 2. <step>. <hint>", each a Sentence of its own, joined by
        // single spaces.
        steps << QStringLiteral("%1. %2").arg(++number).arg(Sentence(step));
    }
    steps << Sentence(pictures::TutorialHint);
    return steps.join(QLatin1Char(' '));
}

void TForm2::Image1Click() {
    // Counted before the load, so that a tutorial that fails to load cannot keep the splash open.
    ++ClickCount;
    if (ClickCount == TutorialClick) {
        SetPictureWords(pictures::TutorialTitle, tutorialText());
        Image1->LoadFromFile(pictures::Spelled(pictures::TutorialFile), DenseArtOf(pictures::TutorialFile));
    }
    if (ClickCount == ClosingClick) {
        Close();
    }
}

} // namespace pellora
