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
endfunction()

# The builds that compile every source anew, in batches (release and sanitize), hold more in their precompiled headers:
# the standard headers that most of the rest read, the engine's base for the rooms and programs above the engine, and
# the screens' headers for the tests (QUORREL_SCREEN_HEADERS, below). An edit of one of them compiles all that reads
# it again, which in dev, where an edit compiles one file, it does not.
option(QUORREL_WIDE_PRECOMPILED_HEADERS "Precompile the headers that most sources read, beyond the common ones" OFF)
if(QUORREL_WIDE_PRECOMPILED_HEADERS)
  list(APPEND QUORREL_COMMON_HEADERS
       <atomic> <bitset> <chrono> <cmath> <condition_variable> <cstdlib> <fstream> <mutex> <shared_mutex> <stop_token>
       <thread>)
endif()

# The engine's base headers, which every room and program above the engine reads.
set(QUORREL_BASE_HEADERS
    engine/base/callback.h engine/base/collections.h engine/base/date_time.h engine/base/diagnostics.h
    engine/base/enums.h engine/base/error.h engine/base/files.h engine/base/frame_time.h engine/base/geometry.h
    engine/base/json.h engine/base/numbers.h engine/base/random.h engine/base/record.h engine/base/ref.h
    engine/base/routine.h engine/base/routine_host.h engine/base/scope_guard.h engine/base/shared.h engine/base/text.h
    engine/base/value.h engine/base/waits.h)
list(TRANSFORM QUORREL_BASE_HEADERS REPLACE "(.+)" "\"\\1\"")

if(QUORREL_WIDE_PRECOMPILED_HEADERS)
  quorrel_precompiled_header(pch_plain "${QUORREL_ROOMS_OPTIMISATION}" ${QUORREL_BASE_HEADERS})
else()
  quorrel_precompiled_header(pch_plain "${QUORREL_ROOMS_OPTIMISATION}")
endif()
quorrel_precompiled_header(pch_optimised "${QUORREL_ENGINE_OPTIMISATION}")

# The headers that most screens read, for the rooms from ui/ on. Parsing them was a third of a screen's compile time;
# the price is that an edit of one of them compiles every screen again. A precompiled header is a system header, whose
# warnings are not shown, so it holds only headers that the rooms below ui/ compile too, where they are shown.
set(QUORREL_SCREEN_HEADERS
    engine/render/camera.h engine/scene/component.h engine/scene/node.h engine/scene/world.h
    engine/templates/resources.h engine/templates/template.h engine/ui/view.h core/animation/ex_animator.h
    core/prj_util.h core/sound/sound_manager.h core/time/time_manager.h data/chara/data_manager_chara.h
    data/data_manager.h data/item/data_manager_item.h data/quest/data_manager_quest.h)
list(TRANSFORM QUORREL_SCREEN_HEADERS REPLACE "(.+)" "\"\\1\"")
list(PREPEND QUORREL_SCREEN_HEADERS ${QUORREL_BASE_HEADERS})
quorrel_precompiled_header(pch_screens "${QUORREL_ROOMS_OPTIMISATION}" ${QUORREL_SCREEN_HEADERS})

# What a program starts or reads as it runs, files of the build folder, made before the program links. Not by
# add_dependencies, which holds back the compiling of the program's sources as well; for the content, which is packed
# once every room has linked, that kept every test's sources waiting for the minutes that packing takes.
function(quorrel_link_after target)
  list(TRANSFORM ARGN PREPEND ${CMAKE_BINARY_DIR}/)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ARGN})
endfunction()

# Ninja starts what is ready in the order it was written, and the content, which several programs need, is written
# last: once every room has linked, the tests' sources, ready by then, would all be compiled before the content is
# packed, alone, at the end. The sources that only fill in, those of the tests, the fuzz targets and the benchmarks,
# share a pool of one job fewer than ninja runs at once (two more than the processors), which always leaves packing
# one; a pool of one fewer than the processors had left one processor idle for the minute of tests' sources that
# remain after the packing.
execute_process(COMMAND nproc OUTPUT_VARIABLE processors OUTPUT_STRIP_TRAILING_WHITESPACE)
math(EXPR filling "${processors} + 1")
if(filling LESS 1)
  set(filling 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS quorrel_filling=${filling})
function(quorrel_fills_in target)
  set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE quorrel_filling)
endfunction()

include(cmake/unity.cmake)

# Makes an object library of the sources under `folder`, but for its main.cpp and the rooms declared before it.
# Objects, not archives: components and handlers register themselves, and a linker would drop them from an archive.
function(quorrel_objects folder pch libraries)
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
  if(pch STREQUAL "pch_optimised")
    target_compile_options(${target} PRIVATE ${QUORREL_ENGINE_OPTIMISATION})
  else()
    target_compile_options(${target} PRIVATE ${QUORREL_ROOMS_OPTIMISATION})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
  quorrel_unity(${target} ${folder})
endfunction()

