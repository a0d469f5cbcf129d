// Median cut with k-means refinement, exact colours for flat areas, optional error diffusion.
#include "Quantize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

// The palette never grows past this, since each pixel is stored as one byte.
constexpr int kMaxColours = 256;
// A colour counts as a flat area of its own when it covers this share of the picture.
constexpr double kFlatShare = 0.004;
// This caps only the colours chosen by share; colours from `keep` are added before them and are
// not counted against it.
constexpr int kMaxFlatColours = 48;
// Number of k-means rounds Refine runs over the median-cut palette.
constexpr int kRefinements = 6;
// Slightly less than the full error keeps dithered gradients quiet.
constexpr float kDiffusion = 0.85F;

// Squared distance that weights green most and blue least (4 : 3 : 2). A difference of 10 in red
// alone gives 300; the same difference in green gives 400.
int Distance(int r1, int g1, int b1, int r2, int g2, int b2) {
    const int dr = r1 - r2;
    const int dg = g1 - g2;
    const int db = b1 - b2;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// One cell of the 5-bit-per-channel histogram.
struct Bin {
    // r, g and b hold each channel summed over every pixel in the bin, so dividing by count gives
    // the bin's mean colour.
    int64_t count = 0;
    int64_t r = 0;
    int64_t g = 0;
    int64_t b = 0;
    // 15-bit index with 5 bits per channel; sorting by it makes the bin order independent of
    // hash-map iteration.
    int key = 0;
};

struct Box {
    int first = 0; // range of bins, sorted along the box's longest axis when it is split
    int last = 0;
    int64_t count = 0;
    // Only boxes with a positive spread are split; a box of one bin always gets zero.
    double spread = 0; // count-weighted variance along the widest channel
};

int Channel(const Bin& bin, int axis) {
    const int64_t sum = axis == 0 ? bin.r : axis == 1 ? bin.g : bin.b;
    // Integer mean of one channel (0 red, 1 green, 2 blue). It needs count > 0, which holds for
    // every histogram bin because each comes from at least one pixel.
    return static_cast<int>(sum / bin.count);
}

// Finds the box's pixel count, then the count-weighted mean and variance of every channel, and
// returns the channel with the largest variance through `axis`.
void Measure(Box& box, const std::vector<Bin>& bins, int& axis) {
    box.count = 0;
    std::array<double, 3> mean{};
    for (int i = box.first; i < box.last; ++i) {
        box.count += bins[i].count;
        for (int c = 0; c < 3; ++c) {
            mean[c] += static_cast<double>(Channel(bins[i], c)) * bins[i].count;
        }
    }
    std::array<double, 3> variance{};
    for (int c = 0; c < 3; ++c) {
        mean[c] /= static_cast<double>(std::max<int64_t>(box.count, 1));
    }
    for (int i = box.first; i < box.last; ++i) {
        for (int c = 0; c < 3; ++c) {
            const double d = Channel(bins[i], c) - mean[c];
            variance[c] += d * d * bins[i].count;
        }
    }
    axis = static_cast<int>(std::max_element(variance.begin(), variance.end()) - variance.begin());
    box.spread = box.last - box.first > 1 ? variance[axis] : 0;
}

std::vector<QRgb> MedianCut(std::vector<Bin>& bins, int wanted) {
    std::vector<Box> boxes;
    if (bins.empty() || wanted <= 0) {
        return {};
    }
    Box all{0, static_cast<int>(bins.size()), 0, 0};
    int axis = 0;
    Measure(all, bins, axis);
    boxes.push_back(all);
    while (static_cast<int>(boxes.size()) < wanted) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.spread < b.spread;
        });
        // Stops early once no box can be split, so the palette may have fewer than `wanted`
        // entries.
        if (widest->spread <= 0) {
            break;
        }
        Box box = *widest;
        // Measure is run again on the chosen box because `axis` was last set by whichever box was
        // measured before it.
        Measure(box, bins, axis);
        std::sort(
            bins.begin() + box.first, bins.begin() + box.last,
            [axis](const Bin& a, const Bin& b) { return Channel(a, axis) < Channel(b, axis); });
        // Split where half of the box's pixels lie on either side.
        int64_t half = box.count / 2;
        int split = box.first;
        // Walks the sorted bins until half the pixels are passed: with counts 5, 1, 1, 1 the half
        // is 4, and the split falls after the first bin.
        while (split < box.last - 1 && half > 0) {
            half -= bins[split].count;
            ++split;
        }
        // The clamp keeps at least one bin on each side, so both new boxes are non-empty.
        split = std::clamp(split, box.first + 1, box.last - 1);
        Box low{box.first, split, 0, 0};
        Box high{split, box.last, 0, 0};
        Measure(low, bins, axis);
        Measure(high, bins, axis);
        *widest = low;
        boxes.push_back(high);
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        int64_t r = 0;
        int64_t g = 0;
        int64_t b = 0;
        for (int i = box.first; i < box.last; ++i) {
            r += bins[i].r;
            g += bins[i].g;
            b += bins[i].b;
        }
        // Each entry is the pixel-weighted mean of its box; box.count is positive because every
        // box holds at least one bin.
        palette.push_back(qRgb(static_cast<int>(r / box.count), static_cast<int>(g / box.count),
                               static_cast<int>(b / box.count)));
    }
    return palette;
}

