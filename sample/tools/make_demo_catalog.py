#!/usr/bin/env python3
"""Writes the sample catalogs with their display and path files:

- catalogs/Demo.xml: the demo catalog of Tectora 2025 (a few hundred items,
  every kind of attribute and group, decimal point);
- catalogs/Demo_2023.xml: a small catalog of Tectora 2023 (decimal comma,
  formula words of older versions, display file in its older form);
- the default catalogs of the Etc catalog folders (QVD.xml, Tectora_EN.xml),
  the office catalog of the 2025 Std folder (Bureau.xml) and the copy of the
  demo catalog in the project "Maison Dupont".

The content is invented and the output deterministic: run it again after a
change and commit what it writes."""
import json
import os

from sample_tables import MANUFACTURERS, TRADES

SAMPLE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
HYPHENS = "-" * 19

# Units: 202 text -> index of the standard unit list (120).
UNIT_INDEX = {"m³": "0", "m²": "1", "m": "2", "Qt": "3", "kg": "4"}
DEFAULT_FORMULA = {"m²": "@229@", "m³": "@223@", "m": "@220@", "Qt": "1", "kg": "1"}
TRADE = {fr: key for key, fr, _ in TRADES}

# Attribute order of a saved item after 83 and 207 (the reader's layout).
BASE = ["110", "120", "202", "209"]
FILLING = ["118", "111", "252", "336"]
LAYER = ["141", "349", "346", "345", "347"]
ROOM = ["231", "235", "232", "266", "233", "264"]
NOT_WRITTEN_WHEN_EMPTY = {"207", "252", "111", "336", "346", "345", "347"}
LAYER_SUPPLIES = {"1": ["346"], "2": ["345"], "3": ["346", "345"], "4": ["347"], "5": ["346", "347"],
                  "6": ["345", "347"], "7": ["346", "345", "347"]}


class Item:
    def __init__(self, kind, title, desc="", attrs=None, icon="", expanded=False, selected=False):
        self.kind = kind
        self.title = title
        self.desc = desc
        self.attrs = dict(attrs or {})
        self.children = []
        self.icon = icon
        self.expanded = expanded
        self.selected = selected

    def add(self, child):
        self.children.append(child)
        return child


def folder(parent, title, desc="", **kw):
    return parent.add(Item("folder", title, desc, **kw))


def link(parent, target):
    return parent.add(Item("link", target))


# --- writing ---------------------------------------------------------------

def esc(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("\n", "&#10;"))


def ordered_attributes(item):
    """(number, value) pairs in the order Quillon writes them."""
    a = dict(item.attrs)
    if item.desc:
        a["207"] = item.desc
    keys = ["207"] + [k for k in BASE if k in a]
    if any(k in a for k in FILLING):
        keys += FILLING
    if any(k in a for k in LAYER):
        keys += LAYER
    if any(k in a for k in ROOM):
        keys += ROOM
    grouped = set(["207"] + BASE + FILLING + LAYER + ROOM)
    keys += sorted((k for k in a if k not in grouped), key=int)
    supplied = LAYER_SUPPLIES.get(a.get("349", ""), [])
    out = [("83", item.title)]
    for k in keys:
        value = a.get(k, GROUP_DEFAULTS.get(k, ""))
        if k in supplied or (k in NOT_WRITTEN_WHEN_EMPTY and value == ""):
            continue
        out.append((k, value))
    return out


# Members of a group that an item leaves out take these values (the reader's defaults).
GROUP_DEFAULTS = {"118": "0", "111": "", "252": "", "336": "", "141": "0", "349": "0", "346": "1", "345": "1",
                  "347": "1", "231": "R", "235": "SU", "232": "N", "266": "1.000", "233": "0", "264": "1.000"}


def attribute_lines(item, tag, indent):
    pad = "  " * indent
    lines = [pad + "<%s>" % tag]
    for k, v in ordered_attributes(item):
        lines.append(pad + '  <Attribute id="%s" value="%s"/>' % (k, esc(v)))
    lines.append(pad + "</%s>" % tag)
    return lines


def catalog_lines(item, indent):
    pad = "  " * indent
    if item.kind == "folder":
        name = item.title + (" -- " + item.desc if item.desc else "")
        attrs = 'name="%s"' % esc(name) + (' comment="%s"' % esc(item.desc) if item.desc else "")
        if not item.children:
            return [pad + "<Node %s/>" % attrs]
        lines = [pad + "<Node %s>" % attrs]
        for c in item.children:
            lines += catalog_lines(c, indent + 1)
        return lines + [pad + "</Node>"]
    if item.kind == "material":
        lines = [pad + '<Group name="%s">' % esc(item.title)] + attribute_lines(item, "GroupDef", indent + 1)
        for c in item.children:
            lines += catalog_lines(c, indent + 1)
        return lines + [pad + "</Group>"]
    if item.kind == "component":
        return ([pad + '<Position name="%s">' % esc(item.title)] + attribute_lines(item, "PositionDef", indent + 1)
                + [pad + "</Position>"])
    return [pad + '<Link name="%s"/>' % esc(item.title)]


