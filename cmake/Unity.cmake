# Each target's sources are compiled eight at a time, as one unit: the headers they share, and the inline code those
# headers instantiate, are then compiled once for eight sources instead of once for each. Turn it off with
# -DCMAKE_UNITY_BUILD=OFF (the fuzz preset does). Types in an anonymous namespace of a source then sit in an
# included file, which is what -Wsubobject-linkage warns of in headers; for a source it means nothing.
option(CMAKE_UNITY_BUILD "Compile each target's sources in batches" ON)
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(skarnvale_warnings INTERFACE -Wno-subobject-linkage)
endif()

# skarnvale_compile_alone(SOURCE...): a source that uses a private name (in an anonymous namespace, or static) that
# another source of its target uses too is compiled on its own.
function(skarnvale_compile_alone)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
