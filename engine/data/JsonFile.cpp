#include "engine/data/JsonFile.hpp"

#include <algorithm>
#include <fstream>

namespace engine {

namespace {

// nlohmann words its errors as "[json.exception.parse_error.101] parse error at line 1,
// column 2: syntax error ..."; keep the reason, the position is worked out from the offset.
std::string parseReason(const std::string& what) {
    const auto start = what.find("parse error");
    if (start == std::string::npos) return what;
    const auto colon = what.find(": ", start);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<nlohmann::json> JsonFile::read(const std::filesystem::path& file,
                                             const std::string& displayName,
                                             ValidationReport& report) {
    const auto text = readText(file, displayName, report);
    if (!text) return std::nullopt;
    return parse(*text, displayName, report);
}

std::optional<std::string> JsonFile::readText(const std::filesystem::path& file,
                                              const std::string& displayName,
                                              ValidationReport& report) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string text;
    if (in) {
        text.resize(std::size_t(std::max<std::streamoff>(in.tellg(), 0)));
        in.seekg(0);
        in.read(text.data(), std::streamsize(text.size()));
    }
    if (!in) {
        report.error({displayName, "", "", "", "cannot read the file", 0, 0});
        return std::nullopt;
    }
    return text;
}

void JsonFile::reportParseError(std::string_view text, std::size_t byte, const std::string& what,
                                const std::string& displayName, ValidationReport& report) {
    const Position at = positionOf(text, byte);
    report.error(
        {displayName, "", "", "", "malformed JSON: " + parseReason(what), at.line, at.column});
}

std::optional<nlohmann::json> JsonFile::parse(std::string_view text, const std::string& displayName,
                                              ValidationReport& report) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const Position at = positionOf(text, e.byte);
        report.error({displayName, "", "", "", "malformed JSON: " + parseReason(e.what()), at.line,
                      at.column});
    }
    return std::nullopt;
}

JsonFile::Position JsonFile::positionOf(std::string_view text, std::size_t byte) {
    const std::size_t index = std::min(byte == 0 ? 0 : byte - 1, text.size());
    Position at;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++at.line;
            lineStart = i + 1;
        }
    }
    at.column = int(index - lineStart) + 1;
    return at;
}

}  // namespace engine
