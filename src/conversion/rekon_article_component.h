#pragma once
// One record of a Rekon component database: a folder or a component, with
// the values of its attribute rows. The converter keeps the records in lists
// by parent id; the record itself holds no children.
#include "conversion/rekon_records.h"

#include <QString>

struct RekonArticleComponent : RekonValues {
    QString type_ele;   // "Folder" or "Component"
    QString cid_index;
    QString pid_index;
    QString srt_index;  // the sort index as ten characters, see rekon_sort_text
    QString code;       // attribute 83
    QString desc;       // attribute 207
};

// A sort index as a text of ten characters, the number zero-padded on the
// left, a minus sign first for a negative number ("-000000005"); longer
// numbers keep all their digits. Rows are ordered by the number it holds.
QString rekon_sort_text(qlonglong number);