def materials_by_title(root):
    found = {}

    def walk(item):
        if item.kind == "material":
            found[item.title] = item
        for c in item.children:
            walk(c)
    walk(root)
    return found


def link_targets(root):
    targets = set()

    def walk(item):
        if item.kind == "link":
            targets.add(item.title)
        for c in item.children:
            walk(c)
    walk(root)
    return sorted(targets)


def links_block(root):
    materials = materials_by_title(root)

    def fill(title, chain, indent):
        if title in chain or title not in materials:
            return []
        lines = []
        for c in materials[title].children:
            if c.kind == "component":
                lines += catalog_lines(c, indent)
            elif c.kind == "link":
                lines += fill(c.title, chain | {title}, indent)
        return lines

    out = []
    for title in link_targets(root):
        body = fill(title, frozenset(), 3)
        if body:
            out += ['    <LinkDef name="%s">' % esc(title)] + body + ["    </LinkDef>"]
    return ["  <Links>"] + out + ["  </Links>"] if out else []


def date_node(english, date):
    day, month, year, time = date
    if english:
        h, m, s = (int(x) for x in time.split(":"))
        text = "%s-%s-%s - %02d:%02d:%02d %s" % (month, day, year, (h - 1) % 12 + 1, m, s, "AM" if h < 12 else "PM")
        word = "Last saved"
    else:
        text = "%s-%s-%s - %s" % (day, month, year, time)
        word = "Dernier enregistrement"
    return "%s %s : %s %s " % (HYPHENS, word, text, HYPHENS)


def write_file(rel, text):
    path = os.path.join(SAMPLE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))


def display_lines(item, indent, old_forms):
    pad = "  " * indent
    tag = {"folder": "Node", "material": "Group", "component": "Position", "link": "link" if old_forms else "Link"}
    expanded = "deplier" if old_forms else "expanded"
    attrs = 'name="%s"' % esc(item.title)
    if item.expanded and item.kind in ("folder", "material"):
        attrs += ' %s="True"' % expanded
    if item.selected:
        attrs += ' selected="True"'
    if item.icon:
        attrs += ' %s="%s"' % ("icone_dossier" if old_forms else "icon", esc(item.icon))
    children = [c for c in item.children]
    if not children:
        return [pad + "<%s %s/>" % (tag[item.kind], attrs)]
    lines = [pad + "<%s %s>" % (tag[item.kind], attrs)]
    for c in children:
        lines += display_lines(c, indent + 1, old_forms)
    return lines + [pad + "</%s>" % tag[item.kind]]


def write_catalog(folder_rel, name, root, region, date, version, user_data_path, old_display=False):
    english = region == "GB"
    node = date_node(english, date)
    lines = ["<?xml version='1.0' encoding='UTF-8'?>",
             '<TectoraCatalog xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" Region="%s" version="1.0" '
             'xsi:noNamespaceSchemaLocation="../Xsd/TectoraCatalog.xsd">' % region]
    lines += links_block(root)
    lines.append('  <Node name="%s"/>' % esc(node))
    for c in root.children:
        lines += catalog_lines(c, 1)
    lines.append("</TectoraCatalog>")
    write_file(os.path.join(folder_rel, name + ".xml"), "\n".join(lines) + "\n")

    display = ["<?xml version='1.0' encoding='UTF-8'?>", "<Quillonet>", '  <Node name="%s"/>' % esc(node)]
    for c in root.children:
        display += display_lines(c, 1, old_display)
    display.append("</Quillonet>")
    write_file(os.path.join(folder_rel, "TQE_settings", name + "_display.xml"), "\n".join(display) + "\n")

    path = {"user_data_path": user_data_path, "tectora_version": version, "attribute_default": "83"}
    write_file(os.path.join(folder_rel, "TQE_settings", name + "_path.ini"),
               json.dumps(path, indent=2, ensure_ascii=False))


def count(root):
    totals = {}

    def walk(item):
        totals[item.kind] = totals.get(item.kind, 0) + 1
        for c in item.children:
            walk(c)
    for c in root.children:
        walk(c)
    return totals


# --- content ---------------------------------------------------------------

