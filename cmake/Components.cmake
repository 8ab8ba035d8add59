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
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  # The discovered tests get their environment from a file that ctest reads after the list: a list handed to the
  # discovery itself loses every entry but the first on its way through.
  set(environment "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;SKARNVALE_ASSETS=${CMAKE_BINARY_DIR}/assets")
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_file} "if(DEFINED ${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
include(GoogleTest)

# skarnvale_add_subfolders([EXCEPT NAME...]): adds every folder beside the calling list that has a list of its
# own, in name order, so that no list has to name them.
function(skarnvale_add_subfolders)
  cmake_parse_arguments(S "" "" "EXCEPT" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(NOT child IN_LIST S_EXCEPT AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
