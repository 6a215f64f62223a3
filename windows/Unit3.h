// Settings window: the puzzle chooser, the sound switch and the clue help switch, editing the settings that OK commits.
#pragma once

#include <array>
#include <string_view>

#include <QCheckBox>
#include <QLabel>

#include "game/Catalogue.h"
#include "ui/Chooser.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "windows/Dialog.h"

namespace korv {

// The chooser's items after the built-in titles, by PictureFamily; choosing one puts a new title of that family
// in its place.
inline constexpr std::array<std::string_view, kFamilyTitlePrefixes.size()> kNewPictureItems = {
    "Random picture", "Easy picture", "Medium picture", "Hard picture", "Expert picture"};

// A title of the family other than `other`, its number from the system's entropy.
QString NewNumberedTitle(PictureFamily family, const QString& other);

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
    // Under the switches: the grade of the title in the chooser.
    ui::Label* LabelGrade;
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
    // The solved and grade lines for the chooser's text, and with a reader listening the chooser's description,
    // which Orca says as the chooser takes the focus. A change while the window is open is said besides when
    // `tell`: Orca says no description change from this toolkit (its event carries the object, not the words).
    void ShowAboutTitle(bool tell);

    bool captionFitted_ = false;
    ui::Chooser* chooser_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* clueHelp_ = nullptr;
};

// The program's settings window.
extern Tsettings* settings;

}  // namespace korv
