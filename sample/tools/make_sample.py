#!/usr/bin/env python3
"""Writes the sample Tectora installations (2025 and 2023) and the registry
stand-in of the sample folder.  The catalogs are written by
make_demo_catalog.py.  Run from anywhere; the output is deterministic.

Text files that Tectora writes on Windows are written as it would: Windows-1252
with CR LF line ends, except where a file is meant to show another encoding
(noted at the call)."""
import json
import os
import struct
import uuid
from xml.sax.saxutils import escape

from sample_tables import (ATTRIBUTE_SETS, ATTRIBUTE_SET_WITH_SCHEMA, BASIC_LAYERS, HATCHINGS, LAYERS, LINE_TYPES,
                           OBJECTS, PATTERNS, PENS, PROJECT_LAYERS, STYLE_GROUPS, STYLES,
                           host_attributes, layout_attributes, office_attributes, project_attributes)

SAMPLE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PROGRAM_NAME = "Tectora.exe"


def write_bytes(rel, data):
    path = os.path.join(SAMPLE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_text(rel, lines, encoding="cp1252", newline="\r\n", bom=False, final_newline=True):
    text = newline.join(lines) + (newline if final_newline else "")
    data = text.encode(encoding)
    if bom:
        data = b"\xef\xbb\xbf" + data
    write_bytes(rel, data)


def keep(rel_folder):
    """An otherwise empty folder, kept by git."""
    write_bytes(os.path.join(rel_folder, ".gitkeep"), b"")


# --- attribute definitions -------------------------------------------------

def uid(number, scope):
    return str(uuid.uuid5(uuid.NAMESPACE_URL, "quillon-sample/%s/%d" % (scope, number)))


def definition_collection(attributes, english, scope):
    out = ["<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<AttributeDefinitionCollection>"]
    for num, dt, fr, en, grp, editor, unit, mn, mx, modify, visible in attributes:
        out.append("  <AttributeDefinition>")
        out.append("    <Ifnr>%d</Ifnr>" % num)
        out.append("    <Uid>%s</Uid>" % uid(num, scope))
        out.append("    <Text>%s</Text>" % escape(en if english else fr))
        out.append("    <Datatype>%s</Datatype>" % dt)
        out.append("    <Group>%d</Group>" % grp)
        if unit:
            out.append("    <Unit>%s</Unit>" % escape(unit))
        if mn:
            out.append("    <MinValue>%s</MinValue>" % mn)
        if mx:
            out.append("    <MaxValue>%s</MaxValue>" % mx)
        out.append("    <Modify>%s</Modify>" % modify)
        out.append("    <Visible>%s</Visible>" % visible)
        kind = editor[0]
        if kind in ("TextBox", "CheckBox"):
            out.append("    <%s/>" % kind)
        elif kind == "Formula":
            out.append("    <Formula>%s</Formula>" % escape(editor[1]) if editor[1] else "    <Formula/>")
        else:
            if not editor[1]:
                out.append("    <%s/>" % kind)
            else:
                out.append("    <%s>" % kind)
                for key, vfr, ven in editor[1]:
                    out.append("      <Item><Key>%s</Key><Value>%s</Value></Item>" % (key, escape(ven if english else vfr)))
                out.append("    </%s>" % kind)
        out.append("  </AttributeDefinition>")
    out.append("</AttributeDefinitionCollection>")
    return out


def write_definitions(folder, base, attributes, scope, languages=("fr", "en")):
    for lang in languages:
        write_text(os.path.join(folder, "%s_%s.xml" % (base, lang)),
                   definition_collection(attributes, lang == "en", scope), encoding="utf-8", newline="\n")


# --- drawing resources -----------------------------------------------------

def layer_lines(tree):
    lines = []
    for group, subgroups in tree:
        lines.append("g@%s@" % group)
        for sub, layers in subgroups:
            lines.append("b@%s@" % sub)
            for name, code, number in layers:
                # Tectora's further fields (visible, printable, locked) are not read.
                lines.append("L@%s@%s@%s@1@1@0@" % (name, code, number))
    return lines


def pen_lines():
    lines = ["// Épaisseurs de trait en 1/100 mm", ".LINETHICK 2"]
    lines += ["%2d%4d" % (n, t) for n, t in PENS]
    return lines


def line_type_lines():
    lines = ["// Types de ligne : numéro, longueurs des traits et des vides, échelle", ".L  continu"]
    for number, dashes in LINE_TYPES:
        lines.append("%2d %s   1" % (number, dashes))
    # Tectora's own special types: Quillon draws them itself.
    lines.append("90 0   1")
    return lines


def zt_titles(table, english):
    return ["%d:%s" % (n, en if english else fr) for n, (fr, en) in sorted(table.items())]


def zt_definition(prefix, number):
    return ["; %s%03d" % (prefix, number), "ANGLE=%d" % (45 * (number % 4)), "SPACING=%.1f" % (1.0 + number / 2)]


def facestyle_lines(english):
    lines = ["<facestyles>"]
    for number, fr, en, group in STYLES:
        lines += ["<fs>", "  <wname>%s</wname>" % (en if english else fr), "  <nr>%d</nr>" % number,
                  "  <pen>3</pen>", "  <col>%d</col>" % (100 + number)]
        if group:
            lines.append("  <nr>%d</nr><grp>%d</grp>" % (number, group))
        lines.append("</fs>")
    for number, fr, en in STYLE_GROUPS:
        lines.append("<grp><nr>%d</nr><wname>%s</wname></grp>" % (number, en if english else fr))
    lines.append("</facestyles>")
    return lines


def objekt_lines(version):
    lines = ["OBJEKT.000  Tectora %s" % version, "Index       Nr Name"]
    for i, (number, name) in enumerate(OBJECTS, 1):
        lines.append("%04d OBJ    %d %s" % (i, number, name))
    return lines


def surf_image(rgb):
    """A small uncompressed RGB TIFF image: Tectora's .surf textures are TIFF files."""
    w = h = 8
    pixels = bytes(rgb) * (w * h)
    entries = [(256, 3, 1, w), (257, 3, 1, h), (258, 3, 3, 0), (259, 3, 1, 1), (262, 3, 1, 2),
               (273, 4, 1, 0), (277, 3, 1, 3), (278, 3, 1, h), (279, 4, 1, len(pixels)), (284, 3, 1, 1)]
    ifd_offset = 8
    ifd_size = 2 + 12 * len(entries) + 4
    bps_offset = ifd_offset + ifd_size
    data_offset = bps_offset + 6
    out = b"II*\x00" + struct.pack("<I", ifd_offset) + struct.pack("<H", len(entries))
    for tag, typ, count, value in entries:
        if tag == 258:
            value = bps_offset
        elif tag == 273:
            value = data_offset
        if typ == 3 and count == 1:
            out += struct.pack("<HHIHH", tag, typ, count, value, 0)
        else:
            out += struct.pack("<HHII", tag, typ, count, value)
    out += struct.pack("<I", 0) + struct.pack("<HHH", 8, 8, 8) + pixels
    return out


# --- one installation ------------------------------------------------------

def write_installation(version, full):
    v = str(version)
    comma = version <= 2023
    etc = os.path.join(v, "ProgramData", "Etc")
    data = os.path.join(v, "Data")
    std = os.path.join(data, "STD")
    prj = os.path.join(data, "PRJ")

    write_text(os.path.join(v, "Prg", PROGRAM_NAME),
               ["Stand-in for Tectora's program file: Quillon only checks that it exists."],
               encoding="ascii", newline="\n")

    # netmanager.xml: the data root, relative to this file's folder.
    net = ["<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<NetManager>", "  <Path>..\\..\\Data\\</Path>"]
    if full:
        net.append("  <Active>0</Active>")  # the 2023 file has none: not a workgroup
    net += ["  <Server></Server>", "</NetManager>"]
    write_text(os.path.join(etc, "netmanager.xml"), net, encoding="utf-8")
    if full:
        keep(os.path.join(data, "Net"))

    # Host attribute definitions, French and English.
    xml = os.path.join(etc, "Xml")
    write_definitions(xml, "AttributeDefinitionCollection", host_attributes(comma), "host")
    write_definitions(xml, "LocalLayoutAttributeDefinition", layout_attributes(), "layout")

    # Attribute sets: the "IFC Common" model needs more than 30 of them.
    for name in ATTRIBUTE_SETS + ["%s;%s" % ATTRIBUTE_SET_WITH_SCHEMA]:
        set_name = name.split(";")[0]
        write_text(os.path.join(xml, "AttrSet", "AttributeSetCollection_%s.xml" % name),
                   ["<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<AttributeSetCollection>",
                    "  <AttributeSet Name=\"%s\">" % set_name, "    <Attribute Ifnr=\"18358\"/>",
                    "  </AttributeSet>", "</AttributeSetCollection>"], encoding="utf-8", newline="\n")

    # Drawing resources of the Etc folder.
    write_text(os.path.join(etc, "layerbas.dat"), layer_lines(BASIC_LAYERS if full else LAYERS))
    write_text(os.path.join(etc, "linethick.def"), pen_lines())
    write_text(os.path.join(etc, "linetype.dat"), line_type_lines())
    for prefix, table in (("zts", HATCHINGS), ("zt", PATTERNS)):
        for number in table:
            write_text(os.path.join(etc, "%s%03d.000" % (prefix, number)), zt_definition(prefix, number))
        write_text(os.path.join(etc, "%s000.fra" % prefix), zt_titles(table, False))
        write_text(os.path.join(etc, "%s000.eng" % prefix), zt_titles(table, True))
    write_text(os.path.join(etc, "facestyle_fra.fra"), facestyle_lines(False))
    write_text(os.path.join(etc, "facestyle_eng.eng"), facestyle_lines(True))

    write_text(os.path.join(etc, "vob_fra.fra"), vob_lines() if full else vob_lines_2023())

    # Office standard folder.
    if full:
        write_text(os.path.join(std, "layerdef.dat"), layer_lines(LAYERS))
        write_text(os.path.join(std, "zts020.000"), zt_definition("zts", 20))
        write_text(os.path.join(std, "zts000.fra"), ["20:Enrobé"])
    write_text(os.path.join(std, "objekt.000"), objekt_lines(v))
    write_text(os.path.join(std, "Asw", "attrib_209.asw"),
               ["20|Serrurerie", "21|Vitrerie", "Façades", "Étanchéité"], final_newline=False)
    # UTF-8 without byte-order mark, as a text editor may leave it.
    write_text(os.path.join(std, "Asw", "attrib_2010.asw"), ["C35/45", "C40/50"], encoding="utf-8",
               final_newline=False)
    write_bytes(os.path.join(std, "Design", "Bois", "Chene.surf"), surf_image((150, 105, 60)))
    write_bytes(os.path.join(std, "Design", "Maconnerie", "Brique rouge.surf"), surf_image((170, 60, 40)))
    write_bytes(os.path.join(std, "Design", "Enduit.surf"), surf_image((235, 230, 215)))
    write_text(os.path.join(std, "Scripts", "functions.py"), python_lines())
    write_text(os.path.join(std, "vbs", "fonctions.vbs"), vbs_lines())
    write_definitions(os.path.join(std, "Xml"), "AttributeDefinitionCollection", office_attributes(), "office")

    # Projects.
    if full:
        dupont = os.path.join(prj, "Maison Dupont.prj")
        write_text(os.path.join(dupont, "project.cfg"), project_cfg("Maison Dupont", "0000041", "Demo", "STD"))
        ecole = os.path.join(data, "Projets", "Ecole Jules Ferry.prj")
        write_text(os.path.join(prj, "Ecole Jules Ferry.prj"), ["..\\Projets\\", "Ecole Jules Ferry", "0000042"])
        write_text(os.path.join(ecole, "project.cfg"), project_cfg("Ecole Jules Ferry", "0000042", "Ecole", "PRJ"))
        # UTF-8 with a byte-order mark.
        write_text(os.path.join(ecole, "layerdef.dat"), layer_lines(PROJECT_LAYERS), encoding="utf-8", bom=True)
        write_text(os.path.join(ecole, "asw", "attrib_209.asw"), ["30|Désamiantage"], final_newline=False)
        write_definitions(os.path.join(ecole, "Xml"), "AttributeDefinitionCollection_Projet",
                          project_attributes(), "project", languages=("fr",))
        tilleuls = os.path.join(prj, "Résidence Les Tilleuls.prj")
        write_text(os.path.join(tilleuls, "project.cfg"),
                   project_cfg("Résidence Les Tilleuls", "0000043", "Demo", "STD"))
        # Tectora's project list: the projects of the PRJ folder with their numbers.
        write_text(os.path.join(prj, "Project.Dat.xml"),
                   project_list([("0000041", "Maison Dupont"), ("0000042", "Ecole Jules Ferry"),
                                 ("0000043", "Résidence Les Tilleuls")]), encoding="utf-8")
        # Lock file of a project that Tectora closed: no program holds it open.
        write_bytes(os.path.join(prj, "n0000041.lck"), b"")
        keep(os.path.join(data, "Rekon"))
        keep(os.path.join(v, "Usr"))
        write_text(os.path.join(v, "Tmp", "XML-Validation-Error.log"), validation_log_lines())
    else:
        write_text(os.path.join(prj, "Villa Martin.prj", "project.cfg"),
                   project_cfg("Villa Martin", "0000007", "", "STD"))
        keep(os.path.join(v, "Usr", "Local"))
        keep(os.path.join(std, "Xml", "Quillon"))
        keep(os.path.join(v, "Tmp"))


def project_list(projects):
    out = ["<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<ProjectList>"]
    for number, name in projects:
        out += ["  <Project>", "    <Number>%s</Number>" % number, "    <Name>%s</Name>" % escape(name),
                "  </Project>"]
    return out + ["</ProjectList>"]


def project_cfg(name, number, catalog, standard):
    lines = ["[PROJECT]", "NAME=%s" % name, "NUMBER=%s" % number]
    if catalog:
        lines.append("XML_CATALOG_NAME=%s" % catalog)
    lines += ["STIFT=STD", "MUSTER=STD", "LAYER=%s" % standard, "ASW=%s" % standard, "ATTR=%s" % standard]
    return lines


def python_lines():
    return [
        "# -*- coding: cp1252 -*-",
        "# Fonctions de métré du bureau, appelées dans les formules par p:",
        "import math",
        "",
        "",
        "def surface_enduit(longueur, hauteur, ouvertures=0):",
        "    \"\"\"Surface d'enduit en m² : murs moins les ouvertures.\"\"\"",
        "    return max(longueur * hauteur - ouvertures, 0)",
        "",
        "",
        "def volume_beton(surface, epaisseur):",
        "    return surface * epaisseur",
        "",
        "",
        "def arrondi_sup(valeur, pas=0.5):",
        "    return math.ceil(valeur / pas) * pas",
        "",
        "",
        "def nombre_plaques(surface, surface_plaque=2.88):",
        "    # plaques de plâtre de 1,20 x 2,40 m",
        "    return math.ceil(surface / surface_plaque)",
    ]


def vbs_lines():
    return [
        "' Fonctions VBS du bureau, appelées dans les formules par v:",
        "Function SurfacePeinture(longueur, hauteur, couches)",
        "    SurfacePeinture = longueur * hauteur * couches",
        "End Function",
        "",
        "Function PoidsAcier(longueur, diametre)",
        "    ' poids linéique en kg/m : d² / 162",
        "    PoidsAcier = longueur * diametre * diametre / 162",
        "End Function",
    ]


def vob_lines():
    header = [
        "//COMPANY=HALVERN",
        "//PRODUCT=TECTORA",
        "//MODULE=Listes, rapports, définition des quantités",
        "//TITLE=Définition des quantités conforme au norme VOB",
        "//VERSION=14-03-2025 - 09:05:00",
        "//COUNTRY=FRA",
        "//LANGUAGE=FRA",
        "//description:",
        "//1. -> Métier",
        "//2. -> Type d'objet (-1 == Défaut))",
        "//3. -> Unité (0 = m3 / 1 = m2 / 2 = m / 5 = geo / -1 = Défaut)",
        "//4. -> Méthode de calcul (-1=Défaut), 1=Volume, 2=Surface, 3=Sol, 4=Plafond, 5=Surface latérale, "
        "6=Surface médiane)",
        "//5. -> Formule",
        "//6. -> Commentaire",
    ]
    rule = lambda body, comment: body.ljust(50) + "//" + comment
    bar = "// " + "=" * 64
    return header + [
        bar, "// Défaut", bar,
        rule("# -1#0012#01#02#@209@=2;", "Murs"),
        bar, "// Gros œuvre", bar,
        rule("#002#0010#00#01#@209@=2 & @OBJ@=10;", "Dalles"),
        rule("#002#0012#01#02#@209@=2 & @OBJ@=12;", "Murs porteurs"),
        bar, "// Peinture", bar,
        rule("#009#  -1#01#05#@209@=9;", "Surfaces latérales"),
    ]


def vob_lines_2023():
    """An older, hand-edited rule file: short codes, other spacing, a comment
    after "//" alone, and a trade that the trade list lacks."""
    return [
        "//COMPANY=HALVERN",
        "//PRODUCT=TECTORA",
        "//VERSION=02-06-2023 - 16:40:12",
        "//COUNTRY=FRA",
        "//LANGUAGE=FRA",
        "#-1#12#1#2#@209@=2;   //Murs",
        "# 2 # 10 # 0 # 1 #@209@=2 & @OBJ@=10 //Dalles",
        "#9#-1#1#5#@209@=9;//Peinture des murs et plafonds",
        "#14#-1#-1#-1#0;//Corps d'état retiré",
    ]


def validation_log_lines():
    return [
        "14/03/2025 09:12:44 - Validation du catalogue Demo.xml",
        "Ligne 118 : l'attribut 'value' est absent de l'élément 'Attribute'.",
        "Ligne 342 : la valeur « abc » n'est pas un nombre décimal (attribut 229).",
        "14/03/2025 09:12:45 - 2 erreurs détectées.",
    ]


# --- registry and Windows folder -------------------------------------------

def registry():
    hklm, hklm_other, hkcu = {}, {}, {}
    # Listed in the registry's own order (by name): 2023 before 2025.
    for version, usr in ((2023, "2023/Usr/Local/"), (2025, "2025/Usr/")):
        key = "SOFTWARE\\HALVERN\\Tectora\\%d.0" % version
        hklm[key + "\\InstallRoot"] = {
            "ProgramName": PROGRAM_NAME,
            "ProgramDrive": "",
            "ProgramPath": {"path": "%d/Prg/" % version},
            "ProgramDataDrive": "",
            "ProgramDataPath": {"path": "%d/ProgramData/" % version},
        }
        hklm[key + "\\InstallRoot\\CustomizedPaths"] = {
            "Etc": {"path": "%d/ProgramData/Etc/" % version},
            "Prg": {"path": "%d/Prg/" % version},
            "Std": {"path": "%d/Data/STD/" % version},
            "Prj": {"path": "%d/Data/PRJ/" % version},
            "Usr": {"path": usr},
            "Tmp": {"path": "%d/Tmp/" % version},
        }
        settings = {"Language": "fra", "Country": "fra"}
        if version == 2023:
            # Written by a 32-bit installer: only the other view holds it.
            hklm_other[key + "\\Settings"] = {"Language": "FRA", "Country": "FRA"}
        else:
            hklm[key + "\\Settings"] = settings
        hkcu[key + "\\Settings"] = {"Language": "fra"}
    return {
        "HKEY_LOCAL_MACHINE": {"default": hklm, "other": hklm_other},
        "HKEY_CURRENT_USER": {"default": hkcu, "other": {}},
    }


def registry_text(reg):
    """JSON with one line per value, so the file reads like a registry export."""
    dump = lambda value: json.dumps(value, ensure_ascii=False)
    out = ["{"]
    for h, (hive, views) in enumerate(reg.items()):
        out.append("  %s: {" % dump(hive))
        for w, (view, keys) in enumerate(views.items()):
            if not keys:
                out.append("    %s: {}%s" % (dump(view), "," if w + 1 < len(views) else ""))
                continue
            out.append("    %s: {" % dump(view))
            for k, (key, values) in enumerate(keys.items()):
                out.append("      %s: {" % dump(key))
                items = list(values.items())
                for i, (name, value) in enumerate(items):
                    out.append("        %s: %s%s" % (dump(name), dump(value), "," if i + 1 < len(items) else ""))
                out.append("      }%s" % ("," if k + 1 < len(keys) else ""))
            out.append("    }%s" % ("," if w + 1 < len(views) else ""))
        out.append("  }%s" % ("," if h + 1 < len(reg) else ""))
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    write_installation(2025, full=True)
    write_installation(2023, full=False)
    write_text(os.path.join("Windows", "Tectorite.ini"),
               ["[Tectora]", "Version=2025", "[Rekon]", "PrjDir=C:\\Halvern\\Rekon\\", "PrjDir=..\\2025\\Data\\Rekon\\"])
    write_bytes("registry.json", registry_text(registry()).encode("utf-8"))


if __name__ == "__main__":
    main()
