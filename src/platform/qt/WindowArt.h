// The pictures that belong to the windows rather than to a skin: the framed white
// backgrounds, the light grey picture buttons, the About banner and the program icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A white area with a one-pixel black frame.
QImage FramedBackground(int width, int height);
// A light grey button with a black border and its caption in dark grey bold capitals.
QImage PictureButton(int width, int height, const QString& caption);
// The program's name in spaced capitals on a banner.
QImage AboutBanner(int width, int height);
// The program icon, 32 by 32.
QIcon ProgramIcon();
