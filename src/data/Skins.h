// The skin service: which skins are owned, unlocking, the selection, and catalog look-ups.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/IPersistentData.h"
#include "data/Skin.h"

namespace to {

class Skins {
  public:
    // Both must outlive the service; the catalogue may still be empty here and filled before
    // the first call, as the registry builds it after the services.
    Skins(IPersistentData& data, const std::vector<std::unique_ptr<Skin>>& catalog);

    // Skin 0 is always owned; indexes outside the catalog never are.
    bool Unlocked(int32_t s) const;
    // Pays for a credit skin (only when the balance covers it) or records an achievement skin
    // as owned. Does not ask IsAvailable and does not flush: callers check first and Select
    // afterwards.
    void Unlock(int32_t s);
    // Selects an owned skin and flushes; false, with nothing written, for a skin not owned.
    bool Select(int32_t s);
    // The selected skin; 0 when the stored selection lies outside the catalog.
    int32_t Current() const;
    // The catalog entry, or the "error" entry outside 0..62.
    const Skin& Data(int32_t s) const;

  private:
    bool InCatalog(int32_t s) const;

    IPersistentData& data;
    const std::vector<std::unique_ptr<Skin>>& catalog;
    Skin errorSkin;
};

}  // namespace to
