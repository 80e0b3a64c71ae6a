#pragma once
/// A shared library opened when first used instead of at program start, so a run that never
/// needs it never loads it (nor the libraries it pulls in). Thread-safe; the library stays open
/// until the process ends.
#include <mutex>
#include <string>

class LazyLibrary {
public:
    /// `soname` is the file name the loader looks for, with the library's major version.
    explicit LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    /// Opens the library at the first call; false when it cannot be loaded.
    bool Open();
    /// Why the library could not be loaded (the loader's words); empty when it was.
    const std::string& error();
    /// The library's function `name`; null when the library or the function is missing.
    template <class F>
    F* Resolve(const char* name) {
        return reinterpret_cast<F*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    const char* soname_;
    std::once_flag once_;
    void* handle_ = nullptr;
    std::string error_;
};

/// Defines the library function `name` with its own signature, so callers keep calling it by
/// name: it forwards to the library's function, looked up once, or answers `Fallback` when the
/// library or the function is missing. Not for variadic functions.
#define SIDESLIP_FORWARD(library, Ret, name, Params, Args, Fallback)    \
    extern "C" Ret name Params {                                        \
        static auto* const real = (library).Resolve<Ret Params>(#name); \
        return real ? real Args : Fallback;                             \
    }
