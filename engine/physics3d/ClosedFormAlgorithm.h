#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <new>

class btManifoldResult;
class btPersistentManifold;

namespace engine {

// What the engine's own contact routines share: a pair of a shape and the body it touches,
// one manifold, and contacts reported with the normal towards the shape and the point on the
// other body. Bullet's generic routines run GJK where these pairs have closed forms.
class ClosedFormAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  // Registered for both orders of a pair; `swapped` says the shape comes second.
  template <class Algorithm>
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool swapped) { m_swapped = swapped; }

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
      void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
      return new (memory) Algorithm(info, body0, body1, m_swapped);
    }
  };

  ~ClosedFormAlgorithm() override;

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 protected:
  ClosedFormAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                      const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                      bool swapped);

  const btCollisionObjectWrapper* ShapeOf(const btCollisionObjectWrapper* body0,
                                          const btCollisionObjectWrapper* body1) const {
    return swapped_ ? body1 : body0;
  }
  const btCollisionObjectWrapper* OtherOf(const btCollisionObjectWrapper* body0,
                                          const btCollisionObjectWrapper* body1) const {
    return swapped_ ? body0 : body1;
  }
  btScalar maxSeparation() const;
  bool hasContacts() const;
  void Begin(btManifoldResult& result);
  // The normal points from the other body towards the shape and the point lies on the other
  // body, both in the world.
  void Add(btManifoldResult& result, const btCollisionObject& shape, const btVector3& normal,
           const btVector3& point, btScalar separation);
  void End(btManifoldResult& result);

 private:
  btPersistentManifold* manifold_;
  bool ownsManifold_;
  bool swapped_;
};

}  // namespace engine
