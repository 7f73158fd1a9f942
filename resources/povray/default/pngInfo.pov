// The texture images of the scene (the pngInfo table: alpha, repeat U,
// repeat V, file). ldImagePigment gives the pigment of an image laid over a
// colour: where the image is transparent the colour shows. An image that
// does not repeat in both directions is laid once.
#macro ldImageMap(texIdx)
 image_map {
  png pngInfo[texIdx][3]
  interpolate 2
  #if (strcmp(pngInfo[texIdx][1], "1")!=0 | strcmp(pngInfo[texIdx][2], "1")!=0)
   once
  #end
 }
#end

#macro ldImagePigment(texIdx, below)
 #if (strcmp(pngInfo[texIdx][0], "1")=0)
  pigment {
   uv_mapping
   image_pattern {
    png pngInfo[texIdx][3]
    use_alpha
    interpolate 2
   }
   pigment_map {
    [0 color srgbt below]
    [1 uv_mapping ldImageMap(texIdx)]
   }
  }
 #else
  pigment { uv_mapping ldImageMap(texIdx) }
 #end
#end
