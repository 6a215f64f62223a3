// Settings window: the puzzle chooser, the sound switch and the clue help switch, editing the settings that OK commits.
#pragma once

#include <string_view>

#include <QCheckBox>
#include <QLabel>

#include "ui/Chooser.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "windows/Dialog.h"

namespace korv {

// The chooser's item after the built-in titles; choosing it puts a generated title in its place.
inline constexpr std::string_view kGeneratedPictureItem = "Random picture";

// A generated title other than `other`, its number from the system's entropy.
QString NewGeneratedTitle(const QString& other);

class Tsettings : public Dialog {
public:
    explicit Tsettings(QWidget* mainWindow);

    ui::Picture* bg;
    // The toolkit's own label, whose buddy the chooser is: a screen reader reads the chooser by it.
    QLabel* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    // Under the chooser: whether the title in it was solved, and its best time.
    ui::Label* LabelSolved;
    // Made at the window's first show or when first asked for: a window that may never open would
    // otherwise pay for them at start-up.
    ui::Chooser* ComboBox1();
    QCheckBox* CheckBoxsnd();
    // Clue help: crossed-off and contradicted clue numbers in the main window.
    QCheckBox* CheckBoxclues();
    ui::Picture* knop_cancel;
    ui::Picture* knop_ok;

    void FormActivate();
    // OK commits what the controls show to the program's settings; after Cancel, or any other way of closing,
    // the next opening shows the controls as the settings are.
    void knop_okClick();
    void knop_cancelClick();
    void CheckBoxsndClick();
    // A choice from the drop-down list, by pointer or key.
    void ComboBox1Select(int index);

    // Makes the chooser and the switches before the window first shows.
    void setVisible(bool visible) override;

protected:
    void FormShow() override;
    void EscapePressed() override { knop_cancelClick(); }
    void EnterPressed() override { knop_okClick(); }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FitCaption();
    void makeControls();
    // The controls as the program's settings are.
    void ShowSettings();
    // The solved line for the chooser's text, and with a reader listening the chooser's description, which Orca
    // says as the chooser takes the focus. A change while the window is open is said besides when `tell`: Orca
    // says no description change from this toolkit (its event carries the object, not the words).
    void ShowSolved(bool tell);

    bool captionFitted_ = false;
    ui::Chooser* chooser_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* clueHelp_ = nullptr;
};

// The program's settings window.
extern Tsettings* settings;

}  // namespace korv
