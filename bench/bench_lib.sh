# Helpers of the benchmark scripts (sourced, not run).

# calc EXPRESSION: floating-point arithmetic (awk, so that no calculator is needed).
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# median: the median of the numbers on standard input, one per line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# now: the wall clock in seconds, to the microsecond.
now() { echo "${EPOCHREALTIME/,/.}"; }
