#!/usr/bin/env python3
"""Fails when a call that changes a file or opens one for writing appears in
src/ outside src/platform: the program writes, renames, removes, trashes and
makes files and folders only through the calls of src/platform, which never
follow a link nor wait on a pipe. Those calls (platform::...) are the only
exceptions; there is no list of files let off.

Each file is compiled with libclang and every call, construction and
reference to a function is resolved to the declaration it reaches, however it
is spelt (a qualified or unqualified name, a member of a temporary, a flag
written as an enum, its scoped name or an octal number). Open modes and flags
are evaluated: a file opened read-only is no finding, one whose mode is known
only when the program runs is. A name that cannot be resolved (a template's
dependent call, a branch of #if not compiled here, a file that does not
compile) is still caught when the name itself can only mean a file call. A
file that does not compile is a finding, named with the compiler's first
error: a check that cannot read a file has not checked it; one that only
misses a header of the project from outside the folder is a note. Each
finding is printed as "file:line: what".

Usage: scripts/check-file-calls.py [--self-test] [SOURCE_FOLDER]
  SOURCE_FOLDER  the folder to check (default: src/ of this repository); a
                 copy of src/ alone will do (the ui_*.h headers are made
                 from its .ui files with Qt's uic)
  --self-test    runs the checker on a planted folder and fails when it
                 misses a planted call or flags a harmless one
"""
import concurrent.futures
import ctypes
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

TRANSLATION_UNITS = (".cpp", ".cc", ".cxx", ".c")
HEADERS = (".h", ".hpp", ".hh", ".hxx", ".inl")
# The libraries the project compiles with (find_package and pkg_check_modules
# of the CMake files); QtPrintSupport too, so that a QPrinter is resolved.
PKG_CONFIG_MODULES = ("Qt5Core", "Qt5Gui", "Qt5Widgets", "Qt5Svg", "Qt5Sql", "Qt5Network", "Qt5PrintSupport",
                      "libxml-2.0", "xlsxwriter", "minizip", "libxxhash", "sqlite3", "libsodium")
DEFINES = ("-DQT_DEPRECATED_WARNINGS",)
PARSE_OPTIONS = 0x200  # CXTranslationUnit_KeepGoing: a missing header does not end the parse

# --- What is a file call -----------------------------------------------------

WHAT_QT = "a Qt call that changes a file or folder"
WHAT_QT_CLASS = "a Qt class that makes or writes files by name"
WHAT_DEVICE = "a device opened for writing"
WHAT_DEVICE_UNKNOWN = "a device opened in a mode known only when the program runs"
WHAT_C = "a C call that makes, changes or removes a file"
WHAT_C_OPEN = "a file opened for writing"
WHAT_C_OPEN_UNKNOWN = "a file opened with flags known only when the program runs"
WHAT_LIBRARY = "a library call that writes a file by name"
WHAT_STREAM = "a C++ file stream that writes"
WHAT_FILESYSTEM = "a std::filesystem call that changes a file or folder"
WHAT_SAVE = "a picture saved to a file by name"
WHAT_OUTPUT = "a program's or printer's output sent to a file"
WHAT_DATABASE = "a database opened for writing (no QSQLITE_OPEN_READONLY before its open)"

# C functions (declared with C linkage, wherever they are declared) that make,
# change or remove a file.
C_CALLS = set("""
    rename renameat renameat2 remove unlink unlinkat link linkat symlink symlinkat truncate truncate64 ftruncate
    ftruncate64 creat creat64 tmpfile tmpfile64 tmpnam mkstemp mkstemp64 mkstemps mkostemp mkostemps mkdtemp
    chmod fchmod fchmodat lchmod chown fchown lchown fchownat mkdir mkdirat rmdir mkfifo mkfifoat mknod mknodat
    utime utimes futimes lutimes utimensat futimens
""".split())
# (name, index of the flags) of the C calls that open a file by name.
C_OPENS = {"open": 1, "open64": 1, "openat": 2, "openat64": 2}
# (name, index of the mode text) of the C calls that open a stream.
C_STREAMS = {"fopen": 1, "fopen64": 1, "freopen": 1, "freopen64": 1, "fdopen": 1}
O_ACCMODE, O_WRITING, O_TMPFILE = 0o3, 0o100 | 0o1000 | 0o2000, 0o20200000  # O_WRITING: O_CREAT, O_TRUNC, O_APPEND
C_LIBRARY = re.compile(r"(?:xmlSaveFile\w*|xmlSaveFormatFile\w*|xmlSaveToFilename|xmlOutputBufferCreateFilename"
                       r"|xmlNewTextWriterFilename|htmlSaveFile\w*|xmlDocDump|xmlDocFormatDump|workbook_new"
                       r"|workbook_new_opt|new_workbook|new_workbook_opt|zipOpen\w*|sqlite3_open\w*)")

FILE_DEVICES = {"QFile", "QFileDevice", "QSaveFile", "QTemporaryFile"}
# Members that change a file or folder, by the class that declares them.
QT_MEMBERS = {cls: {"remove", "rename", "copy", "link", "symLink", "moveToTrash", "resize", "setPermissions",
                    "setFileTime"} for cls in FILE_DEVICES}
QT_MEMBERS["QDir"] = {"remove", "rename", "mkdir", "mkpath", "rmdir", "rmpath", "removeRecursively"}
OUTPUT_MEMBERS = {"QProcess": {"setStandardOutputFile", "setStandardErrorFile"},
                  "QPrinter": {"setOutputFileName"},
                  "QImageWriter": {"setFileName"}, "QTextDocumentWriter": {"setFileName"},
                  "QSvgGenerator": {"setFileName"}}
PICTURES = {"QImage", "QPixmap", "QPicture"}
OPEN_MODE_WRITING = 0x2 | 0x4 | 0x8 | 0x40  # WriteOnly (ReadWrite), Append, Truncate, NewOnly
# Classes whose making writes, whatever it is made with.
WRITER_CLASSES = {"QSettings", "QSaveFile", "QTemporaryFile", "QTemporaryDir", "QLockFile"}
# Classes that write the file they are made with (not a device they are given).
NAMED_WRITERS = {"QImageWriter", "QPdfWriter", "QTextDocumentWriter"}
STREAMS = {"std::basic_ofstream", "std::basic_fstream", "std::basic_filebuf"}
FILESYSTEM = {"copy", "copy_file", "copy_symlink", "create_directory", "create_directories", "create_hard_link",
              "create_symlink", "create_directory_symlink", "permissions", "remove", "remove_all", "rename",
              "resize_file", "last_write_time"}
# Calls that make the object of their template argument.
FACTORIES = {"std::make_unique", "std::make_shared", "std::allocate_shared", "std::construct_at"}

