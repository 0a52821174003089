// Stands in for the app's activity.
package com.quorvel.pasture;

final class PastureActivity {
    static PastureActivity showMore() { return note("showMore"); }
    static PastureActivity hideMore() { return note("hideMore"); }
    static PastureActivity mainScreenTrue() { return note("mainScreenTrue"); }
    static PastureActivity mainScreenFalse() { return note("mainScreenFalse"); }
    static PastureActivity getInstance() { return note("getInstance"); }
    static void call_multilang(String id) { note("language " + id); }

    private static PastureActivity note(String call) {
        Scenarios.calls.add(call);
        return new PastureActivity();
    }
}
