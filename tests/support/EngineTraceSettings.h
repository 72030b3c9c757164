#pragma once
// Runs a test's engine calls under each setting of the engine's trace, for a test that checks the
// trace is written only when asked for.

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace tests::support {

// What `calls` wrote to standard error, run once with BRENLOW_ENGINE_TRACE set to "1", once with
// it set empty and once with it unset, in that order. Standard error goes to `scratch` meanwhile.
std::array<std::string, 3> standardErrorUnderEachTraceSetting(const std::filesystem::path& scratch,
                                                              const std::function<void()>& calls);

}  // namespace tests::support
