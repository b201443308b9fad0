#!/usr/bin/env python3
"""The Debian package: CPack's Debian generator builds it from the build tree, it holds the installed
files under /usr, and its dependencies were computed from the libraries the program links.

Usage: check_package.py CPACK BUILD_DIR
"""
import subprocess
import sys
import tempfile
from pathlib import Path

from installed_files import INSTALLED_FILES

# Libraries the program links, whose packages the computed dependencies must name, and the
# packages named by hand.
DEPENDENCIES = ["libqt6widgets6", "libical3", "libcurl4", "libqt6keychain1", "libxlsxwriter4", "qt6-translations-l10n"]


def field(package, name):
    return subprocess.run(["dpkg-deb", "--field", str(package), name], capture_output=True, text=True,
                          check=True).stdout.strip()


def main():
    cpack, build = sys.argv[1], Path(sys.argv[2])
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        made = subprocess.run([cpack, "-G", "DEB", "--config", str(build / "CPackConfig.cmake"), "-B", folder],
                              capture_output=True, text=True)
        packages = list(Path(folder).glob("velmo_*.deb"))
        if made.returncode != 0 or len(packages) != 1:
            print(made.stdout + made.stderr)
            return 1
        package = packages[0]
        contents = subprocess.run(["dpkg-deb", "--contents", str(package)], capture_output=True, text=True,
                                  check=True).stdout
        listed = {line.split()[-1].removeprefix("./") for line in contents.splitlines()}
        missing = [name for name in INSTALLED_FILES if f"usr/{name}" not in listed]
        if missing:
            failures.append(f"not in the package: {missing}")
        if field(package, "Package") != "velmo":
            failures.append(f"package name {field(package, 'Package')}")
        depends = field(package, "Depends")
        failures += [f"{name} is not among the dependencies: {depends}" for name in DEPENDENCIES if name not in depends]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
