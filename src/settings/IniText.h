// The text of a settings file, read and edited by one line parser, so that a value the editor
// writes is always the value the reader finds, whatever else the player put into the file.
//
// Lines:
// - A UTF-8 byte-order mark at the very start belongs to no line; every other byte does.
// - A line ends at LF, with a CR right before it as part of its ending (CR LF); the last line
//   may have no ending. A CR anywhere else is a byte of the line.
// - Blanks are spaces, tabs and CRs; a line holding nothing else is blank.
// - A line that starts with ';' or '#' (blanks before it aside) is a comment.
// - A line that starts with '[' and ends with ']' (blanks around it aside) is a section header;
//   the section's name is what lies between, without blanks around it.
// - Any other line holding '=' is a key line: the key is the text before its first '=', the
//   value the text after it, both without blanks around them. A value may hold anything, ';'
//   and '=' included: no comment follows a value, and there are no quotes and no escapes.
// - Any other line is text of no meaning. Names are compared byte for byte, case included.
// Reading: a key's value is that of its last key line in any section of the name asked for.
// Editing keeps every byte of the file except these:
// - Every key line of a key being written, in any section of the name, becomes "Key=value",
//   keeping its line ending, so no stale duplicate is ever read.
// - A key that has no such line is added after the last line of the last such section that is
//   neither blank nor a comment (its header when there is none): comments and blank lines
//   that end a section stay with what follows them.
// - Without such a section, its header and then the keys are added at the end of the file,
//   after a blank line unless the file is empty or already ends with one.
// - Added lines take the ending of the file's first line (LF when no line has one); a last
//   line without an ending is given one before anything is added after it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class IniLineKind { Blank, Comment, Header, Key, Text };

struct IniLine {
    IniLineKind kind = IniLineKind::Blank;
    std::string_view name;  // the section of a header, the key of a key line
    std::string_view value; // the value of a key line
    // The line's bytes lie from `begin` to `end` in the text, its ending from `ending` on.
    std::size_t begin = 0;
    std::size_t ending = 0;
    std::size_t end = 0;
};

// Keys and values to write, in the order they are added; keys are names and no value holds a
// line break.
using IniValues = std::vector<std::pair<std::string, std::string>>;

// Hands each line of `text` to `visit`, in order; the views point into `text`. Nothing is kept
// per line, so even a file of a million empty lines costs no memory to walk.
void ForEachIniLine(std::string_view text, const std::function<void(const IniLine&)>& visit);

// The value of `key` in `section`; nothing when no section of that name holds the key.
std::optional<std::string> ReadIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// `text` with `values` written into `section`.
std::string EditIniValues(std::string_view text, std::string_view section, const IniValues& values);
