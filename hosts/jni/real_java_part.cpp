// The look-up, the conversions and the clean-up of a call to a static Java method.
#include "hosts/jni/real_java_part.h"

#include "engine/base/log.h"
#include "hosts/jni/java_classes.h"

namespace pasture::jni {
namespace {

// The room asked of the VM for local references in one call: the class, each string argument and a
// returned object take one apiece.
constexpr jint referencesPerCall = 8;
constexpr const char* stringType = "Ljava/lang/String;";

// The same path serves FindClass and, between L and a semicolon, the signature of a method that
// returns its own class.
const char* classPath(JavaClass owner) {
    switch (owner) {
    case JavaClass::Activity:
        return activityClass;
    case JavaClass::PlatformActivity:
        return platformActivityClass;
    case JavaClass::PlatformHelper:
        return platformHelperClass;
    case JavaClass::MediaPlayer:
        return mediaPlayerClass;
    case JavaClass::SharingBridge:
        break;
    }
    return sharingBridgeClass;
}

// Whatever is neither a float nor a bool is declared as a string, in step with toJava, which
// passes null if the value holds no text.
const char* argumentType(const JavaValue& argument) {
    if (std::holds_alternative<float>(argument)) {
        return "F";
    }
    return std::holds_alternative<bool>(argument) ? "Z" : stringType;
}

std::string resultType(const JavaCall& call) {
    switch (call.result) {
    case JavaResult::OwnClass:
        return std::string("L") + classPath(call.owner) + ";";
    case JavaResult::Float:
        return "F";
    case JavaResult::String:
        return stringType;
    case JavaResult::Void:
        break;
    }
    return "V";
}

// Builds the JNI descriptor that the method is looked up by. A string and a bool with a float
// result give (Ljava/lang/String;Z)F. It must match the Java declaration exactly, or the look-up
// throws.
std::string signature(const JavaCall& call) {
    std::string text = "(";
    for (const JavaValue& argument : call.arguments) {
        text += argumentType(argument);
    }
    return text + ")" + resultType(call);
}

// Each string becomes a new local reference, released when the caller's frame is popped. If it
// cannot be made, an exception is left pending for the caller to check. The text ends at its first
// zero byte.
jvalue toJava(JNIEnv* env, const JavaValue& argument) {
    if (const auto* number = std::get_if<float>(&argument)) {
        return {.f = *number};
    }
    if (const auto* flag = std::get_if<bool>(&argument)) {
        return {.z = static_cast<jboolean>(*flag)};
    }
    const auto* text = std::get_if<std::string>(&argument);
    return {.l = text != nullptr ? env->NewStringUTF(text->c_str()) : nullptr};
}

// Tells whether an exception was pending.
bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck() == JNI_TRUE;
    env->ExceptionClear();
    return pending;
}

// Most JNI functions must not be called while an exception is pending, so each step is checked
// before the next. Nothing is returned on failure. A void or OwnClass call that succeeds gives a
// default JavaValue instead, so the caller can still tell the two apart.
std::optional<JavaValue> lookUpAndCall(JNIEnv* env, const JavaCall& call) {
    const std::string name(call.method);
    jclass owner = env->FindClass(classPath(call.owner));
    if (clearException(env)) {
        return std::nullopt;
    }
    jmethodID method = env->GetStaticMethodID(owner, name.c_str(), signature(call).c_str());
    if (clearException(env)) {
        return std::nullopt;
    }
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(toJava(env, argument));
        if (clearException(env)) {
            return std::nullopt;
        }
    }

    JavaValue result;
    jobject object = nullptr;
    if (call.result == JavaResult::Void) {
        env->CallStaticVoidMethodA(owner, method, arguments.data());
    } else if (call.result == JavaResult::Float) {
        result = env->CallStaticFloatMethodA(owner, method, arguments.data());
    } else {
        object = env->CallStaticObjectMethodA(owner, method, arguments.data());
    }
    // Only an exception from the method itself is logged. A missing class or method ends the call
    // quietly above.
    if (clearException(env)) {
        engine::logWarning("%s.%s threw an exception", classPath(call.owner), name.c_str());
        return std::nullopt;
    }
    // The text is copied while the local reference is still alive. An object of the owner's class
    // is not converted, and its reference goes with the frame.
    if (call.result == JavaResult::String) {
        result = toText(env, static_cast<jstring>(object));
    }
    return result;
}

} // namespace

std::optional<JavaValue> RealJavaPart::call(const JavaCall& call) {
    void* found = nullptr;
    // GetEnv succeeds only on a thread that is attached to the VM. On another thread, or before
    // attach(), the call does nothing and returns nothing.
    if (vm == nullptr || vm->GetEnv(&found, JNI_VERSION_1_4) != JNI_OK) {
        return std::nullopt;
    }
    auto* env = static_cast<JNIEnv*>(found);
    // One frame of the game may make any number of calls, so each releases its own references.
    if (env->PushLocalFrame(referencesPerCall) != JNI_OK) {
        // A frame that cannot be pushed leaves an OutOfMemoryError pending.
        clearException(env);
        return std::nullopt;
    }
    std::optional<JavaValue> result = lookUpAndCall(env, call);
    // The result holds C++ values only, so it outlives the references dropped here.
    env->PopLocalFrame(nullptr);
    return result;
}

// The characters belong to the VM until released, so they are copied first. Null is tested
// beforehand because GetStringUTFChars does not accept it.
std::string toText(JNIEnv* env, jstring text) {
    const char* characters = text != nullptr ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (characters == nullptr) {
        return {};
    }
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

} // namespace pasture::jni
