#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The debug log. Every line goes to stderr (unless muted) and to a bounded in-memory record that
// tests read back.
class Log {
public:
    void debug(std::string_view message) { write(LogLevel::Debug, message); }
    void warning(std::string_view message) { write(LogLevel::Warning, message); }
    void error(std::string_view message) { write(LogLevel::Error, message); }
    void write(LogLevel level, std::string_view message);

    void setEcho(bool echo) { echo_ = echo; }
    void setMinimumEchoLevel(LogLevel level) { minimumEcho_ = level; }
    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view fragment) const;
    std::size_t count(LogLevel level) const;
    void clear() { entries_.clear(); }

private:
    static constexpr std::size_t kMaxEntries = 4096;
    std::vector<LogEntry> entries_;
    bool echo_ = true;
    LogLevel minimumEcho_ = LogLevel::Debug;
};

}  // namespace engine
