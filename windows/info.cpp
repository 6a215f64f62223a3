// Info window: its controls in stacking order, the scroller's timer, arrows, links, OK and the worked example.
#include "windows/info.h"

#include <chrono>
#include <cstddef>
#include <string_view>

#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QUrl>
#include <QWheelEvent>

#include "game/Cues.h"
#include "game/GameUi.h"
#include "game/PictureClues.h"
#include "game/SpokenBoard.h"
#include "game/StoredText.h"
#include "game/StoredTexts.h"
#include "media/PlayCue.h"
#include "ui/AccessibleControls.h"
#include "ui/AccessibleTable.h"
#include "ui/ClickArea.h"
#include "ui/Timer.h"
#include "ui/Zoom.h"
#include "windows/AssetImage.h"

namespace korv {

// The program's info window; nullptr until one is assigned to it.
Tinfo2* info2 = nullptr;

namespace {

// Every help line's left edge in the game's pixels: the scroller moves the lines only up and down,
// and ShowScroller puts each back at this x.
constexpr int kHelpLineLeft = 152;
// Each serif label is given this height and a width of 0, which its style's fitWidthToText widens
// to the text.
constexpr int kTextHeight = 11;
// The background's help panel with the arrows beside it: the wheel scrolls the text over all of it.
const QRect kHelpTextArea(136, 20, 242, 120);
// One arrow click a notch of the wheel; a touchpad's finer steps add up to notches.
constexpr int kWheelNotch = 120;

const ui::LabelStyle kBlackSerif{.families = {QStringLiteral("MS Serif")}, .colour = Qt::black, .fitWidthToText = true};
const ui::LabelStyle kWhiteSerif{.families = {QStringLiteral("MS Serif")}, .colour = Qt::white, .fitWidthToText = true};
// Arial, with Liberation Sans where it is missing; not fitted, so each digit keeps its 5 by 12
// box.
const ui::LabelStyle kClueDigit{.families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
                                .colour = Qt::black};

// One clue digit of the example: its object name, its top-left corner in the game's pixels and its
// text.
struct ClueLabel {
    const char* name;
    QPoint place;
    const char* caption;
};

// These digits agree with kExample. The column clues (bov) read 1, 3, 1, 2; for example, column 2
// is full in all three rows, so it gives 3. Row 2, full at columns 2 and 4, has two runs, so two
// digits stand side by side at x 293 and 303.
constexpr std::array<ClueLabel, 8> kExampleClues = {{
    {"bov01x01", {316, 158}, "1"},
    {"bov01x02", {327, 158}, "3"},
    {"bov01x03", {338, 158}, "1"},
    {"bov01x04", {349, 158}, "2"},
    {"zyk01x01", {303, 173}, "1"},
    {"zyk02x02", {293, 184}, "1"},
    {"zyk01x02", {303, 184}, "1"},
    {"zyk01x03", {303, 195}, "4"},
}};

// Each cell takes 11 pixels: a 10-pixel tile and a 1-pixel gap. Four columns span 4 × 11 − 1 = 43
// and three rows 32, which is PaintBox1's size.
constexpr int kExampleColumns = 4;
constexpr int kExampleRows = 3;
constexpr int kExamplePitch = 11;
// true: a full cell.
constexpr bool kExample[kExampleRows][kExampleColumns] = {
    {false, true, false, false},
    {false, true, false, true},
    {true, true, true, true},
};

// The worked example as a screen reader reads it: a table of its cells, its clues as the headers.
class ExampleReading : public ui::TableReading {
public:
    int rowCount() const override { return kExampleRows; }
    int columnCount() const override { return kExampleColumns; }
    // Row and column count from 0 and index kExample directly; a full cell is read as Full and any
    // other as Empty.
    QString cellWords(int row, int column) const override {
        SpokenBuffer words;
        return Words(CellAtWords(row, column, kExample[row][column] ? Full : Empty, words));
    }
    QRect cellBox(int row, int column) const override {
        return {kExamplePitch * column, kExamplePitch * row, kExamplePitch - 1, kExamplePitch - 1};
    }
    // The row's runs as a clue, taken step by step along its columns; row 2 (index 1) gives two
    // runs of 1.
    QString rowHeaderWords(int row) const override {
        return Clue(RunsAlong(kExampleColumns, [row](int step) { return kExample[row][step]; }));
    }
    QString columnHeaderWords(int column) const override {
        return Clue(RunsAlong(kExampleRows, [column](int step) { return kExample[step][column]; }));
    }
    // The reader starts on the top-left cell.
    int focusRow() const override { return 0; }
    int focusColumn() const override { return 0; }

private:
    static QString Words(std::string_view words) {
        return QString::fromLatin1(words.data(), static_cast<qsizetype>(words.size()));
    }
    // The words are built in a buffer local to this call, so they are copied into a QString before
    // it returns.
    static QString Clue(const LineRuns& runs) {
        SpokenBuffer words;
        return Words(ClueWords(runs, nullptr, words));
    }
};

// One instance for the program's whole run, whose address ReadAsTable is given.
const ExampleReading kExampleReading;

// Decodes into a buffer that lives only for this call, then copies the text into a QString before
// the buffer goes.
QString Decoded(std::string_view stored) {
    StoredTextBuffer buffer;
    const std::string_view readable = DecodeStoredText(stored, buffer);
    return QString::fromLatin1(readable.data(), static_cast<qsizetype>(readable.size()));
}

// Sets the object name and returns the same control, so a control is made and named in one
// expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The address is one of the program's own constants; the desktop's answer is not examined.
void OpenAddress(std::string_view storedAddress) { QDesktopServices::openUrl(QUrl(Decoded(storedAddress))); }

}  // namespace

Tinfo2::Tinfo2(QWidget* mainWindow) : Dialog(mainWindow, {-20, 70}) {
    setWindowTitle(QStringLiteral("Info"));

    // Created from the bottom of the stack up: each control lies over those made before it.
    Named(new ui::Picture(this, QPoint(0, 0), AssetImage("info/bg.jpg")), "bg");
    // The labels are named tekst01, tekst02 and so on, with i + 1 padded to two digits, so i = 0
    // gives "tekst01".
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const QRect box(kHelpLineLeft, Scroller().labelTop[i], 0, kTextHeight);
        tekst[i] = new ui::Label(this, box, kBlackSerif);
        tekst[i]->setObjectName(QStringLiteral("tekst%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }
    // The whole help text for a screen reader, over the lines that the scroller shows.
    helpText = Named(new QWidget(this), "helpText");
    ui::Place(helpText, kHelpTextArea);
    // Made after the lines and lying over them, but the pointer passes through it to what lies
    // beneath.
    helpText->setAttribute(Qt::WA_TransparentForMouseEvents);
    helpText->setAccessibleName(QStringLiteral("Help"));
    // The keys read it line by line, Tab goes on to the links; a click leaves the keyboard where it was.
    helpText->setFocusPolicy(Qt::TabFocus);
    QStringList lines;
    // Every stored line, decoded and joined with newlines, so a reader has the whole text, not
    // only the lines shown now.
    for (const std::string_view line : InfoLines) lines << Decoded(line);
    ui::ReadAsText(helpText, lines.join(QLatin1Char('\n')));
    auto* link1 = Named(new ui::ClickArea(this, QRect(8, 20, 121, 41), [this] { link1Click(); }, Decoded(kStoredLink1)), "link1");
    link1->describe(QStringLiteral("Home page"), Decoded(kStoredLink1));
    link1->readAsLink();
    // The links take Tab; the arrows do not, and the keys reach them through Up and Down in
    // keyPressEvent instead.
    link1->reachByTab();
    auto* link2 = Named(new ui::ClickArea(this, QRect(8, 68, 121, 41), [this] { link2Click(); }, Decoded(kStoredLink2)), "link2");
    link2->describe(QStringLiteral("Feedback"), Decoded(kStoredLink2));
    link2->readAsLink();
    link2->reachByTab();
    auto* up = Named(new ui::ClickArea(this, QRect(366, 20, 11, 41), [this] { knopupxClick(); }), "knopupx");
    // While a press is held, the Repeat variant runs, which the scroller handles apart from a
    // single click.
    up->repeatWhileHeld([this] { knopupxRepeat(); });
    up->describe(QStringLiteral("Scroll up"), QStringLiteral("Scrolls the help text two lines towards its start"));
    auto* down = Named(new ui::ClickArea(this, QRect(366, 68, 11, 41), [this] { knopdownxClick(); }), "knopdownx");
    down->repeatWhileHeld([this] { knopdownxRepeat(); });
    down->describe(QStringLiteral("Scroll down"), QStringLiteral("Scrolls the help text two lines towards its end"));
    PaintBox1 = Named(new ui::PaintBox(this, QRect(314, 173, 43, 32)), "PaintBox1");
    PaintBox1->setAccessibleName(QStringLiteral("Example"));
    ui::ReadAsTable(PaintBox1, &kExampleReading);
    // Lets eventFilter draw the example at the box's first paint.
    PaintBox1->installEventFilter(this);
    // leeg and vol are kept as members because PaintBox1Paint copies their pixels; punt is only
    // shown.
    leeg = Named(new ui::Picture(this, QPoint(168, 173), AssetImage("tiles/leeg.bmp")), "leeg");
    vol = Named(new ui::Picture(this, QPoint(168, 184), AssetImage("tiles/vol.bmp")), "vol");
    Named(new ui::Picture(this, QPoint(168, 195), AssetImage("tiles/punt.bmp")), "punt");
    for (const ClueLabel& clue : kExampleClues)
        Named(new ui::Label(this, QRect(clue.place, QSize(5, 12)), kClueDigit, QString::fromLatin1(clue.caption)),
              clue.name);
    auto* empty = Named(new ui::Label(this, QRect(184, 173, 0, kTextHeight), kBlackSerif, QStringLiteral("Empty")),
                        "leegtekst");
    auto* full = Named(new ui::Label(this, QRect(184, 184, 0, kTextHeight), kBlackSerif, QStringLiteral("Full (Marked)")),
                       "voltekst");
    auto* dotted = Named(
        new ui::Label(this, QRect(184, 195, 0, kTextHeight), kBlackSerif, QStringLiteral("Empty (with dot)")),
        "punttekst");
    auto* ok = Named(ui::PictureButton(this, QPoint(292, 214), AssetImage("common/knop_ok.jpg"), QStringLiteral("OK"),
                                       QStringLiteral("Closes the info window"), [this] { knopokClick(); }),
                     "knopok");
    version = Named(new ui::Label(this, QRect(168, 216, 0, kTextHeight), kWhiteSerif), "version");
    setTabOrder(helpText, link1);
    setTabOrder(link1, link2);
    setTabOrder(link2, ok);
    // The legend names the example's marks.
    for (ui::Label* legend : {empty, full, dotted}) ui::ReadAsLabelOf(legend, PaintBox1);
    ui::ReadAsWindow(this, ui::WindowRole::Dialog,
                     {helpText, up, down, empty, full, dotted, PaintBox1, link1, link2, version, ok});

    // Lines placed and given their text before the first show, not only at the first timer tick.
    ShowScroller();
    // Every 50 ms, 20 times a second, the scroller ticks and the labels follow it.
    Named(new ui::Timer(this, std::chrono::milliseconds(50), [this] { TimerknopTimer(); }), "Timerknop");
}

bool Tinfo2::eventFilter(QObject* watched, QEvent* event) {
    // Draws only before exampleDrawn_ is set. Returning false leaves the paint event unfiltered,
    // so PaintBox1 still gets it.
    if (watched == PaintBox1 && event->type() == QEvent::Paint && !exampleDrawn_) PaintBox1Paint();
    return false;
}

void Tinfo2::keyPressEvent(QKeyEvent* event) {
    // Up and Down scroll the text as the arrows do, a held key as a held arrow. With the help in
    // focus, the caret also moves a line. Any other key goes to the Dialog.
    switch (event->key()) {
        case Qt::Key_Up:
            event->isAutoRepeat() ? knopupxRepeat() : knopupxClick();
            if (helpText->hasFocus()) ui::MoveCaretByLines(helpText, -1);
            break;
        case Qt::Key_Down:
            event->isAutoRepeat() ? knopdownxRepeat() : knopdownxClick();
            if (helpText->hasFocus()) ui::MoveCaretByLines(helpText, 1);
            break;
        default: Dialog::keyPressEvent(event);
    }
}

void Tinfo2::wheelEvent(QWheelEvent* event) {
    // The position is brought back to the game's pixels before the test, so the area holds at
    // every zoom. Outside it the event is ignored and goes on to the parent.
    if (!kHelpTextArea.contains(ui::Unzoomed(event->position()))) {
        event->ignore();
        return;
    }
    // Turning away from the player gives positive values and scrolls up. For example, three
    // touchpad steps of 40 make one notch and one click up, and +250 gives two clicks with 10
    // kept.
    wheelTurn_ += event->angleDelta().y();
    for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch) knopupxClick();
    for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch) knopdownxClick();
}

void Tinfo2::FormShow() {
    // The version text is set again, decoded, at each opening.
    version->setText(Decoded(kStoredVersion));
    // Every opening starts on the help, which a screen reader then reads from its caret.
    helpText->setFocus();
    Dialog::FormShow();
}

void Tinfo2::TimerknopTimer() {
    Scroller().Tick();
    ShowScroller();
}

void Tinfo2::ShowScroller() {
    const InfoScroller& scroller = Scroller();
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        ui::Move(tekst[i], QPoint(kHelpLineLeft, scroller.labelTop[i]));
        const int line = scroller.labelLine[i];
        if (line == shownLine_[i]) continue;
        shownLine_[i] = line;
        tekst[i]->setText(line >= 1 ? Decoded(InfoLines[static_cast<std::size_t>(line - 1)]) : QString());
    }
}

