#pragma once
// One library in use, as a tab of the library window: its title, its kind,
// its path and a read-only tree. This is the tab's frame: the window sets its
// mode and current catalog item and asks it to load when it becomes current;
// reading the library into the tree and taking items from it come with the
// library tab's own reader, so until then the tree stays empty.
#include <QString>
#include <QWidget>

class ClipboardDatas;
class Hierarchy;
class Library;
class QLabel;
class QStandardItem;
class QVBoxLayout;

class LibraryTab : public QWidget {
    Q_OBJECT
public:
    LibraryTab(Library* widget_library, const QString& bdd_type, const QString& bdd_path_file,
               const QString& title);

    // Refreshes what the tab offers for its mode and current item.
    void mode_manage();
    // Asks the tab to read its library; the tree stays empty for now (counted
    // in load_requests).
    void loading_model();

    Library* widget_library = nullptr;
    QString bdd_type;
    QString bdd_path_file;
    QString title;
    // The catalog item additions go to ("Ajout"); no value in "Replace".
    QStandardItem* current_qs = nullptr;
    QString current_mode = QStringLiteral("Ajout");
    // False while an add under way in this tab was refused by the catalog.
    bool close_ui = true;
    int load_requests = 0;

    QVBoxLayout* layout = nullptr;
    QLabel* title_label = nullptr;
    Hierarchy* hierarchy = nullptr;

Q_SIGNALS:
    // Items taken from the library, and the cut items (always empty).
    void ajouter_signal(ClipboardDatas* copy, ClipboardDatas* cut);
};
