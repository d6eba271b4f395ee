#!/usr/bin/env python3
"""Draws the pictures of the room attributes as SVG files under resources/rooms/.

For each interface language: room_231_<code>.svg (a house section behind the
room enclosure buttons), room_233_<code>.svg (the four kinds of base surface)
and room_235_<code>.svg (the DIN 277-1 table of net room areas); once:
room_schema.svg (the house behind the quick-select rooms of the room dialog,
black lines on a transparent background). The build renders each file to the
PNG of the same name at the size written in the file.

The room names (balcony, loggia) come from the room tables of
src/foundation/main_datas_languages.cpp; the other texts are below. The places
of the buttons that the program lays over each picture are fixed here to
match the forms of the pop-ups and of the room dialog.

Run from anywhere: python3 scripts/draw_room_pictures.py
"""

import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "src", "foundation", "main_datas_languages.cpp")
OUT = os.path.join(ROOT, "resources", "rooms")

LANGUAGES = ["FR", "EN", "DE", "IT", "ES", "HR", "RO", "RU", "CS", "SL", "SK"]
BALCON_INDEX = 3
LOGGIAS_INDEX = 12

FONT = "DejaVu Sans, Segoe UI, sans-serif"
BLUE = "#416596"
LIGHT_BLUE = "#e3ecf6"
R_FILL = "#e8f0f8"
S_FILL = "#fbefd9"
LINE = "#3a3a3a"

