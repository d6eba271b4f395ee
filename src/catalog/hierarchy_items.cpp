/*
 * Implements the cells of the three-column catalog tree: folders, materials, components and links,
 * their attribute rows and the info cells beside them. A cell keeps its text, element code and
 * guid in its own members and leaves other values to QStandardItem, so data, setData, clone, write
 * and read must agree on where each value lives. Moving a value between the two stores is done
 * with the model's signals blocked, and the change is told once afterwards. Under an element the
 * attribute rows come before the sub-elements, an order on which the insertion places depend.
 */
#include "catalog/hierarchy_items.h"

#include "foundation/attribute_numbers.h"
#include "foundation/main_datas_folders.h"
#include "foundation/main_datas_resources.h"
#include "platform/log.h"

#include <QBrush>
#include <QMutex>
#include <QMutexLocker>
#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QSignalBlocker>
#include <QSet>
#include <QStandardItemModel>
#include <QVector>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <memory>

namespace {

const QColor material_link_color(0xff, 0x8a, 0x65);
const QColor material_classic_color(0, 0, 0);

void log_items(const QString& where, const QString& text)
{
    platform::log_line({QStringLiteral("hierarchy"), where, text});
}

struct HierarchieQsTr {
    Q_DECLARE_TR_FUNCTIONS(hierarchie_qs)
};

// Looked up at each call, so the word follows the current language. It is also a key of the table
// made by get_add_possibilities, whose reader must therefore compare with the translated word.
QString frere_word()
{
    return HierarchieQsTr::tr("Frère");
}

QString enfant_word()
{
    return HierarchieQsTr::tr("Enfant");
}

// One non-wrapping centred paragraph: kind, role, then the containment rule in bold.
QString element_tooltip_text(const QString& kind, const QString& role, const QString& rule, const QString& tail)
{
    // Each part is escaped before it is joined, so a translation holding "<" or "&" cannot break
    // the markup around it.
    QString text = QStringLiteral("<p style=\"white-space:pre\" align=\"center\"><b><u>") + kind.toHtmlEscaped() +
                   QStringLiteral("</u></b><br>") + role.toHtmlEscaped() +
                   QStringLiteral("<br><br><b><u>/!\\</u> ") + rule.toHtmlEscaped() + QStringLiteral(" <u>/!\\</u>");
    if (!tail.isEmpty())
        text += QStringLiteral("<br><br>") + tail.toHtmlEscaped();
    text += QStringLiteral("</b></p>");
    return text;
}

// The same text for the same words, shared: every element of a large catalog
// holds one, and the words change only with the language.
QString element_tooltip(const QString& kind, const QString& role, const QString& rule, const QString& tail = QString())
{
    struct Made {
        QString kind, role, rule, tail, text;
    };
    static QVector<Made> made;
    // Rows are also built by library readers on worker threads.
    static QMutex made_mutex;
    const QMutexLocker locker(&made_mutex);
    // The lock covers both the search and the append below. The text is returned as a QString of
    // its own, so it stays valid after its entry is dropped from the list.
    for (const Made& one : qAsConst(made)) {
        if (one.kind == kind && one.role == role && one.rule == rule && one.tail == tail)
            return one.text;
    }
    const QString text = element_tooltip_text(kind, role, rule, tail);
    // Tails count links: only the last few are kept.
    if (made.size() >= 16)
        made.remove(0);
    made.append({kind, role, rule, tail, text});
    return text;
}

// With debug tooltips on, reading the guid makes one for a cell that had none yet, so such a cell
// loses the saving of a guid made on demand.
void set_cell_tooltip(QStandardItem* item, const QString& tooltip)
{
    QString text = tooltip;
    if (debug_tooltips)
        text += QStringLiteral("<br>guid=") + item->data(user_guid).toString();
    item->setToolTip(text);
}

// A null pointer gives null, so callers can pass the result of child() without testing it first.
const MyQstandardItem* as_cell(const QStandardItem* item)
{
    return dynamic_cast<const MyQstandardItem*>(item);
}

bool is_type(const QStandardItem* item, int type)
{
    return item && item->type() == type;
}

bool is_element_type(int type)
{
    return type == MyQstandardItem::FolderType || type == MyQstandardItem::MaterialType ||
           type == MyQstandardItem::ComponentType || type == MyQstandardItem::LinkType;
}

// The kind of sub-elements a folder holds: folder_code, material_code or empty.
QString folder_content(const MyQstandardItem* folder)
{
    // Folders win if both kinds are present. Empty means that the folder holds neither, and
    // get_type_possibilities then leaves both choices open.
    const QStringList types = folder->get_children_type_list();
    if (types.contains(folder_code))
        return folder_code;
    if (types.contains(material_code))
        return material_code;
    return QString();
}

}  // namespace

