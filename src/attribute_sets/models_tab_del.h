#pragma once
// The small popup shown just below a tab before the tab is deleted: it asks
// "Voulez-vous vraiment supprimer l'onglet?" and reports a confirmation by a
// signal carrying the index of the tab. It knows nothing of what the tab
// holds, so every tabbed window that deletes tabs owns one and reuses it.
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class Ui_ModelTabDel {
public:
    void setupUi(QWidget* ModelTabDel);
    void retranslateUi(QWidget* ModelTabDel);

    QVBoxLayout* layout = nullptr;
    QLabel* titre = nullptr;
    QHBoxLayout* buttons = nullptr;
    QPushButton* bt_supprimer = nullptr;
    QPushButton* bt_annuler = nullptr;
};

class ModelsTabDel : public QWidget {
    Q_OBJECT
public:
    // A popup window of the owner's tab widget, so a click elsewhere closes it.
    explicit ModelsTabDel(QWidget* parent);
    ~ModelsTabDel() override;

    // Asks about the tab at this index; the owner has placed the popup first.
    void del_ask_show(int index);
    // Closes, then emits validation_supprimer with the index last asked about.
    void bt_supprimer_clicked();
    void retranslate();

    // The tab of the last question; -1 before the first.
    int tab_index = -1;

Q_SIGNALS:
    void validation_supprimer(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui_ModelTabDel* ui = nullptr;
};
