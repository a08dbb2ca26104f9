#include "services/ReleaseConfig.h"

#include <gmock/gmock.h>

#include "support/Paths.h"
#include "support/TempFolder.h"

namespace tessaroune {
namespace {

using namespace testing_support;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(ReleaseConfig, AsShippedItContactsNobodyAndLeadsOnlyToExampleDomains) {
    const auto config = ReleaseConfig::load(buildFolder() / "assets/release.json");
    for (const auto& server : {config.webServer, config.timeServer})
        EXPECT_EQ(server.host + server.credential, "");

    std::vector pages{config.storeAddress, config.chinaStorePage, config.chinaCrossPromotionPage,
                      config.socialPage};
    for (const auto& promotion : config.promotions) {
        pages.push_back(promotion.redirectPage);
        if (&promotion != &config.promotions.back()) pages.push_back(promotion.chinaStorePage);
    }
    EXPECT_THAT(pages, testing::Each(testing::MatchesRegex("https://[a-z-]+\\.example(/.*)?")));
    EXPECT_TRUE(config.supportAddress.ends_with(".example"));
}

TEST(ReleaseConfig, FillsInTheDomainAndFindsTheCaFileBesideItself) {
    const TempFolder folder;
    const auto config = ReleaseConfig::load(folder.write("release.json", R"({
        "cipherKey": "k", "chinaRelease": true, "caFile": "ca.pem",
        "webServer": {"host": "maker.example:8443", "credential": "admin:secret"},
        "ads": {"imobileHosts": ["a.example", "b.example"]}})"));
    EXPECT_TRUE(config.chinaRelease);
    EXPECT_EQ(config.webServer.credential, "admin:secret");
    EXPECT_EQ(config.webDomain, "maker.example");
    EXPECT_EQ(config.caFile, folder.path() / "ca.pem");
    EXPECT_THAT(config.ads.imobileHosts, testing::ElementsAre("a.example", "b.example"));
}

TEST(ReleaseConfig, SaysWhatIsWrongWithoutQuotingValues) {
    const TempFolder folder;
    const auto isRefused = [](const std::filesystem::path& file, const std::string& reason) {
        EXPECT_THAT([&] { ReleaseConfig::load(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(file.string()), HasSubstr(reason), Not(HasSubstr("secret")))));
    };
    isRefused(folder.path() / "absent.json", "cannot be read");
    isRefused(folder.path(), "cannot be read");
    for (const auto& [text, reason] : std::vector<std::pair<std::string, std::string>>{
             {R"({"cipherKey": "secret")", "not a JSON object"},
             {std::string(1'000'000, '['), "not a JSON object"},
             {"{}", R"("cipherKey" must be a text)"},
             {R"({"cipherKey": "k", "chinaRelease": "secret"})", R"("chinaRelease" must be true or false)"},
             {R"({"cipherKey": "k", "webServer": "secret"})", R"("webServer" must be an object)"},
             {R"({"cipherKey": "k", "promotions": [{}, {"packageId": 1}]})",
              R"("promotions[1].packageId" must be a text)"},
             {R"({"cipherKey": "k", "ads": {"adGenerationSpots": ["", "", ""]}})", "at most 2"},
         }) {
        isRefused(folder.write("release.json", text), reason);
    }
}

}  // namespace
}  // namespace tessaroune
