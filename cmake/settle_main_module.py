#!/usr/bin/env python3
"""Settles the browser build's main module at the addresses it always loads at.

The game is linked as a position-independent main module (so the 3D games' side module can link into
it), which makes it find its own data and functions through `__memory_base` and `__table_base` and
fill in every pointer its data holds, in a start function, when the page loads. The page's loader
always gives the main module the same two bases (the script creates them as constant globals), so
all of that is known when it is built. This writes the module as it is after that start function:

- the pointers the start function would store are written into the data segment, and the start
  function is dropped;
- its own GOT entries (globals the start function sets to a base plus an offset) become constants;
- `__memory_base` and `__table_base` become constant globals instead of imports, so the size pass
  after this folds them into the code, and the data and table segments sit at constant offsets.

    settle_main_module.py IN.wasm SCRIPT.js OUT.wasm

SCRIPT.js is the page's script for IN.wasm; the bases are read from it, and this stops with one line
and no output if the script does not give them as constants. Anything in the start function other
than constant pointer arithmetic, stores and global sets also stops it: the module is then left to
load as it was linked. Needs binaryen's wasm-dis and wasm-as.
"""
import os
import re
import subprocess
import sys
import tempfile
from wasm_leb import ReadLeb

MASK = 0xFFFFFFFF


class Unsettled(Exception):
    pass


# --- the binary's own sections ---------------------------------------------------------------


def Sections(data):
    """(id, start, end, payload start) of each section after the header."""
    at = 8
    while at < len(data):
        start = at
        kind = data[at]
        size, body = ReadLeb(data, at + 1)
        yield kind, start, body + size, body
        at = body + size


def DylinkSection(data):
    """The bytes of the "dylink.0" custom section, which the text form does not carry."""
    for kind, start, end, body in Sections(data):
        if kind == 0:
            length, name_at = ReadLeb(data, body)
            if data[name_at:name_at + length] == b"dylink.0":
                return data[start:end]
    raise Unsettled("no dylink.0 section: not a main module")


# --- the page's script -----------------------------------------------------------------------

def ScriptValue(script, key):
    """The number the script's import object gives for KEY: a number, or a constant global made with
    one, written in place or in a variable (as the Closure Compiler leaves it)."""
    number = (r"(?:new WebAssembly\.Global\(\{\s*['\"]?value['\"]?\s*:\s*['\"]i32['\"]\s*,\s*"
              r"['\"]?mutable['\"]?\s*:\s*(?:!1|false)\s*\},\s*(\d+)\)|(\d+))")
    # (The side modules' own bases are named in a switch of the loader: "case KEY:" is not one.)
    given = re.findall(r"(?<!case )(?<!case \")(?<!case ')['\"]?\b" + key + r"['\"]?\s*:\s*(new WebAssembly\.Global\([^)]*\)|[\w$]+)", script)
    if len(given) != 1:
        raise Unsettled(f"the script does not give {key} once")
    value = given[0]
    if not value.isdigit() and not value.startswith("new "):
        value = re.findall(r"(?<![\w$.])" + re.escape(value) + r"\s*=\s*(new WebAssembly\.Global\([^)]*\)|\d+)", script)
        if len(value) != 1:
            raise Unsettled(f"the script's {key} is not a constant")
        value = value[0]
    match = re.fullmatch(number, value)
    if not match:
        raise Unsettled(f"the script's {key} is not a constant")
    return int(match.group(1) or match.group(2))


def TableSize(script):
    sizes = re.findall(r"new WebAssembly\.Table\(\{\s*['\"]?initial['\"]?\s*:\s*(\d+)", script)
    if len(sizes) != 1:
        raise Unsettled("the script does not make one table")
    return int(sizes[0])


# --- the text form ---------------------------------------------------------------------------

TOKEN = re.compile(r'\(|\)|"(?:[^"\\]|\\.)*"|[^\s()]+')


def Parse(text):
    stack, top = [], []
    for token in TOKEN.findall(text):
        if token == "(":
            stack.append(top)
            top = []
        elif token == ")":
            node = top
            top = stack.pop()
            top.append(node)
        else:
            top.append(token)
    if stack:
        raise Unsettled("unbalanced text")
    return top


