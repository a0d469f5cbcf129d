// The plain GIF decoder: the LZW codes are expanded by copying each code's string of pixels
// from where it was first written in the picture, so every code costs one short copy.
#include "platform/qt/GifDecode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxCodes = 4096;
constexpr std::size_t kShortString = 8;
constexpr uint8_t kImageBlock = 0x2C;
constexpr uint8_t kExtensionBlock = 0x21;
constexpr uint8_t kGraphicControl = 0xF9;
constexpr uint8_t kApplication = 0xFF;

// Reads the GIF's blocks in order. Byte, Word and Take do not check the end, so that the code
// bytes cost no test each: their callers ask Has first.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes)
        : at_(reinterpret_cast<const uint8_t*>(bytes.data())), end_(at_ + bytes.size()) {}
    bool Has(qsizetype count) const { return end_ - at_ >= count; }
    uint8_t Byte() { return *at_++; }
    int Word() {
        const int low = at_[0];
        const int high = at_[1];
        at_ += 2;
        return low | high << 8;
    }
    const uint8_t* Take(qsizetype count) {
        const uint8_t* start = at_;
        at_ += count;
        return start;
    }
    // Passes over a chain of data sub-blocks up to its empty block; false when the bytes end
    // first.
    bool SkipSubBlocks() {
        while (Has(1)) {
            const uint8_t size = Byte();
            if (size == 0) {
                return true;
            }
            if (!Has(size)) {
                return false;
            }
            at_ += size;
        }
        return false;
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

// The bytes of a frame's chain of code sub-blocks, one at a time across their boundaries, so
// that the codes are read where they lie instead of being gathered into a copy first.
class CodeBytes {
public:
    explicit CodeBytes(Bytes& in) : in_(in) {}
    // The next code byte; false at the chain's empty block or where the bytes are cut.
    bool Next(uint8_t& byte) {
        if (left_ == 0) {
            if (ended_ || cut_ || !in_.Has(1)) {
                cut_ = !ended_;
                return false;
            }
            left_ = in_.Byte();
            if (left_ == 0) {
                ended_ = true;
                return false;
            }
            if (!in_.Has(left_)) {
                left_ = 0;
                cut_ = true;
                return false;
            }
        }
        --left_;
        byte = in_.Byte();
        return true;
    }
    // Passes over the codes that are left; true when the chain ends with its empty block.
    bool Finish() {
        if (ended_ || cut_) {
            return ended_;
        }
        in_.Take(left_);
        left_ = 0;
        return in_.SkipSubBlocks();
    }

private:
    Bytes& in_;
    uint8_t left_ = 0; // bytes of the current sub-block still to read
    bool ended_ = false;
    bool cut_ = false;
};

// What the blocks before the first frame say about it.
struct Layout {
    GifHeader header;
    std::vector<QRgb> globalColours;
    bool transparent = false; // or a graphic control too short to say
};

// A colour table of 2 to 256 entries as opaque 32-bit colours.
bool ReadColourTable(Bytes& in, int packed, std::vector<QRgb>& table) {
    const int entries = 2 << (packed & 7);
    if (!in.Has(3 * entries)) {
        return false;
    }
    const uint8_t* rgb = in.Take(3 * entries);
    table.resize(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        table[static_cast<std::size_t>(i)] = qRgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    }
    return true;
}

// Reads the signature, the logical screen and its colour table; false when the bytes do not
// open as a GIF does.
bool ReadScreen(Bytes& in, Layout& layout) {
    if (!in.Has(13)) {
        return false;
    }
    const uint8_t* signature = in.Take(6);
    if (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0) {
        return false;
    }
    const int width = in.Word();
    const int height = in.Word();
    layout.header.screen = QSize(width, height);
    const int packed = in.Byte();
    in.Take(2); // background colour and aspect ratio: a full frame shows neither
    return (packed & 0x80) == 0 || ReadColourTable(in, packed, layout.globalColours);
}

// Passes over the extension blocks up to the first frame and reads where it lies; false when
// the bytes end or another block comes first. The toolkit's reader takes the first sub-block
// of a graphic control or application extension as its header whatever its size, even an
// empty one, and only then reads data sub-blocks up to an empty one; so does this.
bool ReadToFirstFrame(Bytes& in, Layout& layout) {
    while (in.Has(2)) {
        const uint8_t block = in.Byte();
        if (block == kImageBlock) {
            if (!in.Has(8)) {
                return false;
            }
            const int left = in.Word();
            const int top = in.Word();
            const int width = in.Word();
            const int height = in.Word();
            layout.header.firstFrame = QRect(left, top, width, height);
            return true;
        }
        const uint8_t label = in.Byte();
        if (block != kExtensionBlock || !in.Has(1)) {
            return false;
        }
        if (label == kGraphicControl || label == kApplication) {
            const uint8_t size = in.Byte();
            if (!in.Has(size)) {
                return false;
            }
            const uint8_t* header = in.Take(size);
            // An empty graphic control leaves the toolkit reading its flags from stale bytes.
            if (label == kGraphicControl) {
                const int flags = size == 0 ? 0xFF : header[0];
                layout.transparent = layout.transparent || (flags & 1) != 0;
                layout.header.restoresUnderFirstFrame = size == 0 || (flags >> 2 & 7) == 3;
            }
        }
        if (!in.SkipSubBlocks()) {
            return false;
        }
    }
    return false;
}

// Expands the LZW codes of `codes` into the colours of `count` pixels, in the order they are
// stored; every colour index must lie in `colours`. The codes after the last pixel are checked
// up to the end code as well: the toolkit's reader refuses the picture for a bad one there.
bool Expand(CodeBytes& codes, int minCodeSize, const std::vector<QRgb>& colours, QRgb* pixels,
            std::size_t count) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // Where each code's string was first written, and its length.
    std::array<uint32_t, kMaxCodes> start{};
    std::array<uint16_t, kMaxCodes> length{};
    std::size_t pos = 0;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    bool hasPrevious = false; // a string since the last clear code
    std::size_t previousStart = 0;
    std::size_t previousLength = 0;
    uint64_t bits = 0;
    int bitCount = 0;
    while (true) {
        while (bitCount < codeSize) {
            uint8_t byte = 0;
            if (!codes.Next(byte)) {
                return pos == count && codes.Finish();
            }
            bits |= static_cast<uint64_t>(byte) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1U << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            hasPrevious = false;
            continue;
        }
        if (code == end) {
            return pos == count && codes.Finish();
        }
        const std::size_t here = pos;
        // A string that would run past the last pixel is cut there; past it nothing is written.
        if (code < clear) {
            if (code >= static_cast<int>(colours.size())) {
                return false;
            }
            if (pos < count) {
                pixels[pos++] = colours[static_cast<std::size_t>(code)];
            }
        } else if (!hasPrevious) {
            return false;
        } else if (code < next) {
            const auto entry = static_cast<std::size_t>(code);
            const std::size_t copied = std::min<std::size_t>(length[entry], count - pos);
            if (copied <= kShortString && count - pos >= kShortString) {
                // Most strings are short: one fixed-size copy through registers (its source and
                // target may overlap past the string), the pixels beyond it written again later.
                std::array<QRgb, kShortString> shortString;
                std::memcpy(shortString.data(), pixels + start[entry], sizeof(shortString));
                std::memcpy(pixels + pos, shortString.data(), sizeof(shortString));
            } else {
                std::memcpy(pixels + pos, pixels + start[entry], copied * sizeof(QRgb));
            }
            pos += copied;
        } else if (code == next) {
            // The string being defined: the previous one and its own first pixel.
            const std::size_t copied = std::min(previousLength, count - pos);
            std::memcpy(pixels + pos, pixels + previousStart, copied * sizeof(QRgb));
            pos += copied;
            if (pos < count) {
                pixels[pos++] = pixels[previousStart];
            }
        } else {
            return false;
        }
        // The new code is the previous string and the first pixel of this one, which the
        // output holds right after it. Once the picture is full the lengths no longer matter.
        if (hasPrevious && next < kMaxCodes) {
            start[static_cast<std::size_t>(next)] = static_cast<uint32_t>(previousStart);
            length[static_cast<std::size_t>(next)] = static_cast<uint16_t>(previousLength + 1);
            ++next;
            if (next == 1 << codeSize && codeSize < 12) {
                ++codeSize;
            }
        }
        hasPrevious = true;
        previousStart = here;
        previousLength = pos - here;
    }
}

