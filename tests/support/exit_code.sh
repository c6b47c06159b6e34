#!/bin/sh
# Runs a test program through the command given, and says so when the program exits with another code than 0. CTest
# judges a test by its output alone once the test names the line that its program prints last, so a program that fails
# after that line, in its static destructors or as the library unloads, would pass without this.
#
# The program's two streams go to one pipe, in the order that it wrote them: CTest, reading two, may put what went to
# one stream just before the closing line after it, or inside one of its lines.
"$@" 2>&1
code=$?
[ "$code" -eq 0 ] || echo "The test program exited with code $code."
exit "$code"
