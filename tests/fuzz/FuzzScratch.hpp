#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A folder of this process's own (on /dev/shm where there is one, so writing an input costs
// little), removed when the process ends normally. The readers under test take files, so each
// input is written to one first.
class FuzzScratch {
public:
    static const std::filesystem::path& dir();
    // Writes the input to `name` in the folder and returns its path.
    static std::filesystem::path write(const std::string& name, const std::uint8_t* data,
                                       std::size_t size);
    // A copy of the game's content folder inside the scratch folder, made once.
    static const std::filesystem::path& contentCopy();
};

}  // namespace fuzz