class Builder:
    """Makes materials and components with consistent codes and values."""

    def __init__(self, comma, date):
        self.comma = comma
        self.date = date
        self.counters = {}
        self.n = 0

    def num(self, value):
        text = "%.3f" % value
        return text.replace(".", ",") if self.comma else text

    def code(self, prefix):
        self.counters[prefix] = self.counters.get(prefix, 0) + 1
        return "%s-%03d" % (prefix, self.counters[prefix])

    def material(self, parent, prefix, desc, unit, trade, price, **extra):
        self.n += 1
        a = {"110": "100", "120": UNIT_INDEX.get(unit, "3"), "202": unit, "209": TRADE[trade],
             "2001": self.num(price), "505": self.date}
        if self.n % 3 == 0:
            a["55010"] = "CCTP %s.%d" % (TRADE[trade], self.n % 7 + 1)
        if self.n % 4 == 1:
            a["2002"] = ["Négoce Martin", "Comptoir du Bâtiment", "Scierie Vallée"][self.n % 3]
            a["2004"] = "REF-%05d" % (1000 + self.n * 37)
        if self.n % 5 == 2:
            a["2003"] = "%02d/02/2025" % (self.n % 28 + 1)
        if self.n % 6 == 0:
            a["2030"] = "1"
        if self.n % 4 == 3:
            a["506"] = MANUFACTURERS[self.n % len(MANUFACTURERS)]
        a.update({k: v for k, v in extra.items() if v is not None})
        return parent.add(Item("material", self.code(prefix), desc, a))

    def component(self, material, desc, unit, price, formula=None, **extra):
        a = {"120": UNIT_INDEX.get(unit, "3"), "202": unit, "209": material.attrs["209"],
             "267": formula if formula is not None else DEFAULT_FORMULA.get(unit, "1"), "2001": self.num(price)}
        a.update({k: v for k, v in extra.items() if v is not None})
        title = "%s.%d" % (material.title, sum(1 for c in material.children if c.kind == "component") + 1)
        return material.add(Item("component", title, desc, a))


def layer(number, take="0", pen="3", line="1", colour="1"):
    return {"141": number, "349": take, "346": pen, "345": line, "347": colour}


def hatch(number, colour=""):
    return {"118": "1", "111": str(number), "252": colour}


def pattern(number):
    return {"118": "2", "111": str(number)}


def colour_fill(number):
    return {"118": "3", "111": str(number)}


def style(number):
    return {"118": "5", "111": str(number)}


def image(path):
    return {"118": "6", "111": "", "252": "", "336": path}


