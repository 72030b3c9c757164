# Language level, warnings and sanitizers for every target of the tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Our static support code is linked into the loadable libraries too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
                    -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)

option(BRENLOW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(BRENLOW_SANITIZE)
  # vptr checks are left out: engine interfaces are virtual tables crossing libraries
  # loaded with RTLD_LOCAL, where type identity is not shared.
  set(BRENLOW_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr
                              -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${BRENLOW_SANITIZER_FLAGS})
  add_link_options(${BRENLOW_SANITIZER_FLAGS})
endif()

# Adds each listed module folder, in the order given. A listed folder without a CMakeLists.txt
# stops the configuration: a module left out silently would only show as missing targets later.
function(brenlow_add_modules)
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      message(FATAL_ERROR "Module folder ${CMAKE_CURRENT_SOURCE_DIR}/${folder} has no CMakeLists.txt")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()
