/*
 * Issues the OpenGL calls for meshes, draw lists, skies and full-screen copies. BeginFrame comes
 * first, then BeginPass for each pass, whose settings the draws after it share. Use finds or
 * builds the shader variant, sets the pass's uniforms once per program and pass, and the
 * properties on every call. GL state carries over between draws, so each draw sets the blending,
 * culling and depth writes it needs, while the depth test belongs to the pass. Blending expects
 * premultiplied colours.
 */
#include "engine/render/gl/device.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace bawl::gl {
namespace {

std::string_view SkinDefine(const MeshDraw& draw) { return draw.joints.empty() ? "" : "#define SKINNED\n"; }

void SetStencil(const DrawList::State& state) {
  const bool paints = state.purpose == DrawList::Purpose::Paint;
  SetEnabled(GL_STENCIL_TEST, state.maskDepth > 0 || !paints);
  // Overlapping mask triangles count once: at depth 0 the first raises a pixel to 1, and the next
  // then fails the test for 0.
  glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.purpose == DrawList::Purpose::AddMask ? GL_INCR : GL_DECR);
  glColorMask(paints, paints, paints, paints);
}

void SetScissor(const std::optional<Rect>& clip) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const IVec2 min(glm::round(clip->min));
  const IVec2 max(glm::round(clip->max));
  // The size comes from the rounded edges, so clips that share an edge meet exactly: 10.4 to 20.6
  // gives x 10 and width 11.
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

Device::Device(const ShaderProperties& globals) : globals_(globals) {
  using ListVertex = DrawList::PackedVertex;
  listBuffers_.Fill({}, {}, GL_STREAM_DRAW);
  VertexBuffers::Describe<ListVertex>(kPosition, 3, GL_FLOAT, offsetof(ListVertex, position));
  VertexBuffers::Describe<ListVertex>(kUv, 2, GL_FLOAT, offsetof(ListVertex, uv));
  VertexBuffers::Describe<ListVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(ListVertex, color));
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
}

void Device::BeginFrame(float time) {
  time_ = time;
  statistics_ = {};
  uploads_.DropUnused();
  uploads_.LimitNewPixels(std::nullopt);
}

void Device::BeginPass(Pass pass) {
  pass_ = std::move(pass);
  ++passCount_;
  passDefines_ = pass_.shadowDefines;
  if (pass_.inWorld) {
    for (const std::string& keyword : globals_.keywords()) passDefines_ += "#define " + keyword + "\n";
  }
  SetEnabled(GL_DEPTH_TEST, pass_.inWorld);
  glActiveTexture(GL_TEXTURE0 + Program::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, pass_.shadowMap);
  // Later binds go to the active unit, so it must not stay on the shadow map's.
  glActiveTexture(GL_TEXTURE0 + Program::kTextureUnit);
}

