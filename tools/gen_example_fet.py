#!/usr/bin/env python3
"""Writes data/Exemple.fet, the example event file shipped with the program: French public
holidays and feasts, Easter-based feasts and a few Hebrew feasts, in Windows-1252 with CR LF.

Usage: tools/gen_example_fet.py [output]
"""
import pathlib
import sys

LINES = [
    "0101=Jour de l'an",
    "0202=Chandeleur",
    "0214=Saint-Valentin",
    "0501=Fête du Travail",
    "0508=Victoire 1945",
    "0621=Fête de la musique",
    "0714=Fête nationale",
    "0815=Assomption",
    "1101=Toussaint",
    "1111=Armistice 1918",
    "1225=Noël",
    "HEB0115=Pessa'h",
    "HEB0306=Chavouot",
    "HEB0701=Rosh Hashana",
    "HEB0710=Yom Kippour",
    "HEB0715=Souccot",
    "HEB0925=Hanoukka",
    "J106+14=Fête des pères",
    "PAQU-02=Vendredi saint",
    "PAQU+00=Pâques",
    "PAQU+01=Lundi de Pâques",
    "PAQU+39=Ascension",
    "PAQU+49=Pentecôte",
    "PAQU+50=Lundi de Pentecôte",
]

default = pathlib.Path(__file__).resolve().parent.parent / "data" / "Exemple.fet"
target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
target.write_bytes("".join(line + "\r\n" for line in LINES).encode("cp1252"))