# With QUORREL_SHARED_ROOMS each room that stands alone becomes a shared library of its own, linked to those above it,
# and the rooms that link together become one more, libquorrel_screens.so. A program then names the libraries of its
# rooms instead of taking in their objects, so an edit relinks one library and no program (docs/architecture.md).
function(quorrel_room_library folder objects linked_whole)
  if(linked_whole)
    set(library quorrel_screens)
  else()
    string(REGEX REPLACE "^src_" "quorrel_" library ${objects})
  endif()
  if(NOT TARGET ${library})
    add_library(${library} SHARED)
    get_property(above GLOBAL PROPERTY QUORREL_ROOM_LIBRARIES)
    target_link_libraries(${library} PRIVATE ${above})
    set_property(GLOBAL APPEND PROPERTY QUORREL_ROOM_LIBRARIES ${library})
  endif()
  # Public, so that a program gets what the room's objects link, as it does when it takes in the objects themselves.
  target_link_libraries(${library} PUBLIC ${objects})
  set_property(GLOBAL PROPERTY QUORREL_LIBRARY_OF_${objects} ${library})
endfunction()

function(quorrel_room folder)
  cmake_parse_arguments(ROOM "OPTIMISED;LINKED_WHOLE" "" "LIBRARIES" ${ARGN})
  if(ROOM_OPTIMISED)
    quorrel_objects(${folder} pch_optimised "${ROOM_LIBRARIES}")
  elseif(ROOM_LINKED_WHOLE)
    quorrel_objects(${folder} pch_screens "${ROOM_LIBRARIES}")
  else()
    quorrel_objects(${folder} pch_plain "${ROOM_LIBRARIES}")
  endif()
  string(REPLACE "/" "_" objects ${folder})
  if(QUORREL_SHARED_ROOMS)
    quorrel_room_library(${folder} ${objects} "${ROOM_LINKED_WHOLE}")
  endif()
  set(QUORREL_ROOMS ${QUORREL_ROOMS} ${folder} PARENT_SCOPE)
  if(NOT ROOM_LINKED_WHOLE)
    set(QUORREL_SEPARABLE_ROOMS ${QUORREL_SEPARABLE_ROOMS} ${folder} PARENT_SCOPE)
  endif()
endfunction()

# The shared library that holds the objects `objects`, or the objects themselves where there is none.
function(quorrel_library_of out objects)
  get_property(library GLOBAL PROPERTY QUORREL_LIBRARY_OF_${objects})
  if(NOT library)
    set(library ${objects})
  endif()
  set(${out} ${library} PARENT_SCOPE)
endfunction()

# Links the rooms from the top down to `last`, or all of them when `last` cannot stand without the later ones.
# What links the web view gets the page program built beside it, which lays out its pages (engine/ui/web/page_process.h).
function(quorrel_link_rooms target last)
  foreach(room ${QUORREL_ROOMS})
    string(REPLACE "/" "_" objects ${room})
    quorrel_library_of(library ${objects})
    target_link_libraries(${target} PRIVATE ${library})
    if(room STREQUAL "src/engine/ui" AND NOT target STREQUAL "quorrel-page")
      add_dependencies(${target} quorrel-page)
    endif()
    if(room STREQUAL last AND room IN_LIST QUORREL_SEPARABLE_ROOMS)
      break()
    endif()
  endforeach()
endfunction()

# A program is its folder's main.cpp, the folder's other sources (which its tests link too) and the rooms. With
# SHARED, beside the rooms' libraries, those other sources are a library too, that the program and its tests load.
function(quorrel_program name folder)
  cmake_parse_arguments(PROGRAM "OPTIMISED;SHARED" "UP_TO" "LIBRARIES" ${ARGN})
  string(REPLACE "/" "_" objects ${folder})
  if(NOT TARGET ${objects})
    set(pch pch_plain)
    if(PROGRAM_OPTIMISED)
      set(pch pch_optimised)
    endif()
    quorrel_objects(${folder} ${pch} "${PROGRAM_LIBRARIES}")
    if(QUORREL_SHARED_ROOMS AND PROGRAM_SHARED)
      add_library(quorrel_${objects} SHARED)
      quorrel_link_rooms(quorrel_${objects} "${PROGRAM_UP_TO}")
      target_link_libraries(quorrel_${objects} PUBLIC ${objects})
      set_property(GLOBAL PROPERTY QUORREL_LIBRARY_OF_${objects} quorrel_${objects})
    endif()
  endif()
  file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
  if(main)
    add_executable(${name} ${main})
    quorrel_link_rooms(${name} "${PROGRAM_UP_TO}")
    # A room's objects come with its library; taking them in as well would give the program two of each static.
    if(NOT folder IN_LIST QUORREL_ROOMS)
      quorrel_library_of(library ${objects})
      target_link_libraries(${name} PRIVATE ${library})
    endif()
    target_link_libraries(${name} PRIVATE ${PROGRAM_LIBRARIES})
    target_compile_options(${name} PRIVATE ${QUORREL_ROOMS_OPTIMISATION})
    target_precompile_headers(${name} REUSE_FROM pch_plain)
  endif()
endfunction()
