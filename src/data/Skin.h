// One entry of the skin catalog, and its two kinds: bought with credits (Skin::Buy) and earned
// through an achievement (Skin::Ach). The base class alone is the "error" entry.
#pragma once

#include <cstdint>
#include <string>

namespace to {

class Achievements;
class IPersistentData;

class Skin {
  public:
    class Buy;
    class Ach;
    // Decides only how a locked credit skin looks; follows no calendar.
    enum class Season { None, Easter, Summer, Halloween };

    // Neither a credit nor an achievement skin: price -1, no achievement.
    Skin(std::string name, std::string tex, Season season = Season::None);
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

    // The skin's row in the catalogue says its group; an entry made outside it has none.
    bool IsEaster() const { return season == Season::Easter; }
    bool IsSummer() const { return season == Season::Summer; }
    bool IsHalloween() const { return season == Season::Halloween; }

  protected:
    std::string name;
    std::string texture;
    int32_t price;
    std::string achievement;
    Season season;
};

// A credit skin: available while the balance covers its price.
class Skin::Buy final : public Skin {
  public:
    // data answers the balance and must outlive the entry.
    Buy(std::string name, std::string tex, int32_t price, const IPersistentData& data,
        Season season = Season::None);
    bool IsAvailable() const override;

  private:
    const IPersistentData& data;
};

// An achievement skin: available while its achievement is reached.
class Skin::Ach final : public Skin {
  public:
    // achievements answers the progress and must outlive the entry.
    Ach(std::string name, std::string tex, std::string ach, const Achievements& achievements,
        Season season = Season::None);
    bool IsAvailable() const override;
    bool IsAchievement() const override { return true; }

  private:
    const Achievements& achievements;
};

}  // namespace to
