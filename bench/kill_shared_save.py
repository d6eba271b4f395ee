#!/usr/bin/env python3
# Kills saves of a shared catalog written in place, and counts what each kill
# left: the catalog old, new or torn, and what the next opening offers to put
# back (bench_catalog_io --cut-off, as the saver): a copy of the old bytes,
# of other bytes, or nothing.
#
#   python3 bench/kill_shared_save.py BUILD/bench/bench_catalog_io [RUNS] [--put-back]
#
# The catalog (20,000 materials) belongs to uid 4243 and is shared with
# 65534 through its access list, in 4243's closed folder whose backup/ and
# TQE_settings/ are open; 65534 saves another catalog over it
# (bench_catalog_io --roundtrip, which saves through the program's own save)
# and is killed at a random moment of its write in place: once it has named
# its copy, which it does right before it writes over the catalog, after a
# delay drawn between none and one and a half times that the write took in
# saves not killed (so that the load of the machine does not move the kills
# away from the write).
# With --put-back, each run first leaves the catalog torn by a save killed so,
# then puts the copy offered back (bench_catalog_io --put-back, as
# "Remettre cette version" does) and kills that put-back at a random moment
# of its write over the catalog (from its first change of the catalog, a
# delay drawn alike from the put-backs not killed); what the next opening
# then offers is counted.
# Runs as root; needs setpriv and setfacl.
import glob
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SAVER = 65534
OWNER = 4243
# Each save writes its time into the catalog.
SAVED_AT = re.compile(rb'Dernier enregistrement : [0-9-]+ - [0-9:]+')


def saved(catalog):
    return SAVED_AT.sub(b'', catalog)


def share(base, shared):
    """The catalog of OWNER shared with SAVER, in a folder closed to SAVER."""
    shutil.rmtree(shared, ignore_errors=True)
    os.makedirs(shared + '/backup')
    os.makedirs(shared + '/TQE_settings')
    shutil.copyfile(base + '/old.xml', shared + '/Cat.xml')
    shutil.copyfile(base + '/TQE_settings/old_display.xml', shared + '/TQE_settings/Cat_display.xml')
    for root, folders, files in os.walk(shared):
        for name in folders + files:
            os.chown(os.path.join(root, name), OWNER, OWNER)
    os.chown(shared, OWNER, OWNER)
    os.chmod(shared, 0o755)
    os.chmod(shared + '/backup', 0o777)
    os.chmod(shared + '/TQE_settings', 0o777)
    os.chmod(shared + '/TQE_settings/Cat_display.xml', 0o666)
    os.chmod(shared + '/Cat.xml', 0o640)
    subprocess.run(['setfacl', '-m', 'u:%d:rw' % SAVER, shared + '/Cat.xml'], check=True)


def as_saver(bench, base, args, stdout=subprocess.DEVNULL):
    env = dict(os.environ, HOME=base + '/home', XDG_RUNTIME_DIR=base + '/home')
    return subprocess.Popen(['setpriv', '--reuid', str(SAVER), '--regid', str(SAVER), '--clear-groups', bench] + args,
                            env=env, stdout=stdout, stderr=subprocess.DEVNULL, start_new_session=True)


def save(bench, base, shared):
    return as_saver(bench, base, ['--roundtrip', base + '/new.xml', shared + '/Cat.xml'])


def offered(bench, base, shared, old):
    """What the next opening of the catalog offers to put back."""
    asked = as_saver(bench, base, ['--cut-off', shared + '/Cat.xml'], stdout=subprocess.PIPE)
    # The paths of the copies, among the log lines.
    copies = [line for line in asked.communicate()[0].decode().split('\n') if line.startswith('/')]
    if not copies:
        return 'nothing offered'
    with open(copies[0], 'rb') as f:
        return 'offered a copy of the old bytes' if f.read() == old else 'offered a copy of other bytes'


COPY = re.compile(r'Cat\.xml\.~quillon-backup-[A-Za-z0-9]{8}$')


def copy_named(shared):
    return any(COPY.match(name) for name in os.listdir(shared + '/backup'))


def wait_for_copy(saver, shared, named=True):
    """Waits until the save has named its copy (or until it is gone); False when the save ended first."""
    while saver.poll() is None:
        if copy_named(shared) == named:
            return True
        time.sleep(0.0002)
    return False


def write_in_place_time(bench, base, shared):
    """How long the write in place takes in a save not killed, from its copy named to its copy gone."""
    share(base, shared)
    saver = save(bench, base, shared)
    if not wait_for_copy(saver, shared):
        sys.exit('the save wrote nothing in place')
    start = time.monotonic()
    wait_for_copy(saver, shared, named=False)
    took = time.monotonic() - start
    if saver.wait() != 0:
        sys.exit('the save does not end well without a kill')
    return took


