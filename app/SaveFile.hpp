#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.hpp"

namespace app {

// The progress store as JSON, in the shape of a state dump's "store":
//   {"highScore": {"type": "int", "value": 12}, "name": {"type": "text", "value": "Vorp"}}
// A float that is not a number is written as null (JSON has no NaN) and read back as one.
class SaveFile {
public:
    using Entries = std::vector<std::pair<std::string, engine::PrefValue>>;

    static nlohmann::json toJson(const Entries& entries);
    // Writes the entries to `path`; false with `error` set when the file cannot be written.
    static bool write(const std::string& path, const Entries& entries, std::string& error);
    // Reads and checks a whole save file: type names, value kinds, 32-bit integers, floats within
    // a float's range, non-empty keys (texts are UTF-8, as the JSON reader makes sure). On any
    // problem nothing is returned and `error` names the file and the entry.
    static std::optional<Entries> read(const std::string& path, std::string& error);
};

}  // namespace app
