#pragma once
// Draws which three materials of a pool colour the dirt, anew each day, and keeps
// the draw in the store so a restart shows the same colours.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/component_registry.h"

namespace engine {
class Material;
}

namespace washday {

class RandomMaterialCode : public engine::Component {
 public:
  static constexpr const char* SavePrefsKey = "RandomMaterial";

  // The stored form: {"Order": [a, b, c]}.
  struct MaterialOrder {
    std::vector<int> Order;
  };

  std::vector<std::shared_ptr<engine::Material>> _materials;
  std::vector<int> _order;

  static void Describe(engine::Fields<RandomMaterialCode>& fields);
  void Awake() override;

  // Draws and stores a new order of three materials.
  void Lottery();
  // The material of a dirt patch type: _materials[_order[index mod 3]].
  std::shared_ptr<engine::Material> GetMaterial(int index) const;
  // count distinct numbers of start … end in random order; throws std::invalid_argument
  // when the range is too small.
  static std::vector<int> GetUniqueRandomNumbersInRange(int start, int end, int count);

 private:
  std::optional<std::vector<int>> ReadOrder(const std::string& text) const;
};

}  // namespace washday