def count_kill(process, delay, bench, base, shared, old, new, counts):
    """Kills the process after delay, and counts what the kill left and what the next opening offers."""
    time.sleep(delay)
    os.killpg(process.pid, signal.SIGKILL)
    process.wait()
    with open(shared + '/Cat.xml', 'rb') as f:
        catalog = f.read()
    state = 'old' if catalog == old else 'new' if saved(catalog) == new else 'torn'
    copy = offered(bench, base, shared, old)
    counts[(state, copy)] = counts.get((state, copy), 0) + 1


def changed_at(path):
    return os.stat(path).st_mtime_ns


def wait_for_change(process, path, since):
    """Waits until the catalog at path changes (or the process ends); False when it ended first."""
    while process.poll() is None:
        if changed_at(path) != since:
            return True
        time.sleep(0.0002)
    return changed_at(path) != since


def torn_by_a_kill(bench, base, shared, took, old, new):
    """Leaves the shared catalog torn by a save killed in its write; False when no kill tore it."""
    for _ in range(50):
        share(base, shared)
        saver = save(bench, base, shared)
        wait_for_copy(saver, shared)
        time.sleep(random.uniform(0, took))
        os.killpg(saver.pid, signal.SIGKILL)
        saver.wait()
        with open(shared + '/Cat.xml', 'rb') as f:
            catalog = f.read()
        if catalog != old and saved(catalog) != new:
            return True
    return False


def put_back(bench, base, shared):
    return as_saver(bench, base, ['--put-back', shared + '/Cat.xml'])


def put_back_time(bench, base, shared, took, old, new):
    """How long a put-back not killed writes, from its first change of the catalog to its end."""
    if not torn_by_a_kill(bench, base, shared, took, old, new):
        sys.exit('no kill tore the catalog')
    since = changed_at(shared + '/Cat.xml')
    putter = put_back(bench, base, shared)
    wait_for_change(putter, shared + '/Cat.xml', since)
    start = time.monotonic()
    if putter.wait() != 0:
        sys.exit('the put-back does not end well without a kill')
    return time.monotonic() - start


def kill_put_backs(bench, base, shared, runs, took, old, new):
    putting = max(put_back_time(bench, base, shared, took, old, new) for _ in range(3))
    print('put-back: %.0f ms' % (putting * 1000))
    counts = {}
    for _ in range(runs):
        if not torn_by_a_kill(bench, base, shared, took, old, new):
            sys.exit('no kill tore the catalog')
        since = changed_at(shared + '/Cat.xml')
        putter = put_back(bench, base, shared)
        wait_for_change(putter, shared + '/Cat.xml', since)
        count_kill(putter, random.uniform(0, 1.5 * putting), bench, base, shared, old, new, counts)
    return counts


def main():
    bench = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 40
    putting_back = '--put-back' in sys.argv[2:]
    base = tempfile.mkdtemp(prefix='kill_shared_save-')
    os.chmod(base, 0o755)
    os.makedirs(base + '/home', mode=0o777)
    os.chmod(base + '/home', 0o777)
    shared = base + '/shared'
    try:
        for name, size in (('old.xml', 20000), ('new.xml', 20001)):
            subprocess.run([bench, '--generate', base + '/' + name, str(size)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for path in glob.glob(base + '/*.xml') + glob.glob(base + '/TQE_settings/*'):
            os.chmod(path, 0o644)
        # The bytes of a save that ends, to tell them from a torn catalog.
        share(base, shared)
        if save(bench, base, shared).wait() != 0:
            sys.exit('the save does not end well without a kill')
        with open(shared + '/Cat.xml', 'rb') as f:
            new = saved(f.read())
        with open(base + '/old.xml', 'rb') as f:
            old = f.read()
        took = max(write_in_place_time(bench, base, shared) for _ in range(3))
        print('write in place: %.0f ms' % (took * 1000))
        counts = kill_put_backs(bench, base, shared, runs, took, old, new) if putting_back else {}
        for _ in range(0 if putting_back else runs):
            share(base, shared)
            saver = save(bench, base, shared)
            wait_for_copy(saver, shared)
            count_kill(saver, random.uniform(0, 1.5 * took), bench, base, shared, old, new, counts)
        for (state, copy), n in sorted(counts.items()):
            print('%3d  catalog %s, %s' % (n, state, copy))
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == '__main__':
    main()
