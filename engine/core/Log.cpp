/*
 * Formats log lines for stderr and keeps them in a vector that contains() and count() search. The
 * echo settings affect stderr only; the record takes every level.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    if (echo_ && level >= minimumEcho_) {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(message.size()), message.data());
    }
    // The oldest entry makes room, which shifts the other 4095 down on each write once the record
    // is full.
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
    entries_.push_back({level, std::string(message)});
}

bool Log::contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.message.find(fragment) != std::string::npos;
    });
}

std::size_t Log::count(LogLevel level) const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                     [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
