/*
 * Measures a flush of the SQLite preference store in two cases: twenty changed keys, and one key
 * rewritten with the value it already holds. Each benchmark works on a database in its own
 * temporary folder and samples the I/O call counts around the loop, which reportIo() turns into
 * calls per flush. Each then checks the store's flush count, so a run that saved too little or too
 * much ends as an error.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/prefs/SqlitePrefs.hpp"
#include "support/IoCalls.hpp"

namespace {

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        // The path is set only when the folder was made; an empty one makes the destructor skip
        // the removal.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would both remove the same folder, the first while the other is still in use.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string store() const { return (path_ / "progress.db").string(); }

private:
    std::filesystem::path path_;
};

using support::IoCalls;
using support::ioCalls;

// As many keys as a busy save point writes.
std::vector<std::string> frameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back("GardenChallenge" + std::to_string(i));
    return keys;
}

void reportIo(benchmark::State& state, const IoCalls& before, const IoCalls& after) {
    // A negative read count is taken as no figure, and then neither counter is reported.
    if (before.reads < 0 || after.reads < 0) return;
    // Taking the figure costs one read() of its own.
    const double flushes = double(state.iterations());
    // With 100 flushes and read counts of 10 before and 211 after, this gives (211 - 10 - 1) / 100
    // = 2.
    state.counters["read_calls/flush"] = double(after.reads - before.reads - 1) / flushes;
    state.counters["write_calls/flush"] = double(after.writes - before.writes) / flushes;
}

void BM_PrefsFlush20ChangedKeys(benchmark::State& state) {
    // Declared before the store, so the folder is removed only after the store has been destroyed.
    const ScratchDir dir;
    engine::Log log;
    log.setEcho(false);
    engine::SqlitePrefs prefs(dir.store(), log);
    const std::vector<std::string> keys = frameKeys();
    std::int32_t round = 0;
    const IoCalls before = ioCalls();
    for (auto _ : state) {
        // A new number each round makes all twenty values differ from the last ones. It also
        // counts the rounds for the check at the end.
        ++round;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Indices 4, 9, 14 and 19 are written as strings, the other sixteen as integers.
            if (i % 5 == 4) {
                prefs.setString(keys[i], "sold " + std::to_string(round));
            } else {
                prefs.setInt(keys[i], round);
            }
        }
        prefs.flush();
    }
    reportIo(state, before, ioCalls());
    if (!prefs.persistent() || prefs.pendingCount() != 0 ||
        prefs.flushCount() != std::uint64_t(round)) {
        state.SkipWithError("the store did not save every round");
    }
}
BENCHMARK(BM_PrefsFlush20ChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_PrefsFlushUnchanged(benchmark::State& state) {
    const ScratchDir dir;
    engine::Log log;
    log.setEcho(false);
    engine::SqlitePrefs prefs(dir.store(), log);
    for (const std::string& key : frameKeys()) prefs.setInt(key, 1);
    prefs.setInt("Bground", 1);
    // Saves the starting values before the baselines are taken, so their cost is in neither the
    // timing nor the I/O counts.
    prefs.flush();
    const std::uint64_t flushes = prefs.flushCount();
    const IoCalls before = ioCalls();
    for (auto _ : state) {
        // What a frame does when its scripts rewrite values they already hold.
        prefs.setInt("Bground", 1);
        prefs.flush();
    }
    reportIo(state, before, ioCalls());
    if (prefs.flushCount() != flushes) state.SkipWithError("an unchanged flush wrote");
}
BENCHMARK(BM_PrefsFlushUnchanged)->Unit(benchmark::kNanosecond);

}  // namespace