# Names that mean a file call whatever they belong to: caught when they
# cannot be resolved. (remove, rename, open, save... have harmless namesakes.)
BY_NAME = {name: WHAT_C for name in C_CALLS - {"rename", "remove", "link", "truncate", "mkdir", "rmdir", "unlink",
                                               "chmod", "symlink", "utime"}}
BY_NAME.update({name: WHAT_C_OPEN for name in ("openat", "openat64", "fopen", "fopen64", "freopen", "fdopen")})
BY_NAME.update({name: WHAT_QT for name in ("moveToTrash", "removeRecursively", "mkpath", "rmpath", "setFileTime",
                                           "setPermissions")})
BY_NAME.update({name: WHAT_OUTPUT for name in ("setStandardOutputFile", "setStandardErrorFile",
                                               "setOutputFileName")})
BY_NAME.update({name: WHAT_QT_CLASS for name in WRITER_CLASSES | NAMED_WRITERS | {"QSvgGenerator"}})
BY_NAME.update({name: WHAT_STREAM for name in ("ofstream", "wofstream", "fstream", "wfstream", "basic_ofstream",
                                               "basic_fstream", "filebuf", "wfilebuf", "basic_filebuf")})
BY_NAME.update({name: WHAT_FILESYSTEM for name in ("create_directories", "create_hard_link", "create_symlink",
                                                   "create_directory_symlink", "remove_all", "copy_file",
                                                   "resize_file")})
# What a file must hold for one of these names to be in it.
NAMED = re.compile(r"\b(?:%s)\b|%s|\b(?:%s)\b" % ("|".join(sorted(BY_NAME)), C_LIBRARY.pattern,
                                                  "|".join(sorted(set(QT_MEMBERS) | set(OUTPUT_MEMBERS)))))

# --- libclang ----------------------------------------------------------------

ci = None


def load_clang():
    """libclang's Python binding, with Debian's module and library found when
    the running Python is not Debian's own."""
    global ci
    try:
        import clang.cindex as cindex
    except ImportError:
        for folder in sorted(glob.glob("/usr/lib/python3/dist-packages")) + sorted(
                glob.glob("/usr/lib/llvm-*/lib/python3*/site-packages")):
            if os.path.isdir(os.path.join(folder, "clang")):
                sys.path.append(folder)
                break
        try:
            import clang.cindex as cindex
        except ImportError:
            sys.exit("check-file-calls: libclang's Python binding is missing (Debian: python3-clang, "
                     "installed by scripts/install-deps.sh): nothing was checked")
    try:
        cindex.conf.lib
    except cindex.LibclangError:
        libraries = sorted(glob.glob("/usr/lib/*/libclang-*.so*") + glob.glob("/usr/lib/llvm-*/lib/libclang.so*"))
        if not libraries:
            sys.exit("check-file-calls: libclang is missing (Debian: libclang1-14): nothing was checked")
        cindex.Config.loaded = False
        cindex.Config.set_library_file(libraries[-1])
        cindex.conf.lib
    lib = cindex.conf.lib
    lib.clang_Cursor_Evaluate.argtypes = [cindex.Cursor]
    lib.clang_Cursor_Evaluate.restype = ctypes.c_void_p
    lib.clang_EvalResult_getKind.argtypes = [ctypes.c_void_p]
    lib.clang_EvalResult_getKind.restype = ctypes.c_int
    lib.clang_EvalResult_getAsLongLong.argtypes = [ctypes.c_void_p]
    lib.clang_EvalResult_getAsLongLong.restype = ctypes.c_longlong
    lib.clang_EvalResult_getAsStr.argtypes = [ctypes.c_void_p]
    lib.clang_EvalResult_getAsStr.restype = ctypes.c_char_p
    lib.clang_EvalResult_dispose.argtypes = [ctypes.c_void_p]
    lib.clang_EvalResult_dispose.restype = None
    global WRAPPERS
    WRAPPERS = {cindex.CursorKind.UNEXPOSED_EXPR, cindex.CursorKind.PAREN_EXPR, cindex.CursorKind.CSTYLE_CAST_EXPR,
                cindex.CursorKind.CXX_FUNCTIONAL_CAST_EXPR, cindex.CursorKind.CXX_STATIC_CAST_EXPR}
    ci = cindex
    return cindex


# --- The compiler's command line ------------------------------------------------

def pkg_config_flags():
    """The include and define flags of the project's libraries; a missing one
    is left out (its headers then fail to parse, which is reported)."""
    flags = []
    for module in PKG_CONFIG_MODULES:
        try:
            out = subprocess.run(["pkg-config", "--cflags", module], capture_output=True, text=True, check=True)
        except (OSError, subprocess.CalledProcessError):
            continue
        for flag in out.stdout.split():
            if flag not in flags:
                flags.append(flag)
    return flags


def uic_program():
    try:
        out = subprocess.run(["pkg-config", "--variable=host_bins", "Qt5Core"], capture_output=True, text=True)
        candidate = os.path.join(out.stdout.strip(), "uic")
        if out.returncode == 0 and os.access(candidate, os.X_OK):
            return candidate
    except OSError:
        pass
    return shutil.which("uic")


def make_ui_headers(folder, into):
    """The ui_*.h headers of folder's .ui files, made with uic into `into`
    (as the build's AUTOUIC does); those that cannot be made are left out."""
    uic = uic_program()
    if not uic:
        return
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(".ui"):
                target = os.path.join(into, "ui_" + name[:-3] + ".h")
                subprocess.run([uic, os.path.join(root, name), "-o", target], capture_output=True)


ANGLE_INCLUDE = re.compile(r"^[ \t]*#[ \t]*include[ \t]*<([^>\n]+)>", re.M)


def make_prefix(index, folder, args, into):
    """A precompiled header of every <...> header folder's files include, or
    None: it spares each file the parse of Qt's headers. A header that cannot
    be found is left out of it."""
    wanted = set()
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(TRANSLATION_UNITS + HEADERS):
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as source:
                    wanted.update(ANGLE_INCLUDE.findall(source.read()))
    prefix = os.path.join(into, "prefix.h")
    pch = os.path.join(into, "prefix.pch")
    for _ in range(3):
        with open(prefix, "w", encoding="utf-8") as out:
            out.write("".join("#include <%s>\n" % name for name in sorted(wanted)))
        tu = index.parse(prefix, args=["-x", "c++-header"] + args, options=PARSE_OPTIONS)
        errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
        if not errors:
            tu.save(pch)
            return pch
        missing = {m.group(1) for d in errors for m in [re.match(r"'(.+)' file not found", d.spelling)] if m}
        if not missing & wanted:
            return None
        wanted -= missing
    return None


# --- Resolving -------------------------------------------------------------------

