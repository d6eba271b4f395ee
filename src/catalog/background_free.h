#pragma once
// Big trees freed away from the application's thread: the items of a tree of
// hundreds of thousands of rows take seconds to free, which the windows must
// not wait for. One freeing thread deletes the models it is handed, in
// order; the program waits for it only when the application object goes.
class QStandardItemModel;

// Deletes on the freeing thread (at once when that thread is over) an item
// model that no view or proxy shows any more, taken by nobody else: its
// persistent indexes end here first, on the application's thread, and its
// signals reach nobody.
void delete_model_in_background(QStandardItemModel* model);
// Returns once everything handed over is deleted.
void wait_background_deletes();
