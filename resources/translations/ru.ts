<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="fr">
<context>
    <name>ActionBar</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Éditer les options de :</source>
        <translation>Изменить параметры:</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Не выбран ни один элемент иерархии.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>К сожалению, текущий элемент не может содержать ссылку</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>В этом каталоге нет ссылок.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Добавить новый атрибут</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Добавить существующую ссылку</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Ссылка невозможна: цикл</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Обновить каталоги</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Показать / скрыть описания в иерархии</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Переместить материалы в новую папку</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Показать шаблоны</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Сохранить текущие атрибуты как новый шаблон</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Показать внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Управление пользовательским порядком</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs</source>
        <translation>Показать шаблоны атрибутов?</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tectora</source>
        <translation>Атрибут Tectora</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Показать предпросмотр текстуры</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Выбрать текстуру</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Выбранная текстура, по-видимому, не существует</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Выбрать текстуру</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Часто используемые</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Последние</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Добавить</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Выход</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Выберите избранное</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Импортировать избранное</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Экспортировать избранное</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Удалить из избранного материалов</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Удалить из избранного компонентов</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Удалить из избранного формул</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Добавить в избранное материалов</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Добавить в избранное компонентов</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Добавить в избранное формул</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Копировать номер в буфер обмена</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Копировать имя в буфер обмена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / экспорт</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Файл CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Элементы не найдены</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Импорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Numéros d&apos;attribut non définis dans cette version de Tectora, non importés : </source>
        <translation>Номера атрибутов, не определённые в этой версии Tectora, не импортированы: </translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Экспорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Les favoris n&apos;ont pas pu être enregistrés dans attribute_config ; ils le seront à la prochaine fermeture de cette fenêtre.</source>
        <translation>Не удалось сохранить избранное в attribute_config; оно будет сохранено при следующем закрытии этого окна.</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Просмотр атрибутов</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Это название подходит, всё в порядке!</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Атрибут Tectora</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Этот раскрывающийся список можно редактировать</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Открыть календарь</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Группа «Заливка»</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Атрибут Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Штриховка</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Стиль поверхности</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Растровая поверхность</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Показать предпросмотр растровой поверхности</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Выбрать текстуру</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Открыть редактор формул</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Выделять цветом парные скобки</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Открыть избранное</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>символов</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Группа «Слой»</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Атрибут Tectora</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Список слоёв</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Cette valeur n&apos;est pas un nombre permis ici : elle n&apos;a pas été enregistrée.</source>
        <translation>Это значение не является допустимым здесь числом: оно не сохранено.</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Ce texte dépasse %1 caractères, la longueur permise : il n&apos;a pas été enregistré.</source>
        <translation>Этот текст длиннее %1 символов, допустимой длины: он не сохранён.</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Показать материал</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Список его компонентов</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Показать компонент</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Выберите значок</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Название </translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Управление значками</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Вернуть значок папки</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Без значка</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Часто используемые</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Последние</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Nom favoris</source>
        <translation>Имя избранного</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Группа «Помещение»</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Атрибут Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Внимание: неизвестный номер атрибута!</translation>
    </message>
