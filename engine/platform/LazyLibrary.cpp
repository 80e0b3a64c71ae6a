/*
 * Loads a shared library once, on demand, and answers later calls from the stored handle or error.
 */
#include "engine/platform/LazyLibrary.h"

#include <dlfcn.h>

bool LazyLibrary::Open() {
    std::call_once(once_, [this] {
        // RTLD_NOW makes unresolved functions fail here rather than at a later call.
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (handle_) return;
        const char* why = dlerror();
        error_ = why ? why : std::string(soname_) + " cannot be loaded";
    });
    return handle_ != nullptr;
}

const std::string& LazyLibrary::error() {
    // Attempts the load first, so the answer does not depend on an earlier Open.
    Open();
    return error_;
}

void* LazyLibrary::Symbol(const char* name) {
    return Open() ? dlsym(handle_, name) : nullptr;
}
