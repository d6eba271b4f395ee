#!/usr/bin/env python3
"""Fails when a call that changes a file or opens one for writing appears in
src/ outside src/platform: the program writes, renames, removes, trashes and
makes files and folders only through the calls of src/platform, which never
follow a link nor wait on a pipe. Those calls (platform::...) are the only
exceptions; there is no list of files let off.

Comments and the text of string literals are not code: they are blanked
before the search, and a call split over lines or between comments is still
found. Each finding is printed as "file:line: what".

Usage: scripts/check-file-calls.py [--self-test] [SOURCE_FOLDER]
  SOURCE_FOLDER  the folder to check (default: src/ of this repository)
  --self-test    runs the checker on small pieces of code and fails when it
                 misses a planted call or flags a harmless one
"""
import bisect
import os
import re
import sys
import tempfile

SOURCE_ENDINGS = (".cpp", ".h", ".hpp", ".cc", ".cxx", ".c", ".inl")
WRITE_MODES = r"(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)"

# What is flagged wherever it appears in code: (pattern, what it does). A
# pattern that begins with a name matches only where that name begins.
RULES = [
    (r"Q(?:Settings|SaveFile|TemporaryFile|TemporaryDir|LockFile|ImageWriter|PdfWriter|TextDocumentWriter"
     r"|SvgGenerator)\b",
     "a Qt class that makes or writes files by name"),
    (r"(?:w?ofstream|w?fstream|basic_ofstream|basic_fstream|w?filebuf|basic_filebuf)\b",
     "a C++ file stream that writes"),
    (r"filesystem\b", "std::filesystem"),
    (r"Q(?:File|FileDevice|Dir)\s*::\s*(?:rename|remove|copy|link|symLink|moveToTrash|resize|setPermissions"
     r"|setFileTime|mkpath|mkdir|rmdir|rmpath|removeRecursively)\s*\(",
     "a Qt call that changes a file or folder"),
    (r"Q(?:IODevice|IODeviceBase|File|FileDevice|SaveFile|TemporaryFile|Buffer)\s*::\s*" + WRITE_MODES + r"\b",
     "a device opened for writing"),
    (r"(?:\.|->)\s*(?:rename|mkpath|mkdir|rmpath|rmdir|removeRecursively|moveToTrash|symLink|setFileTime)\s*\(",
     "a Qt call that changes a file or folder"),
    (r"setPermissions\s*\(", "a change of permissions"),
    # chmod also as a member's name: no such call is the program's to make.
    (r"chmod\s*\(", "a change of permissions"),
    (r"O_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b", "a file opened for writing"),
    (r"(?:workbook_new|workbook_new_opt|zipOpen\w*|xmlSaveFile\w*|xmlSaveFormatFile\w*|xmlSaveToFilename"
     r"|xmlTextWriterNewFilename|htmlSaveFile\w*|xmlDocDump|xmlDocFormatDump|sqlite3_open\w*)\s*\(",
     "a library call that writes a file by name"),
    (r"(?:setStandardOutputFile|setStandardErrorFile)\s*\(", "a program's output sent to a file"),
]

# Calls that change a file only on an object of these types (a QString or a
# list has a remove() too): the names declared with them are followed.
TRACKED = {
    "QFile": r"remove|copy|link|resize",
    "QDir": r"remove",
    "QFileDevice": r"resize",
    "QImage": r"save",
    "QPixmap": r"save",
    "QPicture": r"save",
}

# C calls flagged when called as such: unqualified, global (::name) or
# std::name, never as a member or another class's function of that name.
C_CALLS = (r"fopen|fopen64|freopen|fdopen|tmpfile|tmpnam|mkstemp|mkstemps|mkostemp|mkdtemp|creat|fchmod|fchmodat"
           r"|lchmod|chown|fchown|lchown|fchownat|ftruncate|unlink|unlinkat|rmdir|mkdir|mkdirat|mkfifo|mkfifoat|mknod"
           r"|mknodat|symlink|symlinkat|linkat|renameat|renameat2|utime|utimes|futimes|lutimes|utimensat|futimens")
# Names too common to flag unqualified: only ::name and std::name.
C_QUALIFIED_CALLS = r"rename|remove|link|truncate"


def searched(pattern):
    """The pattern compiled, with the words one of which each of its matches
    holds: a file holding none of them is not searched with it."""
    words = set(re.findall(r"[A-Za-z_][A-Za-z0-9_]{2,}", re.sub(r"\\[A-Za-z]", " ", pattern)))
    return re.compile(pattern), words


