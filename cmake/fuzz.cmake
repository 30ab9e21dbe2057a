# libFuzzer targets for what the client reads from outside: tests/fuzz/<name>.cpp becomes fuzz-<name>. They are built
# only beside the sanitizers and run by hand (docs/fuzzing.md).

option(QUORREL_FUZZ "Beside the sanitizers, build the fuzz targets and let the code that they reach report coverage" ON)
if(NOT QUORREL_SANITIZE OR NOT QUORREL_FUZZ)
  return()
endif()

# The code that reads such input tells the fuzzer what it covers. Only that code, so that the other tests do not pay.
file(GLOB_RECURSE fuzzed_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     src/engine/base/codecs.cpp src/engine/base/color.cpp src/engine/base/date_time.cpp src/engine/base/json_reader.cpp
     src/engine/base/numbers.cpp src/engine/base/text.cpp src/engine/base/utf16.cpp src/engine/base/value.cpp
     src/engine/templates/*.cpp src/engine/render/gltf/*.cpp src/engine/render/material.cpp
     src/engine/render/mesh_file.cpp src/engine/render/picture.cpp src/engine/render/texture.cpp
     src/engine/animation/clip.cpp src/engine/ui/rich_text.cpp src/engine/ui/sprite.cpp src/engine/ui/web/*.cpp
     src/net/*.cpp src/assets/*.cpp src/data/*.cpp src/battle/rules/*.cpp src/story/script/*.cpp src/story/player/*.cpp
     src/engine/movie/decoder.cpp src/debug/qr/qr_code_util.cpp src/data/pvp/*.cpp src/data/training/*.cpp
     src/data/tree_house/*.cpp src/treehouse/furniture/*.cpp src/treehouse/rules/*.cpp src/pvp/lobby/pvp_enemies.cpp
     src/pvp/common/ranking_display.cpp)
set(coverage -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table)
# A room whose every source is covered takes the option as a whole, which leaves its sources in batches
# (cmake/unity.cmake); a source that has options of its own is compiled alone.
foreach(room ${QUORREL_ROOMS})
  string(REPLACE "/" "_" objects ${room})
  get_target_property(kind ${objects} TYPE)
  if(NOT kind STREQUAL "OBJECT_LIBRARY")
    continue()
  endif()
  get_target_property(sources ${objects} SOURCES)
  set(uncovered ${sources})
  list(REMOVE_ITEM uncovered ${fuzzed_sources})
  if(NOT uncovered)
    target_compile_options(${objects} PRIVATE ${coverage})
    list(REMOVE_ITEM fuzzed_sources ${sources})
  endif()
endforeach()
set_property(SOURCE ${fuzzed_sources} APPEND PROPERTY COMPILE_OPTIONS ${coverage})

# Seeds: those written by hand in tests/fuzz/seeds/<name>/, and those that the packed content gives.
set(QUORREL_FUZZ_SEEDS ${CMAKE_BINARY_DIR}/fuzz)
file(GLOB_RECURSE written_seeds CONFIGURE_DEPENDS tests/fuzz/seeds/*)
add_custom_command(
  OUTPUT fuzz/seeds.stamp
  COMMAND ${CMAKE_COMMAND} -D SOURCE=${CMAKE_SOURCE_DIR}/tests/fuzz/seeds -D CONTENT=${CMAKE_BINARY_DIR}/content
          -D OUTPUT=${QUORREL_FUZZ_SEEDS} -P ${CMAKE_SOURCE_DIR}/tests/fuzz/make_seeds.cmake
  COMMAND ${CMAKE_COMMAND} -E touch fuzz/seeds.stamp
  DEPENDS content.stamp ${written_seeds} ${CMAKE_SOURCE_DIR}/tests/fuzz/make_seeds.cmake
  COMMENT "Gathering the seeds of the fuzz targets"
  VERBATIM)
add_custom_target(fuzz-seeds ALL DEPENDS fuzz/seeds.stamp)
add_dependencies(fuzz-seeds content)

# The tests run each target once on each of its seeds, without fuzzing and without writing, so that a target that no
# longer starts, or that fails on an input it knew, is noticed.
# Sources beside the target's own file are those of a room that it reads without linking all the rooms after it.
function(quorrel_fuzz name last_room)
  add_executable(fuzz-${name} tests/fuzz/${name}.cpp ${ARGN})
  target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  quorrel_link_rooms(fuzz-${name} "${last_room}")
  quorrel_link_after(fuzz-${name} fuzz/seeds.stamp)
  quorrel_fills_in(fuzz-${name})
  add_test(NAME fuzz-${name} COMMAND fuzz-${name} -runs=0 -rss_limit_mb=4096 ${QUORREL_FUZZ_SEEDS}/${name}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(fuzz-${name} PROPERTIES TIMEOUT 120)
endfunction()

quorrel_fuzz(answer src/net)
quorrel_fuzz(master src/data)
quorrel_fuzz(player src/data)
quorrel_fuzz(catalogue src/assets)
quorrel_fuzz(snapshot src/battle/rules)
# Every kind of entry, the game's parameters too.
quorrel_fuzz(bundle "")
quorrel_fuzz(markup src/engine/ui)
quorrel_fuzz(story src/story)
quorrel_fuzz(movie src/engine/movie)
# The card's cipher and symbol, without the developer tools around them.
quorrel_fuzz(qr src/engine/render src/debug/qr/qr_code_util.cpp)
target_link_libraries(fuzz-qr PRIVATE PkgConfig::QRENCODE)
quorrel_fuzz(treehouse src/treehouse)
# The data managers ask a server on this machine, which answers with the input.
quorrel_fuzz(arena src/pvp tests/support/engine/platform/local_server.cpp tests/support/net/client_setup.cpp)
target_link_libraries(fuzz-arena PRIVATE PkgConfig::HTTPLIB)
# Pages come from a server on this machine, which answers every address with the input.
quorrel_fuzz(web src/engine/ui tests/support/engine/platform/local_server.cpp)
target_link_libraries(fuzz-web PRIVATE PkgConfig::HTTPLIB)
