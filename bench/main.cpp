#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Measures.h"
#include "engine/core/Strings.h"
#include "support/Paths.h"
#include "window/support/Desktop.h"

namespace {

void printLine(const char* measure, const char* figure, const char* bar, const char* verdict) {
    std::printf("%-35s %-42s %-25s %s\n", measure, figure, bar, verdict);
    std::fflush(stdout);
}

void print(const bench::Rows& rows) {
    for (const auto& [measure, figure, bar, holds] : rows)
        printLine(measure.c_str(), figure.c_str(), bar.c_str(), holds ? "holds" : "MISSED");
}

/// Takes the measures whose names contain `filter`.
void measure(std::string_view filter) {
    // The saves go on the build's disk: in a /tmp that is kept in memory a commit would cost nothing.
    setenv("TMPDIR", (testing_support::buildFolder() / "bench").c_str(), 1);
    // A move that the player cannot make ends the run.
    GTEST_FLAG_SET(throw_on_failure, true);

    const char* display = std::getenv("DISPLAY");
    testing_support::Desktop desktop(display);
    double load = 0;
    getloadavg(&load, 1);
    std::printf("On %s, with %u cores at a load of %.1f. Times are medians.\n\n",
                display && *display ? display : "Xvfb", std::thread::hardware_concurrency(), load);

    printLine("measure", "figure", "bar", "verdict");
    if (engine::contains("launch", filter)) print(bench::measureLaunch(desktop));
    if (engine::contains("waiting", filter)) print(bench::measureWaiting(desktop));
    if (engine::contains("memory", filter)) print(bench::measureMemory(desktop));
    if (engine::contains("frames", filter)) print(bench::measureFrames());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        measure(argc > 1 ? argv[1] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
