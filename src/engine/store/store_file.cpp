/*
 * Reads the file on the caller's thread and writes it on its own. `write` leaves a snapshot in
 * `pending_`, replacing one not yet taken, and `serve` takes it out. `changed_` signals new work,
 * a finished write and closing alike, so each waiter tests its own condition. `mustKeep_` needs no
 * lock as long as `serve` does not touch it.
 */
#include "engine/store/store_file.h"

#include "engine/core/log.h"
#include "engine/store/atomic_write.h"
#include "engine/store/json_values.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace thistlecap {
namespace {

namespace fs = std::filesystem;

std::optional<Store::Value> toValue(const json::Json& entry) {
    if (int number = 0; json::read(entry, number))
        return number;
    // Without the float test, a whole number too large for an `int`, such as 3000000000, would
    // load as a rounded float. A stored float 3 is printed as 3.0 and so keeps its type.
    if (float number = 0; entry.is_number_float() && json::read(entry, number))
        return number;
    if (std::string text; json::read(entry, text))
        return text;
    return std::nullopt;
}

std::string toText(const Store::Values& values) {
    json::Json object = json::Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return json::print(object, 2) + '\n';
}

} // namespace

// `writer_` is the last member, so the mutex and the flags exist before `serve` starts to use
// them.
StoreFile::StoreFile(std::string path) : path_(std::move(path)), writer_([this] { serve(); }) {}

StoreFile::~StoreFile() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

Store::Values StoreFile::read() {
    if (std::error_code error; !fs::exists(path_, error))
        return {};

    std::ostringstream text;
    text << std::ifstream(path_, std::ios::binary).rdbuf();
    const json::Json object = json::parse(text.str());
    // An empty file is not JSON either, so it is set aside as well.
    if (!object.is_object()) {
        setAside();
        return {};
    }

    Store::Values values;
    for (const auto& entry : object.items()) {
        if (auto value = toValue(entry.value()))
            values.emplace(entry.key(), std::move(*value));
    }
    return values;
}

void StoreFile::setAside() {
    std::error_code error;
    std::string aside = path_ + ".damaged";
    // Looks for a free name, so that earlier copies survive: ".damaged", ".damaged-2",
    // ".damaged-3".
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = path_ + ".damaged-" + std::to_string(copy);

    // A folder or a device in the file's place is not ours to move.
    if (fs::is_regular_file(path_, error))
        fs::rename(path_, aside, error);
    // The name was free a moment ago, so its existence now shows that the move worked.
    mustKeep_ = !fs::exists(aside, error);
    if (mustKeep_)
        log::error("{} cannot be read or moved aside; playing with defaults, unsaved", path_);
    else
        log::error("{} is damaged; moved it to {} and started with defaults", path_, aside);
}

void StoreFile::write(Store::Values values) {
    if (mustKeep_)
        return;
    const std::lock_guard lock(mutex_);
    pending_ = std::move(values);
    changed_.notify_all();
}

void StoreFile::wait() {
    std::unique_lock lock(mutex_);
    // A snapshot that has left `pending_` is not on the disk until `writing_` drops, so both are
    // tested.
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool StoreFile::isBehind() {
    const std::lock_guard lock(mutex_);
    return failed_;
}

void StoreFile::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return pending_ || closing_; });
        // Pending work goes before closing, so the destructor's `join` waits for the last snapshot
        // to be written.
        if (!pending_)
            return;
        const Store::Values values = *std::exchange(pending_, std::nullopt);
        writing_ = true;

        // Unlocked during the slow part, so that `write` and `isBehind` do not wait for the disk.
        lock.unlock();
        const std::error_code failure = writeAtomically(path_, toText(values));
        lock.lock();

        // Only the first of a run of failures is logged.
        if (failure && !failed_)
            log::error("cannot save {}: {}", path_, failure.message());
        failed_ = static_cast<bool>(failure);
        writing_ = false;
        changed_.notify_all();
    }
}

} // namespace thistlecap
