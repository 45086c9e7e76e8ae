uniform vec4 u_clip;  // the lowest and the highest corner, in the space of the vertices
#ifdef CANVAS
flat out float v_source;  // 0 the texture, 1 the glyphs, 2 plain white
#endif

void main() {
  Emit(ToWorld(a_position), a_color * _TintColor, vec3(0.0));
#ifdef CANVAS
  v_source = a_normal.x;
#endif
#ifdef CLIPPED
  v_inside = vec4(a_position.xy - u_clip.xy, u_clip.zw - a_position.xy);
#endif
}
