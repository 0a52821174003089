// The entries that a GL view calls.
package com.quorvel.pasture;

final class Renderer {
    static native void nativeSetFolders(String assets, String data);
    static native void nativeInit(int width, int height);
    static native void nativeResize(int width, int height);
    static native void nativeRender();
    static native void nativeTouchDown(int finger, float x, float y);
    static native void nativeTouchMove(int finger, float x, float y);
    static native void nativeTouchUp(int finger, float x, float y);
    static native void nativeTouchCancel();
    static native void nativeBackKey();
    static native void nativePause();
    static native void nativeResume();
}
