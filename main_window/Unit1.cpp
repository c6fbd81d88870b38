// The main window's construction, and the start and end of a run.
#include "main_window/Unit1.h"

#include "main_window/EmbeddedPictures.h"
#include "main_window/Unit1Layout.h"
#include "platform/Language.h"
#include "platform/core/Failure.h"
#include "platform/core/Random.h"
#include "record/Record.h"

#include <QFont>
#include <QStringList>
#include <QTimer>
#include <array>
#include <exception>
#include <optional>
#include <utility>

namespace pellora {

TForm1* Form1 = nullptr;

namespace {

// Start-up goes on past a failed step; the player hears of the first failure only, as the first one
// usually explains the rest (no Images folder: no record and no pictures either).
class FirstFailure {
public:
    template <typename Step, typename Fallback> void Attempt(Step&& step, Fallback&& fallback) {
        try {
            step();
        } catch (const Failure& failure) {
            keep(failure.Message());
            fallback();
        } catch (const std::exception& failure) {
            keep(failure.what());
            fallback();
        }
    }

    void ThrowIfAny() const {
        if (message_) {
            throw Failure(*message_);
        }
    }

private:
    void keep(const std::string& message) {
        if (!message_) {
            message_ = message;
        }
    }

    std::optional<std::string> message_;
};

QFont boxFont() {
    QFont font;
    QStringList families;
    for (const char* family : Unit1Layout::BoxFontFamilies) {
        families << QString::fromLatin1(family);
    }
    font.setFamilies(families);
    font.setBold(true);
    font.setPixelSize(Unit1Layout::BoxFontPixels);
    return font;
}

TEdit* makeBox(QWidget* parent, const char* text, const QRect& geometry) {
    auto* box = new TEdit(parent, Unit1Layout::MainWindowWords(text));
    box->setGeometry(geometry);
    // A box's words read in their own language's direction; the window around them keeps its layout.
    box->setLayoutDirection(CatalogueDirection());
    box->SetColors(Unit1Layout::Maroon, Unit1Layout::BoxTextColour);
    box->setFont(boxFont());
    if (!CatalogueLanguage().isEmpty()) {
        box->FitTextsToWidth();
    }
    return box;
}

TImage* makeImage(QWidget* parent, ImageFit fit, const QRect& geometry) {
    auto* image = new TImage(parent, fit);
    image->setGeometry(geometry);
    return image;
}

} // namespace

TForm1::TForm1() : TForm(Unit1Layout::ClientSize, FormBorder::Dialog) {
    SetCaption(QString::fromLatin1(Unit1Layout::Caption));
    SetIcon(GameIcon());
    buildLayout();
    connectHandlers();
    SetView(this);
}

TForm1::~TForm1() {
    SetView(nullptr);
}

void TForm1::buildLayout() {
    // Made back to front: a sibling made later is drawn above the ones before it.
    Image5 = makeImage(this, ImageFit::Stretch, Unit1Layout::Image5Rect);
    Bevel1 = new TBevel(this);
    Bevel1->setGeometry(Unit1Layout::Bevel1Rect);
    Bevel2 = new TBevel(this);
    Bevel2->setGeometry(Unit1Layout::Bevel2Rect);
    Image1 = makeImage(this, ImageFit::Stretch, Unit1Layout::Image1Rect);
    Image2 = makeImage(this, ImageFit::OwnSize, Unit1Layout::Image2Rect);
    Image3 = makeImage(this, ImageFit::OwnSize, Unit1Layout::Image3Rect);
    Image4 = makeImage(this, ImageFit::OwnSize, Unit1Layout::Image4Rect);

    DrawGrid1 = new TDrawGrid(this, Unit1Layout::BoardCells, Unit1Layout::BoardCells);
    DrawGrid1->setGeometry(Unit1Layout::DrawGrid1Rect);
    DrawGrid1->SetColor(Unit1Layout::Maroon);
    Edit1 = makeBox(this, Unit1Layout::ScoreLayoutText, Unit1Layout::Edit1Rect);
    Edit2 = makeBox(this, Unit1Layout::RecordLayoutText, Unit1Layout::Edit2Rect);
    // The commands last, so that Tab from the board still comes to the score first.
    setTabOrder(DrawGrid1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Image2);
    setTabOrder(Image2, Image3);
    setTabOrder(Image3, Image4);
    nameForScreenReaders();
    giveCommandsKeys();
    // First in the tab order, the board has the focus whenever the window becomes active.
    DrawGrid1->setFocus();

    Timer1 = new TTimer(this);
    Timer2 = new TTimer(this);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!embeddedPicturesShown_) {
        embeddedPicturesShown_ = true;
        showEmbeddedPictures();
    }
    TForm::showEvent(event);
}