# Texts of the pictures, per language.
TEXTS = {
    "FR": {
        "floors": ["2e étage", "1er étage", "Rez-de-chaussée", "Garage"],
        "r": "Pièces et surfaces closes de tous côtés.",
        "s": "Pièces et surfaces liées au bâtiment mais non closes de tous côtés (balcon, loggia, auvent).",
        "233_titles": ["Pièces d'habitation", "Pièces annexes", "Pièces d'exploitation", "Pièces non habitables"],
        "233_texts": [
            "Pièces des logements et foyers, y compris jardins d'hiver, piscines, balcons, loggias et terrasses."
            " Escaliers de plus de trois marches et leurs paliers exclus.",
            "Caves, buanderies, débarras hors du logement, greniers, séchoirs, remises, chaufferies,"
            " garages et pièces semblables.",
            "Cuisines fourragères, réserves, fournils, fumoirs, étables, granges, débarras et pièces semblables.",
            "Magasins, ateliers, bureaux : ils relèvent de la DIN 277. Non comptées dans les listes de surface"
            " habitable ; pièces tenues pour les quantités seules, comme les finitions.",
        ],
        "233_note": "Plus comptées depuis le 1er janvier 2004.",
        "235_heads": ["N°", "Type de surface nette", "Groupe d'utilisation"],
        "235_kinds": ["Surface utile", "Surface technique", "Surface de circulation"],
        "235_groups": ["Habitation et séjour", "Travail de bureau",
                       "Production, travail manuel et sur machine, recherche", "Stockage, distribution et vente",
                       "Formation, enseignement et culture", "Soins et santé", "Autres usages",
                       "Installations techniques", "Circulation horizontale et verticale"],
    },
    "EN": {
        "floors": ["2nd upper floor", "1st upper floor", "Ground floor", "Garage"],
        "r": "Rooms and floor areas enclosed on all sides.",
        "s": "Rooms and floor areas joined to the building but not enclosed on all sides (balcony, loggia, canopy).",
        "233_titles": ["Living rooms", "Ancillary rooms", "Utility rooms", "Non-living rooms"],
        "233_texts": [
            "Rooms of dwellings and homes, with winter gardens, pools, balconies, loggias and terraces."
            " Stairs of more than three steps and their landings excluded.",
            "Cellars, laundries, storerooms outside the dwelling, lofts, drying rooms, sheds, boiler rooms,"
            " garages and the like.",
            "Feed kitchens, stores, bakeries, smoking rooms, stables, barns, storerooms and the like.",
            "Shops, workshops, offices: these fall under DIN 277. Not counted in living-area lists;"
            " rooms kept for quantities only, such as finishes.",
        ],
        "233_note": "No longer counted since 1 January 2004.",
        "235_heads": ["No.", "Kind of net area", "Use group"],
        "235_kinds": ["Usable area", "Technical area", "Circulation area"],
        "235_groups": ["Living and staying", "Office work", "Production, manual and machine work, research",
                       "Storage, distribution and sale", "Education, teaching and culture", "Healing and care",
                       "Other uses", "Technical installations", "Horizontal and vertical circulation"],
    },
    "DE": {
        "floors": ["2. Obergeschoss", "1. Obergeschoss", "Erdgeschoss", "Garage"],
        "r": "Allseitig umschlossene Räume und Grundflächen.",
        "s": "Mit dem Bauwerk verbundene, nicht allseitig umschlossene Räume und Grundflächen"
             " (Balkon, Loggia, Vordach).",
        "233_titles": ["Wohnräume", "Zubehörräume", "Wirtschaftsräume", "Keine Wohnräume"],
        "233_texts": [
            "Räume von Wohnungen und Wohnheimen, mit Wintergärten, Schwimmbädern, Balkonen, Loggien und"
            " Terrassen. Treppen mit mehr als drei Steigungen und deren Podeste ausgenommen.",
            "Kellerräume, Waschküchen, Abstellräume außerhalb der Wohnung, Dachböden, Trockenräume, Schuppen,"
            " Heizungsräume, Garagen und ähnliche Räume.",
            "Futterküchen, Vorratsräume, Backstuben, Räucherkammern, Ställe, Scheunen, Abstellräume und"
            " ähnliche Räume.",
            "Geschäftsräume, Werkstätten, Büros: sie fallen unter DIN 277. Nicht in Wohnflächenlisten gezählt;"
            " Räume nur für Mengen, etwa den Ausbau.",
        ],
        "233_note": "Seit 1. Januar 2004 nicht mehr angerechnet.",
        "235_heads": ["Nr.", "Netto-Raumfläche", "Nutzungsgruppe"],
        "235_kinds": ["Nutzungsfläche", "Technikfläche", "Verkehrsfläche"],
        "235_groups": ["Wohnen und Aufenthalt", "Büroarbeit", "Produktion, Hand- und Maschinenarbeit, Forschung",
                       "Lagern, Verteilen und Verkaufen", "Bildung, Unterricht und Kultur", "Heilen und Pflegen",
                       "Sonstige Nutzungen", "Technische Anlagen", "Horizontale und vertikale Verkehrserschließung"],
    },
    "IT": {
        "floors": ["2° piano", "1° piano", "Piano terra", "Garage"],
        "r": "Locali e superfici chiusi su tutti i lati.",
        "s": "Locali e superfici collegati all'edificio ma non chiusi su tutti i lati (balcone, loggia, pensilina).",
        "233_titles": ["Locali abitativi", "Locali accessori", "Locali di servizio", "Locali non abitativi"],
        "233_texts": [
            "Locali di abitazioni e residenze, con giardini d'inverno, piscine, balconi, logge e terrazze."
            " Escluse le scale di più di tre gradini e i loro pianerottoli.",
            "Cantine, lavanderie, ripostigli fuori dall'abitazione, soffitte, stenditoi, rimesse, locali caldaia,"
            " garage e simili.",
            "Cucine per mangimi, dispense, forni, affumicatoi, stalle, fienili, ripostigli e simili.",
            "Negozi, officine, uffici: rientrano nella DIN 277. Non conteggiati negli elenchi della superficie"
            " abitabile; locali tenuti solo per le quantità, come le finiture.",
        ],
        "233_note": "Non più conteggiati dal 1° gennaio 2004.",
        "235_heads": ["N.", "Tipo di superficie netta", "Gruppo d'uso"],
        "235_kinds": ["Superficie utile", "Superficie tecnica", "Superficie di circolazione"],
        "235_groups": ["Abitare e soggiornare", "Lavoro d'ufficio", "Produzione, lavoro manuale e a macchina, ricerca",
                       "Deposito, distribuzione e vendita", "Formazione, insegnamento e cultura", "Cura e assistenza",
                       "Altri usi", "Impianti tecnici", "Circolazione orizzontale e verticale"],
    },
    "ES": {
        "floors": ["2.ª planta", "1.ª planta", "Planta baja", "Garaje"],
        "r": "Locales y superficies cerrados por todos los lados.",
        "s": "Locales y superficies unidos al edificio pero no cerrados por todos los lados"
             " (balcón, logia, marquesina).",
        "233_titles": ["Locales habitables", "Locales anexos", "Locales de servicio", "Locales no habitables"],
        "233_texts": [
            "Locales de viviendas y residencias, con jardines de invierno, piscinas, balcones, logias y terrazas."
            " Excluidas las escaleras de más de tres peldaños y sus rellanos.",
            "Sótanos, lavaderos, trasteros fuera de la vivienda, desvanes, tendederos, cobertizos,"
            " salas de calderas, garajes y similares.",
            "Cocinas de pienso, despensas, hornos, ahumaderos, establos, graneros, trasteros y similares.",
            "Tiendas, talleres, oficinas: entran en la DIN 277. No se computan en las listas de superficie"
            " habitable; locales solo para mediciones, como los acabados.",
        ],
        "233_note": "Ya no se computan desde el 1 de enero de 2004.",
        "235_heads": ["N.º", "Tipo de superficie neta", "Grupo de uso"],
        "235_kinds": ["Superficie útil", "Superficie técnica", "Superficie de circulación"],
        "235_groups": ["Vivienda y estancia", "Trabajo de oficina",
                       "Producción, trabajo manual y con máquinas, investigación", "Almacenaje, distribución y venta",
                       "Formación, enseñanza y cultura", "Curación y cuidados", "Otros usos",
                       "Instalaciones técnicas", "Circulación horizontal y vertical"],
    },
    "HR": {
        "floors": ["2. kat", "1. kat", "Prizemlje", "Garaža"],
        "r": "Prostorije i površine zatvorene sa svih strana.",
        "s": "Prostorije i površine povezane sa zgradom, ali nisu zatvorene sa svih strana"
             " (balkon, loža, nadstrešnica).",
        "233_titles": ["Stambene prostorije", "Pomoćne prostorije", "Gospodarske prostorije", "Nestambene prostorije"],
        "233_texts": [
            "Prostorije stanova i domova, sa zimskim vrtovima, bazenima, balkonima, ložama i terasama."
            " Bez stubišta s više od tri stube i njihovih podesta.",
            "Podrumi, praonice, spremišta izvan stana, tavani, sušionice, šupe, kotlovnice, garaže i slične"
            " prostorije.",
            "Kuhinje za stočnu hranu, ostave, pekarnice, pušnice, staje, štagljevi, spremišta i slične prostorije.",
            "Trgovine, radionice, uredi: pripadaju DIN 277. Ne računaju se u popisima stambene površine;"
            " prostorije samo za količine, npr. završni radovi.",
        ],
        "233_note": "Ne računaju se od 1. siječnja 2004.",
        "235_heads": ["Br.", "Vrsta neto površine", "Grupa namjene"],
        "235_kinds": ["Korisna površina", "Tehnička površina", "Prometna površina"],
        "235_groups": ["Stanovanje i boravak", "Uredski rad", "Proizvodnja, ručni i strojni rad, istraživanje",
                       "Skladištenje, distribucija i prodaja", "Obrazovanje, nastava i kultura", "Liječenje i njega",
                       "Ostale namjene", "Tehnička postrojenja", "Horizontalni i vertikalni promet"],
    },
    "RO": {
        "floors": ["Etajul 2", "Etajul 1", "Parter", "Garaj"],
        "r": "Încăperi și suprafețe închise pe toate laturile.",
        "s": "Încăperi și suprafețe legate de clădire, dar neînchise pe toate laturile (balcon, logie, copertină).",
        "233_titles": ["Încăperi de locuit", "Încăperi anexe", "Încăperi de serviciu", "Încăperi nelocuibile"],
        "233_texts": [
            "Încăperi ale locuințelor și căminelor, cu grădini de iarnă, piscine, balcoane, logii și terase."
            " Fără scările de peste trei trepte și podestele lor.",
            "Pivnițe, spălătorii, debarale în afara locuinței, poduri, uscătorii, șoproane, centrale termice,"
            " garaje și altele asemenea.",
            "Bucătării pentru furaje, cămări, brutării, afumătorii, grajduri, hambare, debarale și altele asemenea.",
            "Magazine, ateliere, birouri: intră sub DIN 277. Nu se numără în listele de suprafață locuibilă;"
            " încăperi doar pentru cantități, ca finisajele.",
        ],
        "233_note": "Nu se mai iau în calcul din 1 ianuarie 2004.",
        "235_heads": ["Nr.", "Tip de suprafață netă", "Grupă de utilizare"],
        "235_kinds": ["Suprafață utilă", "Suprafață tehnică", "Suprafață de circulație"],
        "235_groups": ["Locuire și ședere", "Muncă de birou", "Producție, muncă manuală și mecanică, cercetare",
                       "Depozitare, distribuție și vânzare", "Educație, învățământ și cultură",
                       "Tratament și îngrijire", "Alte utilizări", "Instalații tehnice",
                       "Circulație orizontală și verticală"],
    },
    "RU": {
        "floors": ["3-й этаж", "2-й этаж", "1-й этаж", "Гараж"],
        "r": "Помещения и площади, закрытые со всех сторон.",
        "s": "Помещения и площади, связанные со зданием, но не закрытые со всех сторон (балкон, лоджия, навес).",
        "233_titles": ["Жилые помещения", "Подсобные помещения", "Хозяйственные помещения", "Нежилые помещения"],
        "233_texts": [
            "Помещения квартир и общежитий, с зимними садами, бассейнами, балконами, лоджиями и террасами."
            " Без лестниц более трёх ступеней и их площадок.",
            "Подвалы, прачечные, кладовые вне квартиры, чердаки, сушильни, сараи, котельные, гаражи"
            " и подобные помещения.",
            "Кормокухни, кладовые, пекарни, коптильни, хлевы, сенники, кладовые и подобные помещения.",
            "Магазины, мастерские, офисы: относятся к DIN 277. Не учитываются в списках жилой площади;"
            " помещения только для объёмов, например отделки.",
        ],
        "233_note": "Не учитываются с 1 января 2004 г.",
        "235_heads": ["№", "Вид площади нетто", "Группа использования"],
        "235_kinds": ["Полезная площадь", "Техническая площадь", "Площадь коммуникаций"],
        "235_groups": ["Проживание и пребывание", "Офисная работа",
                       "Производство, ручной и машинный труд, исследования", "Хранение, распределение и продажа",
                       "Образование, обучение и культура", "Лечение и уход", "Прочее использование",
                       "Технические установки", "Горизонтальные и вертикальные коммуникации"],
    },
    "CS": {
        "floors": ["2. patro", "1. patro", "Přízemí", "Garáž"],
        "r": "Místnosti a plochy uzavřené ze všech stran.",
        "s": "Místnosti a plochy spojené se stavbou, ale neuzavřené ze všech stran (balkon, lodžie, přístřešek).",
        "233_titles": ["Obytné místnosti", "Příslušenství", "Hospodářské místnosti", "Neobytné místnosti"],
        "233_texts": [
            "Místnosti bytů a domovů, se zimními zahradami, bazény, balkony, lodžiemi a terasami."
            " Bez schodišť s více než třemi stupni a jejich podest.",
            "Sklepy, prádelny, komory mimo byt, půdy, sušárny, kůlny, kotelny, garáže a podobné místnosti.",
            "Kuchyně pro krmivo, spíže, pekárny, udírny, chlévy, stodoly, komory a podobné místnosti.",
            "Obchody, dílny, kanceláře: spadají pod DIN 277. Nezapočítávají se do seznamů obytné plochy;"
            " místnosti jen pro výměry, např. povrchové úpravy.",
        ],
        "233_note": "Od 1. ledna 2004 se již nezapočítávají.",
        "235_heads": ["Č.", "Druh čisté plochy", "Skupina užívání"],
        "235_kinds": ["Užitná plocha", "Technická plocha", "Dopravní plocha"],
        "235_groups": ["Bydlení a pobyt", "Kancelářská práce", "Výroba, ruční a strojní práce, výzkum",
                       "Skladování, distribuce a prodej", "Vzdělávání, výuka a kultura", "Léčení a péče",
                       "Ostatní užívání", "Technická zařízení", "Horizontální a vertikální komunikace"],
    },
    "SL": {
        "floors": ["2. nadstropje", "1. nadstropje", "Pritličje", "Garaža"],
        "r": "Prostori in površine, zaprti z vseh strani.",
        "s": "Prostori in površine, povezani s stavbo, a ne zaprti z vseh strani (balkon, loža, nadstrešek).",
        "233_titles": ["Bivalni prostori", "Pomožni prostori", "Gospodarski prostori", "Nebivalni prostori"],
        "233_texts": [
            "Prostori stanovanj in domov, z zimskimi vrtovi, bazeni, balkoni, ložami in terasami."
            " Brez stopnišč z več kot tremi stopnicami in njihovih podestov.",
            "Kleti, pralnice, shrambe zunaj stanovanja, podstrešja, sušilnice, lope, kotlovnice, garaže"
            " in podobni prostori.",
            "Kuhinje za krmo, shrambe, pekarne, sušilnice mesa, hlevi, skednji, shrambe in podobni prostori.",
            "Trgovine, delavnice, pisarne: spadajo pod DIN 277. Ne štejejo se v sezname bivalne površine;"
            " prostori samo za količine, npr. zaključna dela.",
        ],
        "233_note": "Od 1. januarja 2004 se ne štejejo več.",
        "235_heads": ["Št.", "Vrsta neto površine", "Skupina uporabe"],
        "235_kinds": ["Uporabna površina", "Tehnična površina", "Komunikacijska površina"],
        "235_groups": ["Bivanje in zadrževanje", "Pisarniško delo", "Proizvodnja, ročno in strojno delo, raziskave",
                       "Skladiščenje, distribucija in prodaja", "Izobraževanje, pouk in kultura",
                       "Zdravljenje in nega", "Druge rabe", "Tehnične naprave", "Vodoravne in navpične komunikacije"],
    },
    "SK": {
        "floors": ["2. poschodie", "1. poschodie", "Prízemie", "Garáž"],
        "r": "Miestnosti a plochy uzavreté zo všetkých strán.",
        "s": "Miestnosti a plochy spojené so stavbou, ale neuzavreté zo všetkých strán (balkón, lodžia, prístrešok).",
        "233_titles": ["Obytné miestnosti", "Príslušenstvo", "Hospodárske miestnosti", "Neobytné miestnosti"],
        "233_texts": [
            "Miestnosti bytov a domovov, so zimnými záhradami, bazénmi, balkónmi, lodžiami a terasami."
            " Bez schodísk s viac ako tromi stupňami a ich podest.",
            "Pivnice, práčovne, komory mimo bytu, povaly, sušiarne, kôlne, kotolne, garáže a podobné miestnosti.",
            "Kuchyne na krmivo, špajze, pekárne, údiarne, maštale, stodoly, komory a podobné miestnosti.",
            "Obchody, dielne, kancelárie: patria pod DIN 277. Nezapočítavajú sa do zoznamov obytnej plochy;"
            " miestnosti len pre výmery, napr. povrchové úpravy.",
        ],
        "233_note": "Od 1. januára 2004 sa už nezapočítavajú.",
        "235_heads": ["Č.", "Druh čistej plochy", "Skupina využitia"],
        "235_kinds": ["Úžitková plocha", "Technická plocha", "Dopravná plocha"],
        "235_groups": ["Bývanie a pobyt", "Kancelárska práca", "Výroba, ručná a strojová práca, výskum",
                       "Skladovanie, distribúcia a predaj", "Vzdelávanie, výučba a kultúra",
                       "Liečenie a starostlivosť", "Ostatné využitie", "Technické zariadenia",
                       "Horizontálna a vertikálna komunikácia"],
    },
}


