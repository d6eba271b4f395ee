#pragma once
// The VOB rule formula check, narrower than the catalog's: a rule formula is
// a condition of attributes "@<number>@", numbers, quoted texts and
// operators, without functions, IF or ELSE; the plain-language text of a
// rule; and the validator that keeps refused characters out of rule fields.
#include "vob/vob_rule_file.h"

#include <QString>
#include <QStringList>
#include <QValidator>

class TectoraDatas;

// The outcome of a rule formula check.
struct VobFormulaCheck {
    bool valid = true;
    QStringList messages;  // in the order found, translated
    // Empty when valid, else "- " and the messages joined by a line break and "- ".
    QString error;
};

// Checks a rule formula as the file will hold it, trimmed. The host data
// give the known attribute numbers and names; without them every attribute
// is unknown.
VobFormulaCheck vob_formula_check(const QString& formula_current, const TectoraDatas* tectora);
// The check mark a formula cell carries under user_formule_ok: "ok" or "no".
QString vob_formula_mark(const QString& formula, const TectoraDatas* tectora);

// The rich text that explains a rule, from the texts of the object, trade and
// unit choices ("<code> = <name>") and the formula; the method plays no part.
QString vob_translation(const QString& object_text, const QString& trade_text, const QString& unit_text,
                        const QString& formula, const TectoraDatas* tectora);

// A line-edit validator for a rule field: a text holding anything that
// vob_field_problem refuses is invalid, so the keystroke or paste is refused.
class VobFieldValidator : public QValidator {
    Q_OBJECT
public:
    explicit VobFieldValidator(VobField field, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    // Takes out what the field refuses.
    void fixup(QString& input) const override;

private:
    VobField m_field;
};
