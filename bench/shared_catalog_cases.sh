#!/bin/bash
# What users who may not write a shared catalog can make a writer's opening
# offer, and put back, through the copies that saves cut off leave in the
# catalog's backup folder. Runs as root (needs setpriv, setfacl, flock and
# strace); everything lies in a fresh temporary folder, removed at the end
# (KEEP=1 keeps it).
#
#   bash shared_catalog_cases.sh BUILD/bench/bench_catalog_io [CASE ...]   (cases 1-9, all by default)
#
# Users (no account needed): 4243 owns the catalogs; 4242 may write Cat.xml,
# B.xml and P.xml (access list); 4244 may read Cat.xml, write B.xml, and may
# write backup/ and TQE_settings/ (0777, no sticky bit), as every user may.
# A real cut-off save: 4242 saves (bench_catalog_io --roundtrip, the
# program's own save) over a catalog it does not own, so in place, and is
# killed with SIGKILL by strace when it truncates the catalog after writing
# its new bytes over it: the catalog is left torn (new bytes, then the old
# tail), the copy of its previous version and its note in backup/.
set -u
BENCH=$(readlink -f "${1:?usage: shared_catalog_cases.sh BENCH [CASE ...]}")
shift
CASES=${*:-1 2 3 4 5 6 7 8 9}
SAMPLE=${SAMPLE:-$(cd "$(dirname "$0")/.." && pwd)/sample}
[ "$(id -u)" = 0 ] || { echo "run as root" >&2; exit 2; }
for tool in setpriv setfacl getfacl strace flock; do
    command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

T=$(mktemp -d /tmp/shared_cases.XXXXXX)
chmod 755 "$T"
LOCKERS=()
cleanup() {
    for pid in "${LOCKERS[@]}"; do kill "$pid" 2>/dev/null; done
    [ "${KEEP:-0}" = 1 ] && echo "kept: $T" || rm -rf "$T"
}
trap cleanup EXIT
# A copy of the sample installation (the host data the bench loads), read by all.
cp -a "$SAMPLE" "$T/sample"
chown -R root:root "$T/sample"
chmod -R a+rX,go-w "$T/sample"
for u in 4242 4243 4244; do
    mkdir -p "$T/home/$u/run"
    chown -R $u:$u "$T/home/$u"
    chmod -R 700 "$T/home/$u"
done
mkdir "$T/in" "$T/orig"

# A small valid catalog: one folder of N materials, each with a code and a
# description naming TAG.
catalog() {
    local tag=$1 n=$2 i
    printf "<?xml version='1.0' encoding='UTF-8'?>\n"
    printf '<TectoraCatalog xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" Region="FR" version="1.0" xsi:noNamespaceSchemaLocation="../Xsd/TectoraCatalog.xsd">\n'
    printf '  <Node name="Lot %s">\n' "$tag"
    for ((i = 1; i <= n; i++)); do
        printf '    <Group name="%s%02d">\n      <GroupDef>\n' "$tag" $i
        printf '        <Attribute id="83" value="%s%02d"/>\n' "$tag" $i
        printf '        <Attribute id="207" value="Ouvrage %s n°%d"/>\n' "$tag" $i
        printf '      </GroupDef>\n    </Group>\n'
    done
    printf '  </Node>\n</TectoraCatalog>\n'
}
catalog CAT 12 >"$T/orig/Cat.xml"          # 4243's shared catalog
catalog BBB 10 >"$T/orig/B.xml"            # shared with 4242 and 4244
catalog SECRET 10 >"$T/orig/P.xml"         # private to 4243 and 4242
catalog EVIL 3 >"$T/orig/E.xml"            # the bytes 4244 writes
printf "<?xml version='1.0' encoding='UTF-8'?>\n<Quillonet>\n  <Node name=\"Lot CAT\" expanded=\"True\"/>\n</Quillonet>\n" \
    >"$T/orig/Cat_display.xml"
