/*
 * Loads libcurl on first use and resolves its functions into one table that later callers share.
 */
#include "engine/net/Curl.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {

Curl::Symbol Curl::find(const char* name) {
    // A failed load is remembered: later look-ups throw without trying again.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    void* const address = library ? dlsym(library, name) : nullptr;
    if (!address) throw std::runtime_error(std::string("cannot load libcurl.so.4 for ") + name);
    return {address};
}

const Curl& curl() {
    static const Curl functions;
    return functions;
}

}  // namespace engine
