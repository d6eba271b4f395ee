#pragma once
// A small modal dialog listing named choices (the host's attribute sets for
// attribute 18358); it answers once per opening, with the chosen key and its
// list, or with an empty text and an empty list when closed without a choice.
#include "foundation/main_datas.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class ChoicesWidget : public QDialog {
    Q_OBJECT
public:
    // tqe: the window the dialog is placed against.
    explicit ChoicesWidget(QWidget* tqe = nullptr);

    // Lists the keys of choice_dict under the title, runs the dialog modally
    // and returns when it closes (after its one answer).
    void choice_show(const OrderedTable<QStringList>& choice_dict, const QString& title);
    // Sends the selected key with its list and closes; without a valid
    // selection only closes (then the answer is empty).
    void choices_save();
    // The button texts in the current language.
    void retranslate();

    QWidget* tqe = nullptr;
    QStandardItemModel* choices_model = nullptr;
    OrderedTable<QStringList> choice_dict;
    bool save_ok = false;

    QLabel* title = nullptr;
    QTableView* choices_table = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* quit = nullptr;

Q_SIGNALS:
    void save_modif_choice(const QString& key, const QStringList& values);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Every way out (Escape, reject, close) answers once.
    void done(int result) override;

private:
    void answer_empty();
};
