# Compares the link table of ARCHITECTURE.md (its ```links block) with the target graph CMake builds
# for the tree without tests, so the map cannot drift from the build.
#   cmake -DSOURCE=<tree> -DWORK=<scratch folder> -P ArchitectureLinks.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Only our own targets: Debian's libraries are named in brackets in the map and not compared.
file(WRITE "${WORK}/CMakeGraphVizOptions.cmake" "set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${WORK}" -G Ninja -DBUILD_TESTING=OFF
          "--graphviz=${WORK}/targets.dot"
  RESULT_VARIABLE configured OUTPUT_QUIET ERROR_VARIABLE configureErrors)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the tree failed:\n${configureErrors}")
endif()

# The graph: `"nodeN" [ label = "name" ...` declares a target, `"nodeA" -> "nodeB"` an edge.
file(STRINGS "${WORK}/targets.dot" dotLines)
set(built)
foreach(line IN LISTS dotLines)
  if(line MATCHES "^ *\"(node[0-9]+)\" \\[ label = \"([^\"]+)\"")
    set(name_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND built "target ${CMAKE_MATCH_2}")
  endif()
endforeach()
foreach(line IN LISTS dotLines)
  if(line MATCHES "^ *\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
    list(APPEND built "${name_${CMAKE_MATCH_1}} -> ${name_${CMAKE_MATCH_2}}")
  endif()
endforeach()

# The map: `a -> b, c  [Debian's]` links, `a after b, c` build order; both are edges of the graph.
file(READ "${SOURCE}/ARCHITECTURE.md" map)
if(NOT map MATCHES "```links\n([^`]*)```")
  message(FATAL_ERROR "ARCHITECTURE.md has no ```links block")
endif()
string(REGEX REPLACE "\n" ";" mapLines "${CMAKE_MATCH_1}")
set(documented)
foreach(line IN LISTS mapLines)
  string(REGEX REPLACE "\\[[^]]*\\]" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z0-9_]+) *((->|after) *(.*))?$")
    message(FATAL_ERROR "ARCHITECTURE.md: unreadable line in the links block: ${line}")
  endif()
  set(target "${CMAKE_MATCH_1}")
  list(APPEND documented "target ${target}")
  string(REGEX REPLACE " *, *" ";" dependencies "${CMAKE_MATCH_4}")
  foreach(dependency IN LISTS dependencies)
    if(NOT dependency STREQUAL "")
      list(APPEND documented "${target} -> ${dependency}")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES built)
list(REMOVE_DUPLICATES documented)
set(missing ${built})
list(REMOVE_ITEM missing ${documented})
set(extra ${documented})
list(REMOVE_ITEM extra ${built})
if(missing OR extra)
  list(JOIN missing "\n  " missingText)
  list(JOIN extra "\n  " extraText)
  message(FATAL_ERROR "ARCHITECTURE.md's links block and the build differ.\n"
                      "In the build, not in the map:\n  ${missingText}\n"
                      "In the map, not in the build:\n  ${extraText}")
endif()
list(LENGTH built count)
message(STATUS "ARCHITECTURE.md's links block matches the build (${count} targets and edges)")
