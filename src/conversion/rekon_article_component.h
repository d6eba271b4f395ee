#pragma once
// One record of a Rekon component database: a folder or a component, with
// the values of its attribute rows. The converter keeps the records in lists
// by parent id; the record itself holds no children.
#include <QString>

struct RekonArticleComponent {
    QString type_ele;   // "Folder" or "Component"
    QString cid_index;
    QString pid_index;
    QString srt_index;  // the sort index as ten characters, see rekon_sort_text
    QString code;       // attribute 83
    QString desc;       // attribute 207
    QString full_text;      // attribute 208
    QString unit_value;     // attribute 202
    QString trade_value;    // attribute 209
    QString price;          // 203
    QString formula;        // 267
    QString materiaux_dyn;  // 96
    QString formula_obj;    // 76
    QString quantity;       // 215
};

// A sort index as a text of ten characters, the number zero-padded on the
// left, a minus sign first for a negative number ("-000000005"); longer
// numbers keep all their digits. Rows are ordered by the number it holds.
QString rekon_sort_text(qlonglong number);
