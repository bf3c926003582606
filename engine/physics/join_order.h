#pragma once
// How colliders join Bullet's world. Bullet's results depend on the order it meets
// objects in, so a simulation whose results are kept (a baked layout) keeps its order.

namespace engine {

enum class JoinOrder {
  Spread,        // batches in a spread order, pairs found in the next step: fast for thousands at once
  Registration,  // one after another as registered, pairs found as each joins
};

}  // namespace engine
