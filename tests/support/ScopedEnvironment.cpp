/*
 * Captures the variable's earlier value, or none when unset, before applying the new one;
 * destruction restores it through the same apply step.
 */
#include "tests/support/ScopedEnvironment.h"

#include <stdlib.h>

namespace tests::support {

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  if (const char* old = ::getenv(name_.c_str())) old_ = old;
  apply(value);
}

ScopedEnvironment::~ScopedEnvironment() { apply(old_); }

void ScopedEnvironment::apply(const std::optional<std::string>& value) const {
  // The third argument 1 lets setenv overwrite an existing value; nullopt unsets instead.
  if (value)
    ::setenv(name_.c_str(), value->c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

}  // namespace tests::support