// The row of an interlaced picture that its n-th stored row fills.
int InterlacedRow(int n, int height) {
    struct Pass {
        int first, step;
    };
    static constexpr std::array<Pass, 4> kPasses = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (const Pass& pass : kPasses) {
        const int rows =
            pass.first < height ? (height - pass.first + pass.step - 1) / pass.step : 0;
        if (n < rows) {
            return pass.first + n * pass.step;
        }
        n -= rows;
    }
    return -1;
}

// Moves the rows of a picture decoded in the stored order of an interlaced GIF to their
// places. It follows each cycle of the reordering with one row held aside, instead of
// decoding into a second picture: that saves a whole picture's memory.
void Deinterlace(QImage& picture) {
    const int height = picture.height();
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width()) * sizeof(QRgb);
    // storedAt[y]: the stored row that belongs in row y.
    std::vector<int> storedAt(static_cast<std::size_t>(height));
    for (int n = 0; n < height; ++n) {
        storedAt[static_cast<std::size_t>(InterlacedRow(n, height))] = n;
    }
    std::vector<bool> placed(static_cast<std::size_t>(height));
    std::vector<uchar> held(rowBytes);
    for (int first = 0; first < height; ++first) {
        if (placed[static_cast<std::size_t>(first)]) {
            continue;
        }
        std::memcpy(held.data(), picture.constScanLine(first), rowBytes);
        int y = first;
        while (true) {
            placed[static_cast<std::size_t>(y)] = true;
            const int from = storedAt[static_cast<std::size_t>(y)];
            if (from == first) {
                std::memcpy(picture.scanLine(y), held.data(), rowBytes);
                break;
            }
            std::memcpy(picture.scanLine(y), picture.constScanLine(from), rowBytes);
            y = from;
        }
    }
}

} // namespace

