// Commits a stream of numbered changes to a store until it is killed. Commit n sets
// "counter" = n and adds "step[n]" = n, so a store read afterwards must hold every
// step up to its counter and none beyond. It continues from the counter it finds.
#include <iostream>
#include <string>

#include "engine/platform/kv_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: store_writer STORE_FILE\n";
    return 2;
  }
  engine::KvStore store(argv[1]);
  for (int n = store.GetInt("counter") + 1;; ++n) {
    store.SetInt("step[" + std::to_string(n) + "]", n);
    store.SetString("label", "commit " + std::to_string(n));
    store.SetFloat("half", static_cast<float>(n) / 2.0f);
    store.SetInt("counter", n);
    if (!store.CommitPending()) return 1;
  }
}