void TForm1::showEmbeddedPictures() {
    Image5->SetPicture(TBitmap(LoadEmbeddedPicture(EmbeddedPicture::Background)));
    Image2->SetPicture(TBitmap(LoadEmbeddedPicture(EmbeddedPicture::Restart)));
    Image3->SetPicture(TBitmap(LoadEmbeddedPicture(EmbeddedPicture::Help)));
    Image4->SetPicture(TBitmap(LoadEmbeddedPicture(EmbeddedPicture::Quit)));
}

void TForm1::nameForScreenReaders() {
    const std::array<std::pair<QWidget*, const char*>, 6> names{{
        {DrawGrid1, Unit1Layout::BoardName},
        {Image2, Unit1Layout::RestartName},
        {Image3, Unit1Layout::HelpName},
        {Image4, Unit1Layout::QuitName},
        {Edit1, Unit1Layout::ScoreName},
        {Edit2, Unit1Layout::RecordName},
    }};
    for (const auto& [widget, name] : names) {
        widget->setAccessibleName(Unit1Layout::MainWindowWords(name));
    }
    // The command pictures are icons without a label: a tooltip tells what they do. None over the board,
    // where the mouse rests while the player thinks and a tooltip would cover cells, nor over the boxes,
    // which show their own text.
    for (TImage* command : {Image2, Image3, Image4}) {
        command->setToolTip(command->accessibleName());
        command->SetButton(true);
    }
}

void TForm1::connectHandlers() {
    OnCreate = [this] { FormCreate(); };
    OnClose = [this] { FormClose(); };
    DrawGrid1->OnDrawCell = [this](int col, int row, const QRect& rect, GridDrawState state) {
        DrawGrid1DrawCell(col, row, rect, state);
    };
    DrawGrid1->OnCellWords = [this](int col, int row) { return cellWords(col, row); };
    // After FormClose the game is over for good, whatever input or tick still arrives.
    DrawGrid1->OnSelectCell = [this](int col, int row, bool& canSelect) {
        if (!closed_) {
            DrawGrid1SelectCell(col, row, canSelect);
        }
    };
    Timer1->OnTimer = [this] {
        if (!closed_) {
            Timer1Timer();
        }
    };
    Timer2->OnTimer = [this] {
        if (!closed_) {
            Timer2Timer();
        }
    };
    Image2->OnClick = [this] { Image2Click(); };
    Image3->OnClick = [this] { Image3Click(); };
    Image4->OnClick = [this] { Image4Click(); };
    connectReadingKeys();
}

void TForm1::FormCreate() {
    FirstFailure failure;
    Randomize();
    // A record that cannot be read counts as 0. A line that spells no record is in the record box
    // before it is converted, so the player has it before them when told why it counts as 0; a file
    // that cannot be read leaves the box as it is.
    failure.Attempt(
        [this] {
            const RecordLine line = ReadRecord();
            SetRecordText(line.shown);
            SetBestScore(RecordValue(line));
        },
        [] { SetBestScore(0); });
    failure.Attempt([this] { pictures_.CreateAndLoad(); }, [this] { pictures_.UseStandInsForMissing(); });
    // Once the event loop runs, with the splash up: it need not wait for this.
    QTimer::singleShot(0, this, [this] { pictures_.CompactStatusPictures(); });
    DrawGrid1->SetDefaultDrawing(false);
    StartFirstGame();
    failure.ThrowIfAny();
}

void TForm1::FormClose() {
    // The timers go on ticking while a failed close is reported; the game must not go on with them.
    closed_ = true;
    pictures_.Release();
    SavePendingRecord();
    CloseRecordFile();
}

} // namespace pellora
