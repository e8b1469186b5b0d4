/*
 * Gives the preference tests a scratch folder, raw file access, a direct SQLite connection and a
 * way to make file permissions count even for a privileged user. Folder, connection and privileges
 * are each held by an object that gives them back in its destructor. Database errors are reported
 * as test failures and not thrown, so a test runs on after them.
 */
#include "PrefsTestSupport.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace prefs_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    // Replaces the X characters in place with a unique name and creates the folder, so the string
    // must be writable and is only stored afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Tests take permissions away; give them back so the folder can go.
    std::error_code ignored;
    // The error_code overloads keep exceptions out of the destructor. The iterator enters a folder
    // only when it is incremented, so the permissions restored in the loop body come in time for
    // that folder's contents.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

namespace {

// Sizes and FNV-1a hashes keep a failing comparison readable.
std::string describeFile(const std::filesystem::path& path) {
    const std::string bytes = readBytes(path);
    std::uint64_t hash = 14695981039346656037ull;
    // The cast matters where char is signed: byte 0x80 would otherwise be widened to a negative
    // number and change the upper bits of the hash. Overflow wraps, as the type is unsigned.
    for (const char byte : bytes) hash = (hash ^ std::uint8_t(byte)) * 1099511628211ull;
    std::ostringstream out;
    out << "file of " << bytes.size() << " bytes, hash " << std::hex << hash;
    return out.str();
}

}  // namespace

// Describes a file or a whole folder as text, so that a test can compare the state before and
// after with one string comparison. A missing path is a valid state too and gives "nothing".
std::string snapshot(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return "nothing";
    if (!std::filesystem::is_directory(status)) return describeFile(path);
    // Directory iteration has no fixed order; the sorted set makes equal folders give equal text.
    std::set<std::filesystem::path> inside;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        inside.insert(entry.path());
    }
    std::ostringstream out;
    out << "folder";
    for (const auto& entry : inside) {
        out << "\n  " << std::filesystem::relative(entry, path).string() << ": "
            << (std::filesystem::is_directory(entry) ? "folder" : describeFile(entry));
    }
    return out.str();
}

// Creates the file if it is missing. SQLite usually hands out a handle even when opening fails, so
// the message can be read from it and the destructor must close it in that case too.
RawDb::RawDb(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
    }
}

RawDb::~RawDb() {
    sqlite3_close_v2(db_);
}

void RawDb::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "?");
    }
    // The message is allocated by SQLite and must go back to it; null is accepted.
    sqlite3_free(error);
}

// Returns the first column of the first row as text. No row, NULL and a failed statement all give
// an empty string, though a statement that does not compile also fails the test.
std::string RawDb::scalar(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    } else if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied at once, because the column text is gone after the finalize below.
        if (text) result = text;
    }
    sqlite3_finalize(statement);
    return result;
}

namespace {

// With these a process, typically root, passes over file permissions. All three bits lie below 32,
// so they belong to the first of the two data words.
constexpr std::uint32_t kBypassCapabilities =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Version 3 of the interface spreads 64 capabilities over two structs, hence the array of exactly
// two. Pid 0 means the calling thread.
bool readCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

FilePermissionsEnforced::FilePermissionsEnforced() {
    __user_cap_data_struct data[2] = {};
    if (!readCapabilities(data)) return;
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    // Clears the effective set only. The permitted set keeps the bits, and without them there the
    // destructor could not raise them again. The change applies to the calling thread, so the
    // object must be destroyed on the same one.
    data[0].effective &= ~kBypassCapabilities;
    changed_ = writeCapabilities(data);
}

FilePermissionsEnforced::~FilePermissionsEnforced() {
    if (!changed_) return;
    __user_cap_data_struct data[2] = {};
    // Reads the current state again, so that only the effective words are put back.
    if (!readCapabilities(data)) return;
    data[0].effective = savedEffective_[0];
    data[1].effective = savedEffective_[1];
    writeCapabilities(data);
}

// Tries it out: a file with mode 0 must refuse to open once the capabilities are dropped. Tests
// can ask this before they rely on a permission error.
bool FilePermissionsEnforced::works() {
    const TempDir dir;
    const std::string probe = dir.file("probe");
    writeBytes(probe, "x");
    ::chmod(probe.c_str(), 0);
    // Declared after the folder, so the capabilities are back before the folder is removed.
    const FilePermissionsEnforced enforced;
    const int fd = ::open(probe.c_str(), O_RDONLY);
    if (fd < 0) return true;
    ::close(fd);
    return false;
}

}  // namespace prefs_test
