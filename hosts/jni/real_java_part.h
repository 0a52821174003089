// The Java part itself, reached through JNI.
#pragma once

#include "game/app/java_part.h"

#include <jni.h>

namespace pasture::jni {

class RealJavaPart : public JavaPart {
public:
    void attach(JavaVM* javaVm) { vm = javaVm; }

    // Leaves no exception pending and no local reference behind.
    std::optional<JavaValue> call(const JavaCall& call) override;

private:
    JavaVM* vm = nullptr;
};

// Empty for a null string.
[[nodiscard]] std::string toText(JNIEnv* env, jstring text);

} // namespace pasture::jni
