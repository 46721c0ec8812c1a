// The error raised by an operation that has no implementation in the object asked.
#pragma once

#include <stdexcept>
#include <string>

namespace to {

class NotImplementedError : public std::logic_error {
  public:
    explicit NotImplementedError(const std::string& operation)
        : std::logic_error(operation + " is not implemented") {}
};

}  // namespace to
