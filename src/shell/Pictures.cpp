/*
 * Builds resource paths from the route that the game holds at the moment of the call. Nothing is
 * cached, so a name asked for before a change of route may not suit the route after it. Pictures
 * by character come from the route's own `picture`, given a path stem and an index; those of the
 * player and of the mails are formatted here around a letter of the route.
 */
#include "shell/Pictures.h"

#include "engine/core/Strings.h"
#include "services/LocaleManager.h"
#include "shell/Game.h"

// The misspellings are those of the files.

namespace tessaroune::pictures {
namespace {

Route route() {
    return Game::getInstance().route();
}

// The sender's code goes into the name unchanged: stem `mail_icon` and sender `03` give
// `mail/mail_icon_`, the route's letter, then `_03.png`.
std::string mailPicture(const char* stem, const std::string& sender) {
    return engine::format("mail/%s_%c_%s.png", stem, route().letter(), sender.c_str());
}

}  // namespace

std::string talkIcon(int character) {
    return route().picture("talk/talk_icon/talk_icon", character);
}

std::string chatWall(int character) {
    return route().picture("TL/TL_wallimages/profile_tl_bg", character);
}

std::string profileIcon(int character) {
    return route().picture("profile/prplfile_icon/prpfile_icon", character);
}

std::string profileWall(int character) {
    return route().picture("profile/wall/profile_wall", character);
}

std::string portrait(int character) {
    return route().picture("massage_profile/massage_profile", character);
}

std::string albumCover(int character) {
    return route().picture("present/Icon/present_icon", character);
}

std::string gift(int character) {
    return route().picture("present/gift/massage_profile2", character);
}

// The letter stands before `player` here but after it in the wall's name, so one pattern cannot
// serve both.
std::string playerIcon() {
    return engine::format("profile/prpfile_icon_%c_player.png", route().textLetter());
}

std::string playerWall() {
    return engine::format("profile/wall/profile_wall_player_%c.png", route().textLetter());
}

std::string mailNoticeIcon(const std::string& sender) {
    return mailPicture("tl_mail_icon", sender);
}

// The finished path is itself the key for `LocalizedString`, a step that the other two mail
// pictures skip.
std::string mailHeader(const std::string& sender) {
    return LocalizedString(mailPicture("mail_header", sender));
}

std::string mailIcon(const std::string& sender) {
    return mailPicture("mail_icon", sender);
}

}  // namespace tessaroune::pictures