QString blank_line_breaks(QString text)
{
    // Most texts hold no line break: one look at them, and no copy.
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    if (std::none_of(begin, end, [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }))
        return text;
    // The pair goes first so that it becomes one blank: "a\r\nb" gives "a b", where replacing the
    // single characters first would give two blanks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString new_guid()
{
    // One generator per thread, seeded by the system: asking the system for
    // every guid costs a system call per cell of a large catalog.
    thread_local QRandomGenerator generator = [] {
        quint32 seed[8];
        QRandomGenerator::system()->fillRange(seed);
        return QRandomGenerator(seed, 8);
    }();
    quint32 words[4];
    generator.fillRange(words);
    uchar bytes[16];
    for (int i = 0; i < 4; ++i)
        qToBigEndian(words[i], bytes + 4 * i);
    // Bytes 6 and 8 keep their low bits and take the fixed marks of a random guid: 0xA7 in byte 6
    // becomes 0x47, and 0xC5 in byte 8 becomes 0x85.
    bytes[6] = uchar((bytes[6] & 0x0F) | 0x40);  // random version
    bytes[8] = uchar((bytes[8] & 0x3F) | 0x80);  // DCE variant
    static const char digits[] = "0123456789abcdef";
    // The text starts uninitialized, so the loop must fill all 36 places: 32 digits and the four
    // dashes set before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12.
    QString text(36, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = QLatin1Char('-');
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return text;
}

QStandardItem* find_item_by_guid(const QStandardItemModel* model, const QString& guid)
{
    // An empty guid is refused here, since cells whose guid was taken away would otherwise match
    // it.
    if (!model || guid.isEmpty())
        return nullptr;
    QStandardItem* root = model->invisibleRootItem();
    if (root->data(user_guid).toString() == guid)
        return root;
    QList<QStandardItem*> pending{root};
    // A stack replaces recursion. The item pushed last is searched first, so if two cells share a
    // guid, the one returned need not be the first in tree order.
    while (!pending.isEmpty()) {
        QStandardItem* item = pending.takeLast();
        for (int row = 0; row < item->rowCount(); ++row) {
            for (int column = 0; column < item->columnCount(); ++column) {
                QStandardItem* cell = item->child(row, column);
                if (!cell)
                    continue;
                // A guid never asked for cannot be the one searched: it is not made here.
                const auto* own = dynamic_cast<const MyQstandardItem*>(cell);
                if (own ? own->has_guid(guid) : cell->data(user_guid).toString() == guid)
                    return cell;
                if (cell->hasChildren())
                    pending.append(cell);
            }
        }
    }
    return nullptr;
}

QString folder_tooltip()
{
    // The translation context is a lookup key, spelled differently from the class name: changing
    // it to match would lose the translated texts.
    return element_tooltip(QCoreApplication::translate("MyQstandarditem", "Dossier"),
                           QCoreApplication::translate("MyQstandarditem", "Classement de vos Dossiers ou de vos Ouvrages"),
                           QCoreApplication::translate("MyQstandarditem", "Un dossier peut contenir des dossiers OU des Ouvrages"));
}

QString material_tooltip(int used_by_links_count)
{
    // The count changes the rule as well as the tail: at 0 or below, components or links are
    // allowed, while at 3 the rule says components only and the tail says that the material is
    // used 3 times as a link.
    const QString kind = HierarchieQsTr::tr("Ouvrage");
    const QString role = HierarchieQsTr::tr("Correspond à la Désignation/Matériaux dans Tectora");
    if (used_by_links_count <= 0)
        return element_tooltip(kind, role, HierarchieQsTr::tr("Un Ouvrage peut contenir des composants ou des liens"));
    const QString tail = HierarchieQsTr::tr("Cette ouvrage est utilisé") + QLatin1Char(' ') + QString::number(used_by_links_count) +
                         QLatin1Char(' ') + HierarchieQsTr::tr("fois en tant que lien") + QLatin1Char('.');
    return element_tooltip(kind, role, HierarchieQsTr::tr("Un Ouvrage peut contenir UNIQUEMENT des composants"), tail);
}

QString component_tooltip()
{
    return element_tooltip(HierarchieQsTr::tr("Composant"),
                           HierarchieQsTr::tr("Correspond aux élements calculés s'affichant dans les rapports d'Tectora"),
                           HierarchieQsTr::tr("Un Composant ne peut pas contenir d'enfants"));
}

QString link_tooltip()
{
    return element_tooltip(HierarchieQsTr::tr("Lien"), HierarchieQsTr::tr("Raccourci vers les composants d'un autre Ouvrage"),
                           HierarchieQsTr::tr("Un Lien ne peut pas contenir d'enfants"));
}

// ---------------------------------------------------------------------------
// MyQstandardItem

// The cells most made: attribute values and the description, index and number cells.
static_assert(sizeof(Attribute) == cell_memory::pooled_size && sizeof(Info) == cell_memory::pooled_size,
              "attribute rows' cells come from the cells' own memory");

namespace {

// The element codes a cell holds itself, by their place; the empty code of
// attribute rows' Info cells is the null text it is given as.
const QString* element_codes()
{
    // A cell stores the position in this array, not the text, so the order must match what cells
    // already hold in memory, and the length must equal MyQstandardItem::code_places, up to which
    // the loops below read.
    static const QString codes[] = {QString(), folder_code, material_code, component_code, link_code, attribute_code};
    return codes;
}
constexpr int element_code_count = MyQstandardItem::code_places;

// The place of a code among them, or -1.
int element_code_place(const QString& code)
{
    // Only the null text takes place 0. An empty text that is not null matches no entry and gets
    // -1, which sends it to QStandardItem's list.
    if (code.isNull())
        return 0;
    const QString* codes = element_codes();
    // Cells are nearly always given the code constants themselves: one
    // shared text each, known by its address before any comparison.
    for (int place = 1; place < element_code_count; ++place) {
        if (codes[place].constData() == code.constData())
            return place;
    }
    for (int place = 1; place < element_code_count; ++place) {
        if (codes[place] == code)
            return place;
    }
    return -1;
}

}  // namespace

MyQstandardItem::MyQstandardItem() = default;

MyQstandardItem::MyQstandardItem(const QString& text) : m_text_held(true), m_text(text) {}

MyQstandardItem::MyQstandardItem(const QString& text, const QString& code, const QString& guid)
    : m_text_held(true), m_text(text)
{
    // m_given_code remembers the code from construction and is not touched by setData, while
    // m_code follows later changes. A code outside the table goes to QStandardItem's list instead.
    const int place = element_code_place(code);
    if (place >= 0)
        m_code = m_given_code = quint8(place);
    else
        QStandardItem::setData(code, user_data_type);
    set_guid(guid);
}

QString MyQstandardItem::given_code() const
{
    return m_given_code != code_elsewhere ? element_codes()[m_given_code] : element_code();
}

// Sets the guid without telling the model. An empty guid with m_guid_removed false means "not made
// yet", and guid() will then make one; this differs from a guid that was taken away, which stays
// empty.
void MyQstandardItem::set_guid(const QString& guid)
{
    m_guid = guid;
    m_guid_removed = false;
}

// The first call on a cell without a guid makes one and keeps it, so this const method can change
// the cell. Use has_guid to compare without that effect.
QString MyQstandardItem::guid() const
{
    if (m_guid.isEmpty() && !m_guid_removed)
        m_guid = new_guid();
    return m_guid;
}

bool MyQstandardItem::has_guid(const QString& guid) const
{
    return !m_guid.isEmpty() && m_guid == guid;
}

// Text is answered from m_text while it is held; a display value of another kind, such as a
// number, comes from QStandardItem. Asking for user_guid makes a missing guid, except after a
// removal, when whatever was stored in its place is returned.
QVariant MyQstandardItem::data(int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (m_text_held)
            return m_text;
    } else if (role == user_guid) {
        return m_guid_removed ? QStandardItem::data(user_guid) : QVariant(guid());
    } else if (role == user_data_type && m_code != code_elsewhere) {
        return element_codes()[m_code];
    }
    return QStandardItem::data(role);
}

void MyQstandardItem::setData(const QVariant& value, int role)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        set_display(value);
        return;
    }
    if (role == user_data_type) {
        // take_code returns true only when the caller still has to tell the change. On false,
        // either nothing changed or QStandardItem has already dealt with it.
        if (take_code(value))
            notify_changed({user_data_type});
        return;
    }
    if (role != user_guid) {
        QStandardItem::setData(value, role);
        return;
    }
    if (take_guid(value))
        emitDataChanged();
}

