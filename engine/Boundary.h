#pragma once
// Helpers for the engine objects' side of the library boundary: the value-out and text-out
// conventions of AudioEngine.h and the rule that nothing thrown ever leaves a library.

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>

#include "winport/com/Unknown.h"

namespace engine {

// Writes value into the caller's out-parameter; kPointer, and nothing written, when there is none.
template <class T>
winport::com::Status giveValue(std::type_identity_t<T> value, T* out) {
  if (out == nullptr) return winport::com::kPointer;
  *out = value;
  return winport::com::kOk;
}

// Writes value and a closing NUL into the caller's buffer, or only its length when there is none.
inline winport::com::Status copyText(std::string_view value, char* text, std::int32_t capacity,
                                     std::int32_t* length) {
  if (length != nullptr) *length = static_cast<std::int32_t>(value.size());
  if (text == nullptr && capacity == 0) return winport::com::kOk;
  if (text == nullptr || capacity < 0 || value.size() + 1 > static_cast<std::size_t>(capacity)) {
    return winport::com::kInvalidArgument;
  }
  std::memcpy(text, value.data(), value.size());
  text[value.size()] = '\0';
  return winport::com::kOk;
}

// Runs body and returns its status; anything thrown becomes kOutOfMemory or kFail.
template <class Body>
winport::com::Status guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return winport::com::kOutOfMemory;
  } catch (...) {
    return winport::com::kFail;
  }
}

}  // namespace engine
