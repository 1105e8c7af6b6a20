#!/usr/bin/env bash
# Brings the translation sources (translations/lumivar_*.ts) up to date with the texts
# in the code: new texts arrive unfinished, texts no longer in the code are dropped.
# The command-line tool's output is for scripts and stays as written. The engine marks
# its texts with LV_TR/LV_TR_NOOP (src/base/UiText.h), read here as QT_TRANSLATE_NOOP.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUPDATE="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
cd "$ROOT"
mapfile -t dirs < <(find src -mindepth 1 -maxdepth 1 -type d ! -name cli | sort)
languages=("${@:-en fr es de}")
for lang in ${languages[*]}; do
    "$LUPDATE" -silent -no-obsolete -locations none -source-language pt_PT -target-language "$lang" -I src \
        -tr-function-alias QT_TRANSLATE_NOOP+=LV_TR_NOOP,QT_TRANSLATE_NOOP+=LV_TR \
        "${dirs[@]}" -ts "translations/lumivar_$lang.ts"
done
