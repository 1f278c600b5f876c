package org.gamehost.cpp;

/** The app's class that declares the native entry points; the JNI tests call them from Java. */
public final class Game {
    private Game() {}

    public static native void sendVideoWatched();

    public static native void sendVideoStatus(int status);

    public static native void notifyItemBought(int index);

    public static native void notifyShowOurBigAd();

    public static native void sendOfferwallStatus(int status);

    /** A key went down (down true) or up; the code is passed on unchanged. */
    public static native void sendKeyEvent(int code, boolean down);

    /** The drawing context was created again after it was lost. */
    public static native void sendRendererRecreated();

    /**
     * Reports one purchase of the index from each of several Java threads at once, as billing
     * callbacks may arrive, and returns when all have reported.
     */
    public static void buyFromThreads(int index, int threads) throws InterruptedException {
        Thread[] workers = new Thread[threads];
        java.util.concurrent.CountDownLatch start = new java.util.concurrent.CountDownLatch(1);
        for (int i = 0; i < threads; i++) {
            workers[i] = new Thread(() -> {
                try {
                    start.await();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
                notifyItemBought(index);
            });
            workers[i].start();
        }
        start.countDown();
        for (Thread worker : workers) {
            worker.join();
        }
    }

    /** The video reports from a Java thread of their own. */
    public static void reportVideoFromThread(int status) throws InterruptedException {
        Thread worker = new Thread(() -> {
            sendVideoStatus(status);
            sendVideoWatched();
        });
        worker.start();
        worker.join();
    }
}
