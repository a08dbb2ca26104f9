#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/support/GameFixture.h"
#include "services/DataManager.h"
#include "services/LocaleManager.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using engine::DeviceLanguage;

struct Localisation : testing::Test, GameFixture {
    TempFolder documents;

    Localisation() {
        for (const std::string code : {"ja", "sh", "zh", "en"}) {
            documents.write("localized_" + code + ".json", R"({"CODE": ")" + code + R"(", "CODE": "second",
                "TEXT_LANGUAGES": ["English", "Japanese", "Traditional", "Simplified"],
                "TEXT_REGIONS": ["Japan", "China", "Elsewhere"],
                "GRID": [["a", "b"], ["c", 4], []], "NUMBER": 1, "LOGO": "logo.png"})");
        }
        assets = documents.path();
        startStage();
    }
    ~Localisation() override { quit(); }

    static LocaleManager& locale() { return LocaleManager::getInstance(); }
    static void choose(int language) { DataManager::getInstance().saveData("mySelectLanguage", language); }
};

TEST_F(Localisation, StartsInTheChosenLanguageOrElseByTheDevice) {
    struct Case {
        int choice;
        DeviceLanguage device;
        std::string code;
        std::string name;
    };
    for (const auto& [choice, device, code, name] : std::vector<Case>{
             {-1, DeviceLanguage::english, "ja", "Japanese"},
             {-1, DeviceLanguage::french, "ja", "Japanese"},
             {-1, DeviceLanguage::traditionalChinese, "zh", "Traditional"},
             {-1, DeviceLanguage::simplifiedChinese, "sh", "Simplified"},
             {0, DeviceLanguage::simplifiedChinese, "ja", "Japanese"},
             {1, DeviceLanguage::english, "sh", "Simplified"},
             {2, DeviceLanguage::english, "zh", "Traditional"},
             {3, DeviceLanguage::japanese, "en", "English"},
             {7, DeviceLanguage::simplifiedChinese, "ja", "Japanese"},
         }) {
        choose(choice);
        host.deviceFacts.language = device;
        startStage();
        EXPECT_EQ(LocalizedString("CODE"), code) << choice;
        EXPECT_EQ(locale().getLanguageString(), name);
        EXPECT_EQ(locale().isSpecified(), choice != -1);
    }
}

TEST_F(Localisation, ChangesLanguageByChoiceOrByNumber) {
    choose(0);
    EXPECT_FALSE(locale().setLanguage(DeviceLanguage::japanese));
    EXPECT_FALSE(locale().setLanguage(DeviceLanguage::french));

    choose(2);
    locale().changeLanguage();
    EXPECT_EQ(LocalizedString("CODE"), "zh");
    EXPECT_EQ(locale().getLanguage(), DeviceLanguage::japanese);

    EXPECT_TRUE(locale().setLanguage(DeviceLanguage::simplifiedChinese));
    EXPECT_EQ(LocalizedString("CODE"), "sh");
    EXPECT_EQ(DataManager::getInstance().loadData("KEY_LANGUAGE", -1), 2);
}

TEST_F(Localisation, AMissingDocumentIsJapaneseAndABrokenOneEmpty) {
    std::filesystem::remove(documents.path() / "localized_en.json");
    choose(3);
    EXPECT_EQ(LocalizedString("CODE"), "ja");

    documents.write("localized_ja.json", R"({"CODE": "ja", )");
    startStage();
    EXPECT_EQ(LocalizedString("CODE"), "CODE");
    EXPECT_EQ(locale().getStringArraySize("GRID"), 0);
}

TEST_F(Localisation, WhatIsNoTextGivesTheFallback) {
    EXPECT_EQ(LocalizedStringAt("GRID", {1, 0}), "c");
    EXPECT_EQ(LocalizedStringAt("CODE", {5, 5}), "ja");
    EXPECT_EQ(locale().getStringArraySize("GRID"), 3);
    EXPECT_EQ(locale().getStringArraySize("CODE"), 0);

    for (const std::string key : {"ABSENT", "code", "NUMBER", "GRID"}) {
        EXPECT_EQ(LocalizedString(key), key);
        EXPECT_EQ(LocalizedString(key, "fallback"), "fallback");
    }
    for (const auto& indices :
         std::vector<std::vector<int>>{{}, {0}, {0, 2}, {3, 0}, {-1, 0}, {1, 1}, {2, 0}, {0, 0, 0}}) {
        EXPECT_EQ(LocalizedStringAt("GRID", indices), "GRID") << testing::PrintToString(indices);
    }
}

TEST_F(Localisation, NamesRegionsAndPictures) {
    for (const auto& [region, name] : std::vector<std::pair<std::string, std::string>>{{"JP", "Japan"},
                                                                                       {"CN", "China"},
                                                                                       {"jp", "Elsewhere"},
                                                                                       {"JPN", "Elsewhere"},
                                                                                       {"", "Elsewhere"}}) {
        host.deviceFacts.region = region;
        EXPECT_EQ(locale().getRegionString(), name);
    }

    ASSERT_TRUE(engine::savePng(engine::Image(3, 2), documents.path() / "logo.png"));
    const auto logo = locale().getSprite("LOGO");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->picture()->size(), (engine::Size{3, 2}));
    for (const char* key : {"ABSENT", "CODE", "GRID"}) EXPECT_FALSE(locale().getSprite(key)) << key;
}

}  // namespace
}  // namespace tessaroune
