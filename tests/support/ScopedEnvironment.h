#pragma once
// Gives a test an environment variable set (or unset, with nullopt) for the length of a scope;
// on leaving the scope the variable gets back the value it had before, or is unset again if it
// had none. Child processes started meanwhile inherit the setting.

#include <optional>
#include <string>

namespace tests::support {

class ScopedEnvironment {
 public:
  ScopedEnvironment(std::string name, const std::optional<std::string>& value);
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

 private:
  void apply(const std::optional<std::string>& value) const;

  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace tests::support
