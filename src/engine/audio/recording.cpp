/*
 * Loads a clip's .ogg asset whole, takes its figures from the Vorbis header, and decodes the same
 * bytes later, piece by piece. A Recording keeps the encoded bytes, and a Decoder opens its own
 * stb_vorbis handle straight on them, without a copy.
 */
#include "engine/audio/recording.h"

#include "engine/core/log.h"
#include "engine/platform/assets.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace thistlecap {
namespace {

stb_vorbis* openVorbis(const std::string& bytes) {
    int error = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return stb_vorbis_open_memory(data, static_cast<int>(bytes.size()), &error, nullptr);
}

} // namespace

Recording Recording::load(const std::string& clipName) {
    std::optional<std::string> bytes = readAsset(clipName + ".ogg");
    if (!bytes)
        return {};
    stb_vorbis* vorbis = openVorbis(*bytes);
    if (!vorbis) {
        log::error("the clip {} is not an Ogg Vorbis file", clipName);
        return {};
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const auto frames = static_cast<int>(stb_vorbis_stream_length_in_samples(vorbis));
    // The handle reads the bytes in place, so it is closed before they are moved into the result.
    stb_vorbis_close(vorbis);
    // A frame holds one sample per channel, so 88200 frames at 44100 a second last 2 seconds, in
    // mono and stereo alike.
    return {.encoded = std::move(*bytes),
            .channels = std::min(info.channels, 2),
            .rate = static_cast<int>(info.sample_rate),
            .frames = frames,
            .length = static_cast<float>(frames) / static_cast<float>(info.sample_rate)};
}

Decoder::Decoder(const Recording& recording)
    : channels_(recording.channels), vorbis_(openVorbis(recording.encoded), stb_vorbis_close) {}

std::size_t Decoder::read(std::span<std::int16_t> samples) {
    const int room = static_cast<int>(samples.size());
    // `room` counts single samples but the result counts frames: 512 stereo frames make 1024
    // samples.
    const int frames =
        stb_vorbis_get_samples_short_interleaved(vorbis_.get(), channels_, samples.data(), room);
    return static_cast<std::size_t>(frames * channels_);
}

void Decoder::rewind() {
    stb_vorbis_seek_start(vorbis_.get());
}

} // namespace thistlecap
