<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Edit the options of:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>No hierarchy item is selected.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Sorry, the current item cannot hold a link</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>This catalog contains no links.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Add a new attribute</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Add an existing link</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Link impossible: loop</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Update catalogs</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Show / Hide hierarchy descriptions</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Move the work items to a new folder</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Show templates</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Save current attributes as a new template</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Show external library</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Manage custom order</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Do you want to show the attribute templates</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora attribute</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Show texture preview</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Choose texture</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>The chosen texture does not seem to exist</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Browse texture</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Most used</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Most recent</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Add</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Quit</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Select a favorite</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favorites</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Export favorites</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Remove from Work item favorites</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Remove from Component favorites</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Remove from Formula favorites</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Add to Work item favorites</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Add to Component favorites</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Add to Formula favorites</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copy the number to the clipboard</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copy the name to the clipboard</translation>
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
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>The import completed successfully!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Attribute numbers not defined in this version of Tectora, not imported: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>The export completed successfully!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>The favorites could not be saved in attribute_config; they will be saved the next time this window is closed.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Browse attributes</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>This title cannot be left empty.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>This title is correct, no problem!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora attribute</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen item</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>This drop-down list is editable</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Open the calendar</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Fill group</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora attribute</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Surface style</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen item</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Image surface</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Show image surface preview</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Choose texture</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open Help</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Open the formula editor</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Color matching pairs of parentheses</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Open favorites</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>character</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>characters</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Layer group</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora attribute</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen item</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>List of layers</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>This value is not a number allowed here: it was not stored.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>This text exceeds %1 characters, the allowed length: it was not stored.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Show work item</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>List of its components</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Show component</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Title </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Icon management</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Restore Folder icon</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>No icon</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Browse icon</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Most used</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Most recent</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Favorite name</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Room group</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora attribute</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen item</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open Help</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Warning: unknown attribute number!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Additional attributes</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Attribute set template</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copy the path to the clipboard</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Do you really want to restore this backup?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>The catalog has been restored.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>To undo this restore, you must restore backup no.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>This database was not recognized.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>No path defined.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>This file format is not supported.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>If this file is a CSV file, its extension must be changed.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>This address could not be reached.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Its kind does not show in its first %1 MB: the rest of the file was not read.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Formula to be edited directly in Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>This formula looks correct!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>This formula is a &apos;User&apos; formula.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>It can only be modified in Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Layer group</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Fill group</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Room group</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Warning: this catalog is already in use by another Quillon Editor</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Links: loop detected</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Do you really want to paste the attribute into the selected items?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Do you really want to paste the attributes into the selected items?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>already exists, do you want to update it?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Where do you want to add this item?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Where do you want to add these items?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Root of the hierarchy</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Do you want to fix the {x} identical formulas?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>No formula with errors found!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cut/Paste</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Move to folder</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Icon change</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Cut attribute</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>attribute modification</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>modification</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Conversion of this database type is not available.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>This catalog does not exist.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>The catalog cannot be read: it was not opened.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>The settings folder of this catalog cannot be created.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>No installed version of Tectora can open this catalog.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Database conversion</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Loading ...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>The database could not be converted: no catalog was created.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>The settings folder of this catalog cannot be created: the display state will not be kept and saving to this folder will fail.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Change the data path</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Some attributes do not exist in the chosen data path,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Do you want to remove these attributes from the catalog?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Errors were detected while reading the catalog</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Do you want to save your work?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Saving the catalog ...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Using &apos;test&apos; as a catalog name is not recommended</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora will not display it</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>The catalog name must not exceed 27 characters</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>currently</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>The work item was not found.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>The component was not found.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Do you really want to delete this item?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Do you really want to delete these items?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>You cannot delete this work item: it is still used as a link.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>You cannot delete this folder: some of its work items are used as links.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Cannot paste: these linked work items do not exist in this catalog</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>contains 1 child</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Do you want to add it as well</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>contains children</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Do you want to add them as well</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>With the child</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>With the children</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Without the child</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Without the children</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>What would you like to do</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>items already exist</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Update with its children</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Replace with its children</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplicate with its children</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Cannot paste this link</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>The synchronization was not undone.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>The synchronization was not redone.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>A synchronized item is no longer in the catalog: nothing was changed.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Links: chain too long, the rest is not shown</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>The catalog was not created: its files cannot be written.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>The file of this catalog was changed by another program since it was opened or last saved: saving will replace those changes (the current file will be kept in the backups).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>%1 more attribute numbers, not listed</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>These catalog files will not be written: they are links or special files, left as they are. The catalog is opened without them.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>The lock file of this catalog was not written: other users will not be warned that it is open.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>The catalog was not saved under this name.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>The path file of this catalog cannot be found, and its Tectora version or data path is unknown.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>The settings folder cannot be created: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Restore this version</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Keep the catalog as it is</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>The last save of this catalog did not finish: it may be incomplete. Its previous version is kept in %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Do you want to restore this version?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>The previous version of the catalog was not restored: it remains in %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>The previous version of the catalog was restored.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>A save of this catalog seems to be under way in another program, or the copy of its previous version, %1, is in use by another program: the catalog may be incomplete. Nothing is restored; the question will be asked again at the next opening.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>The previous version of the catalog was not restored: its copy %1 is in use by another program. The catalog stays as it is; the question will be asked again at the next opening.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Its previous version remains in %1: the question of restoring it will be asked again at the next opening.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Duplicate detection in the folder</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>the file is not a catalog (root element &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Unknown or misplaced element ignored: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Unnamed folder ignored with its contents</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Unnamed link ignored</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Item without attributes ignored: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Item without a title ignored</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Attribute without a number ignored in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Repeated attribute ignored in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Invalid attribute number ignored in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>This catalog uses links and is not compatible with Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 will refuse to open this catalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Linked work item ignored, its title is already taken: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Links: loop detected</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Attribute left out in &apos;%1&apos;: unknown number %2, beyond the %3 unknown numbers a catalog may name (line %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>The display file of this catalog cannot be read: the catalog is opened without the expanded folders and the selection it kept.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Catalog name</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Tectora version to use</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Where to save the catalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>STD folder (recommended)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Data from</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Tectora project</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Choose the Tectora project (TPX file)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Database path</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Demo catalog</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Show this catalog in your file explorer</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Remove this catalog from the list</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Cannot delete: demo catalog</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Cannot delete: active catalog</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>The catalog was not saved.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>The backup folder could not be created.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>The catalog was not saved: the file produced could not be read back. The previous file is kept.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Characters that the XML format cannot contain were removed from these items when saving:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>These work items had a title already in use and were saved under another title:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>These attributes were not saved: Tectora does not know them or their value is not valid.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>The display file was not written: a link or a special file stands in its place and is left as it is.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>The catalog was saved, but its display settings (selection, expanded folders) could not be written.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Update catalogs</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problem saving the catalog in the PRJ folder</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>The PRJ folder is not valid</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>was not found</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>No project uses this catalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>No catalog was updated.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Projects from Tectora versions earlier than 2025 could not be checked: a project open in Tectora may have been updated.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Some catalogs were skipped because they are in use.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora will offer to update it</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Catalog update completed</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>No Tectora installation is loaded.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>These projects will not be updated: their catalog is not a regular file (a link or a special file), it is left as it is.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Set the database type</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>the file could not be read: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>the workbook could not be read: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Tectora favorites</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>No article could be read: the price list is not converted.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: the row %2(rowid %3) holds a value longer than %4 bytes; it is left out</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>a lone UTF-16 character, which names no character, is replaced by U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Invalid index!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Added value -&gt; not found in the drop-down list!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Tectora version to use</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Tectora error report</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Delete the file</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>No error reports found.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Do you want to delete this report?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>The export completed successfully!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Links not carried over: %1. The Excel format does not carry links: they are written for information only and will not be read back from this file.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>The file %1 is open in another program.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>The catalog was not exported to Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>the value of attribute %1 of element “%2” exceeds %3 characters, the limit of an Excel cell</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>the name of element “%1…” exceeds %2 characters, the limit of an Excel cell</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 rows do not fit in an Excel sheet, which holds at most %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>the workbook could not be created</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>the written workbook does not read back: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>the written workbook does not read back: row %1, column %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>the written workbook does not read back: %1 rows instead of %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finishing work</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Finishing type </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Information / Attribute to retrieve</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Layers to evaluate</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Notes on finishing work</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>When several layers are selected, they are added up or listed alphanumerically (separator character &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Baseboard</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Vertical surface (wall)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Additional materials</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Open favorites</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>The line of this formula no longer exists: the formula was not saved.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>The editor stays open with your text.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open Help</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>character</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Doors, Windows</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Create your formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finishing work</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Show Help</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Color matching pairs of parentheses</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>The Quillon settings folder does not exist.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>The formula_fav_config file could not be written.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Formula manager</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Save</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>family &quot;%1&quot;</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>formulas of the family &quot;%1&quot;</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>formula &quot;%1&quot; of the family &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Formula favorites</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Open your favorites manager</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Save this formula in</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>The formula was not added to your favorites: the favorites file could not be written.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>The formula was added to your favorites</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Do you want to open the formula favorites manager</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Remove the icon</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Valid title</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>You cannot leave the title empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Image file</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>character</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Information on selected formulas</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Open the formula editor</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Color matching pairs of parentheses</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>This title cannot be left empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>This title is correct, no problem!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Do you want to delete this formula favorite?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>General Mathematics</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometry</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Units and Angle Conversion</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Data and Text Analysis</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Obj_ functions</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Square of a number (power of 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determines the sign -&gt; returns 1 if &gt;0 | 0 if equal to 0 | -1 if &lt;0</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation>Arc sine</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Arc cosine</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Arc tangent</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Hyperbolic sine</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Hyperbolic cosine</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Hyperbolic tangent</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Rounds to the nearest integer</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Rounds down to the integer value below</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Rounds up to the integer value above</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Converts an angle from radians to degrees</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Converts an angle from degrees to radians</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Converts an angle from degrees to grads</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Converts an angle from grads to degrees</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Average of up to 10 arguments separated by semicolons</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum of up to 10 arguments separated by semicolons</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Maximum of up to 10 arguments separated by semicolons</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binary analysis</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Rounds any numeric value to the specified number of decimal places (up to ten)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filters several numeric values of an attribute and returns 0 or 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Converts a text into a numeric value</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12.5&quot;) =&gt;12.5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Extracts part of a text: text; start position; length</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Concrete wall&quot;;10;4) =&gt;wall</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Writes a numeric value as text according to a format</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Gets the attribute value of the object&apos;s parent</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Gets the attribute value of the object&apos;s child</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent floor surfaces and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent ceiling surfaces and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent vertical surfaces and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent baseboards and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent materials and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent openings and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent roof openings and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent door openings and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent niches and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent walls and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent rooms and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent columns and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent window macros and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent door macros and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent roof windows and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent windows and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent doors and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent roofs and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on all adjacent roof layers and adds up or concatenates with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Checks whether the object touches or intersects an object of a given type (returns 0 or 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Gets the PARENT elements of a reinforcement.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@attribute@; value_1; value_2; value_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Number of inserts of the precast element</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Group of the precast element</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Number of opening macros of the precast element</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Adds up several values</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Help and Support</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Quit</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Introducing Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Interface: Action bar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Interface: Hierarchy</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Interface: Attributes</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Change the language</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Connect a catalog to a project</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Configure how your catalog is displayed in Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Choose a work item of your catalog in Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Create a quantity takeoff</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Refresh Tectora data</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Read Tectora error reports</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>What is a catalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Convert a Rekon database into a catalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Open a catalog</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modify the catalog settings</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Manage the list of recent catalogs</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Save a catalog</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicate a catalog</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Update your projects&apos; catalogs</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>What is a folder</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Create a new folder</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Delete a folder</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Cut/Copy a folder</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Paste a folder</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Change folder icon</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>What is a work item</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Create a new work item</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Delete a work item</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Cut/Copy a work item</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Paste a work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>What is a component</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Create a new component</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Delete a component</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Cut/Copy a component</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Paste a component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>What is a link</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Create a new link</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Delete a link</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Cut/Copy a link</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Paste a link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>What is an attribute</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Add an attribute</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Manage your attribute favorites</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Delete an attribute</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Cut/Copy an attribute</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Paste an attribute</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Manage the display order of attributes</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>How formulas work</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>The formula editor</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Create a formula</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Search for formulas containing errors</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Tectora Help: Functions</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Tectora Help: Attributes</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Tectora Help: Doors and Windows</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Formula favorites</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Save a formula in my favorites</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Use a formula from your favorites</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Manage your formula favorites</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Search your catalog</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Manage search filters</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>What is a template</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Create a template</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Manage the attributes of a template</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Manage templates</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Import/export a template</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>What is an external library</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Add an external library</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Manage your external libraries</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Import items into your catalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Synchronize the items of your catalog</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Show article</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copy the link to the clipboard</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Collapse all</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Entire catalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Entire catalog (Folders)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Entire catalog (1st-level folders)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selection (Folders)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selection (1st level)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Entire catalog (Work items)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selection (Work items)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>This regular expression needs too much computation: the search was not done.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Stop using</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modify settings</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Add an external library</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Library file</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Catalog file</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>This address was not accepted: only a complete https address, with the name of its server, can be read.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>You cannot leave the title empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>All items of the library</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>The items selected in the library</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Creating missing attributes</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Attributes to synchronize</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favorites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favorites</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>No items to export.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Expand all items</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Collapse all items</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Can be added</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Cannot be added</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Add the selected items</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Choose an attribute</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Loading ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>One or more errors were detected</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>For the function</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Search and Replace</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>An attribute must be selected</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copy the value to the clipboard</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>is now in your clipboard!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>No item was synchronized.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>item has been synchronized.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>items have been updated.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Add an external library</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modify settings</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Remove the selected external library</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open Help</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>The list of external libraries was not saved: the library_config file cannot be written.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Not found when opening the list: the library stays registered.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Do you want to remove the library?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>You have reached the maximum number of external libraries.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>How to create an XML external library</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>How to create an Excel external library</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Stop using</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copy the path to the clipboard</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Warning: the GIMI Fic file format is no longer supported.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>You can now export your GIMI library in XML format.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Add a new link</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Work item - Current</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Link impossible: loop</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Link impossible: loop</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Text of %1 characters.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Lines longer than %1 characters are split for display: these splits are not part of the text.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Only the beginning of this text of %1 characters is shown. Double-click to open it whole in a window.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Catalog file</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Warning: this catalog is already in use by another Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Do you want to open this new catalog?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Create a new Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Open a catalog (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Change the data path</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Save the Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Save the Quillonne in a new folder (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Update the projects using this catalog (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Undo (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Redo (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Start searching for formulas containing errors</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Search and replace</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Expand all folders and work items</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Collapse all folders and work items</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Move item(s) up in the hierarchy (Ctrl + click = place first)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Move item(s) down in the hierarchy (Ctrl + click = place last)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Add a folder (CTRL + click = add up to 10 folders)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Add a new work item (CTRL + click = add up to 10 work items)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Add one or more work items from an attribute template (CTRL + click = add up to 10 work items)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Add a new component (CTRL + click = add up to 10 components)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Add one or more components from an attribute template (CTRL + click = add up to 10 components)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Add a new link</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Add an existing link</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Add a new attribute</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Add one or more attributes from an attribute template</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Cut (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copy (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (CTRL + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Show and manage templates</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Save current attributes as a new template</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 to open Help</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Show message: Existing attribute -&gt; Update?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Show message: Save all -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Show message: Hierarchy = Ask before deleting</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Small icon</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Medium icon</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Large icon</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Extra large icon</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Import a database</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Open a catalog</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Recent catalogs</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Change the data path</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Update catalogs</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Open the application folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Open the exports folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Open the settings folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Open the catalog folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Open the chosen data folder</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Open the catalog in a text editor</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Open the units file</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Refresh Tectora data</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Edit VOB file</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Tectora error report</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Open the STD folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Open the PRJ folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Open the PRG folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Open the ETC folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Open the USR folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Open the TMP folder</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Customize Quillon folders</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Reset Quillon folders</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Reset &apos;Do not show again&apos; settings</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Not saved yet</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>The selected setting has been reset</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Application created by</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>the Quillon team</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Data path</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Open the data path</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Open the catalog</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Excel file</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Open this catalog</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Do not open it</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>The program stopped while opening this catalog at the last start: it was not reopened.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Do you want to open it again?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Do not show this information again</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Apply to the following items</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Apply to the following items</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>the item and its children</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Children and attributes not present in the clipboard</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>are not deleted</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>are deleted</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Add into</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Will be a child of</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Add as first child</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sibling</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Will be a sibling of</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Add after</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Save</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Remove the icon</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Type </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Valid title</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>You cannot leave the title empty.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>This title is protected.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Image file</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copy (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favorites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favorites</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>This attribute is not defined in this version of Tectora; it remains in the template.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (CTRL + V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copy attribute</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Paste attribute</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favorites</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Export favorites</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>The import completed successfully!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>No items to export.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Do you really want to delete the tab?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Without attribute</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>The Quillon settings folder does not exist.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>The model_config file could not be written.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>List of attributes</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>No attribute</translation>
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
        <translation>Organization of your folders or work items</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>A folder can contain folders OR work items</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Multiple add</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titles &amp; Description</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>With description -&gt; Separator:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>You can type the titles here right away</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Add all attributes of this catalog</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>By number ascending</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>By number descending</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>By name ascending</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>By name descending</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favorites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favorites</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Other attributes</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Downloading ...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>another program is writing to the database; close it and try again</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>another program left an unfinished transaction in the database; open it in that program first, then try again</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>the database cannot be read without being changed, which is not done; open it in its own program first, then try again</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>the database cannot be opened</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>this is not an SQLite database, or it is damaged</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>not enough memory to read the database</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>a value of the database is longer than what is read</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite could not read the database: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>Qt&apos;s SQLite driver is not installed</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Search and Replace</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Item type</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attribute number</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Searched value</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Open the calendar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen item</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>This drop-down list is editable</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Remove this attribute from the list</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Show the item in the hierarchy</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copy the path to the clipboard</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Do you really want to replace all items?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>The value</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>was successfully replaced with</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>One or more errors were detected</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Show details for more information</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Room</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Save</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Attribute DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Living area attributes</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Quick attribute selection</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Room perimeter</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>DIN277 surface type</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>DIN277 factor</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Base surface type</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Factor for calculating the living area</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Attribute 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Attribute 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Attribute 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Attribute 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Attribute 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Attribute 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Perimeter ...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Use ...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Surface type ...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>List of your favorites</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Rename this favorite</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Add or update a favorite with the current configuration</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Delete this favorite</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Set favorite name</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Start searching for formulas containing errors</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>No formula with errors found!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Stop searching for formulas containing errors</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Item type</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Search Folders</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Search Work items</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Search Components</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Search Links</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Select all types.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>You must choose at least 1 item.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>In titles or Attribute 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>In all attributes</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>In a specific attribute</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>An attribute number</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>The current text is not a number.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Search mode</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Exact match</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favorites</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favorites</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Remove this attribute from the list</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>not a JSON object</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>it ran past %1 steps</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>it took more than %1 bytes of memory</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>the connection gives no access to the SQLite database</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>the queries cannot be bounded: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>the reading of the table %1 was stopped: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>the table %1 is a view, it is not read</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Expand all items</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Collapse all items</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> None</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Function_Floor_Area</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Function_Ceiling_Area</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Function_Wall_Area</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Function_Baseboard_Area</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Function_Additional_Materials</translation>
    </message>
    <message>
        <source>et</source>
        <translation>and</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <source>non</source>
        <translation>not</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Round to nearest integer</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Round down to integer</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Round up to integer</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Text value</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Decimal rounding</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; is not correct</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>User attribute</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architecture - quantities</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>General architecture</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Plan index</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, living area, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Engineering</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Landscaping</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urban planning</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Thermal insulation</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architecture - special</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D terrain modeler</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architecture - roofing</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Smart distributions</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserts</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Miscellaneous precast structural elements</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Building services - Heating</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Building services - Ventilation</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Building services - Electrical</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Building services - Plumbing</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Building services - Supplement</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Object manager</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Utility cadastre</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Internal extensions module</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Material attributes</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Tectora Edition 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Tectora Edition 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>AT construction attributes</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Template projects</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Steel construction</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Partner module 2</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Special precast structural elements 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Special precast structural elements 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Civil engineering</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Overlap check</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Import attribute</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>No Tectora version could be found.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>No Quillon folder was customized.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>The Quillon folders have been customized.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>No Quillon folder was reset.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>The Quillon folders have been reset.</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Work item favorites</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Component favorites</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formula favorites</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>All Tectora attributes</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Checkbox</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Editable combo box - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Editable combo box - Decimal number</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Editable combo box - Integer</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Non-editable combo box - Integer</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Integer - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Decimal number - Formula</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>additional item</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>additional items</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attribute number</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Attribute name</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Attribute type</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>LIST OF CHOICES</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Select an &apos;@xxx@&apos; attribute and the tooltip will show its name!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>No number found in the text.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Excel function</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Python function</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>VBS function</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Warning: unknown attribute number!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>The syntax is invalid</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematic character</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>the number of quotation marks is not correct</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>the number of &apos;@&apos; is not correct</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>the number of parentheses is not correct</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>The condition must be written _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>The condition must be written _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>The condition must be written _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>The formula ends with an invalid character</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>If</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Else</translation>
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
        <translation>Function details</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Floor covering</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Ceiling area</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Wall area</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Baseboard</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Additional materials</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Doors, Windows</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Partner module - Construction works</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Partner module - Engineering</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: the attributes of the file %2 are not loaded, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>it is too large (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>it contains an error</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 cannot be used: its file %2 cannot be read, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>the table %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Not all attribute titles and choice lists of Tectora - Orvane were loaded from %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>By number ascending</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>By number descending</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>By name ascending</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>By name descending</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Custom order</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Manage custom order</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>The changes remain in the window.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Calculation method</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copy (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (CTRL + V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Restore VOB file</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Start searching for formulas containing errors</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Open the formula editor</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Lateral area</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Median area</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Calculation method</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>This file format is not supported.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>%1 line(s) of the file were not read: they are not VOB rules (a rule starts with &quot;#&quot; and contains five &quot;#&quot;).
They will be removed from the file the next time it is saved.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>the copy cannot be read back</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Backup: the original file</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Restore VOB file</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>The VOB file was not found.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>%1 line(s) of the file are not VOB rules and will not be saved.
Do you want to save the file without these lines?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>The VOB file was not saved: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Rule %1 contains %2 in the &quot;%3&quot; column: this character cannot be written in a rule of the VOB file.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>The written file cannot be read back.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>is not correct</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>the number of quotation marks is not correct</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>the number of &apos;@&apos; is not correct</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>The syntax is invalid</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>the number of parentheses is not correct</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>The formula ends with an invalid character</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>For all object types</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>For objects of type</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>With any trade</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>With a trade</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>And with any unit</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>And with a unit</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>This object will always be excluded from the quantity takeoff</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>The calculation will always be performed</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>The calculation will be performed if</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Otherwise, this object will be excluded from the quantity takeoff.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>ists, reports, quantity definition</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Quantity definition according to the VOB standard</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>The formula editor is not available in this version.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Do you really want to delete these items?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>No formula with errors found!</translation>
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
        <translation>Today</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Show today&apos;s date</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modify settings</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>This catalog already exists.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Sorry, the name of the chosen folder must end with &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>All settings of this project are STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>This database is a component database.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>This database is already a Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Warning: an incorrect configuration of the Tectora version and the data path</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>may cause loss of information or corruption of the catalog</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Do you want to continue</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>The settings were not changed: the catalog folder cannot be written.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>The catalog was not created: this folder cannot be written. Choose another one.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>This database (%1) cannot become a catalog.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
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
        <translation>Work item</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>Do you want to delete this favorite?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>This title cannot be left empty.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Sorry, the character &apos; | &apos; is not allowed!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>This title already exists, its settings will be updated!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Surface style</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>record %1, field %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>missing field %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>the memo file is too large: %1 bytes</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>not a dBase table (too short)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>not a dBase table (version byte %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>not a dBase table (header of %1 bytes, records of %2 bytes)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>field %1 runs past the end of the record</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>the header announces %1 records, the file holds %2; those are read</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>byte %1 is not a Windows-1252 character</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>the memo file is missing</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>the memo file has no block size</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>memo block %1 lies past the end of the memo file</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>memo block %1 runs past the end of the memo file</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>a memo text of %1 bytes, more than the %2 a catalog value may hold</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>the memo texts read add up to more than the memo file&apos;s %1 bytes and %2 more: its records share memo blocks; the table is not read</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>no record %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>an integer field of %1 bytes</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>a binary number of %1 bytes</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>“%1” is not a memo block</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>hip rafter</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>blind box</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>chimney</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>trimmer</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>rafter</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>roofing</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>installation element</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>generic element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>double tie beam</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>single tie beam</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>storey</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>lintel</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>purlin</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>purlin rafter</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>rooms</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>rooms - floor</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>rooms - wall</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>rooms - skirting</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>rooms - ceiling</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>king post</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>column</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>beam</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>raft foundation</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>finishing works</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>isolated footing</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>joist</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>heel</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Sibling</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Work item</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Corresponds to the Designation/Materials in Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>A Work item can contain components or links</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>This work item is used</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>times as a link</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>A Work item can contain ONLY components</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Corresponds to the calculated items shown in Tectora reports</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>A Component cannot contain children</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Shortcut to the components of another work item</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>A Link cannot contain children</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>no application to send the request</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS is not available</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>no answer within %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>only https addresses are read: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>no time limit or size allowed for %1</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>redirection to an address that is not https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>the server answered with HTTP status %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>the answer exceeds %1 bytes</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>The name of the home folder “%1” is in no known encoding: Quillon finds no settings folder there, and the settings of this session will not be kept.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>no data folder for the trash</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>the trash folder cannot be created: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>the trash is not used: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>a symbolic link: not written through, left as it is</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, left as it is</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD stands in the name for bytes in no known encoding: nothing is made</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>a symbolic link to %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, which does not exist</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>no folder name</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>a regular file</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>not a regular file: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>the file is too large: %1 bytes, at most %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>not valid JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>the workbook could not be made</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: bytes in no known encoding, not taken under another name</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>cannot move across two file systems</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>resource busy</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>file is being run</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>bad file descriptor</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>no such device or address</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>interrupted system call</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operation not supported</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>function not supported</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>value too large for its type</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>the settings could not be written out</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>a symbolic link: not followed, not used as a trash</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>not a folder: %1, not used as a trash</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>owned by another user (uid %1), not used as a trash</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>the file was left as it was; its previous version is also kept in %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>the file was only partly written; its previous version is kept in %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>another file took its place during the write: nothing is written into it</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>the file was moved or replaced while it was being opened</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>the file is already being read</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite has no file system to read with</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>The opener %1 stopped abruptly.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>The opener %1 found no program to open it (exit code %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>The opener %1 failed (exit code %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>The opener %1 could not be started.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>This is not a complete address: it does not begin with a scheme such as https: or file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>No program could open it.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>No opener is installed: %1 is not found in the folders of PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>another entry took this name during the removal: it is left as it is</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>the copy is in use by another program, which holds it locked: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>not a regular file with a single name</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>made by a user who may not write the file</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>users other than its maker may change it</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>without a note</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>its note</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>its note does not read as a copy&apos;s note</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>its note is another file&apos;s</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>its note is another copy&apos;s</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>made by another user than its note</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>it does not hold what its note says</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>it is not restored</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, line %2: a value of %3 characters is cut to its first %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>The file cannot be accessed</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>An error was detected in the file</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>The file cannot be read: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Sorry, the file seems to be empty</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Sorry, the file does not seem to be a catalog</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>You cannot leave the title empty.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>This title is protected.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>is one of the file names not allowed in Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>the character</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>is one of the characters not allowed in Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>The catalog name must not exceed 27 characters</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>The backup folder could not be created.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Backup: the original file</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>cannot be moved to the backup folder</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>cannot be copied to the backup folder</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>is now in your clipboard!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>The number of &apos; / &apos; is not correct, sorry!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>The day number is not valid (equal to 0), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>The month number is not valid (equal to 0), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>The month number is not valid (greater than 12), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>The day number is not valid (greater than 30), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>The day number is not valid (greater than 29), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>The day number is not valid (greater than 31), sorry!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>The year number is not valid (2 or 4 digits), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>The day number is not valid (greater than 28), sorry!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>The &apos;.prj&apos; file does not exist in the PRJ folder</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>You must create a project link in Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Advanced resource management</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>My projects</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>right-click</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>link an existing project</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>The file name cannot exceed 27 characters; the file name has been shortened.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>The project does not exist in the Tectora temporary folder.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>No catalog is currently assigned to this project.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>the catalog assigned to this project was not found</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>The file</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>does not exist, cannot open it, sorry</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>No path defined.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>The folder</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Convert to Uppercase</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Convert to Lowercase</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Swap upper and lower case</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Capitalize the first letter</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Capitalize the first letters</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Use the text of the &apos;Code&apos; attribute</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Use the text of the &apos;Code&apos; attribute in Uppercase</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Use the text of the &apos;Code&apos; attribute in Lowercase</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Use the searched value</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Use the searched value in Uppercase</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Use the searched value in Lowercase</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Sorry, the image size could not be determined.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>The chosen icon is larger than 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Please choose a smaller icon</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>User attribute</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Import attribute</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora attribute</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>the previous backup copy could not be set aside</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>The file is too large to be a catalog: %1 MB (at most %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>The settings file &quot;%1&quot; (%2) could not be read: its default values are used.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>The file was set aside as:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>It could not be set aside: it stays where it is and will not be replaced.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>attribute models</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>room favorites</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>formula favorites</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>library list</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>attribute order</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>search options</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>favorite attributes</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>recent catalogs</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>suggested units</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>remembered answers</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>last choices of a window</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>settings of a window</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>These entries of the settings file &quot;%1&quot; (%2) cannot be read: they will not be kept when saving.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>The file is too large to be read</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>The help is not shown: %1 is not a web address.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>not a JSON list</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>The settings file “%1” (%2) holds texts that are not in UTF-8: they are not read and their default values are used; the file&apos;s other values are kept.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>not replaced: it could not be read nor set aside</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>not replaced: not a regular file, and it could not be set aside</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>not replaced: its backup failed</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>The folder %1 was not opened.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>The file %1 was not opened.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>The address %1 was not opened.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Help not available.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>The file %1 cannot be found.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>no XML parser available</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>the part could not be read</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>shared string “%1” does not exist</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>“%1” is not a boolean</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>more than %1 rows; the sheet is read up to row %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>cell %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>more than %1 cells with a value; the sheet is read up to row %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>more than %1 bytes of text; the sheet is read up to row %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>row %1 outside the sheet</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>more than %1 cells; the sheet is read up to row %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>cell reference “%1” is not valid</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>cell outside the sheet in row %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>a cell of more than %1 bytes of text; the sheet is read up to row %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>a string of more than %1 bytes; the sheet is read up to the first cell past them</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>more than %1 strings or %2 bytes of text; the sheet is read up to the first cell past them</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>no workbook part</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 is not a workbook</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>sheet “%1” has no part</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>the workbook has no sheet</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>no sheet %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elements nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>an attribute value longer than %1 bytes</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>the attribute defaults of its document type add up to more than %1 bytes over its elements</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>a start tag, or start tags with next to nothing between them, hold more than %1 bytes here, past what the parser reads at once</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>it declares the entity “%1” (entities are not read)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>document refused: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>no XML parser available</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>what was looked for is not in its first %1 bytes</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>the document could not be read</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>not enough memory to read the document</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>the text of an element &lt;%1&gt; is longer than %2 bytes</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>documents in EBCDIC are not read</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>documents in UCS-4 of byte order 2143 or 3412 are not read</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>a comment is longer than %1 bytes</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>a processing instruction is longer than %1 bytes</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>a CDATA section outside the root element is longer than %1 bytes</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>a CDATA section in the element &lt;%1&gt; is longer than %2 bytes</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>the value of an attribute of the element &lt;%1&gt; is longer than %2 bytes</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>a literal of its document type declaration is longer than %1 bytes</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>a text outside the root element is longer than %1 bytes</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>a text in the element &lt;%1&gt; is longer than %2 bytes</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>the element &lt;%1&gt; holds more than %2 attributes</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>more than %1 namespace declarations in force at the element &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>the encoding “%1” is not read</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>the start tag of the element &lt;%1&gt; is longer than %2 bytes</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>its XML declaration is longer than %1 bytes</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>its document type declares more than %1 attribute defaults</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>symbolic link refused</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>not a ZIP archive</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>more than %1 entries: refused</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>unreadable entry %1</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>entries that share their bytes (entry %1, %2, lies over others): refused</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>damaged directory of entries (error %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>no entry %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>symbolic link</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>encrypted</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>larger than %1 bytes</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>damaged (error %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>the archive would unpack to more than %1 bytes (%2 times its own %3 bytes, at most %4): refused</translation>
    </message>
</context>
</TS>
