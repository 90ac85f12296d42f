#pragma once
// What-if runs: design values changed for one run without touching the design files. The
// changes are written into a scratch copy of the content folder, which then loads and is
// checked exactly as the shipped files are, by the game as by the simulator.
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// FILE.FIELD=VALUE. FILE is a design file's name without .json (`summonPower`, `03_stoneTroll`),
// `Kind/name` when two kinds share a name, or `GameDesign` for the root; FIELD a member path
// such as `costBase` or `prizes[0].amount`; VALUE JSON, or a text when it does not parse.
struct DesignOverride {
    std::string file;
    std::string field;
    std::string value;

    // Throws std::invalid_argument saying what is wrong with `text`.
    static DesignOverride Parse(const std::string& text);
    std::string ToString() const { return file + "." + field + "=" + value; }
};

// --sweep FILE.FIELD=A,B,C: one override per value, in order.
std::vector<DesignOverride> ParseSweep(const std::string& text);

class ScratchContent {
public:
    // Copies the design files of `contentDir` (art and sound are linked, not copied) and applies
    // `changes` in order. Throws std::invalid_argument naming the file and the field of a change
    // that does not fit: an unknown file or field, or a value of another type than the field's.
    ScratchContent(const std::string& contentDir, const std::vector<DesignOverride>& changes);
    ~ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace tools
