/*
 * Holds the plan of the deal tables: which ids each table has, how hard their deals should be, and
 * which deals are given instead of made. The generator looks up a level's pool here, asks for a
 * fixed deal first, and falls back on the pool's bands. The checker walks the same pools in the
 * same order. All of it is constant once built, so threads can share it.
 */
#include "deals/pools.h"

#include <utility>

namespace deals {
namespace {

constexpr bool kDrawOne = false;
constexpr bool kDrawThree = true;

// The four bands from easy to very hard meet without gaps or overlap: a rate of 39 is hard and 40
// is medium. The first-steps band is the top part of the easy one. Rates of 0 and 1 fall in none
// of them.
constexpr Band kFirstSteps{90, 100};
constexpr Band kEasy{70, 100};
constexpr Band kMedium{40, 69};
constexpr Band kHard{16, 39};
constexpr Band kVeryHard{2, 15};

// Both ends of a range are included, and the single ids follow all ranges. The order matters:
// table rows are written in it, and the first id is where the generator starts counting bands.
std::vector<int> Ids(std::initializer_list<std::pair<int, int>> ranges, std::vector<int> singles = {}) {
  std::vector<int> ids;
  for (const auto& [first, last] : ranges) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  }
  ids.insert(ids.end(), singles.begin(), singles.end());
  return ids;
}

constexpr bool kRowsOnly = false;
constexpr bool kAlsoDefault = true;

// One deal for all ids from first_id to last_id of a table. is_default says whether the deal also
// answers a lookup of kDefaultId, which is decided apart from the range.
struct Fixed {
  std::string_view table;
  int first_id;
  int last_id;
  bool is_default;
  std::string_view deal;
};

// At most one entry of a table is marked as default, since the first match is taken. The first
// Draw3Cfg entry spans only kDefaultId, so it serves as the default and matches no row, while
// 10002 has a deal of its own.
constexpr Fixed kFixedDeals[] = {
    {"Draw1Cfg", 1, 1, kRowsOnly,
     "2_1; 4_13,2_2; 1_9,3_3,2_3; 4_9,4_2,2_12,2_4; 1_11,1_13,2_13,2_6,3_10; 4_8,2_9,1_4,2_8,3_2,3_12; "
     "1_6,1_3,3_9,2_10,2_11,3_11,2_5; 3_13,4_10,3_7,3_4,4_6,4_11,1_7,3_8,4_5,4_12,1_10,4_7,1_2,1_1,4_4,"
     "3_6,3_1,3_5,1_12,4_1,4_3,2_7,1_8,1_5"},
    {"Draw3Cfg", kDefaultId, kDefaultId, kAlsoDefault,
     "2_1;1_8,2_2;1_1,1_2,2_3;3_7,3_12,3_13,1_4;4_9,4_10,2_8,3_3,4_5;3_8,1_12,4_13,3_5,3_2,1_6;1_7,3_9,"
     "1_13,2_13,1_10,3_1,2_7;2_11,4_4,1_11,4_6,2_10,1_9,1_5,4_1,4_2,3_11,2_9,4_11,3_4,4_8,1_3,2_6,3_10,"
     "2_12,2_5,3_6,4_7,2_4,4_12,4_3"},
    {"Draw3Cfg", 10002, 10002, kRowsOnly,
     "4_9;3_8,4_13;3_11,1_10,4_12;3_9,2_12,4_1,2_10;4_11,4_10,3_2,1_12,3_6;2_8,1_8,1_11,1_3,3_5,4_2;2_9,"
     "1_6,2_4,3_10,1_7,2_13,3_13;3_1,1_4,2_2,1_5,3_7,4_4,4_6,4_7,3_3,2_1,1_2,1_13,1_1,2_7,2_6,2_5,1_9,4_5,"
     "2_11,2_3,4_8,3_12,4_3,3_4"},
    {"ChallengeCfg", 20001, 20001, kAlsoDefault,
     "1_13;4_13,4_2;3_3,2_3,3_13;4_5,1_6,3_2,4_3;4_4,1_10,2_9,2_10,1_12;4_6,2_6,3_4,3_10,4_7,3_1;2_13,1_8,"
     "3_5,4_12,2_2,4_11,3_6;1_11,4_9,1_9,2_5,1_5,2_7,3_8,2_1,4_10,3_7,1_7,2_12,4_8,1_4,3_12,2_11,3_9,1_1,"
     "3_11,1_2,1_3,4_1,2_4,2_8"},
    {"TravelDraw1Cfg", 30001, 30001, kAlsoDefault,
     "1_5;2_8,3_10;2_7,1_4,3_13;1_7,2_13,2_5,2_4;4_1,2_6,2_10,1_2,3_8;3_4,1_9,1_8,4_13,4_6,3_3;3_1,4_2,"
     "1_3,1_11,3_5,3_12,4_7;2_2,3_11,3_2,4_10,1_12,2_9,3_6,4_3,4_9,3_9,4_4,2_12,1_10,1_6,4_8,1_13,3_7,1_1,"
     "4_11,2_3,4_5,2_1,4_12,2_11"},
    {"TravelDraw1Cfg", 30002, 30002, kRowsOnly,
     "4_2;4_4,3_10;2_5,1_8,2_4;2_2,3_2,2_12,2_3;1_9,1_2,3_1,3_7,2_1;1_4,1_12,4_6,3_11,4_3,4_8;1_7,3_12,"
     "2_8,3_6,1_1,3_9,4_13;4_12,2_11,3_4,2_10,3_13,1_10,4_9,2_7,4_10,4_11,1_13,1_3,1_6,3_3,1_11,3_5,1_5,"
     "4_5,2_9,2_13,2_6,4_1,3_8,4_7"},
    {"TravelDraw1HardCfg", 32401, 33000, kAlsoDefault,
     "1_9;4_6,2_10;1_13,1_5,4_3;1_8,1_3,2_5,3_11;2_6,3_4,3_1,1_12,3_2;2_2,2_7,1_7,4_1,2_9,2_12;4_4,3_7,"
     "4_12,4_8,4_5,4_11,1_2;1_10,4_13,3_3,3_6,1_1,2_3,3_5,1_6,3_12,4_7,1_11,3_10,4_2,4_10,1_4,3_9,3_13,"
     "4_9,2_1,2_11,3_8,2_13,2_4,2_8"},
    {"TravelDraw3Cfg", 340001, 340001, kAlsoDefault,
     "1_8;1_1,3_12;3_13,1_7,1_11;2_4,2_8,4_5,3_4;1_2,1_6,3_11,2_9,4_9;4_13,4_12,4_8,4_7,1_13,4_11;3_10,"
     "1_10,3_1,4_1,2_10,1_5,2_2;4_6,4_4,3_2,4_3,3_9,3_5,1_9,2_11,4_10,1_3,3_8,4_2,3_3,3_7,1_4,2_12,2_1,"
     "3_6,1_12,2_3,2_5,2_13,2_6,2_7"},
    {"TravelDraw3HardCfg", 36001, 36001, kAlsoDefault,
     "1_11;2_13,1_12;4_3,1_9,2_10;2_1,4_1,3_1,1_10;1_6,3_5,3_2,3_12,2_8;2_11,3_9,2_9,2_6,4_2,2_5;4_9,4_8,"
     "4_7,3_10,1_7,1_3,4_4;4_6,4_11,3_8,1_5,1_2,3_7,2_3,1_1,4_13,3_13,1_4,3_3,2_4,4_5,3_6,1_8,4_12,2_12,"
     "1_13,4_10,2_7,3_4,2_2,3_11"},
};

}  // namespace

