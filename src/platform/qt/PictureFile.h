// Loading a picture file into memory, apart from any control, so that a whole skin can be
// loaded before any of it is shown.
#pragma once

#include "platform/Result.h"

#include <QImage>
#include <cstddef>
#include <string>

// The largest picture file read. An encoder spends at most one 12-bit code on a pixel, plus a
// clear code every few thousand codes and a length byte every 255 bytes, so the GIF of any
// picture within kMaxPictureSide (GifDecode.h) fits in it, even one of noise (22 MiB at 4096
// by 4096); the file and its decoded pixels together stay under 100 MB.
constexpr std::size_t kMaxPictureFile = 25 * 1024 * 1024;

// The picture in the file at `path` (the file system's bytes) as 32-bit pixels, or why it
// cannot be had: not a regular file, unreadable, too large, damaged, or claiming a size in its
// header that is empty or beyond kMaxPictureSide.
platform::Result<QImage> LoadPictureFile(const std::string& path);
