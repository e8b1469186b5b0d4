// A template file as the catalogue reads it: indexed by its root's name and checked whole, with
// the game's component classes, sprites and sounds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "FuzzScratch.hpp"
#include "app/Registration.hpp"
#include "engine/data/ClipCache.hpp"
#include "engine/data/SpriteCatalog.hpp"
#include "engine/data/TemplateCatalog.hpp"
#include "engine/data/ValidationReport.hpp"
#include "engine/reflect/Registry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Registry registry = [] {
        engine::Registry r;
        app::registerAllComponents(r);
        return r;
    }();
    // The content copy, sprites, clips and registry don't depend on the input, so they are built
    // on the first call and kept.
    static const std::filesystem::path content = fuzz::FuzzScratch::contentCopy();
    static engine::SpriteCatalog sprites(content / "art", "art/sprites.json");
    static engine::ClipCache clips(content);
    static const std::filesystem::path dir = [] {
        auto d = fuzz::FuzzScratch::dir() / "templates";
        std::filesystem::create_directories(d);
        return d;
    }();
    // Each input overwrites the same file. The folder has to exist by now, because opening an
    // output stream doesn't create directories.
    fuzz::FuzzScratch::write("templates/Fuzz.json", data, size);
    // A local, unlike the objects above: every input gets a catalogue built after its file was
    // written, with nothing kept from the one before.
    engine::TemplateCatalog catalog(dir, content, registry, clips, sprites);
    const auto names = catalog.names();
    engine::ValidationReport report;
    catalog.closure(std::set<std::string>(names.begin(), names.end()), report);
    return 0;
}
