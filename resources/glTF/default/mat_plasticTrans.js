"name" : "%defName%",
"pbrMetallicRoughness" : {
 "baseColorFactor" : [%defR%, %defG%, %defB%, %defA%],
 "metallicFactor" : 0,
 "roughnessFactor" : 0.1
},
"alphaMode" : "%defAlphaMode%",
"doubleSided" : %defDoubleSided%
