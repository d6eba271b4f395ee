// The paste choices as the controller serves them to the paste popup and to
// the paste entries of the context menus: which clipboards fit the
// selection, and what a choice pastes.
#include "catalog/hierarchy_items.h"
#include "catalog/widgets/catalog_manage.h"
#include "catalog/widgets/hierarchy.h"
#include "catalog/widgets/paste_widget.h"
#include "foundation/attribute_numbers.h"
#include "platform/log.h"

namespace {

void log_paste_menu(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("catalog_paste_menu"), QStringLiteral("CatalogDatas"), where, text});
}

}  // namespace

// The codes come back in the fixed order of the loop, with the attribute code last, and the list
// is empty when there is no tree. paste_menu_fill turns each code into a popup row.
QStringList CatalogDatas::paste_menu_codes()
{
    QStringList codes;
    const Hierarchy* tree = hierarchy();
    if (!tree)
        return codes;
    // The cast gives null when nothing is selected and also when the current item is of another
    // class, so both cases are handled as "no selection" below.
    const auto* current = dynamic_cast<const MyQstandardItem*>(tree->get_current_qs());
    for (const QString& code : {folder_code, material_code, component_code, link_code}) {
        const QPair<ClipboardDatas*, ClipboardDatas*> clipboards = get_clipboard(code);
        if (!clipboards.first || clipboards.first->len_datas() == 0)
            continue;
        // With nothing selected only folders have a place: the end of the top level.
        if (current ? current->is_possible_to_add(code) : code == folder_code)
            codes.append(code);
    }
    // Attributes are tested against the whole selection list, unlike the element codes above,
    // which look at the current item alone.
    if (attribut_coller_recherche(tree->get_qs_selection_list())) {
        // A folder takes only a description.
        bool description = false;
        for (const QString& key : clipboard_attribute.keys())
            description = description || key.contains(attribute_number::description);
        if (!current || current->type() != MyQstandardItem::FolderType || description)
            codes.append(attribute_code);
    }
    return codes;
}

// The popup is emptied first, so a second call does not add to the earlier rows. The result is
// false when no clipboard was accepted, which tells the caller there is nothing to show.
bool CatalogDatas::paste_menu_fill(WidgetPaste& popup)
{
    popup.clear_menu();
    bool listed = false;
    for (const QString& code : paste_menu_codes()) {
        if (popup.append_clipboard(get_clipboard(code).first))
            listed = true;
    }
    return listed;
}

// The text is matched first against the titles in the clipboard, then against the label of the
// type, so an entry titled like the label counts as that entry. Any other text is refused before
// anything is pasted.
bool CatalogDatas::paste_menu_choice(const QString& text, const QString& code, const QString& id)
{
    const QString where = QStringLiteral("paste_menu_choice");
    const QPair<ClipboardDatas*, ClipboardDatas*> clipboards = get_clipboard(code);
    if (!clipboards.first || !clipboards.second || text.isEmpty())
        return false;
    QString key;
    QString entry_id = id;
    if (clipboards.first->check_title_exist(text)) {
        key = text;
    } else if (text == WidgetPaste::type_label(code)) {
        // A type row: the whole clipboard.
        entry_id = QStringLiteral("0");
    } else {
        log_paste_menu(where, QStringLiteral("error : unexpected title : ") + text);
        return false;
    }

    bool done = false;
    if (code == attribute_code) {
        done = attribute_paste_action(clipboards.first, key, entry_id);
    } else {
        // An empty optional counts as nothing pasted. For a type row the key is still empty here
        // and the id is "0".
        const std::optional<bool> result = hierarchie_coller_datas(clipboards.first, clipboards.second, key, entry_id);
        done = result.value_or(false);
        // The second clipboard is processed only after a successful paste, so a failed one leaves
        // the cut elements where they are.
        if (done && clipboards.second->len_datas() > 0)
            hierarchie_couper_coller_action(clipboards.second);
    }
    if (!done) {
        log_paste_menu(where, QStringLiteral("nothing pasted : ") + text);
        return false;
    }
    // The current clipboard changes only on success; a refused choice keeps the previous one.
    clipboard_current = code;
    return true;
}
