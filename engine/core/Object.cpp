/*
 * Builds an object's path, works out whether it should be active, and attaches components. Each
 * change is handed to the World, which runs the lifecycle callbacks and is the one to write
 * activeInHierarchy_; here that flag is only compared.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
  std::string path = name_;
  // Hand under Arm under Root gives "Root/Arm/Hand".
  for (const Transform* at = transform_.parent(); at; at = at->parent())
    path = at->object().name() + "/" + path;
  return path;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void Object::UpdateActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  // A destroyed object cannot become active again, whatever its own flag says.
  const bool active = alive() && activeSelf_ && (!parent || parent->object().activeInHierarchy());
  if (active == activeInHierarchy_) return;
  if (active) {
    world_.OnHierarchyActivated(*this);
  } else {
    world_.OnHierarchyDeactivated(*this);
  }
}

Component& Object::AddComponent(std::unique_ptr<Component> component, uint8_t frameCalls) {
  Component& result = *component;
  Attach(std::move(component), frameCalls);
  return result;
}

void Object::Attach(std::unique_ptr<Component> component, uint8_t frameCalls) {
  component->object_ = this;
  component->frameCalls_ = frameCalls;
  const Component& attaching = *component;
  component->classIndex_ = ComponentClass::IndexOf(typeid(attaching));
  component->serial_ = world_.nextComponentSerial_++;
  Component& attached = *component;
  // Stored before the World is told, because OnAttached may run OnCreate, which can look this
  // component up on its object.
  components_.push_back(std::move(component));
  world_.OnAttached(attached);
}

}  // namespace engine
