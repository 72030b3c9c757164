#pragma once
// Runs a test's engine calls under each setting of the engine's trace, for a test that checks the
// trace is written only when asked for.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "winport/com/Unknown.h"

namespace tests::support {

// What `calls` wrote to standard error, run once with BRENLOW_ENGINE_TRACE set to "1", once with
// it set empty and once with it unset, in that order. Standard error goes to `scratch` meanwhile.
std::array<std::string, 3> standardErrorUnderEachTraceSetting(const std::filesystem::path& scratch,
                                                              const std::function<void()>& calls);

// What the engine says of the failure of `calls`, run with the trace on in a child process whose
// files cannot grow past `fileSizeLimit` bytes (a full disk, see ChildProcess.h), when given: the
// trace's lines, then "status: <winport::com::statusText of what calls returned>". Standard error
// goes to `scratch` meanwhile. nullopt when the limit could not be set.
std::optional<std::string> traceAndStatusOf(const std::filesystem::path& scratch,
                                            std::optional<std::int64_t> fileSizeLimit,
                                            const std::function<winport::com::Status()>& calls);

}  // namespace tests::support
