<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Editar las opciones de:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>No hay ningún elemento de la jerarquía seleccionado.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Lo sentimos, el elemento actual no puede recibir vínculos</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>Este catálogo no contiene ningún vínculo.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Añadir un nuevo atributo</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Añadir un vínculo ya existente</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Vínculo imposible: bucle</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizar los catálogos</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Mostrar / ocultar las descripciones de la jerarquía</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Mover los materiales a una nueva carpeta</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Mostrar las plantillas</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Guardar los atributos actuales como nueva plantilla</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Mostrar biblioteca externa</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestión del orden personalizado</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>¿Desea mostrar las plantillas de atributos?</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Aceptar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Aceptar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Aceptar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Aceptar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atributo de Tectora</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Mostrar la vista previa de la textura</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Elegir textura</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>La textura elegida no parece existir</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Examinar textura</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Los más utilizados</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Los más recientes</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Añadir</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Salir</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Seleccionar un favorito</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportar favoritos</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Quitar de favoritos de materiales</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Quitar de favoritos de componentes</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Quitar de favoritos de fórmulas</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Añadir a favoritos de materiales</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Añadir a favoritos de componentes</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Añadir a favoritos de fórmulas</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copiar el número al portapapeles</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copiar el nombre al portapapeles</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>¡La importación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Números de atributo no definidos en esta versión de Tectora, no importados: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>¡La exportación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>No se han podido guardar los favoritos en attribute_config; se guardarán la próxima vez que se cierre esta ventana.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Examinar los atributos</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>El título no puede quedar vacío.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Este título es correcto, ¡sin problema!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atributo de Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice del elemento elegido</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Esta lista desplegable es editable</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir el calendario</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grupo Relleno</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atributo de Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Sombreado</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Estilo de superficie</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice del elemento elegido</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Superficie de imagen</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Mostrar la vista previa de la superficie de imagen</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Elegir textura</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Abrir el editor de fórmulas</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorear las parejas de paréntesis</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Abrir los favoritos</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>carácter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caracteres</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Grupo Capa</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atributo de Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice del elemento elegido</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Trazo</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Lista de capas</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Este valor no es un número permitido aquí: no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Este texto supera los %1 caracteres, la longitud permitida: no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Mostrar el material</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Lista de sus componentes</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Mostrar el componente</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Elegir un icono</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Título </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Gestión de iconos</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Restablecer icono de carpeta</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Ningún icono</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Examinar icono</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Los más utilizados</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Los más recientes</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Nombre del favorito</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grupo Local</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atributo de Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice del elemento elegido</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>¡Atención: número de atributo desconocido!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Atributos adicionales</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Plantilla de conjunto de atributos</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiar la ruta al portapapeles</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>¿Realmente desea restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>El catálogo se ha restaurado.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Para deshacer esta restauración, debe restaurar la copia de seguridad n.º</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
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
        <translation>No se ha reconocido esta base de datos.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>No se ha definido ninguna ruta.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Este formato de archivo no es compatible.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Si este archivo es un archivo CSV, es necesario cambiar la extensión.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>No se ha podido acceder a esta dirección.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Su tipo no aparece en sus primeros %1 MB: el resto del archivo no se ha leído.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Fórmula que se debe modificar directamente desde Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>¡Esta fórmula parece correcta!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Esta fórmula es una fórmula de &apos;Usuario&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Para modificarla, deberá hacerlo desde Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Grupo Capa</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grupo Relleno</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grupo Local</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>¿Realmente desea pegar el atributo en los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>¿Realmente desea pegar los atributos en los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>ya existe, ¿desea actualizarlo?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>¿Dónde desea añadir este elemento?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>¿Dónde desea añadir estos elementos?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Raíz de la jerarquía</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>¿Desea corregir las {x} fórmulas idénticas?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>¡No se ha encontrado ninguna fórmula con errores!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Adición</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cortar/Pegar</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Desplazamiento a carpeta</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Cambio de icono</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Eliminar atributo</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Cortar atributo</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>modificación de atributo</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>modificación</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Atención: este catálogo ya está siendo utilizado por otro Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>La conversión de este tipo de base de datos no está disponible.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Este catálogo no existe.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>No se puede leer el catálogo: no se ha abierto.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>No se puede crear la carpeta de parámetros de este catálogo.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Ninguna versión instalada de Tectora puede abrir este catálogo.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Conversión de la base de datos</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>No se ha podido convertir la base de datos: no se ha creado ningún catálogo.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>No se puede crear la carpeta de parámetros de este catálogo: el estado de la visualización no se conservará y el guardado en esta carpeta fallará.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modificar la ruta de datos</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Algunos atributos no existen en la ruta de datos elegida,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>¿Desea eliminar estos atributos del catálogo?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Se han detectado errores al leer el catálogo</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>¿Desea guardar su trabajo?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Guardando el catálogo...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>No se recomienda utilizar &apos;test&apos; como nombre de catálogo</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora no lo mostrará</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>El nombre del catálogo no debe superar los 27 caracteres</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>actualmente</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el material.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el componente.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>¿Realmente desea eliminar este elemento?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>¿Realmente desea eliminar estos elementos?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>No puede eliminar este material: todavía se utiliza como vínculo.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>No puede eliminar esta carpeta: algunos de sus materiales se utilizan como vínculo.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>No se puede pegar: estos materiales vinculados no existen en este catálogo</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>contiene 1 hijo</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>¿Desea añadirlo también</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>contiene hijos</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>¿Desea añadirlos también</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Con el hijo</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Con los hijos</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Sin el hijo</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Sin los hijos</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>¿Qué desea hacer</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>elementos ya existen</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Actualizar con sus hijos</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Reemplazar con sus hijos</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplicar con sus hijos</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Vínculos: bucle detectado</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>No se puede pegar este vínculo</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>La sincronización no se ha deshecho.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>La sincronización no se ha rehecho.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Un elemento sincronizado ya no está en el catálogo: no se ha modificado nada.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Vínculos: cadena demasiado larga, el resto no se muestra</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>El catálogo no se ha creado: sus archivos no se pueden escribir.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>El archivo de este catálogo fue modificado por otro programa desde que se abrió o se guardó por última vez: guardarlo reemplazará esos cambios (el archivo actual se conservará en las copias de seguridad).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>%1 números de atributo más, no listados</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Estos archivos del catálogo no se escribirán: son enlaces o archivos especiales, que se dejan tal cual. El catálogo se abre sin ellos.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>El archivo de bloqueo de este catálogo no se ha escrito: los demás usuarios no serán avisados de que está abierto.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>El catálogo no se ha guardado con este nombre.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>No se encuentra el archivo de rutas de este catálogo, y su versión de Tectora o su ruta de datos es desconocida.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>No se puede crear la carpeta de parámetros: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Restaurar esta versión</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Dejar el catálogo como está</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>El último guardado de este catálogo no terminó: puede estar incompleto. Su versión anterior se conserva en %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>¿Desea restaurar esta versión?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>La versión anterior del catálogo no se ha restaurado: sigue en %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>La versión anterior del catálogo se ha restaurado.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Parece que otro programa está guardando este catálogo, o que otro programa está usando la copia de su versión anterior, %1: el catálogo puede estar incompleto. No se restaura nada; la pregunta se hará de nuevo en la próxima apertura.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>La versión anterior del catálogo no se ha restaurado: otro programa está usando su copia %1. El catálogo se queda como está; la pregunta se hará de nuevo en la próxima apertura.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Su versión anterior sigue en %1: la pregunta de restaurarla se hará de nuevo en la próxima apertura.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Detección de duplicados en la carpeta</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>el archivo no es un catálogo (elemento raíz &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Elemento desconocido o mal colocado omitido: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Carpeta sin nombre omitida con su contenido</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Vínculo sin nombre omitido</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Elemento sin atributos omitido: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Elemento sin título omitido</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Atributo sin número omitido en &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Atributo repetido omitido en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Número de atributo no válido omitido en &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Este catálogo utiliza vínculos, que no son compatibles con Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 se negará a abrir este catálogo.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Material vinculado omitido, su título ya está en uso: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Vínculos: bucle detectado</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Atributo omitido en &apos;%1&apos;: número %2 desconocido, más allá de los %3 números desconocidos que un catálogo puede nombrar (línea %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>El archivo de visualización de este catálogo no se puede leer: el catálogo se abre sin las carpetas desplegadas ni la selección que guardaba.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Nombre del catálogo</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Versión de Tectora que se utilizará</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Dónde guardar el catálogo</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Carpeta STD (recomendado)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Datos procedentes de</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Proyecto de Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Elegir el proyecto de Tectora (archivo TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Ruta de la base de datos</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Catálogo de demostración</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Mostrar este catálogo en el explorador de archivos</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Quitar este catálogo de la lista</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>No se puede eliminar: catálogo de demostración</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>No se puede eliminar: catálogo activo</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>El catálogo no se ha guardado.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>No se ha podido crear la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>El catálogo no se ha guardado: el archivo generado no se podría volver a leer. Se conserva el archivo anterior.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Al guardar, se han eliminado de estos elementos caracteres que el formato XML no puede contener:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Estos materiales tenían un título ya utilizado y se han guardado con otro título:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Estos atributos no se han guardado: Tectora no los conoce o su valor no es válido.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>El archivo de visualización no se ha escrito: en su lugar hay un enlace o un archivo especial, que se deja tal cual.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>El catálogo se ha guardado, pero sus ajustes de visualización (selección, carpetas desplegadas) no se han podido escribir.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizar los catálogos</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Problema al guardar el catálogo en el prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>La carpeta PRJ no es válida</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>no se ha encontrado</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Ningún proyecto utiliza este catálogo.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>No se ha actualizado ningún catálogo.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>No se han podido comprobar los proyectos de versiones de Tectora anteriores a 2025: es posible que se haya actualizado un proyecto abierto en Tectora.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Algunos catálogos se han omitido porque están en uso.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora le propondrá actualizarlo</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Actualización de catálogos finalizada</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>No hay ninguna instalación de Tectora cargada.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Estos proyectos no se actualizarán: su catálogo no es un archivo normal (un enlace o un archivo especial), se deja tal cual.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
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
        <translation>Componente</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definir el tipo de base de datos</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>no se ha podido leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>no se ha podido leer el libro: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Favoritos de Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>No se ha podido leer ningún artículo: la lista de precios no se convierte.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: la fila %2(rowid %3) contiene un valor de más de %4 bytes; se omite</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>un carácter UTF-16 aislado, que no designa ninguno, se sustituye por U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>¡Índice no válido!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Valor añadido -&gt; ¡no encontrado en la lista desplegable!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Versión de Tectora que se utilizará</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Informe de errores de Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Eliminar el archivo</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>No se ha encontrado ningún informe de errores.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>¿Desea eliminar este informe?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>¡La exportación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Vínculos no incluidos: %1. El formato Excel no admite vínculos: se escriben solo a título informativo y no se volverán a leer desde este archivo.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>El archivo %1 está abierto en otro programa.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>No se ha podido escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>El catálogo no se ha exportado a Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>el valor del atributo %1 del elemento «%2» supera los %3 caracteres, el límite de una celda de Excel</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>el nombre del elemento «%1…» supera los %2 caracteres, el límite de una celda de Excel</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 filas no caben en una hoja de Excel, que admite como máximo %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>no se ha podido crear el libro</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>el libro escrito no se puede volver a leer: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>el libro escrito no se puede volver a leer: fila %1, columna %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>el libro escrito no se puede volver a leer: %1 filas en lugar de %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Acabados</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Tipo de acabado </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Información / atributo que recuperar</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Capas que evaluar</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Observaciones sobre los acabados</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Si se seleccionan varias capas, se suman o se enumeran en orden alfanumérico (carácter separador &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Rodapié</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Paramento vertical (muro)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiales adicionales</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Abrir los favoritos</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>La línea de esta fórmula ya no existe: la fórmula no se ha guardado.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>El editor permanece abierto con su texto.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>carácter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Puertas, ventanas</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Cree su fórmula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Acabados</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorear las parejas de paréntesis</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>La carpeta de ajustes de Quillon no existe.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>No se ha podido escribir el archivo formula_fav_config.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Gestor de fórmulas</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>familia «%1»</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>fórmulas de la familia «%1»</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>fórmula «%1» de la familia «%2»</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoritos de fórmulas</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Abrir el gestor de sus favoritos</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Guardar esta fórmula en</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>La fórmula no se ha añadido a sus favoritos: no se ha podido escribir el archivo de favoritos.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>La fórmula se ha añadido a sus favoritos</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>¿Desea abrir el gestor de fórmulas favoritas?</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Elegir un icono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Eliminar el icono</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Título válido</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Archivo de imagen</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>carácter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Información de las fórmulas seleccionadas</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Abrir el editor de fórmulas</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorear las parejas de paréntesis</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>El título no puede quedar vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Este título es correcto, ¡sin problema!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>¿Desea eliminar esta fórmula favorita?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Matemáticas generales</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometría</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Unidades y conversión de ángulos</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Análisis de datos y texto</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funciones Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Cuadrado de un número (potencia 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Logaritmo neperiano</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determina el signo -&gt; devuelve 1 si &gt;0 | 0 si es igual a 0 | -1 si &lt;0</translation>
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
        <translation>Seno hiperbólico</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Coseno hiperbólico</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Tangente hiperbólica</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Redondea al entero más próximo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Redondea al valor entero inferior</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Redondea al valor entero superior</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Convierte un ángulo de radianes a grados</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Convierte un ángulo de grados a radianes</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Convierte un ángulo de grados sexagesimales a grados centesimales</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Convierte un ángulo de grados centesimales a grados sexagesimales</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Media de hasta 10 argumentos separados por punto y coma</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Mínimo de hasta 10 argumentos separados por punto y coma</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Máximo de hasta 10 argumentos separados por punto y coma</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Análisis binario</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Redondeo de cualquier valor numérico al número de decimales especificado (hasta diez)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtra varios valores numéricos de un atributo y devuelve 0 o 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Convierte un texto en valor numérico</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Extrae una parte de un texto: texto; posición inicial; longitud</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Muro hormigón&quot;;6;8) =&gt;hormigón</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Escribe un valor numérico en forma de texto según un formato</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Permite obtener el valor del atributo del padre del objeto</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Permite obtener el valor del atributo del hijo del objeto</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las superficies de suelo adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las superficies de techo adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las caras verticales adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todos los rodapiés adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todos los materiales adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las aberturas adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las aberturas de cubierta adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las aberturas de puerta adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todos los nichos adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todos los muros adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todos los locales adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todos los pilares adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las macros de ventana adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las macros de puerta adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las ventanas de cubierta adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las ventanas adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las puertas adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las cubiertas adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en todas las capas de cubierta adyacentes y suma o concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Comprueba si el objeto toca o corta un objeto de un tipo determinado (devuelve 0 o 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Permite obtener los elementos PADRE de una armadura.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atributo@; valor_1; valor_2; valor_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Número de piezas empotradas del elemento prefabricado</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Grupo del elemento prefabricado</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Número de macros de abertura del elemento prefabricado</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Permite sumar varios valores</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Salir</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Presentación de Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Interfaz: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Interfaz: Jerarquía</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Interfaz: Atributos</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Cambiar el idioma</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Conectar un catálogo a un proyecto</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Configurar la visualización de su catálogo en Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Elegir un material de su catálogo en Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Crear una medición</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Actualizar los datos de Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Leer los informes de errores de Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Qué es un catálogo</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Convertir una base de datos Rekon en catálogo</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Abrir un catálogo</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modificar los parámetros del catálogo</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Gestionar la lista de catálogos recientes</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Guardar un catálogo</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicar un catálogo</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Actualizar los catálogos de sus proyectos</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Qué es una carpeta</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Crear una nueva carpeta</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Eliminar una carpeta</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Cortar/Copiar una carpeta</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Pegar una carpeta</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Cambiar el icono de una carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Qué es un material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Crear un nuevo material</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Eliminar un material</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Cortar/Copiar un material</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Pegar un material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Qué es un componente</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Crear un nuevo componente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Eliminar un componente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Cortar/Copiar un componente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Pegar un componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Qué es un vínculo</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Crear un nuevo vínculo</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Eliminar un vínculo</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Cortar/Copiar un vínculo</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Pegar un vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Qué es un atributo</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Añadir un atributo</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Gestionar sus atributos favoritos</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Eliminar un atributo</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Cortar/Copiar un atributo</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Pegar un atributo</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Gestionar el orden de visualización de los atributos</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funcionamiento de las fórmulas</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>El editor de fórmulas</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Crear una fórmula</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Buscar las fórmulas con errores</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Ayuda de Tectora: Las funciones</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Ayuda de Tectora: Los atributos</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Ayuda de Tectora: Puertas y ventanas</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Favoritos de fórmulas</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Guardar una fórmula en mis favoritos</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Utilizar una fórmula de sus favoritos</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Gestionar sus fórmulas favoritas</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Buscar en su catálogo</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Gestionar los filtros de búsqueda</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Qué es una plantilla</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Crear una plantilla</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Gestionar los atributos de una plantilla</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Gestionar las plantillas</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Importar/exportar una plantilla</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Qué es una biblioteca externa</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Añadir una biblioteca externa</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Gestionar sus bibliotecas externas</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Importar elementos a su catálogo</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sincronizar los elementos de su catálogo</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Mostrar el artículo</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copiar el enlace al portapapeles</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Contraer todo</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Todo el catálogo</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Todo el catálogo (carpetas)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Todo el catálogo (carpetas de 1.er nivel)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selección (carpetas)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selección (1.er nivel)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Todo el catálogo (materiales)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selección (materiales)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Esta expresión regular requiere demasiados cálculos: la búsqueda no se ha realizado.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Dejar de utilizar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificar los parámetros</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Añadir una biblioteca externa</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Archivo de biblioteca</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Archivo de catálogo</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Esta dirección no se ha aceptado: solo se puede leer una dirección https completa, con el nombre de su servidor.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Todos los elementos de la biblioteca</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Los elementos seleccionados en la biblioteca</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Creación de los atributos que faltan</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributos que sincronizar</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>No hay ningún elemento que exportar.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Expandir todos los elementos</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Contraer todos los elementos</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Adición posible</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>No se puede añadir nada</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Añadir los elementos seleccionados</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Elegir un atributo</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Se han detectado uno o varios errores</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Para la función</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>es necesario elegir un atributo</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copiar el valor al portapapeles</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>¡ahora está en su portapapeles!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>No se ha sincronizado ningún elemento.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>elemento se ha sincronizado.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>elementos se han actualizado.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Añadir una biblioteca externa</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificar los parámetros</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Eliminar la biblioteca externa seleccionada</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>La lista de bibliotecas externas no se ha guardado: no se puede escribir el archivo library_config.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>No se ha encontrado al abrir la lista: la biblioteca sigue registrada.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>¿Desea eliminar la biblioteca?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Ha alcanzado el número máximo de bibliotecas externas.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Cómo crear una biblioteca externa XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Cómo crear una biblioteca externa Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Dejar de utilizar</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Utilizar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiar la ruta al portapapeles</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Atención: el formato de archivo Fic de GIMI ya no es compatible.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Ahora puede exportar su biblioteca GIMI en formato XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Añadir un nuevo vínculo</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Actual</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Vínculo imposible: bucle</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Vínculo imposible: bucle</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Texto de %1 caracteres.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Las líneas de más de %1 caracteres se dividen para mostrarlas: estas divisiones no forman parte del texto.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Solo se muestra el comienzo de este texto de %1 caracteres. Haga doble clic para abrirlo entero en una ventana.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Archivo de catálogo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Atención: este catálogo ya está siendo utilizado por otro Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>¿Desea abrir este nuevo catálogo?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Crear un nuevo Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Abrir un catálogo (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modificar la ruta de datos</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Guardar el Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Guardar el Quillonne en una nueva carpeta (CTRL + MAYÚS + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Actualizar los proyectos que utilizan este catálogo (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Deshacer (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Rehacer (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Iniciar la búsqueda de fórmulas con errores</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Expandir todas las carpetas y materiales</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Contraer todas las carpetas y materiales</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Subir elemento(s) en la jerarquía (Ctrl + clic = colocar al principio)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Bajar elemento(s) en la jerarquía (Ctrl + clic = colocar al final)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Añadir una carpeta (CTRL + clic = añadir hasta 10 carpetas)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Añadir un nuevo material (CTRL + clic = añadir hasta 10 materiales)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Añadir uno o varios materiales según una plantilla de atributos (CTRL + clic = añadir hasta 10 materiales)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Añadir un nuevo componente (CTRL + clic = añadir hasta 10 componentes)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Añadir uno o varios componentes según una plantilla de atributos (CTRL + clic = añadir hasta 10 componentes)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Añadir un nuevo vínculo</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Añadir un vínculo ya existente</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Añadir un nuevo atributo</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Añadir uno o varios atributos según una plantilla de atributos</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Cortar (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiar (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Mostrar y gestionar las plantillas</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Guardar los atributos actuales como nueva plantilla</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Plantillas</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 para abrir la ayuda</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Mostrar mensaje: Atributo existente -&gt; ¿Actualizar?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Mostrar mensaje: Guardar todo -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Mostrar mensaje: Jerarquía = Preguntar antes de eliminar</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importar una base de datos</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Abrir un catálogo</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Catálogos recientes</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modificar la ruta de datos</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizar los catálogos</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Cambiar de idioma</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Abrir la carpeta de la aplicación</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Abrir la carpeta de exportaciones</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Abrir la carpeta de parámetros</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Abrir la carpeta del catálogo</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Abrir la carpeta de datos elegida</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Abrir el catálogo en un editor de texto</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Abrir el archivo de unidades</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Actualizar los datos de Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Editar archivo VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Informe de errores de Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Abrir la carpeta STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Abrir la carpeta PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Abrir la carpeta PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Abrir la carpeta ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Abrir la carpeta USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Abrir la carpeta TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Personalizar carpetas de Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Restablecer carpetas de Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Restablecer los parámetros &apos;No volver a mostrar&apos;</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Aún no guardado</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Archivo Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>El restablecimiento del parámetro elegido ha finalizado</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplicación creada por</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>el equipo de Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Iconos medianos</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Iconos muy grandes</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Ruta de datos</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Abrir la ruta de datos</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Abrir el catálogo</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Abrir este catálogo</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>No abrirlo</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>El programa se detuvo al abrir este catálogo en el último inicio: no se ha vuelto a abrir.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>¿Desea abrirlo de nuevo?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> No volver a mostrar esta información</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicar a los elementos siguientes</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicar a los elementos siguientes</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>el elemento y sus hijos</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Los hijos y los atributos que no están en el portapapeles</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>no se eliminan</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>se eliminan</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Añadir en</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Será hijo de</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Añadir como 1.er hijo</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Será hermano de</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Añadir después de</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Elegir un icono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Eliminar el icono</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Título válido</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Este título está protegido.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Archivo de imagen</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Eliminar atributo</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiar (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Este atributo no está definido en esta versión de Tectora; permanece en la plantilla.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (CTRL+ V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copiar atributo</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Pegar atributo</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportar favoritos</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>¡La importación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>No hay ningún elemento que exportar.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>¿Realmente desea eliminar la pestaña?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Sin atributos</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>La carpeta de ajustes de Quillon no existe.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>No se ha podido escribir el archivo model_config.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Lista de atributos</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Ningún atributo</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Clasificación de sus carpetas o de sus materiales</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Una carpeta puede contener carpetas O materiales</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Adición múltiple</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Títulos &amp; descripción</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>Con descripción -&gt; Separador:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Aquí puede escribir los títulos desde ahora</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Añadir todos los atributos de este catálogo</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Por número ascendente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Por número descendente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Por nombre ascendente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Por nombre descendente</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Otros atributos</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Descargando...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>otro programa está escribiendo en la base de datos; ciérrelo e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>otro programa dejó una transacción sin terminar en la base de datos; ábrala primero en ese programa y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>la base de datos no se puede leer sin modificarla, lo que no se hace; ábrala primero en su propio programa y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>no se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>no es una base de datos SQLite, o está dañada</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>no hay memoria suficiente para leer la base de datos</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>un valor de la base de datos es más largo de lo que se lee</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite no pudo leer la base de datos: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>el controlador SQLite de Qt no está instalado</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Número de atributo</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Adición de atributo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Valor buscado</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir el calendario</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice del elemento elegido</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Esta lista desplegable es editable</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Quitar este atributo de la lista</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Ver el elemento en la jerarquía</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiar la ruta al portapapeles</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>¿Realmente desea reemplazar todos los elementos?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>El valor</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>se ha reemplazado correctamente por</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Se han detectado uno o varios errores</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Consulte los detalles para obtener más información</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Local</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atributo DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributos de superficie habitable</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Selección rápida de atributos</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Perímetro del local</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Tipo de superficie DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Factor DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Tipo de superficie base</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Factor para el cálculo de la superficie habitable</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atributo 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atributo 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atributo 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atributo 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atributo 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Atributo 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Perímetro...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Uso...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Tipo de superficie...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Lista de sus favoritos</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Cambiar el nombre de este favorito</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Añadir o actualizar un favorito con la configuración actual</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Eliminar este favorito</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definir el nombre del favorito</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Iniciar la búsqueda de fórmulas con errores</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>¡No se ha encontrado ninguna fórmula con errores!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Detener la búsqueda de fórmulas con errores</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Buscar carpetas</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Buscar materiales</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Buscar componentes</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Buscar vínculos</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Seleccionar todos los tipos.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Debe elegir al menos 1 elemento.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>En los títulos o el atributo 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>En todos los atributos</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>En un atributo específico</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Un número de atributo</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>El texto actual no es un número.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Modo de búsqueda</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Coincidencia exacta</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Que empieza por</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Que termina en</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restablecer los parámetros predeterminados</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Quitar este atributo de la lista</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>no es un objeto JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>superaba %1 pasos</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>ocupaba más de %1 bytes de memoria</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>la conexión no da acceso a la base de datos SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>las consultas no se pueden limitar: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>la lectura de la tabla %1 se detuvo: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>la tabla %1 es una vista, no se lee</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Expandir todos los elementos</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Contraer todos los elementos</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Ninguno</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Función_Superficie_suelo</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Función_Superficie_Techo</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Función_Superficie_muro</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Función_Superficie_rodapié</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Función_Materiales_Adicionales</translation>
    </message>
    <message>
        <source>et</source>
        <translation>y</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>o</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Redondeo al entero más próximo</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Redondeo al entero inferior</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Redondeo al entero superior</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Valor del texto</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Redondeo decimal</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favoritos de materiales</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favoritos de componentes</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoritos de fórmulas</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Todos los atributos de Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casilla de verificación</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Cuadro combinado editable - Texto</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Cuadro combinado editable - Número decimal</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Cuadro combinado editable - Número entero</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Cuadro combinado no editable - Número entero</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Texto - Fórmula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Número entero - Fórmula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Número decimal - Fórmula</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>elemento adicional</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>elementos adicionales</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Número de atributo</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Nombre de atributo</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Tipo de atributo</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atributo de usuario</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>LISTA DE OPCIONES</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>¡Seleccione un atributo &apos;@xxx@&apos; y la información sobre herramientas mostrará su nombre!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>No se ha encontrado ningún número en el texto.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Función Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Función Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Función VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>¡Atención: número de atributo desconocido!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>ESTÁNDAR</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; no es correcto</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>La sintaxis no es válida</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Carácter problemático</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>el número de comillas no es correcto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>el número de &apos;@&apos; no es correcto</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>el número de paréntesis no es correcto</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>La condición debe escribirse _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>La condición debe escribirse _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>La condición debe escribirse _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La fórmula termina con un carácter no válido</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Si no</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumento</translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation>Detalle de la función</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Revestimiento de suelo</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Superficie de techo</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Superficie de muro</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Rodapié</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiales adicionales</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arquitectura - cantidades</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Generalidades</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Arquitectura general</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Índice de plano</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, superficie habitable, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingeniería</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Puertas, ventanas</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Paisajismo</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanismo</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Aislamiento térmico</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arquitectura - especial</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modelador de terreno 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arquitectura - cubierta</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Distribuciones inteligentes</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Piezas empotradas</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elementos estructurales prefabricados diversos</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalaciones - Calefacción</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalaciones - Ventilación</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalaciones - Electricidad</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalaciones - Fontanería</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalaciones - Suplemento</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Gestor de objetos</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Catastro de conducciones</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Módulo de extensiones internas</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributos de material</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Edición Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Edición Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Atributos de construcción AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Proyectos plantilla</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Módulo asociado - Obras</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Construcción metálica</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Módulo asociado - Ingeniería</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elementos estructurales prefabricados espec. 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elementos estructurales prefabricados espec. 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Módulo asociado 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Ingeniería civil</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Control de colisiones</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atributo de importación</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>No se ha encontrado ninguna versión de Tectora.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>No se ha personalizado ninguna carpeta de Quillon.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Las carpetas de Quillon se han personalizado correctamente.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>No se ha restablecido ninguna carpeta de Quillon.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Las carpetas de Quillon se han restablecido correctamente.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: los atributos del archivo %2 no se cargan, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>es demasiado grande (%1 bytes, como máximo %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>contiene un error</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 no se puede usar: su archivo %2 no se puede leer, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>no se pudo leer la tabla %1: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>No se cargaron todos los títulos y listas de opciones de atributos de Tectora - Orvane desde %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Por número ascendente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Por número descendente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Por nombre ascendente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Por nombre descendente</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Orden personalizado</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestión del orden personalizado</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Las modificaciones permanecen en la ventana.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Método de cálculo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiar (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (CTRL+ V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Restaurar archivo VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Iniciar la búsqueda de fórmulas con errores</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Abrir el editor de fórmulas</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Idioma</translation>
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
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Superficie lateral</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Superficie media</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Método de cálculo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Este formato de archivo no es compatible.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>%1 línea(s) del archivo no se han leído: no son reglas VOB (una regla empieza por «#» y contiene cinco «#»).
Se eliminarán del archivo la próxima vez que se guarde.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>no se puede volver a leer la copia</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Copia de seguridad: el archivo original</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Restaurar archivo VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el archivo VOB.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>%1 línea(s) del archivo no son reglas VOB y no se guardarán.
¿Desea guardar el archivo sin estas líneas?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>No se ha guardado el archivo VOB: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>La regla %1 contiene %2 en la columna «%3»: este carácter no se puede escribir en una regla del archivo VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>No se puede volver a leer el archivo escrito.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>no es correcto</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>el número de comillas no es correcto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>el número de &apos;@&apos; no es correcto</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>La sintaxis no es válida</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>el número de paréntesis no es correcto</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La fórmula termina con un carácter no válido</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Para todos los tipos de objeto</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Para los objetos de tipo</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Con cualquier oficio</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>Con un oficio</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>Y con cualquier unidad</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>Y con una unidad</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Este objeto se ignorará siempre en la medición</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>El cálculo se realizará siempre</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>El cálculo se realizará si</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>De lo contrario, este objeto se ignorará en la medición.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>istas, informes, definición de cantidades</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definición de cantidades conforme a la norma VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>El editor de fórmulas no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>¿Realmente desea eliminar estos elementos?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>¡No se ha encontrado ninguna fórmula con errores!</translation>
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
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Mostrar la fecha de hoy</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificar los parámetros</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Este catálogo ya existe.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Lo sentimos, el nombre de la carpeta elegida debe terminar en &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Todos los parámetros de este proyecto están en STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Esta base de datos es una base de componentes.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Esta base de datos ya es un Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Atención: una configuración incorrecta de la versión de Tectora y de la ruta de datos</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>puede provocar la pérdida de información o la corrupción del catálogo</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>¿Desea continuar</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Los parámetros no se han modificado: no se puede escribir en la carpeta del catálogo.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>El catálogo no se ha creado: no se puede escribir en esta carpeta. Elija otra.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Esta base de datos (%1) no puede convertirse en un catálogo.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>¿Desea eliminar este favorito?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>El título no puede quedar vacío.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>Lo sentimos, ¡el carácter &apos; | &apos; no está permitido!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Este título ya existe, ¡se actualizarán sus parámetros!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Estilo de superficie</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>registro %1, campo %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>falta el campo %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>el archivo de memo es demasiado grande: %1 bytes</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>no es una tabla dBase (demasiado corta)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>no es una tabla dBase (byte de versión %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>no es una tabla dBase (encabezado de %1 bytes, registros de %2 bytes)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>el campo %1 sobrepasa el final del registro</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>el encabezado anuncia %1 registros y el archivo contiene %2: se leen estos</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>el byte %1 no es un carácter Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>falta el archivo de memo</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>el archivo de memo no indica ningún tamaño de bloque</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>el bloque de memo %1 está más allá del final del archivo de memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>el bloque de memo %1 sobrepasa el final del archivo de memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>un texto de memo de %1 bytes, más que los %2 que puede contener un valor de catálogo</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>los textos de memo leídos superan los %1 bytes del archivo de memo y %2 más: sus registros comparten bloques de memo, la tabla no se lee</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>ningún registro %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>un campo entero de %1 bytes</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>un número binario de %1 bytes</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>«%1» no es un bloque de memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>limatesa</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>cajón de persiana</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>chimenea</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>brochal</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>cabio</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>cubierta</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>losa</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>elemento de instalación</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>elemento cualquiera</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>tirante doble</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>tirante simple</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>planta</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>dintel</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>correa</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>correa-cabio</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>locales</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>locales - suelo</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>locales - muro</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>locales - rodapié</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>locales - techo</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>pendolón</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>pilar</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>viga</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>losa de cimentación</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>acabados</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>zapata aislada</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>vigueta</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>talón</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Corresponde a la Designación/Materiales en Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Un material puede contener componentes o vínculos</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Este material se utiliza</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>veces como vínculo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Un material SOLO puede contener componentes</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Corresponde a los elementos calculados que se muestran en los informes de Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Un componente no puede contener hijos</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Acceso directo a los componentes de otro material</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Un vínculo no puede contener hijos</translation>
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
        <translation>ninguna aplicación para enviar la solicitud</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS no está disponible</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>ninguna respuesta en %1 s</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>solo se leen direcciones https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>no se permite ningún plazo ni tamaño para %1</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>redirección a una dirección que no es https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>el servidor respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>la respuesta supera los %1 bytes</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>El nombre de la carpeta personal «%1» no está en ninguna codificación conocida: Quillon no encuentra en ella su carpeta de ajustes, y los ajustes de esta sesión no se guardarán.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>ninguna carpeta de datos para la papelera</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>no se puede crear la carpeta de la papelera: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>la papelera no se utiliza: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>un enlace simbólico: no se escribe a través de él, se deja como está</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, se deja como está</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD ocupa en el nombre el lugar de bytes sin codificación conocida: no se crea nada</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>ningún nombre de archivo</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>un enlace simbólico a %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, que no existe</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>ningún nombre de carpeta</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>un archivo normal</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>una tubería con nombre</translation>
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
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>no es un archivo normal: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>el archivo es demasiado grande: %1 bytes, como máximo %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>anidado en más de %1 niveles</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>JSON no válido</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>no se pudo crear el libro</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: bytes sin codificación conocida, no se toman con otro nombre</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>no hay ningún archivo ni carpeta con ese nombre</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>la carpeta no está vacía</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>cuota de disco excedida</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>no se puede mover entre dos sistemas de archivos</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>recurso ocupado</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>archivo en ejecución</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>demasiados archivos abiertos en el sistema</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>descriptor de archivo no válido</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>argumento no válido</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>dispositivo o dirección no encontrados</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>ningún dispositivo de este tipo</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>recurso no disponible temporalmente</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>llamada al sistema interrumpida</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>operación no admitida</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>función no admitida</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>valor demasiado grande para su tipo</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>no se pudieron escribir los ajustes</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>un enlace simbólico: no se sigue, no se usa como papelera</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>no es una carpeta: %1, no se usa como papelera</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>pertenece a otro usuario (uid %1), no se usa como papelera</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>el archivo ha quedado como estaba; su versión anterior también se conserva en %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>el archivo solo se ha escrito en parte; su versión anterior se conserva en %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>otro archivo ocupó su lugar durante la escritura: no se escribe nada en él</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>el archivo se movió o se reemplazó mientras se abría</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>el archivo ya se está leyendo</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>SQLite no tiene ningún sistema de archivos con el que leer</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>El programa de apertura %1 se detuvo de forma inesperada.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>El programa de apertura %1 no encontró ningún programa para abrirlo (código de salida %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>El programa de apertura %1 falló (código de salida %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>No se pudo iniciar el programa de apertura %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>No es una dirección completa: no empieza por un esquema como https: o file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Ningún programa pudo abrirlo.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>No hay ningún programa de apertura instalado: %1 no se encuentra en las carpetas del PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>otro elemento tomó este nombre durante la eliminación: se deja tal cual</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>otro programa está usando la copia y la mantiene bloqueada: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>no es un archivo normal con un solo nombre</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>hecha por un usuario que no puede escribir el archivo</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>otros usuarios además de su autor pueden modificarla</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>sin nota</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>su nota</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>su nota no se lee como una nota de copia</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>su nota es la de otro archivo</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>su nota es la de otra copia</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>hecha por un usuario distinto del de su nota</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>no contiene lo que indica su nota</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>no se restaura</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, línea %2: un valor de %3 caracteres se corta a sus primeros %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>No se puede leer el archivo: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Lo sentimos, el archivo parece estar vacío</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>Lo sentimos, el archivo no parece ser un catálogo</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Este título está protegido.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>es uno de los nombres de archivo no permitidos en Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>el carácter</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>es uno de los caracteres no permitidos en Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>El nombre del catálogo no debe superar los 27 caracteres</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>No se ha podido crear la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Copia de seguridad: el archivo original</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>no se puede mover a la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>no se puede copiar a la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>¡ahora está en su portapapeles!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>El número de &apos; / &apos; no es correcto, ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>El número del día no es válido (igual a 0), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>El número del mes no es válido (igual a 0), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>El número del mes no es válido (mayor que 12), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>El número del día no es válido (mayor que 30), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>El número del día no es válido (mayor que 29), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>El número del día no es válido (mayor que 31), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>El número del año no es válido (2 o 4 cifras), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>El número del día no es válido (mayor que 28), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>El archivo &apos;.prj&apos; no existe en la carpeta PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>Debe crear una conexión con el proyecto en Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Gestión avanzada de recursos</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Mis proyectos</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>clic derecho</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>vincular un proyecto existente</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>El nombre del archivo no puede superar los 27 caracteres; se ha recortado el nombre del archivo.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>El proyecto no existe en la carpeta temporal de Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Actualmente no hay ningún catálogo asignado a este proyecto.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>no se ha encontrado el catálogo asignado a este proyecto</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>no existe, no se puede abrir, lo sentimos</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>No se ha definido ninguna ruta.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>La carpeta</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>No se puede acceder al archivo</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>Se ha detectado un error en el archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Poner en mayúsculas</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Poner en minúsculas</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Invertir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Poner la 1.ª letra en mayúscula</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Poner las 1.as letras en mayúscula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Reutilizar el texto del atributo &apos;Código&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Reutilizar el texto del atributo &apos;Código&apos; en mayúsculas</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Reutilizar el texto del atributo &apos;Código&apos; en minúsculas</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Reutilizar el valor buscado</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Reutilizar el valor buscado en mayúsculas</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Reutilizar el valor buscado en minúsculas</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Lo sentimos, no se ha podido determinar el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>El tamaño del icono elegido supera los 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Elija un icono más pequeño</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atributo de usuario</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atributo de importación</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Atributo de Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>no se ha podido apartar la copia de seguridad anterior</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>El archivo es demasiado grande para ser un catálogo: %1 MB (como máximo %2 MB).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>No se ha podido leer el archivo de configuración «%1» (%2): se usan sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>El archivo se ha apartado como:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>No se ha podido apartar: permanece en su lugar y no será reemplazado.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>modelos de atributos</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>favoritos de habitaciones</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>fórmulas favoritas</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>lista de bibliotecas</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>orden de los atributos</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>opciones de búsqueda</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>atributos favoritos</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>catálogos recientes</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>unidades propuestas</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>respuestas recordadas</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>últimas opciones de una ventana</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>ajustes de una ventana</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Estas entradas del archivo de configuración «%1» (%2) no se pueden leer: no se conservarán al guardar.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>El archivo es demasiado grande para leerlo</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>La ayuda no se muestra: %1 no es una dirección web.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>no es una lista JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>El archivo de ajustes «%1» (%2) contiene textos que no están en UTF-8: no se leen y se usan sus valores predeterminados; los demás valores del archivo se conservan.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>no reemplazado: no se ha podido leer ni apartar</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>no reemplazado: no es un archivo normal y no se ha podido apartar</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>no reemplazado: su copia de seguridad ha fallado</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>No se abrió la carpeta %1.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>No se abrió el archivo %1.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>No se abrió la dirección %1.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Ayuda no disponible.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>No se encuentra el archivo %1.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>no hay ningún analizador XML disponible</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>no se ha podido leer la parte</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>la cadena compartida «%1» no existe</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>«%1» no es un valor booleano</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>más de %1 filas: la hoja se lee hasta la fila %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>celda %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>más de %1 celdas con valor: la hoja se lee hasta la fila %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>más de %1 bytes de texto: la hoja se lee hasta la fila %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>fila %1 fuera de la hoja</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>más de %1 celdas: la hoja se lee hasta la fila %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>la referencia de celda «%1» no es válida</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>celda fuera de la hoja en la fila %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>una celda de más de %1 bytes de texto: la hoja se lee hasta la fila %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>falta la parte %1</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>una cadena de más de %1 bytes: la hoja se lee hasta la primera celda que usa una cadena más allá</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>más de %1 cadenas o %2 bytes de texto: la hoja se lee hasta la primera celda que usa una cadena más allá</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>ninguna parte de libro</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 no es un libro</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>la hoja «%1» no tiene parte</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>el libro no tiene ninguna hoja</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>ninguna hoja %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elementos anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>un valor de atributo de más de %1 bytes</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>los valores predeterminados de los atributos de su tipo de documento superan %1 bytes en el conjunto de sus elementos</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>una etiqueta de apertura, o etiquetas de apertura casi sin nada entre ellas, ocupan aquí más de %1 bytes, más de lo que el analizador lee de una vez</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>declara la entidad «%1» (las entidades no se leen)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>documento rechazado: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>no hay ningún analizador XML disponible</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>lo que se buscaba no está en sus primeros %1 bytes</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>no se ha podido leer el documento</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>memoria insuficiente para leer el documento</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>el texto de un elemento &lt;%1&gt; ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>los documentos en EBCDIC no se leen</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>los documentos en UCS-4 con orden de bytes 2143 o 3412 no se leen</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>un comentario ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>una instrucción de procesamiento ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>una sección CDATA fuera del elemento raíz ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>una sección CDATA en el elemento &lt;%1&gt; ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>el valor de un atributo del elemento &lt;%1&gt; ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>un literal de su declaración de tipo de documento ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>un texto fuera del elemento raíz ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>un texto en el elemento &lt;%1&gt; ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>el elemento &lt;%1&gt; tiene más de %2 atributos</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>más de %1 declaraciones de espacio de nombres vigentes en el elemento &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>la codificación «%1» no se lee</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>la etiqueta de apertura del elemento &lt;%1&gt; ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>su declaración XML ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>su tipo de documento declara más de %1 valores predeterminados de atributos</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>enlace simbólico rechazado</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>carpeta no encontrada</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>no es un archivo ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>más de %1 entradas: archivo rechazado</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>entrada %1 ilegible</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>hay entradas que comparten sus bytes (la entrada %1, %2, se superpone a otras): archivo rechazado</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>directorio de entradas dañado (error %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>ninguna entrada %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>enlace simbólico</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>entrada cifrada</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>no se puede abrir la entrada</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>entrada dañada (error %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>el archivo descomprimido ocuparía más de %1 bytes (%2 veces sus propios %3 bytes, como máximo %4): archivo rechazado</translation>
    </message>
</context>
</TS>
