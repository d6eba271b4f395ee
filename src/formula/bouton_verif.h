#pragma once
// The check button beside a formula field: a valid or an error icon, the
// verdict in its tooltip ("C'est tout bon!" or the checker's error lines,
// repeated ones merged and the whole bounded to the screen), and the whole
// verdict in a message box when clicked.
#include <QPushButton>
#include <QString>

class TectoraDatas;

class BoutonVerif : public QPushButton {
    Q_OBJECT
public:
    // Starts valid: the valid icon at 18 x 18 pixels and the valid tooltip.
    explicit BoutonVerif(QWidget* parent = nullptr);

    // Checks the formula (trimmed) with the host's checker and shows the
    // verdict in the icon and tooltip; isvalid holds it afterwards.
    void verification(const QString& formula, const TectoraDatas& tectora);

    // "C'est tout bon!", the tooltip of a correct formula.
    static QString valid_tooltip();
    // The tooltip a formula row gives the button of a user attribute's formula.
    static QString user_formula_tooltip();

    bool isvalid = true;

private:
    // The checker's whole report; the tooltip shows it bounded to the screen.
    QString m_report;

public Q_SLOTS:
    // Shows the verdict of the tooltip: correct, user formula, or the error lines.
    void afficher_message();
};
