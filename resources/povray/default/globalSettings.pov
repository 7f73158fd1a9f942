// The default configuration's global settings, the finishes of the LDraw
// materials and the macros the scene calls for every colour:
// ldrawTex<Kind>(code, image, inMaterial) gives a texture's contents and
// ldrawMat<Kind>(code, texture) a material's. The colour and image tables
// they read are declared further down the scene; a macro reads them only
// when it is called, after they exist.
global_settings {
 assumed_gamma assumedGamma
 max_trace_level 12
 #if (doRadiosity)
  radiosity {
   #if (doRadiosityHQ)
    pretrace_start 0.08
    pretrace_end 0.005
    count 500
    nearest_count 10
    error_bound 0.4
    recursion_limit 2
   #else
    pretrace_start 0.08
    pretrace_end 0.04
    count 60
    error_bound 1.5
    recursion_limit 1
   #end
   brightness 1
  }
 #end
}

#declare ldFinishPlain=finish { diffuse 0.8 }
#declare ldFinishPlastic=finish { diffuse 0.7 specular 0.3 roughness 0.02 reflection { 0.03 } }
#declare ldFinishChrome=finish { diffuse 0.2 specular 0.8 roughness 0.005 metallic reflection { 0.7 metallic } }
#declare ldFinishPearl=finish { diffuse 0.6 specular 0.5 roughness 0.01 metallic 0.5 reflection { 0.1 } }
#declare ldFinishRubber=finish { diffuse 0.8 specular 0.05 roughness 0.1 }
#declare ldFinishMatteMetal=finish { diffuse 0.6 specular 0.4 roughness 0.05 metallic reflection { 0.1 metallic } }
#declare ldFinishMetal=finish { diffuse 0.4 specular 0.7 roughness 0.01 metallic reflection { 0.35 metallic } }
#declare ldFinishFabric=finish { diffuse 0.9 }

// The colour of a code as <red, green, blue, transmit>; grey for a code the
// colour table does not hold (or when there is no table).
#macro ldColorOf(ldCode)
 #local found=-1;
 #ifdef (ldColorRGBT)
  #local found=getColorIndex(ldCode);
 #end
 #if (found>=0)
  #local result=ldColorRGBT[found];
 #else
  #local result=<0.5,0.5,0.5,0>;
 #end
 result
#end

// A texture's contents: the colour, or the image when there is one (its
// transparent parts show the colour), with the finish.
#macro ldTexContent(ldCode, texIdx, ldFinish)
 #if (texIdx>=0)
  ldImagePigment(texIdx, ldColorOf(ldCode))
 #else
  pigment { color srgbt ldColorOf(ldCode) }
 #end
 finish { ldFinish }
#end

#macro ldrawTexPlain(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishPlain) #end
#macro ldrawTexPlastic(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishPlastic) #end
#macro ldrawTexChrome(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishChrome) #end
#macro ldrawTexPearl(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishPearl) #end
#macro ldrawTexRubber(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishRubber) #end
#macro ldrawTexMatteMetal(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishMatteMetal) #end
#macro ldrawTexMetal(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishMetal) #end
#macro ldrawTexFabric(ldCode, texIdx, inMaterial) ldTexContent(ldCode, texIdx, ldFinishFabric) #end

// A material's contents: the texture, and for a see-through colour the
// interior that bends light as clear plastic does.
#macro ldMatContent(ldCode, ldTexture)
 #local ldRGBT=ldColorOf(ldCode);
 texture { ldTexture }
 #if (ldRGBT.t>0)
  interior { ior 1.45 }
 #end
#end

#macro ldrawMatPlain(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatPlastic(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatChrome(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatPearl(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatRubber(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatMatteMetal(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatMetal(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
#macro ldrawMatFabric(ldCode, ldTexture) ldMatContent(ldCode, ldTexture) #end
