#pragma once
// The first row of selected folders: for one folder its title (attribute 83,
// the folder's own text; empty refused, siblings may share it) and its icon;
// for several, the icon of each. The icon menu offers the folder icon, no
// icon, a PNG file of at most 10,000 bytes and the icons used most and last
// (images that can be folder icons only).
#include "attributes/attribute_code.h"

class QMenu;
class TectoraDatas;

class AttributeName : public AttributeTitleField {
    Q_OBJECT
public:
    // qs_selection_list: the selected items when several folders are selected
    // (the title is then not editable), else empty.
    AttributeName(TectoraDatas* tectora, QStandardItem* folder, const QList<QStandardItem*>& qs_selection_list = {},
                  QWidget* parent = nullptr);

    void name_loading();
    void name_check_end();
    void name_check_before_update(const QString& new_text);

    // The icon menu under the icon button.
    void icon_menu_show();
    void icon_reset();
    void icon_none();
    void icon_browse();
    // Applies the icon to the folder, or to each folder of the selection.
    void icon_changed(const QString& path);

    // The icons the menu lists: used most and used last, each sorted.
    QStringList icons_most_used() const;
    QStringList icons_recent() const;

    QPushButton* icon_folder = nullptr;

Q_SIGNALS:
    // Just before a folder's icon changes (one per folder): the undo record.
    void icon_changed_signal(QStandardItem* folder);

protected:
    QString title_refusal(const QString& title) const override;
    QString stored_title() const override;
    void title_apply(const QString& before, const QString& after) override;

private:
    TectoraDatas* m_tectora = nullptr;
    AttributeCellRef m_folder;
    QList<AttributeCellRef> m_selection;
};

// Whether a path can be a folder icon: a resource image or an existing ".png" file.
bool folder_icon_usable(const QString& path);
