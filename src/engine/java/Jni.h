#pragma once

#include <jni.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::java {

/// For the main thread. Waits for the `Machine` to start; null when there is none, or it failed.
JNIEnv* environment();

/// Texts cross as UTF-16: JNI's own "UTF" functions garble every character beyond U+FFFF. What is not a
/// character becomes the replacement character, and a null string the empty text.
jstring toJavaString(JNIEnv* env, std::string_view text);
std::string fromJavaString(JNIEnv* env, jstring text);

/// An argument or a result: void, boolean, int, long, float or String.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, std::string>;

/// Calls into one Java class. A method's descriptor follows from the types of the values. No exception is
/// left pending, and every local reference made through the scope goes with it.
class ClassScope {
public:
    /// `env` may be null. The name is written with slashes.
    ClassScope(JNIEnv* env, std::string className);
    ClassScope(const ClassScope&) = delete;
    ClassScope& operator=(const ClassScope&) = delete;
    ~ClassScope();

    /// The class has been found.
    explicit operator bool() const { return class_ != nullptr; }

    /// The instance that a static method without arguments returns; null when there is none.
    jobject instanceFrom(const char* accessor);

    /// `neutral` has the type of the result, and is the result when there is no class or receiver, or
    /// when the method is missing or throws. Those two are logged.
    Value call(jobject receiver, const char* method, const std::vector<Value>& arguments,
               const Value& neutral = {});
    Value callStatic(const char* method, const std::vector<Value>& arguments, const Value& neutral = {});

    struct NativeMethod {
        const char* name;
        const char* descriptor;
        void* function;
    };

    void registerNatives(std::span<const NativeMethod> methods);

private:
    Value invoke(jobject receiver, const char* method, const std::vector<Value>& arguments,
                 const Value& neutral);
    bool failed(const char* method);

    JNIEnv* env_;
    std::string className_;
    jclass class_ = nullptr;
};

}  // namespace engine::java
