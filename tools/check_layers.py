#!/usr/bin/env python3
"""Checks the layers that docs/ARCHITECTURE.md draws.

The table of that page gives, for each library, its folder, the libraries it may use and its Qt
modules. This check fails when
- a source of a library, or a test of it (tests/<folder>/), includes a project header that belongs
  neither to the library nor to one it may use;
- it includes a Qt header of a module that its row does not give (a test of a widget library may
  also use Qt Test);
- the USES of a velmo_library() call in CMakeLists.txt differ from the row's libraries;
- a source file lies in a folder that is no library.

Usage: tools/check_layers.py [project root] [Qt include folder]
"""
import re
import sys
from pathlib import Path

QT_IMPLIES = {"Core": {"Core"}, "Network": {"Core", "Network"}, "DBus": {"Core", "DBus"}, "Widgets": {"Core", "Gui", "Widgets"}, "PrintSupport": {"Core", "Gui", "PrintSupport"}}


def read_table(root):
    rows = {}
    for line in (root / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 5 or not cells[0].startswith("`velmo"):
            continue
        name = cells[0].strip("`")
        folder = cells[1].strip("`").rstrip("/")
        uses = set(re.findall(r"`(velmo\w*)`", cells[3]))
        qt = set()
        for module in re.findall(r"\w+", cells[4]):
            qt |= QT_IMPLIES[module]
        rows[name] = {"folder": folder, "uses": uses, "qt": qt}
    return rows


def qt_module_of(header, qt_root):
    if "/" in header:
        return header.split("/")[0][2:]
    for folder in qt_root.glob("Qt*"):
        if (folder / header).is_file():
            return folder.name[2:]
    return None


def check_cmake(root, rows):
    problems = []
    text = (root / "CMakeLists.txt").read_text(encoding="utf-8")
    for call in re.findall(r"^velmo_library\((.*?)\)\s*$", text, re.S | re.M):
        words = call.split()
        name, uses, keyword = words[0], set(), None
        for word in words[2:]:
            if word in ("QT", "USES", "LINK", "RESOURCES"):
                keyword = word
            elif keyword == "USES":
                uses.add(word)
        if name not in rows:
            problems.append(f"CMakeLists.txt: {name} has no row in docs/ARCHITECTURE.md")
        elif uses != rows[name]["uses"]:
            problems.append(f"CMakeLists.txt: {name} uses {sorted(uses)}, the table says {sorted(rows[name]['uses'])}")
    return problems


def check_sources(root, rows, qt_root):
    problems = []
    by_folder = {row["folder"]: name for name, row in rows.items()}
    for name, row in rows.items():
        allowed = {rows[n]["folder"] for n in row["uses"] | {name}}
        qt = set(row["qt"])
        test_qt = qt | ({"Test"} if "Widgets" in qt else set())
        places = [(root / row["folder"], qt, False), (root / "tests" / row["folder"], test_qt, True)]
        for folder, modules, is_test in places:
            for source in sorted(folder.glob("*")):
                if source.suffix not in (".cpp", ".h"):
                    continue
                where = source.relative_to(root)
                for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                    match = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
                    if not match:
                        continue
                    kind, header = match.groups()
                    if kind == '"':
                        header_folder = str(Path(header).parent)
                        if is_test and header_folder in ("support", str(Path(row["folder"]))):
                            continue
                        owner = by_folder.get(header_folder)
                        if owner is None:
                            problems.append(f"{where}:{number}: {header} belongs to no library")
                        elif header_folder not in allowed:
                            problems.append(f"{where}:{number}: {name} may not use {owner} ({header})")
                    elif header.startswith("Q") and qt_root:
                        module = qt_module_of(header, qt_root)
                        if module and module not in modules:
                            problems.append(f"{where}:{number}: {name} may not use Qt {module} (<{header}>)")
    return problems


def check_coverage(root, rows):
    folders = {row["folder"] for row in rows.values()}
    skipped = ("build", "tests", "bench", "tools", ".git")
    problems = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".cpp", ".h"):
            continue
        where = source.relative_to(root)
        if where.parts[0].startswith(skipped):
            continue
        if str(where.parent) not in folders:
            problems.append(f"{where}: its folder is no library of docs/ARCHITECTURE.md")
    return problems


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    qt_root = Path(sys.argv[2]) if len(sys.argv) > 2 else Path("/usr/include/x86_64-linux-gnu/qt6")
    if not qt_root.is_dir():
        qt_root = None
    rows = read_table(root)
    problems = check_cmake(root, rows) + check_coverage(root, rows) + check_sources(root, rows, qt_root)
    for problem in problems:
        print(problem)
    return 1 if problems or not rows else 0


if __name__ == "__main__":
    sys.exit(main())
