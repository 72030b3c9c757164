#pragma once
// The engine's trace for developers: why an engine object's call failed. The engine links no Qt
// and its callers only see status codes, so the reason the engine composes (an input that does not
// open, an output that cannot be created) would otherwise be lost. Opt-in: while the environment
// variable BRENLOW_ENGINE_TRACE is set and not empty, each failing call writes one line
// "<object>.<method>: <reason>" to standard error; otherwise nothing is written.

#include <string>
#include <string_view>

#include "engine/Boundary.h"

namespace engine {

// Whether the trace is on; the variable is read at every call.
bool engineTraceOn() noexcept;

// Writes the line of a failing call when the trace is on. An empty reason is replaced by what
// the status says by itself.
void traceFailure(std::string_view call, winport::com::Status status,
                  std::string_view reason) noexcept;

// For a body: puts the reason of a failure and gives kFail.
inline winport::com::Status failWith(std::string& reason, std::string_view text) {
  reason = text;
  return winport::com::kFail;
}

// For a body whose failure may be the system's: puts the reason, followed by the system's text of
// `error` (an errno value, 0 when the system did not refuse), and gives the status that carries
// that error, so the caller can name it too.
winport::com::Status failWithSystemError(std::string& reason, std::string_view text, int error);

// An engine object's member call, named "<object>.<method>": runs body(reason) as guarded does
// and traces a failing status with the reason the body left in `reason`.
template <class Body>
winport::com::Status traced(std::string_view call, Body&& body) noexcept {
  std::string reason;
  const winport::com::Status status = guarded([&] { return body(reason); });
  if (status < 0) traceFailure(call, status, reason);
  return status;
}

// A status decided without a body: traced when it is a failure, and given back.
inline winport::com::Status tracedStatus(std::string_view call,
                                         winport::com::Status status) noexcept {
  if (status < 0) traceFailure(call, status, {});
  return status;
}

}  // namespace engine
