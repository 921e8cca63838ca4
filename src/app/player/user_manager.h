#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace bawl {

// What a parent has entered in the parents' area.
class UserManager : public Component {
 public:
  struct ChildInfo {
    std::string name;
    int age = 0;
  };

  void InitChildren() { children.clear(); }
  // Throws while there are no children.
  ChildInfo& GetSelectedChild() { return children.at(selectedChild); }

  std::string email;
  int selectedChild = 0;
  std::vector<ChildInfo> children;
};

}  // namespace bawl
