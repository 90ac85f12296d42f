/*
 * Parses design overrides and applies them to a scratch copy of the content folder.
 * DesignOverride::Parse splits one text and checks its path, ParseSweep builds on it to make one
 * override per value, and ScratchContent copies the files and runs Apply for each change. Every
 * change reads and rewrites its file, so a later one sees the earlier ones. The copy lasts as long
 * as the ScratchContent object, which must therefore outlive any use of dir().
 */
#include "tools/DesignOverrides.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The casts matter: isspace is undefined for negative values, which a plain char holding a
// non-ASCII byte can be.
std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

// One step into a JSON document, a member name or a list index. An empty name can mark an index
// because FieldPath refuses empty names.
struct Step {
    std::string member;  // empty for an index
    std::size_t index = 0;
};

// Reads the path from left to right: prizes[0].amount becomes member prizes, index 0, member
// amount. An empty path, an empty name as in a..b, and brackets that are empty, unclosed or hold
// anything but digits throw.
std::vector<Step> FieldPath(const std::string& field) {
    std::vector<Step> steps;
    std::size_t i = 0;
    const auto bad = [&] {
        return std::invalid_argument("field \"" + field + "\" is not a member path like a.b[2].c");
    };
    while (i < field.size()) {
        if (field[i] == '[') {
            const std::size_t close = field.find(']', i);
            if (close == std::string::npos || close == i + 1) throw bad();
            const std::string digits = field.substr(i + 1, close - i - 1);
            for (char c : digits)
                if (!std::isdigit(static_cast<unsigned char>(c))) throw bad();
            steps.push_back({"", static_cast<std::size_t>(std::stoull(digits))});
            i = close + 1;
            if (i < field.size() && field[i] == '.') ++i;
            continue;
        }
        std::size_t end = field.find_first_of(".[", i);
        if (end == std::string::npos) end = field.size();
        if (end == i) throw bad();
        steps.push_back({field.substr(i, end - i), 0});
        i = end;
        if (i < field.size() && field[i] == '.') ++i;
    }
    if (steps.empty()) throw bad();
    return steps;
}

// Worded to fill Apply's message, as in "is a number, not a text".
const char* TypeName(const Json& j) {
    if (j.is_boolean()) return "true or false";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    if (j.is_object()) return "a record";
    return "null";
}

// Whether `value` may stand where `old` stands; a null field takes a text (an asset reference).
bool Fits(const Json& old, const Json& value) {
    if (old.is_null()) return value.is_null() || value.is_string();
    // Whole-number fields are checked by the loader, as in the files.
    if (old.is_number()) return value.is_number();
    if (old.is_string()) return value.is_string() || value.is_null();
    // True/false values, lists and records need the same JSON type; what a list or record holds is
    // not compared here.
    return old.type() == value.type();
}

// Resolves the FILE part to exactly one path: Kind/name directly, a bare name by trying each
// folder of MyResources. Two hits throw and list the choices, as the order of directory entries is
// no basis for picking one.
fs::path FindFile(const fs::path& content, const std::string& name) {
    if (name == "GameDesign") return content / "GameDesign.json";
    const fs::path resources = content / "MyResources";
    std::vector<fs::path> found;
    const auto slash = name.find('/');
    std::error_code ec;
    if (slash != std::string::npos) {
        const fs::path p = resources / name.substr(0, slash) / (name.substr(slash + 1) + ".json");
        if (fs::is_regular_file(p, ec)) found.push_back(p);
    } else {
        // With the error code a missing MyResources gives an empty loop, and so the "no design
        // file" message below instead of a filesystem exception.
        for (const auto& kind : fs::directory_iterator(resources, ec)) {
            const fs::path p = kind.path() / (name + ".json");
            if (fs::is_regular_file(p, ec)) found.push_back(p);
        }
    }
    if (found.size() == 1) return found.front();
    if (found.empty())
        throw std::invalid_argument("--set " + name +
                                    ": no design file of that name (GameDesign, or a file of "
                                    "MyResources/<kind>/ without .json)");
    std::string kinds;
    for (const fs::path& p : found) kinds += " " + p.parent_path().filename().string() + "/" + name;
    throw std::invalid_argument("--set " + name +
                                ": more than one kind has a file of that name; say which:" + kinds);
}

Json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Parsing without exceptions yields a discarded value on bad input, which is then reported
    // with the file's name. A file that cannot be opened reads as empty and ends there too.
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded()) throw std::invalid_argument(path.filename().string() + ": not JSON");
    return j;
}