</context>
<context>
    <name>AttributesDetail</name>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Дополнительные атрибуты</translation>
    </message>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Шаблон набора атрибутов</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Восстановление резервной копии</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde?</source>
        <translation>Вы действительно хотите восстановить эту резервную копию?</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Каталог восстановлен.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n°</source>
        <translation>Чтобы отменить это восстановление, восстановите резервную копию №</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Erreur</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Эта база данных не распознана.</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Путь не задан.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Этот формат файла не поддерживается.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Если это файл CSV, необходимо изменить расширение.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas pu être atteinte.</source>
        <translation>Не удалось связаться с этим адресом.</translation>
    </message>
    <message>
        <source>Son type n&apos;apparaît pas dans ses %1 premiers Mo : le reste du fichier n&apos;a pas été lu.</source>
        <translation>Его тип не виден в первых %1 МБ: остальная часть файла не прочитана.</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Formule à modifier directement depuis Tectora</source>
        <translation>Формулу можно изменить только в Tectora</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte !</source>
        <translation>Эта формула выглядит правильной!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Эта формула является «пользовательской» формулой.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tectora.</source>
        <translation>Изменить её можно только в Tectora.</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Groupe Layer</source>
        <translation>Группа «Слой»</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Группа «Заливка»</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Группа «Помещение»</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés?</source>
        <translation>Вы действительно хотите вставить атрибут в выбранные элементы?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés?</source>
        <translation>Вы действительно хотите вставить атрибуты в выбранные элементы?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour?</source>
        <translation>уже существует. Обновить?</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter cet élément?</source>
        <translation>Куда добавить этот элемент?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments?</source>
        <translation>Куда добавить эти элементы?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Корень иерархии</translation>
    </message>
    <message>
        <source>Voulez-vous corriger les {x} formules identiques?</source>
        <translation>Исправить {x} одинаковых формул?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Формулы с ошибками не найдены!</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Вырезать/вставить</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Перемещение в папку</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Смена значка</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Удаление атрибута</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Вырезание атрибута</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>modification attribut</source>
        <translation>изменение атрибута</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>изменение</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Внимание: этот каталог уже используется другим экземпляром Quillon Editor</translation>
    </message>
    <message>
        <source>La conversion de ce type de base de données n&apos;est pas disponible.</source>
        <translation>Преобразование базы данных этого типа недоступно.</translation>
    </message>
    <message>
        <source>Ce catalogue n&apos;existe pas.</source>
        <translation>Этот каталог не существует.</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être lu : il n&apos;a pas été ouvert.</source>
        <translation>Не удаётся прочитать каталог: он не был открыт.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé.</source>
        <translation>Не удаётся создать папку параметров этого каталога.</translation>
    </message>
    <message>
        <source>Aucune version installée de Tectora ne permet d&apos;ouvrir ce catalogue.</source>
        <translation>Ни одна из установленных версий Tectora не может открыть этот каталог.</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Преобразование базы данных</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>La base de données n&apos;a pas pu être convertie : aucun catalogue n&apos;a été créé.</source>
        <translation>Не удалось преобразовать базу данных: каталог не создан.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres de ce catalogue ne peut pas être créé : l&apos;état de l&apos;affichage ne sera pas conservé et l&apos;enregistrement dans ce dossier échouera.</source>
        <translation>Не удаётся создать папку параметров этого каталога: состояние отображения не будет сохранено, а сохранение в эту папку завершится ошибкой.</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Некоторые атрибуты отсутствуют в выбранном пути к данным,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Удалить эти атрибуты из каталога?</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>При чтении каталога обнаружены ошибки</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Сохранить вашу работу?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Сохранение каталога...</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Не рекомендуется использовать &apos;test&apos; в качестве имени каталога</translation>
    </message>
    <message>
        <source>Tectora ne voudra pas l&apos;afficher</source>
        <translation>Tectora не сможет его отобразить</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Имя каталога не должно превышать 27 символов</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>сейчас</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Материал не найден.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Компонент не найден.</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément?</source>
        <translation>Вы действительно хотите удалить этот элемент?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Вы действительно хотите удалить эти элементы?</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer cet ouvrage, il est encore utilisé en tant que lien.</source>
        <translation>Невозможно удалить этот материал: он всё ещё используется как ссылка.</translation>
    </message>
    <message>
        <source>Vous ne pouvez supprimer ce dossier, des ouvrages sont utilisés en tant que lien.</source>
        <translation>Невозможно удалить эту папку: её материалы используются как ссылки.</translation>
    </message>
    <message>
        <source>Collage impossible : ces ouvrages liés n&apos;existent pas dans ce catalogue</source>
        <translation>Вставка невозможна: эти связанные материалы отсутствуют в данном каталоге</translation>
    </message>
    <message>
        <source>contient 1 enfant</source>
        <translation>содержит 1 дочерний элемент</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ajouter également</source>
        <translation>Добавить его тоже</translation>
    </message>
    <message>
        <source>contient des enfants</source>
        <translation>содержит дочерние элементы</translation>
    </message>
    <message>
        <source>Voulez-vous les ajouter également</source>
        <translation>Добавить их тоже</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>С дочерним элементом</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>С дочерними элементами</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Без дочернего элемента</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Без дочерних элементов</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>уже существует</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire</source>
        <translation>Что вы хотите сделать</translation>
    </message>
    <message>
        <source>éléments existent déjà</source>
        <translation>элементов уже существуют</translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Обновить вместе с дочерними элементами</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Заменить вместе с дочерними элементами</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Дублировать вместе с дочерними элементами</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Ссылки: обнаружен цикл</translation>
    </message>
    <message>
        <source>Impossible de coller ce lien</source>
        <translation>Невозможно вставить эту ссылку</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été annulée.</source>
        <translation>Синхронизация не была отменена.</translation>
    </message>
    <message>
        <source>La synchronisation n&apos;a pas été rétablie.</source>
        <translation>Синхронизация не была повторена.</translation>
    </message>
    <message>
        <source>Un élément synchronisé n&apos;est plus dans le catalogue : rien n&apos;a été modifié.</source>
        <translation>Синхронизированный элемент больше не находится в каталоге: ничего не изменено.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Liens : chaîne trop longue, la suite n&apos;est pas affichée</source>
        <translation>Ссылки: цепочка слишком длинная, остальное не показано</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ses fichiers ne peuvent pas être écrits.</source>
        <translation>Каталог не создан: его файлы не могут быть записаны.</translation>
    </message>
    <message>
        <source>Le fichier de ce catalogue a été modifié par un autre programme depuis son ouverture ou son dernier enregistrement : l&apos;enregistrer remplacera ces modifications (le fichier actuel sera gardé dans les sauvegardes).</source>
        <translation>Файл этого каталога был изменён другой программой после открытия или последнего сохранения: сохранение заменит эти изменения (текущий файл останется в резервных копиях).</translation>
    </message>
    <message>
        <source>Voulez-vous le remplacer?</source>
        <translation>Заменить его?</translation>
    </message>
    <message>
        <source>%1 autres numéros d&apos;attribut, non listés</source>
        <translation>Ещё %1 номеров атрибутов, не показаны</translation>
    </message>
    <message>
        <source>Ces fichiers du catalogue ne seront pas écrits : ce sont des liens ou des fichiers spéciaux, laissés tels quels. Le catalogue est ouvert sans eux.</source>
        <translation>Эти файлы каталога не будут записаны: это ссылки или специальные файлы, они оставлены как есть. Каталог открыт без них.</translation>
    </message>
    <message>
        <source>Le fichier de verrouillage de ce catalogue n&apos;a pas été écrit : les autres utilisateurs ne seront pas avertis qu&apos;il est ouvert.</source>
        <translation>Файл блокировки этого каталога не записан: другие пользователи не будут предупреждены, что он открыт.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré sous ce nom.</source>
        <translation>Каталог не сохранён под этим именем.</translation>
    </message>
    <message>
        <source>Le fichier des chemins de ce catalogue est introuvable, et sa version de Tectora ou son chemin de données est inconnu.</source>
        <translation>Файл путей этого каталога не найден, а его версия Tectora или путь к данным неизвестны.</translation>
    </message>
    <message>
        <source>Le dossier des paramètres ne peut pas être créé : </source>
        <translation>Не удаётся создать папку параметров: </translation>
    </message>
    <message>
        <source>Remettre cette version</source>
        <translation>Восстановить эту версию</translation>
    </message>
    <message>
        <source>Garder le catalogue tel quel</source>
        <translation>Оставить каталог как есть</translation>
    </message>
    <message>
        <source>La dernière sauvegarde de ce catalogue ne s&apos;est pas terminée : il peut être incomplet. Sa version précédente est conservée dans %1.</source>
        <translation>Последнее сохранение этого каталога не завершилось: он может быть неполным. Его предыдущая версия сохранена в %1.</translation>
    </message>
    <message>
        <source>Voulez-vous remettre cette version en place?</source>
        <translation>Восстановить эту версию?</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : elle reste dans %1.</source>
        <translation>Предыдущая версия каталога не восстановлена: она остаётся в %1.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue a été remise en place.</source>
        <translation>Предыдущая версия каталога восстановлена.</translation>
    </message>
    <message>
        <source>Une sauvegarde de ce catalogue semble en cours dans un autre programme, ou la copie de sa version précédente, %1, est utilisée par un autre programme : le catalogue peut être incomplet. Rien n&apos;est remis en place ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Похоже, другая программа сейчас сохраняет этот каталог или использует копию его предыдущей версии, %1: каталог может быть неполным. Ничего не восстанавливается; вопрос будет задан снова при следующем открытии.</translation>
    </message>
    <message>
        <source>La version précédente du catalogue n&apos;a pas été remise en place : sa copie %1 est utilisée par un autre programme. Le catalogue reste tel quel ; la question sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Предыдущая версия каталога не восстановлена: её копию %1 использует другая программа. Каталог остаётся как есть; вопрос будет задан снова при следующем открытии.</translation>
    </message>
    <message>
        <source>Sa version précédente reste dans %1 : la question de la remettre en place sera posée de nouveau à la prochaine ouverture.</source>
        <translation>Его предыдущая версия остаётся в %1: вопрос о её восстановлении будет задан снова при следующем открытии.</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Обнаружение дубликатов в папке</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas un catalogue (élément racine &lt;%1&gt;)</source>
        <translation>файл не является каталогом (корневой элемент &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>ligne</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>Élément inconnu ou mal placé ignoré : &lt;%1&gt;</source>
        <translation>Неизвестный или неверно размещённый элемент пропущен: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré avec son contenu</source>
        <translation>Папка без имени пропущена вместе с содержимым</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré</source>
        <translation>Ссылка без имени пропущена</translation>
    </message>
    <message>
        <source>Élément sans attribut ignoré : &apos;%1&apos;</source>
        <translation>Элемент без атрибутов пропущен: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans titre ignoré</source>
        <translation>Элемент без названия пропущен</translation>
    </message>
    <message>
        <source>Attribut sans numéro ignoré dans &apos;%1&apos;</source>
        <translation>Атрибут без номера пропущен в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut répété ignoré dans &apos;%1&apos; : %2</source>
        <translation>Повторяющийся атрибут пропущен в &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut non valide ignoré dans &apos;%1&apos; : %2</source>
        <translation>Недопустимый номер атрибута пропущен в &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tectora 2022</source>
        <translation>Этот каталог использует ссылки, которые несовместимы с Tectora 2022</translation>
    </message>
    <message>
        <source>Tectora 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tectora 2022 не откроет этот каталог.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Ouvrage lié ignoré, son titre est déjà pris : &apos;%1&apos;</source>
        <translation>Связанный материал пропущен, его название уже занято: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Ссылки: обнаружен цикл</translation>
    </message>
    <message>
        <source>Attribut ignoré dans &apos;%1&apos; : numéro %2 inconnu, au-delà des %3 numéros inconnus qu&apos;un catalogue peut nommer (ligne %4)</source>
        <translation>Атрибут в &apos;%1&apos; пропущен: неизвестный номер %2, сверх %3 неизвестных номеров, которые может называть каталог (строка %4)</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage de ce catalogue ne peut pas être lu : le catalogue est ouvert sans les dossiers dépliés ni la sélection qu&apos;il gardait.</source>
        <translation>Файл отображения этого каталога не удаётся прочитать: каталог открыт без развёрнутых папок и выделения, которые в нём хранились.</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nom du catalogue</source>
        <translation>Имя каталога</translation>
    </message>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Используемая версия Tectora</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Где сохранить каталог</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Папка STD (рекомендуется)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Источник данных</translation>
    </message>
    <message>
        <source>Projet Tectora</source>
        <translation>Проект Tectora</translation>
    </message>
    <message>
        <source>Choisir le projet Tectora (Fichier TPX)</source>
        <translation>Выберите проект Tectora (файл TPX)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Путь к базе данных</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Autre</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Демо-каталог</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Показать этот каталог в проводнике</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Удалить этот каталог из списка</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Удаление невозможно: демо-каталог</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Удаление невозможно: каталог активен</translation>
    </message>
</context>
<context>
    <name>CatalogSave</name>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré.</source>
        <translation>Каталог не сохранён.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Не удалось создать папку резервных копий.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été enregistré : le fichier produit ne pourrait pas être relu. Le fichier précédent est conservé.</source>
        <translation>Каталог не сохранён: созданный файл невозможно было бы прочитать. Предыдущий файл сохранён.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Des caractères que le format XML ne peut pas contenir ont été retirés de ces éléments à l&apos;enregistrement :</source>
        <translation>Символы, недопустимые в формате XML, были удалены из этих элементов при сохранении:</translation>
    </message>
    <message>
        <source>Ces ouvrages portaient un titre déjà pris et ont été enregistrés sous un autre titre :</source>
        <translation>Названия этих материалов уже были заняты, поэтому они сохранены под другим названием:</translation>
    </message>
    <message>
        <source>Ces attributs n&apos;ont pas été enregistrés : Tectora ne les connaît pas ou leur valeur n&apos;est pas valide.</source>
        <translation>Эти атрибуты не были сохранены: Tectora их не знает или их значение недопустимо.</translation>
    </message>
    <message>
        <source>Le fichier d&apos;affichage n&apos;a pas été écrit : un lien ou un fichier spécial est à sa place, il est laissé tel quel.</source>
        <translation>Файл отображения не записан: на его месте находится ссылка или специальный файл, он оставлен как есть.</translation>
    </message>
    <message>
        <source>Le catalogue a été enregistré, mais ses réglages d&apos;affichage (sélection, dossiers dépliés) n&apos;ont pas pu être écrits.</source>
        <translation>Каталог сохранён, но его настройки отображения (выделение, развёрнутые папки) не удалось записать.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Обновить каталоги</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Problème de sauvegarde du catalogue dans le prj</source>
        <translation>Ошибка сохранения каталога в prj</translation>
    </message>
    <message>
        <source>Nom projet</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Недопустимая папка PRJ</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Ни один проект не использует этот каталог.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Ни один каталог не был обновлён.</translation>
    </message>
    <message>
        <source>Les projets des versions de Tectora antérieures à 2025 n&apos;ont pas pu être vérifiés : un projet ouvert dans Tectora a pu être mis à jour.</source>
        <translation>Не удалось проверить проекты версий Tectora до 2025: проект, открытый в Tectora, мог быть обновлён.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Некоторые каталоги были пропущены, так как они сейчас используются.</translation>
    </message>
    <message>
        <source>Tectora vous proposera de le mettre à jour</source>
        <translation>Tectora предложит вам его обновить</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Обновление каталогов завершено</translation>
    </message>
    <message>
        <source>Aucune installation de Tectora n&apos;est chargée.</source>
        <translation>Ни одна установка Tectora не загружена.</translation>
    </message>
    <message>
        <source>Ces projets ne seront pas mis à jour : leur catalogue n&apos;est pas un fichier ordinaire (un lien ou un fichier spécial), il est laissé tel quel.</source>
        <translation>Эти проекты не будут обновлены: их каталог не является обычным файлом (ссылка или специальный файл), он оставлен без изменений.</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Задайте тип базы данных</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu : %1</source>
        <translation>не удалось прочитать файл: %1</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>le classeur n&apos;a pas pu être lu : %1</source>
        <translation>не удалось прочитать книгу: %1</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tectora</source>
        <translation>Избранное Tectora</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Aucun article n&apos;a pu être lu : la liste de prix n&apos;est pas convertie.</source>
        <translation>Не удалось прочитать ни одной позиции: прайс-лист не преобразован.</translation>
    </message>
    <message>
        <source>%1 : la ligne %2(rowid %3) contient une valeur de plus de %4 octets ; elle est laissée de côté</source>
        <translation>%1: строка %2(rowid %3) содержит значение длиннее %4 байт; она пропущена</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>un caractère UTF-16 isolé, qui n&apos;en nomme aucun, est remplacé par U+FFFD</source>
        <translation>одиночный символ UTF-16, не обозначающий никакого символа, заменён на U+FFFD</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Недопустимый индекс!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Добавленное значение -&gt; не найдено в раскрывающемся списке!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tectora à utiliser</source>
        <translation>Используемая версия Tectora</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Отчёт об ошибках Tectora</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Отчёты об ошибках не найдены.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Удалить этот отчёт?</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé!</source>
        <translation>Экспорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Liens non repris : %1. Le format Excel ne porte pas les liens : ils sont écrits pour information et ne seront pas relus depuis ce fichier.</source>
        <translation>Ссылки не перенесены: %1. Формат Excel не поддерживает ссылки: они записаны только для информации и не будут прочитаны из этого файла.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert dans un autre programme.</source>
        <translation>Файл %1 открыт в другой программе.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit : %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été exporté vers Excel.</source>
        <translation>Каталог не был экспортирован в Excel.</translation>
    </message>
    <message>
        <source>la valeur de l&apos;attribut %1 de l&apos;élément « %2 » dépasse %3 caractères, la limite d&apos;une cellule Excel</source>
        <translation>значение атрибута %1 элемента «%2» превышает %3 символов — предел ячейки Excel</translation>
    </message>
    <message>
        <source>le nom de l&apos;élément « %1… » dépasse %2 caractères, la limite d&apos;une cellule Excel</source>
        <translation>имя элемента «%1…» превышает %2 символов — предел ячейки Excel</translation>
    </message>
    <message>
        <source>%1 lignes ne tiennent pas dans une feuille Excel, qui en compte au plus %2</source>
        <translation>%1 строк не помещаются на лист Excel, вмещающий не более %2</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>не удалось создать книгу</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1</source>
        <translation>записанная книга не читается обратно: %1</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : ligne %1, colonne %2</source>
        <translation>записанная книга не читается обратно: строка %1, столбец %2</translation>
    </message>
    <message>
        <source>le classeur écrit ne se relit pas : %1 lignes au lieu de %2</source>
        <translation>записанная книга не читается обратно: %1 строк вместо %2</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Отделка</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Тип отделки </translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Информация / извлекаемый атрибут</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Оцениваемые слои</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Верхний</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Примечания по отделке</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>При выборе нескольких слоёв они суммируются или перечисляются в алфавитно-цифровом порядке (разделитель &apos;/&apos;)</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Плинтус</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Вертикальная поверхность (стена)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Дополнительные материалы</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Открыть избранное</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>La ligne de cette formule n&apos;existe plus : la formule n&apos;a pas été enregistrée.</source>
        <translation>Строка этой формулы больше не существует: формула не сохранена.</translation>
    </message>
    <message>
        <source>L&apos;éditeur reste ouvert avec votre texte.</source>
        <translation>Редактор остаётся открытым с вашим текстом.</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>символов</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Двери, окна</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Создайте свою формулу</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Отделка</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Выделять цветом парные скобки</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Папка настроек Quillon не существует.</translation>
    </message>
    <message>
        <source>Le fichier formula_fav_config n&apos;a pas pu être écrit.</source>
        <translation>Не удалось записать файл formula_fav_config.</translation>
    </message>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Диспетчер формул</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>famille « %1 »</source>
        <translation>семейство «%1»</translation>
    </message>
    <message>
        <source>formules de la famille « %1 »</source>
        <translation>формулы семейства «%1»</translation>
    </message>
    <message>
        <source>formule « %1 » de la famille « %2 »</source>
        <translation>формула «%1» семейства «%2»</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранное формул</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Открыть диспетчер избранного</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Сохранить эту формулу в</translation>
    </message>
    <message>
        <source>La formule n&apos;a pas été ajoutée à vos favoris : le fichier des favoris n&apos;a pas pu être écrit.</source>
        <translation>Формула не добавлена в избранное: не удалось записать файл избранного.</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Формула добавлена в избранное</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules</source>
        <translation>Открыть диспетчер избранных формул?</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Выберите значок</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Удалить значок</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Название допустимо</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Файл изображения</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>caractère</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>символов</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Сведения о выбранных формулах</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Открыть редактор формул</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Выделять цветом парные скобки</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Это название подходит, всё в порядке!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule?</source>
        <translation>Удалить эту формулу из избранного?</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Дублировать</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Общая математика</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Тригонометрия</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Единицы и преобразование углов</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Анализ данных и текста</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Функции Obj_</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Абсолютное значение</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre (puissance 2)</source>
        <translation>Квадрат числа (степень 2)</translation>
    </message>
    <message>
        <source>Logarithme népérien</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Logarithme décimal</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>Exponentielle</source>
        <translation>Экспонента</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Определяет знак -&gt; возвращает 1, если &gt;0 | 0, если равно 0 | -1, если &lt;0</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Cosinus</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Tangente</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Arc sinus</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Arc cosinus</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Arc tangente</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Sinus hyperbolique</source>
        <translation>Гиперболический синус</translation>
    </message>
    <message>
        <source>Cosinus hyperbolique</source>
        <translation>Гиперболический косинус</translation>
    </message>
    <message>
        <source>Tangente hyperbolique</source>
        <translation>Гиперболический тангенс</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Округляет до ближайшего целого</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Округляет до меньшего целого значения</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Округляет до большего целого значения</translation>
    </message>
    <message>
        <source>Convertit un angle en radians en degrés</source>
        <translation>Преобразует угол из радиан в градусы</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en radians</source>
        <translation>Преобразует угол из градусов в радианы</translation>
    </message>
    <message>
        <source>Convertit un angle en degrés en grades</source>
        <translation>Преобразует угол из градусов в грады</translation>
    </message>
    <message>
        <source>Convertit un angle en grades en degrés</source>
        <translation>Преобразует угол из градов в градусы</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Среднее из не более чем 10 аргументов, разделённых точкой с запятой</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Минимум из не более чем 10 аргументов, разделённых точкой с запятой</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Максимум из не более чем 10 аргументов, разделённых точкой с запятой</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Двоичный анализ</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Округление любого числового значения до заданного числа десятичных знаков (до десяти)</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Фильтрует несколько числовых значений атрибута и возвращает 0 или 1.</translation>
    </message>
    <message>
        <source>Convertit un texte en valeur numérique</source>
        <translation>Преобразует текст в числовое значение</translation>
    </message>
    <message>
        <source>VALUE(&quot;12,5&quot;) =&gt;12,5</source>
        <translation>VALUE(&quot;12,5&quot;) =&gt;12,5</translation>
    </message>
    <message>
        <source>Extrait une partie d&apos;un texte : texte; position de départ; longueur</source>
        <translation>Извлекает часть текста: текст; начальная позиция; длина</translation>
    </message>
    <message>
        <source>MID(&quot;Mur béton&quot;;5;5) =&gt;béton</source>
        <translation>MID(&quot;Стена бетон&quot;;7;5) =&gt;бетон</translation>
    </message>
    <message>
        <source>Écrit une valeur numérique sous forme de texte selon un format</source>
        <translation>Записывает числовое значение в виде текста по заданному формату</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Возвращает значение атрибута родительского элемента объекта</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Возвращает значение атрибута дочернего элемента объекта</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de sol adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных поверхностей пола и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les surfaces de plafond adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных поверхностей потолка и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les faces verticales adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных вертикальных поверхностей и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les plinthes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных плинтусов и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les matériaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных материалов и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных проёмов и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных проёмов в кровле и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les ouvertures de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных дверных проёмов и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les niches adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных ниш и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les murs adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных стен и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les pièces adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных помещений и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur tous les poteaux adjacents et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных колонн и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de fenêtre adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных макросов окон и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les macros de porte adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных макросов дверей и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres de toit adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных мансардных окон и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les fenêtres adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных окон и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les portes adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных дверей и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных кровель и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Evalue la formule sur toutes les couches de toitures adjacentes et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу для всех смежных слоёв кровли и суммирует результаты или объединяет их через &apos;/&apos;</translation>
    </message>
    <message>
        <source>Vérifie si l&apos;objet touche ou coupe un objet d&apos;un type donné (retourne 0 ou 1)</source>
        <translation>Проверяет, касается ли объект объекта заданного типа или пересекает ли его (возвращает 0 или 1)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Возвращает РОДИТЕЛЬСКИЕ элементы арматуры.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@атрибут@; значение_1; значение_2; значение_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre d&apos;inserts de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Количество закладных деталей сборного элемента</translation>
    </message>
    <message>
        <source>[PRECAST] Groupe de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Группа сборного элемента</translation>
    </message>
    <message>
        <source>[PRECAST] Nombre de macros d&apos;ouverture de l&apos;élément préfabriqué</source>
        <translation>[PRECAST] Количество макросов проёмов сборного элемента</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Вычисляет сумму нескольких значений</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Имя объекта</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Справка и поддержка</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Выход</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>Présentation du Quillon Editor</source>
        <translation>Знакомство с Quillon Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Интерфейс: панель действий</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Интерфейс: иерархия</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Интерфейс: атрибуты</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Изменить язык</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Подключение каталога к проекту</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tectora</source>
        <translation>Настройка отображения вашего каталога в Tectora</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tectora</source>
        <translation>Выбор материала из вашего каталога в Tectora</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Создание ведомости объёмов</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Обновление данных Tectora</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tectora</source>
        <translation>Просмотр отчётов об ошибках Tectora</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Что такое каталог</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Convertir une base de données Rekon en catalogue</source>
        <translation>Преобразование базы данных Rekon в каталог</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Открытие каталога</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Изменение параметров каталога</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Управление списком недавних каталогов</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Сохранение каталога</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Дублирование каталога</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Обновление каталогов ваших проектов</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Восстановление резервной копии</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Что такое папка</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Создание новой папки</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Удаление папки</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Вырезание/копирование папки</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Вставка папки</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Изменить значок папки</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Что такое материал</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Создание нового материала</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Удаление материала</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Вырезание/копирование материала</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Вставка материала</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Что такое компонент</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Создание нового компонента</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Удаление компонента</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Вырезание/копирование компонента</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Вставка компонента</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Что такое ссылка</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Создание новой ссылки</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Удаление ссылки</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Вырезание/копирование ссылки</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Вставка ссылки</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Что такое атрибут</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Управление избранными атрибутами</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Удаление атрибута</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Вырезание/копирование атрибута</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Вставка атрибута</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Управление порядком отображения атрибутов</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Принцип работы формул</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Редактор формул</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Создание формулы</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Поиск формул с ошибками</translation>
    </message>
    <message>
        <source>Aide Tectora : Les fonctions</source>
        <translation>Справка Tectora: Функции</translation>
    </message>
    <message>
        <source>Aide Tectora : Les attributs</source>
        <translation>Справка Tectora: Атрибуты</translation>
    </message>
    <message>
        <source>Aide Tectora : Les Portes et fenêtres</source>
        <translation>Справка Tectora: Двери и окна</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Избранное формул</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Сохранение формулы в избранном</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Использование формулы из избранного</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Управление избранными формулами</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Поиск в вашем каталоге</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Управление фильтрами поиска</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Поиск и замена</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Что такое шаблон</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Создание шаблона</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Управление атрибутами шаблона</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Управление шаблонами</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Импорт/экспорт шаблона</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Что такое внешняя библиотека</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Добавить внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Управление внешними библиотеками</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Импорт элементов в ваш каталог</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Синхронизация элементов вашего каталога</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Статья</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Показать статью</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Копировать ссылку в буфер обмена</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Свернуть все</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Элементы не найдены</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Весь каталог</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Весь каталог (папки)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Весь каталог (папки 1-го уровня)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Выделение (папки)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Выделение (1-й уровень)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Весь каталог (материалы)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Выделение (материалы)</translation>
    </message>
    <message>
        <source>Cette expression régulière demande trop de calculs : la recherche n&apos;a pas été faite.</source>
        <translation>Это регулярное выражение требует слишком много вычислений: поиск не выполнен.</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Добавить внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Файл библиотеки</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Файл каталога</translation>
    </message>
    <message>
        <source>Favori</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>уже существует</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Cette adresse n&apos;a pas été retenue : seule une adresse https complète, avec le nom de son serveur, peut être lue.</source>
        <translation>Этот адрес не принят: можно прочитать только полный адрес https с именем сервера.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Все элементы библиотеки</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Выбранные элементы библиотеки</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Создание недостающих атрибутов</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Атрибуты для синхронизации</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Нет элементов для экспорта.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Развернуть все элементы</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Свернуть все элементы</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Ajout possible</source>
        <translation>Можно добавить</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Добавление невозможно</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Добавить выбранные элементы</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Выберите атрибут</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Обнаружены ошибки</translation>
    </message>
    <message>
        <source>Pour la fonction</source>
        <translation>Для функции</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>необходимо выбрать атрибут</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Копировать значение в буфер обмена</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>теперь находится в буфере обмена!</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Aucun élément a été synchronisé.</source>
        <translation>Ни один элемент не был синхронизирован.</translation>
    </message>
    <message>
        <source>élément à été synchronisé.</source>
        <translation>элемент синхронизирован.</translation>
    </message>
    <message>
        <source>éléments ont été actualisés.</source>
        <translation>элементов обновлено.</translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Toutes</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Добавить внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Удалить выбранную внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes n&apos;a pas été enregistrée : le fichier library_config ne peut pas être écrit.</source>
        <translation>Список внешних библиотек не сохранён: не удаётся записать файл library_config.</translation>
    </message>
    <message>
        <source>Introuvable à l&apos;ouverture de la liste : la bibliothèque reste enregistrée.</source>
        <translation>Не найдена при открытии списка: библиотека остаётся зарегистрированной.</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque?</source>
        <translation>Удалить библиотеку?</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Достигнуто максимальное количество внешних библиотек.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Как создать внешнюю библиотеку XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Как создать внешнюю библиотеку Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Attention : Le format de fichier Fic de GIMI n&apos;est plus pris en charge.</source>
        <translation>Внимание: формат файлов Fic программы GIMI больше не поддерживается.</translation>
    </message>
    <message>
        <source>Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.</source>
        <translation>Теперь вы можете экспортировать свою библиотеку GIMI в формате XML.</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Добавить новую ссылку</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Материал - текущий</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Ссылка невозможна: цикл</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Ссылка невозможна: цикл</translation>
    </message>
</context>
<context>
    <name>LongValueDialog</name>
    <message>
        <source>Texte de %1 caractères.</source>
        <translation>Текст из %1 символов.</translation>
    </message>
    <message>
        <source>Les lignes de plus de %1 caractères sont coupées pour l&apos;affichage : ces coupures ne font pas partie du texte.</source>
        <translation>Строки длиннее %1 символов разбиты для показа: эти разрывы не входят в текст.</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>LongValueField</name>
    <message>
        <source>Seul le début de ce texte de %1 caractères est affiché. Double-cliquez pour l&apos;ouvrir en entier dans une fenêtre.</source>
        <translation>Показано только начало этого текста из %1 символов. Дважды щёлкните, чтобы открыть его целиком в окне.</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Файл каталога</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillon Editor</source>
        <translation>Внимание: этот каталог уже используется другим экземпляром Quillon Editor</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Открыть этот новый каталог?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillonne (CTRL+N)</source>
        <translation>Создать новый Quillonne (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Открыть каталог (CTRL+O)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne (CTRL+S)</source>
        <translation>Сохранить Quillonne (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillonne dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Сохранить Quillonne в новую папку (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Обновить проекты, использующие этот каталог (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Отменить (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Повторить (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Начать поиск формул с ошибками</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Поиск и замена</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Развернуть все папки и материалы</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Свернуть все папки и материалы</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Переместить элемент(ы) вверх в иерархии (Ctrl + щелчок = поместить первым)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Переместить элемент(ы) вниз в иерархии (Ctrl + щелчок = поместить последним)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter jusqu&apos;à 10 dossiers)</source>
        <translation>Добавить папку (CTRL + щелчок = добавить до 10 папок)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Добавить новый материал (CTRL + щелчок = добавить до 10 материалов)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 ouvrages)</source>
        <translation>Добавить один или несколько материалов по шаблону атрибутов (CTRL + щелчок = добавить до 10 материалов)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Добавить новый компонент (CTRL + щелчок = добавить до 10 компонентов)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter jusqu&apos;à 10 composants)</source>
        <translation>Добавить один или несколько компонентов по шаблону атрибутов (CTRL + щелчок = добавить до 10 компонентов)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Добавить новую ссылку</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Добавить существующую ссылку</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Добавить новый атрибут</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Добавить один или несколько атрибутов по шаблону атрибутов</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Удалить (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Вырезать (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Показать шаблоны и управлять ими</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Сохранить текущие атрибуты как новый шаблон</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 — открыть справку</translation>
    </message>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Показывать сообщение: Атрибут существует -&gt; Обновить?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Показывать сообщение: Сохранить всё -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Показывать сообщение: Иерархия = Запрос перед удалением</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Импортировать базу данных</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Открытие каталога</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Недавние каталоги</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Обновить каталоги</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Восстановление резервной копии</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Открыть папку приложения</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Открыть папку экспорта</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Открыть папку параметров</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Открыть папку каталога</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Открыть выбранную папку данных</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Открыть каталог в текстовом редакторе</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Открыть файл единиц измерения</translation>
    </message>
    <message>
        <source>Rafraichir les données Tectora</source>
        <translation>Обновление данных Tectora</translation>
    </message>
    <message>
        <source>Editer fichier VOB</source>
        <translation>Редактировать файл VOB</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tectora</source>
        <translation>Отчёт об ошибках Tectora</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Открыть папку STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Открыть папку PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Открыть папку PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Открыть папку ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Открыть папку USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Открыть папку TMP</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillon</source>
        <translation>Настроить папки Quillon</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillon</source>
        <translation>Сбросить папки Quillon</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Сброс параметров «Больше не показывать»</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Ещё не сохранено</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Файл Excel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Сброс выбранного параметра выполнен</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Приложение создано</translation>
    </message>
    <message>
        <source>l&apos;équipe Quillon</source>
        <translation>командой Quillon</translation>
    </message>
    <message>
        <source>Tous droits réservés.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Мелкие значки</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Средние значки</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Крупные значки</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Очень крупные значки</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Путь к данным</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Открыть путь к данным</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue</source>
        <translation>Открыть этот каталог</translation>
    </message>
    <message>
        <source>Ne pas l&apos;ouvrir</source>
        <translation>Не открывать</translation>
    </message>
    <message>
        <source>Le programme s&apos;est arrêté pendant l&apos;ouverture de ce catalogue, au dernier démarrage : il n&apos;a pas été rouvert.</source>
        <translation>При последнем запуске программа остановилась во время открытия этого каталога: он не был открыт повторно.</translation>
    </message>
    <message>
        <source>Voulez-vous l&apos;ouvrir à nouveau?</source>
        <translation>Открыть его снова?</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Применить к следующим элементам</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Применить к следующим элементам</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>элемент и его дочерние элементы</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Дочерние элементы и атрибуты, отсутствующие в буфере обмена</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>не удаляются</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>удаляются</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Добавить в</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Дочерний</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Станет дочерним элементом для</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Добавить как 1-й дочерний элемент</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Соседний</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Станет соседним элементом для</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Добавить после</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Выберите значок</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Удалить значок</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Тип </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Название допустимо</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Это название защищено.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Файл изображения</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Удаление атрибута</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (CTRL + C)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Cet attribut n&apos;est pas défini dans cette version de Tectora ; il reste dans le modèle.</source>
        <translation>Этот атрибут не определён в данной версии Tectora; он остаётся в шаблоне.</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (CTRL+ V)</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Копировать атрибут</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Вставить атрибут</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / экспорт</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Импортировать избранное</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Экспортировать избранное</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Элементы не найдены</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé!</source>
        <translation>Импорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Нет элементов для экспорта.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>ModelTabDel</name>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet?</source>
        <translation>Вы действительно хотите удалить вкладку?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Без атрибутов</translation>
    </message>
    <message>
        <source>Le dossier des réglages de Quillon n&apos;existe pas.</source>
        <translation>Папка настроек Quillon не существует.</translation>
    </message>
    <message>
        <source>Le fichier model_config n&apos;a pas pu être écrit.</source>
        <translation>Не удалось записать файл model_config.</translation>
    </message>
    <message>
        <source>Liste des attributs</source>
        <translation>Список атрибутов</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Нет атрибутов</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Классификация ваших папок или материалов</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Папка может содержать папки ИЛИ материалы</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Множественное добавление</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Названия &amp; описание</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur :</source>
        <translation>С описанием -&gt; Разделитель:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Здесь можно сразу ввести названия</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Добавить все атрибуты этого каталога</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>По номеру (по возрастанию)</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>По номеру (по убыванию)</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>По имени (по возрастанию)</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>По имени (по убыванию)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Редактировать</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Прочие атрибуты</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Элементы не найдены</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>ReadOnlySqlite</name>
    <message>
        <source>la base est en cours d&apos;écriture par un autre programme ; fermez-le et réessayez</source>
        <translation>другая программа записывает данные в базу; закройте её и повторите попытку</translation>
    </message>
    <message>
        <source>un autre programme a laissé une transaction inachevée dans la base ; ouvrez-la d&apos;abord dans ce programme, puis réessayez</source>
        <translation>другая программа оставила в базе незавершённую транзакцию; сначала откройте базу в этой программе, затем повторите попытку</translation>
    </message>
    <message>
        <source>la base ne peut pas être lue sans être modifiée, ce qui n&apos;est pas fait ; ouvrez-la d&apos;abord dans son propre programme, puis réessayez</source>
        <translation>базу нельзя прочитать, не изменив её, а это не делается; сначала откройте её в её собственной программе, затем повторите попытку</translation>
    </message>
    <message>
        <source>la base ne peut pas être ouverte</source>
        <translation>базу нельзя открыть</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une base SQLite, ou elle est endommagée</source>
        <translation>это не база SQLite, либо она повреждена</translation>
    </message>
    <message>
        <source>pas assez de mémoire pour lire la base</source>
        <translation>недостаточно памяти для чтения базы</translation>
    </message>
    <message>
        <source>une valeur de la base est plus longue que ce qui est lu</source>
        <translation>значение в базе длиннее, чем то, что читается</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas pu lire la base : %1</source>
        <translation>SQLite не удалось прочитать базу: %1</translation>
    </message>
    <message>
        <source>le pilote SQLite de Qt n&apos;est pas installé</source>
        <translation>драйвер SQLite для Qt не установлен</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Номер атрибута</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Добавление атрибута</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Искомое значение</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Открыть календарь</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Этот раскрывающийся список можно редактировать</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Удалить этот атрибут из списка</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Элементы не найдены</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Показать элемент в иерархии</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
    <message>
        <source>Voulez - vous vraiment remplacer tous les éléments?</source>
        <translation>Вы действительно хотите заменить все элементы?</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>La valeur</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>a correctement été remplacé par</source>
        <translation>успешно заменено на</translation>
    </message>
    <message>
        <source>Réussite</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Echec</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Обнаружены ошибки</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Подробнее см. в сведениях</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Атрибут DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Атрибуты жилой площади</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Быстрый выбор атрибутов</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Периметр помещения</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Тип поверхности DIN277</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Коэффициент DIN277</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Базовый тип поверхности</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Коэффициент для расчёта жилой площади</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Атрибут 231</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Атрибут 235</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Атрибут 232</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Атрибут 266</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Атрибут 233</translation>
    </message>
    <message>
        <source>Attribut 264</source>
        <translation>Атрибут 264</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Периметр...</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Использование...</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Тип поверхности...</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Список избранного</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Переименовать это избранное</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Добавить или обновить избранное с текущими настройками</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Удалить это избранное</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Задайте имя избранного</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Начать поиск формул с ошибками</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Формулы с ошибками не найдены!</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Остановить поиск формул с ошибками</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Искать папки</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Искать материалы</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Искать компоненты</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Искать ссылки</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Выбрать все типы.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Необходимо выбрать минимум 1 элемент.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Dans les Titres ou les Attribut 83</source>
        <translation>В названиях или атрибуте 83</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>Во всех атрибутах</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>В определённом атрибуте</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Номер атрибута</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Текущий текст не является числом.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Режим поиска</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Точное совпадение</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Начинается с</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Заканчивается на</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Удалить этот атрибут из списка</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>SearchFiterWidget</name>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>это не объект JSON</translation>
    </message>
</context>
<context>
    <name>SqliteGuard</name>
    <message>
        <source>elle dépassait %1 étapes</source>
        <translation>оно превысило %1 шагов</translation>
    </message>
    <message>
        <source>elle prenait plus de %1 octets de mémoire</source>
        <translation>оно занимало более %1 байт памяти</translation>
    </message>
    <message>
        <source>la connexion ne donne pas accès à la base SQLite</source>
        <translation>соединение не даёт доступа к базе данных SQLite</translation>
    </message>
    <message>
        <source>les requêtes ne peuvent pas être bornées : %1</source>
        <translation>запросы нельзя ограничить: %1</translation>
    </message>
    <message>
        <source>la lecture de la table %1 a été arrêtée : %2</source>
        <translation>чтение таблицы %1 остановлено: %2</translation>
    </message>
    <message>
        <source>la table %1 est une vue, elle n&apos;est pas lue</source>
        <translation>таблица %1 является представлением, она не читается</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Развернуть все элементы</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Свернуть все элементы</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Нет</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Tectora</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Функция_Площадь_пола</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Функция_Площадь_потолка</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Функция_Площадь_стены</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Функция_Площадь_плинтуса</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Функция_Дополнительные_материалы</translation>
    </message>
    <message>
        <source>et</source>
        <translation>и</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>или</translation>
    </message>
    <message>
        <source>non</source>
        <translation>не</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Абсолютное значение</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Округление до ближайшего целого</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Округление до меньшего целого</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Округление до большего целого</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Значение текста</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Округление до десятичных знаков</translation>
    </message>
</context>
<context>
    <name>TectoraDatas</name>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Избранное материалов</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Избранное компонентов</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранное формул</translation>
    </message>
    <message>
        <source>Tous les attributs Tectora</source>
        <translation>Все атрибуты Tectora</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Редактируемый список - Текст</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Редактируемый список - Десятичное число</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Редактируемый список - Целое число</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Нередактируемый список - Целое число</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Текст - Формула</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Целое число - Формула</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Десятичное число - Формула</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>дополнительный элемент</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>дополнительных элементов</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Номер атрибута</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Имя атрибута</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Тип атрибута</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Пользовательский атрибут</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>СПИСОК ВАРИАНТОВ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Выделите атрибут &apos;@xxx@&apos;, и во всплывающей подсказке появится его имя!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>В тексте не найдено ни одного номера.</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Функция Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Функция Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Функция VBS</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Внимание: неизвестный номер атрибута!</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>СТАНДАРТНЫЙ</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas correct</source>
        <translation>&apos;%1&apos; задано неверно</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Недопустимый синтаксис</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Недопустимый символ</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>неверное количество кавычек</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>неверное количество символов &apos;@&apos;</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>неверное количество скобок</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Условие должно записываться как _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Условие должно записываться как _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Условие должно записываться как _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Формула заканчивается недопустимым символом</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Если</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Иначе</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation>Описание функции</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Покрытие пола</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Поверхность потолка</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Поверхность стены</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Плинтус</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Дополнительные материалы</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Архитектура - количества</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Общие сведения</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Архитектура - общее</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Индекс чертежа</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, жилая площадь, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Инженерия</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Двери, окна</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Ландшафтный дизайн</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Градостроительство</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Теплоизоляция</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Чертёж</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Архитектура - специальное</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Моделирование рельефа 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Архитектура - кровельное покрытие</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Интеллектуальные распределения</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Закладные детали</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Сборные конструктивные элементы - разное</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Инженерные сети - отопление</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Инженерные сети - вентиляция</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Инженерные сети - электроснабжение</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Инженерные сети - сантехника</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Инженерные сети - дополнительно</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Диспетчер объектов</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Кадастр инженерных сетей</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Модуль внутренних расширений</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Атрибуты материала</translation>
    </message>
    <message>
        <source>Édition Tectora 1</source>
        <translation>Редакция Tectora 1</translation>
    </message>
    <message>
        <source>Édition Tectora 2</source>
        <translation>Редакция Tectora 2</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Строительные атрибуты AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Проекты-шаблоны</translation>
    </message>
    <message>
        <source>Module partenaire - Travaux</source>
        <translation>Партнёрский модуль - строительные работы</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Металлоконструкции</translation>
    </message>
    <message>
        <source>Module partenaire - Ingénierie</source>
        <translation>Партнёрский модуль - инженерия</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Классификация</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Сборные конструктивные элементы - специальные 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Сборные конструктивные элементы - специальные 2</translation>
    </message>
    <message>
        <source>Module partenaire 2</source>
        <translation>Партнёрский модуль 2</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Гражданское строительство</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Проверка пересечений</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Атрибут импорта</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Динамическое</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Фиксированное</translation>
    </message>
    <message>
        <source>Aucune version d&apos;Tectora n&apos;a pu être trouvée.</source>
        <translation>Не удалось найти ни одной версии Tectora.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été personnalisé.</source>
        <translation>Ни одна папка Quillon не была настроена.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été personnalisés.</source>
        <translation>Папки Quillon успешно настроены.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillon n&apos;a été réinitialisé.</source>
        <translation>Ни одна папка Quillon не была сброшена.</translation>
    </message>
    <message>
        <source>Les dossiers Quillon ont bien été réinitialisés.</source>
        <translation>Папки Quillon успешно сброшены.</translation>
    </message>
    <message>
        <source>Tectora %1 : les attributs du fichier %2 ne sont pas chargés, %3.</source>
        <translation>Tectora %1: атрибуты файла %2 не загружены, %3.</translation>
    </message>
    <message>
        <source>il est trop volumineux (%1 octets, au plus %2)</source>
        <translation>он слишком велик (%1 байт, не более %2)</translation>
    </message>
    <message>
        <source>il est illisible</source>
        <translation>он не читается</translation>
    </message>
    <message>
        <source>il contient une erreur</source>
        <translation>он содержит ошибку</translation>
    </message>
    <message>
        <source>Tectora %1 n&apos;est pas utilisable : son fichier %2 ne peut pas être lu, %3.</source>
        <translation>Tectora %1 нельзя использовать: её файл %2 не читается, %3.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>la table %1 n&apos;a pas pu être lue : %2</source>
        <translation>не удалось прочитать таблицу %1: %2</translation>
    </message>
    <message>
        <source>Les titres et listes de choix d&apos;attributs de Tectora - Orvane ne sont pas tous chargés depuis %1 : %2.</source>
        <translation>Не все названия и списки значений атрибутов Tectora - Orvane загружены из %1: %2.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>По номеру (по возрастанию)</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>По номеру (по убыванию)</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>По имени (по возрастанию)</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>По имени (по убыванию)</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Пользовательский порядок</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Управление пользовательским порядком</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Les modifications restent dans la fenêtre.</source>
        <translation>Изменения остаются в окне.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Метод расчёта</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Удалить (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (CTRL+ V)</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Восстановить файл VOB</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Начать поиск формул с ошибками</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Открыть редактор формул</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Боковая площадь</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Средняя площадь</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Метод расчёта</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Этот формат файла не поддерживается.</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier n&apos;ont pas été lues : ce ne sont pas des règles VOB (une règle commence par « # » et compte cinq « # »).
Elles seront supprimées du fichier au prochain enregistrement.</source>
        <translation>Строк файла, которые не были прочитаны: %1. Это не правила VOB (правило начинается с «#» и содержит пять «#»).
Они будут удалены из файла при следующем сохранении.</translation>
    </message>
    <message>
        <source>le dossier ne peut pas être créé</source>
        <translation>невозможно создать папку</translation>
    </message>
    <message>
        <source>la copie ne peut pas être relue</source>
        <translation>невозможно повторно прочитать копию</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Резервное копирование: исходный файл</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Restaurer fichier VOB</source>
        <translation>Восстановить файл VOB</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été trouvé.</source>
        <translation>Файл VOB не найден.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>%1 ligne(s) du fichier ne sont pas des règles VOB et ne seront pas enregistrées.
Voulez-vous enregistrer le fichier sans ces lignes?</source>
        <translation>Строк файла, которые не являются правилами VOB и не будут сохранены: %1.
Сохранить файл без этих строк?</translation>
    </message>
    <message>
        <source>Le fichier VOB n&apos;a pas été enregistré : %1</source>
        <translation>Файл VOB не сохранён: %1</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans la colonne « %3 » : ce caractère ne peut pas être écrit dans une règle du fichier VOB.</source>
        <translation>Правило %1 содержит %2 в столбце «%3»: этот символ невозможно записать в правило файла VOB.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être écrit.</source>
        <translation>Невозможно записать файл.</translation>
    </message>
    <message>
        <source>Le fichier écrit ne peut pas être relu.</source>
        <translation>Невозможно повторно прочитать записанный файл.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>неверное количество кавычек</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>неверное количество символов &apos;@&apos;</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Недопустимый синтаксис</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>неверное количество скобок</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Формула заканчивается недопустимым символом</translation>
    </message>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Для всех типов объектов</translation>
    </message>
    <message>
        <source>Pour les objets de type</source>
        <translation>Для объектов типа</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>С любым видом работ</translation>
    </message>
    <message>
        <source>Avec un métier</source>
        <translation>С видом работ</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>И с любой единицей измерения</translation>
    </message>
    <message>
        <source>Et avec une unité</source>
        <translation>И с единицей измерения</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Этот объект всегда будет исключаться из ведомости объёмов</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Расчёт будет выполняться всегда</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si</source>
        <translation>Расчёт будет выполняться, если</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>В противном случае этот объект будет исключён из ведомости объёмов.</translation>
    </message>
    <message>
        <source>un retour à la ligne</source>
        <translation>перевод строки</translation>
    </message>
    <message>
        <source>istes, rapports, définition des quantités</source>
        <translation>писки, отчёты, определение объёмов</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Определение объёмов в соответствии со стандартом VOB</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules n&apos;est pas disponible dans cette version.</source>
        <translation>Редактор формул недоступен в этой версии.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments?</source>
        <translation>Вы действительно хотите удалить эти элементы?</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée!</source>
        <translation>Формулы с ошибками не найдены!</translation>
    </message>
</context>
<context>
    <name>WidgetCalendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Показать текущую дату</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Création</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Этот каталог уже существует.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>К сожалению, имя выбранной папки должно заканчиваться на &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Все параметры этого проекта находятся в STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Эта база данных является базой компонентов.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillonne.</source>
        <translation>Эта база данных уже является Quillonne.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tectora et du chemin de données</source>
        <translation>Внимание: неверная настройка версии Tectora и пути к данным</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>может привести к потере данных или повреждению каталога</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas été modifiés : le dossier du catalogue ne peut pas être écrit.</source>
        <translation>Параметры не изменены: в папку каталога невозможно записать.</translation>
    </message>
    <message>
        <source>Le catalogue n&apos;a pas été créé : ce dossier ne peut pas être écrit. Choisissez-en un autre.</source>
        <translation>Каталог не создан: в эту папку невозможно записать. Выберите другую.</translation>
    </message>
    <message>
        <source>Cette base de données (%1) ne peut pas devenir un catalogue.</source>
        <translation>Эту базу данных (%1) нельзя превратить в каталог.</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris?</source>
        <translation>Удалить это избранное?</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé !</source>
        <translation>К сожалению, символ &apos; | &apos; запрещён!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour!</source>
        <translation>Это название уже существует, его параметры будут обновлены!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Стиль поверхности</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>dbase_reader</name>
    <message>
        <source>enregistrement %1, champ %2 : </source>
        <translation>запись %1, поле %2: </translation>
    </message>
    <message>
        <source>champ %1 absent</source>
        <translation>отсутствует поле %1</translation>
    </message>
    <message>
        <source>le fichier mémo est trop volumineux : %1 octets</source>
        <translation>файл memo слишком велик: %1 байт</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (trop courte)</source>
        <translation>это не таблица dBase (слишком короткая)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (octet de version %1)</source>
        <translation>это не таблица dBase (байт версии %1)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une table dBase (en-tête de %1 octets, enregistrements de %2 octets)</source>
        <translation>это не таблица dBase (заголовок %1 байт, записи по %2 байт)</translation>
    </message>
    <message>
        <source>le champ %1 dépasse la fin de l&apos;enregistrement</source>
        <translation>поле %1 выходит за конец записи</translation>
    </message>
    <message>
        <source>l&apos;en-tête annonce %1 enregistrements, le fichier en contient %2 : ceux-ci sont lus</source>
        <translation>заголовок объявляет %1 записей, файл содержит %2: читаются они</translation>
    </message>
    <message>
        <source>l&apos;octet %1 n&apos;est pas un caractère Windows-1252</source>
        <translation>байт %1 не является символом Windows-1252</translation>
    </message>
    <message>
        <source>le fichier mémo manque</source>
        <translation>файл memo отсутствует</translation>
    </message>
    <message>
        <source>le fichier mémo n&apos;indique aucune taille de bloc</source>
        <translation>файл memo не указывает размер блока</translation>
    </message>
    <message>
        <source>le bloc mémo %1 se trouve au-delà de la fin du fichier mémo</source>
        <translation>блок memo %1 находится за концом файла memo</translation>
    </message>
    <message>
        <source>le bloc mémo %1 dépasse la fin du fichier mémo</source>
        <translation>блок memo %1 выходит за конец файла memo</translation>
    </message>
    <message>
        <source>un texte mémo de %1 octets, plus que les %2 qu&apos;une valeur de catalogue peut contenir</source>
        <translation>текст memo размером %1 байт — больше %2, которые может содержать значение каталога</translation>
    </message>
    <message>
        <source>les textes mémo lus dépassent les %1 octets du fichier mémo et %2 de plus : ses enregistrements partagent des blocs mémo, la table n&apos;est pas lue</source>
        <translation>прочитанные тексты memo превышают %1 байт файла memo и ещё %2: его записи разделяют блоки memo, таблица не читается</translation>
    </message>
    <message>
        <source>aucun enregistrement %1</source>
        <translation>нет записи %1</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>«%1» не является числом</translation>
    </message>
    <message>
        <source>un champ entier de %1 octets</source>
        <translation>целочисленное поле размером %1 байт</translation>
    </message>
    <message>
        <source>un nombre binaire de %1 octets</source>
        <translation>двоичное число размером %1 байт</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un bloc mémo</source>
        <translation>«%1» не является блоком memo</translation>
    </message>
</context>
<context>
    <name>gestion_langues</name>
    <message>
        <source>arêtier</source>
        <translation>диагональная стропильная нога</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>короб рольставни</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>дымовая труба</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>ригель проёма</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>стропило</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>кровля</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>плита</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>элемент инженерных систем</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>произвольный элемент</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>двойная затяжка</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>простая затяжка</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>этаж</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>перемычка</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>стена</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>прогон</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>прогон-стропило</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>помещения</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>помещения - пол</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>помещения - стена</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>помещения - плинтус</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>помещения - потолок</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>бабка</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>колонна</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>балка</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>фундаментная плита</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>отделочные работы</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>отдельный фундамент</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>лага</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>пята</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Frère</source>
        <translation>Соседний</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Дочерний</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tectora</source>
        <translation>Соответствует обозначению/материалам в Tectora</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Материал может содержать компоненты или ссылки</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Этот материал используется</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>раз(а) в качестве ссылки</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Материал может содержать ТОЛЬКО компоненты</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tectora</source>
        <translation>Соответствует расчётным элементам, отображаемым в отчётах Tectora</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Компонент не может содержать дочерние элементы</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Ярлык на компоненты другого материала</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Ссылка не может содержать дочерние элементы</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>или</translation>
    </message>
</context>
<context>
    <name>http</name>
    <message>
        <source>aucune application pour envoyer la requête</source>
        <translation>нет приложения для отправки запроса</translation>
    </message>
    <message>
        <source>TLS n&apos;est pas disponible</source>
        <translation>TLS недоступен</translation>
    </message>
    <message>
        <source>aucune réponse en %1 s</source>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <source>seules les adresses https sont lues : %1</source>
        <translation>читаются только адреса https: %1</translation>
    </message>
    <message>
        <source>aucun délai ni aucune taille permis pour %1</source>
        <translation>для %1 не допускается ни срок, ни размер</translation>
    </message>
    <message>
        <source>redirection vers une adresse qui n&apos;est pas en https</source>
        <translation>перенаправление на адрес, который не является https</translation>
    </message>
    <message>
        <source>le serveur a répondu par le statut HTTP %1</source>
        <translation>сервер ответил статусом HTTP %1</translation>
    </message>
    <message>
        <source>la réponse dépasse %1 octets</source>
        <translation>ответ превышает %1 байт</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Le nom du dossier personnel « %1 » n&apos;est dans aucun codage connu : Quillon n&apos;y trouve pas son dossier de réglages, et les réglages de cette session ne seront pas gardés.</source>
        <translation>Имя домашней папки «%1» не записано ни в одной известной кодировке: Quillon не находит в ней свою папку настроек, и настройки этого сеанса не будут сохранены.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>fichier introuvable</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>aucun dossier de données pour la corbeille</source>
        <translation>нет папки данных для корзины</translation>
    </message>
    <message>
        <source>le dossier de la corbeille ne peut pas être créé : %1</source>
        <translation>невозможно создать папку корзины: %1</translation>
    </message>
    <message>
        <source>la corbeille n&apos;est pas utilisée : %1</source>
        <translation>корзина не используется: %1</translation>
    </message>
    <message>
        <source>un lien symbolique : rien n&apos;est écrit au travers, il est laissé tel quel</source>
        <translation>символическая ссылка: запись через неё не выполняется, она оставлена как есть</translation>
    </message>
    <message>
        <source>%1, laissé tel quel</source>
        <translation>%1, оставлено как есть</translation>
    </message>
    <message>
        <source>U+FFFD tient la place d&apos;octets d&apos;aucun codage connu dans le nom : rien n&apos;est créé</source>
        <translation>U+FFFD заменяет в имени байты в неизвестной кодировке: ничего не создаётся</translation>
    </message>
    <message>
        <source>aucun nom de fichier</source>
        <translation>нет имени файла</translation>
    </message>
    <message>
        <source>un lien symbolique vers %1</source>
        <translation>символическая ссылка на %1</translation>
    </message>
    <message>
        <source>%1, qui n&apos;existe pas</source>
        <translation>%1, которого нет</translation>
    </message>
    <message>
        <source>aucun nom de dossier</source>
        <translation>нет имени папки</translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation>обычный файл</translation>
    </message>
    <message>
        <source>un dossier</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>un lien symbolique</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>un tube nommé</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>un périphérique</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>une socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire</source>
        <translation>не является обычным файлом</translation>
    </message>
    <message>
        <source>pas un fichier ordinaire : %1</source>
        <translation>не является обычным файлом: %1</translation>
    </message>
    <message>
        <source>le fichier est trop volumineux : %1 octets, au plus %2</source>
        <translation>файл слишком велик: %1 байт, не более %2</translation>
    </message>
    <message>
        <source>imbriqué sur plus de %1 niveaux</source>
        <translation>вложенность глубже %1 уровней</translation>
    </message>
    <message>
        <source>JSON non valide</source>
        <translation>недопустимый JSON</translation>
    </message>
    <message>
        <source>le classeur n&apos;a pas pu être créé</source>
        <translation>не удалось создать книгу</translation>
    </message>
    <message>
        <source>%1 : octets d&apos;aucun codage connu, non pris sous un autre nom</source>
        <translation>%1: байты в неизвестной кодировке, не приняты под другим именем</translation>
    </message>
    <message>
        <source>permission refusée</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>opération non permise</source>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>нет файла или папки с таким именем</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>файл уже существует</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un dossier</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>папка не пуста</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>превышена дисковая квота</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>trop de niveaux de liens symboliques</source>
        <translation>слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>nom de fichier trop long</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>déplacement entre deux systèmes de fichiers impossible</source>
        <translation>перемещение между двумя файловыми системами невозможно</translation>
    </message>
    <message>
        <source>ressource occupée</source>
        <translation>ресурс занят</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;exécution</source>
        <translation>файл выполняется</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>слишком много открытых файлов</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>descripteur de fichier non valide</source>
        <translation>неверный дескриптор файла</translation>
    </message>
    <message>
        <source>argument non valide</source>
        <translation>недопустимый аргумент</translation>
    </message>
    <message>
        <source>périphérique ou adresse introuvable</source>
        <translation>устройство или адрес не найдены</translation>
    </message>
    <message>
        <source>aucun périphérique de ce type</source>
        <translation>нет такого устройства</translation>
    </message>
    <message>
        <source>ressource temporairement indisponible</source>
        <translation>ресурс временно недоступен</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>appel système interrompu</source>
        <translation>системный вызов прерван</translation>
    </message>
    <message>
        <source>opération non prise en charge</source>
        <translation>операция не поддерживается</translation>
    </message>
    <message>
        <source>fonction non prise en charge</source>
        <translation>функция не поддерживается</translation>
    </message>
    <message>
        <source>valeur trop grande pour son type</source>
        <translation>значение слишком велико для своего типа</translation>
    </message>
    <message>
        <source>pas un objet JSON</source>
        <translation>не является объектом JSON</translation>
    </message>
    <message>
        <source>les réglages n&apos;ont pas pu être écrits</source>
        <translation>не удалось записать настройки</translation>
    </message>
    <message>
        <source>un lien symbolique : non suivi, pas utilisé comme corbeille</source>
        <translation>символическая ссылка: не разыменовывается, не используется как корзина</translation>
    </message>
    <message>
        <source>pas un dossier : %1, pas utilisé comme corbeille</source>
        <translation>не является папкой: %1, не используется как корзина</translation>
    </message>
    <message>
        <source>appartient à un autre utilisateur (uid %1), pas utilisé comme corbeille</source>
        <translation>принадлежит другому пользователю (uid %1), не используется как корзина</translation>
    </message>
    <message>
        <source>le fichier est resté tel qu&apos;il était ; sa version précédente est aussi conservée dans %1</source>
        <translation>файл остался без изменений; его предыдущая версия также сохранена в %1</translation>
    </message>
    <message>
        <source>le fichier n&apos;a été écrit qu&apos;en partie ; sa version précédente est conservée dans %1</source>
        <translation>файл записан лишь частично; его предыдущая версия сохранена в %1</translation>
    </message>
    <message>
        <source>un autre fichier a pris sa place pendant l&apos;écriture : rien n&apos;y est écrit</source>
        <translation>во время записи его место занял другой файл: в него ничего не записано</translation>
    </message>
    <message>
        <source>le fichier a été déplacé ou remplacé pendant son ouverture</source>
        <translation>файл был перемещён или заменён во время открытия</translation>
    </message>
    <message>
        <source>le fichier est déjà en cours de lecture</source>
        <translation>файл уже читается</translation>
    </message>
    <message>
        <source>SQLite n&apos;a pas de système de fichiers avec lequel lire</source>
        <translation>у SQLite нет файловой системы для чтения</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 s&apos;est arrêté brutalement.</source>
        <translation>Программа открытия %1 аварийно завершилась.</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a trouvé aucun programme pour l&apos;ouvrir (code de sortie %2).</source>
        <translation>Программа открытия %1 не нашла подходящей программы (код завершения %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 a échoué (code de sortie %2).</source>
        <translation>Программа открытия %1 завершилась с ошибкой (код завершения %2).</translation>
    </message>
    <message>
        <source>Le programme d&apos;ouverture %1 n&apos;a pas pu démarrer.</source>
        <translation>Не удалось запустить программу открытия %1.</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas une adresse complète : elle ne commence pas par un schéma comme https: ou file:.</source>
        <translation>Это не полный адрес: он не начинается со схемы, например https: или file:.</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu l&apos;ouvrir.</source>
        <translation>Ни одна программа не смогла это открыть.</translation>
    </message>
    <message>
        <source>Aucun programme d&apos;ouverture n&apos;est installé : %1 est introuvable dans les dossiers du PATH.</source>
        <translation>Программа открытия не установлена: %1 не найдена в папках PATH.</translation>
    </message>
    <message>
        <source>un autre élément a pris ce nom pendant la suppression : il est laissé tel quel</source>
        <translation>во время удаления это имя занял другой элемент: он оставлен как есть</translation>
    </message>
    <message>
        <source>la copie est utilisée par un autre programme, qui la tient verrouillée : %1</source>
        <translation>копию использует другая программа, которая держит её заблокированной: %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire à un seul nom</source>
        <translation>это не обычный файл с единственным именем</translation>
    </message>
    <message>
        <source>faite par un utilisateur qui ne peut pas écrire le fichier</source>
        <translation>создана пользователем, который не может записывать файл</translation>
    </message>
    <message>
        <source>d&apos;autres utilisateurs que son auteur peuvent la modifier</source>
        <translation>её могут изменять и другие пользователи, кроме её автора</translation>
    </message>
    <message>
        <source>sans note</source>
        <translation>без заметки</translation>
    </message>
    <message>
        <source>sa note</source>
        <translation>её заметка</translation>
    </message>
    <message>
        <source>sa note ne se lit pas comme une note de copie</source>
        <translation>её заметка не читается как заметка копии</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;un autre fichier</source>
        <translation>её заметка относится к другому файлу</translation>
    </message>
    <message>
        <source>sa note est celle d&apos;une autre copie</source>
        <translation>её заметка относится к другой копии</translation>
    </message>
    <message>
        <source>faite par un autre utilisateur que sa note</source>
        <translation>создана не тем пользователем, что её заметка</translation>
    </message>
    <message>
        <source>elle ne contient pas ce que sa note indique</source>
        <translation>она не содержит того, что указано в её заметке</translation>
    </message>
    <message>
        <source>elle ne peut pas être lue</source>
        <translation>её невозможно прочитать</translation>
    </message>
    <message>
        <source>elle n&apos;est pas remise en place</source>
        <translation>она не восстанавливается</translation>
    </message>
</context>
<context>
    <name>text_reader</name>
    <message>
        <source>%1, ligne %2 : une valeur de %3 caractères est coupée à ses %4 premiers</source>
        <translation>%1, строка %2: значение из %3 символов обрезано до первых %4</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Le fichier ne peut pas être lu : </source>
        <translation>Не удаётся прочитать файл: </translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>К сожалению, файл, по-видимому, пуст</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé</source>
        <translation>К сожалению, этот файл, по-видимому, не является каталогом</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Это название защищено.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>относится к именам файлов, запрещённым в Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>относится к символам, запрещённым в Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Имя каталога не должно превышать 27 символов</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Не удалось создать папку резервных копий.</translation>
    </message>
    <message>
        <source>Sauvegarde : le fichier original</source>
        <translation>Резервное копирование: исходный файл</translation>
    </message>
    <message>
        <source>ne peut être déplacé vers le dossier de sauvegarde</source>
        <translation>не удаётся переместить в папку резервных копий</translation>
    </message>
    <message>
        <source>ne peut être copié vers le dossier de sauvegarde</source>
        <translation>не удаётся скопировать в папку резервных копий</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier!</source>
        <translation>теперь находится в буфере обмена!</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé!</source>
        <translation>К сожалению, количество &apos; / &apos; неверно!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égale à 0), désolé!</source>
        <translation>К сожалению, номер дня недопустим (равен 0)!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égale à 0), désolé!</source>
        <translation>К сожалению, номер месяца недопустим (равен 0)!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé!</source>
        <translation>К сожалению, номер месяца недопустим (больше 12)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 30), désolé!</source>
        <translation>К сожалению, номер дня недопустим (больше 30)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 29), désolé!</source>
        <translation>К сожалению, номер дня недопустим (больше 29)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 31), désolé!</source>
        <translation>К сожалению, номер дня недопустим (больше 31)!</translation>
    </message>
    <message>
        <source>Le numéro de l&apos;année est non valide (2 ou 4 chiffres), désolé!</source>
        <translation>К сожалению, номер года недопустим (2 или 4 цифры)!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à 28), désolé!</source>
        <translation>К сожалению, номер дня недопустим (больше 28)!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Файл &apos;.prj&apos; отсутствует в папке PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tectora</source>
        <translation>Необходимо создать связь с проектом в Tectora</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Расширенное управление ресурсами</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Мои проекты</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>связать существующий проект</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Имя файла не может превышать 27 символов, имя файла было сокращено.</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tectora.</source>
        <translation>Проект отсутствует во временной папке Tectora.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Этому проекту сейчас не назначен ни один каталог.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>каталог, назначенный этому проекту, не найден</translation>
    </message>
    <message>
        <source>Le fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>n&apos;existe pas, impossible de l&apos;ouvrir, désolé</source>
        <translation>не существует, открыть невозможно</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Путь не задан.</translation>
    </message>
    <message>
        <source>Le dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Файл недоступен</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>В файле обнаружена ошибка</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Все прописные</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Все строчные</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Поменять регистр</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Первая буква прописная</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Каждое слово с прописной буквы</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Подставить текст атрибута &apos;Код&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Подставить текст атрибута &apos;Код&apos; прописными буквами</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Подставить текст атрибута &apos;Код&apos; строчными буквами</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Подставить искомое значение</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Подставить искомое значение прописными буквами</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Подставить искомое значение строчными буквами</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>К сожалению, не удалось определить размер изображения.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Размер выбранного значка превышает 10 КБ</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Выберите значок меньшего размера</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Пользовательский атрибут</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Атрибут импорта</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Attribut Tectora</source>
        <translation>Атрибут Tectora</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>la copie de sauvegarde précédente n&apos;a pas pu être mise de côté</source>
        <translation>не удалось отложить предыдущую резервную копию</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être un catalogue : %1 Mo (au plus %2 Mo).</source>
        <translation>Файл слишком велик для каталога: %1 МБ (не более %2 МБ).</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) n&apos;a pas pu être lu : ses valeurs par défaut sont utilisées.</source>
        <translation>Не удалось прочитать файл настроек «%1» (%2): используются его значения по умолчанию.</translation>
    </message>
    <message>
        <source>Le fichier a été mis de côté sous :</source>
        <translation>Файл отложен как:</translation>
    </message>
    <message>
        <source>Il n&apos;a pas pu être mis de côté : il reste à sa place et ne sera pas remplacé.</source>
        <translation>Его не удалось отложить: он остаётся на месте и не будет заменён.</translation>
    </message>
    <message>
        <source>modèles d&apos;attributs</source>
        <translation>модели атрибутов</translation>
    </message>
    <message>
        <source>favoris de pièces</source>
        <translation>избранные помещения</translation>
    </message>
    <message>
        <source>favoris de formules</source>
        <translation>избранные формулы</translation>
    </message>
    <message>
        <source>liste des bibliothèques</source>
        <translation>список библиотек</translation>
    </message>
    <message>
        <source>ordre des attributs</source>
        <translation>порядок атрибутов</translation>
    </message>
    <message>
        <source>options de recherche</source>
        <translation>параметры поиска</translation>
    </message>
    <message>
        <source>attributs favoris</source>
        <translation>избранные атрибуты</translation>
    </message>
    <message>
        <source>catalogues récents</source>
        <translation>недавние каталоги</translation>
    </message>
    <message>
        <source>unités proposées</source>
        <translation>предлагаемые единицы</translation>
    </message>
    <message>
        <source>réponses mémorisées</source>
        <translation>запомненные ответы</translation>
    </message>
    <message>
        <source>derniers choix d&apos;une fenêtre</source>
        <translation>последний выбор окна</translation>
    </message>
    <message>
        <source>réglages d&apos;une fenêtre</source>
        <translation>настройки окна</translation>
    </message>
    <message>
        <source>Ces entrées du fichier de réglages « %1 » (%2) ne peuvent pas être lues : elles ne seront pas gardées à l&apos;enregistrement.</source>
        <translation>Эти записи файла настроек «%1» (%2) не удаётся прочитать: при сохранении они не будут сохранены.</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux pour être lu</source>
        <translation>Файл слишком велик для чтения</translation>
    </message>
    <message>
        <source>L&apos;aide n&apos;est pas affichée : %1 n&apos;est pas une adresse web.</source>
        <translation>Справка не показана: %1 не является веб-адресом.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste JSON</source>
        <translation>это не список JSON</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un objet JSON</source>
        <translation>это не объект JSON</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » (%2) contient des textes qui ne sont pas en UTF-8 : ils ne sont pas lus et leurs valeurs par défaut sont utilisées, les autres valeurs du fichier sont gardées.</source>
        <translation>Файл настроек «%1» (%2) содержит тексты не в UTF-8: они не читаются и используются их значения по умолчанию, остальные значения файла сохраняются.</translation>
    </message>
    <message>
        <source>non remplacé : il n&apos;a pu être ni lu ni mis de côté</source>
        <translation>не заменён: его не удалось ни прочитать, ни отложить</translation>
    </message>
    <message>
        <source>non remplacé : ce n&apos;est pas un fichier ordinaire et il n&apos;a pas pu être mis de côté</source>
        <translation>не заменён: это не обычный файл, и его не удалось отложить</translation>
    </message>
    <message>
        <source>non remplacé : sa sauvegarde a échoué</source>
        <translation>не заменён: не удалось создать его резервную копию</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas été ouvert.</source>
        <translation>Папка %1 не открыта.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas été ouvert.</source>
        <translation>Файл %1 не открыт.</translation>
    </message>
    <message>
        <source>L&apos;adresse %1 n&apos;a pas été ouverte.</source>
        <translation>Адрес %1 не открыт.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Справка недоступна.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>Файл %1 не найден.</translation>
    </message>
</context>
<context>
    <name>workbook_reader</name>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>нет доступного анализатора XML</translation>
    </message>
    <message>
        <source>la partie n&apos;a pas pu être lue</source>
        <translation>не удалось прочитать часть</translation>
    </message>
    <message>
        <source>la chaîne partagée « %1 » n&apos;existe pas</source>
        <translation>общая строка «%1» не существует</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une valeur booléenne</source>
        <translation>«%1» не является логическим значением</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>«%1» не является числом</translation>
    </message>
    <message>
        <source>plus de %1 lignes : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>более %1 строк: лист читается до строки %2</translation>
    </message>
    <message>
        <source>cellule %1 : %2</source>
        <translation>ячейка %1: %2</translation>
    </message>
    <message>
        <source>plus de %1 cellules avec une valeur : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>более %1 ячеек со значением: лист читается до строки %2</translation>
    </message>
    <message>
        <source>plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>более %1 байт текста: лист читается до строки %2</translation>
    </message>
    <message>
        <source>ligne %1 hors de la feuille</source>
        <translation>строка %1 вне листа</translation>
    </message>
    <message>
        <source>plus de %1 cellules : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>более %1 ячеек: лист читается до строки %2</translation>
    </message>
    <message>
        <source>la référence de cellule « %1 » n&apos;est pas valide</source>
        <translation>ссылка на ячейку «%1» недопустима</translation>
    </message>
    <message>
        <source>cellule hors de la feuille à la ligne %1</source>
        <translation>ячейка вне листа в строке %1</translation>
    </message>
    <message>
        <source>une cellule de plus de %1 octets de texte : la feuille est lue jusqu&apos;à la ligne %2</source>
        <translation>ячейка с текстом более %1 байт: лист читается до строки %2</translation>
    </message>
    <message>
        <source>la partie %1 manque</source>
        <translation>часть %1 отсутствует</translation>
    </message>
    <message>
        <source>une chaîne de plus de %1 octets : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>строка длиннее %1 байт: лист читается до первой ячейки, использующей строку за этой границей</translation>
    </message>
    <message>
        <source>plus de %1 chaînes ou %2 octets de texte : la feuille est lue jusqu&apos;à la première cellule qui en utilise une au-delà</source>
        <translation>более %1 строк или %2 байт текста: лист читается до первой ячейки, использующей строку за этой границей</translation>
    </message>
    <message>
        <source>aucune partie de classeur</source>
        <translation>нет части книги</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un classeur</source>
        <translation>%1 не является книгой</translation>
    </message>
    <message>
        <source>la feuille « %1 » n&apos;a pas de partie</source>
        <translation>у листа «%1» нет части</translation>
    </message>
    <message>
        <source>le classeur n&apos;a aucune feuille</source>
        <translation>в книге нет ни одного листа</translation>
    </message>
    <message>
        <source>aucune feuille %1</source>
        <translation>нет листа %1</translation>
    </message>
</context>
<context>
    <name>xml_reader</name>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>элементы вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>une valeur d&apos;attribut de plus de %1 octets</source>
        <translation>значение атрибута длиннее %1 байт</translation>
    </message>
    <message>
        <source>les valeurs par défaut des attributs de son type de document dépassent %1 octets sur l&apos;ensemble de ses éléments</source>
        <translation>значения атрибутов по умолчанию из его определения типа документа превышают в сумме %1 байт по всем его элементам</translation>
    </message>
    <message>
        <source>une balise ouvrante, ou des balises ouvrantes presque sans rien entre elles, occupent ici plus de %1 octets, au-delà de ce que l&apos;analyseur lit d&apos;un coup</source>
        <translation>открывающий тег или открывающие теги почти без промежутков занимают здесь более %1 байт — больше, чем анализатор читает за один раз</translation>
    </message>
    <message>
        <source>il déclare l&apos;entité « %1 » (les entités ne sont pas lues)</source>
        <translation>он объявляет сущность «%1» (сущности не читаются)</translation>
    </message>
    <message>
        <source>document refusé : %1</source>
        <translation>документ отклонён: %1</translation>
    </message>
    <message>
        <source>aucun analyseur XML disponible</source>
        <translation>нет доступного анализатора XML</translation>
    </message>
    <message>
        <source>ce qui était cherché n&apos;est pas dans ses %1 premiers octets</source>
        <translation>искомое отсутствует в его первых %1 байтах</translation>
    </message>
    <message>
        <source>le document n&apos;a pas pu être lu</source>
        <translation>не удалось прочитать документ</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour lire le document</source>
        <translation>недостаточно памяти для чтения документа</translation>
    </message>
    <message>
        <source>le texte d&apos;un élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>текст элемента &lt;%1&gt; длиннее %2 байт</translation>
    </message>
    <message>
        <source>les documents en EBCDIC ne sont pas lus</source>
        <translation>документы в кодировке EBCDIC не читаются</translation>
    </message>
    <message>
        <source>les documents en UCS-4 d&apos;ordre d&apos;octets 2143 ou 3412 ne sont pas lus</source>
        <translation>документы в UCS-4 с порядком байтов 2143 или 3412 не читаются</translation>
    </message>
    <message>
        <source>un commentaire fait plus de %1 octets</source>
        <translation>комментарий длиннее %1 байт</translation>
    </message>
    <message>
        <source>une instruction de traitement fait plus de %1 octets</source>
        <translation>инструкция обработки длиннее %1 байт</translation>
    </message>
    <message>
        <source>une section CDATA hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>раздел CDATA вне корневого элемента длиннее %1 байт</translation>
    </message>
    <message>
        <source>une section CDATA dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>раздел CDATA в элементе &lt;%1&gt; длиннее %2 байт</translation>
    </message>
    <message>
        <source>la valeur d&apos;un attribut de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>значение атрибута элемента &lt;%1&gt; длиннее %2 байт</translation>
    </message>
    <message>
        <source>un littéral de sa déclaration de type de document fait plus de %1 octets</source>
        <translation>литерал его объявления типа документа длиннее %1 байт</translation>
    </message>
    <message>
        <source>un texte hors de l&apos;élément racine fait plus de %1 octets</source>
        <translation>текст вне корневого элемента длиннее %1 байт</translation>
    </message>
    <message>
        <source>un texte dans l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>текст в элементе &lt;%1&gt; длиннее %2 байт</translation>
    </message>
    <message>
        <source>l&apos;élément &lt;%1&gt; porte plus de %2 attributs</source>
        <translation>элемент &lt;%1&gt; имеет более %2 атрибутов</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms en vigueur à l&apos;élément &lt;%2&gt;</source>
        <translation>более %1 действующих объявлений пространств имён у элемента &lt;%2&gt;</translation>
    </message>
    <message>
        <source>l&apos;encodage « %1 » n&apos;est pas lu</source>
        <translation>кодировка «%1» не читается</translation>
    </message>
    <message>
        <source>la balise ouvrante de l&apos;élément &lt;%1&gt; fait plus de %2 octets</source>
        <translation>открывающий тег элемента &lt;%1&gt; длиннее %2 байт</translation>
    </message>
    <message>
        <source>sa déclaration XML fait plus de %1 octets</source>
        <translation>его объявление XML длиннее %1 байт</translation>
    </message>
    <message>
        <source>son type de document déclare plus de %1 valeurs par défaut d&apos;attributs</source>
        <translation>его определение типа документа объявляет более %1 значений атрибутов по умолчанию</translation>
    </message>
</context>
<context>
    <name>zip_reader</name>
    <message>
        <source>lien symbolique refusé</source>
        <translation>символическая ссылка отклонена</translation>
    </message>
    <message>
        <source>dossier introuvable</source>
        <translation>папка не найдена</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une archive ZIP</source>
        <translation>это не архив ZIP</translation>
    </message>
    <message>
        <source>plus de %1 entrées : archive refusée</source>
        <translation>более %1 записей: архив отклонён</translation>
    </message>
    <message>
        <source>entrée %1 illisible</source>
        <translation>запись %1 не читается</translation>
    </message>
    <message>
        <source>des entrées partagent leurs octets (l&apos;entrée %1, %2, en recouvre d&apos;autres) : archive refusée</source>
        <translation>записи разделяют свои байты (запись %1, %2, перекрывает другие): архив отклонён</translation>
    </message>
    <message>
        <source>répertoire des entrées endommagé (erreur %1)</source>
        <translation>каталог записей повреждён (ошибка %1)</translation>
    </message>
    <message>
        <source>aucune entrée %1</source>
        <translation>нет записи %1</translation>
    </message>
    <message>
        <source>lien symbolique</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>entrée chiffrée</source>
        <translation>зашифрованная запись</translation>
    </message>
    <message>
        <source>plus de %1 octets</source>
        <translation>более %1 байт</translation>
    </message>
    <message>
        <source>l&apos;entrée ne peut pas être ouverte</source>
        <translation>не удаётся открыть запись</translation>
    </message>
    <message>
        <source>entrée endommagée (erreur %1)</source>
        <translation>запись повреждена (ошибка %1)</translation>
    </message>
    <message>
        <source>l&apos;archive décompressée ferait plus de %1 octets (%2 fois ses propres %3 octets, au plus %4) : archive refusée</source>
        <translation>распакованный архив занял бы более %1 байт (в %2 раз больше его собственных %3 байт, не более %4): архив отклонён</translation>
    </message>
</context>
</TS>
