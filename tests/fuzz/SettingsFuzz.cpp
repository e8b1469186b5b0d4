// settings.json as the game reads it at start-up: checked whole, then its input map read. A bad
// file must be refused with a std::runtime_error naming it, never anything else.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzScratch.hpp"
#include "app/PlatformSystems.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzScratch::write("settings.json", data, size);
    const std::string dir = fuzz::FuzzScratch::dir().string();
    try {
        const auto settings = app::readSettings(dir);
        app::PlatformSetup::fromSettings(dir, settings);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
