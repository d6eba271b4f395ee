<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Upraviť možnosti pre:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>V hierarchii nie je vybraný žiadny prvok.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>K aktuálnemu prvku nemožno pridať prepojenie, ľutujeme</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>V tomto katalógu nie je žiadne prepojenie.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Pridať nový atribút</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablóny</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Pridať existujúce prepojenie</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Prepojenie nie je možné: slučka</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovať katalógy</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Zobraziť/skryť popisy hierarchie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Presun</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Presunúť materiály do nového priečinka</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Zobraziť šablóny</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložiť aktuálne atribúty ako novú šablónu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Zobraziť externú knižnicu</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Poradie</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastného poradia</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Chcete zobraziť šablóny atribútov</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribút Tectora</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Zobraziť náhľad textúry</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrať textúru</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Zvolená textúra zrejme neexistuje</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Prehľadávať textúry</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpoužívanejšie</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Naposledy použité</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Vyhľadávanie</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Pridať</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončiť</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Vyberte obľúbenú položku</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovať obľúbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovať obľúbené</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Odstrániť z obľúbených materiálov</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Odstrániť z obľúbených komponentov</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Odstrániť z obľúbených vzorcov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Pridať do obľúbených materiálov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Pridať do obľúbených komponentov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Pridať do obľúbených vzorcov</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopírovať číslo do schránky</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopírovať názov do schránky</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Súbor CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Čísla atribútov, ktoré nie sú v tejto verzii Tectora definované, neboli importované: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Export prebehol úspešne!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Obľúbené položky sa nepodarilo uložiť do attribute_config; uložia sa pri ďalšom zatvorení tohto okna.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Prehľadávať atribúty</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Názov nemôže zostať bez textu.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Tento názov je v poriadku!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribút Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybraného prvku</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozbaľovací zoznam je upraviteľný</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je upraviteľný</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvoriť kalendár</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Výplň</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Obrázkový súbor</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribút Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafovanie</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Výplň</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Štýl plochy</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybraného prvku</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je upraviteľný</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Obrazová plocha</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Zobraziť náhľad obrazovej plochy</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrať textúru</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvoriť editor vzorcov</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Farebne odlíšiť páry zátvoriek</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvoriť obľúbené</translation>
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
        <translation>Skupina Vrstva</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribút Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybraného prvku</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Čiara</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Zoznam vrstiev</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je upraviteľný</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Táto hodnota nie je číslo povolené na tomto mieste: nebola uložená.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Tento text presahuje %1 znakov, povolenú dĺžku: nebol uložený.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Zobraziť materiál</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Zoznam jeho komponentov</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Zobraziť komponent</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vyberte ikonu</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Názov </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Správa ikon</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Obnoviť ikonu priečinka</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Žiadna ikona</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Prehľadávať ikony</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpoužívanejšie</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Naposledy použité</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Názov obľúbenej položky</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Miestnosť</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribút Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desatinné číslo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybraného prvku</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, neznáme číslo atribútu!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Dodatočné atribúty</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Šablóna sady atribútov</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovenie zálohy</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posledné uloženie</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovať cestu do schránky</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Naozaj chcete obnoviť túto zálohu?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalóg bol obnovený.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Ak chcete toto obnovenie vrátiť späť, musíte obnoviť zálohu č.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Táto databáza nebola rozpoznaná.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nie je definovaná žiadna cesta.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát súboru nie je podporovaný.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Ak ide o súbor CSV, je potrebné zmeniť príponu.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Túto adresu sa nepodarilo dosiahnuť.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Jeho typ sa neukazuje v prvých %1 MB: zvyšok súboru nebol prečítaný.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Vzorec, ktorý treba upraviť priamo v programe Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Tento vzorec sa zdá byť správny!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Tento vzorec je vzorec typu &apos;Používateľský&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Ak ho chcete zmeniť, musíte to urobiť v programe Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina Vrstva</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Výplň</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Miestnosť</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Naozaj chcete vložiť atribút do vybraných prvkov?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Naozaj chcete vložiť atribúty do vybraných prvkov?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>už existuje, chcete ho aktualizovať?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Kam chcete pridať tento prvok?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Kam chcete pridať tieto prvky?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Koreň hierarchie</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Chcete opraviť {x} rovnakých vzorcov?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nenašiel sa žiadny chybný vzorec!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Pridanie</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Presun</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vystrihnúť/Vložiť</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Presun do priečinka</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Zmena ikony</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstrániť atribút</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Vystrihnúť atribút</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Prázdne</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>úprava atribútu</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>úprava</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, tento katalóg už používa iný Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Konverzia tohto typu databázy nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Tento katalóg neexistuje.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Katalóg nemožno načítať: nebol otvorený.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Priečinok s parametrami tohto katalógu nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Tento katalóg nemožno otvoriť v žiadnej nainštalovanej verzii Tectora.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Konverzia databázy</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Databázu sa nepodarilo konvertovať: nebol vytvorený žiadny katalóg.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Priečinok s parametrami tohto katalógu nemožno vytvoriť: stav zobrazenia sa nezachová a ukladanie do tohto priečinka zlyhá.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Zmeniť dátovú cestu</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Niektoré atribúty v zvolenej dátovej ceste neexistujú,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Chcete odstrániť tieto atribúty z katalógu?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri čítaní katalógu sa zistili chyby</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Chcete uložiť svoju prácu?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Ukladá sa katalóg...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Neodporúča sa používať &apos;test&apos; ako názov katalógu</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora ho nezobrazí</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Názov katalógu nesmie presiahnuť 27 znakov</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>aktuálne</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiál sa nenašiel.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponent sa nenašiel.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Naozaj chcete odstrániť tento prvok?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Naozaj chcete odstrániť tieto prvky?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Tento materiál nemožno odstrániť, stále sa používa ako prepojenie.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Tento priečinok nemožno odstrániť, niektoré materiály sa používajú ako prepojenia.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Vloženie nie je možné: tieto prepojené materiály v tomto katalógu neexistujú</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>obsahuje 1 podriadený prvok</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Chcete ho pridať tiež</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>obsahuje podriadené prvky</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Chcete ich pridať tiež</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podriadeným prvkom</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podriadenými prvkami</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Bez podriadeného prvku</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Bez podriadených prvkov</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>už existuje</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Čo chcete urobiť</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>prvkov už existuje</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aktualizovať aj s podriadenými prvkami</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Nahradiť aj s podriadenými prvkami</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplikovať aj s podriadenými prvkami</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Prepojenia: zistená slučka</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Toto prepojenie nemožno vložiť</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Synchronizácia nebola vrátená späť.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Synchronizácia nebola obnovená.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Synchronizovaný prvok už nie je v katalógu: nič sa nezmenilo.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Prepojenia: reťazec je príliš dlhý, zvyšok sa nezobrazuje</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Katalóg nebol vytvorený: jeho súbory nemožno zapísať.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Súbor tohto katalógu bol od otvorenia alebo posledného uloženia zmenený iným programom: uloženie tieto zmeny nahradí (aktuálny súbor zostane v zálohách).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>Ďalších %1 čísel atribútov, neuvedené</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Tieto súbory katalógu nebudú zapísané: sú to odkazy alebo špeciálne súbory, ponechané bez zmeny. Katalóg sa otvorí bez nich.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Zamykací súbor tohto katalógu nebol zapísaný: ostatní používatelia nebudú upozornení, že je otvorený.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Katalóg nebol uložený pod týmto názvom.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Súbor ciest tohto katalógu sa nenašiel a jeho verzia Tectora alebo dátová cesta nie je známa.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Priečinok s parametrami nemožno vytvoriť: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Obnoviť túto verziu</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Ponechať katalóg bez zmeny</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Posledné uloženie tohto katalógu sa nedokončilo: katalóg môže byť neúplný. Jeho predchádzajúca verzia je uložená v %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Chcete obnoviť túto verziu?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Predchádzajúca verzia katalógu nebola obnovená: zostáva v %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Predchádzajúca verzia katalógu bola obnovená.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Zdá sa, že iný program práve ukladá tento katalóg, alebo iný program používa kópiu jeho predchádzajúcej verzie, %1: katalóg môže byť neúplný. Nič sa neobnovuje; otázka bude položená znova pri ďalšom otvorení.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Predchádzajúca verzia katalógu nebola obnovená: jej kópiu %1 používa iný program. Katalóg zostáva bez zmeny; otázka bude položená znova pri ďalšom otvorení.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Jeho predchádzajúca verzia zostáva v %1: otázka jej obnovenia bude položená znova pri ďalšom otvorení.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Zistenie duplikátov v priečinku</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>súbor nie je katalóg (koreňový prvok &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>riadok</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Neznámy alebo nesprávne umiestnený prvok bol ignorovaný: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Priečinok bez názvu bol ignorovaný aj s obsahom</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Prepojenie bez názvu bolo ignorované</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Prvok bez atribútu bol ignorovaný: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Prvok bez názvu bol ignorovaný</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Atribút bez čísla v &apos;%1&apos; bol ignorovaný</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Opakovaný atribút v &apos;%1&apos; bol ignorovaný: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Neplatné číslo atribútu v &apos;%1&apos; bolo ignorované: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Tento katalóg používa prepojenia, ktoré nie sú kompatibilné s Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 odmietne tento katalóg otvoriť.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Prepojený materiál bol ignorovaný, jeho názov sa už používa: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Prepojenia: zistená slučka</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Atribút v &apos;%1&apos; vynechaný: neznáme číslo %2, nad %3 neznámych čísel, ktoré môže katalóg uvádzať (riadok %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Súbor zobrazenia tohto katalógu nemožno prečítať: katalóg sa otvorí bez rozbalených priečinkov a výberu, ktoré uchovával.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Názov katalógu</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Verzia Tectora, ktorá sa má použiť</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Kam uložiť katalóg</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Priečinok STD (odporúčané)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Údaje z</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Projekt Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Vyberte projekt Tectora (súbor TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Cesta k databáze</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Ukážkový katalóg</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Zobraziť tento katalóg v prieskumníkovi súborov</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Odstrániť tento katalóg zo zoznamu</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Odstránenie nie je možné: ukážkový katalóg</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Odstránenie nie je možné: aktívny katalóg</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posledné uloženie</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Katalóg nebol uložený.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Vytvorenie priečinka zálohy zlyhalo.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Katalóg nebol uložený: vytvorený súbor by nebolo možné znova načítať. Predchádzajúci súbor sa zachoval.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Z týchto prvkov boli pri ukladaní odstránené znaky, ktoré formát XML nemôže obsahovať:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Tieto materiály mali už použitý názov a boli uložené pod iným názvom:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Tieto atribúty neboli uložené: Tectora ich nepozná alebo ich hodnota nie je platná.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Súbor zobrazenia nebol zapísaný: na jeho mieste je odkaz alebo špeciálny súbor, ktorý zostáva bez zmeny.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Katalóg bol uložený, ale jeho nastavenia zobrazenia (výber, rozbalené priečinky) sa nepodarilo zapísať.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovať katalógy</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problém pri ukladaní katalógu do prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Názov projektu</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Priečinok PRJ nie je platný</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>sa nenašiel</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Tento katalóg nepoužíva žiadny projekt.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Nebol aktualizovaný žiadny katalóg.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Projekty z verzií Tectora starších ako 2025 sa nepodarilo overiť: projekt otvorený v programe Tectora mohol byť aktualizovaný.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Niektoré katalógy boli vynechané, pretože sa práve používajú.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora vám ponúkne jeho aktualizáciu</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aktualizácia katalógov je dokončená</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Nie je načítaná žiadna inštalácia Tectora.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Tieto projekty nebudú aktualizované: ich katalóg nie je bežný súbor (odkaz alebo špeciálny súbor), zostáva bez zmeny.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definovať typ databázy</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>súbor nemožno prečítať: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>zošit nemožno prečítať: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Obľúbené Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Nepodarilo sa načítať žiadnu položku: cenník nie je prevedený.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: riadok %2(rowid %3) obsahuje hodnotu dlhšiu ako %4 bajtov; vynecháva sa</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>osamotený znak UTF-16, ktorý neoznačuje žiadny znak, je nahradený znakom U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Neplatný index!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Pridaná hodnota -&gt; nenájdená v rozbaľovacom zozname!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Verzia Tectora, ktorá sa má použiť</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Chybový protokol Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Odstrániť súbor</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nenašiel sa žiadny chybový protokol.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Chcete odstrániť tento protokol?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Export prebehol úspešne!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Neprevzaté prepojenia: %1. Formát Excel prepojenia neprenáša: sú zapísané len pre informáciu a z tohto súboru sa znova nenačítajú.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Súbor %1 je otvorený v inom programe.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Súbor %1 nemožno zapísať: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Katalóg nebol exportovaný do Excelu.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>hodnota atribútu %1 prvku „%2“ presahuje %3 znakov, limit bunky Excelu</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>názov prvku „%1…“ presahuje %2 znakov, limit bunky Excelu</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 riadkov sa nezmestí na hárok Excelu, ktorý ich pojme najviac %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>zošit nemožno vytvoriť</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>zapísaný zošit nemožno znova prečítať: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>zapísaný zošit nemožno znova prečítať: riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>zapísaný zošit nemožno znova prečítať: %1 riadkov namiesto %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovacie práce</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Typ dokončovacích prác </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informácia/atribút na načítanie</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Vrstvy na vyhodnotenie</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Vrchná</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Poznámky k dokončovacím prácam</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Ak je vybraných viac vrstiev, ich hodnoty sa sčítajú alebo vypíšu v abecedno-číselnom poradí (oddeľovač &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Soklová lišta</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Zvislá plocha (stena)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplnkové materiály</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvoriť obľúbené</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Riadok tohto vzorca už neexistuje: vzorec nebol uložený.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Editor zostáva otvorený s vaším textom.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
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
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dvere, okná</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Vytvorte svoj vzorec</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovacie práce</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Zobraziť pomocníka</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Farebne odlíšiť páry zátvoriek</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Priečinok s nastaveniami programu Quillon neexistuje.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Súbor formula_fav_config sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Správca vzorcov</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>rodina „%1“</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>vzorce rodiny „%1“</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>vzorec „%1“ rodiny „%2“</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Otvoriť správcu obľúbených položiek</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Uložiť tento vzorec do</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Vzorec nebol pridaný do obľúbených: súbor obľúbených sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Vzorec bol pridaný do obľúbených</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Chcete otvoriť správcu obľúbených vzorcov</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vyberte ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrániť ikonu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Platný názov</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Obrázkový súbor</translation>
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
        <translation>Nový</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informácie o vybraných vzorcoch</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvoriť editor vzorcov</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Farebne odlíšiť páry zátvoriek</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Názov nemôže zostať bez textu.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Tento názov je v poriadku!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Chcete odstrániť tento obľúbený vzorec?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplikovať</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Všeobecná matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Jednotky a prevod uhlov</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analýza údajov a textu</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkcie Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Druhá mocnina čísla (exponent 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Prirodzený logaritmus</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Dekadický logaritmus</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponenciála</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Určí znamienko -&gt; vráti 1 ak &gt;0 | 0 ak sa rovná 0 | -1 ak &lt;0</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sínus</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Kosínus</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation>Arkus sínus</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Arkus kosínus</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Arkus tangens</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Hyperbolický sínus</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Hyperbolický kosínus</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Hyperbolický tangens</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokrúhli na najbližšie celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokrúhli nadol na celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokrúhli nahor na celé číslo</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Prevedie uhol v radiánoch na stupne</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Prevedie uhol v stupňoch na radiány</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Prevedie uhol v stupňoch na grady</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Prevedie uhol v gradoch na stupne</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Priemer z najviac 10 argumentov oddelených bodkočiarkami</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum z najviac 10 argumentov oddelených bodkočiarkami</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Maximum z najviac 10 argumentov oddelených bodkočiarkami</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binárna analýza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokrúhlenie ľubovoľnej číselnej hodnoty na zadaný počet desatinných miest (najviac desať)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtruje viacero číselných hodnôt atribútu a vráti 0 alebo 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Prevedie text na číselnú hodnotu</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Extrahuje časť textu: text; počiatočná pozícia; dĺžka</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Betónová stena&quot;;10;5) =&gt;stena</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Zapíše číselnú hodnotu ako text podľa formátu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Umožňuje získať hodnotu atribútu nadradeného prvku objektu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Umožňuje získať hodnotu atribútu podriadeného prvku objektu</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných plochách podlahy a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných plochách stropu a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných zvislých plochách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných soklových lištách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných materiáloch a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných otvoroch a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných strešných otvoroch a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných dverných otvoroch a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných nikách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných stenách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných miestnostiach a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných stĺpoch a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných makrách okien a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných makrách dverí a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných strešných oknách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných oknách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných dverách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných strechách a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všetkých susedných vrstvách striech a hodnoty sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Overí, či sa objekt dotýka objektu daného typu alebo ho pretína (vráti 0 alebo 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Umožňuje získať nadradené prvky (PARENT) výstuže.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribút@; hodnota_1; hodnota_2; hodnota_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Počet vstavaných prvkov prefabrikovaného prvku</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Skupina prefabrikovaného prvku</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Počet makier otvorov prefabrikovaného prvku</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Umožňuje sčítať viacero hodnôt</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Použitie</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Názov objektu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Pomocník a podpora</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončiť</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Úvod</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Predstavenie programu Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Rozhranie: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Rozhranie: Hierarchia</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Rozhranie: Atribúty</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Zmena jazyka</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Pripojenie katalógu k projektu</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Nastavenie zobrazenia katalógu v programe Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Výber materiálu z katalógu v programe Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Vytvorenie výkazu výmer</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Obnovenie údajov Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Čítanie chybových protokolov programu Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Čo je katalóg</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Konverzia databázy Rekon na katalóg</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvorenie katalógu</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Úprava parametrov katalógu</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Správa zoznamu posledných katalógov</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Uloženie katalógu</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplikovanie katalógu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Aktualizácia katalógov vo vašich projektoch</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovenie zálohy</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Čo je priečinok</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Vytvorenie nového priečinka</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Odstránenie priečinka</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Vystrihnutie/kopírovanie priečinka</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Vloženie priečinka</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Zmena ikony priečinka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Čo je materiál</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Vytvorenie nového materiálu</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Odstránenie materiálu</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Vystrihnutie/kopírovanie materiálu</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Vloženie materiálu</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Čo je komponent</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Vytvorenie nového komponentu</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Odstránenie komponentu</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Vystrihnutie/kopírovanie komponentu</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Vloženie komponentu</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Čo je prepojenie</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Vytvorenie nového prepojenia</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Odstránenie prepojenia</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Vystrihnutie/kopírovanie prepojenia</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Vloženie prepojenia</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Čo je atribút</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Pridanie atribútu</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Správa obľúbených atribútov</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Odstránenie atribútu</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Vystrihnutie/kopírovanie atribútu</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Vloženie atribútu</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Správa poradia zobrazenia atribútov</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Ako fungujú vzorce</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Editor vzorcov</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Vytvorenie vzorca</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Vyhľadávanie vzorcov s chybami</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Pomocník Tectora: Funkcie</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Pomocník Tectora: Atribúty</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Pomocník Tectora: Dvere a okná</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Uloženie vzorca do obľúbených</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Použitie vzorca z obľúbených</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Správa obľúbených vzorcov</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Vyhľadávanie v katalógu</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Správa filtrov vyhľadávania</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Hľadanie a nahradenie</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Šablóna</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Čo je šablóna</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Vytvorenie šablóny</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Správa atribútov šablóny</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Správa šablón</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Import/export šablóny</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Čo je externá knižnica</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Pridanie externej knižnice</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Správa externých knižníc</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Import prvkov do katalógu</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Synchronizácia prvkov katalógu</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Článok</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Zobraziť článok</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopírovať odkaz do schránky</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Zbaliť všetko</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Celý katalóg</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Celý katalóg (priečinky)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Celý katalóg (priečinky 1. úrovne)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Výber (priečinky)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Výber (1. úroveň)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Celý katalóg (materiály)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Výber (materiály)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Tento regulárny výraz vyžaduje príliš veľa výpočtov: vyhľadávanie sa nevykonalo.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Už nepoužívať</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upraviť parametre</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Pridať externú knižnicu</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Súbor knižnice</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Súbor katalógu</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Obľúbená položka</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>už existuje</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Táto adresa nebola prijatá: načítať možno iba úplnú adresu https s názvom servera.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Všetky prvky knižnice</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Vybrané prvky v knižnici</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Vytvorenie chýbajúcich atribútov</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atribúty na synchronizáciu</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žiadne prvky na export.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Zbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Vyhľadávanie</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť vyhľadávanie</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Pridanie je možné</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Pridanie nie je možné</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Pridať vybrané prvky</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Vyberte atribút</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Zistila sa jedna alebo viac chýb</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Pre funkciu</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Hľadať a nahradiť</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>je potrebné vybrať atribút</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopírovať hodnotu do schránky</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>je teraz v schránke!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Nebol synchronizovaný žiadny prvok.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>prvok bol synchronizovaný.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>prvkov bolo aktualizovaných.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Pridať externú knižnicu</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upraviť parametre</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Odstrániť vybranú externú knižnicu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktívna</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Zoznam externých knižníc nebol uložený: súbor library_config nemožno zapísať.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Pri otvorení zoznamu sa nenašla: knižnica zostáva zaregistrovaná.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Chcete odstrániť knižnicu?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosiahli ste maximálny počet externých knižníc.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Ako vytvoriť externú knižnicu XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Ako vytvoriť externú knižnicu Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Už nepoužívať</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovať cestu do schránky</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Upozornenie: Formát súborov Fic programu GIMI už nie je podporovaný.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Teraz môžete svoju knižnicu GIMI exportovať vo formáte XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Pridať nové prepojenie</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Materiál – aktuálny</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Prepojenie nie je možné: slučka</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Prepojenie nie je možné: slučka</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Text s %1 znakmi.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Riadky dlhšie ako %1 znakov sú pre zobrazenie rozdelené: tieto rozdelenia nie sú súčasťou textu.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Zobrazený je len začiatok tohto textu s %1 znakmi. Dvojitým kliknutím ho otvoríte celý v okne.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Súbor katalógu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, tento katalóg už používa iný Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Chcete otvoriť tento nový katalóg?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Ponuka</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Vytvoriť nový katalóg Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otvoriť katalóg (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Zmeniť dátovú cestu</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Uložiť katalóg Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Uložiť katalóg Quillonne do nového priečinka (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Aktualizovať projekty, ktoré používajú tento katalóg (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Späť (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Znova (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť vyhľadávanie</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Spustiť vyhľadávanie vzorcov s chybami</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Hľadanie a nahradenie</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Rozbaliť všetky priečinky a materiály</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Zbaliť všetky priečinky a materiály</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Posunúť prvky v hierarchii nahor (Ctrl + kliknutie = umiestniť na začiatok)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Posunúť prvky v hierarchii nadol (Ctrl + kliknutie = umiestniť na koniec)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Pridať priečinok (CTRL + kliknutie = pridať až 10 priečinkov)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Pridať nový materiál (CTRL + kliknutie = pridať až 10 materiálov)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Pridať jeden alebo viac materiálov podľa šablóny atribútov (CTRL + kliknutie = pridať až 10 materiálov)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Pridať nový komponent (CTRL + kliknutie = pridať až 10 komponentov)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Pridať jeden alebo viac komponentov podľa šablóny atribútov (CTRL + kliknutie = pridať až 10 komponentov)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Pridať nové prepojenie</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Pridať existujúce prepojenie</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Pridať nový atribút</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Pridať jeden alebo viac atribútov podľa šablóny atribútov</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstrániť (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Vystrihnúť (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovať (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložiť (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Zobraziť a spravovať šablóny</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložiť aktuálne atribúty ako novú šablónu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablóny</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 – otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Zobraziť správu: Existujúci atribút -&gt; Aktualizovať?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Zobraziť správu: Uložiť všetko -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Zobraziť správu: Hierarchia = Potvrdenie pred odstránením</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importovať databázu</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvorenie katalógu</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Posledné katalógy</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Zmeniť dátovú cestu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovať katalógy</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovenie zálohy</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportovať do Excelu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Otvoriť priečinok aplikácie</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Otvoriť priečinok exportov</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Otvoriť priečinok s parametrami</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Otvoriť priečinok katalógu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Otvoriť zvolený dátový priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Otvoriť katalóg v textovom editore</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Otvoriť súbor jednotiek</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Obnovenie údajov Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Upraviť súbor VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Chybový protokol Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Otvoriť priečinok STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Otvoriť priečinok PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Otvoriť priečinok PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Otvoriť priečinok ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Otvoriť priečinok USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Otvoriť priečinok TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Prispôsobiť priečinky Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Obnoviť predvolené priečinky Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Obnoviť nastavenia &apos;Už nezobrazovať&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posledné uloženie</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Zatiaľ neuložené</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Súbor Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Obnovenie zvoleného parametra je dokončené</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Aktuálna verzia</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplikáciu vytvoril</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>tím Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Malé ikony</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Stredné ikony</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Veľké ikony</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Veľmi veľké ikony</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Dátová cesta</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Otvoriť dátovú cestu</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Otvoriť katalóg</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Otvoriť tento katalóg</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Neotvárať</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Program sa pri poslednom spustení zastavil počas otvárania tohto katalógu: katalóg nebol znovu otvorený.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Chcete ho otvoriť znova?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Túto informáciu už nezobrazovať</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použiť na nasledujúce prvky</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použiť na nasledujúce prvky</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>prvok a jeho podriadené prvky</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podriadené prvky a atribúty, ktoré nie sú v schránke</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>nie sú odstránené</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>sú odstránené</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Pridať do</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podriadený prvok</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bude podriadený prvku</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Pridať ako 1. podriadený prvok</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Rovnaká úroveň</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bude na rovnakej úrovni ako</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Pridať za</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Šablóny</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vyberte ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrániť ikonu</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Platný názov</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento názov je chránený.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Obrázkový súbor</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstrániť atribút</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovať (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Tento atribút nie je v tejto verzii Tectora definovaný; v šablóne zostáva.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložiť (CTRL+ V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Kopírovať atribút</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Vložiť atribút</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovať obľúbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovať obľúbené</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žiadne prvky na export.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Naozaj chcete odstrániť túto kartu?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Šablóna</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atribútu</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Priečinok s nastaveniami programu Quillon neexistuje.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Súbor model_config sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Zoznam atribútov</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Žiadny atribút</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Triedenie vašich priečinkov alebo materiálov</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Priečinok môže obsahovať priečinky ALEBO materiály</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Viacnásobné pridanie</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Názvy &amp; popis</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>S popisom -&gt; Oddeľovač:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Oddeľovač</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Tu môžete hneď zadať názvy</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Poradie</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Pridať všetky atribúty tohto katalógu</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Podľa čísla vzostupne</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podľa čísla zostupne</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podľa názvu vzostupne</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podľa názvu zostupne</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Ďalšie atribúty</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Sťahuje sa...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>do databázy práve zapisuje iný program; zatvorte ho a skúste to znova</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>iný program zanechal v databáze nedokončenú transakciu; najprv ju otvorte v tomto programe a potom to skúste znova</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>databázu nemožno prečítať bez jej zmeny, čo sa nerobí; najprv ju otvorte v jej vlastnom programe a potom to skúste znova</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>databázu nemožno otvoriť</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>nejde o databázu SQLite, alebo je poškodená</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>na čítanie databázy nie je dosť pamäte</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>hodnota v databáze je dlhšia, než koľko sa číta</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite nemohol databázu prečítať: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>ovládač SQLite pre Qt nie je nainštalovaný</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Hľadať a nahradiť</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Typ prvku</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atribútu</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Pridanie atribútu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Hľadaná hodnota</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Nahradiť čím</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvoriť kalendár</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybraného prvku</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozbaľovací zoznam je upraviteľný</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Vyhľadávanie</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť vyhľadávanie</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Nahradiť všetko</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrániť tento atribút zo zoznamu</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Zobraziť prvok v hierarchii</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovať cestu do schránky</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je upraviteľný</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Naozaj chcete nahradiť všetky prvky?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>bola úspešne nahradená hodnotou</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Úspech</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Neúspech</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Zistila sa jedna alebo viac chýb</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Ďalšie informácie nájdete v podrobnostiach</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Miestnosť</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribút DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atribúty obytnej plochy</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Rýchly výber atribútov</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Obvod miestnosti</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Využitie</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Typ plochy DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Koeficient DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Základný typ plochy</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Koeficient na výpočet obytnej plochy</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atribút 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atribút 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atribút 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atribút 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atribút 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Atribút 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Obvod...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Využitie...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Typ plochy...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Zoznam vašich obľúbených položiek</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Premenovať túto obľúbenú položku</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Pridať alebo aktualizovať obľúbenú položku s aktuálnou konfiguráciou</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Odstrániť túto obľúbenú položku</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Zadajte názov obľúbenej položky</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť vyhľadávanie</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Spustiť vyhľadávanie vzorcov s chybami</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nenašiel sa žiadny chybný vzorec!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Zastaviť vyhľadávanie vzorcov s chybami</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Zastaviť</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Typ prvku</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Hľadať priečinky</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Hľadať materiály</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Hľadať komponenty</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Hľadať prepojenia</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Vybrať všetky typy.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Musíte vybrať aspoň 1 prvok.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>V názvoch alebo v atribúte 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>Vo všetkých atribútoch</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>V konkrétnom atribúte</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Číslo atribútu</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Aktuálny text nie je číslo.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Režim vyhľadávania</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Obsahuje</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Presná zhoda</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Začína na</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Končí na</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regulárny výraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Rozlišovať veľké a malé písmená</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnoviť predvolené nastavenia</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrániť tento atribút zo zoznamu</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>nie je to objekt JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>prekročilo %1 krokov</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>zaberalo viac ako %1 bajtov pamäte</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>pripojenie nedáva prístup k databáze SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>dotazy nemožno obmedziť: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>čítanie tabuľky %1 bolo zastavené: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>tabuľka %1 je pohľad, nečíta sa</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Zbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Vyhľadávanie</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Žiadny</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkcia_Plocha_podlahy</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkcia_Plocha_stropu</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkcia_Plocha_steny</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkcia_Plocha_soklovej_lišty</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkcia_Doplnkové_materiály</translation>
    </message>
    <message>
        <source>et</source>
        <translation>a</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>alebo</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokrúhlenie na najbližšie celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokrúhlenie nadol na celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokrúhlenie nahor na celé číslo</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Hodnota textu</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Zaokrúhlenie na desatinné miesta</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Obľúbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Obľúbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Všetky atribúty Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desatinné číslo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Začiarkavacie políčko</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Upraviteľný rozbaľovací zoznam - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Upraviteľný rozbaľovací zoznam - Desatinné číslo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Upraviteľný rozbaľovací zoznam - Celé číslo</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neupraviteľný rozbaľovací zoznam - Celé číslo</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Vzorec</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Celé číslo - Vzorec</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Desatinné číslo - Vzorec</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Neznámy</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>ďalší prvok</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>ďalších prvkov</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atribútu</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Názov atribútu</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Typ atribútu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Používateľský atribút</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>ZOZNAM MOŽNOSTÍ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Vyberte atribút &apos;@xxx@&apos; a v popise sa zobrazí jeho názov!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>V texte sa nenašlo žiadne číslo.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funkcia Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funkcia Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funkcia VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, neznáme číslo atribútu!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>ŠTANDARDNÁ</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; nie je správne</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Syntax je neplatná</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematický znak</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet úvodzoviek nie je správny</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znakov &apos;@&apos; nie je správny</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet zátvoriek nie je správny</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Podmienka sa musí zapísať ako _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Podmienka sa musí zapísať ako _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Podmienka sa musí zapísať ako _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakom</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ak</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Inak</translation>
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
        <translation>Podrobnosti funkcie</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Podlahová krytina</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Plocha stropu</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Plocha steny</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Soklová lišta</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplnkové materiály</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektúra – výkazy množstiev</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Všeobecná architektúra</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index výkresov</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, obytná plocha, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Vrstva</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inžinierstvo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dvere, okná</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinná architektúra</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizmus</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Tepelná izolácia</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Výkres</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektúra – špeciálne</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelár terénu</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektúra – strešná krytina</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentné rozdelenia</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vstavané prvky</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Rôzne prefabrikované konštrukčné prvky</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TZB – vykurovanie</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TZB – vzduchotechnika</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>TZB – elektroinštalácia</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>TZB – zdravotechnika</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>TZB – doplnok</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Správca objektov</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Kataster vedení</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modul interných rozšírení</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atribúty materiálu</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Edícia Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Edícia Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Konštrukčné atribúty AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorové projekty</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Partnerský modul – stavebné práce</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Oceľové konštrukcie</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Partnerský modul – inžinierstvo</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikácia</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Špeciálne prefabrikované konštrukčné prvky 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Špeciálne prefabrikované konštrukčné prvky 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Partnerský modul 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inžinierske stavby</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Kontrola presahov</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Importovaný atribút</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinované</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Žiadne</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dynamický</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Pevný</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>Nepodarilo sa nájsť žiadnu verziu Tectora.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Nebol prispôsobený žiadny priečinok Quillon.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Priečinky Quillon boli úspešne prispôsobené.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Nebol obnovený žiadny priečinok Quillon.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Priečinky Quillon boli úspešne obnovené.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: atribúty súboru %2 nie sú načítané, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>je príliš veľký (%1 bajtov, najviac %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>nedá sa prečítať</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>obsahuje chybu</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 nie je možné použiť: jeho súbor %2 sa nedá prečítať, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>nie je to bežný súbor</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>tabuľku %1 nebolo možné prečítať: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Názvy a zoznamy volieb atribútov z Tectora - Orvane neboli z %1 načítané všetky: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Podľa čísla vzostupne</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podľa čísla zostupne</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podľa názvu vzostupne</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podľa názvu zostupne</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Vlastné poradie</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastného poradia</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Zmeny zostávajú v okne.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Typ objektu</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metóda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Vyhľadávanie</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstrániť (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovať (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložiť (CTRL+ V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Obnoviť súbor VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Spustiť vyhľadávanie vzorcov s chybami</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Preklad</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvoriť editor vzorcov</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložiť</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Krajina</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Bočná plocha</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Stredná plocha</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metóda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát súboru nie je podporovaný.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>Počet neprečítaných riadkov súboru: %1. Nie sú to pravidlá VOB (pravidlo začína znakom „#“ a obsahuje päť znakov „#“).
Pri najbližšom uložení budú zo súboru odstránené.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>priečinok nie je možné vytvoriť</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>kópiu nie je možné znova prečítať</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Záloha: pôvodný súbor</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Obnoviť súbor VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Súbor VOB sa nenašiel.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>Počet riadkov súboru, ktoré nie sú pravidlami VOB a nebudú uložené: %1.
Chcete uložiť súbor bez týchto riadkov?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Súbor VOB nebol uložený: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Pravidlo %1 obsahuje %2 v stĺpci „%3“: tento znak nie je možné zapísať do pravidla súboru VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Súbor nie je možné zapísať.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Zapísaný súbor nie je možné znova prečítať.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nie je správne</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet úvodzoviek nie je správny</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znakov &apos;@&apos; nie je správny</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Syntax je neplatná</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet zátvoriek nie je správny</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakom</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Pre všetky typy objektov</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Pre objekty typu</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S ľubovoľnou profesiou</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>S profesiou</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>A s ľubovoľnou jednotkou</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>A s jednotkou</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Tento objekt bude vo výkaze výmer vždy ignorovaný</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Výpočet sa vykoná vždy</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Výpočet sa vykoná, ak</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Inak bude tento objekt vo výkaze výmer ignorovaný.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>zalomenie riadka</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>oznamy, zostavy, určenie množstiev</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Určenie množstiev podľa normy VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Editor vzorcov nie je v tejto verzii k dispozícii.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Naozaj chcete odstrániť tieto prvky?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nenašiel sa žiadny chybný vzorec!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalendár</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Zobraziť dnešný dátum</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upraviť parametre</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Konvertovať</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Tento katalóg už existuje.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Názov zvoleného priečinka musí končiť na &apos;.prj&apos;, ľutujeme</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Všetky parametre tohto projektu sú v STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Táto databáza je databáza komponentov.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Táto databáza už je katalóg Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Pozor, nesprávne nastavenie verzie Tectora a dátovej cesty</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>môže spôsobiť stratu údajov alebo poškodenie katalógu</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Chcete pokračovať</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Parametre neboli zmenené: do priečinka katalógu nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Katalóg nebol vytvorený: do tohto priečinka nemožno zapisovať. Vyberte iný.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Túto databázu (%1) nemožno previesť na katalóg.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať vyhľadávanie</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložiť</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>Chcete odstrániť túto obľúbenú položku?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Názov nemôže zostať bez textu.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Znak &apos; | &apos; je zakázaný, ľutujeme!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Tento názov už existuje, jeho parametre budú aktualizované!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Premenovať</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Štandardné</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Štýl plochy</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žiadny</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>záznam %1, pole %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>chýba pole %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>súbor memo je príliš veľký: %1 bajtov</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>nie je to tabuľka dBase (príliš krátka)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>nie je to tabuľka dBase (bajt verzie %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>nie je to tabuľka dBase (hlavička %1 bajtov, záznamy %2 bajtov)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>pole %1 presahuje koniec záznamu</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>hlavička ohlasuje %1 záznamov, súbor ich obsahuje %2: čítajú sa tieto</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>bajt %1 nie je znak Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>súbor memo chýba</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>súbor memo neuvádza veľkosť bloku</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>blok memo %1 leží za koncom súboru memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>blok memo %1 presahuje koniec súboru memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>text memo s %1 bajtmi, viac ako %2, ktoré môže obsahovať hodnota katalógu</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>prečítané texty memo presahujú %1 bajtov súboru memo a %2 navyše: jeho záznamy zdieľajú bloky memo, tabuľka sa nečíta</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>žiadny záznam %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1“ nie je číslo</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>celočíselné pole s %1 bajtmi</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>binárne číslo s %1 bajtmi</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>„%1“ nie je blok memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>nárožná krokva</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>schránka rolety</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>komín</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>výmena</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>krokva</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>strešná krytina</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>doska</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>inštalačný prvok</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>ľubovoľný prvok</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvojitá klieština</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>jednoduchá klieština</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>podlažie</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>preklad</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>stena</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>väznica</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>väznicová krokva</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>miestnosti</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>miestnosti - podlaha</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>miestnosti - stena</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>miestnosti - sokel</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>miestnosti - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>stĺpik</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>stĺp</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>nosník</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>základová doska</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>dokončovacie práce</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>pätka</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>trám</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>päta</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Rovnaká úroveň</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podriadený prvok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Zodpovedá položke Označenie/Materiály v programe Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Materiál môže obsahovať komponenty alebo prepojenia</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Tento materiál je použitý</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>krát ako prepojenie</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Materiál môže obsahovať IBA komponenty</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Zodpovedá vypočítaným prvkom zobrazeným vo výkazoch programu Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponent nemôže obsahovať podriadené prvky</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Prepojenie</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Skratka na komponenty iného materiálu</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Prepojenie nemôže obsahovať podriadené prvky</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>alebo</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>žiadna aplikácia na odoslanie požiadavky</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS nie je k dispozícii</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>žiadna odpoveď do %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>čítajú sa iba adresy https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>pre %1 nie je povolená žiadna lehota ani veľkosť</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>presmerovanie na adresu, ktorá nie je https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>server odpovedal stavom HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>odpoveď presahuje %1 bajtov</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Názov domovského priečinka „%1“ nie je v žiadnom známom kódovaní: Quillon v ňom nenájde svoj priečinok nastavení a nastavenia tejto relácie sa neuložia.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>súbor sa nenašiel</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>žiadny dátový priečinok pre kôš</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>priečinok koša nemožno vytvoriť: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>kôš sa nepoužíva: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>symbolický odkaz: nič sa cez neho nezapisuje, ponechaný bez zmeny</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, ponechané bez zmeny</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD v názve zastupuje bajty v žiadnom známom kódovaní: nič sa nevytvára</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>žiadny názov súboru</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>symbolický odkaz na %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, ktorý neexistuje</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>žiadny názov priečinka</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>bežný súbor</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>priečinok</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>symbolický odkaz</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>pomenovaná rúra</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>zariadenie</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>nie je bežný súbor</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>nie je bežný súbor: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>súbor je príliš veľký: %1 bajtov, najviac %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>vnorené hlbšie ako %1 úrovní</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>neplatný JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>zošit sa nepodarilo vytvoriť</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: bajty v žiadnom známom kódovaní, neprevzaté pod iným názvom</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>prístup odmietnutý</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operácia nie je povolená</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>súbor alebo priečinok s týmto názvom neexistuje</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>súbor už existuje</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>je to priečinok</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>nie je to priečinok</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>priečinok nie je prázdny</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>systém súborov iba na čítanie</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>na disku nie je miesto</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>prekročená disková kvóta</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>súbor je príliš veľký</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>príliš veľa úrovní symbolických odkazov</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>názov súboru je príliš dlhý</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>presun medzi dvoma systémami súborov nie je možný</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>prostriedok je obsadený</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>súbor sa práve spúšťa</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>príliš veľa otvorených súborov</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>príliš veľa otvorených súborov v systéme</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>neplatný deskriptor súboru</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>neplatný argument</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>zariadenie alebo adresa sa nenašli</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>žiadne zariadenie tohto typu</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>prostriedok je dočasne nedostupný</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>nedostatok pamäte</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>systémové volanie prerušené</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operácia nie je podporovaná</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>funkcia nie je podporovaná</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>hodnota je pre svoj typ príliš veľká</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>nie je objekt JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>nastavenia sa nepodarilo zapísať</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>symbolický odkaz: nenasleduje sa, nepoužije sa ako kôš</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>nie je priečinok: %1, nepoužije sa ako kôš</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>patrí inému používateľovi (uid %1), nepoužije sa ako kôš</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>súbor zostal bez zmeny; jeho predchádzajúca verzia je navyše uložená v %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>súbor bol zapísaný len čiastočne; jeho predchádzajúca verzia je uložená v %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>počas zápisu zaujal jeho miesto iný súbor: nič sa doň nezapisuje</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>súbor bol počas otvárania presunutý alebo nahradený</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>súbor sa už číta</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite nemá súborový systém, ktorým by čítal</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Program na otváranie %1 neočakávane skončil.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Program na otváranie %1 nenašiel žiadny program na otvorenie (návratový kód %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Program na otváranie %1 zlyhal (návratový kód %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Program na otváranie %1 sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>Nie je to úplná adresa: nezačína schémou ako https: alebo file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Žiadny program to nedokázal otvoriť.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Nie je nainštalovaný žiadny program na otváranie: %1 sa nenašiel v priečinkoch premennej PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>počas odstraňovania tento názov prevzala iná položka: ponecháva sa bez zmeny</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>kópiu používa iný program, ktorý ju drží uzamknutú: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>nejde o bežný súbor s jediným názvom</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>vytvorená používateľom, ktorý nesmie do súboru zapisovať</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>môžu ju meniť aj iní používatelia ako jej autor</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>bez poznámky</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>jej poznámka</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>jej poznámku nemožno prečítať ako poznámku ku kópii</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>jej poznámka patrí inému súboru</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>jej poznámka patrí inej kópii</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>vytvorená iným používateľom ako jej poznámka</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>neobsahuje to, čo uvádza jej poznámka</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>nedá sa prečítať</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>nie je obnovená</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, riadok %2: hodnota s %3 znakmi je skrátená na prvých %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Súbor nemožno načítať: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Súbor je zrejme prázdny, ľutujeme</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Súbor zrejme nie je katalóg, ľutujeme</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento názov je chránený.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>patrí medzi názvy súborov zakázané v systéme Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>patrí medzi znaky zakázané v systéme Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Názov katalógu nesmie presiahnuť 27 znakov</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Vytvorenie priečinka zálohy zlyhalo.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Záloha: pôvodný súbor</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>nemožno presunúť do priečinka zálohy</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>nemožno skopírovať do priečinka zálohy</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>je teraz v schránke!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Počet &apos; / &apos; nie je správny, ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Číslo dňa nie je platné (rovná sa 0), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Číslo mesiaca nie je platné (rovná sa 0), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Číslo mesiaca nie je platné (väčšie ako 12), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Číslo dňa nie je platné (väčšie ako 30), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Číslo dňa nie je platné (väčšie ako 29), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Číslo dňa nie je platné (väčšie ako 31), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Číslo roka nie je platné (2 alebo 4 číslice), ľutujeme!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Číslo dňa nie je platné (väčšie ako 28), ľutujeme!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Súbor &apos;.prj&apos; v priečinku PRJ neexistuje</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>V programe Tectora musíte vytvoriť prepojenie projektu</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Rozšírená správa zdrojov</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Moje projekty</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>kliknutie pravým tlačidlom</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>prepojiť existujúci projekt</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Názov súboru nemôže mať viac ako 27 znakov, názov súboru bol skrátený.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Projekt neexistuje v dočasnom priečinku programu Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>K tomuto projektu momentálne nie je priradený žiadny katalóg.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>katalóg priradený k tomuto projektu sa nenašiel</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>neexistuje, nemožno ho otvoriť, ľutujeme</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nie je definovaná žiadna cesta.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Súbor je nedostupný</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>V súbore sa zistila chyba</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Zmeniť na veľké písmená</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Zmeniť na malé písmená</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zameniť veľké a malé písmená</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prvé písmeno zmeniť na veľké</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Prvé písmená slov zmeniť na veľké</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Prevziať text atribútu &apos;Kód&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Prevziať text atribútu &apos;Kód&apos; veľkými písmenami</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Prevziať text atribútu &apos;Kód&apos; malými písmenami</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Vyhľadávanie</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Prevziať hľadanú hodnotu</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Prevziať hľadanú hodnotu veľkými písmenami</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Prevziať hľadanú hodnotu malými písmenami</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Zistenie veľkosti obrázka zlyhalo, ľutujeme.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Veľkosť zvolenej ikony presahuje 10 kB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Vyberte menšiu ikonu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Používateľský atribút</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Importovaný atribút</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribút Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desatinné číslo</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>predchádzajúcu záložnú kópiu nebolo možné odložiť</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Súbor je príliš veľký na to, aby bol katalógom: %1 MB (najviac %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Súbor nastavení „%1“ (%2) sa nepodarilo načítať: použijú sa jeho predvolené hodnoty.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Súbor bol odložený ako:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Nepodarilo sa ho odložiť: zostáva na svojom mieste a nebude nahradený.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modely atribútov</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>obľúbené miestnosti</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>obľúbené vzorce</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>zoznam knižníc</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>poradie atribútov</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>možnosti hľadania</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>obľúbené atribúty</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>nedávne katalógy</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>navrhované jednotky</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>zapamätané odpovede</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>posledné voľby okna</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>nastavenia okna</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Tieto položky súboru nastavení „%1“ (%2) nie je možné načítať: pri uložení nebudú zachované.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Súbor je príliš veľký na načítanie</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Pomocník sa nezobrazí: %1 nie je webová adresa.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>nie je to zoznam JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>nie je to objekt JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Súbor nastavení „%1“ (%2) obsahuje texty, ktoré nie sú v UTF-8: nečítajú sa a použijú sa ich predvolené hodnoty, ostatné hodnoty súboru sa zachovajú.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>nenahradený: nepodarilo sa ho prečítať ani odložiť bokom</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>nenahradený: nie je to bežný súbor a nepodarilo sa ho odložiť bokom</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>nenahradený: jeho záloha zlyhala</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Priečinok %1 sa neotvoril.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Súbor %1 sa neotvoril.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Adresa %1 sa neotvorila.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomocník nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Súbor %1 sa nenašiel.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>nie je k dispozícii žiadny analyzátor XML</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>časť sa nepodarilo prečítať</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>zdieľaný reťazec „%1“ neexistuje</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>„%1“ nie je logická hodnota</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1“ nie je číslo</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>viac ako %1 riadkov: hárok sa číta po riadok %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>bunka %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>viac ako %1 buniek s hodnotou: hárok sa číta po riadok %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>viac ako %1 bajtov textu: hárok sa číta po riadok %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>riadok %1 mimo hárka</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>viac ako %1 buniek: hárok sa číta po riadok %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>odkaz na bunku „%1“ nie je platný</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>bunka mimo hárka v riadku %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>bunka s viac ako %1 bajtmi textu: hárok sa číta po riadok %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>časť %1 chýba</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>reťazec dlhší ako %1 bajtov: hárok sa číta po prvú bunku, ktorá používa reťazec za touto hranicou</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>viac ako %1 reťazcov alebo %2 bajtov textu: hárok sa číta po prvú bunku, ktorá používa reťazec za touto hranicou</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>žiadna časť zošita</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 nie je zošit</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>hárok „%1“ nemá žiadnu časť</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>zošit nemá žiadny hárok</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>žiadny hárok %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>prvky vnorené do viac ako %1 úrovní</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>hodnota atribútu dlhšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>predvolené hodnoty atribútov jeho definície typu dokumentu presahujú vo všetkých jeho prvkoch spolu %1 bajtov</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>počiatočná značka alebo počiatočné značky takmer bez ničoho medzi nimi tu zaberajú viac ako %1 bajtov, viac, než analyzátor prečíta naraz</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>deklaruje entitu „%1“ (entity sa nečítajú)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>dokument odmietnutý: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>nie je k dispozícii žiadny analyzátor XML</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>hľadané nie je v jeho prvých %1 bajtoch</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>dokument sa nepodarilo prečítať</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>nedostatok pamäte na čítanie dokumentu</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>text prvku &lt;%1&gt; je dlhší ako %2 bajtov</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>dokumenty v kódovaní EBCDIC sa nečítajú</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>dokumenty v UCS-4 s poradím bajtov 2143 alebo 3412 sa nečítajú</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>komentár je dlhší ako %1 bajtov</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>inštrukcia na spracovanie je dlhšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>sekcia CDATA mimo koreňového prvku je dlhšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>sekcia CDATA v prvku &lt;%1&gt; je dlhšia ako %2 bajtov</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>hodnota atribútu prvku &lt;%1&gt; je dlhšia ako %2 bajtov</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>literál jeho deklarácie typu dokumentu je dlhší ako %1 bajtov</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>text mimo koreňového prvku je dlhší ako %1 bajtov</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>text v prvku &lt;%1&gt; je dlhší ako %2 bajtov</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>prvok &lt;%1&gt; má viac ako %2 atribútov</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>viac ako %1 platných deklarácií menných priestorov pri prvku &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>kódovanie „%1“ sa nečíta</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>počiatočná značka prvku &lt;%1&gt; je dlhšia ako %2 bajtov</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>jeho deklarácia XML je dlhšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>jeho definícia typu dokumentu deklaruje viac ako %1 predvolených hodnôt atribútov</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>symbolický odkaz odmietnutý</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>priečinok sa nenašiel</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>nie je to archív ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>viac ako %1 položiek: archív odmietnutý</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>položku %1 nemožno prečítať</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>položky zdieľajú svoje bajty (položka %1, %2, prekrýva iné): archív odmietnutý</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>poškodený adresár položiek (chyba %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>žiadna položka %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>symbolický odkaz</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>šifrovaná položka</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>viac ako %1 bajtov</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>položku nemožno otvoriť</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>poškodená položka (chyba %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>rozbalený archív by mal viac ako %1 bajtov (%2-krát jeho vlastných %3 bajtov, najviac %4): archív odmietnutý</translation>
    </message>
</context>
</TS>
