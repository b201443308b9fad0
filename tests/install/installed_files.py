"""The files an installation of Velmo holds, relative to its prefix."""

DESKTOP_ID = "fr.velmo.velmo"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
SHIPPED_DATA = ["Enveloppe.tpl", "Exemple.fet", "Lettre.tpl", "cp.dat", "fetes.vlm", "servers.vlm",
                "velmo_help.htm", "villes.vlm"]

INSTALLED_FILES = (
    ["bin/velmo"]
    + [f"share/velmo/{name}" for name in SHIPPED_DATA]
    + [f"share/applications/{DESKTOP_ID}.desktop",
       f"share/metainfo/{DESKTOP_ID}.metainfo.xml",
       "share/icons/hicolor/scalable/apps/velmo.svg"]
    + [f"share/icons/hicolor/{size}x{size}/apps/velmo.png" for size in ICON_SIZES]
    + ["share/man/man1/velmo.1.gz", "share/doc/velmo/SOURCES.md", "share/doc/velmo/LICENSES.md"]
)
