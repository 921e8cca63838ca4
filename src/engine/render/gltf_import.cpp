// glTF is right-handed with its UVs starting at the top. Mirroring x and turning v over brings it into our space.

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/model_asset.h"
#include "engine/resources/resources.h"

namespace bawl {
namespace {

// ReadPart counts depth from zero at each root and throws beyond this, so a node that is its own
// descendant ends in an error instead of exhausting the stack.
constexpr int kDeepestTree = 64;
// Applying it twice changes nothing, so it is its own inverse. It also reverses the winding of
// every triangle, which ReadGeometry makes up for.
const Vec3 kMirror{-1, 1, 1};

// Reads the elements of an accessor, whatever type they are stored in.
class Elements {
 public:
  // An index of -1, which is how tinygltf says that something is absent, becomes a huge unsigned
  // number here, so at() throws. The reader keeps a reference and a pointer into the file and must
  // not outlive it.
  Elements(const tinygltf::Model& file, int index) : accessor_(file.accessors.at(index)) {
    const tinygltf::BufferView& view = file.bufferViews.at(accessor_.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    components_ = tinygltf::GetNumComponentsInType(accessor_.type);
    componentSize_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
    stride_ = accessor_.ByteStride(view);
    const size_t start = view.byteOffset + accessor_.byteOffset;
    // The last element needs only its own bytes, not a whole stride: three elements of 12 bytes at
    // a stride of 16 need 2 * 16 + 12 = 44 bytes from the start. The count is compared with the
    // buffer first, which keeps the product below from growing out of hand, and size() - 1 is
    // taken only when there is an element.
    if (stride_ <= 0 || start > buffer.size() || size() > buffer.size() ||
        (size() > 0 && start + (size() - 1) * stride_ + components_ * componentSize_ > buffer.size())) {
      throw std::runtime_error("an accessor reaches outside its buffer");
    }
    bytes_ = buffer.data() + start;
  }

  size_t size() const { return accessor_.count; }

  // Double holds every 32-bit index exactly, which float does not. Normalized integers are scaled
  // to between zero and one, so a byte of 51 gives 0.2.
  double Component(size_t element, int component) const {
    if (element >= size() || component >= components_) throw std::runtime_error("an accessor is too short");
    const unsigned char* at = bytes_ + element * stride_ + component * componentSize_;
    switch (accessor_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Read<float>(at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Read<uint8_t>(at) / (accessor_.normalized ? 255.0 : 1.0);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Read<uint16_t>(at) / (accessor_.normalized ? 65535.0 : 1.0);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Read<uint32_t>(at);
      default:
        throw std::runtime_error("an accessor holds signed integers");
    }
  }

  // Components that the element lacks are one.
  Vec4 Vector(size_t element) const {
    // A colour stored as three components therefore comes out opaque.
    Vec4 vector(1);
    for (int i = 0; i < std::min(components_, 4); ++i) vector[i] = static_cast<float>(Component(element, i));
    return vector;
  }

 private:
  template <typename T>
  static T Read(const unsigned char* at) {
    // The bytes may not be aligned for T, so they are copied rather than read through a cast
    // pointer.
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }

  const tinygltf::Accessor& accessor_;
  const unsigned char* bytes_;
  int components_, componentSize_, stride_;
};

// True unless the extras hold a boolean false under the key; a missing key or a value of another
// type counts as true.
bool Flag(const tinygltf::Value& extras, const std::string& key) {
  return !extras.Has(key) || !extras.Get(key).IsBool() || extras.Get(key).Get<bool>();
}

Geometry ReadGeometry(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
  Geometry geometry;
  // Positions are required and decide the number of vertices. Another attribute with fewer
  // elements makes Component throw; surplus elements are ignored.
  geometry.vertices.resize(Elements(file, primitive.attributes.at("POSITION")).size());
  // An attribute that the primitive lacks leaves the vertices at their defaults.
  const auto read = [&](const char* attribute, auto store) {
    if (!primitive.attributes.contains(attribute)) return;
    const Elements elements(file, primitive.attributes.at(attribute));
    for (size_t i = 0; i < geometry.vertices.size(); ++i) store(geometry.vertices[i], elements.Vector(i));
  };
  read("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = Vec3(value) * kMirror; });
  read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = Vec3(value) * kMirror; });
  read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
  read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = ToPixel(value); });
  // Only the first two influences are kept; the third and fourth are dropped here and in the
  // weights below.
  read("JOINTS_0", [](Vertex& vertex, Vec4 value) { vertex.joints = {value.x, value.y}; });
  read("WEIGHTS_0", [](Vertex& vertex, Vec4 value) {
    // The two weights are rescaled to add up to one, and only the second is stored: 0.6 and 0.2
    // give 0.2 / 0.8 = 0.25, stored as 64. Testing value.y first also avoids dividing zero by
    // zero.
    if (value.y > 0) vertex.secondJointWeight = std::lround(255 * Clamp01(value.y / (value.x + value.y)));
  });

