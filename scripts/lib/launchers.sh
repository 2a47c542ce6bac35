# The launcher batch files, made from one template (package/launcher.bat.in) and the table
# package/launchers: a second launcher is one more line of the table. Sourced by scripts/package
# after scripts/lib/windows-text.sh.
#
# The CAD program reads a launcher in code page 932 and takes its REM #… lines as directives;
# cmd.exe runs the rest. So each launcher is written as Windows text (code page 932, CR LF).

# write_launchers OUTDIR: writes every launcher of the table into OUTDIR.
write_launchers() {
  local out=$1 root name title directives arguments pick
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  while IFS='|' read -r name title directives arguments pick; do
    case $name in '' | '#'*) continue ;; esac
    launcher_text "$root/package/launcher.bat.in" "$title" "$directives" "$arguments" "$pick" |
      windows_text >"$out/$name" || return 1
  done <"$root/package/launchers"
}

# launcher_text TEMPLATE TITLE DIRECTIVES ARGUMENTS PICK: the template with the title, what point
# 1 picks in place of @PICK@, one REM line per directive in place of @DIRECTIVES@, and the
# arguments after the program.
launcher_text() {
  local line d
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    case $line in
      @DIRECTIVES@)
        for d in $3; do printf 'REM %s\n' "$d"; done
        ;;
      *)
        line=${line//@TITLE@/"$2"}
        line=${line//@PICK@/"$5"}
        line=${line//@ARGUMENTS@/"${4:+ $4}"}
        printf '%s\n' "$line"
        ;;
    esac
  done <"$1"
}
