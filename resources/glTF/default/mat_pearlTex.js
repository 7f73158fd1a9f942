"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, 1],
 "baseColorTexture" : {
  "index" : %texIdx%
 },
 "metallicFactor" : 0.4,
 "roughnessFactor" : 0.3
},
"doubleSided" : %defDoubleSided%
