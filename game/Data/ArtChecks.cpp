#include "game/Data/ArtChecks.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Empty text when `path` starts as a PNG with a picture in it, else what is wrong. The
// header is as far as a design check reads; the renderer decodes the rest.
std::string PictureProblem(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return "no picture " + path.filename().string() + " in the art folder";
    if (!fs::is_regular_file(path, ec)) return path.filename().string() + " is not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return path.filename().string() + " cannot be read";
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const std::streamsize got = in.gcount();
    if (got == 0) return path.filename().string() + " is empty";
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got < static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature, kSignature + 8, head.begin()) ||
        std::string(reinterpret_cast<const char*>(head.data()) + 12, 4) != "IHDR")
        return path.filename().string() + " is not a PNG picture";
    if (BigEndian(head.data() + 16) == 0 || BigEndian(head.data() + 20) == 0)
        return path.filename().string() + " has no pixels";
    return {};
}

}  // namespace

fs::path DesignArtFolder(const fs::path& contentDir) {
    std::error_code ec;
    if (!contentDir.empty() && fs::is_directory(contentDir / "Art", ec)) return contentDir / "Art";
    return fs::path(BEAMCALLER_CONTENT_DIR) / "Art";
}

void CheckArt(const engine::AssetDatabase& database, const fs::path& artFolder, engine::AssetErrors& out) {
    std::map<std::string, std::string> seen;  // one look per picture, however many fields name it
    for (const engine::SpriteUse& use : database.sprites()) {
        auto [it, added] = seen.try_emplace(use.name);
        if (added) it->second = PictureProblem(artFolder / (use.name + ".png"));
        if (!it->second.empty()) out.push_back({use.file, use.field, "\"" + use.name + "\": " + it->second});
    }
}
