// Additive and filtered-noise voices, a Schroeder room, and mixing for the cues.
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Random.h"

namespace korv {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds up, so any fraction of a sample becomes a whole sample: 0.0017 s at 44100 Hz is 74.97,
// which gives 75 samples.
std::size_t Length(double seconds, double rate) { return static_cast<std::size_t>(std::ceil(seconds * rate)); }

// Rises over `attack` seconds, holds to `hold`, then falls away with time constant `release`.
double Gate(double t, double attack, double hold, double release) {
    // An attack of zero or less skips the ramp. With an attack of 0.002 s, the gain at t = 0.001 s
    // is 0.5.
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // Decay starts only after `hold`; at t = hold + release the gain is e^-1, about 0.37.
    const double fall = t > hold ? std::exp(-(t - hold) / release) : 1.0;
    return rise * fall;
}

// `ratio` multiplies the note's frequency, and `amplitude` weights that partial in the sum.
struct Partial {
    double ratio;
    double amplitude;
    double decay;  // seconds for the partial to fall to 1/e
};

// A struck or plucked sound: partials that each die away at their own rate, damped after the note.
Samples Struck(Note note, double rate, const Partial* partials, std::size_t count, double tail, double damp) {
    // The buffer covers the note plus `tail`, so the partials keep ringing after the note ends.
    Samples out(Length(note.seconds + tail, rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double value = 0;
        for (std::size_t p = 0; p < count; ++p) {
            const double f = note.frequency * partials[p].ratio;
            // Partials at or above half the sample rate are dropped. For example, ratio 9.6 on a
            // 2500 Hz note is 24000 Hz, which is above 22050 at 44100 Hz, so it is left out.
            if (f < rate / 2) {
                value += partials[p].amplitude * std::exp(-t / partials[p].decay) * std::sin(kTwoPi * f * t);
            }
        }
        // A 2 ms onset ramp comes first. After note.seconds the `damp` fall multiplies on top of
        // each partial's own decay.
        out[i] = value * Gate(t, 0.002, note.seconds, damp);
    }
    return out;
}

Samples WhiteNoise(std::size_t length, unsigned seed) {
    Random random(seed);
    Samples out(length);
    for (double& s : out) {
        s = random.range(-1.0, 1.0);
    }
    return out;
}

// One-pole low-pass; `cutoff` in Hz.
Samples LowPass(const Samples& in, double cutoff, double rate) {
    // `k` is the one-pole coefficient. With a 3000 Hz cutoff at 44100 Hz, k = 1 - exp(-0.427),
    // about 0.35. A higher cutoff pushes k towards 1, so the output follows the input more
    // closely.
    const double k = 1.0 - std::exp(-kTwoPi * cutoff / rate);
    Samples out(in.size());
    double state = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // Each step moves `state` a fraction k towards the input. Because `state` starts at 0, the
        // output ramps up from silence.
        state += k * (in[i] - state);
        out[i] = state;
    }
    return out;
}

Samples Noise(std::size_t length, double cutoff, double rate, unsigned seed) {
    return LowPass(WhiteNoise(length, seed), cutoff, rate);
}

// One feedback comb of the room, damped so that high tones die first.
class Comb {
public:
    Comb(std::size_t delay, double feedback) : line_(delay, 0.0), feedback_(feedback) {}
    double step(double in) {
        // `out` is the sample written `delay` steps earlier. `filtered_` smooths it as 0.7 new
        // plus 0.3 old before feeding back, so each pass round the loop loses high tones faster
        // than low ones.
        const double out = line_[pos_];
        filtered_ = out * 0.7 + filtered_ * 0.3;
        line_[pos_] = in + filtered_ * feedback_;
        // `pos_` wraps, so the line is a ring buffer of exactly `delay` samples.
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    Samples line_;
    double feedback_;
    double filtered_ = 0;
    std::size_t pos_ = 0;
};

class Allpass {
public:
    Allpass(std::size_t delay, double gain) : line_(delay, 0.0), gain_(gain) {}
    double step(double in) {
        const double delayed = line_[pos_];
        // Each output is the stored sample minus `gain_` times the input. Storing in + gain_ * out
        // makes echoes repeat at the same delay, each scaled by `gain_`.
        const double out = -gain_ * in + delayed;
        line_[pos_] = in + gain_ * out;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }

private:
    Samples line_;
    double gain_;
    std::size_t pos_ = 0;
};

}  // namespace

void Track::add(double startSeconds, const Samples& part, double gain) {
    // The start is rounded to the nearest sample, so 0.5 s at 44100 Hz is sample 22050. Parts are
    // summed, so overlapping parts add together.
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * rate_));
    for (std::size_t i = 0; i < part.size() && start + i < samples_.size(); ++i) {
        samples_[start + i] += gain * part[i];
    }
}

