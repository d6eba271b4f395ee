/*
 * Edits a value that comes from an option list, keeping the text, its index and the box's current
 * entry in step. User actions raise m_touched; combo_changed then turns the text into a list
 * position, show_entry displays it, and combo_update_datas commits what is displayed. Changes the
 * row makes itself run under m_setting, so they do not start another check. The event filter
 * supplies the check on focus loss and holds back wheel and arrow keys that would change the entry
 * by accident.
 */
#include "attributes/attribute_combobox.h"

#include "foundation/main_datas.h"
#include "foundation/tools_look.h"
#include "foundation/tools_widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>

namespace {

const QString combo_look = QStringLiteral(
    "QComboBox{border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; padding-left: 5px; background-color: white;}"
    "QComboBox::drop-down{width: 27px; border: none; background-color: white;}"
    "QComboBox::drop-down:hover{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F8F8F8, stop:1 #8FADCC);}"
    "QComboBox::drop-down:pressed{background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8FADCC, stop:1 #F8F8F8);}"
    "QComboBox::down-arrow{image: url(:/Images/spin_down.svg); width: 12px; height: 12px;}"
    "QComboBox QAbstractItemView{background-color: white;}");

}  // namespace

AttributeCombobox::AttributeCombobox(const AttributeDatas& attribute_datas, QStandardItem* qs_value,
                                     QStandardItem* qs_index, QWidget* parent)
    : AttributeEditor(parent), m_list(attribute_datas.enumeration), m_value(qs_value), m_index(qs_index)
{
    setObjectName(QStringLiteral("AttributeCombobox"));
    setMaximumHeight(40);
    attrib_option = attribute_datas.option;
    // An attribute without an enumeration gets an empty two-column list, so the rest of the class
    // can use m_list without a null test.
    if (!m_list)
        m_list = std::make_shared<QStandardItemModel>(0, 2);
    QHBoxLayout* layout = make_row_layout(&attribute_datas, attrib_option);

    auto* box = new QHBoxLayout();
    box->setObjectName(QStringLiteral("combo_layer"));
    box->setSpacing(0);
    value_attrib = new QComboBox(this);
    value_attrib->setObjectName(QStringLiteral("value_attrib"));
    value_attrib->setEditable(true);
    // Enter must not add typed text to the shared list; combo_changed alone decides whether an
    // entry is added.
    value_attrib->setInsertPolicy(QComboBox::NoInsert);
    value_attrib->setFocusPolicy(Qt::StrongFocus);
    value_attrib->setMinimumSize(100, 26);
    value_attrib->setFixedHeight(26);
    value_attrib->setStyleSheet(combo_look);
    changer_police(value_attrib, 10);
    // The box takes a plain pointer and does not own the model; m_list keeps it alive for the box
    // and the proxy.
    value_attrib->setModel(m_list.get());
    value_attrib->setModelColumn(col_enum_valeur);
    get_look_combobox(value_attrib);

    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_list.get());
    m_proxy->setFilterKeyColumn(col_enum_valeur);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto* completer = new QCompleter(m_proxy, this);
    completer->setCompletionColumn(col_enum_valeur);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The completer shows all the rows of the proxy, and the proxy does the filtering. This finds
    // the typed text anywhere in an entry: "mu" keeps both "Mur" and "Emulsion".
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    value_attrib->setCompleter(completer);

    index_attrib = new QLabel(this);
    index_attrib->setObjectName(QStringLiteral("index_attrib"));
    index_attrib->setFixedSize(40, 26);
    index_attrib->setAlignment(Qt::AlignCenter);
    index_attrib->setFocusPolicy(Qt::NoFocus);
    index_attrib->setToolTip(tr("Index de l'élément choisi"));
    index_attrib->setStyleSheet(QStringLiteral(
        "QLabel{color: grey; background-color: white; border: 1px solid #8f8f91; border-left: none; border-right: none;}"));
    QFont index_font(look_font_family, 9);
    index_font.setBold(true);
    index_attrib->setFont(index_font);

    auto* lock = new QPushButton(this);
    lock->setObjectName(QStringLiteral("lock_attrib"));
    lock->setFixedSize(40, 26);
    lock->setFlat(true);
    lock->setEnabled(false);
    lock->setFocusPolicy(Qt::NoFocus);
    lock->setIcon(QIcon(QStringLiteral(":/Images/attribute_editable.svg")));
    lock->setIconSize(QSize(16, 16));
    lock->setToolTip(tr("Cette liste déroulante est éditable"));
    lock->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: white; border: 1px solid #8f8f91; border-left: none;"
        " border-top-right-radius: 5px; border-bottom-right-radius: 5px;}"));
    box->addWidget(value_attrib);
    box->addWidget(index_attrib);
    box->addWidget(lock);
    layout->addLayout(box);

    // Runs before the connections below, so loading the stored value does not count as a user
    // change.
    show_stored();

    // textEdited comes from typing only, so setEditText in show_entry neither marks the row as
    // touched nor filters the list.
    connect(value_attrib->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_touched = true;
        m_proxy->setFilterFixedString(text);
    });
    connect(value_attrib, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (m_setting)
            return;
        // Raised before the check: if the drop-down is still open, combo_changed returns at once
        // and the mark stays for the check on focus loss.
        m_touched = true;
        combo_changed();
    });
    value_attrib->installEventFilter(this);
    value_attrib->lineEdit()->installEventFilter(this);
}

