#include "services/AudioManager.h"

#include <gmock/gmock.h>

#include "game/support/GameFixture.h"
#include "support/Sound.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using engine::AudioEngine;
using engine::noSound;
using Levels = std::vector<int>;

/// "stairs" is heard as 10, 20, 30 and 40 hundredths of full scale, a second each; "hum" as 10 throughout.
class Sounds : public testing::Test, public GameFixture {
protected:
    Sounds() {
        assets = folder.path();
        folder.write("stairs.wav", staircaseWav({0.1F, 0.2F, 0.3F, 0.4F}));
        folder.write("hum.wav", staircaseWav({0.1F}));
        folder.write("sounds.json", R"({
            "BGM": {"once": "stairs", "whole": ["stairs", 3], "twice": ["stairs", 1, 1, 3.0],
                    "endless": ["stairs", 0, 1, 3], "tail": ["stairs", 0, 2, 99], "hum": ["hum", 1]},
            "SFX": {"hum": ["hum.wav", 1], "twice": ["stairs", 1, 2, 3]}})");
        start();
    }

    void start() {
        startStage();
        AudioEngine::getInstance().useLoopback(sampleRate);
        EXPECT_TRUE(audio().loadConfigFromFile("sounds.json"));
    }

    static AudioManager& audio() { return AudioManager::getInstance(); }

    /// What is heard in the middle of each of the next seconds, in hundredths.
    Levels hear(int seconds) {
        constexpr int framesPerSecond = 32;
        EXPECT_TRUE(waitUntil([] { return !AudioEngine::getInstance().isPreloading(); }));
        Levels levels;
        for (int i = 0; i < seconds * framesPerSecond; ++i) {
            const float level = listen(1.0 / framesPerSecond);
            frame(Seconds(1.0 / framesPerSecond));
            if (i % framesPerSecond == framesPerSecond / 2)
                levels.push_back(static_cast<int>(std::lround(level * 100)));
        }
        return levels;
    }

    TempFolder folder;
};

TEST_F(Sounds, TheTableSkipsWhatIsMalformedAndFindsFilesByThePlatformsExtensions) {
    for (const char* file : {"a.wav", "a.mp3", "a.caf"}) folder.write(file, "");
    folder.write("table.json",
                 R"({"SFX": 3, "BGM": {"bare": "a", "named": ["a.wav"], "lost": "a.ogg", "number": 1,
        "empty": [], "noFile": [1], "badCount": ["a", "x"], "badEnd": ["a", 1, 0, null]}})");
    folder.write("array.json", "[]");
    EXPECT_TRUE(audio().loadConfigFromFile("table.json"));
    EXPECT_FALSE(audio().loadConfigFromFile("array.json") || audio().loadConfigFromFile("missing.json"));

    EXPECT_EQ(audio().getFile(AudioType::bgm, "bare"), "a.mp3");
    EXPECT_EQ(audio().getFile(AudioType::bgm, "named"), "a.wav");
    for (const char* name : {"lost", "number", "empty", "noFile", "badCount", "badEnd", "once"}) {
        EXPECT_EQ(audio().getFile(AudioType::bgm, name), "") << name;
    }
    EXPECT_EQ(audio().getFile(AudioType::sfx, "bare"), "");
    host.deviceFacts.platform = engine::Platform::iphone;
    EXPECT_EQ(audio().getFile(AudioType::bgm, "bare"), "a.caf");
}

TEST_F(Sounds, MusicLoopsAsItsEntrySaysAndLeavesNoTimerBehind) {
    for (const auto& [name, levels] : std::map<std::string, Levels>{{"once", {10, 20, 30, 40, 0, 0}},
                                                                    {"whole", {10, 20, 30, 40, 10, 20}},
                                                                    {"twice", {20, 30, 20, 30, 0, 0}},
                                                                    {"endless", {20, 30, 20, 30, 20, 30}},
                                                                    {"tail", {30, 40, 30, 40, 30, 40}}}) {
        EXPECT_EQ(audio().playBgm(name, 0), noSound);
        EXPECT_EQ(hear(6), levels) << name;
        audio().stopBgm(0, true);
        frame();
        EXPECT_TRUE(engine::scheduler().isEmpty()) << name;
        EXPECT_FALSE(AudioEngine::getInstance().isCached("stairs.wav"));
    }
    audio().playSfx("twice", 1.0F);
    EXPECT_EQ(hear(3), (Levels{30, 30, 0}));
}

