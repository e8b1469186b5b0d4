/*
 * Gives a fuzz target one directory per process and puts its inputs and a copy of the content in
 * it. The first call of dir() makes the directory, and write() and contentCopy() both go through
 * dir(), so no separate set-up call is needed. A function-local static owns the directory and
 * deletes it when statics are destroyed at normal exit.
 */
#include "FuzzScratch.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fuzz {

namespace {

std::filesystem::path makeDir() {
    std::error_code ignored;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    auto dir = base / ("vorpello-fuzz-" + std::to_string(::getpid()));
    // Process ids are reused, so a run that was killed may have left a folder of this name; its
    // files must not mix with this run's.
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    return dir;
}

struct Remover {
    std::filesystem::path dir;
    ~Remover() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

}  // namespace

const std::filesystem::path& FuzzScratch::dir() {
    static const Remover remover{makeDir()};
    return remover.dir;
}

std::filesystem::path FuzzScratch::write(const std::string& name, const std::uint8_t* data,
                                         std::size_t size) {
    auto path = dir() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out) std::abort();  // the scratch folder must take every input
    return path;
}

const std::filesystem::path& FuzzScratch::contentCopy() {
    static const std::filesystem::path copy = [] {
        auto target = dir() / "content";
        std::filesystem::copy(VORPELLO_CONTENT_DIR, target,
                              std::filesystem::copy_options::recursive);
        return target;
    }();
    return copy;
}

}  // namespace fuzz
