// One entry of the skin catalog, and its two kinds: bought with credits (Skin::Buy) and earned
// through an achievement (Skin::Ach). The base class alone is the "error" entry.
#pragma once

#include <cstdint>
#include <string>

namespace to {

class Skin {
  public:
    class Buy;
    class Ach;

    // Neither a credit nor an achievement skin: price -1, no achievement.
    Skin(std::string name, std::string tex);
    virtual ~Skin() = default;

    // The skin index in decimal; also its item key in the persistent store.
    const std::string& Name() const { return name; }
    // Loaded from "Textures/" followed by this name.
    const std::string& Texture() const { return texture; }
    // In credits; -1 for every skin that is not a credit skin.
    int32_t Price() const { return price; }
    // The achievement name that earns the skin; empty for every other skin.
    const std::string& Achievement() const { return achievement; }

    // Whether the player can unlock the skin now.
    virtual bool IsAvailable() const { return false; }
    // Unlocking goes through Skins::Unlock; an entry cannot unlock itself.
    virtual void Unlock() {}
    virtual bool IsAchievement() const { return false; }

    // The seasonal groups only change how a locked credit skin looks; they follow no calendar.
    bool IsEaster() const;
    bool IsSummer() const;
    bool IsHalloween() const;

  protected:
    std::string name;
    std::string texture;
    int32_t price;
    std::string achievement;
};

// A credit skin: available while the balance covers its price.
class Skin::Buy final : public Skin {
  public:
    Buy(std::string name, std::string tex, int32_t price);
    bool IsAvailable() const override;
};

// An achievement skin: available while its achievement is reached.
class Skin::Ach final : public Skin {
  public:
    Ach(std::string name, std::string tex, std::string ach);
    bool IsAvailable() const override;
    bool IsAchievement() const override { return true; }
};

}  // namespace to
