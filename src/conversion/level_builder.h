#pragma once
// The code-length level builder of flat price lists (XPWE, TeamSystem): their
// entries come in hierarchical order, and the length of an entry's code alone
// tells whether it is a folder of some level, a material or a component.
#include "foundation/error_lines.h"

#include <QString>
#include <QStringList>
#include <QVector>

class Creation;
class QStandardItem;
class QStandardItemModel;
class TectoraDatas;

// What an entry becomes.
enum class CodeLevel { Folder1, Folder2, Folder3, Material, Component };

// The code lengths of one price-list form: the longest code of each folder
// level, ascending, and the longest code of a material; longer codes are
// components.
struct LevelBounds {
    QVector<int> folder_max;
    int material_max = 0;
    // Whether component rows carry the element tooltip.
    bool component_tooltips = false;
};

// XPWE: 1 / 2-4 folders, 5-7 materials, 8 and more components.
inline const LevelBounds xpwe_level_bounds{{1, 4}, 7, false};
// TeamSystem XML: 1 / 2-4 / 5-7 folders, 8-12 materials, 13 and more components.
inline const LevelBounds team_system_xml_level_bounds{{1, 4, 7}, 12, true};
// TeamSystem workbook: 1 / 2-4 / 5-8 folders, 9-13 materials, 14 and more components.
inline const LevelBounds team_system_xlsx_level_bounds{{1, 4, 8}, 13, true};

// The characters of a code as the price lists count them (code points).
int code_length(const QString& code);
// The level of a code of that length; a length below 1 counts as 1.
CodeLevel code_level(const LevelBounds& bounds, int length);

// Places entries under the item model's root by their code length. Each entry
// goes under the last item built at the level above it; building an item
// forgets the items of the deeper levels, so an entry whose level above is
// missing in the current branch is refused rather than put under an earlier
// branch.
class LevelBuilder {
public:
    // errors collects the problems; every pointer must outlive the builder.
    LevelBuilder(Creation* creation, TectoraDatas* tectora, QStandardItem* top, const LevelBounds& bounds,
                 ErrorLines* errors);

    // Builds the row of one entry and appends it where its level puts it:
    // folders with their short description only, materials and components
    // with their attribute rows. False, with the line "creation_add_item --
    // missing level: ..." in the errors, when the level above is missing.
    bool creation_add_item(const QString& code, const QString& short_description, const QString& long_description,
                           const QString& unit, const QString& price);
    // Appends to a material or component row the rows 202 (unit, with the
    // host's unit list), 203 (price) and 208 (long description), each when its
    // text is not empty, and for a component the 267 quantity formula of the
    // unit. False when a row could not be made.
    bool creation_add_attributes(QStandardItem* item, const QString& long_description, const QString& unit,
                                 const QString& price);

private:
    bool append_attribute(QStandardItem* item, const QString& value, const QString& number,
                          QStandardItemModel* list = nullptr);
    void missing_level(const QString& level, const QString& code);

    Creation* m_creation;
    TectoraDatas* m_tectora;
    QStandardItem* m_top;
    LevelBounds m_bounds;
    ErrorLines* m_errors;
    // The last folder built at each folder level, null when none in this branch.
    QVector<QStandardItem*> m_folders;
    QStandardItem* m_material = nullptr;
};
