#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Runtime
{

// Stored preferences: named integers, floats and texts kept in one file in the user's data folder.
// Values live in memory; Save writes them all atomically (a temporary file in the same folder, flushed
// to disk, then renamed over the old one), so a crash leaves either the old file or the new one, never
// half of one. A file that cannot be read or parsed is reported once at error level, treated as empty,
// and replaced by the next Save. The destructor saves unsaved changes. A Save with nothing changed
// since the file was read or written leaves the file alone (a start-up that re-sets each setting to
// its value costs no disk flushes).
// A value read as another type than it was stored as gives the default, as a missing key does.
class PreferenceStore
{
public:
    static constexpr const char* defaultFileName = "preferences.json";

    // Loads folder/fileName if it exists. The folder is created on the first Save.
    explicit PreferenceStore(std::filesystem::path folder, std::string fileName = defaultFileName);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // Throws std::invalid_argument for NaN or infinity, which the file cannot hold.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False, with one error logged, when the file could not be written; the values stay in memory and
    // the old file stays as it was.
    bool Save();
    bool HasUnsavedChanges() const { return dirty; }

    // $XDG_DATA_HOME/tessik, else $HOME/.local/share/tessik, else ./tessik-data.
    static std::filesystem::path DefaultFolder();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <class T> T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path folder;
    std::filesystem::path filePath;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};

} // namespace Runtime
