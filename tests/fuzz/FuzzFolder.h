// What the fuzz targets share: a program folder of their own for the run, and a check that
// stops the run when a property breaks.
#pragma once

#include "platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// Makes a fresh temporary folder the program folder, removed when the run ends; returns it.
inline const std::filesystem::path& UseFuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::random_device seed;
        std::filesystem::path made =
            std::filesystem::temp_directory_path() /
            ("rovuzu-fuzz-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(made);
        return made;
    }();
    static const bool registered = std::atexit([] {
                                       std::error_code ignored;
                                       std::filesystem::remove_all(folder, ignored);
                                   }) == 0;
    (void)registered;
    platform::services().programFolder = folder.string();
    return folder;
}

inline void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}
