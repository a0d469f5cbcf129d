// Checking that a shared library file is not cut short, and reading its notes, before the
// loader maps it.
#include "platform/qt/LibraryFile.h"

#include <bit>
#include <cstring>
#include <link.h>
#include <vector>

namespace {

constexpr unsigned char kOwnClass = sizeof(ElfW(Addr)) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kOwnByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

// Whether `count` bytes from `offset` lie within the file.
bool Holds(std::string_view file, std::uint64_t offset, std::uint64_t count) {
    return offset <= file.size() && count <= file.size() - offset;
}

// The program headers of `file`; none when it does not start with an ELF header of this
// machine's word size and byte order whose program headers it holds.
std::optional<std::vector<ElfW(Phdr)>> ProgramHeaders(std::string_view file) {
    ElfW(Ehdr) header{};
    if (file.size() < sizeof header) {
        return std::nullopt;
    }
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnByteOrder ||
        header.e_phentsize != sizeof(ElfW(Phdr)) ||
        !Holds(file, header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)))) {
        return std::nullopt;
    }
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        std::memcpy(&segments[i], file.data() + header.e_phoff + i * sizeof segments[i],
                    sizeof segments[i]);
    }
    return segments;
}

// `size` rounded up to a whole number of `align` bytes; 64 bits hold it whatever a note claims.
std::uint64_t Aligned(std::uint64_t size, std::uint64_t align) {
    return (size + align - 1) / align * align;
}

} // namespace

bool IsWholeLibrary(std::string_view file) {
    const std::optional<std::vector<ElfW(Phdr)>> segments = ProgramHeaders(file);
    if (!segments) {
        return false;
    }
    for (const auto& segment : *segments) {
        if (!Holds(file, segment.p_offset, segment.p_filesz)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string_view> FindNote(std::string_view file, std::string_view owner,
                                         std::uint32_t type) {
    const std::optional<std::vector<ElfW(Phdr)>> segments = ProgramHeaders(file);
    if (!segments) {
        return std::nullopt;
    }
    for (const auto& segment : *segments) {
        // Notes lie on four-byte words, or on eight-byte ones in a segment aligned so; a note
        // segment of another alignment is not laid out as a reader expects.
        if (segment.p_type != PT_NOTE || (segment.p_align != 4 && segment.p_align != 8) ||
            !Holds(file, segment.p_offset, segment.p_filesz)) {
            continue;
        }
        const std::string_view notes = file.substr(segment.p_offset, segment.p_filesz);
        std::uint64_t at = 0;
        while (Holds(notes, at, sizeof(ElfW(Nhdr)))) {
            ElfW(Nhdr) header{};
            std::memcpy(&header, notes.data() + at, sizeof header);
            const std::uint64_t name = at + sizeof header;
            const std::uint64_t description = Aligned(name + header.n_namesz, segment.p_align);
            if (!Holds(notes, name, header.n_namesz) ||
                !Holds(notes, description, header.n_descsz)) {
                break;
            }
            if (header.n_type == type && notes.substr(name, header.n_namesz) == owner) {
                return notes.substr(description, header.n_descsz);
            }
            at = Aligned(description + header.n_descsz, segment.p_align);
        }
    }
    return std::nullopt;
}
