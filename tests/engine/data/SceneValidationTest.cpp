/*
 * Validates content files without running a scene, and compares the reports with expected text
 * that names the file, object path, component and field. Checker supplies a library on the shared
 * test content; SpoiltContent supplies one on a temporary copy with a single file replaced, which
 * leaves the shared content intact. The table of bad files also goes through prepareFile, so that
 * validation and loading are held to the same errors. Line and column counting is tested directly
 * on JsonFile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "LoaderTestClasses.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/data/JsonFile.hpp"
#include "harness/CaseNames.hpp"
#include "harness/RenderTestSupport.hpp"
#include "harness/TestWorld.hpp"

namespace {

using namespace loadertest;

// No resolver is set and no scene is loaded: the world is here for its registry and log.
struct Checker {
    harness::TestWorld t;
    std::unique_ptr<engine::ContentLibrary> library;

    Checker() {
        registerClasses(t.registry());
        library = std::make_unique<engine::ContentLibrary>(contentRoot(), t.registry(), t.log());
    }
    engine::ValidationReport check(const std::string& badFile) {
        return library->validateFile(contentRoot() / "scenes" / "bad" / badFile);
    }
};

struct BadFile {
    const char* file;
    const char* expected;  // a fragment of one error's text: file, object path, component, field
};

// GoogleTest finds this function through the argument's namespace and uses it to print a failing
// parameter, in place of its default dump of the struct's bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.file;
}

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedNamingWhereTheProblemIs) {
    Checker c;
    const BadFile& bad = GetParam();
    const auto report = c.check(bad.file);
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(report.mentions(bad.expected)) << "errors were:\n" << report.text();
    std::string errors;
    // The loading route gets the same file and must return null with the very same text, so the
    // two cannot disagree about what is wrong.
    EXPECT_EQ(c.library->prepareFile(contentRoot() / "scenes" / "bad" / bad.file, errors), nullptr);
    EXPECT_EQ(errors, report.text());
}

// Three rows worth tracing: component_index.json asks for Speaker[1] on an object with one
// Speaker, and as indexes count from 0 only [0] exists; int_out_of_range.json gives 3000000000,
// above the limit of 2147483647; cycle_a.json is reported against cycle_b.json, because it is that
// file's include which leads back to the start. required_empty.json has two rows because a single
// report must name both of its objects.
INSTANTIATE_TEST_SUITE_P(
    Loader, BadFiles,
    ::testing::Values(
        BadFile{"unknown_class.json",
                "scenes/bad/unknown_class.json: Hero#Flyer: unknown component class \"Flyer\""},
        BadFile{"unknown_field.json",
                "scenes/bad/unknown_field.json: Hero#Mover.sped: unknown field of Mover"},
        BadFile{"wrong_kind.json",
                "scenes/bad/wrong_kind.json: Hero#Mover.label: expected a text, got 5"},
        BadFile{"int_given_fraction.json",
                "scenes/bad/int_given_fraction.json: Hero#Mover.speed: expected an int, got 2.5"},
        BadFile{"list_expected.json", "Hero#Linker.list: expected a list of object, got \"Hero\""},
        BadFile{"object_path.json",
                "scenes/bad/object_path.json: Hero#Linker.target: object \"Hero/Leg\" not found"},
        BadFile{"component_missing.json", "Hero#Linker.speaker: \"Hero\" has no Speaker"},
        BadFile{"component_index.json",
                "Hero#Linker.speaker: \"Hero\" has no Speaker[1] (it has 1)"},
        BadFile{"component_misfit.json",
                "Hero#Linker.mover: \"Hero#Panel\": a Panel does not fit this field"},
        BadFile{"template_unknown.json",
                "Hero#Linker.prefabs: element [1]: unknown template @Ghost"},
        BadFile{"audio_missing.json",
                "Hero#Speaker.clip: audio file \"sounds/nothing.json\" missing"},
        BadFile{"audio_outside.json", "Hero#Speaker.clip: audio clip \"../../secret.json\""},
        BadFile{"sprite_unknown.json",
                "Hero#Picture.sprite: unknown sprite \"Nope\" (not defined in art/sprites.json)"},
        BadFile{"required_empty.json", "Hero#Needy.needed: required field left empty"},
        BadFile{"required_empty.json", "Other#Needy.needed: required field left empty"},
        BadFile{"unknown_key.json", "scenes/bad/unknown_key.json: Hero: unknown key \"colour\""},
        BadFile{"bad_layer.json", "scenes/bad/bad_layer.json: Root/Hero.layer: bad layer 40"},
        BadFile{"bad_name.json", "name \"Hero/Arm\" contains '/'"},
        BadFile{"not_a_scene.json", "scenes/bad/not_a_scene.json: expected a scene"},
        BadFile{"too_deep.json", "children: objects nest deeper than 100 levels"},
        BadFile{"cycle_a.json",
                "scenes/bad/cycle_b.json: include[0]: include cycle: scenes/bad/cycle_a.json -> "
                "scenes/bad/cycle_b.json -> scenes/bad/cycle_a.json"},
        BadFile{
            "include_missing.json",
            "scenes/bad/include_missing.json: include[0]: include file \"absent.json\" missing"},
        BadFile{"include_escape.json",
                "include[0]: include \"../shared/absent.json\": a path that leaves its folder"},
        BadFile{"under_missing.json", "include[0]: \"under\": object \"Canvas/HUD\" not found"},
        BadFile{"override_missing.json",
                "scenes/bad/override_missing.json: Menu/Titel#Mover: override path not found in "
                "scenes/bad/piece.json"},
        BadFile{"override_property.json",
                "scenes/bad/override_property.json: Menu.visible: unknown object property"},
        BadFile{"binding_operation.json",
                "Hero#Clicker.onClick: element [1]: Panel has no operation \"Hide\" (it has Show, "
                "SetLevel)"},
        BadFile{"binding_arity.json",
                "Hero#Clicker.onClick: element [0]: Panel.SetLevel takes a value, which this "
                "event does not pass"},
        BadFile{"binding_class.json", "Hero#Clicker.onClick: element [0]: \"Hero\" has no Panel"},
        BadFile{"binding_path.json",
                "Hero#Clicker.onClick: element [0]: object \"Menu\" not found"},
        BadFile{"binding_text.json",
                "Hero#Clicker.onClick: element [0]: binding \"Hero.setActive(yes)\": setActive "
                "takes true or false"},
        BadFile{"template_placement_unknown.json",
                "scenes/bad/template_placement_unknown.json: Root.children[0]: unknown template "
                "@Nobody"},
        BadFile{"template_scope.json",
                "templates/BadBird.json: BadBird#Linker.target: \"Hero\" is not an object of "
                "template @BadBird"},
        BadFile{"template_cycle.json", "places a copy of itself"},
        BadFile{"deep_value.json",
                "scenes/bad/deep_value.json:2:579: values nest deeper than 512 levels"},
        BadFile{"number_too_large.json",
                "scenes/bad/number_too_large.json:2:73: number 1e999 is out of range"},
        BadFile{"duplicate_key.json",
                "scenes/bad/duplicate_key.json:2:82: key \"speed\" is given twice in one object"},
        BadFile{"int_out_of_range.json",
                "Hero#Mover.speed: expected an int from -2147483648 to 2147483647, got 3000000000"},
        BadFile{"sprite_drawing_missing.json",
                "Hero#Picture.sprite: sprite \"Lost\" cannot be used: art/sprites.json: "
                "sprites.Lost.file: drawing \"lost.svg\" missing"},
        BadFile{"placement_override.json",
                "scenes/bad/placement_override.json: Owl/Tail#Mover: override path not found in "
                "template @Owl"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // The name is cut at the dot, so the first row gives "unknown_class". The index is passed
        // as well because required_empty.json is listed twice and GoogleTest refuses repeated
        // names.
        return harness::caseName(harness::upTo(info.param.file, "."), info.index);
    });

// The exact count matters as much as the texts: checking goes on past the first problem, and none
// is reported twice or brings a follow-up error with it.
TEST(SceneValidation, ReportsEveryProblemOfAFile) {
    Checker c;
    const auto report = c.check("multiple.json");
    EXPECT_EQ(report.errors().size(), 4u) << report.text();
    EXPECT_TRUE(report.mentions("Hero.layer: bad layer -1")) << report.text();
    EXPECT_TRUE(report.mentions("Hero#Mover.speed: expected an int, got \"fast\""));
    EXPECT_TRUE(report.mentions("Sidekick#Linker.target: object \"Villain\" not found"));
    EXPECT_TRUE(report.mentions("Third#Ghost: unknown component class"));
}

TEST(SceneValidation, MalformedJsonNamesLineAndColumn) {
    Checker c;
    const auto report = c.check("malformed.json");
    // Text that cannot be parsed leaves nothing further to check, hence a single error. The ASSERT
    // also guards the access to element 0 below.
    ASSERT_EQ(report.errors().size(), 1u) << report.text();
    const auto& problem = report.errors()[0];
    EXPECT_EQ(problem.line, 3);
    EXPECT_EQ(problem.column, 18);
    EXPECT_TRUE(report.mentions("scenes/bad/malformed.json:3:18: malformed JSON")) << report.text();
}

TEST(SceneValidation, LineAndColumnCountFromOne) {
    struct Case {
        const char* text;
        std::size_t byte;
        int line, column;
    };
    const Case cases[] = {{"x", 1, 1, 1},       {"ab\ncd", 4, 2, 1}, {"ab\ncd", 5, 2, 2},
                          {"\n\n\nz", 4, 4, 1}, {"ab", 0, 1, 1},     {"ab", 99, 1, 3}};
    for (const Case& c : cases) {
        const auto at = engine::JsonFile::positionOf(c.text, c.byte);
        EXPECT_EQ(at.line, c.line) << c.text << " @" << c.byte;
        EXPECT_EQ(at.column, c.column) << c.text << " @" << c.byte;
    }
}

TEST(SceneValidation, AListedSceneWhoseFileIsMissingNamesTheList) {
    Checker c;
    const auto report = c.library->validateScene(3);
    ASSERT_EQ(report.errors().size(), 1u) << report.text();
    // Compared whole, not by fragment: the problem is laid to the list that names the file, and a
    // report of one error ends without a line break.
    EXPECT_EQ(report.text(), "scenes/scenes.json: scene 3: its file \"gone.json\" is missing");
}

// A warning leaves ok() true, so an ambiguous path does not make the scene invalid.
TEST(SceneValidation, GoodSceneHasNoErrorsAndWarnsOfAmbiguousPaths) {
    Checker c;
    const auto report = c.library->validateScene(1);
    EXPECT_TRUE(report.ok()) << report.text();
    ASSERT_EQ(report.warnings().size(), 1u);
    EXPECT_NE(report.warnings()[0].text().find("Pointer#Linker.mover"), std::string::npos);
}

TEST(SceneValidation, TemplateProblemsAreReportedOnceForEachSceneThatUsesThem) {
    Checker c;
    // One library checks the file twice. The second report must carry the template's error again,
    // and only once, so errors are neither lost nor piled up after the template's first use.
    for (int i = 0; i < 2; ++i) {
        const auto report = c.check("template_scope.json");
        EXPECT_EQ(report.errors().size(), 1u) << report.text();
    }
    const auto all = c.library->validateTemplates();
    EXPECT_EQ(all.errors().size(), 2u) << all.text();
    EXPECT_TRUE(all.mentions("templates/BadBird.json: BadBird#Linker.target"));
    EXPECT_TRUE(all.mentions("places a copy of itself (through the templates it places)"));
}

}  // namespace

namespace {

// A copy of the loader's content with one file replaced.
struct SpoiltContent {
    std::filesystem::path root;
    harness::TestWorld t;
    std::unique_ptr<engine::ContentLibrary> library;

    SpoiltContent(const std::string& file, const std::string& text) {
        // The process id and the file's name keep parallel runs and different cases in separate
        // folders. Leftovers are removed first, because the copy below would fail on files that
        // already exist.
        root = std::filesystem::temp_directory_path() /
               ("vorpello-spoilt-" + std::to_string(::getpid()) + "-" + harness::caseNameOf(file));
        std::filesystem::remove_all(root);
        std::filesystem::copy(contentRoot(), root, std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before the library is created.
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
        registerClasses(t.registry());
        library = std::make_unique<engine::ContentLibrary>(root, t.registry(), t.log());
    }
    ~SpoiltContent() {
        // The error_code overload does not report failures by throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

// The largest double is about 1.8e308, so 1e999 cannot be held. The expected column is that of the
// number's first character, the sign included: in the Owl text the minus is character 33.
TEST(SceneValidation, ANumberBeyondADoubleIsRefusedInEveryContentFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* where;  // file:line:column
    };
    const Case cases[] = {
        {"scenes/scenes.json", "{\"scenes\": [{\"index\": 1e999, \"file\": \"good.json\"}]}",
         "scenes/scenes.json:1:23"},
        {"art/sprites.json",
         "{\"sprites\": {\"Dot\": {\"file\": \"dot.svg\", \"size\": [1e999, 1]}}}",
         "art/sprites.json:1:50"},
        {"templates/Owl.json", "{\"name\": \"Owl\", \"position\": [0, -1e999]}",
         "templates/Owl.json:1:33"},
    };
    for (const Case& c : cases) {
        SpoiltContent content(c.file, c.text);
        // The reports of three calls are joined so that one check serves every case, whichever
        // call comes to read the replaced file.
        engine::ValidationReport report = content.library->validateScene(1);
        report.append(
            content.library->validateFile(content.root / "scenes" / "bad" / "sprite_unknown.json"));
        report.append(content.library->validateTemplates());
        EXPECT_TRUE(report.mentions(std::string(c.where) + ": number ")) << report.text();
    }
}

// The scene reader reads children into nodes as they come: past the cap of object levels the
// rest is refused, and past the cap of JSON nesting the file is, before either can run deep.
TEST(SceneValidation, ChildrenPastEitherCapAreRefused) {
    struct Case {
        int levels;
        const char* expected;
    };
    // Each level adds 27 characters and opens two JSON levels, an object and its list; the 13
    // characters before them open two more. With 150 levels the JSON depth is 302, under 512, so
    // the object cap of 100 stops it. With 20000, 255 levels bring the depth to exactly 512, and
    // the next brace goes past it at column 13 + 255 * 27 + 1 = 6899.
    for (const Case& k : {Case{150, "children: objects nest deeper than 100 levels"},
                          Case{20000, ":1:6899: values nest deeper than 512 levels"}}) {
        std::string text = "{\"objects\": [";
        for (int i = 0; i < k.levels; ++i) text += "{\"name\": \"N\", \"children\": [";
        // The closers match the openers, so depth is the only thing wrong with the text.
        for (int i = 0; i < k.levels; ++i) text += "]}";
        text += "]}";
        engine::test::ScratchDir dir;
        Checker c;
        const auto report = c.library->validateFile(dir.write("scene.json", text));
        // One error for the whole file, not one for each level past the cap.
        ASSERT_EQ(report.errors().size(), 1u) << report.text().substr(0, 400);
        EXPECT_TRUE(report.mentions(k.expected)) << report.text();
    }
}

}  // namespace
