#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace com::Orblin::Verdanta::MiniGames::Tovik {

// Reusable copies of template objects, handed out in a fixed rotation; the pools never grow.
class MyObjectPool : public engine::Component {
 public:
  struct Pool {
    int indexTag = 0;
    engine::Ref<engine::Object> prefap;
    int size = 0;
    template <class V>
    void VisitFields(V& visit) {
      visit("indexTag", indexTag);
      visit("prefap", prefap);
      visit("size", size);
    }
  };

  static inline engine::Ref<MyObjectPool> instance;

  bool makeBoolsAuto = true;
  std::vector<Pool> pools;
  std::map<int, std::deque<engine::Ref<engine::Object>>> poolDictionary;
  bool creatingObjectsDone = false;

  void OnCreate() override;

  void MakePools();
  void MakePoolsCall() { MakePools(); }
  void ResetPool();

  // Each returns nothing (or null) and logs an error when pool `id` is missing or empty.
  void SpawnFromPool(int id, const engine::Vec3& position);
  void SpawnFromPool(int id, const engine::Vec3& position, const engine::Quat& rotation);
  void SpawnFromPool(int id, const engine::Vec3& position, engine::Transform& parent);
  engine::Object* SpawnFromPoolAndReturn(int id, const engine::Vec3& position);
  engine::Object* SpawnFromPoolAndReturn(int id, const engine::Vec3& position,
                                         const engine::Quat& rotation);
  void SpawnResetableFromPool(int id, const engine::Vec3& position);
  engine::Object* SpawnResetableFromPoolReturn(int id, const engine::Vec3& position);
  void SpawnResetableFromPool(int id, const engine::Vec3& position, const engine::Quat& rotation);
  void SpawnResetableFromPool(int id, const engine::Vec3& position, const engine::Quat& rotation,
                              const engine::Vec3& target);
  void SpawnResetableFromPool(int id, const engine::Vec3& position, const engine::Vec3& target);
  void SpawnParticleFromPool(int id, const engine::Vec3& position);
  engine::Object* ReturnFromPool(int id);

 private:
  // The front object of pool `id`, activated and moved to the back.
  engine::Object* Next(int id);
  engine::Object* NextAt(int id, const engine::Vec3& position);
  void Reset(engine::Object& pooled) const;
  void Reset(engine::Object& pooled, const engine::Vec3& target) const;
};

}  // namespace com::Orblin::Verdanta::MiniGames::Tovik
