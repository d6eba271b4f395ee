#pragma once
// The Rekon component converter: a Rekon component database (a dBase record
// table of folders and components, with an optional price table beside it)
// read into a library tree of folders and components.
#include "catalog/convert_template.h"
#include "conversion/rekon_article_component.h"
#include "conversion/rekon_records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

class QStandardItem;

class ConvertRekonComposants : public ConvertTemplate {
    Q_OBJECT
public:
    ConvertRekonComposants(TectoraDatas* tectora, const QString& file_path, const QString& title,
                           bool conversion = false, QObject* parent = nullptr);

    // Reads the whole database; the table is decoded strictly, so a byte
    // that is no Windows-1252 character fails the run. Records are grouped by
    // parent id, so they may come before their parent; a record that cannot
    // be used is left out with a line in errors_list. Ends with end_loading
    // on every path; run_ok tells the outcome.
    void run() override;

    // True after a complete run that built at least one row.
    bool run_ok = false;

    // "X" root, "E", "T", "O", "L" folder, "P" component; other letters
    // ("B" and "V" among them) are passed over.
    static const QHash<QString, QString>& keys_convert();

    QHash<QString, QString> prices_dict;
    // Parent id -> its records in file order; the root's children under cid_root.
    QHash<QString, QList<RekonArticleComponent>> pid_dict;
    QString cid_root;

    // How this converter reads its record table.
    static const RekonReading& reading();

    void get_all_prices();
    void rekon_add_article_to_dict(const QString& pid, const RekonArticleComponent& article);
    // Appends the rows of the records, sorted by sort text, to item.
    void rekon_load_hierarchy(QList<RekonArticleComponent> articles, QStandardItem* item);
    void attributes_add(QStandardItem* item, const RekonArticleComponent& article);
};
