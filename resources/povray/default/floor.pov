// A light grey floor under the model: LDraw's Y axis points down, so the
// floor lies at the model's largest Y.
plane {
 -y, -maxY
 texture {
  pigment { color srgb <0.85, 0.85, 0.85> }
  finish { diffuse 0.8 specular 0.05 }
 }
}
