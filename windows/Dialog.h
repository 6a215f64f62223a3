// What the settings, info and win windows share: a fixed frame that follows their controls, shown modally at
// their place by the main window, and Escape and Enter standing for their buttons.
#pragma once

#include <QKeyEvent>
#include <QPoint>
#include <QWidget>

#include "ui/ModalShow.h"

namespace korv {

class Dialog : public QWidget {
public:
    // Created hidden at program start; at every show its frame goes to `offset`, in game pixels, from the
    // main window's frame.
    Dialog(QWidget* mainWindow, QPoint offset);

    // Returns when the window closes.
    void ShowModal();

protected:
    // Run at every show, before the window appears.
    virtual void FormShow();
    virtual void EscapePressed() = 0;
    virtual void EnterPressed() = 0;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint offset_;
    ui::ModalShow* modalShow_;
};

}  // namespace korv