def qualified(decl):
    """A declaration's name with its classes and namespaces (std's inline
    namespaces and unnamed ones left out)."""
    parts = []
    while decl is not None and decl.kind != ci.CursorKind.TRANSLATION_UNIT:
        name = decl.spelling
        if name and not (decl.kind == ci.CursorKind.NAMESPACE and name.startswith("__")):
            parts.append(name)
        decl = decl.semantic_parent
    return "::".join(reversed(parts))


def owner(decl):
    parent = decl.semantic_parent
    return qualified(parent) if parent is not None else ""


def is_c_function(decl):
    """A function with C linkage (its symbol is its name), whoever declares it."""
    if decl.kind != ci.CursorKind.FUNCTION_DECL:
        return False
    mangled = decl.mangled_name or ""
    return not mangled.startswith("_Z") and decl.semantic_parent is not None and \
        decl.semantic_parent.kind in (ci.CursorKind.TRANSLATION_UNIT, ci.CursorKind.LINKAGE_SPEC,
                                      ci.CursorKind.UNEXPOSED_DECL)


WRAPPERS = None


def unwrap(cursor):
    while cursor.kind in WRAPPERS:
        children = [c for c in cursor.get_children() if c.kind not in (ci.CursorKind.TYPE_REF,
                                                                       ci.CursorKind.NAMESPACE_REF,
                                                                       ci.CursorKind.TEMPLATE_REF)]
        if len(children) != 1:
            break
        cursor = children[0]
    return cursor


def evaluated(cursor):
    """An expression's value when it is known while compiling: an int, a
    text, or None."""
    cursor = unwrap(cursor)
    if cursor.kind == ci.CursorKind.STRING_LITERAL:
        literal = re.fullmatch(r'(?:u8|u|U|L)?"(.*)"', cursor.spelling, re.S)
        return literal.group(1) if literal else None
    if cursor.kind == ci.CursorKind.DECL_REF_EXPR:
        target = cursor.referenced
        if target is not None and target.kind == ci.CursorKind.ENUM_CONSTANT_DECL:
            return target.enum_value
        if target is not None and target.kind == ci.CursorKind.VAR_DECL and target.type.is_const_qualified():
            inits = [c for c in target.get_children() if c.kind not in (ci.CursorKind.TYPE_REF,
                                                                         ci.CursorKind.NAMESPACE_REF,
                                                                         ci.CursorKind.TEMPLATE_REF)]
            if len(inits) == 1:
                return evaluated(inits[0])
    lib = ci.conf.lib
    result = lib.clang_Cursor_Evaluate(cursor)
    if result:
        try:
            kind = lib.clang_EvalResult_getKind(result)
            if kind == 1:  # CXEval_Int
                return lib.clang_EvalResult_getAsLongLong(result)
            if kind == 4:  # CXEval_StrLiteral
                return lib.clang_EvalResult_getAsStr(result).decode("utf-8", "replace")
        finally:
            lib.clang_EvalResult_dispose(result)
    # A set of flags (QFlags) made of flags, or joined with |.
    if cursor.kind == ci.CursorKind.CALL_EXPR:
        target = cursor.referenced
        if target is None:
            return None
        if target.kind == ci.CursorKind.CONSTRUCTOR or target.spelling == "operator|":
            value = 0
            for argument in cursor.get_arguments():
                part = evaluated(argument)
                if not isinstance(part, int):
                    return None
                value |= part
            return value
    if cursor.kind == ci.CursorKind.INIT_LIST_EXPR:
        value = 0
        for element in cursor.get_children():
            part = evaluated(element)
            if not isinstance(part, int):
                return None
            value |= part
        return value
    return None


def written_arguments(call):
    """A call's arguments as written (default arguments left out)."""
    return [a for a in call.get_arguments() if a.extent.start.file is not None]


def object_class(member_ref):
    """The class of the object a member is called on, or None (this)."""
    children = list(member_ref.get_children())
    if not children:
        return None
    kind = children[0].type.get_canonical()
    if kind.kind == ci.TypeKind.POINTER:
        kind = kind.get_pointee()
    decl = kind.get_declaration()
    return qualified(decl) if decl is not None and decl.kind != ci.CursorKind.NO_DECL_FOUND else None


def constructed(class_name, arguments):
    """What making an object of this class does to files, or None."""
    if class_name in WRITER_CLASSES:
        return WHAT_QT_CLASS
    if class_name in NAMED_WRITERS and arguments:
        first = arguments[0].type.get_canonical()
        if first.kind != ci.TypeKind.POINTER:
            return WHAT_QT_CLASS
    if class_name in STREAMS and arguments:
        return WHAT_STREAM
    return None


def judged(decl, call, callee):
    """What a call to decl (call: the CALL_EXPR, or None for a bare
    reference; callee: the reference inside it) does to files, or None."""
    name = decl.spelling
    if decl.kind == ci.CursorKind.FUNCTION_DECL and is_c_function(decl):
        if name in C_CALLS:
            return WHAT_C
        if C_LIBRARY.fullmatch(name):
            return WHAT_LIBRARY
        if name in C_OPENS or name in C_STREAMS:
            arguments = written_arguments(call) if call is not None else []
            at = C_OPENS.get(name, C_STREAMS.get(name))
            value = evaluated(arguments[at]) if at < len(arguments) else None
            if name in C_OPENS:
                if not isinstance(value, int):
                    return WHAT_C_OPEN_UNKNOWN
                # O_TMPFILE holds O_DIRECTORY's bit: a folder opened to read is no write.
                writes = value & O_ACCMODE or value & O_WRITING or value & O_TMPFILE == O_TMPFILE
                return WHAT_C_OPEN if writes else None
            if not isinstance(value, str):
                return WHAT_C_OPEN_UNKNOWN
            return WHAT_C_OPEN if re.search(r"[wa+]", value) else None
        return None
    cls = owner(decl)
    if decl.kind == ci.CursorKind.CONSTRUCTOR:
        return constructed(cls, written_arguments(call) if call is not None else [])
    if decl.kind == ci.CursorKind.FUNCTION_DECL and cls == "std::filesystem" and name in FILESYSTEM:
        if name == "last_write_time" and call is not None and len(written_arguments(call)) < 2:
            return None
        return WHAT_FILESYSTEM
    if decl.kind == ci.CursorKind.FUNCTION_DECL and qualified(decl) in FACTORIES:
        if decl.get_num_template_arguments() > 0:
            made = decl.get_template_argument_type(0).get_canonical().get_declaration()
            if made is not None and made.kind != ci.CursorKind.NO_DECL_FOUND:
                arguments = written_arguments(call) if call is not None else []
                return constructed(qualified(made), arguments)
        return None
    if decl.kind != ci.CursorKind.CXX_METHOD:
        return None
    if cls == "QSharedPointer" and name == "create":
        made = decl.semantic_parent.type.get_template_argument_type(0).get_canonical().get_declaration()
        if made is not None and made.kind != ci.CursorKind.NO_DECL_FOUND:
            return constructed(qualified(made), written_arguments(call) if call is not None else [])
        return None
    if name in QT_MEMBERS.get(cls, ()):
        return WHAT_QT
    if name in OUTPUT_MEMBERS.get(cls, ()):
        return WHAT_OUTPUT
    if cls in STREAMS and name == "open":
        return WHAT_STREAM
    if cls in PICTURES and name == "save":
        parameters = list(decl.get_arguments())
        if parameters and parameters[0].type.get_canonical().kind == ci.TypeKind.POINTER and \
                "QIODevice" in parameters[0].type.spelling:
            return None
        return WHAT_SAVE
    if name == "open" and (cls in FILE_DEVICES or cls == "QIODevice"):
        if cls == "QIODevice":
            on = object_class(callee) if callee is not None and callee.kind == ci.CursorKind.MEMBER_REF_EXPR \
                else None
            # Only QIODevice's and QFileDevice's own open reach here for a file.
            if on not in ("QIODevice", "QFileDevice"):
                return None
        parameters = list(decl.get_arguments())
        if parameters and "OpenMode" not in parameters[0].type.spelling:
            return None  # a descriptor or FILE* already open: it names no file
        if not parameters:
            return WHAT_DEVICE  # QTemporaryFile::open() makes its file
        arguments = written_arguments(call) if call is not None else []
        value = evaluated(arguments[0]) if arguments else None
        if not isinstance(value, int):
            return WHAT_DEVICE_UNKNOWN
        return WHAT_DEVICE if value & OPEN_MODE_WRITING else None
    return None