void AttributeCombobox::combo_loading()
{
    set_appearance_number(findChild<QLabel*>(QStringLiteral("num_attrib")));
    set_appearence_type(findChild<QLabel*>(QStringLiteral("type_attrib")), attrib_option);
    // The first word found decides, so an option that contains "modifiable" is held to the list's
    // texts even if it also names a number kind.
    if (attrib_option.contains(QLatin1String("modifiable"))) {
        value_attrib->setValidator(new ValidatorModel(m_list.get(), col_enum_valeur, value_attrib));
        auto* lock = findChild<QPushButton*>(QStringLiteral("lock_attrib"));
        lock->setIcon(QIcon(QStringLiteral(":/Images/lock.svg")));
        lock->setToolTip(tr("Cette liste déroulante n'est pas éditable"));
    } else if (attrib_option.contains(QLatin1String("entier"))) {
        value_attrib->setValidator(new ValidatorInt(QVariant(), QVariant(), value_attrib));
    } else if (attrib_option.contains(QStringLiteral("décimal"))) {
        // The accent needs QStringLiteral; in a UTF-8 source QLatin1String would take its two
        // bytes as two characters and find no match.
        value_attrib->setValidator(new ValidatorDouble(QVariant(), QVariant(), value_attrib));
    }
}

QList<QWidget*> AttributeCombobox::watched_widgets() const
{
    return {value_attrib->lineEdit(), value_attrib};
}

void AttributeCombobox::show_entry(int position, const QString& text, const QString& index)
{
    m_setting = true;
    // Setting the entry rewrites the edit text, so the text must come second. That order lets a
    // stored "Bois" missing from the list show with position -1.
    value_attrib->setCurrentIndex(position);
    value_attrib->setEditText(text);
    m_setting = false;
    index_attrib->setText(index);
}

void AttributeCombobox::show_stored()
{
    const QStandardItem* value = m_value.item();
    const QStandardItem* index = m_index.item();
    const QString text = value ? value->text() : QString();
    const QString stored_index = index ? index->text() : QStringLiteral("-1");
    // The entry of the stored index and text, else the first of the text.
    int position = -1;
    // Text and index must both match first. With entries 3 "Brique" and 7 "Brique", a stored index
    // 7 selects the second; a stored index 9 matches neither and falls back to the first.
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (value_attrib->itemText(row) == text && entry_index(row) == stored_index) {
            position = row;
            break;
        }
    }
    if (position < 0)
        position = find_entry(text);
    // The stored index is shown even when the entry was found by text alone, so the row displays
    // the cells as they are.
    show_entry(position, text, stored_index);
    m_touched = false;
}

// The comparison is exact, letter case included, although the completion list ignores case.
int AttributeCombobox::find_entry(const QString& text) const
{
    for (int row = 0; row < m_list->rowCount(); ++row) {
        if (value_attrib->itemText(row) == text)
            return row;
    }
    return -1;
}

// A row without an index item counts as "-1", the same mark as no entry.
QString AttributeCombobox::entry_index(int position) const
{
    const QStandardItem* item = m_list->item(position, col_enum_index);
    return item ? item->text() : QStringLiteral("-1");
}

