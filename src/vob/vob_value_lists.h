#pragma once
// The four value lists of the VOB rule editor (trades, object types, units,
// calculation methods): code to name, the display texts "<code> = <name>"
// and the one-column item models behind the window's combos.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QStandardItemModel;
class TectoraDatas;

// A map from code to name that keeps the order of insertion; inserting a
// code again replaces its name in place.
class VobCodeMap {
public:
    void insert(const QString& code, const QString& name);
    // The name of the code, or fallback.
    QString value(const QString& code, const QString& fallback = QString()) const;
    // "<code> = <name>" per entry, in map order.
    QStringList display_texts() const;
    int size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }

private:
    QVector<QPair<QString, QString>> m_entries;
};

class VobValueLists {
public:
    // The lists as the editor starts: each default entry named by the
    // translation of "Défaut" at this moment (until the next refresh); the
    // units complete, the other lists holding their default entry only, and
    // the display lists of trades, objects and methods holding that name alone.
    VobValueLists();
    ~VobValueLists();
    VobValueLists(const VobValueLists&) = delete;
    VobValueLists& operator=(const VobValueLists&) = delete;

    // Refreshes the six column titles (set on rule_model when given), the name
    // of every default entry and the lists from the host data: trades from the
    // option list of attribute 209, object types from the host's object list,
    // the fixed units, the methods in the current translation. Without a
    // definition of 209 (or without host data) only the titles and the default
    // entries change; without its option list, or without object types, that
    // list keeps what it held. Each combo model is refilled from its display
    // list; the window blocks its combos' signals around this call.
    void vob_translate_datas(const TectoraDatas* tectora, QStandardItemModel* rule_model = nullptr);

    // The map of a code column (col_vob_trade .. col_vob_method).
    const VobCodeMap& map(int column) const;
    // The display list of a code column.
    const QStringList& display_list(int column) const;
    // The combo model of a code column.
    QStandardItemModel* model(int column) const;
    // "<code> = <name>" for a code in the table's form, "<code> = ?" when the
    // column's list does not hold it.
    QString cell_text(int column, const QString& code) const;

    QString defaut_text;
    QStringList header_title;
    VobCodeMap trade_dict;
    VobCodeMap object_dict;
    VobCodeMap unit_dict;
    VobCodeMap method_dict;
    QStringList trade_list;
    QStringList object_list;
    QStringList unit_list;
    QStringList method_list;

private:
    void refill(int column);
    // The default entries, and the lists and combo models that show them,
    // named by the translation of "Défaut" of the day.
    void default_entries_rename();

    std::unique_ptr<QStandardItemModel> m_models[4];
};
