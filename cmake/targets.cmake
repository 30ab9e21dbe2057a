# Rooms and programs. Sources are found by folder, so adding a file never means editing a list.

set(QUORREL_COMMON_HEADERS
    <algorithm> <any> <array> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h> <tsl/ordered_set.h>)

# A precompiled header fits only the flags it was made with, hence one target for each set of flags.
function(quorrel_precompiled_header name flags)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_compile_options(${name} PRIVATE ${flags})
  target_precompile_headers(${name} PRIVATE ${QUORREL_COMMON_HEADERS} ${ARGN})
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${QUORREL_COMMON_HEADERS} ${ARGN}")
endfunction()

quorrel_precompiled_header(pch_plain "")
quorrel_precompiled_header(pch_optimised "${QUORREL_ENGINE_OPTIMISATION}")

# Makes an object library of the sources under `folder`, but for its main.cpp and the rooms declared before it.
# Objects, not archives: components and handlers register themselves, and a linker would drop them from an archive.
function(quorrel_objects folder optimised libraries)
  string(REPLACE "/" "_" target ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  foreach(room ${QUORREL_ROOMS})
    list(FILTER sources EXCLUDE REGEX "^${room}/")
  endforeach()
  if(NOT sources)
    add_library(${target} INTERFACE)
    return()
  endif()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE ${libraries})
  if(optimised)
    target_compile_options(${target} PRIVATE ${QUORREL_ENGINE_OPTIMISATION})
    target_precompile_headers(${target} REUSE_FROM pch_optimised)
  else()
    target_precompile_headers(${target} REUSE_FROM pch_plain)
  endif()
endfunction()

function(quorrel_room folder)
  cmake_parse_arguments(ROOM "OPTIMISED;LINKED_WHOLE" "" "LIBRARIES" ${ARGN})
  quorrel_objects(${folder} ${ROOM_OPTIMISED} "${ROOM_LIBRARIES}")
  set(QUORREL_ROOMS ${QUORREL_ROOMS} ${folder} PARENT_SCOPE)
  if(NOT ROOM_LINKED_WHOLE)
    set(QUORREL_SEPARABLE_ROOMS ${QUORREL_SEPARABLE_ROOMS} ${folder} PARENT_SCOPE)
  endif()
endfunction()

# Links the rooms from the top down to `last`, or all of them when `last` cannot stand without the later ones.
function(quorrel_link_rooms target last)
  foreach(room ${QUORREL_ROOMS})
    string(REPLACE "/" "_" objects ${room})
    target_link_libraries(${target} PRIVATE ${objects})
    if(room STREQUAL last AND room IN_LIST QUORREL_SEPARABLE_ROOMS)
      break()
    endif()
  endforeach()
endfunction()

# A program is its folder's main.cpp, the folder's other sources (which its tests link too) and the rooms.
function(quorrel_program name folder)
  cmake_parse_arguments(PROGRAM "OPTIMISED" "UP_TO" "LIBRARIES" ${ARGN})
  string(REPLACE "/" "_" objects ${folder})
  if(NOT TARGET ${objects})
    quorrel_objects(${folder} ${PROGRAM_OPTIMISED} "${PROGRAM_LIBRARIES}")
  endif()
  file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    quorrel_link_rooms(${name} "${PROGRAM_UP_TO}")
    target_link_libraries(${name} PRIVATE ${objects} ${PROGRAM_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM pch_plain)
  endif()
endfunction()
