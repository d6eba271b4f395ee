#pragma once
// The texture row (attribute 335): the path of a ".surf" file, checked for
// existence, previewed, chosen from the textures used most and last or in a
// file dialog. A path under the catalog's or the office standard's texture
// folder is stored relative to it; the stored form is the host's, each folder
// separator written as two backslashes.
#include "attributes/attribute_editor.h"

class AttributesPanelHub;
class QLineEdit;
class QPushButton;
class TectoraDatas;

class Attribute335 : public AttributeEditor {
    Q_OBJECT
public:
    Attribute335(TectoraDatas* tectora, AttributesPanelHub* hub, QStandardItem* qs_value,
                 const AttributeDatas* attribute_obj, QWidget* parent = nullptr);
    ~Attribute335() override;

    void surface_path_changed();
    void surface_path_editing_finished();
    // Sets the row's texture: stored form, check (with its warning), picture, commit.
    void surface_set_new_path(const QString& path);
    void surface_update();
    bool verification_surface_path(const QString& path, bool message);
    void verification_define_appareance(bool valid, bool message);
    void verification_show_msg();
    void surface_menu_show();
    void surface_browser();
    // The stored form of a path (the same for a stored form).
    QString surface_path_convert(const QString& path) const;
    QString get_current_surface_path() const;
    // The existing file a stored path names, empty when there is none.
    QString get_surface_path(const QString& stored) const;
    void surface_load_picture();
    void preview_show();

    // The textures the menu lists: used most and used last, each sorted.
    QStringList surfaces_most_used() const;
    QStringList surfaces_recent() const;

    QList<QWidget*> watched_widgets() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* value_attrib = nullptr;
    QPushButton* preview_bt = nullptr;
    QPushButton* browser_bt = nullptr;
    QString std_texture_folder;      // "<office standard folder>Design/", empty without installation
    QString catalog_texture_folder;  // "<catalog user data folder>design/"

private:
    TectoraDatas* m_tectora = nullptr;
    AttributesPanelHub* m_hub = nullptr;
    AttributeCellRef m_value;
};