def demo_tree(b, big=True):
    root = Item("root", "")
    # Folders that start expanded, one selected material, and folder icons of
    # the user icon folder, as Quillon writes them in the display file.
    ter = folder(root, "Terrassement", "Fouilles, remblais et réseaux", icon="icon_143.png", expanded=True)
    f = folder(ter, "Fouilles", expanded=True)
    for desc, unit, price, obj in [("Fouille en pleine masse", "m³", 18.5, "10"),
                                   ("Fouille en rigole", "m³", 32.0, "12"),
                                   ("Fouille en puits", "m³", 41.0, "14")]:
        m = b.material(f, "TER", desc, unit, "Terrassement", price, **{"76": "@OBJ@=%s" % obj, "684": "8"})
        b.component(m, "Terrassement à la pelle mécanique", "m³", price * 0.6)
        b.component(m, "Évacuation des terres en décharge", "m³", price * 0.4, "@223@*1.25")
    f = folder(ter, "Remblais et réseaux")
    m = b.material(f, "TER", "Remblai compacté en couches de 20 cm", "m³", "Terrassement", 24.0)
    b.component(m, "Remblai d'apport", "m³", 14.0, "@223@*1.15")
    b.component(m, "Compactage", "m²", 3.2, "@223@/0.2")
    m = b.material(f, "TER", "Hérisson de pierres cassées ép. 20 cm", "m²", "Terrassement", 16.0, **hatch(5))
    b.component(m, "Pierres cassées 40/80", "m³", 38.0, "@229@*0.2")
    m = b.material(f, "TER", "Canalisation PVC Ø 100 enterrée", "m", "Terrassement", 28.0)
    b.component(m, "Tranchée", "m", 9.0)
    b.component(m, "Tube PVC Ø 100", "m", 6.5, "@220@*1.05")
    b.component(m, "Regard de visite 40 x 40", "Qt", 85.0, "CEIL(@220@/15)")

    go = folder(root, "Gros œuvre", "Fondations, maçonnerie et béton armé", icon="icon_55.png", expanded=True)
    fond = folder(go, "Fondations")
    for desc, section, price in [("Semelle filante 50 x 30", 0.15, 62.0), ("Semelle filante 60 x 35", 0.21, 71.0),
                                 ("Semelle isolée 80 x 80 x 40", 0.256, 95.0), ("Longrine 20 x 40", 0.08, 58.0)]:
        m = b.material(fond, "GO", "%s en béton armé" % desc, "m", "Gros œuvre", price,
                       **layer("203"), **hatch(1), **{"684": "8", "2010": "3", "508": "1", "76": "@OBJ@=12"})
        b.component(m, "Béton C25/30", "m³", 110.0, "@220@*%s" % b.num(section).replace(",", "."))
        b.component(m, "Armatures HA", "kg", 1.6, "@220@*%s" % b.num(section * 80).replace(",", "."))
        b.component(m, "Coffrage", "m²", 22.0, "@220@*2*0.4")
    m = b.material(fond, "GO", "Radier général ép. 30 cm", "m²", "Gros œuvre", 118.0,
                   **layer("203"), **hatch(1, "104"), **{"684": "16", "2010": "4", "508": "1", "512": b.num(0.25)})
    b.component(m, "Béton C30/37", "m³", 120.0, "@229@*0.3")
    b.component(m, "Treillis soudé ST 25", "m²", 4.8, "@229@*1.15")

    mac = folder(go, "Maçonnerie", expanded=True)
    walls = []
    for desc, thick, price, pset in [("Mur en blocs béton creux ép. 20 cm", 0.20, 58.0, "Pset_WallCommon"),
                                     ("Mur en blocs béton creux ép. 15 cm", 0.15, 49.0, "Pset_WallCommon"),
                                     ("Mur en briques terre cuite ép. 20 cm", 0.20, 64.0, "Pset_WallCommon"),
                                     ("Mur en béton banché ép. 18 cm", 0.18, 96.0, "Pset_ConcreteElementGeneral"),
                                     ("Cloison en carreaux de plâtre ép. 7 cm", 0.07, 38.0, None),
                                     ("Mur en pierre de taille ép. 30 cm", 0.30, 210.0, None)]:
        brick = "brique" in desc
        m = b.material(mac, "GO", desc, "m²", "Gros œuvre", price,
                       **layer("101" if thick > 0.1 else "102", take="7" if brick else "0"),
                       **(style(2) if brick else hatch(2)),
                       **{"684": "18", "18358": pset, "512": b.num(min(thick, 0.25)) if thick >= 0.05 else None,
                          "508": "1" if thick >= 0.15 else "0", "76": "@OBJ@=12",
                          "335": "Maconnerie\\\\Brique rouge.surf" if brick else None,
                          "96": "@83@" if not brick else None, "2020": "1"})
        walls.append(m)
        b.component(m, "Blocs ou briques", "m²", price * 0.45, "@229@*1.05")
        b.component(m, "Mortier de pose", "m³", 140.0, "@229@*%s" % ("%.3f" % (thick * 0.1)))
        b.component(m, "Main d'œuvre", "m²", price * 0.5, "_IF_(@222@>3)@229@*1.15_ELSE_(@229@)")
    if walls:
        walls[0].selected = True
        walls[0].expanded = True

    ba = folder(go, "Béton armé")
    for desc, unit, price, obj, ifc, lay in [("Dalle pleine BA ép. 20 cm", "m²", 98.0, "10", "16", "201"),
                                             ("Dalle pleine BA ép. 16 cm", "m²", 86.0, "10", "16", "201"),
                                             ("Poteau BA 25 x 25", "m", 78.0, "14", "3", "202"),
                                             ("Poteau BA 30 x 30", "m", 92.0, "14", "3", "202"),
                                             ("Poutre BA 20 x 50", "m", 104.0, "15", "1", "202"),
                                             ("Linteau BA 20 x 20", "m", 45.0, "15", "1", "202"),
                                             ("Escalier droit en béton armé", "Qt", 2450.0, "25", "17", "201")]:
        m = b.material(ba, "GO", desc, unit, "Gros œuvre", price, **layer(lay, take="3", colour="96"), **hatch(1),
                       **{"684": ifc, "76": "@OBJ@=%s" % obj, "2010": "2", "508": "1", "180": "1" if unit == "Qt" else None,
                          "18313": "3vB2YO$MX4xv5uCqZZG05x" if ifc == "17" else None})
        b.component(m, "Béton C25/30", "m³", 110.0,
                    "@223@" if unit != "Qt" else "2.4")
        b.component(m, "Armatures HA", "kg", 1.6, "@223@*90" if unit != "Qt" else "210")
        b.component(m, "Coffrage", "m²", 26.0, "@229@" if unit == "m²" else "@220@*1.2")

    cc = folder(root, "Charpente - Couverture", icon="icon_20.png")
    ch = folder(cc, "Charpente")
    for desc, unit, price in [("Fermette industrielle portée 8 m", "Qt", 180.0), ("Panne en sapin 75 x 225", "m", 24.0),
                              ("Chevron en sapin 63 x 75", "m", 8.5), ("Poutre lamellé-collé 120 x 400", "m", 96.0)]:
        m = b.material(ch, "CH", desc, unit, "Charpente", price, **layer("210"), **style(5),
                       **{"684": "1", "335": "Bois\\\\Chene.surf" if "collé" in desc else None, "513": "1"})
        b.component(m, "Bois de charpente traité", unit, price * 0.7)
        b.component(m, "Pose", unit, price * 0.3)
    co = folder(cc, "Couverture")
    for desc, price, pat in [("Couverture en tuiles terre cuite", 68.0, 4), ("Couverture en ardoises naturelles", 112.0, 4),
                             ("Couverture en zinc à joint debout", 135.0, 3)]:
        m = b.material(co, "CO", desc, "m²", "Couverture", price, **layer("211"), **pattern(pat), **{"684": "14"})
        b.component(m, "Écran de sous-toiture", "m²", 6.0, "@229@*1.1")
        # The zinc roof's battens carry a formula Tectora rejects (a bracket too many).
        b.component(m, "Liteaux", "m", 1.2, "@229@*3)" if "zinc" in desc else "@229@*3")
        b.component(m, "Éléments de couverture", "m²", price * 0.6, "@229@*1.08")
    m = b.material(co, "CO", "Gouttière demi-ronde zinc développé 33", "m", "Couverture", 42.0, **{"684": "4"})
    b.component(m, "Gouttière", "m", 28.0)
    # A second formula Tectora rejects (its bracket is not closed), for the formula-error search.
    b.component(m, "Crochets", "Qt", 3.5, "CEIL(@220@/0.5")

    me = folder(root, "Menuiseries", "Extérieures et intérieures", icon="icon_68.png")
    ext = folder(me, "Fenêtres")
    sizes = [(60, 75), (80, 115), (100, 125), (120, 135), (140, 145), (160, 215)] if big else [(100, 125)]
    for kind, base_price, pset in [("PVC", 320.0, "Pset_WindowCommon"), ("aluminium", 520.0, "Pset_WindowCommon"),
                                   ("bois", 610.0, "Pset_DoorWindowGlazingType")]:
        for w, h in sizes:
            m = b.material(ext, "FE", "Fenêtre %s 2 vantaux %d x %d" % (kind, w, h), "Qt", "Menuiseries extérieures",
                           base_price * w * h / 10000 * 1.8, **layer("110", take="5", line="1"),
                           **{"684": "19", "18358": pset, "76": "@OBJ@=1023", "220": b.num(w / 100),
                              "222": b.num(h / 100), "339": "1" if kind == "bois" else None})
            b.component(m, "Châssis %s" % kind, "Qt", base_price * w * h / 10000)
            b.component(m, "Double vitrage 4/16/4", "m²", 58.0, "@220@*@222@")
            b.component(m, "Pose en tableau", "Qt", 85.0)
    portes = folder(me, "Portes extérieures")
    for desc, price in [("Porte d'entrée bois 90 x 215", 1450.0), ("Porte de garage sectionnelle 240 x 200", 1890.0),
                        ("Porte de service acier 80 x 205", 720.0)]:
        m = b.material(portes, "PE", desc, "Qt", "Menuiseries extérieures", price,
                       **layer("111"), **{"684": "6", "18358": "Pset_DoorCommon", "76": "@OBJ@=1024"})
        b.component(m, "Bloc-porte", "Qt", price * 0.8)
        b.component(m, "Quincaillerie", "Qt", price * 0.1)
        b.component(m, "Pose", "Qt", price * 0.1)
    inte = folder(me, "Menuiseries intérieures")
    for w in ([63, 73, 83, 93] if big else [83]):
        m = b.material(inte, "MI", "Bloc-porte isoplane %d x 204" % w, "Qt", "Menuiseries intérieures", 180.0 + w,
                       **layer("111"), **{"684": "6", "76": "@OBJ@=1024"})
        b.component(m, "Bloc-porte", "Qt", 150.0 + w)
        b.component(m, "Béquille", "Qt", 22.0)
    m = b.material(inte, "MI", "Placard coulissant 2 portes", "m", "Menuiseries intérieures", 240.0,
                   **{"684": "0", "1200": "A1", "1201": "B"})
    b.component(m, "Façade coulissante", "m", 210.0)

    pl = folder(root, "Plâtrerie - Isolation", icon="icon_144.png")
    for desc, price, fill in [("Doublage plaque de plâtre + isolant 10+100", 48.0, hatch(4)),
                              ("Cloison 72/48 plaques BA13", 42.0, hatch(4)),
                              ("Plafond suspendu BA13 sur ossature", 46.0, pattern(1)),
                              ("Isolation des combles laine soufflée 300 mm", 28.0, hatch(4, "44"))]:
        m = b.material(pl, "PL", desc, "m²", "Plâtrerie - Isolation", price, **layer("103"), **fill,
                       **{"684": "4", "513": "2" if "Cloison" in desc else "1"})
        b.component(m, "Plaques de plâtre", "m²", 6.5, "p: nombre_plaques(@229@)")
        b.component(m, "Isolant", "m²", 9.5, "@229@*1.05")
        b.component(m, "Bandes et enduit", "m²", 3.2)

    rev = folder(root, "Revêtements", icon="icon_124.png")
    sols = folder(rev, "Sols")
    formats = ["30 x 30", "45 x 45", "60 x 60"] if big else ["45 x 45"]
    for fmt in formats:
        for finish, price in [("grès cérame", 45.0), ("grès émaillé", 38.0), ("terre cuite", 62.0)]:
            m = b.material(sols, "RS", "Carrelage %s %s" % (finish, fmt), "m²", "Carrelage - Faïence", price,
                           **layer("301"), **pattern(1), **{"684": "4", "512": b.num(0.05)})
            b.component(m, "Carreaux", "m²", price * 0.5, "@229@*1.08")
            b.component(m, "Colle et joints", "m²", 6.0, **{"215": "@229@*0.005"})
            b.component(m, "Plinthes assorties", "m", 9.0, "Obj_Baseboard(@220@)")
    for desc, price, fill in [("Parquet chêne massif 14 mm", 78.0, style(4)), ("Sol PVC en lés", 32.0, colour_fill(148)),
                              ("Chape ciment ép. 5 cm", 24.0, hatch(1)), ("Résine époxy de sol", 55.0, colour_fill(22))]:
        m = b.material(sols, "RS", desc, "m²", "Carrelage - Faïence", price, **layer("301"), **fill, **{"684": "4"})
        b.component(m, "Fourniture", "m²", price * 0.6, "Obj_Floor(@229@)")
        b.component(m, "Pose", "m²", price * 0.4)
    murs = folder(rev, "Murs")
    for desc, price, fill in [("Faïence murale 20 x 40", 52.0, pattern(1)), ("Enduit de façade gratté", 38.0, style(7)),
                              ("Bardage bois à claire-voie", 85.0, image("Bois\\\\Chene.surf")),
                              ("Enduit intérieur plâtre", 18.0, image("Enduit.surf"))]:
        m = b.material(murs, "RM", desc, "m²", "Carrelage - Faïence" if "Faïence" in desc else "Plâtrerie - Isolation",
                       price, **fill, **{"684": "4"})
        b.component(m, "Fourniture et pose", "m²", price, "Obj_VSurface(@229@)")

    pe = folder(root, "Peinture", icon="icon_95.png")
    for desc, price in [("Peinture acrylique murs 2 couches", 14.0), ("Peinture acrylique plafonds 2 couches", 16.0),
                        ("Lasure sur boiseries extérieures", 22.0), ("Peinture glycéro sur menuiseries", 26.0)]:
        m = b.material(pe, "PT", desc, "m²", "Peinture", price, **colour_fill(9), **{"513": "2"})
        b.component(m, "Impression", "m²", 4.0)
        b.component(m, "Couches de finition", "m²", price - 4.0, "v: SurfacePeinture(@220@;@222@;2)")

    el = folder(root, "Électricité", icon="icon_152.png")
    for desc, price in [("Prise de courant 16 A", 65.0), ("Interrupteur va-et-vient", 58.0),
                        ("Point lumineux en plafond", 72.0), ("Tableau électrique 3 rangées", 680.0),
                        ("Prise RJ45 catégorie 6", 78.0), ("Détecteur de fumée", 45.0)]:
        m = b.material(el, "EL", desc, "Qt", "Électricité", price, **{"180": "FIXTURECOUNT(1)"})
        b.component(m, "Appareillage", "Qt", price * 0.4)
        b.component(m, "Câblage", "m", 2.1, "@99@*8", **{"99": "1"})
        b.component(m, "Main d'œuvre", "Qt", price * 0.4)

    pc = folder(root, "Plomberie - Chauffage", icon="icon_105.png")
    sa = folder(pc, "Sanitaires")
    for desc, price in [("Lavabo sur colonne", 320.0), ("WC suspendu avec bâti-support", 690.0),
                        ("Receveur de douche 90 x 90", 410.0), ("Baignoire acrylique 170 x 70", 520.0),
                        ("Évier inox 2 bacs", 280.0)]:
        m = b.material(sa, "PB", desc, "Qt", "Plomberie - Sanitaire", price, **layer("302"), **{"684": "0"})
        b.component(m, "Appareil sanitaire", "Qt", price * 0.7)
        b.component(m, "Robinetterie", "Qt", price * 0.2)
        b.component(m, "Raccordements", "Qt", price * 0.1)
    chf = folder(pc, "Chauffage - Ventilation")
    for desc, price in [("Radiateur acier 1000 W", 380.0), ("Plancher chauffant hydraulique", 62.0),
                        ("Chaudière gaz à condensation 24 kW", 3900.0), ("VMC simple flux hygroréglable", 1250.0)]:
        unit = "m²" if "Plancher" in desc else "Qt"
        m = b.material(chf, "CV", desc, unit, "Chauffage - Ventilation", price)
        b.component(m, "Fourniture", unit, price * 0.7)
        b.component(m, "Mise en service", "Qt", 120.0 if unit == "Qt" else 0.0, "1")

    pi = folder(root, "Pièces", "Surfaces habitables et annexes", icon="icon_97.png")
    rooms = [("Séjour", "R", "SU", "N", "0", 1.0, 1.0), ("Chambre", "R", "SU", "N", "0", 1.0, 1.0),
             ("Cuisine", "R", "SU 2", "N", "0", 1.0, 1.0), ("Salle de bains", "R", "SU", "N", "0", 1.0, 1.0),
             ("Couloir", "R", "SD", "N", "0", 1.0, 1.0), ("Balcon", "S", "SU", "N", "0", 0.25, 1.0),
             ("Garage", "S", "SIT", "N", "2", 1.0, 1.0), ("Comble aménageable", "S", "SU", "M", "0", 0.25, 1.0),
             ("Cellier", "S", "SU 7", "N", "1", 1.0, 1.0), ("Terrasse couverte", "a", "SU", "L", "3", 0.5, 1.0)]
    for name, r231, r235, r232, r233, f264, f266 in rooms:
        m = b.material(pi, "PI", name, "m²", "Gros œuvre", 0.0,
                       **{"231": r231, "235": r235, "232": r232, "233": r233, "264": b.num(f264), "266": b.num(f266),
                          "684": "0", "13": "30"})
        b.component(m, "Surface au sol", "m²", 0.0, "Obj_Floor(@229@)")
        b.component(m, "Surface des murs", "m²", 0.0, "Obj_VSurface(@229@)")

    oc = folder(root, "Ouvrages composés", "Ouvrages qui reprennent d'autres ouvrages par des liens\nExemples de liens",
                icon="icon_87.png")
    titles = materials_by_title(root)

    def by_desc(text):
        return next(t for t, m in titles.items() if m.desc == text)
    wall = by_desc("Mur en blocs béton creux ép. 20 cm")
    lining = by_desc("Doublage plaque de plâtre + isolant 10+100")
    render = by_desc("Enduit de façade gratté")
    paint = by_desc("Peinture acrylique murs 2 couches")
    plaster = by_desc("Enduit intérieur plâtre")
    # A linked material that holds a link itself: its LinkDef goes down the chain.
    link(titles[lining], plaster)
    m = b.material(oc, "OC", "Mur extérieur complet", "m²", "Gros œuvre", 0.0, **layer("101", take="7"),
                   **{"684": "18", "2021": "1"})
    b.component(m, "Coordination des corps d'état", "m²", 2.5, "@Surface@*1.05")
    for t in (wall, render, lining):
        link(m, t)
    m = b.material(oc, "OC", "Cloison finie peinte", "m²", "Plâtrerie - Isolation", 0.0)
    for t in (by_desc("Cloison 72/48 plaques BA13"), paint):
        link(m, t)
    m = b.material(oc, "OC", "Salle d'eau complète", "Qt", "Plomberie - Sanitaire", 0.0)
    for t in (by_desc("Lavabo sur colonne"), by_desc("WC suspendu avec bâti-support"),
              by_desc("Receveur de douche 90 x 90"), by_desc("Faïence murale 20 x 40")):
        link(m, t)
    b.component(m, "Essais et mise en service", "Qt", 150.0, "1")
    if big:
        for desc in ("Fenêtre PVC 2 vantaux 100 x 125", "Fenêtre bois 2 vantaux 120 x 135"):
            m = b.material(oc, "OC", "%s posée avec volet roulant" % desc, "Qt", "Menuiseries extérieures", 0.0)
            link(m, by_desc(desc))
            b.component(m, "Volet roulant électrique", "Qt", 640.0)
            b.component(m, "Appui de fenêtre béton", "m", 48.0, "@220@+0.1")
    return root


