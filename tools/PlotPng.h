#pragma once
// The plots' PNG files, compressed in parallel: the rows are cut into bands that are filtered and
// deflated side by side, each band's stream primed with the end of the band before it, and the
// bands joined into one zlib stream. The file is the same whatever the number of threads.
#include <string>

namespace tools {

// `pixels`: premultiplied ARGB words in the machine's byte order, `stride` bytes a row (an image
// surface's layout). An opaque picture is written as RGB, any other as RGBA with the alpha taken
// back out. `threads`: at most that many, 0 for every core. False with `error` naming the file
// when it cannot be written.
bool WritePlotPng(const std::string& path, const unsigned char* pixels, int width, int height, int stride,
                  int threads, std::string& error);

}  // namespace tools
