#pragma once
// The window that lists the rotating backups of the open catalog with their
// dates and puts the chosen one in place of the catalog through the catalog
// controller. A new window is made for each use; it shows itself when it
// found a backup, deletes itself when closed, and is application-modal.
#include "foundation/widgets/form_access.h"

#include <QString>
#include <QWidget>

class CatalogDatas;
class MyContextMenu;
class QStandardItemModel;
class Ui_BackupRestore;

class BackupRestore : public QWidget {
    Q_OBJECT
public:
    // main_window: where the window is placed; catalog_folder with its
    // trailing "/", catalog_name without extension, langue the interface
    // language code ("FR", "EN", ...). Without any backup it says so and
    // stays hidden (found() is false; the caller deletes it).
    BackupRestore(QWidget* main_window, CatalogDatas* catalog, const QString& catalog_folder,
                  const QString& catalog_name, const QString& langue);
    ~BackupRestore() override;

    // Fills the list; true when it holds at least one backup.
    bool backup_model_creation();
    // The context menu of the row at a point of the table (the caller shows
    // and deletes it); null when there is no row there or its folder is gone.
    MyContextMenu* backup_menu_creation(const QPoint& point);
    void backup_menu_show(const QPoint& point);
    // "Restaurer" is on exactly while a row is selected.
    void button_manage();
    // Asks, closes the window and restores the selected backup.
    void backup_restore();
    // The window title and button texts in the current language.
    void retranslate();

    bool found() const { return m_found; }

    QStandardItemModel* backup_model = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* m_main_window = nullptr;
    CatalogDatas* m_catalog = nullptr;
    QString m_catalog_folder;
    QString m_catalog_name;
    QString m_langue;
    bool m_found = false;

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_BackupRestore* ui = nullptr;
    template <class> friend struct FormAccess;
};
