package com.quillmoor.gameengine;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Timer;
import java.util.TimerTask;
import java.util.concurrent.TimeUnit;

/** Desktop notifications that are due later. They last only while the game runs. */
final class Reminders {
    /** Closing the window schedules reminders too; by this time the game has gone. */
    private static final long SHORTEST_DELAY_SECONDS = 1;

    private final Map<String, TimerTask> pending = new LinkedHashMap<>();
    private Timer timer;

    /** Replaces the reminder of the same identifier. One that is overdue shows in a moment. */
    synchronized void schedule(String identifier, String text, long delaySeconds) {
        cancel(identifier);
        TimerTask task = new TimerTask() {
            @Override
            public void run() {
                // A contact has no text until the player has chosen a language.
                if (takeIfPending(identifier, this) && !text.isEmpty()) Desktop.showNotification(text);
            }
        };
        pending.put(identifier, task);
        if (timer == null) timer = new Timer("reminders", true);
        timer.schedule(task, TimeUnit.SECONDS.toMillis(Math.max(delaySeconds, SHORTEST_DELAY_SECONDS)));
    }

    synchronized boolean isScheduled(String identifier) {
        return pending.containsKey(identifier);
    }

    /** In the order of scheduling, separated by commas. */
    synchronized String identifiers() {
        return String.join(",", pending.keySet());
    }

    synchronized void cancel(String identifier) {
        TimerTask task = pending.remove(identifier);
        if (task != null) task.cancel();
    }

    synchronized void cancelAll() {
        pending.clear();
        if (timer != null) timer.cancel();
        timer = null;
    }

    private synchronized boolean takeIfPending(String identifier, TimerTask task) {
        return pending.remove(identifier, task);
    }
}
