// The icon of an on/off switch: shows one texture while the stored setting is on and another
// while it is off, so the switch's state reads at a glance and not only from its label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/SettingsCatalog.h"
#include "platform/scene/ComponentRegistry.h"

namespace to {

class Image;

class SwitchIcon final : public Component {
    TO_COMPONENT(SwitchIcon)
  public:
    std::string key;  // a switch of the settings catalogue, "MusicEnabled"
    std::string onTexture;
    std::string offTexture;

    void Fields(FieldVisitor& f) override;
    void OnStart() override;
    void OnFrame() override;

  private:
    void Show();

    Ref<Image> image;
    std::optional<Setting> setting;  // empty for a key outside the catalogue
    uint64_t shownRevision = 0;
};

}  // namespace to
