// Reading, writing and looking at files in tests. Paths are bytes, as the game's own are: some
// tests name folders that are not UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// The whole file at `path`, links followed; empty when it cannot be read.
std::string FileBytes(const std::string& path);

// Makes or empties the file at `path` and writes `bytes` into it; false when any of that failed.
bool WriteBytes(const std::string& path, std::string_view bytes);

// The permission bits of what `path` leads to, the set-id and sticky bits included.
mode_t ModeOf(const std::string& path);

bool IsLink(const std::string& path);

// Every name under `folder`, relative to it and sorted, links not followed.
std::vector<std::string> NamesUnder(const std::string& folder);
