/*
 * Spoils a settings file on disk and checks what the game makes of it. The fixture plays a save
 * into shape, quits, and keeps the file's bytes, the standings and the clock, so that a trial can
 * put the file back and launch at the same moment. One test overwrites single keys, one cuts the
 * file short, and one leaves it whole but fills the disk. The game has to have quit before the
 * file under it is replaced, which is why the trials end with quit().
 */
#include <gmock/gmock.h>

#include <regex>

#include "game/whole/Dice.h"
#include "game/whole/Standing.h"
#include "services/DataEncryptor.h"
#include "support/FullDisk.h"

namespace testing_support {
namespace {

using namespace tessaroune;
using testing::IsEmpty;
using testing::SizeIs;

/// A save with a conversation in every state, on the route that is not the default.
class DamagedSave : public testing::Test, public Player {
protected:
    static constexpr Route route = Route::M();

    DamagedSave() {
        host.frameSize = {180, 320};
        startFromSave(
            {Language::english, route, contactCount, {{0, 19, 100}, {1, 10}, {2, 1, 20}, {3, 2}, {9, 18}}});
        // Contacts 2 and 3 get a hurtful answer on the saved route and contact 0 a warm one on the
        // other, so both routes hold progress that could be lost.
        for (const int character : {2, 3}) {
            openChat(character);
            answer(Reply::hurtful);
        }
        closeChat();
        switchRoute();
        openChat(0);
        answer(Reply::warm);
        closeChat();
        switchRoute();

        // The standings are read while the game runs, the bytes only after it has quit, when
        // nothing is left to be written.
        before = standings();
        quit();
        soundFile = engine::readFile(file).value_or("");
        savedAt = host.clock;
    }

    /// Through the opening if it shows, to the route that was being played.
    void launchAndFindTheWayBack() {
        // Without this, the time spent in one trial would carry over into the next.
        host.clock = savedAt;
        launchGame();
        frame(3s);
        settle();
        if (saved::isFirstTime().load()) playOpening(Language::english, route);
        if (currentRoute() != route) switchRoute();
    }

