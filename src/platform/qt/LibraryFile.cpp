// Checking that a shared library file is not cut short before the loader maps it.
#include "platform/qt/LibraryFile.h"

#include <bit>
#include <cstring>
#include <link.h>

namespace {

constexpr unsigned char kOwnClass = sizeof(ElfW(Addr)) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kOwnByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Whether `count` bytes from `offset` lie within the file.
bool Holds(std::string_view file, ElfW(Off) offset, ElfW(Xword) count) {
    return offset <= file.size() && count <= file.size() - offset;
}

} // namespace

bool IsWholeLibrary(std::string_view file) {
    ElfW(Ehdr) header{};
    if (file.size() < sizeof header) {
        return false;
    }
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnByteOrder ||
        header.e_phentsize != sizeof(ElfW(Phdr)) ||
        !Holds(file, header.e_phoff, ElfW(Xword){header.e_phnum} * sizeof(ElfW(Phdr)))) {
        return false;
    }
    for (ElfW(Half) i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        std::memcpy(&segment, file.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (!Holds(file, segment.p_offset, segment.p_filesz)) {
            return false;
        }
    }
    return true;
}
