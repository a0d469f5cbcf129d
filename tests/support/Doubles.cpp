// The recording surface and the service set of the tests.
#include "support/Doubles.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

namespace {
// Uses the stream's default formatting, so 12.5 prints as "12.5" and 3.0 as "3".
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

// Names the source by its actual type: a FakePicture or a RecordingSurface gives its own name, and
// any other Picture gives "?". For example: "copy tiles 0,0 32x32 -> 10,20".
void RecordingSurface::CopyRect(const platform::Picture& source, int32_t sx, int32_t sy, int32_t w,
                                int32_t h, int32_t dx, int32_t dy) {
    std::string name = "?";
    if (const auto* picture = dynamic_cast<const FakePicture*>(&source)) {
        name = picture->Name();
    } else if (const auto* surface = dynamic_cast<const RecordingSurface*>(&source)) {
        name = surface->Name();
    }
    ops.push_back("copy " + name + " " + std::to_string(sx) + "," + std::to_string(sy) + " " +
                  std::to_string(w) + "x" + std::to_string(h) + " -> " + std::to_string(dx) + "," +
                  std::to_string(dy));
}

// Counts bytes, not characters: "abc" with charWidth 7 gives 21, and a multi-byte UTF-8 letter
// counts once for each of its bytes.
double RecordingSurface::TextWidth(const std::string& text) {
    return charWidth * static_cast<double>(text.size());
}

double RecordingSurface::TextHeight(const std::string& /*text*/) {
    return textHeight;
}

void RecordingSurface::PrintText(float x, float y, const std::string& text) {
    ops.push_back("print " + Number(x) + "," + Number(y) + " " + text);
}

std::string MemorySettingsStore::GetSetting(const std::string& app, const std::string& section,
                                            const std::string& key,
                                            const std::string& defaultText) {
    // Keys are the three parts joined by '/', matching how SaveValues stores them.
    const auto found = values.find(app + "/" + section + "/" + key);
    return found == values.end() ? defaultText : found->second;
}

platform::Result<> MemorySettingsStore::SaveValues(const std::string& app,
                                                   const std::string& section,
                                                   const Values& given) {
    // The count goes up before the writable check, so refused saves are counted too.
    ++saves;
    if (!writable) {
        // Nothing is stored when refused; values already saved stay as they were.
        return platform::Failure{"Read-only file system"};
    }
    for (const auto& [key, value] : given) {
        values[app + "/" + section + "/" + key] = value;
    }
    return platform::Done{};
}

// saved_ takes a copy of the current services before the doubles replace them.
TestServices::TestServices() : saved_(platform::services()) {
    std::random_device seed;
    // Two draws from the random device make the folder name, so tests running at the same time get
    // different folders.
    const auto base = std::filesystem::temp_directory_path() /
                      ("rovuzu-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(base);
    folder = base.string();

    platform::Services& services = platform::services();
    services.pump = &pump;
    services.messages = &messages;
    services.sound = &sound;
    services.settings = &settings;
    services.web = &web;
    services.programFolder = folder;
    services.commandLine.clear();
}

// The old services are put back first. The error_code overload keeps remove_all from throwing out
// of the destructor.
TestServices::~TestServices() {
    platform::services() = saved_;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
