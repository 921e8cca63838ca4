#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/outside/notifier.h"

namespace bawl {

// Subscribes the game to its push messages.
class ManagerNotifications : public Component {
 public:
  std::shared_ptr<platform::Notifier> notifier;

 private:
  void WhenStarted() override { notifier->SubscribeToTopic("/topics/test"); }
};

}  // namespace bawl
