# Text files as the CAD program's users read them on Japanese Windows: code page 932, no
# byte-order mark, every line ended by CR LF. Sourced by scripts/package.

# windows_text: copies UTF-8 text from standard input to standard output in code page 932 with
# CR LF line ends, whatever line ends the input has. Fails on a character that code page 932
# lacks rather than writing a substitute.
windows_text() {
  local -
  set -o pipefail
  tr -d '\r' | iconv -f UTF-8 -t CP932 | sed 's/$/\r/'
}
