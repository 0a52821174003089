// The tests' own way into the game: see probe.cpp.
package com.quorvel.pasture;

final class Probe {
    static native void replaceGlContext(int width, int height);
    static native byte[] pixels();
    static native float callEveryOperation();
    static native boolean share();
    static native boolean isSharing();
    static native void recordInput();
    static native String recordedInput();
    static native void countForegroundNotices();
    static native int foregroundNotices();
    static native void crashAsTheProgramEnds();
}
