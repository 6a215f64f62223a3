// The dialogs' modal show, their place by the main window and their Escape and Enter.
#include "windows/Dialog.h"

#include "ui/FitToContent.h"
#include "windows/PlaceByMainWindow.h"

namespace korv {

Dialog::Dialog(QWidget* mainWindow, QPoint offset) : QWidget(mainWindow, Qt::Window), offset_(offset) {
    // The fixed frame first: the modal show then takes the minimise button away, which a dialog has not.
    new ui::FitToContent(this);
    modalShow_ = new ui::ModalShow(this, [this] { FormShow(); });
}

void Dialog::ShowModal() { modalShow_->exec(); }

void Dialog::FormShow() { PlaceByMainWindow(this, offset_); }

void Dialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape: EscapePressed(); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: EnterPressed(); break;
        default: QWidget::keyPressEvent(event);
    }
}

}  // namespace korv
