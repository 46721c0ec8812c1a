// The token every scene object and component carries; Refs to it read empty once it ends.
#pragma once

#include <memory>

namespace to {

// Everything a Ref can point at carries one of these; destroying the target resets it.
class Lifetime {
  public:
    Lifetime() : token(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    void End() { token.reset(); }
    bool Alive() const { return token != nullptr; }
    std::weak_ptr<char> Watch() const { return token; }

  private:
    std::shared_ptr<char> token;
};

}  // namespace to
