/*
 * Publishes one KvStore through a pointer for as long as the system object lives, and turns frame
 * ends, pauses and quits into commits of that store.
 */
#include "engine/platform/kv_store_system.h"

#include <cassert>

#include "engine/core/log.h"

namespace engine {
namespace {

KvStore* g_store = nullptr;

}  // namespace

KvStoreSystem::KvStoreSystem(KvStore& store) : store_(store) {
  assert(!g_store && "one store at a time");
  g_store = &store_;
}

KvStoreSystem::~KvStoreSystem() { g_store = nullptr; }

KvStore& KvStoreSystem::Store() {
  assert(g_store && "no store");
  return *g_store;
}

bool KvStoreSystem::HasStore() { return g_store != nullptr; }

void KvStoreSystem::EndFrame(World&) {
  // A lone DeleteAll counts as one pending change, so it commits too.
  if (store_.PendingCount() > 0) store_.CommitPending();
}

void KvStoreSystem::OnApplicationPause(World&, bool paused) {
  // Resuming skips the save.
  if (paused && !store_.Save()) Log::Error("could not save progress while pausing; it stays pending");
}

void KvStoreSystem::OnApplicationQuit(World&) {
  if (!store_.Save()) Log::Error("could not save progress while quitting");
}

}  // namespace engine
