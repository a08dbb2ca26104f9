/*
 * Helpers for tests that send requests to a loopback server or need a picture to serve.
 */
#include "support/Web.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Image.h"
#include "engine/net/HttpClient.h"

namespace testing_support {

void settleRequests(Driver& driver) {
    // A timeout is recorded as a failure, but the test goes on.
    EXPECT_TRUE(driver.waitUntil([] { return engine::HttpClient::getInstance().pendingCount() == 0; }));
}

std::string plainPng(int width, int height, engine::Color color) {
    const TempFolder folder;
    const auto file = folder.path() / "plain.png";
    EXPECT_TRUE(engine::savePng(engine::Image(width, height, color), file));
    // Read before the folder goes on return; a failed read gives an empty string.
    return engine::readFile(file).value_or("");
}

std::string caFileOfBoth(const TempFolder& folder, const LoopbackServer& one, const LoopbackServer& other) {
    std::ostringstream both;
    // PEM certificates may simply follow one another in a file.
    both << std::ifstream(one.caFile()).rdbuf() << std::ifstream(other.caFile()).rdbuf();
    return folder.write("both.pem", both.str()).string();
}

}  // namespace testing_support
