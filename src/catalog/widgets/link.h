#pragma once
// Links between materials: which targets a material may not link to (they
// would close a loop), the structure shown for a selected link, and the two
// windows that choose link targets. The windows only choose: they emit
// [material name, description] pairs and the action bar inserts the rows.
#include "foundation/input_bounds.h"
#include "foundation/widgets/form_access.h"

#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class Hierarchy;
class QKeyEvent;
class QStandardItem;
class QStandardItemModel;
class Ui_LinkAdd;
class Ui_LinkAddAgain;

// A chosen link target: [material name, description].
using LinkPairs = QList<QStringList>;

// ---------------------------------------------------------------------------
// Loop rules over a catalog model.

// Adds material and every material from which it can be reached through
// links (the holders of links to it, recursively) to forbidden: a link from
// material to any of them would close a loop. ignored_link, when given, is
// passed over while the holders of links to ignored_name are looked up (a
// link about to be replaced). Returns false only when no cell of the value
// column is named material (and material was not already in the set).
bool link_get_forbidden_list(const QStandardItemModel* model, const QString& material, QSet<QString>& forbidden,
                             const QStandardItem* ignored_link = nullptr, const QString& ignored_name = QString());
// The forbidden set of one material (itself included); empty when the
// material is found nowhere.
QSet<QString> link_forbidden_targets(const QStandardItemModel* model, const QString& material);
// The union of the forbidden sets of several destination materials: the
// targets that may be offered when links go into all of them at once.
QSet<QString> link_forbidden_targets(const QStandardItemModel* model, const QStringList& materials);
// Whether a new link from holder to target must be refused: the target is in
// holder's forbidden set, or holder is found nowhere. Checked on the live model
// before each insertion, so links inserted earlier in the same command count.
bool link_closes_loop(const QStandardItemModel* model, const QString& holder, const QString& target);

// The distinct targets of the Link cells of the model, in tree order (each
// row, then its children), each with the description cell of its first link.
LinkPairs link_targets_in_use(const QStandardItemModel* model);
// The first Material cell whose text equals name exactly, or null.
QStandardItem* link_find_material(const QStandardItemModel* model, const QString& name);
// Gives every Link cell whose text equals old_name exactly the text new_name;
// returns how many were renamed.
int link_refresh_code(QStandardItemModel* model, const QString& old_name, const QString& new_name);

// ---------------------------------------------------------------------------
// Link structure (shown by the attributes panel for a selected link).

// A structure is shown link_structure_max_depth materials deep: the links of
// the deepest are shown, not expanded, with a tooltip saying the rest is not
// shown.
// Appends under parent (a cell of a two-column display model) the components
// of material and, nested, the materials reached through its links. chain
// holds the names on the path being followed. Returns false when material is
// already on the chain (a loop) or cannot be found; a nested link for which
// that happens is shown red with the error icon and not expanded.
bool link_get_structure(const QStandardItemModel* model, const QString& material, QStandardItem* parent,
                        QSet<QString>& chain);

// ---------------------------------------------------------------------------
// Natural order of the dialogs' lists: "Mur 9" before "Mur 10", case ignored.

class NaturalSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // One element of a natural key: a lower-cased text run or a whole number
    // (held as its decimal digits without leading zeros, so any length compares).
    struct KeyPart {
        bool number = false;
        QString text;
    };
    using NaturalKey = QList<KeyPart>;

    explicit NaturalSortProxyModel(QObject* parent = nullptr);

    // Alternating non-digit and digit runs, starting with a non-digit run
    // (possibly empty). Null when a non-digit run consists only of characters
    // that are digits in a wider sense (superscripts, for example).
    static std::optional<NaturalKey> natural_key(const QString& text);
    // <0, 0, >0 as a sorts before, with or after b; a prefix sorts first.
    static int compare_keys(const NaturalKey& a, const NaturalKey& b);

    // The search text of the dialogs as a case-insensitive regular expression;
    // a text that is no valid expression is matched literally.
    void set_search_text(const QString& text);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// ---------------------------------------------------------------------------
// The row of one material in the dialogs' lists: the name alone when the
// description is empty or equal to it, else "name - description". A row that
// may be chosen carries the name under user_data_type and the description
// under the user role + 2. A refused row is disabled with the lock icon and
// the reason as tooltip.
QString link_row_text(const QString& name, const QString& description);

// The new-link window: every material of the catalog, the ones that would
// close a loop refused.
class LinkAdd : public QWidget {
    Q_OBJECT
public:
    // The tree view gives the catalog model at each showing.
    explicit LinkAdd(Hierarchy* hierarchy, QWidget* parent = nullptr);
    ~LinkAdd() override;

    // Fills the list for the material receiving the links and shows the
    // window. Several destinations refuse the targets forbidden for any of them.
    void link_creation_show(const QString& material);
    void link_creation_show(const QStringList& materials);
    // Fills the list without showing the window.
    void link_creation_fill(const QStringList& materials);
    // One row of the list; a non-empty message makes a refused row (red text,
    // no name) with the message as tooltip.
    static QStandardItem* creation_qs(const QString& name, const QString& description,
                                      const QString& message = QString());

    QStandardItemModel* link_model = nullptr;
    NaturalSortProxyModel* link_filter = nullptr;

public Q_SLOTS:
    // "Ajouter" is on while a row that may be chosen is selected.
    void add_button_manage();
    // Emits link_add_signal with the selected rows in list order and closes;
    // nothing without a selection.
    void save();
    void retranslateUi();

Q_SIGNALS:
    void link_add_signal(const LinkPairs& pairs);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The pairs of the selected rows that may be chosen, in list order.
    LinkPairs chosen_pairs() const;

    Hierarchy* m_hierarchy = nullptr;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_LinkAdd* ui = nullptr;
    template <class> friend struct FormAccess;
};

// The popup of link targets already in use.
class LinKAddAgain : public QWidget {
    Q_OBJECT
public:
    explicit LinKAddAgain(QWidget* parent = nullptr);
    ~LinKAddAgain() override;

    // Refills the list with the targets in use of the catalog, refusing those
    // forbidden for any of the destination materials; the search text is
    // reapplied, the previous current row found again by its text and the list
    // sorted. False, with the list left as it was, when the catalog has no link.
    bool link_menu_load(const QStandardItemModel* catalog, const QStringList& materials);
    // The same from targets already collected and a forbidden set.
    void link_menu_fill(const LinkPairs& targets, const QSet<QString>& forbidden);
    // Places the popup under the button (or above it near the screen's
    // bottom) and shows it.
    void show_under(QWidget* button);

    QStandardItemModel* link_model = nullptr;
    NaturalSortProxyModel* link_filter = nullptr;

public Q_SLOTS:
    // "Ajouter" is on while the current row is selected and may be chosen.
    void add_button_manage();
    // Emits link_creation_signal with the current row's one pair and closes;
    // nothing when the current row is refused or carries no name.
    void save();
    void retranslateUi();

Q_SIGNALS:
    void link_creation_signal(const LinkPairs& pairs);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_LinkAddAgain* ui = nullptr;
    template <class> friend struct FormAccess;
};