bool MyQstandardItem::take_guid(const QVariant& value)
{
    // A guid taken away, or replaced by something that is no text, stays so:
    // the editors refuse what they could not record.
    const bool removed = value.userType() != QMetaType::QString || value.toString().isEmpty();
    const QString guid = removed ? QString() : value.toString();
    // What QStandardItem holds in place of a removed guid. It takes part in the comparison below,
    // because replacing one such value by another is a change even though m_guid stays empty both
    // times.
    const QVariant other = m_guid_removed ? QStandardItem::data(user_guid) : QVariant();
    if (guid == m_guid && removed == m_guid_removed && (!removed || value == other))
        return false;
    m_guid = guid;
    m_guid_removed = removed;
    // What was stored instead of a guid is kept in QStandardItem's list,
    // without a word from it: the caller tells the change. QStandardItem
    // would list an invalid value it does not hold rather than ignore it.
    if (other.isValid() || (removed && value.isValid())) {
        // For a cell outside any model this is null, which QSignalBlocker accepts.
        const QSignalBlocker quiet(model());
        QStandardItem::setData(removed ? value : QVariant(), user_guid);
    }
    return true;
}

bool MyQstandardItem::take_code(const QVariant& value)
{
    const bool text = value.userType() == QMetaType::QString;
    // An equal text changes nothing, as in QStandardItem (an empty text is equal to the null one).
    if (text && m_code != code_elsewhere && value.toString() == element_codes()[m_code])
        return false;
    // Values that are not text, an invalid one included, are treated like an unknown code and left
    // to QStandardItem.
    const int place = text ? element_code_place(value.toString()) : -1;
    if (place < 0) {
        // Held by QStandardItem, which tells the change itself.
        m_code = code_elsewhere;
        QStandardItem::setData(value, user_data_type);
        return false;
    }
    // The code moves from QStandardItem's list into m_code, so the old entry is cleared quietly;
    // otherwise the cell would hold two codes and the model would hear of the change twice.
    if (m_code == code_elsewhere && QStandardItem::data(user_data_type).isValid()) {
        const QSignalBlocker quiet(model());
        QStandardItem::setData(QVariant(), user_data_type);
    }
    m_code = quint8(place);
    return true;
}

