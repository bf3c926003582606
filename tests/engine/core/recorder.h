/*
 * Each callback becomes a line such as "child.Update", appended as it arrives. Recorders that
 * share a journal therefore show the order of callbacks across objects, which tests count or
 * search.
 */
#pragma once
// A component that writes each callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::test {

struct Journal {
  std::vector<std::string> lines;
  // Counts whole-line matches: "child.Update" does not count "child.LateUpdate".
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
};

class Recorder : public Component {
 public:
  // The journal is held by reference and must outlive the component, including the OnDisable and
  // OnDestroy that world teardown may send.
  Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* callback) { journal_.lines.push_back(tag_ + "." + callback); }
  Journal& journal_;
  std::string tag_;
};

}  // namespace engine::test
