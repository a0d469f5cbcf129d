// Writes 16-bit mono PCM WAV files.
#pragma once

#include <string>
#include <vector>

// Samples in [-1, 1] (clipped beyond); false when the file could not be written.
bool WriteWav(const std::string& path, const std::vector<double>& samples, int sampleRate);
