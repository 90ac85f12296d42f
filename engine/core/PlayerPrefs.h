#pragma once

#include <string>

namespace engine {

// Key-value store kept as JSON in prefs.json in the data folder. Changes stay in
// memory until Save(), which replaces the file atomically.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Returns false (and logs) when the file could not be written.
    static bool Save();

    // Drops the in-memory copy; the next access reads the file again.
    static void Unload();
    static std::string filePath();
};

}  // namespace engine
