#pragma once
// XPWE price lists (Italian XML exchange files, ".xpwe"): every "EPItem"
// entry, flat and in hierarchical order, placed by the length of its code:
// chapters and sub-chapters become folders, work items materials and priced
// articles components.
#include "catalog/convert_template.h"
#include "foundation/tools_xml_kept.h"

class ConvertXpwe : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertXpwe(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                QObject* parent = nullptr);

    // Reads the file or https address into cat_model, keeping only the
    // entries and the children they are read by; run_ok tells whether it
    // could be read. Entries that cannot be placed are listed in
    // errors_list and left out; comments and processing instructions are
    // only counted in the log.
    void run() override;

    // What the reader keeps of an element: the entries below the root, and
    // the first child of each name an entry is read by, with its text.
    static XmlKeptTree::Keep keep(const XmlKeptTree& tree, int depth, XmlKeptTree::Node parent, const char* name);

    // The trimmed text of the child element of an entry; empty, with a
    // "convert_data -- " line naming the child and the code, when it is missing.
    QString convert_data(const XmlKeptTree& tree, XmlKeptTree::Node entry, const char* child, const QString& code);

    // False when the source was not loaded or the reading stopped.
    bool run_ok = false;
};
