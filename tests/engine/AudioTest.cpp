/*
 * Checks playback, the limit on sounds, preloading and the lack of a device. The listening tests
 * switch the engine to loopback first; listen() then moves the sound on by some seconds and gives
 * the level reached. The test file is a staircase of levels, so a level tells where playback
 * stands.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "support/Driver.h"
#include "support/Sound.h"

namespace testing_support {
namespace {

using namespace engine;

constexpr float tolerance = 0.005F;

class Audio : public testing::Test, public Driver {
protected:
    Audio() { startStage(); }

    static AudioEngine& sounds() { return AudioEngine::getInstance(); }

    // Each step lasts one second, so a level of 0.2 means a position between 1 and 2.
    const std::string stairs = dataFolder.write("stairs.wav", staircaseWav({0.1F, 0.2F, 0.3F}));
};

TEST_F(Audio, PlaysPausesSeeksAndEnds) {
    sounds().useLoopback(sampleRate);
    const SoundId id = sounds().play(stairs, false, 1);
    EXPECT_FLOAT_EQ(sounds().duration(id), 3);
    EXPECT_NEAR(listen(1.5), 0.2, tolerance);

    // Resuming a sound that already plays must change nothing, and the pause then holds it at 1.5
    // through five silent seconds.
    sounds().resume(id);
    sounds().pause(id);
    EXPECT_NEAR(listen(5), 0, tolerance);
    EXPECT_NEAR(sounds().position(id), 1.5, 0.01);

    sounds().seek(id, 2);
    sounds().setVolume(id, 0.5F);
    sounds().resume(id);
    // The third step at half volume: 0.3 * 0.5.
    EXPECT_NEAR(listen(0.5), 0.15, tolerance);

    // Another second runs past the end at 3, after which resumeAll() must not bring the sound
    // back.
    EXPECT_NEAR(listen(1), 0, tolerance);
    sounds().resumeAll();
    EXPECT_EQ(sounds().state(id), SoundState::error);
    EXPECT_NEAR(listen(0.5), 0, tolerance);
}

TEST_F(Audio, MixesABoundedNumberOfSoundsAndReusesTheRoomOfThoseThatEnded) {
    sounds().useLoopback(sampleRate);
    // The looping sound takes the first place, hence the count from 1 for the silent ones.
    sounds().play(stairs, true, 1);
    for (std::size_t i = 1; i < AudioEngine::maxSounds; ++i)
        EXPECT_NE(sounds().play(stairs, false, 0), noSound);
    EXPECT_EQ(sounds().play(stairs, false, 1), noSound);

    sounds().uncacheAll();
    // After four seconds the silent sounds have ended and the loop is finishing the first step of
    // its second round.
    EXPECT_NEAR(listen(4), 0.1, tolerance);
    sounds().play(stairs, false, 7);
    // The loop is on its second step and the new sound on its first; its volume of 7 counts as 1.
    EXPECT_NEAR(listen(0.5), 0.2 + 0.1, tolerance);
}

TEST_F(Audio, PreloadsWithoutADeviceAndReportsWhatIsNoSound) {
    const std::string noise = dataFolder.write("noise.ogg", "no sound at all");
    std::map<std::string, bool> results;
    for (const std::string& file : {stairs, noise, std::string("missing.wav")}) {
        sounds().preload(file, [&results, file](bool succeeded) { results[file] = succeeded; });
    }
    // No callback runs inside preload(); the results arrive while waitUntil() waits.
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(waitUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::map<std::string, bool>{{stairs, true}, {noise, false}, {"missing.wav", false}}));
    EXPECT_EQ(sounds().play(noise, false, 1), noSound);
    EXPECT_FALSE(sounds().hasDevice());
}

TEST(AudioDeathTest, AMachineWithoutADevicePlaysOn) {
    // OpenAL reads its choice of drivers once, so this takes a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playsOn = [] {
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        Driver driver;
        driver.startStage();
        const SoundId id =
            AudioEngine::getInstance().play(driver.dataFolder.write("a.wav", staircaseWav({1})), false, 1);
        AudioEngine::getInstance().pause(id);
        return id == noSound && driver.hasLogged("no sound device");
    };
    // The body runs in the child process, so the changed environment stays there and only the exit
    // code comes back.
    EXPECT_EXIT(std::exit(playsOn() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace testing_support
