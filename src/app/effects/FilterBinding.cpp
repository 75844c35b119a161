/*
 * Binds a new filter to its object's list and looks it up again by serial and index, so no filter
 * pointer is kept.
 */
#include "app/effects/FilterBinding.h"

#include "app/objects/MovableName.h"

FilterBinding FilterBinding::append(Lists& lists, stage::Node& object, std::unique_ptr<stage::Filter> filter) {
  FilterBinding b;
  b.serial = movablename::serialOf(object);
  stage::FilterList& list = lists[b.serial];
  // Read before the append, so it is the new filter's place: 0 in an empty list.
  b.index = list.size();
  list.append(std::move(filter));
  b.object = object.ref();
  b.bound = true;
  return b;
}

stage::FilterList* FilterBinding::list(Lists& lists) const {
  if (!bound) return nullptr;
  auto it = lists.find(serial);
  return it == lists.end() ? nullptr : &it->second;
}

stage::Filter* FilterBinding::filter(Lists& lists) const {
  stage::FilterList* l = list(lists);
  return l ? l->at(index) : nullptr;
}
