/*
 * Builds a day, a prop catalogue and a place style from JSON literals, and packs the last two into
 * the Catalogues a test hands to the code under test. Names tie them together: the day's place
 * "yard" is a key of the places, and its "tree" and "stripe" are keys of the props. The documents
 * are parsed afresh on each call and returned by value, so a case can alter its own copy without
 * touching another case.
 */
#pragma once
// A small day and catalogues written in the tests themselves, so each case
// changes one thing and says which.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/daygen/day_description.h"
#include "tools/daygen/day_scene.h"

namespace daygen::test {

// The second tree has a color of its own and the first has none, so both forms of a prop entry are
// present.
inline nlohmann::ordered_json SmallDayJson() {
  return nlohmann::ordered_json::parse(R"({
    "day": 3, "place": "yard", "size": [20, 26],
    "props": [{"kind": "tree", "at": [-6, 4]}, {"kind": "tree", "at": [6, 4], "color": "#123456"},
              {"kind": "stripe", "at": [0, 2], "turn": 90}],
    "client": [-7, 10], "upgrade": [6.5, 9.5],
    "dust_boxes": [[6, -9]], "carries": [[-6.5, -9.5]], "boosts": [{"at": [0, 9], "kind": "Capacity2"}],
    "energy": [[-4, -3], [4, 3], [4, -6], [-5, 7], [0, 6], [-2, 0], [6.5, 0], [-7, -1]]})");
}

// wall_block is in the catalogue although the small day lists none among its props. The stripe is
// the one prop marked decor, and it has no collider.
inline nlohmann::ordered_json SmallPropsJson() {
  return nlohmann::ordered_json::parse(R"({
    "tree": {"footprint": [2, 2], "collider": {"center": [0, 1, 0], "size": [0.5, 2, 0.5]},
             "parts": [{"name": "Trunk", "mesh": "cylinder", "position": [0, 0.8, 0], "scale": [0.35, 0.8, 0.35], "color": "#8B5A2B"},
                       {"name": "Crown", "mesh": "sphere", "position": [0, 2.3, 0], "scale": 1.9, "color": "#4CAF50", "tint": true}]},
    "wall_block": {"footprint": [4, 0.5], "collider": {"center": [0, 0.5, 0], "size": [4, 1, 0.5]},
                   "parts": [{"name": "Block", "mesh": "box", "position": [0, 0.5, 0], "scale": [4, 1, 0.5], "color": "#999999"}]},
    "stripe": {"footprint": [0.12, 4.5], "decor": true,
               "parts": [{"name": "Line", "mesh": "box", "position": [0, 0.01, 0], "scale": [0.12, 0.02, 4.5], "color": "#FFFFFF", "shadows": false}]}})");
}

inline nlohmann::ordered_json SmallPlacesJson() {
  return nlohmann::ordered_json::parse(R"({
    "yard": {"ground": "#8FD16A", "surroundings": "#74B95B", "wall": {"color": "#FFFFFF", "height": 0.9, "thickness": 0.3}}})");
}

// The catalogues of the small place, with no station prefabs and the player starting at (0, -8).
inline Catalogues SmallCatalogues(const nlohmann::ordered_json& stations = nlohmann::ordered_json::object(),
                                  const std::filesystem::path& prefabFolder = {}) {
  // The braces fill the members in order, so the player's start must stay last.
  return {PropCatalogue::FromJson(SmallPropsJson(), "props.json"),
          PlaceStyles::FromJson(SmallPlacesJson(), "places.json"),
          StationPrefabs::FromJson(stations, "stations.json", prefabFolder),
          {0.0, -8.0}};
}

}  // namespace daygen::test
