// A scene file as the loader reads it: parsed, its includes and templates resolved, every
// component's fields checked against the game's own classes, and prepared for building. Anything
// but a report of problems (a crash, an escaped exception, a sanitizer finding) is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.hpp"
#include "app/Registration.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/reflect/Registry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Registry registry = [] {
        engine::Registry r;
        app::registerAllComponents(r);
        return r;
    }();
    static engine::Log log = [] {
        engine::Log quiet;
        quiet.setEcho(false);
        return quiet;
    }();
    static engine::ContentLibrary library(fuzz::FuzzScratch::contentCopy(), registry, log);
    // Inside the scenes folder, so the input can include the shared pieces as scenes do.
    const auto file = fuzz::FuzzScratch::contentCopy() / "scenes" / "fuzz_input.json";
    fuzz::FuzzScratch::write("content/scenes/fuzz_input.json", data, size);
    std::string errors;
    library.prepareFile(file, errors);
    return 0;
}
