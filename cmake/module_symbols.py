#!/usr/bin/env python3
"""The symbol lists that join the browser build's main module and its games module (app/CMakeLists.txt).

    module_symbols.py weak-objects NM OUT FIRST -- ARCHIVES...
        OUT: FIRST (the module's entries, comma-separated) and every weak object the archives define
        (type information and its names, statics of inline functions, inline variables), as an
        EXPORTED_FUNCTIONS list: exported, each is looked up at load time, so the main module's copy,
        where it has one, is the one both use.
    module_symbols.py imports MODULE OUT OWN
        OUT: OWN (a comma-separated list) and every function and address the side module MODULE
        imports, as the main module's EXPORTED_FUNCTIONS list.
"""
import json
import re
import subprocess
import sys

# What the loader gives every module itself; not the main module's to export.
LOADER_SYMBOLS = {"memory", "__indirect_function_table", "__stack_pointer", "__memory_base", "__table_base"}


def write_list(path, names):
    text = json.dumps(sorted(set(names)), indent=0) + "\n"
    try:
        with open(path) as f:
            if f.read() == text:
                return  # unchanged: nothing links again
    except OSError:
        pass
    with open(path, "w") as f:
        f.write(text)


# A demangled function name ends in its parameter list (and qualifiers); an object's does not.
FUNCTION = re.compile(r"\)( const)?( volatile)?( &&?)?( noexcept)?$")


def symbols(nm, archives, demangle):
    command = [nm, "--defined-only", "--format=posix", *(["--demangle"] if demangle else []), *archives]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"module_symbols: {nm} failed: {result.stderr.strip()}")
    return result.stdout.splitlines()


def weak_objects(nm, out, first, archives):
    """The archives are link-time bitcode, where nm marks weak functions and weak objects alike (W):
    the demangled name tells them apart."""
    names = first.split(",")
    for mangled, readable in zip(symbols(nm, archives, False), symbols(nm, archives, True)):
        parts = mangled.split()
        if len(parts) < 2 or parts[1] not in ("V", "v", "W"):
            continue
        # posix format: NAME TYPE VALUE SIZE; a demangled name may hold spaces.
        shown = re.sub(r" [A-Za-z?] \S+( \S+)?$", "", readable)
        if parts[1] == "W" and parts[0].startswith("_Z") and FUNCTION.search(shown):
            continue
        names.append("_" + parts[0])
    write_list(out, names)


def leb(data, at):
    value, shift = 0, 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def name(data, at):
    length, at = leb(data, at)
    return data[at:at + length].decode("utf-8"), at + length


def imports(path):
    """(module, field, kind) of each import of a WebAssembly module."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\0asm":
        raise SystemExit(f"module_symbols: {path} is not a WebAssembly module")
    at = 8
    while at < len(data):
        section, at = data[at], at + 1
        size, at = leb(data, at)
        end = at + size
        if section == 2:
            count, at = leb(data, at)
            found = []
            for _ in range(count):
                module, at = name(data, at)
                field, at = name(data, at)
                kind, at = data[at], at + 1
                if kind == 0:  # function: its type
                    _, at = leb(data, at)
                elif kind == 1:  # table: element type, limits
                    at += 1
                    flags, at = leb(data, at)
                    _, at = leb(data, at)
                    if flags & 1:
                        _, at = leb(data, at)
                elif kind == 2:  # memory: limits
                    flags, at = leb(data, at)
                    _, at = leb(data, at)
                    if flags & 1:
                        _, at = leb(data, at)
                elif kind == 3:  # global: type, mutability
                    at += 2
                else:
                    raise SystemExit(f"module_symbols: {path} has an import of unknown kind {kind}")
                found.append((module, field, kind))
            return found
        at = end
    return []


def main_exports(module, out, own):
    names = [n for n in own.split(",") if n]
    for source, field, _ in imports(module):
        if field in LOADER_SYMBOLS or field.startswith("invoke_"):
            continue
        if source in ("env", "GOT.mem", "GOT.func"):
            names.append("_" + field)
    write_list(out, names)


def main(argv):
    if len(argv) >= 6 and argv[1] == "weak-objects" and argv[5] == "--":
        weak_objects(argv[2], argv[3], argv[4], argv[6:])
    elif len(argv) == 5 and argv[1] == "imports":
        main_exports(argv[2], argv[3], argv[4])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
