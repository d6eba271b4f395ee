#pragma once
// The catalog the program opens at start. A start marks the catalog it is
// opening and clears the mark once the opening is over, whatever its
// outcome: a mark found at the next start tells that the opening ended the
// program, and that catalog is reopened only when the user says so.
#include <QString>

#include <functional>

// "<settings folder>start_catalog.json"; empty without a settings folder.
QString start_mark_file();
// The catalog a mark left by an earlier start names; empty when there is
// none (or it cannot be read).
QString start_mark_read();

// Removes the mark, when it is the regular file a start wrote.
void start_mark_clear();

// Marks the catalog being opened at start for as long as it lives: written
// through the atomic helper when made, removed when it goes.
class StartMark {
public:
    explicit StartMark(const QString& catalog_path);
    ~StartMark();
    StartMark(const StartMark&) = delete;
    StartMark& operator=(const StartMark&) = delete;
};

// The catalog to try first at start: the remembered one (stored) when there
// is one, else the host's default one. When a mark left by the last start
// names it, the user is asked whether to open it again (No by default: then
// the default one, or nothing when it is the default one that ended the
// start).
QString start_catalog_choice(const QString& stored, const QString& default_path);

// Opens the catalog of the start with load, which tells the user why a
// catalog could not be opened (missing, a pipe, a link loop, unreadable...).
// A remembered catalog that could not be opened stays in the recent list and
// remembered, and the default one is opened in its place (load's second
// argument true), when there is another one.
void start_catalog_load(const QString& stored, const QString& default_path,
                        const std::function<bool(const QString& path, bool in_place_of_remembered)>& load);
