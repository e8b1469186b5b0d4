#!/usr/bin/env bash
# The include check over a small tree of its own: it names every include that reaches up a
# layer, by file and line, however the include is spelled, and passes everything else.
# Usage: check_includes.sh CHECK_SCRIPT
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {
    mkdir -p "$tree/$(dirname "$1")"
    printf '%s\n' "${@:2}" >"$tree/$1"
}

put engine/core/World.hpp '#pragma once' '#include <vector>' '#include "engine/core/Math.hpp"'
put engine/core/Math.hpp '#pragma once'
# Beside the file, not the game folder: allowed.
put engine/core/game.hpp '#pragma once'
put engine/core/Sibling.cpp '#include "Math.hpp"' '#include "game.hpp"' '// #include "game/x.hpp"'
put engine/core/Bad.cpp '#include "engine/core/World.hpp"' '' '#include "game/run/Dino.hpp"'
put engine/render/Relative.hpp '#pragma once' '#  include "../../app/GameApp.hpp"'
put engine/render/Angled.cpp '#include <app/Options.hpp>' '#include "engine/../tests/harness/TestWorld.hpp"'
put game/run/Dino.hpp '#pragma once' '#include "engine/core/World.hpp"' '#include "game/run/Speed.hpp"'
put game/run/Speed.hpp '#pragma once'
put game/run/Uses.cpp '#include "game/run/Dino.hpp"' '#include "app/GameApp.hpp"'
put app/GameApp.hpp '#pragma once' '#include "game/run/Dino.hpp"' '#include "engine/core/World.hpp"'
put app/Options.hpp '#pragma once'
put tests/harness/TestWorld.hpp '#pragma once' '#include "app/GameApp.hpp"'

expected='engine/core/Bad.cpp:3: engine/ must not include game/ (game/run/Dino.hpp)
engine/render/Angled.cpp:1: engine/ must not include app/ (app/Options.hpp)
engine/render/Angled.cpp:2: engine/ must not include tests/ (tests/harness/TestWorld.hpp)
engine/render/Relative.hpp:2: engine/ must not include app/ (app/GameApp.hpp)
game/run/Uses.cpp:2: game/ must not include app/ (app/GameApp.hpp)'

status=0
output=$(bash "$check" "$tree") || status=$?
if [[ $status -ne 1 || $output != "$expected" ]]; then
    printf 'expected status 1 and\n%s\ngot status %s and\n%s\n' "$expected" "$status" "$output"
    exit 1
fi

rm "$tree/engine/core/Bad.cpp" "$tree/engine/render/Relative.hpp" "$tree/engine/render/Angled.cpp" \
    "$tree/game/run/Uses.cpp"
if ! output=$(bash "$check" "$tree"); then
    printf 'a tree that keeps the layers was refused:\n%s\n' "$output"
    exit 1
fi
