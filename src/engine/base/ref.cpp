/*
 * Gives each living tracked object its own index into a table of generations. The destructor
 * raises the generation before the index can be handed out again, so a handle that remembers both
 * numbers sees with one comparison that its object is gone, even if another now has the index.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Table {
  std::vector<std::uint32_t> generations{0};
  std::vector<std::uint32_t> freeIndices;
};

// Never destroyed: tracked objects in static storage come and go in no particular order.
Table& TheTable() {
  static auto* table = new Table;
  return *table;
}

}  // namespace

// Null until the first object is tracked; a `Ref` reads it only when it holds an object.
std::uint32_t* detail::generations = nullptr;

void detail::ThrowDeadRef(const std::type_info& pointerType) {
  char* readable = abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr);
  std::string name = readable != nullptr ? readable : pointerType.name();
  std::free(readable);
  if (name.ends_with('*')) name.pop_back();
  throw std::logic_error("use of a missing or destroyed " + name);
}

Tracked::Tracked() {
  Table& table = TheTable();
  if (table.freeIndices.empty()) {
    table.freeIndices.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(1);
    // Growing the vector can move its storage, and each `Ref` reads through this pointer.
    detail::generations = table.generations.data();
  }
  trackedIndex = table.freeIndices.back();
  table.freeIndices.pop_back();
}

Tracked::~Tracked() {
  Table& table = TheTable();
  // A handle made at generation 1 no longer matches once this reads 2.
  ++table.generations[trackedIndex];
  table.freeIndices.push_back(trackedIndex);
}

}  // namespace engine
