#pragma once
// The one entry point every fuzz target defines, as libFuzzer calls it: one input per call, any
// bytes, any length. A target reports a fault by ending the process (a sanitizer report or
// std::abort after naming the broken rule), never by its result, which is always 0.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
