#pragma once
// The definition of one attribute as Tectora declares it: what the program
// needs to show, edit and check a value of that attribute number.
#include <QStandardItemModel>
#include <QString>

#include <memory>

// A plain record; copies share the option list.
struct AttributeDatas {
    QString number;    // whole number as text ("83")
    QString name;      // title as the host defines it
    QString group;     // comma-separated names of the attribute's groups
    QString value;     // default value given when the attribute is added
    QString datatype;  // "R", "I", "D", "C", "E" ..., or "Unknown"
    QString option;    // editor kind (code_attr_* texts) or "Unknown"
    QString unit;      // empty when none
    QString uid;       // host identifier; "???" for an unknown attribute
    bool user = false;           // 2000 .. 11999
    bool import_number = false;  // 55000 .. 98999
    // Option list: key in col_enum_index, text in col_enum_valeur. Never null
    // for a registered definition; an empty model when there are no options.
    std::shared_ptr<QStandardItemModel> enumeration;
    QString min_val;   // "MinValue" as read, empty when absent
    QString max_val;   // "MaxValue" as read, empty when absent
    QString modify;    // "true" / "false"; "???" for an unknown attribute
    QString visible;   // same rules as modify
    QString tooltips;  // HTML tooltip
    bool unknown = false;  // met in a catalog without a host definition
};