int Nearest(const std::vector<QRgb>& palette, int r, int g, int b) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // Linear scan; on a tie the lower index wins, so exact and fixed entries are chosen over later
    // ones.
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int d = Distance(r, g, b, qRed(palette[i]), qGreen(palette[i]), qBlue(palette[i]));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Moves every free entry to the mean of the bins nearest to it; fixed entries stay.
void Refine(std::vector<QRgb>& palette, int fixed, const std::vector<Bin>& bins) {
    // Each round assigns every bin, by its mean colour, to its nearest entry, fixed ones included;
    // a fixed entry draws bins away from free ones but never moves, and a free entry that gets no
    // bins keeps its colour.
    for (int round = 0; round < kRefinements; ++round) {
        std::vector<Bin> sums(palette.size());
        for (const Bin& bin : bins) {
            const int i = Nearest(palette, Channel(bin, 0), Channel(bin, 1), Channel(bin, 2));
            sums[i].count += bin.count;
            sums[i].r += bin.r;
            sums[i].g += bin.g;
            sums[i].b += bin.b;
        }
        for (int i = fixed; i < static_cast<int>(palette.size()); ++i) {
            if (sums[i].count > 0) {
                palette[i] = qRgb(static_cast<int>(sums[i].r / sums[i].count),
                                  static_cast<int>(sums[i].g / sums[i].count),
                                  static_cast<int>(sums[i].b / sums[i].count));
            }
        }
    }
}

} // namespace

