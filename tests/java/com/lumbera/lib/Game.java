package com.lumbera.lib;

import java.nio.charset.StandardCharsets;

/**
 * Plays the game's part (Game.cpp). Texts cross as bytes here, so that no test leans on the
 * conversions that it checks.
 */
final class Game {
    static {
        System.loadLibrary("java-test-game");
    }

    private Game() {}

    /** Starts afresh, noting every callback and every line of the log. */
    static native void launch();
    /** Makes every request once and notes the answers that are not false or empty. */
    static native void requestEverything();
    static native void requestText(byte[] prompt);
    static native void requestFromNativeThread();
    /** Asks for the log-in id, tracks an event and finishes, without returning to Java between. */
    static native void passTextsThenFinish();
    static native void notePrice(int type);
    private static native byte[] takeNoteBytes();

    /** What was noted since the last time, a line each. */
    static String takeNotes() {
        return new String(takeNoteBytes(), StandardCharsets.UTF_8);
    }
}
