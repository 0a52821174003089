// The tests. Each runs in a VM of its own: Scenarios NAME LIBRARY ASSETS.
package com.quorvel.pasture;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

final class Scenarios {
    static final List<String> calls = new ArrayList<>();
    private static final int WIDTH = 284;
    private static final int HEIGHT = 160;
    private static Path data;

    public static void main(String[] arguments) throws Exception {
        data = Files.createTempDirectory("pasture");
        try {
            System.load(arguments[1]);
            Renderer.nativeSetFolders(arguments[2], data.toString());
            Scenarios.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            for (File file : data.toFile().listFiles()) {
                file.delete();
            }
            Files.delete(data);
        }
    }

    static void launchAndCallbacks() throws Exception {
        SharingBridge.ScaleMyView("79");
        SharingBridge.isAdColonyAdAvailable();
        Renderer.nativeTouchDown(0, 1, 1);
        Renderer.nativePause();
        Renderer.nativeRender();
        expectCalls();

        Renderer.nativeInit(WIDTH, HEIGHT);
        expectCalls("language 10", "hideMore", "mainScreenFalse");

        SharingBridge.isAdColonyAdAvailable();
        expectSetting("isAdColonyAdAvailable=true");
        SharingBridge.AdColonyVideoShown();
        expectSetting("isAdColonyAdAvailable=false");
        expectCalls("AdColony ad Available: AdColony ad Available",
                    "AdColony Video Compelte: AdColony Video Compelte");

        SharingBridge.ScaleMyView("79");
        SharingBridge.ScaleMyView(null);
        expectSetting("Scale_Ratio=0.8");
    }

    static void outwardCalls() {
        launch();
        expect(Probe.callEveryOperation(), 12.5f);
        expectCalls("showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "getInstance", "language 19",
                    "interstitial", "start song.mp3 0.5 true", "volume song.mp3 0.25", "stop song.mp3");

        expect(Probe.share(), true);
        expectCalls("share Image_Save.png");
        SharingBridge.saveShareCallback();
        expect(Probe.isSharing(), false);
    }

    // An exception left pending would be thrown here as the native method returns.
    static void absentClassesAndMethods() {
        launch();
        expect(Probe.callEveryOperation(), 0f);
        SharingBridge.broken = true;
        expect(Probe.share(), false);
    }

    static void input() {
        launch();
        Probe.recordInput();
        Renderer.nativePause();
        Renderer.nativeBackKey();
        Renderer.nativeResume();

        Renderer.nativeTouchDown(3, 50, 40);
        Renderer.nativeTouchDown(4, 1, 1);
        Renderer.nativeTouchMove(3, 60, 150);
        Renderer.nativeTouchCancel();
        Renderer.nativeResize(2 * WIDTH, 2 * HEIGHT);
        Renderer.nativeTouchDown(0, 50, 40);
        Renderer.nativeTouchUp(0, 60, 40);
        // A Java part that drops the system's cancel: the finger comes down again before its lift.
        Renderer.nativeTouchDown(1, 100, 100);
        Renderer.nativeTouchDown(1, 200, 100);
        Renderer.nativeTouchUp(1, 200, 100);
        Renderer.nativeBackKey();
        Renderer.nativeRender();
        expect(Probe.recordedInput(), "down 100 240;move 120 20;cancel 120 20;down 50 280;up 60 280;"
                                          + "down 100 220;cancel 100 220;down 200 220;up 200 220;back;");
    }

    static void lostContext() {
        launch();
        Renderer.nativePause();
        Renderer.nativeRender();
        byte[] before = Probe.pixels();

        Probe.countForegroundNotices();
        Probe.replaceGlContext(WIDTH, HEIGHT);
        Renderer.nativeInit(WIDTH, HEIGHT);
        Renderer.nativeRender();
        expect(Arrays.equals(Probe.pixels(), before), true);
        expect(Probe.foregroundNotices(), 1);
        expectCalls();

        // The pictures were alike because they showed the splash, not because both were blank.
        Probe.recordInput();
        Renderer.nativeRender();
        expect(Arrays.equals(Probe.pixels(), before), false);
    }

    // The sound device opens on the side of the first frame, and is still opening as the program ends.
    static void exitRightAfterLaunch() {
        launch();
    }

    // A thread of the game crashes as the program ends, which still ends with status 0; the test must fail.
    static void crashAsTheProgramEnds() {
        launch();
        Probe.crashAsTheProgramEnds();
    }

    private static void launch() {
        Probe.replaceGlContext(WIDTH, HEIGHT);
        Renderer.nativeInit(WIDTH, HEIGHT);
        calls.clear();
    }

    private static void expectCalls(String... expected) {
        expect(calls, List.of(expected));
        calls.clear();
    }

    private static void expectSetting(String line) throws Exception {
        List<String> lines = Files.readAllLines(data.resolve("settings.txt"));
        if (!lines.contains(line)) {
            throw new AssertionError(line + " is not among " + lines);
        }
    }

    private static void expect(Object actual, Object expected) {
        if (!actual.equals(expected)) {
            throw new AssertionError("expected " + expected + " but got " + actual);
        }
    }
}
