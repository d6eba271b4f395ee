<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Upravit možnosti pro:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Není vybrán žádný prvek hierarchie.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Aktuální prvek nemůže obsahovat odkaz, omlouváme se</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>V tomto katalogu není žádný odkaz.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Přidat nový atribut</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Přidat již existující odkaz</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Odkaz není možný: cyklus</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovat katalogy</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Zobrazit / skrýt popisy hierarchie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Přesun</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Přesunout položky do nové složky</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Zobrazit šablony</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložit aktuální atributy jako novou šablonu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Zobrazit externí knihovnu</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Řazení</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastního pořadí</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Chcete zobrazit šablony atributů</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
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
        <translation>Zobrazit náhled textury</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrat texturu</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Zvolená textura zřejmě neexistuje</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Procházet textury</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Nejpoužívanější</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Nejnovější</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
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
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Přidat</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončit</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Vybrat oblíbenou položku</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovat oblíbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovat oblíbené</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Odebrat z oblíbených položek</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Odebrat z oblíbených komponent</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Odebrat z oblíbených vzorců</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Přidat do oblíbených položek</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Přidat do oblíbených komponent</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Přidat do oblíbených vzorců</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopírovat číslo do schránky</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopírovat název do schránky</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / export</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Soubor CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Čísla atributů, která nejsou v této verzi Tectora definována, nebyla importována: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Export proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Oblíbené nebylo možné uložit do attribute_config; uloží se při příštím zavření tohoto okna.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Procházet atributy</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Název nelze ponechat bez textu.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vše je v pořádku!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Tento název je správný, vše v pořádku!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index zvoleného prvku</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozevírací seznam je upravitelný</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam není upravitelný</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otevřít kalendář</translation>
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
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Soubor obrázku</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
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
        <translation>Šrafování</translation>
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
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Styl plochy</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index zvoleného prvku</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam není upravitelný</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Obrazová plocha</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Zobrazit náhled obrazové plochy</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrat texturu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otevřít editor vzorců</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Barevně odlišit páry závorek</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otevřít oblíbené</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znaků</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina Hladina</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index zvoleného prvku</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Seznam hladin</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam není upravitelný</translation>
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
        <translation>Tato hodnota není číslo, které je zde povoleno: nebyla uložena.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Tento text přesahuje %1 znaků, povolenou délku: nebyl uložen.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Zobrazit položku</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Seznam jejích komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Zobrazit komponentu</translation>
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
        <translation>Název </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Správa ikon</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Obnovit ikonu složky</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Žádná ikona</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Procházet ikony</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Nejpoužívanější</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Nejnovější</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Název oblíbené položky</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Místnost</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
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
        <translation>Desetinné číslo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index zvoleného prvku</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, neznámé číslo atributu!</translation>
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
        <translation>Další atributy</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Šablona sady atributů</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovení zálohy</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Poslední uložení</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovat cestu do schránky</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Opravdu chcete obnovit tuto zálohu?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalog byl obnoven.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Chcete-li toto obnovení vrátit, musíte obnovit zálohu č.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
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
        <translation>Tato databáze nebyla rozpoznána.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Není definována žádná cesta.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát souboru není podporován.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Pokud je tento soubor ve formátu CSV, je nutné změnit jeho příponu.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Tuto adresu se nepodařilo zastihnout.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Jeho typ se neukazuje v prvních %1 MB: zbytek souboru nebyl přečten.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vše je v pořádku!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Vzorec je nutné upravit přímo v programu Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Tento vzorec se zdá být správný!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Tento vzorec je &apos;uživatelský&apos; vzorec.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Chcete-li jej upravit, musíte to provést v programu Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina Hladina</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Výplň</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Místnost</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Opravdu chcete vložit atribut do vybraných prvků?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Opravdu chcete vložit atributy do vybraných prvků?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>již existuje, chcete jej aktualizovat?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Kam chcete tento prvek přidat?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Kam chcete tyto prvky přidat?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Kořen hierarchie</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Chcete opravit {x} stejných vzorců?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nebyl nalezen žádný vzorec s chybou!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Přidání</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Přesun</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vyjmout/vložit</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Přesun do složky</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Změna ikony</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstranit atribut</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Vyjmout atribut</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>změna atributu</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>změna</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, tento katalog již používá jiný Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Převod tohoto typu databáze není k dispozici.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Tento katalog neexistuje.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Katalog nelze načíst: nebyl otevřen.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Složku parametrů tohoto katalogu nelze vytvořit.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Žádná nainstalovaná verze Tectora neumožňuje otevřít tento katalog.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Převod databáze</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Databázi nebylo možné převést: nebyl vytvořen žádný katalog.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Složku parametrů tohoto katalogu nelze vytvořit: stav zobrazení nebude zachován a ukládání do této složky se nezdaří.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Změnit datovou cestu</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Některé atributy ve zvolené datové cestě neexistují,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Chcete tyto atributy z katalogu odstranit?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Při načítání katalogu byly zjištěny chyby</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Chcete uložit svou práci?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Ukládání katalogu...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Nedoporučuje se používat &apos;test&apos; jako název katalogu</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora jej nezobrazí</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Název katalogu nesmí přesáhnout 27 znaků</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>aktuálně</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Položka nebyla nalezena.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponenta nebyla nalezena.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Opravdu chcete odstranit tento prvek?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Opravdu chcete odstranit tyto prvky?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Tuto položku nemůžete odstranit, je stále použita jako odkaz.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Tuto složku nemůžete odstranit, některé položky jsou použity jako odkaz.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Vložení není možné: tyto propojené položky v tomto katalogu neexistují</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>obsahuje 1 potomka</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Chcete jej přidat také</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>obsahuje potomky</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Chcete je přidat také</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S potomkem</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S potomky</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Bez potomka</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Bez potomků</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>již existuje</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Co chcete udělat</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>prvků již existuje</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aktualizovat včetně potomků</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Nahradit včetně potomků</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplikovat včetně potomků</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Odkazy: zjištěn cyklus</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Tento odkaz nelze vložit</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Synchronizace nebyla vrácena zpět.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Synchronizace nebyla znovu provedena.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Synchronizovaný prvek již není v katalogu: nic nebylo změněno.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Odkazy: řetězec je příliš dlouhý, zbytek se nezobrazuje</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Katalog nebyl vytvořen: jeho soubory nelze zapsat.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Soubor tohoto katalogu byl od otevření nebo posledního uložení změněn jiným programem: uložení tyto změny nahradí (aktuální soubor zůstane v zálohách).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>%1 dalších čísel atributů, neuvedeno</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Tyto soubory katalogu nebudou zapsány: jsou to odkazy nebo zvláštní soubory, ponechané beze změny. Katalog se otevře bez nich.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Zamykací soubor tohoto katalogu nebyl zapsán: ostatní uživatelé nebudou upozorněni, že je otevřen.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Katalog nebyl pod tímto názvem uložen.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Soubor cest tohoto katalogu nebyl nalezen a jeho verze Tectora nebo datová cesta není známa.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Složku parametrů nelze vytvořit: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Obnovit tuto verzi</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Ponechat katalog beze změny</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Poslední uložení tohoto katalogu nebylo dokončeno: katalog může být neúplný. Jeho předchozí verze je uložena v %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Chcete obnovit tuto verzi?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Předchozí verze katalogu nebyla obnovena: zůstává v %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Předchozí verze katalogu byla obnovena.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Zdá se, že jiný program právě ukládá tento katalog, nebo jiný program používá kopii jeho předchozí verze, %1: katalog může být neúplný. Nic se neobnovuje; otázka bude položena znovu při příštím otevření.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Předchozí verze katalogu nebyla obnovena: její kopii %1 používá jiný program. Katalog zůstává beze změny; otázka bude položena znovu při příštím otevření.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Jeho předchozí verze zůstává v %1: otázka jejího obnovení bude položena znovu při příštím otevření.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Zjišťování duplicit ve složce</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>soubor není katalog (kořenový prvek &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>řádek</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Neznámý nebo nesprávně umístěný prvek byl ignorován: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Složka bez názvu byla ignorována i s obsahem</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Odkaz bez názvu byl ignorován</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Prvek bez atributů byl ignorován: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Prvek bez názvu byl ignorován</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Atribut bez čísla v &apos;%1&apos; byl ignorován</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Opakovaný atribut v &apos;%1&apos; byl ignorován: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Neplatné číslo atributu v &apos;%1&apos; bylo ignorováno: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Tento katalog používá odkazy, které nejsou kompatibilní s Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 odmítne tento katalog otevřít.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Propojená položka byla ignorována, její název je již použit: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Odkazy: zjištěn cyklus</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Atribut v &apos;%1&apos; vynechán: neznámé číslo %2, nad %3 neznámých čísel, která může katalog uvádět (řádek %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Soubor zobrazení tohoto katalogu nelze přečíst: katalog se otevře bez rozbalených složek a výběru, které uchovával.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Název katalogu</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Verze Tectora k použití</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Kam uložit katalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Složka STD (doporučeno)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Data z</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Projekt Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Vyberte projekt Tectora (soubor TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Cesta k databázi</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Ukázkový katalog</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Zobrazit tento katalog v Průzkumníku souborů</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Odebrat tento katalog ze seznamu</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Odstranění není možné: ukázkový katalog</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Odstranění není možné: aktivní katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Poslední uložení</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Katalog nebyl uložen.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Vytvoření složky záloh se nezdařilo.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Katalog nebyl uložen: vytvořený soubor by nebylo možné znovu načíst. Předchozí soubor zůstává zachován.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Z těchto prvků byly při ukládání odstraněny znaky, které formát XML nemůže obsahovat:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Tyto položky měly již použitý název a byly uloženy pod jiným názvem:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Tyto atributy nebyly uloženy: Tectora je nezná nebo jejich hodnota není platná.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Soubor zobrazení nebyl zapsán: na jeho místě je odkaz nebo zvláštní soubor, který zůstává beze změny.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Katalog byl uložen, ale jeho nastavení zobrazení (výběr, rozbalené složky) se nepodařilo zapsat.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovat katalogy</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problém při ukládání katalogu do prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Název projektu</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Složka PRJ není platná</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>nebyl nalezen</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Tento katalog nepoužívá žádný projekt.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Nebyl aktualizován žádný katalog.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Projekty z verzí Tectora starších než 2025 nebylo možné zkontrolovat: projekt otevřený v programu Tectora mohl být aktualizován.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Některé katalogy byly ignorovány, protože se právě používají.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora vám nabídne jeho aktualizaci</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aktualizace katalogů dokončena</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Není načtena žádná instalace Tectora.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Tyto projekty nebudou aktualizovány: jejich katalog není běžný soubor (odkaz nebo speciální soubor), zůstává beze změny.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definovat typ databáze</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>soubor nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>sešit nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Oblíbené Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Nepodařilo se načíst žádnou položku: ceník není převeden.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: řádek %2(rowid %3) obsahuje hodnotu delší než %4 bajtů; je vynechán</translation>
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
        <translation>osamocený znak UTF-16, který neoznačuje žádný znak, je nahrazen znakem U+FFFD</translation>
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
        <translation>Přidaná hodnota -&gt; nenalezena v rozevíracím seznamu!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Verze Tectora k použití</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Zpráva o chybách Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Odstranit soubor</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nebyla nalezena žádná zpráva o chybách.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Chcete odstranit tuto zprávu?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Export proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Nepřevzaté odkazy: %1. Formát Excel odkazy nepřenáší: jsou zapsány pouze pro informaci a z tohoto souboru se znovu nenačtou.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Soubor %1 je otevřen v jiném programu.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Soubor %1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Katalog nebyl exportován do Excelu.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>hodnota atributu %1 prvku „%2“ přesahuje %3 znaků, limit buňky Excelu</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>název prvku „%1…“ přesahuje %2 znaků, limit buňky Excelu</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 řádků se nevejde na list Excelu, který jich pojme nejvýše %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>sešit nelze vytvořit</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>zapsaný sešit nelze znovu přečíst: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>zapsaný sešit nelze znovu přečíst: řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>zapsaný sešit nelze znovu přečíst: %1 řádků místo %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovací práce</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Typ dokončovacích prací </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informace / atribut k načtení</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Vrstvy k vyhodnocení</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Poznámky k dokončovacím pracím</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Při výběru více vrstev se tyto sčítají nebo vypisují alfanumericky (oddělovací znak &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sokl</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Svislá plocha (stěna)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplňkové materiály</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otevřít oblíbené</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Řádek tohoto vzorce již neexistuje: vzorec nebyl uložen.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Editor zůstává otevřený s vaším textem.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znaků</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dveře, okna</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Vytvořte svůj vzorec</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovací práce</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Zobrazit nápovědu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Barevně odlišit páry závorek</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Složka nastavení Quillon neexistuje.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Soubor formula_fav_config nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Správce vzorců</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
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
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Otevřít správce oblíbených</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Uložit tento vzorec do</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Vzorec nebyl přidán do oblíbených: soubor oblíbených nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Vzorec byl přidán do oblíbených</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Chcete otevřít správce oblíbených vzorců</translation>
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
        <translation>Odebrat ikonu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Platný název</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nemůžete ponechat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Soubor obrázku</translation>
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
        <translation>znaků</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informace o vybraných vzorcích</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otevřít editor vzorců</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Barevně odlišit páry závorek</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Název nelze ponechat bez textu.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Tento název je správný, vše v pořádku!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Chcete odstranit tento oblíbený vzorec?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplikovat</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Obecná matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Jednotky a převod úhlů</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analýza dat a textu</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkce Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutní hodnota</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Druhá mocnina čísla</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Přirozený logaritmus</translation>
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
        <translation>Určí znaménko -&gt; vrací 1 pokud &gt;0 | 0 pokud je rovno 0 | -1 pokud &lt;0</translation>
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
        <translation>Hyperbolický sinus</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Hyperbolický kosinus</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Hyperbolický tangens</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokrouhlí na nejbližší celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokrouhlí dolů na celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokrouhlí nahoru na celé číslo</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Převede úhel v radiánech na stupně</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Převede úhel ve stupních na radiány</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Převede úhel ve stupních na gony</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Převede úhel v gonech na stupně</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Průměr z nejvýše 10 argumentů oddělených středníky</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum z nejvýše 10 argumentů oddělených středníky</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Maximum z nejvýše 10 argumentů oddělených středníky</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binární analýza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokrouhlení libovolné číselné hodnoty na zadaný počet desetinných míst (nejvýše deset)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtruje více číselných hodnot atributu a vrací 0 nebo 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Převede text na číselnou hodnotu</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Extrahuje část textu: text; počáteční pozice; délka</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Zeď beton&quot;;5;5) =&gt;beton</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Zapíše číselnou hodnotu jako text podle formátu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Umožňuje získat hodnotu atributu nadřazeného prvku objektu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Umožňuje získat hodnotu atributu potomka objektu</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních plochách podlahy a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních plochách stropu a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních svislých plochách a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních soklech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních materiálech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních otvorech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních střešních otvorech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních dveřních otvorech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních výklencích a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních stěnách a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních místnostech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních sloupech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních makrech oken a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních makrech dveří a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních střešních oknech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních oknech a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních dveřích a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních střechách a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na všech sousedních vrstvách střechy a sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Ověří, zda se objekt dotýká objektu daného typu nebo jej protíná (vrací 0 nebo 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Umožňuje získat prvky PARENT výztuže.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; hodnota_1; hodnota_2; hodnota_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Počet vestavěných prvků prefabrikovaného prvku</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Skupina prefabrikovaného prvku</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Počet maker otvorů prefabrikovaného prvku</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Umožňuje sečíst více hodnot</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Název objektu</translation>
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
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončit</translation>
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
        <translation>Představení Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Rozhraní: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Rozhraní: Hierarchie</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Rozhraní: Atributy</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Změna jazyka</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Připojení katalogu k projektu</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Nastavení zobrazení katalogu v programu Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Výběr položky z katalogu v programu Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Vytvoření výkazu výměr</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Obnovení dat Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Čtení zpráv o chybách Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Co je katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Převod databáze Rekon na katalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otevření katalogu</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Změna parametrů katalogu</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Správa seznamu posledních katalogů</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Uložení katalogu</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplikování katalogu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Aktualizace katalogů vašich projektů</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovení zálohy</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Co je složka</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Vytvoření nové složky</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Odstranění složky</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Vyjmutí/kopírování složky</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Vložení složky</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Změna ikony složky</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Co je položka</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Vytvoření nové položky</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Odstranění položky</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Vyjmutí/kopírování položky</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Vložení položky</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Co je komponenta</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Vytvoření nové komponenty</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Odstranění komponenty</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Vyjmutí/kopírování komponenty</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Vložení komponenty</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Co je odkaz</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Vytvoření nového odkazu</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Odstranění odkazu</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Vyjmutí/kopírování odkazu</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Vložení odkazu</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Co je atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Přidání atributu</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Správa oblíbených atributů</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Odstranění atributu</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Vyjmutí/kopírování atributu</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Vložení atributu</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Správa pořadí zobrazení atributů</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Jak fungují vzorce</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Editor vzorců</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Vytvoření vzorce</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Hledání vzorců obsahujících chyby</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Nápověda Tectora: Funkce</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Nápověda Tectora: Atributy</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Nápověda Tectora: Dveře a okna</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Uložení vzorce do oblíbených</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Použití vzorce z oblíbených</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Správa oblíbených vzorců</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Hledání v katalogu</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Správa filtrů hledání</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Hledání a nahrazení</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Co je šablona</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Vytvoření šablony</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Správa atributů šablony</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Správa šablon</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Import/export šablony</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Co je externí knihovna</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Přidání externí knihovny</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Správa externích knihoven</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Import prvků do katalogu</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Synchronizace prvků katalogu</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Článek</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Zobrazit článek</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopírovat odkaz do schránky</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Sbalit vše</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Celý katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Celý katalog (složky)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Celý katalog (složky 1. úrovně)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Výběr (složky)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Výběr (1. úroveň)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Celý katalog (položky)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Výběr (položky)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Tento regulární výraz vyžaduje příliš mnoho výpočtů: hledání nebylo provedeno.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Již nepoužívat</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vše je v pořádku!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Změnit parametry</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Přidat externí knihovnu</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Soubor knihovny</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Soubor katalogu</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Oblíbená položka</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>již existuje</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Tato adresa nebyla přijata: lze načíst pouze úplnou adresu https s názvem serveru.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nemůžete ponechat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Všechny prvky knihovny</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Vybrané prvky v knihovně</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Vytvoření chybějících atributů</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributy k synchronizaci</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žádné prvky k exportu.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbalit všechny prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sbalit všechny prvky</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Možné přidání</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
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
        <translation>Přidání není možné</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Přidat vybrané prvky</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Vyberte atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Byla zjištěna jedna nebo více chyb</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Pro funkci</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Hledat a nahradit</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>je nutné vybrat atribut</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopírovat hodnotu do schránky</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>je nyní ve schránce!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Nebyl synchronizován žádný prvek.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>prvek byl synchronizován.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>prvků bylo aktualizováno.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Přidat externí knihovnu</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Změnit parametry</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Odebrat vybranou externí knihovnu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Seznam externích knihoven nebyl uložen: soubor library_config nelze zapsat.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Při otevření seznamu nenalezena: knihovna zůstává zaregistrována.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Chcete odstranit knihovnu?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosáhli jste maximálního počtu externích knihoven.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Jak vytvořit externí knihovnu XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Jak vytvořit externí knihovnu Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Již nepoužívat</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Používat</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovat cestu do schránky</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Upozornění: Formát souborů Fic programu GIMI již není podporován.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Nyní můžete svou knihovnu GIMI exportovat do formátu XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Přidat nový odkaz</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Položka - aktuální</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Odkaz není možný: cyklus</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Odkaz není možný: cyklus</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Text o %1 znacích.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Řádky delší než %1 znaků jsou pro zobrazení rozděleny: tato rozdělení nejsou součástí textu.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Zobrazen je jen začátek tohoto textu o %1 znacích. Dvojitým kliknutím jej otevřete celý v okně.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Soubor katalogu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, tento katalog již používá jiný Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Chcete otevřít tento nový katalog?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Vytvořit nový Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otevřít katalog (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Změnit datovou cestu</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Uložit Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Uložit Quillonne do nové složky (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Aktualizovat projekty používající tento katalog (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Zpět (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Znovu (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Spustit hledání vzorců obsahujících chyby</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Hledání a nahrazení</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Rozbalit všechny složky a položky</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Sbalit všechny složky a položky</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Posunout prvky v hierarchii nahoru (Ctrl + klik = umístit na začátek)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Posunout prvky v hierarchii dolů (Ctrl + klik = umístit na konec)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Přidat složku (CTRL + klik = přidat až 10 složek)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Přidat novou položku (CTRL + klik = přidat až 10 položek)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Přidat jednu nebo více položek podle šablony atributů (CTRL + klik = přidat až 10 položek)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Přidat novou komponentu (CTRL + klik = přidat až 10 komponent)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Přidat jednu nebo více komponent podle šablony atributů (CTRL + klik = přidat až 10 komponent)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Přidat nový odkaz</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Přidat již existující odkaz</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Přidat nový atribut</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Přidat jeden nebo více atributů podle šablony atributů</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstranit (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Vyjmout (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovat (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (CTRL + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Zobrazit a spravovat šablony</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložit aktuální atributy jako novou šablonu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablony</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 pro otevření nápovědy</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Zobrazit zprávu: Existující atribut -&gt; Aktualizovat?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Zobrazit zprávu: Uložit vše -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Zobrazit zprávu: Hierarchie = Dotaz před odstraněním</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importovat databázi</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otevření katalogu</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Poslední katalogy</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Změnit datovou cestu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovat katalogy</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovení zálohy</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportovat do Excelu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Otevřít složku aplikace</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Otevřít složku exportů</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Otevřít složku parametrů</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Otevřít složku katalogu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Otevřít zvolenou datovou složku</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Otevřít katalog v textovém editoru</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Otevřít soubor jednotek</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Obnovení dat Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Upravit soubor VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Zpráva o chybách Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Otevřít složku STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Otevřít složku PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Otevřít složku PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Otevřít složku ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Otevřít složku USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Otevřít složku TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Přizpůsobit složky Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Obnovit výchozí složky Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Obnovit nastavení &apos;Již nezobrazovat&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Poslední uložení</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Dosud neuloženo</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Soubor Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Obnovení zvoleného parametru je dokončeno</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Aktuální verze</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplikaci vytvořil</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>tým Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Malé ikony</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Střední ikony</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Velké ikony</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Velmi velké ikony</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Datová cesta</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Otevřít datovou cestu</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Otevřít katalog</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Otevřít tento katalog</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Neotevírat</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Program se při posledním spuštění zastavil během otevírání tohoto katalogu: katalog nebyl znovu otevřen.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Chcete jej otevřít znovu?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Tuto informaci již nezobrazovat</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použít na následující prvky</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použít na následující prvky</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>prvek a jeho potomky</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Potomci a atributy, které nejsou ve schránce</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>nejsou odstraněny</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>jsou odstraněny</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Přidat do</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Potomek</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bude potomkem prvku</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Přidat jako 1. potomka</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sourozenec</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bude sourozencem prvku</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Přidat za</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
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
        <translation>Odebrat ikonu</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Platný název</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nemůžete ponechat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento název je chráněn.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Soubor obrázku</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstranit atribut</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovat (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Tento atribut není v této verzi Tectora definován; v šabloně zůstává.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (CTRL + V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Kopírovat atribut</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Vložit atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovat oblíbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovat oblíbené</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žádné prvky k exportu.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Opravdu chcete odstranit tuto kartu?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributu</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Složka nastavení Quillon neexistuje.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Soubor model_config nebylo možné zapsat.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Seznam atributů</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Žádný atribut</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Třídění vašich složek nebo položek</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Složka může obsahovat složky NEBO položky</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Vícenásobné přidání</translation>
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
        <translation>S popisem -&gt; Oddělovač:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Zde můžete ihned napsat názvy</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Řazení</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Přidat všechny atributy tohoto katalogu</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Podle čísla vzestupně</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podle čísla sestupně</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podle názvu vzestupně</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podle názvu sestupně</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Ostatní atributy</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Stahování...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>do databáze právě zapisuje jiný program; zavřete jej a zkuste to znovu</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>jiný program zanechal v databázi nedokončenou transakci; nejprve ji otevřete v tomto programu a pak to zkuste znovu</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>databázi nelze přečíst bez její změny, což se neprovádí; nejprve ji otevřete v jejím vlastním programu a pak to zkuste znovu</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>databázi nelze otevřít</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>nejde o databázi SQLite, nebo je poškozená</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>pro čtení databáze není dost paměti</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>hodnota v databázi je delší, než kolik se čte</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite nemohl databázi přečíst: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>ovladač SQLite pro Qt není nainstalován</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Hledat a nahradit</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Typ prvku</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atributu</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Přidání atributu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Hledaná hodnota</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Nahradit za</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otevřít kalendář</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index zvoleného prvku</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozevírací seznam je upravitelný</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odebrat tento atribut ze seznamu</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Zobrazit prvek v hierarchii</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovat cestu do schránky</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam není upravitelný</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Opravdu chcete nahradit všechny prvky?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>byla úspěšně nahrazena hodnotou</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Úspěch</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Neúspěch</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Byla zjištěna jedna nebo více chyb</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Zobrazit podrobnosti pro více informací</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Místnost</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribut DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributy obytné plochy</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Rychlý výběr atributů</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Obvod místnosti</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Využití</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Typ plochy DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Faktor DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Základní typ plochy</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Faktor pro výpočet obytné plochy</translation>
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
        <translation>Obvod...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Využití...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Typ plochy...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Seznam oblíbených</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Přejmenovat tuto oblíbenou položku</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Přidat nebo aktualizovat oblíbenou položku s aktuální konfigurací</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Odstranit tuto oblíbenou položku</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definovat název oblíbené položky</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Spustit hledání vzorců obsahujících chyby</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nebyl nalezen žádný vzorec s chybou!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Zastavit hledání vzorců obsahujících chyby</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Zastavit</translation>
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
        <translation>Hledat složky</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Hledat položky</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Hledat komponenty</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Hledat odkazy</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Vybrat všechny typy.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Musíte vybrat alespoň 1 prvek.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>V názvech nebo v atributu 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>Ve všech atributech</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>V konkrétním atributu</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Číslo atributu</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Aktuální text není číslo.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Režim hledání</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Obsahuje</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Přesná shoda</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Začíná na</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Končí na</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regulární výraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Rozlišovat velká a malá písmena</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovit výchozí parametry</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odebrat tento atribut ze seznamu</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>není to objekt JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>překročilo %1 kroků</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>zabíralo více než %1 bajtů paměti</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>připojení nedává přístup k databázi SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>dotazy nelze omezit: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>čtení tabulky %1 bylo zastaveno: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>tabulka %1 je pohled, nečte se</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbalit všechny prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sbalit všechny prvky</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Žádný</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkce_Plocha_podlahy</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkce_Plocha_stropu</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkce_Plocha_stěny</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkce_Plocha_soklu</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkce_Doplňkové_materiály</translation>
    </message>
    <message>
        <source>et</source>
        <translation>a</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>non</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutní hodnota</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokrouhlení na nejbližší celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokrouhlení dolů na celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokrouhlení nahoru na celé číslo</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Hodnota textu</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Zaokrouhlení na desetinná místa</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Oblíbené položky</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Oblíbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Všechny atributy Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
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
        <translation>Desetinné číslo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Zaškrtávací políčko</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Upravitelný rozevírací seznam - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Upravitelný rozevírací seznam - Desetinné číslo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Upravitelný rozevírací seznam - Celé číslo</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neupravitelný rozevírací seznam - Celé číslo</translation>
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
        <translation>Desetinné číslo - Vzorec</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>další prvek</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>dalších prvků</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atributu</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Název atributu</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Typ atributu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uživatelský atribut</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>SEZNAM VOLEB</translation>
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
        <translation>Vyberte atribut &apos;@xxx@&apos; a popisek zobrazí jeho název!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>V textu nebylo nalezeno žádné číslo.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funkce Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funkce Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funkce VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, neznámé číslo atributu!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARDNÍ</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; není správně</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Syntaxe je neplatná</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematický znak</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet uvozovek není správný</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znaků &apos;@&apos; není správný</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet závorek není správný</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Podmínka musí být zapsána _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Podmínka musí být zapsána _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Podmínka musí být zapsána _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakem</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Pokud</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Jinak</translation>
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
        <translation>Podrobnosti funkce</translation>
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
        <translation>Plocha stěny</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sokl</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplňkové materiály</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SOMME</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektura - množství</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Obecná architektura</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index výkresů</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, obytná plocha, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Výkres</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženýring</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dveře, okna</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Zahradní a krajinářská architektura</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanismus</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Tepelná izolace</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektura - speciální</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelář terénu</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektura - střešní krytina</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentní rozdělení</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vestavěné prvky</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Různé prefabrikované konstrukční prvky</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TZB - vytápění</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TZB - vzduchotechnika</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>TZB - elektro</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>TZB - zdravotechnika</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>TZB - doplněk</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Správce objektů</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Katastr vedení</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modul interních rozšíření</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributy materiálu</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Edice Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Edice Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Konstrukční atributy AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorové projekty</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Partnerský modul - Stavební práce</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Ocelové konstrukce</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Partnerský modul - Inženýring</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikace</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Prefabrikované konstrukční prvky zvláštní 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Prefabrikované konstrukční prvky zvláštní 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Partnerský modul 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inženýrské stavby</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Kontrola překrývání</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut importu</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Žádná</translation>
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
        <translation>Nebyla nalezena žádná verze Tectora.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Nebyla přizpůsobena žádná složka Quillon.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Složky Quillon byly přizpůsobeny.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Nebyla obnovena žádná složka Quillon.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Složky Quillon byly obnoveny na výchozí.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: atributy souboru %2 nejsou načteny, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>je příliš velký (%1 bajtů, nejvýše %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>nelze jej přečíst</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>obsahuje chybu</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 nelze použít: jeho soubor %2 nelze přečíst, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>tabulku %1 nebylo možné přečíst: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Názvy a seznamy voleb atributů z Tectora - Orvane nebyly z %1 načteny všechny: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Podle čísla vzestupně</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podle čísla sestupně</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podle názvu vzestupně</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podle názvu sestupně</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Vlastní pořadí</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastního pořadí</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Změny zůstávají v okně.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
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
        <translation>Metoda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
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
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstranit (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovat (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (CTRL + V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Obnovit soubor VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Spustit hledání vzorců obsahujících chyby</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otevřít editor vzorců</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Země</translation>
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
        <translation>Boční plocha</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Střední plocha</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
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
        <translation>Metoda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát souboru není podporován.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>Počet nenačtených řádků souboru: %1. Nejsou to pravidla VOB (pravidlo začíná znakem „#“ a obsahuje pět znaků „#“).
Při příštím uložení budou ze souboru odstraněny.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>složku nelze vytvořit</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>kopii nelze znovu načíst</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Záloha: původní soubor</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Obnovit soubor VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Soubor VOB nebyl nalezen.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>Počet řádků souboru, které nejsou pravidly VOB a nebudou uloženy: %1.
Chcete soubor uložit bez těchto řádků?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Soubor VOB nebyl uložen: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Pravidlo %1 obsahuje %2 ve sloupci „%3“: tento znak nelze zapsat do pravidla souboru VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Soubor nelze zapsat.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Zapsaný soubor nelze znovu načíst.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>není správné</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet uvozovek není správný</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znaků &apos;@&apos; není správný</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Syntaxe je neplatná</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet závorek není správný</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakem</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Pro všechny typy objektů</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Pro objekty typu</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S libovolnou profesí</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>S profesí</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>A s libovolnou jednotkou</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>A s jednotkou</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Tento objekt bude ve výkazu výměr vždy ignorován</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Výpočet bude proveden vždy</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Výpočet bude proveden, pokud</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Jinak bude tento objekt ve výkazu výměr ignorován.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>zalomení řádku</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>eznamy, sestavy, stanovení množství</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Stanovení množství podle normy VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Editor vzorců není v této verzi k dispozici.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Opravdu chcete odstranit tyto prvky?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nebyl nalezen žádný vzorec s chybou!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Zobrazit dnešní datum</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Změnit parametry</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Tento katalog již existuje.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vše je v pořádku!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Název zvolené složky musí končit na &apos;.prj&apos;, omlouváme se</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Všechny parametry tohoto projektu jsou v STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Tato databáze je databáze komponent.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Tato databáze již je Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Pozor, chybná konfigurace verze Tectora a datové cesty</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>může způsobit ztrátu informací nebo poškození katalogu</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Chcete pokračovat</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Parametry nebyly změněny: do složky katalogu nelze zapisovat.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Katalog nebyl vytvořen: do této složky nelze zapisovat. Zvolte jinou.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Tuto databázi (%1) nelze převést na katalog.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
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
        <translation>Chcete odstranit tuto oblíbenou položku?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Název nelze ponechat bez textu.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Znak &apos; | &apos; není povolen, omlouváme se!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Tento název již existuje, jeho parametry budou aktualizovány!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Vše je v pořádku!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Hladiny</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Styl plochy</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žádný</translation>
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
        <translation>chybí pole %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>soubor memo je příliš velký: %1 bajtů</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>není to tabulka dBase (příliš krátká)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>není to tabulka dBase (bajt verze %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>není to tabulka dBase (hlavička %1 bajtů, záznamy %2 bajtů)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>pole %1 přesahuje konec záznamu</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>hlavička ohlašuje %1 záznamů, soubor jich obsahuje %2: čtou se tyto</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>bajt %1 není znak Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>soubor memo chybí</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>soubor memo neuvádí velikost bloku</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>blok memo %1 leží za koncem souboru memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>blok memo %1 přesahuje konec souboru memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>text memo o %1 bajtech, více než %2, které může obsahovat hodnota katalogu</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>přečtené texty memo přesahují %1 bajtů souboru memo a %2 navíc: jeho záznamy sdílejí bloky memo, tabulka se nečte</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>žádný záznam %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1“ není číslo</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>celočíselné pole o %1 bajtech</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>binární číslo o %1 bajtech</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>„%1“ není blok memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>nárožní krokev</translation>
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
        <translation>výměna</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>krokev</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>střešní krytina</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>deska</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>instalační prvek</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>libovolný prvek</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvojitá kleština</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>jednoduchá kleština</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>podlaží</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>překlad</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>stěna</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>vaznice</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>vaznicová krokev</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>místnosti</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>místnosti - podlaha</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>místnosti - stěna</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>místnosti - sokl</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>místnosti - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>sloupek</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>sloup</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>nosník</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>základová deska</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>dokončovací práce</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>patka</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>trám</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>pata</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Sourozenec</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Potomek</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Odpovídá označení/materiálům v programu Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Položka může obsahovat komponenty nebo odkazy</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Tato položka je použita</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>krát jako odkaz</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Položka může obsahovat POUZE komponenty</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Odpovídá vypočteným prvkům zobrazeným ve výkazech Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponenta nemůže obsahovat potomky</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Zástupce komponent jiné položky</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Odkaz nemůže obsahovat potomky</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>nebo</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>žádná aplikace pro odeslání požadavku</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS není k dispozici</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>žádná odpověď do %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>čtou se pouze adresy https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>pro %1 není povolena žádná lhůta ani velikost</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>přesměrování na adresu, která není https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>server odpověděl stavem HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>odpověď přesahuje %1 bajtů</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Název domovské složky „%1“ není v žádném známém kódování: Quillon v ní nenajde svou složku nastavení a nastavení této relace nebudou uložena.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>soubor nebyl nalezen</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>žádná datová složka pro koš</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>složku koše nelze vytvořit: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>koš se nepoužívá: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>symbolický odkaz: nic se přes něj nezapisuje, ponechán beze změny</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, ponecháno beze změny</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD v názvu zastupuje bajty v žádném známém kódování: nic se nevytváří</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>žádný název souboru</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>symbolický odkaz na %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, který neexistuje</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>žádný název složky</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>běžný soubor</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>symbolický odkaz</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>pojmenovaná roura</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>není běžný soubor: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>soubor je příliš velký: %1 bajtů, nejvýše %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>vnořeno hlouběji než %1 úrovní</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>neplatný JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>sešit nemohl být vytvořen</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: bajty v žádném známém kódování, nepřevzato pod jiným názvem</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>přístup odepřen</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operace není povolena</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>soubor nebo složka tohoto názvu neexistuje</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>soubor již existuje</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>není to složka</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>složka není prázdná</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>systém souborů jen pro čtení</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>na disku není místo</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>překročena disková kvóta</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>přesun mezi dvěma systémy souborů není možný</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>prostředek je obsazen</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>soubor se právě spouští</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>příliš mnoho otevřených souborů v systému</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>neplatný popisovač souboru</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>neplatný argument</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>zařízení nebo adresa nenalezena</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>žádné zařízení tohoto typu</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>prostředek je dočasně nedostupný</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>nedostatek paměti</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>systémové volání přerušeno</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operace není podporována</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>funkce není podporována</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>hodnota je pro svůj typ příliš velká</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>není objekt JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>nastavení nemohla být zapsána</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>symbolický odkaz: nenásleduje se, nepoužije se jako koš</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>není složka: %1, nepoužije se jako koš</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>patří jinému uživateli (uid %1), nepoužije se jako koš</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>soubor zůstal beze změny; jeho předchozí verze je navíc uložena v %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>soubor byl zapsán jen zčásti; jeho předchozí verze je uložena v %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>během zápisu zaujal jeho místo jiný soubor: nic do něj není zapsáno</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>soubor byl během otevírání přesunut nebo nahrazen</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>soubor se již čte</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite nemá souborový systém, kterým by četl</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Program pro otevírání %1 neočekávaně skončil.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Program pro otevírání %1 nenašel žádný program k otevření (návratový kód %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Program pro otevírání %1 selhal (návratový kód %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Program pro otevírání %1 nebylo možné spustit.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>Nejde o úplnou adresu: nezačíná schématem jako https: nebo file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Žádný program to nedokázal otevřít.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Není nainstalován žádný program pro otevírání: %1 nebyl nalezen ve složkách proměnné PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>během odstraňování tento název převzala jiná položka: je ponechána beze změny</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>kopii používá jiný program, který ji drží uzamčenou: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>nejde o běžný soubor s jediným názvem</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>vytvořena uživatelem, který nesmí do souboru zapisovat</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>mohou ji měnit i jiní uživatelé než její autor</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>bez poznámky</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>její poznámka</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>její poznámku nelze přečíst jako poznámku ke kopii</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>její poznámka patří jinému souboru</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>její poznámka patří jiné kopii</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>vytvořena jiným uživatelem než její poznámka</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>neobsahuje to, co uvádí její poznámka</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>nelze ji přečíst</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>není obnovena</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, řádek %2: hodnota o %3 znacích je zkrácena na prvních %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Soubor nelze načíst: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Soubor se zdá být prázdný, omlouváme se</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Soubor zřejmě není katalog, omlouváme se</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nemůžete ponechat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento název je chráněn.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>patří mezi názvy souborů zakázané ve Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>patří mezi znaky zakázané ve Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Název katalogu nesmí přesáhnout 27 znaků</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Vytvoření složky záloh se nezdařilo.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Záloha: původní soubor</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>nelze přesunout do složky záloh</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>nelze zkopírovat do složky záloh</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>je nyní ve schránce!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Počet &apos; / &apos; není správný, omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Číslo dne není platné (rovná se 0), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Číslo měsíce není platné (rovná se 0), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Číslo měsíce není platné (větší než 12), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Číslo dne není platné (větší než 30), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Číslo dne není platné (větší než 29), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Číslo dne není platné (větší než 31), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Číslo roku není platné (2 nebo 4 číslice), omlouváme se!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Číslo dne není platné (větší než 28), omlouváme se!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Soubor &apos;.prj&apos; ve složce PRJ neexistuje</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>Musíte vytvořit propojení projektu v programu Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Rozšířená správa prostředků</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Moje projekty</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>pravé tlačítko myši</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>propojit existující projekt</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Název souboru nesmí přesáhnout 27 znaků, název souboru byl zkrácen.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Projekt v dočasné složce Tectora neexistuje.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>K tomuto projektu není aktuálně přiřazen žádný katalog.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>katalog přiřazený k tomuto projektu nebyl nalezen</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>neexistuje, nelze otevřít, omlouváme se</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Není definována žádná cesta.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Soubor není přístupný</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>V souboru byla zjištěna chyba</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Převést na velká písmena</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Převést na malá písmena</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zaměnit velká a malá písmena</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>První písmeno velké</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>První písmena slov velká</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Převzít text atributu &apos;Kód&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Převzít text atributu &apos;Kód&apos; velkými písmeny</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Převzít text atributu &apos;Kód&apos; malými písmeny</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Převzít hledanou hodnotu</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Převzít hledanou hodnotu velkými písmeny</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Převzít hledanou hodnotu malými písmeny</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Zjištění velikosti obrázku se nezdařilo, omlouváme se.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Velikost zvolené ikony přesahuje 10 kB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Vyberte prosím menší ikonu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uživatelský atribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribut importu</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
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
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desetinné číslo</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>předchozí záložní kopii nebylo možné odložit</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Soubor je příliš velký na to, aby byl katalogem: %1 MB (nejvýše %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Soubor nastavení „%1“ (%2) nebylo možné načíst: použijí se jeho výchozí hodnoty.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Soubor byl odložen jako:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Nebylo možné jej odložit: zůstává na svém místě a nebude nahrazen.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modely atributů</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>oblíbené místnosti</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>oblíbené vzorce</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>seznam knihoven</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>pořadí atributů</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>možnosti hledání</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>oblíbené atributy</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>nedávné katalogy</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>navrhované jednotky</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>zapamatované odpovědi</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>poslední volby okna</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>nastavení okna</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Tyto položky souboru nastavení „%1“ (%2) nelze načíst: při uložení nebudou zachovány.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Soubor je příliš velký na načtení</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Nápověda se nezobrazí: %1 není webová adresa.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>není to seznam JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>není to objekt JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Soubor nastavení „%1“ (%2) obsahuje texty, které nejsou v UTF-8: nečtou se a použijí se jejich výchozí hodnoty, ostatní hodnoty souboru zůstávají zachovány.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>nenahrazen: nebylo možné jej přečíst ani odložit stranou</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>nenahrazen: není to běžný soubor a nebylo možné jej odložit stranou</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>nenahrazen: jeho záloha selhala</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Složka %1 nebyla otevřena.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Soubor %1 nebyl otevřen.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Adresa %1 nebyla otevřena.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Nápověda není k dispozici.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Soubor %1 nebyl nalezen.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>není k dispozici žádný analyzátor XML</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>část nebylo možné přečíst</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>sdílený řetězec „%1“ neexistuje</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>„%1“ není logická hodnota</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1“ není číslo</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>více než %1 řádků: list se čte po řádek %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>buňka %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>více než %1 buněk s hodnotou: list se čte po řádek %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>více než %1 bajtů textu: list se čte po řádek %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>řádek %1 mimo list</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>více než %1 buněk: list se čte po řádek %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>odkaz na buňku „%1“ není platný</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>buňka mimo list na řádku %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>buňka s více než %1 bajty textu: list se čte po řádek %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>část %1 chybí</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>řetězec delší než %1 bajtů: list se čte po první buňku, která používá řetězec za touto hranicí</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>více než %1 řetězců nebo %2 bajtů textu: list se čte po první buňku, která používá řetězec za touto hranicí</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>žádná část sešitu</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 není sešit</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>list „%1“ nemá žádnou část</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>sešit nemá žádný list</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>žádný list %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>prvky vnořené do více než %1 úrovní</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>hodnota atributu delší než %1 bajtů</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>výchozí hodnoty atributů jeho definice typu dokumentu přesahují ve všech jeho prvcích dohromady %1 bajtů</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>počáteční značka nebo počáteční značky téměř bez ničeho mezi nimi zde zabírají více než %1 bajtů, víc, než analyzátor přečte najednou</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>deklaruje entitu „%1“ (entity se nečtou)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>dokument odmítnut: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>není k dispozici žádný analyzátor XML</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>hledané není v jeho prvních %1 bajtech</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>dokument nebylo možné přečíst</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>nedostatek paměti pro čtení dokumentu</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>text prvku &lt;%1&gt; je delší než %2 bajtů</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>dokumenty v kódování EBCDIC se nečtou</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>dokumenty v UCS-4 s pořadím bajtů 2143 nebo 3412 se nečtou</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>komentář je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>instrukce pro zpracování je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>sekce CDATA mimo kořenový prvek je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>sekce CDATA v prvku &lt;%1&gt; je delší než %2 bajtů</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>hodnota atributu prvku &lt;%1&gt; je delší než %2 bajtů</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>literál jeho deklarace typu dokumentu je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>text mimo kořenový prvek je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>text v prvku &lt;%1&gt; je delší než %2 bajtů</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>prvek &lt;%1&gt; má více než %2 atributů</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>více než %1 platných deklarací jmenných prostorů u prvku &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>kódování „%1“ se nečte</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>počáteční značka prvku &lt;%1&gt; je delší než %2 bajtů</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>jeho deklarace XML je delší než %1 bajtů</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>jeho definice typu dokumentu deklaruje více než %1 výchozích hodnot atributů</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>symbolický odkaz odmítnut</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>složka nenalezena</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>není to archiv ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>více než %1 položek: archiv odmítnut</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>položku %1 nelze přečíst</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>položky sdílejí své bajty (položka %1, %2, překrývá jiné): archiv odmítnut</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>poškozený adresář položek (chyba %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>žádná položka %1</translation>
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
        <translation>více než %1 bajtů</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>položku nelze otevřít</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>poškozená položka (chyba %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>rozbalený archiv by měl více než %1 bajtů (%2krát jeho vlastních %3 bajtů, nejvýše %4): archiv odmítnut</translation>
    </message>
</context>
</TS>
