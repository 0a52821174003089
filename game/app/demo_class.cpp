// The calls that go out to the Java part.
#include "game/app/demo_class.h"

#include "engine/base/log.h"
#include "game/app/java_part.h"

namespace pasture {
namespace {

// Turns the game's requests into JavaCalls and hands them to the one Java part that connect
// stored. That pointer is borrowed and may be null, in which case a request is dropped and a
// question gets an empty answer. Method names, argument types and results have to match the Java
// side, as they form the signature.
JavaPart* java = nullptr;

std::optional<JavaValue> callJava(const JavaCall& call) {
    return java != nullptr ? java->call(call) : std::nullopt;
}

// A missing part, a failed call and an answer of another type all come back as Value{}, that is ""
// or 0. The value is copied out because the pointer from get_if leads into the local answer.
template <class Value>
Value askJava(const JavaCall& call) {
    const std::optional<JavaValue> answer = callJava(call);
    const Value* value = answer ? std::get_if<Value>(&*answer) : nullptr;
    return value != nullptr ? *value : Value{};
}

// The returned object is dropped, but OwnClass must stay, being part of the method's signature.
void tellActivity(std::string_view method) {
    callJava({.owner = JavaClass::Activity, .method = method, .result = JavaResult::OwnClass});
}

} // namespace

void demoClass::connect(JavaPart* javaPart) {
    java = javaPart;
}

void demoClass::ZUNPromotion_ShowMoreButton() {
    tellActivity("showMore");
}

void demoClass::ZUNPromotion_HideMoreButton() {
    tellActivity("hideMore");
}

void demoClass::ZUNPromotion_ShowHomeScreenPopup(bool on) {
    tellActivity(on ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    callJava({JavaClass::PlatformActivity, "showInterstitialAd"});
}

void demoClass::getInstance() {
    tellActivity("getInstance");
}

void demoClass::My_LanguageCodeIs(int id) {
    callJava({JavaClass::Activity, "call_multilang", {std::to_string(id)}});
}

std::string demoClass::deviceLanguage() {
    return askJava<std::string>({JavaClass::PlatformHelper, "getCurrentLanguage", {}, JavaResult::String});
}

// Tests only that the call got through, not what it returned.
bool demoClass::Open_Share_Sheet() {
    return callJava({JavaClass::SharingBridge, "SaveImageAndroidJNI", {std::string(sharedPictureFile)}})
        .has_value();
}

void demoClass::startSound(std::string_view file, float volume, bool loop) {
    callJava({JavaClass::MediaPlayer, "startSound", {std::string(file), volume, loop}});
}

void demoClass::stopSound(std::string_view file) {
    callJava({JavaClass::MediaPlayer, "stopSound", {std::string(file)}});
}

void demoClass::changeVolume(std::string_view file, float volume) {
    callJava({JavaClass::MediaPlayer, "changeVolume", {std::string(file), volume}});
}

float demoClass::GetSoundDuration(std::string_view file) {
    // A result of 0 may mean the very start of the song or no answer at all.
    const auto position = askJava<float>(
        {JavaClass::MediaPlayer, "getCurrentPosition", {std::string(file)}, JavaResult::Float});
    engine::logDebug("Current Pos == %f", position);
    return position;
}

} // namespace pasture
