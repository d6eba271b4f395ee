# -*- coding: cp1252 -*-
# Fonctions de métré du bureau, appelées dans les formules par p:
import math


def surface_enduit(longueur, hauteur, ouvertures=0):
    """Surface d'enduit en m² : murs moins les ouvertures."""
    return max(longueur * hauteur - ouvertures, 0)


def volume_beton(surface, epaisseur):
    return surface * epaisseur


def arrondi_sup(valeur, pas=0.5):
    return math.ceil(valeur / pas) * pas


def nombre_plaques(surface, surface_plaque=2.88):
    # plaques de plâtre de 1,20 x 2,40 m
    return math.ceil(surface / surface_plaque)
