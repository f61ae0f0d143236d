/*
 * Checks how structs described by RECORD_FIELDS are written as JSON and read back, including what
 * is kept when the input is partly wrong. Coin and Purse together cover numbers, text, enums,
 * nested records, pointers, optionals, lists and maps. Loaded feeds a single field and returns it
 * as it would be saved, so a case needs only a field, its input and the expected text.
 */
#include "frame/save/record.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "engine/platform/date_time.h"
#include "engine/platform/log.h"

namespace {

// The gap between 0 and 7 shows that an enum is stored as its number, not its position.
enum class Metal { Tin, Gold = 7 };

struct Coin {
  Metal metal = Metal::Tin;
  int worth = 1;

  RECORD_FIELDS(metal, worth)
  bool Repair() { return worth > 0; }
};

struct Purse {
  bool open = true;
  std::int64_t serial = 0;
  float weight = 2;
  std::string owner;
  // Differs from Coin's own default of 1, which tells a purse that kept its default coin from one
  // that got a fresh coin.
  Coin lucky{.worth = 5};
  std::shared_ptr<Coin> spare;
  std::optional<std::vector<std::vector<int>>> grid;
  std::map<int, bool> pockets;
  std::map<DateTime, Coin> found;

  RECORD_FIELDS(open, serial, weight, owner, lucky, spare, grid, pockets, found)
};

// The JSON of one field after loading `json`.
std::string Loaded(const std::string& field, const std::string& json) {
  Purse purse;
  // A bad field must never fail the record around it, so this holds for every case.
  EXPECT_TRUE(FromJson("{\"" + field + "\":" + json + "}", purse));
  return record::Write(purse).Find(field)->Dump();
}

TEST(RecordTest, WritesEveryKindOfFieldInOrderAndReadsItBack) {
  const std::string json =
      R"({"open":false,"serial":5000000000,"weight":0.5,"owner":"Zoë","lucky":{"metal":7,"worth":2},)"
      R"("spare":null,"grid":[[1,2],[]],"pockets":{"-1":true,"4":false},)"
      R"("found":{"2026-03-14T00:00:00":{"metal":0,"worth":3}}})";
  Purse purse;
  ASSERT_TRUE(FromJson(json, purse));
  EXPECT_EQ(purse.found.at(DateTime(2026, 3, 14)).worth, 3);
  EXPECT_EQ(ToJson(purse), json);
}

TEST(RecordTest, DropsTheSmallestThingThatIsBad) {
  const LogCapture quiet;
  // The damage stays as small as the type allows. In a list only the bad element goes, but a coin
  // whose Repair returns false goes as a whole: worth -1 brings back the purse's coin of 5, and a
  // spare coin of worth 0 becomes null. A number too large for an int is held at 2147483647, while
  // 1e300 does not fit a float and leaves the default of 2. The deeply nested list must not
  // exhaust the stack.
  const struct {
    std::string field, saved, loaded;
  } kCases[] = {
      {"open", "0", "true"},
      {"weight", "3", "3.0"},
      {"weight", "1e300", "2.0"},
      {"lucky", "null", R"({"metal":0,"worth":5})"},
      {"lucky", R"({"metal":7,"worth":-1})", R"({"metal":0,"worth":5})"},
      {"lucky", R"({"metal":"x","worth":9000000000,"unknown":1})", R"({"metal":0,"worth":2147483647})"},
      {"spare", R"({"metal":7})", R"({"metal":7,"worth":1})"},
      {"spare", R"({"worth":0})", "null"},
      {"grid", R"([[1,"2",3],null,4,[5]])", "[[1,3],[5]]"},
      {"grid", std::string(100'000, '[') + std::string(100'000, ']'), "[[]]"},
      {"pockets", R"({"x":true,"2":null,"3":true})", R"({"3":true})"},
      {"found", R"({"2026-13-45":{}})", "{}"},
  };
  for (const auto& [field, saved, loaded] : kCases) EXPECT_EQ(Loaded(field, saved), loaded) << field;
}

TEST(RecordTest, RefusesWhatIsNoRecord) {
  // Here the outermost value is at fault, so there is no record to fall back on and loading
  // reports failure.
  for (const char* json : {"", "null", "[]", "7", R"({"open":)"}) {
    Purse purse;
    EXPECT_FALSE(FromJson(json, purse)) << json;
  }
}

}  // namespace
