// The look of soft, glossy toys: wrapped light, shade tinted by the surface's own colour, baked occlusion, a rim and a
// small highlight. A shader that includes this file writes a fragment main that takes BaseSurface(), changes it, and
// hands it to Shade(). Defining MATTE first gives the cheaper light of walls and floors; defining DISPLACED lets the
// shader move vertices with its own Displace().
//
// Three keywords hide part of a surface along its own texture coordinates, whatever scrolls over them: CUT_OFF shows
// the part of the u range below _CutOff (a bandage that unrolls), and DISSOLVE takes away the part of the v range below
// _DissolveBottomToTop and above 1 - _DissolveTopToBottom, with a ragged edge (a stream that pours and runs dry).

#include "frame.glsl"
#include "skin.glsl"

uniform vec3 uToSun;

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec3 vShadow;
VARYING vec3 vObject;
VARYING vec3 vWorld;
VARYING vec2 vUv;
VARYING vec4 vColor;  // Alpha is how open the spot is to light.
#if defined(CUT_OFF) || defined(DISSOLVE)
#define CUTS_AWAY
VARYING vec2 vMeshUv;
#endif
flat VARYING vec4 vFinish;  // Gloss, skin, rim and glow.
flat VARYING float vOpacity;

#ifdef VERTEX
const int kSlots = 48;
uniform vec4 uSlotColor[kSlots];
uniform vec4 uSlotFinish[kSlots];
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;  // In world units.
uniform vec4 _MainTexScroll;  // UVs a second.
uniform vec4 _MainTexOffset;  // Where a texture that scrolls at a changing speed has come to.

#ifdef DISPLACED
vec3 Displace(vec3 world);
#endif

void main() {
  mat4x3 objectToWorld = ObjectToWorld();
  vec3 world = objectToWorld * vec4(aPosition, 1.0);
#ifdef DISPLACED
  world = Displace(world);
#endif
  vec4 color = uSlotColor[int(aBinding.w)];
  vNormal = WorldNormal(objectToWorld);
  vToEye = normalize(uEye - world);
  vShadow = (uWorldToShadow * vec4(world + (vNormal + uToSun) * 3.0 * uShadowTexel, 1.0)).xyz * 0.5 + 0.5;
  vObject = aPosition;
  vWorld = world;
  vUv = aUv + fract(_MainTexScroll.xy * uTime) + _MainTexOffset.xy;
#ifdef CUTS_AWAY
  vMeshUv = aUv;
#endif
  vColor = vec4(color.rgb * aColor.rgb, smoothstep(0.1, 1.0, aColor.a));
  vFinish = uSlotFinish[int(aBinding.w)];
  vOpacity = color.a;
  gl_Position = ToClip(world);
}

#else
uniform vec3 uLightColor;
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D _MainTex;
uniform float _TextureSwitchAmount;
uniform float _TextureSwitchIntensity;
uniform float _CutOff;
uniform float _DissolveBottomToTop;
uniform float _DissolveTopToBottom;

struct Surface {
  vec3 albedo;
  float opacity;
  vec3 normal;
  float gloss;
  float skin;
  vec4 paint;  // Laid over the light, for what must stay bright, such as eyes. Straight alpha.
};

#ifdef CUTS_AWAY
void CutAway() {
#ifdef CUT_OFF
  if (vMeshUv.x > _CutOff) discard;
#endif
#ifdef DISSOLVE
  // Each little cell of the surface goes at a moment of its own, so the edge sparkles rather than slicing.
  float ragged = 0.06 * fract(sin(dot(floor(vMeshUv * vec2(9.0, 60.0)), vec2(12.9898, 78.233))) * 43758.5453);
  if (vMeshUv.y < _DissolveBottomToTop * 1.06 - ragged || vMeshUv.y > 1.0 - _DissolveTopToBottom * 1.06 + ragged) {
    discard;
  }
#endif
}
#endif

// The material's colour times the vertex colour, times _MainTex unless OWN_MAIN_TEX says the shader reads it itself.
Surface BaseSurface() {
#ifdef CUTS_AWAY
  CutAway();
#endif
  Surface s = Surface(vColor.rgb, vOpacity, normalize(vNormal), vFinish.x, vFinish.y, vec4(0.0));
#if defined(HAS_MainTex) && !defined(OWN_MAIN_TEX)
  vec4 texel = texture(_MainTex, vUv);
#ifdef BLENDED
  s.albedo *= texel.rgb / max(texel.a, 0.001);
  s.opacity *= texel.a;
#else
  s.albedo *= texel.rgb + (1.0 - texel.a);
#endif
#endif
  return s;
}

