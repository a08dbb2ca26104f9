#include <benchmark/benchmark.h>

#include <map>

#include "Measures.h"
#include "Saves.h"
#include "engine/core/Strings.h"
#include "window/support/WindowPlayer.h"

namespace bench {
namespace {

using namespace testing_support;

constexpr double frameMilliseconds = 1000.0 / 60;

/// A late game with its longest conversation open.
struct OpenChat {
    OpenChat() {
        prepareLateGame(player);
        player.relaunch();
        player.openChat(talkativeContact);
    }

    Player player;
    engine::java::Machine javaSide = shippedJavaSide(player);
};

void waitingFrame(benchmark::State& state) {
    OpenChat game;
    // The wall clock stands still, or the contacts would soon have nothing left to wait for.
    for ([[maybe_unused]] const auto iteration : state) game.player.engine().step(1.0F / 60);
}

/// From lifting the finger to the end of that frame's commit.
void answer(benchmark::State& state) {
    OpenChat game;
    Player& player = game.player;
    const int message = Player::messageIndex(talkativeContact);
    player.openAnswers();
    // The choices take touches only once they have been seen for a moment.
    player.awaitChoices();
    const auto reply =
        player.scrollTo(Player::withText(Player::reply(talkativeContact, message, Reply::warm)));
    if (!reply) throw std::runtime_error("the answers did not open");
    const engine::Point at = reply->worldBounds().center();
    player.touch(engine::TouchPhase::began, at);

    for ([[maybe_unused]] const auto iteration : state) player.touch(engine::TouchPhase::ended, at);
    if (Player::messageIndex(talkativeContact) != message + 1) throw std::runtime_error("no answer was sent");
}

/// Keeps the times of every repetition, in milliseconds.
struct Timings : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            real[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            cpu[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        }
    }

    std::map<std::string, std::vector<double>> real;
    std::map<std::string, std::vector<double>> cpu;
};

}  // namespace

Rows measureFrames() {
    benchmark::RegisterBenchmark("frame", waitingFrame)->Iterations(10'000)->Repetitions(9);
    benchmark::RegisterBenchmark("answer", answer)->Iterations(1)->Repetitions(31);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    Timings timings;
    benchmark::RunSpecifiedBenchmarks(&timings, ".");

    const double frame = median(timings.real.at("frame"));
    const double share = 100 * frame / frameMilliseconds;
    const std::vector<double>& answers = timings.real.at("answer");
    return {
        {"one frame's game logic", engine::format("%.1f us: %.2f%% of a frame", 1000 * frame, share),
         "at most 0.5%", share <= 0.5},
        {"answer, rebuild and commit",
         engine::format("%.1f ms (%.1f to %.1f), %.1f ms of it CPU", median(answers),
                        std::ranges::min(answers), std::ranges::max(answers),
                        median(timings.cpu.at("answer"))),
         "at most 8.3 ms", median(answers) <= frameMilliseconds / 2},
    };
}

}  // namespace bench
