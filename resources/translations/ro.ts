<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Editează opțiunile pentru:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Niciun element din ierarhie nu este selectat.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Elementul curent nu poate primi o legătură, ne pare rău</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>Nu există nicio legătură în acest catalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Adaugă un atribut nou</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Șabloane</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Adaugă o legătură existentă</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Legătură imposibilă: buclă</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizează cataloagele</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Afișează / ascunde descrierile ierarhiei</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Extinde</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Restrânge</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Mută materialele într-un folder nou</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Afișează șabloanele</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salvează atributele curente ca șablon nou</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Afișează biblioteca externă</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Sortare</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestionare ordine personalizată</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Doriți să afișați șabloanele de atribute</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Validează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Validează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Validează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Validează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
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
        <translation>Afișează previzualizarea texturii</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Alege textura</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Textura aleasă pare să nu existe</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Răsfoiește texturile</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Cele mai utilizate</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Cele mai recente</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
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
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Adaugă</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ieșire</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Selectați un favorit</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importă favoritele</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportă favoritele</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Elimină din favoritele de materiale</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Elimină din favoritele de componente</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Elimină din favoritele de formule</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Adaugă la favoritele de materiale</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Adaugă la favoritele de componente</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Adaugă la favoritele de formule</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copiază numărul în clipboard</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copiază numele în clipboard</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Fișier CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu s-a găsit niciun element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Importul s-a desfășurat cu succes!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Numere de atribut nedefinite în această versiune de Tectora, neimportate: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Exportul s-a desfășurat cu succes!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Favoritele nu au putut fi salvate în attribute_config; vor fi salvate la următoarea închidere a acestei ferestre.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Răsfoiește atributele</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Titlul nu poate rămâne fără text.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Acest titlu este corect, nicio problemă!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Această listă derulantă este editabilă</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Deschide calendarul</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grup: Umplere</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Fișier imagine</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Hașurare</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Umplere</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil de suprafață</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Suprafață de imagine</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Afișează previzualizarea suprafeței de imagine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Alege textura</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschide ajutorul</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Deschide editorul de formule</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorează perechile de paranteze</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Deschide favoritele</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>caracter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caractere</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Grup: Strat</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Peniță</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Lista straturilor</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Această valoare nu este un număr permis aici: nu a fost înregistrată.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Acest text depășește %1 caractere, lungimea permisă: nu a fost înregistrat.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Afișează materialul</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Lista componentelor sale</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Afișează componenta</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Alegeți o pictogramă</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Titlu </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Gestionare pictograme</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Restabilește pictograma de folder</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Nicio pictogramă</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Răsfoiește pictogramele</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Cele mai utilizate</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Cele mai recente</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Nume favorit</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grup: Încăpere</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Număr zecimal</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschide ajutorul</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Atenție, număr de atribut necunoscut!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Atribute suplimentare</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Șablon de set de atribute</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurarea unei copii de rezervă</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restaurează</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultima salvare</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschide fișierul</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiază calea în clipboard</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Sigur doriți să restaurați această copie de rezervă?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Catalogul a fost restaurat.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Pentru a anula această restaurare, trebuie să restaurați copia de rezervă nr.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Această bază de date nu a fost recunoscută.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nicio cale definită.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Acest format de fișier nu este acceptat.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Dacă acest fișier este un fișier csv, este necesar să schimbați extensia.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Această adresă nu a putut fi accesată.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Tipul său nu apare în primii %1 MB: restul fișierului nu a fost citit.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Formulă de modificat direct din Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Această formulă pare corectă!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Această formulă este o formulă &apos;Utilizator&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Pentru a o modifica, trebuie să o faceți din Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Grup: Strat</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grup: Umplere</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grup: Încăpere</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Folder nou</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Sigur doriți să lipiți atributul în elementele selectate?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Sigur doriți să lipiți atributele în elementele selectate?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignoră</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>există deja, doriți să îl actualizați?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Unde doriți să adăugați acest element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Unde doriți să adăugați aceste elemente?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Rădăcina ierarhiei</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Doriți să corectați cele {x} formule identice?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nu s-a găsit nicio formulă cu erori!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Decupare/Lipire</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Mutare în folder</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Schimbare pictogramă</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Ștergere atribut</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Decupare atribut</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>modificare atribut</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>modificare</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Atenție, acest catalog este deja utilizat de un alt Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Conversia acestui tip de bază de date nu este disponibilă.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Acest catalog nu există.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Catalogul nu poate fi citit: nu a fost deschis.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Folderul de parametri al acestui catalog nu poate fi creat.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Nicio versiune instalată de Tectora nu poate deschide acest catalog.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Conversia bazei de date</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Se încarcă ...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Baza de date nu a putut fi convertită: nu a fost creat niciun catalog.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Folderul de parametri al acestui catalog nu poate fi creat: starea afișării nu va fi păstrată, iar salvarea în acest folder va eșua.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifică calea de date</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Unele atribute nu există în calea de date aleasă,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Doriți să ștergeți aceste atribute din catalog?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Au fost detectate erori la citirea catalogului</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Doriți să vă salvați lucrul?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Se salvează catalogul ...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Nu se recomandă utilizarea numelui &apos;test&apos; pentru catalog</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora nu îl va afișa</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Numele catalogului nu trebuie să depășească 27 de caractere</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>în prezent</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materialul nu a fost găsit.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Componenta nu a fost găsită.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Sigur doriți să ștergeți acest element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Sigur doriți să ștergeți aceste elemente?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Nu puteți șterge acest material, deoarece este încă utilizat ca legătură.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Nu puteți șterge acest folder, deoarece unele materiale din el sunt utilizate ca legătură.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Lipire imposibilă: aceste materiale legate nu există în acest catalog</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>conține 1 element subordonat</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Doriți să îl adăugați și pe acesta</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>conține elemente subordonate</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Doriți să le adăugați și pe acestea</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Cu elementul subordonat</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Cu elementele subordonate</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Fără elementul subordonat</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Fără elementele subordonate</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>există deja</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Ce doriți să faceți</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>elemente există deja</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Actualizează împreună cu elementele subordonate</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Înlocuiește împreună cu elementele subordonate</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplică împreună cu elementele subordonate</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Legături: buclă detectată</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Această legătură nu poate fi lipită</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Sincronizarea nu a fost anulată.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Sincronizarea nu a fost refăcută.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Un element sincronizat nu mai este în catalog: nu s-a modificat nimic.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Legături: lanț prea lung, restul nu este afișat</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Catalogul nu a fost creat: fișierele sale nu pot fi scrise.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Fișierul acestui catalog a fost modificat de un alt program de la deschidere sau de la ultima salvare: salvarea va înlocui aceste modificări (fișierul actual va fi păstrat în copiile de siguranță).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>Încă %1 numere de atribut, nelistate</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Aceste fișiere ale catalogului nu vor fi scrise: sunt legături sau fișiere speciale, lăsate așa cum sunt. Catalogul este deschis fără ele.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Fișierul de blocare al acestui catalog nu a fost scris: ceilalți utilizatori nu vor fi avertizați că este deschis.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Catalogul nu a fost salvat cu acest nume.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Fișierul de căi al acestui catalog nu a fost găsit, iar versiunea Tectora sau calea de date este necunoscută.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Folderul de parametri nu poate fi creat: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Restaurează această versiune</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Păstrează catalogul așa cum este</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Ultima salvare a acestui catalog nu s-a încheiat: poate fi incomplet. Versiunea sa anterioară este păstrată în %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Doriți să restaurați această versiune?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Versiunea anterioară a catalogului nu a fost restaurată: rămâne în %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Versiunea anterioară a catalogului a fost restaurată.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Se pare că un alt program salvează acest catalog sau că un alt program folosește copia versiunii sale anterioare, %1: catalogul poate fi incomplet. Nu se restaurează nimic; întrebarea va fi pusă din nou la următoarea deschidere.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Versiunea anterioară a catalogului nu a fost restaurată: copia sa %1 este folosită de un alt program. Catalogul rămâne așa cum este; întrebarea va fi pusă din nou la următoarea deschidere.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Versiunea sa anterioară rămâne în %1: întrebarea privind restaurarea ei va fi pusă din nou la următoarea deschidere.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Detectare duplicate în folder</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>fișierul nu este un catalog (element rădăcină &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>rândul</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Element necunoscut sau plasat greșit ignorat: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Folder fără nume ignorat împreună cu conținutul său</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Legătură fără nume ignorată</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Element fără atribut ignorat: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Element fără titlu ignorat</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Atribut fără număr ignorat în &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Atribut repetat ignorat în &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Număr de atribut nevalid ignorat în &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Acest catalog utilizează legături și nu este compatibil cu Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 va refuza să deschidă acest catalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Material legat ignorat, titlul său este deja folosit: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Legături: buclă detectată</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Atribut omis în &apos;%1&apos;: număr %2 necunoscut, peste cele %3 numere necunoscute pe care le poate numi un catalog (linia %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Fișierul de afișare al acestui catalog nu poate fi citit: catalogul este deschis fără dosarele extinse și selecția pe care le păstra.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Numele catalogului</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Versiunea Tectora de utilizat</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Unde se salvează catalogul</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Folder STD (recomandat)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altul</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Date provenite din</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Proiect Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Alegeți proiectul Tectora (fișier TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Calea bazei de date</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Altul</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Catalog demo</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Afișează acest catalog în exploratorul de fișiere</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Elimină acest catalog din listă</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Ștergere imposibilă: catalog demo</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Ștergere imposibilă: catalog activ</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultima salvare</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Catalogul nu a fost salvat.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Crearea folderului de copii de rezervă a eșuat.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Catalogul nu a fost salvat: fișierul produs nu ar putea fi recitit. Fișierul anterior este păstrat.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Caracterele pe care formatul XML nu le poate conține au fost eliminate din aceste elemente la salvare:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Aceste materiale aveau un titlu deja folosit și au fost salvate sub un alt titlu:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Aceste atribute nu au fost salvate: Tectora nu le recunoaște sau valoarea lor nu este validă.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Fișierul de afișare nu a fost scris: în locul lui se află o legătură sau un fișier special, lăsat așa cum este.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Catalogul a fost salvat, dar setările sale de afișare (selecția, dosarele extinse) nu au putut fi scrise.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizează cataloagele</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problemă la salvarea catalogului în prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Nume proiect</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Folderul PRJ nu este valid</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>nu a fost găsit</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Niciun proiect nu utilizează acest catalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Niciun catalog nu a fost actualizat.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Proiectele din versiunile Tectora anterioare anului 2025 nu au putut fi verificate: un proiect deschis în Tectora poate să fi fost actualizat.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Unele cataloage au fost ignorate deoarece sunt în curs de utilizare.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora vă va propune să îl actualizați</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Actualizarea cataloagelor s-a încheiat</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Nu este încărcată nicio instalare Tectora.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Aceste proiecte nu vor fi actualizate: catalogul lor nu este un fișier obișnuit (o legătură sau un fișier special), este lăsat așa cum este.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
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
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definiți tipul bazei de date</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>fișierul nu a putut fi citit: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>registrul de lucru nu a putut fi citit: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Favorite Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Nu a putut fi citit niciun articol: lista de prețuri nu este convertită.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: rândul %2(rowid %3) conține o valoare mai lungă de %4 octeți; este omis</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>un caracter UTF-16 izolat, care nu desemnează niciun caracter, este înlocuit cu U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Index nevalid!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Valoare adăugată -&gt; negăsită în lista derulantă!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Versiunea Tectora de utilizat</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Raport de erori Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschide fișierul</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Șterge fișierul</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nu s-a găsit niciun raport de erori.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Doriți să ștergeți acest raport?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Exportul s-a desfășurat cu succes!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Legături nepreluate: %1. Formatul Excel nu păstrează legăturile: sunt scrise doar cu titlu informativ și nu vor fi recitite din acest fișier.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Fișierul %1 este deschis în alt program.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Fișierul %1 nu a putut fi scris: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Catalogul nu a fost exportat în Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>valoarea atributului %1 al elementului „%2” depășește %3 caractere, limita unei celule Excel</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>numele elementului „%1…” depășește %2 caractere, limita unei celule Excel</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 rânduri nu încap într-o foaie Excel, care are cel mult %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>registrul de lucru nu a putut fi creat</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>registrul de lucru scris nu poate fi recitit: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>registrul de lucru scris nu poate fi recitit: rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>registrul de lucru scris nu poate fi recitit: %1 rânduri în loc de %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finisaje</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Tip finisaj </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informație / atribut de preluat</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Straturi de evaluat</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Observații privind lucrările de finisaje</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Dacă sunt selectate mai multe straturi, acestea sunt adunate sau listate alfanumeric (caracter separator &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pardoseală</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Plintă</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Suprafață verticală (perete)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Tavan</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiale suplimentare</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Deschide favoritele</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Rândul acestei formule nu mai există: formula nu a fost salvată.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Editorul rămâne deschis cu textul dumneavoastră.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschide ajutorul</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>caracter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caractere</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Uși, ferestre</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Creați-vă formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finisaje</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Afișează ajutorul</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorează perechile de paranteze</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Folderul de setări Quillon nu există.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Fișierul formula_fav_config nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Manager de formule</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salvează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>familia „%1”</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>formulele familiei „%1”</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>formula „%1” a familiei „%2”</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Favorite formule</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Deschide managerul de favorite</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Salvează această formulă în</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Formula nu a fost adăugată la favorite: fișierul de favorite nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Formula a fost adăugată la favoritele dumneavoastră</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Doriți să deschideți managerul de favorite de formule</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Alegeți o pictogramă</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Elimină pictograma</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Titlu valid</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Fișier imagine</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>caracter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caractere</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informații despre formulele selectate</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Deschide editorul de formule</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorează perechile de paranteze</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Titlul nu poate rămâne fără text.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Acest titlu este corect, nicio problemă!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Doriți să ștergeți acest favorit de formulă?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplică</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Matematică generală</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Unități și conversia unghiurilor</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analiză de date și text</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funcții Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valoare absolută</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Rădăcină pătrată</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Pătratul unui număr (puterea 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Logaritm natural</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Logaritm zecimal</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponențială</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determină semnul -&gt; returnează 1 dacă &gt;0 | 0 dacă este egal cu 0 | -1 dacă &lt;0</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Tangentă</translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Arctangentă</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Sinus hiperbolic</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Cosinus hiperbolic</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Tangentă hiperbolică</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Rotunjește la cel mai apropiat întreg</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Rotunjește la valoarea întreagă inferioară</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Rotunjește la valoarea întreagă superioară</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Convertește un unghi din radiani în grade sexagesimale</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Convertește un unghi din grade sexagesimale în radiani</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Convertește un unghi din grade sexagesimale în grade centesimale</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Convertește un unghi din grade centesimale în grade sexagesimale</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Media a cel mult 10 argumente separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimul a cel mult 10 argumente separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Maximul a cel mult 10 argumente separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Analiză binară</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Rotunjirea unei valori numerice oarecare la numărul de zecimale specificat (maximum zece)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtrează mai multe valori numerice ale unui atribut și returnează 0 sau 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Convertește un text în valoare numerică</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Extrage o parte dintr-un text: text; poziție de început; lungime</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Zid beton&quot;;5;5) =&gt;beton</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Scrie o valoare numerică sub formă de text conform unui format</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Permite obținerea valorii atributului elementului părinte al obiectului</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Permite obținerea valorii atributului elementului subordonat al obiectului</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate suprafețele de pardoseală adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate suprafețele de tavan adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate fețele verticale adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate plintele adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate materialele adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate golurile adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate golurile de acoperiș adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate golurile de ușă adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate nișele adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toți pereții adiacenți și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate încăperile adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toți stâlpii adiacenți și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate macro-urile de fereastră adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate macro-urile de ușă adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate ferestrele de acoperiș adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate ferestrele adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate ușile adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate acoperișurile adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe toate straturile de acoperiș adiacente și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Verifică dacă obiectul atinge sau intersectează un obiect de un anumit tip (returnează 0 sau 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Permite obținerea elementelor părinte (PARENT) ale unei armături.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; valoare_1; valoare_2; valoare_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Numărul de elemente înglobate ale elementului prefabricat</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Grupul elementului prefabricat</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Numărul de macro-uri de gol ale elementului prefabricat</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Permite însumarea mai multor valori</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Nume obiect</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Ajutor și asistență</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ieșire</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Introducere</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Prezentarea Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Interfață: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Interfață: Ierarhie</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Interfață: Atribute</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Schimbarea limbii</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Conectarea unui catalog la un proiect</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Configurarea afișării catalogului în Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Alegerea unui material din catalogul dumneavoastră în Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Crearea unei antemăsurători</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Reîmprospătarea datelor Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Citirea rapoartelor de erori Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Ce este un catalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Convertirea unei baze de date Rekon în catalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Deschiderea unui catalog</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modificarea parametrilor catalogului</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Gestionarea listei de cataloage recente</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Salvarea unui catalog</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicarea unui catalog</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Actualizarea cataloagelor din proiectele dumneavoastră</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurarea unei copii de rezervă</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Ce este un folder</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Crearea unui folder nou</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Ștergerea unui folder</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Decuparea/copierea unui folder</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Lipirea unui folder</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Schimbarea pictogramei unui folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Ce este un material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Crearea unui material nou</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Ștergerea unui material</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Decuparea/copierea unui material</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Lipirea unui material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Ce este o componentă</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Crearea unei componente noi</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Ștergerea unei componente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Decuparea/copierea unei componente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Lipirea unei componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Ce este o legătură</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Crearea unei legături noi</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Ștergerea unei legături</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Decuparea/copierea unei legături</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Lipirea unei legături</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Ce este un atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Adăugarea unui atribut</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Gestionarea favoritelor de atribute</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Ștergerea unui atribut</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Decuparea/copierea unui atribut</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Lipirea unui atribut</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Gestionarea ordinii de afișare a atributelor</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funcționarea formulelor</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Editorul de formule</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Crearea unei formule</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Căutarea formulelor care conțin erori</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Ajutor Tectora: Funcțiile</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Ajutor Tectora: Atributele</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Ajutor Tectora: Uși și ferestre</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Favorite formule</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Salvarea unei formule în favorite</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Utilizarea unei formule din favorite</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Gestionarea favoritelor de formule</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Căutarea în catalog</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Gestionarea filtrelor de căutare</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Căutare și înlocuire</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Ce este un șablon</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Crearea unui șablon</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Gestionarea atributelor unui șablon</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Gestionarea șabloanelor</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Importarea/exportarea unui șablon</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Ce este o bibliotecă externă</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Adăugarea unei biblioteci externe</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Gestionarea bibliotecilor externe</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Importarea elementelor în catalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sincronizarea elementelor din catalog</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articol</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Afișează articolul</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copiază linkul în clipboard</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Extinde</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Extinde tot</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Restrânge</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Restrânge tot</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu s-a găsit niciun element</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Tot catalogul</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Tot catalogul (foldere)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Tot catalogul (foldere de nivelul 1)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selecție (foldere)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selecție (nivelul 1)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Tot catalogul (materiale)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selecție (materiale)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Această expresie regulată necesită prea multe calcule: căutarea nu a fost efectuată.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Gestionare</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifică</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nu mai utiliza</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschide fișierul</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifică parametrii</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Adaugă o bibliotecă externă</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifică</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Fișier bibliotecă</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Fișier catalog</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>există deja</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Această adresă nu a fost reținută: poate fi citită doar o adresă https completă, cu numele serverului.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Toate elementele bibliotecii</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Elementele selectate din bibliotecă</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Crearea atributelor lipsă</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atribute de sincronizat</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încarcă favoritele</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvează favoritele</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizează</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Niciun element de exportat.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Extinde toate elementele</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Restrânge toate elementele</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizează</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornește căutarea</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Adăugare posibilă</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Nicio adăugare posibilă</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Adaugă elementele selectate</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Alege</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Alegeți un atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Se încarcă ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Au fost detectate una sau mai multe erori</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Pentru funcția</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Caută și înlocuiește</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>este necesar să alegeți un atribut</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Extinde</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Restrânge</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copiază valoarea în clipboard</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>se află acum în clipboard!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Niciun element nu a fost sincronizat.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>element a fost sincronizat.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>elemente au fost actualizate.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Adaugă o bibliotecă externă</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifică parametrii</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Elimină biblioteca externă selectată</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschide ajutorul</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Activ</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Lista bibliotecilor externe nu a fost salvată: fișierul library_config nu poate fi scris.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Negăsită la deschiderea listei: biblioteca rămâne în listă.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Doriți să eliminați biblioteca?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Ați atins numărul maxim de biblioteci externe.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Cum se creează o bibliotecă externă XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Cum se creează o bibliotecă externă Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifică</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nu mai utiliza</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Utilizează</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiază calea în clipboard</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschide fișierul</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Atenție: formatul de fișier Fic al GIMI nu mai este acceptat.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Acum vă puteți exporta biblioteca GIMI în format XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Adaugă o legătură nouă</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Curent</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Legătură imposibilă: buclă</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Legătură imposibilă: buclă</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Text de %1 caractere.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Rândurile de peste %1 caractere sunt împărțite pentru afișare: aceste împărțiri nu fac parte din text.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Este afișat doar începutul acestui text de %1 caractere. Faceți dublu clic pentru a-l deschide întreg într-o fereastră.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Fișier catalog</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Atenție, acest catalog este deja utilizat de un alt Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Doriți să deschideți acest catalog nou?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Creează un Quillonne nou (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Deschide un catalog (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifică calea de date</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Salvează Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Salvează Quillonne într-un folder nou (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Actualizează proiectele care utilizează acest catalog (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Anulează (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Refă (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornește căutarea</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Pornește căutarea formulelor care conțin erori</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Căutare și înlocuire</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Extinde toate folderele și materialele</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Restrânge toate folderele și materialele</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Mută elementul (elementele) mai sus în ierarhie (Ctrl + clic = plasează primul)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Mută elementul (elementele) mai jos în ierarhie (Ctrl + clic = plasează la final)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Adaugă un folder (CTRL + clic = adaugă până la 10 foldere)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Adaugă un material nou (CTRL + clic = adaugă până la 10 materiale)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Adaugă unul sau mai multe materiale conform unui șablon de atribute (CTRL + clic = adaugă până la 10 materiale)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Adaugă o componentă nouă (CTRL + clic = adaugă până la 10 componente)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Adaugă una sau mai multe componente conform unui șablon de atribute (CTRL + clic = adaugă până la 10 componente)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Adaugă o legătură nouă</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Adaugă o legătură existentă</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Adaugă un atribut nou</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Adaugă unul sau mai multe atribute conform unui șablon de atribute</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Șterge (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Decupează (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiază (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipește (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Afișează și gestionează șabloanele</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salvează atributele curente ca șablon nou</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mută</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Șabloane</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 pentru a deschide ajutorul</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Afișare mesaj: Atribut existent -&gt; Actualizare?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Afișare mesaj: Salvare totală -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Afișare mesaj: Ierarhie = Confirmare înainte de ștergere</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importă o bază de date</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Deschiderea unui catalog</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Cataloage recente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifică calea de date</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizează cataloagele</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurarea unei copii de rezervă</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Schimbă limba</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportă în Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Deschide folderul aplicației</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Deschide folderul exporturilor</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Deschide folderul de parametri</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Deschide folderul catalogului</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Deschide folderul de date ales</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Deschide catalogul într-un editor de text</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Deschide fișierul de unități</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Reîmprospătarea datelor Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Editează fișierul VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Raport de erori Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Deschide folderul STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Deschide folderul PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Deschide folderul PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Deschide folderul ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Deschide folderul USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Deschide folderul TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Personalizează folderele Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Reinițializează folderele Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Resetează setările &apos;Nu mai afișa&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultima salvare</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Încă nesalvat</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Fișier Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Resetarea parametrului ales s-a încheiat</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Versiunea curentă</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplicație creată de</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>echipa Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Toate drepturile rezervate.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Pictograme mici</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Pictograme medii</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Pictograme mari</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Pictograme foarte mari</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Cale de date</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Deschide calea de date</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Deschide catalogul</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Deschide acest catalog</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Nu îl deschide</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Programul s-a oprit în timpul deschiderii acestui catalog, la ultima pornire: nu a fost redeschis.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Doriți să îl deschideți din nou?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Nu mai afișa această informație</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplică elementelor următoare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplică elementelor următoare</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>elementul și elementele sale subordonate</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Elementele subordonate și atributele care nu se află în clipboard</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>nu sunt șterse</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>sunt șterse</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Adaugă în</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Element subordonat</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Va fi subordonat elementului</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Adaugă ca prim element subordonat</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Element de același nivel</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Va fi la același nivel cu</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Adaugă după</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Șabloane</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salvează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Alegeți o pictogramă</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Elimină pictograma</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tip </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Titlu valid</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Acest titlu este protejat.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Fișier imagine</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Ștergere atribut</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiază (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încarcă favoritele</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvează favoritele</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Acest atribut nu este definit în această versiune de Tectora; rămâne în șablon.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipește (CTRL+ V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copiază atributul</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Lipește atributul</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importă favoritele</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportă favoritele</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu s-a găsit niciun element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Importul s-a desfășurat cu succes!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Niciun element de exportat.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Sigur doriți să ștergeți fila?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Fără atribut</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Folderul de setări Quillon nu există.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Fișierul model_config nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Lista atributelor</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Niciun atribut</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Clasificarea folderelor sau a materialelor dvs.</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Un folder poate conține foldere SAU materiale</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Adăugare multiplă</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titluri &amp; descriere</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>Cu descriere -&gt; Separator:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Aici puteți scrie titlurile chiar acum</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Sortare</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Adaugă toate atributele acestui catalog</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Mută în sus</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mută în jos</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Decupează</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>După număr crescător</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>După număr descrescător</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>După nume crescător</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>După nume descrescător</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încarcă favoritele</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvează favoritele</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mută</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editează</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Alte atribute</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu s-a găsit niciun element</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Descărcare ...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>un alt program scrie în baza de date; închideți-l și încercați din nou</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>un alt program a lăsat o tranzacție neterminată în baza de date; deschideți-o mai întâi în acel program, apoi încercați din nou</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>baza de date nu poate fi citită fără a fi modificată, ceea ce nu se face; deschideți-o mai întâi în propriul ei program, apoi încercați din nou</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>baza de date nu poate fi deschisă</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>nu este o bază de date SQLite sau este deteriorată</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>memorie insuficientă pentru a citi baza de date</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>o valoare din baza de date este mai lungă decât ceea ce se citește</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite nu a putut citi baza de date: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>driverul SQLite al Qt nu este instalat</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Caută și înlocuiește</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Tip element</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Număr atribut</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Valoare căutată</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Înlocuiește cu</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Deschide calendarul</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Această listă derulantă este editabilă</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornește căutarea</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Înlocuiește tot</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Elimină acest atribut din listă</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu s-a găsit niciun element</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Afișează elementul în ierarhie</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiază calea în clipboard</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Sigur doriți să înlocuiți toate elementele?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Valoarea</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>a fost înlocuită cu succes cu</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Succes</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Eșec</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Au fost detectate una sau mai multe erori</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Afișați detaliile pentru mai multe informații</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Încăpere</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salvează</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulează</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribut DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atribute suprafață locuibilă</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Selecție rapidă atribute</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Perimetrul încăperii</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Destinație</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Tip suprafață DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Factor DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Tip suprafață de bază</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Factor pentru calculul suprafeței locuibile</translation>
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
        <translation>Perimetru ...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Destinație ...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Tip suprafață ...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Lista favoritelor dumneavoastră</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Redenumește acest favorit</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Adaugă sau actualizează un favorit cu configurația curentă</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Șterge acest favorit</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definiți numele favoritului</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornește căutarea</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Pornește căutarea formulelor care conțin erori</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nu s-a găsit nicio formulă cu erori!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Oprește căutarea formulelor care conțin erori</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Oprește</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Tip element</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Caută foldere</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Caută materiale</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Caută componente</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Caută legături</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Selectați toate tipurile.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Trebuie să alegeți cel puțin 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>În titluri sau în atributul 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>În toate atributele</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>Într-un atribut specific</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Un număr de atribut</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Textul curent nu este un număr.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Mod de căutare</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Conține</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Potrivire exactă</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Începe cu</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Se termină cu</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Expresie regulată</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Potrivire majuscule/minuscule</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvează favoritele</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încarcă favoritele</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restabilește parametrii impliciți</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Elimină acest atribut din listă</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>nu este un obiect JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>depășea %1 de pași</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>ocupa mai mult de %1 de octeți de memorie</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>conexiunea nu oferă acces la baza de date SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>interogările nu pot fi limitate: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>citirea tabelului %1 a fost oprită: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>tabelul %1 este o vizualizare, nu este citit</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Extinde toate elementele</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Restrânge toate elementele</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Niciunul</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validează</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funcție_Suprafață_pardoseală</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funcție_Suprafață_Tavan</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funcție_Suprafață_perete</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funcție_Suprafață_plintă</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funcție_Materiale_Suplimentare</translation>
    </message>
    <message>
        <source>et</source>
        <translation>și</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>sau</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Rădăcină pătrată</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valoare absolută</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Rotunjire la cel mai apropiat întreg</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Rotunjire la întregul inferior</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Rotunjire la întregul superior</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Valoarea textului</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Rotunjire zecimală</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favorite materiale</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favorite componente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favorite formule</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Toate atributele Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Număr zecimal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casetă de selectare</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Listă combinată editabilă - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Listă combinată editabilă - Număr zecimal</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Listă combinată editabilă - Număr întreg</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Listă combinată needitabilă - Număr întreg</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Formulă</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Număr întreg - Formulă</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Număr zecimal - Formulă</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>element suplimentar</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>elemente suplimentare</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Număr atribut</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Nume atribut</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Tip atribut</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atribut utilizator</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>LISTA OPȚIUNILOR</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Selectați un atribut &apos;@xxx@&apos; și sfatul ecran îi va afișa numele!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>Nu s-a găsit niciun număr în text.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funcție Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funcție Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funcție VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Atenție, număr de atribut necunoscut!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; nu este corect</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaxa nu este validă</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Caracter problematic</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>numărul de ghilimele nu este corect</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>numărul de &apos;@&apos; nu este corect</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>numărul de paranteze nu este corect</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Condiția trebuie scrisă _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Condiția trebuie scrisă _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Condiția trebuie scrisă _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se termină cu un caracter nevalid</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Dacă</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Altfel</translation>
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
        <translation>Detaliile funcției</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Finisaj pardoseală</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Suprafață tavan</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Suprafață perete</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Plintă</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiale suplimentare</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitectură - cantități</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Generalități</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Arhitectură generală</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index de planșe</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, suprafață locuibilă, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Strat</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inginerie</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Uși, ferestre</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Amenajare peisagistică</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanism</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Izolație termică</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitectură - specială</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proiect</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modelator de teren 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitectură - învelitoare acoperiș</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Distribuiri inteligente</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Elemente înglobate</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elemente de structură prefabricate diverse</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalații - încălzire</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalații - ventilație</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalații - electrice</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalații - sanitare</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalații - suplimentar</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Manager de obiecte</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Cadastrul rețelelor de conducte</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modul de extensii interne</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atribute material</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Ediția Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Ediția Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Atribute de construcție AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Proiecte șablon</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Modul partener - Lucrări</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Construcții metalice</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Modul partener - Inginerie</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificare</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elemente de structură prefabricate speciale 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elemente de structură prefabricate speciale 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Modul partener 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inginerie civilă</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Verificarea suprapunerilor</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut de import</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinit</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamic</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>Nu s-a putut găsi nicio versiune Tectora.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Niciun folder Quillon nu a fost personalizat.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Folderele Quillon au fost personalizate cu succes.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Niciun folder Quillon nu a fost reinițializat.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Folderele Quillon au fost reinițializate cu succes.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: atributele fișierului %2 nu sunt încărcate, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>este prea mare (%1 octeți, cel mult %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>nu poate fi citit</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>conține o eroare</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 nu poate fi folosit: fișierul său %2 nu poate fi citit, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>tabelul %1 nu a putut fi citit: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Nu toate titlurile și listele de opțiuni ale atributelor din Tectora - Orvane au fost încărcate din %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>După număr crescător</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>După număr descrescător</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>După nume crescător</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>După nume descrescător</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Ordine personalizată</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestionare ordine personalizată</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Modificările rămân în fereastră.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Tip de obiect</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodă de calcul</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Șterge (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiază (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipește (CTRL+ V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Restaurează fișierul VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Pornește căutarea formulelor care conțin erori</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Deschide editorul de formule</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipește</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Țară</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Limbă</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pardoseală</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Tavan</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Suprafață laterală</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Suprafață mediană</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodă de calcul</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>linia %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschide fișierul</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Acest format de fișier nu este acceptat.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>%1 linie/linii din fișier nu au fost citite: nu sunt reguli VOB (o regulă începe cu „#” și conține cinci „#”).
Acestea vor fi șterse din fișier la următoarea salvare.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>folderul nu poate fi creat</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>copia nu poate fi recitită</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Copie de rezervă: fișierul original</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Restaurează fișierul VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Fișierul VOB nu a fost găsit.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>%1 linie/linii din fișier nu sunt reguli VOB și nu vor fi salvate.
Doriți să salvați fișierul fără aceste linii?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Fișierul VOB nu a fost salvat: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Regula %1 conține %2 în coloana „%3”: acest caracter nu poate fi scris într-o regulă a fișierului VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Fișierul nu poate fi scris.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Fișierul scris nu poate fi recitit.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nu este corect</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>numărul de ghilimele nu este corect</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>numărul de &apos;@&apos; nu este corect</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaxa nu este validă</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>numărul de paranteze nu este corect</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se termină cu un caracter nevalid</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Pentru toate tipurile de obiecte</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Pentru obiectele de tipul</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Cu orice meserie</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>Cu o meserie</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>Și cu orice unitate</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>Și cu o unitate</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Acest obiect va fi ignorat întotdeauna în antemăsurătoare</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Calculul va fi efectuat întotdeauna</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Calculul va fi efectuat dacă</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Altfel, acest obiect va fi ignorat în antemăsurătoare.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>o trecere la linie nouă</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>iste, rapoarte, definirea cantităților</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definirea cantităților conform normei VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Editorul de formule nu este disponibil în această versiune.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschide folderul</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Răsfoiește</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Sigur doriți să ștergeți aceste elemente?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nu s-a găsit nicio formulă cu erori!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Afișează data curentă</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifică</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifică parametrii</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convertește</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Acest catalog există deja.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Numele folderului ales trebuie să se termine cu &apos;.prj&apos;, ne pare rău</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Toți parametrii acestui proiect sunt în STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Această bază de date este o bază de componente.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Această bază de date este deja un Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Atenție, o configurare greșită a versiunii Tectora și a căii de date</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>poate duce la pierderea de informații sau la coruperea catalogului</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Doriți să continuați</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Parametrii nu au fost modificați: dosarul catalogului nu poate fi scris.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Catalogul nu a fost creat: acest dosar nu poate fi scris. Alegeți altul.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Această bază de date (%1) nu poate deveni un catalog.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Șterge căutarea</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipește</translation>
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
        <translation>Doriți să ștergeți acest favorit?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Titlul nu poate rămâne fără text.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Caracterul &apos; | &apos; este interzis, ne pare rău!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Acest titlu există deja, parametrii săi vor fi actualizați!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizează</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja utilizat.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Redenumește</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil de suprafață</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Niciunul</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>înregistrarea %1, câmpul %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>lipsește câmpul %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>fișierul memo este prea mare: %1 octeți</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>nu este un tabel dBase (prea scurt)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>nu este un tabel dBase (octetul de versiune %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>nu este un tabel dBase (antet de %1 octeți, înregistrări de %2 octeți)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>câmpul %1 depășește sfârșitul înregistrării</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>antetul anunță %1 înregistrări, fișierul conține %2: acestea sunt citite</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>octetul %1 nu este un caracter Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>fișierul memo lipsește</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>fișierul memo nu indică nicio dimensiune de bloc</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>blocul memo %1 se află dincolo de sfârșitul fișierului memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>blocul memo %1 depășește sfârșitul fișierului memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>un text memo de %1 octeți, mai mult decât cei %2 pe care îi poate conține o valoare de catalog</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>textele memo citite depășesc cei %1 octeți ai fișierului memo și încă %2: înregistrările sale împart blocuri memo, tabelul nu este citit</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>nicio înregistrare %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1” nu este un număr</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>un câmp întreg de %1 octeți</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>un număr binar de %1 octeți</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>„%1” nu este un bloc memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>căprior de coamă</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>casetă de jaluzea</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>coș de fum</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>ramă de schimbare</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>căprior</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>învelitoare</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>placă</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>element de instalații</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>element oarecare</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>clește dublu</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>clește simplu</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>etaj</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>buiandrug</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>perete</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>pană</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>pană-căprior</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>încăperi</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>încăperi - pardoseală</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>încăperi - perete</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>încăperi - plintă</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>încăperi - tavan</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>popă</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>stâlp</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>grindă</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>radier general</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>lucrări de finisaj</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>fundație izolată</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>grindă de planșeu</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>călcâi</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Element de același nivel</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Element subordonat</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Corespunde Denumirii/Materialelor din Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Un material poate conține componente sau legături</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Acest material este utilizat de</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>ori ca legătură</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Un material poate conține NUMAI componente</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Corespunde elementelor calculate afișate în rapoartele Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>O componentă nu poate conține elemente subordonate</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Scurtătură către componentele unui alt material</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>O legătură nu poate conține elemente subordonate</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>sau</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>nicio aplicație pentru trimiterea cererii</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS nu este disponibil</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>niciun răspuns în %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>sunt citite doar adrese https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>nicio limită de timp sau de dimensiune permisă pentru %1</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>redirecționare către o adresă care nu este https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>serverul a răspuns cu starea HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>răspunsul depășește %1 octeți</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Numele dosarului personal „%1” nu este în nicio codificare cunoscută: Quillon nu își găsește acolo dosarul de setări, iar setările acestei sesiuni nu vor fi păstrate.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>fișier negăsit</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>niciun dosar de date pentru coșul de gunoi</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>dosarul coșului de gunoi nu poate fi creat: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>coșul de gunoi nu este folosit: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>o legătură simbolică: nu se scrie prin ea, rămâne așa cum este</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, lăsat așa cum este</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD ține locul în nume unor octeți fără codificare cunoscută: nu se creează nimic</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>niciun nume de fișier</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>o legătură simbolică spre %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, care nu există</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>niciun nume de dosar</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>un fișier obișnuit</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>un dosar</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>o legătură simbolică</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>un pipe cu nume</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>un dispozitiv</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>nu este un fișier obișnuit: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>fișierul este prea mare: %1 octeți, cel mult %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>imbricat pe mai mult de %1 niveluri</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>JSON nevalid</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>registrul nu a putut fi creat</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: octeți fără codificare cunoscută, nu sunt preluați sub alt nume</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permisiune refuzată</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operație nepermisă</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>niciun fișier sau dosar cu acest nume</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>fișierul există deja</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>este un dosar</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>nu este un dosar</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>dosarul nu este gol</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>sistem de fișiere doar pentru citire</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>nu mai este spațiu pe disc</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>cota de disc depășită</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>fișier prea mare</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>prea multe niveluri de legături simbolice</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>nume de fișier prea lung</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>mutarea între două sisteme de fișiere nu este posibilă</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>resursă ocupată</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>fișier în curs de execuție</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>prea multe fișiere deschise</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>prea multe fișiere deschise în sistem</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>eroare de intrare/ieșire</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>descriptor de fișier nevalid</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>argument nevalid</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>dispozitiv sau adresă negăsite</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>niciun dispozitiv de acest tip</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>resursă temporar indisponibilă</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>memorie insuficientă</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>apel de sistem întrerupt</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operație neacceptată</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>funcție neacceptată</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>valoare prea mare pentru tipul ei</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>nu este un obiect JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>setările nu au putut fi scrise</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>o legătură simbolică: nu este urmată, nu este folosită drept coș de gunoi</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>nu este un dosar: %1, nu este folosit drept coș de gunoi</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>aparține altui utilizator (uid %1), nu este folosit drept coș de gunoi</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>fișierul a rămas așa cum era; versiunea sa anterioară este păstrată și în %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>fișierul a fost scris doar în parte; versiunea sa anterioară este păstrată în %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>un alt fișier i-a luat locul în timpul scrierii: nu se scrie nimic în el</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>fișierul a fost mutat sau înlocuit în timpul deschiderii</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>fișierul este deja în curs de citire</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite nu are niciun sistem de fișiere cu care să citească</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Programul de deschidere %1 s-a oprit brusc.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Programul de deschidere %1 nu a găsit niciun program pentru a-l deschide (cod de ieșire %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Programul de deschidere %1 a eșuat (cod de ieșire %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Programul de deschidere %1 nu a putut porni.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>Nu este o adresă completă: nu începe cu o schemă precum https: sau file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Niciun program nu l-a putut deschide.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Niciun program de deschidere nu este instalat: %1 nu se găsește în folderele din PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>un alt element a preluat acest nume în timpul ștergerii: este lăsat așa cum este</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>copia este folosită de un alt program, care o ține blocată: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>nu este un fișier obișnuit cu un singur nume</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>creată de un utilizator care nu poate scrie fișierul</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>alți utilizatori decât autorul ei o pot modifica</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>fără notă</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>nota ei</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>nota ei nu se citește ca o notă de copie</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>nota ei este a altui fișier</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>nota ei este a altei copii</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>creată de alt utilizator decât cel al notei ei</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>nu conține ce indică nota ei</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>nu poate fi citită</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>nu este restaurată</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, linia %2: o valoare de %3 caractere este tăiată la primele %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Fișierul nu poate fi citit: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Fișierul pare să fie gol, ne pare rău</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Fișierul nu pare să fie un catalog, ne pare rău</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Acest titlu este protejat.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>face parte din numele de fișiere interzise în Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>caracterul</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>face parte din caracterele interzise în Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Numele catalogului nu trebuie să depășească 27 de caractere</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Crearea folderului de copii de rezervă a eșuat.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Copie de rezervă: fișierul original</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>nu poate fi mutat în folderul de copii de rezervă</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>nu poate fi copiat în folderul de copii de rezervă</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>se află acum în clipboard!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Numărul de &apos; / &apos; nu este corect, ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Numărul zilei nu este valid (egal cu 0), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Numărul lunii nu este valid (egal cu 0), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Numărul lunii nu este valid (mai mare de 12), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Numărul zilei nu este valid (mai mare de 30), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Numărul zilei nu este valid (mai mare de 29), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Numărul zilei nu este valid (mai mare de 31), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Numărul anului nu este valid (2 sau 4 cifre), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Numărul zilei nu este valid (mai mare de 28), ne pare rău!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Fișierul &apos;.prj&apos; nu există în folderul PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>Trebuie să legați proiectul în Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Gestionare avansată a resurselor</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Proiectele mele</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>clic dreapta</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>leagă un proiect existent</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Numele fișierului nu poate depăși 27 de caractere; numele fișierului a fost trunchiat.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Proiectul nu există în folderul temporar Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Niciun catalog nu este atribuit în prezent acestui proiect.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>catalogul atribuit acestui proiect nu a fost găsit</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Fișierul</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>nu există, nu poate fi deschis, ne pare rău</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nicio cale definită.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Folderul</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Fișierul este inaccesibil</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>A fost detectată o eroare în fișier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Transformă în majuscule</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Transformă în minuscule</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Inversează majusculele și minusculele</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prima literă majusculă</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Inițiala fiecărui cuvânt majusculă</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Preia textul atributului &apos;Cod&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Preia textul atributului &apos;Cod&apos; cu majuscule</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Preia textul atributului &apos;Cod&apos; cu minuscule</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Preia valoarea căutată</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Preia valoarea căutată cu majuscule</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Preia valoarea căutată cu minuscule</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Determinarea dimensiunii imaginii a eșuat, ne pare rău.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Dimensiunea pictogramei alese depășește 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Alegeți o pictogramă mai mică</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atribut utilizator</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribut de import</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Număr zecimal</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>copia de rezervă anterioară nu a putut fi pusă deoparte</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Fișierul este prea mare pentru a fi un catalog: %1 MB (cel mult %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Fișierul de setări „%1” (%2) nu a putut fi citit: se folosesc valorile sale implicite.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Fișierul a fost pus deoparte ca:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Nu a putut fi pus deoparte: rămâne la locul său și nu va fi înlocuit.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modele de atribute</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>favorite de încăperi</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>formule favorite</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>lista bibliotecilor</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>ordinea atributelor</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>opțiuni de căutare</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>atribute favorite</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>cataloage recente</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>unități propuse</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>răspunsuri memorate</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>ultimele alegeri ale unei ferestre</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>setările unei ferestre</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Aceste intrări ale fișierului de setări „%1” (%2) nu pot fi citite: nu vor fi păstrate la salvare.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Fișierul este prea mare pentru a fi citit</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Ajutorul nu este afișat: %1 nu este o adresă web.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>nu este o listă JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>nu este un obiect JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Fișierul de setări „%1” (%2) conține texte care nu sunt în UTF-8: nu sunt citite și se folosesc valorile lor implicite, celelalte valori ale fișierului sunt păstrate.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>neînlocuit: nu a putut fi nici citit, nici pus deoparte</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>neînlocuit: nu este un fișier obișnuit și nu a putut fi pus deoparte</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>neînlocuit: copia sa de rezervă a eșuat</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Folderul %1 nu a fost deschis.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Fișierul %1 nu a fost deschis.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Adresa %1 nu a fost deschisă.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Ajutor indisponibil.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Fișierul %1 nu a fost găsit.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>niciun analizor XML disponibil</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>partea nu a putut fi citită</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>șirul partajat „%1” nu există</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>„%1” nu este o valoare booleană</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1” nu este un număr</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>peste %1 rânduri: foaia este citită până la rândul %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>celula %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>peste %1 celule cu valoare: foaia este citită până la rândul %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>peste %1 octeți de text: foaia este citită până la rândul %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>rândul %1 în afara foii</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>peste %1 celule: foaia este citită până la rândul %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>referința de celulă „%1” nu este validă</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>celulă în afara foii la rândul %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>o celulă cu peste %1 octeți de text: foaia este citită până la rândul %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>partea %1 lipsește</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>un șir de peste %1 octeți: foaia este citită până la prima celulă care folosește un șir de dincolo</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>peste %1 șiruri sau %2 octeți de text: foaia este citită până la prima celulă care folosește un șir de dincolo</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>nicio parte de registru de lucru</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 nu este un registru de lucru</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>foaia „%1” nu are nicio parte</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>registrul de lucru nu are nicio foaie</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>nicio foaie %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elemente imbricate pe mai mult de %1 niveluri</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>o valoare de atribut de peste %1 octeți</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>valorile implicite ale atributelor tipului său de document depășesc %1 octeți pe ansamblul elementelor sale</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>o etichetă de deschidere, sau etichete de deschidere aproape fără nimic între ele, ocupă aici peste %1 octeți, mai mult decât citește analizorul dintr-odată</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>declară entitatea „%1” (entitățile nu sunt citite)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>document refuzat: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>niciun analizor XML disponibil</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>ceea ce se căuta nu se află în primii săi %1 octeți</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>documentul nu a putut fi citit</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>memorie insuficientă pentru a citi documentul</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>textul unui element &lt;%1&gt; are peste %2 octeți</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>documentele în EBCDIC nu sunt citite</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>documentele în UCS-4 cu ordinea octeților 2143 sau 3412 nu sunt citite</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>un comentariu are peste %1 octeți</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>o instrucțiune de procesare are peste %1 octeți</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>o secțiune CDATA din afara elementului rădăcină are peste %1 octeți</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>o secțiune CDATA din elementul &lt;%1&gt; are peste %2 octeți</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>valoarea unui atribut al elementului &lt;%1&gt; are peste %2 octeți</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>un literal al declarației tipului său de document are peste %1 octeți</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>un text din afara elementului rădăcină are peste %1 octeți</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>un text din elementul &lt;%1&gt; are peste %2 octeți</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>elementul &lt;%1&gt; are peste %2 atribute</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>peste %1 declarații de spațiu de nume în vigoare la elementul &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>codificarea „%1” nu este citită</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>eticheta de deschidere a elementului &lt;%1&gt; are peste %2 octeți</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>declarația sa XML are peste %1 octeți</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>tipul său de document declară peste %1 valori implicite de atribute</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>legătură simbolică refuzată</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>dosarul nu a fost găsit</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>nu este o arhivă ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>peste %1 intrări: arhivă refuzată</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>intrarea %1 nu poate fi citită</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>unele intrări își împart octeții (intrarea %1, %2, se suprapune peste altele): arhivă refuzată</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>director al intrărilor deteriorat (eroarea %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>nicio intrare %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>legătură simbolică</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>intrare criptată</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>peste %1 octeți</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>intrarea nu poate fi deschisă</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>intrare deteriorată (eroarea %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>arhiva dezarhivată ar avea peste %1 octeți (de %2 ori proprii săi %3 octeți, cel mult %4): arhivă refuzată</translation>
    </message>
</context>
</TS>
