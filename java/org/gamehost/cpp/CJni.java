package org.gamehost.cpp;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Stand-in for the app's bridge class in the JNI tests: answers values from a table, records what
 * native code sends, and can be told to throw inside the next call of one method.
 */
public final class CJni {
    private static final Map<Integer, Integer> values = new HashMap<>();
    private static final List<Integer> messages = new ArrayList<>();
    private static final List<String> eventNames = new ArrayList<>();
    private static final List<String> eventData = new ArrayList<>();
    private static final List<String> logLines = new ArrayList<>();
    private static String throwIn = "";

    private CJni() {}

    // Bridge methods, called from native code.

    public static synchronized int vestaGetValue(int index) {
        throwIfAsked("vestaGetValue");
        Integer value = values.get(index);
        return value == null ? -1 : value;
    }

    public static synchronized void vestaSendMessage(int code) {
        throwIfAsked("vestaSendMessage");
        messages.add(code);
    }

    public static synchronized void onEventNew(String name, String data) {
        throwIfAsked("onEventNew");
        eventNames.add(name);
        eventData.add(data);
    }

    public static synchronized void logString(String text) {
        throwIfAsked("logString");
        logLines.add(text);
    }

    // Test controls and records, called from the test through JNI.

    public static synchronized void reset() {
        values.clear();
        messages.clear();
        eventNames.clear();
        eventData.clear();
        logLines.clear();
        throwIn = "";
    }

    public static synchronized void setValue(int index, int value) {
        values.put(index, value);
    }

    /** The next call of the named bridge method throws. */
    public static synchronized void throwNextIn(String method) {
        throwIn = method;
    }

    public static synchronized int messageCount() {
        return messages.size();
    }

    public static synchronized int message(int i) {
        return messages.get(i);
    }

    public static synchronized int eventCount() {
        return eventNames.size();
    }

    public static synchronized String eventName(int i) {
        return eventNames.get(i);
    }

    public static synchronized String eventData(int i) {
        return eventData.get(i);
    }

    public static synchronized int logCount() {
        return logLines.size();
    }

    public static synchronized String logLine(int i) {
        return logLines.get(i);
    }

    /** Live JVM threads of that name (native threads attached by the bridge carry one). */
    public static int threadsNamed(String name) {
        int n = 0;
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals(name)) {
                n++;
            }
        }
        return n;
    }

    private static void throwIfAsked(String method) {
        if (throwIn.equals(method)) {
            throwIn = "";
            throw new IllegalStateException(method + " failed on the Java side");
        }
    }
}