def read_room_names():
    """The 14 room names of each language, from the table translation_room."""
    with open(TABLES, encoding="utf-8") as f:
        source = f.read()
    start = source.index("const OrderedTable<QStringList> translation_room")
    end = source.index("};", start)
    block = source[start:end]
    names = {}
    for match in re.finditer(r'\{"([A-Z]{2})",\s*\{(.*?)\}\}', block, re.S):
        names[match.group(1)] = re.findall(r'QStringLiteral\("((?:[^"\\]|\\.)*)"\)', match.group(2))
    for code in LANGUAGES:
        if len(names.get(code, [])) != 14:
            sys.exit("draw_room_pictures: no 14 room names for %s in %s" % (code, TABLES))
    return names


# Text measures: an estimate of DejaVu Sans widths (a little wide, so texts fit).
def char_width(ch):
    if ch in "il.,:;'|!í":
        return 0.32
    if ch in " fjtrI()-":
        return 0.42
    if ch.isupper() or ch in "mwMWшщжюфыЖШЩЮФЫ":
        return 0.74
    return 0.6


def text_width(text, size, bold=False):
    return sum(char_width(c) for c in text) * size * (1.2 if bold else 1.08)


def wrap(text, width, size, bold=False):
    lines, line = [], ""
    for word in text.split():
        trial = word if not line else line + " " + word
        if text_width(trial, size, bold) <= width or not line:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def fit_lines(text, width, height, size, bold=False, minimum=6.5, line_factor=1.25):
    """Wraps the text into the box, smaller until it fits; (lines, size, line height)."""
    while True:
        lines = wrap(text, width, size, bold)
        step = size * line_factor
        widest = max(text_width(l, size, bold) for l in lines)
        if (len(lines) * step <= height and widest <= width) or size <= minimum:
            return lines, size, step
        size -= 0.5