def FunctionText(lines, name):
    """The lines of one function, from its header to its closing parenthesis."""
    header = re.compile(r"^ \(func " + re.escape(name) + r"(\s|$)")
    for first, line in enumerate(lines):
        if header.match(line):
            depth = 0
            for last in range(first, len(lines)):
                depth += lines[last].count("(") - lines[last].count(")")
                if depth == 0:
                    return "\n".join(lines[first:last + 1])
    raise Unsettled(f"no function {name}")


class Evaluator:
    """Runs straight-line start-up code over constant bases, recording its stores and global sets."""

    def __init__(self, lines, constants):
        self.lines = lines
        self.constants = dict(constants)
        self.stores = {}
        self.globalSets = {}
        self.called = []
        self.initial = {}
        pattern = re.compile(r"^ \(global (\$\S+) (?:\(mut i32\)|i32) \(i32\.const (-?\d+)\)\)$")
        for line in lines:
            match = pattern.match(line)
            if match:
                self.initial[match.group(1)] = int(match.group(2)) & MASK

    def Run(self, name, skip=()):
        self.called.append(name)
        func = Parse(FunctionText(self.lines, name))[0]
        locals_ = {}
        for node in func[2:]:
            if isinstance(node, list) and node and node[0] in ("local", "type", "result"):
                continue
            if isinstance(node, list) and node and node[0] == "param":
                raise Unsettled(f"{name} takes parameters")
            if isinstance(node, list) and node[:1] == ["call"] and node[1] in skip:
                continue
            self.Eval(node, locals_)

    def Eval(self, node, locals_):
        if not isinstance(node, list) or not node:
            raise Unsettled(f"unexpected {node!r}")
        op, args = node[0], node[1:]
        if op == "i32.const":
            return int(args[0], 0) & MASK
        if op == "i32.add":
            return (self.Eval(args[0], locals_) + self.Eval(args[1], locals_)) & MASK
        if op == "global.get" and args[0] in self.constants:
            return self.constants[args[0]]
        if op == "global.get" and args[0] in self.globalSets:
            return self.globalSets[args[0]]
        if op == "local.get":
            return locals_.get(args[0], 0)
        if op in ("local.set", "local.tee"):
            value = self.Eval(args[1], locals_)
            locals_[args[0]] = value
            return value if op == "local.tee" else None
        if op == "i32.store":
            offset = 0
            operands = []
            for arg in args:
                if isinstance(arg, str) and arg.startswith("offset="):
                    offset = int(arg[7:], 0)
                elif not (isinstance(arg, str) and arg.startswith("align=")):
                    operands.append(arg)
            address = (self.Eval(operands[0], locals_) + offset) & MASK
            self.stores[address] = self.Eval(operands[1], locals_)
            return None
        if op == "global.set":
            if args[0] in self.globalSets:
                raise Unsettled(f"{args[0]} is set twice")
            self.globalSets[args[0]] = self.Eval(args[1], locals_)
            return None
        if op == "call" and len(args) == 1:
            self.Run(args[0])
            return None
        if op == "nop":
            return None
        raise Unsettled(f"start-up code does {op} {' '.join(a for a in args if isinstance(a, str))}")


ESCAPES = {"n": 10, "t": 9, "r": 13, '"': 34, "'": 39, "\\": 92}


def DecodeString(quoted):
    body = quoted[1:-1]
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
        elif body[i + 1] in ESCAPES:
            out.append(ESCAPES[body[i + 1]])
            i += 2
        else:
            out.append(int(body[i + 1:i + 3], 16))
            i += 3
    return bytes(out)


def EncodeString(data):
    parts = []
    for byte in data:
        if 0x20 <= byte < 0x7F and byte not in (0x22, 0x5C):
            parts.append(chr(byte))
        else:
            parts.append("\\%02x" % byte)
    return '"' + "".join(parts) + '"'


