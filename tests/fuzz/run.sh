#!/usr/bin/env bash
# Short fuzz runs for the test command: builds the fuzz targets with clang into build-fuzz, runs
# each for about 30 seconds on a copy of its seed corpus (the repository stays untouched) and
# prints PASS: or FAIL: per target. A finding is left in build-fuzz/findings/.
#
#   tests/fuzz/run.sh [BUILD_DIR [BUILD_WIN_DIR]]   (the arguments are not needed)
#   FUZZ_SECONDS=N tests/fuzz/run.sh                 another duration per target
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$ROOT/build-fuzz
SECONDS_PER_TARGET=${FUZZ_SECONDS:-30}

if ! cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null ||
  ! ninja -C "$BUILD" -j2; then
  echo "FAIL: fuzz-build"
  exit 1
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$BUILD/findings"
status=0
for target in reader run numbers; do
  mkdir -p "$WORK/$target"
  cp "$ROOT/tests/fuzz/corpus/$target/"* "$WORK/$target/"
  dict=()
  [ "$target" != numbers ] && dict=(-dict="$ROOT/tests/fuzz/exchange.dict")
  if (cd "$WORK" && "$BUILD/bin/fuzz_$target" "${dict[@]}" -max_total_time="$SECONDS_PER_TARGET" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$target-" \
    "$WORK/$target") >"$WORK/$target.log" 2>&1; then
    echo "PASS: fuzz_$target ($(sed -nE 's/^stat::number_of_executed_units: *//p' "$WORK/$target.log") runs)"
  else
    tail -n 30 "$WORK/$target.log"
    echo "FAIL: fuzz_$target"
    status=1
  fi
done
exit $status
