#pragma once
// Tectora's favourites files (one per element kind, told apart by their
// ending): each attribute set "HLV_ATTRIB_SET" becomes one material of a
// single folder "Favoris Tectora <kind>", so that a library offers the
// favourites' attribute values.
#include "catalog/convert_template.h"
#include "foundation/input_bounds.h"
#include "foundation/main_datas.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

class ConvertFavorite : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertFavorite(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                    QObject* parent = nullptr);

    // Reads the file in libxml2's recovery mode (what can be read of a
    // malformed file is used) into cat_model, streamed: each set becomes
    // its material as soon as it is read. run_ok is false, with
    // "run -- {error}" in errors_list and an empty model, when nothing could
    // be read. Past max_rows rows the sets left are not read, with a line
    // naming the first of them.
    void run() override;

    // "Favoris Tectora" and the kind named by the path's ending (exact case),
    // translated; "Favoris Tectora" alone for another ending.
    static QString folder_title(const QString& file_path);
    // The numbers whose entries a favourites file never gives to the catalog.
    static const QSet<QString>& refused_numbers();

    // One attribute set: numbers in the order first met, each with its last value.
    using AttributeSet = QVector<QPair<QString, QString>>;

    bool run_ok = false;
    // The rows a file may give (favorites_max_rows); tests lower it.
    qint64 max_rows = favorites_max_rows;

private:
    void material_add(QStandardItem* folder, const AttributeSet& set);

    // The room group with its defaults for the host's version, made once a run.
    TextTable m_room;
};
