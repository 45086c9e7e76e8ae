void main() {
  // From 0 to 1 across a cell of side 1.
  vec3 place = clamp(a_position - u_center + 0.5, 0.0, 1.0);

  vec3 light = mix(mix(_Bottom_Left_Glow.rgb, _Bottom_Right_Glow.rgb, place.x),
                   mix(_Top_Left_Glow.rgb, _Top_Right_Glow.rgb, place.x), place.z);

  // The top leans and swings while the foot stays put.
  vec2 lean = vec2(_XOffset, _ZOffset) + sin(u_time * _Power) * _Swingrange;
  vec3 world = ToWorld(a_position + vec3(lean.x, 0.0, lean.y) * place.y);

  EmitLit(world, vec4(a_color.rgb * _MainColor.rgb, _MainAlpha), light);
}
