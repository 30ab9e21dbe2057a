# One test program for each room or tool, from the folder of the same name under tests/.

enable_testing()

# With QUORREL_WIDE_PRECOMPILED_HEADERS the tests' header holds the screens' headers too, which most tests read.
if(QUORREL_WIDE_PRECOMPILED_HEADERS)
  quorrel_precompiled_header(pch_tests "" <gtest/gtest.h> <gmock/gmock.h> ${QUORREL_SCREEN_HEADERS})
else()
  quorrel_precompiled_header(pch_tests "" <gtest/gtest.h> <gmock/gmock.h>)
endif()
target_link_libraries(pch_tests PRIVATE GTest::gmock)

# Every test program gets the main function and the fixtures that lie directly in tests/support/.
file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support OBJECT ${support})
target_link_libraries(test_support PRIVATE GTest::gmock)
target_precompile_headers(test_support REUSE_FROM pch_tests)
quorrel_unity(test_support tests/support)
quorrel_fills_in(test_support)

# The fuzz targets, beside the sanitizers. Before the tests' programs, as ninja starts the sources that share a pool in
# the order they are written: the answers' target, the longest of them to compile, written last, was compiled alone
# after every other.
include(cmake/fuzz.cmake)

# tests/engine/base becomes test-engine-base. A room's tests may also use the fixtures in tests/support/<room>/ of
# any room down to their own.
function(quorrel_tests folder last_room)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/${folder}/*.cpp)
  foreach(earlier ${QUORREL_TESTED})
    list(FILTER sources EXCLUDE REGEX "^tests/${earlier}/")
  endforeach()
  set(QUORREL_TESTED ${QUORREL_TESTED} ${folder} PARENT_SCOPE)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "-" name test-${folder})
  add_executable(${name} ${sources})
  quorrel_link_rooms(${name} "${last_room}")
  set(libraries)
  foreach(library ${ARGN})
    quorrel_library_of(library ${library})
    list(APPEND libraries ${library})
  endforeach()
  target_link_libraries(${name} PRIVATE test_support GTest::gmock ${QUORREL_FIXTURES} ${libraries})
  if(QUORREL_FIXTURES_RUN_THE_SANDBOX)
    quorrel_link_after(${name} quorrel-sandbox content.stamp)
  endif()
  target_precompile_headers(${name} REUSE_FROM pch_tests)
  quorrel_fills_in(${name})
  quorrel_unity(${name} tests/${folder})
  list(FIND QUORREL_SHARDED_TESTS ${name} sharded)
  if(sharded EQUAL -1)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    return()
  endif()
  # A long program runs as several tests, each a share of its cases, so that they run beside each other.
  math(EXPR at "${sharded} + 1")
  list(GET QUORREL_SHARDED_TESTS ${at} shards)
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}-part${shard} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${name}-part${shard} PROPERTIES TIMEOUT 600
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# The programs that take longest under the sanitizers, each with the number of tests that it runs as: the battle's
# cases took 620 s in all there, in three parts of 90, 120 and 408 s; the sandbox's 528 s, as one, after every other
# test had ended.
set(QUORREL_SHARDED_TESTS test-battle 6 test-ui 3 test-chara 3 test-sandbox 3)

quorrel_tests(sandbox src/engine/base sandbox PkgConfig::HTTPLIB PkgConfig::SQLITE PkgConfig::YAML)
# These start the driver, and with it the sandbox, as processes of their own, to kill them.
quorrel_tests(robustness src/engine/base sandbox PkgConfig::HTTPLIB PkgConfig::SQLITE PkgConfig::YAML)
quorrel_link_after(test-robustness quorrel-drive quorrel-sandbox content.stamp)
# The kills of a first start and of the game's flows run a flow each, beside the rest; on a crowded machine under the
# sanitizers each takes some ten minutes.
set_tests_properties(test-robustness PROPERTIES ENVIRONMENT "GTEST_FILTER=-Flows/FlowKillTest.*:FirstStartKillTest.*")
add_test(NAME kills-first-start COMMAND test-robustness --gtest_brief=1 --gtest_filter=FirstStartKillTest.*
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(kills-first-start PROPERTIES TIMEOUT 1800)
foreach(flow battle continue gacha purchase party growth treehouse)
  add_test(NAME kills-${flow} COMMAND test-robustness --gtest_brief=1 --gtest_filter=Flows/FlowKillTest.*/${flow}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(kills-${flow} PROPERTIES TIMEOUT 1800)
