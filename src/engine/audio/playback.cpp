/*
 * Drives one OpenAL source, fed either by a single whole buffer or by a queue of small chunks.
 * Each update applies changed settings, refills the queue and then decides whether to pause or
 * play. A stream needs these updates regularly, since chunks are decoded nowhere else.
 */
#include "engine/audio/playback.h"

#include <array>

namespace thistlecap {
namespace {

// Eight chunks hold 0.74 s of mono sound at 44.1 kHz: enough to play through the slowest scene load.
constexpr std::size_t chunkSamples = 4096;
constexpr ALsizei chunkCount = 8;
// Spreads the decoding out: the queue fills over four updates. Two chunks are 8192 samples, while
// a frame at 44.1 kHz stereo uses about 1470 at pitch 1.
constexpr int chunksPerUpdate = 2;

} // namespace

void fillBuffer(ALuint buffer, const Recording& recording, std::span<const std::int16_t> samples) {
    const ALenum format = recording.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), recording.rate);
}

Playback::Playback(ALuint source, ALuint buffer) : source_(source) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

Playback::Playback(ALuint source, const Recording& recording)
    : source_(source), streamed_(&recording), decoder_(recording), chunks_(chunkCount) {
    alGenBuffers(chunkCount, chunks_.data());
    // All chunks begin idle, so the first update can feed them.
    idleChunks_ = chunks_;
}

Playback::~Playback() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(chunks_.size()), chunks_.data());
}

ALint Playback::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

bool Playback::sounding() const {
    // A source that is paused or has not started yet counts as sounding.
    return query(AL_SOURCE_STATE) != AL_STOPPED;
}

void Playback::update(const VoiceSettings& settings) {
    if (applied_ != settings) {
        applied_ = settings;
        alSourcef(source_, AL_GAIN, settings.volume);
        // Looping a queue in OpenAL would keep its chunks from being released as processed, so
        // streams loop in decodeChunk instead.
        alSourcei(source_, AL_LOOPING, settings.loop && !streamed_);
        // OpenAL accepts no pitch of 0, so the last one stays and the source is paused below.
        if (settings.pitch > 0)
            alSourcef(source_, AL_PITCH, settings.pitch);
    }

    // Read before feeding: a source that is stopped by now has all its played chunks taken off below.
    const ALint state = query(AL_SOURCE_STATE);
    if (streamed_)
        feedStream(settings.loop);

    // A stream that stopped but has fresh chunks was fed too late and is restarted. At its true
    // end the queue is empty, so it stays stopped.
    const bool ranDry = state == AL_STOPPED && streamed_ && query(AL_BUFFERS_QUEUED) > 0;
    if (settings.pitch <= 0)
        alSourcePause(source_);
    else if (state == AL_INITIAL || state == AL_PAUSED || ranDry)
        alSourcePlay(source_);
}

void Playback::feedStream(bool loop) {
    for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source_, 1, &idleChunks_.emplace_back());

    for (int fed = 0; fed < chunksPerUpdate && !idleChunks_.empty(); ++fed) {
        // At the end of the recording the chunk stays idle, and the queue plays out.
        if (!decodeChunk(idleChunks_.back(), loop))
            return;
        alSourceQueueBuffers(source_, 1, &idleChunks_.back());
        idleChunks_.pop_back();
    }
}

/// Returns false at the end of the recording.
bool Playback::decodeChunk(ALuint buffer, bool loop) {
    std::array<std::int16_t, chunkSamples> storage;
    const std::span<std::int16_t> samples(storage);
    std::size_t count = decoder_->read(samples);
    // Fills the rest from the beginning, so the loop has no gap: with 1000 samples left, 3096 more
    // follow from the start.
    if (count < samples.size() && loop) {
        decoder_->rewind();
        count += decoder_->read(samples.subspan(count));
    }
    if (count > 0)
        fillBuffer(buffer, *streamed_, samples.first(count));
    return count > 0;
}

} // namespace thistlecap
