/*
 * Copies vectors and rotations component by component between glm and Bullet; a pose becomes a
 * btTransform without scale.
 */
#pragma once
// Conversions between the engine's glm values and Bullet's.
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const glm::quat& rotation, const glm::vec3& position) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// glm's constructor takes w first, Bullet's takes it last: the identity (0, 0, 0, 1) there is {1,
// 0, 0, 0} here.
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine
