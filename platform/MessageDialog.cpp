#include "platform/MessageDialog.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace pellora {

namespace {

// QMessageBox treats closing as pressing its escape button; the game tells the two apart.
class ConfirmationBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool ClosedFromTitleBar() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        closed_ = true;
        QMessageBox::closeEvent(event);
    }

private:
    bool closed_ = false;
};

} // namespace

ModalResult AskConfirmation(const QString& question) {
    ConfirmationBox box(QMessageBox::Question, QString::fromLatin1(ConfirmationCaption), question);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    if (box.ClosedFromTitleBar()) {
        return ModalResult::Cancel;
    }
    return box.clickedButton() == yes ? ModalResult::Yes : ModalResult::No;
}

} // namespace pellora