def search(compiled, code):
    """The matches of a searched pattern; one that begins with a name only
    where that name begins (not inside a longer one)."""
    pattern, words = compiled
    if not any(word in code for word in words):
        return []
    return [m for m in pattern.finditer(code)
            if not (m.group(0)[:1].isalnum() and m.start() > 0 and (code[m.start() - 1].isalnum()
                                                                     or code[m.start() - 1] == "_"))]


COMPILED_RULES = [(searched(pattern), what) for pattern, what in RULES]
C_CALL_SEARCH = searched(r"(?:" + C_CALLS + r")\s*\(")
C_QUALIFIED_SEARCH = searched(r"::\s*(?:" + C_QUALIFIED_CALLS + r")\s*\(")
TRACKED_KINDS = "|".join(kind[1:] for kind in TRACKED)
DECLARED_SEARCH = searched(r"Q(" + TRACKED_KINDS + r")\b\s*>?\s*(?:const\s*)?(?:[*&]\s*)*(?:const\s*)?"
                           r"([A-Za-z_]\w*)\s*(?=[;({=,)\[])")
TEMPORARY_SEARCH = searched(r"Q(" + TRACKED_KINDS + r")\s*\([^;{}]*?\)\s*\.\s*(" + "|".join(TRACKED.values())
                            + r")\s*\(")
DATABASE_SEARCH = searched(r"addDatabase\s*\(")


def c_call(code, start):
    """Whether the call whose name begins at start is the C function: no
    member access before it, and no qualifier but :: or std::."""
    k = start - 1
    while k >= 0 and code[k].isspace():
        k -= 1
    if k < 0:
        return True
    if code[k] == "." or (code[k] == ">" and code[k - 1:k] == "-"):
        return False
    if code[k] != ":":
        return True
    k -= 2  # past "::"
    while k >= 0 and code[k].isspace():
        k -= 1
    end = k + 1
    while k >= 0 and (code[k].isalnum() or code[k] == "_"):
        k -= 1
    qualifier = code[k + 1:end]
    return qualifier in ("", "std")


def splice(text):
    """The text with its backslash-newlines joined (a line continued so is
    one line for the compiler, a // comment included), and a function from
    an index in it to the index in text."""
    if "\\\n" not in text and "\\\r\n" not in text:
        return text, lambda offset: offset
    widths = [len(m.group(0)) for m in re.finditer(r"\\\r?\n", text)]
    pieces = re.split(r"\\\r?\n", text)
    # starts[k]: where piece k begins in the joined text, shifts[k]: what was cut before it.
    starts, shifts, at, cut = [], [], 0, 0
    for k, piece in enumerate(pieces):
        starts.append(at)
        shifts.append(cut)
        at += len(piece)
        if k < len(widths):
            cut += widths[k]
    return "".join(pieces), lambda offset: offset + shifts[bisect.bisect_right(starts, offset) - 1]


TOKENS = re.compile(r"""
      (?P<comment>//[^\n]*|/\*.*?(?:\*/|\Z))
    | (?<![\w])(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)(?:\)(?P=delim)"|\Z)
    | \b\d\w*'[\w']*
    | "(?P<string>(?:\\.|[^"\\\n])*)"?
    | '(?P<char>(?:\\.|[^'\\\n])*)'?
    """, re.S | re.X)


def blank(text):
    """(code, kept): code has comments and the inside of literals blanked;
    kept has only comments blanked. Both keep every newline and offset."""
    code = []
    kept = []
    done = 0

    def spaces(piece):
        return "\n".join(" " * len(line) for line in piece.split("\n"))

    for m in TOKENS.finditer(text):
        code.append(text[done:m.start()])
        kept.append(text[done:m.start()])
        done = m.end()
        whole = m.group(0)
        if m.group("comment") is not None:
            code.append(spaces(whole))
            kept.append(spaces(whole))
            continue
        inside = next((g for g in ("raw", "string", "char") if m.group(g) is not None), None)
        if inside is None:  # a number whose digit separators are no quotes
            code.append(whole)
            kept.append(whole)
            continue
        start, end = m.start(inside) - m.start(), m.end(inside) - m.start()
        code.append(whole[:start] + spaces(whole[start:end]) + whole[end:])
        kept.append(whole)
    code.append(text[done:])
    kept.append(text[done:])
    return "".join(code), "".join(kept)


