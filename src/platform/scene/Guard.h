// Every call the engine makes into code that is not its own goes through Guard: a component's
// hook, a message's handler, a system's step, a pointer or interface notification, an ad's
// answer. What such code throws ends that one call only: one error line names the handler and
// the object it ran on, and the caller goes on with the next receiver and the next frame, as a
// player's device would rather than close the game. An allocation that fails is no fault of the
// handler's but the run's: std::bad_alloc goes on up, and the app ends in one line.
#pragma once

#include <exception>
#include <new>
#include <string_view>
#include <utility>

namespace to {

class Component;

// "TYPE.HANDLER on "OBJECT" failed: WHAT"; without the object part when `object` is empty.
void GuardFailed(std::string_view type, std::string_view handler, std::string_view object,
                 const std::exception_ptr& thrown);
// The component's type and its object's name.
void GuardFailed(const Component& component, std::string_view handler,
                 const std::exception_ptr& thrown);

// True when `call` returned, false when it threw (and was logged).
template <class Call>
bool Guard(std::string_view type, std::string_view handler, std::string_view object, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        GuardFailed(type, handler, object, std::current_exception());
    }
    return false;
}

template <class Call>
bool Guard(const Component& component, std::string_view handler, Call&& call) {
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        GuardFailed(component, handler, std::current_exception());
    }
    return false;
}

}  // namespace to
