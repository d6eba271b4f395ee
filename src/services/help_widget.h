#pragma once
// The help window: the online help's articles as a tree of topic groups,
// narrowed by a search line, opened in the web browser or their address
// copied. Built at start and kept for the whole run; shown only while the
// program's help mode is on.
#include "foundation/widgets/form_access.h"

#include <QWidget>

class HelpFilterProxy;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;
class ServicesHub;

// The help window's form, built in code.
class Ui_Help {
public:
    QLabel* title = nullptr;
    QWidget* search_widget = nullptr;
    QLineEdit* search_bar = nullptr;
    QPushButton* search_clear_bt = nullptr;
    QTreeView* help_tree = nullptr;
    QWidget* fond = nullptr;
    QPushButton* quit = nullptr;

    void setupUi(QWidget* Help);
    void retranslateUi(QWidget* Help);
};

class HelpWidget : public QWidget {
    Q_OBJECT
public:
    explicit HelpWidget(ServicesHub* hub);
    ~HelpWidget() override;

    // Shows the window, on the article of short_link when it names one.
    void help_show(const QString& short_link = QString());
    void help_load_model();
    // Empties the article model and the search line.
    void help_model_clear();
    void help_model_select_short_link(const QString& short_link);
    void help_tree_menu_show(const QPoint& point);
    void help_item_double_clicked();
    void help_tree_expand(const QModelIndex& index);
    void help_tree_collapse(const QModelIndex& index);
    void help_tree_expand_all();
    void help_tree_collapse_all();
    // The selected row when exactly one is selected, else invalid.
    QModelIndex help_tree_get_current() const;
    // The selected article's address, empty for a group, no selection or an
    // address that is not https.
    QString help_tree_get_full_link() const;
    QString help_tree_get_short_link() const;
    void help_tree_copy_to_clipboard();
    void help_search_changed();
    void help_search_clear();
    void help_search_define_look();
    void help_save_setting();
    // After a language change: the form's texts, and an empty tree built
    // again at the next showing.
    void retranslate();

    ServicesHub* tqe = nullptr;
    QStandardItemModel* help_model = nullptr;
    HelpFilterProxy* help_filter = nullptr;
    QString current_article;
    bool ismaximized_on = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Help* ui = nullptr;
    template <class> friend struct FormAccess;
};
