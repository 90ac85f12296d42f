/*
 * Draws a bar on standard error that each Update rewrites in place, once a second has passed since
 * construction; the destructor wipes it, so later output starts on a clean line.
 */
#include "tools/ProgressLine.h"

#include <unistd.h>

#include <cstdio>

namespace tools {

ProgressLine::ProgressLine(std::string what, int total)
    : what_(std::move(what)),
      total_(total),
      enabled_(isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()) {}

ProgressLine::~ProgressLine() {
    if (!shown_) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}

void ProgressLine::Update(int done) {
    if (!enabled_) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    if (elapsed < 1.0) return;
    shown_ = true;
    const int width = 30;
    // Integer division rounds down: 5 of 20 runs fill 5 * 30 / 20 = 7 cells. A total of 0 shows a
    // full bar.
    const int filled = total_ > 0 ? done * width / total_ : width;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(width, '.');
    // What is left, from the pace so far.
    std::string eta;
    if (done > 0 && done < total_) {
        // 5 of 20 runs in 10 seconds leave 2 * 15 = 30, shown as 0:30.
        const int left = static_cast<int>(elapsed / done * (total_ - done));
        char text[32];
        std::snprintf(text, sizeof text, ", about %d:%02d left", left / 60, left % 60);
        eta = text;
    }
    std::fprintf(stderr, "\r\033[K%s [%s] %d/%d runs%s", what_.c_str(), bar.c_str(), done, total_,
                 eta.c_str());
    std::fflush(stderr);
}

}  // namespace tools
