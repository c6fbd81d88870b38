#include "platform/MessageDialog.h"

#include "platform/KeysReturn.h"
#include "platform/Language.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace pellora {

namespace {

constexpr Qt::WindowFlags DialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                        Qt::MSWindowsFixedSizeDialogHint;
// The question is at most a half of the screen's width.
constexpr int QuestionWidthsPerScreen = 2;

// As wide as the question needs, wrapped where a line would pass the limit: a short question stays on
// one line (a word-wrapped label left to itself would break it up), a long one never passes the limit.
int questionWidth(const QLabel& label, int limit) {
    const QRect wrapped =
        QFontMetrics(label.font())
            .boundingRect(QRect(0, 0, limit, QWIDGETSIZE_MAX), Qt::TextWordWrap, label.text());
    return std::min(wrapped.width(), limit);
}

bool withoutCommandModifiers(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) == 0;
}

} // namespace

TConfirmationDialog::TConfirmationDialog(const QString& question) : QDialog(nullptr, DialogFlags) {
    setWindowTitle(QCoreApplication::translate("Questions", ConfirmationCaption));
    // The icon at the top left and Yes before No, whatever direction the application runs in; mirrored
    // only for a player whose language is written right to left.
    setLayoutDirection(CatalogueDirection());

    icon_ = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()
                         ->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this)
                         .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));

    question_ = new QLabel(question, this);
    question_->setTextFormat(Qt::PlainText);
    question_->setWordWrap(true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    question_->setFixedWidth(questionWidth(*question_, screenWidth / QuestionWidthsPerScreen));

    yes_ = new QPushButton(QCoreApplication::translate("Questions", "&Yes"), this);
    no_ = new QPushButton(QCoreApplication::translate("Questions", "&No"), this);
    connect(yes_, &QPushButton::clicked, this, [this] { answer(ModalResult::Yes); });
    connect(no_, &QPushButton::clicked, this, [this] { answer(ModalResult::No); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon_, 0, 0, Qt::AlignTop);
    layout->addWidget(question_, 0, 1);
    // Equal stretches on both sides keep the pair in the middle, however wide the question makes the
    // dialog.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 0, 1, 2);

    yes_->setDefault(true);
    yes_->setFocus();
}

ModalResult TConfirmationDialog::Ask() {
    answer_ = ModalResult::Cancel;
    placeOnScreen();
    exec();
    return answer_;
}

void TConfirmationDialog::keyPressEvent(QKeyEvent* event) {
    // Left alone, Esc would end the dialog as the title bar's close button does: the game tells them
    // apart.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        no_->click();
        return;
    }
    // A button's letter answers without Alt too, as in the message dialogs players know.
    if (withoutCommandModifiers(*event)) {
        for (QPushButton* button : {yes_, no_}) {
            const QKeySequence shortcut = button->shortcut();
            if (!shortcut.isEmpty() && shortcut[0].key() == event->key()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void TConfirmationDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Screen readers read a question as they read the platform's own message boxes.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TConfirmationDialog::placeOnScreen() {
    // Qt would centre a dialog with a frame it guesses; without a window manager there is none, and the
    // question would stand off the middle. Centred as the game's windows are, on the same screen.
    layout()->activate();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void TConfirmationDialog::answer(ModalResult result) {
    answer_ = result;
    done(result == ModalResult::Yes ? Accepted : Rejected);
}

ModalResult AskConfirmation(const QString& question) {
    const KeysReturn keysReturn;
    TConfirmationDialog dialog(question);
    return dialog.Ask();
}

} // namespace pellora