  const auto readTriangles = [&](int accessor, std::vector<uint32_t>& into) {
    const Elements indices(file, accessor);
    // One or two indices left over at the end are skipped, so Mesh gets whole triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      // Swapping two corners restores the winding that mirroring reversed: 5, 6, 7 becomes 5, 7,
      // 6.
      for (const size_t corner : {0, 2, 1}) into.push_back(indices.Component(i + corner, 0));
    }
  };
  // A primitive without indices has -1 here and is refused by Elements.
  readTriangles(primitive.indices, geometry.indices);
  // A coarser cut for the shadow pass, over the same vertices.
  if (primitive.extras.Has("shadowIndices") && primitive.extras.Get("shadowIndices").IsInt()) {
    readTriangles(primitive.extras.Get("shadowIndices").Get<int>(), geometry.shadowIndices);
  }
  return geometry;
}

std::vector<Joint> ReadJoints(const tinygltf::Model& file, int mesh) {
  // In glTF the skin belongs to the node and not to the mesh, so the first node that shows this
  // mesh with a skin decides. A mesh without such a node has no joints.
  const auto user =
      std::ranges::find_if(file.nodes, [mesh](const auto& node) { return node.mesh == mesh && node.skin >= 0; });
  if (user == file.nodes.end()) return {};
  const tinygltf::Skin& skin = file.skins.at(user->skin);
  const Elements matrices(file, skin.inverseBindMatrices);
  // The vertices are already mirrored, so each matrix has to undo that, apply itself and mirror
  // the result. A translation of (2, 3, 4) becomes (-2, 3, 4).
  const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
  std::vector<Joint> joints;
  for (const int node : skin.joints) {
    Mat4 matrix;
    // The number of joints so far is the index of the current one, so the matrix is read before
    // the push. Both sides store columns first: component 13 is column 3, row 1. The order of
    // skin.joints must be kept, because vertices name joints by their place in it.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(matrices.Component(joints.size(), i));
    joints.push_back({.name = file.nodes.at(node).name, .meshToJoint = mirror * matrix * mirror});
  }
  return joints;
}

// A material that says nothing of its own in its extras is a plain toy of its base colour.
std::shared_ptr<Material> ReadMaterial(Resources& resources, const tinygltf::Material& source) {
  constexpr double kGamma = 2.2;
  auto extras = nlohmann::json::parse(source.extras.IsObject() ? source.extras_json_string : "{}");
  // The file's own flag can only switch this on; a "doubleSided" in the extras stands when the
  // flag is unset.
  if (source.doubleSided) extras["doubleSided"] = true;
  auto material = Material::Parse(resources, extras.dump());
  material->name = source.name;
  // The base colour is used only if the extras gave no _MainColor. glTF stores it as linear light,
  // so it is gamma encoded, 0.5 becoming about 0.73, while alpha is kept as it is.
  if (!material->Has("_MainColor")) {
    const glm::dvec4 linear = glm::make_vec4(source.pbrMetallicRoughness.baseColorFactor.data());
    material->SetColor("_MainColor", Color(glm::pow(glm::dvec3(linear), glm::dvec3(1 / kGamma)), linear.a));
  }
  return material;
}

