#pragma once
// The three attribute groups (layer, filling, room) as the attribute
// operations treat them: one unit under a translated title, named by its
// first member.
#include "foundation/main_datas.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The members of the group whose first number this is, in order; empty when
// the number does not start a group.
inline QStringList attribute_group_members(const QString& first)
{
    if (first == attribute_val_default_layer_first)
        return attribute_val_default_layer.keys();
    if (first == attribute_val_default_fill_first)
        return attribute_val_default_fill.keys();
    if (first == attribute_val_default_room_first)
        return attribute_val_default_room().keys();
    return {};
}

// The first number of the group holding number, or number itself.
inline QString attribute_group_first(const QString& number)
{
    if (attribute_val_default_layer.contains(number))
        return attribute_val_default_layer_first;
    if (attribute_val_default_fill.contains(number))
        return attribute_val_default_fill_first;
    if (attribute_val_default_room().contains(number))
        return attribute_val_default_room_first;
    return number;
}

// The last member of the group holding number, or an empty text.
inline QString attribute_group_last(const QString& number)
{
    const QStringList members = attribute_group_members(attribute_group_first(number));
    return members.isEmpty() ? QString() : members.last();
}

// The translated title of the group whose first number this is ("Groupe
// Layer", "Groupe Remplissage", "Groupe Pièce"), else an empty text. Titles
// are undo names and clipboard keys.
inline QString attribute_group_title(const QString& first)
{
    if (first == attribute_val_default_layer_first)
        return QCoreApplication::translate("CatalogDatas", "Groupe Layer");
    if (first == attribute_val_default_fill_first)
        return QCoreApplication::translate("CatalogDatas", "Groupe Remplissage");
    if (first == attribute_val_default_room_first)
        return QCoreApplication::translate("CatalogDatas", "Groupe Pièce");
    return QString();
}

// The first number of the group with this title, or an empty text.
inline QString attribute_group_by_title(const QString& title)
{
    for (const QString& first :
         {attribute_val_default_layer_first, attribute_val_default_fill_first, attribute_val_default_room_first}) {
        if (attribute_group_title(first) == title)
            return first;
    }
    return QString();
}
