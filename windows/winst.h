// Win window: the celebration shown over the main window when a picture is finished.
#pragma once

#include <cstdint>

#include <QString>

#include "game/SolvedPictures.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/Timer.h"
#include "windows/Dialog.h"

namespace korv {

class Twinst2 : public Dialog {
public:
    // Created hidden at program start; its animation runs from then on, shown or not.
    explicit Twinst2(QWidget* mainWindow);

    ui::Picture* bg;
    ui::Picture* Image1;
    ui::Picture* Image2;
    ui::Picture* Image3;
    ui::Picture* Image4;
    ui::Picture* Image5;
    ui::Timer* Timer1;
    // This solve's time against the title's best, over the background.
    ui::Label* LabelTimes;

    void bgClick();
    void Timer1Timer();
    // Before the window opens: this solve's time and the title's record, updated by it already.
    void ShowSolveTimes(std::int64_t thisMilliseconds, const SolvedRecord& record, bool newBest);
    // The words shown, for the window's description to a screen reader.
    const QString& solveTimesWords() const { return LabelTimes->text(); }

protected:
    // Escape, Enter and Space close the window as a click on it does.
    void EscapePressed() override { bgClick(); }
    void EnterPressed() override { bgClick(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Frame number 1..5.
    ui::Picture* Frame(int number) const;
};

// The program's win window.
extern Twinst2* winst2;

}  // namespace korv
