<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Modifica le opzioni di:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Nessun elemento della gerarchia selezionato.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>L&apos;elemento attuale non può ricevere un collegamento, spiacenti</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>Nessun collegamento presente in questo catalogo.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Aggiungi un nuovo attributo</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Aggiungi un collegamento già esistente</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Collegamento impossibile: ciclo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aggiorna i cataloghi</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Mostra / Nascondi le descrizioni della gerarchia</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Sposta le lavorazioni in una nuova cartella</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Mostra i modelli</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salva gli attributi attuali come nuovo modello</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Mostra libreria esterna</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestione ordine personalizzato</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Mostrare i modelli di attributi</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Attributo Tectora</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Mostra l&apos;anteprima della texture</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Scegli texture</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>La texture scelta non sembra esistere</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Sfoglia texture</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>I più utilizzati</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>I più recenti</translation>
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
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Aggiungi</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Esci</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Seleziona un preferito</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importa preferiti</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Esporta preferiti</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Rimuovi dai preferiti Lavorazione</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Rimuovi dai preferiti Componente</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Rimuovi dai preferiti Formula</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Aggiungi ai preferiti Lavorazione</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Aggiungi ai preferiti Componente</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Aggiungi ai preferiti Formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copia il numero negli appunti</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copia il nome negli appunti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importazione / Esportazione</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Importazione completata correttamente!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Numeri di attributo non definiti in questa versione di Tectora, non importati: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Esportazione completata correttamente!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Impossibile salvare i preferiti in attribute_config; verranno salvati alla prossima chiusura di questa finestra.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Sfoglia gli attributi</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Questo titolo è corretto, nessun problema!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Attributo Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice dell&apos;elemento scelto</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Questo elenco a discesa è modificabile</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Apri il calendario</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Gruppo Riempimento</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Attributo Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Tratteggio</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stile superficie</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice dell&apos;elemento scelto</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Superficie immagine</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Mostra l&apos;anteprima della superficie immagine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Scegli texture</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Apri l&apos;editor di formule</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colora le coppie di parentesi</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Apri i preferiti</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>carattere</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caratteri</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Gruppo Layer</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Attributo Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice dell&apos;elemento scelto</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Tratto</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Elenco dei layer</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Questo valore non è un numero consentito qui: non è stato registrato.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Questo testo supera %1 caratteri, la lunghezza consentita: non è stato registrato.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Mostra la lavorazione</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Elenco dei suoi componenti</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Mostra il componente</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Scegliere un&apos;icona</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Titolo </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Gestione icone</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Ripristina icona cartella</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Nessuna icona</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Sfoglia icone</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>I più utilizzati</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>I più recenti</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Nome preferito</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Gruppo Locale</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Attributo Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Numero decimale</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice dell&apos;elemento scelto</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Attenzione, numero di attributo sconosciuto!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Attributi aggiuntivi</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Modello di insieme di attributi</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Ripristinare un backup</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultimo salvataggio</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copia il percorso negli appunti</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Ripristinare davvero questo backup?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Il catalogo è stato ripristinato.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Per annullare questo ripristino, è necessario ripristinare il backup n°</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Questo database non è stato riconosciuto.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nessun percorso definito.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Questo formato di file non è supportato.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Se questo file è un file CSV, è necessario cambiarne l&apos;estensione.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Impossibile raggiungere questo indirizzo.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Il suo tipo non compare nei primi %1 MB: il resto del file non è stato letto.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Formula da modificare direttamente da Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Questa formula sembra corretta!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Questa formula è una formula &apos;Utente&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Per modificarla, è necessario farlo da Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Gruppo Layer</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Gruppo Riempimento</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Gruppo Locale</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Incollare davvero l&apos;attributo negli elementi selezionati?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Incollare davvero gli attributi negli elementi selezionati?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>esiste già, aggiornarlo?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Dove aggiungere questo elemento?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Dove aggiungere questi elementi?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Radice della gerarchia</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Correggere le {x} formule identiche?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nessuna formula con errori trovata!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Taglia/Incolla</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Spostamento nella cartella</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Modifica icona</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Elimina attributo</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Taglia attributo</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>modifica attributo</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>modifica</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Attenzione, questo catalogo è già utilizzato da un altro Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>La conversione di questo tipo di database non è disponibile.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Questo catalogo non esiste.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Impossibile leggere il catalogo: non è stato aperto.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Impossibile creare la cartella dei parametri di questo catalogo.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Nessuna versione installata di Tectora consente di aprire questo catalogo.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Conversione del database</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Impossibile convertire il database: nessun catalogo è stato creato.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Impossibile creare la cartella dei parametri di questo catalogo: lo stato della visualizzazione non verrà conservato e il salvataggio in questa cartella non riuscirà.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifica il percorso dati</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Alcuni attributi non esistono nel percorso dati scelto,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Eliminare questi attributi dal catalogo?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Sono stati rilevati errori durante la lettura del catalogo</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Salvare il lavoro?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Salvataggio del catalogo...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Si sconsiglia di utilizzare &apos;test&apos; come nome del catalogo</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora non lo visualizzerà</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Il nome del catalogo non deve superare 27 caratteri</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>attualmente</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>La lavorazione non è stata trovata.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Il componente non è stato trovato.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Eliminare davvero questo elemento?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Eliminare davvero questi elementi?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Impossibile eliminare questa lavorazione: è ancora utilizzata come collegamento.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Impossibile eliminare questa cartella: alcune lavorazioni sono utilizzate come collegamento.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Impossibile incollare: queste lavorazioni collegate non esistono in questo catalogo</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>contiene 1 elemento figlio</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Aggiungere anche questo elemento</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>contiene elementi figli</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Aggiungere anche questi elementi</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Con il figlio</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Con i figli</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Senza il figlio</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Senza i figli</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>esiste già</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Come si desidera procedere</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>elementi esistono già</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aggiorna con i suoi figli</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Sostituisci con i suoi figli</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplica con i suoi figli</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Collegamenti: ciclo rilevato</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Impossibile incollare questo collegamento</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>La sincronizzazione non è stata annullata.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>La sincronizzazione non è stata ripristinata.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Un elemento sincronizzato non è più presente nel catalogo: non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Collegamenti: catena troppo lunga, il resto non viene visualizzato</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Il catalogo non è stato creato: i suoi file non possono essere scritti.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Il file di questo catalogo è stato modificato da un altro programma dopo la sua apertura o l&apos;ultimo salvataggio: salvarlo sostituirà tali modifiche (il file attuale sarà conservato nei backup).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Vuole sostituirlo?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>Altri %1 numeri di attributo, non elencati</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Questi file del catalogo non verranno scritti: sono collegamenti o file speciali, lasciati come sono. Il catalogo viene aperto senza di essi.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Il file di blocco di questo catalogo non è stato scritto: gli altri utenti non saranno avvisati che è aperto.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Il catalogo non è stato salvato con questo nome.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Il file dei percorsi di questo catalogo non è stato trovato, e la sua versione di Tectora o il suo percorso dati è sconosciuto.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Impossibile creare la cartella dei parametri: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Ripristina questa versione</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Lascia il catalogo così com&apos;è</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>L&apos;ultimo salvataggio di questo catalogo non è terminato: potrebbe essere incompleto. La sua versione precedente è conservata in %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Ripristinare questa versione?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>La versione precedente del catalogo non è stata ripristinata: rimane in %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>La versione precedente del catalogo è stata ripristinata.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Sembra che un altro programma stia salvando questo catalogo, oppure la copia della sua versione precedente, %1, è usata da un altro programma: il catalogo potrebbe essere incompleto. Non viene ripristinato nulla; la domanda verrà posta di nuovo alla prossima apertura.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>La versione precedente del catalogo non è stata ripristinata: la sua copia %1 è usata da un altro programma. Il catalogo resta com&apos;è; la domanda verrà posta di nuovo alla prossima apertura.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>La sua versione precedente rimane in %1: la domanda di ripristinarla verrà posta di nuovo alla prossima apertura.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Rilevamento duplicati nella cartella</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>il file non è un catalogo (elemento radice &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>riga</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Elemento sconosciuto o in posizione errata ignorato: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Cartella senza nome ignorata con il suo contenuto</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Collegamento senza nome ignorato</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Elemento senza attributi ignorato: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Elemento senza titolo ignorato</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Attributo senza numero ignorato in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Attributo ripetuto ignorato in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Numero di attributo non valido ignorato in &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Questo catalogo utilizza collegamenti, che non sono compatibili con Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 rifiuterà di aprire questo catalogo.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Lavorazione collegata ignorata, il suo titolo è già in uso: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Collegamenti: ciclo rilevato</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Attributo ignorato in &apos;%1&apos;: numero %2 sconosciuto, oltre i %3 numeri sconosciuti che un catalogo può nominare (riga %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Il file di visualizzazione di questo catalogo non può essere letto: il catalogo viene aperto senza le cartelle espanse né la selezione che conservava.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Nome del catalogo</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Versione di Tectora da utilizzare</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Dove salvare il catalogo</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Cartella STD (consigliata)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Dati provenienti da</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Progetto Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Scegliere il progetto Tectora (file TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Percorso database</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Catalogo demo</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Mostra questo catalogo in Esplora file</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Rimuovi questo catalogo dall&apos;elenco</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Eliminazione impossibile: catalogo demo</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Eliminazione impossibile: catalogo attivo</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultimo salvataggio</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Il catalogo non è stato salvato.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Creazione della cartella di backup non riuscita.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Il catalogo non è stato salvato: il file prodotto non potrebbe essere riletto. Il file precedente è stato conservato.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Caratteri che il formato XML non può contenere sono stati rimossi da questi elementi durante il salvataggio:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Queste lavorazioni avevano un titolo già in uso e sono state salvate con un altro titolo:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Questi attributi non sono stati salvati: Tectora non li riconosce oppure il loro valore non è valido.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Il file di visualizzazione non è stato scritto: al suo posto c&apos;è un collegamento o un file speciale, lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Il catalogo è stato salvato, ma le sue impostazioni di visualizzazione (selezione, cartelle espanse) non hanno potuto essere scritte.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aggiorna i cataloghi</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problema durante il salvataggio del catalogo nel prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Nome progetto</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>La cartella PRJ non è valida</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>non è stato trovato</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Nessun progetto utilizza questo catalogo.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Nessun catalogo è stato aggiornato.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Non è stato possibile verificare i progetti delle versioni di Tectora precedenti al 2025: un progetto aperto in Tectora potrebbe essere stato aggiornato.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Alcuni cataloghi sono stati ignorati perché sono in uso.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora proporrà di aggiornarlo</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aggiornamento dei cataloghi terminato</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Nessuna installazione di Tectora è caricata.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Questi progetti non saranno aggiornati: il loro catalogo non è un file normale (un collegamento o un file speciale), viene lasciato com&apos;è.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definisci il tipo di database</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>impossibile leggere la cartella di lavoro: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Preferiti Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Non è stato possibile leggere alcun articolo: il listino prezzi non viene convertito.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: la riga %2(rowid %3) contiene un valore di oltre %4 byte; viene tralasciata</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>un carattere UTF-16 isolato, che non ne indica alcuno, è sostituito da U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Indice non valido!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Valore aggiunto -&gt; non trovato nell&apos;elenco a discesa!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Versione di Tectora da utilizzare</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Rapporto errori Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Elimina il file</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nessun rapporto errori trovato.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Eliminare questo rapporto?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Esportazione completata correttamente!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Collegamenti non ripresi: %1. Il formato Excel non gestisce i collegamenti: sono scritti solo a titolo informativo e non verranno riletti da questo file.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Il file %1 è aperto in un altro programma.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Il catalogo non è stato esportato in Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>il valore dell&apos;attributo %1 dell&apos;elemento «%2» supera %3 caratteri, il limite di una cella Excel</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>il nome dell&apos;elemento «%1…» supera %2 caratteri, il limite di una cella Excel</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 righe non entrano in un foglio Excel, che ne contiene al massimo %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>impossibile creare la cartella di lavoro</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>la cartella di lavoro scritta non si rilegge: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>la cartella di lavoro scritta non si rilegge: riga %1, colonna %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>la cartella di lavoro scritta non si rilegge: %1 righe invece di %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finiture</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Tipo finitura </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informazione / Attributo da recuperare</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Strati da valutare</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Note sulle finiture</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Se si selezionano più strati, questi vengono sommati o elencati in ordine alfanumerico (carattere separatore &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Battiscopa</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Parete verticale (muro)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiali aggiuntivi</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Apri i preferiti</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>La riga di questa formula non esiste più: la formula non è stata salvata.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>L&apos;editor rimane aperto con il testo.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>carattere</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Porte, finestre</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Creare la propria formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finiture</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Disciplina</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colora le coppie di parentesi</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>La cartella delle impostazioni di Quillon non esiste.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Impossibile scrivere il file formula_fav_config.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Gestione formule</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>famiglia «%1»</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>formule della famiglia «%1»</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>formula «%1» della famiglia «%2»</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Preferiti Formula</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Apri la gestione dei preferiti</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Salva questa formula in</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>La formula non è stata aggiunta ai preferiti: impossibile scrivere il file dei preferiti.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>La formula è stata aggiunta ai preferiti</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Aprire la gestione dei preferiti delle formule</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Scegliere un&apos;icona</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Rimuovi l&apos;icona</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Titolo valido</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>File immagine</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>carattere</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informazioni sulle formule selezionate</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Apri l&apos;editor di formule</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colora le coppie di parentesi</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Questo titolo è corretto, nessun problema!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Eliminare questo preferito formula?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplica</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Matematica generale</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Unità e conversione di angoli</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analisi di dati e testo</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funzioni Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Quadrato di un numero (potenza 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determina il segno -&gt; restituisce 1 se &gt;0 | 0 se uguale a 0 | -1 se &lt;0</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Seno iperbolico</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Coseno iperbolico</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Tangente iperbolica</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Arrotonda all&apos;intero più vicino</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Arrotonda al valore intero inferiore</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Arrotonda al valore intero superiore</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Converte un angolo da radianti a gradi</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Converte un angolo da gradi a radianti</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Converte un angolo da gradi sessagesimali a gradi centesimali</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Converte un angolo da gradi centesimali a gradi sessagesimali</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Media di 10 argomenti (al più), separati da punto e virgola</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Valore minimo di 10 argomenti (al più), separati da punto e virgola</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Valore massimo di 10 argomenti al più, separati da punto e virgola</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Analisi binaria</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Arrotonda un valore numerico qualsiasi al numero di decimali specificato (massimo dieci)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtra più valori numerici di un attributo e restituisce 0 o 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Converte un testo in valore numerico</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Estrae una parte di un testo: testo; posizione iniziale; lunghezza</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Muro pietra&quot;;6;6) =&gt;pietra</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Scrive un valore numerico sotto forma di testo secondo un formato</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Consente di ottenere il valore dell&apos;attributo del genitore dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Consente di ottenere il valore dell&apos;attributo del figlio dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le superfici di pavimento adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le superfici di soffitto adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le superfici verticali adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutti i battiscopa adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutti i materiali adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le aperture adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le aperture nel tetto adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le aperture di porta adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le nicchie adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutti i muri adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutti i locali adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutti i pilastri adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le macro di finestra adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le macro di porta adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le finestre da tetto adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le finestre adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le porte adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutte le coperture adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su tutti gli strati di copertura adiacenti e somma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Verifica se l&apos;oggetto tocca o interseca un oggetto di un tipo specificato (restituisce 0 o 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Consente di ottenere gli elementi PARENT di un&apos;armatura.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@attributo@; valore_1; valore_2; valore_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Numero di inserti dell&apos;elemento prefabbricato</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Gruppo dell&apos;elemento prefabbricato</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Numero di macro di apertura dell&apos;elemento prefabbricato</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Consente di sommare più valori</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Disciplina</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Nome oggetto</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Guida e supporto</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Esci</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Presentazione di Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Interfaccia: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Interfaccia: Gerarchia</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Interfaccia: Attributi</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Cambiare la lingua</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Collegare un catalogo a un progetto</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Configurare la visualizzazione del catalogo in Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Scegliere una lavorazione del catalogo in Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Creare un computo quantità</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Aggiornare i dati di Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Leggere i rapporti errori di Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Che cos&apos;è un catalogo</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Convertire un database Rekon in catalogo</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Aprire un catalogo</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modificare i parametri del catalogo</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Gestire l&apos;elenco dei cataloghi recenti</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Salvare un catalogo</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicare un catalogo</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Aggiornare i cataloghi dei propri progetti</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Ripristinare un backup</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Che cos&apos;è una cartella</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Creare una nuova cartella</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Eliminare una cartella</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Tagliare/Copiare una cartella</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Incollare una cartella</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Cambiare l&apos;icona di una cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Che cos&apos;è una lavorazione</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Creare una nuova lavorazione</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Eliminare una lavorazione</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Tagliare/Copiare una lavorazione</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Incollare una lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Che cos&apos;è un componente</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Creare un nuovo componente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Eliminare un componente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Tagliare/Copiare un componente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Incollare un componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Che cos&apos;è un collegamento</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Creare un nuovo collegamento</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Eliminare un collegamento</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Tagliare/Copiare un collegamento</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Incollare un collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Che cos&apos;è un attributo</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Aggiungere un attributo</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Gestire i preferiti degli attributi</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Eliminare un attributo</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Tagliare/Copiare un attributo</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Incollare un attributo</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Gestire l&apos;ordine di visualizzazione degli attributi</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funzionamento delle formule</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>L&apos;editor di formule</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Creare una formula</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Cercare le formule contenenti errori</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Guida Tectora: Le funzioni</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Guida Tectora: Gli attributi</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Guida Tectora: Porte e finestre</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Preferiti delle formule</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Salvare una formula nei preferiti</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Utilizzare una formula dei preferiti</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Gestire i preferiti delle formule</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Cercare nel catalogo</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Gestire i filtri di ricerca</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Cercare e sostituire</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Che cos&apos;è un modello</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Creare un modello</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Gestire gli attributi di un modello</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Gestire i modelli</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Importare/esportare un modello</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Che cos&apos;è una libreria esterna</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Aggiungere una libreria esterna</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Gestire le librerie esterne</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Importare elementi nel catalogo</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sincronizzare gli elementi del catalogo</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Mostra l&apos;articolo</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copia il link negli appunti</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Tutto il catalogo</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Tutto il catalogo (cartelle)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Tutto il catalogo (cartelle di 1° livello)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selezione (cartelle)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selezione (1° livello)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Tutto il catalogo (lavorazioni)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selezione (lavorazioni)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Questa espressione regolare richiede troppi calcoli: la ricerca non è stata eseguita.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Non utilizzare più</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifica i parametri</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Aggiungi una libreria esterna</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>File libreria</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>File catalogo</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>esiste già</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Questo indirizzo non è stato accettato: è possibile leggere solo un indirizzo https completo, con il nome del server.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Tutti gli elementi della libreria</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Gli elementi selezionati nella libreria</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Creazione degli attributi mancanti</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Attributi da sincronizzare</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nessun elemento da esportare.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Espandi tutti gli elementi</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Comprimi tutti gli elementi</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Aggiunta possibile</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Nessuna aggiunta possibile</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Aggiungi gli elementi selezionati</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Scegliere un attributo</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Sono stati rilevati uno o più errori</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Per la funzione</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Cerca e sostituisci</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>è necessario scegliere un attributo</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copia il valore negli appunti</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>è ora negli appunti!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Nessun elemento è stato sincronizzato.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>elemento è stato sincronizzato.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>elementi sono stati aggiornati.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Aggiungi una libreria esterna</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifica i parametri</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Rimuovi la libreria esterna selezionata</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>L&apos;elenco delle librerie esterne non è stato salvato: impossibile scrivere il file library_config.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Non trovata all&apos;apertura dell&apos;elenco: la libreria rimane registrata.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Eliminare la libreria?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>È stato raggiunto il numero massimo di librerie esterne.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Come creare una libreria esterna XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Come creare una libreria esterna Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Non utilizzare più</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Utilizza</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copia il percorso negli appunti</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Attenzione: il formato di file Fic di GIMI non è più supportato.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Ora è possibile esportare la biblioteca GIMI in formato XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Aggiungi un nuovo collegamento</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Lavorazione - Attuale</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Collegamento impossibile: ciclo</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Collegamento impossibile: ciclo</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Testo di %1 caratteri.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Le righe di oltre %1 caratteri sono divise per la visualizzazione: queste divisioni non fanno parte del testo.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>È mostrato solo l&apos;inizio di questo testo di %1 caratteri. Fare doppio clic per aprirlo per intero in una finestra.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>File catalogo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Attenzione, questo catalogo è già utilizzato da un altro Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Aprire questo nuovo catalogo?</translation>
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
        <translation>Crea un nuovo Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Apri un catalogo (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifica il percorso dati</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Salva il Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Salva il Quillonne in una nuova cartella (CTRL + MAIUSC + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Aggiorna i progetti che utilizzano questo catalogo (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Annulla (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Ripristina (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Avvia la ricerca delle formule contenenti errori</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Cercare e sostituire</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Espandi tutte le cartelle e le lavorazioni</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Comprimi tutte le cartelle e le lavorazioni</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Sposta su gli elementi nella gerarchia (Ctrl + clic = Sposta in cima)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Sposta giù gli elementi nella gerarchia (Ctrl + clic = Sposta in fondo)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Aggiungi una cartella (CTRL + clic = Aggiungi fino a 10 cartelle)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Aggiungi una nuova lavorazione (CTRL + clic = Aggiungi fino a 10 lavorazioni)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Aggiungi una o più lavorazioni secondo un modello di attributi (CTRL + clic = Aggiungi fino a 10 lavorazioni)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Aggiungi un nuovo componente (CTRL + clic = Aggiungi fino a 10 componenti)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Aggiungi uno o più componenti secondo un modello di attributi (CTRL + clic = Aggiungi fino a 10 componenti)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Aggiungi un nuovo collegamento</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Aggiungi un collegamento già esistente</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Aggiungi un nuovo attributo</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Aggiungi uno o più attributi secondo un modello di attributi</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Taglia (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copia (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (CTRL + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Mostra e gestisci i modelli</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salva gli attributi attuali come nuovo modello</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Modelli</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 per aprire la guida</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Mostra messaggio: Attributo esistente -&gt; Aggiornare?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Mostra messaggio: Salva tutto -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Mostra messaggio: Gerarchia = Chiedere prima dell&apos;eliminazione</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importa un database</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Aprire un catalogo</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Cataloghi recenti</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifica il percorso dati</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aggiorna i cataloghi</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Ripristinare un backup</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Apri la cartella dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Apri la cartella delle esportazioni</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Apri la cartella dei parametri</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Apri la cartella del catalogo</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Apri la cartella dati scelta</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Apri il catalogo in un editor di testo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Apri il file delle unità</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Aggiornare i dati di Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Modifica file VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Rapporto errori Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Apri la cartella STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Apri la cartella PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Apri la cartella PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Apri la cartella ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Apri la cartella USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Apri la cartella TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Personalizza cartelle Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Reimposta cartelle Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Reimposta parametri &apos;Non mostrare più&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultimo salvataggio</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Non ancora salvato</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>File Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Il ripristino del parametro scelto è terminato</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Versione attuale</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Applicazione realizzata dal</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>team Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Icone medie</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Icone molto grandi</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Percorso dati</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Apri il percorso dati</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Apri il catalogo</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Apri questo catalogo</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Non aprirlo</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Il programma si è arrestato durante l&apos;apertura di questo catalogo all&apos;ultimo avvio: non è stato riaperto.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Riaprirlo?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Non mostrare più questa informazione</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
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
        <translation>Applica ai seguenti elementi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Applica ai seguenti elementi</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>l&apos;elemento e i suoi figli</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>I figli e gli attributi non presenti negli appunti</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>non vengono eliminati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>vengono eliminati</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Aggiungi in</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Sarà figlio di</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Aggiungi come 1° figlio</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Fratello</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Sarà fratello di</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Aggiungi dopo</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Scegliere un&apos;icona</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Rimuovi l&apos;icona</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Titolo valido</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Questo titolo è protetto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>File immagine</translation>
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
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Elimina attributo</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copia (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Questo attributo non è definito in questa versione di Tectora; rimane nel modello.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (CTRL + V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copia attributo</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Incolla attributo</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importazione / Esportazione</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importa preferiti</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Esporta preferiti</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Importazione completata correttamente!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nessun elemento da esportare.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Eliminare davvero la scheda?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Senza attributo</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>La cartella delle impostazioni di Quillon non esiste.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Impossibile scrivere il file model_config.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Elenco degli attributi</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Nessun attributo</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Classificazione delle cartelle o delle lavorazioni</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Una cartella può contenere cartelle OPPURE lavorazioni</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Aggiunta multipla</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titoli &amp; descrizione</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>Con descrizione -&gt; Separatore:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Qui è possibile scrivere subito i titoli</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Aggiungi tutti gli attributi di questo catalogo</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Per numero crescente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Per numero decrescente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Per nome crescente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Per nome decrescente</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Altri attributi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Download in corso...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>un altro programma sta scrivendo nel database; chiudetelo e riprovate</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>un altro programma ha lasciato una transazione incompiuta nel database; apritelo prima in quel programma, poi riprovate</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>il database non può essere letto senza modificarlo, cosa che non viene fatta; apritelo prima nel suo programma, poi riprovate</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>il database non può essere aperto</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>non è un database SQLite, oppure è danneggiato</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>memoria insufficiente per leggere il database</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>un valore del database è più lungo di quanto viene letto</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite non ha potuto leggere il database: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>il driver SQLite di Qt non è installato</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Cerca e sostituisci</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Tipo elemento</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Numero attributo</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Aggiunta attributo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Valore cercato</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Apri il calendario</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice dell&apos;elemento scelto</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Questo elenco a discesa è modificabile</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Rimuovi questo attributo dall&apos;elenco</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Mostra l&apos;elemento nella gerarchia</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copia il percorso negli appunti</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Sostituire davvero tutti gli elementi?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Il valore</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>è stato sostituito correttamente con</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Sono stati rilevati uno o più errori</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Mostra i dettagli per maggiori informazioni</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Attributo DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Attributi superficie abitabile</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Selezione rapida attributi</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Perimetro del locale</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Destinazione d&apos;uso</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Tipo di superficie DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Fattore DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Tipo di superficie di base</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Fattore per il calcolo della superficie abitabile</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Attributo 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Attributo 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Attributo 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Attributo 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Attributo 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Attributo 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Perimetro...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Destinazione d&apos;uso...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Tipo di superficie...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Elenco dei preferiti</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Rinomina questo preferito</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Aggiungi o aggiorna un preferito con la configurazione attuale</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Elimina questo preferito</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definisci il nome del preferito</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Avvia la ricerca delle formule contenenti errori</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nessuna formula con errori trovata!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Interrompi la ricerca delle formule contenenti errori</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Cerca cartelle</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Cerca lavorazioni</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Cerca componenti</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Cerca collegamenti</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Seleziona tutti i tipi.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>È necessario scegliere almeno 1 elemento.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>Nei titoli o nell&apos;attributo 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>In tutti gli attributi</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>In un attributo specifico</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Un numero di attributo</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Il testo attuale non è un numero.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Modalità di ricerca</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Corrispondenza esatta</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Che inizia con</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Che termina con</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Rispetta maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Ripristina i parametri predefiniti</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Rimuovi questo attributo dall&apos;elenco</translation>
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
        <translation>non è un oggetto JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>superava %1 passi</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>occupava più di %1 byte di memoria</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>la connessione non dà accesso al database SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>le query non possono essere limitate: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>la lettura della tabella %1 è stata interrotta: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>la tabella %1 è una vista, non viene letta</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Espandi tutti gli elementi</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Comprimi tutti gli elementi</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Nessuno</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funzione_Superficie_pavimento</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funzione_Superficie_Soffitto</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funzione_Superficie_muro</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funzione_Superficie_battiscopa</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funzione_Materiali_Aggiuntivi</translation>
    </message>
    <message>
        <source>et</source>
        <translation>e</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>o</translation>
    </message>
    <message>
        <source>non</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Arrotondamento all&apos;intero più vicino</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Arrotondamento all&apos;intero inferiore</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Arrotondamento all&apos;intero superiore</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Valore del testo</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Arrotondamento decimale</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Preferiti Lavorazione</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Preferiti Componente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Preferiti Formula</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Tutti gli attributi Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Numero decimale</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casella di controllo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Casella combinata modificabile - Testo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Casella combinata modificabile - Numero decimale</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Casella combinata modificabile - Numero intero</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Casella combinata non modificabile - Numero intero</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Testo - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Numero intero - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Numero decimale - Formula</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>elemento aggiuntivo</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>elementi aggiuntivi</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Numero attributo</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Nome attributo</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Tipo di attributo</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Attributo utente</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>ELENCO DELLE SCELTE</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Selezionare un attributo &apos;@xxx@&apos; e la descrizione comando ne mostrerà il nome!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>Nessun numero trovato nel testo.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funzione Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funzione Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funzione VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Attenzione, numero di attributo sconosciuto!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; non è corretto</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>La sintassi non è valida</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Carattere problematico</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>il numero di virgolette non è corretto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>il numero di &apos;@&apos; non è corretto</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>il numero di parentesi non è corretto</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>La condizione deve essere scritta _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>La condizione deve essere scritta _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>La condizione deve essere scritta _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La formula termina con un carattere non valido</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Altrimenti</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation>Dettaglio della funzione</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Rivestimento del pavimento</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Superficie soffitto</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Superficie muro</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Battiscopa</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiali aggiuntivi</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SOMME</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architettura - quantità</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Generalità</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architettura generale</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indice tavole</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, superficie abitabile, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingegneria</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Porte, finestre</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Architettura del paesaggio</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanistica</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Isolamento termico</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architettura - speciale</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modellatore di terreno 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architettura - copertura tetto</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Ripartizioni intelligenti</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserti</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elementi strutturali prefabbricati vari</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Impianti - Riscaldamento</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Impianti - Ventilazione</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Impianti - Elettrico</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Impianti - Sanitario</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Impianti - Supplemento</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Gestione oggetti</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Catasto delle condotte</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modulo di estensioni interne</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Attributi materiale</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Edizione Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Edizione Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Attributi di costruzione AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Progetti modello</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Modulo partner - Lavori</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Costruzioni metalliche</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Modulo partner - Ingegneria</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classificazione</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elementi strutturali prefabbricati speciali 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elementi strutturali prefabbricati speciali 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Modulo partner 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Ingegneria civile</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Controllo delle sovrapposizioni</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Attributo importazione</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Non definito</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>Nessuna versione di Tectora trovata.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Nessuna cartella Quillon è stata personalizzata.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Le cartelle Quillon sono state personalizzate.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Nessuna cartella Quillon è stata reimpostata.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Le cartelle Quillon sono state reimpostate.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: gli attributi del file %2 non vengono caricati, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>è troppo grande (%1 byte, al massimo %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>non è leggibile</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>contiene un errore</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 non è utilizzabile: il suo file %2 non può essere letto, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>non è stato possibile leggere la tabella %1: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Non tutti i titoli e gli elenchi di scelte degli attributi di Tectora - Orvane sono stati caricati da %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Per numero crescente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Per numero decrescente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Per nome crescente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Per nome decrescente</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Ordine personalizzato</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestione ordine personalizzato</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Le modifiche restano nella finestra.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Disciplina</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Tipo di oggetto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodo di calcolo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copia (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (CTRL + V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Ripristina file VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Avvia la ricerca delle formule contenenti errori</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Apri l&apos;editor di formule</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Lingua</translation>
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
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Superficie laterale</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Superficie mediana</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Disciplina</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodo di calcolo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Questo formato di file non è supportato.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>%1 riga/e del file non sono state lette: non sono regole VOB (una regola inizia con «#» e contiene cinque «#»).
Verranno eliminate dal file al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>impossibile rileggere la copia</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Backup: il file originale</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Ripristina file VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Il file VOB non è stato trovato.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>%1 riga/e del file non sono regole VOB e non verranno salvate.
Salvare il file senza queste righe?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Il file VOB non è stato salvato: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>La regola %1 contiene %2 nella colonna «%3»: questo carattere non può essere scritto in una regola del file VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Impossibile rileggere il file scritto.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>non è corretto</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>il numero di virgolette non è corretto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>il numero di &apos;@&apos; non è corretto</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>La sintassi non è valida</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>il numero di parentesi non è corretto</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La formula termina con un carattere non valido</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Per tutti i tipi di oggetto</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Per gli oggetti di tipo</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Con qualsiasi disciplina</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>Con una disciplina</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>E con qualsiasi unità</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>E con un&apos;unità</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Questo oggetto verrà sempre escluso dal computo</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Il calcolo verrà sempre eseguito</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Il calcolo verrà eseguito se</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Altrimenti, questo oggetto verrà escluso dal computo.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>un ritorno a capo</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>lenchi, report, definizione delle quantità</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definizione delle quantità conforme alla norma VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>L&apos;editor di formule non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Eliminare davvero questi elementi?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nessuna formula con errori trovata!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Mostra la data odierna</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifica i parametri</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Questo catalogo esiste già.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Il nome della cartella scelta deve terminare con &apos;.prj&apos;, spiacenti</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Tutti i parametri di questo progetto sono in STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Questo database è un database di componenti.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Questo database è già un Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Attenzione, una configurazione errata della versione di Tectora e del percorso dati</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>può causare la perdita di informazioni o il danneggiamento del catalogo</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>I parametri non sono stati modificati: la cartella del catalogo non è scrivibile.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Il catalogo non è stato creato: questa cartella non è scrivibile. Sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Questo database (%1) non può diventare un catalogo.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>Eliminare questo preferito?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Il carattere &apos; | &apos; non è consentito, spiacenti!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Questo titolo esiste già, i suoi parametri verranno aggiornati!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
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
        <translation>Stile superficie</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>record %1, campo %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>manca il campo %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>il file memo è troppo grande: %1 byte</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>non è una tabella dBase (troppo corta)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>non è una tabella dBase (byte di versione %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>non è una tabella dBase (intestazione di %1 byte, record di %2 byte)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>il campo %1 va oltre la fine del record</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>l&apos;intestazione annuncia %1 record, il file ne contiene %2: vengono letti questi</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>il byte %1 non è un carattere Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>manca il file memo</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>il file memo non indica alcuna dimensione di blocco</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>il blocco memo %1 si trova oltre la fine del file memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>il blocco memo %1 va oltre la fine del file memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>un testo memo di %1 byte, più dei %2 che un valore di catalogo può contenere</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>i testi memo letti superano i %1 byte del file memo più altri %2: i suoi record condividono blocchi memo, la tabella non viene letta</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>nessun record %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>un campo intero di %1 byte</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>un numero binario di %1 byte</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>«%1» non è un blocco memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>puntone di displuvio</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>cassonetto</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>camino</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>trave di ripartizione</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>travetto</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>copertura</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>solaio</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>elemento impiantistico</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>elemento generico</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>catena doppia</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>catena semplice</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>architrave</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>arcareccio</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>arcareccio-travetto</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>locali</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>locali - pavimento</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>locali - parete</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>locali - battiscopa</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>locali - soffitto</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>monaco</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>pilastro</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>trave</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>platea di fondazione</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>finiture</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>plinto isolato</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>travetto di solaio</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>tallone</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Fratello</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Lavorazione</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Corrisponde a Descrizione/Materiali in Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Una lavorazione può contenere componenti o collegamenti</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Questa lavorazione è utilizzata</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>volte come collegamento</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Una lavorazione può contenere SOLO componenti</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Corrisponde agli elementi calcolati visualizzati nei rapporti di Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Un componente non può contenere elementi figli</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Collegamento ai componenti di un&apos;altra lavorazione</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Un collegamento non può contenere elementi figli</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>nessuna applicazione per inviare la richiesta</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS non è disponibile</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>nessuna risposta in %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>si leggono solo indirizzi https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>nessun limite di tempo né di dimensione consentito per %1</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>reindirizzamento verso un indirizzo che non è https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>il server ha risposto con lo stato HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>la risposta supera %1 byte</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Il nome della cartella personale «%1» non è in alcuna codifica nota: Quillon non vi trova la sua cartella delle impostazioni, e le impostazioni di questa sessione non saranno conservate.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>nessuna cartella dati per il cestino</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>impossibile creare la cartella del cestino: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>il cestino non viene usato: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>un collegamento simbolico: non si scrive attraverso di esso, resta com&apos;è</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, lasciato com&apos;è</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD sta nel nome al posto di byte in nessuna codifica nota: non viene creato nulla</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>un collegamento simbolico a %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, che non esiste</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>nessun nome di cartella</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>un file normale</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>non è un file normale: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>il file è troppo grande: %1 byte, al massimo %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>annidato oltre %1 livelli</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>JSON non valido</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>non è stato possibile creare la cartella di lavoro</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: byte in nessuna codifica nota, non presi con un altro nome</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operazione non consentita</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>nessun file o cartella con questo nome</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>il file esiste già</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>la cartella non è vuota</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>file system di sola lettura</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>spazio su disco esaurito</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>quota del disco superata</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file troppo grande</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>nome di file troppo lungo</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>impossibile spostare tra due file system</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>risorsa occupata</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>file in esecuzione</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>troppi file aperti</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>troppi file aperti nel sistema</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>errore di input/output</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>descrittore di file non valido</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>argomento non valido</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>dispositivo o indirizzo non trovato</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>nessun dispositivo di questo tipo</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>risorsa temporaneamente non disponibile</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>chiamata di sistema interrotta</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operazione non supportata</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>funzione non supportata</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>valore troppo grande per il suo tipo</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>non è stato possibile scrivere le impostazioni</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>un collegamento simbolico: non seguito, non usato come cestino</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>non è una cartella: %1, non usato come cestino</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>appartiene a un altro utente (uid %1), non usato come cestino</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>il file è rimasto com&apos;era; la sua versione precedente è conservata anche in %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>il file è stato scritto solo in parte; la sua versione precedente è conservata in %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>un altro file ha preso il suo posto durante la scrittura: non vi viene scritto nulla</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>il file è stato spostato o sostituito durante l&apos;apertura</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>il file è già in lettura</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite non ha alcun file system con cui leggere</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Il programma di apertura %1 si è arrestato improvvisamente.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Il programma di apertura %1 non ha trovato alcun programma per aprirlo (codice di uscita %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Il programma di apertura %1 non è riuscito (codice di uscita %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Impossibile avviare il programma di apertura %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>Non è un indirizzo completo: non inizia con uno schema come https: o file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Nessun programma è riuscito ad aprirlo.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Nessun programma di apertura è installato: %1 non si trova nelle cartelle del PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>un altro elemento ha preso questo nome durante l&apos;eliminazione: viene lasciato così com&apos;è</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>la copia è usata da un altro programma, che la tiene bloccata: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>non è un file normale con un solo nome</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>creata da un utente che non può scrivere il file</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>utenti diversi dal suo autore possono modificarla</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>senza nota</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>la sua nota</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>la sua nota non si legge come nota di una copia</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>la sua nota è quella di un altro file</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>la sua nota è quella di un&apos;altra copia</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>creata da un utente diverso da quello della sua nota</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>non contiene ciò che indica la sua nota</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>non può essere letta</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>non viene ripristinata</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, riga %2: un valore di %3 caratteri viene troncato ai primi %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Impossibile leggere il file: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Il file sembra essere vuoto, spiacenti</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Il file non sembra essere un catalogo, spiacenti</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può essere lasciato vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Questo titolo è protetto.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>è uno dei nomi di file non consentiti in Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>il carattere</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>è uno dei caratteri non consentiti in Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Il nome del catalogo non deve superare 27 caratteri</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Creazione della cartella di backup non riuscita.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Backup: il file originale</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>non può essere spostato nella cartella di backup</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>non può essere copiato nella cartella di backup</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>è ora negli appunti!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Il numero di &apos; / &apos; non è corretto, spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Il numero del giorno non è valido (uguale a 0), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Il numero del mese non è valido (uguale a 0), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Il numero del mese non è valido (maggiore di 12), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Il numero del giorno non è valido (maggiore di 30), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Il numero del giorno non è valido (maggiore di 29), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Il numero del giorno non è valido (maggiore di 31), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Il numero dell&apos;anno non è valido (2 o 4 cifre), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Il numero del giorno non è valido (maggiore di 28), spiacenti!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Il file &apos;.prj&apos; non esiste nella cartella PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>È necessario creare un collegamento al progetto in Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Gestione avanzata delle risorse</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>I miei progetti</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>clic destro</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>collega un progetto esistente</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Il nome del file non può superare 27 caratteri, il nome del file è stato troncato.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Il progetto non esiste nella cartella temporanea di Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Nessun catalogo è attualmente assegnato a questo progetto.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>il catalogo assegnato a questo progetto non è stato trovato</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Il file</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>non esiste: apertura impossibile, spiacenti</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nessun percorso definito.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>La cartella</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Il file non è accessibile</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>È stato rilevato un errore nel file</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Tutto maiuscolo</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Tutto minuscolo</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Inverti maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>1ª lettera maiuscola</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Iniziali maiuscole</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Riprendi il testo dell&apos;attributo &apos;Codice&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Riprendi il testo dell&apos;attributo &apos;Codice&apos; in maiuscolo</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Riprendi il testo dell&apos;attributo &apos;Codice&apos; in minuscolo</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Riprendi il valore cercato</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Riprendi il valore cercato in maiuscolo</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Riprendi il valore cercato in minuscolo</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Ricerca della dimensione dell&apos;immagine non riuscita, spiacenti.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>La dimensione dell&apos;icona scelta supera 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Scegliere un&apos;icona più piccola</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Attributo utente</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Attributo importazione</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Attributo Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Numero decimale</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>impossibile mettere da parte la copia di backup precedente</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Il file è troppo grande per essere un catalogo: %1 MB (al massimo %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Il file di impostazioni «%1» (%2) non è stato letto: vengono usati i suoi valori predefiniti.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Il file è stato messo da parte come:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Non è stato possibile metterlo da parte: resta al suo posto e non verrà sostituito.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modelli di attributi</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>preferiti dei locali</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>formule preferite</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>elenco delle librerie</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>ordine degli attributi</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>opzioni di ricerca</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>attributi preferiti</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>cataloghi recenti</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>unità proposte</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>risposte memorizzate</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>ultime scelte di una finestra</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>impostazioni di una finestra</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Queste voci del file di impostazioni «%1» (%2) non possono essere lette: non saranno conservate al salvataggio.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Il file è troppo grande per essere letto</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>La guida non viene visualizzata: %1 non è un indirizzo web.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>non è un elenco JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Il file di impostazioni «%1» (%2) contiene testi che non sono in UTF-8: non vengono letti e si usano i loro valori predefiniti; gli altri valori del file sono conservati.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>non sostituito: non è stato possibile né leggerlo né metterlo da parte</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>non sostituito: non è un file normale e non è stato possibile metterlo da parte</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>non sostituito: il suo backup non è riuscito</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>La cartella %1 non è stata aperta.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Il file %1 non è stato aperto.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>L&apos;indirizzo %1 non è stato aperto.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Guida non disponibile.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Il file %1 non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>nessun analizzatore XML disponibile</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>non è stato possibile leggere la parte</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>la stringa condivisa «%1» non esiste</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>«%1» non è un valore booleano</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>più di %1 righe: il foglio viene letto fino alla riga %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>cella %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>più di %1 celle con un valore: il foglio viene letto fino alla riga %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>più di %1 byte di testo: il foglio viene letto fino alla riga %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>riga %1 fuori dal foglio</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>più di %1 celle: il foglio viene letto fino alla riga %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>il riferimento di cella «%1» non è valido</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>cella fuori dal foglio alla riga %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>una cella di più di %1 byte di testo: il foglio viene letto fino alla riga %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>manca la parte %1</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>una stringa di più di %1 byte: il foglio viene letto fino alla prima cella che ne usa una oltre</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>più di %1 stringhe o %2 byte di testo: il foglio viene letto fino alla prima cella che ne usa una oltre</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>nessuna parte di cartella di lavoro</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 non è una cartella di lavoro</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>il foglio «%1» non ha una parte</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>la cartella di lavoro non ha alcun foglio</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>nessun foglio %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elementi annidati su più di %1 livelli</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>un valore di attributo di più di %1 byte</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>i valori predefiniti degli attributi del suo tipo di documento superano %1 byte sull&apos;insieme dei suoi elementi</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>un tag di apertura, o tag di apertura quasi senza nulla in mezzo, occupano qui più di %1 byte, oltre quanto l&apos;analizzatore legge in una volta</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>dichiara l&apos;entità «%1» (le entità non vengono lette)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>documento rifiutato: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>nessun analizzatore XML disponibile</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>ciò che si cercava non è nei suoi primi %1 byte</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>non è stato possibile leggere il documento</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>memoria insufficiente per leggere il documento</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>il testo di un elemento &lt;%1&gt; supera %2 byte</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>i documenti in EBCDIC non vengono letti</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>i documenti in UCS-4 con ordine dei byte 2143 o 3412 non vengono letti</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>un commento supera %1 byte</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>un&apos;istruzione di elaborazione supera %1 byte</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>una sezione CDATA fuori dall&apos;elemento radice supera %1 byte</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>una sezione CDATA nell&apos;elemento &lt;%1&gt; supera %2 byte</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>il valore di un attributo dell&apos;elemento &lt;%1&gt; supera %2 byte</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>un letterale della sua dichiarazione del tipo di documento supera %1 byte</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>un testo fuori dall&apos;elemento radice supera %1 byte</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>un testo nell&apos;elemento &lt;%1&gt; supera %2 byte</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>l&apos;elemento &lt;%1&gt; ha più di %2 attributi</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>più di %1 dichiarazioni di spazio dei nomi in vigore all&apos;elemento &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>la codifica «%1» non viene letta</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>il tag di apertura dell&apos;elemento &lt;%1&gt; supera %2 byte</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>la sua dichiarazione XML supera %1 byte</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>il suo tipo di documento dichiara più di %1 valori predefiniti di attributi</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>collegamento simbolico rifiutato</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>cartella non trovata</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>non è un archivio ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>più di %1 voci: archivio rifiutato</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>voce %1 illeggibile</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>alcune voci condividono i loro byte (la voce %1, %2, si sovrappone ad altre): archivio rifiutato</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>directory delle voci danneggiata (errore %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>nessuna voce %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>collegamento simbolico</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>voce cifrata</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>più di %1 byte</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>impossibile aprire la voce</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>voce danneggiata (errore %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>l&apos;archivio decompresso occuperebbe più di %1 byte (%2 volte i suoi %3 byte, al massimo %4): archivio rifiutato</translation>
    </message>
</context>
</TS>
