void main() { Emit(ToWorld(a_position), vec4(a_color.rgb * _MainColor.rgb, 1.0), vec3(0.0)); }