void Device::Clear(std::optional<Color> color) {
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // glClear obeys the depth mask, which a transparent draw leaves off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::ClaimDepth(std::span<const Rect> boxes) {
  glDepthMask(GL_TRUE);
  // Depth 0 is the nearest, so whatever lies behind it fails the depth test. The scissor confines
  // each clear to its box, and the clear value must return to 1 for the next Clear.
  glClearDepthf(0);
  for (const Rect& box : boxes) {
    // Only whole pixels inside the box.
    const IVec2 min(glm::ceil(box.min)), max(glm::floor(box.max));
    if (max.x <= min.x || max.y <= min.y) continue;
    SetScissor(Rect{Vec2(min), Vec2(max)});
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  SetScissor({});
  glClearDepthf(1);
}

void Device::Draw(const MeshDraw& draw) {
  const Material& material = draw.material();
  const Program* program = Use(material.shader(), &material, SkinDefine(draw));
  if (!program) return;

  std::array<Vec4, Mesh::kSlots> colors, finishes;
  // The materials fill consecutive slots, and `slot` ends one past the last, which is the count to
  // upload. Were kSlots 8, a first section of 10 with two materials would fill slots 2 and 3 and
  // upload four entries. The run must end within kSlots, or it would write past the arrays.
  size_t slot = draw.firstSection % Mesh::kSlots;
  for (const auto& section : draw.materials) {
    colors[slot] = section->finish().color;
    finishes[slot++] = section->finish().lighting;
  }
  glUniform4fv(program->locations().slotColor, slot, glm::value_ptr(colors[0]));
  glUniform4fv(program->locations().slotFinish, slot, glm::value_ptr(finishes[0]));
  SetBlend(material.blend());
  DrawSections(*program, draw, material.doubleSided() ? GL_NONE : GL_BACK, draw.Seen());

  if (material.outlineWidth() <= 0) return;
  if (const Program* outline = Use("outline", &material, SkinDefine(draw))) {
    // A second draw of the same triangles with the front faces culled, so only those facing away
    // are shaded.
    DrawSections(*outline, draw, GL_FRONT, draw.Seen());
  }
}

void Device::DrawDepth(const MeshDraw& draw, size_t first, size_t count) {
  SetBlend(Blend::Opaque);
  if (const Program* program = Use("depth", nullptr, SkinDefine(draw))) {
    DrawSections(*program, draw, draw.material().doubleSided() ? GL_NONE : GL_BACK, draw.Cast(), first, count);
  }
}

void Device::Draw(const DrawList& list) {
  if (list.commands().empty()) return;
  listBuffers_.Fill(std::as_bytes(list.vertices()), list.indices(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  for (const auto& [state, firstIndex, indexCount] : list.commands()) {
    const bool masks = state.purpose != DrawList::Purpose::Paint;
    const Material* material = masks ? nullptr : state.material;
    if (!Use(material ? std::string_view(material->shader()) : "sprite", material, masks ? "#define MASK\n" : "")) {
      continue;
    }
    // A picture that waits for its upload is not seen until then.
    if (!uploads_.Bind(state.texture ? *state.texture : white_, Uploads::Patience::Decoding)) {
      uploads_.Bind(clear_, Uploads::Patience::None);
    }
    SetBlend(material && material->blend() == Blend::Additive ? Blend::Additive : Blend::Alpha);
    SetStencil(state);
    SetScissor(state.clip);
    DrawTriangles(firstIndex, indexCount);
  }
  // Reopens colour writes and lifts the scissor, both of which would restrict a later glClear too.
  SetStencil({});
  SetScissor({});
}

void Device::DrawSky(const Material& sky) {
  if (Use(sky.shader(), &sky)) DrawScreenTriangle();
}

void Device::DrawScreen(GLuint texture, IVec2 size, bool smoothEdges, std::span<const Rect> covered) {
  // This replaces the current pass, so later draws need a BeginPass of their own.
  BeginPass({.view = View::OfPixels(size)});
  if (!Use("present", nullptr, smoothEdges ? "#define SMOOTH_EDGES\n" : "")) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  // The covered pixels fail the depth test, which costs far less than smoothing them.
  ClaimDepth(covered);
  SetEnabled(GL_DEPTH_TEST, !covered.empty());
  DrawScreenTriangle();
  SetEnabled(GL_DEPTH_TEST, false);
}

const Program* Device::Use(std::string_view shader, const Material* material, std::string_view extraDefines) {
  // The key also holds what the program is built from: "sprite" followed by its defines is split
  // again after six letters.
  variant_.assign(shader).append(passDefines_).append(extraDefines);
  if (material) variant_.append(material->defines());
  auto found = programs_.find(variant_);
  if (found == programs_.end()) {
    found = programs_.try_emplace(variant_, std::string(shader), variant_.substr(shader.size())).first;
  }
  Program& program = found->second;
  // Marked before the link check, so a variant that fails but is still asked for is kept, not
  // built again after each DropUnused.
  program.period = period_;
  if (!program.linked()) return nullptr;
  program.Use();
  if (std::exchange(program.pass, passCount_) != passCount_) SetPassUniforms(program);
  SetProperties(program, material);
  return &program;
}

void Device::DropUnused() {
  uploads_.DropUndrawn();
  // With period_ at 4, a program last used in 3 goes and one used in 4 stays. Counting up
  // afterwards means it must be used again to outlast the next call.
  std::erase_if(programs_, [this](const auto& entry) { return entry.second.period != period_; });
  ++period_;
}

void Device::SetPassUniforms(const Program& program) const {
  const Program::Locations& at = program.locations();
  glUniformMatrix4fv(at.worldToClip, 1, GL_FALSE, glm::value_ptr(pass_.view.WorldToClip()));
  glUniform3fv(at.eye, 1, glm::value_ptr(pass_.view.position));
  glUniform1f(at.time, time_);
  glUniform2fv(at.viewSize, 1, glm::value_ptr(pass_.view.size));
  glUniform3fv(at.toSun, 1, glm::value_ptr(pass_.toSun));
  glUniform3fv(at.lightColor, 1, glm::value_ptr(pass_.lightColor));
  glUniformMatrix4fv(at.worldToShadow, 1, GL_FALSE, glm::value_ptr(pass_.worldToShadow));
  glUniform1f(at.shadowTexel, pass_.shadowTexel);
}

void Device::SetProperties(const Program& program, const Material* material) {
  GLint unit = Program::kFirstPropertyUnit;
  for (const auto& [name, location, type] : program.properties()) {
    // The material's own value wins over the global one. This runs on every Use, since materials
    // with different values can share a program.
    const ShaderProperties& source = material && material->Has(name) ? *material : globals_;
    if (type == GL_SAMPLER_2D) {
      const std::shared_ptr<Texture> texture = source.GetTexture(name);
      glActiveTexture(GL_TEXTURE0 + unit);
      if (!texture || !uploads_.Bind(*texture)) uploads_.Bind(clear_, Uploads::Patience::None);
      glActiveTexture(GL_TEXTURE0 + Program::kTextureUnit);
      glUniform1i(location, unit++);
      continue;
    }
    const Vec4 value = source.GetVector(name);
    if (type == GL_FLOAT) glUniform1f(location, value.x);
    if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, glm::value_ptr(value));
    if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, glm::value_ptr(value));
    if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, glm::value_ptr(value));
  }
}