IndexedPicture Quantize(const QImage& picture, bool dither, const std::vector<QRgb>& keep) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    IndexedPicture result;
    result.width = rgb.width();
    result.height = rgb.height();
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);

    std::unordered_map<QRgb, int64_t> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is forced to opaque so that the same colour always gives the same key.
            ++counts[line[x] | 0xFF000000U];
        }
    }

    // Exact entries: every colour when there are few, else the flat areas' colours.
    std::unordered_map<QRgb, int> exact;
    // With at most 256 distinct colours every colour gets its own exact entry, and no median cut
    // or dithering error arises.
    if (counts.size() <= kMaxColours) {
        for (const auto& [colour, count] : counts) {
            exact.emplace(colour, static_cast<int>(result.palette.size()));
            result.palette.push_back(colour);
        }
    } else {
        // Colours from `keep` come first, but only those that appear in the picture; duplicates
        // are skipped.
        for (QRgb colour : keep) {
            colour |= 0xFF000000U;
            if (counts.count(colour) != 0 && exact.count(colour) == 0) {
                exact.emplace(colour, static_cast<int>(result.palette.size()));
                result.palette.push_back(colour);
            }
        }
        std::vector<std::pair<int64_t, QRgb>> byCount;
        // The pixel count a colour must reach to count as flat: for a 100 × 100 picture that is 40
        // pixels.
        const auto flat = static_cast<int64_t>(kFlatShare * result.width * result.height);
        for (const auto& [colour, count] : counts) {
            if (count >= flat && exact.count(colour) == 0) {
                byCount.emplace_back(count, colour);
            }
        }
        // Largest areas first; the resize keeps the 48 biggest.
        std::sort(byCount.rbegin(), byCount.rend());
        byCount.resize(std::min<std::size_t>(byCount.size(), kMaxFlatColours));
        for (const auto& entry : byCount) {
            exact.emplace(entry.second, static_cast<int>(result.palette.size()));
            result.palette.push_back(entry.second);
        }
        std::unordered_map<int, Bin> histogram;
        for (const auto& [colour, count] : counts) {
            if (exact.count(colour) != 0) {
                continue;
            }
            // Drops the low 3 bits of each channel: (200, 100, 50) becomes 25, 12 and 6, giving
            // the key 25 × 1024 + 12 × 32 + 6 = 25990.
            const int key =
                ((qRed(colour) >> 3) << 10) | ((qGreen(colour) >> 3) << 5) | (qBlue(colour) >> 3);
            Bin& bin = histogram[key];
            bin.key = key;
            bin.count += count;
            bin.r += count * qRed(colour);
            bin.g += count * qGreen(colour);
            bin.b += count * qBlue(colour);
        }
        std::vector<Bin> bins;
        bins.reserve(histogram.size());
        for (const auto& entry : histogram) {
            bins.push_back(entry.second);
        }
        std::sort(bins.begin(), bins.end(),
                  [](const Bin& a, const Bin& b) { return a.key < b.key; });
        // Entries below this index are exact and stay fixed during refinement; median cut fills
        // only the slots that are left.
        const int fixed = static_cast<int>(result.palette.size());
        for (QRgb colour : MedianCut(bins, kMaxColours - fixed)) {
            result.palette.push_back(colour);
        }
        Refine(result.palette, fixed, bins);
    }

    // Nearest entries, remembered per exact colour once the first is looked up.
    std::vector<int16_t> memo;
    // The memo has 2^24 int16 entries, one per RGB colour, and is allocated only when the first
    // pixel that is not exact needs a lookup. Indices up to 255 fit in int16, with -1 meaning not
    // yet looked up.
    const auto lookup = [&](int r, int g, int b) {
        if (memo.empty()) {
            memo.assign(std::size_t{1} << 24, -1);
        }
        const std::size_t key = (static_cast<std::size_t>(r) << 16) | (g << 8) | b;
        if (memo[key] < 0) {
            memo[key] = static_cast<int16_t>(Nearest(result.palette, r, g, b));
        }
        return memo[key];
    };

    // Error rows for Floyd-Steinberg, one pixel of margin on both sides.
    std::vector<std::array<float, 3>> current(result.width + 2);
    std::vector<std::array<float, 3>> next(result.width + 2);
    for (int y = 0; y < result.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::fill(next.begin(), next.end(), std::array<float, 3>{});
        // Odd rows run right to left.
        const bool leftward = (y % 2) == 1; // serpentine, so no drift to one side
        for (int step = 0; step < result.width; ++step) {
            const int x = leftward ? result.width - 1 - step : step;
            const QRgb colour = line[x] | 0xFF000000U;
            uint8_t& out = result.pixels[static_cast<std::size_t>(y) * result.width + x];
            // The error already gathered for this position is dropped here and never passed on.
            if (const auto hit = exact.find(colour); hit != exact.end()) {
                // Flat areas stay clean: they neither take nor pass on error.
                out = static_cast<uint8_t>(hit->second);
                continue;
            }
            std::array<int, 3> wanted = {qRed(colour), qGreen(colour), qBlue(colour)};
            if (dither) {
                for (int c = 0; c < 3; ++c) {
                    // The gathered error is added and the result clamped, so the wanted colour
                    // stays a valid RGB value for the lookup.
                    wanted[c] = std::clamp(
                        static_cast<int>(std::lround(wanted[c] + current[x + 1][c])), 0, 255);
                }
            }
            const int index = lookup(wanted[0], wanted[1], wanted[2]);
            out = static_cast<uint8_t>(index);
            if (!dither) {
                continue;
            }
            // The error is measured from the clamped value, so clamping limits how much error is
            // carried forward.
            const QRgb got = result.palette[index];
            const std::array<float, 3> error = {
                kDiffusion * static_cast<float>(wanted[0] - qRed(got)),
                kDiffusion * static_cast<float>(wanted[1] - qGreen(got)),
                kDiffusion * static_cast<float>(wanted[2] - qBlue(got))};
            // Error rows are offset by one for the margin, so x + 1 is this pixel and x + 1 ± 1
            // never falls outside the row, even at either edge.
            const int ahead = leftward ? -1 : 1;
            for (int c = 0; c < 3; ++c) {
                // Weights 7, 3, 5 and 1 sixteenths spread 85% of the error. A red error of 16
                // sends 5.95 ahead, 2.55 below and behind, 4.25 straight below, and 0.85 below and
                // ahead.
                current[x + 1 + ahead][c] += error[c] * 7 / 16;
                next[x + 1 - ahead][c] += error[c] * 3 / 16;
                next[x + 1][c] += error[c] * 5 / 16;
                next[x + 1 + ahead][c] += error[c] * 1 / 16;
            }
        }
        // The next row's error becomes current; the old row is cleared at the start of the
        // following pass.
        std::swap(current, next);
    }
    return result;
}
