// Sets Fontconfig up with the pack's fonts alone.
#include "tools/bake/svg/fonts.h"

#include <fontconfig/fontconfig.h>
#include <mutex>

namespace bake {
namespace {

// Any family falls back through ours. The last two have no bold face, so it is made for them.
constexpr const char* fontRules = R"(<fontconfig>
  <match target="pattern">
    <edit name="family" mode="append" binding="strong">
      <string>Comic Neue</string>
      <string>DejaVu Sans</string>
      <string>Lohit Devanagari</string>
      <string>WenQuanYi Micro Hei</string>
    </edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden"><bool>true</bool></edit>
  </match>
</fontconfig>)";

void configureFonts() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(fontRules), FcTrue);
    for (const char* file : fontFiles) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file));
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace

void usePackFonts() {
    static std::once_flag configured;
    std::call_once(configured, configureFonts);
}

} // namespace bake
