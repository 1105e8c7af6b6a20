#!/usr/bin/env bash
# Fails when a translation source (translations/lumivar_*.ts) is not complete: when it is
# behind the code (texts the code shows that it lacks, or texts it holds that the code no
# longer has) or when any of its translations is unfinished or empty. The sources are
# brought up to date on a copy, with the script the translators use; nothing in the
# repository changes. Says which file and how many.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

mkdir -p "$WORK/repo/scripts"
cp -r "$ROOT/src" "$ROOT/translations" "$WORK/repo/"
cp "$ROOT/scripts/update-translations.sh" "$WORK/repo/scripts/"
shopt -s nullglob
files=("$ROOT"/translations/lumivar_*.ts)
if [ "${#files[@]}" -eq 0 ]; then
    echo "check-translations: no translations/lumivar_*.ts" >&2
    exit 1
fi
languages=()
for f in "${files[@]}"; do
    name="$(basename "$f" .ts)"
    languages+=("${name#lumivar_}")
done
"$WORK/repo/scripts/update-translations.sh" "${languages[@]}"

python3 - "$ROOT/translations" "$WORK/repo/translations" "${languages[@]}" <<'PY'
import sys
import xml.etree.ElementTree as ET

stored_dir, current_dir, languages = sys.argv[1], sys.argv[2], sys.argv[3:]


def messages(path):
    """(context, source, comment) -> the <message> element, for every live message."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for m in context.iter("message"):
            t = m.find("translation")
            if t is not None and t.get("type") in ("obsolete", "vanished"):
                continue
            found[(name, m.findtext("source", ""), m.findtext("comment", ""))] = m
    return found


def unfinished(message):
    t = message.find("translation")
    if t is None or t.get("type") == "unfinished":
        return True
    forms = t.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [t.text or ""]
    return any(not s.strip() for s in texts)


failed = False
for lang in languages:
    name = f"translations/lumivar_{lang}.ts"
    stored = messages(f"{stored_dir}/lumivar_{lang}.ts")
    current = messages(f"{current_dir}/lumivar_{lang}.ts")
    missing = [k for k in current if k not in stored]
    gone = [k for k in stored if k not in current]
    open_ = [k for k, m in stored.items() if k in current and unfinished(m)]
    problems = []
    if missing:
        problems.append(f"{len(missing)} text(s) of the code missing (first: {missing[0][0]}: {missing[0][1]!r})")
    if gone:
        problems.append(f"{len(gone)} text(s) no longer in the code (first: {gone[0][0]}: {gone[0][1]!r})")
    if open_:
        problems.append(f"{len(open_)} unfinished or empty translation(s) (first: {open_[0][0]}: {open_[0][1]!r})")
    if problems:
        failed = True
        print(f"{name}: " + "; ".join(problems), file=sys.stderr)
    else:
        print(f"{name}: complete, {len(stored)} texts")
if failed:
    print("Bring the files up to date with scripts/update-translations.sh and finish their translations.",
          file=sys.stderr)
    sys.exit(1)
PY
