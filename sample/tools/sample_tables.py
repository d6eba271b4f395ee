"""Invented content shared by the two sample generators: the attribute
definitions, trades, layers, drawing resources and object types of the
sample Tectora installations.  Everything here is made up for the sample."""

# Bits of the attribute group mask.
BENUTZER = 1 << 0
MENGEN = 1 << 1
ALLGEMEIN = 1 << 2
ARCHALLG = 1 << 3
DIN277 = 1 << 6
TEILBILD = 1 << 7
MATERIAL = 1 << 30
IFC = 1 << 31

# Trades (attribute 209): key, French, English.
TRADES = [
    ("1", "Terrassement", "Earthworks"),
    ("2", "Gros œuvre", "Structural work"),
    ("3", "Charpente", "Carpentry"),
    ("4", "Couverture", "Roofing"),
    ("5", "Menuiseries extérieures", "External joinery"),
    ("6", "Plâtrerie - Isolation", "Plastering - Insulation"),
    ("7", "Menuiseries intérieures", "Internal joinery"),
    ("8", "Carrelage - Faïence", "Tiling"),
    ("9", "Peinture", "Painting"),
    ("10", "Électricité", "Electrical work"),
    ("11", "Plomberie - Sanitaire", "Plumbing"),
    ("12", "Chauffage - Ventilation", "Heating - Ventilation"),
]

IFC_TYPES = [
    ("0", "Indéfini", "Undefined"),
    ("1", "IfcBeam", "IfcBeam"),
    ("3", "IfcColumn", "IfcColumn"),
    ("4", "IfcCovering", "IfcCovering"),
    ("6", "IfcDoor", "IfcDoor"),
    ("8", "IfcFooting", "IfcFooting"),
    ("14", "IfcRoof", "IfcRoof"),
    ("16", "IfcSlab", "IfcSlab"),
    ("17", "IfcStair", "IfcStair"),
    ("18", "IfcWall", "IfcWall"),
    ("19", "IfcWindow", "IfcWindow"),
]

MANUFACTURERS = ["Matériaux Durand", "Béton du Rhône", "Tuileries de l'Est", "Bois & Cie", "Isola Plus"]
SUPPLIERS = ["Négoce Martin", "Comptoir du Bâtiment", "Scierie Vallée"]
STRENGTH_CLASSES = [("1", "C16/20"), ("2", "C20/25"), ("3", "C25/30"), ("4", "C30/37")]


def _thickness_options(comma):
    values = ["0.050", "0.100", "0.150", "0.200", "0.250"]
    if comma:
        values = [v.replace(".", ",") for v in values]
    return [(str(i + 1), v, v) for i, v in enumerate(values)]


