#include "platform/json_read.h"

#include <QCoreApplication>

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Builds the value from nlohmann's event parser. Its own builder inserts each
// key of an object through a search of the keys before it (ordered_json keeps
// them in a list), so an object of n keys took n^2/2 comparisons; here each
// open object keeps an index of its keys. As with nlohmann's builder, a key
// given twice keeps its first place and its last value.
template <class json>
class BoundedBuilder {
public:
    explicit BoundedBuilder(int max_depth)
        : m_max_depth(max_depth)
    {
    }

    bool too_deep() const { return m_too_deep; }
    json take() { return std::move(m_root); }

    bool null() { return put(json(nullptr)); }
    bool boolean(bool v) { return put(json(v)); }
    bool number_integer(typename json::number_integer_t v) { return put(json(v)); }
    bool number_unsigned(typename json::number_unsigned_t v) { return put(json(v)); }
    bool number_float(typename json::number_float_t v, const typename json::string_t&) { return put(json(v)); }
    bool string(typename json::string_t& v) { return put(json(std::move(v))); }
    bool binary(typename json::binary_t& v) { return put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(typename json::string_t& k)
    {
        if (m_skipped == 0)
            m_open.back().key = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr bool ordered = std::is_same_v<json, nlohmann::ordered_json>;

    struct Open {
        json* value;
        std::unordered_map<std::string, std::size_t> keys;  // ordered objects only: key -> place
        std::string key;  // the key the next value goes under
    };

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
        if (m_skipped == 0)
            *slot() = std::move(v);
        return true;
    }

    // Beyond the bound a container is only counted, not built: the rest of
    // the text is still read so that broken text is still told apart.
    bool open(typename json::value_t type)
    {
        if (m_skipped > 0 || int(m_open.size()) >= m_max_depth) {
            m_too_deep = true;
            ++m_skipped;
            return true;
        }
        json* v = slot();
        *v = json(type);
        m_open.push_back(Open{v, {}, {}});
        return true;
    }

    bool close()
    {
        if (m_skipped > 0)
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
};

template <class json>
json parse_bounded(const QByteArray& bytes, QString* error, int max_depth)
{
    BoundedBuilder<json> builder(max_depth);
    const bool parsed = json::sax_parse(bytes.constData(), bytes.constData() + bytes.size(), &builder);
    if (builder.too_deep()) {
        if (error)
            *error = QCoreApplication::translate("platform", "imbriqué sur plus de %1 niveaux").arg(max_depth);
        return json(json::value_t::discarded);
    }
    if (!parsed) {
        if (error)
            *error = QCoreApplication::translate("platform", "JSON non valide");
        return json(json::value_t::discarded);
    }
    return builder.take();
}

}  // namespace

nlohmann::ordered_json parse_json(const QByteArray& bytes, QString* error, int max_depth)
{
    return parse_bounded<nlohmann::ordered_json>(bytes, error, max_depth);
}

nlohmann::json parse_json_unordered(const QByteArray& bytes, QString* error, int max_depth)
{
    return parse_bounded<nlohmann::json>(bytes, error, max_depth);
}

}  // namespace platform
