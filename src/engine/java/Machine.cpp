#include "engine/java/Machine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/java/Jni.h"

#ifdef __SANITIZE_ADDRESS__
/// The JVM keeps what it allocates until the process ends, in places where the leak checker does not look.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}

/// GCC 12's sanitizer guesses the bounds of libjvm's thread-local storage, at times wrongly, and its leak
/// check then crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine::java {
namespace {

constexpr jint jniVersion = JNI_VERSION_10;

constexpr std::array baseFlags{
    // The Java side is small and mostly idle: start fast, stay small, and do not wake up for nothing.
    "-Xshare:auto",
    "-XX:+UseSerialGC",
    "-Xint",
    "-Xms2m",
    "-Xmx24m",
    "-XX:ReservedCodeCacheSize=8m",
    "-XX:-UsePerfData",
    "-XX:+UnlockDiagnosticVMOptions",
    "-XX:GuaranteedSafepointInterval=0",
    "-XX:AsyncDeflationInterval=0",
    "-XX:+DisableAttachMechanism",
    // SIGTERM and SIGINT stay the host's, which saves before it exits.
    "-Xrs",
    // The JVM fences the main thread's stack in at this size, and its own default is 1 MB.
    "-Xss8m",
    // Other programs get their arguments in this encoding, whatever the locale.
    "-Dfile.encoding=UTF-8",
};

JavaVM* processVm = nullptr;
pid_t vmProcess = 0;
Machine* currentMachine = nullptr;

JNIEnv* attachThisThread() {
    void* env = nullptr;
    if (processVm->GetEnv(&env, jniVersion) != JNI_OK) processVm->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

/// At exit libjvm's own statics are destroyed, and its threads must not outlive them.
void stopVm() {
    // A forked child has none of those threads, and would wait for them for ever.
    if (getpid() != vmProcess) return;
    processVm->DetachCurrentThread();
    processVm->DestroyJavaVM();
}

/// Returns what went wrong, or the empty text.
std::string createVm(const MachineOptions& options) {
    void* library = dlopen(options.library.c_str(), RTLD_LAZY | RTLD_GLOBAL);
    const auto create =
        library ? reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM")) : nullptr;
    if (!create) return dlerror();

    std::vector<std::string> flags(baseFlags.begin(), baseFlags.end());
    // The boot loader is native code, and opens an archive much sooner than the application loader does.
    // That one is given the archive too, or it would look for missing classes in the working directory.
    flags.push_back("-Xbootclasspath/a:" + options.classPath.string());
    flags.push_back("-Djava.class.path=" + options.classPath.string());
    flags.insert(flags.end(), options.extraFlags.begin(), options.extraFlags.end());
    std::vector<JavaVMOption> vmOptions;
    vmOptions.reserve(flags.size());
    for (std::string& flag : flags) vmOptions.push_back({flag.data(), nullptr});
    JavaVMInitArgs arguments{jniVersion, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_TRUE};

    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (const jint status = create(&vm, &env, &arguments); status != JNI_OK) {
        return "the JVM did not start (error " + std::to_string(status) + ")";
    }
    processVm = vm;
    vmProcess = getpid();
    std::atexit(stopVm);
    return {};
}

std::string prepare(JNIEnv* env, const MachineOptions& options) {
    ClassScope system(env, "java/lang/System");
    for (const auto& [name, value] : options.properties)
        system.callStatic("setProperty", {name, value}, std::string());
    if (ClassScope(env, options.mainClass)) return {};
    return "cannot load " + options.mainClass + " from " + options.classPath.string();
}

std::string start(const MachineOptions& options) {
    std::string failure = processVm ? std::string() : createVm(options);
    if (!processVm) return failure;
    failure = prepare(attachThisThread(), options);
    processVm->DetachCurrentThread();
    return failure;
}

}  // namespace

std::filesystem::path builtInLibrary() {
    return JVM_LIBRARY;
}

Machine::Machine(MachineOptions options)
    : failure_(std::async(std::launch::async, start, std::move(options))) {
    currentMachine = this;
}

Machine::~Machine() {
    currentMachine = nullptr;
}

bool Machine::isRunning() {
    if (failure_.valid()) {
        const std::string failure = failure_.get();
        running_ = failure.empty();
        if (!running_) log("going on without Java: %s", failure.c_str());
        // A starting JVM puts the whole process in the user's locale, where "0.5" may no longer be a half.
        std::setlocale(LC_NUMERIC, "C");
    }
    return running_;
}

JNIEnv* environment() {
    return currentMachine && currentMachine->isRunning() ? attachThisThread() : nullptr;
}

}  // namespace engine::java
