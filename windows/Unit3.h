// Settings window: the puzzle chooser, the sound switch and the clue help switch, which are the settings store once made.
#pragma once

#include <string_view>

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "ui/Chooser.h"
#include "ui/Label.h"
#include "ui/ModalShow.h"
#include "ui/Picture.h"

namespace korv {

// The chooser's item after the built-in titles; choosing it puts a generated title in its place.
inline constexpr std::string_view kGeneratedPictureItem = "Random picture";

class Tsettings : public QWidget {
public:
    // Created hidden at program start; places itself relative to mainWindow at every show.
    explicit Tsettings(QWidget* mainWindow);

    ui::Picture* bg;
    // The toolkit's own label, whose buddy the chooser is: a screen reader reads the chooser by it.
    QLabel* Label1;
    ui::Label* Label2;
    ui::Label* Label3;
    // Made at the window's first show or when first asked for: a window that may never open would
    // otherwise pay for them at start-up. Until then the window keeps what they would show.
    ui::Chooser* ComboBox1();
    QCheckBox* CheckBoxsnd();
    // Clue help: crossed-off and contradicted clue numbers in the main window. Off at every start.
    QCheckBox* CheckBoxclues();
    ui::Picture* knop_cancel;
    ui::Picture* knop_ok;

    void FormShow();
    void FormActivate();
    void knop_okClick();
    void knop_cancelClick();
    void CheckBoxsndClick();
    // A choice from the drop-down list, by pointer or key.
    void ComboBox1Select(int index);
    // Sets the chooser's text to the title of a generated picture other than the one it names now.
    void ChooseGeneratedPicture();

    // Returns when the window closes.
    void ShowModal();

    // What the chooser and the switches show, read without making them: the main window asks at every paint.
    QString chosenTitle() const;
    bool soundOn() const;
    bool clueHelpOn() const;
    void setClueHelpOn(bool on);

    // Makes the chooser and the switches before the window first shows.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Cancel and Enter is OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitCaption();
    void makeControls();
    void setChosenTitle(const QString& title);

    ui::ModalShow* modalShow_;
    bool captionFitted_ = false;
    ui::Chooser* chooser_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QCheckBox* clueHelp_ = nullptr;
    QString title_;
    bool soundOn_ = true;
    bool clueHelpOn_ = false;
};

// The program's settings window, read by the main window at every paint.
extern Tsettings* settings;

}  // namespace korv