def demo_2023_tree(b):
    root = Item("root", "")
    go = folder(root, "Gros œuvre", icon="gros oeuvre", expanded=True)
    mac = folder(go, "Maçonnerie", "Murs et cloisons", expanded=True)
    for desc, price in [("Mur en blocs béton creux ép. 20 cm", 55.0), ("Mur en briques ép. 20 cm", 61.0)]:
        m = b.material(mac, "GO", desc, "m²", "Gros œuvre", price, **layer("101"), **hatch(2),
                       **{"684": "18", "512": b.num(0.2), "76": "@OBJ@=12"})
        b.component(m, "Blocs", "m²", price * 0.45, "@229@*1.05")
        # Formula words of older Tectora versions, renamed by the reader.
        b.component(m, "Enduit extérieur", "m²", 18.0, "MT_Wand(@229@)")
    m = b.material(mac, "GO", "Dalle pleine BA ép. 20 cm", "m²", "Gros œuvre", 92.0, **layer("201"), **hatch(1),
                   **{"684": "16", "2010": "3"})
    b.component(m, "Béton C25/30", "m³", 105.0, "@229@*0.2")
    b.component(m, "Surface VOB", "m²", 0.0, "VOB_Fläche")
    rev = folder(root, "Revêtements", icon="revêtement de sol")
    for desc, price in [("Carrelage grès cérame 45 x 45", 43.0), ("Parquet chêne massif 14 mm", 74.0)]:
        m = b.material(rev, "RS", desc, "m²", "Carrelage - Faïence", price, **layer("301"), **style(4 if "Parquet" in desc else 6))
        b.component(m, "Fourniture", "m²", price * 0.6, "MT_Boden(@229@)")
        b.component(m, "Pose", "m²", price * 0.4)
    pi = folder(root, "Pièces", icon="pièce")
    for name, r231, r235, f264 in [("Séjour", "R", "SU", 1.0), ("Balcon", "S", "SU", 0.25)]:
        m = b.material(pi, "PI", name, "m²", "Gros œuvre", 0.0,
                       **{"231": r231, "235": r235, "232": "N", "233": "0", "264": b.num(f264), "266": b.num(1.0)})
        b.component(m, "Surface au sol", "m²", 0.0, "MT_Boden(@229@)")
    oc = folder(root, "Ouvrages composés")
    m = b.material(oc, "OC", "Mur fini", "m²", "Gros œuvre", 0.0)
    link(m, "GO-001")
    return root


