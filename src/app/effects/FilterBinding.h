#pragma once
// Where a filter an effect tool made lives: the object's serial and the filter's place in
// that object's effect list. The filter is found through the list each time, so a list
// removed with its object (burnt in, deleted) is never touched afterwards.
#include <QString>
#include <cstddef>
#include <map>
#include <memory>

#include "stage/display/Node.h"
#include "stage/display/NodeRef.h"
#include "stage/filters/Filter.h"

struct FilterBinding {
  using Lists = std::map<QString, stage::FilterList>;

  QString serial;
  std::size_t index = 0;
  stage::NodeRef object;
  bool bound = false;

  // Appends `filter` to the object's list in `lists` and binds to it.
  static FilterBinding append(Lists& lists, stage::Node& object, std::unique_ptr<stage::Filter> filter);
  // The bound list, or null when nothing is bound or the list has gone.
  stage::FilterList* list(Lists& lists) const;
  stage::Filter* filter(Lists& lists) const;
};
