// One variant of a shader, compiled and linked. A shader that does not compile is reported as a fault and draws
// nothing.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

namespace bawl::gl {

class Program {
 public:
  // A uniform that is filled by name from the material or the render globals.
  struct Property {
    std::string name;
    GLint location;
    GLenum type;
  };

  // The uniforms that the device fills; -1 for those that this variant does not use.
  struct Locations {
    GLint worldToClip, eye, time, viewSize, toSun, lightColor, worldToShadow, shadowTexel;
    GLint objectToWorld, joints, slotColor, slotFinish;
  };

  static constexpr GLint kTextureUnit = 0;
  static constexpr GLint kShadowUnit = 1;
  static constexpr GLint kFirstPropertyUnit = 2;

  Program(const std::string& shader, const std::string& defines);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  bool linked() const { return linked_; }
  void Use() const { glUseProgram(name_); }
  const Locations& locations() const { return locations_; }
  const std::vector<Property>& properties() const { return properties_; }

  // The last pass whose uniforms this program was given.
  unsigned pass = 0;
  // The last period between calls of Device::DropUnused in which it was used.
  unsigned period = 0;

 private:
  void FindUniforms();

  GLuint name_;
  bool linked_ = false;
  Locations locations_{};
  std::vector<Property> properties_;
};

}  // namespace bawl::gl
