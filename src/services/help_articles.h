#pragma once
// The online help's article tree without any window: 14 topic groups with
// their 72 articles, each article carrying its code, and the lookups on it.
#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QString>

class QStandardItem;
class QStandardItemModel;

// An article row: the help icon, the title and, when link is not empty, the
// code in the type role.
QStandardItem* help_add_article(const QString& title, const QString& link);
// Fills the empty model with the groups (collapsed) and their articles, the
// titles translated in the context "HelpWidget" ("Tectora" stays).
void help_load_model(QStandardItemModel* model);
// The code of a row, empty for a group.
QString help_row_code(const QModelIndex& index);
// The first article, depth first, whose code contains the given code once
// upper-cased; invalid when the code does not begin with "TQE" or no article
// has it.
QModelIndex help_find_short_link(const QStandardItemModel* model, const QString& short_link);

// The tree's filter: a regular expression on the titles, case ignored; a
// group shows when it or one of its articles matches, an article only when
// it matches itself; an invalid expression shows nothing. Rows keep their order.
class HelpFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HelpFilterProxy(QObject* parent = nullptr);
    void set_search(const QString& text);
};
