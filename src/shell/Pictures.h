#pragma once

#include <string>

/// The names of the pictures that differ by contact, on the route being played.
namespace tessaroune::pictures {

// By character, 0 to 9

std::string talkIcon(int character);
std::string chatWall(int character);
std::string profileIcon(int character);
std::string profileWall(int character);
std::string portrait(int character);
std::string albumCover(int character);
std::string gift(int character);

// The player's own

std::string playerIcon();
std::string playerWall();

// By the code of a mail's sender

std::string mailNoticeIcon(const std::string& sender);
std::string mailHeader(const std::string& sender);
std::string mailIcon(const std::string& sender);

}  // namespace tessaroune::pictures