// Follows the path with `at`, a pointer into `doc`, replaces the value it ends on and writes the
// whole document back. The ordered JSON type keeps the members in their order. All checks come
// before the file is opened for writing, so a refused change leaves it whole.
void Apply(const fs::path& content, const DesignOverride& change) {
    const fs::path file = FindFile(content, change.file);
    const std::string where = file.lexically_relative(content).string() + ": " + change.field;
    Json doc = ReadJson(file);
    Json* at = &doc;
    for (const Step& step : FieldPath(change.field)) {
        if (step.member.empty()) {
            if (!at->is_array() || step.index >= at->size())
                throw std::invalid_argument(
                    where + ": no element [" + std::to_string(step.index) + "]" +
                    (at->is_array() ? fmt::format(" (the list holds {})", at->size()) : ""));
            at = &(*at)[step.index];
        } else {
            // Must be checked before the access below: operator[] would insert a missing member,
            // and a misspelt field would pass as a new one.
            if (!at->is_object() || !at->contains(step.member)) {
                std::string members;
                if (at->is_object())
                    for (const auto& [key, v] : at->items())
                        if (key != "kind" && key != "guid") members += (members.empty() ? "" : ", ") + key;
                throw std::invalid_argument(where + ": no member \"" + step.member + "\"" +
                                            (members.empty() ? "" : " (members: " + members + ")"));
            }
            at = &(*at)[step.member];
        }
    }
    if (change.field == "kind" || change.field == "guid")
        throw std::invalid_argument(where + ": names the asset and cannot be changed");
    // 30 parses as a number and true as a boolean, while stoneTroll is no JSON and is taken as a
    // text. A text that looks like a number needs its own quotes, "30".
    Json value = Json::parse(change.value, nullptr, false);
    if (value.is_discarded()) value = change.value;
    if (!Fits(*at, value))
        throw std::invalid_argument(where + ": is " + TypeName(*at) + ", not " + TypeName(value) + " (\"" +
                                    change.value + "\")");
    *at = value;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << "\n";
    // Flushing first brings out a write that fails only when the buffer is emptied.
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

// Cuts at the first dot and the first equals sign, so later ones stay in the field or value:
// a.b[0].c=1.5 gives file a, field b[0].c and value 1.5.
DesignOverride DesignOverride::Parse(const std::string& text) {
    const auto eq = text.find('=');
    const auto dot = text.find('.');
    if (eq == std::string::npos || dot == std::string::npos || dot > eq || dot == 0 || dot + 1 == eq)
        throw std::invalid_argument("\"" + text +
                                    "\" is not FILE.FIELD=VALUE (for example summonPower.costBase=30)");
    DesignOverride o;
    o.file = Trim(text.substr(0, dot));
    o.field = Trim(text.substr(dot + 1, eq - dot - 1));
    o.value = Trim(text.substr(eq + 1));
    // Called only for its exception, so a malformed path fails before any folder is copied.
    FieldPath(o.field);
    return o;
}

// The text is parsed as a single override first, and each value then goes into a copy of it:
// x.y=[1,2],[3,4] gives two overrides, with the values [1,2] and [3,4].
std::vector<DesignOverride> ParseSweep(const std::string& text) {
    const DesignOverride base = DesignOverride::Parse(text);
    std::vector<DesignOverride> out;
    // Values are split at commas outside brackets, so a list value stays whole.
    int depth = 0;
    std::string current;
    const auto push = [&] {
        DesignOverride o = base;
        o.value = Trim(current);
        if (o.value.empty()) throw std::invalid_argument("--sweep " + text + ": an empty value");
        out.push_back(o);
        current.clear();
    };
    for (char c : base.value) {
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        if (c == ',' && depth == 0) {
            push();
            continue;
        }
        current += c;
    }
    // The last value has no comma after it. This call also makes 1,2, fail, since nothing follows
    // its last comma.
    push();
    return out;
}

ScratchContent::ScratchContent(const std::string& contentDir, const std::vector<DesignOverride>& changes) {
    // Made absolute because the links below store this path; a relative target would be looked up
    // from the scratch folder.
    const fs::path source = fs::absolute(contentDir);
    std::error_code ec;
    if (!fs::is_regular_file(source / "GameDesign.json", ec))
        throw std::invalid_argument(contentDir + ": holds no GameDesign.json");
    // mkdtemp replaces the six X in place, so it needs a writable string, which then holds the
    // real name.
    std::string pattern = (fs::temp_directory_path() / "beamcaller-design-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for --set");
    dir_ = pattern;
    try {
        for (const auto& entry : fs::directory_iterator(source)) {
            const fs::path name = entry.path().filename();
            // Only what Apply may rewrite is copied. Writing through a link would change the
            // original file.
            if (name == "GameDesign.json" || name == "MyResources")
                fs::copy(entry.path(), dir_ / name, fs::copy_options::recursive);
            else
                fs::create_symlink(entry.path(), dir_ / name);
        }
        for (const DesignOverride& change : changes) Apply(dir_, change);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the folder is
        // removed here.
        fs::remove_all(dir_, ec);
        throw;
    }
}

ScratchContent::~ScratchContent() {
    std::error_code ec;
    // Removes the links themselves, not what they point to; the error code keeps the destructor
    // from throwing.
    fs::remove_all(dir_, ec);
}

}  // namespace tools
