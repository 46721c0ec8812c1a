// The token every scene object and component carries; Refs to it read empty once it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace to {

// What a Ref watches: shared so that a Ref outliving its scene reads empty, and counted so
// that a token handed on to a later object tells the Refs of its earlier owner apart.
struct LifetimeToken {
    uint32_t generation = 0;
};

// Everything a Ref can point at carries one of these; destroying the target ends it. The token
// is taken on the first watch, from the scene's tokens of targets already freed when it has
// one, so a target nobody watches costs no allocation and one that is watched mostly none.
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
    // The token, taken or made now if this life has none yet; its generation is this life's.
    const std::shared_ptr<LifetimeToken>& Watch() const {
        if (!token) {
            if (spares && !spares->empty()) {
                token = std::move(spares->back());
                spares->pop_back();
            } else {
                token = std::make_shared<LifetimeToken>();
            }
        }
        return token;
    }
    uint32_t Generation() const { return Watch()->generation; }

    // Called by the scene only: names the scene's kept tokens for the first watch (the scene
    // outlives everything it holds, so the list outlives this), gives the token back once the
    // life is over, and begins a new life of a reused object.
    void DrawFrom(std::vector<std::shared_ptr<LifetimeToken>>* kept) { spares = kept; }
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
    std::vector<std::shared_ptr<LifetimeToken>>* spares = nullptr;
    bool ended = false;
};

}  // namespace to
