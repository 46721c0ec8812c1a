// A multicast event without arguments; the result of firing it is the last subscriber's.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace to {

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
  public:
    using Handler = std::function<R(Args...)>;

    void Add(Handler handler) { handlers.push_back(std::move(handler)); }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }
    size_t Count() const { return handlers.size(); }

    // With no subscriber a value-returning event yields R{}.
    R Invoke(Args... args) const {
        if constexpr (std::is_void_v<R>) {
            for (const Handler& h : handlers) h(args...);
        } else {
            R result{};
            for (const Handler& h : handlers) result = h(args...);
            return result;
        }
    }

    // Hands each subscriber to `visit`, for a caller that calls them its own way.
    template <class Visit>
    void Each(Visit visit) const {
        for (const Handler& h : handlers) visit(h);
    }

  private:
    std::vector<Handler> handlers;
};

}  // namespace to
