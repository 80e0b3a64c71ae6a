#pragma once
// Sets or unsets an environment variable for one scope, then puts the old value back.
#include <stdlib.h>

#include <optional>
#include <string>

class ScopedEnv {
public:
    /// A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        Put(name, value);
    }
    ~ScopedEnv() { Put(name_, old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void Put(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    const char* name_;
    std::optional<std::string> old_;
};
