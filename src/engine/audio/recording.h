#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace thistlecap {

/// A clip's file, still encoded.
struct Recording {
    std::string encoded;
    int channels = 0; ///< 1 or 2.
    int rate = 0;
    int frames = 0;
    float length = 0; ///< In seconds; 0 if the file is missing or damaged.

    /// Reads a clip's file and its header. Logs an error if that fails.
    static Recording load(const std::string& clipName);
};

/// Turns a recording, which must outlive it, into 16-bit samples piece by piece.
class Decoder {
public:
    explicit Decoder(const Recording& recording);

    /// Fills `samples` with interleaved channels, and returns how many it wrote: fewer only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    /// Goes back to the first sample.
    void rewind();

private:
    int channels_;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis_;
};

} // namespace thistlecap
