"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, 1],
 "metallicFactor" : 1,
 "roughnessFactor" : 0.35
},
"doubleSided" : %defDoubleSided%
