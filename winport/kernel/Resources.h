#pragma once
// Resources compiled into an executable or library, found by type and id as a Windows program
// finds its "CUSTOM" or "BITMAP" resources.
//
// In CMake (this folder's CMakeLists.txt defines the function for the whole tree):
//   brenlow_add_resource(<target> TYPE BITMAP ID 101 FILE ${CMAKE_CURRENT_SOURCE_DIR}/frame.bmp)
//   brenlow_add_resource(<target> TYPE CUSTOM ID 2 FILE <library target>)
// generates a source with the file's bytes, compiled into <target> itself, that registers them
// before main. The target is rebuilt when the file (or the library target) changes.
//
// In C++:
//   if (auto bytes = winport::kernel::findResource("CUSTOM", 2)) { use(*bytes); }

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace winport::kernel {

// The bytes of the resource (letter case of type ignored), or nullopt when there is none.
// The bytes live as long as the program.
std::optional<std::span<const std::byte>> findResource(std::string_view type, int id);

// Used by the generated sources: registers one resource during static initialisation.
// type must be a string literal (it is kept, not copied).
struct ResourceRegistration {
  ResourceRegistration(const char* type, int id, const unsigned char* bytes, std::size_t size);
};

}  // namespace winport::kernel
