#include "art/cast/face.h"

namespace bawl::art {
namespace {

const std::string kFacePiece = "face";

constexpr std::pair<const char*, float Face::*> kProperties[] = {
    {"_Blink", &Face::blink}, {"_Wink", &Face::wink},   {"_Joy", &Face::joy},     {"_Squeeze", &Face::squeeze},
    {"_Sad", &Face::sad},     {"_Wide", &Face::wide},   {"_LookX", &Face::lookX}, {"_LookY", &Face::lookY},
    {"_Open", &Face::open},   {"_Frown", &Face::frown}, {"_Round", &Face::round}, {"_Flush", &Face::flush},
    {"_Weep", &Face::weep}};

}  // namespace

void Express(Clip& clip, const Track<Face>& face) {
  for (const auto& [property, field] : kProperties) {
    // Keys may overshoot, which a face must not. Only the gaze runs both ways.
    const float least = field == &Face::lookX || field == &Face::lookY ? -1 : 0;
    clip.Number(kFacePiece, property, [=](float time) { return std::clamp(face(time).*field, least, 1.0f); });
  }
}

void Blink(Clip& clip, std::initializer_list<float> moments) {
  for (float at : moments) clip.Number(kFacePiece, "_Blink", {{at, 0}, {at + .06f, 1}, {at + .11f, 1}, {at + .21f, 0}});
}

}  // namespace bawl::art
