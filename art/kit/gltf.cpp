/*
 * Turns a tree of pieces into a binary glTF file, as a model with meshes, materials and skins or
 * as bare nodes with animations. A Document adds the nodes when it is constructed, then materials
 * or clips are added, and File packs the result last. JSON entries refer to each other by their
 * index in a list, and raw numbers go into one shared buffer through AddAccessor. Everything is
 * mirrored in x on the way out, because glTF is right-handed and the kit is left-handed.
 */
#include "art/kit/gltf.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "art/kit/shadow_cut.h"

namespace bawl::art {
namespace {

using Json = nlohmann::json;
using Bytes = glm::u8vec4;

// The codes that glTF shares with OpenGL for the type of an accessor's numbers.
constexpr int kUnsignedByte = 5121, kUnsignedInt = 5125, kFloat = 5126;
constexpr float kSamplesPerSecond = 30;
// How far a coarse shadow's caster may stray from the whole, in the game's units: about a texel of the fast shadow map
// in a room, where a doll is 1.2 tall, and well within the lift that keeps surfaces from shadowing themselves.
constexpr float kShadowError = 0.01f;

Vec3 Flipped(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps the x part of a rotation's axis and turns the other two around: a quarter turn
// about y, (0, .71, 0, .71), becomes (0, -.71, 0, .71). The result is in glTF's order, with w
// last.
Vec4 Flipped(Quat q) { return {q.x, -q.y, -q.z, q.w}; }
Json List(Vec3 v) { return {v.x, v.y, v.z}; }
Json List(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
// Clamps first, since a number outside a byte's range would not convert properly; .25 becomes 64.
Bytes ToBytes(Vec4 shares) { return Bytes(glm::round(glm::clamp(shares, 0.0f, 1.0f) * 255.0f)); }

// Serves both as the extras of a material inside a model and as the whole of a material file, so
// the two have the same form.
Json Describe(const Finish& finish) {
  Json properties = Json::object();
  for (const auto& [name, value] : finish.properties) {
    if (const auto* number = std::get_if<float>(&value)) properties[name] = *number;
    if (const auto* vector = std::get_if<Vec4>(&value)) properties[name] = List(*vector);
    if (const auto* path = std::get_if<std::string>(&value)) properties[name] = *path;
  }
  return {{"shader", finish.shader},
          {"blend", finish.blend},
          {"doubleSided", finish.doubleSided},
          {"properties", properties}};
}

// Samples a curve evenly over the clip; one that never changes needs only its two ends.
template <typename Curve>
auto Sample(const Clip& clip, Curve curve) {
  // Half a second gives 15 steps and 16 values. At least one step, so even a clip of no length has
  // two values, which AddTimes relies on to divide by `count - 1`.
  const int steps = std::max(1, static_cast<int>(std::lround(clip.duration * kSamplesPerSecond)));
  std::vector<decltype(curve(0.0f))> values;
  for (int i = 0; i <= steps; ++i) values.push_back(curve(clip.duration * i / steps));
  if (std::ranges::count(values, values[0]) == steps + 1) values.resize(2);
  return values;
}

// Keeps a reference to the model and pointers to its pieces, so the model must outlive it and stay
// unchanged.
class Document {
 public:
  Document(const Piece& model, bool withShapes, ShadowDetail shadows = ShadowDetail::Whole)
      : model_(model), shadows_(shadows) {
    AddNode(model, withShapes);
    // Waits until all nodes are in, because a joint may come later in the tree than the piece it
    // bends. Without shapes the list is empty and there are no skins.
    for (const auto& [node, piece] : skinned_) json_["nodes"][node]["skin"] = AddSkin(*piece);
  }

  size_t AddMaterial(const Finish& finish) {
    // The first finish of a name wins; a later one with other properties gets the index of the
    // first.
    if (const auto known = materials_.find(finish.name); known != materials_.end()) return known->second;
    return materials_[finish.name] = Append("materials", {{"name", finish.name},
                                                          {"doubleSided", finish.doubleSided},
                                                          {"pbrMetallicRoughness", {{"metallicFactor", 0}}},
                                                          {"extras", Describe(finish)}});
  }

  // Channels replace a node's own values in glTF, so each curve starts from the rest pose and adds
  // the sum of its tracks. A clip that moves nothing calls this again on a copy with a swell of 0
  // on the root.
  void AddClip(const Clip& clip) {
    Json animation{{"name", clip.name}};
    const auto channel = [&](const std::string& piece, const char* path, const char* type, auto curve) {
      const auto values = Sample(clip, curve);
      // The channel goes in before its sampler, so the number of samplers so far is the index its
      // own will get. `at` throws when no piece has this name.
      animation["channels"].push_back(
          {{"sampler", animation["samplers"].size()}, {"target", {{"node", nodes_.at(piece)}, {"path", path}}}});
      // No interpolation is given, so glTF's default, linear, applies, and a Jump is spread over
      // the samples on either side of it.
      animation["samplers"].push_back(
          {{"input", AddTimes(clip.duration, values.size())}, {"output", AddAccessor(values, kFloat, type)}});
    };
    // A glTF animation has to move something, and is as long as what it moves.
    if (clip.motions.empty()) return AddClip(Clip(clip).Swell(model_.name, Vec3(0)));
    for (const auto& [name, motion] : clip.motions) {
      const Piece& rest = model_.Find(name);
      if (!motion.moves.empty()) {
        channel(name, "translation", "VEC3", [&](float t) { return Flipped(rest.position + Sum(motion.moves, t)); });
      }
      // The angles are summed before they become a rotation: a rest of 10 degrees with tracks at
      // 20 and 5 about the same axis gives 35.
      if (!motion.turns.empty()) {
        channel(name, "rotation", "VEC4",
                [&](float t) { return Flipped(FromEuler(rest.turn + Sum(motion.turns, t))); });
      }
      if (!motion.scales.empty()) {
        // Relative to the rest scale: a growth of .5 on a piece of scale 2 gives 3. Mirroring does
        // not change a scale, so it is not flipped.
        channel(name, "scale", "VEC3", [&](float t) { return rest.scale * (1.0f + Sum(motion.scales, t)); });
      }
    }

    Json& extras = animation["extras"] = {{"loop", clip.loops}, {"events", Json::array()}, {"numbers", Json::array()}};
    for (const auto& [time, name] : clip.events) extras["events"].push_back({{"time", time}, {"name", name}});
    for (const auto& [target, tracks] : clip.numbers) {
      // Rounded to thousandths and divided as a double, so that a third is written as 0.333 and
      // not with the long tail of a float. The values carry no times: they are spread evenly over
      // the clip, and there are just two when it stays constant.
      const auto values = Sample(clip, [&](float t) { return std::round(Sum(tracks, t) * 1000) / 1000.0; });
      extras["numbers"].push_back(
          {{"node", model_.Find(target.first).name}, {"property", target.second}, {"values", values}});
    }
    Append("animations", std::move(animation));
  }

  // Call it once, at the end, as it adds the buffer to the JSON.
  std::string File() {
    if (!buffer_.empty()) Append("buffers", {{"byteLength", buffer_.size()}});
    std::string text = json_.dump();
    // Chunks must be a multiple of 4 bytes long. The size is unsigned, so negating it wraps and
    // the remainder is the padding: 10 bytes get 2 spaces.
    text.append(-text.size() % 4, ' ');
    // Four bytes, lowest first, as the format wants on every platform.
    const auto word = [](size_t value) {
      std::string bytes;
      for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>(value >> shift);
      return bytes;
    };
    std::string chunks = word(text.size()) + "JSON" + text;
    // The length is given because the name ends in a zero byte, at which a plain string would
    // stop. The buffer needs no padding, as AddAccessor only adds multiples of 4 bytes.
    if (!buffer_.empty()) chunks += word(buffer_.size()) + std::string("BIN\0", 4) + buffer_;
    // The total length includes this header of 12 bytes: the magic word, the version and the
    // length itself.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
  }

 private:
  // A list comes into being with its first entry, so one that is never used is absent from the
  // file.
  size_t Append(const char* list, Json entry) {
    json_[list].push_back(std::move(entry));
    return json_[list].size() - 1;
  }

  template <typename T>
  size_t AddAccessor(const std::vector<T>& values, int componentType, const char* type, Json more = Json::object()) {
    static_assert(sizeof(T) % 4 == 0, "Keeps the buffer aligned");
    const size_t length = values.size() * sizeof(T);
    const size_t view = Append("bufferViews", {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", length}});
    // Copied as it lies in memory, so T must be laid out just as `componentType` and `type` say.
    buffer_.append(reinterpret_cast<const char*>(values.data()), length);
    more.update({{"bufferView", view}, {"componentType", componentType}, {"count", values.size()}, {"type", type}});
    return Append("accessors", std::move(more));
  }

  size_t AddTimes(float duration, size_t count) {
    std::vector<float> times;
    // Spaced as Sample spaces its values: two values over 1.5 seconds get the times 0 and 1.5.
    for (size_t i = 0; i < count; ++i) times.push_back(duration * i / (count - 1));
    return AddAccessor(times, kFloat, "SCALAR", {{"min", Json::array({0})}, {"max", Json::array({times.back()})}});
  }

  // Adds a piece before its children, so the root gets index 0, which the scene in `json_` refers
  // to.
  size_t AddNode(const Piece& piece, bool withShapes) {
    const size_t index =
        Append("nodes", {{"name", piece.name},
                         {"translation", List(Flipped(piece.position))},
                         {"rotation", List(Flipped(FromEuler(piece.turn)))},
                         {"scale", List(piece.scale)},
                         {"extras", {{"active", !piece.hidden}, {"castShadows", piece.castsShadows}}}});
    // Where pieces share a name, clips and joints reach the first of them.
    nodes_.try_emplace(piece.name, index);
    if (withShapes && !piece.shape.triangles.empty()) {
      json_["nodes"][index]["mesh"] = AddMesh(piece);
      if (!piece.joints.empty()) skinned_.emplace_back(index, &piece);
    }
    for (const Piece& child : piece.children) {
      // Stored first, because the recursion grows the list of nodes and would leave a reference to
      // this node dangling.
      const size_t childIndex = AddNode(child, withShapes);
      json_["nodes"][index]["children"].push_back(childIndex);
    }
    return index;
  }

  size_t AddMesh(const Piece& piece) {
    const std::vector<Finish> finishes = piece.shape.finishes.empty() ? std::vector{Satin()} : piece.shape.finishes;
    Json primitives;
    for (uint32_t finish = 0; finish < finishes.size(); ++finish) {
      // A finish that no triangle wears gets neither a primitive nor, from here, a material.
      if (std::ranges::count(piece.shape.triangles, finish, &Shape::Triangle::finish) == 0) continue;
      primitives.push_back(Primitive(piece, finish));
      primitives.back()["material"] = AddMaterial(finishes[finish]);
    }
    return Append("meshes", {{"name", piece.name}, {"primitives", primitives}});
  }

  Json Primitive(const Piece& piece, uint32_t finish) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Bytes> colors, joints, weights;
    std::vector<uint32_t> indices;
    // Maps the piece's vertices to this primitive's, with -1 for those not met yet. Triangles of
    // one finish share their vertices, while a vertex used by two finishes is written once for
    // each.
    std::vector<int> newIndex(piece.shape.vertices.size(), -1);
    Bounds bounds;
    for (const Shape::Triangle& triangle : piece.shape.triangles) {
      if (triangle.finish != finish) continue;
      // Two corners are swapped because mirroring turns a triangle inside out.
      for (uint32_t corner : {triangle.corners[0], triangle.corners[2], triangle.corners[1]}) {
        if (newIndex[corner] < 0) {
          const Shape::Vertex& vertex = piece.shape.vertices[corner];
          const uint8_t share = ToBytes(Vec4(vertex.jointBlend)).x;
          newIndex[corner] = static_cast<int>(positions.size());
          bounds.Include(positions.emplace_back(Flipped(vertex.position)));
          normals.push_back(Flipped(vertex.normal));
          // Texture coordinates in glTF run down from the top.
          uvs.emplace_back(vertex.uv.x, 1 - vertex.uv.y);
          colors.push_back(ToBytes({vertex.color, vertex.openness}));
          joints.emplace_back(vertex.joints[0], vertex.joints[1], 0, 0);
          // The first weight is what the second leaves, so the two always add up to 255: a blend
          // of .25 gives 191 and 64. Rounding them separately could miss the sum by one.
          weights.emplace_back(255 - share, share, 0, 0);
        }
        indices.push_back(newIndex[corner]);
      }
    }
    const Json normalized{{"normalized", true}};
    Json attributes{
        {"POSITION", AddAccessor(positions, kFloat, "VEC3", {{"min", List(bounds.min)}, {"max", List(bounds.max)}})},
        {"NORMAL", AddAccessor(normals, kFloat, "VEC3")},
        {"TEXCOORD_0", AddAccessor(uvs, kFloat, "VEC2")},
        {"COLOR_0", AddAccessor(colors, kUnsignedByte, "VEC4", normalized)}};
    if (!piece.joints.empty()) {
      // These number the entries of `piece.joints`, not nodes, so AddSkin has to list the joints
      // in the same order.
      attributes["JOINTS_0"] = AddAccessor(joints, kUnsignedByte, "VEC4");
      attributes["WEIGHTS_0"] = AddAccessor(weights, kUnsignedByte, "VEC4", normalized);
    }
    Json primitive{{"attributes", attributes}, {"indices", AddAccessor(indices, kUnsignedInt, "SCALAR")}};
    if (shadows_ == ShadowDetail::Coarse) {
      // Gets the new positions and indices, so the cut can share this primitive's vertices and
      // costs only an extra list of indices.
      const std::vector<uint32_t> cut = ShadowCut(positions, joints, weights, indices, kShadowError);
      if (!cut.empty()) primitive["extras"]["shadowIndices"] = AddAccessor(cut, kUnsignedInt, "SCALAR");
    }
    return primitive;
  }

  size_t AddSkin(const Piece& piece) {
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, {-1, 1, 1});
    std::vector<Mat4> unbind;
    Json joints;
    for (const std::string& joint : piece.joints) {
      // The mirror is its own inverse, so applying it on both sides restates the matrix for points
      // that are already flipped.
      unbind.push_back(mirror * glm::inverse(model_.PlacementOf(joint)) * mirror);
      joints.push_back(nodes_.at(joint));
    }
    return Append("skins", {{"joints", joints}, {"inverseBindMatrices", AddAccessor(unbind, kFloat, "MAT4")}});
  }

  const Piece& model_;
  const ShadowDetail shadows_;
  Json json_ = Json::parse(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]})");
  std::string buffer_;
  std::map<std::string, size_t> nodes_, materials_;
  std::vector<std::pair<size_t, const Piece*>> skinned_;
};

}  // namespace

std::string ModelFile(const Piece& model, const std::vector<Finish>& spareFinishes, ShadowDetail shadows) {
  Document document(model, true, shadows);
  // No primitive uses these; they are only listed among the materials, after the ones the model
  // wears.
  for (const Finish& finish : spareFinishes) document.AddMaterial(finish);
  return document.File();
}

std::string MaterialFile(const Finish& finish) { return Describe(finish).dump(1); }

std::string ClipFile(const Piece& model, const std::vector<Clip>& clips) {
  // Leaves out the shapes, but the nodes stay, as the channels point at them and the rest pose
  // comes from them.
  Document document(model, false);
  for (const Clip& clip : clips) document.AddClip(clip);
  return document.File();
}

}  // namespace bawl::art
