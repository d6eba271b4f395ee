#pragma once
// The paste popup: what can be pasted at the selection, grouped by element
// type, one row per clipboard entry; a click reports either one entry or a
// whole clipboard to the action bar, which runs the paste.
#include "foundation/widgets/form_access.h"

#include <QString>
#include <QWidget>

class ClipboardDatas;
class QKeyEvent;
class QStandardItem;
class QStandardItemModel;
class Ui_Paste;

class WidgetPaste : public QWidget {
    Q_OBJECT
public:
    // catalogue: the catalog controller, kept for the action bar.
    explicit WidgetPaste(QObject* catalogue = nullptr, QWidget* parent = nullptr);
    ~WidgetPaste() override;

    // The translated label of an element code ("Ouvrage" for "Material"); any
    // other code with its first letter in upper case and the rest in lower case.
    static QString type_label(const QString& code);

    // Empties the model, columns included.
    void clear_menu();
    // Appends a type row [icon and bold label, code, "0"] and returns its first cell.
    QStandardItem* append_titre(const QString& code);
    // Appends under a type row the entry row ["Coller <key>" in italics, code, id].
    void append_element(QStandardItem* titre, const QString& key, const QString& code, const QString& id);
    // A type row with one entry row per entry of the clipboard, in entry order;
    // nothing (false) for a null or empty clipboard.
    bool append_clipboard(const ClipboardDatas* clipboard);
    // Hides the code and id columns, expands every row, fits the label column
    // and shows the popup.
    void chargement();
    // chargement, with the popup placed under the button (above it near the
    // screen's bottom).
    void show_under(QWidget* button);

    QStandardItemModel* model_coller = nullptr;
    QObject* catalogue = nullptr;

public Q_SLOTS:
    // Reports the clicked row with coller_menu and closes the popup; a row
    // that cannot be read closes it without a signal.
    void enregistrer();

Q_SIGNALS:
    // The type label or the entry key, the element code, the entry id ("0"
    // for a whole clipboard).
    void coller_menu(const QString& text, const QString& code, const QString& id);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare();

    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Paste* ui = nullptr;
    template <class> friend struct FormAccess;
};
