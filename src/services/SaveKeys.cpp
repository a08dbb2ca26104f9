/*
 * Gives each stored entry its key, default and permitted range. The functions and `Contact`
 * methods only build small descriptors; storage is touched when `load` or `save` is called on one,
 * and goes through `DataManager`. Ranges are enforced on loading, not on saving, so an
 * out-of-range number can be written but is not returned by `load`.
 */
#include "services/SaveKeys.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "services/DataManager.h"

namespace tessaroune::saved {
namespace {

constexpr int startingAffection = 50;
constexpr int highestAffection = 130;
constexpr int longestWait = 690;
constexpr int longestReadWait = 60;
constexpr int lastAnswerIndex = 2;
constexpr std::int64_t secondsPerYear = 365LL * 24 * 60 * 60;

DataManager& data() {
    return DataManager::getInstance();
}

/// Something is stored under the key, whether it can be read or not.
bool isStored(const std::string& key) {
    // The entry is fetched as text with an empty default, so a key that was never stored comes out
    // empty.
    return !data().loadData(key, std::string{}, false).empty();
}

}  // namespace

bool Flag::loadOr(bool otherFallback) const {
    return data().loadData(key, otherFallback);
}

void Flag::save(bool value) const {
    data().saveData(key, value);
}

std::string Text::loadOr(const std::string& otherFallback) const {
    return data().loadData(key, otherFallback);
}

void Text::save(const std::string& value) const {
    data().saveData(key, value);
}

int Number::load() const {
    const int value = data().loadData(key, fallback);
    // A value outside the range is replaced, not moved to the nearest limit: an affection of 131
    // reads as 50, not 130.
    return value >= low && value <= high ? value : fallback;
}

void Number::save(int value) const {
    data().saveData(key, value);
}

int HeldNumber::load() const {
    // `low` is also the default. For `contectNum` nothing stored reads as 1, and a stored 12 reads
    // as 10.
    return std::clamp(data().loadData(key, low), low, high);
}

void HeldNumber::save(int value) const {
    data().saveData(key, value);
}

std::int64_t Instant::load() const {
    // The time is kept as decimal text, and so the fallback goes through the same parsing. Text
    // without a leading number becomes 0.
    const auto value = engine::leadingInteger(data().loadData(key, std::to_string(fallback))).value_or(0);
    return value >= 0 && value <= engine::now() + secondsPerYear ? value : 0;
}

void Instant::save(std::int64_t unixSeconds) const {
    data().saveData(key, std::to_string(unixSeconds));
}

Language LanguageChoice::load() const {
    // The range check comes before the cast, so the result is one of the four enumerators;
    // anything else becomes 0, Japanese.
    return static_cast<Language>(Number{.key = key, .high = languageCount - 1}.load());
}

void LanguageChoice::save(Language language) const {
    data().saveData(key, static_cast<int>(language));
}

Flag isFirstTime() {
    return {"isFirstTime", true};
}

bool holdsAGameUnderWay() {
    // The fallback of -1 lies outside the range 0 to 1, which tells a missing or unusable route
    // from a stored one. Loading `gender()` itself would hide the difference, since it falls back
    // to 1.
    const bool holdsRoute = Number{.key = gender().key, .fallback = -1, .high = 1}.load() >= 0;
    if (myname().load().empty() || !holdsRoute) return false;
    for (const Route route : {Route::F(), Route::M()}) {
        for (int character = 0; character < contactCount; ++character) {
            // Existence is what counts here: a flag stored as false is also a sign of a game under
            // way. One such entry, for any contact on either route, is enough.
            if (isStored(Contact(route, character).messageReady().key)) return true;
        }
    }
    return false;
}

Text myname() {
    return {"myname"};
}

Text startDate() {
    return {"startDate"};
}

Text startTime() {
    return {"startTime"};
}

Instant firstPlayTime() {
    // The fallback is the clock at the time of the call, and reading does not store it. Until a
    // caller saves a value, each new call moves on with the clock.
    return {"FirstPlayTime", engine::now()};
}

Number gender() {
    return {.key = "gender", .fallback = 1, .high = 1};
}

LanguageChoice mySelectLanguage() {
    return {"mySelectLanguage"};
}

HeldNumber contectNum() {
    // Counts from 1 to 10, unlike the `character` indices, which run from 0 to 9.
    return {.key = "contectNum", .low = 1, .high = contactCount};
}

Flag isPushUpOn() {
    return {"isPushUpOn", true};
}

Instant lastVideoTime() {
    return {"lastVideoTime"};
}

Number showNendCount() {
    // Negative values are accepted as stored. Only the largest `int` is out of range and reads as
    // 0, so adding one to a loaded value cannot overflow.
    return {.key = "showNendCount", .low = std::numeric_limits<int>::min()};
}

Number reviewSee() {
    return {.key = "reviewSee", .low = std::numeric_limits<int>::min()};
}

Number Contact::questionNumber(int lastIndex) const {
    // The caller supplies the limit. If a stored index lies beyond it, the conversation reads as
    // being at message 0.
    return {.key = key("QuestionNumber"), .high = lastIndex};
}

Number Contact::motion() const {
    return {.key = key("motion"), .fallback = startingAffection, .high = highestAffection};
}

Flag Contact::isAnswered() const {
    return {key("isAnswered"), true};
}

Flag Contact::messageReady() const {
    return {key("MessageReady")};
}

Flag Contact::isEnd() const {
    return {key("isEnd")};
}

Number Contact::randomWait() const {
    return {.key = key("randomWait"), .high = longestWait};
}

Number Contact::randomReadWait() const {
    return {.key = key("randomReadWait"), .high = longestReadWait};
}

Instant Contact::lastAnswerTime() const {
    return {key("lastAnswerTime")};
}

Flag Contact::readed() const {
    return {key("Readed")};
}

Flag Contact::giftSee() const {
    return {key("giftSee")};
}

Text Contact::notiText() const {
    return {key("NotiText")};
}

Flag Contact::mailFlag(int mail) const {
    return {mailKey("mailFlag", mail)};
}

Flag Contact::mailReaded(int mail) const {
    return {mailKey("mailReaded", mail)};
}

Number Contact::answer(int message) const {
    return {.key = messageKey("anwser", message), .high = lastAnswerIndex};
}

Text Contact::answerTime(int message) const {
    return {messageKey("anwserTime", message), "200010001200"};
}

Text Contact::questionTime(int message) const {
    return {messageKey("QusetionTime", message), "200010011200"};
}

std::string Contact::key(const std::string& stem) const {
    return route_.storedKey(stem, character_);
}

std::string Contact::messageKey(const std::string& stem, int message) const {
    // For contact 3 on route F, the stem "anwser" and message 12 give "anwser_F_3_12".
    return key(stem) + '_' + std::to_string(message);
}

std::string Contact::mailKey(const std::string& stem, int mail) const {
    // The first mail's key names the contact, as in "mailFlag_F_9". Further mails put their
    // number, counted from 1, into the stem and leave the contact out: mail 1 on route F is
    // "mailFlag2_F". Different contacts on a route would therefore share that entry.
    return mail == 0 ? key(stem) : stem + std::to_string(mail + 1) + '_' + route_.letter();
}

}  // namespace tessaroune::saved
