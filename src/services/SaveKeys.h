#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "services/Route.h"

namespace tessaroune {

/// The player's choice of language, numbered as it is stored.
enum class Language { japanese = 0, simplifiedChinese = 1, traditionalChinese = 2, english = 3 };

inline constexpr int languageCount = 4;

/// What the conversations and the screens keep in the settings store, each entry with its key, its
/// default and its range:
///
///     if (saved::isFirstTime().load()) ...
///     saved::Contact(route, character).motion().save(50);
///
/// Keys are spelt as existing saves have them, mistakes included.
namespace saved {

/// A damaged one reads true.
struct Flag {
    std::string key;
    bool fallback = false;

    bool load() const { return loadOr(fallback); }
    bool loadOr(bool otherFallback) const;
    void save(bool value) const;
};

/// A damaged one reads as the empty text.
struct Text {
    std::string key;
    std::string fallback = {};

    std::string load() const { return loadOr(fallback); }
    std::string loadOr(const std::string& otherFallback) const;
    void save(const std::string& value) const;
};

/// One that is damaged or out of range reads as the fallback, so it is safe as an index.
struct Number {
    std::string key;
    int fallback = 0;
    int low = 0;
    int high = std::numeric_limits<int>::max() - 1;  ///< Leaves a counter room to count.

    int load() const;
    void save(int value) const;
};

/// One that is damaged or out of range reads as the nearest value of the range.
struct HeldNumber {
    std::string key;
    int low = 0;
    int high = 0;

    int load() const;
    void save(int value) const;
};

/// Unix seconds. One that is damaged, negative or more than a year ahead of the clock reads as 0, long
/// ago: sums cannot overflow, and nothing waits for it for ever.
struct Instant {
    std::string key;
    std::int64_t fallback = 0;  ///< For one that was never stored.

    std::int64_t load() const;
    void save(std::int64_t unixSeconds) const;
};

/// One that is damaged or unknown reads as Japanese.
struct LanguageChoice {
    std::string key;

    Language load() const;
    void save(Language language) const;
};

Flag isFirstTime();
/// The save has plainly been through the opening: it holds a name, a route and a contact who has written.
bool holdsAGameUnderWay();
Text myname();
Text startDate();
Text startTime();
/// Reads as now until the first play has been stored.
Instant firstPlayTime();
Number gender();
LanguageChoice mySelectLanguage();
HeldNumber contectNum();
Flag isPushUpOn();
Instant lastVideoTime();
Number showNendCount();
Number reviewSee();

/// The entries of one contact on one route.
class Contact {
public:
    Contact(Route route, int character) : route_(route), character_(character) {}

    /// The index of the current message, from 0 to `lastIndex`.
    Number questionNumber(int lastIndex) const;
    /// The affection, 0 to 130.
    Number motion() const;
    /// True until something is stored.
    Flag isAnswered() const;
    Flag messageReady() const;
    Flag isEnd() const;
    Number randomWait() const;
    Number randomReadWait() const;
    Instant lastAnswerTime() const;
    /// The player has seen the latest delivery.
    Flag readed() const;
    Flag giftSee() const;
    /// The text of the contact's reminder.
    Text notiText() const;

    /// A mail has been delivered, or read. `mail` is 0 for the first; 1 and 2 are the further mails that
    /// only the last character sends, and are kept once per route.
    Flag mailFlag(int mail = 0) const;
    Flag mailReaded(int mail = 0) const;

    /// The answer given to a message, 0 to 2.
    Number answer(int message) const;
    /// 14-digit local times. Both default to a placeholder of 12 digits.
    Text answerTime(int message) const;
    Text questionTime(int message) const;

private:
    std::string key(const std::string& stem) const;
    std::string messageKey(const std::string& stem, int message) const;
    std::string mailKey(const std::string& stem, int mail) const;

    Route route_;
    int character_;
};

}  // namespace saved
}  // namespace tessaroune
