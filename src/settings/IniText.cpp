// Reading and editing the text of a settings file line by line.
#include "settings/IniText.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// CR counts as blank, so a CR that ends up at either end of a line's content is trimmed away; it
// never becomes part of a name or a value.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The order of the tests matters. "#[a]" is a comment, "[a=b]" is a header named "a=b", and "  k =
// v " is a key line with name "k" and value "v". The offsets stay 0 for the caller to fill in.
IniLine Classify(std::string_view content) {
    const std::string_view text = Trimmed(content);
    IniLine line;
    if (text.empty()) {
        line.kind = IniLineKind::Blank;
    } else if (text.front() == ';' || text.front() == '#') {
        line.kind = IniLineKind::Comment;
    } else if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        line.kind = IniLineKind::Header;
        line.name = Trimmed(text.substr(1, text.size() - 2));
    } else if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
        line.kind = IniLineKind::Key;
        line.name = Trimmed(text.substr(0, equals));
        line.value = Trimmed(text.substr(equals + 1));
    } else {
        line.kind = IniLineKind::Text;
    }
    return line;
}

// Walks the lines keeping track of whether they lie in a section of one name.
class SectionTracker {
public:
    // Only the view is kept, so the section's text must outlive the tracker.
    explicit SectionTracker(std::string_view section) : section_(section) {}
    // Takes the next line; true when it lies in the section (its header included).
    bool Take(const IniLine& line) {
        if (line.kind == IniLineKind::Header) {
            // A header of any other name ends the section, and a later header of the same name
            // enters it again, so every section of that name counts. Lines before the first header
            // are in none.
            inside_ = line.name == section_;
        }
        return inside_;
    }

private:
    std::string_view section_;
    bool inside_ = false;
};

const std::string* ValueOf(const IniValues& values, std::string_view key) {
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const auto& pair) { return pair.first == key; });
    // The first pair with the key wins when `values` holds it twice.
    return found == values.end() ? nullptr : &found->second;
}

} // namespace

void ForEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit) {
    // The mark is skipped, so no line's offsets include it.
    std::size_t begin = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (begin < text.size()) {
        const std::size_t feed = text.find('\n', begin);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
        std::size_t ending = end;
        if (feed != std::string_view::npos) {
            // The check feed > begin keeps an empty line from looking at the previous line's byte.
            // For "a\r\nb" the first line has begin 0, ending 1 and end 3; the second has begin 3
            // and ending and end both 4.
            ending = feed > begin && text[feed - 1] == '\r' ? feed - 1 : feed;
        }
        IniLine line = Classify(text.substr(begin, ending - begin));
        line.begin = begin;
        line.ending = ending;
        line.end = end;
        visit(line);
        begin = end;
    }
}

std::optional<std::string> ReadIniValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
    std::optional<std::string> found;
    SectionTracker tracker(section);
    ForEachIniLine(text, [&](const IniLine& line) {
        if (tracker.Take(line) && line.kind == IniLineKind::Key && line.name == key) {
            // Each match overwrites the last one, so the last key line in any matching section
            // decides.
            found = std::string(line.value);
        }
    });
    return found;
}

std::string EditIniValues(std::string_view text, std::string_view section,
                          const IniValues& values) {
    // A first walk finds the ending that added lines take (the first line's), which keys are
    // there already, and after which line the others go.
    std::optional<std::string_view> firstEnding;
    std::vector<bool> present(values.size(), false);
    std::optional<std::size_t> addAfter; // the line's end
    IniLine last;
    bool anyLine = false;
    SectionTracker finder(section);
    ForEachIniLine(text, [&](const IniLine& line) {
        // The first line that has an ending sets the ending for added lines; a one-line file with
        // no ending gets LF.
        if (!firstEnding && line.ending != line.end) {
            firstEnding = text.substr(line.ending, line.end - line.ending);
        }
        last = line;
        anyLine = true;
        if (!finder.Take(line)) {
            return;
        }
        // Blank and comment lines never move the insertion point, and a later matching section
        // replaces an earlier one's, so missing keys go after the last content line of the last
        // matching section.
        if (line.kind == IniLineKind::Header || line.kind == IniLineKind::Key ||
            line.kind == IniLineKind::Text) {
            addAfter = line.end;
        }
        // A key counts as present if a line for it appears in any section of the name.
        for (std::size_t k = 0; k < values.size(); ++k) {
            present[k] =
                present[k] || (line.kind == IniLineKind::Key && line.name == values[k].first);
        }
    });
    const std::string_view ending = firstEnding.value_or("\n");
    std::string missing;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!present[k]) {
            missing.append(values[k].first).append("=").append(values[k].second).append(ending);
        }
    }

    // The second walk writes the text: every line as it was, but the values' own lines.
    std::string edited(text.starts_with(kByteOrderMark) ? kByteOrderMark : "");
    SectionTracker writer(section);
    ForEachIniLine(text, [&](const IniLine& line) {
        const bool inside = writer.Take(line);
        const std::string* value =
            inside && line.kind == IniLineKind::Key ? ValueOf(values, line.name) : nullptr;
        if (value != nullptr) {
            // The key comes from the line itself, which matches the key byte for byte; any blanks
            // around the old key and value are dropped.
            edited.append(line.name).append("=").append(*value);
            edited.append(text.substr(line.ending, line.end - line.ending));
        } else {
            edited.append(text.substr(line.begin, line.end - line.begin));
        }
        if (addAfter == line.end && !missing.empty()) {
            // If the insertion line is the file's last line and has no ending, it gets one before
            // the missing keys.
            edited.append(line.ending == line.end ? ending : "").append(missing);
        }
    });
    if (!addAfter) {
        if (anyLine) {
            // With no matching section, the last line is ended and then followed by a blank line
            // unless it is already blank. For "x=1", section S and k=v, the result is
            // "x=1\n\n[S]\nk=v\n"; for empty text it is "[S]\nk=v\n".
            edited.append(last.ending == last.end ? ending : "");
            edited.append(last.kind == IniLineKind::Blank ? "" : ending);
        }
        edited.append("[").append(section).append("]").append(ending).append(missing);
    }
    return edited;
}
