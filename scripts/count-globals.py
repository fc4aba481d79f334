#!/usr/bin/env python3
"""Counts the process-wide mutable variables of the program's libraries.

Counted: variables at namespace scope (inline ones in headers included), static data members
and function-local statics, unless they are const or constexpr (a const pointer to mutable data
counts as const: the pointer cannot be changed). References are counted by what they bind to,
so they are left out. Tests, benchmarks and generated files are not part of the count.

Usage: scripts/count-globals.py [--list] [--folders] [--root=DIR] [folder ...]
(default: the tree the script lies in; every folder of the program, from platform up to app)
--folders adds one line per folder, "folder: count", before the total; the last line is always
the total alone.
The scan reads the source text: comments and string literals are removed, braces are tracked
to know what is namespace scope. It is a careful reader, not a compiler; --list shows what it
counted so that a doubtful line can be checked by eye.
"""
import os
import re
import sys

ORDNER = ["platform", "core", "database", "controls", "shell", "masterdata", "documents",
          "rental", "versionmanager", "setup", "app"]
AUSGENOMMEN = re.compile(r"/(tests|bench|fuzz)/|_autogen/|/moc_")

KEIN_VARIABLENANFANG = re.compile(
    r"^(using|typedef|namespace|class|struct|union|enum|friend|template|return|extern|"
    r"static_assert|Q_[A-Z_]+|#|public|private|protected|signals|slots|case|default|goto|"
    r"break|continue|delete|throw|co_)\b")


def ohne_kommentare_und_texte(text):
    """Replaces comments, string and character literals by blanks (line breaks kept)."""
    muster = re.compile(
        r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
        re.S)
    return muster.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def ohne_vorlagen(s):
    """Removes template argument lists (<...>, nested) so that their commas and parentheses
    do not look like a function."""
    vorher = None
    while vorher != s:
        vorher = s
        s = re.sub(r"<[^<>;{}]*>", " ", s)
    return s


def ist_variable(stmt):
    """The name when the namespace-scope statement declares a mutable variable."""
    s = " ".join(stmt.split())
    if not s:
        return None
    if KEIN_VARIABLENANFANG.match(s):
        return None
    # The initializer does not decide what is declared.
    kopf = s.split("=", 1)[0].strip()
    kopf = ohne_vorlagen(kopf)
    kopf = re.sub(r"\[[^\]]*\]", " ", kopf)  # an array's bound is not its name
    if "(" in kopf or "operator" in kopf:
        return None  # a function (or a direct-initialised object, which this code does not use)
    woerter = re.findall(r"[A-Za-z_][A-Za-z_0-9:]*|\*|&", kopf)
    if len(woerter) < 2:
        return None
    if "constexpr" in woerter or "consteval" in woerter or "constinit" in woerter and "const" in woerter:
        return None
    if "&" in woerter:
        return None
    name = woerter[-1]
    if name in ("const",) or not re.match(r"[A-Za-z_]", name):
        return None
    # const applies to the variable when it stands before the type without a following '*',
    # or right before the name; "const T* p" is a mutable pointer.
    vor_name = woerter[:-1]
    if vor_name and vor_name[-1] == "const":
        return None
    if "const" in vor_name and "*" not in vor_name:
        return None
    return name.split("::")[-1]


def lokale_statics(text, pfad):
    """Static data members and function-local statics: lines beginning with 'static' that
    declare a mutable variable."""
    funde = []
    for nr, zeile in enumerate(text.split("\n"), 1):
        z = zeile.strip()
        if not z.startswith("static ") and not z.startswith("inline static ") \
                and not z.startswith("static inline "):
            continue
        rumpf = re.sub(r"^(inline\s+)?static\s+(inline\s+)?", "", z)
        rumpf = rumpf.split("{", 1)[0] if "=" not in rumpf.split("{", 1)[0] else rumpf
        name = ist_variable(rumpf.rstrip(";"))
        if name:
            funde.append((pfad, nr, name))
    return funde


def namensraum_variablen(text, pfad):
    funde = []
    stapel = []  # "ns", "init" or "anders"
    stmt = ""
    stmt_zeile = 1
    zeile = 1
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            zeile += 1
        auf_ns_ebene = all(k == "ns" for k in stapel)
        if c == "#" and auf_ns_ebene and not stmt.strip():
            # a preprocessor line (its continuation lines included)
            while i < n and not (text[i] == "\n" and text[i - 1] != "\\"):
                i += 1
            zeile += 1
            i += 1
            continue
        if c == "{":
            if auf_ns_ebene:
                kopf = " ".join(stmt.split())
                if re.search(r"(^|\s)namespace(\s+[\w:]+)?\s*$", kopf) or kopf.startswith('extern'):
                    stapel.append("ns")
                    stmt = ""
                elif "=" in ohne_vorlagen(kopf) or (
                        not re.match(r"^(template\s*<.*>\s*)?(class|struct|union|enum)\b", kopf)
                        and ")" not in kopf and kopf and not kopf.endswith("]")
                        and ist_variable(kopf)):
                    stapel.append("init")
                    stmt += " "
                else:
                    stapel.append("anders")
            else:
                stapel.append("anders" if stapel[-1] != "init" else "init")
        elif c == "}":
            art = stapel.pop() if stapel else "ns"
            if art == "anders" and all(k == "ns" for k in stapel):
                stmt = ""
        elif c == ";" and auf_ns_ebene:
            name = ist_variable(stmt)
            if name:
                funde.append((pfad, stmt_zeile, name))
            stmt = ""
        elif auf_ns_ebene or (stapel and stapel[-1] == "init"):
            if auf_ns_ebene:
                if not stmt.strip() and not c.isspace():
                    stmt_zeile = zeile
                stmt += c
        i += 1
    return funde


def dateien(wurzel, ordner):
    for o in ordner:
        for verz, _, namen in os.walk(os.path.join(wurzel, o)):
            for d in sorted(namen):
                pfad = os.path.join(verz, d)
                rel = os.path.relpath(pfad, wurzel)
                if d.endswith((".h", ".hpp", ".cpp")) and not AUSGENOMMEN.search("/" + rel):
                    yield rel, pfad


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    liste = "--list" in sys.argv
    je_ordner = "--folders" in sys.argv
    wurzel = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for a in sys.argv[1:]:
        if a.startswith("--root="):
            wurzel = os.path.abspath(a[len("--root="):])
    funde = {}
    for rel, pfad in dateien(wurzel, args or ORDNER):
        with open(pfad, encoding="utf-8", errors="replace") as f:
            text = ohne_kommentare_und_texte(f.read())
        for fund in namensraum_variablen(text, rel) + lokale_statics(text, rel):
            funde[(fund[0], fund[1])] = fund[2]
    if liste:
        for (pfad, nr), name in sorted(funde.items()):
            print(f"{pfad}:{nr}: {name}")
    if je_ordner:
        for o in args or ORDNER:
            anzahl = sum(1 for (pfad, _) in funde
                         if pfad == o or pfad.startswith(o.rstrip("/") + os.sep))
            print(f"{o}: {anzahl}")
    print(len(funde))


if __name__ == "__main__":
    main()
