/*
 * Walks a JSON value with an explicit stack of open containers, appending text as it goes, then
 * trims the result to the limit.
 */
#include "engine/data/JsonText.hpp"

#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw on them.
std::string scalarText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string JsonText::brief(const nlohmann::json& value, std::size_t limit) {
    struct Open {
        const Json* container;
        Json::const_iterator next;
        bool first;
    };
    std::string out;
    std::vector<Open> open;
    auto write = [&](const Json& v) {
        if (v.is_object() || v.is_array()) {
            out += v.is_object() ? '{' : '[';
            open.push_back({&v, v.cbegin(), true});
        } else {
            out += scalarText(v);
        }
    };
    write(value);
    while (!open.empty() && out.size() <= limit) {
        Open& top = open.back();
        if (top.next == top.container->cend()) {
            out += top.container->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (!top.first) out += ',';
        top.first = false;
        if (top.container->is_object()) out += scalarText(Json(top.next.key())) + ':';
        const Json& element = *top.next;
        ++top.next;  // before write(), which may grow `open` and move `top`
        write(element);
    }
    if (out.size() <= limit) return out;
    const std::size_t keep = limit < 3 ? 0 : limit - 3;
    // With the default limit of 48, 45 bytes stay before the dots. The cut moves back while it
    // points at a continuation byte, so a character that does not fit is dropped whole.
    std::size_t cut = keep;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    return out + "...";
}

}  // namespace engine
