// A picture box: a control that holds a picture and keeps whatever is drawn on it, restoring
// it by itself when uncovered. Positions and sizes are floating-point, shown at whole pixels.
#pragma once

#include "platform/Platform.h"
#include "platform/qt/Placement.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class PictureBox : public QWidget, public platform::Surface, public Placement {
    Q_OBJECT
public:
    // `autoSize`: the box takes the size of every picture given to it.
    PictureBox(QWidget* parent, bool autoSize, QColor background = Qt::black);

    // Shows a plain drawn button with `caption`: the stand-in of a button picture that could
    // not be loaded, so that the button can still be seen and clicked.
    void ShowPlainButton(const QString& caption);
    // Gives the box a picture: one loaded from a file, or one that another control holds.
    void SetPicture(const QImage& picture);
    const QImage& Image() const { return image_; }

    // platform::Picture
    int32_t Width() const override { return image_.width(); }
    int32_t Height() const override { return image_.height(); }
    // platform::Surface
    void CopyRect(const platform::Picture& source, int32_t sx, int32_t sy, int32_t w, int32_t h,
                  int32_t dx, int32_t dy) override;
    double TextWidth(const std::string& text) override;
    double TextHeight(const std::string& text) override;
    void SetForeColor(uint32_t rgb) override;
    void PrintText(float x, float y, const std::string& text) override;
    double ScaleWidth() const override { return image_.width(); }

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click is the left button pressed and released over the box; the second press of a
    // double click is no new click.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void Resized(int width, int height) override;

private:
    bool autoSize_;
    QColor background_;
    QColor foreColor_ = Qt::black;
    QImage image_;
    bool leftPressed_ = false;
};

// Copies the part of (sx, sy, w, h) that lies inside `source` onto `target` at (dx, dy), and
// returns where on `target` it went (empty when nothing was copied).
QRect CopyClipped(QImage& target, const QImage& source, int sx, int sy, int w, int h, int dx,
                  int dy);
