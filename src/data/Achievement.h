// One achievement: a short name, a progress function over a lifetime statistic and a description.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace to {

// Progress towards the target: at least 1 means reached; not clamped above 1.
using ProgressDelegate = std::function<float()>;
using DescriptionDelegate = std::function<std::string()>;

class Achievement {
  public:
    Achievement(std::string nameIn, ProgressDelegate progressIn, DescriptionDelegate descIn)
        : name(std::move(nameIn)), progress(std::move(progressIn)), desc(std::move(descIn)) {}

    const std::string& Name() const { return name; }
    // Computed afresh on every call; an empty function counts as no progress.
    float Progress() const { return progress ? progress() : 0.0f; }
    std::string Desc() const { return desc ? desc() : std::string(); }
    bool Reached() const { return Progress() >= 1.0f; }

  private:
    std::string name;
    ProgressDelegate progress;
    DescriptionDelegate desc;
};

}  // namespace to
