#!/bin/sh
# The program as a build without the developer tools makes it holds none of
# them: no symbol of the developer panel kit (Orvello::) or of the game's
# developer tools (Brawnex::DevMenu::) or of the performance metrics
# (Module::General::Analytics::Performance::). The program with the tools, checked
# the same way, must show them, so that the check is known to see them.
#   no_devtools_symbols.sh <program without the tools> <program with them>
set -u
without="$1"
with="$2"
pattern='Orvello::|Brawnex::DevMenu::|Module::General::Analytics::Performance::'

found=$(nm -C "$without" | grep -E "$pattern" | head -5)
if [ -n "$found" ]; then
    echo "$without holds developer tools symbols, e.g.:"
    echo "$found"
    exit 1
fi
if ! nm -C "$with" | grep -q 'Orvello::DevPanel::DevMenu::OnLaunch'; then
    echo "$with shows no developer panel symbol: the check cannot see them"
    exit 1
fi
echo "no developer tools symbols in $without"
