<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Uredi opcije za:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Nije odabran nijedan element hijerarhije.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Trenutačni element ne može primiti vezu, nažalost</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>U ovom katalogu nema nijedne veze.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj novi atribut</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Predlošci</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Dodaj postojeću vezu</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Veza nije moguća: petlja</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Ažuriraj kataloge</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Prikaži / sakrij opise hijerarhije</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sažmi</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premještanje</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Premjesti gore</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Premjesti dolje</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Premjesti materijale u novu mapu</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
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
        <translation>Prikaži predloške</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Spremi trenutačne atribute kao novi predložak</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Prikaži vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Razvrstavanje</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje prilagođenim redoslijedom</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Želite li prikazati predloške atributa</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut programa Tectora</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Prikaži pregled teksture</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Odaberi teksturu</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Čini se da odabrana tekstura ne postoji</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Pregledaj teksture</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najčešće korištene</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovije</translation>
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
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Dodaj</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izlaz</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Odaberite favorit</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvezi favorite</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvezi favorite</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Ukloni iz favorita materijala</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Ukloni iz favorita komponenata</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Ukloni iz favorita formula</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Dodaj u favorite materijala</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Dodaj u favorite komponenata</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Dodaj u favorite formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopiraj broj u međuspremnik</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopiraj naziv u međuspremnik</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz / izvoz</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Datoteka CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Uvoz je uspješno dovršen!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Nisu uvezeni brojevi atributa koji nisu definirani u ovoj verziji programa Tectora: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Izvoz je uspješno dovršen!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Favorite nije bilo moguće spremiti u attribute_config; bit će spremljeni pri sljedećem zatvaranju ovog prozora.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Pregledaj atribute</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Naslov ne može ostati bez teksta.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Ovaj naslov je ispravan, sve je u redu!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut programa Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabranog elementa</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ovaj padajući popis može se uređivati</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvori kalendar</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grupa: Ispuna</translation>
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
        <translation>Sve datoteke</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut programa Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafura</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Uzorak</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Ispuna</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil površine</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabranog elementa</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Slikovna površina</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Prikaži pregled slikovne površine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Odaberi teksturu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvori uređivač formula</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Oboji parove zagrada</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvori favorite</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakova</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Grupa: Sloj</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut programa Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabranog elementa</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Olovka</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Popis slojeva</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Ova vrijednost nije broj dopušten ovdje: nije spremljena.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Ovaj tekst premašuje %1 znakova, dopuštenu duljinu: nije spremljen.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Prikaži materijal</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Popis njegovih komponenata</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Prikaži komponentu</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Odaberite ikonu</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Naslov </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Upravljanje ikonama</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Vrati ikonu mape</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Bez ikone</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Pregledaj ikone</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najčešće korištene</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovije</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Naziv favorita</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grupa: Prostorija</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut programa Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalni broj</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabranog elementa</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, nepoznat broj atributa!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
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
        <translation>Predložak skupa atributa</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Vraćanje sigurnosne kopije</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj putanju u međuspremnik</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Želite li zaista vratiti ovu sigurnosnu kopiju?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalog je vraćen.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Da biste poništili ovo vraćanje, morate vratiti sigurnosnu kopiju br.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ova baza podataka nije prepoznata.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nije definirana nijedna putanja.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ovaj format datoteke nije podržan.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Ako je ova datoteka CSV datoteka, potrebno je promijeniti nastavak.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Ova adresa nije dostupna.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Njegova se vrsta ne vidi u prvih %1 MB: ostatak datoteke nije pročitan.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Formulu treba mijenjati izravno u programu Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Čini se da je ova formula ispravna!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Ova formula je &apos;korisnička&apos; formula.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Izmjenu je potrebno napraviti u programu Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Grupa: Sloj</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grupa: Ispuna</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grupa: Prostorija</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Želite li zaista zalijepiti atribut u odabrane elemente?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Želite li zaista zalijepiti atribute u odabrane elemente?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>već postoji, želite li ga ažurirati?</translation>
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
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Gdje želite dodati ovaj element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Gdje želite dodati ove elemente?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Korijen hijerarhije</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Želite li ispraviti {x} identičnih formula?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nije pronađena nijedna formula s pogreškom!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Dodavanje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premještanje</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Zalijepi</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Premještanje u mapu</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Promjena ikone</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Brisanje atributa</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Izrezivanje atributa</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>izmjena atributa</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>izmjena</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinkronizacija</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, ovaj katalog već koristi drugi Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Konverzija ove vrste baze podataka nije dostupna.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Ovaj katalog ne postoji.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Katalog nije moguće pročitati: nije otvoren.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Mapu parametara ovog kataloga nije moguće stvoriti.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Nijedna instalirana verzija programa Tectora ne može otvoriti ovaj katalog.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Konverzija baze podataka</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Učitavanje ...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Baza podataka nije konvertirana: nije stvoren nijedan katalog.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Mapu parametara ovog kataloga nije moguće stvoriti: stanje prikaza neće biti sačuvano, a spremanje u tu mapu neće uspjeti.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši sve</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni podatkovnu putanju</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Neki atributi ne postoje u odabranoj podatkovnoj putanji,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Želite li izbrisati ove atribute iz kataloga?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri čitanju kataloga otkrivene su pogreške</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Želite li spremiti svoj rad?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Spremanje kataloga ...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Ne preporučuje se upotreba naziva &apos;test&apos; za katalog</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora ga neće prikazati</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Naziv kataloga ne smije biti dulji od 27 znakova</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>trenutačno</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materijal nije pronađen.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponenta nije pronađena.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Želite li zaista izbrisati ovaj element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Želite li zaista izbrisati ove elemente?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Ovaj materijal ne možete izbrisati jer se još koristi kao veza.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Ovu mapu ne možete izbrisati jer se materijali iz nje koriste kao veze.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Lijepljenje nije moguće: ovi povezani materijali ne postoje u ovom katalogu</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>sadrži 1 podređeni element</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Želite li dodati i njega</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>sadrži podređene elemente</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Želite li dodati i njih</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podređenim elementom</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podređenim elementima</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Bez podređenog elementa</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Bez podređenih elemenata</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>već postoji</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Što želite učiniti</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>elemenata već postoji</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Ažuriraj s podređenim elementima</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Zamijeni s podređenim elementima</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Dupliciraj s podređenim elementima</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Veze: otkrivena petlja</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Nije moguće zalijepiti ovu vezu</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Sinkronizacija nije poništena.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Sinkronizacija nije ponovno primijenjena.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Sinkronizirani element više nije u katalogu: ništa nije izmijenjeno.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Veze: lanac je predug, ostatak se ne prikazuje</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Katalog nije izrađen: njegove datoteke nije moguće zapisati.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Datoteku ovog kataloga promijenio je drugi program nakon otvaranja ili posljednjeg spremanja: spremanje će zamijeniti te promjene (trenutna datoteka bit će sačuvana u sigurnosnim kopijama).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Želite li je zamijeniti?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>Još %1 brojeva atributa, nisu navedeni</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Ove datoteke kataloga neće biti zapisane: to su poveznice ili posebne datoteke, ostavljene kakve jesu. Katalog se otvara bez njih.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Datoteka zaključavanja ovog kataloga nije zapisana: ostali korisnici neće biti upozoreni da je otvoren.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Katalog nije spremljen pod tim nazivom.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Datoteka putanja ovog kataloga nije pronađena, a njegova verzija Tectore ili putanja podataka nije poznata.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Mapu parametara nije moguće stvoriti: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Vrati ovu verziju</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Ostavi katalog kakav jest</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Posljednje spremanje ovog kataloga nije dovršeno: katalog je možda nepotpun. Njegova prethodna verzija čuva se u %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Želite li vratiti ovu verziju?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Prethodna verzija kataloga nije vraćena: ostaje u %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Prethodna verzija kataloga je vraćena.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Čini se da drugi program upravo sprema ovaj katalog ili da drugi program koristi kopiju njegove prethodne verzije, %1: katalog je možda nepotpun. Ništa se ne vraća; pitanje će biti ponovno postavljeno pri sljedećem otvaranju.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Prethodna verzija kataloga nije vraćena: njezinu kopiju %1 koristi drugi program. Katalog ostaje kakav jest; pitanje će biti ponovno postavljeno pri sljedećem otvaranju.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Njegova prethodna verzija ostaje u %1: pitanje njezina vraćanja bit će ponovno postavljeno pri sljedećem otvaranju.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznat atribut</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Otkrivanje duplikata u mapi</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>datoteka nije katalog (korijenski element &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>redak</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Nepoznat ili pogrešno smješten element zanemaren: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Mapa bez naziva zanemarena zajedno sa sadržajem</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Veza bez naziva zanemarena</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Element bez atributa zanemaren: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Element bez naslova zanemaren</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Atribut bez broja zanemaren u &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Ponovljeni atribut zanemaren u &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Nevaljani broj atributa zanemaren u &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Ovaj katalog koristi veze i nije kompatibilan s programom Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 odbit će otvoriti ovaj katalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Povezani materijal zanemaren, njegov naslov već se koristi: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Veze: otkrivena petlja</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Atribut izostavljen u &apos;%1&apos;: nepoznat broj %2, iznad %3 nepoznatih brojeva koje katalog može navesti (redak %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Datoteka prikaza ovog kataloga ne može se pročitati: katalog se otvara bez proširenih mapa i odabira koje je čuvala.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Naziv kataloga</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Verzija programa Tectora za upotrebu</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Gdje spremiti katalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Mapa STD (preporučeno)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Podaci iz</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Projekt programa Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Odaberite projekt programa Tectora (datoteka TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Putanja baze podataka</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Izrada</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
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
        <translation>Demo katalog</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Prikaži ovaj katalog u pregledniku datoteka</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Ukloni ovaj katalog s popisa</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Brisanje nije moguće: demo katalog</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Brisanje nije moguće: aktivni katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Katalog nije spremljen.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Stvaranje mape sigurnosnih kopija nije uspjelo.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Katalog nije spremljen: stvorenu datoteku ne bi bilo moguće ponovno pročitati. Prethodna datoteka je sačuvana.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Znakovi koje XML format ne može sadržavati uklonjeni su iz ovih elemenata pri spremanju:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Ovi materijali imali su naslov koji se već koristi i spremljeni su pod drugim naslovom:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Ovi atributi nisu spremljeni: Tectora ih ne poznaje ili njihova vrijednost nije valjana.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Datoteka prikaza nije zapisana: na njezinu mjestu je poveznica ili posebna datoteka, ostavljena kakva jest.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Katalog je spremljen, ali njegove postavke prikaza (odabir, proširene mape) nije bilo moguće zapisati.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Ažuriraj kataloge</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problem pri spremanju kataloga u prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Naziv projekta</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Mapa PRJ nije valjana</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>nije pronađen</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Nijedan projekt ne koristi ovaj katalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Nijedan katalog nije ažuriran.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Projekti iz verzija programa Tectora starijih od 2025 nisu mogli biti provjereni: projekt otvoren u programu Tectora možda je ažuriran.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Neki katalozi su preskočeni jer su trenutačno u uporabi.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora će vam ponuditi da ga ažurirate</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Ažuriranje kataloga dovršeno</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Nije učitana nijedna instalacija programa Tectora.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Ti projekti neće biti ažurirani: njihov katalog nije obična datoteka (poveznica ili posebna datoteka), ostavlja se nepromijenjen.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Odredite vrstu baze podataka</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>datoteku nije moguće pročitati: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>radnu knjigu nije moguće pročitati: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Favoriti programa Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Nijedan artikl nije bilo moguće pročitati: cjenik nije pretvoren.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: redak %2(rowid %3) sadrži vrijednost dulju od %4 bajtova; izostavlja se</translation>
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
        <translation>usamljeni znak UTF-16, koji ne označava nijedan znak, zamijenjen je s U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Nevaljani indeks!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Dodana vrijednost -&gt; nije pronađena u padajućem popisu!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Verzija programa Tectora za upotrebu</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Izvješće o pogreškama programa Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Izbriši datoteku</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nije pronađeno nijedno izvješće o pogreškama.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Želite li izbrisati ovo izvješće?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Izvoz je uspješno dovršen!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Nepreuzete veze: %1. Format Excel ne prenosi veze: zapisane su samo informativno i neće se ponovno učitati iz ove datoteke.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Datoteka %1 otvorena je u drugom programu.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Datoteku %1 nije moguće zapisati: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Katalog nije izvezen u Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>vrijednost atributa %1 elementa „%2” premašuje %3 znakova, ograničenje ćelije programa Excel</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>naziv elementa „%1…” premašuje %2 znakova, ograničenje ćelije programa Excel</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 redaka ne stane u list programa Excel, koji ih prima najviše %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>radnu knjigu nije moguće izraditi</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>zapisana radna knjiga ne može se ponovno pročitati: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>zapisana radna knjiga ne može se ponovno pročitati: redak %1, stupac %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>zapisana radna knjiga ne može se ponovno pročitati: %1 redaka umjesto %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Završni radovi</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Vrsta završnih radova </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informacija / atribut za dohvat</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Slojevi za izračun</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Gornji</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Napomene o završnim radovima</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Ako je odabrano više slojeva, oni se zbrajaju ili navode abecednim redom (razdjelni znak &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Podna letvica</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Vertikalna ploha (zid)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materijali</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvori favorite</translation>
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
        <translation>Želite li spremiti izmjene?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Redak ove formule više ne postoji: formula nije spremljena.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Uređivač ostaje otvoren s vašim tekstom.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakova</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, prozori</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Izradite svoju formulu</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Završni radovi</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Struka</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Prikaži pomoć</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Oboji parove zagrada</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Mapa postavki programa Quillon ne postoji.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Datoteku formula_fav_config nije bilo moguće zapisati.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Upravitelj formula</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Spremi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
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
        <translation>obitelj „%1”</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>formule obitelji „%1”</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>formula „%1” obitelji „%2”</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoriti formula</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Otvori upravitelj favorita</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Spremi ovu formulu u</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Formula nije dodana u favorite: datoteku favorita nije bilo moguće zapisati.</translation>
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
        <translation>Formula je dodana u vaše favorite</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Želite li otvoriti upravitelj favorita formula</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Odaberite ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Ukloni ikonu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Valjan naslov</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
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
        <translation>znakova</translation>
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
        <translation>Informacije o odabranim formulama</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvori uređivač formula</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Oboji parove zagrada</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Naslov ne može ostati bez teksta.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Ovaj naslov je ispravan, sve je u redu!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Želite li izbrisati ovaj favorit formule?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliciraj</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Opća matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Jedinice i pretvorba kutova</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analiza podataka i teksta</translation>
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
        <translation>Apsolutna vrijednost</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Drugi korijen</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Kvadrat broja (potencija 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Prirodni logaritam</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Dekadski logaritam</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Eksponencijalna funkcija</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Određuje predznak -&gt; vraća 1 ako je &gt;0 | 0 ako je jednako 0 | -1 ako je &lt;0</translation>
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
        <translation>Hiperbolni sinus</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Hiperbolni kosinus</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Hiperbolni tangens</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokružuje na najbliži cijeli broj</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokružuje na manju cijelu vrijednost</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokružuje na veću cijelu vrijednost</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Pretvara kut iz radijana u stupnjeve</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Pretvara kut iz stupnjeva u radijane</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Pretvara kut iz stupnjeva u gone</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Pretvara kut iz gona u stupnjeve</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Prosjek najviše 10 argumenata odvojenih točkom sa zarezom</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum najviše 10 argumenata odvojenih točkom sa zarezom</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Maksimum najviše 10 argumenata odvojenih točkom sa zarezom</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binarna analiza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokruživanje bilo koje brojčane vrijednosti na zadani broj decimala (najviše deset)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtrira više brojčanih vrijednosti atributa i vraća 0 ili 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Pretvara tekst u brojčanu vrijednost</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Izdvaja dio teksta: tekst; početni položaj; duljina</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Zid beton&quot;;5;5) =&gt;beton</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Zapisuje brojčanu vrijednost kao tekst prema zadanom formatu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Dohvaća vrijednost atributa nadređenog elementa objekta</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Dohvaća vrijednost atributa podređenog elementa objekta</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim podnim površinama te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim stropnim površinama te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim vertikalnim plohama te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim podnim letvicama te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim materijalima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim otvorima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim krovnim otvorima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim otvorima vrata te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim nišama te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim zidovima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim prostorijama te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim stupovima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim makroima prozora te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim makroima vrata te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim krovnim prozorima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim prozorima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim vratima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim krovovima te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na svim susjednim slojevima krovova te zbraja rezultate ili ih spaja znakom &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Provjerava dodiruje li ili presijeca li objekt neki objekt zadane vrste (vraća 0 ili 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Dohvaća nadređene (PARENT) elemente armature.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; vrijednost_1; vrijednost_2; vrijednost_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Broj ugradbenih elemenata predgotovljenog elementa</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Grupa predgotovljenog elementa</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Broj makroa otvora predgotovljenog elementa</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Zbraja više vrijednosti</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Struka</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Upotreba</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Naziv objekta</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Pomoć i podrška</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izlaz</translation>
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
        <translation>Predstavljanje programa Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Sučelje: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Sučelje: Hijerarhija</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Sučelje: Atributi</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Promjena jezika</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Povezivanje kataloga s projektom</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Konfiguriranje prikaza kataloga u programu Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Odabir materijala iz kataloga u programu Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Izrada iskaza količina</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Osvježavanje podataka programa Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Čitanje izvješća o pogreškama programa Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Što je katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Konverzija baze podataka Rekon u katalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvaranje kataloga</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Izmjena parametara kataloga</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Upravljanje popisom nedavnih kataloga</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Spremanje kataloga</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Dupliciranje kataloga</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Ažuriranje kataloga u vašim projektima</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Vraćanje sigurnosne kopije</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Što je mapa</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Izrada nove mape</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Brisanje mape</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Izrezivanje/kopiranje mape</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Lijepljenje mape</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Promjena ikone mape</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Što je materijal</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Izrada novog materijala</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Brisanje materijala</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Izrezivanje/kopiranje materijala</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Lijepljenje materijala</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Što je komponenta</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Izrada nove komponente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Brisanje komponente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Izrezivanje/kopiranje komponente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Lijepljenje komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Što je veza</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Izrada nove veze</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Brisanje veze</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Izrezivanje/kopiranje veze</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Lijepljenje veze</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Što je atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Upravljanje favoritima atributa</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Brisanje atributa</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Izrezivanje/kopiranje atributa</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Lijepljenje atributa</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Upravljanje redoslijedom prikaza atributa</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Kako funkcioniraju formule</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Uređivač formula</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Izrada formule</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Traženje formula s pogreškama</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Tectora pomoć: Funkcije</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Tectora pomoć: Atributi</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Tectora pomoć: Vrata i prozori</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Favoriti formula</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Spremanje formule u favorite</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Upotreba formule iz favorita</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Upravljanje favoritima formula</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Pretraživanje kataloga</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Upravljanje filtrima pretraživanja</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Traženje i zamjena</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Predložak</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Što je predložak</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Izrada predloška</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Upravljanje atributima predloška</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Upravljanje predlošcima</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Uvoz/izvoz predloška</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Što je vanjska biblioteka</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Dodavanje vanjske biblioteke</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Upravljanje vanjskim bibliotekama</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Uvoz elemenata u katalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sinkronizacija elemenata kataloga</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Članak</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Prikaži članak</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopiraj poveznicu u međuspremnik</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Proširi sve</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sažmi</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Sažmi sve</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Cijeli katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Cijeli katalog (mape)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Cijeli katalog (mape 1. razine)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Odabir</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Odabir (mape)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Odabir (1. razina)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Cijeli katalog (materijali)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Odabir (materijali)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Ovaj regularni izraz zahtijeva previše izračuna: pretraživanje nije provedeno.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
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
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Ne koristi više</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Putanja</translation>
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
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Izmijeni parametre</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Datoteka biblioteke</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Datoteka kataloga</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>već postoji</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Ova adresa nije prihvaćena: može se učitati samo potpuna https adresa s nazivom poslužitelja.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sinkronizacija</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Svi elementi biblioteke</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Odabrani elementi u biblioteci</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Stvaranje atributa koji nedostaju</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributi za sinkronizaciju</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinkroniziraj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nema elemenata za izvoz.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Proširi sve elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sažmi sve elemente</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinkroniziraj</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pokreni pretraživanje</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Dodavanje moguće</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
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
        <translation>Dodavanje nije moguće</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Dodaj odabrane elemente</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Odaberi</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Odaberite atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Učitavanje ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Otkrivena je jedna ili više pogrešaka</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Za funkciju</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Traži i zamijeni</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>potrebno je odabrati atribut</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sažmi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopiraj vrijednost u međuspremnik</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>sada je u vašem međuspremniku!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinkronizacija</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Nijedan element nije sinkroniziran.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>element je sinkroniziran.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>elemenata je ažurirano.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Izmijeni parametre</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Ukloni odabranu vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktivno</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Popis vanjskih biblioteka nije spremljen: datoteku library_config nije moguće zapisati.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Nije pronađena pri otvaranju popisa: biblioteka ostaje na popisu.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Želite li ukloniti biblioteku?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosegnuli ste najveći dopušteni broj vanjskih biblioteka.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Kako izraditi vanjsku XML biblioteku</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Kako izraditi vanjsku biblioteku u Excelu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Ne koristi više</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Koristi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj putanju u međuspremnik</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Pozor: format datoteke Fic programa GIMI više nije podržan.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Sada svoju biblioteku GIMI možete izvesti u formatu XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novu vezu</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Materijal - trenutačni</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Veza nije moguća: petlja</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Veza nije moguća: petlja</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Tekst od %1 znakova.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Retci dulji od %1 znakova podijeljeni su za prikaz: te podjele nisu dio teksta.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Prikazan je samo početak ovog teksta od %1 znakova. Dvaput kliknite da biste ga otvorili cijelog u prozoru.</translation>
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
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Pozor, ovaj katalog već koristi drugi Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Želite li otvoriti ovaj novi katalog?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Izbornik</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Stvori novi Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otvori katalog (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni podatkovnu putanju</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Spremi Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Spremi Quillonne u novu mapu (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Ažuriraj projekte koji koriste ovaj katalog (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Poništi (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Ponovi (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pokreni pretraživanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Pokreni traženje formula s pogreškama</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Traženje i zamjena</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Proširi sve mape i materijale</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Sažmi sve mape i materijale</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Premjesti element(e) više u hijerarhiji (Ctrl + klik = postavi na početak)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Premjesti element(e) niže u hijerarhiji (Ctrl + klik = postavi na kraj)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Dodaj mapu (CTRL + klik = dodavanje do 10 mapa)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Dodaj novi materijal (CTRL + klik = dodavanje do 10 materijala)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Dodaj jedan ili više materijala prema predlošku atributa (CTRL + klik = dodavanje do 10 materijala)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Dodaj novu komponentu (CTRL + klik = dodavanje do 10 komponenata)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Dodaj jednu ili više komponenata prema predlošku atributa (CTRL + klik = dodavanje do 10 komponenata)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novu vezu</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Dodaj postojeću vezu</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj novi atribut</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Dodaj jedan ili više atributa prema predlošku atributa</translation>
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
        <translation>Zalijepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Prikaz i upravljanje predlošcima</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Spremi trenutačne atribute kao novi predložak</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premjesti</translation>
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
        <translation>Predlošci</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 za otvaranje pomoći</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Prikaži poruku: Atribut postoji -&gt; Ažurirati?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Prikaži poruku: Spremi sve -&gt; U redu</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Prikaži poruku: Hijerarhija = Upit prije brisanja</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Uvezi bazu podataka</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvaranje kataloga</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedavni katalozi</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Spremi kao</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni podatkovnu putanju</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Ažuriraj kataloge</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Vraćanje sigurnosne kopije</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Promijeni jezik</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Izvezi u Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Otvori mapu aplikacije</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Otvori mapu izvoza</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Otvori mapu parametara</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Otvori mapu kataloga</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Otvori odabranu podatkovnu mapu</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Otvori katalog u uređivaču teksta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Otvori datoteku jedinica</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Osvježavanje podataka programa Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Uredi datoteku VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Izvješće o pogreškama programa Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Otvori mapu STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Otvori mapu PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Otvori mapu PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Otvori mapu ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Otvori mapu USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Otvori mapu TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Prilagodi mape programa Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Vrati mape programa Quillon na zadano</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Poništi postavke &apos;Ne prikazuj više&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Još nije spremljeno</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Datoteka Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Vraćanje odabranog parametra na zadano je dovršeno</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Trenutačna verzija</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplikaciju je izradio</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>tim programa Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Sva prava pridržana.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Male ikone</translation>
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
        <translation>Vrlo velike ikone</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Podatkovna putanja</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Otvori podatkovnu putanju</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Otvori katalog</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Otvori ovaj katalog</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Ne otvaraj</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>Program se pri posljednjem pokretanju zaustavio tijekom otvaranja ovog kataloga: katalog nije ponovno otvoren.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Želite li ga ponovno otvoriti?</translation>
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
        <translation>Spremi</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Ne prikazuj više ovu obavijest</translation>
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
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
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
        <translation>Primijeni na sljedeće elemente</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Primijeni na sljedeće elemente</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>element i njegove podređene elemente</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podređeni elementi i atributi koji nisu u međuspremniku</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>ne brišu se</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>brišu se</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Dodaj u</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podređeni element</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bit će podređen elementu</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Dodaj kao 1. podređeni element</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Istorazinski element</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bit će na istoj razini kao</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Dodaj iza</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Predlošci</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Spremi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Odaberite ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Ukloni ikonu</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Vrsta </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Valjan naslov</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ovaj naslov je zaštićen.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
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
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Brisanje atributa</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznat atribut</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Ovaj atribut nije definiran u ovoj verziji programa Tectora; ostaje u predlošku.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Zalijepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Kopiraj atribut</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Zalijepi atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz / izvoz</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvezi favorite</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvezi favorite</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Uvoz je uspješno dovršen!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nema elemenata za izvoz.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Želite li zaista izbrisati karticu?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Predložak</translation>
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
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributa</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Mapa postavki programa Quillon ne postoji.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Datoteku model_config nije bilo moguće zapisati.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Popis atributa</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Nema atributa</translation>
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
        <translation>Razvrstavanje vaših mapa ili materijala</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Mapa može sadržavati mape ILI materijale</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Višestruko dodavanje</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Naslovi &amp; opis</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>S opisom -&gt; Razdjelnik:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Razdjelnik</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Ovdje odmah možete upisati naslove</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Razvrstavanje</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Dodaj sve atribute ovog kataloga</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Premjesti gore</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Premjesti dolje</translation>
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
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Po broju uzlazno</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po broju silazno</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po nazivu uzlazno</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po nazivu silazno</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premjesti</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Ostali atributi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznat atribut</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Želite li spremiti izmjene?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Preuzimanje ...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>drugi program upravo piše u bazu podataka; zatvorite ga i pokušajte ponovno</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>drugi program ostavio je nedovršenu transakciju u bazi podataka; najprije je otvorite u tom programu, a zatim pokušajte ponovno</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>bazu podataka nije moguće pročitati bez izmjene, što se ne radi; najprije je otvorite u njezinu vlastitom programu, a zatim pokušajte ponovno</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>bazu podataka nije moguće otvoriti</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>to nije baza podataka SQLite ili je oštećena</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>nema dovoljno memorije za čitanje baze podataka</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>vrijednost u bazi podataka dulja je od onoga što se čita</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite nije mogao pročitati bazu podataka: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>Qt-ov upravljački program za SQLite nije instaliran</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Traži i zamijeni</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Vrsta elementa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Broj atributa</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Tražena vrijednost</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Zamijeni s</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvori kalendar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabranog elementa</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ovaj padajući popis može se uređivati</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pokreni pretraživanje</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Zamijeni sve</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Ukloni ovaj atribut s popisa</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Prikaži element u hijerarhiji</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj putanju u međuspremnik</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Želite li zaista zamijeniti sve elemente?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>uspješno je zamijenjena s</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Neuspjeh</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Otkrivena je jedna ili više pogrešaka</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Za više informacija prikažite pojedinosti</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Prostorija</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Spremi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribut DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributi stambene površine</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Brzi odabir atributa</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Opseg prostorije</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Namjena</translation>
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
        <translation>Faktor za izračun stambene površine</translation>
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
        <translation>Opseg ...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Namjena ...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Vrsta površine ...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Popis vaših favorita</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Preimenuj ovaj favorit</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Dodaj ili ažuriraj favorit s trenutačnom konfiguracijom</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Izbriši ovaj favorit</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Odredite naziv favorita</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pokreni pretraživanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Pokreni traženje formula s pogreškama</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nije pronađena nijedna formula s pogreškom!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Zaustavi traženje formula s pogreškama</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Zaustavi</translation>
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
        <translation>Traži mape</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Traži materijale</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Traži komponente</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Traži veze</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Odaberite sve vrste.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Morate odabrati barem 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>U naslovima ili atributu 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>U svim atributima</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>U određenom atributu</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Broj atributa</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Trenutačni tekst nije broj.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Način pretraživanja</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Sadrži</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Točno podudaranje</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Počinje s</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Završava s</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regularni izraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Razlikuj velika i mala slova</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Vrati zadane postavke</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Ukloni ovaj atribut s popisa</translation>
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
        <translation>nije JSON objekt</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>premašilo je %1 koraka</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>zauzimalo je više od %1 bajtova memorije</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>veza ne daje pristup bazi SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>upiti se ne mogu ograničiti: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>čitanje tablice %1 zaustavljeno je: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>tablica %1 je pogled, ne čita se</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Proširi sve elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sažmi sve elemente</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Ništa</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkcija_Površina_poda</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkcija_Površina_stropa</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkcija_Površina_zida</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkcija_Površina_podne_letvice</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkcija_Dodatni_materijali</translation>
    </message>
    <message>
        <source>et</source>
        <translation>i</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>ili</translation>
    </message>
    <message>
        <source>non</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Drugi korijen</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Apsolutna vrijednost</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokruživanje na najbliži cijeli broj</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokruživanje na manji cijeli broj</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokruživanje na veći cijeli broj</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Vrijednost teksta</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Decimalno zaokruživanje</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favoriti materijala</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favoriti komponenata</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoriti formula</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Svi atributi programa Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznat atribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalni broj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Potvrdni okvir</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Uređivi padajući popis - Tekst</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Uređivi padajući popis - Decimalni broj</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Uređivi padajući popis - Cijeli broj</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neuređivi padajući popis - Cijeli broj</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Tekst - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Cijeli broj - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Decimalni broj - Formula</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>dodatni element</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>dodatnih elemenata</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Broj atributa</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Naziv atributa</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Vrsta atributa</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Korisnički atribut</translation>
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
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>POPIS IZBORA</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Odaberite atribut &apos;@xxx@&apos; i opis alata prikazat će njegov naziv!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>U tekstu nije pronađen nijedan broj.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Excel funkcija</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Python funkcija</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>VBS funkcija</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, nepoznat broj atributa!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARDNI</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ništa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; nije ispravno</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaksa nije valjana</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematičan znak</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>broj navodnika nije ispravan</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>broj znakova &apos;@&apos; nije ispravan</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>broj zagrada nije ispravan</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Uvjet se mora pisati _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Uvjet se mora pisati _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Uvjet se mora pisati _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula završava nevaljanim znakom</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ako</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Inače</translation>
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
        <translation>Pojedinosti funkcije</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Podna obloga</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Površina stropa</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Površina zida</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Podna letvica</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materijali</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitektura - količine</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Općenito</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Opća arhitektura</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indeks planova</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, stambena površina, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Sloj</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženjerstvo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, prozori</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajobrazno uređenje</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizam</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Toplinska izolacija</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Nacrt</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitektura - posebno</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modeler terena</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitektura - krovni pokrov</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Pametne raspodjele</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Ugradbeni elementi</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Razni predgotovljeni konstrukcijski elementi</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalacije - grijanje</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalacije - ventilacija</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalacije - elektroinstalacije</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalacije - vodovod i kanalizacija</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalacije - dodatno</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Upravitelj objekata</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Katastar vodova</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Modul internih proširenja</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributi materijala</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Tectora izdanje 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Tectora izdanje 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Građevinski atributi AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Predlošci projekata</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Partnerski modul - radovi</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Čelične konstrukcije</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Partnerski modul - inženjerstvo</translation>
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
        <translation>Posebni predgotovljeni konstrukcijski elementi 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Posebni predgotovljeni konstrukcijski elementi 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Partnerski modul 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Niskogradnja</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Provjera preklapanja</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Uvozni atribut</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinirano</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Ništa</translation>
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
        <translation>Nije pronađena nijedna verzija programa Tectora.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Nijedna mapa programa Quillon nije prilagođena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Mape programa Quillon uspješno su prilagođene.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Nijedna mapa programa Quillon nije vraćena na zadano.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Mape programa Quillon uspješno su vraćene na zadano.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: atributi datoteke %2 nisu učitani, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>prevelika je (%1 bajtova, najviše %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>nije čitljiva</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>sadrži pogrešku</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 nije upotrebljiva: njezinu datoteku %2 nije moguće pročitati, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>nije obična datoteka</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>tablicu %1 nije bilo moguće pročitati: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Nisu učitani svi nazivi i popisi izbora atributa iz Tectora - Orvane iz %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Po broju uzlazno</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po broju silazno</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po nazivu uzlazno</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po nazivu silazno</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Prilagođeni redoslijed</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje prilagođenim redoslijedom</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Želite li spremiti izmjene?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Izmjene ostaju u prozoru.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Struka</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Vrsta objekta</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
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
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Spremi kao</translation>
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
        <translation>Zalijepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Vrati datoteku VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Pokreni traženje formula s pogreškama</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Prijevod</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvori uređivač formula</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši sve</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <translation>Zalijepi</translation>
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
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Bočna površina</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Srednja površina</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Struka</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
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
        <translation>redak %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ovaj format datoteke nije podržan.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>Broj nepročitanih redaka datoteke: %1. To nisu pravila VOB (pravilo počinje s „#” i sadrži pet znakova „#”).
Bit će uklonjeni iz datoteke pri sljedećem spremanju.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>mapa se ne može stvoriti</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>kopija se ne može ponovno pročitati</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Sigurnosna kopija: izvorna datoteka</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Vrati datoteku VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Datoteka VOB nije pronađena.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Želite li spremiti izmjene?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Spremi kao</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>Broj redaka datoteke koji nisu pravila VOB i neće biti spremljeni: %1.
Želite li spremiti datoteku bez tih redaka?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Datoteka VOB nije spremljena: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Pravilo %1 sadrži %2 u stupcu „%3”: taj se znak ne može zapisati u pravilo datoteke VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Datoteka se ne može zapisati.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Zapisana datoteka ne može se ponovno pročitati.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nije ispravno</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>broj navodnika nije ispravan</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>broj znakova &apos;@&apos; nije ispravan</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaksa nije valjana</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznat atribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>broj zagrada nije ispravan</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula završava nevaljanim znakom</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Za sve vrste objekata</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Za objekte vrste</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S bilo kojom strukom</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>Sa strukom</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>I s bilo kojom jedinicom</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>I s jedinicom</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Ovaj objekt uvijek će se zanemariti u iskazu količina</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Izračun će se uvijek provesti</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Izračun će se provesti ako</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>U suprotnom, ovaj objekt zanemarit će se u iskazu količina.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>prijelom retka</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>opisi, izvješća, određivanje količina</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Određivanje količina prema normi VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Uređivač formula nije dostupan u ovoj verziji.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Želite li zaista izbrisati ove elemente?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Nije pronađena nijedna formula s pogreškom!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Danas</translation>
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
        <translation>Izrada</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Izmijeni parametre</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Konvertiraj</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Ovaj katalog već postoji.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Naziv odabrane mape mora završavati s &apos;.prj&apos;, nažalost</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Svi parametri ovog projekta nalaze se u STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Ova baza podataka je baza komponenata.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Ova baza podataka već je Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Pozor, pogrešna konfiguracija verzije programa Tectora i podatkovne putanje</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>može dovesti do gubitka podataka ili oštećenja kataloga</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Želite li nastaviti</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Parametri nisu promijenjeni: u mapu kataloga nije moguće pisati.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Katalog nije izrađen: u ovu mapu nije moguće pisati. Odaberite drugu.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Ova baza podataka (%1) ne može postati katalog.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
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
        <translation>Želite li izbrisati ovaj favorit?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Želite li spremiti izmjene?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Naslov ne može ostati bez teksta.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Znak &apos; | &apos; nije dopušten, nažalost!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Ovaj naslov već postoji, njegovi parametri bit će ažurirani!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Izrada</translation>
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
        <translation>Slojevi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil površine</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ništa</translation>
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
        <translation>nedostaje polje %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>memo datoteka je prevelika: %1 bajtova</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>nije dBase tablica (prekratka)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>nije dBase tablica (bajt verzije %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>nije dBase tablica (zaglavlje od %1 bajtova, zapisi od %2 bajtova)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>polje %1 prelazi kraj zapisa</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>zaglavlje najavljuje %1 zapisa, datoteka ih sadrži %2: čitaju se oni</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>bajt %1 nije znak Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>memo datoteka nedostaje</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>memo datoteka ne navodi veličinu bloka</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>memo blok %1 nalazi se iza kraja memo datoteke</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>memo blok %1 prelazi kraj memo datoteke</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>memo tekst od %1 bajtova, više od %2 koje vrijednost kataloga može sadržavati</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>pročitani memo tekstovi premašuju %1 bajtova memo datoteke i još %2: njezini zapisi dijele memo blokove, tablica se ne čita</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>nema zapisa %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1” nije broj</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>cjelobrojno polje od %1 bajtova</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>binarni broj od %1 bajtova</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>„%1” nije memo blok</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>grebenjača</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>kutija za roletu</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>dimnjak</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>izmjena</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>rog</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>pokrov</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>ploča</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>instalacijski element</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>proizvoljni element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvostruka kliješta</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>jednostruka kliješta</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>kat</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>nadvoj</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>zid</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>podrožnica</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>podrožnica-rog</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>prostorije</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>prostorije - pod</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>prostorije - zid</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>prostorije - sokl</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>prostorije - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>stup krovišta</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>stup</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>greda</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>temeljna ploča</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>završni radovi</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>temelj samac</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>gredica</translation>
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
        <translation>Istorazinski element</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podređeni element</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Odgovara oznaci/materijalima u programu Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Materijal može sadržavati komponente ili veze</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Ovaj materijal koristi se</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>put(a) kao veza</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Materijal može sadržavati ISKLJUČIVO komponente</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Odgovara izračunatim elementima koji se prikazuju u izvješćima programa Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponenta ne može sadržavati podređene elemente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Veza</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Prečac do komponenata drugog materijala</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Veza ne može sadržavati podređene elemente</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>ili</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>nema aplikacije za slanje zahtjeva</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS nije dostupan</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>nema odgovora unutar %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>čitaju se samo https adrese: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>za %1 nije dopušten ni rok ni veličina</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>preusmjeravanje na adresu koja nije https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>poslužitelj je odgovorio HTTP statusom %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>odgovor premašuje %1 bajtova</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Naziv osobne mape „%1” nije ni u jednom poznatom kodiranju: Quillon u njoj ne pronalazi svoju mapu postavki, a postavke ove sesije neće se spremiti.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>datoteka nije pronađena</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>nema podatkovne mape za koš za smeće</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>mapu koša za smeće nije moguće izraditi: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>koš za smeće se ne koristi: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>simbolička poveznica: ništa se ne zapisuje kroz nju, ostavljena je kakva jest</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, ostavljeno kakvo jest</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD u nazivu zamjenjuje bajtove bez poznatog kodiranja: ništa se ne stvara</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>nema naziva datoteke</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>simbolička poveznica na %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, koji ne postoji</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>nema naziva mape</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>obična datoteka</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>simbolička poveznica</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>imenovana cijev</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>uređaj</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>utičnica</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>nije obična datoteka</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>nije obična datoteka: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>datoteka je prevelika: %1 bajtova, najviše %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>ugniježđeno dublje od %1 razina</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>neispravan JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>radna knjiga nije mogla biti stvorena</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: bajtovi bez poznatog kodiranja, nisu preuzeti pod drugim nazivom</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>pristup odbijen</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operacija nije dopuštena</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>nema datoteke ni mape tog naziva</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>datoteka već postoji</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>to je mapa</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>to nije mapa</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>mapa nije prazna</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>datotečni sustav samo za čitanje</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>nema više mjesta na disku</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>prekoračena kvota diska</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>datoteka je prevelika</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>previše razina simboličkih poveznica</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>naziv datoteke je predug</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>premještanje između dva datotečna sustava nije moguće</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>resurs je zauzet</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>datoteka se upravo izvodi</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>previše otvorenih datoteka</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>previše otvorenih datoteka u sustavu</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>pogreška ulaza/izlaza</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>neispravan opisnik datoteke</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>neispravan argument</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>uređaj ili adresa nisu pronađeni</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>nema uređaja te vrste</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>resurs privremeno nedostupan</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>nedovoljno memorije</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>sistemski poziv prekinut</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operacija nije podržana</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>funkcija nije podržana</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>vrijednost je prevelika za svoj tip</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>nije JSON objekt</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>postavke nisu mogle biti zapisane</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>simbolička poveznica: ne slijedi se, ne koristi se kao koš</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>nije mapa: %1, ne koristi se kao koš</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>pripada drugom korisniku (uid %1), ne koristi se kao koš</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>datoteka je ostala kakva je bila; njezina prethodna inačica čuva se i u %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>datoteka je zapisana samo djelomično; njezina prethodna inačica čuva se u %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>druga je datoteka zauzela njezino mjesto tijekom pisanja: ništa se u nju ne zapisuje</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>datoteka je premještena ili zamijenjena tijekom otvaranja</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>datoteka se već čita</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite nema datotečni sustav kojim bi čitao</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Program za otvaranje %1 neočekivano se zaustavio.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Program za otvaranje %1 nije pronašao nijedan program za otvaranje (izlazni kôd %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Program za otvaranje %1 nije uspio (izlazni kôd %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Program za otvaranje %1 nije se mogao pokrenuti.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>To nije potpuna adresa: ne počinje shemom poput https: ili file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Nijedan program to nije mogao otvoriti.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Nije instaliran nijedan program za otvaranje: %1 nije pronađen u mapama varijable PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>drugi je unos preuzeo ovaj naziv tijekom brisanja: ostavljen je kakav jest</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>kopiju koristi drugi program koji je drži zaključanom: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>nije obična datoteka s jednim jedinim imenom</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>izradio ju je korisnik koji ne smije pisati u datoteku</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>mogu je mijenjati i drugi korisnici osim njezina autora</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>bez bilješke</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>njezina bilješka</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>njezina se bilješka ne čita kao bilješka kopije</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>njezina bilješka pripada drugoj datoteci</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>njezina bilješka pripada drugoj kopiji</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>izradio ju je drugi korisnik, a ne autor njezine bilješke</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>ne sadrži ono što navodi njezina bilješka</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>ne može se pročitati</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>nije vraćena</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, redak %2: vrijednost od %3 znakova skraćuje se na prvih %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Datoteku nije moguće pročitati: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Čini se da je datoteka prazna, nažalost</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Čini se da datoteka nije katalog, nažalost</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ovaj naslov je zaštićen.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>jedan je od naziva datoteka koji nisu dopušteni u sustavu Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>jedan je od znakova koji nisu dopušteni u sustavu Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Naziv kataloga ne smije biti dulji od 27 znakova</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Stvaranje mape sigurnosnih kopija nije uspjelo.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Sigurnosna kopija: izvorna datoteka</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>nije moguće premjestiti u mapu sigurnosnih kopija</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>nije moguće kopirati u mapu sigurnosnih kopija</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>sada je u vašem međuspremniku!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>Broj znakova &apos; / &apos; nije ispravan, nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>Broj dana nije valjan (jednak 0), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>Broj mjeseca nije valjan (jednak 0), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>Broj mjeseca nije valjan (veći od 12), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>Broj dana nije valjan (veći od 30), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>Broj dana nije valjan (veći od 29), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>Broj dana nije valjan (veći od 31), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>Broj godine nije valjan (2 ili 4 znamenke), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>Broj dana nije valjan (veći od 28), nažalost!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Datoteka &apos;.prj&apos; ne postoji u mapi PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>Projekt morate povezati u programu Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Napredno upravljanje resursima</translation>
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
        <translation>poveži postojeći projekt</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Naziv datoteke ne smije biti dulji od 27 znakova, naziv datoteke je skraćen.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Projekt ne postoji u privremenoj mapi programa Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Ovom projektu trenutačno nije dodijeljen nijedan katalog.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>katalog dodijeljen ovom projektu nije pronađen</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>ne postoji, nije je moguće otvoriti, nažalost</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nije definirana nijedna putanja.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Datoteka nije dostupna</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>U datoteci je otkrivena pogreška</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Pretvori u velika slova</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Pretvori u mala slova</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zamijeni velika i mala slova</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Veliko početno slovo</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Velika početna slova svih riječi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Upotrijebi tekst atributa &apos;Šifra&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Upotrijebi tekst atributa &apos;Šifra&apos; velikim slovima</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Upotrijebi tekst atributa &apos;Šifra&apos; malim slovima</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Upotrijebi traženu vrijednost</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Upotrijebi traženu vrijednost velikim slovima</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Upotrijebi traženu vrijednost malim slovima</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Određivanje veličine slike nije uspjelo, nažalost.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Veličina odabrane ikone veća je od 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Odaberite manju ikonu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Korisnički atribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Uvozni atribut</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznat atribut</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atribut programa Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalni broj</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>prethodnu sigurnosnu kopiju nije bilo moguće odložiti</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Datoteka je prevelika da bi bila katalog: %1 MB (najviše %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Datoteka postavki „%1” (%2) nije se mogla pročitati: koriste se njezine zadane vrijednosti.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Datoteka je odložena kao:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Nije se mogla odložiti: ostaje na svom mjestu i neće biti zamijenjena.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modeli atributa</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>omiljene prostorije</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>omiljene formule</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>popis knjižnica</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>redoslijed atributa</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>mogućnosti pretraživanja</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>omiljeni atributi</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>nedavni katalozi</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>predložene jedinice</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>zapamćeni odgovori</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>posljednji odabiri prozora</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>postavke prozora</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Ovi unosi datoteke postavki „%1” (%2) ne mogu se pročitati: neće biti zadržani pri spremanju.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Datoteka je prevelika za čitanje</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Pomoć se ne prikazuje: %1 nije web-adresa.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>nije JSON popis</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>nije JSON objekt</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Datoteka postavki „%1” (%2) sadrži tekstove koji nisu u UTF-8: ne čitaju se i koriste se njihove zadane vrijednosti, ostale vrijednosti datoteke zadržavaju se.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>nije zamijenjena: nije ju bilo moguće ni pročitati ni skloniti</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>nije zamijenjena: nije obična datoteka i nije ju bilo moguće skloniti</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>nije zamijenjena: njezina sigurnosna kopija nije uspjela</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Mapa %1 nije otvorena.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Datoteka %1 nije otvorena.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Adresa %1 nije otvorena.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomoć nije dostupna.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Datoteka %1 nije pronađena.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>nema dostupnog XML parsera</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>dio nije bilo moguće pročitati</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>dijeljeni niz „%1” ne postoji</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>„%1” nije logička vrijednost</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>„%1” nije broj</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>više od %1 redaka: list se čita do retka %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>ćelija %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>više od %1 ćelija s vrijednošću: list se čita do retka %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>više od %1 bajtova teksta: list se čita do retka %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>redak %1 izvan lista</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>više od %1 ćelija: list se čita do retka %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>referenca ćelije „%1” nije valjana</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>ćelija izvan lista u retku %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>ćelija s više od %1 bajtova teksta: list se čita do retka %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>dio %1 nedostaje</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>niz dulji od %1 bajtova: list se čita do prve ćelije koja koristi niz iza te granice</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>više od %1 nizova ili %2 bajtova teksta: list se čita do prve ćelije koja koristi niz iza te granice</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>nema dijela radne knjige</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 nije radna knjiga</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>list „%1” nema dio</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>radna knjiga nema nijedan list</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>nema lista %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elementi ugniježđeni dublje od %1 razina</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>vrijednost atributa dulja od %1 bajtova</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>zadane vrijednosti atributa njegove definicije tipa dokumenta premašuju ukupno %1 bajtova u svim njegovim elementima</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>početna oznaka ili početne oznake gotovo bez ičega između njih ovdje zauzimaju više od %1 bajtova, više nego što parser čita odjednom</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>deklarira entitet „%1” (entiteti se ne čitaju)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>dokument odbijen: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>nema dostupnog XML parsera</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>traženo nije u njegovih prvih %1 bajtova</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>dokument nije bilo moguće pročitati</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>nedovoljno memorije za čitanje dokumenta</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>tekst elementa &lt;%1&gt; dulji je od %2 bajtova</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>dokumenti u kodiranju EBCDIC se ne čitaju</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>dokumenti u UCS-4 s redoslijedom bajtova 2143 ili 3412 se ne čitaju</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>komentar je dulji od %1 bajtova</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>instrukcija obrade dulja je od %1 bajtova</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>odjeljak CDATA izvan korijenskog elementa dulji je od %1 bajtova</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>odjeljak CDATA u elementu &lt;%1&gt; dulji je od %2 bajtova</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>vrijednost atributa elementa &lt;%1&gt; dulja je od %2 bajtova</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>literal njegove deklaracije tipa dokumenta dulji je od %1 bajtova</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>tekst izvan korijenskog elementa dulji je od %1 bajtova</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>tekst u elementu &lt;%1&gt; dulji je od %2 bajtova</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>element &lt;%1&gt; ima više od %2 atributa</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>više od %1 važećih deklaracija imenskih prostora na elementu &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>kodiranje „%1” se ne čita</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>početna oznaka elementa &lt;%1&gt; dulja je od %2 bajtova</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>njegova XML deklaracija dulja je od %1 bajtova</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>njegova definicija tipa dokumenta deklarira više od %1 zadanih vrijednosti atributa</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>simbolička veza odbijena</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>mapa nije pronađena</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>nije ZIP arhiva</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>više od %1 stavki: arhiva odbijena</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>stavku %1 nije moguće pročitati</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>stavke dijele svoje bajtove (stavka %1, %2, preklapa druge): arhiva odbijena</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>oštećen imenik stavki (pogreška %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>nema stavke %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>simbolička veza</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>šifrirana stavka</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>više od %1 bajtova</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>stavku nije moguće otvoriti</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>oštećena stavka (pogreška %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>raspakirana arhiva imala bi više od %1 bajtova (%2 puta njezinih %3 bajtova, najviše %4): arhiva odbijena</translation>
    </message>
</context>
</TS>
