#!/usr/bin/env python3
"""The browser build's post-link steps over small modules: settling the main module's relocations
(cmake/settle_main_module.py) and shortening the names the two modules share
(cmake/shorten_shared_names.py)."""
import os
import subprocess
import sys
import tempfile
import unittest

CMAKE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake")
sys.path.insert(0, CMAKE)
import settle_main_module as settle  # noqa: E402
import shorten_shared_names as shorten  # noqa: E402

# A main module as the linker leaves it, in binaryen's text form: the start function applies the data
# relocations and then sets the module's own GOT entry; __wasm_call_ctors applies them again once the
# loader has filled in the imported GOT entries.
LINKED = r''' (import "env" "memory" (memory $mimport$0 1 10))
 (data (global.get $gimport$1) "\00\00\00\00\00\00\00\00\00\00\00\00\00\00\00\00\00\00\00\00")
 (import "env" "__indirect_function_table" (table $timport$0 2 funcref))
 (import "env" "__memory_base" (global $gimport$1 i32))
 (import "env" "__table_base" (global $gimport$2 i32))
 (import "GOT.mem" "__heap_base" (global $gimport$3 (mut i32)))
 (global $global$0 (mut i32) (i32.const 12))
 (elem (global.get $gimport$2) $f0 $f0)
 (export "__wasm_call_ctors" (func $ctors))
 (start $start)
 (func $relocs
  (local $0 i32)
  (i32.store
   (i32.add
    (global.get $gimport$1)
    (i32.const 0)
   )
   (i32.add
    (global.get $gimport$2)
    (i32.const 1)
   )
  )
  (i32.store offset=4
   (local.tee $0
    (i32.add
     (global.get $gimport$1)
     (i32.const 4)
    )
   )
   (local.get $0)
  )
  (i32.store
   (i32.add
    (global.get $gimport$1)
    (i32.const 12)
   )
   (global.get $global$0)
  )
  (i32.store
   (i32.add
    (global.get $gimport$1)
    (i32.const 16)
   )
   (global.get $gimport$3)
  )
 )
 (func $start
  (call $relocs)
  (global.set $global$0
   (i32.add
    (global.get $gimport$1)
    (i32.const 12)
   )
  )
 )
 (func $ctors
  (local $0 i32)
  (call $relocs)
  (call $f0)
 )
 (func $f0
  (nop)
 )
'''


def Words(data):
    return [int.from_bytes(data[i:i + 4], "little") for i in range(0, len(data), 4)]


class Settling(unittest.TestCase):
    def Settled(self, text=LINKED, table_size=3):
        return settle.Settle(text, 1024, 1, 70000, table_size)[0]

    def testTheDataHoldsThePointersAsTheySeeAfterTheConstructorsPass(self):
        settled = self.Settled()
        data = [line for line in settled.split("\n") if line.startswith(" (data")]
        self.assertEqual(len(data), 1)
        self.assertTrue(data[0].startswith(" (data (i32.const 1024) "))
        # A function's slot, a pointer through a local with an offset, the GOT entry as the
        # constructors' pass reads it (set by then, not its initial offset), the heap's start.
        self.assertEqual(Words(settle.DecodeString(data[0].split(" ", 4)[4][:-1])), [2, 0, 1028, 1036, 70000])

    def testTheBasesAndTheModulesOwnGotEntryBecomeConstants(self):
        settled = self.Settled()
        self.assertIn(" (global $gimport$1 i32 (i32.const 1024))", settled)
        self.assertIn(" (global $gimport$2 i32 (i32.const 1))", settled)
        self.assertIn(" (global $global$0 i32 (i32.const 1036))", settled)
        self.assertIn(" (elem (i32.const 1) $f0 $f0)", settled)
        self.assertNotIn("(start", settled)
        self.assertNotIn("(call $relocs)", settled)
        self.assertIn("(call $f0)", settled)
        self.assertNotIn('"__memory_base"', settled)

    def testTheTableImportGrowsToTheScriptsTableOnlyWhenItMust(self):
        self.assertIn("(table $timport$0 3 funcref)", self.Settled())
        with self.assertRaisesRegex(settle.Unsettled, "table holds 2 slots"):
            self.Settled(table_size=2)

    def testWhatCannotBeKnownWhenBuiltLeavesTheModuleAsLinked(self):
        cases = {
            "start-up code does i32.load": LINKED.replace("(global.get $global$0)\n", "(i32.load (i32.const 0))\n"),
            "outside the data segments": LINKED.replace("(i32.const 16)\n", "(i32.const 20)\n"),
            "set outside the start function": LINKED.replace(
                "  (call $f0)\n", "  (global.set $global$0\n   (i32.const 0)\n  )\n  (call $f0)\n"),
            "exported": LINKED.replace(' (start $start)', ' (export "g" (global $global$0))\n (start $start)'),
            "used outside start-up": LINKED.replace("  (nop)\n", "  (call $relocs)\n"),
            "no start function": LINKED.replace(" (start $start)\n", ""),
        }
        for why, text in cases.items():
            with self.subTest(why), self.assertRaisesRegex(settle.Unsettled, why):
                self.Settled(text)

    def testTheBasesAreReadFromTheScriptInEitherForm(self):
        closure = ('switch(u){case "__memory_base":return n;case "__table_base":return p}'
                   'var Kb=new WebAssembly.Global({value:"i32",mutable:!1},1024),Bb=5780208;'
                   'var jc=new WebAssembly.Global({value:"i32",mutable:!1},1);'
                   'var xb={__heap_base:Bb,__memory_base:Kb,__table_base:jc};')
        plain = ("var asmLibraryArg = {'__heap_base': 70000, '__memory_base': new WebAssembly.Global("
                 "{'value': 'i32', 'mutable': false}, 2048), '__table_base': new WebAssembly.Global("
                 "{'value': 'i32', 'mutable': false}, 1)};")
        for script, expected in ((closure, [1024, 1, 5780208]), (plain, [2048, 1, 70000])):
            with self.subTest(expected=expected):
                self.assertEqual([settle.ScriptValue(script, k) for k in
                                  ("__memory_base", "__table_base", "__heap_base")], expected)
        with self.assertRaisesRegex(settle.Unsettled, "not a constant"):
            settle.ScriptValue("var x={__memory_base:Kb};var Kb=new WebAssembly.Global({value:'i32',mutable:!0},1024);",
                               "__memory_base")


