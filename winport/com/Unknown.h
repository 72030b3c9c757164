#pragma once
// The binary contract between a program and a server library: plain status codes, plain types,
// interfaces as tables of virtual functions. Nothing here may throw across a library boundary.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace winport::com {

// 0 is success; every other value is a failure. Servers return these from every method.
using Status = std::int32_t;
inline constexpr Status kOk = 0;
inline constexpr Status kFalse = 1;  // success, "no"
inline constexpr Status kNotImplemented = static_cast<Status>(0x80004001u);
inline constexpr Status kNoInterface = static_cast<Status>(0x80004002u);
inline constexpr Status kPointer = static_cast<Status>(0x80004003u);
inline constexpr Status kFail = static_cast<Status>(0x80004005u);
inline constexpr Status kOutOfMemory = static_cast<Status>(0x8007000Eu);
inline constexpr Status kInvalidArgument = static_cast<Status>(0x80070057u);
inline constexpr Status kClassNotAvailable = static_cast<Status>(0x80040111u);
inline constexpr Status kClassNotRegistered = static_cast<Status>(0x80040154u);
inline constexpr Status kModuleNotFound = static_cast<Status>(0x8007007Eu);  // library not loadable
inline constexpr Status kProcedureNotFound = static_cast<Status>(0x8007007Fu);  // export missing

inline constexpr bool succeeded(Status status) { return status >= 0; }

// A class or interface identifier, 16 bytes as written in its text form
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} (the first three groups as numbers).
struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};

  // Accepts the text with or without braces, in any letter case.
  static std::optional<Guid> parse(std::string_view text);
  // Upper-case text with braces.
  std::string toString() const;

  friend bool operator==(const Guid&, const Guid&) = default;
  friend auto operator<=>(const Guid&, const Guid&) = default;
};

// Base of every interface. Objects count their references and delete themselves at zero.
class Unknown {
 public:
  virtual Status QueryInterface(const Guid& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~Unknown() = default;
};

inline constexpr Guid kIidUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class ClassFactory : public Unknown {
 public:
  virtual Status CreateInstance(const Guid& iid, void** object) = 0;

 protected:
  ~ClassFactory() = default;
};

inline constexpr Guid kIidClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

}  // namespace winport::com

// The entry points a server library exports with C linkage.
extern "C" {
using DllGetClassObjectFunction = winport::com::Status(const winport::com::Guid* clsid,
                                                       const winport::com::Guid* iid,
                                                       void** object);
using DllRegisterServerFunction = winport::com::Status();
using DllUnregisterServerFunction = winport::com::Status();
using DllCanUnloadNowFunction = winport::com::Status();
}
