#!/usr/bin/env python3
"""The installed program. Installs the build into a temporary root (DESTDIR) and checks the files a
Linux desktop expects and their validators, then runs the installed program with a home of its own:
it creates the user's folder and fills it with the shipped data, keeps its settings there, writes
nothing under the installation and never replaces a file of the user's.

Usage: check_install.py CMAKE BUILD_DIR
"""
import gzip
import hashlib
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from installed_files import DESKTOP_ID, INSTALLED_FILES, SHIPPED_DATA

PREFIX = "usr"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def snapshot(root):
    """Every path under root with its kind, permissions and content."""
    state = {}
    for path in sorted(root.rglob("*")):
        info = path.lstat()
        content = hashlib.sha256(path.read_bytes()).hexdigest() if path.is_file() else ""
        state[str(path.relative_to(root))] = (info.st_mode, content)
    return state


def run(command, env, timeout=120):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)


def check_validators(prefix):
    for validator, file in (["desktop-file-validate"], f"share/applications/{DESKTOP_ID}.desktop"), \
                           (["appstreamcli", "validate", "--no-net"], f"share/metainfo/{DESKTOP_ID}.metainfo.xml"):
        result = subprocess.run(validator + [str(prefix / file)], capture_output=True, text=True)
        check(result.returncode == 0, f"{validator[0]} refuses {file}:\n{result.stdout}{result.stderr}")
    entry = (prefix / f"share/applications/{DESKTOP_ID}.desktop").read_text(encoding="utf-8")
    icon = re.search(r"^Icon=(.*)$", entry, re.M).group(1)
    check((prefix / f"share/icons/hicolor/scalable/apps/{icon}.svg").is_file(), f"no icon {icon} in hicolor")
    executable = re.search(r"^Exec=(\S+)", entry, re.M).group(1)
    check((prefix / "bin" / executable).is_file(), f"the desktop entry starts {executable}, which is not installed")


def check_manual(prefix, help_text):
    page = gzip.decompress((prefix / "share/man/man1/velmo.1.gz").read_bytes()).decode("utf-8")
    result = subprocess.run(["groff", "-man", "-ww", "-z", "-K", "utf8"], input=page, capture_output=True, text=True)
    check(result.returncode == 0 and not result.stderr, f"groff warns about the manual page:\n{result.stderr}")
    plain = page.replace("\\-", "-")
    for word in sorted(set(re.findall(r"--[a-z]+|velmo [a-z]+", help_text))):
        check(word in plain, f"the manual page does not tell {word}, which velmo --help shows")


def check_runs(prefix, scratch):
    velmo = str(prefix / "bin/velmo")
    user = scratch / "données" / "velmo"
    env = {"PATH": os.environ["PATH"], "HOME": str(scratch / "home"), "XDG_DATA_HOME": str(scratch / "données"),
           "XDG_RUNTIME_DIR": str(scratch / "run"), "LANG": "C.UTF-8", "TZ": "Europe/Paris",
           "QT_QPA_PLATFORM": "offscreen"}
    (scratch / "home").mkdir()
    (scratch / "run").mkdir(mode=0o700)

    help_run = run([velmo, "--help"], env)
    check(help_run.returncode == 0 and f"Ici : {user}/ (dossier de l'utilisateur" in help_run.stdout,
          f"velmo --help does not say the user's folder:\n{help_run.stdout}{help_run.stderr}")
    check(not user.exists(), "velmo --help created the user's folder")

    year = run([velmo, "year", "2025"], env)
    check(year.returncode == 0 and "Noël" in year.stdout, f"velmo year 2025 failed:\n{year.stdout}{year.stderr}")
    check(user.is_dir() and (user.stat().st_mode & 0o077) == 0, "the user's folder is missing or open to others")
    for name in SHIPPED_DATA:
        copy = user / name
        check(copy.is_file() and copy.read_bytes() == (prefix / "share/velmo" / name).read_bytes(),
              f"{name} was not copied whole into the user's folder")

    # The user's own name days are used and kept.
    own = b"12/05=Rolande\r\n"
    (user / "fetes.vlm").write_bytes(own)
    day = run([velmo, "day", "--date", "2025-05-12"], env)
    check(day.returncode == 0 and "Rolande" in day.stdout, f"velmo day does not use the user's files:\n{day.stdout}{day.stderr}")
    check((user / "fetes.vlm").read_bytes() == own, "the user's fetes.vlm was replaced")

    check_window(velmo, env, user)
    check((user / "fetes.vlm").read_bytes() == own, "the window replaced the user's fetes.vlm")
    check_unusable_user_folder(velmo, env, scratch)
    return help_run.stdout


