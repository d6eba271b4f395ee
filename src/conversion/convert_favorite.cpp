#include "conversion/convert_favorite.h"

#include "catalog/creation.h"
#include "conversion/lone_surrogates.h"
#include "foundation/main_datas.h"
#include "foundation/tools_help.h"
#include "foundation/tools_xml.h"
#include "host/tectora_manage.h"
#include "platform/file_read.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardItemModel>

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QString number_83 = QStringLiteral("83");
const QString number_111 = QStringLiteral("111");
const QString number_118 = QStringLiteral("118");
const QString number_207 = QStringLiteral("207");
const QString number_508 = QStringLiteral("508");

// The value of a number in a set, or nothing.
const QString* set_value(const ConvertFavorite::AttributeSet& set, const QString& number)
{
    for (const auto& entry : set) {
        if (entry.first == number)
            return &entry.second;
    }
    return nullptr;
}

// The list of 111 for the set's filling type; null leaves 111's own list.
QStandardItemModel* filling_list(const TectoraDatas* tectora, const QString& type)
{
    if (type == QLatin1String("1"))
        return tectora->model_haching;
    if (type == QLatin1String("2"))
        return tectora->model_pattern;
    if (type == QLatin1String("3"))
        return tectora->model_color;
    if (type == QLatin1String("5"))
        return tectora->model_style;
    return nullptr;
}

// The attribute sets of a favourites file as the file streams by, each
// handed over once read, in the order their start tags come; the document
// itself is never held. Entries whose number no row can use are not kept.
class SetReader : public XmlStreamSink {
public:
    // take gets each set and the line of its start tag; false ends the
    // reading. Sets wait for those that hold them (a set within a set) with
    // at most max_waiting entries in all.
    SetReader(std::function<bool(const QString&)> usable,
              std::function<bool(const ConvertFavorite::AttributeSet&, int)> take, qint64 max_waiting)
        : m_usable(std::move(usable)), m_take(std::move(take)), m_max_waiting(max_waiting)
    {
    }

    void element_start(const xmlChar* name, const XmlStreamAttribute*, int, int line) override
    {
        m_root_seen = true;
        Frame frame;
        if (!m_stack.empty()) {
            Frame& parent = m_stack.back();
            if (parent.set >= 0)
                frame.entry_of = parent.set;
            if (parent.entry_of >= 0) {
                if (!parent.has_number && xmlStrEqual(name, BAD_CAST "IFNR")) {
                    parent.has_number = true;
                    frame.field = Field::Number;
                } else if (!parent.has_value && xmlStrEqual(name, BAD_CAST "VALUE")) {
                    parent.has_value = true;
                    frame.field = Field::Value;
                }
            }
        }
        if (xmlStrEqual(name, BAD_CAST "HLV_ATTRIB_SET")) {
            frame.set = m_first_slot + int(m_pending.size());
            m_pending.emplace_back();
            m_pending.back().line = line;
        }
        m_stack.push_back(std::move(frame));
    }

    void element_end() override
    {
        if (m_stack.empty())
            return;
        Frame frame = std::move(m_stack.back());
        m_stack.pop_back();
        if (frame.entry_of >= 0)
            entry_read(frame);
        if (frame.set >= 0) {
            pending(frame.set).done = true;
            hand_over();
        }
    }

    void other_node(int) override {}
    bool wants_text() const override { return true; }

    void text(const char* bytes, int size) override
    {
        if (m_stack.size() < 2 || m_stack.back().field == Field::None)
            return;
        Frame& entry = m_stack[m_stack.size() - 2];
        (m_stack.back().field == Field::Number ? entry.number : entry.value).append(bytes, size);
    }

    bool finished() const override { return m_finished; }

    // Ends what a recovered document left open, as its tree would hold it.
    void close_all()
    {
        while (!m_stack.empty() && !m_finished)
            element_end();
    }
    bool root_seen() const { return m_root_seen; }
    // The line of the first set left out because too many entries waited; 0: none.
    int waiting_cut_line() const { return m_waiting_cut_line; }

private:
    enum class Field { None, Number, Value };
    struct Frame {
        int set = -1;       // the slot of the set this element is
        int entry_of = -1;  // the slot of the set this element is an entry of
        Field field = Field::None;
        bool has_number = false;
        bool has_value = false;
        QByteArray number;  // the own text of the entry's first IFNR
        QByteArray value;   // and of its first VALUE
    };
    struct Pending {
        ConvertFavorite::AttributeSet set;
        QHash<QString, int> places;
        int line = 0;
        bool done = false;
    };

    Pending& pending(int slot) { return m_pending[size_t(slot - m_first_slot)]; }

