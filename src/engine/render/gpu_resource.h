// The base of things that live in memory and get a copy on the graphics device when they are first drawn. The device
// knows them only by their identity and drops its copy once that has expired, so they may be made, changed and
// destroyed with no graphics context at all.
#pragma once

#include <memory>

namespace bawl {

class GpuResource {
 public:
  GpuResource() = default;
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  const std::shared_ptr<const void>& identity() const { return identity_; }

 protected:
  ~GpuResource() = default;

 private:
  std::shared_ptr<const void> identity_ = std::make_shared<char>();
};

}  // namespace bawl
