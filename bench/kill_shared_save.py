#!/usr/bin/env python3
# Kills saves of a shared catalog written in place, and counts what each kill
# left: the catalog old, new or torn, and whether a whole copy of the old
# bytes stands in its backup folder for the next opening to offer back.
#
#   python3 bench/kill_shared_save.py BUILD/bench/bench_catalog_io [RUNS]
#
# The catalog (20,000 materials) belongs to uid 4243 and is shared with
# 65534 through its access list, in 4243's closed folder whose backup/ and
# TQE_settings/ are open; 65534 saves another catalog over it
# (bench_catalog_io --roundtrip, which saves through the program's own save)
# and is killed at a random moment around its first write in place.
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


def save(bench, base, shared):
    env = dict(os.environ, HOME=base + '/home', XDG_RUNTIME_DIR=base + '/home')
    return subprocess.Popen(['setpriv', '--reuid', str(SAVER), '--regid', str(SAVER), '--clear-groups', bench,
                             '--roundtrip', base + '/new.xml', shared + '/Cat.xml'],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)


def main():
    bench = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 40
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
        counts = {}
        for _ in range(runs):
            share(base, shared)
            saver = save(bench, base, shared)
            # The catalog's backup comes just before the write in place.
            while saver.poll() is None and not os.path.exists(shared + '/backup/Cat.xml'):
                time.sleep(0.0005)
            time.sleep(random.uniform(0.55, 0.85))
            os.killpg(saver.pid, signal.SIGKILL)
            saver.wait()
            with open(shared + '/Cat.xml', 'rb') as f:
                catalog = f.read()
            state = 'old' if catalog == old else 'new' if saved(catalog) == new else 'torn'
            copy = 'no copy'
            for path in glob.glob(shared + '/backup/Cat.xml.~quillon-backup-*'):
                with open(path, 'rb') as f:
                    if f.read() == old:
                        copy = 'a whole copy of the old bytes'
            counts[(state, copy)] = counts.get((state, copy), 0) + 1
        for (state, copy), n in sorted(counts.items()):
            print('%3d  catalog %s, %s' % (n, state, copy))
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == '__main__':
    main()