void MyQstandardItem::set_display(const QVariant& value)
{
    if (value.userType() == QMetaType::QString) {
        QString text = value.toString();
        if (m_text_held) {
            // QStandardItem keeps its value when the new one compares equal.
            if (text == m_text)
                return;
        } else if (QStandardItem::data(Qt::DisplayRole).isValid()) {
            // The value of another kind leaves QStandardItem's list; the
            // change is told once, below.
            const QSignalBlocker quiet(model());
            QStandardItem::setData(QVariant(), Qt::DisplayRole);
        }
        m_text = std::move(text);
        m_text_held = true;
        notify_changed({Qt::DisplayRole, Qt::EditRole});
        return;
    }
    // The held text is given up before a value of another kind is stored. When the new value is
    // invalid, QStandardItem has no entry to clear, so the change must be told from here.
    if (m_text_held) {
        m_text = QString();
        m_text_held = false;
        if (!value.isValid()) {
            notify_changed({Qt::DisplayRole, Qt::EditRole});
            return;
        }
    } else if (!value.isValid() && !QStandardItem::data(Qt::DisplayRole).isValid()) {
        // Nothing to clear; QStandardItem tells the change all the same.
        notify_changed({Qt::DisplayRole, Qt::EditRole});
        return;
    }
    // QStandardItem stores the value and tells the change itself, so notify_changed is not called
    // on this path.
    QStandardItem::setData(value, Qt::DisplayRole);
}

// Emits dataChanged directly so that the roles go with it. The model's itemChanged signal is not
// sent for a cell in the tree on this path, so code that watches text or code changes needs
// dataChanged. Without a model nothing is told.
void MyQstandardItem::notify_changed(const QVector<int>& roles)
{
    QStandardItemModel* owner = model();
    if (!owner)
        return;
    const QModelIndex at = index();
    if (at.isValid())
        emit owner->dataChanged(at, at, roles);
    else
        emitDataChanged();  // a header item: the model tells a header change
}

// The copy is a plain QStandardItem, without children and without the guid, so that two cells do
// not share one. Text and code live in members that QStandardItem::clone does not see and are
// added by hand. Use clone_creation for a copy that keeps its class.
QStandardItem* MyQstandardItem::clone() const
{
    QStandardItem* copy = QStandardItem::clone();
    if (m_text_held)
        copy->setData(m_text, Qt::DisplayRole);
    if (m_code != code_elsewhere)
        copy->setData(element_codes()[m_code], user_data_type);
    if (m_guid_removed && QStandardItem::data(user_guid).isValid())
        copy->setData(QVariant(), user_guid);
    return copy;
}

void MyQstandardItem::write(QDataStream& out) const
{
    // QStandardItem's copy holds what was stored instead of a guid.
    const std::unique_ptr<QStandardItem> values(QStandardItem::clone());
    if (m_text_held)
        values->setData(m_text, Qt::DisplayRole);
    if (m_code != code_elsewhere)
        values->setData(element_codes()[m_code], user_data_type);
    // A guid never asked for is not made for the stream.
    if (!m_guid_removed && !m_guid.isEmpty())
        values->setData(m_guid, user_guid);
    // The plain copy does the writing, so the stream has QStandardItem's own format, and read
    // first takes it in that way before moving the values out.
    values->write(out);
}

void MyQstandardItem::read(QDataStream& in)
{
    QStandardItem::read(in);
    // What the stream holds replaces everything, as in QStandardItem.
    const QSignalBlocker quiet(model());
    // Text, code and guid are now in QStandardItem's list. Each is moved from there into its
    // member if the member can hold it; a display value that is not text stays in the list.
    m_text = QString();
    m_text_held = false;
    const QVariant text = QStandardItem::data(Qt::DisplayRole);
    if (text.userType() == QMetaType::QString) {
        QStandardItem::setData(QVariant(), Qt::DisplayRole);
        m_text = text.toString();
        m_text_held = true;
    }
    // Must come before take_code. With the old code still in place, an equal one would count as
    // unchanged, and its entry would stay behind in QStandardItem's list.
    m_code = code_elsewhere;
    const QVariant code = QStandardItem::data(user_data_type);
    if (code.isValid())
        take_code(code);
    const QVariant guid = QStandardItem::data(user_guid);
    m_guid = QString();
    m_guid_removed = false;
    if (guid.isValid()) {
        QStandardItem::setData(QVariant(), user_guid);
        take_guid(guid);
    } else {
        // A stream without a guid leaves the cell as one whose guid is not made yet, and the next
        // request makes a new one.
        set_guid(QString());
    }
}

