// The start of every vertex shader. Above it, each number and colour of the shader's properties is
// defined as a part of the instance's i_property0 to i_property6, along with the variant's switches.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat3x4 i_to_world;  // transposed

uniform mat4 u_world_to_clip;
uniform vec4 u_eye;     // a place, or with w = 0 the direction toward an orthographic camera
uniform vec3 u_center;  // of the mesh
uniform vec2 u_pixels;  // of the target
uniform float u_time;

out vec2 v_uv;
out vec4 v_color;  // alpha is multiplied in, as it is in all textures
out vec3 v_glow;   // added light
#ifdef CLIPPED
out vec4 v_inside;  // distances to the sides of the clip rectangle
#endif

vec3 ToWorld(vec3 position) { return vec4(position, 1.0) * i_to_world; }
vec3 WorldNormal() { return normalize(vec4(a_normal, 0.0) * i_to_world); }

// Scenes have no lamps: one fixed sun shows the form of things.
float Sunlight() { return 0.68 + 0.32 * dot(WorldNormal(), vec3(-0.3, 0.8, -0.52)); }

// An alpha of OPAQUE_ALPHA or more is drawn whole, one below it in proportion.
void Emit(vec3 world, vec4 color, vec3 glow) {
  gl_Position = u_world_to_clip * vec4(world, 1.0);
  float alpha = clamp(color.a / OPAQUE_ALPHA, 0.0, 1.0);
  v_uv = a_uv;
  v_glow = glow * alpha;
#ifdef ADDITIVE
  v_color = vec4(color.rgb * alpha, 0.0);
#else
  v_color = vec4(color.rgb * alpha, alpha);
#endif
}

// For a sunlit surface under a coloured light. The surface gives way a little, so that the light's
// colour shows even on white.
void EmitLit(vec3 world, vec4 color, vec3 light) {
  float strength = min(max(light.r, max(light.g, light.b)), 1.0);
  Emit(world, vec4(color.rgb * Sunlight() * (1.0 - 0.35 * strength), color.a), 0.55 * light);
}
