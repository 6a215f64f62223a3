// Composes each cue to its fixed length: clicks, knocks, a chime and two short pieces.
#include "tools/assetgen/Cues.h"

#include <array>

namespace korv {
namespace {

constexpr WaveFormat kEightBit{32000, 8};
constexpr WaveFormat kSixteenBit{44100, 16};

Track NewTrack(std::size_t samples, WaveFormat format) { return Track(samples, format.sampleRate); }

Samples Finish(Track& track, double peak, double fadeOut) {
    track.normalise(peak);
    track.fadeEdges(0.0005, fadeOut);
    return track.take();
}

// Filling a cell: a crisp, quick tick.
Samples FillClick() {
    Track track = NewTrack(2931, kEightBit);
    track.add(0, Tick(0.092, 1.0, track.rate(), 11), 1.0);
    return Finish(track, 0.8, 0.03);
}

// Dotting a cell: the same gesture, duller and quieter.
Samples DotClick() {
    Track track = NewTrack(1979, kEightBit);
    track.add(0, Tick(0.062, 0.25, track.rate(), 12), 1.0);
    return Finish(track, 0.45, 0.02);
}

// Two knocks on a hollow block, with the room ringing after them.
Samples DoubleKnock(std::size_t samples, double frequency, double ring, unsigned seed) {
    Track track = NewTrack(samples, kEightBit);
    track.add(0.01, WoodBlock(frequency, ring, track.rate(), seed), 1.0);
    track.add(0.17, WoodBlock(frequency, ring, track.rate(), seed + 1), 0.7);
    track.reverberate(ring * 6, 0.3);
    return Finish(track, 0.85, 0.3);
}

// The last help line reached: low knocks on a hollow box that booms on.
Samples EndKnock() { return DoubleKnock(98200, 120, 0.32, 21); }

// The first help line reached: high knocks on a small block.
Samples StartKnock() { return DoubleKnock(43355, 820, 0.11, 31); }

// Sound switched on: two bell strokes rising a fifth.
Samples SoundOnChime() {
    Track track = NewTrack(39498, kEightBit);
    track.add(0.0, Bell({NoteFrequency(79), 0.4}, track.rate()), 0.8);   // G5
    track.add(0.12, Bell({NoteFrequency(86), 0.5}, track.rate()), 1.0);  // D6
    track.reverberate(0.9, 0.25);
    return Finish(track, 0.75, 0.3);
}

// A new game: a bright marimba tune over a plucked bass, four bars at 120 beats a minute.
Samples NewGameTune() {
    Track track = NewTrack(263908, kEightBit);
    constexpr double kBeat = 0.5;
    struct Step {
        int note;  // MIDI number
        double beats;
    };
    constexpr std::array<Step, 14> melody = {{{72, 1}, {76, 1}, {79, 1}, {76, 1},  // C E G E
                                              {77, 1}, {81, 1}, {79, 2},           // F A G
                                              {81, 1}, {84, 1}, {83, 1}, {79, 1},  // A C B G
                                              {81, 1}, {83, 1}}};                 // A B, then C
    constexpr std::array<Step, 8> bass = {{{48, 4}, {41, 2}, {48, 2}, {45, 2}, {43, 2}, {41, 1}, {43, 1}, {36, 2}}};
    double at = 0;
    for (const Step& step : melody) {
        track.add(at, Marimba({NoteFrequency(step.note), step.beats * kBeat}, track.rate()), 1.0);
        // A soft echo an octave down thickens the line.
        track.add(at, Marimba({NoteFrequency(step.note - 12), step.beats * kBeat}, track.rate()), 0.3);
        at += step.beats * kBeat;
    }
    // The closing tonic rings out under a chord.
    for (int note : {84, 76, 79, 72}) {
        track.add(at, Marimba({NoteFrequency(note), 2 * kBeat}, track.rate()), note == 84 ? 1.0 : 0.35);
    }
    at = 0;
    for (const Step& step : bass) {
        track.add(at, PluckedBass({NoteFrequency(step.note), step.beats * kBeat * 0.9}, track.rate()), 0.55);
        at += step.beats * kBeat;
    }
    track.reverberate(1.4, 0.22);
    return Finish(track, 0.85, 0.2);
}

// The picture is solved: a brass fanfare ending on a held chord with timpani and a cymbal.
Samples WinFanfare() {
    Track track = NewTrack(303086, kSixteenBit);  // 606172 data bytes of 2-byte samples
    const double rate = track.rate();
    struct Call {
        double at;
        int note;
        double seconds;
    };
    constexpr std::array<Call, 12> calls = {{{0.00, 67, 0.13}, {0.15, 67, 0.13}, {0.30, 67, 0.13}, {0.45, 72, 0.7},
                                             {1.20, 67, 0.13}, {1.35, 67, 0.13}, {1.50, 67, 0.13}, {1.65, 76, 0.7},
                                             {2.40, 72, 0.18}, {2.60, 76, 0.18}, {2.80, 79, 0.18}, {3.00, 84, 3.0}}};
    for (const Call& call : calls) {
        track.add(call.at, Brass({NoteFrequency(call.note), call.seconds}, rate), 1.0);
    }
    for (int note : {60, 64, 67}) {
        track.add(3.0, Brass({NoteFrequency(note), 3.0}, rate), 0.55);
    }
    for (double at : {0.45, 1.65}) {
        track.add(at, Timpani(NoteFrequency(43), rate, 41), 0.7);
    }
    for (int i = 0; i < 12; ++i) {  // a roll into the final chord
        track.add(2.4 + i * 0.05, Timpani(NoteFrequency(36), rate, 50 + i), 0.2 + 0.03 * i);
    }
    track.add(3.0, Timpani(NoteFrequency(36), rate, 70), 1.0);
    track.add(3.0, Cymbal(3.5, rate, 71), 0.3);
    track.reverberate(1.6, 0.25);
    return Finish(track, 0.85, 0.6);
}

}  // namespace

std::vector<Cue> MakeCues() {
    std::vector<Cue> cues;
    cues.push_back({"snd01.wav", kEightBit, FillClick()});
    cues.push_back({"snd02.wav", kEightBit, DotClick()});
    cues.push_back({"snd03.wav", kEightBit, EndKnock()});
    cues.push_back({"snd04.wav", kEightBit, StartKnock()});
    cues.push_back({"snd05.wav", kEightBit, NewGameTune()});
    cues.push_back({"snd06.wav", kEightBit, SoundOnChime()});
    cues.push_back({"snd07.wav", kSixteenBit, WinFanfare()});
    return cues;
}

}  // namespace korv
