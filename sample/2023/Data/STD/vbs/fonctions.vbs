' Fonctions VBS du bureau, appelées dans les formules par v:
Function SurfacePeinture(longueur, hauteur, couches)
    SurfacePeinture = longueur * hauteur * couches
End Function

Function PoidsAcier(longueur, diametre)
    ' poids linéique en kg/m : d² / 162
    PoidsAcier = longueur * diametre * diametre / 162
End Function