    // The base Player is constructed first, so dataFolder exists here, and the constructor's body
    // can already read file.
    const std::filesystem::path file = dataFolder.path() / "settings.db";
    Standings before;
    std::string soundFile;
    double savedAt = 0;
};

// One way to spoil a value. An enciphered one passes through decryption and tests whoever parses
// the result; a raw one already confronts the decryption.
struct Damage {
    const char* name;
    std::string value;
    bool enciphered;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedKey : public DamagedSave, public testing::WithParamInterface<Damage> {
protected:
    /// So many of each family: keys that differ only in their route and numbers.
    std::vector<std::string> keysToDamage(int perFamily) {
        // These are read, but this game has not had a reason to write them.
        std::vector<std::string> keys{"isPushUpOn",       "lastVideoTime", "reviewSee",
                                      "device_id",        "KEY_NOTIF",     "KEY_AUDIO",
                                      "KEY_AUDIO_VOLUME", "mailReaded3_M", "TRILLION_KEY_ITEM_LEVEL[0]"};
        for (const auto& [key, value] : engine::Database(file).readAll()) keys.push_back(key);
        // The seed comes from the damage's name, so each kind of damage draws its own keys, and
        // draws the same ones in the next run.
        std::ranges::shuffle(keys,
                             Dice(static_cast<int>(std::hash<std::string>()(GetParam().name))).generator());

        // A family is the key without its route and numbers: x_M_3_12 and x_F_0_1 both count as x.
        // With perFamily at 1 the first of them in shuffled order stays and the second, counted as
        // 2, goes.
        std::map<std::string, int> taken;
        const std::regex variablePart("_[FM](_[0-9]+)+$");
        std::erase_if(keys, [&](const std::string& key) {
            return ++taken[std::regex_replace(key, variablePart, "")] > perFamily;
        });
        return keys;
    }

    /// The contact whose key it is; for a key of the whole game, nobody.
    static std::optional<std::pair<Route, int>> ownerOf(const std::string& key) {
        // For x_M_3_12 this gives route M and contact 3. A key with a route but no single-digit
        // contact, such as mailReaded3_M or x_M_12, goes to lastCharacter.
        static const std::regex owner("_([FM])(_([0-9]))?(_[0-9]+)?$");
        std::smatch parts;
        if (!std::regex_search(key, parts, owner)) return std::nullopt;
        return std::pair(parts[1] == "F" ? Route::F() : Route::M(),
                         parts[3].matched ? std::stoi(parts[3]) : lastCharacter);
    }
};

TEST_P(DamagedKey, CostsAtMostItsOwnContact) {
    const Damage& damage = GetParam();
    const std::string entry =
        damage.enciphered ? DataEncryptor().encrypt(damage.value, config.cipherKey) : damage.value;
    const auto keys = keysToDamage(setting("TESSAROUNE_KEYS", 1));

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The sound file goes back first, so that one damaged key is tried at a time.
        dataFolder.write("settings.db", soundFile);
        engine::Database(file).write({{key, entry}});
        launchAndFindTheWayBack();

        const auto owner = ownerOf(key);
        // A key without an owner must cost nothing, so contact 3 is merely the one played with,
        // and is still held to its old standing.
        const auto [playedRoute, character] = owner.value_or(std::pair(route, 3));
        Standings expected = before;
        const std::string id = contactId(playedRoute, character);
        // The owner's standing is taken as found, which leaves the comparison to hold all the
        // others to theirs.
        if (owner) expected[id] = standingOf(playedRoute, character);
        EXPECT_EQ(standings(), expected);

        if (playedRoute != route) switchRoute();
        openOwnCard();
        closeCard();
        openChat(character);
        makeMove(*this, character, Reply::warm);
        // The move may change this contact and no other.
        expected[id] = standingOf(playedRoute, character);
        EXPECT_EQ(standings(), expected);
        quit();
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_THAT(host.messages, IsEmpty());
    std::cout << keys.size() << " keys damaged\n";
}

constexpr const char* garbage = "\xFF\xFE%s%n\x01 not a value \xE3\x81";

// The names become the ends of the test names, so they must be unique and free of spaces.
// 2147483647 still fits an int of 32 bits; 10,000 nines fit no integer type.
INSTANTIATE_TEST_SUITE_P(, DamagedKey,
                         testing::Values(Damage{"rawGarbage", garbage, false}, Damage{"rawEmpty", "", false},
                                         Damage{"rawMinusOne", "-1", false},
                                         Damage{"rawHuge", std::string(10'000, '9'), false},
                                         Damage{"garbage", garbage, true}, Damage{"empty", "", true},
                                         Damage{"minusOne", "-1", true},
                                         Damage{"largestInt", "2147483647", true},
                                         Damage{"huge", std::string(10'000, '9'), true}),
                         testing::PrintToStringParamName());

TEST_F(DamagedSave, ATruncatedFileIsKeptAndTheGamePlays) {
    constexpr std::size_t page = 4096;
    const std::size_t size = soundFile.size();
    // For a file of 40960 bytes the cuts are at 10, 100, 4096, 20480, 36864, 40860 and 40959. The
    // sizes are unsigned, so the file must be longer than a page.
    for (const std::size_t length :
         {std::size_t{10}, std::size_t{100}, page, size / 2, size - page, size - 100, size - 1}) {
        SCOPED_TRACE(length);
        const std::string truncated = soundFile.substr(0, length);
        dataFolder.write("settings.db", truncated);
        host.messages.clear();
        launchAndFindTheWayBack();

        // Nothing goes silently: what cannot be read is set aside whole, and the player is told where.
        if (standings() != before) {
            ASSERT_THAT(host.messages, SizeIs(1));
            // The path is the last line of the message. Without a line break rfind gives npos, and
            // npos + 1 is 0, so the whole text is taken.
            const std::string& told = host.messages[0].text;
            EXPECT_TRUE(engine::readFile(told.substr(told.rfind('\n') + 1)) == truncated);
        }
        // The cut may have left fewer contacts: with three of them, 4 % 3 opens contact 1.
        openChat(4 % Game::getInstance().contectNum);
        answer(Reply::warm);
        const Standings played = standings();
        relaunch();
        EXPECT_EQ(standings(), played);
        quit();
    }
}

TEST_F(DamagedSave, OnAFullDiskTheGamePlaysAndSavesWhenItCan) {
    const auto playOnAFullDisk = [this](bool quitsMeanwhile) {
        // The disk stays full until the lambda returns. With quitsMeanwhile the game ends before
        // there is room again; without it the game is still running when room returns.
        const FullDisk full;
        launchAndFindTheWayBack();
        // In the second run this also shows that the first run's progress never reached the disk.
        EXPECT_EQ(standings(), before);
        openChat(9);
        playToEnd(Reply::warm);
        const Standings played = standings();
        if (quitsMeanwhile) quit();
        return played;
    };

    EXPECT_NE(playOnAFullDisk(true), before);
    EXPECT_THAT(host.messages, SizeIs(1)) << "the player is told once";

    const Standings played = playOnAFullDisk(false);
    // Gives the running game time to save once there is room, before the relaunch reads the file.
    wait(2s);
    relaunch();
    EXPECT_EQ(standings(), played);
    EXPECT_THAT(host.messages, SizeIs(2));
}

}  // namespace
}  // namespace testing_support
