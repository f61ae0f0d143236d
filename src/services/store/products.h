/*
 * Lists the products on sale as tables fixed at compile time and finds one by its id. The steps of
 * the merge event come first, because the main table takes their ids from them and so cannot
 * disagree with them. The ids point to string constants, and a pointer or reference to a row stays
 * valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>

struct IAPConfigData {
  const char* m_Id;
  int m_pGoldNum;  // 0 for what the events sell
  bool m_bRemoveAD;
  const char* m_DefaultPrice;  // shown until the store has answered
};

// One step of the merge event's offer: a paid pack, which unlocks a free one.
struct OneAndOneGiftCfg {
  // The arguments go pack by pack while the fields go kind by kind: 300, 7, 120, 3 sets
  // m_nGoldNum1 to 300, m_nActivityNum1 to 7, m_nGoldNum2 to 120 and m_nActivityNum2 to 3.
  constexpr OneAndOneGiftCfg(const char* id, int gold1, int activity1, int gold2, int activity2)
      : m_nGoldNum1(gold1),
        m_nGoldNum2(gold2),
        m_nActivityNum1(activity1),
        m_nActivityNum2(activity2),
        m_nIAPID(id) {}

  int m_nGoldNum1;
  int m_nGoldNum2;
  int m_nActivityNum1;
  int m_nActivityNum2;
  const char* m_nIAPID;
};

namespace products {

inline constexpr char kTreasureDig[] = "varnholt.zazidov.solitaire.treasuredig";
inline constexpr char kPinataGift[] = "varnholt.zazidov.solitaire.pinatagift";

// A row's index is the step that GrantMergePack compares with GetOneAndOneCurIndex, so the order
// matters.
inline constexpr std::array<OneAndOneGiftCfg, 5> kOneAndOneGifts = {{
    {"varnholt.zazidov.solitaire.mergecinderella1", 300, 7, 120, 3},
    {"varnholt.zazidov.solitaire.mergecinderella2", 600, 14, 240, 6},
    {"varnholt.zazidov.solitaire.mergecinderella3", 900, 21, 360, 9},
    {"varnholt.zazidov.solitaire.mergecinderella4", 1500, 28, 600, 12},
    {"varnholt.zazidov.solitaire.mergecinderella5", 3000, 35, 1200, 15},
}};

// The shop shows the first rows by position.
inline constexpr std::array<IAPConfigData, 14> kAll = {{
    {"varnholt.zazidov.solitaire.removeadgift", 2000, true, "$4.99"},
    {"varnholt.zazidov.solitaire.goldgift1", 400, false, "$0.99"},
    {"varnholt.zazidov.solitaire.goldgift2", 1400, false, "$2.99"},
    {"varnholt.zazidov.solitaire.goldgift3", 4400, false, "$8.99"},
    {"varnholt.zazidov.solitaire.goldgift4", 10000, false, "$19.99"},
    {"varnholt.zazidov.solitaire.goldgift5", 16000, false, "$29.99"},
    {"varnholt.zazidov.solitaire.goldgift6", 23000, false, "$39.99"},
    {kTreasureDig, 0, false, "$2.99"},
    {kPinataGift, 0, false, "$1.99"},
    {kOneAndOneGifts[0].m_nIAPID, 0, false, "$0.99"},
    {kOneAndOneGifts[1].m_nIAPID, 0, false, "$1.99"},
    {kOneAndOneGifts[2].m_nIAPID, 0, false, "$2.99"},
    {kOneAndOneGifts[3].m_nIAPID, 0, false, "$4.99"},
    {kOneAndOneGifts[4].m_nIAPID, 0, false, "$9.99"},
}};

// Bound to the position and not to the id, so this product must stay in row 0.
inline constexpr const IAPConfigData& kRemoveAds = kAll[0];

// Null for an unknown id.
constexpr const IAPConfigData* Find(std::string_view id) {
  // Compares the characters, not the pointers, so an id built at run time matches too.
  for (const IAPConfigData& product : kAll) {
    if (id == product.m_Id) return &product;
  }
  return nullptr;
}

}  // namespace products
