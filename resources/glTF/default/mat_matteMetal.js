"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, 1],
 "metallicFactor" : 0.8,
 "roughnessFactor" : 0.6
},
"doubleSided" : %defDoubleSided%
