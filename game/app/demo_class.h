// Everything that passes between the game and the Java part. A method that the Java part lacks is skipped.
#pragma once

#include <string>
#include <string_view>

namespace pasture {

class JavaPart;

inline constexpr std::string_view sharedPictureFile = "Image_Save.png";

class demoClass {
public:
    demoClass() = delete;

    static void connect(JavaPart* javaPart);

    static void ZUNPromotion_ShowMoreButton();
    static void ZUNPromotion_HideMoreButton();
    static void ZUNPromotion_ShowHomeScreenPopup(bool on);
    static void ShowFullScreenAd();
    static void Initialize_AdmobBanner() {}
    // The title screen's back key. What follows is up to the Java part.
    static void getInstance();

    static void My_LanguageCodeIs(int id);
    // The device's two-letter code, or nothing.
    [[nodiscard]] static std::string deviceLanguage();

    // False when there is no share sheet, and so nobody to say that it has closed.
    [[nodiscard]] static bool Open_Share_Sheet();

    static void startSound(std::string_view file, float volume, bool loop);
    static void stopSound(std::string_view file);
    static void changeVolume(std::string_view file, float volume);
    // How far the song has played, in seconds; not its length.
    [[nodiscard]] static float GetSoundDuration(std::string_view file);

    // Squeezes the running scene to `ScalePixels` per cent, to leave room for the banner below it.
    static void ScaleMyView_Global();
};

// The Java part's callbacks. They must arrive on the rendering thread.
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();
void ScaleMyView(std::string_view bannerText);

} // namespace pasture
