#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Values shown in messages.
class JsonText {
public:
    // The value as compact JSON, cut to at most `limit` bytes ("..." at the end when cut, never
    // inside a UTF-8 character). Written without recursion and stopping at the limit, so a value
    // of any depth or size costs no more than the text it shows.
    static std::string brief(const nlohmann::json& value, std::size_t limit = 48);
};

}  // namespace engine