// 1 in the sun, 0 in full shadow.
float Sunshine() {
#ifdef SHADOW_TAPS
  float sum = 0.0;
  for (int i = 0; i < SHADOW_TAPS; i++) {
    float angle = float(i) * 2.39996;
    vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(SHADOW_TAPS)) * SHADOW_SPREAD;
    sum += texture(uShadowMap, vec3(vShadow.xy + offset, vShadow.z));
  }
  // Shadows fade out toward the edge of the map.
  vec2 away = abs(vShadow.xy - 0.5);
  return clamp(max(away.x, away.y) * 20.0 - 9.0, sum / float(SHADOW_TAPS), 1.0);
#else
  return 1.0;
#endif
}

// Round splashes of mud that grow with _TextureSwitchAmount: space is cut into cells with a ball in each, and the
// surface is muddy where it passes through one.
vec3 Soil(vec3 albedo) {
  const vec3 kMud = vec3(0.72, 0.48, 0.27);
  vec3 p = vObject * 5.5 + vec3(0.3, 0.1, 0.45);
  p += 0.018 * sin(p.yzx * 19.0);
  vec3 chance = fract(sin(floor(p) * mat3(1.3, 3.1, 7.4, 2.7, 1.8, 2.4, 1.1, 5.7, 1.2)) * 43.7);
  // Each splash has its own moment to appear, so a little dirt is a few of them and not a rash.
  float radius = smoothstep(0.02, 0.14, _TextureSwitchAmount - 0.55 * chance.z) * (0.32 + 0.12 * chance.x);
  float splash = smoothstep(0.0, 0.1, radius - length(fract(p) - 0.45 - 0.1 * chance));
  // On skin that is no lighter than mud it is darker still, or it would not show.
  vec3 mud = kMud * (1.0 - 0.5 * vFinish.y * smoothstep(0.8, 0.55, albedo.g));
  return mix(albedo, mud, splash * min(_TextureSwitchIntensity * 1.4, 1.0));
}

vec4 Shade(Surface s) {
  vec3 albedo = s.albedo;
#ifdef DIRTY
  albedo = Soil(albedo);
#endif
  float sunshine = Sunshine();
  float lit = smoothstep(-0.35, 0.85, dot(s.normal, uToSun)) * mix(0.4, 1.0, sunshine);
#ifdef MATTE
  vec3 color = albedo * mix(albedo * vec3(0.86, 0.85, 0.93), vec3(1.01), lit);
  color *= mix(albedo * vec3(0.82, 0.75, 0.86), vec3(1.0), vColor.a);
#else
  // Skin has its own warm shade: the general one makes it look dirty.
  vec3 shade = mix(mix(vec3(1.0), albedo, 0.45) * vec3(0.88, 0.86, 0.96), vec3(0.97, 0.83, 0.81), s.skin);
  vec3 crease = mix(mix(vec3(1.0), albedo, 0.7) * vec3(0.8, 0.74, 0.85), vec3(0.95, 0.74, 0.72), s.skin);
  vec3 color = albedo * mix(shade, vec3(1.025, 1.01, 0.99), lit) * mix(crease, vec3(1.0), vColor.a);

  float grazing = 1.0 - max(dot(s.normal, vToEye), 0.0);
  float rim = grazing * grazing * grazing * (0.12 + 0.25 * vFinish.z) * vColor.a * (0.6 + 0.4 * s.normal.y);
  // Close to pow(facing, 12 + 70 gloss), at a fraction of its cost.
  float facing = dot(s.normal, normalize(uToSun + vToEye));
  float highlight = max(1.0 - (1.0 - facing) * (3.0 + 17.5 * s.gloss), 0.0);
  highlight *= highlight;
  color += rim * vec3(1.0, 0.94, 0.9) + highlight * highlight * s.gloss * 0.55 * sunshine;
#endif
  color = mix(color, s.paint.rgb * (0.96 + 0.04 * lit), s.paint.a) * uLightColor;
#ifndef MATTE
  color = mix(color, albedo * 1.05, vFinish.w);
#endif
#ifdef BLENDED
  return vec4(min(color, 1.0) * s.opacity, s.opacity);
#else
  return vec4(color, 1.0);
#endif
}
#endif