endforeach()

foreach(room ${QUORREL_ROOMS})
  string(REGEX REPLACE "^src/" "" folder ${room})
  file(GLOB fixtures CONFIGURE_DEPENDS tests/support/${folder}/*.cpp)
  if(fixtures)
    string(REPLACE "/" "_" library fixtures_${folder})
    add_library(${library} STATIC ${fixtures})
    target_precompile_headers(${library} REUSE_FROM pch_tests)
    quorrel_unity(${library} tests/support/${folder})
    quorrel_fills_in(${library})
    target_link_libraries(${library} PUBLIC ${QUORREL_FIXTURES} PRIVATE GTest::gmock PkgConfig::HTTPLIB)
    set(QUORREL_FIXTURES ${library})
    # The fixture RealSandbox starts this program, which reads the packed master tables.
    if(library STREQUAL "fixtures_net")
      set(QUORREL_FIXTURES_RUN_THE_SANDBOX ON)
    endif()
  endif()
  quorrel_tests(${folder} ${room})
endforeach()

quorrel_link_after(test-sandbox quorrel-sandbox content.stamp)

# These use the built-in templates.
foreach(test test-core test-render test-ui test-story test-battle test-quest test-chara test-debug test-app)
  quorrel_link_after(${test} content.stamp)
endforeach()

target_link_libraries(test-core PRIVATE PkgConfig::IMGUI)
# Their pictures' tests write JPEG files as other programs write them (tests/support/engine/render/picture_files.h).
target_link_libraries(test-engine-render PRIVATE PkgConfig::SDL2_IMAGE)
target_link_libraries(test-engine-ui PRIVATE PkgConfig::SDL2_IMAGE)

# The views of the sources that name their templates, which the offline template test compares with those that list
# themselves as the program loads (tools/scripts/list-views).
file(GLOB_RECURSE client_sources CONFIGURE_DEPENDS src/*.h src/*.cpp)
add_custom_command(
  OUTPUT views-in-sources.txt
  COMMAND ${CMAKE_SOURCE_DIR}/tools/scripts/list-views ${CMAKE_BINARY_DIR}/views-in-sources.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/scripts/list-views ${client_sources}
  COMMENT "Listing the views of the sources"
  VERBATIM)
add_custom_target(views-in-sources DEPENDS views-in-sources.txt)
quorrel_link_after(test-app views-in-sources.txt)

quorrel_tests(tools/pack "" tools_pack)
quorrel_link_after(test-tools-pack content.stamp)
quorrel_tests(tools/drive "" tools_drive)
quorrel_link_after(test-tools-drive quorrel-sandbox content.stamp)

# Each journey is a test. A line "# options: ..." gives the driver's options; with several, it runs once for each.
# Pictures go to the folder "shots" beside the programs, the records of what they show to "records/<run>", where they
# are compared with the approved ones in tests/journeys/records/<run> (docs/journeys.md, "Records").
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.journey)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
# `--settings ../journey-content.settings.yaml` points the developers' tools at the sample's authored assets.
file(WRITE ${CMAKE_BINARY_DIR}/journey-content.settings.yaml
     "debug_tools:\n  contentFolder: \"${CMAKE_SOURCE_DIR}/content/sample/assets/\"\n")
foreach(journey ${journeys})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${journey})
  get_filename_component(stem ${journey} NAME_WE)
  file(STRINGS ${journey} runs ENCODING UTF-8 REGEX "^# options:")
  if(NOT runs)
    set(runs "# options:")
  endif()
  foreach(run ${runs})
    string(REPLACE "# options:" "" options "${run}")
    string(REGEX REPLACE "[^A-Za-z0-9]+" "-" name "journey-${stem}${options}")
    string(REGEX REPLACE "^journey-" "" run ${name})
    separate_arguments(options)
    add_test(NAME ${name}
             COMMAND quorrel-drive ${options} --records ${CMAKE_BINARY_DIR}/records/${run}
                     --approved ${CMAKE_SOURCE_DIR}/tests/journeys/records/${run} ${journey}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/shots)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  endforeach()
endforeach()

# A few rows of every road of the fault matrix, each kind of fault at least once, against this build's programs. The
# longest test by far, so it runs as nine parts, each a ninth of the roads, beside each other: the roads' lengths
# differ fourfold, and the parts of three, cut in turn, took 59 s and 296 s.
set(fault_matrix_parts 9)
foreach(part RANGE 1 ${fault_matrix_parts})
  add_test(NAME fault-matrix-table-part${part}
           COMMAND tools/scripts/fault-matrix --table --part ${part}/${fault_matrix_parts} --build ${CMAKE_BINARY_DIR}
                   --jobs 3
                   --out ${CMAKE_BINARY_DIR}/fault-matrix-table-part${part}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(fault-matrix-table-part${part} PROPERTIES TIMEOUT 1200 PROCESSORS 3)
endforeach()

# The benchmark of the characters loads them as the tests do.
target_link_libraries(quorrel-bench PRIVATE fixtures_engine_platform)

# Every benchmark once, one iteration each (the few that set their own count run that), so that one that stops with an
# error fails (benchmarks/main.cpp). Their setting up is most of the time, so they run as parts by family, side by side,
# each a minute or a few under the sanitizers; a new family runs in the last, which takes every benchmark that the
# others do not.
set(benchmark_parts "^Battle/" "^(Result|Gacha|Picnic)/" "^(PvpLobby|Shop|Training|QuestHub|CharaEdit|MasterTable|Home)/"
                    "^(Title|Profile|Presents|Rankings|Missions|BattleSelector|PhotoAlbum|Follows|PvpDeck|Options)/"
                    "^(StoryArchive|ItemView|OtherMenu|AccountTransfer|Bind|Boot|Advertise|DataInitialize|Opening)/"
                    "^(Tutorial[A-Za-z]+|Story|Movie|CharaGrow|PelkaBoard|CharaWindow)/")
list(JOIN benchmark_parts "|" every_part)
set(part 0)
foreach(filter ${benchmark_parts} "-${every_part}")
  math(EXPR part "${part} + 1")
  add_test(NAME benchmarks-part${part} COMMAND quorrel-bench --benchmark_min_time=0 --benchmark_filter=${filter}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(benchmarks-part${part} PROPERTIES TIMEOUT 600)
endforeach()

# The game itself, with its sandbox, in a window on an X server of the test's own, answers a real click.
add_test(NAME window-click COMMAND tools/scripts/click-in-window ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/shots
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(window-click PROPERTIES TIMEOUT 300)

# Where the rooms are shared libraries, no program holds a room's objects beside the room's library.
if(QUORREL_SHARED_ROOMS)
  add_test(NAME one-copy COMMAND tools/scripts/one-copy ${CMAKE_BINARY_DIR} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(one-copy PROPERTIES TIMEOUT 300)
endif()

# Without the times of an earlier run, ctest starts the tests in the order they are written, and a long one written
# late runs on alone at the end. tests/test-order.txt names every test by its time under the sanitizers as ./check
# runs them (twelve side by side on eight processors; tools/scripts/test-order writes it): the long ones start first
# and the short ones fill in at the end, but the fault matrix's parts lead, as each needs three processors free at
# once, which later happens only when another part ends. A test renamed or gone only drops out of the order; a new one
# starts after those that it names.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/test-order.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/test-order.txt QUORREL_TEST_ORDER REGEX "^[^#]")
list(LENGTH QUORREL_TEST_ORDER cost)
foreach(test ${QUORREL_TEST_ORDER})
  if(TEST ${test})
    set_tests_properties(${test} PROPERTIES COST ${cost})
  endif()
  math(EXPR cost "${cost} - 1")
endforeach()
