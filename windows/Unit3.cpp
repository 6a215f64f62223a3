// Settings window: layout, the controls shown from the settings and committed to them, and the sound box's cue.
#include "windows/Unit3.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCloseEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "game/Catalogue.h"
#include "game/Cues.h"
#include "game/GameUi.h"
#include "game/PictureGenerator.h"
#include "game/PlayClock.h"
#include "media/PlayCue.h"
#include "ui/AccessibleControls.h"
#include "ui/WindowFace.h"
#include "ui/Zoom.h"
#include "ui/ZoomedStyle.h"
#include "windows/AssetImage.h"

namespace korv {

Tsettings* settings = nullptr;

namespace {

// Fitted, as the boxes were to the original face: its stand-in is a little wider and would cut "Puzzle:".
const ui::LabelStyle kCaptionStyle{.families = {QString::fromLatin1(ui::kWindowFaceFamily)},
                                   .pixelSize = ui::kWindowFacePixelSize,
                                   .colour = Qt::white,
                                   .fitWidthToText = true};

// The chooser's caption, before it is widened to its text.
constexpr QRect kCaptionBox(208, 24, 34, 13);

// The switches' look: a box on black, as the artwork behind them is dark; the box grows with the zoom.
QCheckBox* SwitchBox(QWidget* window, QRect box, QStyle* style) {
    auto* check = new QCheckBox(window);
    check->setStyle(style);
    ui::Place(check, box);
    QPalette boxColours = check->palette();
    boxColours.setColor(QPalette::Window, Qt::black);
    boxColours.setColor(QPalette::WindowText, Qt::white);
    check->setPalette(boxColours);
    check->setAutoFillBackground(true);
    return check;
}

QString FromBytes(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

Tsettings::Tsettings(QWidget* mainWindow) : Dialog(mainWindow, {-20, 70}) {
    setWindowTitle(QStringLiteral("Settings"));
    setFont(ui::Zoomed(ui::WindowFace()));

    bg = new ui::Picture(this, QPoint(0, 0), AssetImage("settings/bg.jpg"));
    Label1 = new QLabel(QStringLiteral("Puzzle:"), this);
    Label1->setFont(ui::Zoomed(ui::Label::FontOf(kCaptionStyle)));
    QPalette captionColours = Label1->palette();
    captionColours.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(captionColours);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Widened to its text at the first show: measuring loads the face, which a hidden window does not need yet.
    ui::Place(Label1, kCaptionBox);

    Label2 = new ui::Label(this, QRect(226, 79, 50, 13), kCaptionStyle, QStringLiteral("Sound ON"));
    Label3 = new ui::Label(this, QRect(226, 103, 80, 13), kCaptionStyle, QStringLiteral("Cross off clues"));
    // In the gap between the chooser and the sound switch.
    LabelSolved = new ui::Label(this, QRect(208, 62, 145, 13), kCaptionStyle);
    // Below the switches, in the room the window has there.
    LabelGrade = new ui::Label(this, QRect(208, 124, 145, 13), kCaptionStyle);

    knop_cancel = ui::PictureButton(this, QPoint(208, 213), AssetImage("settings/knop_cancel.jpg"),
        QStringLiteral("Cancel"), QStringLiteral("Closes the settings and puts them back as they were"),
        [this] { knop_cancelClick(); });
    knop_ok = ui::PictureButton(this, QPoint(288, 213), AssetImage("common/knop_ok.jpg"),
        QStringLiteral("OK"), QStringLiteral("Closes the settings and keeps them"),
        [this] { knop_okClick(); });

    ui::ReadAsWindow(this, ui::WindowRole::Dialog, {knop_cancel, knop_ok});
}

void Tsettings::makeControls() {
    if (chooser_ != nullptr) return;
    chooser_ = new ui::Chooser(this);
    ui::Place(chooser_, QRect(208, 40, 145, 21));
    for (std::string_view title : kPuzzleTitles) chooser_->addItem(FromBytes(title));
    for (std::string_view item : kNewPictureItems) chooser_->addItem(FromBytes(item));
    // activated comes from the player's choices only, after the item's text has been put in the field.
    connect(chooser_, &QComboBox::activated, this, [this](int index) { ComboBox1Select(index); });
    // Typed, chosen or put there by the program.
    connect(chooser_, &QComboBox::editTextChanged, this, [this] { ShowAboutTitle(isVisible()); });

    auto* switchStyle = new ui::ZoomedStyle(this);
    chooser_->setStyle(switchStyle);
    sound_ = SwitchBox(this, QRect(208, 76, 15, 17), switchStyle);
    // toggled fires only on a real change, by the player or by Cancel's restore.
    connect(sound_, &QCheckBox::toggled, this, [this] { CheckBoxsndClick(); });
    sound_->setAccessibleName(Label2->text());
    // A row below the sound switch, in its style.
    clueHelp_ = SwitchBox(this, QRect(208, 100, 15, 17), switchStyle);
    clueHelp_->setAccessibleName(Label3->text());

    // In the window's order: each control under the caption beside it, the chooser first in the tab order.
    chooser_->stackUnder(Label2);
    sound_->stackUnder(Label2);
    clueHelp_->stackUnder(Label3);
    // Tab goes as a player reads the window: the chooser, the switches below it, then Cancel and OK.
    setTabOrder(chooser_, sound_);
    setTabOrder(sound_, clueHelp_);
    setTabOrder(clueHelp_, knop_cancel);
    setTabOrder(knop_cancel, knop_ok);
    chooser_->lineEdit()->setAccessibleName(Label1->text());
    chooser_->view()->setAccessibleName(QStringLiteral("Puzzles"));
    ui::HideClosedList(chooser_);
    Label1->setBuddy(chooser_);
    ui::ReadAsWindow(this, ui::WindowRole::Dialog, {chooser_, sound_, clueHelp_, knop_cancel, knop_ok});
    // Made as the settings are, with no cue for the sound box's first tick.
    const QSignalBlocker quiet(sound_);
    ShowSettings();
}

ui::Chooser* Tsettings::ComboBox1() {
    makeControls();
    return chooser_;
}

QCheckBox* Tsettings::CheckBoxsnd() {
    makeControls();
    return sound_;
}

QCheckBox* Tsettings::CheckBoxclues() {
    makeControls();
    return clueHelp_;
}

void Tsettings::ShowSettings() {
    const Settings& settings = Ui().settings;
    const QString title = FromBytes(settings.title);
    if (chooser_->currentText() != title) chooser_->setEditText(title);
    sound_->setChecked(settings.soundOn);
    clueHelp_->setChecked(settings.clueHelpOn);
}

void Tsettings::ShowAboutTitle(bool tell) {
    const std::string title = chooser_->currentText().toStdString();
    SolveTimesBuffer buffer;
    const QString solved = FromBytes(BestTimeWords(Ui().solved.Find(title), buffer));
    const std::optional<Grade> grade = GradeOfTitle(title);
    const QString gradeLine = grade ? QStringLiteral("Grade: %1").arg(FromBytes(GradeName(*grade))) : QString();
    // Said as one: the grade first, as it is what a player choosing a picture asks of it.
    const QString description = gradeLine.isEmpty() ? solved : gradeLine + QStringLiteral(". ") + solved;
    if (solved == LabelSolved->text() && gradeLine == LabelGrade->text() &&
        description == chooser_->accessibleDescription())
        return;
    LabelSolved->setText(solved);
    LabelGrade->setText(gradeLine);
    if (!QAccessible::isActive()) return;
    chooser_->setAccessibleDescription(description);
    // Through the main window's messages, which Orca says whichever window is active; after the field has told
    // its new text, so that the title comes first.
    if (tell) QTimer::singleShot(0, this, [this, description] { ui::Say(parentWidget(), description); });
}

void Tsettings::setVisible(bool visible) {
    if (visible) makeControls();
    QWidget::setVisible(visible);
}

void Tsettings::FormShow() {
    makeControls();
    Dialog::FormShow();
}

void Tsettings::FitCaption() {
    if (captionFitted_) return;
    captionFitted_ = true;
    // As wide as its text, as the other captions are: the stand-in face is a little wider than the box was.
    // Measured in the game's pixels, so that the box is the same at every zoom.
    const int width = QFontMetrics(ui::Label::FontOf(kCaptionStyle)).horizontalAdvance(Label1->text()) + 1;
    ui::Place(Label1, QRect(kCaptionBox.topLeft(), QSize(std::max(kCaptionBox.width(), width), kCaptionBox.height())));
}

void Tsettings::FormActivate() {
    // The controls show the settings at every opening, whatever they showed when the window last closed.
    const QSignalBlocker quiet(CheckBoxsnd());
    ShowSettings();
    // The records may have changed since the chooser's text last did, by a win, and a reader may have begun.
    ShowAboutTitle(false);
    chooser_->setFocus();
}

void Tsettings::knop_okClick() {
    if (CheckBoxsnd()->isChecked()) PlayCue(kClickCue);
    Settings& settings = Ui().settings;
    settings.title = ComboBox1()->currentText().toStdString();
    settings.soundOn = CheckBoxsnd()->isChecked();
    settings.clueHelpOn = CheckBoxclues()->isChecked();
    close();
}

void Tsettings::knop_cancelClick() {
    if (CheckBoxsnd()->isChecked()) PlayCue(kClickCue);
    close();
}

void Tsettings::closeEvent(QCloseEvent* event) {
    // Closed by Cancel, Escape or the frame: the controls go back to what OK committed last at the next opening,
    // as a change of a box in focus now would be said as the window goes. The sound box's cue is the one its
    // restore by the player's hand would play.
    if (sound_ != nullptr && !sound_->isChecked() && Ui().settings.soundOn) PlayCue(kSoundOnCue);
    Dialog::closeEvent(event);
}

void Tsettings::CheckBoxsndClick() {
    if (CheckBoxsnd()->isChecked()) PlayCue(kSoundOnCue);
}

void Tsettings::ComboBox1Select(int index) {
    const int family = index - static_cast<int>(kPuzzleTitles.size());
    if (family >= 0 && family < static_cast<int>(kNewPictureItems.size()))
        ComboBox1()->setEditText(NewNumberedTitle(static_cast<PictureFamily>(family), FromBytes(Ui().settings.title)));
}

// The number comes from the system's entropy, so that no run of the game repeats the order of another; a number
// can still be passed on by its title.
QString NewNumberedTitle(PictureFamily family, const QString& other) {
    QString title;
    do {
        const int number = QRandomGenerator::global()->bounded(kFirstPictureNumber, LastReadyNumber(family) + 1);
        title = FromBytes(NumberedTitleText({family, number}));
    } while (title == other);
    return title;
}

void Tsettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitCaption();
    // Once per opening: a spontaneous show is a restore from the task bar, and switching programs
    // brings activations but no show.
    if (!event->spontaneous()) FormActivate();
}

}  // namespace korv
