#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace thistlecap {

class StoreFile;

/// The values that are kept between runs: integers, floats and strings, by key.
///
/// They live in memory, so reading a key every frame is cheap. A store with a file saves itself.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Starts from the JSON file at `path` and saves to it. With no path it starts empty and is never saved.
    explicit Store(std::string path = {});
    /// Saves what is unsaved, and waits for it.
    ~Store();

    /// The integer under `key`; `fallback` if the key is missing or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    /// The float under `key`; `fallback` if the key is missing or holds another type.
    float getFloat(std::string_view key, float fallback = 0) const;
    /// The string under `key`; `fallback` if the key is missing or holds another type.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// True if `key` holds a value of any type.
    bool has(std::string_view key) const;
    /// Every key with its value.
    const Values& values() const { return values_; }

    /// Stores an integer in place of whatever `key` held.
    void set(std::string_view key, int value);
    /// Stores a float in place of whatever `key` held.
    void set(std::string_view key, float value);
    /// Stores a string in place of whatever `key` held.
    void set(std::string_view key, std::string_view value);
    /// Adds to the integer under `key`, stopping at the limits of `int`, and returns the sum.
    int add(std::string_view key, int amount);
    /// Removes `key`.
    void erase(std::string_view key);
    /// Removes every key.
    void clear();

    /// Starts writing the changes now, without waiting for the disk.
    void save();
    /// Writes the changes and waits until they are on the disk.
    void flush();
    /// Saves changes that have waited long enough. The application calls it every frame.
    void update(float seconds);

private:
    template <class T>
    const T* find(std::string_view key) const;
    void assign(std::string_view key, Value value);

    Values values_;
    std::unique_ptr<StoreFile> file_;
    bool changed_ = false;
    float unsavedSeconds_ = 0;
};

/// The running application's store.
Store& store();

} // namespace thistlecap
