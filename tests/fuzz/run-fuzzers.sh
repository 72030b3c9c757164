#!/usr/bin/env bash
# Runs every fuzz target under libFuzzer for a set time each, starting from its seed corpus.
# Needs clang: the tree is built with it into build/fuzz (AddressSanitizer, UndefinedBehavior-
# Sanitizer and the fuzzer's coverage instrumentation). New inputs that reach new code are kept in
# build/fuzz/corpus/<target>/; a crash or a broken rule leaves its input as
# build/fuzz/crash-<target>-*, to be replayed with build/fuzz/tests/fuzz/<target>_replay <file>.
#
#   tests/fuzz/run-fuzzers.sh [seconds per target, default 60] [target...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(installer_archive engine_read cut_job)

if ! command -v clang++ >/dev/null; then
  echo "The fuzzers need clang (Debian package clang); the seed corpus is replayed by ctest without it." >&2
  exit 1
fi

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENLOW_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBRENLOW_LIBFUZZER=ON
cmake --build "$build" --target "${targets[@]/%/_fuzzer}"

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "Fuzzing $target for $seconds s"
  # The new corpus folder comes first: libFuzzer writes what it finds there, never into the tree.
  # An input slower than the replay's real-time limit (ReplayMain.cpp) counts as a fault here too.
  "$build/tests/fuzz/${target}_fuzzer" "$corpus" "$root/tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$build/crash-$target-" -print_final_stats=1 || status=$?
done
exit "$status"