catalog NEW 1 >"$T/in/New.xml"             # what 4242's cut-off saves write (shorter than each catalog)
for k in 1 2 3 4; do catalog SAVE$k 2 >"$T/in/Save$k.xml"; done
chmod 644 "$T"/orig/* "$T"/in/*

D=$T/shared
# The shared folder as the brief sets it, anew.
setup() {
    for pid in "${LOCKERS[@]}"; do kill "$pid" 2>/dev/null; done
    LOCKERS=()
    rm -rf "$D"
    mkdir -p "$D/backup" "$D/TQE_settings"
    cp "$T/orig/Cat.xml" "$T/orig/B.xml" "$T/orig/P.xml" "$D/"
    cp "$T/orig/Cat_display.xml" "$D/TQE_settings/"
    chown -R 4243:4243 "$D"
    chmod 755 "$D"
    chmod 0777 "$D/backup" "$D/TQE_settings"
    chmod 644 "$D/Cat.xml" "$D/B.xml"
    chmod 600 "$D/P.xml"
    chmod 0666 "$D/TQE_settings/Cat_display.xml"
    setfacl -m u:4242:rw "$D/Cat.xml"
    setfacl -m u:4242:rw,u:4244:rw "$D/B.xml"
    setfacl -m u:4242:rw "$D/P.xml"
}

# Runs a command as user U, umask 022, in the shared folder, with only what the bench needs.
as() {
    local u=$1
    shift
    (cd "$D" && umask 022 && exec env -i PATH=/usr/bin:/bin HOME="$T/home/$u" XDG_RUNTIME_DIR="$T/home/$u/run" \
        QUILLON_SAMPLE_DIR="$T/sample" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        setpriv --reuid "$u" --regid "$u" --clear-groups "$@")
}
shorten() { sed -e "s#$T#\$T#g"; }

# Which known bytes the file holds.
bytes_of() {
    local f=$1 ref
    [ -e "$f" ] || { echo "(no file)"; return; }
    for ref in "$T/orig/Cat.xml:previous Cat.xml" "$T/orig/B.xml:B.xml's" "$T/orig/P.xml:P.xml's" \
        "$T/orig/Cat_display.xml:Cat_display.xml's" "$T/orig/E.xml:4244's own" "$T/torn:torn (as the cut-off left it)"; do
        if [ -e "${ref%%:*}" ] && cmp -s "$f" "${ref%%:*}"; then
            echo "${ref#*:} bytes"
            return
        fi
    done
    echo "other bytes ($(stat -c %s "$f") bytes)"
}

# 4242 saves New.xml over the file, killed as it truncates the file after
# writing the new bytes over it; leaves $T/torn as the file was then.
cut_off_save() {
    local file=$1
    { strace -f -qq -o /dev/null -P "$file" -e trace=ftruncate -e inject=ftruncate:signal=SIGKILL \
        env -i PATH=/usr/bin:/bin HOME="$T/home/4242" XDG_RUNTIME_DIR="$T/home/4242/run" \
        QUILLON_SAMPLE_DIR="$T/sample" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        setpriv --reuid 4242 --regid 4242 --clear-groups "$BENCH" --roundtrip "$T/in/New.xml" "$file" \
        >"$T/cutoff.log" 2>&1; } 2>/dev/null
    local rc=$?
    cp "$file" "$T/torn"
    local name
    name=$(basename "$file")
    echo "  cut-off save of $name as 4242: exit $rc; $name now $(stat -c %s "$file") bytes," \
        "$(cmp -s "$file" "$T/orig/$name" && echo "unchanged" || echo "changed")," \
        "copies: $(cd "$D/backup" && ls -d "$name".~quillon-backup-* 2>/dev/null | tr '\n' ' ')"
}

copy_of() { ls -d "$D/backup/$1".~quillon-backup-* 2>/dev/null | head -1; }

offers() {
    local u out rc
    for u in 4242 4243; do
        out=$(as $u timeout 60 "$BENCH" --cut-off "$D/Cat.xml" 2>&1)
        rc=$?
        echo "  --cut-off as $u (exit $rc):"
        [ -n "$out" ] && echo "$out" | shorten | sed 's/^/    | /' || echo "    | (nothing printed)"
    done
}

put_back() {
    local u=$1 out rc
    out=$(as $u timeout 60 "$BENCH" --put-back "$D/Cat.xml" 2>&1)
    rc=$?
    echo "  --put-back as $u: exit $rc"
    [ -n "$out" ] && echo "$out" | shorten | sed 's/^/    | /'
    echo "  Cat.xml after: $(bytes_of "$D/Cat.xml")"
}

rights() { echo "$(stat -c '%u %g %a' "$1") | $(getfacl -cn "$1" 2>/dev/null | tr '\n' ' ')"; }

# Starts user 4244 holding a flock (-x or -s) on the file until killed.
hold_lock() {
    local how=$1 file=$2 mark=$T/home/4244/locked
    rm -f "$mark"
    as 4244 bash -c 'exec 9<"$1" && flock '"$how"' 9 && : >"$2" && exec sleep 300' _ "$file" "$mark" &
    LOCKERS+=($!)
    for _ in $(seq 100); do [ -e "$mark" ] && break; sleep 0.05; done
    [ -e "$mark" ] && echo "  4244 holds flock $how on $(basename "$file")" || echo "  4244 could NOT take flock $how on $(basename "$file")"
}

case_1() {
    echo "== case 1: 4242 cuts off a save of B.xml; 4244 renames B's copy to Cat's copy name and writes its bytes into it"
    setup
    cut_off_save "$D/B.xml"
    local copy
    copy=$(copy_of B.xml)
    echo "  B's copy rights: $(rights "$copy")"
    as 4244 mv "$copy" "$D/backup/Cat.xml.~quillon-backup-OTHERXXX" && echo "  4244 renamed it: done" || echo "  4244 renamed it: FAILED"
    local said
    if said=$(as 4244 bash -c 'cat "$1" >"$2"' _ "$T/orig/E.xml" "$D/backup/Cat.xml.~quillon-backup-OTHERXXX" 2>&1); then
        echo "  4244's write into it: succeeded"
    else
        echo "  4244's write into it: failed: $(echo "$said" | shorten)"
    fi
    echo "  the renamed copy holds: $(bytes_of "$D/backup/Cat.xml.~quillon-backup-OTHERXXX")"
    offers
    put_back 4243
}

case_2() {
    echo "== case 2: 4244 renames TQE_settings/Cat_display.xml to Cat's copy name and writes into it"
    setup
    as 4244 mv "$D/TQE_settings/Cat_display.xml" "$D/backup/Cat.xml.~quillon-backup-DISPLAYX" && echo "  4244 renamed it: done" || echo "  4244 renamed it: FAILED"
    as 4244 bash -c 'cat "$1" >"$2"' _ "$T/orig/E.xml" "$D/backup/Cat.xml.~quillon-backup-DISPLAYX" \
        && echo "  4244's write into it: succeeded" || echo "  4244's write into it: failed"
    offers
    put_back 4243
}

case_3() {
    echo "== case 3: 4244 hard-links TQE_settings/Cat_display.xml as Cat's copy (fs.protected_hardlinks=$(sysctl -n fs.protected_hardlinks))"
    setup
    as 4244 ln "$D/TQE_settings/Cat_display.xml" "$D/backup/Cat.xml.~quillon-backup-LINKEDXX" 2>&1 | shorten | sed 's/^/    | /'
    [ -e "$D/backup/Cat.xml.~quillon-backup-LINKEDXX" ] && echo "  4244's link: made (links: $(stat -c %h "$D/backup/Cat.xml.~quillon-backup-LINKEDXX"))" || echo "  4244's link: refused"
    offers
    put_back 4243
}

case_4() {
    echo "== case 4: 4242 cuts off a save of P.xml; 4244 renames P's copy to Cat's copy name"
    setup
    cut_off_save "$D/P.xml"
    local copy
    copy=$(copy_of P.xml)
    echo "  P's copy rights: $(rights "$copy")"
    as 4244 cat "$copy" >/dev/null 2>&1 && echo "  4244 reads P's copy: yes" || echo "  4244 reads P's copy: no"
    as 4244 mv "$copy" "$D/backup/Cat.xml.~quillon-backup-PRIVATEX" && echo "  4244 renamed it: done" || echo "  4244 renamed it: FAILED"
    offers
    put_back 4243
    echo "  Cat.xml rights after: $(rights "$D/Cat.xml")"
    if as 4244 cat "$D/Cat.xml" >"$T/read_by_4244" 2>/dev/null; then
        echo "  4244 reads Cat.xml: $(bytes_of "$T/read_by_4244")"
    else
        echo "  4244 reads Cat.xml: refused"
    fi
}

case_5() {
    echo "== case 5: 4242 cuts off a save of Cat.xml; 4244 holds flock -x on the copy"
    setup
    cut_off_save "$D/Cat.xml"
    hold_lock -x "$(copy_of Cat.xml)"
    offers
    put_back 4243
}

case_6() {
    echo "== case 6: 4242 cuts off a save of Cat.xml; 4244 holds flock -s on the copy; --put-back as 4242 timed (two fresh setups)"
    local run out rc start end
    for run in 1 2; do
        setup
        cut_off_save "$D/Cat.xml"
        hold_lock -s "$(copy_of Cat.xml)"
        [ $run = 1 ] && offers
        start=$(date +%s%N)
        out=$(as 4242 timeout 60 "$BENCH" --put-back "$D/Cat.xml" 2>&1)
        rc=$?
        end=$(date +%s%N)
        echo "  run $run: --put-back as 4242: exit $rc, $(( (end - start) / 1000000 )) ms"
        [ -n "$out" ] && echo "$out" | shorten | sed 's/^/    | /'
        echo "  Cat.xml after: $(bytes_of "$D/Cat.xml")"
    done
}

case_7() {
    echo "== case 7: a real cut-off save of Cat.xml by 4242, nothing else; put back by 4242, then (fresh) by 4243"
    local u before_rights
    for u in 4242 4243; do
        setup
        before_rights=$(rights "$D/Cat.xml")
        cut_off_save "$D/Cat.xml"
        echo "  Cat.xml after the cut-off: $(bytes_of "$D/Cat.xml") ($(stat -c %s "$D/Cat.xml") bytes, previous $(stat -c %s "$T/orig/Cat.xml"))"
        echo "  copy rights: $(rights "$(copy_of Cat.xml)")"
        offers
        put_back $u
        echo "  Cat.xml rights: before $before_rights"
        echo "                   after  $(rights "$D/Cat.xml")"
        [ "$before_rights" = "$(rights "$D/Cat.xml")" ] && echo "  rights unchanged: yes" || echo "  rights unchanged: NO"
        echo "  left in backup/: $(cd "$D/backup" && ls -A | tr '\n' ' ')"
    done
}

case_8() {
    echo "== case 8: writers save Cat.xml in turn (bench --roundtrip, the program's save, 3 rounds each): 4242, 4243, 4242, 4243"
    setup
    local k=0 u out rc held
    for u in 4242 4243 4242 4243; do
        k=$((k + 1))
        out=$(as $u timeout 120 "$BENCH" --roundtrip "$T/in/Save$k.xml" "$D/Cat.xml" 2>&1)
        rc=$?
        held=$(grep -o 'SAVE[0-9]01' "$D/Cat.xml" | head -1)
        echo "  save $k as $u: exit $rc; $(echo "$out" | grep -o 'whole save [0-9]* ms = [0-9.]* x libxml2 write into files ([A-Za-z]*)' | head -1 | sed 's/.*(/save /; s/)$//');" \
            "Cat.xml holds: $([ -n "$held" ] && echo "Save${held:4:1}" || echo "previous or other bytes")"
        echo "$out" | grep -iE 'error|erreur|not written|pas été' | awk '!seen[$0]++' | shorten | cut -c1-300 | sed 's/^/    | /'
        echo "    after: $(cd "$D" && stat -c '%n %u %a' TQE_settings/backup backup TQE_settings/Cat_display.xml 2>&1 | tr '\n' ';')"
    done
}

case_9() {
    echo "== case 9 (extra): 4242 cuts off a save of B.xml; 4244 renames B's copy AND its note to Cat's names (same letters)"
    setup
    cut_off_save "$D/B.xml"
    local copy letters entry
    copy=$(copy_of B.xml)
    letters=${copy##*-}
    for entry in $(cd "$D/backup" && ls -A | grep "^B\.xml\.~quillon-.*$letters\$"); do
        as 4244 mv "$D/backup/$entry" "$D/backup/Cat${entry#B}" && echo "  4244 renamed $entry -> Cat${entry#B}" || echo "  4244 could NOT rename $entry"
    done
    offers
    put_back 4243
}

echo "bench: $BENCH ($(cd "$(dirname "$BENCH")" && git -C "$(dirname "$BENCH")" rev-parse --short HEAD 2>/dev/null))"
echo "kernel: fs.protected_hardlinks=$(sysctl -n fs.protected_hardlinks) fs.protected_regular=$(sysctl -n fs.protected_regular)"
for c in $CASES; do
    "case_$c"
done