void Tinfo2::knopupxClick() {
    // The scroller is given the sound setting and plays its end cue only when it returns true.
    if (Scroller().ClickUp(Ui().settings.soundOn)) PlayCue(kUpArrowEndCue);
}

void Tinfo2::knopdownxClick() {
    if (Scroller().ClickDown(Ui().settings.soundOn)) PlayCue(kDownArrowEndCue);
}

void Tinfo2::knopupxRepeat() {
    if (Scroller().RepeatUp(Ui().settings.soundOn)) PlayCue(kUpArrowEndCue);
}

void Tinfo2::knopdownxRepeat() {
    if (Scroller().RepeatDown(Ui().settings.soundOn)) PlayCue(kDownArrowEndCue);
}

void Tinfo2::knopokClick() {
    // The click is heard only with the sound setting on.
    if (Ui().settings.soundOn) PlayCue(kClickCue);
    close();
}

// Each link opens its decoded stored address.
void Tinfo2::link1Click() { OpenAddress(kStoredLink1); }

void Tinfo2::link2Click() { OpenAddress(kStoredLink2); }

void Tinfo2::PaintBox1Paint() {
    exampleDrawn_ = true;
    // Full cells get vol's pixels and the others leeg's, each at column and row times 11; the cell
    // at row 2, column 3 goes to x 33, y 22.
    for (int row = 0; row < kExampleRows; ++row)
        for (int column = 0; column < kExampleColumns; ++column)
            PaintBox1->CopyImage(kExample[row][column] ? vol->pixels() : leeg->pixels(), kExamplePitch * column,
                                 kExamplePitch * row);
}

}  // namespace korv
