/*
 * Plays clips through a mixer that needs no sound device and checks timing, loudness, looping,
 * hiding and error logging. Each test builds its own small studio, runs frames and then takes what
 * the mixer produced. Two records serve as evidence: the mixed samples, which show what would be
 * heard, and the list of started sounds, which shows the volumes and the count.
 */
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recording.h"
#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace thistlecap {
namespace {

const Clip keptClip{"common/whistle"};
const Clip streamedClip{"common/applause"};

/// An application with one audio source, on a mixer of the given mode.
struct Studio {
    explicit Studio(Mixer::Mode mode) : output(mode) {}

    /// Runs frames, and returns what a loopback mixer made of them.
    std::vector<float> listen(float seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame)
            app.frame();
        return output.takeSamples();
    }
    float loudness(float seconds) {
        // The energy is summed and not averaged, so it grows with the time listened. Compare only
        // spans of equal length, as the volume test does with its two seconds each.
        float energy = 0;
        for (float sample : listen(seconds))
            energy += sample * sample;
        return std::sqrt(energy);
    }

    // The mixer comes first because the application is given its address, and the source comes
    // last because it is added to the scene.
    Mixer output;
    Application app{{.mixer = &output}, {}};
    AudioSource& source = scene().add("source").add<AudioSource>();
};

TEST(AudioTest, PlayingFollowsTheFrameClockWithOrWithoutADevice) {
    for (Mixer::Mode mode : {Mixer::Mode::Silent, Mixer::Mode::Loopback}) {
        Studio studio(mode);
        gameTime().scale = 0;
        studio.source.clip = streamedClip;
        studio.source.pitch = 2;
        studio.source.play();
        listener().paused = true;
        // The pause must silence the source and also hold its place, or the five seconds would
        // shorten the frame count below. The time scale of 0 has no effect on sound.
        EXPECT_EQ(studio.loudness(5), 0);
        listener().paused = false;

        int frames = 0;
        for (; studio.source.isPlaying() && frames < 1000; ++frames)
            studio.app.frame();
        EXPECT_GT(frames, 30);
        // At pitch 2 the clip lasts half its length, and a last partial frame counts as a whole
        // one.
        EXPECT_EQ(frames, std::ceil(streamedClip.length() * 60 / 2));
    }
}

TEST(AudioTest, VolumesMultiplyAndClampInTheMix) {
    Studio studio(Mixer::Mode::Loopback);
    const auto heard = [&](float source, float shot, float overall) {
        studio.source.volume = source;
        listener().volume = overall;
        studio.source.playOneShot(keptClip, shot);
        return studio.loudness(2);
    };
    const float reference = heard(0.5f, 1, 1);
    ASSERT_GT(reference, 0.1f);
    // The three halves make 0.125, a quarter of the reference volume of 0.5.
    EXPECT_NEAR(heard(0.5f, 0.5f, 0.5f) / reference, 0.25f, 0.02f);
    // The source's 7 is cut to 1 before it is multiplied, which gives 0.5 as in the reference.
    // Cutting only the product of 3.5 would give 1, twice as loud.
    EXPECT_NEAR(heard(7, 0.5f, 1) / reference, 1, 0.02f);
    EXPECT_EQ(heard(-1, 1, 1), 0);
    studio.source.mute = true;
    EXPECT_EQ(heard(1, 1, 1), 0);

    std::vector<float> recorded;
    for (const StartedSound& sound : studio.output.takeStarted())
        recorded.push_back(sound.volume);
    EXPECT_THAT(recorded, testing::ElementsAre(0.5f, 0.125f, 0.5f, 0, 0));
    EXPECT_TRUE(studio.output.takeStarted().empty());
}

TEST(AudioTest, LoopsComeRoundSampleForSample) {
    for (const Clip& clip : {keptClip, streamedClip}) {
        Studio studio(Mixer::Mode::Loopback);
        studio.source.clip = clip;
        studio.source.volume = 0.5f;
        studio.source.loop = true;
        studio.source.play();
        const std::vector<float> mix = studio.listen(3 * clip.length());
        const Recording recording = Recording::load(clip.name);
        // The rates must match, so that a shift by the recording's frames is exactly one pass of
        // the loop.
        ASSERT_EQ(recording.rate, Mixer::loopbackRate);

        float peak = 0;
        float worstDifference = 0;
        // Runs from the middle of the first pass to the middle of the second and compares each
        // sample with the one a pass later, so both joins are covered. The peak shows that the
        // clip was not simply silent.
        for (int i = recording.frames / 2; i < 3 * recording.frames / 2; ++i) {
            peak = std::max(peak, mix[i]);
            worstDifference = std::max(worstDifference, std::abs(mix[i] - mix[i + recording.frames]));
        }
        EXPECT_GT(peak, 0.02f) << clip.name;
        EXPECT_LT(worstDifference, 1e-3f) << clip.name;
        EXPECT_TRUE(studio.source.isPlaying());
    }
}

TEST(AudioTest, AStreamThatRanDryDuringAStallGoesOn) {
    Studio studio(Mixer::Mode::Loopback);
    studio.source.clip = "common/music";
    studio.source.play();
    // The mixer moves on three seconds while no frame runs, which starves the stream. The samples
    // of the stall are thrown away, so the loudness below comes from after it.
    studio.output.advance(3);
    studio.output.takeSamples();
    EXPECT_GT(studio.loudness(1), 0.1f);
}

TEST(AudioTest, ASourcePlaysOnShowAndFallsSilentWhenHidden) {
    Studio studio(Mixer::Mode::Loopback);
    studio.source.clip = streamedClip;
    studio.source.playOnShow = true;
    EXPECT_GT(studio.loudness(0.5f), 0.1f);

    studio.source.playOneShot(streamedClip);
    studio.source.object().hide();
    studio.source.playOneShot(streamedClip);
    // Lets the sound die away before silence is measured.
    studio.listen(0.1f);
    EXPECT_EQ(studio.loudness(0.5f), 0);
    EXPECT_FALSE(studio.source.isPlaying());

    studio.source.object().show();
    EXPECT_GT(studio.loudness(0.5f), 0.1f);
    // The three are the first showing, the one-shot and the second showing; the one-shot asked for
    // while hidden never starts.
    EXPECT_EQ(studio.output.takeStarted().size(), 3u);
}

TEST(AudioTest, AMissingClipLogsOneErrorAndAnEmptyOneNone) {
    Studio studio(Mixer::Mode::Silent);
    int errors = 0;
    const log::Sink before =
        log::observe([&](log::Level level, auto) { errors += level == log::Level::Error; });
    // The source has no clip yet, which is not an error. The missing clip is then asked for twice
    // but reported once.
    studio.source.play();
    studio.source.playOneShot("common/no-such-clip");
    studio.source.playOneShot("common/no-such-clip");
    // The earlier sink goes back because this one refers to a local count.
    log::observe(before);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(studio.source.isPlaying());
}

} // namespace
} // namespace thistlecap
