"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, %defA%],
 "baseColorTexture" : {
  "index" : %texIdx%
 },
 "metallicFactor" : 0,
 "roughnessFactor" : 0.1
},
"alphaMode" : "%defAlphaMode%",
"doubleSided" : %defDoubleSided%
