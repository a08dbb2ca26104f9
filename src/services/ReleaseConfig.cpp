/*
 * Reads the release's JSON file into a `ReleaseConfig`. `load` calls `read`, which walks the
 * document through `Field` wrappers that check types and remember where they are, and copies every
 * value out before the document goes. An absent value turns into an empty text, false or an empty
 * list, while a wrong type throws with the value's path. `load` then adds the file's name to the
 * message. It does not install its result: `getInstance` holds a separate object that the host
 * assigns.
 */
#include "services/ReleaseConfig.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "services/Json.h"

namespace tessaroune {
namespace {

/// One value of the file, which may be absent, and its name for messages. No message quotes a value:
/// some are secret.
class Field {
public:
    Field(const json::Value* value, std::string name) : value_(value), name_(std::move(name)) {}

    // A member of an absent object is itself absent, so `root["webServer"]["host"].text()` gives
    // "" when the whole "webServer" object is left out. The name grows along the way, here to
    // "webServer.host", for use in messages.
    Field operator[](const std::string& member) const {
        if (value_ && !value_->IsObject()) fail("an object");
        return {value_ ? json::member(*value_, member) : nullptr,
                name_.empty() ? member : name_ + '.' + member};
    }

    std::string text() const {
        if (value_ && !value_->IsString()) fail("a text");
        return value_ ? json::asText(*value_).value_or("") : "";
    }

    bool flag() const {
        if (value_ && !value_->IsBool()) fail("true or false");
        return value_ && value_->GetBool();
    }

    std::vector<Field> items() const {
        std::vector<Field> fields;
        if (!value_) return fields;
        if (!value_->IsArray()) fail("a list");
        for (const auto& item : value_->GetArray()) {
            // The size before the insertion is the new item's index, so the first item of
            // "promotions" is named "promotions[0]".
            fields.emplace_back(&item, name_ + '[' + std::to_string(fields.size()) + ']');
        }
        return fields;
    }

    /// Exactly `count` fields; those beyond the list's end are absent.
    std::vector<Field> items(std::size_t count) const {
        auto fields = items();
        if (fields.size() > count) fail("a list of at most " + std::to_string(count));
        // Callers may index up to `count - 1` without a check. One entry in "adGenerationSpots"
        // leaves the second spot absent, which reads as "".
        fields.resize(count, Field(nullptr, name_));
        return fields;
    }

    [[noreturn]] void fail(const std::string& expected) const {
        throw std::runtime_error('"' + name_ + "\" must be " + expected);
    }

private:
    // Borrowed from the parsed document, which must outlive the field; null when the value is
    // absent.
    const json::Value* value_;
    std::string name_;
};

ReleaseConfig::Server readServer(const Field& server) {
    return {.host = server["host"].text(), .credential = server["credential"].text()};
}

ReleaseConfig::Promotion readPromotion(const Field& promotion) {
    return {
        .packageId = promotion["packageId"].text(),
        .otherPackageId = promotion["otherPackageId"].text(),
        .chinaStorePage = promotion["chinaStorePage"].text(),
        .redirectPage = promotion["redirectPage"].text(),
    };
}

ReleaseConfig::AdNetworks readAdNetworks(const Field& ads) {
    const auto spots = ads["adGenerationSpots"].items(2);
    std::vector<std::string> imobileHosts;
    for (const Field& host : ads["imobileHosts"].items()) imobileHosts.push_back(host.text());
    return {
        .admobAppId = ads["admobAppId"].text(),
        .admobBannerUnit = ads["admobBannerUnit"].text(),
        .admobInterstitialUnit = ads["admobInterstitialUnit"].text(),
        .adGenerationSpots = {spots[0].text(), spots[1].text()},
        .imobilePublisherId = ads["imobilePublisherId"].text(),
        .imobileMediaId = ads["imobileMediaId"].text(),
        .imobileSpotF = ads["imobileSpotF"].text(),
        .imobileSpotM = ads["imobileSpotM"].text(),
        .imobileHosts = imobileHosts,
        .aidAppId = ads["aidAppId"].text(),
        .adfurikunAppId = ads["adfurikunAppId"].text(),
        .unionAppId = ads["unionAppId"].text(),
        .unionInterstitialSlot = ads["unionInterstitialSlot"].text(),
        .unionVideoSlot = ads["unionVideoSlot"].text(),
        .mobvistaAppKey = ads["mobvistaAppKey"].text(),
        .mobvistaAppId = ads["mobvistaAppId"].text(),
        .mobvistaUnitId = ads["mobvistaUnitId"].text(),
    };
}

// Every problem found here is thrown as `std::runtime_error`, the type that `load` catches.
// `document` must stay alive until the last field has been read.
ReleaseConfig read(const std::filesystem::path& file) {
    const auto bytes = engine::readFile(file);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    const json::Document document = json::parse(*bytes);
    if (!document.IsObject()) throw std::runtime_error("it is not a JSON object");
    // The empty name marks the top level: its members are called "cipherKey", not ".cipherKey".
    const Field root(&document, "");

    ReleaseConfig config;
    config.cipherKey = root["cipherKey"].text();
    // With a key left out by mistake, an existing save would read as damaged and then be overwritten.
    if (config.cipherKey.empty()) root["cipherKey"].fail("a text that is not empty");
    config.chinaRelease = root["chinaRelease"].flag();

    config.webServer = readServer(root["webServer"]);
    config.timeServer = readServer(root["timeServer"]);
    config.webDomain = root["webDomain"].text();
    if (config.webDomain.empty()) {
        // Cuts off the port: "play.example:8443" becomes "play.example". Without a colon `find`
        // gives `npos`, and `substr` then keeps the whole name. An empty host leaves the domain
        // empty too.
        config.webDomain = config.webServer.host.substr(0, config.webServer.host.find(':'));
    }
    if (const auto caFile = root["caFile"].text(); !caFile.empty()) {
        // A relative path counts from the configuration file's folder, not from the working
        // directory. An absolute one stands as it is, because `/` on paths lets an absolute right
        // side replace the left.
        config.caFile = std::filesystem::absolute(file).parent_path() / caFile;
    }

    config.storeAddress = root["storeAddress"].text();
    config.storeEdition = root["storeEdition"].text();
    config.chinaStorePage = root["chinaStorePage"].text();
    config.chinaCrossPromotionPage = root["chinaCrossPromotionPage"].text();
    config.socialPage = root["socialPage"].text();
    config.supportAddress = root["supportAddress"].text();
    // The list is padded to the size of the array, so the loop fills every slot and a promotion
    // that is not listed has only empty texts. A longer list is refused.
    const auto promotions = root["promotions"].items(config.promotions.size());
    for (std::size_t i = 0; i < promotions.size(); ++i) config.promotions[i] = readPromotion(promotions[i]);

    config.ads = readAdNetworks(root["ads"]);
    return config;
}

}  // namespace

ReleaseConfig ReleaseConfig::load(const std::filesystem::path& file) {
    try {
        return read(file);
    } catch (const std::runtime_error& error) {
        // Errors from the filesystem library derive from `std::runtime_error` and get the same
        // prefix. Exceptions of other types pass through unchanged.
        throw std::runtime_error("cannot use the configuration " + file.string() + ": " + error.what());
    }
}

ReleaseConfig& ReleaseConfig::getInstance() {
    // Until it is assigned it holds the defaults, with empty hosts and an empty cipher key.
    // Assignment replaces the contents in place, so references obtained earlier see the new
    // values.
    static ReleaseConfig config;
    return config;
}

}  // namespace tessaroune