def platform_calls_removed(code):
    """The platform's calls are the exceptions: their names are not searched."""
    return re.sub(r"\bplatform\s*::\s*\w+", lambda m: " " * len(m.group(0)), code)


def named(match, what):
    """What was found, with the code that was found."""
    return re.sub(r"\s+", "", match.group(0)).rstrip("(") + ": " + what


def findings(text):
    """[(offset in the spliced text, what)] for one source text; the spliced text too."""
    spliced, origin = splice(text)
    code, kept = blank(spliced)
    code = platform_calls_removed(code)
    found = []
    for rule, what in COMPILED_RULES:
        for m in search(rule, code):
            found.append((m.start(), named(m, what)))
    for m in search(C_CALL_SEARCH, code):
        if c_call(code, m.start()):
            found.append((m.start(), named(m, "a C call that makes, changes or removes a file")))
    for m in search(C_QUALIFIED_SEARCH, code):
        name = m.start() + re.match(r"::\s*", m.group(0)).end()
        if c_call(code, name):
            found.append((m.start(), named(m, "a C call that renames, removes or truncates a file")))
    declared = {("Q" + m.group(1), m.group(2)) for m in search(DECLARED_SEARCH, code)}
    for kind, name in declared:
        if name == "const":
            continue
        for m in re.finditer(r"\b" + re.escape(name) + r"\s*(?:\.|->)\s*(?:" + TRACKED[kind] + r")\s*\(", code):
            found.append((m.start(), named(m, "a call on a " + kind + " that changes a file")))
    for m in search(TEMPORARY_SEARCH, code):
        kind = "Q" + m.group(1)
        if re.fullmatch(TRACKED[kind], m.group(2)):
            found.append((m.start(), named(m, "a call on a " + kind + " that changes a file")))
    # A database is opened read-only, or it is a write.
    for m in search(DATABASE_SEARCH, code):
        opened = re.compile(r"(?:\.|->)\s*open\s*\(").search(code, m.end())
        span = kept[m.end():opened.start() if opened else len(kept)]
        if not re.search(r"setConnectOptions\s*\([^;]*QSQLITE_OPEN_READONLY", span):
            found.append((m.start(), named(m, "a database opened for writing (no QSQLITE_OPEN_READONLY "
                                              "before its open)")))
    lines = []
    for offset, what in sorted(set(found)):
        at = origin(offset)
        lines.append((text.count("\n", 0, at) + 1, what))
    return lines


def check_folder(folder):
    problems = []
    platform = os.path.join(folder, "platform")
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        if os.path.abspath(root) == os.path.abspath(platform):
            dirs[:] = []
            continue
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
            for line, what in findings(text):
                shown = os.path.relpath(path, os.path.dirname(os.path.abspath(folder)))
                problems.append("%s:%d: %s" % (shown, line, what))
    return problems


