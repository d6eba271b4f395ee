#pragma once
// Helpers of the attribute definitions that need no host-data object: the
// choice of definition files, the editor kinds and the translation of the
// coded room values.
#include "foundation/main_datas.h"

#include <QString>
#include <QStringList>

// The language suffixes of definition file names, in the order they are tried.
extern const QStringList attribute_file_languages;  // "_fr", "_en", "_de", ...
// The base name every installation may have beside its collections.
inline const QString attribute_local_layout_base = QStringLiteral("LocalLayoutAttributeDefinition");

// The base names of the host's definition files: "LocalLayoutAttributeDefinition"
// and each file name without folder, ".xml" and a trailing language suffix
// ("AttributeDefinitionCollection_fr.xml" gives "AttributeDefinitionCollection");
// once each, sorted.
QStringList tectora_attribute_base_names(const QStringList& file_paths);
// The file to read for one base name in the folder: the current language's
// when it is an interface language and exists, else the first existing of
// "_fr", none, "_en", "_de", ... ; empty when none exists.
QString tectora_attribute_base_file(const QString& folder, const QString& base, const QString& langue);
// The file names (with extension) to read from one user or standard folder,
// in the folder's name order: the current language's file of each
// "<base>_<language>" group (else the group's first), other names as they are.
QStringList tectora_attribute_folder_files(const QStringList& file_names, const QString& langue);

// Editor kinds: every "ComboBox" text is a list, every "Formule" text a formula.
bool attribute_kind_is_list(const QString& option);
bool attribute_kind_is_formula(const QString& option);
// User attributes: 2000 .. 11999; imported attributes: 55000 .. 98999.
bool attribute_number_is_user(int number);
bool attribute_number_is_import(int number);

// A coded room value in the current language, by the code lists of each
// language (translation_232, translation_233 or translation_235); with
// defaut, the first code of the current language. A value that cannot be
// translated is returned as it is.
QString traduire_valeur_room(const OrderedTable<QStringList>& table, const QString& langue,
                             const QString& value_current, const QString& region, bool defaut);