def host_attributes(comma):
    """Definitions of the host's attribute collection (Etc\\Xml).

    Each entry: number, datatype, French name, English name, group mask,
    editor, unit, min, max, modify, visible.  The editor is ("TextBox",),
    ("CheckBox",), ("Formula", text), ("ComboBox", options) or
    ("Enumeration", options), options being (key, French, English)."""
    tb = ("TextBox",)
    A = []

    def add(num, dt, fr, en, grp, editor=tb, unit="", mn="", mx="", modify="true", visible="true"):
        A.append((num, dt, fr, en, grp, editor, unit, mn, mx, modify, visible))

    add(13, "I", "Type d'objet", "Object type", ARCHALLG)
    add(76, "C", "Filtre d'objets", "Object filter", MENGEN | ALLGEMEIN, ("Formula", ""))
    add(81, "R", "Surface VOB", "VOB area", MENGEN, unit="m²")
    add(83, "C", "Code", "Code", ALLGEMEIN | ARCHALLG)
    add(96, "C", "Matériau dynamique", "Dynamic material", MENGEN | ALLGEMEIN, ("Formula", ""))
    add(99, "I", "Quantité saisie", "Entered quantity", MENGEN)
    add(110, "I", "Priorité de calcul", "Calculation priority", ALLGEMEIN, mn="0", mx="100")
    add(111, "I", "Remplissage", "Filling", MATERIAL | ARCHALLG)
    add(118, "I", "Type de remplissage", "Filling type", MATERIAL | ARCHALLG)
    add(120, "I", "Unité de calcul", "Calculation unit", ALLGEMEIN | MENGEN)
    add(141, "I", "Calque", "Layer", TEILBILD | ALLGEMEIN)
    add(180, "I", "Nombre de pièces", "Number of pieces", MENGEN | ALLGEMEIN, ("Formula", ""))
    add(202, "C", "Unité", "Unit", ALLGEMEIN | MENGEN)
    add(203, "R", "Prix", "Price", ALLGEMEIN | MENGEN, unit="€")
    add(207, "C", "Description", "Description", ALLGEMEIN | ARCHALLG)
    add(208, "C", "Texte long", "Long text", ALLGEMEIN)
    add(209, "I", "Corps d'état", "Trade", ALLGEMEIN | ARCHALLG, ("Enumeration", TRADES))
    add(215, "R", "Quantité", "Quantity", MENGEN, ("Formula", ""))
    add(220, "R", "Longueur", "Length", MENGEN, unit="m")
    add(221, "R", "Largeur", "Width", MENGEN, unit="m")
    add(222, "R", "Hauteur", "Height", MENGEN, unit="m")
    add(223, "R", "Volume", "Volume", MENGEN, unit="m³")
    add(229, "R", "Surface", "Area", MENGEN, unit="m²")
    add(231, "C", "Enceinte de la pièce", "Room enclosure", DIN277, ("ComboBox", []))
    add(232, "C", "Type de surface", "Area type", DIN277, ("ComboBox", []))
    add(233, "C", "Type de surface habitable", "Living area type", DIN277, ("Enumeration", []))
    add(235, "C", "Catégorie d'utilisation", "Use category", DIN277, ("ComboBox", []))
    add(252, "I", "Couleur de remplissage", "Filling colour", MATERIAL | ARCHALLG)
    add(264, "R", "Facteur de surface", "Area factor", DIN277, mn="0", mx="10")
    add(266, "R", "Facteur de volume", "Volume factor", DIN277, mn="0", mx="10")
    add(267, "R", "Formule de quantité", "Quantity formula", MENGEN | ALLGEMEIN, ("Formula", ""))
    add(335, "C", "Texture", "Texture", MATERIAL | ARCHALLG)
    add(336, "C", "Image de remplissage", "Filling image", MATERIAL | ARCHALLG)
    add(339, "C", "Ajustement", "Adjustment", ARCHALLG, ("Enumeration", [
        ("0", "Aucune", "None"), ("1", "Dynamique", "Dynamic"), ("2", "Fixe", "Fixed")]))
    add(345, "I", "Type de ligne", "Line type", TEILBILD)
    add(346, "I", "Épaisseur de trait", "Pen thickness", TEILBILD)
    add(347, "I", "Couleur du trait", "Line colour", TEILBILD)
    add(349, "I", "Propriétés reprises du calque", "Properties from layer", TEILBILD)
    add(505, "D", "Date de création", "Date created", ALLGEMEIN)
    add(506, "C", "Fabricant", "Manufacturer", MATERIAL | ALLGEMEIN,
        ("ComboBox", [(str(i + 1), m, m) for i, m in enumerate(MANUFACTURERS)]))
    add(508, "I", "Porteur", "Load-bearing", MATERIAL | ARCHALLG, ("CheckBox",))
    add(512, "R", "Épaisseur", "Thickness", MATERIAL, ("ComboBox", _thickness_options(comma)), unit="m")
    add(513, "I", "Nombre de couches", "Number of layers", MATERIAL,
        ("ComboBox", [(str(i), str(i), str(i)) for i in range(1, 5)]), mn="1", mx="4")
    add(600, "I", "Sans remplissage", "No filling", MATERIAL, ("CheckBox",))
    add(684, "I", "Type IFC", "IFC type", IFC, ("Enumeration", IFC_TYPES))
    add(18313, "C", "Identifiant IFC", "IFC identifier", IFC, modify="false")
    add(18358, "C", "Ensemble d'attributs", "Attribute set", IFC)
    return A


def layout_attributes():
    """The host's LocalLayoutAttributeDefinition collection."""
    return [
        (1200, "C", "Format du plan", "Sheet size", 1 << 14, ("ComboBox", [
            ("1", "A0", "A0"), ("2", "A1", "A1"), ("3", "A3", "A3")]), "", "", "", "true", "true"),
        (1201, "C", "Indice du plan", "Drawing revision", 1 << 4, ("TextBox",), "", "", "", "true", "false"),
    ]


def office_attributes():
    """The office's own attributes (Std\\Xml): user attributes and one imported attribute."""
    tb = ("TextBox",)
    return [
        (2001, "R", "Prix unitaire", "Unit price", BENUTZER, tb, "€", "0", "", "true", "true"),
        (2002, "C", "Fournisseur", "Supplier", BENUTZER,
         ("ComboBox", [(str(i + 1), s, s) for i, s in enumerate(SUPPLIERS)]), "", "", "", "true", "true"),
        (2003, "C", "Date de révision", "Date of revision", BENUTZER, tb, "", "", "", "true", "true"),
        (2004, "C", "Référence fournisseur", "Supplier reference", BENUTZER, tb, "", "", "", "true", "true"),
        (2010, "C", "Classe de résistance", "Strength class", BENUTZER,
         ("Enumeration", [(k, v, v) for k, v in STRENGTH_CLASSES]), "", "", "", "true", "true"),
        (2020, "R", "Surface majorée", "Increased area", BENUTZER, ("Formula", "@229@*1.1"), "m²", "", "", "true", "true"),
        (2021, "C", "Libellé complet", "Full label", BENUTZER, ("Formula", "@83@"), "", "", "", "true", "true"),
        (2030, "I", "Garantie décennale", "Ten-year warranty", BENUTZER, ("CheckBox",), "", "", "", "true", "true"),
        (55010, "C", "Code CCTP", "Specification code", BENUTZER, tb, "", "", "", "true", "true"),
    ]