def check_unusable_user_folder(velmo, env, scratch):
    """A user's folder that cannot be made is named, by a command and by the window."""
    blocking = scratch / "fichier"
    blocking.write_bytes(b"")
    env = dict(env, XDG_DATA_HOME=str(blocking))
    reason = f"Impossible de créer le dossier {blocking}/velmo/ : ce n'est pas un dossier"
    year = run([velmo, "year", "2025"], env)
    check(year.returncode == 1 and year.stderr == f"velmo year : {reason}\n",
          f"velmo year does not tell why the user's folder cannot be made:\n{year.stderr}")

    errors = scratch / "erreurs.txt"
    with errors.open("w") as stream:
        window = subprocess.Popen([velmo], env=env, stdout=subprocess.DEVNULL, stderr=stream)
    # The reason is printed, then shown in a box, which the end of the session closes.
    deadline = time.monotonic() + 60
    while "Velmo ne peut pas démarrer" not in errors.read_text() and window.poll() is None \
            and time.monotonic() < deadline:
        time.sleep(0.2)
    check(reason in errors.read_text(), f"the window does not tell why it cannot start:\n{errors.read_text()}")
    window.send_signal(signal.SIGTERM)
    try:
        check(window.wait(timeout=60) == 1, f"the window that cannot start ended with {window.returncode}")
    except subprocess.TimeoutExpired:
        window.kill()
        window.wait()
        failures.append("the box telling why the window cannot start did not close on SIGTERM")


def check_window(velmo, env, user):
    """The window, started as from the menu and ended as the session ends it (SIGTERM)."""
    window = subprocess.Popen([velmo], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    # The address book is opened (and its file created) near the end of the start.
    deadline = time.monotonic() + 60
    while not (user / "contacts.dat").exists() and window.poll() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    started = check((user / "contacts.dat").exists(), "the window did not open the address book in the user's folder")
    if started:
        window.send_signal(signal.SIGTERM)
    try:
        output, _ = window.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        window.kill()
        output, _ = window.communicate()
        failures.append("the window did not close on SIGTERM")
        return
    check(window.returncode == 0, f"the window ended with {window.returncode}:\n{output}")
    settings = user / "velmo.ini"
    check(settings.is_file() and b"Width=" in settings.read_bytes(),
          "the window's settings were not written to the user's folder")
    check((user / "scheduler.dat").is_file(), "the agenda was not saved to the user's folder")


def main():
    cmake, build = sys.argv[1], Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder)
        root = scratch / "racine"
        install = subprocess.run([cmake, "--install", str(build), "--prefix", "/" + PREFIX],
                                 env=dict(os.environ, DESTDIR=str(root)), capture_output=True, text=True)
        if install.returncode != 0:
            print(install.stdout + install.stderr)
            return 1
        prefix = root / PREFIX
        missing = [name for name in INSTALLED_FILES if not (prefix / name).is_file()]
        check(not missing, f"not installed: {missing}")
        if not missing:
            installed = snapshot(root)
            check_validators(prefix)
            help_text = check_runs(prefix, scratch)
            check_manual(prefix, help_text)
            check(snapshot(root) == installed, "the program wrote under the installation")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
