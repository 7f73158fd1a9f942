"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, 1],
 "baseColorTexture" : {
  "index" : %texIdx%
 },
 "metallicFactor" : 0,
 "roughnessFactor" : 0.25
},
"doubleSided" : %defDoubleSided%
