// Writes the GIF fuzzer's seeds into the folder given: small pictures of each kind the
// decoder handles, and of kinds it leaves to the toolkit.
#include "platform/GifPlan.h"

#include <QFile>
#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        // A wrong argument count returns 2, which keeps it apart from 1, the code for a seed that
        // could not be written.
        return 2;
    }
    // The length 36 is passed explicitly because the bytes contain zeros, and the char-pointer
    // constructor alone would stop at the first one.
    const QByteArray extensions("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
                                "\x21\xFE\x05hello\x00"
                                "\x21\xF9\x04\x00\x0A\x00\x00\x00",
                                36);
    // Aggregate initialisation fills GifPlan's fields in declaration order, so each positional
    // flag or number lands in the field at its position; the two designated rows name the fields
    // they set.
    const std::vector<std::pair<const char*, GifPlan>> seeds = {
        {"plain", {Indexed(33, 17, 16, true)}},
        {"runs", {Indexed(120, 15, 4, false)}},
        {"interlaced", {Indexed(19, 13, 8, true), true}},
        {"local-table", {Indexed(16, 16, 32, true), false, true}},
        {"extensions", {.indices = Indexed(12, 9, 2, true), .extensions = extensions}},
        {"empty-application-header",
         {.indices = Indexed(6, 6, 4, true), .extensions = QByteArray("\x21\xFF\x00\x00", 4)}},
        {"transparent", {Indexed(10, 7, 8, true), false, false, true}},
        {"partial-frame", {Indexed(10, 7, 8, true), false, false, false, 3}},
    };
    for (const auto& [name, plan] : seeds) {
        QFile file(QString::fromLocal8Bit(argv[1]) + "/" + name + ".gif");
        const QByteArray bytes = WriteGif(plan);
        // A short write fails the run just as a failed open does, so no truncated seed is left as
        // if it were good.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
