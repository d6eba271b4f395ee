#pragma once
// The three favourites groups of the attribute picker, without any window:
// each membership is held twice and always changed together, as the number
// in the host data's list and as the group's label inside the attribute's
// group text; the groups are read from and written to favourites files and
// stored in attribute_config.
#include "attribute_sets/picker_rules.h"

#include <QString>
#include <QStringList>

class TectoraDatas;

class PickerFavorites {
public:
    explicit PickerFavorites(TectoraDatas* tectora);

    // The host data's list of a kind; null without host data.
    QStringList* list(FavoriteKind kind) const;

    // Adds the numbers to the group of the label, or removes them, in the
    // given order: a group text already holding the label (adding) or not
    // holding it (removing) is left alone. A number that is not on exactly
    // one row of the attribute list stops the operation there (logged);
    // returns false then. A label that is no group's changes nothing.
    bool modify(const QStringList& numbers, const QString& label, bool remove);

    // The numbers of the attribute list rows whose group text holds the
    // label, ignoring case, in the attribute list's order.
    QStringList members(const QString& label) const;
    // Every number of the attribute list, in its order.
    QStringList defined_numbers() const;

    // The outcome of replacing a group by a favourites file.
    struct ImportResult {
        bool found = false;  // false: the file holds no number, nothing changed
        int added = 0;
        int removed = 0;
        int undefined = 0;  // numbers this host version does not define, skipped
    };
    // Reads the file's numbers (a list joined by ", ", or one number) and
    // makes them the group's members: the members not read leave it; numbers
    // this host version does not define are skipped and counted.
    ImportResult import_file(const QString& path, const QString& label);
    // The numbers of a favourites file, sorted, without repeats; empty when
    // the file holds none.
    static QStringList read_file(const QString& path);
    // Writes the numbers joined by ", " over the file; false with the
    // system's reason in *error when it cannot be written.
    static bool export_file(const QStringList& numbers, const QString& path, QString* error = nullptr);

    bool changed(FavoriteKind kind) const;
    bool any_changed() const;

    // How storing attribute_config went.
    enum class StoreResult { Nothing, Stored, NoSettingsFolder, Failed };
    // Writes the lists of the changed kinds, sorted by value, into
    // attribute_config (other keys kept) and clears their flags. A failed
    // write keeps the flags, so the changes are stored at the next try.
    StoreResult store();

    // An adding or removing was asked on the formula favourites: the
    // formula completion list is to be rebuilt.
    bool reload_autocompletion = false;

private:
    TectoraDatas* m_tectora = nullptr;
    bool m_changed[3] = {false, false, false};
};
