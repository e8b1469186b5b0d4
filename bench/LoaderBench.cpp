/*
 * Measures what it costs to turn a 500-object JSON scene into live objects, in three steps that
 * include more and more work: parsing the text, validating the file, and loading it into a world.
 * The scene is generated once into a temporary folder, on the first call to content(), and the
 * three benchmarks share it. Validation and loading each build their own BenchWorld, whose
 * registry must know both component types the scene uses. A refused scene stops the benchmark with
 * an error, so a failed load is not timed as a fast one.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/reflect/Registry.hpp"

namespace {

// The four fields take a whole number, a fraction, a vector and a string, so loading converts
// several kinds of JSON value. The names given in reflect() must match the keys that benchObject()
// writes under "fields".
struct BenchMover : engine::Component {
    int speed = 0;
    float rate = 0.0f;
    engine::Vec2 offset;
    std::string label;
    static void reflect(engine::ClassBuilder<BenchMover>& c) {
        c.field("speed", &BenchMover::speed)
            .field("rate", &BenchMover::rate)
            .field("offset", &BenchMover::offset)
            .field("label", &BenchMover::label);
    }
};

// In the scene file both references are strings: "Group1/Item3" for the object and
// "Group1#BenchMover" for the component.
struct BenchLink : engine::Component {
    engine::Ref<engine::Object> target;
    engine::Ref<BenchMover> mover;
    static void reflect(engine::ClassBuilder<BenchLink>& c) {
        c.field("target", &BenchLink::target).field("mover", &BenchLink::mover);
    }
};

constexpr int kGroups = 50;
constexpr int kPerGroup = 10;  // the group's root and nine children: 500 objects in all

nlohmann::json benchObject(int group, int item) {
    // The last group wraps round to the first, so group 49 links to group 0 and no link names a
    // group that does not exist.
    const int next = (group + 1) % kGroups;
    const std::string name =
        item == 0 ? "Group" + std::to_string(group) : "Item" + std::to_string(item);
    const std::string nextGroup = "Group" + std::to_string(next);
    // The target's item number stays within 1 to 9, because a group's root is not called Item0.
    // For group 49, item 9 the result has tag "Enemy", layer 1, speed 58, rate 4.5 and target
    // "Group0/Item1".
    return {
        {"name", name},
        {"tag", item % 3 == 0 ? "Enemy" : "Untagged"},
        {"layer", item % 8},
        {"position", {group * 1.5, item * 0.5}},
        {"components",
         {{{"type", "BenchMover"},
           {"fields",
            {{"speed", group + item}, {"rate", 0.5 * item}, {"offset", {1, 2}}, {"label", name}}}},
          {{"type", "BenchLink"},
           {"fields",
            {{"target", nextGroup + "/Item" + std::to_string(1 + item % (kPerGroup - 1))},
             {"mover", nextGroup + "#BenchMover"}}}}}}};
}

// A content folder holding one generated scene, removed when the benchmarks end.
class GeneratedContent {
public:
    GeneratedContent() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "loader-bench-XXXXXX").string();
        // mkdtemp writes the final name into the buffer, so the path is copied only afterwards. On
        // failure root_ stays empty, which tells the destructor there is nothing to remove.
        if (::mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        std::filesystem::create_directories(root_ / "scenes");
        auto objects = nlohmann::json::array();
        for (int g = 0; g < kGroups; ++g) {
            nlohmann::json group = benchObject(g, 0);
            group["children"] = nlohmann::json::array();
            // Item 0 is the group's root, made above, so the children start at 1: one root and
            // nine children make ten.
            for (int i = 1; i < kPerGroup; ++i) group["children"].push_back(benchObject(g, i));
            objects.push_back(group);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a benchmark opens it.
        std::ofstream(scene()) << nlohmann::json{{"objects", objects}}.dump(2);
    }
    ~GeneratedContent() {
        // With an error code remove_all reports a filesystem error instead of throwing it out of
        // the destructor.
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the folder while the other object still refers to it.
    GeneratedContent(const GeneratedContent&) = delete;
    GeneratedContent& operator=(const GeneratedContent&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path scene() const { return root_ / "scenes" / "bench.json"; }

private:
    std::filesystem::path root_;
};

const GeneratedContent& content() {
    // Built on the first call, which the benchmarks make before their timed loops, and destroyed
    // at program exit.
    static const GeneratedContent generated;
    return generated;
}

// Members are destroyed in reverse order: the library goes before the world whose log it was
// given, and the world before its registry and prefs.
struct BenchWorld {
    engine::Registry registry;
    engine::MemoryPrefs prefs;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::ContentLibrary> library;

    BenchWorld() {
        registry.add<BenchMover>("BenchMover");
        registry.add<BenchLink>("BenchLink");
        world = std::make_unique<engine::World>(registry, prefs);
        world->log().setEcho(false);
        library =
            std::make_unique<engine::ContentLibrary>(content().root(), registry, world->log());
    }
};

// nlohmann's parse of the same file alone, the floor under the two below.
void BM_ParseSceneJson500(benchmark::State& state) {
    std::ifstream in(content().scene());
    // The whole file is in memory before the loop, so no disk read is timed.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_ParseSceneJson500)->Unit(benchmark::kMillisecond);

// Reading, composing and checking the file: what a refused scene costs.
void BM_ValidateScene500(benchmark::State& state) {
    BenchWorld bench;
    for (auto _ : state) {
        auto report = bench.library->validateFile(content().scene());
        if (!report.ok()) {
            state.SkipWithError(report.text().c_str());
            break;
        }
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(state.iterations() * kGroups * kPerGroup);
}
BENCHMARK(BM_ValidateScene500)->Unit(benchmark::kMillisecond);

// A whole scene load: check, unload the previous scene, create and wire 500 objects.
void BM_LoadScene500(benchmark::State& state) {
    BenchWorld bench;
    const auto file = content().scene();
    // The scene index is ignored: whichever number is loaded, the same file is prepared. The
    // lambda holds bench and file by reference, so both must outlive the loads below.
    bench.world->setSceneResolver(
        [&](int, std::string& error) { return bench.library->prepareFile(file, error); });
    for (auto _ : state) {
        if (!bench.world->loadSceneNow(0)) {
            state.SkipWithError("the generated scene was refused");
            break;
        }
        benchmark::DoNotOptimize(bench.world->roots().data());
    }
    state.SetItemsProcessed(state.iterations() * kGroups * kPerGroup);
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

}  // namespace
