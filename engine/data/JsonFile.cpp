/*
 * Reads JSON text into a document and reports failures with a line and column. The parser pulls
 * characters through TrackedChars, which records how far it has got, and sends its events to
 * DocumentBuilder, which assembles the values and can stop the parse by returning false. The
 * builder keeps a byte offset and a message for the failure, and parse turns the offset into a
 * position for the report. Both read overloads end in parse, so files and in-memory text follow
 * the same rules.
 */
#include "engine/data/JsonFile.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Walks the text like a plain pointer and leaves the end of what the parser has consumed in
// `reached`, so the parse events below know where in the file they are.
class TrackedChars {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChars(const char* at, const char** reached) : at_(at), reached_(reached) {}
    reference operator*() const { return *at_; }
    // Leaves `reached` one past the character just consumed. Copies of the iterator share that
    // pointer, so whichever copy the parser advances, the builder sees the progress.
    TrackedChars& operator++() {
        *reached_ = ++at_;
        return *this;
    }
    TrackedChars operator++(int) {
        TrackedChars before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const TrackedChars& a, const TrackedChars& b) { return a.at_ == b.at_; }

private:
    const char* at_;
    const char** reached_;
};

// nlohmann words its errors as "[json.exception.parse_error.101] parse error at line 1, column 2:
// syntax error ..."; keep the reason, the position is worked out from the offset.
std::string reasonOf(const nlohmann::detail::exception& e) {
    std::string what = e.what();
    // The prefix test keeps a "] " inside some other message from being taken for the end of the
    // tag.
    if (const auto bracket = what.find("] ");
        what.starts_with("[json.exception.") && bracket != std::string::npos) {
        what = what.substr(bracket + 2);
    }
    if (what.starts_with("parse error")) {
        // Cuts at the first ": " only, so colons later in the reason survive.
        if (const auto colon = what.find(": "); colon != std::string::npos) {
            what = what.substr(colon + 2);
        }
    }
    return what;
}

// Builds the document from parse events, as nlohmann's own parser does, and refuses what that
// parser lets through: duplicate keys (it keeps the last silently) and runaway nesting.
class DocumentBuilder {
public:
    // `reached` is held by reference because it moves on during the parse; a copied pointer would
    // stay at the start.
    DocumentBuilder(const char* start, const char* const& reached)
        : start_(start), reached_(reached) {}

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return value(v); }
    bool string(std::string& v) { return value(std::move(v)); }
    bool binary(Json::binary_t& v) { return value(std::move(v)); }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    // The parser sends a key only inside an object, so the top of the stack is one. A null is
    // stored under the name at once, which both detects a repeat and gives the coming value its
    // slot. In {"a":1,"a":2} the second "a" fails with ten bytes consumed, at its closing quote.
    bool key(std::string& name) {
        auto& members = stack_.back()->get_ref<Json::object_t&>();
        const auto [at, added] = members.emplace(name, nullptr);
        if (!added) return fail(consumed(), "key \"" + name + "\" is given twice in one object");
        slot_ = &at->second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        if (e.id == 406) {
            // `position` is the number's last character; the number is shown from its first.
            const std::size_t first = position >= token.size() ? position - token.size() + 1 : 1;
            return fail(first, "number " + token +
                                   " is out of range (a number must lie within about "
                                   "-1.8e308 to 1.8e308)");
        }
        return fail(position, "malformed JSON: " + reasonOf(e));
    }

    Json& document() { return document_; }
    std::size_t errorAt() const { return errorAt_; }
    const std::string& error() const { return error_; }

private:
    // The count of bytes read, which is also the 1-based position of the last one, the same
    // counting parse_error gets.
    std::size_t consumed() const { return std::size_t(reached_ - start_); }

    bool fail(std::size_t at, std::string message) {
        errorAt_ = at;
        error_ = std::move(message);
        return false;
    }

    // Puts a value where the parse stands and returns its address: the document itself when
    // nothing is open, the end of an open array, or the slot left by the last key. For {"a":[1]}
    // the object becomes the document, the array replaces the null under "a", and 1 is appended to
    // that array.
    template <class T>
    Json* place(T&& v) {
        if (stack_.empty()) {
            document_ = Json(std::forward<T>(v));
            return &document_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().emplace_back(std::forward<T>(v));
            return &parent.get_ref<Json::array_t&>().back();
        }
        *slot_ = Json(std::forward<T>(v));
        return slot_;
    }

    template <class T>
    bool value(T&& v) {
        place(std::forward<T>(v));
        return true;
    }

    bool open(Json container) {
        // Tested before the push, so exactly kMaxDepth containers may be open at once and the next
        // is refused. Plain values do not count.
        if (int(stack_.size()) >= JsonFile::kMaxDepth) {
            return fail(consumed(), "values nest deeper than " +
                                        std::to_string(JsonFile::kMaxDepth) + " levels");
        }
        // The stored address stays valid while the container is open: its parent array cannot
        // grow, and so move its elements, until this one is closed.
        stack_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    const char* start_;
    const char* const& reached_;
    Json document_;
    std::vector<Json*> stack_;
    Json* slot_ = nullptr;
    std::size_t errorAt_ = 0;
    std::string error_;
};

}  // namespace

std::optional<nlohmann::json> JsonFile::read(const std::filesystem::path& file,
                                             const std::string& displayName,
                                             ValidationReport& report) {
    // Opening at the end makes tellg give the size, and binary mode keeps that size and the later
    // offsets equal to the bytes in the file.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string text;
    if (in) {
        text.resize(std::size_t(std::max<std::streamoff>(in.tellg(), 0)));
        in.seekg(0);
        in.read(text.data(), std::streamsize(text.size()));
    }
    // Catches a failed open and also a short read, which sets the stream's fail state. An empty
    // file passes here and is refused by the parser.
    if (!in) {
        std::error_code ignored;
        report.error(
            {displayName, "", "", "",
             std::filesystem::exists(file, ignored) ? "cannot read the file" : "file missing", 0,
             0});
        return std::nullopt;
    }
    return parse(text, displayName, report);
}

std::optional<nlohmann::json> JsonFile::read(const std::filesystem::path& file,
                                             const std::string& displayName, std::string& error) {
    ValidationReport report;
    auto json = read(file, displayName, report);
    if (!json) error = report.text();
    return json;
}

std::optional<nlohmann::json> JsonFile::parse(std::string_view text, const std::string& displayName,
                                              ValidationReport& report) {
    const char* reached = text.data();
    DocumentBuilder builder(text.data(), reached);
    const TrackedChars first(text.data(), &reached);
    const TrackedChars last(text.data() + text.size(), &reached);
    // False comes back for bad syntax, for text after the document and for any event the builder
    // refused; in each case the builder holds the offset and message.
    if (Json::sax_parse(first, last, &builder)) return std::move(builder.document());
    const Position at = positionOf(text, builder.errorAt());
    report.error({displayName, "", "", "", builder.error(), at.line, at.column});
    return std::nullopt;
}

// `byte` counts from 1, and 0 is treated as the first character. For "{\n  x" and byte 5 the index
// is 4; one newline lies before it, so the line goes up by one, lineStart is 2 and the column is 4
// - 2 + 1 = 3. Columns count bytes, so a multi-byte UTF-8 character takes several.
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
