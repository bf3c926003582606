/*
 * Assembles a day's scene as one list of objects: the surroundings and props first, then the
 * stations, the energy points and the clean areas. Each part comes from its own builder, and Text
 * only formats what Build returns.
 */
#include "tools/daygen/day_scene.h"

#include "tools/daygen/carry_builder.h"
#include "tools/daygen/clean_area_builder.h"
#include "tools/daygen/json_text.h"
#include "tools/daygen/place_builder.h"
#include "tools/daygen/prop_builder.h"
#include "tools/daygen/station_builder.h"

namespace daygen {

Json DayScene::Build(const DayDescription& day, const Catalogues& catalogues) {
  const PlaceBuilder place(day, *catalogues.places.Find(day.place));
  const StationBuilder stations(catalogues.stations);
  Json objects = Json::array();
  // Taken by value because the elements of a braced list are const and could not be moved from.
  // Null parts are dropped so that the list holds no null entries.
  for (Json object : {place.Lighting(), place.Ground(), place.Surroundings(), place.Walls(), place.Backdrop(),
                      PropBuilder(catalogues.props).Props(day)}) {
    if (!object.is_null()) objects.push_back(std::move(object));
  }
  const CarryTrackRouter tracks(day, catalogues);
  for (const StationPlacement& station : day.stations) {
    const std::optional<CarryTrack> track = station.kind == "Carry" ? tracks.Route(station) : std::nullopt;
    // Other kinds, and a carry for which no candidate track is clear, go through the plain station
    // builder.
    if (!track) {
      objects.push_back(stations.Station(station));
      continue;
    }
    for (Json& object : CarryBuilder::Objects(station, *track)) objects.push_back(std::move(object));
  }
  objects.push_back(stations.EnergyPutPoints(day));
  if (Json areas = CleanAreaBuilder(catalogues.cleanAreas).Areas(day.day); !areas.is_null()) objects.push_back(areas);
  return {{"objects", objects}};
}

std::string DayScene::Text(const DayDescription& day, const Catalogues& catalogues) {
  return JsonText::Pretty(Build(day, catalogues));
}

}  // namespace daygen
