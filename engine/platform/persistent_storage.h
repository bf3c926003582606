#pragma once
// Where the player's data folder lives beyond the process: the desktop's disk keeps every
// write; the browser keeps the folder in memory and copies it to its lasting storage.
namespace engine {

// Tells the platform that something below the data folder was written; the browser starts
// copying the folder to its storage (once at a time, again after one under way).
void PersistentFilesChanged();

}  // namespace engine
