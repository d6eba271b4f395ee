#include "platform/json_read.h"

namespace platform {

nlohmann::ordered_json parse_json(const QByteArray& bytes, QString* error, int max_depth)
{
    using json = nlohmann::ordered_json;
    bool too_deep = false;
    // The callback sees the depth of a value's parent; a refused container is
    // skipped without being built, the rest of the text is still checked.
    const json::parser_callback_t within = [&too_deep, max_depth](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
            && depth >= max_depth) {
            too_deep = true;
            return false;
        }
        return true;
    };
    json value = json::parse(bytes.constData(), bytes.constData() + bytes.size(), within, false);
    if (value.is_discarded() && !too_deep) {
        if (error)
            *error = QStringLiteral("not valid JSON");
        return value;
    }
    if (too_deep) {
        if (error)
            *error = QStringLiteral("nested deeper than %1 levels").arg(max_depth);
        return json(json::value_t::discarded);
    }
    return value;
}

}  // namespace platform
