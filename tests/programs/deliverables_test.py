"""Checks the laid-out deliverable folders: each holds its program and exactly
the palette files its palette set offers, byte for byte as in assets/, and each
program is a 32-bit GUI program that needs no DLL besides Windows' own and
carries no debug sections and no symbol table."""

import os
import re
import subprocess
import sys

DELIVERABLES = sys.argv[1]
ASSETS = sys.argv[2]
OBJDUMP = sys.argv[3]

PALETTES = {
    "ondrel640b": ["Weird.pal", "Ice Blue.pal", "Ondrel.pal"],
    "ondrel640a": ["Orange.pal", "Ice Blue.pal", "Ondrel.pal"],
    "ondrel320b": ["Weird.pal", "Ice Blue.pal", "Ondrel.pal"],
    "ondrel320a": ["Orange.pal", "Ice Blue.pal", "Ondrel.pal"],
}
# What a bare Windows has; a MinGW runtime DLL (libstdc++, libgcc_s,
# libwinpthread) here would make the program fail on a machine without it.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll",
               "version.dll", "shell32.dll", "ole32.dll"}

failures = []
for name, palettes in PALETTES.items():
    folder = os.path.join(DELIVERABLES, name)
    expected = sorted([name + ".exe"] + palettes)
    present = sorted(f for f in os.listdir(folder) if not f.endswith(".tmp"))
    if present != expected:
        failures.append("%s holds %s, expected %s" % (name, present, expected))
    for palette in palettes:
        with open(os.path.join(folder, palette), "rb") as shipped, \
                open(os.path.join(ASSETS, palette), "rb") as asset:
            if shipped.read() != asset.read():
                failures.append("%s/%s differs from assets/" % (name, palette))
    program = os.path.join(folder, name + ".exe")
    headers = subprocess.run([OBJDUMP, "-p", "-h", program],
                             stdout=subprocess.PIPE, text=True, check=True).stdout
    if not re.search(r"^Subsystem\s+00000002", headers, re.M):
        failures.append("%s is not a GUI program" % name)
    if "file format pei-i386" not in headers:
        failures.append("%s is not a 32-bit program" % name)
    dlls = {d.lower() for d in re.findall(r"DLL Name: (\S+)", headers)}
    if not dlls <= SYSTEM_DLLS:
        failures.append("%s needs %s" % (name, sorted(dlls - SYSTEM_DLLS)))
    # Section lines: "  N .name  size vma lma offset align", flags on the next line.
    sections = re.findall(r"^\s*\d+ (\S+)\s+[0-9a-f]{8} .*\n\s+(.*)$", headers, re.M)
    debug = [section for section, flags in sections
             if "DEBUGGING" in flags or section.startswith((".debug", ".stab", ".zdebug"))]
    if not sections:
        failures.append("%s: no section table in objdump's output" % name)
    if debug:
        failures.append("%s carries debug sections %s" % (name, debug))
    symbols = subprocess.run([OBJDUMP, "-t", program],
                             stdout=subprocess.PIPE, text=True, check=True).stdout
    if not re.search(r"^SYMBOL TABLE:\s*\nno symbols\s*$", symbols, re.M):
        failures.append("%s carries a symbol table" % name)

for failure in failures:
    print("FAILED: " + failure)
sys.exit(1 if failures else 0)
