/*
 * Lets the user add several elements at once, either by a plain count or by typing one title per
 * line, each with an optional description after a separator character. personnaliser() resets and
 * shows the window for one element type; from then on each edit of the text goes through
 * gestion_titres(), which derives the count from the parsed lines and cuts the text when it grows
 * too long. creation_liste() is the single parser behind both that count and the final result,
 * which save() emits through save_item. The checkbox and the separator drive the parser and the
 * highlighter alike, and closing the window stores them for the next start.
 */
#include "app/number_widget.h"

#include "foundation/main_datas_settings.h"
#include "foundation/tools_settings.h"
#include "foundation/widgets/tools_look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextCursor>

#include <algorithm>

namespace {

struct NumberTr {
    // Gives tr() the translation context "Number". Changing that name would detach the texts below
    // from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(Number)
};

const char* const button_style =
    "QPushButton{border: 1px solid #8f8f91; border-radius: 5px; padding-left: 10px; padding-right: 10px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #BAD0E7);}"
    "QPushButton:hover{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}";

}  // namespace

// ---------------------------------------------------------------------------
// Highlighter.

SeparatorHighlighter::SeparatorHighlighter(const QString& separator_text, QTextDocument* document)
    : QSyntaxHighlighter(document), separator(separator_text.left(1))
{
}

// Only the first character is kept, and an empty text switches the colouring off. The whole
// document is highlighted again because a new separator can move the split on every line.
void SeparatorHighlighter::update_separator(const QString& separator_text)
{
    separator = separator_text.left(1);
    rehighlight();
}

// Runs once per line of the text. For "Door|Oak" with "|", at is 4: characters 0 to 3 turn blue,
// the separator keeps the default colour, and the 8 - 4 - 1 = 3 characters from position 5 turn
// orange. A line without the separator is all title, so all blue.
void SeparatorHighlighter::highlightBlock(const QString& text)
{
    // The base class clears a line's formats before this call, so returning here leaves the text
    // in its default colour.
    if (separator.isEmpty())
        return;
    const int at = text.indexOf(separator);
    if (at < 0) {
        setFormat(0, text.size(), QColor(Qt::blue));
        return;
    }
    setFormat(0, at, QColor(Qt::blue));
    setFormat(at + separator.size(), text.size() - at - separator.size(), QColor(QStringLiteral("orange")));
}

// ---------------------------------------------------------------------------
// Window.

