// GIF pictures written with giflib from a plan, for the decoder's tests and the fuzzer's seeds.
#pragma once

#include <QByteArray>
#include <QImage>

struct GifPlan {
    QImage indices; // Format_Indexed8, its colour table of 2 to 256 entries
    bool interlaced = false;
    bool localTable = false;
    bool transparent = false;
    int left = 0;               // a frame that starts right of the picture's edge
    QByteArray extensions = {}; // blocks put as they are right before the frame
};

QByteArray WriteGif(const GifPlan& plan);
// Where `extensions` go in the GIF written from `plan`: after its screen, colour table and any
// graphic control, where the frame starts when there are none.
qsizetype ExtensionsAt(const GifPlan& plan);

// An indexed picture of `colours` colours: random pixels (no string repeats, so the code
// table fills up and starts again) or long runs and stripes (long strings, and the code that
// is being defined used at once).
QImage Indexed(int width, int height, int colours, bool noise);
