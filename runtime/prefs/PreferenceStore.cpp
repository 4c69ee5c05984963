/*
 * Keeps preferences in memory as a map from name to int, float or text, and moves the whole map
 * between memory and one JSON file. Construction reads the file; after that, reads and changes
 * touch only the map, and a dirty flag records whether it differs from the file. Saving writes a
 * temporary file, flushes it and renames it over the real one, and clears the flag only once that
 * has succeeded. A name has one value of one type at a time, so setting it with another type
 * replaces the old value.
 */
#include "runtime/prefs/PreferenceStore.h"

#include "runtime/log/Log.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace Runtime
{

namespace
{

using Json = nlohmann::json;

// File layout: {"ints": {name: int}, "floats": {name: number}, "strings": {name: text}}.
constexpr const char* intsKey = "ints";
constexpr const char* floatsKey = "floats";
constexpr const char* stringsKey = "strings";

std::string SystemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Writes the whole buffer to a new file and flushes it to disk. Throws std::runtime_error.
void WriteDurably(const std::filesystem::path& path, const std::string& text)
{
    // O_TRUNC discards whatever an interrupted save left in a file of this name.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error(SystemError("cannot create " + path.string()));
    std::size_t written = 0;
    while (written < text.size())
    {
        // A write may take only part of the buffer: if 4096 of 10000 bytes go out, the next pass
        // starts at offset 4096 with 5904 left.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, so a write that makes no progress cannot loop forever.
        if (n <= 0)
        {
            // The message is built before close, which may overwrite errno.
            std::string error = SystemError("cannot write " + path.string());
            ::close(fd);
            throw std::runtime_error(error);
        }
        written += static_cast<std::size_t>(n);
    }
    // Must succeed before the caller renames the file; otherwise a crash could leave the final
    // name on contents that never reached the disk.
    if (::fsync(fd) != 0)
    {
        std::string error = SystemError("cannot flush " + path.string());
        ::close(fd);
        throw std::runtime_error(error);
    }
    if (::close(fd) != 0)
        throw std::runtime_error(SystemError("cannot close " + path.string()));
}

// Makes the rename itself durable; a failure here is not worth failing the save for.
void FlushDirectory(const std::filesystem::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// The path is built from the member folder, not the moved-from parameter; this relies on folder
// being declared before filePath.
PreferenceStore::PreferenceStore(std::filesystem::path storeFolder, std::string fileName)
    : folder(std::move(storeFolder)), filePath(folder / fileName)
{
    Load();
}

// Save's result is dropped here, so after a failed write the log entry is all that remains of the
// changes.
PreferenceStore::~PreferenceStore()
{
    if (dirty)
        Save();
}

std::filesystem::path PreferenceStore::DefaultFolder()
{
    // An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/user the result
    // is /home/user/.local/share/tessik.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
        return std::filesystem::path(data) / "tessik";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "tessik";
    return std::filesystem::current_path() / "tessik-data";
}

void PreferenceStore::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(filePath, error))
        return;
    auto reject = [&](const std::string& reason)
    {
        // Entries read before the bad one go as well, so a file is accepted whole or not at all.
        values.clear();
        dirty = true; // so the next Save replaces the bad file
        Log::Error("Preferences file " + filePath.string() + " " + reason +
                   "; starting with empty preferences, the file will be rewritten on the next save");
    };
    std::ifstream in(filePath, std::ios::binary);
    std::stringstream text;
    // Inserting an empty buffer sets the stream's fail state, so a zero-length file is rejected
    // here and never reaches the parser.
    if (!in || !(text << in.rdbuf()))
    {
        reject("cannot be read");
        return;
    }
    try
    {
        Json document = Json::parse(text.str());
        if (!document.is_object())
            throw std::runtime_error("not an object");
        for (const auto& [section, entries] : document.items())
        {
            if (!entries.is_object())
                throw std::runtime_error("section " + section + " is not an object");
            for (const auto& [key, value] : entries.items())
            {
                // An integer outside int's range matches no branch: 3000000000 under ints rejects
                // the whole file. So does any entry in an unknown section.
                if (section == intsKey && value.is_number_integer() &&
                    value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                    value.get<std::int64_t>() <= std::numeric_limits<int>::max())
                    values[key] = value.get<int>();
                else if (section == floatsKey && value.is_number())
                    values[key] = value.get<float>();
                else if (section == stringsKey && value.is_string())
                    values[key] = value.get<std::string>();
                else
                    throw std::runtime_error("entry " + key + " of " + section + " has the wrong type");
            }
        }
    }
    catch (const std::exception& e)
    {
        reject(std::string("is corrupt (") + e.what() + ")");
    }
}

template <class T> T PreferenceStore::Get(std::string_view key, T defaultValue) const
{
    auto found = values.find(key);
    if (found == values.end())
        return defaultValue;
    // get_if yields null when the stored type differs, which leads to the default without a
    // conversion.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    return Get(key, defaultValue);
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    return Get(key, defaultValue);
}
std::string PreferenceStore::GetString(std::string_view key, std::string defaultValue) const
{
    return Get(key, std::move(defaultValue));
}

// Marks the store dirty only on a real change. Variants holding different types compare unequal,
// so storing int 1 over float 1.0 counts as one.
void PreferenceStore::Set(std::string_view key, Value value)
{
    auto found = values.find(key);
    if (found == values.end())
        values.emplace(std::string(key), std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value)
{
    // Checked before Set, so a refused value leaves the old one and the dirty flag untouched.
    if (!std::isfinite(value))
        throw std::invalid_argument("Preference " + std::string(key) + " must be a finite number");
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    auto found = values.find(key);
    if (found == values.end())
        return;
    values.erase(found);
    dirty = true;
}

void PreferenceStore::DeleteAll()
{
    if (values.empty())
        return;
    values.clear();
    dirty = true;
}

bool PreferenceStore::Save()
{
    // Nothing changed since the file was read or written: writing it again would only cost fsyncs
    // (callers save after every setting, even one set to the value it had).
    if (std::error_code error; !dirty && std::filesystem::exists(filePath, error))
        return true;
    Json document = {{intsKey, Json::object()}, {floatsKey, Json::object()}, {stringsKey, Json::object()}};
    // Floats are widened to double for JSON, so 0.1f appears as 0.10000000149011612 and reads back
    // as the same float.
    for (const auto& [key, value] : values)
    {
        if (const int* i = std::get_if<int>(&value))
            document[intsKey][key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            document[floatsKey][key] = *f;
        else
            document[stringsKey][key] = std::get<std::string>(value);
    }
    // Sharing the folder keeps the rename within one file system, which it needs to replace the
    // file in one step.
    std::filesystem::path temporary = filePath;
    temporary += ".tmp";
    try
    {
        std::filesystem::create_directories(folder);
        // dump throws on text that is not valid UTF-8; that lands in the catch below and fails the
        // save before the temporary file is opened.
        WriteDurably(temporary, document.dump(2) + "\n");
        std::filesystem::rename(temporary, filePath);
        FlushDirectory(folder);
    }
    catch (const std::exception& e)
    {
        std::error_code ignored;
        // The error_code overload keeps the cleanup from throwing out of the handler, and a
        // temporary file that was never created is no error.
        std::filesystem::remove(temporary, ignored);
        Log::Error("Could not save preferences to " + filePath.string() + ": " + e.what());
        return false;
    }
    // Reached only on success, so after a failure the next Save or the destructor tries again.
    dirty = false;
    return true;
}

} // namespace Runtime