def default_tree(b, english):
    root = Item("root", "")
    if english:
        f = folder(root, "Structural work", expanded=True)
        m = b.material(f, "W", "Concrete block wall 200 mm", "m²", "Gros œuvre", 58.0, **layer("101"), **hatch(2))
        b.component(m, "Blocks", "m²", 26.0, "@229@*1.05")
        b.component(m, "Labour", "m²", 29.0)
        m = b.material(f, "S", "Reinforced concrete slab 200 mm", "m²", "Gros œuvre", 98.0, **layer("201"), **hatch(1))
        b.component(m, "Concrete C25/30", "m³", 110.0, "@229@*0.2")
        f = folder(root, "Finishes")
        m = b.material(f, "F", "Ceramic floor tiles 450 x 450", "m²", "Carrelage - Faïence", 45.0, **pattern(1))
        b.component(m, "Tiles", "m²", 22.0, "@229@*1.08")
        return root
    f = folder(root, "Gros œuvre", icon="icon_55.png", expanded=True)
    m = b.material(f, "GO", "Mur en blocs béton creux ép. 20 cm", "m²", "Gros œuvre", 58.0, **layer("101"), **hatch(2))
    b.component(m, "Blocs", "m²", 26.0, "@229@*1.05")
    b.component(m, "Main d'œuvre", "m²", 29.0)
    m = b.material(f, "GO", "Dalle pleine BA ép. 20 cm", "m²", "Gros œuvre", 98.0, **layer("201"), **hatch(1))
    b.component(m, "Béton C25/30", "m³", 110.0, "@229@*0.2")
    f = folder(root, "Revêtements")
    m = b.material(f, "RS", "Carrelage grès cérame 45 x 45", "m²", "Carrelage - Faïence", 45.0, **pattern(1))
    b.component(m, "Carreaux", "m²", 22.0, "@229@*1.08")
    m = b.material(f, "RS", "Peinture acrylique murs 2 couches", "m²", "Peinture", 14.0, **colour_fill(9))
    b.component(m, "Couches de finition", "m²", 10.0)
    return root


