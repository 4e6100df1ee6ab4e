#pragma once

#include "engine/store/store.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace thistlecap {

/// A store's JSON file. It is replaced whole, on a thread of its own, so that play never waits for
/// the disk and a process that is killed leaves either the old file or the new one.
class StoreFile {
public:
    explicit StoreFile(std::string path);
    /// Finishes the pending write.
    ~StoreFile();

    /// The saved values; none if there is no file yet. A damaged file is moved aside.
    Store::Values read();
    /// Starts writing `values`, in place of any that still wait for their turn.
    void write(Store::Values values);
    /// Returns once nothing is left to write.
    void wait();
    /// True if the last write failed, so that the next chance to save should be taken.
    bool isBehind();

private:
    void setAside();
    void serve();

    const std::string path_;
    bool mustKeep_ = false; ///< The file is damaged and could not be moved, so it is left alone.

    std::mutex mutex_; ///< Guards everything below.
    std::condition_variable changed_;
    std::optional<Store::Values> pending_;
    bool failed_ = false;
    bool writing_ = false;
    bool closing_ = false;
    std::thread writer_;
};

} // namespace thistlecap
