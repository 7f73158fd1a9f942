"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, 1],
 "baseColorTexture" : {
  "index" : %texIdx%
 },
 "metallicFactor" : 1,
 "roughnessFactor" : 0.05
},
"doubleSided" : %defDoubleSided%
