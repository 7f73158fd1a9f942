// A sky from pale at the horizon to blue overhead (up is minus Y in LDraw's
// coordinates).
sky_sphere {
 pigment {
  gradient -y
  color_map {
   [0 color srgb <0.92, 0.94, 1.0>]
   [1 color srgb <0.35, 0.55, 0.85>]
  }
 }
}
