package org.gamehost.cpp;

/**
 * A bridge class from an older app build for the JNI tests: one method has another signature and
 * the others are absent, so native code finds none of the four.
 */
public final class CJniIncomplete {
    private CJniIncomplete() {}

    public static long vestaGetValue(long index) {
        return 7;
    }
}
