"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, 1],
 "baseColorTexture" : {
  "index" : %texIdx%
 },
 "metallicFactor" : 0.8,
 "roughnessFactor" : 0.6
},
"doubleSided" : %defDoubleSided%