void Track::normalise(double peak) {
    double loudest = 0;
    for (double s : samples_) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent track is left alone, which avoids dividing by zero. Otherwise every sample is
    // scaled by peak / loudest: a loudest sample of 0.5 and a peak of 0.9 give a factor of 1.8.
    if (loudest > 0) {
        for (double& s : samples_) {
            s *= peak / loudest;
        }
    }
}

void Track::fadeEdges(double inSeconds, double outSeconds) {
    // Both fade lengths are capped at the track length. On a short track the two fades can
    // overlap, and there they multiply.
    const std::size_t fadeIn = std::min(samples_.size(), Length(inSeconds, rate_));
    const std::size_t fadeOut = std::min(samples_.size(), Length(outSeconds, rate_));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // The gain is 0 at the first sample and 0.5 halfway through the fade. The fade-out mirrors
        // this from the last sample, so the final sample becomes 0.
        samples_[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        samples_[samples_.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeOut);
    }
}

void Track::reverberate(double roomSeconds, double wet) {
    constexpr std::array<double, 4> kCombMs = {29.7, 37.1, 41.1, 43.7};
    std::vector<Comb> combs;
    for (double ms : kCombMs) {
        const double delay = ms / 1000.0;
        // The feedback is chosen so that an echo falls by 10^-3 after `roomSeconds`. With a 29.7
        // ms delay and a 1 s room it is 10^-0.0891, about 0.81.
        combs.emplace_back(Length(delay, rate_), std::pow(10.0, -3.0 * delay / roomSeconds));
    }
    // Two allpasses in series, of 5 ms and 1.7 ms with gain 0.7, smear the averaged comb output.
    Allpass first(Length(0.005, rate_), 0.7);
    Allpass second(Length(0.0017, rate_), 0.7);
    for (double& s : samples_) {
        double sum = 0;
        for (Comb& comb : combs) {
            // The combs read `s` before it is overwritten. Each sample therefore feeds its dry
            // value into the room, and the dry signal stays at full level under the `wet` part.
            sum += comb.step(s);
        }
        s += wet * second.step(first.step(sum / combs.size()));
    }
}

// MIDI note 69 is 440 Hz, and each semitone multiplies the frequency by 2^(1/12). So 81 gives 880
// Hz and 60 gives about 261.6 Hz.
double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Samples Marimba(Note note, double rate) {
    // The bar's overtones lie near 4 and 10 times the fundamental and die much sooner.
    const std::array<Partial, 3> partials = {{{1.0, 1.0, 0.45}, {3.93, 0.35, 0.07}, {9.6, 0.12, 0.02}}};
    // The note may ring up to 0.6 s past its end, fading with a 0.12 s time constant once it ends.
    return Struck(note, rate, partials.data(), partials.size(), 0.6, 0.12);
}

Samples PluckedBass(Note note, double rate) {
    std::array<Partial, 6> partials{};
    for (std::size_t k = 0; k < partials.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        // Harmonic n has amplitude 1/n and decays in 0.7/n s. The third harmonic, for example, has
        // amplitude 0.33 and dies within 0.23 s.
        partials[k] = {n, 1.0 / n, 0.7 / n};
    }
    return Struck(note, rate, partials.data(), partials.size(), 0.25, 0.06);
}

Samples Bell(Note note, double rate) {
    // Inharmonic partials of a small struck bell.
    const std::array<Partial, 5> partials = {
        {{1.0, 1.0, 0.45}, {2.0, 0.55, 0.3}, {2.76, 0.45, 0.22}, {5.40, 0.25, 0.12}, {8.93, 0.12, 0.06}}};
    // The bell has the longest tail and the slowest damping of the struck voices.
    return Struck(note, rate, partials.data(), partials.size(), 1.2, 0.3);
}

Samples Brass(Note note, double rate) {
    // A sawtooth-like stack whose upper harmonics open up with the loudness, as a horn's do.
    Samples out(Length(note.seconds + 0.3, rate));
    // This keeps the harmonics below half the sample rate, capped at 24 and never fewer than 1. At
    // 1000 Hz and 44100 Hz, 22.05 truncates to 22, minus 1 leaves 21.
    const int harmonics = std::max(1, std::min(24, static_cast<int>(rate / 2 / note.frequency) - 1));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The gate ramps up over 35 ms and releases over 70 ms. The second factor starts at 1.0
        // and settles to 0.85, giving a brief accent on the attack.
        const double swell = Gate(t, 0.035, note.seconds, 0.07) * (0.85 + 0.15 * std::exp(-t / 0.08));
        // Vibrato starts at 0.25 s and fades in over 0.3 s to a depth of 0.4% at 5.5 Hz.
        const double vibrato = t > 0.25 ? 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, (t - 0.25) / 0.3) : 0;
        // The phase is accumulated rather than taken from t, so it stays continuous while the
        // vibrato changes the frequency.
        phase += kTwoPi * note.frequency * (1.0 + vibrato) / rate;
        const double openness = 0.45 + 0.4 * swell;
        double value = 0;
        double weight = 1.0;
        for (int k = 1; k <= harmonics; ++k) {
            value += weight / k * std::sin(k * phase);
            // Harmonic k gets openness^(k-1)/k. At full swell (0.85) the third harmonic is about
            // 0.24; when silent (0.45) it is about 0.07.
            weight *= openness;
        }
        out[i] = swell * value;
    }
    return out;
}

