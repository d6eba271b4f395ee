#pragma once
// The busy splash of long operations and the three questions asked when
// elements are pasted, dropped or added into the catalog tree.
#include "foundation/widgets/form_access.h"

#include <QDialog>
#include <QMessageBox>
#include <QSplashScreen>
#include <QStringList>

#include <functional>

class QCloseEvent;
class QLabel;
class QProgressBar;
class Ui_MessageExisting;
class Ui_MessageChildren;
class Ui_MessageLocation;

// The busy splash: a title over an endless progress bar.
class LoadingSplash : public QSplashScreen {
    Q_OBJECT
public:
    LoadingSplash();
    // Sets the title, shows the splash and paints it at once, so that it shows
    // before the caller's long work blocks the event loop. The caller hides it.
    void launch_show(const QString& titre);

    QLabel* titre = nullptr;
    QProgressBar* progress = nullptr;
};

// "An element of that name already exists": update it, replace it or add a
// duplicate. reponse: Yes/YesAll (update), Save/SaveAll (replace), No/NoAll
// (duplicate), the "All" form when "apply to the following" is ticked;
// Cancel otherwise.
class MessageExisting : public QDialog {
    Q_OBJECT
public:
    explicit MessageExisting(QWidget* parent = nullptr);
    ~MessageExisting() override;

    // Fills the dialog and runs it modally. checkbox_index/checkbox_total: the
    // place of this conflict among all; default_bouton "bt_maj" (update),
    // "bt_dupliquer" (duplicate) or anything else (replace) gets the focus.
    void show_message_existing(const QString& message, const QString& bt_update = QString(),
                               const QString& bt_replace = QString(), const QString& bt_duplicate = QString(),
                               bool chk_all = true, int checkbox_index = 0, int checkbox_total = 0,
                               const QString& checkbox_tooltips = QString(), const QStringList& details = QStringList(),
                               const QString& default_bouton = QStringLiteral("bt_maj"));
    // Fills the dialog as show_message_existing does, without running it.
    void prepare_message_existing(const QString& message, const QString& bt_update, const QString& bt_replace,
                                  const QString& bt_duplicate, bool chk_all, int checkbox_index, int checkbox_total,
                                  const QString& checkbox_tooltips, const QStringList& details,
                                  const QString& default_bouton);

    QMessageBox::StandardButton reponse = QMessageBox::Cancel;

public Q_SLOTS:
    void update_clicked();
    void replace_clicked();
    void duplicate_clicked();
    void quit_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(QMessageBox::StandardButton one, QMessageBox::StandardButton all);

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_MessageExisting* ui = nullptr;
    template <class> friend struct FormAccess;
};

// "The copied element has children": take them along or not. reponse:
// Yes/YesAll (with them), No/NoAll (without), Cancel.
class MessageChildren : public QDialog {
    Q_OBJECT
public:
    explicit MessageChildren(QWidget* parent = nullptr);
    ~MessageChildren() override;

    // default_bouton "ok" gives the focus to the first button, anything else to the second.
    void show_message_children(const QString& message, const QString& bt_ok = QString(),
                               const QString& bt_no = QString(), bool chk_all = true, int checkbox_index = 0,
                               int checkbox_total = 0, const QString& checkbox_tooltips = QString(),
                               const QStringList& details = QStringList(),
                               const QString& default_bouton = QStringLiteral("ok"));
    void prepare_message_children(const QString& message, const QString& bt_ok, const QString& bt_no, bool chk_all,
                                  int checkbox_index, int checkbox_total, const QString& checkbox_tooltips,
                                  const QStringList& details, const QString& default_bouton);

    QMessageBox::StandardButton reponse = QMessageBox::Cancel;

public Q_SLOTS:
    void yes_clicked();
    void no_clicked();
    void quit_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(QMessageBox::StandardButton one, QMessageBox::StandardButton all);

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_MessageChildren* ui = nullptr;
    template <class> friend struct FormAccess;
};

// "Where does the new element go": Yes as the first child of the selected
// element, No as its sibling after it, Cancel.
class MessageLocation : public QDialog {
    Q_OBJECT
public:
    explicit MessageLocation(QWidget* parent = nullptr);
    ~MessageLocation() override;

    // parent_txt/parent_type: the selected element's parent ("Racine de la
    // hiérarchie" and "Folder" for the catalog's root); child_txt/child_type:
    // the selected element.
    void show_message_location(const QString& message, const QString& parent_txt = QString(),
                               const QString& parent_type = QString(), const QString& child_txt = QString(),
                               const QString& child_type = QString());
    void prepare_message_location(const QString& message, const QString& parent_txt, const QString& parent_type,
                                  const QString& child_txt, const QString& child_type);

    QMessageBox::StandardButton reponse = QMessageBox::Cancel;
    QString parent_txt;
    QString child_txt;

public Q_SLOTS:
    void ok_clicked();

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_MessageLocation* ui = nullptr;
    template <class> friend struct FormAccess;
};

// Replaces running the three dialogs above: the function gets the filled
// dialog (its class tells which question) and returns the answer, which the
// dialog keeps in reponse. An empty function restores the modal dialogs.
// With QUILLON_AUTO_ANSWER=1 the focused button answers, with a log line.
using ConflictAnswerProvider = std::function<QMessageBox::StandardButton(QDialog* dialog)>;
void set_conflict_answer_provider(ConflictAnswerProvider provider);
