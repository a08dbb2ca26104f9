# The Debian packages that scripts/setup installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(litehtml REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc fontconfig)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(curl REQUIRED libcurl) # Not linked: see src/engine/net/Curl.h.
pkg_check_modules(sound REQUIRED IMPORTED_TARGET openal sndfile)
pkg_check_modules(data REQUIRED IMPORTED_TARGET RapidJSON tinyxml2)

set(ENGINE_LIBRARIES PkgConfig::sdl PkgConfig::text PkgConfig::sqlite PkgConfig::sound
                     litehtml Threads::Threads ${CMAKE_DL_LIBS})
set(GAME_LIBRARIES PkgConfig::data)
