#pragma once
// The pop-ups that pick the code of a coded room attribute: 231 (room
// enclosure) and 233 (kind of base surface) and 235 (use after DIN 277-1) on
// a picture of the interface language, 232 (DIN 277 surface type) in a list
// of labelled lines. Each reports the code chosen through modif_termine when
// it closes (" Valider", Ctrl+S, a click outside, a double click on a code),
// at most once per close, and nothing after " Annuler" or Esc. It writes
// nothing itself: its owner takes the code into its combo box.
//
// Opening, as the owners do it: set valeur_actuelle to the combo box's text,
// place the pop-up under its button (move_widget_ss_bouton), personnaliser(),
// show(). Each opening starts from that value alone: a code checked at an
// earlier opening is not offered again, and a pop-up closed without any code
// checked reports nothing.
#include "foundation/widgets/form_access.h"
#include "rooms/room_attribute_forms.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class TectoraDatas;

// What the four pop-ups share: the one report per close and the cancel.
class WidgetAttributeCode : public QWidget {
    Q_OBJECT
public:
    // Marks the code of valeur_actuelle as the choice, or none when it names
    // no code that the pop-up offers.
    virtual void personnaliser() = 0;
    // Emits modif_termine with the code chosen; nothing when none is chosen.
    virtual void enregistrer() = 0;
    // The cancel: closes the pop-up without a report.
    void fermer();

    // The attribute's value in the owner's combo box, set before each opening.
    QString valeur_actuelle;
    // False only from a cancel to the end of the close that it causes.
    bool lancer_enregistrement = true;
    // The codes (232: the labels of the list lines) in the pop-up's language.
    QStringList translation_list;

Q_SIGNALS:
    void modif_termine(const QString& code);

protected:
    explicit WidgetAttributeCode(QWidget* owner);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Esc and Ctrl+S come to keyPressEvent at once rather than to the
    // buttons' shortcuts, which click a moment later.
    bool event(QEvent* event) override;
    // Valider closes with the report, Annuler cancels.
    void connect_bar(const Ui_AttributeBar& bar);
};

// The pop-ups whose codes are buttons over a picture.
class WidgetAttributePicture : public WidgetAttributeCode {
    Q_OBJECT
protected:
    explicit WidgetAttributePicture(QWidget* owner);
    // The picture ":/Images/room_<number>_<language in lower case>.png" as the
    // window's background, the EN one for a language without its own.
    void set_picture(const QString& number, const QString& langue);
    // A double click on a code button closes the pop-up, which reports it.
    void watch_codes(const Ui_AttributeCodes& form);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Checks that button alone; null checks none.
    void check_only(QAbstractButton* button);
    QAbstractButton* checked_code() const;

private:
    const Ui_AttributeCodes* m_codes = nullptr;
};

class WidgetAttribute231 : public WidgetAttributePicture {
    Q_OBJECT
public:
    // widget_piece: the owner; langue: the interface language code.
    WidgetAttribute231(QWidget* widget_piece, const QString& langue);
    ~WidgetAttribute231() override;

    // R checks the ground-floor room, S the loggia; any other value none.
    void personnaliser() override;
    // S for the balcony, loggia and outside buttons, R for the rooms.
    void enregistrer() override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Attribute231* ui = nullptr;
    template <class> friend struct FormAccess;
};

class WidgetAttribute232 : public WidgetAttributeCode {
    Q_OBJECT
public:
    // parent_current: the owner; of the host data only the language is read.
    WidgetAttribute232(QWidget* parent_current, const TectoraDatas* tectora);
    ~WidgetAttribute232() override;

    // Selects the line of the code of valeur_actuelle, or no line.
    void personnaliser() override;
    // The code of the selected line (never its label); nothing without a
    // selected line or when the language has no three codes of its own.
    void enregistrer() override;

    QString langue;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Attribute232* ui = nullptr;
    template <class> friend struct FormAccess;
};

class WidgetAttribute233 : public WidgetAttributePicture {
    Q_OBJECT
public:
    WidgetAttribute233(QWidget* widget_piece, const QString& langue);
    ~WidgetAttribute233() override;

    // Code k (0 to 3) checks the k-th button; any other value none.
    void personnaliser() override;
    // The code of the checked button.
    void enregistrer() override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Attribute233* ui = nullptr;
    template <class> friend struct FormAccess;
};

class WidgetAttribute235 : public WidgetAttributePicture {
    Q_OBJECT
public:
    WidgetAttribute235(QWidget* widget_piece, const QString& langue);
    ~WidgetAttribute235() override;

    // The first of codes 0 to 9 equal to the value checks its button (the
    // left column for codes 1 and 2); codes 10 to 17 and others check none.
    void personnaliser() override;
    // The code of the checked button, whichever column it stands in.
    void enregistrer() override;

private:
    // The form, kept to this window (the tests reach it through FormAccess).
    Ui_Attribute235* ui = nullptr;
    template <class> friend struct FormAccess;
};
