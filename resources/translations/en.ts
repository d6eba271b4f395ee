<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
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
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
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
        <source>Liens : Boucle détéctée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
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
    <name>TectoraDatas</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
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
        <source>Module Tectora 1</source>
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
        <source>Édition Tectora 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition Tectora 4</source>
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
        <source>Service d&apos;échange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module partenaire 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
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
        <source>Module partenaire 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module partenaire 4</source>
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
    <name>tools</name>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
