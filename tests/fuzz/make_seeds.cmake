# Gathers the seeds of the fuzz targets into OUTPUT/<target>: those written by hand under SOURCE, and those that the
# packed content in CONTENT gives. Run by the build: cmake -D SOURCE=... -D CONTENT=... -D OUTPUT=... -P make_seeds.cmake

cmake_minimum_required(VERSION 3.25)

# Larger seeds only slow the fuzzer down; what it needs is one of each shape.
set(largest_seed 16384)

foreach(target answer master player catalogue bundle markup snapshot story movie qr treehouse arena web)
  file(REMOVE_RECURSE ${OUTPUT}/${target})
  file(MAKE_DIRECTORY ${OUTPUT}/${target})
  file(GLOB written ${SOURCE}/${target}/*)
  if(written)
    file(COPY ${written} DESTINATION ${OUTPUT}/${target})
  endif()
endforeach()

# A gzip answer, as the server sends a long one: the first written answer, packed.
file(GLOB answers ${SOURCE}/answer/*)
list(GET answers 0 answer)
file(READ ${answer} text)
string(FIND "${text}" "\n" end)
string(SUBSTRING "${text}" 0 ${end} command)
math(EXPR start "${end} + 1")
string(SUBSTRING "${text}" ${start} -1 body)
file(WRITE ${OUTPUT}/answer.head "${command}\n")
file(WRITE ${OUTPUT}/answer.json "${body}")
execute_process(COMMAND gzip -9nc ${OUTPUT}/answer.json OUTPUT_FILE ${OUTPUT}/answer.gz COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${OUTPUT}/answer.head ${OUTPUT}/answer.gz
                OUTPUT_FILE ${OUTPUT}/answer/gzip-${command} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}/answer.head ${OUTPUT}/answer.json ${OUTPUT}/answer.gz)

# The sample world's web pages and their style sheet.
file(GLOB web_pages ${CONTENT}/server/web/*.html ${CONTENT}/server/web/*.css)
file(COPY ${web_pages} DESTINATION ${OUTPUT}/web)

# Each master table under its name.
file(GLOB tables ${CONTENT}/server/mst/*.json)
foreach(table ${tables})
  file(SIZE ${table} size)
  if(size GREATER largest_seed)
    continue()
  endif()
  get_filename_component(name ${table} NAME_WE)
  file(READ ${table} rows)
  file(WRITE ${OUTPUT}/master/${name} "${name}\n${rows}")
endforeach()

# The head of the catalogue, which shows every kind of line, and the small bundles that it lists.
file(STRINGS ${CONTENT}/server/assets/ab_list.txt lines)
list(SUBLIST lines 0 40 head)
list(JOIN head "\n" head)
file(WRITE ${OUTPUT}/catalogue/sample "catalogue\n${head}\n[EOF]\n")
foreach(line ${lines})
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(count LESS 6)
    continue()
  endif()
  list(GET fields 0 name)
  list(GET fields 2 type)
  list(GET fields 5 size)
  if(type STREQUAL "Asset" AND size LESS largest_seed)
    file(COPY ${CONTENT}/server/assets/assets/${name} DESTINATION ${OUTPUT}/bundle)
  endif()
endforeach()
