#!/usr/bin/env python3
"""Checks that every #include of the program's libraries goes down the layers, never up.

Layers, lowest first (a unit may include its own layer and those below it):
  platform/os, platform/data, platform/dialog, platform/mail, platform/net, platform/report,
  platform/web, platform/webengine  -- the platform layers without widgets
  platform/ui, platform/print  -- widgets, printing
  core, database               -- without widgets: no Qt Widgets header, nothing of the layers
                                  with widgets
  controls                     -- the widget side below the shell
  shell, masterdata, documents, rental, versionmanager, setup, app

Inside database/ one order holds as well (a sub-folder includes its own and the lower ones):
  binding < sql < connection < settings < schema < datenfenster < business < queries

The windows (shell/, masterdata/, documents/, rental/) write no SQL: they include neither the SQL
builders (database/sql/) nor platform/data/ directly, but the engine, the queries and the rules.
This last rule is enforced for every window folder (WINDOWS_ENFORCED); --zaehlen reports the counts.

Tests, benchmarks, fuzz targets and generated files are not checked.

Usage: scripts/check-layers.py [--root=DIR] [--zaehlen]
  --zaehlen  prints the figures of the layering (widget headers under database/, SQL built in
             windows, sub-folders of database/ that include each other) besides the check.
Exit code 1 when an include goes against the layers.
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
AUSGENOMMEN = re.compile(r"(^|/)(tests|bench|fuzz|build[^/]*)/|_autogen/|/moc_")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# Folder -> rank; a folder may include folders of equal or lower rank, with the exceptions below.
PLATTFORM_OHNE_WIDGETS = ["platform/os", "platform/data", "platform/dialog", "platform/mail",
                          "platform/net", "platform/report", "platform/web", "platform/webengine"]
RANG = {}
for p in PLATTFORM_OHNE_WIDGETS:
    RANG[p] = 0
RANG.update({"platform/ui": 1, "platform/print": 2, "core": 3, "database": 4, "controls": 5,
             "shell": 6, "masterdata": 7, "documents": 8, "rental": 9, "versionmanager": 10,
             "setup": 10, "app": 11})
# Layers without widgets: they include no widget layer whatever its rank.
OHNE_WIDGETS = set(PLATTFORM_OHNE_WIDGETS) | {"core", "database"}
WIDGET_ORDNER = {"platform/ui", "platform/print", "controls", "shell", "masterdata", "documents",
                 "rental", "versionmanager", "setup", "app"}

DATABASE_ORDNUNG = ["binding", "sql", "connection", "settings", "schema", "datenfenster",
                    "business", "queries"]

FENSTER = ("shell/", "masterdata/", "documents/", "rental/")
# The windows reach the data only through the engine, the queries and the rules.
WINDOWS_ENFORCED = True
# Window folders enforced one by one while the others were still being moved (empty once all are).
FENSTER_ENFORCED = ()


def qt_widget_header():
    """The header names of Qt Widgets, from the installed module when it is found."""
    namen = set()
    for d in ("/usr/include/x86_64-linux-gnu/qt6/QtWidgets", "/usr/include/qt6/QtWidgets",
              "/usr/include/aarch64-linux-gnu/qt6/QtWidgets"):
        if os.path.isdir(d):
            namen.update(n for n in os.listdir(d) if not n.endswith(".h"))
            break
    namen.add("QtWidgets")
    return namen


WIDGET_HEADER = qt_widget_header()


def ordner_von(pfad):
    """The layer folder of a path relative to the root: "platform/ui", "database", ..."""
    teile = pfad.split("/")
    if teile[0] == "platform" and len(teile) > 2:
        return "platform/" + teile[1]
    return teile[0]


def unterordner(pfad):
    teile = pfad.split("/")
    return teile[1] if len(teile) > 2 else ""


def quellen(root):
    for ordner in sorted(RANG):
        basis = os.path.join(root, ordner)
        if not os.path.isdir(basis):
            continue
        for wurzel, _, dateien in os.walk(basis):
            for d in sorted(dateien):
                if not d.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(wurzel, d), root).replace(os.sep, "/")
                if AUSGENOMMEN.search(rel):
                    continue
                # A layer folder nested in another (platform/...) belongs to that one only.
                if ordner == "platform" or ordner_von(rel) != ordner:
                    continue
                yield rel


def includes(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        text = f.read()
    for m in INCLUDE.finditer(text):
        zeile = text.count("\n", 0, m.start()) + 1
        yield zeile, m.group(1), m.group(2)


def ist_widget_header(art, name):
    if art == "<":
        basis = name.split("/")[-1]
        return basis in WIDGET_HEADER or name.startswith("QtWidgets/")
    return False


def pruefen(root):
    fehler = []
    widget_dateien = set()
    fenster_sql = []
    db_kanten = set()
    for rel in quellen(root):
        von = ordner_von(rel)
        for zeile, art, name in includes(root, rel):
            if ist_widget_header(art, name):
                if von in OHNE_WIDGETS:
                    fehler.append(f"{rel}:{zeile}: {von}/ builds without widgets: <{name}>")
                if von == "database":
                    widget_dateien.add(rel)
                continue
            if art != '"':
                continue
            ziel = ordner_von(name)
            if ziel not in RANG:
                continue
            if von == "database" and (ziel in WIDGET_ORDNER):
                widget_dateien.add(rel)
            if von in OHNE_WIDGETS and ziel in WIDGET_ORDNER:
                fehler.append(f"{rel}:{zeile}: {von}/ builds without widgets: \"{name}\"")
            elif RANG[ziel] > RANG[von]:
                fehler.append(f"{rel}:{zeile}: {von}/ includes the higher layer {ziel}/: \"{name}\"")
            if von == "database" and ziel == "database":
                a, b = unterordner(rel), unterordner(name)
                if a != b and a and b:
                    db_kanten.add((a, b))
                    if a in DATABASE_ORDNUNG and b in DATABASE_ORDNUNG:
                        if DATABASE_ORDNUNG.index(b) > DATABASE_ORDNUNG.index(a):
                            fehler.append(f"{rel}:{zeile}: database/{a} includes the higher "
                                          f"database/{b}: \"{name}\"")
                    else:
                        unbekannt = a if a not in DATABASE_ORDNUNG else b
                        fehler.append(f"{rel}:{zeile}: database/{unbekannt} has no place in the "
                                      f"order of database/")
            if rel.startswith(FENSTER) and (name.startswith("database/sql/")
                                            or name.startswith("platform/data/")):
                fenster_sql.append(f"{rel}:{zeile}: \"{name}\"")
                if WINDOWS_ENFORCED or rel.startswith(FENSTER_ENFORCED):
                    fehler.append(f"{rel}:{zeile}: a window includes \"{name}\"; it reaches the "
                                  f"data through the engine and its domain's queries")
    paare = sorted({tuple(sorted(k)) for k in db_kanten if (k[1], k[0]) in db_kanten})
    return fehler, widget_dateien, fenster_sql, paare


def sql_in_fenstern(root):
    """Statements the windows build themselves: SQL builder objects, statement texts given to a
    dataset, and literal statement texts, per file of shell/, masterdata/, documents/, rental/."""
    muster = re.compile(r'\bTSQL_(Select|Update|Insert|Delete)\b\s+\w+|\bsetSql\s*\(|'
                        r'"\s*(SELECT|UPDATE|INSERT|DELETE)\s', re.I)
    treffer = []
    for rel in quellen(root):
        if not rel.startswith(FENSTER):
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for nr, zeile in enumerate(f, 1):
                if zeile.lstrip().startswith("//"):
                    continue
                for _ in muster.finditer(zeile):
                    treffer.append(f"{rel}:{nr}")
    return treffer


def main(argv):
    root = ROOT
    zaehlen = False
    for a in argv[1:]:
        if a.startswith("--root="):
            root = os.path.abspath(a.split("=", 1)[1])
        elif a == "--zaehlen":
            zaehlen = True
        else:
            print(__doc__)
            return 2
    fehler, widget_dateien, fenster_sql, paare = pruefen(root)
    sql = sql_in_fenstern(root)
    if WINDOWS_ENFORCED:
        fehler += [f"{t}: a window builds a statement; it belongs in its domain's queries" for t in sql]
    if zaehlen:
        print(f"Dateien unter database/ mit Widget-Headern: {len(widget_dateien)}")
        for d in sorted(widget_dateien):
            print(f"  {d}")
        print(f"SQL in Fenstern gebaut: {len(sql)}")
        for t in sql:
            print(f"  {t}")
        print(f"Fenster, die database/sql/ oder platform/data/ einbinden: {len(fenster_sql)}")
        for t in fenster_sql:
            print(f"  {t}")
        print(f"Unterordner von database/, die sich gegenseitig einbinden: {len(paare)}")
        for a, b in paare:
            print(f"  {a} <-> {b}")
    for f in fehler:
        print(f)
    if fehler:
        print(f"{len(fehler)} includes against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
