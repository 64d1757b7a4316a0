package com.lumbera.lib;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Arrays;
import java.util.function.Function;

/** Writes down every call that it gets, a line each. */
final class RecordingDelegate implements InvocationHandler {
    private final StringBuilder calls = new StringBuilder();
    private final Function<Method, Object> answer;

    private RecordingDelegate(Function<Method, Object> answer) {
        this.answer = answer;
    }

    /** Becomes the game's delegate. */
    static RecordingDelegate install(Function<Method, Object> answer) {
        var recorder = new RecordingDelegate(answer);
        LBPaymentManager.setDelegate(Proxy.newProxyInstance(
                Delegate.class.getClassLoader(), new Class<?>[] {Delegate.class}, recorder));
        return recorder;
    }

    static RecordingDelegate install(boolean flag, String text) {
        return install(method -> method.getReturnType() == boolean.class ? flag : text);
    }

    String calls() {
        return calls.toString();
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) {
        calls.append(method.getName());
        calls.append(arguments == null ? "" : Arrays.toString(arguments)).append('\n');
        return answer.apply(method);
    }
}
