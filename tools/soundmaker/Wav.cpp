// The RIFF/WAVE container with one PCM format chunk and one data chunk, little-endian.
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}
} // namespace

bool WriteWav(const std::string& path, const std::vector<double>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4); // format chunk size
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * 2), 4); // bytes a second
    Put(out, 2, 2);                                     // bytes a frame
    Put(out, 16, 2);                                    // bits a sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (double sample : samples) {
        const auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    return static_cast<bool>(out.flush());
}