class Svg:
    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        self.parts = []
        if background:
            self.rect(0, 0, width, height, fill=background)

    def rect(self, x, y, w, h, fill="none", stroke="none", width=1, rx=0, dash=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.parts.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" '
                          'stroke-width="%g"%s/>' % (x, y, w, h, rx, fill, stroke, width, extra))

    def line(self, x1, y1, x2, y2, stroke=LINE, width=1.5, dash=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.parts.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g"%s/>'
                          % (x1, y1, x2, y2, stroke, width, extra))

    def polyline(self, points, stroke=LINE, width=1.5, fill="none", closed=False):
        tag = "polygon" if closed else "polyline"
        pts = " ".join("%g,%g" % p for p in points)
        self.parts.append('<%s points="%s" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
                          % (tag, pts, fill, stroke, width))

    def text(self, x, y, text, size=9, anchor="start", bold=False, fill="#000000", italic=False):
        style = ' font-weight="bold"' if bold else ""
        style += ' font-style="italic"' if italic else ""
        self.parts.append('<text x="%g" y="%g" font-size="%g" text-anchor="%s" fill="%s"%s>%s</text>'
                          % (x, y, size, anchor, fill, style, escape(text)))

    def fitted_text(self, x, y, text, width, size=9, anchor="start", **style):
        while text_width(text, size, style.get("bold", False)) > width and size > 6:
            size -= 0.5
        self.text(x, y, text, size, anchor, **style)

    def paragraph(self, x, top, width, height, text, size=9, valign="top", **style):
        lines, size, step = fit_lines(text, width, height, size, style.get("bold", False))
        y = top + size
        if valign == "middle":
            y = top + (height - len(lines) * step) / 2 + size * 0.95
        for line in lines:
            self.text(x, y, line, size, **style)
            y += step
        return y - step + size * 0.3

    def save(self, path):
        body = "\n".join("  " + p for p in self.parts)
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                    'font-family="%s">\n%s\n</svg>\n' % (self.width, self.height, self.width, self.height,
                                                          FONT, body))