TEST_F(Sounds, APauseHoldsTheLoopWhereItIs) {
    audio().playBgm("twice", 0);
    EXPECT_EQ(hear(1), Levels{20});
    EXPECT_NE(audio().playBgm("twice", 0), noSound);

    audio().pauseAll(false);
    audio().resumeAll(false);
    audio().resumeBgm(0, false);
    EXPECT_EQ(hear(5), Levels(5, 0));
    audio().resumeAll(true);
    EXPECT_EQ(hear(1), Levels{30});

    audio().pauseBgm(0, true);
    EXPECT_EQ(hear(1), Levels{0});
    audio().resumeBgm(0, false);
    EXPECT_EQ(hear(3), (Levels{20, 30, 0}));
}

TEST_F(Sounds, FadesAreHeardAndEndInTheirPauseOrStop) {
    audio().playBgm("hum", 5);
    EXPECT_EQ(hear(6), (Levels{1, 3, 5, 7, 9, 10}));
    audio().pauseBgm(5, false);
    EXPECT_EQ(hear(6), (Levels{9, 7, 5, 3, 1, 0}));
    audio().resumeAll(true);
    EXPECT_EQ(hear(1), Levels{10});
    audio().pauseBgm(0, false);
    audio().resumeBgm(5, true);
    EXPECT_EQ(hear(3), (Levels{1, 3, 5}));

    // Asking for the track again saves it from its fade.
    audio().stopBgm(1, false);
    const engine::SoundId id = audio().playBgm("hum", 0);
    EXPECT_EQ(hear(2), (Levels{10, 10}));
    audio().stopBgm(1, true);
    EXPECT_EQ(hear(2), (Levels{5, 0}));
    EXPECT_EQ(AudioEngine::getInstance().state(id), engine::SoundState::error);
    EXPECT_FALSE(AudioEngine::getInstance().isCached("hum.wav"));
}

TEST_F(Sounds, MusicThatIsNoLongerWantedWhenItHasLoadedStaysSilent) {
    audio().playBgm("endless", 0);
    audio().playBgm("hum", 0);
    EXPECT_EQ(hear(1), Levels{10});
    audio().playBgm("endless", 0);
    audio().stopBgm(1, false);
    EXPECT_EQ(hear(1), Levels{0});
    audio().playBgm("endless", 0);
    audio().playSfx("hum", 0);
    audio().setAudio(false);
    EXPECT_EQ(hear(1), Levels{0});
}

TEST_F(Sounds, EachChannelHoldsOneEffect) {
    for (const int channel : {0, 0, 7, 7, AudioManager::noChannel}) audio().playSfx("hum", channel);
    EXPECT_EQ(hear(1), Levels{30});
    audio().playSfx("hum", 7);
    audio().setSfxVolume(0.5F, false);
    EXPECT_EQ(hear(1), Levels{5 + 5 + 10});
    audio().playSfx("hum", 8);
    EXPECT_EQ(hear(1), Levels{5 + 5 + 10 + 5});
    audio().setSfx(false);
    audio().playSfx("hum", 1);
    EXPECT_EQ(hear(1), Levels{10 + 5});
}

TEST_F(Sounds, SwitchesAndVolumesAreHeardAndKept) {
    audio().playBgm("once", 0);
    hear(1);
    audio().setVolume(0.5F, true);
    EXPECT_EQ(hear(1), Levels{10});
    audio().setBgmVolume(0.1F, false);
    EXPECT_EQ(hear(1), Levels{3});
    audio().setBgm(false);
    EXPECT_EQ(hear(1), Levels{0});

    start();
    EXPECT_FALSE(engine::store().getBool("KEY_AUDIO_BGM", true));
    for (const char* key : {"KEY_AUDIO_VOLUME", "KEY_AUDIO_BGM_VOLUME", "KEY_AUDIO_SFX_VOLUME"}) {
        EXPECT_EQ(engine::store().getFloat(key, 0), 0.5F) << key;
    }
    audio().playBgm("once", 0);
    EXPECT_EQ(hear(1), Levels{0});
    audio().setBgm(true);
    audio().playBgm("once", 0);
    EXPECT_EQ(hear(1), Levels{5});
}

}  // namespace
}  // namespace testing_support
