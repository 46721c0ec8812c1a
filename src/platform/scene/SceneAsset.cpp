/*
 * Turns parsed object descriptions into live scene objects in two passes. Build creates objects
 * and bare components depth first, noting each component with its description in a pending list
 * taken from the scene. Finish then fills the fields and, if asked, has the scene create the
 * components. Instantiate does this for a whole file, InstantiateTemplate for one description.
 */
#include "platform/scene/SceneAsset.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Scene.h"

namespace to {

TemplateRef SceneAsset::Template(std::string_view name) const {
    auto it = templates.find(name);
    return it == templates.end() ? TemplateRef() : TemplateRef(this, &it->second);
}

// The address finds the entry, and the comparison confirms that the same content still lies there.
// The result points into the cache, so a later RememberRead for the same address overwrites the
// curve behind it.
const Curve* SceneAsset::ReadBefore(const nlohmann::ordered_json& value) const {
    auto it = readCurves.find(&value);
    return it != readCurves.end() && it->second.value == value ? &it->second.curve : nullptr;
}

void SceneAsset::RememberRead(const nlohmann::ordered_json& value, const Curve& curve) const {
    // A plain insert would keep the outdated entry for a known address, and ReadBefore would go on
    // missing.
    readCurves.insert_or_assign(&value, ReadCurve{value, curve});
}

SceneObject& SceneAsset::Build(const ObjectDesc& desc, Scene& scene, SceneObject* parent,
                               std::vector<Pending>& pending) const {
    SceneObject& o = scene.CreateObject(desc.name, parent);
    o.SetTag(desc.tag);
    o.SetLayer(desc.layer);
    o.GetTransform().SetLocalPosition(desc.position);
    o.GetTransform().SetLocalRotation(desc.rotation);
    o.GetTransform().SetLocalScale(desc.scale);
    o.SetActive(desc.active);
    o.ReserveComponents(desc.components.size());
    for (const ComponentDesc& c : desc.components) {
        // Hooks stay off because the fields are still unset. The pending entry points into the
        // description, so the asset must not change before Finish is done.
        Component& made = o.Attach(scene.MakeComponent(*c.entry), false);
        pending.push_back({&made, &c});
    }
    for (const ObjectDesc& child : desc.children) Build(child, scene, &o, pending);
    return o;
}

bool SceneAsset::Finish(Scene& scene, const std::vector<Pending>& pending, std::string* error,
                        bool runHooks) const {
    // Fields are set once every object exists, so references may point anywhere in the copy.
    for (const Pending& p : pending) {
        FieldReader reader(*this, scene, p.component->Object(), p.desc->fields);
        p.component->Fields(reader);
        if (reader.Failed() || !reader.CheckAllUsed()) {
            if (error)
                *error = file + ": " + p.desc->path + reader.ErrorPath() + ": " + reader.Error();
            return false;
        }
    }
    // Hooks wait until all components have their fields, so none meets a half-filled copy. An
    // earlier hook may end a later component's lifetime, hence the Alive check.
    if (runHooks)
        for (const Pending& p : pending)
            if (p.component->GetLifetime().Alive()) scene.Create(*p.component);
    return true;
}

bool SceneAsset::Instantiate(Scene& scene, std::string* error, bool runHooks) const {
    scene.SetLayerNames(layers);
    std::vector<Pending> pending = scene.TakeBuildList();
    for (const ObjectDesc& root : roots) Build(root, scene, nullptr, pending);
    const bool done = Finish(scene, pending, error, runHooks);
    scene.GiveBackBuildList(std::move(pending));
    return done;
}

SceneObject* SceneAsset::InstantiateTemplate(const ObjectDesc& desc, Scene& scene,
                                             const glm::vec3& position, const glm::quat& rotation,
                                             SceneObject* parent, std::string* error,
                                             bool runHooks) const {
    std::vector<Pending> pending = scene.TakeBuildList();
    SceneObject& o = Build(desc, scene, parent, pending);
    // These replace the description's own position and rotation but leave its scale. Setting them
    // before Finish lets hooks see the final place.
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetRotation(rotation);
    const bool done = Finish(scene, pending, error, runHooks);
    scene.GiveBackBuildList(std::move(pending));
    if (!done) {
        // A failed Finish returns before its hook loop, so no component of this copy was created.
        scene.Destroy(o);
        return nullptr;
    }
    return &o;
}

SceneObject* TemplateRef::Instantiate(Scene& scene, const glm::vec3& position,
                                      const glm::quat& rotation, SceneObject* parent) const {
    if (!desc || !asset) return nullptr;
    std::string error;
    SceneObject* o = asset->InstantiateTemplate(*desc, scene, position, rotation, parent, &error);
    if (!o) LogError("%s", error.c_str());
    return o;
}

}  // namespace to