def ground(svg, x1, x2, y):
    svg.line(x1, y, x2, y, width=2)
    for x in range(int(x1) + 4, int(x2), 8):
        svg.line(x, y + 1, x - 5, y + 6, width=0.8)


def draw_231(code, rooms):
    t = TEXTS[code]
    svg = Svg(321, 450, "#ffffff")
    # Floors: (top, bottom) of the rooms, the code buttons lie at y 147, 214 and 280.
    floors = [(124, 188), (192, 254), (258, 322)]
    left, right, wall = 66, 254, 4
    # Enclosed rooms.
    for top, bottom in floors:
        svg.rect(left + wall, top, right - left - 2 * wall, bottom - top, fill=R_FILL)
    # Open parts: balcony, loggia and the covered area outside.
    svg.rect(right, 128, 60, 60, fill=S_FILL)
    svg.rect(right, 192, 60, 62, fill=S_FILL)
    svg.rect(8, 242, left - 8, 80, fill=S_FILL)
    # Roof and attic.
    svg.polyline([(52, 126), (160, 46), (268, 126)], width=2.5, fill="#dcdcdc", closed=True)
    # Walls and slabs.
    svg.rect(left, 120, wall, 202, fill=LINE)
    svg.rect(right - wall, 120, wall, 202, fill=LINE)
    for y in (120, 188, 254):
        svg.rect(left, y, right - left, 4, fill=LINE)
    for top, bottom in floors:
        svg.rect(158, top, 4, bottom - top, fill=LINE)
    # Balcony slab and railing, loggia slab and railing.
    svg.rect(right, 188, 62, 4, fill=LINE)
    svg.polyline([(right, 160), (314, 160), (314, 188)], width=1.5)
    svg.rect(right, 254, 62, 4, fill=LINE)
    svg.polyline([(right, 228), (314, 228), (314, 254)], width=1.5)
    # Canopy over the open area outside, on a post.
    svg.rect(4, 238, left - 4, 4, fill=LINE)
    svg.rect(5, 242, 2, 80, fill=LINE)
    # Garage door.
    svg.rect(right - wall - 1, 270, 6, 52, fill="#ffffff", stroke=LINE, width=1)
    ground(svg, 0, 321, 322)
    # Labels over the buttons (button centres x 110.5 and 208.5).
    labels = [t["floors"][0], t["floors"][1], t["floors"][2]]
    for (top, _), label in zip(floors, labels):
        svg.fitted_text(110.5, top + 17, label, 82, 9, "middle")
    svg.fitted_text(208.5, floors[0][0] + 17, t["floors"][0], 82, 9, "middle")
    svg.fitted_text(208.5, floors[1][0] + 17, t["floors"][1], 82, 9, "middle")
    svg.fitted_text(208.5, floors[2][0] + 17, t["floors"][3], 82, 9, "middle")
    svg.fitted_text(284, 141, rooms[BALCON_INDEX], 58, 9, "middle")
    svg.fitted_text(284, 207, rooms[LOGGIAS_INDEX], 58, 9, "middle")
    # Legend.
    y = 334
    for fill, letter, text in ((R_FILL, "R", t["r"]), (S_FILL, "S", t["s"])):
        svg.rect(8, y + 2, 22, 16, fill=fill, stroke=LINE, width=1)
        svg.text(19, y + 14, letter, 11, "middle", bold=True)
        y = svg.paragraph(38, y, 276, 42, text, 9) + 6
    return svg


