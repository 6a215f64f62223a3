// Start-up floors: the baseline program plus only what the game cannot start without.
// startup_floor_text also lays out and draws one line of text, as the game's title and clues
// need; startup_floor_audio then also opens SDL's audio device on a thread, as the game's cues
// need. Both still show exactly the baseline's window, so the same check sees their first paint.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#ifdef FLOOR_AUDIO
#include <SDL.h>

#include <thread>
#endif

#include "bench/startup/BackgroundWindow.h"

namespace {

void DrawOneLine() {
    QImage scratch(252, 16, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(scratch.rect(), Qt::AlignCenter, QStringLiteral("Harrow field"));
}

#ifdef FLOOR_AUDIO
void Silence(void*, Uint8* stream, int length) { SDL_memset(stream, 0, static_cast<std::size_t>(length)); }

void OpenAudio() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = Silence;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
#ifdef FLOOR_AUDIO
    std::thread(OpenAudio).detach();  // ended with the process, as the measurement ends it
#endif
    DrawOneLine();
    QLabel window;
    korv::bench::ShowBackground(window);
    return QApplication::exec();
}
