/*
 * Builds a tree from a flat sequence of entries, using the length of each code to choose the
 * level. The builder remembers the last folder of each level and the last material, and hangs the
 * next entry under the one directly above its level. Entries must therefore arrive parents first.
 * A missing parent is detected before any cell is made, so a refused entry changes neither the
 * tree nor the remembered items.
 */
#include "conversion/level_builder.h"

#include "catalog/creation.h"
#include "foundation/main_datas.h"
#include "host/tectora_manage.h"

#include <QStandardItem>

int code_length(const QString& code)
{
    int length = 0;
    for (int i = 0; i < code.size(); ++i) {
        // A surrogate pair is one character of the list.
        if (code.at(i).isHighSurrogate() && i + 1 < code.size() && code.at(i + 1).isLowSurrogate())
            ++i;
        ++length;
    }
    return length;
}

CodeLevel code_level(const LevelBounds& bounds, int length)
{
    static const CodeLevel folders[] = {CodeLevel::Folder1, CodeLevel::Folder2, CodeLevel::Folder3};
    // The first bound that is not exceeded wins, so the bounds must ascend. With folder bounds 1
    // and 4 and a material bound of 7, length 3 fails the first and gives Folder2, length 6 gives
    // Material and length 8 gives Component. The limit of 3 matches the folder values available.
    for (int level = 0; level < bounds.folder_max.size() && level < 3; ++level) {
        if (length <= bounds.folder_max.at(level))
            return folders[level];
    }
    return length <= bounds.material_max ? CodeLevel::Material : CodeLevel::Component;
}

// The remembered folders start as null, one slot for each folder level in use, so an entry below
// the first level is refused until its parent has been built.
LevelBuilder::LevelBuilder(Creation* creation, TectoraDatas* tectora, QStandardItem* top, const LevelBounds& bounds,
                           ErrorLines* errors)
    : m_creation(creation),
      m_tectora(tectora),
      m_top(top),
      m_bounds(bounds),
      m_errors(errors),
      m_folders(qMin(bounds.folder_max.size(), 3), nullptr)
{
}

void LevelBuilder::missing_level(const QString& level, const QString& code)
{
    m_errors->append(QStringLiteral("creation_add_item -- missing level: %1 for the code %2").arg(level, code));
}

bool LevelBuilder::creation_add_item(const QString& code, const QString& short_description,
                                     const QString& long_description, const QString& unit, const QString& price)
{
    const CodeLevel level = code_level(m_bounds, code_length(code));
    if (level == CodeLevel::Component) {
        if (!m_material) {
            missing_level(QStringLiteral("material"), code);
            return false;
        }
        QList<QStandardItem*> cells =
            m_creation->component_line(code, short_description, m_bounds.component_tooltips);
        QStandardItem* component = cells.first();
        m_material->appendRow(cells);
        // The component is already in the tree at this point, so false from here means an
        // incomplete set of attribute rows, not a refused entry.
        return creation_add_attributes(component, long_description, unit, price);
    }

    if (level == CodeLevel::Material) {
        // A material needs the deepest folder level, not just some folder: with two levels, one
        // that directly follows a level-1 folder is refused. When the form has no folder levels,
        // materials go straight under the top item.
        QStandardItem* parent = m_folders.isEmpty() ? m_top : m_folders.last();
        if (!parent) {
            missing_level(QStringLiteral("level-%1 folder").arg(m_folders.size()), code);
            return false;
        }
        QList<QStandardItem*> cells = m_creation->material_line(code, short_description, 0, false);
        m_material = cells.first();
        parent->appendRow(cells);
        return creation_add_attributes(m_material, long_description, unit, price);
    }

    // The depth counts from 0, so it is also the one-based number of the level above: a Folder2
    // entry has depth 1, looks in slot 0 and reports "level-1 folder" when that is null.
    const int depth = int(level) - int(CodeLevel::Folder1);
    QStandardItem* parent = depth == 0 ? m_top : m_folders.at(depth - 1);
    if (!parent) {
        missing_level(QStringLiteral("level-%1 folder").arg(depth), code);
        return false;
    }
    QList<QStandardItem*> cells = m_creation->folder_line(code, short_description, QString(), false);
    m_folders[depth] = cells.first();
    // A new branch: what was built deeper belongs to the previous one.
    for (int deeper = depth + 1; deeper < m_folders.size(); ++deeper)
        m_folders[deeper] = nullptr;
    // Without this, a component following the new folder would land under a material of the
    // previous branch.
    m_material = nullptr;
    parent->appendRow(cells);
    return true;
}

bool LevelBuilder::append_attribute(QStandardItem* item, const QString& value, const QString& number,
                                    QStandardItemModel* list)
{
    const QList<QStandardItem*> cells = m_creation->attribute_line(value, number, list);
    // Only a complete row of three cells is appended; otherwise the cells still belong to this
    // method and are deleted.
    if (cells.size() != 3) {
        qDeleteAll(cells);
        return false;
    }
    item->appendRow(cells);
    return true;
}

bool LevelBuilder::creation_add_attributes(QStandardItem* item, const QString& long_description, const QString& unit,
                                           const QString& price)
{
    // The &= operator does not short-circuit, so one row that fails does not keep the following
    // rows from being tried.
    bool ok = true;
    if (!unit.isEmpty())
        ok &= append_attribute(item, unit, QStringLiteral("202"), m_tectora ? m_tectora->model_units : nullptr);
    if (!price.isEmpty())
        ok &= append_attribute(item, price, QStringLiteral("203"));
    if (!long_description.isEmpty())
        ok &= append_attribute(item, long_description, QStringLiteral("208"));
    // The row's own type decides here, and the formula row is attempted even when the unit is
    // empty.
    if (item->data(user_data_type).toString() == component_code)
        ok &= append_attribute(item, TectoraDatas::recherche_formule_defaut(unit), QStringLiteral("267"));
    return ok;
}
