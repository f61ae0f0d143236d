/*
 * Follows labels and pictures through changes of language. Choose stores the language and then
 * dispatches the event; visible components react at once, and hidden ones catch up when they are
 * shown. Texts change immediately, while fonts arrive with a later step, which is why the font
 * checks come after Step.
 */
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/text/text_key.h"
#include "frame/text/ui_localization_image.h"
#include "support/app_fixture.h"

namespace {

using enum DataConstant::VHCountryNum;

class LocalizationTest : public AppTest {
 protected:
  // Key 0 stands for a label without a table text: it keeps the given words, and only its font can
  // change.
  Text& AddLabel(int key, std::string_view text = {}) {
    Node& node = Canvas().AddChild("Label");
    Text& label = node.Add<Text>(text);
    node.Add<UILocalization>(key);
    return label;
  }

  static void Choose(DataConstant::VHCountryNum language) {
    // Stored before the event goes out, so that listeners already find the new language when they
    // look it up.
    UserData::Inst().SetVHCountryNum(language);
    EventManager::Dispatch(VHEventType::LanguageChanged);
  }

  static std::string FontOf(const Text& label) { return label.GetFont() ? label.GetFont()->path : ""; }
};

TEST_F(LocalizationTest, AShownLabelFollowsAtOnceAndAHiddenOneWhenItShows) {
  Text& shown = AddLabel(txt::kSettings);
  Text& hidden = AddLabel(txt::kSettings);
  hidden.SetActive(false);
  Choose(kVHCountryNum_Ru);
  EXPECT_EQ(shown.GetText(), "Настройки");
  EXPECT_EQ(hidden.GetText(), "Settings");
  hidden.SetActive(true);
  EXPECT_EQ(hidden.GetText(), "Настройки");

  // A new key shows at once and replaces the old one for later changes of language as well.
  shown.GetNode().Get<UILocalization>()->ResetKey(txt::kMusic);
  EXPECT_EQ(shown.GetText(), "Музыка");
  Choose(kVHCountryNum_En);
  EXPECT_EQ(shown.GetText(), "Music");
}

TEST_F(LocalizationTest, WordsTakeTheLanguagesFontAndCountersKeepTheDefault) {
  Text& word = AddLabel(txt::kSettings);
  Text& counter = AddLabel(0, "120");
  Text& mixed = AddLabel(0, "3 cards");
  Choose(kVHCountryNum_Ko);
  Step();
  EXPECT_EQ(FontOf(word), "Font/Ko_sub");
  // "3 cards" contains letters and so counts as words, while the digits of "120" keep the default
  // font.
  EXPECT_EQ(FontOf(mixed), "Font/Ko_sub");
  EXPECT_EQ(FontOf(counter), "Font/BangoPro");
  EXPECT_EQ(counter.GetText(), "120");
}

TEST_F(LocalizationTest, AChangeOfLanguageFreesTheOldFontAndOvertakesOneStillLoading) {
  Text& label = AddLabel(txt::kSettings);
  Choose(kVHCountryNum_Ko);
  Step();
  // Held weakly, so that the test itself does not keep the font in memory.
  const std::weak_ptr<const Font> korean = label.GetFont();
  // French is requested and replaced before a step can deliver it; a font that arrives late must
  // not win over the Japanese one.
  Choose(kVHCountryNum_Fr);
  Choose(kVHCountryNum_Ja);
  Step();
  EXPECT_EQ(FontOf(label), "Font/Rounded_ja_sub");
  EXPECT_TRUE(korean.expired());
}

TEST_F(LocalizationTest, APictureFollowsTheLanguageAndFallsBackToEnglish) {
  // Stays hidden until its pictures are set, so the component first chooses when the node is
  // shown.
  Node& node = Canvas().AddChild("Picture").Hidden();
  const Image& image = node.Add<Image>();
  auto& pictures = node.Add<UILocalizationImage>();
  pictures.English = LoadSprite("SpriteAtlas/Kit/coin");
  pictures.German = LoadSprite("SpriteAtlas/CardSuitBg/cardback_1");
  node.SetActive(true);
  EXPECT_EQ(image.GetSprite(), pictures.English);
  Choose(kVHCountryNum_De);
  EXPECT_EQ(image.GetSprite(), pictures.German);
  // The node takes on the size of the picture.
  EXPECT_EQ(node.Size(), pictures.German.Size());
  // No Vietnamese picture was given, so the English one returns.
  Choose(kVHCountryNum_Vi);
  EXPECT_EQ(image.GetSprite(), pictures.English);
}

}  // namespace
