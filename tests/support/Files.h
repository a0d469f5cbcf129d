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
[[nodiscard]] bool WriteBytes(const std::string& path, std::string_view bytes);

// The permission bits of what `path` leads to, the set-id and sticky bits included.
mode_t ModeOf(const std::string& path);

bool IsLink(const std::string& path);

// Every name under `folder`, relative to it and sorted, links not followed.
std::vector<std::string> NamesUnder(const std::string& folder);

// The access ACL of `path`, or the default ACL of the folder `path` with `ofDefault`, in its
// short text form with numeric ids ("u::rw-,u:60102:rw-,g::r--,m::rw-,o::---"); a file without
// one beyond its mode gives that mode's three entries. Empty when it cannot be read.
std::string AclOf(const std::string& path, bool ofDefault = false);

// Sets the ACL given in text form ("u:60102:rw-" entries); false when the system refused it.
bool SetAcl(const std::string& path, const std::string& text, bool ofDefault = false);

// The value of the extended attribute `name` of `path`; empty when it has none.
std::string AttributeOf(const std::string& path, const std::string& name);

// False when the system refused it, as one without extended attributes does.
bool SetAttribute(const std::string& path, const std::string& name, std::string_view value);
