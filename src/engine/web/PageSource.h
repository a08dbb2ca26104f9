#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Picture.h"

namespace engine {

/// What has been fetched for a page. Its parts are listed by absolute address; one that could not be had
/// is there, but empty.
struct PageSource {
    std::string url;
    std::string html;
    std::map<std::string, std::string> styleSheets;
    std::map<std::string, std::shared_ptr<Picture>> pictures;
};

}  // namespace engine
