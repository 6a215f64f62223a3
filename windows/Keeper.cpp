// The kept files read at the start and written by a timer that each change starts.
#include "windows/Keeper.h"

#include "game/GameUi.h"
#include "game/SavedGame.h"
#include "ui/KeptFile.h"
#include "ui/KeptPlaces.h"
#include "ui/Zoom.h"

namespace korv {
namespace {

// Within a second of a change, as a kill loses no more; the changes of a stroke or a burst of keys are one write.
constexpr int kSaveDelayMilliseconds = 500;
// Far beyond a game of a full history (about 100 KiB) or the records of every picture anyone solves.
constexpr qint64 kMostGameBytes = 1 << 20;
constexpr qint64 kMostSolvedBytes = 32 << 20;

}  // namespace

Keeper::Keeper(Tpuzzlemain& main) : main_(main) {
    soon_.setSingleShot(true);
    soon_.setInterval(kSaveDelayMilliseconds);
    QObject::connect(&soon_, &QTimer::timeout, [this] { SaveNow(); });
    main_.OnChange([this] {
        if (!soon_.isActive()) soon_.start();
    });
}

QString Keeper::GameFile() { return ui::PlayFolder() + QStringLiteral("/game"); }

QString Keeper::SolvedFile() { return ui::SolvedFolder() + QStringLiteral("/solved"); }

void Keeper::Restore(std::optional<int> zoom) {
    settings_ = ui::ReadKeptSettings();
    Ui().settings.soundOn = settings_.sound;
    Ui().settings.clueHelpOn = settings_.clueHelp;
    main_.ZoomTo(zoom.value_or(settings_.zoom));
    startZoom_ = ui::Zoom();

    if (const std::optional<std::string> text = ui::ReadKept(SolvedFile(), kMostSolvedBytes)) {
        SolvedPicturesReading read = ReadSolvedPictures(*text);
        if (read.ok()) solved_ = Ui().solved = std::move(read.solved);
        else ui::SetAside(SolvedFile(), QString::fromStdString(read.error));
    }
    if (const std::optional<std::string> text = ui::ReadKept(GameFile(), kMostGameBytes)) {
        const SavedGameReading read = ReadSavedGame(*text);
        if (read.ok()) {
            main_.ResumeGame(read.game);
            game_ = *text;
        } else {
            ui::SetAside(GameFile(), QString::fromStdString(read.error));
        }
    }
}

void Keeper::SaveNow() {
    soon_.stop();
    zoomChosen_ = zoomChosen_ || ui::Zoom() != startZoom_;
    const Settings& chosen = Ui().settings;
    const ui::KeptSettings settings{chosen.soundOn, chosen.clueHelpOn, zoomChosen_ ? ui::Zoom() : settings_.zoom};
    if (settings != settings_) {
        ui::WriteKeptSettings(settings);
        settings_ = settings;
    }
    if (Game().puzzleStarted) {
        std::string game = WriteSavedGame(main_.KeptGame());
        if (game != game_) {
            ui::WriteKept(GameFile(), game);
            game_ = std::move(game);
        }
    }
    if (!(Ui().solved == solved_)) {
        ui::WriteKept(SolvedFile(), WriteSolvedPictures(Ui().solved));
        solved_ = Ui().solved;
    }
}

}  // namespace korv
