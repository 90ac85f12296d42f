/*
 * Holds preferences as one JSON object in memory. Getters, setters and deletes reach it through
 * Values(), which reads the file on first use or when the data path has changed. Only Save()
 * writes to disk, so unsaved edits are lost when the path changes or Unload() runs.
 */
#include "engine/core/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct PrefsState {
    std::optional<nlohmann::json> values;  // loaded lazily
    std::string loadedFrom;
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

nlohmann::json ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nlohmann::json::object();  // no file yet
    std::stringstream buf;
    buf << in.rdbuf();
    // With exceptions off, bad syntax yields a discarded value. That, and valid JSON such as an
    // array, becomes an empty object, because the keyed access in the setters needs an object.
    auto parsed = nlohmann::json::parse(buf.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("preferences file " + path + " is not a JSON object; starting with empty preferences");
        return nlohmann::json::object();
    }
    return parsed;
}

nlohmann::json& Values() {
    auto& s = State();
    std::string path = PlayerPrefs::filePath();
    // The data folder can move (tests point it elsewhere); follow it.
    if (!s.values || s.loadedFrom != path) {
        s.values = ReadFile(path);
        s.loadedFrom = path;
    }
    return *s.values;
}

}  // namespace

std::string PlayerPrefs::filePath() {
    return Application::persistentDataPath() + "/prefs.json";
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& v = Values();
    auto it = v.find(key);
    // A missing key or another type gives the default, with no conversion: 3 stored by SetInt
    // reads as the default through GetFloat, which accepts only a JSON float.
    if (it == v.end() || !it->is_number_integer()) return defaultValue;
    return it->get<int>();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Values()[key] = static_cast<double>(value);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_number_float()) return defaultValue;
    return static_cast<float>(it->get<double>());
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& v = Values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Values().contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Values().erase(key);
}

void PlayerPrefs::DeleteAll() {
    Values() = nlohmann::json::object();
}

// The data is synced before the rename; otherwise a crash could leave prefs.json naming a file
// whose contents never reached the disk. A failure up to and including the rename removes the
// temporary file and leaves the old prefs.json in place.
bool PlayerPrefs::Save() {
    const std::string path = filePath();
    const std::string tmp = path + ".tmp";
    const std::string data = Values().dump(2) + "\n";
    auto fail = [&](const char* what) {
        Log::Error(std::string("cannot save preferences to ") + path + " (" + what +
                   "): " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    if (!WriteAll(fd, data.data(), data.size()) || ::fsync(fd) != 0) {
        // close() may overwrite errno, so the write error is kept for the message.
        int e = errno;
        ::close(fd);
        errno = e;
        return fail("write");
    }
    if (::close(fd) != 0) return fail("close");
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename");
    // Make the rename itself durable.
    int dir = ::open(Application::persistentDataPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new file is already in place, so failing to open or sync the folder still
    // returns true.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void PlayerPrefs::Unload() {
    State().values.reset();
    State().loadedFrom.clear();
}

}  // namespace engine
