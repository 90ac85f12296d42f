/*
 * Loads a content folder of JSON design files into owned Asset objects and records faults in a
 * list instead of stopping at the first one. Load lists and reads the files, then Build parses the
 * texts, creates the assets, has each read its fields and finally calls OnLoaded on them. Reading
 * and parsing may run in parallel through the caller's spread function; the later steps run one at
 * a time in file order, which keeps the outcome repeatable. References resolve through the guid
 * index, which is complete before the first Read. A table keyed by folder holds the shared
 * databases until it is cleared.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

void LogError(const std::string& line) {
    Log::Error(line);
}

// nlohmann reports a byte offset; designers want line and column.
std::string ParseErrorText(const std::string& text, const Json::parse_error& e) {
    std::size_t line = 1, column = 1;
    std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string detail = e.what();
    // Keep only the parser's own explanation, without its exception prefix and position.
    auto colon = detail.find(": ");
    if (colon != std::string::npos) detail = detail.substr(colon + 2);
    return "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
           detail;
}

// Walks a text the DOM parser refused for a reason other than its syntax (a number too large
// for a double), only to say at which field the walk stopped.
class FieldTracker : public nlohmann::json_sax<Json> {
public:
    // Stays empty until parse_error fills it from the open frames.
    std::string path;
    std::size_t byte = 0;
    std::string token;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        frames_.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& name) override {
        frames_.back().key = name;
        return true;
    }
    bool end_object() override { return End(); }
    bool start_array(std::size_t) override {
        frames_.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override { return End(); }
    // Called when the walk meets the number it cannot represent. The open frames, outermost first,
    // spell the field: in {"cost": [1, 1e999]} they are an object at key "cost" and an array at
    // index 1, giving "cost[1]". Returning false ends the walk.
    bool parse_error(std::size_t position, const std::string& last,
                     const nlohmann::detail::exception&) override {
        byte = position;
        token = last;
        for (const Frame& f : frames_) {
            if (f.array)
                path += "[" + std::to_string(f.index) + "]";
            else
                path += (path.empty() ? "" : ".") + f.key;
        }
        return false;
    }

private:
    struct Frame {
        bool array;
        // Number of elements already finished, which is also the index of the one being read.
        std::size_t index;
        std::string key;
    };
    bool Value() {
        // Only arrays count their values; in an object the current key already names the place.
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return true;
    }
    bool End() {
        // The closed container is itself a value of its parent, so the parent's frame must be on
        // top again before Value counts it.
        frames_.pop_back();
        return Value();
    }
    std::vector<Frame> frames_;
};

std::string LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string DisplayBase(const fs::path& dir) {
    fs::path base = fs::absolute(dir).lexically_normal();
    // A trailing slash leaves the file name empty, so "/game/Content/" is cut back to
    // "/game/Content" and shown as "Content".
    if (base.filename().empty()) base = base.parent_path();
    return base.filename().generic_string();
}

bool ReadFile(const fs::path& path, std::string& out) {
    // Binary mode keeps the bytes as they are on disk, so the positions the parser reports match
    // the text. An empty file counts as read and fails later, in parsing.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = ss.str();
    return true;
}

// Returns only when every job is done, which lets the jobs refer to the caller's locals. Jobs may
// overlap, so each must write to its own slot and leave shared lists such as errors_ alone.
void Each(const AssetLoadOptions::Spread& spread, int jobs, const std::function<void(int)>& job) {
    if (spread) {
        spread(jobs, job);
        return;
    }
    for (int j = 0; j < jobs; ++j) job(j);
}

// A file's text as JSON, or what is wrong with it.
struct Parsed {
    Json json;
    std::string field;
    std::string error;  // empty when parsed
};

// Touches nothing but its argument and its own result, so several calls can run at once. Faults
// come back in the result for Build to record in file order.
Parsed Parse(const std::string& text) {
    Parsed out;
    try {
        out.json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        out.error = ParseErrorText(text, e);
    } catch (const Json::exception&) {
        // Well-formed but not representable, as 1e999 is for a double.
        FieldTracker tracker;
        Json::sax_parse(text, &tracker);
        // The reported position lies at the end of the number, so its length is taken off to point
        // at its start. In {"a":1e999} the position is 10 and the token has 5 characters, so start
        // is 5 and the column shown is 6.
        const std::size_t start =
            tracker.byte >= tracker.token.size() ? tracker.byte - tracker.token.size() : 0;
        out.field = tracker.path;
        out.error = "number " + tracker.token + " is too large (at " + LineAndColumn(text, start + 1) + ")";
    }
    return out;
}

// Carries an asset's JSON from its creation to its Read. The asset pointer is borrowed; owned_
// holds the object.
struct Pending {
    Asset* asset;
    Json json;
    std::string file;
};

}  // namespace

std::unique_ptr<AssetDatabase> AssetDatabase::Load(const fs::path& contentDir,
                                                   const AssetLoadOptions& options) {
    std::unique_ptr<AssetDatabase> db(new AssetDatabase());
    const std::string base = DisplayBase(contentDir);
    auto display = [&](const fs::path& rel) { return (fs::path(base) / rel).generic_string(); };

    // The error_code overloads are used so that a file system fault becomes an entry in errors_
    // rather than an exception.
    std::error_code ec;
    if (!fs::is_directory(contentDir, ec)) {
        db->errors_.push_back({base, "", "content folder not found"});
        return db;
    }

    std::vector<SourceFile> resources;
    const fs::path resourceDir = contentDir / options.resourceFolder;
    if (!fs::is_directory(resourceDir, ec)) {
        db->errors_.push_back({display(options.resourceFolder), "", "folder not found"});
    } else {
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator
                 it(resourceDir, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
        }
        // Files found before the listing failed are still loaded.
        if (ec) db->errors_.push_back({display(options.resourceFolder), "", "cannot list: " + ec.message()});
        // Directory order is unspecified. Sorting fixes the order of resources() and decides which
        // of two files with the same guid is kept.
        std::sort(files.begin(), files.end());
        std::vector<SourceFile> read(files.size());
        // Not a vector of bool, whose packed bits share bytes: jobs writing neighbouring entries
        // at once would race.
        std::vector<char> readable(files.size());
        Each(options.spread, static_cast<int>(files.size()), [&](int i) {
            const fs::path& f = files[static_cast<std::size_t>(i)];
            // Lexically, as the files were listed under the folder: resolving every step of
            // both paths on disk costs a dozen system calls a file.
            std::error_code relEc;
            fs::path rel = f.lexically_relative(contentDir);
            // Falls back to the disk when the two paths cannot be related by their text alone, or
            // when the result would climb out of the content folder.
            if (rel.empty() || *rel.begin() == "..") rel = fs::relative(f, contentDir, relEc);
            SourceFile& src = read[static_cast<std::size_t>(i)];
            src.path = display(rel);
            readable[static_cast<std::size_t>(i)] = ReadFile(f, src.text);
        });
        // Faults are recorded here, after the parallel part, so errors_ has a single writer and
        // follows the sorted order.
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!readable[i]) {
                db->errors_.push_back({read[i].path, "", "cannot be read"});
                continue;
            }
            resources.push_back(std::move(read[i]));
        }
    }

    std::optional<SourceFile> root;
    // An empty rootFile asks for no root at all and is not an error.
    if (!options.rootFile.empty()) {
        SourceFile src{display(options.rootFile), {}};
        if (!fs::is_regular_file(contentDir / options.rootFile, ec)) {
            db->errors_.push_back({src.path, "", "file not found"});
        } else if (!ReadFile(contentDir / options.rootFile, src.text)) {
            db->errors_.push_back({src.path, "", "cannot be read"});
        } else {
            root = std::move(src);
        }
    }
    db->Build(resources, root, options.spread);
    return db;
}

std::unique_ptr<AssetDatabase> AssetDatabase::FromSources(const std::vector<SourceFile>& resources,
                                                          const std::optional<SourceFile>& root) {
    std::unique_ptr<AssetDatabase> db(new AssetDatabase());
    db->Build(resources, root);
    return db;
}

void AssetDatabase::Build(const std::vector<SourceFile>& resources, const std::optional<SourceFile>& root,
                          const AssetLoadOptions::Spread& spread) {
    std::vector<Pending> pending;
    std::map<std::string, std::string> guidFiles;

    // Every text is parsed first (each on its own), the assets made from them in file order.
    const std::size_t count = resources.size() + (root ? 1 : 0);
    std::vector<Parsed> parsed(count);
    Each(spread, static_cast<int>(count), [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        // The root, if there is one, takes the last slot, after all the resources.
        parsed[at] = Parse(at < resources.size() ? resources[at].text : root->text);
    });

    // Makes the empty asset for one parsed file and queues its JSON for reading. On a fault it
    // records one error and returns null, and the file contributes no asset.
    auto create = [&](const SourceFile& src, Parsed& text, bool isRoot) -> Asset* {
        if (!text.error.empty()) {
            errors_.push_back({src.path, text.field, text.error});
            return nullptr;
        }
        Json json = std::move(text.json);
        if (!json.is_object()) {
            errors_.push_back({src.path, "", "expected a JSON object"});
            return nullptr;
        }
        auto kindIt = json.find("kind");
        if (kindIt == json.end() || !kindIt->is_string() || kindIt->get_ref<const std::string&>().empty()) {
            errors_.push_back({src.path, "kind", kindIt == json.end() ? "missing" : "expected a kind name"});
            return nullptr;
        }
        const std::string kind = kindIt->get<std::string>();
        std::string guid;
        auto guidIt = json.find("guid");
        if (guidIt == json.end()) {
            if (!isRoot) {
                errors_.push_back({src.path, "guid", "missing"});
                return nullptr;
            }
        } else if (!guidIt->is_string() || guidIt->get_ref<const std::string&>().empty()) {
            errors_.push_back({src.path, "guid", "expected a non-empty text"});
            return nullptr;
        } else {
            guid = guidIt->get<std::string>();
            // The first file to claim a guid keeps it; a later one is refused with an error naming
            // the first.
            auto [it, added] = guidFiles.emplace(guid, src.path);
            if (!added) {
                errors_.push_back(
                    {src.path, "guid", "\"" + guid + "\" is already the guid of " + it->second});
                return nullptr;
            }
        }
        std::unique_ptr<Asset> asset = AssetKinds::Create(kind);
        if (!asset) {
            errors_.push_back({src.path, "kind",
                               AssetKinds::IsAbstract(kind) ? "\"" + kind + "\" is an abstract kind"
                                                            : "unknown kind \"" + kind + "\""});
            // Frees the guid this file has just claimed, so a later file with the same guid can
            // still load.
            if (!guid.empty()) guidFiles.erase(guid);
            return nullptr;
        }
        asset->kind = kind;
        asset->guid = guid;
        asset->sourceFile = src.path;
        // The file stem is the default name; a "name" that is not a text leaves it in place and is
        // reported in the reading pass.
        asset->name = fs::path(src.path).stem().string();
        auto nameIt = json.find("name");
        if (nameIt != json.end() && nameIt->is_string()) asset->name = nameIt->get<std::string>();
        Asset* raw = asset.get();
        owned_.push_back(std::move(asset));
        // The raw pointer stays valid as owned_ grows, because only the unique_ptrs move, not the
        // assets.
        if (!guid.empty()) byGuid_.emplace(guid, raw);
        pending.push_back({raw, std::move(json), src.path});
        return raw;
    };

    for (std::size_t i = 0; i < resources.size(); ++i)
        if (Asset* a = create(resources[i], parsed[i], false)) resources_.push_back(a);
    // Created last, so a root sharing a guid with a resource is the one refused. root_ stays null
    // in that case.
    if (root) root_ = create(*root, parsed.back(), true);

    auto resolve = [this](std::string_view guid) { return Find(guid); };
    // A second pass, because a field may refer to an asset from a later file; by now every guid
    // that will resolve is in byGuid_.
    for (auto& p : pending) {
        AssetReadContext context{p.file, resolve, &errors_, &sprites_};
        AssetValue value(p.json, "", context);
        AssetReader reader(value);
        // These three were handled at creation, so they are marked as dealt with before
        // ReportUnread looks for fields nobody asked for.
        reader.Skip("kind");
        reader.Skip("guid");
        reader.Skip("name");
        if (reader.Has("name") && !p.json["name"].is_string())
            errors_.push_back({p.file, "name", "expected a text"});
        try {
            p.asset->Read(reader);
            reader.ReportUnread();
        } catch (const std::exception& e) {
            // The asset stays in the database with whatever it had read before the exception, and
            // the remaining assets are still read.
            errors_.push_back({p.file, "", std::string("cannot be read: ") + e.what()});
        }
    }
    // A separate loop, so OnLoaded can use the fields of other assets. It also runs for assets
    // whose Read failed, so an override cannot assume complete fields.
    for (auto& p : pending) {
        try {
            p.asset->OnLoaded();
        } catch (const std::exception& e) {
            errors_.push_back({p.file, "", std::string("cannot be prepared: ") + e.what()});
        }
    }
}

Asset* AssetDatabase::Find(std::string_view guid) const {
    auto it = byGuid_.find(std::string(guid));
    return it == byGuid_.end() ? nullptr : it->second;
}

namespace {
std::map<std::string, std::shared_ptr<AssetDatabase>>& SharedTable() {
    static std::map<std::string, std::shared_ptr<AssetDatabase>> table;
    return table;
}

// Resolves the path so that different spellings of one folder share an entry. The folder need not
// exist, and if resolving fails the absolute path is used.
std::string SharedKey(const fs::path& contentDir) {
    std::error_code ec;
    fs::path key = fs::weakly_canonical(contentDir, ec);
    if (ec) key = fs::absolute(contentDir).lexically_normal();
    return key.generic_string();
}
}  // namespace

std::shared_ptr<AssetDatabase> AssetDatabase::Shared(const fs::path& contentDir) {
    auto& slot = SharedTable()[SharedKey(contentDir)];
    // The database is kept even when it has errors, so a faulty folder is neither loaded nor
    // logged again until ClearShared.
    if (!slot) {
        slot = Load(contentDir);
        for (const auto& e : slot->errors()) LogError(e.ToString());
    }
    return slot;
}

void AssetDatabase::Share(const fs::path& contentDir, std::shared_ptr<AssetDatabase> database) {
    auto& slot = SharedTable()[SharedKey(contentDir)];
    // If the folder already has a database, the one passed in is dropped. Errors are not logged on
    // this route.
    if (!slot) slot = std::move(database);
}

// Callers that still hold a shared_ptr keep their database; the next Shared call loads a fresh
// one.
void AssetDatabase::ClearShared() {
    SharedTable().clear();
}

}  // namespace engine