QString MyQstandardItem::element_code() const
{
    return data(user_data_type).toString();
}

// Ownership follows the result: on true the cells belong to this item, on false the unowned ones
// are deleted, so a caller must not use its pointers after a refusal.
bool MyQstandardItem::appendRow(const QList<QStandardItem*>& items)
{
    if (items.size() == col_cat_count && !items.contains(nullptr)) {
        QStandardItem::appendRow(items);
        return true;
    }
    log_items(QStringLiteral("MyQstandardItem -- appendRow"),
              QStringLiteral("a row needs %1 cells, got %2").arg(col_cat_count).arg(items.size()));
    // Refused cells that nobody holds would otherwise leak.
    for (QStandardItem* item : items) {
        // A top-level cell has no parent but does have a model, so both are tested before a cell
        // is taken as unowned.
        if (item && !item->parent() && !item->model())
            delete item;
    }
    return false;
}

MyQstandardItem* MyQstandardItem::clone_creation(bool) const
{
    // A cell of no particular kind cannot be recreated; the cloning loops take null as a row to
    // leave out.
    return nullptr;
}

// Copies the rows under source, attributes and sub-elements alike. With link false, link rows are
// dropped at this level only, since the recursion passes true. With nouveau the copies get new
// guids, otherwise they keep those of their sources.
void MyQstandardItem::clone_children(const QStandardItem* source, QStandardItem* destination, bool nouveau, bool link)
{
    if (!as_cell(source) || !destination) {
        log_items(QStringLiteral("MyQstandardItem -- clone_children"), QStringLiteral("source is not a catalog cell"));
        return;
    }
    for (int row = 0; row < source->rowCount(); ++row) {
        const QStandardItem* first = source->child(row, col_cat_value);
        if (!link && is_type(first, LinkType))
            continue;
        QList<QStandardItem*> cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const MyQstandardItem* cell = as_cell(source->child(row, column));
            MyQstandardItem* copy = cell ? cell->clone_creation(nouveau) : nullptr;
            if (!copy)
                break;
            cells.append(copy);
        }
        if (cells.size() != col_cat_count) {
            qDeleteAll(cells);
            log_items(QStringLiteral("MyQstandardItem -- clone_children"),
                      QStringLiteral("row %1 of %2 has no three cells").arg(row).arg(source->text()));
            continue;
        }
        // The sub-tree is filled before its row is attached, so a model that holds destination
        // sees one finished row arrive instead of many small insertions.
        if (first->hasChildren())
            clone_children(first, cells.first(), nouveau, true);
        // Through a QStandardItem pointer this is the unchecked appendRow, which is why the count
        // of cells is tested above.
        destination->appendRow(cells);
    }
}

// Copies attribute rows only up to the first row whose number cell is no Info. Rows numbered
// attribute_default_base are passed over, and of several rows with one number the first that can
// be copied wins.
void MyQstandardItem::clone_attributes(const QStandardItem* source, QStandardItem* destination, bool nouveau)
{
    if (!source || !destination)
        return;
    QSet<QString> done;
    for (int row = 0; row < source->rowCount(); ++row) {
        const QStandardItem* number_cell = source->child(row, col_cat_number);
        if (!is_type(number_cell, InfoType))
            break;
        const QString number = number_cell->text();
        if (number == attribute_default_base || done.contains(number))
            continue;
        QList<QStandardItem*> cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const MyQstandardItem* cell = as_cell(source->child(row, column));
            MyQstandardItem* copy = cell ? cell->clone_creation(nouveau) : nullptr;
            if (!copy)
                break;
            cells.append(copy);
        }
        if (cells.size() != col_cat_count) {
            qDeleteAll(cells);
            continue;
        }
        // Noted only once the copy is complete, so that a broken row does not keep a later one
        // with the same number from being copied.
        done.insert(number);
        destination->appendRow(cells);
    }
}

QStringList MyQstandardItem::get_attribute_numbers_list() const
{
    QStringList numbers;
    for (int row = 0; row < rowCount(); ++row) {
        // Stopping here makes the size of the list the number of leading attribute rows, which
        // get_insertion_index uses as a position. For the same reason a missing number cell adds
        // an empty text rather than nothing.
        if (!is_type(child(row, col_cat_value), AttributeType))
            break;
        const QStandardItem* number_cell = child(row, col_cat_number);
        numbers.append(number_cell ? number_cell->text() : QString());
    }
    return numbers;
}

// Takes in any row whose number cell is an Info, element rows included, and keeps the first of
// each number. Keys sort as text, so "1000" comes before "207". The cells still belong to the
// tree.
QMap<QString, QList<QStandardItem*>> MyQstandardItem::get_attribute_numbers_datas() const
{
    QMap<QString, QList<QStandardItem*>> result;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* number_cell = child(row, col_cat_number);
        if (!is_type(number_cell, InfoType) || result.contains(number_cell->text()))
            continue;
        QList<QStandardItem*> cells;
        for (int column = 0; column < columnCount(); ++column)
            cells.append(child(row, column));
        result.insert(number_cell->text(), cells);
    }
    return result;
}

