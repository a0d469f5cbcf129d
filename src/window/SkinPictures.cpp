// Reading a skin's ten pictures from its folder.
#include "window/SkinPictures.h"

#include "platform/Platform.h"
#include "platform/qt/PictureFile.h"

#include <QFile>
#include <sys/stat.h>

namespace {

// A block strip is twelve cells wide; a narrower one has cells of no width at all.
constexpr int kStripCells = 12;

const std::array<const char*, 4> kStripFiles = {"", "buttonsbig.gif", "buttonsart.gif",
                                                "buttons.gif"};

std::string SkinFolder(int16_t skin) {
    return "Skin" + std::to_string(skin);
}

std::string Shown(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path)).toStdString();
}

// One picture of the skin folder; on failure, null, with the file and the reason noted.
QImage ReadPicture(const std::string& folder, const char* file, int minimumWidth,
                   std::vector<std::string>& failures) {
    const std::string path = platform::ProgramPath(folder + "/" + file);
    platform::Result<QImage> picture = LoadPictureFile(path);
    if (picture && picture->width() < minimumWidth) {
        picture = platform::Failure{"the picture is " + std::to_string(picture->width()) +
                                    " pixels wide, at least " + std::to_string(minimumWidth) +
                                    " are needed"};
    }
    if (!picture) {
        // Appended piece by piece: GCC 12 at -O3 takes a one-character string added in front
        // for an overlapping copy and, with warnings as errors, stops the benchmark build.
        std::string failure = "\"";
        failure.append(Shown(path)).append("\" (").append(picture.Reason()).append(")");
        failures.push_back(std::move(failure));
        return {};
    }
    return *picture;
}

} // namespace

std::string SkinName(int16_t skin) {
    switch (skin) {
    case 1:
        return "Dark Blue";
    case 2:
        return "Red And White";
    case 3:
        return "Thousand And One Nights";
    default:
        return SkinFolder(skin);
    }
}

SkinRead ReadSkin(int16_t skin) {
    SkinRead read;
    read.skin = skin;
    const std::string folder = SkinFolder(skin);
    // Without its folder every picture would fail alike: the folder is what is missing.
    struct stat found {};
    const std::string path = platform::ProgramPath(folder);
    if (::stat(path.c_str(), &found) != 0 || !S_ISDIR(found.st_mode)) {
        read.failures.push_back("its folder \"" + Shown(path) + "\" is missing");
        return read;
    }
    SkinPictures& pictures = read.pictures;
    std::vector<std::string>& failures = read.failures;
    pictures.start = ReadPicture(folder, "buttonstart.gif", 1, failures);
    pictures.settings = ReadPicture(folder, "buttonsettings.gif", 1, failures);
    pictures.about = ReadPicture(folder, "Buttonabout.gif", 1, failures);
    pictures.exit = ReadPicture(folder, "buttonexit.gif", 1, failures);
    for (int16_t gameType = 1; gameType <= 3; ++gameType) {
        pictures.strips[gameType] =
            ReadPicture(folder, kStripFiles[gameType], kStripCells, failures);
    }
    pictures.background = ReadPicture(folder, "BG2.gif", 1, failures);
    pictures.numbers = ReadPicture(folder, "numbers.gif", 1, failures);
    pictures.line = ReadPicture(folder, "line.gif", 1, failures);
    return read;
}

QImage ReadStrip(int16_t skin, int16_t gameType) {
    if (gameType < 1 || gameType > 3) {
        return {};
    }
    std::vector<std::string> ignored;
    return ReadPicture(SkinFolder(skin), kStripFiles[gameType], kStripCells, ignored);
}

std::string WhatIsMissing(const SkinRead& read) {
    std::string text = "The skin \"" + SkinName(read.skin) + "\" could not be loaded: ";
    for (std::size_t i = 0; i < read.failures.size(); ++i) {
        text += (i == 0 ? "" : ", ") + read.failures[i];
    }
    return text + ".";
}
