#!/usr/bin/env bash
# A short fuzz run of one target, for ctest: runs BUILD_DIR/bin/fuzz_TARGET for SECONDS on a copy
# of its seed corpus (the repository stays untouched) and prints the executions it reached. A
# finding is left in BUILD_DIR/findings/ and fails the run.
#
#   tests/fuzz/run.sh BUILD_DIR TARGET SECONDS      TARGET: reader, run or numbers
set -u
BUILD=${1:?usage: tests/fuzz/run.sh BUILD_DIR TARGET SECONDS}
TARGET=${2:?usage: tests/fuzz/run.sh BUILD_DIR TARGET SECONDS}
SECONDS_TO_RUN=${3:?usage: tests/fuzz/run.sh BUILD_DIR TARGET SECONDS}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$BUILD/findings" "$WORK/corpus"
cp "$ROOT/tests/fuzz/corpus/$TARGET/"* "$WORK/corpus/"
dict=()
[ "$TARGET" != numbers ] && dict=(-dict="$ROOT/tests/fuzz/exchange.dict")
if (cd "$WORK" && "$BUILD/bin/fuzz_$TARGET" "${dict[@]}" -max_total_time="$SECONDS_TO_RUN" \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$TARGET-" \
  "$WORK/corpus") >"$WORK/log" 2>&1; then
  runs=$(sed -nE 's/^stat::number_of_executed_units: *//p' "$WORK/log")
  echo "fuzz_$TARGET: $runs runs, no finding"
else
  tail -n 30 "$WORK/log"
  echo "fuzz_$TARGET: a finding, in $BUILD/findings/"
  exit 1
fi
