// Feeds any bytes to the settings editor as the old file: the edited text must read back the six
// values written, keep every line that is not one of theirs byte for byte (adding only line
// endings and the section's header), and stay as it is when saved again.
#include "FuzzFolder.h"
#include "settings/IniText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kKeys[] = {"FromLanguage", "ToLanguage", "Skin",
                                 "GameType",     "Difficulty", "Sound"};
constexpr std::string_view kSection = "Settings";

// The bytes of every line of `text` but the key lines of `values` in the section, in order.
std::string OtherLines(std::string_view text, const IniValues& values) {
    std::string kept;
    bool inside = false;
    ForEachIniLine(text, [&](const IniLine& line) {
        if (line.kind == IniLineKind::Header) {
            inside = line.name == kSection;
        }
        const bool ours = inside && line.kind == IniLineKind::Key &&
                          std::any_of(values.begin(), values.end(),
                                      [&](const auto& pair) { return pair.first == line.name; });
        if (!ours) {
            kept.append(text.substr(line.begin, line.end - line.begin));
        }
    });
    return kept;
}

// What comes before the first line: a byte-order mark, or the whole text when it has no line.
std::string_view Preamble(std::string_view text) {
    std::optional<std::size_t> first;
    ForEachIniLine(text, [&](const IniLine& line) {
        if (!first) {
            first = line.begin;
        }
    });
    return text.substr(0, first.value_or(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The first six bytes are the values, as numbers from -128 to 127; the rest is the file.
    constexpr std::size_t kValueBytes = std::size(kKeys);
    if (size < kValueBytes) {
        return 0;
    }
    IniValues values;
    for (std::size_t k = 0; k < kValueBytes; ++k) {
        values.emplace_back(kKeys[k], std::to_string(static_cast<int8_t>(data[k])));
    }
    const std::string old(reinterpret_cast<const char*>(data) + kValueBytes, size - kValueBytes);
    const std::string edited = EditIniValues(old, kSection, values);

    for (const auto& [key, value] : values) {
        Check(ReadIniValue(edited, kSection, key) == value);
    }
    Check(Preamble(edited).substr(0, Preamble(old).size()) == Preamble(old));
    const std::string before = OtherLines(old, values);
    const std::string after = OtherLines(edited, values);
    Check(after.compare(0, before.size(), before) == 0);
    std::string added = after.substr(before.size());
    if (const std::size_t header = added.find("[Settings]"); header != std::string::npos) {
        added.erase(header, std::string_view("[Settings]").size());
    }
    Check(added.find_first_not_of("\r\n") == std::string::npos);
    Check(EditIniValues(edited, kSection, values) == edited);
    return 0;
}
