<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Optionen bearbeiten von:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Es ist kein Element der Hierarchie ausgewählt.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Das aktuelle Element kann leider keine Verknüpfung aufnehmen</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>Dieser Katalog enthält keine Verknüpfungen.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Neues Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Vorhandene Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Verknüpfung nicht möglich: Schleife</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Kataloge aktualisieren</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Beschreibungen der Hierarchie ein-/ausblenden</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Positionen in einen neuen Ordner verschieben</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Vorlagen anzeigen</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Aktuelle Attribute als neue Vorlage speichern</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Externe Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Benutzerdefinierte Reihenfolge verwalten</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Möchten Sie die Attributvorlagen anzeigen</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora-Attribut</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Vorschau der Textur anzeigen</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Die gewählte Textur scheint nicht zu existieren</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Textur durchsuchen</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Am häufigsten verwendet</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Hinzufügen</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Einen Favoriten auswählen</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Aus Positions-Favoriten entfernen</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Aus Komponenten-Favoriten entfernen</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Aus Formel-Favoriten entfernen</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Zu Positions-Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Zu Komponenten-Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Zu Formel-Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Nummer in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Namen in die Zwischenablage kopieren</translation>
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
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Der Import wurde erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>In dieser Tectora-Version nicht definierte Attributnummern, nicht importiert: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Der Export wurde erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Die Favoriten konnten nicht in attribute_config gespeichert werden; dies geschieht beim nächsten Schließen dieses Fensters.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Attribute durchsuchen</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Dieser Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Dieser Titel ist korrekt, kein Problem!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora-Attribut</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Elements</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Diese Dropdown-Liste ist bearbeitbar</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Dropdown-Liste ist nicht bearbeitbar</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Kalender öffnen</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Gruppe Füllung</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora-Attribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganze Zahl</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Flächenstil</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Elements</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Dropdown-Liste ist nicht bearbeitbar</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Pixelfläche</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Vorschau der Pixelfläche anzeigen</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Formeleditor öffnen</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Klammerpaare farbig markieren</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Favoriten öffnen</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>Zeichen</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Gruppe Layer</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora-Attribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganze Zahl</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Elements</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Liste der Layer</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Dropdown-Liste ist nicht bearbeitbar</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Dieser Wert ist keine hier zulässige Zahl: er wurde nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Dieser Text überschreitet %1 Zeichen, die zulässige Länge: er wurde nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Position anzeigen</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Liste ihrer Komponenten</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Komponente anzeigen</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Titel </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Symbolverwaltung</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Ordnersymbol wiederherstellen</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Kein Symbol</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Symbol durchsuchen</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Am häufigsten verwendet</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Favoritenname</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Gruppe Raum</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora-Attribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganze Zahl</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Elements</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Achtung, unbekannte Attributnummer!</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Zusätzliche Attribute</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Attributsatzvorlage</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Letzte Speicherung</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Möchten Sie diese Sicherung wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Der Katalog wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Um diese Wiederherstellung rückgängig zu machen, müssen Sie folgende Sicherung wiederherstellen: Nr.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Diese Datenbank wurde nicht erkannt.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Kein Pfad festgelegt.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Wenn es sich um eine CSV-Datei handelt, muss die Dateiendung geändert werden.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Diese Adresse konnte nicht erreicht werden.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Sein Typ zeigt sich nicht in den ersten %1 MB: der Rest der Datei wurde nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Formel, die direkt in Tectora geändert werden muss</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Diese Formel scheint korrekt zu sein!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Diese Formel ist eine Formel vom Typ &apos;Benutzer&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Sie kann nur in Tectora geändert werden.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Gruppe Layer</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Gruppe Füllung</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Gruppe Raum</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Möchten Sie das Attribut wirklich in die ausgewählten Elemente einfügen?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Möchten Sie die Attribute wirklich in die ausgewählten Elemente einfügen?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>ist bereits vorhanden, möchten Sie es aktualisieren?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Wo möchten Sie dieses Element hinzufügen?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Wo möchten Sie diese Elemente hinzufügen?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Wurzel der Hierarchie</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Möchten Sie die {x} identischen Formeln korrigieren?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Keine fehlerhafte Formel gefunden!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Ausschneiden/Einfügen</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Verschiebung in Ordner</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Attribut ausschneiden</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>Attributänderung</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Achtung, dieser Katalog wird bereits von einem anderen Quillon Editor verwendet</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Die Konvertierung dieses Datenbanktyps ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Dieser Katalog ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Der Katalog kann nicht gelesen werden: Er wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Der Einstellungsordner dieses Katalogs kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Keine installierte Tectora-Version kann diesen Katalog öffnen.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Konvertierung der Datenbank</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Die Datenbank konnte nicht konvertiert werden: Es wurde kein Katalog erstellt.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Der Einstellungsordner dieses Katalogs kann nicht erstellt werden: Der Anzeigezustand wird nicht beibehalten und das Speichern in diesem Ordner schlägt fehl.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Datenpfad ändern</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Einige Attribute sind im gewählten Datenpfad nicht vorhanden,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Möchten Sie diese Attribute aus dem Katalog entfernen?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Beim Lesen des Katalogs wurden Fehler festgestellt</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Möchten Sie Ihre Arbeit speichern?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Katalog wird gespeichert ...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Es wird davon abgeraten, &apos;test&apos; als Katalognamen zu verwenden</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora wird ihn nicht anzeigen</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Der Katalogname darf höchstens 27 Zeichen lang sein</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>derzeit</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Die Position wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Die Komponente wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Möchten Sie dieses Element wirklich löschen?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Möchten Sie diese Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Sie können diese Position nicht löschen, da sie noch als Verknüpfung verwendet wird.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Sie können diesen Ordner nicht löschen, da Positionen darin als Verknüpfung verwendet werden.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Einfügen nicht möglich: Diese verknüpften Positionen sind in diesem Katalog nicht vorhanden</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>enthält 1 Unterelement</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Möchten Sie es ebenfalls hinzufügen</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>enthält Unterelemente</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Möchten Sie sie ebenfalls hinzufügen</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Mit Unterelement</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Mit Unterelementen</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Ohne Unterelement</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Ohne Unterelemente</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Was möchten Sie tun</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>Elemente sind bereits vorhanden</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Mit Unterelementen aktualisieren</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Mit Unterelementen ersetzen</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Mit Unterelementen duplizieren</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Verknüpfungen: Schleife erkannt</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Diese Verknüpfung kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Die Synchronisierung wurde nicht rückgängig gemacht.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Die Synchronisierung wurde nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Ein synchronisiertes Element ist nicht mehr im Katalog: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Verknüpfungen: Kette zu lang, der Rest wird nicht angezeigt</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Der Katalog wurde nicht erstellt: Seine Dateien können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Die Datei dieses Katalogs wurde seit dem Öffnen oder dem letzten Speichern von einem anderen Programm geändert: Speichern ersetzt diese Änderungen (die aktuelle Datei bleibt in den Sicherungen erhalten).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>%1 weitere Attributnummern, nicht aufgeführt</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Diese Katalogdateien werden nicht geschrieben: Es sind Verknüpfungen oder Sonderdateien, die unverändert bleiben. Der Katalog wird ohne sie geöffnet.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Die Sperrdatei dieses Katalogs wurde nicht geschrieben: Andere Benutzer werden nicht gewarnt, dass er geöffnet ist.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Der Katalog wurde nicht unter diesem Namen gespeichert.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Die Pfaddatei dieses Katalogs wurde nicht gefunden, und seine Tectora-Version oder sein Datenpfad ist unbekannt.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Der Einstellungsordner kann nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Diese Version wiederherstellen</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Katalog unverändert lassen</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Das letzte Speichern dieses Katalogs wurde nicht abgeschlossen: Er ist möglicherweise unvollständig. Seine vorherige Version ist in %1 erhalten.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Möchten Sie diese Version wiederherstellen?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Die vorherige Version des Katalogs wurde nicht wiederhergestellt: Sie bleibt in %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Die vorherige Version des Katalogs wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Eine Speicherung dieses Katalogs scheint in einem anderen Programm zu laufen, oder die Kopie seiner vorherigen Version, %1, wird von einem anderen Programm verwendet: Der Katalog ist möglicherweise unvollständig. Es wird nichts wiederhergestellt; die Frage wird beim nächsten Öffnen erneut gestellt.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Die vorherige Version des Katalogs wurde nicht wiederhergestellt: Ihre Kopie %1 wird von einem anderen Programm verwendet. Der Katalog bleibt unverändert; die Frage wird beim nächsten Öffnen erneut gestellt.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Seine vorherige Version bleibt in %1: Die Frage, sie wiederherzustellen, wird beim nächsten Öffnen erneut gestellt.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Duplikaterkennung im Ordner</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>die Datei ist kein Katalog (Wurzelelement &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Unbekanntes oder falsch platziertes Element ignoriert: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Ordner ohne Namen samt Inhalt ignoriert</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Verknüpfung ohne Namen ignoriert</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Element ohne Attribut ignoriert: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Element ohne Titel ignoriert</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Attribut ohne Nummer in &apos;%1&apos; ignoriert</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Doppeltes Attribut in &apos;%1&apos; ignoriert: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Ungültige Attributnummer in &apos;%1&apos; ignoriert: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Dieser Katalog verwendet Verknüpfungen und ist nicht mit Tectora 2022 kompatibel</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 wird das Öffnen dieses Katalogs verweigern.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Verknüpfte Position ignoriert, ihr Titel ist bereits vergeben: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Verknüpfungen: Schleife erkannt</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Attribut in &apos;%1&apos; ausgelassen: unbekannte Nummer %2, über die %3 unbekannten Nummern hinaus, die ein Katalog nennen kann (Zeile %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Die Anzeigedatei dieses Katalogs kann nicht gelesen werden: Der Katalog wird ohne die aufgeklappten Ordner und die Auswahl geöffnet, die sie enthielt.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Katalogname</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Zu verwendende Tectora-Version</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Speicherort des Katalogs</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>STD-Ordner (empfohlen)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Daten aus</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Tectora-Projekt</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Tectora-Projekt auswählen (TPX-Datei)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Datenbankpfad</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Demokatalog</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Diesen Katalog im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Diesen Katalog aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Löschen nicht möglich: Demokatalog</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Löschen nicht möglich: Aktiver Katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Letzte Speicherung</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Der Katalog wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Der Sicherungsordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Der Katalog wurde nicht gespeichert: Die erzeugte Datei könnte nicht wieder gelesen werden. Die vorherige Datei bleibt erhalten.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Zeichen, die im XML-Format nicht erlaubt sind, wurden beim Speichern aus diesen Elementen entfernt:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Diese Positionen hatten einen bereits vergebenen Titel und wurden unter einem anderen Titel gespeichert:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Diese Attribute wurden nicht gespeichert: Tectora kennt sie nicht oder ihr Wert ist ungültig.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Die Anzeigedatei wurde nicht geschrieben: An ihrer Stelle steht eine Verknüpfung oder Sonderdatei, die unverändert bleibt.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Der Katalog wurde gespeichert, aber seine Anzeigeeinstellungen (Auswahl, aufgeklappte Ordner) konnten nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Kataloge aktualisieren</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problem beim Speichern des Katalogs im PRJ-Ordner</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Der PRJ-Ordner ist ungültig</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Kein Projekt verwendet diesen Katalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Es wurde kein Katalog aktualisiert.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Die Projekte von Tectora-Versionen vor 2025 konnten nicht geprüft werden: Ein in Tectora geöffnetes Projekt wurde möglicherweise aktualisiert.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Einige Kataloge wurden übersprungen, weil sie gerade verwendet werden.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora wird Ihnen anbieten, den Katalog zu aktualisieren</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aktualisierung der Kataloge abgeschlossen</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Es ist keine Tectora-Installation geladen.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Diese Projekte werden nicht aktualisiert: Ihr Katalog ist keine gewöhnliche Datei (eine Verknüpfung oder eine Spezialdatei), er bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Datenbanktyp festlegen</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>die Datei konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>die Arbeitsmappe konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Tectora-Favoriten</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Es konnte kein Artikel gelesen werden: Die Preisliste wird nicht konvertiert.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: die Zeile %2(rowid %3) enthält einen Wert von mehr als %4 Byte; sie wird ausgelassen</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>ein einzelnes UTF-16-Zeichen, das kein Zeichen bezeichnet, wird durch U+FFFD ersetzt</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Ungültiger Index!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Hinzugefügter Wert -&gt; nicht in der Dropdown-Liste gefunden!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Zu verwendende Tectora-Version</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Tectora-Fehlerbericht</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Keine Fehlerberichte gefunden.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Möchten Sie diesen Bericht löschen?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Der Export wurde erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Nicht übernommene Verknüpfungen: %1. Das Excel-Format enthält keine Verknüpfungen: Sie werden nur zur Information geschrieben und aus dieser Datei nicht wieder eingelesen.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Die Datei %1 ist in einem anderen Programm geöffnet.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Der Katalog wurde nicht nach Excel exportiert.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>der Wert des Attributs %1 des Elements „%2“ überschreitet %3 Zeichen, die Grenze einer Excel-Zelle</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>der Name des Elements „%1…“ überschreitet %2 Zeichen, die Grenze einer Excel-Zelle</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 Zeilen passen nicht in ein Excel-Blatt, das höchstens %2 fasst</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>die Arbeitsmappe konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>die geschriebene Arbeitsmappe lässt sich nicht zurücklesen: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>die geschriebene Arbeitsmappe lässt sich nicht zurücklesen: Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>die geschriebene Arbeitsmappe lässt sich nicht zurücklesen: %1 Zeilen statt %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Ausbautyp </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Abzurufende Information / abzurufendes Attribut</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Auszuwertende Schichten</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Oberste</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Hinweise zum Ausbau</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Bei Auswahl mehrerer Schichten werden diese addiert oder alphanumerisch aufgelistet (Trennzeichen &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sockelleiste</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Vertikale Fläche (Wand)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Zusatzmaterialien</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Favoriten öffnen</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Die Zeile dieser Formel existiert nicht mehr: Die Formel wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Der Editor bleibt mit Ihrem Text geöffnet.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Türen, Fenster</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Eigene Formel erstellen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Klammerpaare farbig markieren</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Der Einstellungsordner von Quillon existiert nicht.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Die Datei formula_fav_config konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Formel-Manager</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>Familie „%1“</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>Formeln der Familie „%1“</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>Formel „%1“ der Familie „%2“</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Formel-Favoriten</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Verwaltung Ihrer Favoriten öffnen</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Diese Formel speichern in</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Die Formel wurde nicht zu Ihren Favoriten hinzugefügt: Die Favoritendatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Die Formel wurde zu Ihren Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Möchten Sie die Verwaltung der Formel-Favoriten öffnen</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Gültiger Titel</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Bilddatei</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informationen zu den ausgewählten Formeln</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Formeleditor öffnen</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Klammerpaare farbig markieren</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Dieser Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Dieser Titel ist korrekt, kein Problem!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Möchten Sie diesen Formel-Favoriten löschen?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Allgemeine Mathematik</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Einheiten und Winkelumrechnung</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Daten- und Textanalyse</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Obj_-Funktionen</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutwert</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Quadrat einer Zahl (Potenz 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Bestimmt das Vorzeichen -&gt; gibt 1 zurück, wenn &gt;0 | 0, wenn gleich 0 | -1, wenn &lt;0</translation>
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
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Kosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Rundet auf die nächste ganze Zahl</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Rundet auf die nächstniedrigere ganze Zahl ab</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Rundet auf die nächsthöhere ganze Zahl auf</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Rechnet einen Winkel von Radiant in Grad um</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Rechnet einen Winkel von Grad in Radiant um</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Rechnet einen Winkel von Grad in Gon um</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Rechnet einen Winkel von Gon in Grad um</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Mittelwert von höchstens 10 durch Semikolons getrennten Argumenten</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum von höchstens 10 durch Semikolons getrennten Argumenten</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Maximum von höchstens 10 durch Semikolons getrennten Argumenten</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binäre Analyse</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Rundet einen beliebigen Zahlenwert auf die angegebene Anzahl Dezimalstellen (höchstens zehn)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtert mehrere Zahlenwerte eines Attributs und gibt 0 oder 1 zurück.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Wandelt einen Text in einen Zahlenwert um</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Extrahiert einen Teil eines Textes: Text; Startposition; Länge</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Wand Beton&quot;;6;5) =&gt;Beton</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Schreibt einen Zahlenwert als Text in einem bestimmten Format</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Liefert den Attributwert des übergeordneten Elements des Objekts</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Liefert den Attributwert des Unterelements des Objekts</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Bodenflächen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Deckenflächen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden vertikalen Flächen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Sockelleisten aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Materialien aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Öffnungen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Dachöffnungen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Türöffnungen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Nischen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Wände aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Räume aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Stützen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Fenstermakros aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Türmakros aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Dachfenster aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Fenster aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Türen aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Dächer aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel für alle angrenzenden Dachschichten aus und addiert oder verkettet mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Prüft, ob das Objekt ein Objekt eines bestimmten Typs berührt oder schneidet (gibt 0 oder 1 zurück)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Liefert die übergeordneten Elemente (PARENT) einer Bewehrung.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@Attribut@; Wert_1; Wert_2; Wert_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Anzahl der Einbauteile des Fertigteils</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Gruppe des Fertigteils</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Anzahl der Öffnungsmakros des Fertigteils</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Bildet die Summe mehrerer Werte</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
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
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Beenden</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Vorstellung des Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Oberfläche: Aktionsleiste</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Oberfläche: Hierarchie</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Oberfläche: Attribute</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Katalog mit einem Projekt verbinden</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Anzeige Ihres Katalogs in Tectora konfigurieren</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Position Ihres Katalogs in Tectora auswählen</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Mengenermittlung erstellen</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Tectora-Daten aktualisieren</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Fehlerberichte von Tectora lesen</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Was ist ein Katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Rekon-Datenbank in einen Katalog konvertieren</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Katalogparameter ändern</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Liste der zuletzt geöffneten Kataloge verwalten</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Katalog speichern</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Katalog duplizieren</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Kataloge Ihrer Projekte aktualisieren</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Was ist ein Ordner</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Ordner ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Ordner einfügen</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Ordnersymbol ändern</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Was ist eine Position</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Neue Position erstellen</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Position löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Position ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Position einfügen</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Was ist eine Komponente</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Neue Komponente erstellen</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Komponente löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Komponente ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Komponente einfügen</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Was ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Neue Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Verknüpfung löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Verknüpfung ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Verknüpfung einfügen</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Was ist ein Attribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Attribut-Favoriten verwalten</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Attribut ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Attribut einfügen</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Anzeigereihenfolge der Attribute verwalten</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funktionsweise der Formeln</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Der Formeleditor</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Formel erstellen</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Formeln mit Fehlern suchen</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Tectora-Hilfe: Funktionen</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Tectora-Hilfe: Attribute</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Tectora-Hilfe: Türen und Fenster</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Formel-Favoriten</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Formel in meinen Favoriten speichern</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Formel aus Ihren Favoriten verwenden</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Formel-Favoriten verwalten</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>In Ihrem Katalog suchen</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Suchfilter verwalten</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Was ist eine Vorlage</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Vorlage erstellen</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Attribute einer Vorlage verwalten</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Vorlagen verwalten</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Vorlage importieren/exportieren</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Was ist eine externe Bibliothek</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Externe Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Externe Bibliotheken verwalten</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Elemente in Ihren Katalog importieren</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Elemente Ihres Katalogs synchronisieren</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Artikel anzeigen</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Link in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Gesamter Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Gesamter Katalog (Ordner)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Gesamter Katalog (Ordner der 1. Ebene)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Auswahl (Ordner)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Auswahl (1. Ebene)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Gesamter Katalog (Positionen)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Auswahl (Positionen)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Dieser reguläre Ausdruck erfordert zu viele Berechnungen: Die Suche wurde nicht ausgeführt.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nicht mehr verwenden</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Externe Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Bibliotheksdatei</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Katalogdatei</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Diese Adresse wurde nicht übernommen: Es kann nur eine vollständige https-Adresse mit dem Namen ihres Servers gelesen werden.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Alle Elemente der Bibliothek</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Die in der Bibliothek ausgewählten Elemente</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Erstellung der fehlenden Attribute</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Zu synchronisierende Attribute</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Keine Elemente zum Exportieren.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Alle Elemente aufklappen</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Alle Elemente zuklappen</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Hinzufügen möglich</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Hinzufügen nicht möglich</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Ausgewählte Elemente hinzufügen</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Attribut auswählen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Es wurden ein oder mehrere Fehler festgestellt</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Für die Funktion</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>Es muss ein Attribut ausgewählt werden</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Wert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>befindet sich jetzt in Ihrer Zwischenablage!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Es wurde kein Element synchronisiert.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>Element wurde synchronisiert.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>Elemente wurden aktualisiert.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Externe Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Ausgewählte externe Bibliothek entfernen</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Die Liste der externen Bibliotheken wurde nicht gespeichert: Die Datei library_config kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Beim Öffnen der Liste nicht gefunden: Die Bibliothek bleibt eingetragen.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Möchten Sie die Bibliothek entfernen?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Sie haben die maximale Anzahl externer Bibliotheken erreicht.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>So erstellen Sie eine externe XML-Bibliothek</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>So erstellen Sie eine externe Excel-Bibliothek</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nicht mehr verwenden</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Achtung: Das Fic-Dateiformat von GIMI wird nicht mehr unterstützt.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Sie können Ihre GIMI-Bibliothek jetzt im XML-Format exportieren.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Neue Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Position - Aktuell</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Verknüpfung nicht möglich: Schleife</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Verknüpfung nicht möglich: Schleife</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Text mit %1 Zeichen.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Zeilen mit mehr als %1 Zeichen werden für die Anzeige aufgeteilt: diese Trennungen gehören nicht zum Text.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Nur der Anfang dieses Textes mit %1 Zeichen wird angezeigt. Doppelklicken, um ihn vollständig in einem Fenster zu öffnen.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Katalogdatei</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Achtung, dieser Katalog wird bereits von einem anderen Quillon Editor verwendet</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Möchten Sie diesen neuen Katalog öffnen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Neuen Quillonne erstellen (STRG+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Katalog öffnen (STRG+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Datenpfad ändern</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Quillonne speichern (STRG+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Quillonne in einem neuen Ordner speichern (STRG + UMSCHALT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Projekte aktualisieren, die diesen Katalog verwenden (STRG+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Rückgängig (Strg + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Wiederholen (Strg + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Suche nach fehlerhaften Formeln starten</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Alle Ordner und Positionen aufklappen</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Alle Ordner und Positionen zuklappen</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Element(e) in der Hierarchie nach oben verschieben (Strg + Klick = an erste Stelle setzen)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Element(e) in der Hierarchie nach unten verschieben (Strg + Klick = an letzte Stelle setzen)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Ordner hinzufügen (STRG + Klick = bis zu 10 Ordner hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Neue Position hinzufügen (STRG + Klick = bis zu 10 Positionen hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Eine oder mehrere Positionen nach einer Attributvorlage hinzufügen (STRG + Klick = bis zu 10 Positionen hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Neue Komponente hinzufügen (STRG + Klick = bis zu 10 Komponenten hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Eine oder mehrere Komponenten nach einer Attributvorlage hinzufügen (STRG + Klick = bis zu 10 Komponenten hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Neue Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Vorhandene Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Neues Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Ein oder mehrere Attribute nach einer Attributvorlage hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Ausschneiden (STRG + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopieren (STRG + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (STRG + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Vorlagen anzeigen und verwalten</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Aktuelle Attribute als neue Vorlage speichern</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 öffnet die Hilfe</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Meldung anzeigen: Vorhandenes Attribut -&gt; Aktualisieren?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Meldung anzeigen: Alle speichern -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Meldung anzeigen: Hierarchie = Rückfrage vor dem Löschen</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Datenbank importieren</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Zuletzt geöffnete Kataloge</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Datenpfad ändern</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Kataloge aktualisieren</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Anwendungsordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Exportordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Einstellungsordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Katalogordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Gewählten Datenordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Katalog in einem Texteditor öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Einheitendatei öffnen</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Tectora-Daten aktualisieren</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>VOB-Datei bearbeiten</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Tectora-Fehlerbericht</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>STD-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>PRJ-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>PRG-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>ETC-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>USR-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>TMP-Ordner öffnen</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Quillon-Ordner anpassen</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Quillon-Ordner zurücksetzen</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Einstellungen &apos;Nicht mehr anzeigen&apos; zurücksetzen</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Letzte Speicherung</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Excel-Datei</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Das Zurücksetzen des gewählten Parameters ist abgeschlossen</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Anwendung entwickelt vom</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>Quillon-Team</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Kleines Symbol</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Mittleres Symbol</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Großes Symbol</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Sehr großes Symbol</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Datenpfad</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Datenpfad öffnen</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Diesen Katalog öffnen</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Nicht öffnen</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Das Programm wurde beim letzten Start während des Öffnens dieses Katalogs beendet: Er wurde nicht erneut geöffnet.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Möchten Sie ihn erneut öffnen?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Diese Information nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Auf folgende Elemente anwenden</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Auf folgende Elemente anwenden</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>das Element und seine Unterelemente</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Die Unterelemente und die Attribute, die nicht in der Zwischenablage sind</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>werden nicht gelöscht</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>werden gelöscht</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Einfügen in</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Unterelement</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Wird Unterelement von</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Als erstes Unterelement einfügen</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Gleichrangig</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Wird gleichrangig zu</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Einfügen nach</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Gültiger Titel</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Dieser Titel ist geschützt.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Bilddatei</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopieren (STRG + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Dieses Attribut ist in dieser Tectora-Version nicht definiert; es bleibt in der Vorlage.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (STRG + V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Attribut kopieren</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Attribut einfügen</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Der Import wurde erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Keine Elemente zum Exportieren.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Möchten Sie die Registerkarte wirklich löschen?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Ohne Attribut</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Der Einstellungsordner von Quillon existiert nicht.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Die Datei model_config konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Liste der Attribute</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Kein Attribut</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Gliederung Ihrer Ordner oder Positionen</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Ein Ordner kann Ordner ODER Positionen enthalten</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Mehrfach hinzufügen</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titel &amp; Beschreibung</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>Mit Beschreibung -&gt; Trennzeichen:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Hier können Sie die Titel gleich eingeben</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Alle Attribute dieses Katalogs hinzufügen</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Nach Nummer aufsteigend</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Nach Nummer absteigend</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Nach Name aufsteigend</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Nach Name absteigend</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Weitere Attribute</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Herunterladen ...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>ein anderes Programm schreibt gerade in die Datenbank; schließen Sie es und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>ein anderes Programm hat eine unvollendete Transaktion in der Datenbank hinterlassen; öffnen Sie sie zuerst in diesem Programm und versuchen Sie es dann erneut</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>die Datenbank kann nicht gelesen werden, ohne sie zu ändern, was nicht geschieht; öffnen Sie sie zuerst in ihrem eigenen Programm und versuchen Sie es dann erneut</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>dies ist keine SQLite-Datenbank, oder sie ist beschädigt</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>nicht genug Speicher, um die Datenbank zu lesen</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>ein Wert der Datenbank ist länger als das, was gelesen wird</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite konnte die Datenbank nicht lesen: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attributnummer</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Gesuchter Wert</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Elements</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Diese Dropdown-Liste ist bearbeitbar</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Dieses Attribut aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Element in der Hierarchie anzeigen</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Dropdown-Liste ist nicht bearbeitbar</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Möchten Sie wirklich alle Elemente ersetzen?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Der Wert</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>wurde erfolgreich ersetzt durch</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Es wurden ein oder mehrere Fehler festgestellt</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Details für weitere Informationen anzeigen</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Attribut DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Attribute Wohnfläche</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Schnellauswahl Attribute</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Raumumfang</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Flächentyp DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>DIN277-Faktor</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Basis-Flächentyp</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Faktor für die Berechnung der Wohnfläche</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Attribut 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Attribut 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Attribut 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Attribut 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Attribut 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Attribut 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Umfang ...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Nutzung ...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Flächentyp ...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Liste Ihrer Favoriten</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Diesen Favoriten umbenennen</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Favoriten mit der aktuellen Konfiguration hinzufügen oder aktualisieren</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Diesen Favoriten löschen</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Namen des Favoriten festlegen</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Suche nach fehlerhaften Formeln starten</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Keine fehlerhafte Formel gefunden!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Suche nach fehlerhaften Formeln anhalten</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Positionen suchen</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Komponenten suchen</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Verknüpfungen suchen</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Alle Typen auswählen.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Sie müssen mindestens 1 Element auswählen.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>In den Titeln oder im Attribut 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>In allen Attributen</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>In einem bestimmten Attribut</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Eine Attributnummer</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Der aktuelle Text ist keine Zahl.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Suchmodus</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Genaue Übereinstimmung</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Endet mit</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Dieses Attribut aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>kein JSON-Objekt</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>es überschritt %1 Schritte</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>es belegte mehr als %1 Byte Speicher</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>die Verbindung gibt keinen Zugriff auf die SQLite-Datenbank</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>die Abfragen können nicht begrenzt werden: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>das Lesen der Tabelle %1 wurde abgebrochen: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>die Tabelle %1 ist eine Sicht und wird nicht gelesen</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Alle Elemente aufklappen</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Alle Elemente zuklappen</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Keine</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funktion_Bodenfläche</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funktion_Deckenfläche</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funktion_Wandfläche</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funktion_Sockelleistenfläche</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funktion_Zusatzmaterialien</translation>
    </message>
    <message>
        <source>et</source>
        <translation>und</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nicht</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutwert</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Auf nächste ganze Zahl runden</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Auf ganze Zahl abrunden</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Auf ganze Zahl aufrunden</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Wert des Textes</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Dezimal runden</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Positions-Favoriten</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Komponenten-Favoriten</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formel-Favoriten</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Alle Tectora-Attribute</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganze Zahl</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Bearbeitbares Kombinationsfeld - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Bearbeitbares Kombinationsfeld - Dezimalzahl</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Bearbeitbares Kombinationsfeld - Ganzzahl</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Nicht bearbeitbares Kombinationsfeld - Ganzzahl</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Formel</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Ganzzahl - Formel</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Dezimalzahl - Formel</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>weiteres Element</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>weitere Elemente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attributnummer</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Attributtyp</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Benutzerattribut</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>AUSWAHLLISTE</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Wählen Sie ein Attribut &apos;@xxx@&apos; aus, und die QuickInfo zeigt seinen Namen an!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>Im Text wurde keine Nummer gefunden.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Excel-Funktion</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Python-Funktion</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>VBS-Funktion</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Achtung, unbekannte Attributnummer!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; ist nicht korrekt</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Die Syntax ist ungültig</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematisches Zeichen</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>die Anzahl der Anführungszeichen ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>die Anzahl der &apos;@&apos; ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>die Anzahl der Klammern ist nicht korrekt</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Die Bedingung muss _ELSE__IF_ geschrieben werden</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Die Bedingung muss _ELSE_( geschrieben werden</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Die Bedingung muss _IF_( geschrieben werden</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Die Formel endet mit einem ungültigen Zeichen</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Sonst</translation>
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
        <translation>Funktionsdetails</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Bodenbelag</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Deckenfläche</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sockelleiste</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Zusatzmaterialien</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektur - Mengen</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Allgemeine Architektur</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Planindex</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, Wohnfläche, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingenieurbau</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Türen, Fenster</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Landschaftsplanung</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Städtebau</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Wärmedämmung</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektur - Spezial</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D-Geländemodellierer</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektur - Dachdeckung</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Intelligente Aufteilungen</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Einbauteile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Verschiedene Fertigteil-Bauelemente</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Haustechnik - Heizung</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Haustechnik - Lüftung</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Haustechnik - Elektro</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Haustechnik - Sanitär</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Haustechnik - Ergänzung</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Objektmanager</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Leitungskataster</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modul interne Erweiterungen</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Materialattribute</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Tectora-Edition 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Tectora-Edition 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Bauattribute AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vorlageprojekte</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Partnermodul - Bauarbeiten</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Stahlbau</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Partnermodul - Ingenieurbau</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Spezielle Fertigteil-Bauelemente 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Spezielle Fertigteil-Bauelemente 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Partnermodul 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Tiefbau</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Überschneidungsprüfung</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Importattribut</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>Es wurde keine Tectora-Version gefunden.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Es wurde kein Quillon-Ordner angepasst.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Die Quillon-Ordner wurden angepasst.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Es wurde kein Quillon-Ordner zurückgesetzt.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Die Quillon-Ordner wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: Die Attribute der Datei %2 werden nicht geladen, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>sie ist zu groß (%1 Byte, höchstens %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>sie ist nicht lesbar</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>sie enthält einen Fehler</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 ist nicht verwendbar: Seine Datei %2 kann nicht gelesen werden, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>die Tabelle %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Die Titel und Auswahllisten der Attribute aus Tectora - Orvane wurden nicht alle aus %1 geladen: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Nach Nummer aufsteigend</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Nach Nummer absteigend</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Nach Name aufsteigend</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Nach Name absteigend</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Benutzerdefinierte Reihenfolge</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Benutzerdefinierte Reihenfolge verwalten</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Die Änderungen bleiben im Fenster erhalten.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Berechnungsmethode</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopieren (STRG + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (STRG + V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>VOB-Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Suche nach fehlerhaften Formeln starten</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Formeleditor öffnen</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Seitenfläche</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Mittelfläche</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Berechnungsmethode</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>%1 Zeile(n) der Datei wurden nicht gelesen: Es sind keine VOB-Regeln (eine Regel beginnt mit „#“ und enthält fünf „#“).
Sie werden beim nächsten Speichern aus der Datei entfernt.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>die Kopie kann nicht erneut gelesen werden</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Sicherung: Originaldatei</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>VOB-Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Die VOB-Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>%1 Zeile(n) der Datei sind keine VOB-Regeln und werden nicht gespeichert.
Möchten Sie die Datei ohne diese Zeilen speichern?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Die VOB-Datei wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Die Regel %1 enthält %2 in der Spalte „%3“: Dieses Zeichen kann nicht in eine Regel der VOB-Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Die geschriebene Datei kann nicht erneut gelesen werden.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>die Anzahl der Anführungszeichen ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>die Anzahl der &apos;@&apos; ist nicht korrekt</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Die Syntax ist ungültig</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>die Anzahl der Klammern ist nicht korrekt</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Die Formel endet mit einem ungültigen Zeichen</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Für alle Objekttypen</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Für Objekte vom Typ</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Mit beliebigem Gewerk</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>Mit einem Gewerk</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>Und mit beliebiger Einheit</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>Und mit einer Einheit</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Dieses Objekt wird bei der Mengenermittlung immer ignoriert</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Die Berechnung wird immer durchgeführt</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Die Berechnung wird durchgeführt, wenn</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Andernfalls wird dieses Objekt bei der Mengenermittlung ignoriert.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>ein Zeilenumbruch</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>isten, Berichte, Mengenermittlung</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Mengenermittlung nach VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Der Formeleditor ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Möchten Sie diese Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Keine fehlerhafte Formel gefunden!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Heutiges Datum anzeigen</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Parameter ändern</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Dieser Katalog ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Der Name des gewählten Ordners muss leider auf &apos;.prj&apos; enden</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Alle Parameter dieses Projekts sind STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Diese Datenbank ist eine Komponentendatenbank.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Diese Datenbank ist bereits ein Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Achtung, eine falsche Konfiguration der Tectora-Version und des Datenpfads</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>kann zu Datenverlust oder einer Beschädigung des Katalogs führen</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Möchten Sie fortfahren</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Die Einstellungen wurden nicht geändert: Der Katalogordner kann nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Der Katalog wurde nicht erstellt: Dieser Ordner kann nicht beschrieben werden. Wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Diese Datenbank (%1) kann nicht in einen Katalog umgewandelt werden.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>Möchten Sie diesen Favoriten löschen?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Dieser Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Das Zeichen &apos; | &apos; ist leider nicht erlaubt!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Dieser Titel ist bereits vorhanden, seine Parameter werden aktualisiert!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Flächenstil</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>Datensatz %1, Feld %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>Feld %1 fehlt</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>die Memodatei ist zu groß: %1 Bytes</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>keine dBase-Tabelle (zu kurz)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>keine dBase-Tabelle (Versionsbyte %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>keine dBase-Tabelle (Kopf von %1 Bytes, Datensätze von %2 Bytes)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>das Feld %1 reicht über das Ende des Datensatzes hinaus</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>der Kopf kündigt %1 Datensätze an, die Datei enthält %2: diese werden gelesen</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>das Byte %1 ist kein Windows-1252-Zeichen</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>die Memodatei fehlt</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>die Memodatei gibt keine Blockgröße an</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>der Memoblock %1 liegt hinter dem Ende der Memodatei</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>der Memoblock %1 reicht über das Ende der Memodatei hinaus</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>ein Memotext von %1 Bytes, mehr als die %2, die ein Katalogwert enthalten kann</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>die gelesenen Memotexte überschreiten die %1 Bytes der Memodatei und %2 mehr: ihre Datensätze teilen sich Memoblöcke, die Tabelle wird nicht gelesen</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>kein Datensatz %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>ein Ganzzahlfeld von %1 Bytes</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>eine Binärzahl von %1 Bytes</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>„%1“ ist kein Memoblock</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>Gratsparren</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>Rollladenkasten</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>Kamin</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>Sparren</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>Dacheindeckung</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>Installationselement</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>Beliebiges Element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>Zangenbalken</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>Einfacher Kehlbalken</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>Sturz</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>Pfette</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>Pfettensparren</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>Räume - Boden</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>Räume - Wand</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>Räume - Sockelleiste</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>Räume - Decke</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>Stuhlsäule</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>Träger</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>Bodenplatte</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>Einzelfundament</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>Aufkantung</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Gleichrangig</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Unterelement</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Entspricht der Bezeichnung/den Materialien in Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Eine Position kann Komponenten oder Verknüpfungen enthalten</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Diese Position wird als Verknüpfung verwendet:</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Eine Position kann NUR Komponenten enthalten</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Entspricht den berechneten Elementen, die in den Tectora-Berichten angezeigt werden</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Eine Komponente kann keine Unterelemente enthalten</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Verweis auf die Komponenten einer anderen Position</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Eine Verknüpfung kann keine Unterelemente enthalten</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>keine Anwendung zum Senden der Anfrage</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS ist nicht verfügbar</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>nur https-Adressen werden gelesen: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>weder Frist noch Größe für %1 zulässig</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>Weiterleitung an eine Adresse, die nicht https ist</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>der Server antwortete mit dem HTTP-Status %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>die Antwort überschreitet %1 Bytes</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Der Name des persönlichen Ordners „%1“ ist in keiner bekannten Kodierung: Quillon findet dort seinen Einstellungsordner nicht, und die Einstellungen dieser Sitzung werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>kein Datenordner für den Papierkorb</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>der Papierkorb-Ordner kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>der Papierkorb wird nicht verwendet: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>eine symbolische Verknüpfung: es wird nicht durch sie hindurch geschrieben, sie bleibt unverändert</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, unverändert belassen</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD steht im Namen für Bytes in keiner bekannten Kodierung: nichts wird angelegt</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>eine symbolische Verknüpfung auf %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, das es nicht gibt</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>kein Ordnername</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>keine reguläre Datei: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>die Datei ist zu groß: %1 Bytes, höchstens %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>kein gültiges JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>die Arbeitsmappe konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: Bytes in keiner bekannten Kodierung, nicht unter einem anderen Namen übernommen</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>keine Datei und kein Ordner dieses Namens</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>die Datei existiert bereits</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>Verschieben zwischen zwei Dateisystemen nicht möglich</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>Ressource belegt</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>Datei wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>ungültiger Dateideskriptor</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>ungültiges Argument</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>kein Gerät dieser Art</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>Ressource vorübergehend nicht verfügbar</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>Systemaufruf unterbrochen</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>Vorgang nicht unterstützt</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>Funktion nicht unterstützt</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>Wert zu groß für seinen Typ</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>die Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>eine symbolische Verknüpfung: nicht gefolgt, nicht als Papierkorb verwendet</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>kein Ordner: %1, nicht als Papierkorb verwendet</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>gehört einem anderen Benutzer (uid %1), nicht als Papierkorb verwendet</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>die Datei ist unverändert geblieben; ihre vorherige Fassung ist außerdem in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>die Datei wurde nur teilweise geschrieben; ihre vorherige Fassung ist in %1 aufbewahrt</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>eine andere Datei hat während des Schreibens ihren Platz eingenommen: nichts wird hineingeschrieben</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>die Datei wurde während des Öffnens verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>die Datei wird bereits gelesen</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite hat kein Dateisystem, mit dem es lesen kann</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Das Öffnungsprogramm %1 ist abgestürzt.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Das Öffnungsprogramm %1 hat kein Programm zum Öffnen gefunden (Exit-Code %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Das Öffnungsprogramm %1 ist fehlgeschlagen (Exit-Code %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Das Öffnungsprogramm %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>Dies ist keine vollständige Adresse: Sie beginnt nicht mit einem Schema wie https: oder file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Kein Programm konnte es öffnen.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Kein Öffnungsprogramm ist installiert: %1 wurde in den Ordnern von PATH nicht gefunden.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>ein anderer Eintrag hat diesen Namen während des Löschens übernommen: er bleibt unverändert</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>die Kopie wird von einem anderen Programm verwendet, das sie gesperrt hält: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>keine gewöhnliche Datei mit nur einem Namen</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>von einem Benutzer erstellt, der die Datei nicht schreiben darf</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>auch andere Benutzer als ihr Ersteller können sie ändern</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>ohne Notiz</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>ihre Notiz</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>ihre Notiz lässt sich nicht als Notiz einer Kopie lesen</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>ihre Notiz gehört zu einer anderen Datei</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>ihre Notiz gehört zu einer anderen Kopie</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>von einem anderen Benutzer erstellt als ihre Notiz</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>sie enthält nicht, was ihre Notiz angibt</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>sie wird nicht wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, Zeile %2: ein Wert von %3 Zeichen wird auf seine ersten %4 gekürzt</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Die Datei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Die Datei scheint leider leer zu sein</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Die Datei scheint leider kein Katalog zu sein</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Dieser Titel ist geschützt.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>gehört zu den unter Windows nicht erlaubten Dateinamen</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>das Zeichen</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>gehört zu den unter Windows nicht erlaubten Zeichen</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Der Katalogname darf höchstens 27 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Der Sicherungsordner konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Sicherung: Originaldatei</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>kann nicht in den Sicherungsordner verschoben werden</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>kann nicht in den Sicherungsordner kopiert werden</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>befindet sich jetzt in Ihrer Zwischenablage!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Die Anzahl von &apos; / &apos; ist leider nicht korrekt!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Die Tagesnummer ist leider ungültig (gleich 0)!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Die Monatsnummer ist leider ungültig (gleich 0)!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Die Monatsnummer ist leider ungültig (größer als 12)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Die Tagesnummer ist leider ungültig (größer als 30)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Die Tagesnummer ist leider ungültig (größer als 29)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Die Tagesnummer ist leider ungültig (größer als 31)!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Die Jahreszahl ist leider ungültig (2 oder 4 Ziffern)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Die Tagesnummer ist leider ungültig (größer als 28)!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Die Datei &apos;.prj&apos; ist im PRJ-Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>Sie müssen in Tectora eine Projektverknüpfung erstellen</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Erweiterte Ressourcenverwaltung</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Meine Projekte</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>vorhandenes Projekt verknüpfen</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Der Dateiname darf höchstens 27 Zeichen lang sein, der Dateiname wurde gekürzt.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Das Projekt ist im temporären Ordner von Tectora nicht vorhanden.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Diesem Projekt ist derzeit kein Katalog zugewiesen.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>der diesem Projekt zugewiesene Katalog wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>existiert nicht und kann leider nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Kein Pfad festgelegt.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Der Ordner</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Auf die Datei kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>In der Datei wurde ein Fehler festgestellt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>In Großbuchstaben</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>In Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Groß-/Kleinschreibung umkehren</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Ersten Buchstaben groß schreiben</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Anfangsbuchstaben groß schreiben</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Text des Attributs &apos;Code&apos; übernehmen</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Text des Attributs &apos;Code&apos; in Großbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Text des Attributs &apos;Code&apos; in Kleinbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Gesuchten Wert übernehmen</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Gesuchten Wert in Großbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Gesuchten Wert in Kleinbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Die Dateigröße des Bildes konnte leider nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Das gewählte Symbol ist größer als 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Bitte wählen Sie ein kleineres Symbol</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Benutzerattribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Importattribut</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Tectora-Attribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganze Zahl</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>die vorherige Sicherungskopie konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Die Datei ist zu groß für einen Katalog: %1 MB (höchstens %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Die Einstellungsdatei „%1“ (%2) konnte nicht gelesen werden: Ihre Standardwerte werden verwendet.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Die Datei wurde beiseitegelegt unter:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Sie konnte nicht beiseitegelegt werden: Sie bleibt an ihrem Platz und wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>Attributmodelle</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>Raumfavoriten</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>Formelfavoriten</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>Bibliotheksliste</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>Attributreihenfolge</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>Suchoptionen</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>Favoritenattribute</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>zuletzt verwendete Kataloge</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>vorgeschlagene Einheiten</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>gespeicherte Antworten</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>letzte Auswahl eines Fensters</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>Einstellungen eines Fensters</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Diese Einträge der Einstellungsdatei „%1“ (%2) können nicht gelesen werden: Sie werden beim Speichern nicht behalten.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Die Datei ist zu groß, um gelesen zu werden</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Die Hilfe wird nicht angezeigt: %1 ist keine Webadresse.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>keine JSON-Liste</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Die Einstellungsdatei „%1“ (%2) enthält Texte, die nicht in UTF-8 sind: sie werden nicht gelesen und ihre Standardwerte werden verwendet, die übrigen Werte der Datei bleiben erhalten.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>nicht ersetzt: sie konnte weder gelesen noch beiseitegelegt werden</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>nicht ersetzt: keine normale Datei, und sie konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>nicht ersetzt: ihre Sicherung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Der Ordner %1 wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Die Datei %1 wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Die Adresse %1 wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Hilfe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>kein XML-Parser verfügbar</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>der Teil konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>die gemeinsame Zeichenfolge „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>„%1“ ist kein Wahrheitswert</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>mehr als %1 Zeilen: das Blatt wird bis Zeile %2 gelesen</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>Zelle %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>mehr als %1 Zellen mit einem Wert: das Blatt wird bis Zeile %2 gelesen</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>mehr als %1 Bytes Text: das Blatt wird bis Zeile %2 gelesen</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>Zeile %1 außerhalb des Blatts</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>mehr als %1 Zellen: das Blatt wird bis Zeile %2 gelesen</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>der Zellbezug „%1“ ist ungültig</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>Zelle außerhalb des Blatts in Zeile %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>eine Zelle mit mehr als %1 Bytes Text: das Blatt wird bis Zeile %2 gelesen</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>der Teil %1 fehlt</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>eine Zeichenfolge von mehr als %1 Bytes: das Blatt wird bis zur ersten Zelle gelesen, die eine Zeichenfolge jenseits davon verwendet</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>mehr als %1 Zeichenfolgen oder %2 Bytes Text: das Blatt wird bis zur ersten Zelle gelesen, die eine Zeichenfolge jenseits davon verwendet</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>kein Arbeitsmappenteil</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 ist keine Arbeitsmappe</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>das Blatt „%1“ hat keinen Teil</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>die Arbeitsmappe hat kein Blatt</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>kein Blatt %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>Elemente, die tiefer als %1 Ebenen verschachtelt sind</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>ein Attributwert von mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>die Standardwerte der Attribute seiner Dokumenttypdefinition überschreiten über alle seine Elemente %1 Bytes</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>ein Start-Tag oder Start-Tags fast ohne etwas dazwischen belegen hier mehr als %1 Bytes, mehr als der Parser auf einmal liest</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>es deklariert die Entität „%1“ (Entitäten werden nicht gelesen)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>Dokument abgelehnt: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>kein XML-Parser verfügbar</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>das Gesuchte steht nicht in seinen ersten %1 Bytes</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>das Dokument konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>nicht genug Speicher, um das Dokument zu lesen</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>der Text eines Elements &lt;%1&gt; ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>Dokumente in EBCDIC werden nicht gelesen</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>Dokumente in UCS-4 mit der Bytereihenfolge 2143 oder 3412 werden nicht gelesen</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>ein Kommentar ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>eine Verarbeitungsanweisung ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>ein CDATA-Abschnitt außerhalb des Wurzelelements ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>ein CDATA-Abschnitt im Element &lt;%1&gt; ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>der Wert eines Attributs des Elements &lt;%1&gt; ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>ein Literal seiner Dokumenttypdeklaration ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>ein Text außerhalb des Wurzelelements ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>ein Text im Element &lt;%1&gt; ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>das Element &lt;%1&gt; hat mehr als %2 Attribute</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>mehr als %1 geltende Namensraumdeklarationen am Element &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>die Kodierung „%1“ wird nicht gelesen</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>das Start-Tag des Elements &lt;%1&gt; ist länger als %2 Bytes</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>seine XML-Deklaration ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>seine Dokumenttypdefinition deklariert mehr als %1 Standardwerte von Attributen</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>symbolischer Link abgelehnt</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>mehr als %1 Einträge: Archiv abgelehnt</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>Eintrag %1 nicht lesbar</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>Einträge teilen sich ihre Bytes (Eintrag %1, %2, überdeckt andere): Archiv abgelehnt</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>beschädigtes Verzeichnis der Einträge (Fehler %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>kein Eintrag %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>symbolischer Link</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>verschlüsselter Eintrag</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>der Eintrag kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>beschädigter Eintrag (Fehler %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>das entpackte Archiv hätte mehr als %1 Bytes (das %2-Fache seiner eigenen %3 Bytes, höchstens %4): Archiv abgelehnt</translation>
    </message>
</context>
</TS>
