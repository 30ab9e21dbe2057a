# The target `content` packs content/ into the folder "content" beside the programs.

file(GLOB_RECURSE authored CONFIGURE_DEPENDS content/*)
# The list's own text is a dependency too, so that a removed file is noticed.
file(CONFIGURE OUTPUT authored.txt CONTENT "${authored}")

# The picture libraries keep their caches until the exit, which the leak check would take for a fault.
add_custom_command(
  OUTPUT content.stamp
  COMMAND env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:quorrel-pack> ${CMAKE_SOURCE_DIR}/content content
          --code $<TARGET_OBJECTS:tools_pack>
  COMMAND touch content.stamp
  DEPENDS quorrel-pack ${authored} ${CMAKE_BINARY_DIR}/authored.txt
  COMMENT "Packing the content"
  COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(content ALL DEPENDS content.stamp)
