#pragma once
// Big trees freed away from the application's thread: the items of a tree of
// hundreds of thousands of rows take seconds to free, which the windows must
// not wait for. One freeing thread deletes the objects it is handed, in
// order; the program waits for it only when the application object goes.
class QObject;
class QStandardItemModel;

// Deletes on the freeing thread, after everything handed over before it (at
// once when that thread is over, or when the object has a parent or lives on
// another thread), an object that serves nothing any more: no view, signal,
// event or timer reaches it.
void delete_in_background(QObject* object);

// Deletes on the freeing thread (at once when that thread is over) an item
// model that no view or proxy shows any more, taken by nobody else: its
// persistent indexes end here first, on the application's thread, and its
// signals reach nobody.
void delete_model_in_background(QStandardItemModel* model);
// Returns once everything handed over is deleted.
void wait_background_deletes();
