# Third-party libraries, all from Debian packages (tools/setup.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(HM_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
add_library(hm::sdl2 INTERFACE IMPORTED)
target_link_libraries(hm::sdl2 INTERFACE PkgConfig::HM_SDL2)

# Finds the UI's font face the way desktop programs do.
pkg_check_modules(HM_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
add_library(hm::fontconfig INTERFACE IMPORTED)
target_link_libraries(hm::fontconfig INTERFACE PkgConfig::HM_FONTCONFIG)

# Renders the game's own scores with a General MIDI sound font (SDL_mixer uses it for MIDI music too).
pkg_check_modules(HM_FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
add_library(hm::fluidsynth INTERFACE IMPORTED)
target_link_libraries(hm::fluidsynth INTERFACE PkgConfig::HM_FLUIDSYNTH)

find_package(box2d REQUIRED)
add_library(hm::box2d INTERFACE IMPORTED)
target_link_libraries(hm::box2d INTERFACE box2d::box2d)

pkg_check_modules(HM_CURL REQUIRED IMPORTED_TARGET libcurl)
add_library(hm::curl INTERFACE IMPORTED)
target_link_libraries(hm::curl INTERFACE PkgConfig::HM_CURL)

pkg_check_modules(HM_SQLITE REQUIRED IMPORTED_TARGET sqlite3)
add_library(hm::sqlite3 INTERFACE IMPORTED)
target_link_libraries(hm::sqlite3 INTERFACE PkgConfig::HM_SQLITE)

find_package(nlohmann_json 3 REQUIRED)

# Test servers only. The package's pkg-config file carries the defines its shared library was built
# with; compiling the header without them breaks the ABI.
pkg_check_modules(HM_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(hm::httplib INTERFACE IMPORTED)
target_link_libraries(hm::httplib INTERFACE PkgConfig::HM_HTTPLIB Threads::Threads)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
