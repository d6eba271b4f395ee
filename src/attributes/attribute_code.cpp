/*
 * Edits an element's title in a text field, with a live verdict beside it and a guarded commit.
 * Typing runs title_live_check, which only changes looks. The end of editing or a formatting
 * choice runs title_commit, which passes through title_store to the derived class's title_apply.
 * LongValueField reaches title_store by its own callback, and m_committing keeps the two ways from
 * nesting. The base class decides when a title is checked and stored; the derived class says what
 * is refused and where the title lives.
 */
#include "attributes/attribute_code.h"

#include "attributes/long_value_field.h"
#include "foundation/widgets/formatting.h"
#include "catalog/hierarchy_items.h"
#include "foundation/main_datas.h"
#include "foundation/tools_message.h"
#include "foundation/widgets/tools_look.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItem>

namespace {

// Gives the free functions and the base class the translation context "AttributeCode". Renaming it
// would detach these texts from their translations.
struct AttributeCodeTr {
    Q_DECLARE_TR_FUNCTIONS(AttributeCode)
};

// Shared by the live check and the commit, so the tooltip and the message box give the same
// reason.
QString empty_refusal()
{
    return AttributeCodeTr::tr("Impossible de laisser ce titre sans texte.");
}

const QString field_normal = QStringLiteral(
    "QLineEdit{padding-left: 5px; border: 1px solid #8f8f91; border-right: none;"
    " border-top-left-radius: 5px; border-bottom-left-radius: 5px;}");
const QString button_gradients = QStringLiteral(
    "QPushButton:hover{border: 1px solid #8f8f91; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QPushButton:pressed{border: 1px solid #8f8f91; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #8FADCC, stop:1 #F8F8F8);}");

}  // namespace

AttributeTitleField::AttributeTitleField(QWidget* parent) : AttributeEditor(parent)
{
    setFixedHeight(40);
}

