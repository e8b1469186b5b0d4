/*
 * Makes a folder under the system's temporary directory when constructed and deletes it with
 * everything in it when destroyed. The process id and test name in its path keep test processes
 * running side by side apart.
 */
#include "ScratchDir.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace contenttest {

ScratchDir::ScratchDir() {
    // Named after the test, or after the suite when a whole suite shares it.
    const auto* unit = ::testing::UnitTest::GetInstance();
    const auto* info = unit->current_test_info();
    std::string name = "vorpello-content-" + std::to_string(getpid()) + "-" +
                       (info ? std::string(info->test_suite_name()) + "-" + info->name()
                             : std::string(unit->current_test_suite()->name()));
    // Names of parameterised tests contain slashes, which would otherwise make nested folders.
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    // A run that broke off may have left a folder of the same name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    // With an error code the removal does not throw on a file system error, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::string& text) const {
    const std::string out = file(name);
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(out, std::ios::binary) << text;
    return out;
}

}  // namespace contenttest
