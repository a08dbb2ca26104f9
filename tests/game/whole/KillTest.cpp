// A child process plays until it is killed. Play is deterministic, so the test then plays the same round
// itself and knows, entry for entry, what the save held after each step. The child must have left that of
// the last step it reported, or of the one after it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "game/whole/Dice.h"
#include "game/whole/Standing.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using namespace tessaroune;
using engine::Entries;

constexpr const char* roundVariable = "TESSAROUNE_VICTIM_ROUND";
constexpr const char* folderVariable = "TESSAROUNE_VICTIM_FOLDER";
/// The child writes a byte here when it is about to launch, and one after every step.
constexpr int reportDescriptor = 3;
constexpr int roundsPerGame = 10;

/// Goes on from whatever the save holds, and ends only by a failure.
void playRound(Player& player, int round) {
    Dice dice(round);
    player.host.seed = dice.generator()();
    // Later than the round before has got, however far the child ran ahead of its killer.
    player.host.clock += Seconds(std::chrono::days(30 * (round % roundsPerGame))).count();
    player.launchGame();
    player.frame(3s);
    player.settle();
    if (saved::isFirstTime().load()) {
        const auto language = static_cast<Language>(dice.between(0, languageCount - 1));
        player.playOpening(language, Route(dice.between(0, 1)));
    }

    while (!testing::Test::HasFailure()) {
        if (dice.percent(10)) player.switchRoute();
        // The first few get far enough for their mails and ends.
        const int character =
            Game::contactOrder.at(dice.between(0, std::min(Game::getInstance().contectNum - 1, 3)));
        player.openChat(character);
        for (int moves = dice.between(1, 12); moves > 0; --moves) {
            makeMove(player, character, dice.percent(80) ? Reply::warm : Reply::hurtful);
            player.frame(dice.between(0, 600) * 1s);
        }
        player.closeChat();
    }
}

void playAsVictim(int round, const fs::path& saveFolder) {
    Player player;
    fs::remove(player.dataFolder.path());
    fs::create_directory_symlink(saveFolder, player.dataFolder.path());
    player.afterStep = [] { ASSERT_EQ(write(reportDescriptor, ".", 1), 1); };
    player.afterStep();
    playRound(player, round);
}

/// This test again, in a process of its own, playing one round.
class Victim {
public:
    Victim(int round, const fs::path& saveFolder) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::vector<std::string> words{
            "env",
            roundVariable + ('=' + std::to_string(round)),
            folderVariable + ('=' + saveFolder.string()),
            "TMPDIR=" + litter_.path().string(),
            fs::read_symlink("/proc/self/exe"),
            "--gtest_brief=1",
            std::string("--gtest_filter=") + test->test_suite_name() + '.' + test->name()};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], reportDescriptor);
        const int error = posix_spawnp(&process_, "env", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        reports_ = ends[0];
        if (error != 0) throw std::runtime_error("cannot start the child");
    }
    ~Victim() { close(reports_); }

    /// Kills it this long after it has reported so many steps, and returns how many it has reported by then.
    int kill(int steps, std::chrono::microseconds delay) {
        int reported = -1;
        char byte = 0;
        while (reported < steps && read(reports_, &byte, 1) == 1) ++reported;
        std::this_thread::sleep_for(delay);
        ::kill(process_, SIGKILL);

        int status = 0;
        waitpid(process_, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
        while (read(reports_, &byte, 1) == 1) ++reported;
        return reported;
    }

private:
    TempFolder litter_;
    pid_t process_ = 0;
    int reports_ = -1;
};

Entries entriesIn(const fs::path& folder) {
    const fs::path file = folder / "settings.db";
    return exists(file) ? engine::Database(file).readAll() : Entries{};
}

/// From a copy, so that the next launch finds an unfinished commit as the kill left it.
Entries entriesLeftIn(const fs::path& folder) {
    const TempFolder copy;
    fs::copy(folder, copy.path());
    return entriesIn(copy.path());
}

/// The save after so many steps of the round, and after one more.
std::vector<Entries> replay(Player& player, int round, int steps) {
    struct Enough {};
    std::vector<Entries> saves;
    if (steps == 0) saves.push_back(entriesLeftIn(player.dataFolder.path()));
    player.afterStep = [&, step = 0]() mutable {
        if (++step < steps) return;
        // What the game has saved counts, even if the engine has neglected to commit it.
        engine::store().commitBeforeClosing();
        saves.push_back(entriesIn(player.dataFolder.path()));
        if (saves.size() == 2) throw Enough();
    };
    try {
        playRound(player, round);
    } catch (const Enough&) {
        EXPECT_THAT(player.host.messages, testing::IsEmpty()) << "the save did not load";
    }
    player.afterStep = nullptr;
    return saves;
}

std::string differingKeys(const Entries& one, const Entries& other) {
    Entries differing;
    std::ranges::set_symmetric_difference(one, other, std::inserter(differing, differing.end()));
    std::string keys;
    for (const auto& [key, value] : differing) keys += ' ' + key;
    return keys;
}

TEST(Kill, LeavesTheSaveOfAWholeStepAndLosesNoStepThatWasShown) {
    if (const char* folder = std::getenv(folderVariable))
        return playAsVictim(setting(roundVariable, 0), folder);

    const int kills = setting("TESSAROUNE_KILLS", 30);
    Dice dice(-1);
    std::optional<TempFolder> save;
    std::map<std::string, int> tally;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % roundsPerGame == 0) save.emplace();
        Player twin;
        fs::copy(save->path(), twin.dataFolder.path());

        // A game's first rounds are cut short in or near the opening.
        const int aim = dice.between(0, round % roundsPerGame < 3 ? 20 : 400);
        const int steps = Victim(round, save->path()).kill(aim, dice.between(0, 5000) * 1us);
        const Entries left = entriesLeftIn(save->path());
        const auto whole = replay(twin, round, steps);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(left == whole[0] || left == whole[1])
            << "killed after step " << steps << ", the save differs from that step's in"
            << differingKeys(left, whole[0]) << "\nand from the next one's in"
            << differingKeys(left, whole[1]);

        ++tally["kills"];
        tally["steps played"] += steps;
        if (!left.contains(saved::isFirstTime().key)) ++tally["kills before the end of the opening"];
        if (whole[0] != whole[1]) ++tally["kills during a step that saves"];
    }
    for (const auto& [what, count] : tally) std::cout << count << ' ' << what << '\n';
}

}  // namespace
}  // namespace testing_support