def Settle(text, memory_base, table_base, heap_base, table_size):
    lines = text.split("\n")
    names = {}
    for field in ("__memory_base", "__table_base"):
        pattern = re.compile(r'^ \(import "env" "' + field + r'" \(global (\$\S+) i32\)\)$')
        found = [i for i, line in enumerate(lines) if pattern.match(line)]
        if len(found) != 1:
            raise Unsettled(f"no constant import of {field}")
        names[field] = (found[0], pattern.match(lines[found[0]]).group(1))
    memory, table = names["__memory_base"][1], names["__table_base"][1]
    constants = {memory: memory_base, table: table_base}

    # The start function sets the module's own GOT entries and applies the data relocations;
    # `__wasm_call_ctors`, which the loader calls once after it has filled in the imported GOT
    # entries, applies them again first. The data as they are after that second pass is what the
    # module then runs with.
    starts = [i for i, line in enumerate(lines) if re.match(r"^ \(start \S+\)$", line)]
    if len(starts) != 1:
        raise Unsettled("no start function")
    start_line = starts[0]
    start_name = lines[start_line].split()[1].rstrip(")")
    ctors = re.findall(r'^ \(export "__wasm_call_ctors" \(func (\S+)\)\)$', text, re.M)
    if len(ctors) != 1:
        raise Unsettled("no __wasm_call_ctors")
    ctors_body = Parse(FunctionText(lines, ctors[0]))[0]
    first = [node for node in ctors_body[2:] if not (isinstance(node, list) and node[:1] == ["local"])][0]
    if first[:1] != ["call"]:
        raise Unsettled("__wasm_call_ctors does not start by applying the data relocations")
    relocations = first[1]
    run = Evaluator(lines, constants)
    run.Run(start_name, skip=(relocations,))
    if run.called != [start_name]:
        raise Unsettled("the start function calls more than the data relocations")
    # The GOT entries the loader fills in from the script's own values before the constructors run:
    # the heap's start, and none other may be read.
    heap = re.findall(r'^ \(import "GOT\.mem" "__heap_base" \(global (\S+) \(mut i32\)\)\)$', text, re.M)
    if heap:
        run.constants[heap[0]] = heap_base
    run.Run(relocations)
    if run.called != [start_name, relocations]:
        raise Unsettled("the data relocations call other code")
    for i, line in enumerate(lines):
        if re.match(r"^ \(func " + re.escape(ctors[0]) + r"(\s|$)", line):
            at = i + 1
            while lines[at].startswith("  (local "):
                at += 1
            if lines[at] != f"  (call {relocations})":
                raise Unsettled("__wasm_call_ctors is not in the expected form")
            lines[at] = ""
            break

    # The globals the start function sets become constants, if nothing else sets them and the
    # loader does not read them (it adds the memory base to every exported global).
    exported = set(re.findall(r'^ \(export "[^"]*" \(global (\S+)\)\)$', text, re.M))
    for name, value in run.globalSets.items():
        if name in exported:
            raise Unsettled(f"the start function sets the exported {name}")
        if text.count(f"(global.set {name}\n") != 1:
            raise Unsettled(f"{name} is set outside the start function")
        pattern = re.compile(r"^ \(global " + re.escape(name) + r" \(mut i32\) \(i32\.const -?\d+\)\)$")
        at = [i for i, line in enumerate(lines) if pattern.match(line)]
        if len(at) != 1:
            raise Unsettled(f"no definition of {name}")
        lines[at[0]] = f" (global {name} i32 (i32.const {value}))"

    # The stores go into the data segments (all at the memory base plus a constant).
    data_line = re.compile(r'^ \(data (\(global\.get (\S+)\)|\(i32\.const (\d+)\)) (".*")\)$')
    segments = []
    for i, line in enumerate(lines):
        if line.startswith(" (data"):
            match = data_line.match(line)
            if not match:
                raise Unsettled("a data segment of an unknown form")
            if match.group(2) is not None:
                if match.group(2) != memory:
                    raise Unsettled("a data segment at a base other than the memory base")
                at = memory_base
            else:
                at = int(match.group(3))
            segments.append([i, at, bytearray(DecodeString(match.group(4)))])
    for address, value in run.stores.items():
        for segment in segments:
            if segment[1] <= address and address + 4 <= segment[1] + len(segment[2]):
                segment[2][address - segment[1]:address - segment[1] + 4] = value.to_bytes(4, "little")
                break
        else:
            raise Unsettled(f"a store to {address} falls outside the data segments")
    for i, at, data in segments:
        lines[i] = f" (data (i32.const {at}) {EncodeString(data)})"

    # The table's segment at its constant base; no other constant expression may use the bases.
    for i, line in enumerate(lines):
        if line.startswith(" (elem (global.get " + table + ")"):
            lines[i] = line.replace("(global.get " + table + ")", f"(i32.const {table_base})", 1)
            table_end = table_base + len(line.split()) - 3
        elif line.startswith(" (") and not line.startswith(" (func") and (
                f"(global.get {memory})" in line or f"(global.get {table})" in line):
            raise Unsettled("a base used outside the code: " + line[:80])

    # The start function goes, and the data relocations then run nowhere.
    whole = "\n".join(lines)
    if len(re.findall(re.escape(start_name) + r"(?=[\s)])", whole)) != 2:
        raise Unsettled(f"{start_name} is used outside start-up")
    header = [i for i, line in enumerate(lines) if re.match(r"^ \(func " + re.escape(start_name) + r"(\s|$)", line)][0]
    end = header + FunctionText(lines, start_name).count("\n")
    lines[header:end + 1] = [""] * (end + 1 - header)
    if len(re.findall(re.escape(relocations) + r"(?=[\s)])", "\n".join(lines))) != 1:
        raise Unsettled(f"{relocations} is used outside start-up")
    # At a constant offset the table's segment must fit in the table the module says it imports;
    # the script makes it that big (one more than the linker's count: slot 0 stays empty).
    table_import = re.compile(r'^( \(import "env" "__indirect_function_table" \(table \S+ )(\d+)( funcref\)\))$')
    at = [i for i, line in enumerate(lines) if table_import.match(line)]
    if len(at) != 1:
        raise Unsettled("no imported table")
    match = table_import.match(lines[at[0]])
    if int(match.group(2)) < table_end:
        if table_size < table_end:
            raise Unsettled(f"the script's table holds {table_size} slots, the module's {table_end}")
        lines[at[0]] = match.group(1) + str(table_end) + match.group(3)
    lines[start_line] = ""
    lines[names["__memory_base"][0]] = f" (global {memory} i32 (i32.const {memory_base}))"
    lines[names["__table_base"][0]] = f" (global {table} i32 (i32.const {table_base}))"
    return "\n".join(lines), run


