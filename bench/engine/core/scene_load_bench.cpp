// Reading, instantiating and tearing down a scene file of 500 to 20,000 objects, each
// referring to the one before it by name: the time per object should not grow with the scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"
#include "engine/data/asset_cache.h"
#include "engine/data/file_scene_provider.h"
#include "engine/data/scene_file.h"

namespace {

class Marker : public engine::Component {
 public:
  int index = 0;
  float weight = 0.0f;
  engine::ObjectRef target;
  static void Describe(engine::Fields<Marker>& f) {
    f.Field("index", &Marker::index).Field("weight", &Marker::weight).Field("target", &Marker::target);
  }
};

std::filesystem::path WriteScene(int objects) {
  const auto root = std::filesystem::temp_directory_path() / "washday_scene_bench";
  std::filesystem::create_directories(root / "scenes");
  std::ofstream out(root / "scenes/big.json");
  out << "{\"objects\": [{\"name\": \"Target\"}";
  for (int i = 0; i < objects - 1; ++i) {
    out << ",{\"name\": \"o" << i << "\", \"position\": [" << i << ", 0, 1], \"rotation\": [0, " << i % 360
        << ", 0], \"components\": [{\"type\": \"Marker\", \"index\": " << i << ", \"weight\": 1.5, \"target\": \""
        << (i == 0 ? std::string("Target") : "o" + std::to_string(i - 1)) << "\"}]}";
  }
  out << "]}";
  return root;
}

void BM_LoadScene(benchmark::State& state) {
  if (!engine::ComponentRegistry::Instance().Find("Marker")) {
    engine::ComponentRegistry::Instance().Register<Marker>("Marker");
  }
  const int objects = static_cast<int>(state.range(0));
  const auto root = WriteScene(objects);
  engine::AssetCache::Instance().SetRoot(root);
  for (auto _ : state) {
    engine::AssetCache::Instance().Clear();  // read the file every time
    engine::World world;
    engine::UseSceneFiles(world);
    world.scenes().LoadScene("big");
    world.scenes().ProcessRequests();
    benchmark::DoNotOptimize(world.objectCount());
  }
  std::filesystem::remove_all(root);
  state.SetItemsProcessed(state.iterations() * objects);  // objects a second
}
BENCHMARK(BM_LoadScene)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
