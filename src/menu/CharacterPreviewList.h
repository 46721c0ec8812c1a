// Lines up six copies of a preview template along a diagonal, three units apart.
#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/TemplateRef.h"

namespace to {

class CharacterPreviewList final : public Component {
    TO_COMPONENT(CharacterPreviewList)
  public:
    static constexpr int kCopies = 6;
    static constexpr float kSpacing = 3.0f;

    TemplateRef charPreview;

    void Fields(FieldVisitor& f) override;
    void OnStart() override { CreatePreviews(); }

    void CreatePreviews();
};

}  // namespace to
