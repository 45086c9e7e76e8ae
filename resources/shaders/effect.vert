void main() {
  vec3 world = ToWorld(a_position);
  Emit(world, a_color * _TintColor, vec3(0.0));
#ifdef CLIPPED
  v_inside = vec4(world.xy - vec2(_MinX, _MinY), vec2(_MaxX, _MaxY) - world.xy);
#endif
}
