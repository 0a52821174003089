// Stands in for the share sheet, and declares the game's callbacks.
package com.quorvel.pasture;

final class SharingBridge {
    static boolean broken;

    static void SaveImageAndroidJNI(String file) {
        if (broken) {
            throw new IllegalStateException("nothing can share a picture");
        }
        Scenarios.calls.add("share " + file);
    }

    static native void isAdColonyAdAvailable();
    static native void AdColonyVideoShown();
    static native void saveShareCallback();
    static native void ScaleMyView(String height);
}