def draw_233(code):
    t = TEXTS[code]
    svg = Svg(378, 455, "#ffffff")
    # Panels under the code buttons at y 16, 114, 213 and 311 (x 19, 75 wide).
    tops = [8, 106, 205, 303]
    heights = [92, 93, 92, 106]
    for k, (top, height) in enumerate(zip(tops, heights)):
        svg.rect(8, top, 362, height, fill="#ffffff", stroke=BLUE, width=1.5, rx=4)
        svg.rect(9, top + 1, 360, 38, fill=LIGHT_BLUE, rx=3)
        svg.line(9, top + 39, 369, top + 39, stroke=BLUE, width=1)
        svg.fitted_text(104, top + 25, t["233_titles"][k], 258, 11, bold=True, fill="#1f3d66")
        room = height - 48
        if k == 2:
            end = svg.paragraph(16, top + 44, 346, room - 14, t["233_texts"][k], 9)
            svg.fitted_text(16, end + 11, t["233_note"], 346, 9, italic=True, fill="#b00020")
        else:
            svg.paragraph(16, top + 44, 346, room, t["233_texts"][k], 9)
    return svg


def draw_235(code):
    t = TEXTS[code]
    svg = Svg(650, 377, "#ffffff")
    x0, x1, x2, x3, x4 = 4, 30, 205, 560, 646
    top, head, row = 4, 44, 32
    bottom = head + 9 * row
    svg.rect(x0, top, x4 - x0, head - top, fill=LIGHT_BLUE)
    svg.rect(x0, head, x1 - x0, 7 * row, fill="#f4f7fb")
    svg.rect(x1, head, x2 - x1, 7 * row, fill="#fbf7ea")
    svg.rect(x1, head + 7 * row, x2 - x1, 2 * row, fill="#eef6ee")
    # Grid: the kind of area is one cell for the seven use groups.
    svg.rect(x0, top, x4 - x0, bottom - top, stroke=LINE, width=1.5)
    for x in (x1, x2, x3):
        svg.line(x, top, x, bottom, width=1)
    svg.line(x0, head, x4, head, width=1.5)
    for i in range(1, 9):
        y = head + i * row
        if i < 7:
            svg.line(x0, y, x1, y, width=0.8)
            svg.line(x2, y, x4, y, width=0.8)
        else:
            svg.line(x0, y, x4, y, width=1)
    heads = t["235_heads"]
    svg.fitted_text((x0 + x1) / 2, 29, heads[0], x1 - x0 - 2, 9, "middle", bold=True)
    svg.paragraph(x1 + 6, top, x2 - x1 - 10, head - top, heads[1], 10, "middle", bold=True)
    svg.paragraph(x2 + 7, top, x3 - x2 - 12, head - top, heads[2], 10, "middle", bold=True)
    svg.paragraph(x3 + 5, top, x4 - x3 - 8, head - top, "DIN 277-1: 2016", 10, "middle", bold=True)
    for i in range(9):
        y = head + i * row
        svg.text((x0 + x1) / 2, y + 20, str(i + 1), 10, "middle")
        svg.paragraph(x2 + 7, y, x3 - x2 - 12, row, t["235_groups"][i], 10, "middle")
    # Kinds of area: the usable area under its button (x 34, y 47), the others beside theirs.
    svg.paragraph(x1 + 6, head + 36, x2 - x1 - 12, 7 * row - 44, t["235_kinds"][0], 11, bold=True)
    for k, i in ((1, 7), (2, 8)):
        svg.paragraph(80, head + i * row, x2 - 84, row, t["235_kinds"][k], 9, "middle", bold=True)
    return svg


