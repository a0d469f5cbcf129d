// Draws the three skins and writes their pictures into Skin1, Skin2 and Skin3 of the folder
// given on the command line.
#include "GifWriter.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Created before any drawing, since text and font work in QPainter needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skinmaker <program folder>\n");
        return 2;
    }
    const QDir program(QString::fromLocal8Bit(argv[1]));
    // The order of this array sets the folder names: the first artist's pictures go into Skin1,
    // the third's into Skin3.
    const std::unique_ptr<SkinArtist> artists[] = {MakeDarkBlue(), MakeRedAndWhite(),
                                                   MakeThousandAndOneNights()};
    int number = 0;
    for (const auto& artist : artists) {
        const QString folder = program.filePath(QStringLiteral("Skin%1").arg(++number));
        // mkpath also succeeds when the folder already exists. On failure the run stops, and any
        // skins already written stay on disk.
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "skinmaker: cannot make %s\n", qPrintable(folder));
            return 1;
        }
        for (const SkinPicture& item : DrawSkin(*artist)) {
            const QString path = QDir(folder).filePath(item.file);
            // An empty message means the GIF was written; any other text ends the run with status
            // 1.
            const QString error = WriteGif(item.picture, path, item.dither, item.keep);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "skinmaker: %s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}
