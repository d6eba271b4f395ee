#pragma once
// A save cut off while it wrote over a catalog in place (a shared catalog
// whose owner the user is not; the program killed, the power cut) leaves the
// catalog incomplete and a copy of its previous version beside it: found
// again when the catalog is opened, and offered to be put back.
#include <QString>
#include <QStringList>

// Where a save of a catalog of that folder makes what a write over the
// catalog in place needs (its temporary file, the copy of the previous
// version): the catalog's backup folder, which every save writes into anyway.
QString catalog_in_place_folder(const QString& catalog_folder);

// The copies of earlier versions of the catalog at path that saves cut off
// left, newest first: what its opening offers to put back. Those of saves
// cut off once the catalog was whole go first, without a question (logged);
// what somebody who may not write the catalog left under those names is
// logged and left as it is.
QStringList catalog_cut_off_copies(const QString& catalog_path);

// The copy's path as the messages about it show it: rich text, in bold, so
// that a name holding "<" or "&" shows as it is.
QString cut_off_copy_shown(const QString& copy);

// When a save of the catalog at path was cut off, tells the user that it
// did not finish and where the copy of the previous version is, and offers
// to put that copy back (No by default: nothing changes, the copy stays).
// Put back, the copy goes and the user is told; a put-back that fails says
// why. Failed or cut off, it leaves the copy, which the next opening offers
// again. A copy another program holds is never put back: the user is told
// that a save seems under way elsewhere or that its copy is in use. The
// copy that stays, empty when none does.
QString catalog_cut_off_save_offer(const QString& catalog_path);