void Device::SetBlend(Blend blend) const {
  SetEnabled(GL_BLEND, blend != Blend::Opaque);
  // Only opaque draws write depth, so a see-through surface does not hide what is drawn behind it
  // later.
  glDepthMask(blend == Blend::Opaque);
  glBlendFuncSeparate(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void Device::DrawSections(const Program& program, const MeshDraw& draw, GLenum culledFace,
                          MeshDraw::Triangles triangles, size_t first, size_t count) {
  if (draw.joints.empty()) {
    glUniformMatrix4fv(program.locations().objectToWorld, 1, GL_FALSE, glm::value_ptr(draw.objectToWorld));
  } else {
    std::array<glm::mat4x3, Mesh::kMaxJoints> joints;
    // Drops each matrix's last row, which is 0, 0, 0, 1 in an affine transform, to save uniform
    // space. More than kMaxJoints joints would overrun the array.
    std::ranges::transform(draw.joints, joints.begin(), [](const Mat4& joint) { return glm::mat4x3(joint); });
    glUniformMatrix4x3fv(program.locations().joints, draw.joints.size(), GL_FALSE, glm::value_ptr(joints[0]));
  }
  SetEnabled(GL_CULL_FACE, culledFace != GL_NONE);
  if (culledFace != GL_NONE) glCullFace(culledFace);
  // A mirroring scale such as (-1, 1, 1) reverses the winding, so the front face flips with it;
  // otherwise the wrong side would be culled.
  glFrontFace(glm::determinant(Mat3(draw.objectToWorld)) < 0 ? GL_CCW : GL_CW);

  uploads_.Bind(*draw.mesh);
  // Clamping `first` before the subtraction keeps it from wrapping. Of 100 triangles, first 90
  // with count 50 draws 10, and first 120 draws none.
  first = std::min<size_t>(first, triangles.count);
  count = std::min(count, triangles.count - first);
  if (count > 0) DrawTriangles(triangles.firstIndex + 3 * first, 3 * count);
}

void Device::DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
  ++statistics_.drawCalls;
  statistics_.triangles += indexCount / 3;
}

void Device::DrawScreenTriangle() {
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // This array supplies no vertex data, so the vertex shader has to place the three corners by
  // vertex number. The depth test stays as the caller set it.
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics_.drawCalls;
  ++statistics_.triangles;
}

}  // namespace bawl::gl
