<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Uredi možnosti za:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>V hierarhiji ni izbran noben element.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Trenutnemu elementu ni mogoče dodati povezave, žal</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>V tem katalogu ni nobene povezave.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj nov atribut</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Predloge</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Dodaj obstoječo povezavo</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Povezava ni mogoča: zanka</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Posodobi kataloge</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Prikaži/skrij opise hierarhije</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premik</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Premakni navzgor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Premakni navzdol</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Premakni materiale v novo mapo</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Prikaži predloge</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Shrani trenutne atribute kot novo predlogo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Prikaži zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Razvrstitev</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje vrstnega reda po meri</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Ali želite prikazati predloge atributov</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Prikaži predogled teksture</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Izberi teksturo</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Izbrana tekstura očitno ne obstaja</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Prebrskaj teksture</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpogosteje uporabljeno</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Nazadnje uporabljeno</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Dodaj</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izhod</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Izberite priljubljeno</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvozi priljubljene</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvozi priljubljene</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Odstrani iz priljubljenih materialov</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Odstrani iz priljubljenih komponent</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Odstrani iz priljubljenih formul</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Dodaj med priljubljene materiale</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Dodaj med priljubljene komponente</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Dodaj med priljubljene formule</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopiraj številko v odložišče</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopiraj ime v odložišče</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz/izvoz</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Datoteka CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni najdenih elementov</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Uvoz je bil uspešen!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Številke atributov, ki v tej različici programa Tectora niso definirane, niso bile uvožene: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Izvoz je bil uspešen!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Priljubljenih ni bilo mogoče shraniti v attribute_config; shranjene bodo ob naslednjem zapiranju tega okna.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Prebrskaj atribute</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Naslov ne sme ostati brez besedila.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Ta naslov je pravilen, vse v redu!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbranega elementa</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ta spustni seznam je mogoče urejati</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Odpri koledar</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Polnilo</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Vse datoteke</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafura</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Polnilo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Slog površine</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbranega elementa</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Slikovna površina</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Prikaži predogled slikovne površine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Izberi teksturo</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Odpri urejevalnik formul</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvaj pare oklepajev</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Odpri priljubljene</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakov</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina Sloj</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbranega elementa</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Črta</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Seznam slojev</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Ta vrednost ni tukaj dovoljeno število: ni bila shranjena.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>To besedilo presega %1 znakov, dovoljeno dolžino: ni bilo shranjeno.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Prikaži material</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Seznam njegovih komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Prikaži komponento</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Izberite ikono</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Naslov </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Upravljanje ikon</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Ponastavi ikono mape</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Brez ikone</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Prebrskaj ikone</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpogosteje uporabljeno</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Nazadnje uporabljeno</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Ime priljubljene</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Prostor</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalno število</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbranega elementa</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, neznana številka atributa!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Koda</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Dodatni atributi</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Predloga nabora atributov</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovitev varnostne kopije</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zadnje shranjevanje</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj pot v odložišče</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Ali res želite obnoviti to varnostno kopijo?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalog je bil obnovljen.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Če želite to obnovitev razveljaviti, morate obnoviti varnostno kopijo št.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ta zbirka podatkov ni bila prepoznana.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Pot ni določena.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ta oblika zapisa datoteke ni podprta.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Če je ta datoteka datoteka CSV, je treba spremeniti pripono.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Tega naslova ni bilo mogoče doseči.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Njegova vrsta se ne pokaže v prvih %1 MB: preostanek datoteke ni bil prebran.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Formulo je treba urejati neposredno v programu Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Ta formula je videti pravilna!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Ta formula je formula tipa &apos;Uporabniška&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Če jo želite spremeniti, morate to storiti v programu Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina Sloj</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Polnilo</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Prostor</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Ali res želite prilepiti atribut v izbrane elemente?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Ali res želite prilepiti atribute v izbrane elemente?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Prezri</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>že obstaja, ali ga želite posodobiti?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Kam želite dodati ta element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Kam želite dodati te elemente?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Koren hierarhije</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Ali želite popraviti {x} enakih formul?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Ni najdenih formul z napakami!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Dodajanje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premik</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Prilepi</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Premik v mapo</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Sprememba ikone</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Izbriši atribut</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Izreži atribut</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>sprememba atributa</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>sprememba</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, ta katalog že uporablja drug Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Pretvorba te vrste zbirke podatkov ni na voljo.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Ta katalog ne obstaja.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Kataloga ni mogoče prebrati: ni bil odprt.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Mape s parametri tega kataloga ni mogoče ustvariti.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Nobena nameščena različica programa Tectora ne more odpreti tega kataloga.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Pretvorba zbirke podatkov</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Zbirke podatkov ni bilo mogoče pretvoriti: ustvarjen ni bil noben katalog.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Mape s parametri tega kataloga ni mogoče ustvariti: stanje prikaza ne bo ohranjeno in shranjevanje v to mapo ne bo uspelo.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Spremeni podatkovno pot</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Nekateri atributi v izbrani podatkovni poti ne obstajajo,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Ali želite izbrisati te atribute iz kataloga?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri branju kataloga so bile zaznane napake</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Ali želite shraniti svoje delo?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Shranjevanje kataloga ...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Uporaba imena &apos;test&apos; za katalog ni priporočljiva</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora ga ne bo prikazala</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Ime kataloga ne sme presegati 27 znakov</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>trenutno</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiala ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponente ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Ali res želite izbrisati ta element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Ali res želite izbrisati te elemente?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Tega materiala ni mogoče izbrisati, ker se še vedno uporablja kot povezava.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Te mape ni mogoče izbrisati, ker se nekateri materiali uporabljajo kot povezave.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Lepljenje ni mogoče: ti povezani materiali v tem katalogu ne obstajajo</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>vsebuje 1 podrejeni element</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Ali ga želite tudi dodati</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>vsebuje podrejene elemente</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Ali jih želite tudi dodati</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podrejenim elementom</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podrejenimi elementi</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Brez podrejenega elementa</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Brez podrejenih elementov</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>že obstaja</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Kaj želite storiti</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>elementov že obstaja</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Posodobi s podrejenimi elementi</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Zamenjaj s podrejenimi elementi</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Podvoji s podrejenimi elementi</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Povezave: zaznana zanka</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Te povezave ni mogoče prilepiti</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Sinhronizacija ni bila razveljavljena.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Sinhronizacija ni bila obnovljena.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Sinhroniziranega elementa ni več v katalogu: nič ni bilo spremenjeno.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Povezave: veriga je predolga, preostanek ni prikazan</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Katalog ni bil ustvarjen: njegovih datotek ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Datoteko tega kataloga je po odprtju ali zadnjem shranjevanju spremenil drug program: shranjevanje bo te spremembe nadomestilo (trenutna datoteka bo ohranjena v varnostnih kopijah).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Ali jo želite zamenjati?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>Še %1 številk atributov, niso navedene</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Te datoteke kataloga ne bodo zapisane: so povezave ali posebne datoteke, ki ostanejo nespremenjene. Katalog se odpre brez njih.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Datoteka zaklepa tega kataloga ni bila zapisana: drugi uporabniki ne bodo opozorjeni, da je odprt.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Katalog ni bil shranjen pod tem imenom.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Datoteke poti tega kataloga ni mogoče najti, njegova različica Tectora ali podatkovna pot pa ni znana.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Mape s parametri ni mogoče ustvariti: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Obnovi to različico</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Pusti katalog, kot je</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Zadnje shranjevanje tega kataloga se ni končalo: katalog je morda nepopoln. Njegova prejšnja različica je shranjena v %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Ali želite obnoviti to različico?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Prejšnja različica kataloga ni bila obnovljena: ostaja v %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Prejšnja različica kataloga je bila obnovljena.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Zdi se, da drug program pravkar shranjuje ta katalog ali da drug program uporablja kopijo njegove prejšnje različice, %1: katalog je morda nepopoln. Nič se ne obnovi; vprašanje bo znova postavljeno ob naslednjem odpiranju.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Prejšnja različica kataloga ni bila obnovljena: njeno kopijo %1 uporablja drug program. Katalog ostane nespremenjen; vprašanje bo znova postavljeno ob naslednjem odpiranju.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Njegova prejšnja različica ostaja v %1: vprašanje o njeni obnovitvi bo znova postavljeno ob naslednjem odpiranju.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Zaznavanje podvojenih elementov v mapi</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>datoteka ni katalog (korenski element &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>vrstica</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Neznan ali napačno postavljen element je bil prezrt: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Mapa brez imena je bila prezrta skupaj z vsebino</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Povezava brez imena je bila prezrta</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Element brez atributa je bil prezrt: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Element brez naslova je bil prezrt</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Atribut brez številke v &apos;%1&apos; je bil prezrt</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Ponovljeni atribut v &apos;%1&apos; je bil prezrt: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Neveljavna številka atributa v &apos;%1&apos; je bila prezrta: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Ta katalog uporablja povezave, ki niso združljive s Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 ne bo odprla tega kataloga.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Povezani material je bil prezrt, njegov naslov je že zaseden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Povezave: zaznana zanka</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Atribut v &apos;%1&apos; izpuščen: neznana številka %2, nad %3 neznanimi številkami, ki jih katalog lahko navede (vrstica %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Datoteke prikaza tega kataloga ni mogoče prebrati: katalog se odpre brez razširjenih map in izbire, ki ju je hranila.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Ime kataloga</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Različica programa Tectora za uporabo</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Kam shraniti katalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Mapa STD (priporočeno)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Podatki iz</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Projekt Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Izberite projekt Tectora (datoteka TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Pot do zbirke podatkov</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Predstavitveni katalog</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Prikaži ta katalog v raziskovalcu datotek</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Odstrani ta katalog s seznama</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Brisanje ni mogoče: predstavitveni katalog</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Brisanje ni mogoče: aktivni katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zadnje shranjevanje</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Katalog ni bil shranjen.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Ustvarjanje mape za varnostne kopije ni uspelo.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Katalog ni bil shranjen: ustvarjene datoteke ne bi bilo mogoče znova prebrati. Prejšnja datoteka je ohranjena.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Iz teh elementov so bili ob shranjevanju odstranjeni znaki, ki jih oblika XML ne more vsebovati:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Ti materiali so imeli že uporabljen naslov in so bili shranjeni pod drugim naslovom:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Ti atributi niso bili shranjeni: Tectora jih ne pozna ali njihova vrednost ni veljavna.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Datoteka prikaza ni bila zapisana: na njenem mestu je povezava ali posebna datoteka, ki ostane nespremenjena.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Katalog je bil shranjen, vendar njegovih nastavitev prikaza (izbira, razširjene mape) ni bilo mogoče zapisati.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Posodobi kataloge</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Težava pri shranjevanju kataloga v prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Ime projekta</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Mapa PRJ ni veljavna</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>ni bilo mogoče najti</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Noben projekt ne uporablja tega kataloga.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Noben katalog ni bil posodobljen.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Projektov iz različic programa Tectora pred 2025 ni bilo mogoče preveriti: projekt, odprt v programu Tectora, je bil morda posodobljen.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Nekateri katalogi so bili preskočeni, ker so v uporabi.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora vam bo ponudila njegovo posodobitev</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Posodobitev katalogov je končana</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Nobena namestitev programa Tectora ni naložena.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Ti projekti ne bodo posodobljeni: njihov katalog ni navadna datoteka (povezava ali posebna datoteka), ostane nespremenjen.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Določi vrsto zbirke podatkov</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>datoteke ni bilo mogoče prebrati: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>delovnega zvezka ni bilo mogoče prebrati: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Priljubljene Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Nobenega artikla ni bilo mogoče prebrati: cenik ni pretvorjen.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: vrstica %2(rowid %3) vsebuje vrednost, daljšo od %4 bajtov; je izpuščena</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>osamljen znak UTF-16, ki ne označuje nobenega znaka, je zamenjan z U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Neveljaven indeks!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Dodana vrednost -&gt; ni najdena v spustnem seznamu!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Različica programa Tectora za uporabo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Poročilo o napakah Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Izbriši datoteko</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Ni najdenih poročil o napakah.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Ali želite izbrisati to poročilo?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Izvoz je bil uspešen!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Neprevzete povezave: %1. Oblika Excel ne prenaša povezav: zapisane so le v vednost in iz te datoteke ne bodo znova prebrane.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Datoteka %1 je odprta v drugem programu.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Katalog ni bil izvožen v Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>vrednost atributa %1 elementa »%2« presega %3 znakov, omejitev celice programa Excel</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>ime elementa »%1…« presega %2 znakov, omejitev celice programa Excel</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 vrstic ne gre na list programa Excel, ki jih sprejme največ %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>delovnega zvezka ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>zapisanega delovnega zvezka ni mogoče znova prebrati: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>zapisanega delovnega zvezka ni mogoče znova prebrati: vrstica %1, stolpec %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>zapisanega delovnega zvezka ni mogoče znova prebrati: %1 vrstic namesto %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Zaključna dela</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Vrsta zaključnih del </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informacija/atribut za pridobitev</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Sloji za vrednotenje</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Zgornja</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Opombe o zaključnih delih</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Če je izbranih več slojev, se njihove vrednosti seštejejo ali navedejo v alfanumeričnem vrstnem redu (ločilo &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Tla</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Obrobna letev</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Navpična površina (stena)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materiali</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Odpri priljubljene</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Vrstica te formule ne obstaja več: formula ni bila shranjena.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Urejevalnik ostane odprt z vašim besedilom.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakov</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, okna</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Ustvarite svojo formulo</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Zaključna dela</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Stroka</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Prikaži pomoč</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvaj pare oklepajev</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Mapa z nastavitvami programa Quillon ne obstaja.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Datoteke formula_fav_config ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Upravitelj formul</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Shrani</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>družina »%1«</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>formule družine »%1«</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>formula »%1« družine »%2«</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Odpri upravitelja priljubljenih</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Shrani to formulo v</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Formula ni bila dodana med priljubljene: datoteke s priljubljenimi ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Formula je bila dodana med priljubljene</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Ali želite odpreti upravitelja priljubljenih formul</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Izberite ikono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrani ikono</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Veljaven naslov</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakov</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informacije o izbranih formulah</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Odpri urejevalnik formul</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvaj pare oklepajev</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Naslov ne sme ostati brez besedila.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Ta naslov je pravilen, vse v redu!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Ali želite izbrisati to priljubljeno formulo?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Podvoji</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Splošna matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Enote in pretvorba kotov</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analiza podatkov in besedila</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkcije Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutna vrednost</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Kvadratni koren</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Kvadrat števila (potenca 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Naravni logaritem</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Desetiški logaritem</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Eksponentna funkcija</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Določi predznak -&gt; vrne 1, če &gt;0 | 0, če je enako 0 | -1, če &lt;0</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation>Arkus sinus</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Arkus kosinus</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Arkus tangens</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Hiperbolični sinus</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Hiperbolični kosinus</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Hiperbolični tangens</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokroži na najbližje celo število</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokroži navzdol na celo število</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokroži navzgor na celo število</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Pretvori kot iz radianov v stopinje</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Pretvori kot iz stopinj v radiane</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Pretvori kot iz stopinj v gradiane</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Pretvori kot iz gradianov v stopinje</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Povprečje največ 10 argumentov, ločenih s podpičji</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Najmanjša vrednost največ 10 argumentov, ločenih s podpičji</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Največja vrednost največ 10 argumentov, ločenih s podpičji</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binarna analiza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokroži poljubno številsko vrednost na določeno število decimalnih mest (največ deset)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtrira več številskih vrednosti atributa in vrne 0 ali 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Pretvori besedilo v številsko vrednost</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Izvleče del besedila: besedilo; začetni položaj; dolžina</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Betonska stena&quot;;10;5) =&gt;stena</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Zapiše številsko vrednost kot besedilo v skladu z obliko</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Omogoča pridobitev vrednosti atributa nadrejenega elementa objekta</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Omogoča pridobitev vrednosti atributa podrejenega elementa objekta</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih talnih površinah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih stropnih površinah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih navpičnih površinah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih obrobnih letvah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih materialih in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih odprtinah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih strešnih odprtinah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih vratnih odprtinah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih nišah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih stenah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih prostorih in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih stebrih in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih makrih oken in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih makrih vrat in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih strešnih oknih in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih oknih in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih vratih in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih strehah in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na vseh sosednjih slojih streh in vrednosti sešteje ali združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Preveri, ali se objekt dotika objekta določene vrste ali ga seka (vrne 0 ali 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Omogoča pridobitev nadrejenih elementov (PARENT) armature.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; vrednost_1; vrednost_2; vrednost_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Število vgradnih elementov montažnega elementa</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Skupina montažnega elementa</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Število makrov odprtin montažnega elementa</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Omogoča seštevanje več vrednosti</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Stroka</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uporaba</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Ime objekta</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Koda</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Pomoč in podpora</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izhod</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Uvod</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Predstavitev programa Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Vmesnik: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Vmesnik: Hierarhija</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Vmesnik: Atributi</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Sprememba jezika</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Povezovanje kataloga s projektom</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Nastavitev prikaza kataloga v programu Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Izbira materiala iz kataloga v programu Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Ustvarjanje popisa količin</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Osvežitev podatkov Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Branje poročil o napakah programa Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Kaj je katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Pretvorba zbirke podatkov Rekon v katalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Odpiranje kataloga</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Urejanje parametrov kataloga</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Upravljanje seznama nedavnih katalogov</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Shranjevanje kataloga</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Podvajanje kataloga</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Posodabljanje katalogov v vaših projektih</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovitev varnostne kopije</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Kaj je mapa</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Ustvarjanje nove mape</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Brisanje mape</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Izrezovanje/kopiranje mape</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Lepljenje mape</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Sprememba ikone mape</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Kaj je material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Ustvarjanje novega materiala</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Brisanje materiala</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Izrezovanje/kopiranje materiala</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Lepljenje materiala</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Kaj je komponenta</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Ustvarjanje nove komponente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Brisanje komponente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Izrezovanje/kopiranje komponente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Lepljenje komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Kaj je povezava</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Ustvarjanje nove povezave</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Brisanje povezave</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Izrezovanje/kopiranje povezave</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Lepljenje povezave</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Kaj je atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Dodajanje atributa</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Upravljanje priljubljenih atributov</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Brisanje atributa</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Izrezovanje/kopiranje atributa</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Lepljenje atributa</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Upravljanje vrstnega reda prikaza atributov</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Delovanje formul</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Urejevalnik formul</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Ustvarjanje formule</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Iskanje formul z napakami</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Pomoč za Tectora: Funkcije</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Pomoč za Tectora: Atributi</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Pomoč za Tectora: Vrata in okna</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Shranjevanje formule med priljubljene</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Uporaba formule iz priljubljenih</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Upravljanje priljubljenih formul</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Iskanje v katalogu</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Upravljanje filtrov iskanja</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Iskanje in zamenjava</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Predloga</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Kaj je predloga</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Ustvarjanje predloge</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Upravljanje atributov predloge</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Upravljanje predlog</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Uvoz/izvoz predloge</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Kaj je zunanja knjižnica</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Dodajanje zunanje knjižnice</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Upravljanje zunanjih knjižnic</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Uvoz elementov v katalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sinhronizacija elementov kataloga</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Članek</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Prikaži članek</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopiraj povezavo v odložišče</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Razširi vse</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Strni vse</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni najdenih elementov</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Celoten katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Celoten katalog (mape)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Celoten katalog (mape 1. ravni)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Izbor (mape)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Izbor (1. raven)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Celoten katalog (materiali)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Izbor (materiali)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Ta regularni izraz zahteva preveč izračunov: iskanje ni bilo izvedeno.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Ne uporabljaj več</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Uredi parametre</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Datoteka knjižnice</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Datoteka kataloga</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Priljubljena</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>že obstaja</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Ta spletni naslov ni bil sprejet: prebrati je mogoče le celoten naslov https z imenom strežnika.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Vsi elementi knjižnice</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Izbrani elementi v knjižnici</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Ustvarjanje manjkajočih atributov</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributi za sinhronizacijo</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinhroniziraj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Ni elementov za izvoz.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Razširi vse elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Strni vse elemente</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinhroniziraj</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Dodajanje je mogoče</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Dodajanje ni mogoče</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Dodaj izbrane elemente</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Izberite atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Zaznana je bila ena ali več napak</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Za funkcijo</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>izbrati je treba atribut</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopiraj vrednost v odložišče</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>je zdaj v odložišču!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Noben element ni bil sinhroniziran.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>element je bil sinhroniziran.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>elementov je bilo posodobljenih.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Uredi parametre</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Odstrani izbrano zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktivna</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Seznam zunanjih knjižnic ni bil shranjen: datoteke library_config ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Ob odpiranju seznama ni bila najdena: knjižnica ostaja registrirana.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Ali želite izbrisati knjižnico?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosegli ste največje število zunanjih knjižnic.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Kako ustvariti zunanjo knjižnico XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Kako ustvariti zunanjo knjižnico Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Ne uporabljaj več</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj pot v odložišče</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Pozor: oblika datotek Fic programa GIMI ni več podprta.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Zdaj lahko svojo knjižnico GIMI izvozite v obliki XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novo povezavo</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material – trenutni</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Povezava ni mogoča: zanka</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Povezava ni mogoča: zanka</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Besedilo s %1 znaki.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Vrstice, daljše od %1 znakov, so za prikaz razdeljene: te delitve niso del besedila.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Prikazan je le začetek tega besedila s %1 znaki. Dvokliknite, da ga odprete v celoti v oknu.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Datoteka kataloga</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, ta katalog že uporablja drug Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Ali želite odpreti ta novi katalog?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Ustvari nov katalog Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Odpri katalog (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Spremeni podatkovno pot</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Shrani katalog Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Shrani katalog Quillonne v novo mapo (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Posodobi projekte, ki uporabljajo ta katalog (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Razveljavi (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Uveljavi (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Zaženi iskanje formul z napakami</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Iskanje in zamenjava</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Razširi vse mape in materiale</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Strni vse mape in materiale</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Premakni elemente v hierarhiji navzgor (Ctrl + klik = postavi na začetek)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Premakni elemente v hierarhiji navzdol (Ctrl + klik = postavi na konec)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Dodaj mapo (CTRL + klik = dodaj do 10 map)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Dodaj nov material (CTRL + klik = dodaj do 10 materialov)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Dodaj enega ali več materialov po predlogi atributov (CTRL + klik = dodaj do 10 materialov)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Dodaj novo komponento (CTRL + klik = dodaj do 10 komponent)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Dodaj eno ali več komponent po predlogi atributov (CTRL + klik = dodaj do 10 komponent)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novo povezavo</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Dodaj obstoječo povezavo</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj nov atribut</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Dodaj enega ali več atributov po predlogi atributov</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Izbriši (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Izreži (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Prikaži in upravljaj predloge</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Shrani trenutne atribute kot novo predlogo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premakni</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Predloge</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 za odpiranje pomoči</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Prikaži sporočilo: Obstoječi atribut -&gt; Posodobitev?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Prikaži sporočilo: Shrani vse -&gt; V redu</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Prikaži sporočilo: Hierarhija = Vprašaj pred brisanjem</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Uvozi zbirko podatkov</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Odpiranje kataloga</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedavni katalogi</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Spremeni podatkovno pot</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Posodobi kataloge</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovitev varnostne kopije</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Zamenjaj jezik</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Izvozi v Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Odpri mapo aplikacije</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Odpri mapo izvozov</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Odpri mapo s parametri</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Odpri mapo kataloga</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Odpri izbrano podatkovno mapo</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Odpri katalog v urejevalniku besedil</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Odpri datoteko enot</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Osvežitev podatkov Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Uredi datoteko VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Poročilo o napakah Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Odpri mapo STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Odpri mapo PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Odpri mapo PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Odpri mapo ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Odpri mapo USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Odpri mapo TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Prilagodi mape Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Ponastavi mape Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Ponastavi nastavitve &apos;Ne prikaži več&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zadnje shranjevanje</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Še ni shranjeno</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Datoteka Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Ponastavitev izbranega parametra je končana</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Trenutna različica</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplikacijo je ustvaril</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>ekipa Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Vse pravice pridržane.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Majhne ikone</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Srednje ikone</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Velike ikone</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Zelo velike ikone</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Podatkovna pot</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Odpri podatkovno pot</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Odpri katalog</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Odpri ta katalog</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Ne odpri</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Program se je ob zadnjem zagonu ustavil med odpiranjem tega kataloga: katalog ni bil znova odprt.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Ga želite znova odpreti?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Tega obvestila ne prikaži več</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Uporabi za naslednje elemente</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Uporabi za naslednje elemente</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>element in njegove podrejene elemente</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podrejeni elementi in atributi, ki jih ni v odložišču</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>se ne izbrišejo</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>se izbrišejo</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Dodaj v</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podrejeni element</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bo podrejeni element elementa</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Dodaj kot 1. podrejeni element</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Element na isti ravni</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bo na isti ravni kot</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Dodaj za</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Predloge</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Shrani</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Izberite ikono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrani ikono</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Vrsta </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Veljaven naslov</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ta naslov je zaščiten.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Izbriši atribut</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Ta atribut v tej različici programa Tectora ni definiran; ostane v predlogi.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Kopiraj atribut</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Prilepi atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz/izvoz</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvozi priljubljene</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvozi priljubljene</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni najdenih elementov</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Uvoz je bil uspešen!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Ni elementov za izvoz.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Ali res želite izbrisati zavihek?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Predloga</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Brez atributa</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Mapa z nastavitvami programa Quillon ne obstaja.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Datoteke model_config ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Seznam atributov</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Brez atributa</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Razvrščanje vaših map ali materialov</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Mapa lahko vsebuje mape ALI materiale</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Večkratno dodajanje</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Število</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Naslovi &amp; opis</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>Z opisom -&gt; Ločilo:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Ločilo</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Tukaj lahko takoj vnesete naslove</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Razvrstitev</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Dodaj vse atribute tega kataloga</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Premakni navzgor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Premakni navzdol</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Po številki naraščajoče</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po številki padajoče</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po imenu naraščajoče</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po imenu padajoče</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premakni</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Drugi atributi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni najdenih elementov</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Prenašanje ...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>drug program trenutno piše v zbirko podatkov; zaprite ga in poskusite znova</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>drug program je v zbirki podatkov pustil nedokončano transakcijo; najprej jo odprite v tem programu, nato poskusite znova</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>zbirke podatkov ni mogoče prebrati, ne da bi jo spremenili, kar se ne stori; najprej jo odprite v njenem programu, nato poskusite znova</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>zbirke podatkov ni mogoče odpreti</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>to ni zbirka podatkov SQLite ali pa je poškodovana</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>za branje zbirke podatkov ni dovolj pomnilnika</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>vrednost v zbirki podatkov je daljša od tega, kar se prebere</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite ni mogel prebrati zbirke podatkov: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>Qt-jev gonilnik za SQLite ni nameščen</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Vrsta elementa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Številka atributa</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Dodajanje atributa</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Iskana vrednost</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Zamenjaj z</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Odpri koledar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbranega elementa</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ta spustni seznam je mogoče urejati</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Zamenjaj vse</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrani ta atribut s seznama</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni najdenih elementov</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Prikaži element v hierarhiji</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj pot v odložišče</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Ali res želite zamenjati vse elemente?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>je bila uspešno zamenjana z</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Neuspeh</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Zaznana je bila ena ali več napak</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Za več informacij si oglejte podrobnosti</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Prostor</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Shrani</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribut DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributi bivalne površine</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Hitra izbira atributov</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Obod prostora</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Namembnost</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Vrsta površine DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Faktor DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Osnovna vrsta površine</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Faktor za izračun bivalne površine</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atribut 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atribut 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atribut 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atribut 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atribut 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Atribut 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Obod ...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Namembnost ...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Vrsta površine ...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Seznam vaših priljubljenih</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Preimenuj to priljubljeno</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Dodaj ali posodobi priljubljeno s trenutno konfiguracijo</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Izbriši to priljubljeno</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Določite ime priljubljene</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Zaženi iskanje formul z napakami</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Ni najdenih formul z napakami!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Ustavi iskanje formul z napakami</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Ustavi</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Vrsta elementa</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Išči mape</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Išči materiale</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Išči komponente</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Išči povezave</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Izberi vse vrste.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Izbrati morate vsaj 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>V naslovih ali v atributu 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>V vseh atributih</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>V določenem atributu</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Številka atributa</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Trenutno besedilo ni število.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Način iskanja</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Vsebuje</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Natančno ujemanje</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Se začne z</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Se konča z</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regularni izraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Ponastavi na privzete nastavitve</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrani ta atribut s seznama</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>ni objekt JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>preseglo je %1 korakov</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>zasedalo je več kot %1 bajtov pomnilnika</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>povezava ne omogoča dostopa do baze SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>poizvedb ni mogoče omejiti: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>branje tabele %1 je bilo ustavljeno: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>tabela %1 je pogled, ne bere se</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Razširi vse elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Strni vse elemente</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Brez</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkcija_Površina_tal</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkcija_Površina_stropa</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkcija_Površina_stene</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkcija_Površina_obrobne_letve</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkcija_Dodatni_materiali</translation>
    </message>
    <message>
        <source>et</source>
        <translation>in</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>ali</translation>
    </message>
    <message>
        <source>non</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Kvadratni koren</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutna vrednost</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokroževanje na najbližje celo število</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokroževanje navzdol na celo število</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokroževanje navzgor na celo število</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Vrednost besedila</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Decimalno zaokroževanje</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Priljubljeni materiali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Priljubljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Vsi atributi Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalno število</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Potrditveno polje</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Urejljiv spustni seznam - Besedilo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Urejljiv spustni seznam - Decimalno število</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Urejljiv spustni seznam - Celo število</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neurejljiv spustni seznam - Celo število</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Besedilo - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Celo število - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Decimalno število - Formula</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>dodatni element</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>dodatnih elementov</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Številka atributa</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Ime atributa</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Vrsta atributa</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uporabniški atribut</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>SEZNAM IZBIR</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Izberite atribut &apos;@xxx@&apos; in v opisu orodja bo prikazano njegovo ime!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>V besedilu ni bila najdena nobena številka.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funkcija Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funkcija Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funkcija VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, neznana številka atributa!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARDNI</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; ni pravilno</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaksa je neveljavna</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematičen znak</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>število narekovajev ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>število znakov &apos;@&apos; ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>število oklepajev ni pravilno</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Pogoj je treba zapisati kot _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Pogoj je treba zapisati kot _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Pogoj je treba zapisati kot _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se konča z neveljavnim znakom</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Če</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Sicer</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation>Podrobnosti funkcije</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Talna obloga</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Površina stropa</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Površina stene</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Obrobna letev</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materiali</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitektura – količine</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Splošna arhitektura</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indeks načrta</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, bivalna površina, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Sloj</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženiring</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, okna</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinska arhitektura</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizem</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Toplotna izolacija</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Načrt</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitektura – posebno</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelirnik terena</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitektura – strešna kritina</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Pametne porazdelitve</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vgradni elementi</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Različni montažni konstrukcijski elementi</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Inštalacije – ogrevanje</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Inštalacije – prezračevanje</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Inštalacije – elektrika</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Inštalacije – sanitarne</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Inštalacije – dodatno</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Upravitelj objektov</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Kataster vodov</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modul notranjih razširitev</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributi materiala</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Izdaja Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Izdaja Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Gradbeni atributi AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorčni projekti</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Partnerski modul – gradbena dela</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Jeklene konstrukcije</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Partnerski modul – inženiring</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikacija</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Posebni montažni konstrukcijski elementi 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Posebni montažni konstrukcijski elementi 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Partnerski modul 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Gradbeništvo</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Preverjanje prekrivanja</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Uvoženi atribut</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedoločeno</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamično</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fiksno</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>Nobene različice programa Tectora ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Nobena mapa Quillon ni bila prilagojena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Mape Quillon so bile uspešno prilagojene.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Nobena mapa Quillon ni bila ponastavljena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Mape Quillon so bile uspešno ponastavljene.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: atributi datoteke %2 niso naloženi, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>je prevelika (%1 bajtov, največ %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>ni berljiva</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>vsebuje napako</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 ni uporabna: njene datoteke %2 ni mogoče prebrati, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>ni navadna datoteka</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>tabele %1 ni bilo mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Iz %1 niso bili naloženi vsi naslovi in seznami izbir atributov Tectora - Orvane: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Po številki naraščajoče</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po številki padajoče</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po imenu naraščajoče</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po imenu padajoče</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Vrstni red po meri</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje vrstnega reda po meri</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Spremembe ostanejo v oknu.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Stroka</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Vrsta objekta</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metoda izračuna</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Izbriši (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Obnovi datoteko VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Zaženi iskanje formul z napakami</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Odpri urejevalnik formul</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Država</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Jezik</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation>Prostornina</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Tla</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Stranska površina</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Srednja površina</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Stroka</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metoda izračuna</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>vrstica %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ta oblika zapisa datoteke ni podprta.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>Število neprebranih vrstic datoteke: %1. To niso pravila VOB (pravilo se začne z »#« in vsebuje pet znakov »#«).
Ob naslednjem shranjevanju bodo odstranjene iz datoteke.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>mape ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>kopije ni mogoče znova prebrati</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Varnostna kopija: izvirna datoteka</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Obnovi datoteko VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Datoteke VOB ni mogoče najti.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>Število vrstic datoteke, ki niso pravila VOB in ne bodo shranjene: %1.
Ali želite shraniti datoteko brez teh vrstic?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Datoteka VOB ni bila shranjena: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Pravilo %1 vsebuje %2 v stolpcu »%3«: tega znaka ni mogoče zapisati v pravilo datoteke VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Datoteke ni mogoče zapisati.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Zapisane datoteke ni mogoče znova prebrati.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>število narekovajev ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>število znakov &apos;@&apos; ni pravilno</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaksa je neveljavna</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>število oklepajev ni pravilno</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se konča z neveljavnim znakom</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Za vse vrste objektov</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Za objekte vrste</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S katero koli stroko</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>S stroko</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>In s katero koli enoto</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>In z enoto</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Ta objekt bo v popisu količin vedno prezrt</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Izračun bo vedno izveden</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Izračun bo izveden, če</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Sicer bo ta objekt v popisu količin prezrt.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>prelom vrstice</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>eznami, poročila, določanje količin</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Določanje količin v skladu s standardom VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Urejevalnik formul v tej različici ni na voljo.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prebrskaj</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Ali res želite izbrisati te elemente?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Ni najdenih formul z napakami!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Koledar</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Prikaži današnji datum</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Uredi parametre</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Pretvori</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Ta katalog že obstaja.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Ime izbrane mape se mora končati z &apos;.prj&apos;, žal</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Vsi parametri tega projekta so v STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Ta zbirka podatkov je zbirka komponent.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Ta zbirka podatkov je že katalog Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Pozor, napačna nastavitev različice Tectora in podatkovne poti</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>lahko povzroči izgubo podatkov ali poškodbo kataloga</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Ali želite nadaljevati</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Parametri niso bili spremenjeni: v mapo kataloga ni mogoče pisati.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Katalog ni bil ustvarjen: v to mapo ni mogoče pisati. Izberite drugo.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Te podatkovne zbirke (%1) ni mogoče pretvoriti v katalog.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>Ali želite izbrisati to priljubljeno?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Naslov ne sme ostati brez besedila.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Znak &apos; | &apos; je prepovedan, žal!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Ta naslov že obstaja, njegovi parametri bodo posodobljeni!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Preimenuj</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Sloji</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Slog površine</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Brez</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>zapis %1, polje %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>manjka polje %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>datoteka memo je prevelika: %1 bajtov</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>ni tabela dBase (prekratka)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>ni tabela dBase (bajt različice %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>ni tabela dBase (glava %1 bajtov, zapisi po %2 bajtov)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>polje %1 sega čez konec zapisa</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>glava napoveduje %1 zapisov, datoteka jih vsebuje %2: preberejo se ti</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>bajt %1 ni znak Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>datoteka memo manjka</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>datoteka memo ne navaja velikosti bloka</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>blok memo %1 leži za koncem datoteke memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>blok memo %1 sega čez konec datoteke memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>besedilo memo s %1 bajti, več od %2, ki jih lahko vsebuje vrednost kataloga</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>prebrana besedila memo presegajo %1 bajtov datoteke memo in še %2: njeni zapisi si delijo bloke memo, tabela se ne bere</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>ni zapisa %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>»%1« ni število</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>celoštevilsko polje s %1 bajti</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>binarno število s %1 bajti</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>»%1« ni blok memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>grebenski špirovec</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>omarica za roleto</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>dimnik</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>menjalnik</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>špirovec</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>kritina</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>plošča</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>inštalacijski element</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>poljuben element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvojna klešča</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>enojna klešča</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>etaža</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>preklada</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>stena</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>lega</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>lega-špirovec</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>prostori</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>prostori - tla</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>prostori - stena</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>prostori - obroba</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>prostori - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>stebriček</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>steber</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>nosilec</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>temeljna plošča</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>zaključna dela</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>točkovni temelj</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>tram</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>peta</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Element na isti ravni</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podrejeni element</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Ustreza postavki Oznaka/Materiali v programu Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Material lahko vsebuje komponente ali povezave</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Ta material je uporabljen</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>krat kot povezava</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Material lahko vsebuje SAMO komponente</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Ustreza izračunanim elementom, ki so prikazani v poročilih programa Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponenta ne more vsebovati podrejenih elementov</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Bližnjica do komponent drugega materiala</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Povezava ne more vsebovati podrejenih elementov</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>ali</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>ni aplikacije za pošiljanje zahteve</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS ni na voljo</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>ni odgovora v %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>berejo se samo naslovi https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>za %1 ni dovoljen noben rok ali velikost</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>preusmeritev na naslov, ki ni https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>strežnik je odgovoril s stanjem HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>odgovor presega %1 bajtov</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Ime domače mape »%1« ni v nobenem znanem kodiranju: Quillon v njej ne najde svoje mape nastavitev, nastavitve te seje pa ne bodo shranjene.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>datoteke ni mogoče najti</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>ni podatkovne mape za koš</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>mape koša ni mogoče ustvariti: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>koš se ne uporablja: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>simbolna povezava: nič se ne zapiše skoznjo, ostane nespremenjena</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, ostane nespremenjeno</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD v imenu nadomešča bajte v nobenem znanem kodiranju: nič se ne ustvari</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>ni imena datoteke</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>simbolna povezava na %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, ki ne obstaja</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>ni imena mape</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>navadna datoteka</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>simbolna povezava</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>poimenovana cev</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>naprava</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>vtičnica</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>ni navadna datoteka</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>ni navadna datoteka: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>datoteka je prevelika: %1 bajtov, največ %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>gnezdeno globlje od %1 ravni</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>neveljaven JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>delovnega zvezka ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: bajti v nobenem znanem kodiranju, niso prevzeti pod drugim imenom</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>dostop zavrnjen</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operacija ni dovoljena</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>ni datoteke ali mape s tem imenom</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>datoteka že obstaja</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>to je mapa</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>to ni mapa</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>mapa ni prazna</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>datotečni sistem samo za branje</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>na disku ni več prostora</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>presežena kvota diska</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>datoteka je prevelika</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>preveč ravni simbolnih povezav</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>ime datoteke je predolgo</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>premik med dvema datotečnima sistemoma ni mogoč</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>vir je zaseden</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>datoteka se izvaja</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>preveč odprtih datotek</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>preveč odprtih datotek v sistemu</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>napaka vhoda/izhoda</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>neveljaven opisnik datoteke</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>neveljaven argument</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>naprave ali naslova ni mogoče najti</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>ni naprave te vrste</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>vir začasno ni na voljo</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>premalo pomnilnika</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>sistemski klic prekinjen</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operacija ni podprta</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>funkcija ni podprta</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>vrednost je prevelika za svoj tip</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>ni objekt JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>nastavitev ni bilo mogoče zapisati</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>simbolna povezava: ni sledena, ni uporabljena kot koš</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>ni mapa: %1, ni uporabljena kot koš</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>pripada drugemu uporabniku (uid %1), ni uporabljena kot koš</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>datoteka je ostala nespremenjena; njena prejšnja različica je shranjena tudi v %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>datoteka je bila zapisana le delno; njena prejšnja različica je shranjena v %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>med pisanjem je njeno mesto zasedla druga datoteka: vanjo ni nič zapisano</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>datoteka je bila med odpiranjem premaknjena ali zamenjana</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>datoteka se že bere</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite nima datotečnega sistema, s katerim bi bral</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Program za odpiranje %1 se je nepričakovano ustavil.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Program za odpiranje %1 ni našel nobenega programa za odpiranje (izhodna koda %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Program za odpiranje %1 ni uspel (izhodna koda %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Programa za odpiranje %1 ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>To ni popoln naslov: ne začne se s shemo, kot je https: ali file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Noben program tega ni mogel odpreti.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Noben program za odpiranje ni nameščen: %1 ni mogoče najti v mapah spremenljivke PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>med brisanjem je to ime prevzel drug vnos: ostane, kakršen je</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>kopijo uporablja drug program, ki jo drži zaklenjeno: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>ni navadna datoteka z enim samim imenom</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>ustvaril jo je uporabnik, ki ne sme pisati v datoteko</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>spreminjajo jo lahko tudi drugi uporabniki, ne le njen avtor</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>brez opombe</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>njena opomba</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>njene opombe ni mogoče prebrati kot opombe kopije</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>njena opomba pripada drugi datoteki</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>njena opomba pripada drugi kopiji</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>ustvaril jo je drug uporabnik kot njeno opombo</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>ne vsebuje tega, kar navaja njena opomba</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>ni je mogoče prebrati</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>ni obnovljena</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, vrstica %2: vrednost s %3 znaki je skrajšana na prvih %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Datoteke ni mogoče prebrati: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Datoteka je očitno prazna, žal</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Datoteka očitno ni katalog, žal</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ta naslov je zaščiten.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>je med imeni datotek, ki so v sistemu Windows prepovedana</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>je med znaki, ki so v sistemu Windows prepovedani</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Ime kataloga ne sme presegati 27 znakov</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Ustvarjanje mape za varnostne kopije ni uspelo.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Varnostna kopija: izvirna datoteka</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>ni mogoče premakniti v mapo za varnostne kopije</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>ni mogoče kopirati v mapo za varnostne kopije</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>je zdaj v odložišču!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Število &apos; / &apos; ni pravilno, žal!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Številka dneva ni veljavna (enaka 0), žal!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Številka meseca ni veljavna (enaka 0), žal!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Številka meseca ni veljavna (večja od 12), žal!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Številka dneva ni veljavna (večja od 30), žal!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Številka dneva ni veljavna (večja od 29), žal!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Številka dneva ni veljavna (večja od 31), žal!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Številka leta ni veljavna (2 ali 4 števke), žal!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Številka dneva ni veljavna (večja od 28), žal!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Datoteka &apos;.prj&apos; v mapi PRJ ne obstaja</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>V programu Tectora morate ustvariti povezavo projekta</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Napredno upravljanje virov</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Moji projekti</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>desni klik</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>poveži obstoječi projekt</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Ime datoteke ne sme presegati 27 znakov, ime datoteke je bilo skrajšano.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Projekt ne obstaja v začasni mapi programa Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Temu projektu trenutno ni dodeljen noben katalog.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>kataloga, dodeljenega temu projektu, ni bilo mogoče najti</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>ne obstaja, ni je mogoče odpreti, žal</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Pot ni določena.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Datoteka ni dostopna</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>V datoteki je bila zaznana napaka</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Pretvori v velike črke</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Pretvori v male črke</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zamenjaj velike in male črke</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prva črka velika</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Prve črke besed velike</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Koda</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Prevzemi besedilo atributa &apos;Koda&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Prevzemi besedilo atributa &apos;Koda&apos; z velikimi črkami</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Prevzemi besedilo atributa &apos;Koda&apos; z malimi črkami</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Prevzemi iskano vrednost</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Prevzemi iskano vrednost z velikimi črkami</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Prevzemi iskano vrednost z malimi črkami</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Ugotavljanje velikosti slike ni uspelo, žal.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Velikost izbrane ikone presega 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Izberite manjšo ikono</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uporabniški atribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Uvoženi atribut</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalno število</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>prejšnje varnostne kopije ni bilo mogoče odložiti</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Datoteka je prevelika, da bi bila katalog: %1 MB (največ %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Datoteke z nastavitvami »%1« (%2) ni bilo mogoče prebrati: uporabljene so njene privzete vrednosti.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Datoteka je bila odložena kot:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Ni je bilo mogoče odložiti: ostane na svojem mestu in ne bo zamenjana.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modeli atributov</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>priljubljeni prostori</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>priljubljene formule</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>seznam knjižnic</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>vrstni red atributov</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>možnosti iskanja</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>priljubljeni atributi</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>nedavni katalogi</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>predlagane enote</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>shranjeni odgovori</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>zadnje izbire okna</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>nastavitve okna</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Teh vnosov datoteke z nastavitvami »%1« (%2) ni mogoče prebrati: pri shranjevanju ne bodo ohranjeni.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Datoteka je prevelika za branje</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Pomoč ni prikazana: %1 ni spletni naslov.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>ni seznam JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>ni objekt JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Datoteka nastavitev »%1« (%2) vsebuje besedila, ki niso v UTF-8: ne preberejo se in uporabijo se njihove privzete vrednosti, druge vrednosti datoteke se ohranijo.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>ni zamenjana: ni je bilo mogoče niti prebrati niti umakniti</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>ni zamenjana: ni navadna datoteka in je ni bilo mogoče umakniti</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>ni zamenjana: njena varnostna kopija ni uspela</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Mapa %1 ni bila odprta.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Datoteka %1 ni bila odprta.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Naslov %1 ni bil odprt.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomoč ni na voljo.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Datoteke %1 ni mogoče najti.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>ni razpoložljivega razčlenjevalnika XML</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>dela ni bilo mogoče prebrati</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>skupni niz »%1« ne obstaja</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>»%1« ni logična vrednost</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>»%1« ni število</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>več kot %1 vrstic: list se bere do vrstice %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>celica %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>več kot %1 celic z vrednostjo: list se bere do vrstice %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>več kot %1 bajtov besedila: list se bere do vrstice %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>vrstica %1 zunaj lista</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>več kot %1 celic: list se bere do vrstice %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>sklic na celico »%1« ni veljaven</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>celica zunaj lista v vrstici %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>celica z več kot %1 bajti besedila: list se bere do vrstice %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>del %1 manjka</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>niz, daljši od %1 bajtov: list se bere do prve celice, ki uporablja niz za to mejo</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>več kot %1 nizov ali %2 bajtov besedila: list se bere do prve celice, ki uporablja niz za to mejo</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>ni dela delovnega zvezka</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 ni delovni zvezek</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>list »%1« nima dela</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>delovni zvezek nima nobenega lista</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>ni lista %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elementi, ugnezdeni globlje od %1 ravni</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>vrednost atributa, daljša od %1 bajtov</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>privzete vrednosti atributov njegove definicije vrste dokumenta skupaj v vseh njegovih elementih presegajo %1 bajtov</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>začetna oznaka ali začetne oznake skoraj brez česa vmes tu zasedajo več kot %1 bajtov, več, kot razčlenjevalnik prebere naenkrat</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>deklarira entiteto »%1« (entitete se ne berejo)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>dokument zavrnjen: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>ni razpoložljivega razčlenjevalnika XML</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>iskanega ni v njegovih prvih %1 bajtih</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>dokumenta ni bilo mogoče prebrati</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>premalo pomnilnika za branje dokumenta</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>besedilo elementa &lt;%1&gt; je daljše od %2 bajtov</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>dokumenti v kodiranju EBCDIC se ne berejo</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>dokumenti v UCS-4 z vrstnim redom bajtov 2143 ali 3412 se ne berejo</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>komentar je daljši od %1 bajtov</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>navodilo za obdelavo je daljše od %1 bajtov</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>razdelek CDATA zunaj korenskega elementa je daljši od %1 bajtov</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>razdelek CDATA v elementu &lt;%1&gt; je daljši od %2 bajtov</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>vrednost atributa elementa &lt;%1&gt; je daljša od %2 bajtov</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>literal njegove deklaracije vrste dokumenta je daljši od %1 bajtov</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>besedilo zunaj korenskega elementa je daljše od %1 bajtov</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>besedilo v elementu &lt;%1&gt; je daljše od %2 bajtov</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>element &lt;%1&gt; ima več kot %2 atributov</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>več kot %1 veljavnih deklaracij imenskih prostorov pri elementu &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>kodiranje »%1« se ne bere</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>začetna oznaka elementa &lt;%1&gt; je daljša od %2 bajtov</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>njegova deklaracija XML je daljša od %1 bajtov</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>njegova definicija vrste dokumenta deklarira več kot %1 privzetih vrednosti atributov</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>simbolna povezava zavrnjena</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>mape ni mogoče najti</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>ni arhiv ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>več kot %1 vnosov: arhiv zavrnjen</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>vnosa %1 ni mogoče prebrati</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>vnosi si delijo bajte (vnos %1, %2, prekriva druge): arhiv zavrnjen</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>poškodovan imenik vnosov (napaka %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>ni vnosa %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>simbolna povezava</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>šifriran vnos</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>več kot %1 bajtov</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>vnosa ni mogoče odpreti</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>poškodovan vnos (napaka %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>razširjeni arhiv bi imel več kot %1 bajtov (%2-krat njegovih %3 bajtov, največ %4): arhiv zavrnjen</translation>
    </message>
</context>
</TS>
