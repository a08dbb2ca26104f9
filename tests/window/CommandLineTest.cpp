/*
 * Runs the built program, and then the play script, as child processes and checks their exit
 * status and what they print. The game's cases stand in a table, run one by one with an
 * environment made for each.
 */
#include <gmock/gmock.h>

#include "support/Paths.h"
#include "window/support/WindowPlayer.h"

namespace testing_support {
namespace {

using testing::HasSubstr;

TEST(CommandLine, AnswersOnStdoutOrFailsWithOneLineOnStderr) {
    const TempFolder folder;
    const std::string game = gameProgram();
    // A copy without the assets beside it: it can still tell its version, but not start a game.
    const std::string alone = folder.path() / "tessaroune";
    std::filesystem::copy_file(game, alone);
    const std::string broken = folder.write("broken.json", "{\"cipherKey\": ");
    // A mistake is told on stderr, even with a display on which an alert would wait for the player.
    const Desktop desktop;
    const auto shown = desktop.environment().at("DISPLAY");

    struct Case {
        std::vector<std::string> command;
        int status;
        std::string says;
        // Given to environmentFor; left out, a command that gets as far as opening a window is
        // expected to report "no display".
        std::optional<std::string> display{};
    };
    // The frames lie on both sides of the limits. 768x1024 is exactly 3:4 and 900x2100 exactly
    // 9:21, so they pass and fail later, for want of a display. 769x1024 is one pixel too wide and
    // 899x2100 one too narrow.
    const std::vector<Case> cases{
        {{game, "--help"}, EXIT_SUCCESS, "--data-dir"},
        {{alone, "--version"}, EXIT_SUCCESS, "Tessaroune 1."},
        {{game, "--louder"}, EXIT_FAILURE, "--louder"},
        {{game, "--data-dir"}, EXIT_FAILURE, "--data-dir"},
        {{game, "--frame", "640x0"}, EXIT_FAILURE, "--frame takes WxH"},
        {{game, "--frame", "100x8192"}, EXIT_FAILURE, "--frame takes a shape from 3:4 to 9:21"},
        {{game, "--frame", "1000x1000"}, EXIT_FAILURE, "--frame takes a shape"},
        {{game, "--frame", "769x1024"}, EXIT_FAILURE, "--frame takes a shape"},
        {{game, "--frame", "899x2100"}, EXIT_FAILURE, "--frame takes a shape"},
        {{game, "--frame", "768x1024"}, EXIT_FAILURE, "no display"},
        {{game, "--frame", "900x2100"}, EXIT_FAILURE, "no display"},
        {{game, "--config", "absent.json"}, EXIT_FAILURE, "absent.json"},
        {{game, "--config", broken}, EXIT_FAILURE, broken},
        {{game, "--bogus"}, EXIT_FAILURE, "--bogus", shown},
        {{game, "--frame", "100x8192"}, EXIT_FAILURE, "--frame takes a shape", shown},
        {{game, "--config", "absent.json"}, EXIT_FAILURE, "absent.json", shown},
        {{alone}, EXIT_FAILURE, "the assets are missing"},
        {{game}, EXIT_FAILURE, "no display"},
        {{game}, EXIT_FAILURE, "no display", "unix:32000"},
    };
    for (const auto& [command, status, says, display] : cases) {
        SCOPED_TRACE(testing::PrintToString(command));
        Environment environment = Desktop::environmentFor(display);
        // Keeps the program's data inside the test's own folder.
        environment["XDG_DATA_HOME"] = folder.path() / "data";
        Process program(command, environment);
        EXPECT_EQ(program.exitStatus(), status);

        const bool fails = status != EXIT_SUCCESS;
        EXPECT_THAT(fails ? program.errors() : program.output(), HasSubstr(says));
        // The other stream must stay empty, so a script that reads stdout never meets an error
        // text there.
        EXPECT_EQ(fails ? program.output() : program.errors(), "");
        if (fails) {
            // The pattern must match the whole text, so a second line would fail.
            EXPECT_THAT(program.errors(), testing::MatchesRegex("tessaroune: [^\n]*\n"));
        }
    }
}

TEST(CommandLine, ThePlayScriptAnswersOnStdoutAsTheGameDoes) {
    // It builds first, and says so on stderr.
    Process played({sourceFolder() / "scripts/play", "--version"});
    // The script's stderr is shown on failure, as it may tell why the build broke.
    EXPECT_EQ(played.exitStatus(), EXIT_SUCCESS) << played.errors();
    EXPECT_THAT(played.output(), testing::MatchesRegex("Tessaroune [0-9.]+\n"));
}

}  // namespace
}  // namespace testing_support