std::optional<GifHeader> ReadGifHeader(QByteArrayView bytes) {
    Bytes in(bytes);
    Layout layout;
    if (!ReadScreen(in, layout)) {
        return std::nullopt;
    }
    ReadToFirstFrame(in, layout);
    return layout.header;
}

QImage DecodePlainGif(QByteArrayView bytes) {
    Bytes in(bytes);
    Layout layout;
    if (!ReadScreen(in, layout) || !ReadToFirstFrame(in, layout) || layout.transparent ||
        !in.Has(1)) {
        return {};
    }
    const QSize screen = layout.header.screen;
    const int width = screen.width();
    const int height = screen.height();
    const int packed = in.Byte();
    const bool interlaced = (packed & 0x40) != 0;
    // The toolkit orders the rows of an interlaced picture under five rows its own way.
    if (*layout.header.firstFrame != QRect(QPoint(0, 0), screen) || screen.isEmpty() ||
        width > kMaxPictureSide || height > kMaxPictureSide || (interlaced && height < 5)) {
        return {};
    }
    std::vector<QRgb> localColours;
    if ((packed & 0x80) != 0 && !ReadColourTable(in, packed, localColours)) {
        return {};
    }
    const std::vector<QRgb>& colours = localColours.empty() ? layout.globalColours : localColours;
    if (colours.empty() || !in.Has(1)) {
        return {};
    }
    const int minCodeSize = in.Byte();
    if (minCodeSize < 2 || minCodeSize > 8) {
        return {};
    }
    // 32-bit rows are packed, so the pixels are decoded straight into the picture.
    QImage picture(width, height, QImage::Format_RGB32);
    CodeBytes codes(in);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (picture.isNull() ||
        !Expand(codes, minCodeSize, colours, reinterpret_cast<QRgb*>(picture.bits()), count)) {
        return {};
    }
    if (interlaced) {
        Deinterlace(picture);
    }
    return picture;
}