def project_attributes():
    """A project's own attribute, in the project folder's Xml folder."""
    return [
        (2100, "C", "Phase du chantier", "Site phase", BENUTZER, ("ComboBox", [
            ("1", "Phase 1", "Phase 1"), ("2", "Phase 2", "Phase 2")]), "", "", "", "true", "true"),
    ]


# Layers: (group, [(sub-group, [(name, code, number)])]).
LAYERS = [
    ("Architecture", [
        ("Murs", [("Murs porteurs", "MP", "101"), ("Cloisons", "CL", "102"), ("Doublages", "DB", "103")]),
        ("Ouvertures", [("Fenêtres", "FE", "110"), ("Portes", "PO", "111")]),
    ]),
    ("Structure", [
        ("Béton armé", [("Dalles", "DA", "201"), ("Poteaux et poutres", "PP", "202"), ("Fondations", "FO", "203")]),
        ("Charpente", [("Charpente bois", "CB", "210"), ("Couverture", "CO", "211")]),
    ]),
    ("Aménagements", [
        ("Intérieur", [("Revêtements de sol", "RS", "301"), ("Sanitaires", "SA", "302")]),
        ("Extérieur", [("Terrain", "TN", "310"), ("Clôtures", "CT", "311")]),
    ]),
]

BASIC_LAYERS = [
    ("Général", [("Dessin", [("Construction", "CO", "1"), ("Cotations", "CT", "2"), ("Textes", "TX", "3")])]),
]

PROJECT_LAYERS = [
    ("Projet école", [("Bâtiment A", [("Salles de classe", "SC", "501"), ("Préau", "PR", "502")]),
                      ("Bâtiment B", [("Réfectoire", "RF", "510")])]),
]

# Pens: number, thickness in 1/100 mm.
PENS = [(1, 13), (2, 18), (3, 25), (4, 35), (5, 50), (6, 70), (7, 100), (8, 140), (9, 200)]

# Line types: number, dash lengths as written in the file.
LINE_TYPES = [(2, "6 3"), (3, "2 2"), (4, "10 3 2 3"), (5, "12 4"), (6, "4 2 1 2 1 2"), (8, "20 5 5 5")]

HATCHINGS = {1: ("Béton armé", "Reinforced concrete"), 2: ("Maçonnerie", "Masonry"), 3: ("Bois", "Timber"),
             4: ("Isolant", "Insulation"), 5: ("Terre", "Soil"), 6: ("Acier", "Steel")}
PATTERNS = {1: ("Carrelage", "Tiles"), 2: ("Parquet", "Parquet"), 3: ("Pavés", "Paving"), 4: ("Bardage", "Cladding")}

# Surface styles: number, French, English, group number (0: none).
STYLE_GROUPS = [(1, "Maçonnerie", "Masonry"), (2, "Bois", "Timber"), (3, "Revêtements", "Finishes")]
STYLES = [
    (1, "Béton brut", "Fair-faced concrete", 0),
    (2, "Brique rouge", "Red brick", 1),
    (3, "Parpaing", "Concrete block", 1),
    (4, "Chêne", "Oak", 2),
    (5, "Sapin", "Fir", 2),
    (6, "Carrelage blanc", "White tiles", 3),
    (7, "Enduit gratté", "Scraped render", 3),
]

OBJECTS = [(10, "Dalle"), (12, "Mur"), (14, "Poteau"), (15, "Poutre"), (20, "Toit"), (25, "Escalier"),
           (30, "Pièce"), (35, "Garde-corps"), (1023, "Fenêtre"), (1024, "Porte"), (1030, "Niche"), (1031, "Trémie")]

ATTRIBUTE_SETS = [
    "Pset_BeamCommon", "Pset_BuildingCommon", "Pset_BuildingElementProxyCommon", "Pset_BuildingStoreyCommon",
    "Pset_ChimneyCommon", "Pset_ColumnCommon", "Pset_CoveringCommon", "Pset_CurtainWallCommon", "Pset_DoorCommon",
    "Pset_FootingCommon", "Pset_MemberCommon", "Pset_PileCommon", "Pset_PlateCommon", "Pset_RailingCommon",
    "Pset_RampCommon", "Pset_RoofCommon", "Pset_SlabCommon", "Pset_SpaceCommon", "Pset_StairCommon",
    "Pset_WallCommon", "Pset_WindowCommon", "Pset_SiteCommon", "Pset_ShadingDeviceCommon",
    "Pset_SpaceThermalRequirements", "Pset_SpaceFireSafetyRequirements", "Pset_ConcreteElementGeneral",
    "Pset_PrecastConcreteElementGeneral", "Pset_ReinforcementBarPitchOfSlab", "Pset_DoorWindowGlazingType",
    "Pset_FurnitureTypeCommon", "Pset_ManufacturerTypeInformation", "Pset_EnvironmentalImpactIndicators",
]
# One more set whose file name carries a schema after ";" (the name stops there).
ATTRIBUTE_SET_WITH_SCHEMA = ("Pset_Warranty", "IFC2X3")
