// Every sound of the game, synthesised: bells for glints and jingles, filtered
// noise for whooshes, damped low sines for thuds, short resonances for clicks.
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>

#include "Paint.h"

namespace {
using Buffer = std::vector<float>;

// Equal temperament tuned to note 69 = 440 Hz: each step multiplies the frequency by the twelfth
// root of 2, so 12 steps double it. Note 81 gives 440 * 2^(12/12) = 880 Hz.
double noteHz(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The length chosen here is final: the generators add into the buffer and stop at its end, so a
// tail that runs longer is cut off. 2.0 seconds gives 88200 samples.
Buffer silence(double seconds)
{
    return Buffer(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// Turns seconds into a sample index or a sample count. Negative times become 0 before the cast,
// because converting a negative double to size_t is undefined.
size_t at(double t)
{
    return static_cast<size_t>(std::max(0.0, t) * kSampleRate);
}

// A bell: a carrier with an inharmonic partial and a decaying FM sparkle.
void bell(Buffer& b, double start, double freq, double amp, double decay, double brightness = 1.0)
{
    size_t s0 = at(start);
    // The inner min keeps the subtraction from wrapping when the start lies past the end of the
    // buffer; n is then 0 and nothing is written. Six decay times bring the envelope down to
    // exp(-6), about 0.25 %, so stopping there is not heard as a cut.
    size_t n = std::min(b.size() - std::min(b.size(), s0), at(decay * 6));
    for (size_t i = 0; i < n; ++i) {
        double t = i / double(kSampleRate);
        // The 2 ms ramp lets the note start from zero; without it the sudden onset would add a
        // click.
        double env = std::exp(-t / decay) * std::min(1.0, t / 0.002);
        // The modulation fades four times as fast as the note itself, so the strike is bright and
        // the tail settles to a nearly plain sine. A lower brightness gives a softer strike.
        double mod = brightness * 2.2 * std::exp(-t / (decay * 0.25)) * std::sin(2 * M_PI * freq * 3.5 * t);
        // The partials at 2.76 and 5.4 times the pitch are not whole multiples, which makes the
        // tone metallic. The weights 1 + 0.35 + 0.15 add up to the 1.5 divided by below, so one
        // bell stays within amp.
        double v = std::sin(2 * M_PI * freq * t + mod) +
                   0.35 * std::exp(-t / (decay * 0.5)) * std::sin(2 * M_PI * freq * 2.76 * t) +
                   0.15 * std::exp(-t / (decay * 0.3)) * std::sin(2 * M_PI * freq * 5.4 * t);
        // Added rather than assigned, so bells and other layers can overlap in one buffer.
        b[s0 + i] += static_cast<float>(amp * env * v / 1.5);
    }
}

// A damped sine whose pitch glides from f0 to f1: thuds, knocks, clicks.
void drop(Buffer& b, double start, double f0, double f1, double amp, double decay, double glide)
{
    size_t s0 = at(start);
    size_t n = std::min(b.size() - std::min(b.size(), s0), at(decay * 7));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = i / double(kSampleRate);
        // After one glide time 37 % of the way from f0 to f1 is left. With 170 to 95 Hz and a
        // glide of 0.02, the pitch at 20 ms is 95 + 75 * 0.37, about 123 Hz. f1 may also lie above
        // f0, which makes the sound rise.
        double f = f1 + (f0 - f1) * std::exp(-t / glide);
        // The phase is summed sample by sample because the frequency changes: sin(2 * pi * f * t)
        // with a moving f would give the wrong pitch during the glide.
        phase += 2 * M_PI * f / kSampleRate;
        double env = std::exp(-t / decay) * std::min(1.0, t / 0.0015);
        b[s0 + i] += static_cast<float>(amp * env * std::sin(phase));
    }
}

// Noise through a resonant band-pass whose centre follows centre(t);
// loudness follows env(t) over the length.
void noise(Buffer& b, double start, double length, double amp, std::function<double(double)> centre,
           std::function<double(double)> env, double q, unsigned seed)
{
    Rng rng(seed);
    size_t s0 = at(start), n = std::min(b.size() - std::min(b.size(), s0), at(length));
    double low = 0, band = 0;
    for (size_t i = 0; i < n; ++i) {
        // Here t runs from 0 to 1 over the noise's length, not in seconds as in the other
        // generators; centre and env are both written for that range. If the buffer end shortens
        // n, the whole sweep is squeezed into what is left.
        double t = i / double(n);
        // Tuning coefficient of a state-variable filter. The centre is held to 0.45 of the sample
        // rate, 19845 Hz, which keeps it below half the rate.
        double f = 2 * std::sin(M_PI * std::min(0.45, centre(t) / kSampleRate));
        double in = rng.uniform() * 2 - 1;
        // q is the damping, so a smaller value gives a narrower, more ringing band. The order of
        // these three steps matters: band uses the new high, and low uses the new band.
        double high = in - low - q * band;
        band += f * high;
        low += f * band;
        b[s0 + i] += static_cast<float>(amp * env(t) * band);
    }
}

// A soft brass-like tone for the fanfares: a few harmonics with vibrato.
void horn(Buffer& b, double start, double freq, double amp, double length)
{
    size_t s0 = at(start), n = std::min(b.size() - std::min(b.size(), s0), at(length));
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = i / double(kSampleRate);
        // The vibrato is 0.4 % either way at 5.5 Hz and grows in over the first 0.2 s, so the
        // short notes of a fanfare stay nearly steady while held chords waver.
        double vib = 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t / 0.2);
        phase += 2 * M_PI * freq * vib / kSampleRate;
        // A 30 ms rise and an 80 ms fall that reaches zero at length. In a note of 0.1 s the fall
        // begins at 20 ms, before the rise has ended, so such a note never reaches full level.
        double attack = std::min(1.0, t / 0.03), release = std::min(1.0, (length - t) / 0.08);
        double env = attack * std::max(0.0, release) * (0.75 + 0.25 * std::exp(-t / 0.15));
        // The harmonics' weights 1 + 0.5 + 0.28 + 0.12 add up to the 1.9 divided by below, which
        // keeps the tone within amp.
        double v =
            std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.28 * std::sin(3 * phase) + 0.12 * std::sin(4 * phase);
        b[s0 + i] += static_cast<float>(amp * env * v / 1.9);
    }
}

// A loudness curve for noise(), whose t runs from 0 to 1: zero at both ends and 1 in the middle,
// so a whoosh swells and dies away without an edge.
auto bellShape = [](double t) { return std::sin(M_PI * t) * std::sin(M_PI * t); };

// Gentle fades at both ends and a peak of -2 dB: no clicks, no clipping.
void finish(Buffer& b, double peak = 0.79)
{
    // Scaling to the loudest sample means the amplitudes in the recipes set only the balance
    // between a sound's layers, not its final loudness.
    double m = 0;
    for (float v : b) m = std::max(m, std::fabs(double(v)));
    // An all-silent buffer is left as it is, which avoids dividing by zero.
    if (m > 0)
        for (float& v : b) v = static_cast<float>(v * peak / m);
    // 88 samples in and 529 out, or fewer when the buffer is shorter. The fade out also hides the
    // cut where a recipe's tail runs past its buffer.
    size_t in = std::min(b.size(), at(0.002)), out = std::min(b.size(), at(0.012));
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i / double(in));
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i / double(out));
}

