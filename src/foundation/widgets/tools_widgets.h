#pragma once
// Input validators of the value fields and the program's pop-up menu.
//
// The validators judge the whole text after each edit, so a paste is held to
// the same rule as typing; a text that could still become valid by typing on
// (a lone "-", or "1" under a minimum of 10) is Intermediate, never refused.
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QValidator>
#include <QVariant>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QWidgetAction;

// The text must name an entry of one column of a model: Acceptable for
// exactly one exact match, Intermediate while some entry contains the text
// (case ignored), else Invalid.
class ValidatorModel : public QValidator {
    Q_OBJECT
public:
    explicit ValidatorModel(QAbstractItemModel* model, int column_index = 0, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

private:
    QPointer<QAbstractItemModel> m_model;
    int m_column = 0;
};

// Whole numbers, optionally between bounds. A bound is kept only when it is
// a whole number (an integer value or a text that reads as one).
class ValidatorInt : public QValidator {
    Q_OBJECT
public:
    explicit ValidatorInt(const QVariant& min_val = QVariant(), const QVariant& max_val = QVariant(),
                          QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

    std::optional<qint64> min_val;
    std::optional<qint64> max_val;
};

// Decimal numbers with "," or "." as separator (one at most), optionally
// between bounds. A bound is kept when it is a number.
class ValidatorDouble : public QValidator {
    Q_OBJECT
public:
    explicit ValidatorDouble(const QVariant& min_val = QVariant(), const QVariant& max_val = QVariant(),
                             QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}

    std::optional<double> min_val;
    std::optional<double> max_val;
};

// Digits and "/" only; the date itself is checked when the editing ends
// (date_formatting).
class ValidatorDate : public QValidator {
    Q_OBJECT
public:
    explicit ValidatorDate(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}
};

// The program's pop-up menu: program font and selection colour, title rows,
// tooltips, and F1 asking for the help article of the entry under the mouse.
class MyContextMenu : public QMenu {
    Q_OBJECT
public:
    // title and qicon show when the menu is a sub-menu; tooltips_visible gives
    // entries without a tooltip their title as tooltip; tooltips is the menu's
    // own tooltip; short_link its help article identifier.
    explicit MyContextMenu(const QString& title = QString(), const QIcon& qicon = QIcon(),
                           bool tooltips_visible = true, const QString& tooltips = QString(),
                           const QString& short_link = QString(), QWidget* parent = nullptr);

    // Appends a disabled title row and returns it.
    QWidgetAction* add_title(const QString& title, const QString& short_link = QString());
    // Appends an entry that runs action when chosen, and returns it.
    QAction* add_action(const QIcon& qicon = QIcon(), const QString& title = QString(),
                        std::function<void()> action = nullptr, const QString& tooltips = QString(),
                        const QString& objectname = QString(), const QString& short_link = QString());

    const int menu_ht_line = 24;
    bool tooltips_visible = true;

Q_SIGNALS:
    // A help article identifier asked for with F1.
    void help_request(const QString& short_link);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
