// The pictures that belong to the windows rather than to a skin: the framed white
// backgrounds, the light grey picture buttons, the About banner and the program icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// A white area with a one-pixel black frame.
QImage FramedBackground(int width, int height);
// A light grey button with rounded corners (white outside them, for the windows' white
// backgrounds) and its caption in dark grey bold capitals.
QImage PictureButton(int width, int height, const QString& caption);
// The program's name in spaced capitals on a blue banner with a piece of blocks at each end.
QImage AboutBanner(int width, int height);
// The program icon, 32 by 32.
QIcon ProgramIcon();
