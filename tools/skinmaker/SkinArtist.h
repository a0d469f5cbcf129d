// What each skin draws in its own way; Pictures.cpp puts the pieces together into the files.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>

class SkinArtist {
public:
    virtual ~SkinArtist() = default;

    // The window's background, 1280 by 1024, with the board's backdrop and the score plate
    // (Plate() under the score box, so that the digit cells match it).
    virtual QImage Background() const = 0;
    // A window button filling `area`, painted over the background that lies under it.
    virtual void Button(QPainter& painter, const QRectF& area, const QString& caption) const = 0;
    // Block image 1 to 5 (the block colours) or 6 (the flash image) filling `cell`, which is a
    // word cell or a colour-game cell.
    virtual void Block(QPainter& painter, const QRectF& cell, int image) const = 0;
    // The colour of the score plate and of the digit cells.
    virtual QColor Plate() const = 0;
    // Digit 0 to 9 on a cell already filled with Plate().
    virtual void Digit(QPainter& painter, const QRectF& cell, int digit) const = 0;
    // The bar beside the colour game's board, painted over the backdrop that lies under it.
    virtual void Bar(QPainter& painter, const QRectF& area) const = 0;
    // The word shown on a button: "Start", "Settings", "About" or "Exit" in the skin's manner.
    virtual QString Caption(const QString& word) const { return word; }
};

std::unique_ptr<SkinArtist> MakeDarkBlue();
std::unique_ptr<SkinArtist> MakeRedAndWhite();
std::unique_ptr<SkinArtist> MakeThousandAndOneNights();