void AttributeCombobox::combo_changed()
{
    // Leaves m_touched as it is while the drop-down is open, so the change is checked once it has
    // closed and the focus leaves.
    if (!m_touched || m_setting || value_attrib->view()->isVisible())
        return;
    // A list without entries takes nothing.
    if (m_list->rowCount() == 0) {
        show_stored();
        return;
    }
    const QString text = value_attrib->currentText();
    int position = value_attrib->currentIndex();
    // Blank text means no value. It takes the list's empty entry with its index when there is one,
    // else -1, and is committed in both cases.
    if (text.trimmed().isEmpty()) {
        const int empty = find_entry(QString());
        if (empty >= 0) {
            show_entry(empty, QString(), entry_index(empty));
        } else {
            show_entry(-1, QString(), QStringLiteral("-1"));
        }
        combo_update_datas();
        return;
    }
    // The current entry when it shows the text (entries of one text stay
    // apart), else the first entry of that text.
    if (position < 0 || value_attrib->itemText(position) != text)
        position = find_entry(text);
    if (position < 0) {
        if (row_number() != QLatin1String("202")) {
            // A text outside the list is never stored: the stored value comes back.
            show_stored();
            return;
        }
        // A new unit takes the largest index plus one.
        qint64 largest = -1;
        // Indexes that are not numbers are skipped: "0", "5" and "abc" give 5, so the new unit
        // gets "6". If none can be read, largest stays -1 and the unit gets "0".
        for (int row = 0; row < m_list->rowCount(); ++row) {
            bool ok = false;
            const qint64 index = entry_index(row).toLongLong(&ok);
            if (ok)
                largest = std::max(largest, index);
        }
        // The box may react to a change in its model by moving its current entry, which must not
        // start a nested check.
        m_setting = true;
        m_list->appendRow({new QStandardItem(QString::number(largest + 1)), new QStandardItem(text)});
        m_setting = false;
        position = m_list->rowCount() - 1;
    }
    const QString invalid = QCoreApplication::translate("Creation", "Index non valide !");
    // Runs from the last row up, so a removal does not shift the rows still to visit. The chosen
    // entry is kept even if it has this text.
    for (int row = m_list->rowCount() - 1; row >= 0; --row) {
        if (row != position && value_attrib->itemText(row) == invalid) {
            m_setting = true;
            m_list->removeRow(row);
            m_setting = false;
            // A removal above the chosen entry moves it up by one: position 4 becomes 3 when row 2
            // goes.
            if (row < position)
                --position;
        }
    }
    combo_refresh_index(position);
}

void AttributeCombobox::combo_refresh_index(int position)
{
    if (position < 0)
        show_entry(-1, QString(), QStringLiteral("-1"));
    else
        show_entry(position, value_attrib->itemText(position), entry_index(position));
    combo_update_datas();
}

// Stores what the box and the index label show, so show_entry has to run first.
void AttributeCombobox::combo_update_datas()
{
    // A hidden row commits nothing and keeps m_touched, so the change is still pending when the
    // row is shown again.
    if (!isVisible())
        return;
    // Lowered before the commit, so a focus loss during it finds nothing left to check.
    m_touched = false;
    commit_values({{m_value, m_index, row_number(), value_attrib->currentText(), index_attrib->text(), {}}});
}

bool AttributeCombobox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != value_attrib && watched != value_attrib->lineEdit())
        return AttributeEditor::eventFilter(watched, event);
    // While the drop-down is open, its keys, wheel and focus changes are left to the base class
    // and Qt.
    if (value_attrib->view()->isVisible())
        return AttributeEditor::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut: {
        // The drop-down or the completion list opening is no leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The box and its line edit are both filtered and may both report the loss; after the
        // first commit m_touched is down and the second call does nothing.
        if (reason != Qt::PopupFocusReason)
            combo_changed();
        break;
    }
    case QEvent::Wheel:
        if (watched == value_attrib && !value_attrib->hasFocus()) {
            // The panel scrolls instead.
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallowed so that the arrows do not step through the entries, each step being a change
        // that would be committed.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return true;
        break;
    }
    default:
        break;
    }
    return AttributeEditor::eventFilter(watched, event);
}

AttributeCombobox::~AttributeCombobox()
{
    disconnect_children();
}
