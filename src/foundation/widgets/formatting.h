#pragma once
// The text-formatting popup behind every formatting button: five case changes
// of a field's text and, on request, the element's code or the searched value
// to take over. It changes no field: the chosen text comes back through
// save_modif_formatage and each owner applies it with its own checks.
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

// Case changes with the full Unicode mappings (one character may become several).
QString text_upper(const QString& text);
QString text_lower(const QString& text);
// Upper-case letters to lower case and lower-case letters to upper case.
QString text_swap_case(const QString& text);
// The first character in title case, every other one in lower case.
QString text_capitalize(const QString& text);
// A character that follows a cased letter goes to lower case, any other to title case.
QString text_title(const QString& text);

class Formatting : public QWidget {
    Q_OBJECT
public:
    explicit Formatting(QWidget* parent = nullptr);

    // Stores the texts, builds the menu, opens it under the anchor and
    // returns when it closes; an entry chosen emits save_modif_formatage.
    void formatting_show(QWidget* anchor, const QString& current_code = QString(),
                         const QString& current_text = QString(), bool show_code = true, bool show_search = false);

    QString current_code;
    QString current_text;

    // How a menu is run: returns the chosen entry, or null when closed without
    // a choice. Tests replace it; an empty function restores the real one.
    using MenuRunner = std::function<QAction*(QMenu* menu, const QPoint& position)>;
    static void set_menu_runner(MenuRunner runner);
    // Runs a menu of the attributes panel (this one's, the icon, texture and
    // link menus) through the runner; the chosen entry has run on return.
    static QAction* run_menu(QMenu* menu, const QPoint& position);

Q_SIGNALS:
    void save_modif_formatage(const QString& text);
};
