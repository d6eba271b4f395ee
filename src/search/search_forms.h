#pragma once
// What the search options popup and the search-and-replace window build and
// read alike.
#include <QString>

class QLabel;
class QWidget;

namespace search_forms {

// A bold section title of the forms.
QLabel* bold_title(QWidget* parent, const char* name);
// The number text of a whole number ("083" gives "83"); empty when the text is none.
QString whole_number_text(const QString& text);

}  // namespace search_forms