Samples WoodBlock(double frequency, double ringSeconds, double rate, unsigned seed) {
    Samples out(Length(ringSeconds * 4, rate));
    // The strike is a 4 ms burst of noise, low-passed at six times the body frequency.
    const Samples strike = Noise(Length(0.004, rate), frequency * 6, rate, seed);
    const std::array<Partial, 3> modes = {{{1.0, 1.0, 1.0}, {2.57, 0.45, 0.45}, {4.1, 0.2, 0.25}}};
    std::array<double, 3> phases{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double bend = 1.0 + 0.06 * std::exp(-t / 0.012);  // the body sounds sharp for an instant when hit
        double value = 0;
        for (std::size_t m = 0; m < modes.size(); ++m) {
            // Each mode's phase is accumulated because `bend` changes its frequency over time.
            phases[m] += kTwoPi * frequency * modes[m].ratio * bend / rate;
            // Each mode's time constant is ringSeconds times its factor, so the 4.1 mode dies four
            // times faster than the fundamental.
            value += modes[m].amplitude * std::exp(-t / (ringSeconds * modes[m].decay)) * std::sin(phases[m]);
        }
        // The strike burst fades linearly to zero over its own length.
        const double hit = i < strike.size() ? strike[i] * (1.0 - static_cast<double>(i) / strike.size()) : 0;
        out[i] = value * std::min(1.0, t / 0.0008) + 0.6 * hit;
    }
    return out;
}

Samples Tick(double seconds, double brightness, double rate, unsigned seed) {
    Samples out(Length(seconds, rate));
    // Brightness 0 to 1 moves the noise cutoff from 2000 to 10000 Hz and the ping from 900 to 2500
    // Hz.
    const Samples burst = Noise(out.size(), 2000 + 8000 * brightness, rate, seed);
    const double ping = 900 + 1600 * brightness;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // There are three layers: a noise click of 2.5 ms, a ping of 9 ms and a 260 Hz body of 16
        // ms.
        out[i] = 0.8 * burst[i] * std::exp(-t / 0.0025) + 0.7 * std::exp(-t / 0.009) * std::sin(kTwoPi * ping * t) +
                 0.5 * std::exp(-t / 0.016) * std::sin(kTwoPi * 260 * t);
    }
    return out;
}

Samples Timpani(double frequency, double rate, unsigned seed) {
    Samples out(Length(1.6, rate));
    const Samples thump = Noise(out.size(), 600, rate, seed);
    const std::array<Partial, 3> modes = {{{1.0, 1.0, 0.7}, {1.5, 0.5, 0.45}, {1.99, 0.3, 0.3}}};
    std::array<double, 3> phases{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch starts 8% sharp and settles with a 30 ms time constant.
        const double bend = 1.0 + 0.08 * std::exp(-t / 0.03);
        double value = 0;
        for (std::size_t m = 0; m < modes.size(); ++m) {
            phases[m] += kTwoPi * frequency * modes[m].ratio * bend / rate;
            value += modes[m].amplitude * std::exp(-t / modes[m].decay) * std::sin(phases[m]);
        }
        // The modes ramp in over 2 ms. The thump is noise low-passed at 600 Hz, weighted 1.5 and
        // gone within a few 20 ms time constants.
        out[i] = value * std::min(1.0, t / 0.002) + 1.5 * thump[i] * std::exp(-t / 0.02);
    }
    return out;
}

Samples Cymbal(double seconds, double rate, unsigned seed) {
    const Samples white = WhiteNoise(Length(seconds, rate), seed);
    const Samples low = LowPass(white, 3000, rate);
    Samples out(white.size());
    // The envelope decays with a time constant of a quarter of `seconds`, so it ends near e^-4,
    // about 0.018. It ramps in over 3 ms.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // White noise less its low part leaves the hiss of the metal.
        out[i] = (white[i] - low[i]) * std::exp(-t / (seconds / 4)) * std::min(1.0, t / 0.003);
    }
    return out;
}

}  // namespace korv