def resolved(token, names):
    """Whether the compiler resolved the name a token spells; names: the
    (line, name) of what the walk saw resolved, which covers a name written
    in a macro's arguments."""
    if (token.location.line, token.spelling) in names:
        return True
    cursor = token.cursor
    if cursor is None:
        return False
    if cursor.kind.is_declaration() and cursor.spelling == token.spelling:
        return True
    target = cursor.referenced
    return target is not None and target.spelling == token.spelling and \
        target.kind != ci.CursorKind.OVERLOADED_DECL_REF


# --- Walking a translation unit ---------------------------------------------------------

class Checker:
    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.platform = os.path.join(self.folder, "platform") + os.sep
        self.ours = {}

    def is_ours(self, name):
        """Whether a file is one to check: in the folder, outside platform/."""
        found = self.ours.get(name)
        if found is None:
            path = os.path.abspath(name)
            found = path.startswith(self.folder + os.sep) and not path.startswith(self.platform)
            self.ours[name] = found
        return found

    def check(self, tu, files):
        """[(file, line, what)] for the given files of a parsed unit."""
        found = set()
        databases = {}  # file: [(offset, kind, read-only)]
        names = {}  # file: {(line, name resolved there)}
        for top in tu.cursor.get_children():
            where = top.location.file
            if where is None or where.name not in files:
                continue
            self.walk(top, where.name, found, databases, names.setdefault(where.name, set()))
        for name in files:
            self.tokens(tu, name, found, names.get(name, set()))
        for name, events in databases.items():
            found.update(self.databases(name, sorted(events)))
        return found

    def walk(self, cursor, name, found, databases, names):
        kinds = ci.CursorKind
        callees = set()  # the references a call is made through, judged with their call
        stack = [(cursor, None)]
        while stack:
            node, parent = stack.pop()
            kind = node.kind
            children = list(node.get_children())
            if kind in (kinds.TYPE_REF, kinds.TEMPLATE_REF, kinds.DECL_REF_EXPR, kinds.MEMBER_REF_EXPR):
                target = node.referenced
                if target is not None and target.kind != kinds.OVERLOADED_DECL_REF:
                    names.add((node.location.line, target.spelling))
            if kind == kinds.CALL_EXPR:
                target = node.referenced
                if target is not None:
                    callee = None
                    for child in children:
                        candidate = unwrap(child)
                        if candidate.kind in (kinds.DECL_REF_EXPR, kinds.MEMBER_REF_EXPR) and \
                                candidate.referenced == target:
                            callee = candidate
                            callees.add(callee.hash)
                            break
                    # An object made by its declaration is found where the declaration begins.
                    at = parent if target.kind == kinds.CONSTRUCTOR and parent is not None and \
                        parent.kind in (kinds.VAR_DECL, kinds.FIELD_DECL) else node
                    self.judge(target, node, callee, name, found, at)
                    self.database_event(target, node, name, databases)
                else:
                    self.overloaded(node, children, name, found)
            elif kind in (kinds.DECL_REF_EXPR, kinds.MEMBER_REF_EXPR):
                target = node.referenced
                if target is not None and target.kind in (kinds.FUNCTION_DECL, kinds.CXX_METHOD) and \
                        node.hash not in callees:
                    self.judge(target, None, node, name, found, node)
            elif kind == kinds.CXX_BASE_SPECIFIER or kind == kinds.FIELD_DECL:
                # Made with the object that holds it, by a constructor no code names.
                held = node.type.get_canonical()
                while held.kind in (ci.TypeKind.CONSTANTARRAY, ci.TypeKind.INCOMPLETEARRAY):
                    held = held.element_type.get_canonical()
                made = held.get_declaration()
                if made is not None and made.kind != kinds.NO_DECL_FOUND:
                    what = constructed(qualified(made), [])
                    if what:
                        found.add((name, node.extent.start.line,
                                   qualified(made) + "::" + made.spelling + ": " + what))
            for child in reversed(children):
                stack.append((child, node))

    def judge(self, target, call, callee, name, found, at):
        if target.location.file is not None and self.is_ours(target.location.file.name) and \
                not is_c_function(target):
            return  # our own functions are no file calls, whatever their names
        what = judged(target, call, callee)
        if what:
            found.add((name, at.extent.start.line, qualified(target) + ": " + what))

    def overloaded(self, call, children, name, found):
        """A call not yet resolved (in a template) to a set of functions: a
        C file call when one of them is."""
        if not children:
            return
        first = unwrap(children[0])
        reference = first.referenced if first.kind == ci.CursorKind.DECL_REF_EXPR else None
        if reference is None or reference.kind != ci.CursorKind.OVERLOADED_DECL_REF:
            return
        lib = ci.conf.lib
        for k in range(lib.clang_getNumOverloadedDecls(reference)):
            decl = lib.clang_getOverloadedDecl(reference, k)
            if decl is not None and is_c_function(decl):
                if decl.spelling in C_CALLS:
                    found.add((name, call.extent.start.line, decl.spelling + ": " + WHAT_C))
                elif C_LIBRARY.fullmatch(decl.spelling):
                    found.add((name, call.extent.start.line, decl.spelling + ": " + WHAT_LIBRARY))
                elif decl.spelling in C_OPENS or decl.spelling in C_STREAMS:
                    found.add((name, call.extent.start.line, decl.spelling + ": " + WHAT_C_OPEN_UNKNOWN))

    def tokens(self, tu, name, found, names):
        """Names that can only mean a file call, where the compiler could not
        resolve them (a dependent call in a template, a file with errors, a
        branch of #if not compiled here)."""
        try:
            with open(name, "rb") as source:
                text = source.read()
        except OSError:
            return
        if not NAMED.search(text.decode("utf-8", "replace")):
            return  # no such name in the file: nothing to look up
        size = len(text)
        directive_line = -1
        before = [None, None]  # the two tokens before this one
        for token in tu.get_tokens(extent=tu.get_extent(name, (0, size))):
            line = token.location.line
            spelling = token.spelling
            previous, before = before, [before[1], token]
            if token.kind == ci.TokenKind.PUNCTUATION and spelling == "#":
                directive_line = line
            if token.kind != ci.TokenKind.IDENTIFIER or line == directive_line:
                continue
            what = BY_NAME.get(spelling)
            if what is None and C_LIBRARY.fullmatch(spelling):
                what = WHAT_LIBRARY
            shown = spelling
            # Class::member, where the class's name says what the member does.
            if what is None and previous[1] is not None and previous[1].spelling == "::" and previous[0] is not None:
                cls = previous[0].spelling
                if spelling in QT_MEMBERS.get(cls, ()):
                    what, shown = WHAT_QT, cls + "::" + spelling
                elif spelling in OUTPUT_MEMBERS.get(cls, ()):
                    what, shown = WHAT_OUTPUT, cls + "::" + spelling
            if what is None or resolved(token, names):
                continue
            # A call in a template already found through its overloads.
            if any(f[0] == name and f[1] == line and f[2].split(": ")[0].endswith(spelling) for f in found):
                continue
            found.add((name, line, shown + " (not resolved): " + what))

    def database_event(self, target, call, name, databases):
        if owner(target) != "QSqlDatabase":
            return
        spelling = target.spelling
        if spelling not in ("addDatabase", "setConnectOptions", "open"):
            return
        read_only = False
        if spelling == "setConnectOptions":
            read_only = any("QSQLITE_OPEN_READONLY" in t.spelling for t in call.get_tokens()
                            if t.kind == ci.TokenKind.LITERAL)
        databases.setdefault(name, []).append((call.extent.start.offset, call.extent.start.line, spelling,
                                               read_only))

    @staticmethod
    def databases(name, events):
        """A database is opened read-only (QSQLITE_OPEN_READONLY set between
        its addDatabase and the next open), or it is a write."""
        found = set()
        for k, (_, line, spelling, _) in enumerate(events):
            if spelling != "addDatabase":
                continue
            read_only = False
            for _, _, later, flag in events[k + 1:]:
                if later == "open":
                    break
                read_only = read_only or flag
            if not read_only:
                found.add((name, line, "QSqlDatabase::addDatabase: " + WHAT_DATABASE))
        return found