// Searches all rows, elements too, because their last cell also holds a number. Callers that want
// an attribute must check the type of the first cell, as the methods below do.
int MyQstandardItem::get_row_attribute_by_number(const QString& number) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* number_cell = child(row, col_cat_number);
        if (number_cell && number_cell->text() == number)
            return row;
    }
    return -1;
}

std::optional<QString> MyQstandardItem::get_attribute_value_by_number(const QString& number) const
{
    // This number stands for the cell's own text and has no attribute row to look up.
    if (number == attribute_default_base)
        return text();
    // A link has no attribute rows; its one readable attribute is the description, kept in the
    // cell beside it. No value at all is nullopt, which callers can tell from an empty text.
    if (type() == LinkType) {
        if (number != attribute_number::description)
            return std::nullopt;
        const Info* description = get_description_cell();
        if (!description)
            return std::nullopt;
        return description->text();
    }
    const int row = get_row_attribute_by_number(number);
    if (row < 0 || !is_type(child(row, col_cat_value), AttributeType))
        return std::nullopt;
    return child(row, col_cat_value)->text();
}

QList<QStandardItem*> MyQstandardItem::get_attribute_line_by_number(const QString& number) const
{
    const int row = get_row_attribute_by_number(number);
    if (row < 0 || !is_type(child(row, col_cat_value), AttributeType))
        return {};
    QList<QStandardItem*> cells;
    for (int column = 0; column < columnCount(); ++column)
        cells.append(child(row, column));
    return cells;
}

QStringList MyQstandardItem::get_children_type_list() const
{
    QStringList types;
    for (int row = 0; row < rowCount(); ++row) {
        const MyQstandardItem* cell = as_cell(child(row, col_cat_value));
        if (cell && cell->type() != AttributeType)
            types.append(cell->element_code());
    }
    return types;
}

QStringList MyQstandardItem::get_children_name(bool upper) const
{
    QStringList names;
    for (int row = 0; row < rowCount(); ++row) {
        const MyQstandardItem* cell = as_cell(child(row, col_cat_value));
        if (cell && cell->type() != AttributeType)
            names.append(upper ? cell->text().toUpper() : cell->text());
    }
    return names;
}

QList<QList<QStandardItem*>> MyQstandardItem::get_children_qs(bool children, bool attributes) const
{
    QList<QList<QStandardItem*>> rows;
    if (!children && !attributes)
        return rows;
    for (int row = 0; row < rowCount(); ++row) {
        QList<QStandardItem*> cells;
        for (int column = 0; column < columnCount(); ++column) {
            QStandardItem* cell = child(row, column);
            // One missing cell empties the whole answer, not just its row, so an empty list does
            // not prove that there are no children.
            if (!cell)
                return {};
            cells.append(cell);
        }
        const bool attribute_row = is_type(cells.value(col_cat_value), AttributeType);
        if ((attribute_row && attributes) || (!attribute_row && children))
            rows.append(cells);
    }
    return rows;
}

// Unlike hasChildren, this ignores attribute rows: a material holding only its description row has
// no children here.
bool MyQstandardItem::has_children() const
{
    if (type() == ComponentType || type() == LinkType)
        return false;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* cell = child(row, col_cat_value);
        if (cell && is_element_type(cell->type()))
            return true;
    }
    return false;
}

int MyQstandardItem::get_insertion_index() const
{
    if (rowCount() == 0)
        return 0;
    // The first place after the leading attributes: with three attribute rows and two components
    // the answer is 3, so a new element becomes the first of the sub-elements.
    return get_attribute_numbers_list().size();
}

int MyQstandardItem::get_attribute_insertion_index(const QString& number) const
{
    if (rowCount() == 0)
        return 0;
    QStringList numbers = get_attribute_numbers_list();
    numbers.append(number);
    // Compared as numbers, since as text "1000" would come before "207". A text that is no number
    // counts as 0.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    // Numbers of liste_attributs_ordre come first, in that list's order, then the others by value.
    // With rows 300 and 500 and new number 400, none of them in the list, the order is 300, 400,
    // 500 and the answer is 1. The position is only right if the present rows already follow this
    // order.
    QStringList order;
    for (const QString& fixed : liste_attributs_ordre) {
        if (numbers.contains(fixed))
            order.append(fixed);
    }
    for (const QString& other : qAsConst(numbers)) {
        if (!liste_attributs_ordre.contains(other))
            order.append(other);
    }
    return order.indexOf(number);
}

