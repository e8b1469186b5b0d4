/*
 * Holds the preference stores to one contract by running each test against memory, SQLite, and
 * SQLite reopened from its file. A test writes through the Prefs interface, calls settle() and
 * reads back; only in the reopened variant does settle() close the store and load it again. Each
 * test ends by checking that no warning was logged. A test that reads without settle() would check
 * nothing about what reaches the file.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "PrefsTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/prefs/SqlitePrefs.hpp"

namespace engine {

// Called by gtest to print a value in a failed comparison. It is found by argument-dependent
// lookup, so it has to stay in the namespace of PrefValue; inside the unnamed namespace below it
// would not be found.
void PrintTo(const PrefValue& value, std::ostream* out) {
    switch (value.kind) {
        case PrefValue::Kind::Int:
            *out << "int " << value.i;
            break;
        case PrefValue::Kind::Float:
            *out << "float " << value.f;
            break;
        case PrefValue::Kind::String:
            *out << "text \"" << value.s << '"';
            break;
    }
}

namespace {

using Kind = PrefValue::Kind;

// The same behaviour is asked of the memory store, the SQLite store, and the SQLite store after
// its file has been flushed, closed and opened again.
enum class Store { Memory, Sqlite, SqliteReopened };

// Members are destroyed in reverse order, so the store goes first, while the log it was given and
// the folder with its file still exist. Keep prefs_ last.
class PrefsContractTest : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        log_.setEcho(false);
        prefs_ = make();
    }

    std::unique_ptr<Prefs> make() {
        if (GetParam() == Store::Memory) return std::make_unique<MemoryPrefs>();
        auto prefs = std::make_unique<SqlitePrefs>(dir_.file("progress.db"), log_);
        // Requires the store to call itself persistent before a test relies on it.
        EXPECT_TRUE(prefs->persistent());
        return prefs;
    }

    // Called between writing and reading back.
    void settle() {
        if (GetParam() != Store::SqliteReopened) return;
        prefs_->flush();
        // Closes the old store before make() opens the same file. Assigning directly would build
        // the new store while the old one is still open.
        prefs_.reset();
        prefs_ = make();
    }

    void TearDown() override { EXPECT_EQ(log_.count(LogLevel::Warning), 0u); }

    prefs_test::TempDir dir_;
    Log log_;
    std::unique_ptr<Prefs> prefs_;
};

// Picks the setter by kind, so that tests can write from a table of mixed values.
void write(Prefs& prefs, const std::string& key, const PrefValue& value) {
    switch (value.kind) {
        case Kind::Int:
            prefs.setInt(key, value.i);
            break;
        case Kind::Float:
            prefs.setFloat(key, value.f);
            break;
        case Kind::String:
            prefs.setString(key, value.s);
            break;
    }
}

TEST_P(PrefsContractTest, MissingKeysReadAsTheirKindsDefault) {
    // One stored key, so that the lookups run against a store that is not empty.
    prefs_->setInt("present", 4);
    settle();
    EXPECT_EQ(prefs_->getInt("highScore"), 0);
    EXPECT_EQ(prefs_->getFloat("ourCurrentSpeed"), 0.0f);
    EXPECT_EQ(prefs_->getString("Garden1sold"), "");
    // Still one entry after three failed lookups: reading a missing key must not create it.
    EXPECT_EQ(prefs_->entries().size(), 1u);
}

TEST_P(PrefsContractTest, ValuesReadBackExactly) {
    // Values at the edges of their types and texts that are easily damaged. The quoted text must
    // come back as plain text although it contains SQL. Strings with a nul inside are built with
    // an explicit length, as "a\0b" alone would end after the first letter.
    const std::vector<std::pair<std::string, PrefValue>> written = {
        {"int max", PrefValue::ofInt(std::numeric_limits<std::int32_t>::max())},
        {"int min", PrefValue::ofInt(std::numeric_limits<std::int32_t>::min())},
        {"int zero", PrefValue::ofInt(0)},
        {"float fraction", PrefValue::ofFloat(0.1f)},
        {"float negative zero", PrefValue::ofFloat(-0.0f)},
        {"float max", PrefValue::ofFloat(std::numeric_limits<float>::max())},
        {"float denormal", PrefValue::ofFloat(std::numeric_limits<float>::denorm_min())},
        {"float infinity", PrefValue::ofFloat(-std::numeric_limits<float>::infinity())},
        {"text empty", PrefValue::ofString("")},
        {"text unicode", PrefValue::ofString("Zorvin \xC3\xA9\xE2\x9C\x93")},
        {"text quote", PrefValue::ofString("it's \"sold\"; DROP TABLE prefs;--")},
        {"text nul", PrefValue::ofString(std::string("a\0b", 3))},
        {std::string("key\0nul", 7), PrefValue::ofInt(7)},
    };
    for (const auto& [key, value] : written) write(*prefs_, key, value);
    settle();
    for (const auto& [key, value] : written) {
        SCOPED_TRACE(key);
        switch (value.kind) {
            case Kind::Int:
                EXPECT_EQ(prefs_->getInt(key), value.i);
                break;
            case Kind::Float:
                // Compares bits, because -0.0f == 0.0f is true and a lost sign would go unnoticed.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs_->getFloat(key)),
                          std::bit_cast<std::uint32_t>(value.f));
                break;
            case Kind::String:
                EXPECT_EQ(prefs_->getString(key), value.s);
                break;
        }
    }
}

TEST_P(PrefsContractTest, NanStaysNan) {
    prefs_->setFloat("speed", std::numeric_limits<float>::quiet_NaN());
    settle();
    // NaN is unequal to itself, so it needs isnan, and its exact bits are left open. SQLite stores
    // a bound NaN as NULL, so the value does not survive there as a plain REAL.
    EXPECT_TRUE(std::isnan(prefs_->getFloat("speed")));
}

TEST_P(PrefsContractTest, WritingAnotherKindReplacesTheKey) {
    const std::vector<PrefValue> values = {PrefValue::ofInt(42), PrefValue::ofFloat(2.5f),
                                           PrefValue::ofString("sold")};
    // A map keeps its keys sorted, which is also the order that entries() must return.
    std::map<std::string, PrefValue> expected;
    for (const PrefValue& first : values) {
        for (const PrefValue& second : values) {
            // Leaves the six ordered pairs of different kinds, each under a key of its own.
            if (first.kind == second.kind) continue;
            const std::string key = "from " + std::to_string(int(first.kind)) + " to " +
                                    std::to_string(int(second.kind));
            write(*prefs_, key, first);
            write(*prefs_, key, second);
            expected[key] = second;
        }
    }
    settle();
    EXPECT_EQ(prefs_->entries(),
              (std::vector<std::pair<std::string, PrefValue>>(expected.begin(), expected.end())));
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        // Only the getter of the last written kind sees the value. The others return their default
        // and do not convert: after 42 and then 2.5, getInt gives 0, neither 42 nor 2.
        EXPECT_EQ(prefs_->getInt(key), value.kind == Kind::Int ? 42 : 0);
        EXPECT_EQ(prefs_->getFloat(key), value.kind == Kind::Float ? 2.5f : 0.0f);
        EXPECT_EQ(prefs_->getString(key), value.kind == Kind::String ? "sold" : "");
    }
}

TEST_P(PrefsContractTest, KeysAreCaseSensitive) {
    prefs_->setInt("Gardenchallenge", 3);
    prefs_->setInt("GardenChallenge3", 1);
    prefs_->setInt("gardenchallenge", 9);
    settle();
    EXPECT_EQ(prefs_->getInt("Gardenchallenge"), 3);
    EXPECT_EQ(prefs_->getInt("GardenChallenge3"), 1);
    EXPECT_EQ(prefs_->getInt("gardenchallenge"), 9);
    // Never written in this spelling. It is also the beginning of a stored key, which must not
    // count as a match.
    EXPECT_EQ(prefs_->getInt("GardenChallenge"), 0);
    EXPECT_EQ(prefs_->getInt("GARDENCHALLENGE"), 0);
}

TEST_P(PrefsContractTest, EntriesListEveryKeySortedWithItsValue) {
    prefs_->setString("Tundra3sold", "yes");
    prefs_->setInt("Coinz", 120);
    prefs_->setFloat("ourCurrentSpeed", 1.5f);
    // A second write to the same key, which must replace the 120 and not add an entry.
    prefs_->setInt("Coinz", 130);
    prefs_->setInt("Bground", 2);
    settle();
    // Sorted by character code, so capitals come before small letters and "Tundra3sold" stands
    // ahead of "ourCurrentSpeed".
    const std::vector<std::pair<std::string, PrefValue>> expected = {
        {"Bground", PrefValue::ofInt(2)},
        {"Coinz", PrefValue::ofInt(130)},
        {"Tundra3sold", PrefValue::ofString("yes")},
        {"ourCurrentSpeed", PrefValue::ofFloat(1.5f)},
    };
    EXPECT_EQ(prefs_->entries(), expected);
}

// The returned text ends the full test name, as in Stores/PrefsContractTest.NanStaysNan/Sqlite, so
// it must be unique and usable in a filter.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsContractTest,
                         ::testing::Values(Store::Memory, Store::Sqlite, Store::SqliteReopened),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             switch (info.param) {
                                 case Store::Memory:
                                     return "Memory";
                                 case Store::Sqlite:
                                     return "Sqlite";
                                 case Store::SqliteReopened:
                                     return "SqliteReopened";
                             }
                             return "";
                         });

}  // namespace
}  // namespace engine
