# Compiler, linker and cache settings shared by every target.

option(QUORREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(QUORREL_ENGINE_OPTIMISATION "" CACHE STRING "Optimisation flag of the engine where the rest is built without")
set(QUORREL_ROOMS_OPTIMISATION "" CACHE STRING
    "Optimisation flag of the rooms above the engine and of the programs, where the tests' own sources are built without")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Game rules must give the same numbers everywhere: no fused multiply-add, and integers wrap.
add_compile_options(-ffp-contract=off -fwrapv -pthread)
add_compile_options(-Wall -Wextra -Werror -Wimplicit-fallthrough -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold -pthread)

# The rooms as shared libraries (cmake/targets.cmake): every program and test loads one copy of the game from lib/
# beside it, found relative to the program, so that a build folder runs where it lies, moved or not.
option(QUORREL_SHARED_ROOMS "Link the rooms as shared libraries that every program loads" OFF)
if(QUORREL_SHARED_ROOMS)
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
  set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
  # A program relinks when its own objects change, not when a library does: it finds the library's new code on start.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  # Every object may land in a library, and the precompiled headers must be made with the same flag.
  add_compile_options(-fPIC)
else()
  # Not beside the rooms' libraries: it would drop one that a program names nothing in, though its objects register
  # components and handlers as it loads.
  add_link_options(-Wl,--as-needed)
endif()
include_directories(src .)

if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  # Unoptimised, glm's small functions stay calls: a vector's constructor or product was nearly a third of the processor
  # time of a driven run under the sanitizers. Forced inline they cost what the arithmetic costs.
  add_compile_definitions(GLM_FORCE_INLINE)
endif()

if(QUORREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # The largest build that a check leaves behind; its line tables, which the sanitizers' reports read, stay compressed.
  add_compile_options(-gz=zlib)
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  file(RELATIVE_PATH relative_root ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/cached-compiler ${CMAKE_SOURCE_DIR} ${relative_root})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp" -fdebug-compilation-dir=.)
endif()