// Copies the attribute texts of an element of the same name onto the rows here that bear the same
// numbers; no row is added. False can come after some texts were already changed, when a number of
// other is not found here.
bool MyQstandardItem::update_with(const QStandardItem* other)
{
    if (!other || other->text() != text())
        return false;

    QMap<QString, QStringList> texts;
    QStringList noted;
    for (int row = 0; row < other->rowCount(); ++row) {
        const QStandardItem* number_cell = other->child(row, col_cat_number);
        if (!is_type(number_cell, InfoType))
            break;
        const QString number = number_cell->text();
        if (number.isEmpty())
            continue;
        QStringList row_texts;
        bool complete = true;
        for (int column = 0; column < other->columnCount(); ++column) {
            const QStandardItem* cell = other->child(row, column);
            if (!as_cell(cell)) {
                complete = false;
                break;
            }
            row_texts.append(cell->text());
        }
        // An incomplete row is ignored altogether: its texts are not copied, and its number cannot
        // make the result false.
        if (!complete)
            continue;
        texts.insert(number, row_texts);
        if (!noted.contains(number))
            noted.append(number);
    }

    QSet<QString> found;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* number_cell = child(row, col_cat_number);
        if (!is_type(number_cell, InfoType))
            break;
        const QString number = number_cell->text();
        const auto remembered = texts.constFind(number);
        if (remembered == texts.constEnd())
            continue;
        for (int column = 0; column < remembered->size(); ++column) {
            QStandardItem* cell = child(row, column);
            // An element row stops at its first cell, so its name and description are not
            // overwritten, yet its number still counts as found below.
            if (!is_type(cell, AttributeType) && !is_type(cell, InfoType))
                break;
            cell->setText(remembered->at(column));
        }
        found.insert(number);
    }
    for (const QString& number : qAsConst(noted)) {
        if (!found.contains(number))
            return false;
    }
    return true;
}

TextTable MyQstandardItem::get_type_possibilities() const
{
    const QString frere = frere_word();
    const QString enfant = enfant_word();
    const QString both = frere + QLatin1Char(' ') + HierarchieQsTr::tr("ou") + QLatin1Char(' ') + enfant;
    switch (type()) {
    case FolderType: {
        // What a folder already holds narrows the choice, so that folders and materials are not
        // mixed: beside folders only a folder fits, while with materials inside a new folder can
        // only be a sibling.
        const QString content = folder_content(this);
        if (content == folder_code)
            return {{folder_code, both}};
        if (content == material_code)
            return {{folder_code, frere}, {material_code, enfant}};
        return {{folder_code, both}, {material_code, enfant}};
    }
    case MaterialType:
        return {{material_code, frere}, {component_code, enfant}, {link_code, enfant}};
    case ComponentType:
    case LinkType:
        return {{component_code, frere}, {link_code, frere}};
    default:
        return {};
    }
}

// Judges by kind and content alone. Whether the cell has a parent to receive a sibling is tested
// only in get_add_possibilities.
bool MyQstandardItem::is_possible_to_add(const QString& code) const
{
    return get_type_possibilities().contains(code);
}

OrderedTable<ItemPlace> MyQstandardItem::get_add_possibilities(const QString& code) const
{
    using Table = OrderedTable<ItemPlace>;
    auto* self = const_cast<MyQstandardItem*>(this);
    QStandardItem* parent_item = parent_or_root();
    // A sibling goes directly below this row, a child directly after the attributes. Outside a
    // tree parent_item is null, and the cases below then leave the sibling place out.
    const ItemPlace sibling{parent_item, row() + 1};
    const ItemPlace inside{self, get_insertion_index()};

    switch (type()) {
    case FolderType: {
        // Any code other than a folder is taken as a material.
        const QString content = folder_content(this);
        if (code == folder_code) {
            QVector<Table::Entry> entries;
            if (parent_item)
                entries.append({frere_word(), sibling});
            if (content != material_code)
                entries.append({enfant_word(), inside});
            return Table(entries);
        }
        if (content == folder_code)
            return {};
        return {{enfant_word(), inside}};
    }
    case MaterialType: {
        // parent() is null for a top-level cell too, so a material directly under the model's root
        // gets no place at all, whereas a folder there accepts siblings through parent_or_root.
        if (!parent())
            return {};
        if (code == folder_code)
            return {};
        if (code == material_code)
            return {{frere_word(), sibling}};
        return {{enfant_word(), inside}};
    }
    case ComponentType:
    case LinkType:
    case AttributeType: {
        if (!parent() || code == folder_code || code == material_code)
            return {};
        return {{frere_word(), sibling}};
    }
    default:
        return {};
    }
}

// QStandardItem::parent() gives null for top-level cells although the model's invisible root holds
// them; this returns that root, so that their neighbours can be reached.
QStandardItem* MyQstandardItem::parent_or_root() const
{
    if (QStandardItem* item = parent())
        return item;
    if (model())
        return model()->invisibleRootItem();
    return nullptr;
}

// The description is no child of the element but its neighbour, the second cell of the same row
// under the parent. Null when the element is not in a tree.
Info* MyQstandardItem::get_description_cell() const
{
    const QStandardItem* parent_item = parent_or_root();
    if (!parent_item)
        return nullptr;
    QStandardItem* cell = parent_item->child(row(), col_cat_desc);
    return is_type(cell, InfoType) ? static_cast<Info*>(cell) : nullptr;
}

