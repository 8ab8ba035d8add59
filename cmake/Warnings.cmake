# Warnings are errors in our own code; third-party headers are included as system headers.
add_library(skarnvale_warnings INTERFACE)
target_compile_options(skarnvale_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# g++ is the compiler that holds the code to its warnings; clang builds only the fuzz targets, and its own extra
# warnings (the overloads a button hides on purpose, say) are shown without stopping the build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(skarnvale_warnings INTERFACE -Wno-error)
endif()

# The sanitized build keeps its assertions but is optimised a little, since unoptimised vector maths under the
# sanitizers is too slow for the long journeys to finish. At -O1 the instrumented standard library sets off g++'s
# "may be used uninitialized" guesses; the release build keeps that warning.
if(SKARNVALE_SANITIZE)
  add_compile_options(-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SKARNVALE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

find_program(MOLD_LINKER mold)
# Each loadable segment starts on a page of its own. Without that, mold 1.10 can start the range that is made
# read-only after relocation (with a thread-local bss at its head) in the unmapped gap before the data pages, and
# the loader then refuses the program ("cannot apply additional memory protection after relocation").
if(MOLD_LINKER AND NOT SKARNVALE_FUZZ)
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
