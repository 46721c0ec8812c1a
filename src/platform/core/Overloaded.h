// One visitor out of several lambdas, for std::visit over a variant of a few kinds.
#pragma once

namespace to {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace to
