/*
 * Runs the opening on a thread and joins it before either side's results are read, so window_ and
 * error_ need no lock.
 */
#include "engine/backend/WindowOpening.h"

WindowOpening::WindowOpening(WindowOptions options)
    : thread_([this, options = std::move(options)] {
          window_ = Window::Make(options, &error_);
          if (window_) window_->Release();
      }) {}

WindowOpening::~WindowOpening() {
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<Window> WindowOpening::Take(std::string* error) {
    if (thread_.joinable()) thread_.join();
    if (!window_) {
        if (error) *error = error_.empty() ? "the window was already taken" : error_;
        return nullptr;
    }
    window_->Adopt();
    error_.clear();
    // Leaves window_ null, which with the cleared error marks it as taken.
    return std::move(window_);
}