# --- Running over a folder ------------------------------------------------------------

STATE = {}


def start_worker(folder, args, pch):
    load_clang()
    STATE["index"] = ci.Index.create()
    STATE["checker"] = Checker(folder)
    STATE["args"] = args
    STATE["pch"] = ["-include-pch", pch] if pch else []
    STATE["walked"] = set()


def outside_header(errors, checker):
    """Whether a unit misses a header of the project that is not in the folder
    (a copy of src/ alone has no resources/): its errors are taken as that
    header's, and its calls are resolved but for what the header declares."""
    for error in errors:
        missing = re.fullmatch(r"'(.+)' file not found", error.spelling)
        if missing and error.location.file is not None:
            with open(error.location.file.name, encoding="utf-8", errors="replace") as source:
                lines = source.read().split("\n")
            line = lines[error.location.line - 1] if error.location.line <= len(lines) else ""
            if '"%s"' % missing.group(1) in line and not os.path.exists(
                    os.path.join(checker.folder, missing.group(1))):
                return True
    return False


def check_unit(path):
    """(findings, first error or None, headers of ours it includes) of one
    file parsed as a translation unit."""
    checker = STATE["checker"]
    if path.endswith(".c"):
        args = ["-x", "c"] + [a for a in STATE["args"] if a != "-std=c++17"]
    else:
        args = ["-x", "c++"] + STATE["args"] + STATE["pch"]
    tu = STATE["index"].parse(path, args=args, options=PARSE_OPTIONS)
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    error = None
    if errors:
        first = errors[0]
        where = first.location.file.name if first.location.file is not None else path
        error = (os.path.abspath(where), first.location.line, first.spelling, not outside_header(errors, checker))
    # Each header of ours is walked in the first unit of this process that includes it.
    headers, files = set(), {path}
    for include in tu.get_includes():
        included = include.include.name
        if checker.is_ours(included):
            headers.add(os.path.abspath(included))
            if included not in STATE["walked"]:
                files.add(included)
    STATE["walked"].update(files)
    found = {(os.path.abspath(f), line, what) for f, line, what in checker.check(tu, files)}
    return found, error, headers


def workers():
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:
        return os.cpu_count() or 1


def check_folder(folder):
    """(problems, notes) of a source folder, each "file:line: what", sorted:
    the findings and the files that do not compile, and the files that miss a
    header from outside the folder."""
    load_clang()
    folder = os.path.abspath(folder)
    units, headers = [], []
    platform = os.path.join(folder, "platform")
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        if os.path.abspath(root) == platform:
            dirs[:] = []
            continue
        for name in sorted(files):
            path = os.path.join(root, name)
            if name.endswith(TRANSLATION_UNITS):
                units.append(path)
            elif name.endswith(HEADERS):
                headers.append(path)
    with tempfile.TemporaryDirectory(prefix="check-file-calls-") as scratch:
        generated = os.path.join(scratch, "ui")
        os.makedirs(generated)
        make_ui_headers(folder, generated)
        # The folder above src/ too, as the build has it (resources/).
        args = ["-std=c++17", "-fPIC", "-w", "-I" + folder, "-I" + os.path.dirname(folder),
                "-I" + generated] + list(DEFINES) + pkg_config_flags()
        pch = make_prefix(ci.Index.create(), folder, args, scratch)
        found, errors, seen = set(), [], set()
        with concurrent.futures.ProcessPoolExecutor(max_workers=workers(), initializer=start_worker,
                                                    initargs=(folder, args, pch)) as pool:
            for result in pool.map(check_unit, units):
                found |= result[0]
                if result[1]:
                    errors.append(result[1])
                seen |= result[2]
            # Headers no unit includes are units of their own.
            alone = [h for h in headers if os.path.abspath(h) not in seen]
            for result in pool.map(check_unit, alone):
                found |= result[0]
                if result[1]:
                    errors.append(result[1])
    shown_from = os.path.dirname(folder)
    problems, notes = [], []
    for path, line, what in sorted(found):
        problems.append("%s:%d: %s" % (os.path.relpath(path, shown_from), line, what))
    for path, line, message, fatal in sorted(set(errors)):
        (problems if fatal else notes).append(
            "%s:%d: %snot compiled, so its unresolved calls were checked by name only: %s"
            % (os.path.relpath(path, shown_from), line, "" if fatal else "note: ", message))
    return problems, notes


