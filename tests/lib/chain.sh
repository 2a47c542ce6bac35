# The chain mode's dialog in the dialog tests: its plan and what a photograph of the dialog shows.
# Sourced after tests/lib/pane.sh by a script that defines `position` and `size` (the dialog's
# client area, as pane.sh wants them).

# chain_plan: the exchange file of a plan range-selected at 1:100 as the host writes it: a
# rectangle of 6000 × 4000 in four solid lines with an interior wall at x = 2500, point 2 below.
chain_plan() {
  printf '\xef\xbb\xbf'
  printf '%s\r\n' 'hq' 'hk 0' 'hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100' \
    'hcw 3 3 3 3 3 3 3 3 3 3' 'hch 3 3 3 3 3 3 3 3 3 3' 'hcd 0 0 0 0 0 0 0 0 0 0' \
    'hp2 3000 -1200' 'lg0' 'ly0' 'lc2' 'lt1' 'lw1' 'cn1' \
    ' 0 0 6000 0' ' 6000 0 6000 4000' ' 6000 4000 0 4000' ' 0 4000 0 0' ' 2500 0 2500 4000'
}

# dialog_shot FILE: the dialog's client area once the place of the information panel (312, 0,
# 177 × 225) holds something and the whole holds still for a fifth of a second (5 s at most).
dialog_shot() {
  local x y
  for _ in $(seq 50); do
    read -r x y <<<"$(position)"
    import -window root -crop "$(size)+$x+$y" +repage "$1" 2>/dev/null
    if ! blank "$1" 312 0 177 225; then
      sleep 0.2
      import -window root -crop "$(size)+$x+$y" +repage "$1.settled.png" 2>/dev/null
      same_pixels "$1" "$1.settled.png" && return 0
    fi
    sleep 0.1
  done
  return 1
}

# memo_pixels FILE: how many pixels of the information panel's colour stand in its place.
memo_pixels() { convert "$1" -crop 177x225+312+0 +repage txt:- | grep -ci '#BBEBF4'; }

# shows_chains FILE: the pane has painted something on its white sheet (for pane_shows).
shows_chains() { painted "$1" && ! blank "$1" 8 8 304 349; }
# other_chains FROM FILE: FILE shows something, and not FROM's pixels (for pane_shows).
other_chains() { differs "$1" "$2" && shows_chains "$2"; }

# shows_check_boxes FILE: no pixel of the information panel's colour in its place, and the chain
# mode's check boxes in theirs (320, 8, 164 × 65).
shows_check_boxes() { [[ $(memo_pixels "$1") == 0 ]] && ! blank "$1" 320 8 164 65; }
