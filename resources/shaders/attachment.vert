void main() {
  EmitLit(ToWorld(a_position), vec4(a_color.rgb * _MainColor.rgb, _Alpha),
          _base_color.rgb * _Lightness);
}