# --- Self-test ------------------------------------------------------------------------

# Declarations the cases below use: a stand-in for the platform's calls, our
# own look-alikes, and what an older libxlsxwriter declared.
CASES_HEADER = r"""
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLockFile>
#include <QPdfWriter>
#include <QPicture>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QWidget>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <libxml/tree.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlwriter.h>
#include <memory>
#include <minizip/zip.h>
#include <sqlite3.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include "platform/files.h"

extern "C" lxw_workbook* new_workbook(const char* filename);
struct Catalog { static void mkdir(const QString&); };
struct Item { void unlink(const QString&); void chmod(const QString&); };
struct Form { bool save(const QString&); };
struct Creation { static void link_line(const QString&, const QString&); };
int link_get_forbidden_list(int);
static bool remove(const QString&) { return false; }
"""
CASES_PARAMETERS = ("const QString& p, const QString& a, const QString& b, const char* c, int dirfd, QWidget* widget, "
                    "Item* item, Form& form, QString text, const char* mode, int flags, QIODevice::OpenMode open_mode")

# (code, line of the one call found in it or 0 for none, where it goes: "body"
# of a function or "top" of the file)
SELF_TEST = [
    ('QSettings s("a", "b");', 1, "body"),
    ("#include <QSettings>", 0, "top"),  # naming the header calls nothing
    ("std::unique_ptr<QSettings> s;", 0, "body"),  # holds one made elsewhere
    ("auto s = std::make_unique<QSettings>();", 1, "body"),
    ("auto s = QSharedPointer<QSettings>::create();", 1, "body"),
    ("auto s = new QSettings(p, QSettings::IniFormat);", 1, "body"),
    ("class Store : public QSettings {};", 1, "top"),
    ("struct Holder { QTemporaryDir folder; };", 1, "top"),
    ("struct Holders { QTemporaryDir folders[2]; };", 1, "top"),
    ('struct Keeper { QSettings settings{QStringLiteral("a"), QStringLiteral("b")}; };', 1, "top"),
    ("struct Pointer { QSettings* settings = nullptr; };", 0, "top"),
    ("QFile::remove(p);", 1, "body"),
    ("QFile::copy(a, b);", 1, "body"),
    ("QFile::moveToTrash(a);", 1, "body"),
    ("QFile::link(a, b);", 1, "body"),
    ("QFile file(p);\nfile.resize(0);", 2, "body"),
    ("int n = 0;\nQFile\n  ::\n  rename(a,\n b);", 2, "body"),
    ("QFile/* a */::/* b */rename(a, b);", 1, "body"),
    ("QSett\\\nings s;", 1, "body"),
    ("std::remove(c);", 1, "body"),
    ("std :: rename(c, c);", 1, "body"),
    ("::rename(c, c);", 1, "body"),
    ("rename(c, c);", 1, "body"),
    ("remove(c);", 1, "body"),
    ("truncate(c, 0);", 1, "body"),
    ("int x = ::unlink(c);", 1, "body"),
    ("unlink(c);", 1, "body"),
    ("ftruncate(dirfd, 0);", 1, "body"),
    ("renameat(dirfd, c, dirfd, c);", 1, "body"),
    ("QDir(p).removeRecursively();", 1, "body"),
    ("QSaveFile f(p);", 1, "body"),
    ("std::ofstream out(c);", 1, "body"),
    ("std::fstream io;\nio.open(c);", 2, "body"),
    ("std::ifstream in(c);", 0, "body"),
    ('FILE* f = fopen(c, "r");', 0, "body"),
    ('FILE* f = fopen(c, "w");', 1, "body"),
    ('FILE* f = fopen(c, "r+");', 1, "body"),
    ('FILE* f = fopen(c, "ab");', 1, "body"),
    ("FILE* f = fopen(c, mode);", 1, "body"),
    ('std::fopen(c, "w");', 1, "body"),
    ("QFile file(p);\nfile.open(QIODevice::WriteOnly);", 2, "body"),
    ("QFile file(p);\nfile.open(QIODevice::ReadWrite | QIODevice::Text);", 2, "body"),
    ("QFile f(p);\nf.open(QIODevice :: Append);", 2, "body"),
    ("QFile f(p);\nf.open(QFile::WriteOnly);", 2, "body"),
    ("QFile f(p);\nf.open(QIODevice::OpenModeFlag::WriteOnly);", 2, "body"),
    ("QFile f(p);\nf.open(QIODevice::OpenMode(2));", 2, "body"),
    ("QFile f(p);\nf.open({QIODevice::Truncate, QIODevice::Text});", 2, "body"),
    ("const auto writing = QIODevice::NewOnly;\nQFile f(p);\nf.open(writing);", 3, "body"),
    ("QFile f(p);\nf.open(open_mode);", 2, "body"),
    ("QFile f(p);\nQIODevice* device = &f;\ndevice->open(QIODevice::WriteOnly);", 3, "body"),
    ("QFile f(p);\nQIODevice* device = &f;\ndevice->open(QIODevice::ReadOnly);", 0, "body"),
    ("QFile f;\nf.open(stdout, QIODevice::WriteOnly);", 0, "body"),
    ("QBuffer buffer;\nbuffer.open(QIODevice::WriteOnly);", 0, "body"),
    ("QFile::setPermissions(p, QFileDevice::ReadOwner);", 1, "body"),
    ("QFile file(p);\nfile.setPermissions(QFileDevice::ReadOwner);", 2, "body"),
    ("chmod(c, 0700);", 1, "body"),
    ("item->chmod(p);", 0, "body"),  # our own member
    ("std::filesystem::remove(c);", 1, "body"),
    ("namespace fs = std::filesystem;\nvoid tidy(const char* c) { fs::remove_all(c); }", 2, "top"),
    ("namespace fs = std::filesystem;", 0, "top"),
    ("#include <filesystem>", 0, "top"),
    ("bool there = std::filesystem::exists(c);", 0, "body"),
    ("auto when = std::filesystem::last_write_time(c);", 0, "body"),
    ("auto when = std::filesystem::last_write_time(c);\nstd::filesystem::last_write_time(c, when);", 2, "body"),
    ("workbook_new(c);", 1, "body"),
    ("lxw_workbook* w = workbook_new_opt(c, nullptr);", 1, "body"),
    ("new_workbook(c);", 1, "body"),
    ("zipFile z = zipOpen(c, 0);", 1, "body"),
    ("xmlOutputBufferPtr out = xmlOutputBufferCreateFilename(c, nullptr, 0);", 1, "body"),
    ("xmlTextWriterPtr w = xmlNewTextWriterFilename(c, 0);", 1, "body"),
    ("xmlSaveFormatFile(c, nullptr, 1);", 1, "body"),
    ("xmlSaveFile(c, nullptr);", 1, "body"),
    ("xmlSaveCtxtPtr save = xmlSaveToFilename(c, nullptr, 0);", 1, "body"),
    ("QDir().mkpath(p);", 1, "body"),
    ('QDir(p).mkdir(QStringLiteral("x"));', 1, "body"),
    ("QDir dir(p);\ndir.rename(a, b);", 2, "body"),
    ("QDir d(p);\nd.remove(a);", 2, "body"),
    ("QFile f(p);\nf.remove();", 2, "body"),
    ("void shorten(QFile* file) {\n file->resize(0); }", 2, "top"),
    ("QFile(p).remove();", 1, "body"),
    ("std::make_unique<QFile>(p)->remove();", 1, "body"),
    ("QTemporaryFile t;", 1, "body"),
    ("QTemporaryDir d;", 1, "body"),
    ("QLockFile l(p);", 1, "body"),
    ("int fd = ::open(c, O_WRONLY | O_CREAT, 0600);", 1, "body"),
    ("int fd = ::open(c, 01101);", 1, "body"),
    ("int fd = openat(dirfd, c, O_RDWR);", 1, "body"),
    ("int fd = ::open(c, flags);", 1, "body"),
    ("int fd = ::open(c, O_RDONLY | O_NONBLOCK);", 0, "body"),
    ("int fd = openat(dirfd, c, O_RDONLY | O_CLOEXEC);", 0, "body"),
    ("int fd = ::open(c, O_RDONLY | O_DIRECTORY | O_CLOEXEC);", 0, "body"),
    ("int fd = ::open(c, O_TMPFILE | O_WRONLY, 0600);", 1, "body"),
    ("int fd = ::open(c, O_APPEND);", 1, "body"),
    ("int fd = creat(c, 0600);", 1, "body"),
    ("QImage i(4, 4, QImage::Format_RGB32);\ni.save(p);", 2, "body"),
    ("QImage image(4, 4, QImage::Format_RGB32);\nimage.scaled(4, 4).save(p);", 2, "body"),
    ("widget->grab().save(p);", 1, "body"),
    ("QPicture picture;\npicture.save(p);", 2, "body"),
    ('QBuffer buffer;\nQPixmap(4, 4).save(&buffer, "PNG");', 0, "body"),
    ("QPrinter printer;\nprinter.setOutputFileName(p);", 2, "body"),
    ("QPdfWriter w(p);", 1, "body"),
    ("QBuffer buffer;\nQPdfWriter w(&buffer);", 0, "body"),
    ("QImageWriter w(p);", 1, "body"),
    ('auto db = QSqlDatabase::addDatabase("QSQLITE");\ndb.setDatabaseName(p);\ndb.open();', 1, "body"),
    ('auto db = QSqlDatabase::addDatabase("QSQLITE");\ndb.setConnectOptions("QSQLITE_OPEN_URI");\ndb.open();', 1,
     "body"),
    ('auto db = QSqlDatabase::addDatabase("QSQLITE");\n'
     'db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));\ndb.open();', 0, "body"),
    ("sqlite3* db = nullptr;\nsqlite3_open(c, &db);", 2, "body"),
    ('auto t = "*/"; QSettings s;', 1, "body"),
    ('/* "*/ QSettings s;', 1, "body"),
    ('auto t = R"(a " quote)"; QSaveFile f;', 1, "body"),
    ("int n = 1'000'000; QSaveFile f;", 1, "body"),
    ("auto q = '\"'; QSaveFile f;", 1, "body"),
    ("QProcess process;\nprocess.setStandardOutputFile(p);", 2, "body"),
    ("QProcess process;\nprocess.setStandardErrorFile(p);", 2, "body"),
    ("QSvgGenerator svg;\nsvg.setFileName(p);", 2, "body"),
    ("// QSettings in a comment", 0, "body"),
    ("/* QFile::remove(p)\n QSaveFile */", 0, "body"),
    ('auto s = QStringLiteral("QFile::remove(p)");', 0, "body"),
    ('auto s = R"x(QSaveFile )" QFile::remove(p))x";', 0, "body"),
    ("// a comment going on \\\nQSettings s;", 0, "body"),
    ("text.remove(0, 2);", 0, "body"),
    ("QVector<int> list{1, 2};\nlist.remove(0);", 0, "body"),
    ("QString name; name.remove(0, 1);", 0, "body"),
    ("platform::rename_own_file(a, b);", 0, "body"),
    ("platform::remove_own_file(p);", 0, "body"),
    ("platform :: chmod(p, 0700);", 0, "body"),
    ("Catalog::mkdir(p);", 0, "body"),
    ("item->unlink(p);", 0, "body"),
    ("form.save(p);", 0, "body"),
    ("remove(p);", 0, "body"),  # our own remove(const QString&)
    ("QFile file;\nfile.open(QIODevice::ReadOnly);", 0, "body"),
    ("QFile file(p);\nfile.open(QIODevice::ReadOnly | QIODevice::Text);", 0, "body"),
    ("QDir::cleanPath(p);", 0, "body"),
    ("Creation::link_line(a, b);", 0, "body"),
    ("int n = ::link_get_forbidden_list(1);", 0, "body"),
    ("text.truncate(3);", 0, "body"),
    ("std::vector<int> v;\nv.erase(std::remove_if(v.begin(), v.end(), [](int k) { return k > 1; }), v.end());", 0,
     "body"),
    ("QFile::exists(p);", 0, "body"),
    ("bool (*gone)(const QString&) = &QFile::remove;", 1, "body"),
    ("template <class T> void trash(T& t) {\n t.moveToTrash(); }", 2, "top"),
    ("template <class T> void tidy(T& t) {\n t.remove(); }", 0, "top"),
    ("template <class T> void name(const T& t) {\n ::rename(t.data(), t.data()); }", 2, "top"),
    ('template <class T> FILE* stream(const T& t) {\n return fopen(t.data(), "w"); }', 2, "top"),
    ("#ifdef QUILLON_NEVER\nQSaveFile f(p);\n#endif", 2, "body"),
    ("#ifdef QUILLON_NEVER\nQFile :: moveToTrash(p);\n#endif", 2, "body"),
    ("#if 0\nQFile::remove(p);\nQString(p).remove(0, 1);\n#endif", 2, "body"),
    ("Q_DECLARE_METATYPE(QSettings*)", 0, "top"),
    ("#define DROP(p) QFile::remove(p)", 0, "top"),
    ("#define DROP(p) QFile::remove(p)\nvoid drop(const QString& p) {\n DROP(p); }", 3, "top"),
    ("QScopedPointer<QSaveFile> held;\nQ_UNUSED(held)", 0, "body"),
]