def Read(path):
    with open(path, "rb") as f:
        return f.read()


def Module(imports=(), exports=()):
    """A module of just an import and an export section: all the name step reads."""
    out = shorten.Leb(len(imports))
    for module, field in imports:
        out += shorten.Name(module) + shorten.Name(field) + (b"\x03\x7f\x01" if module.startswith("GOT") else b"\x00\x00")
    sections = [[2, out]]
    out = shorten.Leb(len(exports))
    for name, kind in exports:
        out += shorten.Name(name) + bytes([kind, 0])
    sections.append([7, out])
    return shorten.Assemble(sections)


class Shortening(unittest.TestCase):
    def testSharedNamesMeetUnderOneShortNameAndTheScriptKeepsWhatItUses(self):
        main = Module(exports=[("_Z4Drawv", 0), ("_ZTV4Card", 3), ("main", 0), ("_Z5Shownv", 0), ("_ZTV4Deck", 3)])
        side = Module(imports=[("env", "_Z4Drawv"), ("GOT.mem", "_ZTV4Card"), ("GOT.mem", "_ZTI4Ball"),
                               ("env", "time"), ("env", "_Z5Shownv"), ("env", "main"), ("GOT.mem", "_ZTV4Deck")],
                      exports=[("_ZTI4Ball", 3), ("pastime_provide_3d_scenes", 0)])
        script = ("var e={};e.__Z4Drawv=function(){return(e.__Z4Drawv=e.asm._Z4Drawv).apply(null,arguments)};\n"
                  "e.__ZTV4Card=1024;e.__ZTV4Deck=2048;e._main=function(){return(e._main=e.asm.main).apply(null,arguments)};"
                  "e.__Z5Shownv=function(){return(e.__Z5Shownv=e.asm._Z5Shownv).apply(null,arguments)};"
                  "function callMain(){e._main(0,0)}function deck(){return e.__ZTV4Deck}")
        with tempfile.TemporaryDirectory() as folder:
            paths = {}
            for name, data in (("main.wasm", main), ("side.wasm", side), ("pastime.js", script.encode()),
                               ("page.js", b"Module['_Z5Shownv']")):
                paths[name] = os.path.join(folder, name)
                with open(paths[name], "wb") as f:
                    f.write(data)
            outs = [os.path.join(folder, n) for n in ("m.wasm", "s.wasm", "s.js")]
            result = subprocess.run([sys.executable, os.path.join(CMAKE, "shorten_shared_names.py"), paths["main.wasm"],
                                     paths["side.wasm"], paths["pastime.js"], *outs, paths["page.js"]],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            main_out, side_out = (shorten.Sections(Read(p)) for p in outs[:2])
            script_out = Read(outs[2]).decode("utf-8")
        main_names = [n for n, _ in shorten.Exports(shorten.Section(main_out, 7)[1])]
        side_imports = [f for _, f, _ in shorten.Imports(shorten.Section(side_out, 2)[1])]
        side_exports = [n for n, _ in shorten.Exports(shorten.Section(side_out, 7)[1])]
        # The function and the vtable whose script function and number go, and the side module's own
        # weak object on both of its ends, get short names; `main` and the vtable the script reads
        # through theirs, a name a page file uses, and the page function the main module does not
        # define keep theirs.
        self.assertEqual(main_names, [".0", ".2", "main", "_Z5Shownv", "_ZTV4Deck"])
        self.assertEqual(side_imports, [".0", ".2", ".1", "time", "_Z5Shownv", "main", "_ZTV4Deck"])
        self.assertEqual(side_exports, [".1", "pastime_provide_3d_scenes"])
        self.assertNotIn("Drawv", script_out)
        self.assertNotIn("Card", script_out)
        self.assertIn("e.__Z5Shownv=function()", script_out)
        self.assertIn("e._main=function()", script_out)


if __name__ == "__main__":
    unittest.main()