def draw_schema():
    svg = Svg(574, 520)
    black = "#000000"
    # Levels: the room buttons lie at y 190, 270, 350 and 430, 71 high.
    slabs = [186, 266, 346, 426, 506]
    left, right = 128, 483
    # Roof over three roof spaces (buttons at x 170, 270 and 380, from y 80).
    eave_left, eave_right, eave_y, ridge = 112, 499, 190, (305.5, 34)
    svg.polyline([(eave_left, eave_y), ridge, (eave_right, eave_y)], stroke=black, width=3)

    def roof_y(x):
        if x <= ridge[0]:
            return eave_y - (x - eave_left) * (eave_y - ridge[1]) / (ridge[0] - eave_left)
        return eave_y - (eave_right - x) * (eave_y - ridge[1]) / (eave_right - ridge[0])

    # Partitions of the three roof spaces, and the knee walls.
    for x, width in ((266, 2), (376, 2), (162, 2), (449, 2)):
        svg.line(x, 186, x, roof_y(x) + 1, stroke=black, width=width)
    # Outer walls and slabs.
    for y in slabs:
        svg.line(left, y, right, y, stroke=black, width=3)
    svg.line(left, 186, left, 506, stroke=black, width=3)
    svg.line(right, 266, right, 506, stroke=black, width=3)
    # Loggia: open to the right at the upper level, a railing instead of a wall.
    svg.polyline([(right, 236), (right, 266)], stroke=black, width=1.5)
    svg.line(right - 4, 236, right + 2, 236, stroke=black, width=1.5)
    # Partitions between the middle rooms and the right-hand rooms.
    for top, bottom in zip(slabs[:-1], slabs[1:]):
        svg.line(376, top, 376, bottom, stroke=black, width=2)
    # Windows in the outer walls.
    for y in (286, 366):
        svg.rect(left - 3, y, 6, 30, fill="#ffffff", stroke=black, width=1.5)
    svg.rect(right - 3, 286, 6, 30, fill="#ffffff", stroke=black, width=1.5)
    # Door to the hall, under the level above.
    svg.rect(right - 3, 372, 6, 52, fill="#ffffff", stroke=black, width=1.5)
    # Balconies on the left at the two upper levels.
    for y in (266, 346):
        svg.line(40, y, left, y, stroke=black, width=3)
        svg.polyline([(40, y), (40, y - 30), (left, y - 30)], stroke=black, width=1.5)
        for x in range(52, int(left), 14):
            svg.line(x, y - 30, x, y, stroke=black, width=0.8)
    # Ground at the level of the lowest slab's top, outside stair down on the left.
    ground(svg, 0, 40, 426)
    svg.line(40, 426, 40, 510, stroke=black, width=3)
    steps = [(40 + 15 * i, 426 + 13 * i) for i in range(7)]
    points = []
    for x, y in steps[:-1]:
        points += [(x, y), (x + 15, y)]
        points += [(x + 15, y + 13)]
    svg.polyline([(40, 426)] + points[1:], stroke=black, width=2)
    svg.line(40, 506, left, 506, stroke=black, width=3)
    # Yard on the right: a light well with a grating at ground level.
    svg.line(right, 506, 572, 506, stroke=black, width=3)
    svg.line(572, 426, 572, 510, stroke=black, width=3)
    svg.line(right, 426, 572, 426, stroke=black, width=1.5, dash="6 4")
    ground(svg, 572, 574, 426)
    for x in range(int(right) + 8, 572, 10):
        svg.line(x, 507, x - 6, 514, stroke=black, width=0.8)
    for x in range(int(left) + 8, int(right), 10):
        svg.line(x, 507, x - 6, 514, stroke=black, width=0.8)
    return svg


def main():
    rooms = read_room_names()
    os.makedirs(OUT, exist_ok=True)
    written = []
    for code in LANGUAGES:
        lower = code.lower()
        for name, svg in (("room_231_%s.svg" % lower, draw_231(code, rooms[code])),
                          ("room_233_%s.svg" % lower, draw_233(code)),
                          ("room_235_%s.svg" % lower, draw_235(code))):
            svg.save(os.path.join(OUT, name))
            written.append(name)
    draw_schema().save(os.path.join(OUT, "room_schema.svg"))
    written.append("room_schema.svg")
    print("draw_room_pictures: %d pictures in %s" % (len(written), OUT))


if __name__ == "__main__":
    main()