# A tree: (path, text, [(line, what the finding ends with)]).
SELF_TEST_TREE = [
    ("platform/files.h",
     "#pragma once\n#include <QString>\nnamespace platform {\nbool rename_own_file(const QString&, const QString&);\n"
     "bool remove_own_file(const QString&);\nvoid chmod(const QString&, int);\n}\n", []),
    ("platform/atomic_file.cpp", "#include <QSaveFile>\nvoid keep(const QString& p) { QSaveFile f(p); }\n", []),
    ("services/form.cpp", "#include <QFile>\n\nvoid f(const QString& p) {\n    QFile::\n        remove(p);\n}\n",
     [(4, "QFile::remove: " + WHAT_QT)]),
    # A header's inline code, found once though two units include it.
    ("catalog/store.h", "#pragma once\n#include <QFile>\ninline void drop(const QString& p)\n{\n"
                        "    QFile(p).remove();\n}\n", [(5, "QFile::remove: " + WHAT_QT)]),
    ("catalog/store.cpp", '#include "catalog/store.h"\n', []),
    ("catalog/load.cpp", '#include "catalog/store.h"\n', []),
    # A header no unit includes is parsed on its own.
    ("vob/alone.h", "#pragma once\n#include <QDir>\ninline void make(const QString& p) { QDir().mkpath(p); }\n",
     [(3, "QDir::mkpath: " + WHAT_QT)]),
    # A form made by the build from its .ui file.
    ("rooms/room.ui", '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"><class>Room</class>'
                      '<widget class="QWidget" name="Room"><widget class="QLabel" name="label"/></widget>'
                      "</ui>\n", []),
    ("rooms/room.cpp", '#include "ui_room.h"\n#include <QSettings>\nvoid show(QWidget* w) {\n    Ui::Room ui;\n'
                       "    ui.setupUi(w);\n    QSettings s;\n}\n", [(6, "QSettings::QSettings: " + WHAT_QT_CLASS)]),
    # C is compiled as C ("class" is a name there).
    ("foundation/legacy.c", "#include <stdio.h>\nvoid drop(const char* c)\n{\n"
                            "    int class = remove(c);\n    (void)class;\n}\n", [(4, "remove: " + WHAT_C)]),
    # A unit that does not compile: named, and checked by name where its calls are not resolved.
    ("search/broken.cpp", '#include "search/missing_form.h"\nvoid f(const char* c, Missing& m) {\n'
                          "    new_workbook(c);\n    m.moveToTrash();\n    m.remove();\n}\n",
     [(1, "note: not compiled, so its unresolved calls were checked by name only: 'search/missing_form.h' file "
          "not found"),
      (3, "new_workbook (not resolved): " + WHAT_LIBRARY),
      (4, "moveToTrash (not resolved): " + WHAT_QT)]),
    # A unit that does not compile for a fault of its own fails the check.
    ("search/typo.cpp", "#include <QFile>\nvoid f(const QString& p)\n{\n    int x = ;\n    QFile::remove(p);\n}\n",
     [(4, "not compiled, so its unresolved calls were checked by name only: expected expression"),
      (5, "QFile::remove: " + WHAT_QT)]),
]