    // A number met again keeps its first place and takes the later value.
    void entry_read(const Frame& entry)
    {
        if (!entry.has_number || entry.number.isEmpty() || !entry.has_value)
            return;
        const QString number = QString::fromUtf8(entry.number).trimmed();
        if (number.isEmpty() || ConvertFavorite::refused_numbers().contains(number) || !m_usable(number))
            return;
        Pending& set = pending(entry.entry_of);
        const QString value = QString::fromUtf8(entry.value);
        const auto known = set.places.constFind(number);
        if (known != set.places.constEnd()) {
            set.set[known.value()].second = value;
            return;
        }
        set.places.insert(number, set.set.size());
        set.set.append({number, value});
        if (++m_waiting > m_max_waiting) {
            m_waiting_cut_line = m_pending.front().line;
            m_finished = true;
        }
    }

    // The sets read whose earlier ones are all handed over, in order.
    void hand_over()
    {
        while (!m_finished && !m_pending.empty() && m_pending.front().done) {
            Pending front = std::move(m_pending.front());
            m_pending.pop_front();
            ++m_first_slot;
            m_waiting -= front.set.size();
            m_finished = !m_take(front.set, front.line);
        }
    }

    std::function<bool(const QString&)> m_usable;
    std::function<bool(const ConvertFavorite::AttributeSet&, int)> m_take;
    std::vector<Frame> m_stack;
    std::deque<Pending> m_pending;
    int m_first_slot = 0;
    qint64 m_max_waiting;
    qint64 m_waiting = 0;  // entries of the sets not yet handed over
    int m_waiting_cut_line = 0;
    bool m_root_seen = false;
    bool m_finished = false;
};

// The cells of a row not yet placed in a model, deleted unless taken.
struct LooseRow {
    QList<QStandardItem*> cells;
    ~LooseRow() { qDeleteAll(cells); }
    QList<QStandardItem*> take() { return std::exchange(cells, {}); }
};

}  // namespace

ConvertFavorite::ConvertFavorite(TectoraDatas* tectora_datas, const QString& path, const QString& title,
                                 bool conversion_flag, QObject* parent)
    : ConvertTemplate(tectora_datas, path, title, conversion_flag, parent)
{
}

const QSet<QString>& ConvertFavorite::refused_numbers()
{
    static const QSet<QString> numbers = {
        "4",    "10",   "94",   "101",  "102",  "103",  "104",  "105",  "106",  "108",  "109",  "112",  "113",
        "114",  "115",  "116",  "117",  "119",  "133",  "155",  "156",  "157",  "161",  "169",  "171",  "177",
        "210",  "253",  "254",  "255",  "267",  "331",  "333",  "334",  "336",  "337",  "338",  "348",  "373",
        "379",  "383",  "689",  "748",  "749",  "979",  "1414", "1442", "1958", "1959", "1960", "1978", "1979",
        "2100", "2101", "2102", "2103", "2105", "2110", "2111", "2112", "2113", "2114", "2160", "4302", "4303"};
    return numbers;
}

QString ConvertFavorite::folder_title(const QString& file_path)
{
    const QString title = QCoreApplication::translate("ConvertFavorite", "Favoris Tectora");
    for (const auto& entry : get_favorites_tectora_dict()) {
        if (file_path.endsWith(entry.first))
            return title + QLatin1Char(' ') + entry.second;
    }
    return title;
}

void ConvertFavorite::run()
{
    start_loading();
    run_ok = false;
    m_room = attribute_val_default_room(tectora->version_tectora_current);
    LooseRow folder{creation->folder_line(folder_title(file_path), QString(), QString(), false)};
    QStandardItem* folder_item = folder.cells.first();

    // Only numbers some row can show are kept: the code, its stand-in, the
    // description, the groups' members and the host's attributes.
    const auto usable = [this](const QString& number) {
        return number == number_83 || number == number_207 || number == number_508
               || attribute_val_default_layer.contains(number) || attribute_val_default_fill.contains(number)
               || m_room.contains(number) || tectora->attributes_dict.contains(number);
    };
    qint64 rows = 0;
    QString cut;
    const auto cut_line = [this](int line) {
        return QStringLiteral("run -- %1:%2: more than %3 rows; the attribute sets from this one on are left out")
            .arg(file_path)
            .arg(line)
            .arg(max_rows);
    };
    const auto take = [&](const AttributeSet& set, int line) {
        if (!keep_going())
            return false;
        const int before = folder_item->rowCount();
        material_add(folder_item, set);
        if (folder_item->rowCount() == before)
            return true;
        rows += 1 + folder_item->child(before)->rowCount();
        if (rows <= max_rows)
            return true;
        folder_item->removeRow(before);
        cut = cut_line(line);
        return false;
    };
    SetReader reader(usable, take, max_rows);
    XmlDocument failure;
    QFile file;
    QString why;
    if (!platform::open_regular_file(file, file_path, &why)) {
        errors_list.append(QStringLiteral("run -- ") + file_path + QStringLiteral(": ") + why);
        end_loading();
        return;
    }
    // libxml2 stops a text at a lone surrogate and drops the rest of it.
    Utf16Repair repaired(&file);
    repaired.open(QIODevice::ReadOnly);
    const bool read = XmlDocument::stream_device(repaired, file_path, true, XmlLimits(), reader, &failure);
    if (read)
        reader.close_all();
    if (!read || !reader.root_seen()) {
        const QString error = failure.error_text();
        errors_list.append(QStringLiteral("run -- ")
                           + (error.isEmpty() ? QStringLiteral("the document has no root element") : error));
        end_loading();
        return;
    }
    errors_list.append(lone_surrogate_line(QStringLiteral("run")), repaired.replaced());
    if (cut.isEmpty() && reader.waiting_cut_line() > 0)
        cut = cut_line(reader.waiting_cut_line());
    if (!cut.isEmpty()) {
        platform::log_line({QStringLiteral("convert_favorite"), QStringLiteral("ConvertFavorite"),
                            QStringLiteral("run"), cut.mid(QStringLiteral("run -- ").size())});
        errors_list.append(cut);
    }
    cat_model->invisibleRootItem()->appendRow(folder.take());
    run_ok = true;
    end_loading();
}

