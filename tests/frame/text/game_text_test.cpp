/*
 * Compares the text table across all translated languages, with English as the reference for keys
 * and markup. KeysOf finds a language's keys by probing, since a missing text comes back as
 * "null", and MarkupOf reduces a text to the parts that code or the label depends on. A new key
 * therefore needs a text in each translated language and a new count here, or an entry in
 * IsLeftEmpty where a translation stays blank.
 */
#include "frame/text/game_text.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/player/user_data.h"
#include "support/app_fixture.h"

namespace {

using enum DataConstant::VHCountryNum;
using Language = DataConstant::VHCountryNum;
using GameTextTest = AppTest;

// The order matters to EachColumnHoldsItsOwnLanguage, which joins the language names in this
// sequence.
constexpr Language kTranslated[] = {kVHCountryNum_Zh, kVHCountryNum_En, kVHCountryNum_Ja, kVHCountryNum_De,
                                    kVHCountryNum_Ru, kVHCountryNum_Pl, kVHCountryNum_Pt, kVHCountryNum_Fr,
                                    kVHCountryNum_Sp, kVHCountryNum_It, kVHCountryNum_Ko, kVHCountryNum_Zht,
                                    kVHCountryNum_Vi};

std::string TextIn(Language language, int key) { return GameText::GetStringCfgOfKey(key, language); }

std::vector<int> KeysOf(Language language) {
  std::vector<int> keys;
  // Keys from 6000 up would go unnoticed. An empty text is not "null", so its key still counts as
  // present.
  for (int key = 0; key < 6000; ++key) {
    if (TextIn(language, key) != "null") keys.push_back(key);
  }
  return keys;
}

// Placeholders and tags, in order.
std::vector<std::string> MarkupOf(const std::string& text) {
  std::vector<std::string> markup;
  // Searching on from the next character finds neighbours too: "<b>{0}</b>" gives "<b>", "{0}" and
  // "</b>". A translation that swaps two placeholders therefore differs from the English text.
  for (size_t at = text.find_first_of("{<"); at != text.npos; at = text.find_first_of("{<", at + 1)) {
    markup.push_back(text.substr(at, text.find_first_of("}>", at) - at + 1));
  }
  return markup;
}

// Tells which translations are blank. The test uses it in both directions: these texts must be
// empty and all others must not, so filling one in means taking it out here.
bool IsLeftEmpty(Language language, int key) {
  if (key == txt::kMergeToMaxLevel) return language == kVHCountryNum_Ja || language == kVHCountryNum_Vi;
  return language == kVHCountryNum_Vi && (key >= txt::kFishHardDeal || key == txt::kNoEarlierMonths ||
                                          key == txt::kNoFutureMonths || key == txt::kPurchased);
}

TEST_F(GameTextTest, EveryLanguageHasEveryKeyWithTheMarkupOfTheEnglishText) {
  const std::vector<int> keys = KeysOf(kVHCountryNum_En);
  ASSERT_EQ(keys.size(), 307u);
  for (Language language : kTranslated) {
    EXPECT_EQ(KeysOf(language), keys) << language;
    for (int key : keys) {
      const std::string text = TextIn(language, key);
      // A blank text has no markup, so this also demands that the English text for a blank
      // translation has none.
      EXPECT_EQ(MarkupOf(text), MarkupOf(TextIn(kVHCountryNum_En, key))) << key << " in " << language;
      EXPECT_EQ(text.empty(), IsLeftEmpty(language, key)) << key << " in " << language;
    }
  }
}

TEST_F(GameTextTest, TheFontsHaveEveryCharacter) {
  Text& label = Canvas().AddChild("Label").Add<Text>();
  for (Language language : kTranslated) {
    for (int key : KeysOf(language)) {
      label.SetText(TextIn(language, key));
      EXPECT_FALSE(label.Overflows()) << key << " in " << language;
    }
  }
}

TEST_F(GameTextTest, EachColumnHoldsItsOwnLanguage) {
  std::string names;
  for (Language language : kTranslated) names += TextIn(language, txt::kLanguageName) + ",";
  EXPECT_EQ(names,
            "简体中文,English,日本語,Deutsch,Русский,Polski,Português,Français,Español,Italiano,한국어,"
            "繁體中文,Tiếng Việt,");
}

TEST_F(GameTextTest, SharedRowsAgree) {
  // Each pair of keys carries the same words, so a change to one row has to be made in the other
  // as well, in every language.
  const std::pair<int, int> pairs[] = {{53, 526},  {69, 413},  {71, 160},  {71, 414},   {75, 415},
                                       {464, 505}, {506, 775}, {551, 573}, {4003, 5003}};
  for (Language language : kTranslated) {
    for (auto [first, second] : pairs) EXPECT_EQ(TextIn(language, first), TextIn(language, second));
  }
}

TEST_F(GameTextTest, ALanguageWithoutTextsGivesNull) {
  // The player's language is set to None too, so that no text can come from there in place of the
  // requested language.
  UserData::Inst().SetVHCountryNum(kVHCountryNum_None);
  for (Language language : {kVHCountryNum_None, kVHCountryNum_Nl, kVHCountryNum_Id, kVHCountryNum_Th,
                            kVHCountryNum_Ar, Language(-1), Language(99)}) {
    EXPECT_TRUE(KeysOf(language).empty()) << language;
  }
}

TEST_F(GameTextTest, TextsKeepTheirBreaksAndSpacesAndTakeValues) {
  EXPECT_EQ(GameText::Get(txt::kBestToday), "Best\nToday");
  EXPECT_EQ(GameText::Get(txt::kChanceExpiresIn), "Chance expires in: ");
  // A value is put in as it is: braces inside it are neither filled again nor taken for a broken
  // placeholder.
  EXPECT_EQ(GameText::Format(txt::kLevel, "{0}{"), "Level {0}{");
  // A text without a placeholder leaves the value out.
  EXPECT_EQ(GameText::Format(txt::kSettings, 7), "Settings");
  UserData::Inst().SetVHCountryNum(kVHCountryNum_Zh);
  EXPECT_EQ(GameText::Format(txt::kLevel, 7), "第7关");
}

}  // namespace