Buffer glint(int midi)
{
    Buffer b = silence(0.9);
    // The second bell is an octave higher, 4 ms later, quieter and half as long: it colours the
    // strike and leaves the lower note to ring.
    bell(b, 0, noteHz(midi), 0.8, 0.16, 0.8);
    bell(b, 0.004, noteHz(midi + 12), 0.25, 0.08, 0.5);
    return b;
}

Buffer arpeggio(std::initializer_list<int> notes, double step, double decay, double length)
{
    // Bells still sounding at length are cut. With four notes, step 0.06 and decay 0.18 the last
    // starts at 0.18 s and would ring until 1.26 s; at 0.9 s it is down to exp(-4), about 2 %, and
    // finish() fades the rest.
    Buffer b = silence(length);
    double t = 0;
    for (int n : notes) {
        bell(b, t, noteHz(n), 0.6, decay);
        t += step;
    }
    return b;
}

const std::map<std::string, std::function<Buffer()>>& recipes()
{
    // Built on the first call and kept. The map holds functions rather than samples, so a sound is
    // computed only when it is asked for. The keys must match the names passed to
    // synthesizeSound() exactly.
    static const std::map<std::string, std::function<Buffer()>> r = {
        {"button_down",
         [] {
             Buffer b = silence(0.12);
             drop(b, 0, 2100, 1700, 0.6, 0.018, 0.01);
             drop(b, 0, 3300, 3000, 0.25, 0.01, 0.01);
             noise(
                 b, 0, 0.01, 0.3, [](double) { return 4000; }, [](double t) { return 1 - t; }, 0.5, 1);
             return b;
         }},
        {"wood_button_down",
         [] {
             Buffer b = silence(0.16);
             drop(b, 0, 700, 560, 0.7, 0.028, 0.02);
             drop(b, 0, 1250, 1100, 0.35, 0.016, 0.02);
             noise(
                 b, 0, 0.025, 0.5, [](double) { return 1800; }, [](double t) { return (1 - t) * (1 - t); }, 0.6, 2);
             return b;
         }},
        {"checkbox_off",  // played when a box becomes ticked: rising
         [] {
             Buffer b = silence(0.16);
             drop(b, 0, 1300, 1250, 0.5, 0.02, 0.01);
             drop(b, 0.05, 1950, 1900, 0.5, 0.025, 0.01);
             return b;
         }},
        {"checkbox_on",  // played when a box is cleared: falling
         [] {
             Buffer b = silence(0.16);
             drop(b, 0, 1900, 1850, 0.5, 0.02, 0.01);
             drop(b, 0.05, 1250, 1200, 0.5, 0.025, 0.01);
             return b;
         }},
        {"radio_button",
         [] {
             Buffer b = silence(0.12);
             drop(b, 0, 2600, 2400, 0.6, 0.02, 0.01);
             // 1568 Hz is the pitch of note 91. The bell would ring for 0.18 s but the buffer ends
             // it at 0.12 s.
             bell(b, 0.0, 1568, 0.25, 0.03);
             return b;
         }},
        {"pick_up_piece1",
         [] {
             Buffer b = silence(0.16);
             // The pitch rises here and falls in the put_piece sounds, so lifting and setting down
             // are told apart by direction.
             drop(b, 0, 320, 620, 0.5, 0.05, 0.04);
             noise(
                 b, 0, 0.1, 0.25, [](double t) { return 900 + 1500 * t; }, bellShape, 0.7, 3);
             return b;
         }},
        {"pick_up_piece2",
         [] {
             Buffer b = silence(0.24);
             drop(b, 0, 190, 380, 0.6, 0.08, 0.06);
             // The same glide an octave lower, which gives this pick-up more weight than the
             // first.
             drop(b, 0, 95, 190, 0.35, 0.07, 0.06);
             noise(
                 b, 0, 0.16, 0.25, [](double t) { return 500 + 900 * t; }, bellShape, 0.8, 4);
             return b;
         }},
        {"put_piece",
         [] {
             Buffer b = silence(0.25);
             drop(b, 0, 170, 95, 0.8, 0.06, 0.02);
             noise(
                 b, 0, 0.04, 0.4, [](double) { return 700; }, [](double t) { return 1 - t; }, 0.9, 5);
             return b;
         }},
        {"put_piece2",
         [] {
             Buffer b = silence(0.22);
             drop(b, 0, 230, 150, 0.8, 0.05, 0.015);
             drop(b, 0.002, 2400, 2300, 0.15, 0.02, 0.01);
             noise(
                 b, 0, 0.03, 0.35, [](double) { return 1100; }, [](double t) { return 1 - t; }, 0.9, 6);
             return b;
         }},
        {"put_piece3",
         [] {
             Buffer b = silence(0.4);
             drop(b, 0, 110, 60, 0.9, 0.11, 0.03);
             noise(
                 b, 0, 0.07, 0.45, [](double) { return 450; }, [](double t) { return 1 - t; }, 0.9, 7);
             return b;
         }},
        {"put_piece4",
         [] {
             Buffer b = silence(0.36);
             drop(b, 0, 130, 72, 0.9, 0.1, 0.025);
             drop(b, 0.003, 1900, 1850, 0.12, 0.03, 0.01);
             noise(
                 b, 0, 0.05, 0.4, [](double) { return 600; }, [](double t) { return 1 - t; }, 0.9, 8);
             return b;
         }},
        {"piece_move",
         [] {
             Buffer b = silence(0.4);
             noise(
                 b, 0, 0.38, 1.0, [](double t) { return 500 + 2200 * std::sin(M_PI * t); }, bellShape, 0.35, 9);
             return b;
         }},
        {"piece_move2",
         [] {
             Buffer b = silence(0.45);
             noise(
                 b, 0, 0.43, 1.0, [](double t) { return 350 + 1400 * std::sin(M_PI * t); }, bellShape, 0.35, 10);
             return b;
         }},
        {"flying_pieces",
         [] {
             Buffer b = silence(0.9);
             // Four overlapping whooshes, each starting 0.12 s later and centred 300 Hz higher.
             // The last runs from 0.36 to 0.81 s, so all fit the buffer. k is captured by value,
             // as each curve needs its own.
             for (int k = 0; k < 4; ++k)
                 noise(
                     b, k * 0.12, 0.45, 0.8, [k](double t) { return 400 + 300 * k + 1800 * std::sin(M_PI * t); },
                     bellShape, 0.4, 11 + k);
             return b;
         }},
        {"flying_pieces_glint",
         [] {
             Buffer b = silence(1.2);
             const int scale[5] = {84, 86, 88, 91, 93};  // pentatonic, C6 up
             Rng rng(12);
             // Bells 55 ms apart with up to 20 ms of random delay, so they do not tick like a
             // clock. Every second one is an octave higher.
             for (int k = 0; k < 14; ++k)
                 bell(b, k * 0.055 + rng.range(0, 0.02), noteHz(scale[rng.next() % 5] + 12 * (k % 2)), 0.35, 0.12, 0.6);
             noise(
                 b, 0, 1.0, 0.12, [](double) { return 7000; }, [](double t) { return std::sin(M_PI * t) * (1 - t); },
                 0.5, 13);
             return b;
         }},
        {"flying_pieces_swoosh",
         [] {
             Buffer b = silence(0.75);
             // t * (1 - t) * 4 peaks at 1 in the middle, so the centre climbs from 300 to 300 +
             // 2600 * 0.6 = 1860 Hz and comes back.
             noise(
                 b, 0, 0.72, 1.0, [](double t) { return 300 + 2600 * t * (1 - t) * 4 * 0.6; }, bellShape, 0.3, 14);
             return b;
         }},
        {"glint1", [] { return glint(84); }},  // C6
        {"glint2", [] { return glint(86); }},  // D6
        {"glint3", [] { return glint(88); }},  // E6
        {"glint4", [] { return glint(91); }},  // G6
        {"glint5", [] { return glint(93); }},  // A6
        {"glint6", [] { return glint(96); }},  // C7
        {"hint",
         [] {
             return arpeggio({84, 88, 91, 96}, 0.06, 0.18, 0.9);
         }},
        {"hint2",
         [] {
             Buffer b = silence(0.9);
             bell(b, 0, noteHz(79), 0.6, 0.25);
             bell(b, 0.14, noteHz(86), 0.6, 0.25);
             return b;
         }},
        {"hint3",
         [] {
             return arpeggio({96, 91, 88, 84}, 0.06, 0.18, 0.9);
         }},
        {"level_complete",
         [] {
             Buffer b = silence(2.0);
             const int notes[] = {72, 76, 79, 84};  // C E G C
             for (int i = 0; i < 4; ++i) bell(b, i * 0.11, noteHz(notes[i]), 0.6, 0.25);
             // The chord enters after the last note of the run, which starts at 0.33 s and still
             // rings beneath it.
             for (int n : {72, 76, 79, 84, 88}) bell(b, 0.5, noteHz(n), 0.35, 0.45, 0.6);
             Rng rng(15);
             // Quiet random sparkles on notes 96, 98 or 100 over the chord. The last starts at
             // 1.11 s and is over by 1.71 s, inside the buffer.
             for (int k = 0; k < 8; ++k)
                 bell(b, 0.55 + k * 0.08, noteHz(96 + (int)(rng.next() % 3) * 2), 0.12, 0.1, 0.4);
             return b;
         }},
        {"new_record",
         [] {
             Buffer b = silence(1.7);
             // The notes last 0.14 s and start 0.15 s apart, so each is released before the next
             // begins and they sound tongued rather than slurred.
             horn(b, 0.00, noteHz(67), 0.5, 0.14);  // G4
             horn(b, 0.15, noteHz(72), 0.5, 0.14);  // C5
             horn(b, 0.30, noteHz(76), 0.5, 0.14);  // E5
             horn(b, 0.45, noteHz(79), 0.5, 0.30);  // G5
             horn(b, 0.78, noteHz(76), 0.45, 0.12);
             // The closing chord ends at 1.62 s, within the 1.7 s buffer. Lengthening it calls for
             // a longer buffer too, or its release is cut.
             for (int n : {72, 76, 79, 84}) horn(b, 0.92, noteHz(n), 0.3, 0.7);
             bell(b, 0.92, noteHz(96), 0.2, 0.3, 0.4);
             return b;
         }},
        {"new_record2",
         [] {
             Buffer b = silence(1.1);
             horn(b, 0.00, noteHz(72), 0.5, 0.1);
             horn(b, 0.11, noteHz(76), 0.5, 0.1);
             horn(b, 0.22, noteHz(79), 0.5, 0.1);
             for (int n : {72, 76, 79, 84}) horn(b, 0.34, noteHz(n), 0.3, 0.6);
             bell(b, 0.34, noteHz(91), 0.2, 0.25, 0.4);
             return b;
         }},
        {"dialog_ask",
         [] {
             Buffer b = silence(0.8);
             bell(b, 0, noteHz(76), 0.6, 0.2);
             bell(b, 0.13, noteHz(81), 0.6, 0.25);
             return b;
         }},
        {"tutorial",
         [] {
             Buffer b = silence(0.7);
             bell(b, 0, noteHz(81), 0.5, 0.22, 0.4);
             bell(b, 0.02, noteHz(88), 0.2, 0.15, 0.3);
             return b;
         }},
    };
    return r;
}
}  // namespace

// Every recipe passes through finish() here, so all sounds come out with the same peak, and new
// recipes need no levelling of their own.
std::vector<float> synthesizeSound(const std::string& name)
{
    auto it = recipes().find(name);
    if (it == recipes().end()) return {};
    Buffer b = it->second();
    finish(b);
    return b;
}

bool writeWav(const std::string& path, const std::vector<float>& samples)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Numbers are written byte by byte, lowest first, because WAV is little-endian; the file is
    // then the same whatever the byte order of the machine.
    auto u32 = [f](uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [f](uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36. One second
    // of sound has 88200 data bytes, so 88236 is written.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The format chunk's length, followed by exactly 16 bytes: format, channels, sample rate,
    // bytes per second, bytes per frame and bits per sample. A change of channels or sample width
    // must be carried through all of them and dataBytes.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (float s : samples) {
        // Clamping comes first, as a value beyond 1 would otherwise wrap to the opposite sign in
        // 16 bits. Full scale maps to 32767 and -32767.
        long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // Closing flushes what is still buffered, so a failure here means the file may be incomplete
    // and is reported as false.
    return std::fclose(f) == 0;
}
