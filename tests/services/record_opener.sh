#!/bin/sh
# Stands in for the desktop's URL opener in tests: appends the command line
# it was given to the file named by FACETFALL_OPENER_LOG, as one line: the
# number of arguments, then each argument, all separated by tabs. The line
# goes out in one write, so openers running at once do not mix their lines.
line=$(printf '%s\t' "$#" "$@")
printf '%s\n' "$line" >> "$FACETFALL_OPENER_LOG"
