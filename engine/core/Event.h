#pragma once
/// A list of listeners called in the order they were added, like a button's click event.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; the id removes it again.
    int AddListener(Listener fn) {
        listeners_.push_back({next_, std::move(fn)});
        return next_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    /// Calls every listener present when the call began, even if one of them changes the list.
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int next_ = 1;
};