WidgetNumber::WidgetNumber() : QWidget(nullptr)
{
    // The style sheet below selects the window by this object name, so the two must change
    // together. The same holds for "fond" further down.
    setObjectName(QStringLiteral("Number"));
    setWindowModality(Qt::WindowModal);
    setWindowIcon(QIcon(QStringLiteral(":/Images/tqe.svg")));
    setStyleSheet(QStringLiteral("QWidget#Number{background-color: #FFFFFF; }"));
    resize(500, 500);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, grid->contentsMargins().top(), 0, 0);
    grid->setVerticalSpacing(15);
    grid->addItem(new QSpacerItem(9, 9, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0);
    grid->addItem(new QSpacerItem(9, 9, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);

    QFont bold(QStringLiteral("Segoe UI"), 10);
    bold.setBold(true);
    auto* count_box = new QVBoxLayout();
    ele_type_title = new QLabel(this);
    ele_type_title->setFont(bold);
    spin = new QSpinBox(this);
    spin->setObjectName(QStringLiteral("spin"));
    spin->setFixedHeight(30);
    spin->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    spin->setMinimum(1);
    // The same limit caps the number of title lines in gestion_titres(), which lets the count
    // shown here match a full list.
    spin->setMaximum(nb_max_txt);
    spin->setStyleSheet(QStringLiteral("QSpinBox{padding-left: 5px; border: 1px solid #8f8f91; border-radius: 5px;}"
                                       "QSpinBox::up-button, QSpinBox::down-button{width: 22px;}"));
    count_box->addWidget(ele_type_title);
    count_box->addWidget(spin);
    grid->addLayout(count_box, 0, 1);

    auto* titles_box = new QVBoxLayout();
    ele_type_title_2 = new QLabel(this);
    ele_type_title_2->setFont(bold);
    auto* titles_grid = new QGridLayout();
    titles_grid->setSpacing(0);
    description_chk = new QCheckBox(this);
    description_chk->setObjectName(QStringLiteral("description_chk"));
    description_chk->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    description_chk->setFixedHeight(30);
    description_chk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    description_chk->setStyleSheet(QStringLiteral(
        "QCheckBox{padding-left: 5px; padding-right: 5px; border: 1px solid #8f8f91; border-bottom: none;"
        " border-right: none; border-top-left-radius: 5px; background: #DBE4EE;}"));
    separator = new QLineEdit(this);
    separator->setObjectName(QStringLiteral("separator"));
    QFont separator_font(QStringLiteral("Segoe UI"), 9);
    separator_font.setBold(true);
    separator->setFont(separator_font);
    separator->setFixedHeight(30);
    // One character at most, in line with the highlighter, which looks at the first character
    // only. A longer separator would be split by the parser but coloured wrongly.
    separator->setMaxLength(1);
    separator->setAlignment(Qt::AlignCenter);
    separator->setStyleSheet(QStringLiteral("QLineEdit{padding-left: 5px; border: 1px solid #8f8f91;"
                                            " border-bottom: none; border-top-right-radius: 5px; background: #DBE4EE;}"));
    liste_titres = new QPlainTextEdit(this);
    liste_titres->setObjectName(QStringLiteral("liste_titres"));
    liste_titres->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    // Tab moves on to the next field instead of inserting a tab character, which keeps the tab
    // order set below usable from the keyboard.
    liste_titres->setTabChangesFocus(true);
    liste_titres->setStyleSheet(QStringLiteral("QPlainTextEdit{border: 1px solid #8f8f91; padding: 5px;"
                                               " border-bottom-left-radius: 5px; border-bottom-right-radius: 5px;"
                                               " background: #FFFFFF;}"));
    titles_grid->addWidget(description_chk, 0, 0);
    titles_grid->addWidget(separator, 0, 1);
    titles_grid->addWidget(liste_titres, 1, 0, 1, 2);
    titles_box->addWidget(ele_type_title_2);
    titles_box->addLayout(titles_grid);
    grid->addLayout(titles_box, 1, 1);

    auto* fond = new QWidget(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setFixedHeight(38);
    fond->setStyleSheet(QStringLiteral("QWidget#fond{background: #DBE4EE;}"));
    auto* bar = new QHBoxLayout(fond);
    bar->addStretch();
    bt_valider = new QPushButton(fond);
    bt_quitter = new QPushButton(fond);
    for (QPushButton* button : {bt_valider, bt_quitter}) {
        button->setFixedSize(120, 24);
        button->setFont(QFont(QStringLiteral("Segoe UI"), 9));
        button->setStyleSheet(QString::fromLatin1(button_style));
        bar->addWidget(button);
    }
    bar->addItem(new QSpacerItem(15, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    grid->addWidget(fond, 3, 0, 1, 3);
    setTabOrder(spin, description_chk);
    setTabOrder(description_chk, separator);
    setTabOrder(separator, liste_titres);
    setTabOrder(liste_titres, bt_valider);
    setTabOrder(bt_valider, bt_quitter);
    // The labels get their texts only here, so this call must come after all the widgets it
    // touches have been created.
    retranslate();

    // The stored options.
    const nlohmann::ordered_json settings = settings_read(number_setting_file);
    resize(settings_int(settings, "width", 500), settings_int(settings, "height", 500));
    // A missing key or a value of another type falls back to the default, here a ticked box.
    // Calling get<bool>() on another type would throw, hence the type test before it.
    const auto description = settings.find("description");
    description_chk->setChecked(description != settings.end() && description->is_boolean() ? description->get<bool>()
                                                                                              : true);
    const auto stored_separator = settings.find("separator");
    separator->setText(stored_separator != settings.end() && stored_separator->is_string()
                           ? stored_separator->get<QString>()
                           : QStringLiteral("|"));
    // The highlighter is built from the restored checkbox and separator, so both must be loaded
    // before this line. An unticked box is passed on as an empty separator, the convention
    // creation_liste() uses too.
    highlighter = new SeparatorHighlighter(description_chk->isChecked() ? separator->text() : QString(),
                                           liste_titres->document());
    separator->setEnabled(description_chk->isChecked());

    connect(liste_titres, &QPlainTextEdit::textChanged, this, &WidgetNumber::gestion_titres);
    // clicked and textEdited are emitted for user actions only, so setting these widgets from code
    // does not reach the slots. Code that does so must update the highlighter and the enabled
    // state itself.
    connect(description_chk, &QCheckBox::clicked, this, &WidgetNumber::description_option_changed);
    connect(separator, &QLineEdit::textEdited, this, &WidgetNumber::separator_changed);
    connect(bt_valider, &QPushButton::clicked, this, &WidgetNumber::save);
    connect(bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

void WidgetNumber::retranslate()
{
    setWindowTitle(NumberTr::tr("Ajout multiple"));
    ele_type_title->setText(NumberTr::tr("Nombre"));
    ele_type_title_2->setText(NumberTr::tr("Titres & Description"));
    description_chk->setText(NumberTr::tr("Avec description -> Séparateur :"));
    separator->setPlaceholderText(NumberTr::tr("Séparateur"));
    liste_titres->setPlaceholderText(NumberTr::tr("Ici, vous pouvez écrire les titres dès maintenant"));
    bt_valider->setText(NumberTr::tr("Valider"));
    bt_valider->setToolTip(NumberTr::tr("Valider"));
    bt_quitter->setText(NumberTr::tr("Annuler"));
    bt_quitter->setToolTip(NumberTr::tr("Annuler"));
}

// Prepares the window for a new round. Clearing the text also re-enables the count through
// gestion_titres(), so it has to come before setFocus(), which has no effect on a disabled widget.
// The type and model name are only kept here, to be handed back by save().
void WidgetNumber::personnaliser(const QString& type, const QString& model_name)
{
    spin->setValue(1);
    liste_titres->clear();
    type_element = type;
    nom_onglet = model_name;
    spin->setFocus();
    spin->selectAll();
    showNormal();
}

// Turns the text into pairs of title and description, skipping blank lines. An empty separator
// means that no line is split. The result has no upper limit; gestion_titres() is what keeps the
// field short.
QList<QStringList> WidgetNumber::creation_liste(const QString& text, const QString& separator_text,
                                                const QString& type)
{
    QList<QStringList> entries;
    QSet<QString> seen;
    const QStringList lines = text.trimmed().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList entry;
        // The split is at the first separator only: "A | B | C" gives the title "A" and the
        // description "B | C". A line without the separator becomes the title as typed, with an
        // empty description.
        const int at = separator_text.isEmpty() ? -1 : line.indexOf(separator_text);
        if (at < 0)
            entry = QStringList{line, QString()};
        else
            entry = QStringList{line.left(at).trimmed(), line.mid(at + separator_text.size()).trimmed()};
        // Titles must be unique except for the type "Component". The comparison ignores case and
        // outer spaces, and the first line wins: after "Door | Oak", the line "door | Pine" is
        // dropped together with its description.
        if (type != QLatin1String("Component")) {
            const QString key = entry.first().trimmed().toUpper();
            if (seen.contains(key))
                continue;
            seen.insert(key);
        }
        entries.append(entry);
    }
    return entries;
}

QList<QStringList> WidgetNumber::creation_liste() const
{
    return creation_liste(liste_titres->toPlainText(), description_chk->isChecked() ? separator->text() : QString(),
                          type_element);
}

// Runs on each change of the text. While there is text, the count is derived from it and locked;
// once the field is blank again, the user can set the count, which starts from the last derived
// value.
void WidgetNumber::gestion_titres()
{
    const QString text = liste_titres->toPlainText().trimmed();
    if (text.isEmpty()) {
        spin->setEnabled(true);
        return;
    }
    spin->setEnabled(false);
    // The text is already trimmed, so a title followed by an empty line still counts as one and
    // needs no parsing.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        spin->setValue(1);
        return;
    }
    const QList<QStringList> entries = creation_liste();
    // Lines of titles met before count once but stay in the field: pasted
    // again and again they would pile up there (with the field's undo steps)
    // while the count stays put. Past 20 lines the field keeps its entries only.
    int lines = 0;
    for (const QStringRef& line : text.splitRef(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (!line.trimmed().isEmpty())
            ++lines;
    }
    // Both numbers matter because duplicates are counted in lines but not in entries. With the
    // limit at 20, 18 lines holding 2 repeats give a count of 16 and stay untouched, while 25
    // lines repeating 3 titles give a count of 3 and go on to be rewritten as 3 lines.
    if (entries.size() <= nb_max_txt && lines <= nb_max_txt) {
        spin->setValue(entries.size());
        return;
    }
    spin->setValue(std::min(int(entries.size()), int(nb_max_txt)));
    // The first lines are written back as typed: keep those of the first 20 entries.
    const QString used_separator = description_chk->isChecked() ? separator->text() : QString();
    QStringList kept;
    for (int i = 0; i < std::min(int(entries.size()), int(nb_max_txt)); ++i) {
        const QStringList& entry = entries.at(i);
        // "Door|Oak" is written back as "Door | Oak". The parser trims both halves, so the added
        // spaces do not change the entry when the text is read again.
        kept.append(entry.value(1).isEmpty() || used_separator.isEmpty()
                        ? entry.value(0)
                        : entry.value(0) + QLatin1Char(' ') + used_separator + QLatin1Char(' ') + entry.value(1));
    }
    {
        // Without the blocker, setPlainText() would emit textChanged and enter this method again.
        // It silences the widget only, not its document, so the highlighter still colours the new
        // text.
        const QSignalBlocker blocker(liste_titres);
        liste_titres->setPlainText(kept.join(QLatin1Char('\n')));
    }
    // Replacing the text puts the cursor back at the start; moving it to the end lets the user go
    // on typing after the last title.
    liste_titres->moveCursor(QTextCursor::End);
}

// Closing comes first, so the options are stored through closeEvent() and the window is gone
// before the receivers of save_item run. The fields can still be read afterwards, as close() only
// hides the widget here.
void WidgetNumber::save()
{
    const int count = spin->value();
    close();
    QList<QStringList> titles;
    if (liste_titres->toPlainText().trimmed().isEmpty()) {
        // With no titles typed, a count of 3 gives three entries holding one empty string each.
        // Parsed entries hold two strings, so a receiver cannot rely on a second item being
        // present.
        for (int i = 0; i < count; ++i)
            titles.append(QStringList{QString()});
    } else {
        titles = creation_liste();
    }
    Q_EMIT save_item(titles, type_element, nom_onglet);
}

void WidgetNumber::number_settings_save()
{
    // Starts from the stored settings instead of an empty object, so that keys not written here
    // survive the save.
    nlohmann::ordered_json datas = settings_read(number_setting_file);
    datas["number"] = spin->value();
    datas["description"] = description_chk->isChecked();
    datas["separator"] = separator->text();
    window_size_store(datas, this, isMaximized());
    settings_save(number_setting_file, datas);
}

// An unticked box disables the separator field but keeps its character, which comes back into use
// when the box is ticked again.
void WidgetNumber::description_option_changed()
{
    const bool on = description_chk->isChecked();
    separator->setEnabled(on);
    highlighter->update_separator(on ? separator->text() : QString());
}

void WidgetNumber::separator_changed()
{
    highlighter->update_separator(separator->text());
}

void WidgetNumber::keyPressEvent(QKeyEvent* event)
{
    // hide() sends no close event, and closeEvent() is where the options are written; calling
    // close() here would store them.
    if (event->key() == Qt::Key_Escape) {
        // Hidden without storing anything and without adding anything.
        hide();
        return;
    }
    // In the title list, Enter has to start a new line, so it validates the window only while the
    // focus is elsewhere.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !liste_titres->hasFocus()) {
        save();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WidgetNumber::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    window_state_follow(this, event, ismaximized_on);
}

void WidgetNumber::closeEvent(QCloseEvent* event)
{
    // Both buttons end up here through close(), so cancelling also stores the options and the
    // window size, though it emits no titles.
    number_settings_save();
    QWidget::closeEvent(event);
}
