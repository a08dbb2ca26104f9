/*
 * Calls Java methods by name through JNI and turns an exception into a log line and a fallback
 * value. A ClassScope opens a frame of local references and looks up the class; a call then builds
 * a descriptor from the C++ values, converts the arguments, invokes the method, and asks failed()
 * after steps that may throw. Strings cross as UTF-16, since JNI's own UTF-8 form differs from the
 * standard one. Objects obtained in a scope are valid only until its destructor pops the frame.
 */
#include "engine/java/Jni.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine::java {
namespace {

constexpr jint localReferencesPerScope = 32;

constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogatesPerHalf = 0x400;

bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + surrogatesPerHalf;
}

const char* descriptorOf(const Value& value) {
    // Indexed by the alternative that the variant holds, so the order here must be that of Value's
    // alternatives.
    constexpr std::array<const char*, std::variant_size_v<Value>> byType{"V", "Z", "I",
                                                                         "J", "F", "Ljava/lang/String;"};
    return byType.at(value.index());
}

// An int and a string with a bool result give "(ILjava/lang/String;)Z".
std::string descriptorOf(const std::vector<Value>& arguments, const Value& result) {
    std::string descriptor = "(";
    for (const Value& argument : arguments) descriptor += descriptorOf(argument);
    return descriptor + ')' + descriptorOf(result);
}

struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJavaString(env, value)}; }
};

/// Makes the JNI call that suits the result's type: on the receiver, or on the class when there is none.
struct Invocation {
    JNIEnv* env;
    jclass owner;
    jobject receiver;
    jmethodID method;
    const jvalue* arguments;

    template <class OnObject, class OnClass>
    auto call(OnObject onObject, OnClass onClass) const {
        return receiver ? (env->*onObject)(receiver, method, arguments)
                        : (env->*onClass)(owner, method, arguments);
    }

    Value operator()(std::monostate) const {
        call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        return {};
    }
    Value operator()(bool) const {
        return call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != 0;
    }
    Value operator()(int) const { return call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA); }
    Value operator()(std::int64_t) const {
        return call(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA);
    }
    Value operator()(float) const { return call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA); }
    Value operator()(const std::string&) const {
        jobject text = call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // After an exception the returned reference means nothing. The exception stays pending for
        // the caller to handle.
        return env->ExceptionCheck() ? std::string() : fromJavaString(env, static_cast<jstring>(text));
    }
};

/// Clears the pending exception and says what it was.
std::string takeException(JNIEnv* env) {
    jthrowable exception = env->ExceptionOccurred();
    // Has to come before the lookup of toString(), because JNI allows few calls while an exception
    // is pending.
    env->ExceptionClear();
    jclass type = env->GetObjectClass(exception);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    const Value description = Invocation{env, type, exception, toString, nullptr}(std::string());
    // toString() may throw too; the description is then empty.
    env->ExceptionClear();
    return std::get<std::string>(description);
}

}  // namespace

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    // A character takes no more units than it has UTF-8 bytes. The extra one keeps data() from
    // being null for an empty text.
    units.reserve(text.size() + 1);
    for (const char32_t character : decodeUtf8Leniently(text)) {
        if (character < firstPaired) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200: the pair D83D
            // DE00.
            units.push_back(
                static_cast<jchar>(highSurrogates + (character - firstPaired) / surrogatesPerHalf));
            units.push_back(
                static_cast<jchar>(lowSurrogates + (character - firstPaired) % surrogatesPerHalf));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    const jsize length = text ? env->GetStringLength(text) : 0;
    if (length == 0) return {};
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());

    std::u32string characters;
    for (const char32_t unit : units) {
        // Joins a pair once its second half arrives. A half without its partner stays as it is,
        // and encodeUtf8() makes it the replacement character.
        if (!characters.empty() && isAmong(highSurrogates, characters.back()) &&
            isAmong(lowSurrogates, unit)) {
            characters.back() = firstPaired + (characters.back() - highSurrogates) * surrogatesPerHalf +
                                (unit - lowSurrogates);
        } else {
            characters += unit;
        }
    }
    return encodeUtf8(characters);
}

ClassScope::ClassScope(JNIEnv* env, std::string className) : env_(env), className_(std::move(className)) {
    if (!env_) return;
    // Without a frame there is nothing to pop, so env_ is cleared for the destructor's sake.
    if (env_->PushLocalFrame(localReferencesPerScope) != JNI_OK) {
        env_->ExceptionClear();
        env_ = nullptr;
        return;
    }
    class_ = env_->FindClass(className_.c_str());
    // env_ stays set when the class is not found, as the frame is still to be popped; the methods
    // below then return their fallback.
    if (!class_) env_->ExceptionClear();
}

ClassScope::~ClassScope() {
    if (env_) env_->PopLocalFrame(nullptr);
}

jobject ClassScope::instanceFrom(const char* accessor) {
    if (!class_) return nullptr;
    // The accessor must be static, take nothing and return the class itself: for
    // "java/lang/Runtime" the descriptor is "()Ljava/lang/Runtime;".
    jmethodID id = env_->GetStaticMethodID(class_, accessor, ("()L" + className_ + ';').c_str());
    if (failed(accessor)) return nullptr;
    jobject instance = env_->CallStaticObjectMethodA(class_, id, nullptr);
    return failed(accessor) ? nullptr : instance;
}

Value ClassScope::call(jobject receiver, const char* method, const std::vector<Value>& arguments,
                       const Value& neutral) {
    // A null receiver has to stop here, because invoke() would take it for a static call.
    return receiver ? invoke(receiver, method, arguments, neutral) : neutral;
}

Value ClassScope::callStatic(const char* method, const std::vector<Value>& arguments, const Value& neutral) {
    return invoke(nullptr, method, arguments, neutral);
}

void ClassScope::registerNatives(std::span<const NativeMethod> methods) {
    if (!class_) return;
    for (const NativeMethod& method : methods) {
        // JNI only reads the two texts.
        const JNINativeMethod entry{const_cast<char*>(method.name), const_cast<char*>(method.descriptor),
                                    method.function};
        // One at a time, so that a method which the class lacks is logged and the others are still
        // registered.
        env_->RegisterNatives(class_, &entry, 1);
        failed(method.name);
    }
}

Value ClassScope::invoke(jobject receiver, const char* method, const std::vector<Value>& arguments,
                         const Value& neutral) {
    if (!class_) return neutral;
    // The type of `neutral` stands for the result's, so a caller that expects a Java long must
    // pass a std::int64_t, not an int.
    const std::string descriptor = descriptorOf(arguments, neutral);
    jmethodID id = receiver ? env_->GetMethodID(class_, method, descriptor.c_str())
                            : env_->GetStaticMethodID(class_, method, descriptor.c_str());
    if (failed(method)) return neutral;

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env_}, argument));
        // Making a string can throw, and the exception must be cleared before the next JNI call.
        if (failed(method)) return neutral;
    }
    const Value result = std::visit(Invocation{env_, class_, receiver, id, values.data()}, neutral);
    return failed(method) ? neutral : result;
}

// Clears the exception as well as reporting it, so asking twice gives true only once.
bool ClassScope::failed(const char* method) {
    if (!env_->ExceptionCheck()) return false;
    log("Java call %s.%s failed: %s", className_.c_str(), method, takeException(env_).c_str());
    return true;
}

}  // namespace engine::java
