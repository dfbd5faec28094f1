#!/usr/bin/env python3
"""Writes a C++ source holding the files of asset folders, for the browser's games module
(app/late_assets.h): each file's bytes under its path relative to the assets folder.

    embed_files.py OUT ASSETS FOLDER...

ASSETS is the assets folder; each FOLDER a folder under it whose files (all of them, in sorted order,
so two checkouts write the same source) go in.
"""
import os
import sys


def main():
    if len(sys.argv) < 4:
        print("usage: embed_files.py OUT ASSETS FOLDER...", file=sys.stderr)
        return 2
    out, assets, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    files = []
    for folder in folders:
        top = os.path.join(assets, folder)
        if not os.path.isdir(top):
            print(f"embed_files: {top} is not a folder", file=sys.stderr)
            return 1
        for base, dirs, names in os.walk(top):
            dirs.sort()
            for name in sorted(names):
                full = os.path.join(base, name)
                files.append((os.path.relpath(full, assets).replace(os.sep, "/"), full))
    files.sort()
    lines = ['// Written by cmake/embed_files.py from the assets folder.', '#include "app/late_assets.h"', '', 'namespace {']
    for i, (_, full) in enumerate(files):
        with open(full, "rb") as f:
            data = f.read()
        body = ",".join(str(b) for b in data)
        lines.append(f"const unsigned char file{i}[] = {{{body}}};")
    lines.append('}  // namespace')
    lines.append('')
    lines.append('const LateAsset kLateAssets[] = {')
    for i, (relative, _) in enumerate(files):
        lines.append(f'    {{"{relative}", file{i}, sizeof file{i}}},')
    lines.append('};')
    lines.append(f'const std::size_t kLateAssetCount = {len(files)};')
    text = "\n".join(lines) + "\n"
    try:
        with open(out) as f:
            if f.read() == text:
                return 0  # unchanged: nothing compiles again
    except OSError:
        pass
    with open(out, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
