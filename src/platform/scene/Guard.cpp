/*
 * Turns a caught exception into one error line. The component overload looks up the type and
 * object names and passes them to the text overload, which does the logging.
 */
#include "platform/scene/Guard.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace to {
namespace {

int Size(std::string_view text) {
    // A %.*s precision has to be an int, and a string_view need not end in a zero byte.
    return static_cast<int>(text.size());
}

}  // namespace

void GuardFailed(std::string_view type, std::string_view handler, std::string_view object,
                 const std::exception_ptr& thrown) {
    std::string what = "an exception that is not a std::exception";
    try {
        // Rethrowing gives access to what(); other thrown types keep the default text.
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (object.empty())
        LogError("%.*s.%.*s failed: %s", Size(type), type.data(), Size(handler), handler.data(),
                 what.c_str());
    else
        LogError("%.*s.%.*s on \"%.*s\" failed: %s", Size(type), type.data(), Size(handler),
                 handler.data(), Size(object), object.data(), what.c_str());
}

void GuardFailed(const Component& component, std::string_view handler,
                 const std::exception_ptr& thrown) {
    GuardFailed(component.TypeName(), handler, component.Object().Name(), thrown);
}

}  // namespace to
