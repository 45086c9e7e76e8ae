// The one fragment shader. Software rasterisers run it, so a variant pays only for its switches.

uniform sampler2D u_main_texture;
uniform sampler2D u_second_texture;  // a mirror's reflection, or a canvas's glyphs
uniform vec2 u_pixels;

in vec2 v_uv;
in vec4 v_color;
in vec3 v_glow;
#ifdef CLIPPED
in vec4 v_inside;
#endif
#ifdef CANVAS
flat in float v_source;
#endif

out vec4 o_color;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(u_main_texture, v_uv);
#else
  vec4 texel = vec4(1.0);
#endif
#ifdef CANVAS
  if (v_source > 0.5) texel = v_source < 1.5 ? textureLod(u_second_texture, v_uv, 0.0) : vec4(1.0);
#endif
  o_color = texel * v_color;

#ifdef GLOWING
  o_color.rgb += v_glow * texel.a;
#endif
#ifdef GRAY
  o_color.rgb = vec3(dot(o_color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef REFLECTING
  vec4 reflected = 0.6 * texture(u_second_texture, gl_FragCoord.xy / u_pixels);
  o_color.rgb = o_color.rgb * (1.0 - reflected.a) + reflected.rgb * o_color.a;
#endif
#ifdef CLIPPED
  if (any(lessThan(v_inside, vec4(0.0)))) discard;
#endif
#ifdef STENCIL
  if (o_color.a < 0.004) discard;
#endif
}
