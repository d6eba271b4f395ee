#include "platform/json_read.h"

#include "platform/translation.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// The length of the UTF-8 sequence at p (as RFC 3629 allows it: no
// overlong forms, no surrogates, nothing past U+10FFFF), 0 when there is none.
int utf8_length(const unsigned char* p, const unsigned char* end)
{
    const auto within = [&](int at, unsigned char low, unsigned char high) {
        return p + at < end && p[at] >= low && p[at] <= high;
    };
    const unsigned char c = *p;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return within(1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

int hex_digit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c |= 0x20;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The UTF-16 unit a "\uXXXX" escape at p names, -1 when there is none there.
int escaped_unit(const unsigned char* p, const unsigned char* end)
{
    if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
        return -1;
    int unit = 0;
    for (int i = 2; i < 6; ++i) {
        const int digit = hex_digit(p[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// A text of the file that is not UTF-8, or that escapes a lone UTF-16
// surrogate (which names no character, as Python writes a path byte that is
// not UTF-8): which text it is (string tokens counted from 0, keys and
// values alike, in file order) and its bytes.
struct Unreadable {
    qint64 ordinal;
    QByteArray bytes;
};

// The file with each such text emptied, so that the parser reads the rest;
// those texts in *found. The bytes themselves when there is none.
QByteArray without_unreadable_texts(const QByteArray& bytes, std::vector<Unreadable>* found)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qint64 size = bytes.size();
    QByteArray kept;
    qint64 copied = 0;
    qint64 ordinal = 0;
    for (qint64 at = 0; at < size;) {
        if (data[at++] != '"')
            continue;
        const qint64 start = at;
        bool valid = true;
        // The unit just read was a high surrogate: only a low one may follow.
        bool high = false;
        while (at < size && data[at] != '"') {
            if (data[at] == '\\') {
                const int unit = escaped_unit(data + at, data + size);
                const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
                valid = valid && high == low;
                high = unit >= 0xD800 && unit <= 0xDBFF;
                at += unit >= 0 ? 6 : 2;
                continue;
            }
            valid = valid && !high;
            high = false;
            const int length = utf8_length(data + at, data + size);
            valid = valid && length > 0;
            at += std::max(length, 1);
        }
        valid = valid && !high;
        const qint64 stop = std::min(at, size);
        if (!valid) {
            found->push_back({ordinal, bytes.mid(int(start), int(stop - start))});
            kept.append(bytes.constData() + copied, int(start - copied));
            copied = stop;
        }
        ++ordinal;
        ++at;
    }
    if (found->empty())
        return bytes;
    kept.append(bytes.constData() + copied, int(size - copied));
    return kept;
}

// Builds the value from nlohmann's event parser. Its own builder inserts each
// key of an object through a search of the keys before it (ordered_json keeps
// them in a list), so an object of n keys took n^2/2 comparisons; here each
// open object keeps an index of its keys. As with nlohmann's builder, a key
// given twice keeps its first place and its last value.
template <class json>
class BoundedBuilder {
public:
    BoundedBuilder(int max_depth, const std::vector<Unreadable>& unreadable, QList<JsonRefusedText>* refused)
        : m_max_depth(max_depth), m_unreadable(unreadable), m_refused(refused)
    {
    }

    bool too_deep() const { return m_too_deep; }
    json take() { return std::move(m_root); }

    bool null() { return put(json(nullptr)); }
    bool boolean(bool v) { return put(json(v)); }
    bool number_integer(typename json::number_integer_t v) { return put(json(v)); }
    bool number_unsigned(typename json::number_unsigned_t v) { return put(json(v)); }
    bool number_float(typename json::number_float_t v, const typename json::string_t&) { return put(json(v)); }
    bool string(typename json::string_t& v)
    {
        QByteArray bytes;
        if (unreadable(&bytes)) {
            // With its key, when that was refused already: listed once.
            if (building() && !m_drop_next) {
                m_refused->append({place_here(), bytes, false});
                met();
            }
            if (building())
                m_drop_next = false;
            return true;
        }
        return put(json(std::move(v)));
    }
    bool binary(typename json::binary_t& v) { return put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(typename json::string_t& k)
    {
        QByteArray bytes;
        const bool refused = unreadable(&bytes);
        if (!building())
            return true;
        if (refused) {
            const QString& parent = m_open.back().place;
            m_refused->append(
                {(parent.isEmpty() ? QString() : parent + QLatin1Char('/')) + shown_bytes(bytes), bytes, true});
            m_drop_next = true;
        } else {
            m_open.back().key = std::move(k);
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr bool ordered = std::is_same_v<json, nlohmann::ordered_json>;

    struct Open {
        json* value;
        std::unordered_map<std::string, std::size_t> keys;  // ordered objects only: key -> place
        std::string key;  // the key the next value goes under
        QString place;    // where the container stands, for refusals only
        std::size_t seen = 0;  // values met in it, those left out too
    };

    // Neither beyond the bound nor within a value left out.
    bool building() const { return m_skipped == 0 && m_dropping == 0; }

    // Whether the text now read is one that is not UTF-8 (its bytes then in *bytes).
    bool unreadable(QByteArray* bytes)
    {
        const qint64 ordinal = m_strings++;
        if (m_next_unreadable >= m_unreadable.size() || m_unreadable[m_next_unreadable].ordinal != ordinal)
            return false;
        *bytes = m_unreadable[m_next_unreadable++].bytes;
        return true;
    }

    // Where the next value goes, as a refusal names it.
    QString place_here() const
    {
        if (m_open.empty())
            return QString();
        const Open& parent = m_open.back();
        const QString own = parent.value->is_array() ? QStringLiteral("#%1").arg(parent.seen + 1)
                                                     : QString::fromStdString(parent.key);
        return parent.place.isEmpty() ? own : parent.place + QLatin1Char('/') + own;
    }

    // Where the next value goes: the root, the end of an array, or its key's place in an object.
    json* slot()
    {
        if (m_open.empty())
            return &m_root;
        Open& parent = m_open.back();
        if (parent.value->is_array()) {
            auto& items = parent.value->template get_ref<typename json::array_t&>();
            items.emplace_back();
            return &items.back();
        }
        auto& members = parent.value->template get_ref<typename json::object_t&>();
        if constexpr (!ordered) {
            return &members[std::move(parent.key)];
        } else {
            const auto found = parent.keys.find(parent.key);
            if (found != parent.keys.end())
                return &(members.begin() + std::ptrdiff_t(found->second))->second;
            parent.keys.emplace(parent.key, members.size());
            members.emplace_back(std::move(parent.key), nullptr);
            return &members.back().second;
        }
    }

    bool put(json&& v)
    {
        if (!building())
            return true;
        if (m_drop_next) {
            m_drop_next = false;
        } else {
            *slot() = std::move(v);
            met();
        }
        return true;
    }

    // A value met in the innermost container, whether kept or left out.
    void met()
    {
        if (!m_open.empty())
            ++m_open.back().seen;
    }

    // Beyond the bound a container is only counted, not built: the rest of
    // the text is still read so that broken text is still told apart.
    bool open(typename json::value_t type)
    {
        // The value of a refused key is left out whole.
        if (m_dropping > 0 || (m_drop_next && m_skipped == 0)) {
            m_drop_next = false;
            ++m_dropping;
            return true;
        }
        if (m_skipped > 0 || int(m_open.size()) >= m_max_depth) {
            m_too_deep = true;
            ++m_skipped;
            return true;
        }
        const QString place = m_refused ? place_here() : QString();
        json* v = slot();
        *v = json(type);
        met();
        m_open.push_back(Open{v, {}, {}, place, 0});
        return true;
    }

    bool close()
    {
        if (m_dropping > 0)
            --m_dropping;
        else if (m_skipped > 0)
            --m_skipped;
        else
            m_open.pop_back();
        return true;
    }

    const int m_max_depth;
    json m_root;
    std::vector<Open> m_open;
    int m_skipped = 0;
    bool m_too_deep = false;
    const std::vector<Unreadable>& m_unreadable;
    std::size_t m_next_unreadable = 0;
    qint64 m_strings = 0;
    QList<JsonRefusedText>* m_refused;
    bool m_drop_next = false;  // the value of a refused key comes next
    int m_dropping = 0;        // containers open within a value left out
};

template <class json>
json parse_bounded(const QByteArray& bytes, QString* error, int max_depth, QList<JsonRefusedText>* refused)
{
    std::vector<Unreadable> unreadable;
    QByteArray readable = bytes;
    if (refused) {
        refused->clear();
        readable = without_unreadable_texts(bytes, &unreadable);
    }
    BoundedBuilder<json> builder(max_depth, unreadable, refused);
    const bool parsed = json::sax_parse(readable.constData(), readable.constData() + readable.size(), &builder);
    if (refused && (builder.too_deep() || !parsed))
        refused->clear();
    if (builder.too_deep()) {
        if (error)
            *error = platform::tr("imbriqué sur plus de %1 niveaux").arg(max_depth);
        return json(json::value_t::discarded);
    }
    if (!parsed) {
        if (error)
            *error = platform::tr("JSON non valide");
        return json(json::value_t::discarded);
    }
    return builder.take();
}

}  // namespace

nlohmann::ordered_json parse_json(const QByteArray& bytes, QString* error, int max_depth,
                                  QList<JsonRefusedText>* refused)
{
    return parse_bounded<nlohmann::ordered_json>(bytes, error, max_depth, refused);
}

nlohmann::json parse_json_unordered(const QByteArray& bytes, QString* error, int max_depth,
                                    QList<JsonRefusedText>* refused)
{
    return parse_bounded<nlohmann::json>(bytes, error, max_depth, refused);
}

QString shown_bytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = data + bytes.size();
    QString shown;
    while (data < end) {
        const int length = utf8_length(data, end);
        if (length == 0 || *data < 0x20 || *data == 0x7F) {
            shown += QStringLiteral("\\x%1").arg(*data, 2, 16, QLatin1Char('0'));
            ++data;
        } else {
            shown += QString::fromUtf8(reinterpret_cast<const char*>(data), length);
            data += length;
        }
    }
    return shown;
}

}  // namespace platform
