# Everything comes from Debian 12 packages, installed by tools/setup.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(CLI11 QUIET)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
# SDL2_mixer's flags carry those its own sound libraries were built with (_XOPEN_SOURCE=600 among them); its header
# needs none of them, and they would keep the precompiled header from fitting the engine.
set_property(TARGET PkgConfig::SDL2_MIXER PROPERTY INTERFACE_COMPILE_OPTIONS "")

add_library(skarnvale_thirdparty INTERFACE)
target_include_directories(skarnvale_thirdparty SYSTEM INTERFACE /usr/include/stb)
target_compile_definitions(skarnvale_thirdparty INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
  ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(skarnvale_thirdparty INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
