/*
 * Checks that a translated image picks its texture by the device's locale, restarting the game for
 * each locale so that the new one takes effect.
 */
#include "app/common/translate_image.h"

#include "app/shell/game_manager.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

using TranslateImageTest = EngineTest;

TEST_F(TranslateImageTest, ShowsTheSpanishPictureInSpanishAndOtherwiseTheEnglishOne) {
  // French stands for a language without a picture of its own, so "fr" has to end at
  // splash_logo_en.png, while the region in "es-MX" must not keep it from splash_logo_es.png.
  for (const auto& [locale, suffix] : {std::pair{"es-MX", "es"}, {"fr", "en"}}) {
    device.device.locale = locale;
    Restart();
    Place<GameManager>();
    UiImage& image = Place<UiImage>();
    auto& translated = image.node().Add<TranslateImage>();
    translated.imgName = "splash_logo";
    translated.Setup();
    ASSERT_TRUE(image.sprite());
    EXPECT_EQ(image.sprite()->texture,
              engine().resources().Load<Texture>(fmt::format("textures/Logos/splash_logo_{}.png", suffix)));
  }
}

}  // namespace
}  // namespace bawl
