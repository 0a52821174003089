// Stands in for a device that is set to German.
package com.quorvel.pasture;

final class PlatformHelper {
    static String getCurrentLanguage() { return "de"; }
    static void showMessageBox(String text, String title) { Scenarios.calls.add(title + ": " + text); }
}
