#!/usr/bin/env python3
"""A second reader of the vCard export: every card Velmo writes for the files of the corpus is read
with python3-vobject, which must find in it what the address book holds: the name and first name,
the telephones, the e-mail and the address of the columns, and a property for each line of the
comments that the export turns back into one (a birthday, a further address, a title, a site, ...).
The cards that vobject writes again from them must read back too.

Skipped (status 77) where vobject is not installed.

Usage: vcard_second_reader.py EXPORTER CORPUS_FOLDER
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

try:
    import vobject
except ImportError:
    print("python3-vobject manque : la seconde lecture des fiches est sautée")
    sys.exit(77)

NAME, FIRST_NAME, MOBILE, FAX, EMAIL, ADDRESS, ZIP, CITY, COMMENTS = 0, 1, 3, 6, 7, 9, 10, 11, 12
# The lines of the comments that become a property of their own, by the property's name.
LINE_PROPERTIES = {"Anniversaire": "bday", "Adresse": "adr", "Fonction": "title", "Rôle": "role",
                   "Surnom": "nickname", "Site": "url", "Société": "org", "Proche": "related"}
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def book_lines(path):
    """The contacts as "contacts.dat" stores them: Windows-1252, CR LF, fields joined by ";"."""
    lines = path.read_bytes().decode("cp1252").split("\r\n")
    contacts = []
    for line in lines[:-1]:
        fields = [f.replace("[kiv_pv]", ";").replace("[kiv_cr]", "\r\n") for f in line.split(";")]
        contacts.append(fields + [""] * (13 - len(fields)))
    return contacts


def text(value):
    return ",".join(value) if isinstance(value, list) else value


def values(card, name):
    return [text(line.value) for line in card.contents.get(name, [])]


def label_of(line):
    """The label of a comment line that has a value: "Adresse (travail) : …" gives "Adresse"."""
    match = re.match(r"^\s*([^:(]+?)\s*(\([^)]*\))?\s*:(.*)$", line)
    return match.group(1) if match and match.group(3).strip() else None


def check_card(where, card, contact):
    check(values(card, "version") == ["4.0"], f"{where}: VERSION {values(card, 'version')}")
    check(len(values(card, "fn")) >= 1, f"{where}: no FN")
    names = card.contents.get("n", [])
    check(len(names) == 1, f"{where}: {len(names)} N")
    if names:
        name = names[0].value
        check(text(name.family) == contact[NAME], f"{where}: N family {name.family!r}, book {contact[NAME]!r}")
        check(text(name.given) == contact[FIRST_NAME], f"{where}: N given {name.given!r}, book {contact[FIRST_NAME]!r}")
    telephones = values(card, "tel")
    for column in range(MOBILE, FAX + 1):
        if contact[column]:
            check(contact[column] in telephones, f"{where}: telephone {contact[column]!r} not in {telephones}")
    if contact[EMAIL]:
        check(contact[EMAIL] in values(card, "email"), f"{where}: e-mail {contact[EMAIL]!r}")
    addresses = [line.value for line in card.contents.get("adr", [])]
    if contact[ADDRESS] or contact[ZIP] or contact[CITY]:
        check(any(a.street == contact[ADDRESS] and a.code == contact[ZIP] and a.city == contact[CITY]
                  for a in addresses), f"{where}: the address of the columns is not among {addresses}")
    comments = contact[COMMENTS].split("\r\n") if contact[COMMENTS] else []
    labels = [label_of(line) for line in comments]
    for label, prop in LINE_PROPERTIES.items():
        count = labels.count(label)
        if prop == "adr":
            kept = any(contact[c] for c in (ADDRESS, ZIP, CITY)) or "Pays" in labels or "Région" in labels
            count += 1 if kept else 0
        if prop == "bday":
            count = min(count, 1)
        if prop == "org" and count == 0 and "Service" in labels:
            count = 1
        found = len(card.contents.get(prop, []))
        check(found == count, f"{where}: {found} {prop.upper()} for {count} such lines of the comments")


def main():
    exporter, corpus = sys.argv[1], Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder)
        result = subprocess.run([exporter, str(corpus), str(out)], capture_output=True, text=True)
        if result.returncode != 0:
            print(f"{exporter}: {result.stderr}")
            return 1
        read = 0
        for exported in sorted(out.glob("*.vcf")):
            contacts = book_lines(exported.with_suffix(".book"))
            data = exported.read_bytes().decode("utf-8")
            cards = list(vobject.readComponents(data))
            check(len(cards) == len(contacts), f"{exported.name}: {len(cards)} cards for {len(contacts)} contacts")
            check(data.count("BEGIN:VCARD\r\n") == len(contacts), f"{exported.name}: cards written")
            for number, (card, contact) in enumerate(zip(cards, contacts), 1):
                where = f"{exported.name}, card {number}"
                check_card(where, card, contact)
                again = list(vobject.readComponents(card.serialize()))
                check(len(again) == 1 and values(again[0], "fn") == values(card, "fn"), f"{where}: written again by vobject")
                read += 1
        check(read >= 40, f"only {read} cards read")
    for failure in failures:
        print(failure)
    print(f"{read} fiches lues par vobject, {len(failures)} problèmes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
