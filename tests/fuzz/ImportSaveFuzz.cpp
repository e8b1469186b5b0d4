// A save file for --import-save: checked whole, and when it passes, put into a progress store
// in one transaction. The store must then hold exactly the file's entries, and exporting them
// must give a file that reads back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.hpp"
#include "app/SaveFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/SqlitePrefs.hpp"

namespace {
app::SaveFile::Entries sorted(app::SaveFile::Entries entries) {
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Log log = [] {
        engine::Log quiet;
        quiet.setEcho(false);
        return quiet;
    }();
    static engine::SqlitePrefs store((fuzz::FuzzScratch::dir() / "progress.db").string(), log);
    const auto path = fuzz::FuzzScratch::write("save.json", data, size);
    std::string error;
    const auto entries = app::SaveFile::read(path.string(), error);
    if (!entries) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!store.replaceAll(*entries, error)) std::abort();
    if (sorted(store.entries()) != sorted(*entries)) std::abort();
    const auto again = fuzz::FuzzScratch::dir() / "again.json";
    if (!app::SaveFile::write(again.string(), *entries, error)) std::abort();
    const auto reread = app::SaveFile::read(again.string(), error);
    if (!reread || sorted(*reread) != sorted(*entries)) std::abort();
    return 0;
}
