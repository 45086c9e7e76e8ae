void main() {
  vec3 world = ToWorld(a_position);
#ifdef OUTLINE
  // The back faces, pushed away from the middle by twice _OutLine of the picture's height.
  Emit(world, vec4(0.0, 0.0, 0.0, _MainAlpha), vec3(0.0));
  vec4 middle = u_world_to_clip * vec4(ToWorld(u_center), 1.0);
  vec2 outward = (gl_Position.xy * middle.w - middle.xy * gl_Position.w) * u_pixels;
  outward /= max(length(outward), 1e-6);
  gl_Position.xy += outward * u_pixels.y / u_pixels * 4.0 * _OutLine * gl_Position.w;
#else
  float grazing = 1.0 - abs(dot(WorldNormal(), normalize(u_eye.xyz - world * u_eye.w)));
  vec3 color = a_color.rgb * _MainColor.rgb * Sunlight();
  Emit(world, vec4(color, _MainAlpha), _MainColor.rgb * _RimGlow * grazing);
#endif
}
