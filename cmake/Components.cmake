# Component classes register themselves from static objects in their own sources. A game library is
# therefore linked whole, or the linker would drop the registrations that nothing else refers to.
# The archive is named once, whole, ahead of everything else; where it also arrives through another library, that
# later plain mention adds nothing. (Marking every mention whole would define its symbols twice.)
function(skarnvale_link_whole target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE ${lib})
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
  endforeach()
endfunction()

# skarnvale_test(NAME SOURCES... LIBS ...): one GoogleTest binary; each test runs in a process of its own,
# because the profile and the switches are process-wide.
function(skarnvale_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;WHOLE" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock skarnvale_warnings)
  skarnvale_test_precompiled(${name})
  if(T_WHOLE)
    skarnvale_link_whole(${name} ${T_WHOLE})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen\\;SDL_AUDIODRIVER=dummy\\;SKARNVALE_ASSETS=${CMAKE_BINARY_DIR}/assets")
endfunction()
include(GoogleTest)
