#pragma once
// The common base of everything that turns a file into a catalog tree: the
// catalog XML reader and the converters of outside databases. A loader builds
// one complete item model in one run, attached to no view. When run() has
// returned, its caller takes the model from cat_model (giving it a parent, or
// taking the pointer and clearing it) and reads from the loader's fields the
// items to expand and to select, the reading errors and the attribute
// numbers the host data does not define.
#include "foundation/error_lines.h"
#include "foundation/notice.h"
#include "foundation/tools_message.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QStandardItem;
class TectoraDatas;
class Creation;

class ConvertTemplate : public QObject {
    Q_OBJECT
public:
    // A conversion (an outside database becoming a new catalog) first empties
    // the row factory's option-value cache. The model gets the header
    // [title, "Description"] and a root typed "Folder".
    ConvertTemplate(TectoraDatas* tectora, const QString& file_path, const QString& title, bool conversion = false,
                    QObject* parent = nullptr);
    // Deletes the model unless the caller has taken it (given it a parent).
    ~ConvertTemplate() override;

    // What the run needs the user to answer, as the message call would show
    // it; an empty message when it needs nothing. A loader never asks: its
    // caller does, on the application's thread before the run, and hands
    // the answer to answer().
    virtual CollectedMessage question() const { return {}; }
    // The user's answer to question(). A run that got none takes the
    // question's default button.
    virtual void answer(MessageButton button) { Q_UNUSED(button); }
    // Reads file_path into cat_model, fills the lists and ends with
    // end_loading on every path, bad input included.
    virtual void run() = 0;

    // Runs run(), from which nothing escapes: a run that cannot get memory,
    // or fails otherwise, ends as a failed run does, its rows dropped and
    // its model's reset ended when it was not yet. Returns why it failed,
    // empty when run() returned; the caller reports it as a failed run.
    QString run_guarded();
    // The failure of a reading that ran out of memory.
    static QString out_of_memory_text(const QString& file_path);

    // Asks the run to end early; safe from any thread. The run ends at its
    // next step, through end_loading as every run does, with stopped() true;
    // what it built is then not to be used.
    void request_stop() { m_stop.store(true, std::memory_order_relaxed); }
    bool stopped() const { return m_stop.load(std::memory_order_relaxed); }
    // How far the run is, read from any thread: steps done of the steps
    // known (0 while the run does not know).
    qint64 steps_done() const { return m_done.load(std::memory_order_relaxed); }
    qint64 steps_total() const { return m_total.load(std::memory_order_relaxed); }
    // At each step of a run's loops: records how far it is (a total of 0
    // keeps the one known) and returns false once a stop was asked.
    bool keep_going(qint64 done, qint64 total = 0)
    {
        m_done.store(done, std::memory_order_relaxed);
        if (total > 0)
            m_total.store(total, std::memory_order_relaxed);
        return !stopped();
    }
    // The same for one more step done.
    bool keep_going() { return keep_going(steps_done() + 1); }

    // Makes the four name lists the program-wide ones (material_list, ... of
    // the foundation), as the catalog controller does for the open catalog;
    // a loader that keeps its own lists serves a library.
    void use_shared_name_lists();
    // Whether the name lists are the program-wide ones: the open catalog is loading.
    bool shared_name_lists() const { return m_shared_lists; }

    TectoraDatas* tectora = nullptr;
    Creation* creation = nullptr;
    // Null once the caller that took it has deleted it.
    QPointer<QStandardItemModel> cat_model;
    // The name lists the run fills: the loader's own until use_shared_name_lists.
    QStringList* material_list = nullptr;
    QStringList* material_upper_list = nullptr;
    QStringList* link_list = nullptr;
    QStringList* material_with_link_list = nullptr;
    QString file_path;
    QString bdd_title;
    bool conversion = false;
    QList<QStandardItem*> expanded_list;
    QList<QStandardItem*> selected_list;
    // Merged and bounded as they come: a file may hold millions of faults.
    ErrorLines errors_list;
    QStringList number_error_list;
    // What the user must be told of the run besides the reading errors (a
    // catalog that the host version cannot open), for the caller to show.
    Notices notices;

protected:
    // Runs work as run_guarded runs run(): nothing escapes, and what was
    // built is dropped on failure. Returns why it failed, empty when it
    // returned.
    QString guarded(const std::function<void()>& work);
    // Opens the model reset; every run calls it first.
    void start_loading();
    // Closes the reset, so the model is whole for its caller; every run ends with it.
    void end_loading();

private:
    QElapsedTimer m_timer;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    bool m_shared_lists = false;
    bool m_in_reset = false;
    bool m_cut_reported = false;
    bool m_completed = false;  // end_loading ran
    QStringList m_own_material_list;
    QStringList m_own_material_upper_list;
    QStringList m_own_link_list;
    QStringList m_own_material_with_link_list;
};
