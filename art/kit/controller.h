// An animator's state machine: clips as states, and the ways between them. The first state is where it starts, and
// where two ways are open the one listed first is taken.
//
//   Controller chest("Chest");
//   chest.State(Clip("Shut", 1)).State(open);
//   chest.Go("Shut", "Open").On("open");
//   chest.Go("Open", "Shut").AtEnd().Fade(.4f);
#pragma once

#include <list>
#include <optional>

#include "art/kit/clip.h"

namespace bawl::art {

class Controller {
 public:
  // As a way's start: from every state but the one it leads to.
  static constexpr const char* kAnyState = "*";

  // Several clips make a blend, spread evenly over 0..1 of a float.
  struct Stage {
    std::string name;
    std::vector<Clip> clips;
    std::string blendParameter{};
  };

  // Taken when all of its conditions hold.
  struct Way {
    struct Condition {
      std::string parameter, test;
      float value = 0;
    };

    Way& On(std::string trigger) { return Needs({std::move(trigger), "fired"}); }
    Way& If(std::string flag) { return Needs({std::move(flag), "above", 0}); }
    Way& Unless(std::string flag) { return IfEqual(std::move(flag), 0); }
    Way& IfAbove(std::string number, float value) { return Needs({std::move(number), "above", value}); }
    Way& IfBelow(std::string number, float value) { return Needs({std::move(number), "below", value}); }
    Way& IfEqual(std::string number, float value) { return Needs({std::move(number), "equal", value}); }
    // Not before this share of the clip has played.
    Way& AtEnd(float share = 1);
    Way& Fade(float seconds);
    Way& Needs(Condition condition);

    std::string from, to;
    std::vector<Condition> conditions{};
    std::optional<float> exitTime{};
    float fade = 0.2f;
  };

  explicit Controller(std::string name) : name(std::move(name)) {}

  // A state named after its clip.
  Controller& State(const Clip& clip) { return Blend(clip.name, "", {clip}); }
  Controller& Blend(std::string state, std::string parameter, std::vector<Clip> clips);
  Way& Go(std::string from, std::string to) { return ways.emplace_back(std::move(from), std::move(to)); }

  // A state that plays once whenever the trigger fires, and then returns to the first state.
  Controller& Reaction(const Clip& clip, const std::string& trigger);
  // A state that is entered from the first state while the bool is set.
  Controller& While(const Clip& clip, const std::string& flag);

  std::string name;
  std::vector<Stage> states;
  std::list<Way> ways;
};

}  // namespace bawl::art
