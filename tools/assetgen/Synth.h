// Building blocks of the sound cues: a mixing track, instrument voices and a room.
#pragma once

#include <cstddef>
#include <vector>

namespace korv {

using Samples = std::vector<double>;

// A fixed-length mono mix at one sample rate; parts that run past its end are cut.
class Track {
public:
    Track(std::size_t length, double sampleRate) : samples_(length, 0.0), rate_(sampleRate) {}

    double rate() const { return rate_; }
    void add(double startSeconds, const Samples& part, double gain);
    // Scales so that the loudest sample has the given magnitude.
    void normalise(double peak);
    // Raised-cosine fades at both ends, so that no cue starts or stops with a step.
    void fadeEdges(double inSeconds, double outSeconds);
    void reverberate(double roomSeconds, double wet);
    Samples take() { return std::move(samples_); }

private:
    Samples samples_;
    double rate_;
};

// A pitched note: frequency in Hz, length in seconds (the voice may ring on past it).
struct Note {
    double frequency;
    double seconds;
};

double NoteFrequency(int midiNote);

Samples Marimba(Note note, double rate);
Samples PluckedBass(Note note, double rate);
Samples Bell(Note note, double rate);
Samples Brass(Note note, double rate);
// A struck hollow block: `frequency` sets its body; a short noise burst makes the strike.
Samples WoodBlock(double frequency, double ringSeconds, double rate, unsigned seed);
// A short dry tick, `brightness` from 0 (dull) to 1 (crisp).
Samples Tick(double seconds, double brightness, double rate, unsigned seed);
Samples Timpani(double frequency, double rate, unsigned seed);
Samples Cymbal(double seconds, double rate, unsigned seed);

}  // namespace korv