// Keeps two copies in step: the attribute row, with line breaks made blanks, and the neighbouring
// cell, with the text as given. For "a\nb" they hold "a b" and "a\nb". A link has only the cell.
// Nothing has been changed when this returns false.
bool MyQstandardItem::set_description(const QString& text)
{
    const int kind = type();
    if (!is_element_type(kind))
        return false;
    Info* description = get_description_cell();
    if (!description)
        return false;
    if (kind != LinkType) {
        const QString value = blank_line_breaks(text);
        const int row = get_row_attribute_by_number(attribute_number::description);
        if (row >= 0 && is_type(child(row, col_cat_value), AttributeType)) {
            child(row, col_cat_value)->setText(value);
        } else {
            // Every folder, material and component has its 207 row.
            QStandardItem::insertRow(get_attribute_insertion_index(attribute_number::description),
                                     QList<QStandardItem*>{new Attribute(value), new Info(QStringLiteral("-1")),
                                                           new Info(attribute_number::description)});
        }
    }
    description->setText(text);
    return true;
}

// ---------------------------------------------------------------------------
// Element cells

Folder::Folder(const QString& name, bool tooltips, const QString& icon, const QString& guid)
    : MyQstandardItem(name, folder_code, guid), icon_path(icon.isEmpty() ? folder_icon : icon)
{
    setIcon(get_icon(icon_path));
    if (tooltips)
        set_cell_tooltip(this, folder_tooltip());
}

Folder* Folder::clone_creation(bool nouveau) const
{
    // Copies the cell without its rows. Unless nouveau is set, guid() makes the source's guid if
    // it was not made yet, so both cells then bear the same one.
    return new Folder(text(), true, icon_path, nouveau ? QString() : guid());
}

Material::Material(const QString& name, int count, bool tooltips, const QString& guid)
    : MyQstandardItem(name, material_code, guid), used_by_links_count(count)
{
    setIcon(get_icon(material_icon));
    setFont(bold_font());
    if (count > 0)
        set_material_link(tooltips);
    else
        set_material_classic(tooltips);
}

Material* Material::clone_creation(bool nouveau) const
{
    return new Material(text(), used_by_links_count, true, nouveau ? QString() : guid());
}

void Material::set_material_look(int count)
{
    // Stored before the look is set, because set_material_link reads the count for its tooltip.
    used_by_links_count = count;
    if (count == 0)
        set_material_classic(true);
    else
        set_material_link(true);
}

void Material::set_material_classic(bool tooltips)
{
    setForeground(QBrush(material_classic_color));
    if (tooltips)
        set_cell_tooltip(this, material_tooltip(0));
}

void Material::set_material_link(bool tooltips)
{
    setForeground(QBrush(material_link_color));
    if (tooltips)
        set_cell_tooltip(this, material_tooltip(used_by_links_count));
}

// Gives the first direct child with exactly this name, upper and lower case distinguished, or
// null.
Component* Material::get_component_by_name(const QString& name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* cell = child(row, col_cat_value);
        if (is_type(cell, ComponentType) && cell->text() == name)
            return static_cast<Component*>(cell);
    }
    return nullptr;
}

Component::Component(const QString& name, bool tooltips, const QString& guid)
    : MyQstandardItem(name, component_code, guid)
{
    setIcon(get_icon(component_icon));
    setFont(italic_font());
    if (tooltips)
        set_cell_tooltip(this, component_tooltip());
}

Component* Component::clone_creation(bool nouveau) const
{
    return new Component(text(), true, nouveau ? QString() : guid());
}

Link::Link(const QString& name, bool tooltips, const QString& guid) : MyQstandardItem(name, link_code, guid)
{
    setIcon(get_icon(link_icon));
    setFont(italic_font());
    if (tooltips)
        set_cell_tooltip(this, link_tooltip());
}

Link* Link::clone_creation(bool nouveau) const
{
    return new Link(text(), true, nouveau ? QString() : guid());
}

Attribute::Attribute(const QString& value, const QString& guid) : MyQstandardItem(value, attribute_code, guid)
{
    // Attribute values have no help text of their own, so a tooltip is set only for debugging and
    // shows the guid alone.
    if (debug_tooltips)
        set_cell_tooltip(this, QString());
}

Attribute* Attribute::clone_creation(bool nouveau) const
{
    auto* copy = new Attribute(text(), nouveau ? QString() : guid());
    // The formula report and the unknown mark live in roles of their own, which a newly made cell
    // lacks. Only these two are carried over, so another role given to attribute cells must be
    // added here to survive a copy.
    const QString check = data(user_formule_ok).toString();
    if (!check.isEmpty())
        copy->setData(check, user_formule_ok);
    if (!data(user_unknown).toString().isEmpty())
        copy->setData(type_unknown, user_unknown);
    return copy;
}

Info::Info(const QString& text, const QString& code, const QString& guid) : MyQstandardItem(text, code, guid) {}

Info* Info::clone_creation(bool nouveau) const
{
    return new Info(text(), type_ele(), nouveau ? QString() : guid());
}
