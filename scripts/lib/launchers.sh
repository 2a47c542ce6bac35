# The launcher batch files, made from one template (package/launcher.bat.in) and the launchers of
# the table of modes (tool/dialog/Modes.cpp), which w317-batch --launchers prints one a line:
# "file|title|directives separated by ;|arguments". Sourced by scripts/package after
# scripts/lib/windows-text.sh.
#
# The CAD program reads a launcher in code page 932 and takes its REM #… lines as directives;
# cmd.exe runs the rest. So each launcher is written as Windows text (code page 932, CR LF).

# write_launchers OUTDIR BATCH: writes every launcher that the w317-batch program BATCH lists into
# OUTDIR.
write_launchers() {
  local out=$1 table root name title directives arguments
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  table=$("$2" --launchers) || return 1
  if [ -z "$table" ]; then
    echo "write_launchers: $2 lists no launcher" >&2
    return 1
  fi
  while IFS='|' read -r name title directives arguments; do
    launcher_text "$root/package/launcher.bat.in" "$title" "$directives" "${arguments%$'\r'}" |
      windows_text >"$out/$name" || return 1
  done <<<"$table"
}

# launcher_text TEMPLATE TITLE DIRECTIVES ARGUMENTS: the template with the title, one REM line
# per directive (DIRECTIVES separated by ";") in place of @DIRECTIVES@, and the arguments after
# the program.
launcher_text() {
  local line d directives
  IFS=';' read -r -a directives <<<"$3"
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    case $line in
      @DIRECTIVES@)
        for d in "${directives[@]}"; do printf 'REM %s\n' "$d"; done
        ;;
      *)
        line=${line//@TITLE@/"$2"}
        line=${line//@ARGUMENTS@/"${4:+ $4}"}
        printf '%s\n' "$line"
        ;;
    esac
  done <"$1"
}
