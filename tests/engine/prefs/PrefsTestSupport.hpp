#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/IoCalls.hpp"

// Helpers for the progress store tests: scratch folders, raw file contents, a second SQLite
// connection standing in for another process, and a way to make file permissions bite as root.
namespace prefs_test {

// A fresh folder under the system temp folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// What is at a path, for checking that nothing changed it: the bytes of a file, everything in a
// folder (names and bytes), or that nothing is there.
std::string snapshot(const std::filesystem::path& path);

// An independent connection to a store file, as another process would hold it.
class RawDb {
public:
    explicit RawDb(const std::string& path);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs fixed test SQL; fails the current test on error.
    void exec(const char* sql);
    // The first column of the first row of a query, as text ("" when there is no row).
    std::string scalar(const char* sql);

private:
    sqlite3* db_ = nullptr;
};

// While alive, this thread is subject to file permission bits even as root: the capabilities that
// bypass them are dropped from the effective set and given back afterwards.
class FilePermissionsEnforced {
public:
    FilePermissionsEnforced();
    ~FilePermissionsEnforced();
    FilePermissionsEnforced(const FilePermissionsEnforced&) = delete;
    FilePermissionsEnforced& operator=(const FilePermissionsEnforced&) = delete;

    // Whether a file with mode 000 really cannot be opened here under enforcement.
    static bool works();

private:
    std::uint32_t savedEffective_[2] = {0, 0};
    bool changed_ = false;
};

using support::IoCalls;
using support::ioCalls;

}  // namespace prefs_test