ModelAsset::Part ReadPart(const tinygltf::Model& file, int index, int depth) {
  const tinygltf::Node& node = file.nodes.at(index);
  if (depth > kDeepestTree) throw std::runtime_error("its nodes form a loop");
  // The signed size matters: a node without a mesh has -1, which passes here and is kept as the
  // part's shape.
  if (node.mesh >= std::ssize(file.meshes)) throw std::runtime_error("a node names a mesh that is not there");
  if (!node.matrix.empty()) throw std::runtime_error("a node has a matrix instead of translation, rotation and scale");
  ModelAsset::Part part{.name = node.name,
                        .shape = node.mesh,
                        .active = Flag(node.extras, "active"),
                        .castShadows = Flag(node.extras, "castShadows")};
  if (node.translation.size() == 3) part.position = Vec3(glm::make_vec3(node.translation.data())) * kMirror;
  // glTF lists x, y, z, w, while Quat takes w first. Mirroring x keeps the turn about x and
  // reverses those about y and z.
  if (const auto& q = node.rotation; q.size() == 4) part.rotation = Quat(q[3], q[0], -q[1], -q[2]);
  // Scaling along the axes is the same in a mirrored space, so it needs no change. Fields that the
  // node lacks keep the part's defaults.
  if (node.scale.size() == 3) part.scale = glm::make_vec3(node.scale.data());
  for (const int child : node.children) part.children.push_back(ReadPart(file, child, depth + 1));
  return part;
}

tinygltf::Model Parse(const std::string& bytes) {
  tinygltf::TinyGLTF reader;
  // ReadMaterial parses the extras from their original JSON text, which tinygltf keeps only when
  // asked to.
  reader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  tinygltf::Model file;
  std::string error, warning;
  if (!reader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size())) {
    throw std::runtime_error(error);
  }
  return file;
}

// Materials come first because primitives name them by index. Shapes keep the order of the file's
// meshes, so the mesh index of a node is also its shape index.
std::shared_ptr<ModelAsset> Import(Resources& resources, const tinygltf::Model& file, std::string name) {
  MaterialList materials;
  for (const tinygltf::Material& material : file.materials) materials.push_back(ReadMaterial(resources, material));

  std::vector<ModelAsset::Shape> shapes;
  for (const tinygltf::Mesh& mesh : file.meshes) {
    ModelAsset::Shape shape;
    std::vector<Geometry> sections;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      sections.push_back(ReadGeometry(file, primitive));
      // One material is added per section, so the two lists run in parallel.
      shape.materials.push_back(primitive.material < 0 ? Material::Toy(kWhite) : materials.at(primitive.material));
    }
    // Until the shape is pushed, the number of shapes is the index of the current mesh.
    shape.mesh = std::make_shared<Mesh>(mesh.name, sections, ReadJoints(file, static_cast<int>(shapes.size())));
    shapes.push_back(std::move(shape));
  }

  std::vector<ModelAsset::Part> roots;
  // Without a default scene the index is -1 and the first scene is taken. Nodes outside the chosen
  // scene are not imported.
  for (const int node : file.scenes.at(std::max(file.defaultScene, 0)).nodes) roots.push_back(ReadPart(file, node, 0));
  return std::make_shared<ModelAsset>(std::move(name), std::move(materials), std::move(shapes), std::move(roots));
}

}  // namespace

std::shared_ptr<ModelAsset> ModelAsset::Load(Resources& resources, const std::string& path) {
  // Reading stays outside the try, so a failure to read is not reported as a malformed model.
  const std::string bytes = resources.Read(path);
  try {
    return Import(resources, Parse(bytes), std::filesystem::path(path).stem());
  } catch (const std::exception& failure) {
    throw std::runtime_error(path + " is not a model: " + failure.what());
  }
}

}  // namespace bawl