void ConvertFavorite::material_add(QStandardItem* folder, const AttributeSet& set)
{
    const QString* code_value = set_value(set, number_83);
    if (!code_value)
        return;
    QString code = *code_value;
    if (code.trimmed().isEmpty()) {
        const QString* replacement = set_value(set, number_508);
        if (!replacement)
            return;
        code = *replacement;
    }
    code = code.trimmed();
    if (code.isEmpty())
        return;

    const QString* description = set_value(set, number_207);
    QList<QStandardItem*> cells =
        creation->material_line(code, description ? *description : QString(), 0, false);
    auto* material = static_cast<MyQstandardItem*>(cells.first());
    folder->appendRow(cells);

    QSet<QString> written = {number_83, number_207};
    // The rows follow the description row in the standard order, sorted
    // once all are made: placing each on its own costs a sort of the rows
    // already there.
    QVector<QPair<QString, QList<QStandardItem*>>> rows;
    const auto add_row = [&](const QString& number, const QString& value, QStandardItemModel* list) {
        written.insert(number);
        QList<QStandardItem*> row = creation->attribute_line(value, number, list);
        if (row.size() != 3) {
            qDeleteAll(row);
            return;
        }
        rows.append({number, row});
    };
    // A member of a group takes the set's value, else the group's default.
    const auto member_value = [&](const QString& number, const QString& fallback) {
        const QString* value = set_value(set, number);
        return value ? *value : fallback;
    };
    const auto definition_list = [&](const QString& number) -> QStandardItemModel* {
        const auto found = tectora->attributes_dict.constFind(number);
        return found == tectora->attributes_dict.constEnd() ? nullptr : found->enumeration.get();
    };
    const auto defined = [&](const QString& number) { return tectora->attributes_dict.contains(number); };

    for (const auto& entry : set) {
        const QString& number = entry.first;
        if (written.contains(number))
            continue;
        if (number == attribute_val_default_layer_first) {
            for (const auto& member : attribute_val_default_layer) {
                if (defined(member.first))
                    add_row(member.first, member_value(member.first, member.second), definition_list(member.first));
            }
        } else if (attribute_val_default_layer.contains(number)) {
            continue;  // only 141 brings the layer group
        } else if (number == attribute_val_default_fill_first) {
            const QString type = member_value(number_118, attribute_val_default_fill.value(number_118));
            for (const auto& member : attribute_val_default_fill) {
                if (member.first == number_111)
                    add_row(member.first, member_value(member.first, member.second), filling_list(tectora, type));
                else if (defined(member.first))
                    add_row(member.first, member_value(member.first, member.second), definition_list(member.first));
            }
        } else if (attribute_val_default_fill.contains(number)) {
            continue;
        } else if (number == attribute_val_default_room_first) {
            for (const auto& member : m_room) {
                if (defined(member.first))
                    add_row(member.first, member_value(member.first, member.second), definition_list(member.first));
            }
        } else if (m_room.contains(number)) {
            continue;
        } else if (defined(number)) {
            add_row(number, entry.second, definition_list(number));
        }
    }
    // Each row's place: 207 and the groups in their fixed order, then the
    // other numbers ascending.
    QVector<QPair<QPair<int, qlonglong>, int>> places;
    places.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const int fixed = liste_attributs_ordre.indexOf(rows.at(i).first);
        places.append({fixed >= 0 ? qMakePair(0, qlonglong(fixed)) : qMakePair(1, rows.at(i).first.toLongLong()), i});
    }
    std::sort(places.begin(), places.end());
    for (const auto& place : qAsConst(places))
        material->appendRow(rows.at(place.second).second);
}
