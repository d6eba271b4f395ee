#pragma once
// The multi-add window: a count of items with default names, or a list of
// titles, one a line, each optionally followed by a separator and a
// description. Validation hands the list to the action bar's add routine.
#include <QList>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// Colours a title line blue before the separator and orange after it; a
// line without the separator is all blue. An empty separator colours nothing.
class SeparatorHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SeparatorHighlighter(const QString& separator, QTextDocument* document);
    void update_separator(const QString& separator);
    QString separator;

protected:
    void highlightBlock(const QString& text) override;
};

class WidgetNumber : public QWidget {
    Q_OBJECT
public:
    // The largest count and the largest number of titles.
    static constexpr int nb_max_txt = 20;

    WidgetNumber();

    // Resets the count and the titles for a type and model, and shows the window.
    void personnaliser(const QString& type, const QString& model_name = QString());
    // [title, description] per non-empty line of text; the separator splits at
    // its first occurrence (an empty separator: no descriptions). Except for
    // components, a title equal to an earlier one regardless of case is dropped.
    static QList<QStringList> creation_liste(const QString& text, const QString& separator, const QString& type);
    // The list read from the title field with the current options.
    QList<QStringList> creation_liste() const;
    // Keeps the count in step with the title field.
    void gestion_titres();
    // Closes the window, then emits save_item.
    void save();
    void number_settings_save();
    void description_option_changed();
    void separator_changed();
    void retranslate();

    QString type_element = QStringLiteral("Material");
    QString nom_onglet;
    bool ismaximized_on = false;
    SeparatorHighlighter* highlighter = nullptr;

    QLabel* ele_type_title = nullptr;
    QSpinBox* spin = nullptr;
    QLabel* ele_type_title_2 = nullptr;
    QCheckBox* description_chk = nullptr;
    QLineEdit* separator = nullptr;
    QPlainTextEdit* liste_titres = nullptr;
    QPushButton* bt_valider = nullptr;
    QPushButton* bt_quitter = nullptr;

Q_SIGNALS:
    void save_item(const QList<QStringList>& titles, const QString& type, const QString& model_name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
