/*
 * Checks that a model the art kit writes as glTF keeps its nodes, materials, triangles and shadow
 * indices when it is loaded again. The art code builds the bytes in memory, Import puts them on
 * disk and loads them, and the tests read the nodes and meshes that result. The last test damages
 * the bytes first and expects a null model and one logged fault.
 */
#include "engine/render/model_asset.h"

#include <fstream>

#include "art/kit/gltf.h"
#include "art/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"

namespace bawl {
namespace {

class ModelAssetTest : public EngineTest {
 protected:
  std::shared_ptr<ModelAsset> Import(const std::string& bytes) {
    Resources resources(device.paths.data);
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before Load reads them.
    std::ofstream(resources.FileOf("chest.glb"), std::ios::binary) << bytes;
    return resources.Load<ModelAsset>("chest.glb");
  }

  static std::string Chest() {
    art::Piece chest("Chest");
    chest.Child("Lid", {1, 2, 3}, {10, 20, 30}).Add(art::Plane({1, 1}, {1, 1}, 9).At(2, 0, 0)).hidden = true;
    return art::ModelFile(chest, {art::Glossy().Named("Gilded").Tint(art::kGold)});
  }
};

TEST_F(ModelAssetTest, AModelComesBackFromGltfAsItWasModelled) {
  const auto model = Import(Chest());
  Node& lid = model->Instantiate(*stage).At("Lid");
  EXPECT_EQ(lid.Position(), Vec3(1, 2, 3));
  EXPECT_LT(glm::distance(lid.Euler(), Vec3(10, 20, 30)), 0.01f);
  EXPECT_FALSE(lid.IsActive());
  EXPECT_EQ(model->FindMaterial("Gilded")->GetColor("_MainColor"), Rgb(art::kGold));

  const Mesh& mesh = *lid.Require<MeshRenderer>().mesh();
  // The plane is a unit square moved by 2 along x, so uv (0, 0) lies at (1.5, -0.5) and uv (1, 1)
  // at (2.5, 0.5).
  for (const Vertex& vertex : mesh.vertices()) {
    EXPECT_LT(glm::distance(Vec2(vertex.position), vertex.uv + Vec2(1.5f, -0.5f)), 0.001f);
  }
  const auto corner = [&](int i) { return mesh.vertices()[mesh.indices()[i]].position; };
  // The first triangle's cross product must point to -z; a winding flipped on the way in would
  // turn the sign.
  EXPECT_LT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0);
}

TEST_F(ModelAssetTest, ACoarseShadowComesBackFacingOutOverTheSameVertices) {
  const art::Piece ball("Ball", art::Ball(0.3f));
  const auto whole = Import(art::ModelFile(ball))->FirstMesh();
  const Mesh::Section& seen = whole->sections()[0];
  EXPECT_EQ(std::pair(seen.firstShadowIndex, seen.shadowIndexCount), std::pair(seen.firstIndex, seen.indexCount));

  const auto coarse = Import(art::ModelFile(ball, {}, art::ShadowDetail::Coarse))->FirstMesh();
  const Mesh::Section& cast = coarse->sections()[0];
  EXPECT_EQ(cast.indexCount, seen.indexCount);
  EXPECT_EQ(cast.firstShadowIndex, cast.indexCount);
  EXPECT_LT(cast.shadowIndexCount, cast.indexCount / 2);
  const auto corners = coarse->allIndices().subspan(cast.firstShadowIndex, cast.shadowIndexCount);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const auto corner = [&](size_t k) { return coarse->vertices()[corners[i + k]].position; };
    // The ball is centred on the origin, so a corner's position also points outwards, and a
    // positive product means that the triangle faces out.
    EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0);
  }
}

TEST_F(ModelAssetTest, ADamagedFileIsAFaultThatNamesIt) {
  const std::string whole = Chest();
  std::string overrun = whole;
  // Both strings are nine characters long, so the file keeps its length and just the count is
  // false: nine entries claimed where four were written.
  overrun.replace(overrun.find("\"count\":4"), 9, "\"count\":9");
  for (const std::string& damaged : {whole.substr(0, whole.size() / 2), overrun, std::string()}) {
    EXPECT_FALSE(Import(damaged));
    EXPECT_THAT(log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("chest.glb")));
  }
}

}  // namespace
}  // namespace bawl
