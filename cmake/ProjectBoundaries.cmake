# What a library of the tree may not use, held in every configuration, tests on or off.

# brenlow_require_links_without(<target> <forbidden targets...>)
# Fails the configuration when <target> links any of the forbidden targets, directly or through
# the libraries it links. Every target it links must be defined before the call.
function(brenlow_require_links_without target)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(links)
        foreach(link IN LISTS links)
          if(link IN_LIST ARGN)
            message(FATAL_ERROR "${target} must not link ${link}, but ${current} links it")
          endif()
          list(APPEND pending ${link})
        endforeach()
      endif()
    endforeach()
  endwhile()
endfunction()

# brenlow_keep_qt_modules_out(<static library> <Qt modules...>)
# Keeps the named Qt modules (Widgets, Gui) out of a static library, at each stage where one could
# slip in:
# - configuring: nothing the library links may bring them in (brenlow_require_links_without);
# - compiling: its own sources cannot include their headers. The include root Qt6::Core puts on
#   the path holds every module's headers, so a folder searched before it stands in for each
#   module's global header, which every header of the module includes, with an #error;
# - building: a static library is linked only by its users, so a call into a module that one of
#   them links would never fail on its own. The program <library>_link_check is linked from every
#   object of the library and only what the library itself links, with every build: a symbol none
#   of those define fails that link. The program is never run.
function(brenlow_keep_qt_modules_out library)
  set(forbidden_targets)
  set(headers "${CMAKE_CURRENT_BINARY_DIR}/${library}_forbidden_headers")
  foreach(module IN LISTS ARGN)
    list(APPEND forbidden_targets Qt6::${module})
    string(TOLOWER "${module}" lower)
    file(CONFIGURE OUTPUT "${headers}/Qt${module}/qt${lower}global.h"
         CONTENT "#error \"${library} must not use Qt ${module}: its headers are kept out of it\"\n")
  endforeach()
  brenlow_require_links_without(${library} ${forbidden_targets})
  target_include_directories(${library} BEFORE PRIVATE "${headers}")

  set(main "${CMAKE_CURRENT_BINARY_DIR}/${library}_link_check.cpp")
  file(GENERATE OUTPUT "${main}" CONTENT "int main() { return 0; }\n")
  add_executable(${library}_link_check "${main}")
  set_target_properties(${library}_link_check PROPERTIES AUTOMOC OFF)
  target_link_libraries(${library}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()
