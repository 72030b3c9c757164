# libFuzzer builds of the fuzz targets (tests/fuzz): on when the compiler links -fsanitize=fuzzer,
# which only clang does. Then every target of the tree is compiled with the fuzzer's coverage
# instrumentation, so the fuzzer sees the branches of the code it drives, not only its own. Other
# compilers build only the plain replay drivers, and nothing here is required of them.
include(CheckCXXSourceCompiles)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
  ]] BRENLOW_COMPILER_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

option(BRENLOW_LIBFUZZER "Build the fuzz targets with libFuzzer" ${BRENLOW_COMPILER_HAS_LIBFUZZER})
if(BRENLOW_LIBFUZZER)
  if(NOT BRENLOW_COMPILER_HAS_LIBFUZZER)
    message(FATAL_ERROR "BRENLOW_LIBFUZZER needs a compiler that links -fsanitize=fuzzer (clang)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
