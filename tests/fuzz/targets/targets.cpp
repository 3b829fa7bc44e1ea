/*
 * Turns a broken promise into an exception and writes a target's input into the data folder.
 */
#include "fuzz/targets/targets.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/app/app.h"

void fuzz::Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(std::string("it is not true that ") + promise);
}

void fuzz::PlaceFile(const std::filesystem::path& name, std::string_view contents) {
  std::ofstream file(engine::App::DataFolder() / name, std::ios::binary);
  // Flushing before the stream is tested lets a failed write show here.
  Require(static_cast<bool>(file << contents << std::flush), "the data folder can be written");
}