// Built on the first call, which the language makes safe across threads, and kept until the
// program ends, so references to a pool and views of its names stay valid.
const std::vector<Pool>& Pools() {
  // A hard level is always followed by an easy one.
  static const std::vector<Band> mixed = {kEasy, kMedium, kEasy, kHard, kEasy, kMedium, kHard};
  // The gaps between these ids would upset a rotation of bands, which goes by the distance from
  // the first id; the pool that uses them has a single band.
  static const std::vector<int> country_variants =
      Ids({{50101, 50120}}, {50304, 50704, 50707, 50711, 50904, 51004, 51006, 51007, 51008, 51013});
  // Pools of the same table must stay next to each other, because the checker takes a change of
  // table as the sign to play its default deal. In the mixed pools the rotation has length seven:
  // id 57 is 6 places after 51 and hard, and id 58 wraps round to easy.
  static const std::vector<Pool> pools = {
      {"draw one, first", "Draw1Cfg", kDrawOne, Ids({{1, 20}}), {kFirstSteps}, /*won_by_hints=*/true},
      {"draw one, gentle", "Draw1Cfg", kDrawOne, Ids({{21, 50}}), {kEasy}},
      {"draw one, mixed", "Draw1Cfg", kDrawOne, Ids({{51, 1600}, {2001, 2006}}), mixed},
      {"draw one, countries", "Draw1Cfg", kDrawOne, country_variants, {kFirstSteps}, /*won_by_hints=*/true},
      {"draw three, gentle", "Draw3Cfg", kDrawThree, Ids({{10002, 10050}}), {kEasy}},
      {"draw three, mixed", "Draw3Cfg", kDrawThree, Ids({{10051, 10760}}), mixed},
      {"challenge 1", "ChallengeCfg", kDrawOne, Ids({{20001, 20371}}), {kEasy}},
      {"challenge 2", "ChallengeCfg", kDrawOne, Ids({{40001, 40371}}), {kMedium, kHard}},
      {"challenge 3", "ChallengeCfg", kDrawThree, Ids({{60001, 60371}}), {kMedium, kHard}},
      {"travel one, simple", "TravelDraw1Cfg", kDrawOne, Ids({{30001, 30100}}), {kEasy}},
      {"travel one, common", "TravelDraw1Cfg", kDrawOne, Ids({{31001, 31200}}), {kMedium}},
      {"travel one, hard", "TravelDraw1HardCfg", kDrawOne, Ids({{32002, 32400}}), {kHard}},
      {"travel one, unused", "TravelDraw1HardCfg", kDrawOne, Ids({{32401, 33000}}), {Band()}},
      {"travel one, hard 2", "TravelDraw1HardCfg", kDrawOne, Ids({{33001, 33240}}), {kVeryHard}},
      {"travel three, simple", "TravelDraw3Cfg", kDrawThree, Ids({{340001, 340050}}), {kEasy}},
      {"travel three, common", "TravelDraw3Cfg", kDrawThree, Ids({{350001, 350050}}), {kMedium}},
      {"travel three, hard", "TravelDraw3HardCfg", kDrawThree, Ids({{36001, 36150}}), {kHard}},
      {"travel three, hard 2", "TravelDraw3HardCfg", kDrawThree, Ids({{37001, 37100}}), {kVeryHard}},
  };
  return pools;
}

// An empty result means that the deal has to be generated. In TravelDraw1HardCfg, id 32500 lies
// within 32401 to 33000 and gets that entry's deal, as does kDefaultId. In Draw1Cfg, kDefaultId
// finds nothing, because the table's one entry is for rows only.
std::string_view FixedDeal(std::string_view table, int id) {
  for (const Fixed& fixed : kFixedDeals) {
    if (fixed.table != table) continue;
    if (id == kDefaultId ? fixed.is_default : id >= fixed.first_id && id <= fixed.last_id) return fixed.deal;
  }
  return {};
}

// The generator swaps the id before anything else, so 10759 also takes over the band of 10009,
// which is easy; its own place in the mixed pool would be medium.
int OriginalOf(int id) { return id == 10759 ? 10009 : id; }

// Matters for generated rows, thus 2 to 10 and 50904; row 1 is fixed and already has its blanks.
bool IsWrittenWithBlanks(int id) { return id <= 10 || id == 50904; }

}  // namespace deals
