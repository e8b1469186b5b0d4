#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every problem found while checking content, each naming where it is: the file, the object
// path, the component and the field (and for malformed JSON the line and column).
class ValidationReport {
public:
    struct Problem {
        std::string file;
        std::string object;
        std::string component;
        std::string field;
        std::string message;
        int line = 0;
        int column = 0;

        // "scenes/game.json: Canvas/Pause#Button.onClick: path \"Canvas/X\" not found"
        std::string text() const;
    };

    void error(Problem problem) { errors_.push_back(std::move(problem)); }
    void warning(Problem problem) { warnings_.push_back(std::move(problem)); }
    void append(const ValidationReport& other);

    bool ok() const { return errors_.empty(); }
    const std::vector<Problem>& errors() const { return errors_; }
    const std::vector<Problem>& warnings() const { return warnings_; }

    // The errors, one per line.
    std::string text() const;
    // Whether some error's text contains `fragment`.
    bool mentions(std::string_view fragment) const;

private:
    std::vector<Problem> errors_;
    std::vector<Problem> warnings_;
};

}  // namespace engine
