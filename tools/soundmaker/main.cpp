// Synthesises the game's sounds into the folder given on the command line: "sound.wav" (a
// piece landed and matched nothing), "ding.wav" (a noun row rises) and "sound2.wav" (a flash
// step).
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

// One sine partial that dies away exponentially; `glide` bends its pitch from `start` times
// the frequency at the beginning to the frequency itself.
struct Partial {
    double frequency;
    double amplitude;
    double decay; // seconds to fall to 1/e
    double start = 1;
    double glide = 0; // seconds the bend takes
};

std::vector<double> Ring(double seconds, const std::vector<Partial>& partials) {
    std::vector<double> samples(static_cast<std::size_t>(seconds * kRate));
    for (const Partial& p : partials) {
        double phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double bend = p.glide > 0 ? std::exp(-t / p.glide) : 0;
            const double frequency = p.frequency * (1 + (p.start - 1) * bend);
            phase += kTwoPi * frequency / kRate;
            samples[i] += p.amplitude * std::exp(-t / p.decay) * std::sin(phase);
        }
    }
    return samples;
}

// Soft edges (no clicks) and the loudest sample at `peak`.
std::vector<double> Finish(std::vector<double> samples, double peak) {
    const std::size_t attack = kRate * 3 / 1000;
    const std::size_t release = kRate * 25 / 1000;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double gain = 1;
        if (i < attack) {
            gain = static_cast<double>(i) / attack;
        }
        const std::size_t left = samples.size() - 1 - i;
        if (left < release) {
            gain *= static_cast<double>(left) / release;
        }
        samples[i] *= gain;
    }
    double loudest = 0;
    for (double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    if (loudest > 0) {
        for (double& s : samples) {
            s *= peak / loudest;
        }
    }
    return samples;
}

// A soft wooden knock: a low tone that drops in pitch, with a short tap on top.
std::vector<double> Landing() {
    return Finish(
        Ring(0.2,
             {{150, 1.0, 0.05, 2.0, 0.02}, {300, 0.35, 0.025, 1.6, 0.015}, {1180, 0.12, 0.006}}),
        0.55);
}

// A small bell: inharmonic partials that fade at different speeds.
std::vector<double> Ding() {
    const double f = 880;
    return Finish(
        Ring(0.45,
             {{f, 1.0, 0.16}, {f * 2.0, 0.45, 0.09}, {f * 2.76, 0.3, 0.06}, {f * 5.4, 0.12, 0.03}}),
        0.5);
}

// A light sparkle, quiet because it comes several times during one flash.
std::vector<double> Sparkle() {
    return Finish(
        Ring(0.11, {{1568, 1.0, 0.035, 0.94, 0.01}, {2349, 0.5, 0.025}, {3136, 0.25, 0.015}}), 0.3);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundmaker <program folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, std::vector<double>> sounds[] = {
        {"sound.wav", Landing()}, {"ding.wav", Ding()}, {"sound2.wav", Sparkle()}};
    for (const auto& [name, samples] : sounds) {
        const std::string path = folder + "/" + name;
        if (!WriteWav(path, samples, kRate)) {
            std::fprintf(stderr, "soundmaker: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