def office_tree(b):
    root = Item("root", "")
    f = folder(root, "Ouvrages du bureau", "Ouvrages types de l'agence", expanded=True)
    m = b.material(f, "BU", "Mur de refend ép. 20 cm", "m²", "Gros œuvre", 60.0, **layer("101"), **hatch(2),
                   **{"2010": "2"})
    b.component(m, "Blocs", "m²", 26.0, "@229@*1.05")
    m = b.material(f, "BU", "Plancher bois sur solives", "m²", "Charpente", 88.0, **layer("210"), **style(5))
    b.component(m, "Solives", "m", 12.0, "@229@*2.5")
    b.component(m, "Panneaux OSB", "m²", 14.0, "@229@*1.1")
    return root


def main():
    date = ("14", "03", "2025", "09:05:00")
    std25 = "C:\\Halvern\\Tectora 2025\\Data\\STD\\"
    std23 = "C:\\Halvern\\Tectora 2023\\Data\\STD\\"

    demo = demo_tree(Builder(False, "14/03/2025"))
    write_catalog("catalogs", "Demo", demo, "FR", date, "2025", std25)
    print("Demo.xml:", count(demo))

    old = demo_2023_tree(Builder(True, "06/11/2023"))
    write_catalog("catalogs", "Demo_2023", old, "FR", ("06", "11", "2023", "16:40:12"), "2023", std23, old_display=True)
    print("Demo_2023.xml:", count(old))

    etc25 = os.path.join("2025", "ProgramData", "Etc", "Xml", "Quillon")
    write_catalog(etc25, "QVD", default_tree(Builder(False, "14/03/2025"), False), "FR", date, "2025", std25)
    write_catalog(etc25, "Tectora_EN", default_tree(Builder(False, "14/03/2025"), True), "GB", date, "2025", std25)
    etc23 = os.path.join("2023", "ProgramData", "Etc", "Xml", "Quillon")
    write_catalog(etc23, "QVD", default_tree(Builder(True, "06/11/2023"), False), "FR",
                  ("06", "11", "2023", "16:40:12"), "2023", std23)
    write_catalog(os.path.join("2025", "Data", "STD", "Xml", "Quillon"), "Bureau", office_tree(Builder(False, "14/03/2025")),
                  "FR", date, "2025", std25)

    # The project's copy: an older, smaller state of the demo catalog.
    copy = demo_tree(Builder(False, "10/01/2025"), big=False)
    copy.children = copy.children[:3]  # the lots without links
    write_catalog(os.path.join("2025", "Data", "PRJ", "Maison Dupont.prj", "Xml", "Quillon"), "Demo", copy, "FR",
                  ("10", "01", "2025", "17:30:00"), "2025", "C:\\Halvern\\Tectora 2025\\Data\\PRJ\\Maison Dupont.prj\\")
    print("project copy:", count(copy))

    # A project of an older Tectora layout: its catalog folder is "Xml/VUVUdurivi/".
    older = demo_tree(Builder(False, "02/12/2024"), big=False)
    older.children = older.children[:2]
    write_catalog(os.path.join("2025", "Data", "PRJ", "Résidence Les Tilleuls.prj", "Xml", "VUVUdurivi"), "Demo", older,
                  "FR", ("02", "12", "2024", "11:15:00"), "2025",
                  "C:\\Halvern\\Tectora 2025\\Data\\STD\\")
    print("older project copy:", count(older))


if __name__ == "__main__":
    main()
