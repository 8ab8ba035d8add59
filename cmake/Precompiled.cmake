# Two precompiled headers serve every target: one of the standard library, GLM and fmt for our own code, and the
# same with GoogleTest and GoogleMock for the tests. Parsing those headers was most of the time a source took to
# compile; loaded precompiled they cost a fraction of a second. The JSON library stays out: only a few sources
# include it, and it would slow every other one down more than it saved them.
#
# Each header is built once, in a target of its own, and every other target reuses it, so they all share its
# compile options: the definitions of skarnvale_thirdparty (GLM's among them) are linked into every target that
# reuses one. With -Winvalid-pch, which CMake adds, a target whose options no longer fit fails to build instead of
# silently parsing the headers again. The fuzz preset's clang builds without them.
set(SKARNVALE_PCH_HEADERS
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <unordered_map>
  <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/format.h>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/anchor.cpp CONTENT "// The precompiled headers' own target.\n")

add_library(skarnvale_pch OBJECT ${CMAKE_BINARY_DIR}/precompiled/anchor.cpp)
target_link_libraries(skarnvale_pch PRIVATE skarnvale_thirdparty skarnvale_warnings)
target_precompile_headers(skarnvale_pch PRIVATE ${SKARNVALE_PCH_HEADERS})

add_library(skarnvale_test_pch OBJECT ${CMAKE_BINARY_DIR}/precompiled/anchor.cpp)
target_link_libraries(skarnvale_test_pch PRIVATE skarnvale_thirdparty skarnvale_warnings GTest::gtest GTest::gmock)
target_precompile_headers(skarnvale_test_pch PRIVATE ${SKARNVALE_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Gives TARGET the tests' precompiled header; skarnvale_test calls it.
function(skarnvale_test_precompiled target)
  target_link_libraries(${target} PRIVATE skarnvale_thirdparty)
  target_precompile_headers(${target} REUSE_FROM skarnvale_test_pch)
endfunction()

# Every other C++ target that names no precompiled header of its own gets the common one, once all folders have
# been read, so that no folder's list needs to mention it.
function(skarnvale_precompile_directory dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR t MATCHES "^skarnvale(_test)?_pch$")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(sources ${t} SOURCES)
    if(own OR reused OR NOT sources MATCHES "\\.(cpp|cc|cxx)(;|$)")
      continue()
    endif()
    target_link_libraries(${t} PRIVATE skarnvale_thirdparty)
    target_precompile_headers(${t} REUSE_FROM skarnvale_pch)
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    skarnvale_precompile_directory(${sub})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL skarnvale_precompile_directory ${PROJECT_SOURCE_DIR})
