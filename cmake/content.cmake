# The target `content` packs content/ into the folder "content" beside the programs.

file(GLOB_RECURSE authored CONFIGURE_DEPENDS content/*)
# The list's own text is a dependency too, so that a removed file is noticed.
file(CONFIGURE OUTPUT authored.txt CONTENT "${authored}")

# A build may instead take the content that another build folder of the same sources packs, which this build brings up
# to date before each copy, as often as it would have packed. The lock beside that folder's content keeps the copy
# waiting while another build of that folder is under way.
set(QUORREL_PACKED_CONTENT "" CACHE PATH "A build folder of these sources whose packed content this build copies")

# The packer links every room, since templates may name the components of any of them. What it reads of the rooms of
# the screens is their schema: the components and asset types with their fields. It writes that after each link and
# leaves the file alone when the text is the same, so an edit of a screen's code packs nothing again.
# Where the rooms are shared libraries the packer does not relink when one of them does, so the list waits on them too.
get_property(packer_libraries GLOBAL PROPERTY QUORREL_ROOM_LIBRARIES)
if(TARGET quorrel_tools_pack)
  list(APPEND packer_libraries quorrel_tools_pack)
endif()
list(TRANSFORM packer_libraries REPLACE "(.+)" "$<TARGET_FILE:\\1>")
add_custom_command(
  OUTPUT pack-schema.txt
  COMMAND $<TARGET_FILE:quorrel-pack> --schema pack-schema.txt
  DEPENDS quorrel-pack ${packer_libraries}
  COMMENT "Listing what the content may name"
  VERBATIM)

# The code that packing runs: the packer's own, the rooms below the screens, and the story's script checks.
set(packer_code $<TARGET_OBJECTS:tools_pack>)
foreach(room ${QUORREL_SEPARABLE_ROOMS})
  string(REPLACE "/" "_" objects ${room})
  get_target_property(kind ${objects} TYPE)
  if(kind STREQUAL "OBJECT_LIBRARY")
    list(APPEND packer_code $<TARGET_OBJECTS:${objects}>)
  endif()
endforeach()
# Compiled alone or in batches of their folder (cmake/unity.cmake).
list(APPEND packer_code
     "$<FILTER:$<TARGET_OBJECTS:src_story>,INCLUDE,/src/story/(script|player)/|/unity_src_story_k(script|player)_>")

if(QUORREL_PACKED_CONTENT)
  # The copy leaves out the packer's cache of converted files.
  add_custom_command(
    OUTPUT content.stamp
    COMMAND flock ${QUORREL_PACKED_CONTENT}/content.lock
            ${CMAKE_COMMAND} --build ${QUORREL_PACKED_CONTENT} --target content
    COMMAND ${CMAKE_COMMAND} -E rm -rf content
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${QUORREL_PACKED_CONTENT}/content content
    COMMAND ${CMAKE_COMMAND} -E rm -rf content/cache
    COMMAND touch content.stamp
    DEPENDS ${CMAKE_BINARY_DIR}/pack-schema.txt ${packer_code} ${authored} ${CMAKE_BINARY_DIR}/authored.txt
    COMMENT "Taking the content packed in ${QUORREL_PACKED_CONTENT}"
    COMMAND_EXPAND_LISTS VERBATIM)
else()
  # The picture libraries keep their caches until the exit, which the leak check would take for a fault.
  add_custom_command(
    OUTPUT content.stamp
    COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:quorrel-pack> ${CMAKE_SOURCE_DIR}/content content
            --code $<TARGET_OBJECTS:tools_pack>
    COMMAND touch content.stamp
    DEPENDS ${CMAKE_BINARY_DIR}/pack-schema.txt ${packer_code} ${authored} ${CMAKE_BINARY_DIR}/authored.txt
    COMMENT "Packing the content"
    COMMAND_EXPAND_LISTS VERBATIM)
endif()
add_custom_target(content ALL DEPENDS content.stamp)