# (code, line of the call found or 0 for none)
SELF_TEST = [
    ('QSettings s("a", "b");', 1),
    ("#include <QSettings>", 1),
    ("std::unique_ptr<QSettings> p;", 1),
    ("QFile::remove(path);", 1),
    ("QFile::copy(a, b);", 1),
    ("QFile::moveToTrash(a);", 1),
    ("int a;\nQFile\n  ::\n  rename(a,\n b);", 2),
    ("QFile/* a */::/* b */rename(a, b);", 1),
    ("QSett\\\nings s;", 1),
    ("std::remove(path);", 1),
    ("std :: rename(a, b);", 1),
    ("::rename(a, b);", 1),
    ("x = ::unlink(p);", 1),
    ("unlink(p);", 1),
    ("QDir(p).removeRecursively();", 1),
    ("QSaveFile f(p);", 1),
    ("std::ofstream out(p);", 1),
    ('FILE* f = fopen(p, "r");', 1),
    ("file.open(QIODevice::WriteOnly);", 1),
    ("file.open(QIODevice::ReadWrite | QIODevice::Text);", 1),
    ("f.open(QIODevice :: Append);", 1),
    ("f.open(QFile::WriteOnly);", 1),
    ("QFile::setPermissions(p, m);", 1),
    ("file.setPermissions(m);", 1),
    ("chmod(p, 0700);", 1),
    ("x.chmod(p);", 1),
    ("std::filesystem::remove(p);", 1),
    ("namespace fs = std::filesystem;", 1),
    ("#include <filesystem>", 1),
    ("workbook_new(name);", 1),
    ("lxw_workbook* w = workbook_new_opt(name, &o);", 1),
    ("zipFile z = zipOpen(name, 0);", 1),
    ("QDir().mkpath(p);", 1),
    ("QDir(p).mkdir(QStringLiteral(\"x\"));", 1),
    ("dir.rename(a, b);", 1),
    ("QDir d(p);\nd.remove(name);", 2),
    ("QFile f(p);\nf.remove();", 2),
    ("void f(QFile* file) {\n file->resize(0); }", 2),
    ("QFile(p).remove();", 1),
    ("QTemporaryFile t;", 1),
    ("QTemporaryDir d;", 1),
    ("QLockFile l(p);", 1),
    ("int fd = ::open(p, O_WRONLY | O_CREAT, 0600);", 1),
    ("QImage i(4, 4, f);\ni.save(p);", 2),
    ('auto db = QSqlDatabase::addDatabase("QSQLITE");\ndb.setDatabaseName(p);\ndb.open();', 1),
    ('auto db = QSqlDatabase::addDatabase("QSQLITE");\ndb.setConnectOptions("QSQLITE_OPEN_URI");\ndb.open();', 1),
    ("sqlite3_open(p, &db);", 1),
    ('auto t = "*/"; QSettings s;', 1),
    ('/* "*/ QSettings s;', 1),
    ('auto t = R"(a " quote)"; QSaveFile f;', 1),
    ("int n = 1'000'000; QSaveFile f;", 1),
    ("auto c = '\"'; QSaveFile f;", 1),
    ("process.setStandardOutputFile(p);", 1),
    ("// QSettings in a comment", 0),
    ("/* QFile::remove(p)\n QSaveFile */", 0),
    ('auto s = QStringLiteral("QFile::remove(p)");', 0),
    ('auto s = R"x(QSaveFile )" QFile::remove(p))x";', 0),
    ("// a comment going on \\\nQSettings s;", 0),
    ("text.remove(0, 2);", 0),
    ("list.remove(item);", 0),
    ("QString name; name.remove(0, 1);", 0),
    ("platform::rename_own_file(a, b);", 0),
    ("platform::remove_own_file(p);", 0),
    ("platform :: chmod(p, 0700);", 0),
    ("std::fopen(p, \"w\");", 1),
    ("Catalog::mkdir(p);", 0),
    ("item->unlink(p);", 0),
    ("QFile file;\nfile.open(QIODevice::ReadOnly);", 0),
    ("int fd = ::open(p, O_RDONLY | O_NONBLOCK);", 0),
    ('auto db = QSqlDatabase::addDatabase("QSQLITE");\n'
     'db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));\ndb.open();', 0),
    ("QDir::cleanPath(p);", 0),
    ("Creation::link_line(a, b);", 0),
    ("return ::link_get_forbidden_list(model);", 0),
    ("value.truncate(3);", 0),
    ("std::remove_if(a.begin(), a.end(), f);", 0),
    ("QFile::exists(p);", 0),
    ("image.scaled(4, 4).save(p);", 0),
]


def self_test():
    failures = []
    for code, line in SELF_TEST:
        found = findings(code)
        lines = sorted({at for at, _ in found})
        if (line == 0 and found) or (line and lines[:1] != [line]):
            failures.append("%r: expected %s, found %s" % (code, "line %d" % line if line else "nothing", found))
    # A whole tree: the planted call is named by file and line, the platform's own folder is not searched.
    with tempfile.TemporaryDirectory() as tree:
        src = os.path.join(tree, "src")
        for path, text in (("platform/atomic_file.cpp", "QSaveFile f(p);\n"),
                           ("services/form.cpp", "#include <QString>\n\nvoid f() {\n    QFile::\n        remove(p);\n}\n")):
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as out:
                out.write(text)
        problems = check_folder(src)
        expected = ["src/services/form.cpp:4: QFile::remove: a Qt call that changes a file or folder"]
        if problems != expected:
            failures.append("a planted tree: expected %s, found %s" % (expected, problems))
    for failure in failures:
        print("self-test: " + failure)
    print("self-test: %d cases, %d failed" % (len(SELF_TEST), len(failures)))
    return 1 if failures else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    problems = check_folder(folder)
    for problem in problems:
        print(problem)
    if problems:
        print("%d file call(s) outside src/platform: each goes through a call of src/platform" % len(problems))
        return 1
    print("no file call outside src/platform")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
