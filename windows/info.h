// Info window: scrolling help text, legend, worked example, links and version text.
#pragma once

#include <array>


#include "game/InfoScroller.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Picture.h"
#include "windows/Dialog.h"

namespace korv {

class Tinfo2 : public Dialog {
public:
    explicit Tinfo2(QWidget* mainWindow);

protected:
    void FormShow() override;
    // Escape and Enter close the window as OK does.
    void EscapePressed() override { knopokClick(); }
    void EnterPressed() override { knopokClick(); }
    // Up and Down scroll as the arrows do, held or not; on the help, they also take a reader's caret a line on.
    void keyPressEvent(QKeyEvent* event) override;
    // Over the help text, the wheel scrolls it as the arrows do.
    void wheelEvent(QWheelEvent* event) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void TimerknopTimer();
    void knopupxClick();
    void knopdownxClick();
    // An arrow or key held down: keeps the scroll going.
    void knopupxRepeat();
    void knopdownxRepeat();
    void knopokClick();
    void link1Click();
    void link2Click();
    void PaintBox1Paint();

    // Puts the ten labels where the scroller says, with the lines it says.
    void ShowScroller();

    // The controls that handlers reach; the others are children found by their names.
    std::array<ui::Label*, kInfoLabelCount> tekst{};
    // The help as a screen reader reads it, over the labels; it takes the keyboard at every opening.
    QWidget* helpText;
    ui::PaintBox* PaintBox1;
    ui::Picture* leeg;
    ui::Picture* vol;
    ui::Label* version;

    // The help line each label shows, so a tick decodes only the lines that change.
    std::array<int, kInfoLabelCount> shownLine_{};
    bool exampleDrawn_ = false;
    // The wheel's turn not yet given as arrow clicks.
    int wheelTurn_ = 0;
};

// The program's info window, created after the main window.
extern Tinfo2* info2;

}  // namespace korv
