#include "engine/render/gl/EpoxyLibrary.h"

#include <epoxy/gl.h>

#include "engine/platform/LazyLibrary.h"

LazyLibrary& EpoxyLibrary() {
    static LazyLibrary library("libepoxy.so.0");
    return library;
}

namespace {
// Epoxy's entry points are pointer variables that start at a resolver and hold the driver's
// function once first called. Each of ours starts at a stub that calls through epoxy's variable,
// so it always reaches whatever epoxy holds now.
template <class Pointer, const char* Symbol>
struct ThroughEpoxy;

template <class R, class... Args, const char* Symbol>
struct ThroughEpoxy<R (*)(Args...), Symbol> {
    static R Call(Args... args) {
        static R (** const slot)(Args...) = EpoxyLibrary().Resolve<R (*)(Args...)>(Symbol);
        return slot ? (*slot)(args...) : R();
    }
};
}  // namespace

// Defines epoxy's variable for the GL function `fn` (the name before epoxy's macro renames it).
#define SIDESLIP_EPOXY_GL(fn)                                                                \
    namespace {                                                                              \
    constexpr char fn##Symbol[] = "epoxy_" #fn;                                              \
    }                                                                                        \
    extern "C" {                                                                             \
    decltype(epoxy_##fn) epoxy_##fn = &ThroughEpoxy<decltype(epoxy_##fn), fn##Symbol>::Call; \
    }

#include "GlEntryPoints.inc"

SIDESLIP_FORWARD(EpoxyLibrary(), bool, epoxy_is_desktop_gl, (void), (), false)
