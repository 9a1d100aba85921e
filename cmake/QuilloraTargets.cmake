# Helpers that keep every module, test and benchmark target built the same way.
include_guard(GLOBAL)

# quillora_module(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Defines the library target engine_<NAME> (alias engine::<NAME>); headers are included as
# "engine/<NAME>/Header.h" from the repository root.
function(quillora_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  set(target engine_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(engine::${name} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC quillora_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# quillora_test(NAME LABEL <label> SOURCES ... [LIBS ...] [ASSETS <generating targets> ...])
function(quillora_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;ASSETS" ${ARGN})
  if(NOT QUILLORA_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_ASSETS)
    # Generated files the test reads: built before it, with the generated sounds and voices.
    add_dependencies(${name} ${ARG_ASSETS})
    if(TARGET assets)
      add_dependencies(${name} assets)
    endif()
  endif()
  target_link_libraries(${name} PRIVATE quillora_options ${ARG_LIBS} GTest::gtest GTest::gmock
                                        GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE QUILLORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(environment)
  if(QUILLORA_SANITIZE AND ARG_LABEL STREQUAL "render")
    # The leak checker walks the dynamic TLS of libraries the GL driver has unloaded by exit
    # and crashes there (libasan with Mesa); the sanitizers' other checks stay on.
    set(environment ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${ARG_LABEL}
                       ${environment} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# quillora_benchmark(NAME SOURCES ... [LIBS ...])
function(quillora_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT QUILLORA_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quillora_options ${ARG_LIBS} benchmark::benchmark
                                        benchmark::benchmark_main)
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order.
function(quillora_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# quillora_svg_art(TARGET <name> FOLDER <art subfolder>)
# Rasterises assets/art/<folder>/*.svg into <build>/generated/art/<folder>/*.png at build time;
# each picture is remade only when its SVG changes.
function(quillora_svg_art)
  cmake_parse_arguments(ARG "" "TARGET;FOLDER" "" ${ARGN})
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/art/${ARG_FOLDER}/*.svg")
  set(output "${PROJECT_BINARY_DIR}/generated/art/${ARG_FOLDER}")
  set(pictures)
  foreach(svg IN LISTS sources)
    get_filename_component(stem "${svg}" NAME_WE)
    add_custom_command(OUTPUT "${output}/${stem}.png"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${output}"
      COMMAND ${RSVG_CONVERT} -o "${output}/${stem}.png" "${svg}"
      DEPENDS "${svg}" VERBATIM)
    list(APPEND pictures "${output}/${stem}.png")
  endforeach()
  add_custom_target(${ARG_TARGET} ALL DEPENDS ${pictures})
  set_property(GLOBAL APPEND PROPERTY QUILLORA_ART_TARGETS ${ARG_TARGET})
endfunction()
