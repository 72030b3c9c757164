#include "tests/support/EngineTraceSettings.h"

#include <optional>

#include "tests/support/CapturedStandardError.h"
#include "tests/support/ScopedEnvironment.h"

namespace tests::support {

std::array<std::string, 3> standardErrorUnderEachTraceSetting(const std::filesystem::path& scratch,
                                                              const std::function<void()>& calls) {
  const std::optional<std::string> settings[] = {"1", "", std::nullopt};
  std::array<std::string, 3> written;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const ScopedEnvironment trace("BRENLOW_ENGINE_TRACE", settings[i]);
    CapturedStandardError standardError(scratch);
    calls();
    written[i] = standardError.text();
  }
  return written;
}

}  // namespace tests::support
