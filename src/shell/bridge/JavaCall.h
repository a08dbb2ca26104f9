#pragma once

#include <vector>

#include "engine/java/Jni.h"
#include "shell/bridge/CommonFunction.h"
#include "shell/bridge/JavaOptions.h"

/// How every operation of `CommonFunction` reaches its Java method. The method's descriptor follows from
/// the C++ types of the arguments and of the result.
namespace tessaroune::bridge {

using Arguments = std::vector<engine::java::Value>;

inline void append(Arguments& arguments, engine::java::Value value) {
    arguments.push_back(std::move(value));
}

inline void append(Arguments& arguments, const AdGeometry& ad) {
    arguments.insert(arguments.end(), {ad.position.x, ad.position.y, ad.size.width, ad.size.height,
                                       ad.screen.width, ad.screen.height, ad.frame.width, ad.frame.height});
}

template <class... Values>
Arguments argumentsOf(const Values&... values) {
    Arguments arguments;
    (append(arguments, values), ...);
    return arguments;
}

inline engine::java::ClassScope javaClass() {
    return {engine::java::environment(), javaClassName};
}

/// The Java singleton, valid for the life of the scope; null when it cannot be reached.
inline jobject getJavaInstance(engine::java::ClassScope& scope) {
    return scope.instanceFrom("getInstance");
}

/// Calls a method of the Java singleton. `neutral` is the result when that fails.
template <class Result, class... Values>
Result ask(const char* method, const Result& neutral, const Values&... values) {
    auto scope = javaClass();
    return std::get<Result>(scope.call(getJavaInstance(scope), method, argumentsOf(values...), neutral));
}

template <class... Values>
void call(const char* method, const Values&... values) {
    ask(method, std::monostate(), values...);
}

template <class... Values>
void callStatic(const char* method, const Values&... values) {
    javaClass().callStatic(method, argumentsOf(values...));
}

}  // namespace tessaroune::bridge