def Main(argv):
    if len(argv) != 4:
        print(__doc__.strip().split("\n\n")[2].strip(), file=sys.stderr)
        return 2
    source, script_path, target = argv[1:]
    with open(source, "rb") as f:
        binary = f.read()
    with open(script_path, encoding="utf-8") as f:
        script = f.read()
    try:
        dylink = DylinkSection(binary)
        memory_base = ScriptValue(script, "__memory_base")
        table_base = ScriptValue(script, "__table_base")
        heap_base = ScriptValue(script, "__heap_base")
        text = subprocess.run(["wasm-dis", source], check=True, capture_output=True, text=True).stdout
        settled, run = Settle(text, memory_base, table_base, heap_base, TableSize(script))
    except Unsettled as why:
        print(f"settle_main_module: {source} left as linked: {why}", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as folder:
        wat = os.path.join(folder, "settled.wat")
        assembled = os.path.join(folder, "settled.wasm")
        with open(wat, "w", encoding="utf-8") as f:
            f.write(settled)
        subprocess.run(["wasm-as", "--enable-mutable-globals", wat, "-o", assembled], check=True)
        with open(assembled, "rb") as f:
            out = f.read()
    # The loader reads the main module's dylink.0 section, which must come first.
    out = out[:8] + dylink + out[8:]
    with open(target, "wb") as f:
        f.write(out)
    print(f"settle_main_module: {len(run.stores)} pointers in data and {len(run.globalSets)} GOT entries "
          f"settled at memory base {memory_base}, table base {table_base}")
    return 0


if __name__ == "__main__":
    sys.exit(Main(sys.argv))
