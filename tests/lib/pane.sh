# The preview pane in the dialog tests. Sourced by a script that defines `position` (the X
# position of the dialog's client area as "x y"), `size` (its size as "WxH"), `keys` (key presses
# into the dialog), `one_window` (no message box shows beside the dialog) and, from
# tests/lib/checks.sh, `check`.
#
# The pane is the 320 × 406 right of the layout's 494 × 406 (at 96 dpi); its picture lies at 8, 8,
# 304 × 349 within it. Pixels are read from the screen with ImageMagick's import.

# sized WxH: until the client area has that size (10 s at most).
sized() {
  for _ in $(seq 100); do
    [[ $(size) == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# pane_shot FILE: the pane's pixels.
pane_shot() {
  local x y
  read -r x y <<<"$(position)"
  import -window root -crop "320x406+$((x + 494))+$y" +repage "$1" 2>/dev/null
}

same_pixels() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }
# differs FROM FILE: FILE's pixels are not FROM's.
differs() { ! same_pixels "$1" "$2"; }

# pane_shows FILE TEST...: until the pane's pixels pass `TEST... FILE` and hold still for a fifth
# of a second (about 20 s at most), kept in FILE. Every check of the pane's pixels waits so for
# what it judges: until the pane has painted, the screen shows whatever lay there before, and it
# may show a repaint in pieces.
pane_shows() {
  local file=$1 still=$1.still.png
  shift
  for _ in $(seq 100); do
    pane_shot "$file"
    if "$@" "$file"; then
      sleep 0.2
      pane_shot "$still"
      same_pixels "$file" "$still" && return 0
    fi
    sleep 0.1
  done
  return 1
}

# blank FILE LEFT TOP WIDTH HEIGHT: that part of the pane holds one colour only.
blank() { [[ $(convert "$1" -crop "$4x$5+$2+$3" +repage -format %k info:) == 1 ]]; }

# white FILE LEFT TOP: the 4 × 4 pixels of the pane there are white.
white() {
  [[ $(convert "$1" -crop "4x4+$2+$3" +repage -format '%k %[hex:p{0,0}]' info:) == "1 FFFFFF" ]]
}

# painted FILE: the corners of the picture show the white sheet that only the pane's paint puts
# there, whatever it shows on it.
painted() { white "$1" 8 8 && white "$1" 308 353; }

# shows_picture FILE: the pane has painted, and something stands in the top and in the bottom
# 120 rows of the picture, as every part of a dimension of the demo drawing does.
shows_picture() { painted "$1" && ! blank "$1" 8 8 304 120 && ! blank "$1" 8 237 304 120; }

# shows_message FILE: the pane has painted a message in the middle of the picture and nothing
# else: its top and bottom 120 rows are blank, its middle is not. A dimension of the demo drawing
# reaches both.
shows_message() {
  painted "$1" && blank "$1" 8 8 304 120 && blank "$1" 8 237 304 120 && ! blank "$1" 8 152 304 60
}

# another_picture FROM FILE: FILE shows a picture, and not FROM's pixels.
another_picture() { differs "$1" "$2" && shows_picture "$2"; }

# check_pane_follows DIR RESTORE...: the pane has just opened on the demo drawing, the focus on the
# preview button. Typing into the prefix changes the pane; Edit1 at 0, which OK would refuse, shows
# the check's message in place of the picture without a message box; RESTORE (the keys that give
# Edit1 its text again) brings the picture back as it was; Alt+P closes the pane. The pictures go
# to DIR.
check_pane_follows() {
  local dir=$1
  shift
  check "the pane shows the dimension" pane_shows "$dir/pane-0.png" shows_picture
  # Tab wraps from the preview button to the first list; the prefix is the fifth stop.
  keys Tab Tab Tab Tab Tab x
  check "typing into a field changes the pane's pixels" \
    pane_shows "$dir/pane-1.png" another_picture "$dir/pane-0.png"
  # Back to Edit1, whose text the 0 replaces.
  keys shift+Tab 0
  check "a refusing setting changes the pane" pane_shows "$dir/pane-2.png" differs "$dir/pane-1.png"
  check "the pane shows the refusal's message in place of the picture" \
    pane_shows "$dir/pane-2.png" shows_message
  check "a refusing setting opens no message box" one_window
  keys "$@"
  check "set right again, the picture comes back" \
    pane_shows "$dir/pane-3.png" another_picture "$dir/pane-2.png"
  check "the picture is the one before the refusal" \
    pane_shows "$dir/pane-3.png" same_pixels "$dir/pane-1.png"
  keys alt+p
  check "Alt+P again narrows the window" sized 494x406
}