// Creates the widgets that the other methods use without a null test, so a derived constructor
// must call it before any check or commit.
void AttributeTitleField::add_title_box(QHBoxLayout* layout, const QString& title)
{
    auto* box = new QHBoxLayout();
    box->setSpacing(0);
    value_attrib = new QLineEdit(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setMinimumSize(100, 26);
    value_attrib->setFixedHeight(26);
    value_attrib->setStyleSheet(field_normal);
    changer_police(value_attrib, 10);
    m_long = new LongValueField(value_attrib);
    m_long->set_value(title);
    m_long->set_commit(
        [this](const QString& text) -> std::optional<QString> {
            // A request that arrives during a commit gets nothing back, for example when the
            // message box of title_store takes the focus from the field.
            if (m_committing)
                return std::nullopt;
            const FlagGuard guard(m_committing);
            return title_store(text);
        },
        true);
    // The border width is read when the signal arrives, not captured here, so a width set later by
    // the derived class still counts.
    connect(m_long, &LongValueField::value_stored, this, [this] { title_live_check(m_warning_border); });

    verification_bt = new QPushButton(this);
    verification_bt->setObjectName(QStringLiteral("verification_bt"));
    verification_bt->setFlat(true);
    // Without focus of its own, a click here leaves the field in editing and does not start a
    // commit.
    verification_bt->setFocusPolicy(Qt::NoFocus);
    verification_bt->setFixedSize(40, 26);
    verification_bt->setIcon(QIcon(QStringLiteral(":/Images/test_verifier.svg")));
    verification_bt->setIconSize(QSize(16, 16));
    verification_bt->setStyleSheet(
        QStringLiteral("QPushButton{border: 1px solid #8f8f91; border-left: none; border-right: none;"
                       " background-color: white;}")
        + button_gradients);

    formatting_bt = new QPushButton(this);
    formatting_bt->setObjectName(QStringLiteral("formatting_bt"));
    formatting_bt->setFlat(true);
    formatting_bt->setFixedSize(40, 26);
    formatting_bt->setIcon(QIcon(QStringLiteral(":/Images/format.png")));
    formatting_bt->setIconSize(QSize(16, 16));
    formatting_bt->setStyleSheet(
        QStringLiteral("QPushButton{border: 1px solid #8f8f91; border-left: none; border-top-right-radius: 5px;"
                       " border-bottom-right-radius: 5px; background-color: white;}")
        + button_gradients);
    set_appareance_button(formatting_bt);

    box->addWidget(value_attrib);
    box->addWidget(verification_bt);
    box->addWidget(formatting_bt);
    layout->addLayout(box);

    formatting = new Formatting(this);
    connect(formatting, &Formatting::save_modif_formatage, this, &AttributeTitleField::formatting_changed);
    connect(formatting_bt, &QPushButton::clicked, this, &AttributeTitleField::formatting_show);
    connect(verification_bt, &QPushButton::clicked, this, &AttributeTitleField::verification_show_msg);
}

QList<QWidget*> AttributeTitleField::watched_widgets() const
{
    return {value_attrib, formatting_bt, verification_bt};
}

// Judges the trimmed text, as the commit does, so spaces at the ends do not change the verdict. It
// stores nothing and shows no message.
void AttributeTitleField::title_live_check(int warning_border)
{
    const QString value = value_attrib->text().trimmed();
    // The popup would work on the part shown: it waits for the whole title.
    formatting_bt->setEnabled(m_formatting_allowed && !value.isEmpty() && !m_long->partial());
    // An empty title is settled here, so title_refusal is asked about non-empty text only.
    const QString refusal = value.isEmpty() ? empty_refusal() : title_refusal(value);
    if (refusal.isEmpty()) {
        verification_bt->setIcon(QIcon(QStringLiteral(":/Images/valid.svg")));
        verification_bt->setToolTip(AttributeCodeTr::tr("C'est tout bon!"));
        value_attrib->setStyleSheet(field_normal);
        return;
    }
    verification_bt->setIcon(QIcon(QStringLiteral(":/Images/error.png")));
    verification_bt->setToolTip(refusal);
    // The width fills %1: a row that sets m_warning_border to 2 gets "2px solid orange", the
    // default gives 1px.
    value_attrib->setStyleSheet(QStringLiteral("QLineEdit{padding-left: 5px; border: %1px solid orange;"
                                               " border-top-left-radius: 5px; border-bottom-left-radius: 5px;}")
                                    .arg(warning_border));
}

void AttributeTitleField::verification_show_msg()
{
    MessageOptions options;
    // The tooltip is the only record of the verdict. This text must stay identical to the one
    // title_live_check sets, or a valid title would be reported with the error icon.
    if (verification_bt->toolTip() == AttributeCodeTr::tr("C'est tout bon!")) {
        options.icone_valide = true;
        afficher_message(application_title, AttributeCodeTr::tr("Ce titre est correct, pas de soucis!"), options);
    } else {
        options.icone_critique = true;
        afficher_message(application_title, verification_bt->toolTip(), options);
    }
}

void AttributeTitleField::formatting_show()
{
    formatting->formatting_show(formatting_bt, QString(), value_attrib->text(), false, false);
}

// setText does not emit editingFinished, so the commit has to be called here; the live check still
// follows through textChanged.
void AttributeTitleField::formatting_changed(const QString& text)
{
    value_attrib->setText(text);
    title_commit(text);
}

void AttributeTitleField::title_commit(const QString& text)
{
    // The message box of a refusal takes the focus, which ends the editing again.
    if (m_committing || m_long->partial())
        return;
    // Held until the method returns, so it also covers the message box and the restoring of the
    // old title.
    const FlagGuard guard(m_committing);
    const QString after = text.trimmed();
    // " Mur " becomes "Mur" in the field. Signals are blocked because the live check already
    // judged the trimmed text.
    if (after != text) {
        const QSignalBlocker blocker(value_attrib);
        value_attrib->setText(after);
    }
    // The test is on the optional, not on its text: an unchanged empty title comes back as a value
    // and counts as accepted. Only a refusal puts the stored title back.
    if (!title_store(after))
        m_long->set_value(stored_title());
}

// Serves both commit ways and leaves the field alone; each caller handles a refusal. The callers
// hold m_committing, since the message box below can end the editing again.
std::optional<QString> AttributeTitleField::title_store(const QString& text)
{
    const QString before = stored_title();
    const QString after = text.trimmed();
    const QString refusal = after.isEmpty() ? empty_refusal() : title_refusal(after);
    // A refused title still passes when it differs from the stored one by letter case at most, so
    // a row whose stored title is itself refused can be left without a message.
    if (!refusal.isEmpty() && after.toUpper() != before.toUpper()) {
        MessageOptions options;
        options.icone_critique = true;
        afficher_message(application_title, refusal, options);
        return std::nullopt;
    }
    // This comparison is exact, unlike the one above: "MUR" over "Mur" is written, "Mur" over
    // "Mur" is not.
    if (after != before)
        title_apply(before, after);
    return after;
}

// ---------------------------------------------------------------------------

AttributeCode::AttributeCode(QStandardItem* element, const QStringList& forbidden, const AttributeDatas& attribute_obj,
                             QWidget* parent)
    : AttributeTitleField(parent), forbidden_names_list(forbidden), m_element(element)
{
    setObjectName(QStringLiteral("AttributeCode"));
    QHBoxLayout* layout = make_row_layout(&attribute_obj, QStringLiteral("Texte"));
    auto* number = findChild<QLabel*>(QStringLiteral("num_attrib"));
    // Replaces what make_row_layout put in the badge, so the layout must be built first.
    number->setText(attribute_default_base);
    // The code keeps its own badge whatever its number.
    number->setStyleSheet(QStringLiteral(
        "QLabel{background-color: #ffeebf; border: 2px solid #416596; border-radius: 5px; color: #416596;}"));
    number->setToolTip(AttributeCodeTr::tr("Attribut Tectora"));
    m_warning_border = 2;
    add_title_box(layout, element ? element->text() : QString());
    // Connected after the title is in the field, which is why the first check is called by hand
    // below.
    connect(value_attrib, &QLineEdit::textChanged, this, &AttributeCode::code_loading);
    connect(value_attrib, &QLineEdit::editingFinished, this, &AttributeCode::code_check_end);
    code_loading();
}

void AttributeCode::code_loading()
{
    title_live_check(m_warning_border);
}

void AttributeCode::code_check_end()
{
    code_check_before_update(value_attrib->text());
}

void AttributeCode::code_check_before_update(const QString& new_text)
{
    title_commit(new_text);
}

// The list holds upper-case titles, and the element's own title does not count against it. With
// "MUR" and "DALLE" listed and "Mur" stored, "mur" is accepted and "dalle" refused. An empty list
// refuses nothing.
QString AttributeCode::title_refusal(const QString& title) const
{
    const QString upper = title.toUpper();
    if (forbidden_names_list.contains(upper) && upper != stored_title().toUpper())
        return AttributeCodeTr::tr("Ce titre est déjà utilisé.");
    return QString();
}

// Read from the element at each call, so checks compare with the current title; an element that is
// gone gives an empty text.
QString AttributeCode::stored_title() const
{
    const QStandardItem* element = m_element.item();
    return element ? element->text() : QString();
}

void AttributeCode::title_apply(const QString& before, const QString& after)
{
    // The editor's own list follows its renames (A to B, then B to A).
    const QString before_upper = before.toUpper();
    // After a rename from A to B the list holds B and no longer A, so A can be taken again. When
    // the old title is not listed, as with a component's empty list, nothing is added.
    if (forbidden_names_list.contains(before_upper)) {
        forbidden_names_list.removeAll(before_upper);
        forbidden_names_list.append(after.toUpper());
    }
    const QStandardItem* element = m_element.item();
    // Read before the commit and captured by value, so the callback does not need the element.
    const bool material = element && element->type() == MyQstandardItem::MaterialType;
    // The signal carries the titles handed to the callback, not the arguments of this method.
    commit_title(m_element, after, [this, material](const QString& old_title, const QString& new_title) {
        if (material)
            emit code_changed_signal(old_title, new_title);
    });
}

AttributeTitleField::~AttributeTitleField()
{
    // Called here because the child widgets are deleted later, in the QWidget base destructor,
    // when the members of this class are already gone.
    disconnect_children();
}
