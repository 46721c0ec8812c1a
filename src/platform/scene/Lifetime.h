// The token every scene object and component carries; Refs to it read empty once it ends.
#pragma once

#include <cstdint>
#include <memory>

namespace to {

// What a Ref watches: shared so that a Ref outliving its scene reads empty, and counted so
// that a token handed on to a later object tells the Refs of its earlier owner apart.
struct LifetimeToken {
    uint32_t generation = 0;
};

// Everything a Ref can point at carries one of these; destroying the target ends it. The token
// is made on the first watch, or lent by the scene from those of targets already freed, so a
// target nobody watches costs no allocation.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    void End() {
        if (ended) return;
        ended = true;
        if (token) ++token->generation;
    }
    bool Alive() const { return !ended; }
    // The token, made now if none was lent; its generation is this life's.
    const std::shared_ptr<LifetimeToken>& Watch() const {
        if (!token) token = std::make_shared<LifetimeToken>();
        return token;
    }
    uint32_t Generation() const { return Watch()->generation; }

    // Called by the scene only: takes a spare token for a life that has none yet, gives the
    // token back once the life is over, and begins a new life of a reused object.
    void Adopt(std::shared_ptr<LifetimeToken>& spare) {
        if (!token && !ended) token = std::move(spare);
    }
    std::shared_ptr<LifetimeToken> Release() {
        End();
        return std::move(token);
    }
    void Renew() {
        End();
        ended = false;
    }

  private:
    mutable std::shared_ptr<LifetimeToken> token;
    bool ended = false;
};

}  // namespace to
