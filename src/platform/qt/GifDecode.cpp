// The plain GIF decoder: the LZW codes are expanded by copying each code's string of pixels
// from where it was first written in the picture, so every code costs one short copy.
#include "platform/qt/GifDecode.h"

#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxCodes = 4096;
constexpr std::size_t kShortString = 8;

// Reads the GIF's blocks in order; every read is checked against the end.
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
    // Reads a chain of data sub-blocks up to its empty block, adding their bytes to `data`
    // unless it is null; false when the data ends first.
    bool SubBlocks(std::vector<uint8_t>* data) {
        while (Has(1)) {
            const uint8_t size = Byte();
            if (size == 0) {
                return true;
            }
            if (!Has(size)) {
                return false;
            }
            if (data != nullptr) {
                data->insert(data->end(), at_, at_ + size);
            }
            at_ += size;
        }
        return false;
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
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

// Expands the LZW codes of `data` into the colours of `count` pixels, in the order they are
// stored; every colour index must lie in `colours`.
bool Expand(const std::vector<uint8_t>& data, int minCodeSize, const std::vector<QRgb>& colours,
            QRgb* pixels, std::size_t count) {
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    // Where each code's string was first written, and its length.
    std::array<uint32_t, kMaxCodes> start{};
    std::array<uint16_t, kMaxCodes> length{};
    std::size_t pos = 0;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    std::size_t previousStart = 0;
    std::size_t previousLength = 0; // 0: no string since the last clear code
    uint64_t bits = 0;
    int bitCount = 0;
    std::size_t in = 0;
    while (pos < count) {
        while (bitCount < codeSize) {
            if (in == data.size()) {
                return false;
            }
            bits |= static_cast<uint64_t>(data[in++]) << bitCount;
            bitCount += 8;
        }
        const int code = static_cast<int>(bits & ((1U << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previousLength = 0;
            continue;
        }
        if (code == end) {
            return false;
        }
        const std::size_t here = pos;
        // A string that would run past the last pixel is cut there.
        if (code < clear) {
            if (code >= static_cast<int>(colours.size())) {
                return false;
            }
            pixels[pos++] = colours[static_cast<std::size_t>(code)];
        } else if (previousLength == 0) {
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
        // output holds right after it.
        if (previousLength != 0 && next < kMaxCodes) {
            start[static_cast<std::size_t>(next)] = static_cast<uint32_t>(previousStart);
            length[static_cast<std::size_t>(next)] = static_cast<uint16_t>(previousLength + 1);
            ++next;
            if (next == 1 << codeSize && codeSize < 12) {
                ++codeSize;
            }
        }
        previousStart = here;
        previousLength = pos - here;
    }
    return true;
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

} // namespace

QImage DecodePlainGif(QByteArrayView bytes) {
    Bytes in(bytes);
    if (!in.Has(13)) {
        return {};
    }
    const uint8_t* signature = in.Take(6);
    if (std::memcmp(signature, "GIF87a", 6) != 0 && std::memcmp(signature, "GIF89a", 6) != 0) {
        return {};
    }
    const int width = in.Word();
    const int height = in.Word();
    const int screenPacked = in.Byte();
    in.Take(2); // background colour and aspect ratio: a full frame shows neither
    std::vector<QRgb> colours;
    if ((screenPacked & 0x80) != 0 && !ReadColourTable(in, screenPacked, colours)) {
        return {};
    }
    while (in.Has(1)) {
        const uint8_t block = in.Byte();
        if (block == 0x21) {
            if (!in.Has(1)) {
                return {};
            }
            const uint8_t label = in.Byte();
            // A graphic control block with a transparent colour asks for the general reader.
            if (label == 0xF9) {
                const uint8_t size = in.Has(1) ? in.Byte() : 0;
                if (size == 0 || !in.Has(size) || (in.Take(size)[0] & 1) != 0) {
                    return {};
                }
            }
            if (!in.SubBlocks(nullptr)) {
                return {};
            }
            continue;
        }
        if (block != 0x2C || !in.Has(9)) {
            return {};
        }
        const int left = in.Word();
        const int top = in.Word();
        const int frameWidth = in.Word();
        const int frameHeight = in.Word();
        const int packed = in.Byte();
        const bool interlaced = (packed & 0x40) != 0;
        // The toolkit orders the rows of an interlaced picture under five rows its own way.
        if (left != 0 || top != 0 || frameWidth != width || frameHeight != height || width == 0 ||
            height == 0 || (interlaced && height < 5)) {
            return {};
        }
        if ((packed & 0x80) != 0 && !ReadColourTable(in, packed, colours)) {
            return {};
        }
        if (colours.empty() || !in.Has(1)) {
            return {};
        }
        const int minCodeSize = in.Byte();
        std::vector<uint8_t> data;
        if (minCodeSize < 2 || minCodeSize > 8 || !in.SubBlocks(&data)) {
            return {};
        }
        // A picture larger than the general reader would allocate is left to it to refuse.
        if (static_cast<qint64>(width) * height * static_cast<qint64>(sizeof(QRgb)) >
            static_cast<qint64>(QImageReader::allocationLimit()) * 1024 * 1024) {
            return {};
        }
        // 32-bit rows are packed, so the pixels are decoded straight into the picture, or, when
        // interlaced, into a picture of the stored rows that are then put in their places.
        QImage picture(width, height, QImage::Format_RGB32);
        QImage stored = interlaced ? QImage(width, height, QImage::Format_RGB32) : QImage();
        QImage& target = interlaced ? stored : picture;
        const std::size_t count =
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (target.isNull() || picture.isNull() ||
            !Expand(data, minCodeSize, colours, reinterpret_cast<QRgb*>(target.bits()), count)) {
            return {};
        }
        if (interlaced) {
            for (int n = 0; n < height; ++n) {
                std::memcpy(picture.scanLine(InterlacedRow(n, height)), stored.constScanLine(n),
                            static_cast<std::size_t>(width) * sizeof(QRgb));
            }
        }
        return picture;
    }
    return {};
}
