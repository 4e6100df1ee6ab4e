/*
 * Keeps the values in a map in memory and hands a copy of the whole map to StoreFile when it
 * saves. Changes set `changed_`; while it is set, `update` adds up the time and saves after
 * `saveDelay`. `flush` also waits for the file's thread, and the destructor relies on that.
 */
#include "engine/store/store.h"

#include "engine/application.h"
#include "engine/store/store_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace thistlecap {
namespace {

/// Some keys change every frame, so changes are gathered for a moment before they are written.
constexpr float saveDelay = 1;

} // namespace

Store& store() {
    return *host().store;
}

Store::Store(std::string path) {
    if (path.empty())
        return;
    file_ = std::make_unique<StoreFile>(std::move(path));
    values_ = file_->read();
}

Store::~Store() {
    flush();
}

template <class T>
const T* Store::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // `get_if` gives null for another type, so `getFloat` on a key that holds the integer 3
    // returns the fallback, not 3.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Store::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Store::has(std::string_view key) const {
    return values_.contains(key);
}

void Store::set(std::string_view key, int value) {
    assign(key, value);
}

void Store::set(std::string_view key, float value) {
    assign(key, value);
}

void Store::set(std::string_view key, std::string_view value) {
    assign(key, std::string(value));
}

int Store::add(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, where two `int` values cannot overflow: 2147483647 + 1 is then clamped to
    // 2147483647. A key of another type counts as 0 and becomes an integer.
    const std::int64_t exact = std::int64_t{getInt(key)} + amount;
    const int sum = static_cast<int>(std::clamp<std::int64_t>(exact, Limits::min(), Limits::max()));
    set(key, sum);
    return sum;
}

// Setting an equal value again marks nothing, so doing it every frame causes no writes. The type
// is compared too: the integer 1 and the float 1 differ.
void Store::assign(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry == values_.end())
        values_.emplace(key, std::move(value));
    else if (entry->second != value)
        entry->second = std::move(value);
    else
        return;
    changed_ = true;
}

void Store::erase(std::string_view key) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
        values_.erase(entry);
        changed_ = true;
    }
}

void Store::clear() {
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

void Store::save() {
    // `changed_` is cleared before the outcome of a write is known, so `isBehind` is what makes a
    // later save repeat a failed one.
    if (file_ && (changed_ || file_->isBehind()))
        file_->write(values_);
    changed_ = false;
    unsavedSeconds_ = 0;
}

void Store::flush() {
    save();
    if (file_)
        file_->wait();
}

void Store::update(float seconds) {
    if (!changed_)
        return;
    // Later changes do not restart the count, so a key that changes every frame is still saved
    // about once a second.
    unsavedSeconds_ += seconds;
    if (unsavedSeconds_ >= saveDelay)
        save();
}

} // namespace thistlecap