def cases_source():
    """The cases as one file, and the (first, last, case) lines each takes."""
    lines = CASES_HEADER.strip("\n").split("\n")
    spans = []
    for k, (code, expected, where) in enumerate(SELF_TEST):
        if where == "body":
            lines.append("void case_%d(%s)\n{" % (k, CASES_PARAMETERS))
            lines[-1:] = lines[-1].split("\n")
        first = len(lines) + 1
        lines.extend(code.split("\n"))
        spans.append((first, len(lines), k))
        if where == "body":
            lines.append("}")
    return "\n".join(lines) + "\n", spans


def self_test():
    load_clang()
    failures = []
    with tempfile.TemporaryDirectory() as tree:
        src = os.path.join(tree, "src")
        source, spans = cases_source()
        planted = SELF_TEST_TREE + [("cases/cases.cpp", source, None)]
        for path, text, _ in planted:
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as out:
                out.write(text)
        problems, notes = check_folder(src)
    by_file = {}
    for problem in problems + notes:
        path, line, what = problem.split(":", 2)
        by_file.setdefault(path, []).append((int(line), what.strip()))
    for code_file, (first, last, k) in ((f, s) for f in ["src/cases/cases.cpp"] for s in spans):
        code, expected, _ = SELF_TEST[k]
        got = [(line - first + 1, what) for line, what in by_file.get(code_file, []) if first <= line <= last]
        want_lines = [expected] if expected else []
        if [line for line, _ in got] != want_lines:
            failures.append("%r: expected %s, found %s" % (code, "line %d" % expected if expected else "nothing",
                                                           got or "nothing"))
    case_lines = {line for first, last, _ in spans for line in range(first, last + 1)}
    stray = [(line, what) for line, what in by_file.get("src/cases/cases.cpp", []) if line not in case_lines]
    if stray:
        failures.append("the cases' own declarations: expected nothing, found %s" % stray)
    for path, _, expected in SELF_TEST_TREE:
        shown = "src/" + path
        got = sorted(by_file.get(shown, []))
        if got != sorted(expected):
            failures.append("%s: expected %s, found %s" % (shown, sorted(expected), got))
    for failure in failures:
        print("self-test: " + failure)
    print("self-test: %d cases and %d planted files, %d failed" % (len(SELF_TEST), len(SELF_TEST_TREE),
                                                                   len(failures)))
    return 1 if failures else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    if not os.path.isdir(folder):
        print("check-file-calls: %s is no folder: nothing was checked" % folder)
        return 2
    problems, notes = check_folder(folder)
    for problem in notes + problems:
        print(problem)
    if problems:
        print("%d file call(s) or unchecked file(s) outside src/platform: each call goes through a call of "
              "src/platform" % len(problems))
        return 1
    print("no file call outside src/platform")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
