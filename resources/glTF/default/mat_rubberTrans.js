"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, %defA%],
 "metallicFactor" : 0,
 "roughnessFactor" : 0.8
},
"alphaMode" : "%defAlphaMode%",
"doubleSided" : %defDoubleSided%
