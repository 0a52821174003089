// Stands in for the advertising.
package com.quorvel.pasture;

final class PlatformActivity {
    static void showInterstitialAd() { Scenarios.calls.add("interstitial"); }
}
