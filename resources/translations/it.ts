<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractères</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertRekonMaterial</name>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chevron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couverture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>étage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linteau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poteau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poutre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radier général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
