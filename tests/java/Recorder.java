package com.quillmoor.gameengine;

import java.lang.reflect.Field;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.StringJoiner;
import java.util.concurrent.Callable;
import java.util.concurrent.FutureTask;

/** The Java half of the tests' JavaSide. */
final class Recorder {
    private static final StringBuilder calls = new StringBuilder();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> failing = new HashSet<>();

    private Recorder() {}

    /** Returns the answer that the method is to give, or null when it is to run. */
    static String record(String method, Object... arguments) {
        if (!method.equals("getInstance")) {
            StringJoiner call = new StringJoiner(", ", method + "(", ")\0");
            for (Object argument : arguments) call.add(String.valueOf(argument));
            // A long game asks for a video every frame, and the heap is small.
            if (calls.length() > 1_000_000) calls.delete(0, calls.indexOf("\0", 500_000) + 1);
            calls.append(call);
        }
        if (failing.contains(method)) throw new IllegalStateException("made to fail");
        return answers.get(method);
    }

    /** Each is ended by a zero character. */
    static String calls() { return calls.toString(); }
    static void clearCalls() { calls.setLength(0); }

    static void answer(String method, String result) { answers.put(method, result); }
    static void fail(String method) { failing.add(method); }

    static void restore(String method) {
        answers.remove(method);
        failing.remove(method);
    }

    static void reset() throws ReflectiveOperationException {
        answers.clear();
        failing.clear();
        CommonFunction.getInstance().cancelAllNotifications();
        Field instance = CommonFunction.class.getDeclaredField("instance");
        instance.setAccessible(true);
        instance.set(null, null);
        clearCalls();
    }

    static boolean runs(String program) { return Desktop.succeeds(List.of(program)); }

    static boolean raise(String event) throws Exception {
        return runOnAnotherThread(() -> CommonFunction.class.getDeclaredMethod(event).invoke(null));
    }

    static boolean raiseCommon(String key, String value) throws Exception {
        return runOnAnotherThread(() -> {
            CommonFunction.onCommonCallback(key, value.equals("null") ? null : value);
            return null;
        });
    }

    private static boolean runOnAnotherThread(Callable<Object> work) throws Exception {
        FutureTask<Object> task = new FutureTask<>(work);
        new Thread(task).start();
        task.get();
        return true;
    }
}
