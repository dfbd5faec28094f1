#!/usr/bin/env python3
"""Gives the symbols the browser build's two modules share short names, in both modules alike.

The 3D games' side module finds what it uses of the main module (functions, typeinfo, vtables, its
own weak objects the main module also has) by the mangled names the main module exports and the
side module imports; the page's loader matches them by name and nothing else reads them. Each
such name is replaced by a short one (".0", ".1", ...) in the main module's exports and in the side
module's imports and exports, so the two still meet. The page's script makes a function on `Module`
for each function the main module exports, and a number for each object (its offset); those of the
shortened names, which nothing reads (the loader gives the side module the main module's exports
themselves), leave the script. A name the script
uses otherwise, or one of the page's other files (KEEP...) names, stays as it is.

    shorten_shared_names.py MAIN.wasm SIDE.wasm SCRIPT.js OUT-MAIN.wasm OUT-SIDE.wasm OUT-SCRIPT.js [KEEP...]

The short names follow the sorted long ones, so the same modules always get the same names.
"""
import re
import sys
from wasm_leb import ReadLeb, Leb

DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
# No C or C++ symbol starts with a dot, nor does any name the loader treats specially.
PREFIX = "."


def ReadName(data, at):
    length, at = ReadLeb(data, at)
    return data[at:at + length].decode("utf-8"), at + length


def Name(text):
    raw = text.encode("utf-8")
    return Leb(len(raw)) + raw


def Sections(data):
    if data[:8] != b"\0asm\1\0\0\0":
        raise SystemExit("shorten_shared_names: not a WebAssembly module")
    at, out = 8, []
    while at < len(data):
        kind = data[at]
        size, body = ReadLeb(data, at + 1)
        out.append([kind, data[body:body + size]])
        at = body + size
    return out


def Assemble(sections):
    out = bytearray(b"\0asm\1\0\0\0")
    for kind, payload in sections:
        out.append(kind)
        out += Leb(len(payload)) + payload
    return bytes(out)


def Imports(payload):
    """(module, field, the import's description bytes) of each import."""
    count, at = ReadLeb(payload, 0)
    out = []
    for _ in range(count):
        module, at = ReadName(payload, at)
        field, at = ReadName(payload, at)
        start = at
        kind = payload[at]
        at += 1
        if kind == 0:
            _, at = ReadLeb(payload, at)
        elif kind in (1, 2):
            if kind == 1:
                at += 1
            flags = payload[at]
            _, at = ReadLeb(payload, at + 1)
            if flags & 1:
                _, at = ReadLeb(payload, at)
        elif kind == 3:
            at += 2
        else:
            raise SystemExit(f"shorten_shared_names: an import of unknown kind {kind}")
        out.append((module, field, payload[start:at]))
    return out


def Exports(payload):
    """(name, the export's description bytes) of each export."""
    count, at = ReadLeb(payload, 0)
    out = []
    for _ in range(count):
        name, at = ReadName(payload, at)
        start = at
        _, at = ReadLeb(payload, at + 1)
        out.append((name, payload[start:at]))
    return out


def Section(sections, kind):
    found = [s for s in sections if s[0] == kind]
    return found[0] if found else None


def Word(name):
    return re.compile(r"(?<![\w$])" + re.escape(name) + r"(?![\w$])")


def Used(name, script):
    """Whether the script names the export itself or its function on `Module` (an underscore before)."""
    return bool(Word(name).search(script) or Word("_" + name).search(script))


def ShortName(number):
    text = ""
    while True:
        text = DIGITS[number % len(DIGITS)] + text
        number //= len(DIGITS)
        if not number:
            return PREFIX + text


def Main(argv):
    if len(argv) < 7:
        print(__doc__.strip().split("\n\n")[2].strip(), file=sys.stderr)
        return 2
    main_path, side_path, script_path, main_out, side_out, script_out = argv[1:7]
    kept_text = ""
    for path in argv[7:]:
        with open(path, encoding="utf-8") as f:
            kept_text += f.read() + "\n"
    with open(main_path, "rb") as f:
        main = Sections(f.read())
    with open(side_path, "rb") as f:
        side = Sections(f.read())
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    main_exports = Section(main, 7)
    side_imports, side_exports = Section(side, 2), Section(side, 7)
    if not (main_exports and side_imports and side_exports):
        raise SystemExit("shorten_shared_names: the modules have no exports or imports to match")

    exported = {name for name, _ in Exports(main_exports[1])}
    side_exported = {name for name, _ in Exports(side_exports[1])}
    wanted = {field for module, field, _ in Imports(side_imports[1])
              if module in ("env", "GOT.mem", "GOT.func")}
    every = exported | side_exported | wanted
    if any(name.startswith(PREFIX) for name in every):
        raise SystemExit(f"shorten_shared_names: a module already has a name starting with {PREFIX!r}")
    # A name the side module asks for and one of the two modules defines. The script's function for
    # a main module export (Closure's form: M.__NAME=function(){return(M.__NAME=M.asm.NAME).apply(...)})
    # or its number for an object (M.__NAME=OFFSET) goes with it, if the name is then nowhere else in
    # the script.
    shared = []
    for name in sorted(wanted & (exported | side_exported)):
        if Word(name).search(kept_text):
            continue
        if name in exported:
            wrapper = re.compile(r"(?<=[;}\n])([\w$]+)\.(_" + re.escape(name) + r")=(?:function\(\)\{return\(\1\.\2=\1\.asm\."
                                 + re.escape(name) + r"\)\.apply\(null,arguments\)\}|\d+);\n?")
            without, count = wrapper.subn("", script, count=1)
            if count == 1 and not Used(name, without):
                script = without
                shared.append(name)
        elif not Used(name, script):
            shared.append(name)
    short = {name: ShortName(i) for i, name in enumerate(shared)}

    def Renamed(name):
        return short.get(name, name)

    def ExportSection(payload):
        items = Exports(payload)
        return Leb(len(items)) + b"".join(Name(Renamed(n)) + d for n, d in items)

    def ImportSection(payload):
        items = Imports(payload)
        return Leb(len(items)) + b"".join(
            Name(m) + Name(Renamed(f) if m in ("env", "GOT.mem", "GOT.func") else f) + d for m, f, d in items)

    main_exports[1] = ExportSection(main_exports[1])
    side_exports[1] = ExportSection(side_exports[1])
    side_imports[1] = ImportSection(side_imports[1])
    with open(main_out, "wb") as f:
        f.write(Assemble(main))
    with open(side_out, "wb") as f:
        f.write(Assemble(side))
    with open(script_out, "w", encoding="utf-8") as f:
        f.write(script)
    saved = sum(len(n.encode()) - len(short[n]) for n in shared)
    print(f"shorten_shared_names: {len(shared)} shared names shortened ({saved} bytes a module's names)")
    return 0


if __name__ == "__main__":
    sys.exit(Main(sys.argv))
