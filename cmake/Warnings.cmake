# Warnings are errors in our own code; third-party headers are included as system headers.
add_library(skarnvale_warnings INTERFACE)
target_compile_options(skarnvale_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

if(SKARNVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SKARNVALE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER AND NOT SKARNVALE_FUZZ)
  add_link_options(-fuse-ld=mold)
endif()
