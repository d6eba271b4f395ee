#pragma once
// The demo catalog's brick wall "GO-008" with every group of the attributes
// panel (a layer whose pen, line type and colour are its own, a filling, the
// room group) and a formula, beside its date: selected, the panel shows every kind of
// block and row, each with its popups.
#include "support/test_env.h"

#include <QByteArray>
#include <QStandardItem>
#include <QString>

namespace apptest {

inline bool add_every_group(const QString& catalog)
{
    QByteArray text = testsupport::read_file(catalog);
    const QByteArray wall = "<Attribute id=\"83\" value=\"GO-008\"/>";
    if (!text.contains(wall))
        return false;
    text.replace(wall, wall + "\n<Attribute id=\"346\" value=\"5\"/><Attribute id=\"345\" value=\"2\"/>"
                              "<Attribute id=\"347\" value=\"1\"/><Attribute id=\"231\" value=\"R\"/>"
                              "<Attribute id=\"235\" value=\"SU\"/><Attribute id=\"232\" value=\"N\"/>"
                              "<Attribute id=\"266\" value=\"1.000\"/><Attribute id=\"233\" value=\"0\"/>"
                              "<Attribute id=\"264\" value=\"1.000\"/><Attribute id=\"96\" value=\"@83@\"/>");
    text.replace("<Attribute id=\"349\" value=\"7\"/>", "<Attribute id=\"349\" value=\"0\"/>");
    return testsupport::write_file(catalog, text);
}

// The first cell under parent whose text is exactly the given one.
inline QStandardItem* find_item(QStandardItem* parent, const QString& text)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem* child = parent->child(row, 0);
        if (!child)
            continue;
        if (child->text() == text)
            return child;
        if (QStandardItem* found = find_item(child, text))
            return found;
    }
    return nullptr;
}

}  // namespace apptest
