/*
 * Finds a DejaVu Sans file on disk, regular or bold, and returns its path, or an empty string with
 * the reason in error. BEAMCALLER_FONT takes precedence; otherwise the fonts folders of the user's
 * data directories are searched recursively before the system ones, and the first match wins.
 */
#include "engine/draw/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

std::string FontLocator::Find(bool bold, std::string& error) {
    // The override ignores bold, and a missing file fails here instead of falling back to the
    // search. An empty value counts as unset.
    if (const char* forced = std::getenv("BEAMCALLER_FONT"); forced && *forced) {
        if (fs::is_regular_file(forced)) return forced;
        error = std::string("BEAMCALLER_FONT names a file that does not exist: ") + forced;
        return {};
    }
    const std::string wanted = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<fs::path> roots;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
        roots.emplace_back(fs::path(home) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home)
        roots.emplace_back(fs::path(home) / ".local/share/fonts");
    std::string dirs = "/usr/local/share:/usr/share";
    // Replaces the default list rather than adding to it; "/a::/b" gives /a/fonts and /b/fonts, as
    // empty entries are skipped.
    if (const char* d = std::getenv("XDG_DATA_DIRS"); d && *d) dirs = d;
    std::stringstream split(dirs);
    for (std::string dir; std::getline(split, dir, ':');)
        if (!dir.empty()) roots.emplace_back(fs::path(dir) / "fonts");

    std::error_code ec;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto it =
                 fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == wanted && it->is_regular_file(ec)) return it->path().string();
        }
    }
    std::ostringstream msg;
    msg << "font " << wanted << " not found under the fonts folders of the data directories (" << dirs
        << "); install the Debian package fonts-dejavu-core or set BEAMCALLER_FONT to a .ttf file";
    error = msg.str();
    return {};
}

}  // namespace engine
